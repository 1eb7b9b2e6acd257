/* demo's address books at the office, on line: his first sign-in copies
** the server's books he may open into his local store (where the entry
** search runs); in the company book's window a phone number changed and
** an entry added with a birthday whose daily note is made in his agenda on
** the server; the whole book copied as vCard text (the bytes another
** program reads from the clipboard, written to a file) and pasted into his
** contacts. Driven only through the X server (XTest, widgets by name
** through Editres); the store read back after hvcal ended. */
// The server's records before the X headers, which define Status.
#include "e2e/server_records.h"
#include "apiabentry.h"
#include "apiabook.h"
#include "apievent.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apisession.h"
#include "serverapi.h"

#include "e2e/demo_node_fixture.h"
#include "e2e/local_store_session.h"
#include "e2e/server_agenda.h"
#include "e2e/server_books.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <string.h>
#include <time.h>

#include <map>
#include <regex>
#include <vector>

namespace office_books_tests {

using e2e::SeedText;
using e2e::Shot;
using e2e::Title;
using e2e::Fields;
using e2e::StoreSession;

const OVIAPI_xItemId kDemo = {300, 12};

/* Today in demo's zone (London). */
struct tm Today()
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t now = time(nullptr);
  struct tm t;
  localtime_r(&now, &t);
  return t;
}

/* The start of today in London, as UTC minutes from 1991 (the store's
** instants). */
U32 TodayStart()
{
  struct tm t = Today();
  t.tm_hour = t.tm_min = t.tm_sec = 0;
  t.tm_isdst = -1;
  return static_cast<U32>((mktime(&t) - 662688000) / 60);
}

/* An entry's fields that the test follows, as text. */
struct Card {
  std::string first, company, phone, birthday;
  bool operator==(const Card &o) const
  {
    return first == o.first && company == o.company && phone == o.phone && birthday == o.birthday;
  }
};
std::ostream &operator<<(std::ostream &o, const Card &c)
{
  return o << "{" << c.first << ", " << c.company << ", " << c.phone << ", " << c.birthday << "}";
}

Card CardOf(const OVIAPI_AddressBookEntry &e)
{
  Card c{e.FirstName, e.BusinessInfo.Company, e.PhoneNumbers.Business.Phone, ""};
  if (e.PersonalInfo.BirthDay.Year != 0)
    c.birthday = std::to_string(e.PersonalInfo.BirthDay.Year) + "-" + std::to_string(e.PersonalInfo.BirthDay.Month + 1) +
                 "-" + std::to_string(e.PersonalInfo.BirthDay.Day);
  return c;
}

size_t Count(const std::string &text, const std::string &part)
{
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) n++;
  return n;
}

/* What in the text breaks the vCard format, a line each: lines end with
** CR LF; every line lies in a card between BEGIN:VCARD and END:VCARD and
** is a property (its name, parameters, a colon, the value) or goes on the
** one before it (folded with a blank first, or after a quoted-printable
** value's soft break "="); each card says its version once. */
std::vector<std::string> VCardFaults(const std::string &text)
{
  static const std::regex property("[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)?(;[A-Za-z0-9_-]+(=[^;:]*)?)*:.*");
  std::vector<std::string> faults;
  if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) faults.push_back("no CR LF at the end");
  bool inCard = false, softBreak = false;
  int versions = 0;
  size_t at = 0;
  for (size_t end; at < text.size(); at = end + 2) {
    end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    const bool goesOn = softBreak || (!line.empty() && (line[0] == ' ' || line[0] == '\t'));
    softBreak = !line.empty() && line.back() == '=' && (goesOn || line.find("QUOTED-PRINTABLE") != std::string::npos);
    if (line.find_first_of("\r\n") != std::string::npos) faults.push_back("a bare CR or LF in: " + line);
    if (line == "BEGIN:VCARD") {
      if (inCard) faults.push_back("a card in a card");
      inCard = true;
      versions = 0;
    } else if (line == "END:VCARD") {
      if (!inCard) faults.push_back("an end without a card");
      if (versions != 1) faults.push_back("a card of " + std::to_string(versions) + " versions");
      inCard = false;
    } else if (!inCard) {
      faults.push_back("outside a card: " + line);
    } else if (!goesOn && !std::regex_match(line, property)) {
      faults.push_back("not a property: " + line);
    } else if (line.rfind("VERSION:", 0) == 0) {
      versions++;
      if (line != "VERSION:2.1") faults.push_back(line);
    }
  }
  if (inCard) faults.push_back("a card without its end");
  return faults;
}

