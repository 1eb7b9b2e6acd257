/* vCard text in the shapes other programs write it, pasted or dropped into
** a book (the exchange's import of the clipboard and the drop): behind a
** UTF-8 byte-order mark, in UTF-16 of either byte order, and cut short,
** its last card without END:VCARD, which is told while the whole cards come
** in. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ImportPrompts.h"
#include "VRX_ImportVCard.h"
#include "VRX_VCardExchange.h"
#include "book_entries.h"
#include "dbtest.h"

namespace {

struct Shown : VRX_ImportPrompts {
  std::vector<std::string> errors;
  Shown() { VRX_ImportPrompts::Set(this); }
  ~Shown() override { VRX_ImportPrompts::Set(nullptr); }
  bool ChooseFile(const VRX_String &, VRX_String &) override { return false; }
  void Error(const VRX_String &m) override { errors.push_back(m.GetText()); }
  void Warn(const VRX_String &m) override { errors.push_back(m.GetText()); }
  bool Ask(const VRX_String &) override { return true; }
};

std::string Card(const char *last, const char *first)
{
  return std::string("BEGIN:VCARD\r\nVERSION:2.1\r\nN:") + last + ";" + first + "\r\nEND:VCARD\r\n";
}

/* Latin-1 text in UTF-16 of the order given, after its mark. */
std::string Utf16(const std::string &latin1, bool little)
{
  std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
  for (char c : latin1) {
    out += little ? c : '\0';
    out += little ? '\0' : c;
  }
  return out;
}

struct VCardTextTest : ::testing::Test {
  CountingHooks hooks;
  SignedIn s;
  Shown shown;
  OVIAPI_xAddressBookId book = {0, 0};
  VCardTextTest()
  {
    VRX_SetAppHooks(&hooks);
    s.BuildZones();
    book = PersonalBook(s.db, s.store.owner, "Cards");
    s.db.mMaxPersABEntries = 100;
    VRX_VCardExchange::Install();
  }
  ~VCardTextTest() override { VRX_SetAppHooks(nullptr); }
  std::vector<std::string> Names()
  {
    std::vector<std::string> out;
    for (const OVIAPI_AddressBookEntry &e : BookEntries(s.db, book))
      out.push_back(std::string(e.LastName) + "," + e.FirstName);
    return out;
  }
  /* The text as the paste and the drop hand it over: its bytes and length. */
  bool Paste(const std::string &bytes)
  {
    if (!VRX_CardExchange::Get().CheckForPossibleVCardInBuffer(bytes.data(), static_cast<int>(bytes.size()), 1))
      return false;
    VRX_CardExchange::Get().Import(s.db, book, bytes.data(), bytes.size());
    return true;
  }
};

TEST_F(VCardTextTest, AMarkOrUtf16BeforeTheCardsIsReadAsText)
{
  const std::string cards = Card("M\xFCller", "Ann") + Card("Holm", "Ola");
  const struct {
    const char *name;
    std::string bytes;
  } rows[] = {
      {"UTF-8 mark", "\xEF\xBB\xBF" "BEGIN:VCARD\r\nVERSION:2.1\r\nN:M\xC3\xBCller;Ann\r\nEND:VCARD\r\n" + Card("Holm", "Ola")},
      {"UTF-16LE", Utf16(cards, true)},
      {"UTF-16BE", Utf16(cards, false)},
  };
  for (const auto &r : rows) {
    ASSERT_TRUE(Paste(r.bytes)) << r.name << ": not taken as vCard text";
    EXPECT_TRUE(shown.errors.empty()) << r.name << ": " << shown.errors[0];
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"Holm,Ola", "Holm,Ola", "Holm,Ola", "M\xFCller,Ann", "M\xFCller,Ann",
                                               "M\xFCller,Ann"}));
}

TEST_F(VCardTextTest, TextCutInsideItsLastCardIsToldAndTheWholeCardsComeIn)
{
  const std::string cut = Card("Berg", "Ann") + Card("Holm", "Ola") + "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lind;Per\r\nTEL:12";
  ASSERT_TRUE(Paste(cut));
  ASSERT_EQ(shown.errors.size(), 1u);
  EXPECT_EQ(shown.errors[0], "The text ends inside a card: its last card has no END:VCARD line and was not added. "
                             "2 whole cards were added.");
  std::vector<std::string> names = Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Berg,Ann", "Holm,Ola"}));

  shown.errors.clear();
  ASSERT_TRUE(Paste("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lind;Per\r\n"));
  ASSERT_EQ(shown.errors.size(), 1u);
  EXPECT_EQ(shown.errors[0], "The text ends inside a card: its card has no END:VCARD line. No card was added.");
  EXPECT_EQ(Names().size(), 2u);
}

TEST(VCardCut, EndsInsideACardByItsBeginAndEndLines)
{
  const struct {
    const char *text;
    int cut;
  } rows[] = {
      {"BEGIN:VCARD\r\nN:a\r\nEND:VCARD\r\n", 0},
      {"BEGIN:VCARD\r\nN:a\r\n", 1},
      {"begin : vcard\nN:a\nend:vcard", 0},
      {"BEGIN:VCARD\r\nAGENT:\r\nBEGIN:VCARD\r\nN:b\r\nEND:VCARD\r\nN:a\r\n", 1},
      {"BEGIN:VCARD\r\nNOTE:END:VCARD\r\n", 1},
      {"", 0},
  };
  for (const auto &r : rows) EXPECT_EQ(VRX_ImportVCard::EndsInsideACard(r.text), r.cut) << r.text;
}

}  // namespace
