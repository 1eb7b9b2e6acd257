/* Cards copied from other programs and pasted with Edit > Paste into demo's
** contacts under twm: three files a phone exported, each behind its UTF-8
** byte-order mark, joined with cat and offered as "UTF8_STRING"; then one
** card whose END:VCARD ends the text without a line end, as "STRING".
** Paste is offered for each, and every card comes in, as demo's store then
** holds them. With HV_MEMCHECK set, hvcal runs under memcheck. */
// The fixture first: its server records come before the X headers.
#include "e2e/clipboard/paste_fixture.h"
#include "e2e/local_store_session.h"

#include <sys/wait.h>

namespace {

using e2e::Geometry;
using e2e::Shot;

const OVIAPI_xItemId kDemo = {300, 12};

/* One phone file: its mark, CR LF line ends, a line end after END:VCARD. */
std::string PhoneFile(const std::string &lines)
{
  return "\xEF\xBB\xBF" "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Android//Contacts 14//EN\r\n" + lines +
         "END:VCARD\r\n";
}

class PastePhoneCards : public e2e::PasteFixture {
protected:
  /* Edit > Paste of the book's window once it is offered; false when it
  ** never is, or the tree does not change. */
  bool PasteInto(Window book, const char *shot)
  {
    if (OfferedWhen(1, book, "Edit", "", "cmd_paste") != 1) return false;
    Geometry rows = WaitMapped(book, "AddBookTree", "");
    if (!rows.mapped) return false;
    rows.height = 120;
    const std::vector<unsigned long> before = Pixels(rows);
    if (!FromMenu(book, "Edit", "", "cmd_paste")) return false;
    if (!FromMenu(book, "View", "", "cmd_abOpenAllFolders")) return false;
    const bool changed = hvtest::WaitFor([&] { return Pixels(rows) != before; }, 20);
    hvtest::WaitUntilSettled(dpy, book);
    Shot(dpy, shot);
    return changed;
  }
};

TEST_F(PastePhoneCards, CardsBehindMarksAndACardEndingTheTextComeInEach)
{
  Offer("utf8", PhoneFile("N:Berg;Ann;;;\r\nFN:Ann Berg\r\nTEL;TYPE=CELL:+46 70 111 11 11\r\n") +
                    PhoneFile("N:Dahl;Bo;;;\r\nFN:Bo Dahl\r\nORG:Dahl AB;\r\n") +
                    PhoneFile("N:Ek;Cia;;;\r\nFN:Cia Ek\r\nTITLE:Engineer\r\n"));
  if (HasFatalFailure()) return;
  SignIn();
  if (HasFatalFailure()) return;
  const Window contacts = OpenBook(1, "Demo's contacts");
  ASSERT_NE(contacts, 0u) << "no window of his contacts; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(contacts, "View", "", "cmd_abOpenAllFolders"));
  hvtest::WaitUntilSettled(dpy, contacts);
  Shot(dpy, "clipboard_paste_contacts_before");
  ASSERT_TRUE(PasteInto(contacts, "clipboard_paste_marked_cards")) << "the marked cards were not pasted";
  EXPECT_TRUE(Find(contacts, "data_message", "CAlert").path.empty()) << "a message of cards that all came in";

  // a card whose END:VCARD has no line end after it
  Offer("answers", "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Holm;Ola\r\nTEL;CELL:+46 70 333 33 33\r\nEND:VCARD");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(PasteInto(contacts, "clipboard_paste_unended_card")) << "the card without a last line end";

  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
  const std::string settings = dir.path + "/demo/.HarvelinCalendar/";
  e2e::StoreSession store(settings + "OfflineData", settings + "OfflineIndex", kDemo, "demo");
  ASSERT_EQ(store.rc, 0u) << "demo's store made at his sign-in";
  std::map<std::string, OVIAPI_xAddressBookId> books = store.Books();
  ASSERT_EQ(books.count("Demo's contacts"), 1u);
  const std::multimap<std::string, OVIAPI_AddressBookEntry> entries = store.Entries(books["Demo's contacts"]);
  EXPECT_EQ(entries.size(), 7u) << "his three and the four pasted: " << [&] {
    std::string names;
    for (const auto &e : entries) names += "\"" + e.first + "\",\"" + e.second.FirstName + "\" ";
    return names;
  }();
  const struct {
    const char *last, *first, *mobile, *company, *title;
  } want[] = {{"Berg", "Ann", "+46 70 111 11 11", "", ""},
              {"Dahl", "Bo", "", "Dahl AB", ""},
              {"Ek", "Cia", "", "", "Engineer"},
              {"Holm", "Ola", "+46 70 333 33 33", "", ""}};
  for (const auto &w : want) {
    ASSERT_EQ(entries.count(w.last), 1u) << w.last << " in his contacts";
    const OVIAPI_AddressBookEntry &e = entries.find(w.last)->second;
    EXPECT_STREQ(e.FirstName, w.first) << w.last;
    EXPECT_STREQ(e.PhoneNumbers.Mobile.Phone, w.mobile) << w.last;
    EXPECT_STREQ(e.BusinessInfo.Company, w.company) << w.last;
    EXPECT_STREQ(e.BusinessInfo.JobTitle, w.title) << w.last;
  }
}

}  // namespace