/* The cards of the text by their names' first two parts ("Last;First"). */
std::map<std::string, std::string> CardsByName(const std::string &text)
{
  std::map<std::string, std::string> out;
  for (size_t at = text.find("BEGIN:VCARD\r\n"); at != std::string::npos; at = text.find("BEGIN:VCARD\r\n", at + 1)) {
    const size_t end = text.find("END:VCARD\r\n", at);
    const std::string card = text.substr(at, end == std::string::npos ? std::string::npos : end + 11 - at);
    size_t n = card.find("\r\nN:");
    if (n == std::string::npos) n = card.find("\r\nN;");
    if (n == std::string::npos) continue;
    const size_t value = card.find(':', n + 2) + 1;
    const std::string names = card.substr(value, card.find("\r\n", value) - value);
    const size_t second = names.find(';', names.find(';') + 1);
    out[names.substr(0, second)] += card;
  }
  return out;
}

/* A book's entries by "Last;First". */
std::map<std::string, OVIAPI_AddressBookEntry> ByName(const std::multimap<std::string, OVIAPI_AddressBookEntry> &entries)
{
  std::map<std::string, OVIAPI_AddressBookEntry> out;
  for (const auto &e : entries) out[std::string(e.second.LastName) + ";" + e.second.FirstName] = e.second;
  return out;
}

class OfficeBooks : public e2e::DemoNodeFixture {
protected:
  std::string typed = "/tmp/hvofficebooks" + std::to_string(getpid());

  void SetUp() override
  {
    mkdir(typed.c_str(), 0700);
    e2e::DemoNodeFixture::SetUp();
  }
  void TearDown() override
  {
    e2e::DemoNodeFixture::TearDown();
    std::system(("rm -rf '" + typed + "'").c_str());
  }
  /* The entry dialog's widget of that name (the book's window holds an
  ** entry form of the same names), once it is shown. */
  e2e::Geometry InDialog(Window shell, const std::string &path, const std::string &within = "")
  {
    e2e::Geometry g;
    hvtest::WaitFor([&] {
      for (const e2e::RemoteWidget &w : editres->Tree(shell)) {
        const std::string &n = w.fullName;
        if (n.find(".CAddBookEntryDlg.") == std::string::npos || n.size() < path.size() + 1 ||
            (!within.empty() && n.find("." + within + ".") == std::string::npos) ||
            n.compare(n.size() - path.size() - 1, std::string::npos, "." + path) != 0)
          continue;
        g = editres->GeometryOf(w);
        if (g.ok && g.mapped && g.width > 0) return true;
      }
      return false;
    }, 30);
    return g;
  }
  bool ClickInDialog(Window shell, const std::string &path)
  {
    const e2e::Geometry g = InDialog(shell, path);
    if (!g.mapped) return false;
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    return true;
  }
  /* The combo box's row (from 0) of the ten it shows, through its arrow. */
  bool ChooseKind(Window shell, const std::string &combo, int row)
  {
    if (!ClickInDialog(shell, combo + ".arrow")) return false;
    const e2e::Geometry list = InDialog(shell, combo + ".popupShell.listSW.list");
    if (!list.mapped) return false;
    hvtest::WaitUntilSettled(dpy, shell);
    const int h = list.height / 10;
    ClickAt(list.x + list.width / 2, list.y + row * h + h / 2);
    return hvtest::WaitFor([&] { return !editres->GeometryOf(Find(shell, "popupShell", combo)).mapped; }, 20);
  }
  /* A row (from 0) of the book's entry list, under its heading. */
  bool ClickRow(Window book, int row)
  {
    const e2e::Geometry list = WaitMapped(book, "AddBookTree", "");
    if (!list.mapped) return false;
    ClickAt(list.x + 100, list.y + 28 + row * 37 / 2);
    hvtest::WaitUntilSettled(dpy, book);
    return true;
  }
  /* Whether the list's row is drawn chosen (dark at its right end). */
  bool RowChosen(Window book, int row)
  {
    const e2e::Geometry list = WaitMapped(book, "AddBookTree", "");
    const std::vector<unsigned long> p = Strip(list.x + list.width - 30, list.y + 28 + row * 37 / 2, 1);
    return !p.empty() && p[0] == 0;
  }
  /* Types the text, capitals with the shift key held. */
  void TypeText(const char *text)
  {
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    for (const char *p = text; *p; p++) {
      const bool upper = *p >= 'A' && *p <= 'Z';
      const KeyCode code = XKeysymToKeycode(dpy, static_cast<KeySym>(upper ? *p - 'A' + 'a' : *p));
      if (upper) XTestFakeKeyEvent(dpy, shift, True, 0);
      XTestFakeKeyEvent(dpy, code, True, 0);
      XTestFakeKeyEvent(dpy, code, False, 0);
      if (upper) XTestFakeKeyEvent(dpy, shift, False, 0);
    }
    XSync(dpy, False);
  }
  /* The text another program gets from the selection as STRING; empty
  ** when nobody answers. */
  std::string SelectionText(const char *selection)
  {
    const Window me = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    const Atom prop = XInternAtom(dpy, "HV_TEST_SELECTION", False);
    XConvertSelection(dpy, XInternAtom(dpy, selection, False), XA_STRING, prop, me, CurrentTime);
    XFlush(dpy);
    std::string text;
    bool answered = false;
    hvtest::WaitFor([&] {
      XEvent ev;
      while (XCheckTypedWindowEvent(dpy, me, SelectionNotify, &ev)) {
        answered = true;
        if (ev.xselection.property == None) return true;
        Atom type = 0;
        int format = 0;
        unsigned long n = 0, left = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(dpy, me, prop, 0, 1 << 20, True, AnyPropertyType, &type, &format, &n, &left, &data) ==
                Success && data != nullptr) {
          text.assign(reinterpret_cast<char *>(data), n);
          XFree(data);
        }
      }
      return answered;
    }, 20);
    XDestroyWindow(dpy, me);
    return text;
  }
  /* Clicks the entry dialog's text field, empties it and types the text. */
  bool TypeInto(Window shell, const char *name, const char *text)
  {
    const e2e::Geometry g = InDialog(shell, name);
    if (!g.mapped) return false;
    hvtest::WaitUntilSettled(dpy, shell);
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    Key(XK_End);
    for (int i = 0; i < 40; i++) Key(XK_BackSpace);
    TypeText(text);
    return true;
  }
};

TEST_F(OfficeBooks, TheCompanyBookEditedOnLineIsPastedAsVCardIntoHisContacts)
{
  // two of the company's entries given the fields the seed leaves empty,
  // on the server before demo's first sign-in copies the book
  {
    e2e::ServerBooks onServer(*server, kDemo, "demo");
    std::map<std::string, OVIAPI_AddressBook> books = onServer.Books();
    ASSERT_EQ(books.count("Harvelin Company"), 1u) << "the seeded company book";
    onServer.Change(books["Harvelin Company"], "Abbott", [](OVIAPI_AddressBookEntry &e) {
      strcpy(e.BusinessInfo.JobTitle, "Buyer");
      strcpy(e.BusinessAddress.Zip, "02110");
      strcpy(e.PhoneNumbers.Business.Area, "617");
      strcpy(e.PhoneNumbers.Mobile.Phone, "555-0301");
      strcpy(e.EMAddress1, "anna.abbott@acme.example");
    });
    onServer.Change(books["Harvelin Company"], "Baker", [](OVIAPI_AddressBookEntry &e) {
      strcpy(e.HomeAddress.Address, "12 Elm Street");
      strcpy(e.HomeAddress.City, "Denver");
      strcpy(e.PhoneNumbers.Home.Phone, "555-0403");
      strcpy(e.PhoneNumbers.Fax.Phone, "555-0503");
      strcpy(e.WebPage1, "http://globex.example/clara");
    });
    ASSERT_EQ(onServer.rc, 0u) << "the entries were not written on the server";
  }
  SignIn();
  if (HasFatalFailure()) return;
  const Window company = OpenBook(0, "Harvelin Company", "e2e_books_open_");
  ASSERT_NE(company, 0u) << "no window of the company book; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(company, "View", "", "cmd_abOpenAllFolders")) << "no Open All Folders";
  hvtest::WaitUntilSettled(dpy, company);
  Shot(dpy, "e2e_books_company");

  // Anna Abbott's business phone changed: her row (under the ABC folder)
  // chosen, File > Edit Selection..., the number typed over
  ASSERT_TRUE(ClickRow(company, 1)) << "no entry list";
  hvtest::WaitUntilSettled(dpy, company);
  ASSERT_TRUE(FromMenu(company, "File", "", "cmd_editSelection")) << "no Edit Selection";
  ASSERT_TRUE(InDialog(company, "edit_phoneNumber").mapped) << "no entry dialog";
  hvtest::WaitUntilSettled(dpy, company);
  ASSERT_TRUE(ChooseKind(company, "combo_phone", 1)) << "no Business in the phone kinds";
  hvtest::WaitUntilSettled(dpy, company);
  usleep(300000);
  Shot(dpy, "e2e_books_phone_before");
  ASSERT_TRUE(TypeInto(company, "edit_phoneNumber", "555-0299"));
  hvtest::WaitUntilSettled(dpy, company);
  Shot(dpy, "e2e_books_phone_changed");
  ASSERT_TRUE(ClickInDialog(company, "btn_ok"));
  ASSERT_TRUE(Gone(company, "btn_ok", "CAddBookEntryDlg")) << "the entry dialog stayed";

  // Dana Carter added (beside Felix Carter), born on this day in 1992 (a
  // leap year, so any day is one): the birthday's toggle, its date typed,
  // Add Note, OK
  const e2e::Geometry notes = WaitMapped(main, "grid", "CNoteView");
  ASSERT_TRUE(notes.mapped) << "no daily notes in the agenda";
  const std::vector<unsigned long> notesBefore = Pixels(notes);
  ASSERT_TRUE(FromMenu(company, "File", "New", "cmd_newAddressBookEntry")) << "no New > Address Book Entry...";
  ASSERT_TRUE(TypeInto(company, "edit_lastName", "Carter")) << "no entry dialog";
  ASSERT_TRUE(TypeInto(company, "edit_firstName", "Dana"));
  ASSERT_TRUE(ChooseKind(company, "combo_phone", 1));
  ASSERT_TRUE(TypeInto(company, "edit_phoneNumber", "555-0234"));
  const e2e::Geometry tabs = InDialog(company, "tabStack");
  ASSERT_TRUE(tabs.mapped);
  ClickAt(tabs.x + 163, tabs.y + 13);   // the third tab, Personal
  ASSERT_TRUE(ClickInDialog(company, "btn_birthday")) << "no Personal page";
  const struct tm today = Today();
  char month[16], day[16];
  snprintf(month, sizeof month, "%02d", today.tm_mon + 1);
  snprintf(day, sizeof day, "%02d", today.tm_mday);
  const e2e::Geometry date = InDialog(company, "edit_date", "date_birthday");
  ASSERT_TRUE(date.mapped) << "no birthday date";
  // the date is typed field by field, as the control takes it (it knows no
  // separators): the month from Home, the day from a click in the middle,
  // the year from End
  ClickAt(date.x + date.width / 2, date.y + date.height / 2);
  Key(XK_Home);
  hvtest::TypeKeys(dpy, month);
  ClickAt(date.x + date.width / 2, date.y + date.height / 2);
  hvtest::TypeKeys(dpy, day);
  Key(XK_End);
  hvtest::TypeKeys(dpy, "1992");
  Key(XK_Tab);
  hvtest::WaitUntilSettled(dpy, company);
  ASSERT_TRUE(ClickInDialog(company, "btn_addBirthday"));
  hvtest::WaitUntilSettled(dpy, company);
  Shot(dpy, "e2e_books_birthday");
  ASSERT_TRUE(ClickInDialog(company, "btn_ok"));
  ASSERT_TRUE(Gone(company, "btn_ok", "CAddBookEntryDlg")) << "the entry dialog stayed";

  // the note is drawn among today's daily notes
  XRaiseWindow(dpy, main);
  EXPECT_TRUE(hvtest::WaitFor([&] { return Pixels(notes) != notesBefore; }, 20)) << "no new daily note";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_books_birthday_note");

  // the whole book, as a person copies it: its letter folders closed, the
  // first clicked and the last (Other) with the shift key held (apart by
  // more than a double click's time), Copy; another program reads the
  // entries from the clipboard as vCard text, kept in a file
  XRaiseWindow(dpy, company);
  hvtest::WaitUntilSettled(dpy, company);
  Shot(dpy, "e2e_books_company_edited");
  ASSERT_TRUE(FromMenu(company, "View", "", "cmd_abCloseAllFolders")) << "no Close All Folders";
  hvtest::WaitUntilSettled(dpy, company);
  const int kFolders = 10;   // ABC, DEF, ... YZ, Other
  const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
  ASSERT_TRUE(hvtest::WaitFor([&] {
    ClickRow(company, 0);
    usleep(600000);
    XTestFakeKeyEvent(dpy, shift, True, 0);
    ClickRow(company, kFolders - 1);
    XTestFakeKeyEvent(dpy, shift, False, 0);
    XSync(dpy, False);
    for (int row = 0; row < kFolders; row++)
      if (!RowChosen(company, row)) return false;
    return !RowChosen(company, kFolders);
  }, 20)) << (Shot(dpy, "e2e_books_not_chosen"), "the folders are not chosen");
  Shot(dpy, "e2e_books_folders_chosen");
  ASSERT_TRUE(FromMenu(company, "Edit", "", "cmd_copy")) << "no Copy";
  std::string clip;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(clip = SelectionText("CLIPBOARD")).empty(); }, 20))
      << "nothing on the clipboard";
  const std::string file = typed + "/company.vcf";
  std::ofstream(file, std::ios::binary) << clip;
  const std::string bytes = SeedText(file);
  ASSERT_EQ(bytes, clip);
  // exactly the text: no zero byte after it
  const std::string cards = bytes;
  EXPECT_EQ(cards.find('\0'), std::string::npos);
  EXPECT_EQ(VCardFaults(cards), std::vector<std::string>{}) << cards;
  std::map<std::string, std::string> byName = CardsByName(cards);
  EXPECT_EQ(byName.size(), 34u) << "the 33 entries of the company book and Dana Carter's";
  for (const char *line : {"N;ENCODING=QUOTED-PRINTABLE:Abbott;Anna\r\n", "ORG:ACME Tools;;\r\n",
                           "TEL;VOICE;PREF;WORK:617555-0299\r\n",
                           "X_VRX-AB_TEL_BUSINESS:;617;555-0299;\r\n", "EMAIL;INTERNET:anna.abbott@acme.example\r\n",
                           "ADR;WORK:;;;Boston;;02110;\r\n"})
    EXPECT_EQ(Count(byName["Abbott;Anna"], line), 1u) << line << " in\n" << byName["Abbott;Anna"];
  for (const char *line : {"TEL;VOICE;PREF;HOME:555-0403\r\n", "TEL;VOICE;PREF;WORK:555-0203\r\n"})
    EXPECT_EQ(Count(byName["Baker;Clara"], line), 1u) << line << " in\n" << byName["Baker;Clara"];
  EXPECT_EQ(Count(byName["Carter;Dana"], "TEL;VOICE;PREF;WORK:555-0234\r\n"), 1u) << byName["Carter;Dana"];
  EXPECT_EQ(Count(byName["Carter;Felix"], "TEL;VOICE;PREF;WORK:555-0206\r\n"), 1u) << byName["Carter;Felix"];
  EXPECT_EQ(Count(cards, "555-0201"), 0u) << "the old number";
  char bdayLine[48];
  snprintf(bdayLine, sizeof bdayLine, "BDAY:1992%02d%02d\r\n", today.tm_mon + 1, today.tm_mday);
  EXPECT_EQ(Count(cards, "BDAY:"), 1u) << cards;
  EXPECT_EQ(Count(byName["Carter;Dana"], bdayLine), 1u) << bdayLine << " in\n" << byName["Carter;Dana"];

  // pasted into his contacts
  const Window contacts = OpenBook(1, "Demo's contacts", "e2e_books_open_");
  ASSERT_NE(contacts, 0u) << "no window of his contacts; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(contacts, "View", "", "cmd_abOpenAllFolders"));
  hvtest::WaitUntilSettled(dpy, contacts);
  e2e::Geometry rows = WaitMapped(contacts, "AddBookTree", "");
  ASSERT_TRUE(rows.mapped);
  rows.height = 100;
  const std::vector<unsigned long> before = Pixels(rows);
  ASSERT_TRUE(FromMenu(contacts, "Edit", "", "cmd_paste")) << "no Paste";
  ASSERT_TRUE(FromMenu(contacts, "View", "", "cmd_abOpenAllFolders"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return Pixels(rows) != before; }, 20)) << "nothing pasted";
  hvtest::WaitUntilSettled(dpy, contacts);
  Shot(dpy, "e2e_books_contacts_pasted");
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_exit")) << "no Exit in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not exit";

  // his store: the contacts hold their own three entries and every entry
  // of the company book field for field
  const std::string settings = dir.path + "/demo/.HarvelinCalendar/";
  StoreSession store(settings + "OfflineData", settings + "OfflineIndex", kDemo, "demo");
  ASSERT_EQ(store.rc, 0u) << "demo's store made at his sign-in";
  std::map<std::string, OVIAPI_xAddressBookId> books = store.Books();
  ASSERT_EQ(books.count("Harvelin Company"), 1u);
  ASSERT_EQ(books.count("Demo's contacts"), 1u);
  const std::map<std::string, OVIAPI_AddressBookEntry> inCompany = ByName(store.Entries(books["Harvelin Company"]));
  const std::map<std::string, OVIAPI_AddressBookEntry> inContacts = ByName(store.Entries(books["Demo's contacts"]));
  ASSERT_EQ(inCompany.size(), 34u);
  ASSERT_EQ(inContacts.size(), 37u);
  const std::string birthday = "1992-" + std::to_string(today.tm_mon + 1) + "-" + std::to_string(today.tm_mday);
  const std::map<std::string, Card> expected = {{"Abbott;Anna", {"Anna", "ACME Tools", "555-0299", ""}},
                                                {"Adams;Brian", {"Brian", "Northwind", "555-0202", ""}},
                                                {"Baker;Clara", {"Clara", "Globex", "555-0203", ""}},
                                                {"Carter;Dana", {"Dana", "", "555-0234", birthday}},
                                                {"Carter;Felix", {"Felix", "Umbrella Foods", "555-0206", ""}},
                                                {"Young;George", {"George", "Northwind", "555-0233", ""}}};
  for (const auto &e : expected) {
    ASSERT_EQ(inCompany.count(e.first), 1u) << e.first;
    EXPECT_EQ(CardOf(inCompany.at(e.first)), e.second) << e.first;
  }
  for (const auto &e : inCompany) {
    ASSERT_EQ(inContacts.count(e.first), 1u) << e.first << " not pasted";
    EXPECT_EQ(byName.count(e.first), 1u) << e.first << " not on the clipboard";
    // every field a card carries, the copy as the original
    const auto original = Fields(e.second), copy = Fields(inContacts.at(e.first));
    for (const auto &f : original) EXPECT_EQ(copy.at(f.first), f.second) << e.first << "'s " << f.first;
  }
  for (const auto &own : {std::make_pair("Doctor;Helen", "555-0301"), std::make_pair("Plumber;Joe", "555-0302"),
                          std::make_pair("Tailor;Rita", "555-0303")}) {
    ASSERT_EQ(inContacts.count(own.first), 1u) << own.first;
    EXPECT_STREQ(inContacts.at(own.first).PhoneNumbers.Business.Phone, own.second) << own.first;
  }
  EXPECT_EQ(Fields(inCompany.at("Abbott;Anna")).at("e-mail"), "anna.abbott@acme.example|");
  EXPECT_EQ(Fields(inCompany.at("Abbott;Anna")).at("business phone"), "|617|555-0299|");
  EXPECT_EQ(Fields(inCompany.at("Baker;Clara")).at("home address"), "12 Elm Street|Denver|||");

  // Dana's birthday links the daily note of today in his agenda on the
  // server (the note's title kept in its instance)
  const OVIAPI_xEvInstAttId &link = inCompany.at("Carter;Dana").PersonalInfo.xAttIdBirthday;
  const e2e::Agenda agenda = e2e::ReadAgenda(*server, kDemo.ItemId, "demo");
  std::vector<OVIAPI_EventInstance> onServer;
  for (const auto &i : agenda.instances)
    if (strcmp(i.second.Title, "Carter, Dana's Birthday") == 0) onServer.push_back(i.second);
  ASSERT_EQ(onServer.size(), 1u) << "no daily note of the birthday on the server";
  EXPECT_EQ(onServer[0].StartTime, TodayStart());
  EXPECT_EQ(onServer[0].xEvInstId.xEventId.EventId, link.xEvInstId.xEventId.EventId) << "the entry links another note";
  EXPECT_EQ(onServer[0].xEvInstId.InstId, link.xEvInstId.InstId);
  EXPECT_EQ(link.xItemId.ItemId, kDemo.ItemId);
  ASSERT_EQ(agenda.events.count(onServer[0].xEvInstId.xEventId.EventId), 1u);
  const OVIAPI_Event &event = agenda.events.at(onServer[0].xEvInstId.xEventId.EventId);
  EXPECT_EQ(event.ClassId, 3u) << "not a daily note";
  EXPECT_EQ(event.xOwner.ItemId, kDemo.ItemId);
}

}  // namespace office_books_tests
