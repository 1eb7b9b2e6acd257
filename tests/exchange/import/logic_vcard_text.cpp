/* vCard text in the shapes other programs write it, pasted or dropped into
** a book (the exchange's import of the clipboard and the drop): behind a
** UTF-8 byte-order mark, in UTF-16 of either byte order, and cut short,
** its last card without END:VCARD, which is told while the whole cards come
** in. */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ImportPrompts.h"
#include "VRX_ImportVCard.h"
#include "VRX_VCardExchange.h"
#include "book_entries.h"
#include "dbtest.h"
#include "vcard_import_fixture.h"

namespace logic_vcard_text_tests {

struct Shown : VRX_ImportPrompts {
  std::vector<std::string> errors;
  Shown() { VRX_ImportPrompts::Set(this); }
  ~Shown() override { VRX_ImportPrompts::Set(nullptr); }
  bool ChooseFile(const VRX_String &, VRX_String &) override { return false; }
  void Error(const VRX_String &m) override { errors.push_back(m.GetText()); }
  void Warn(const VRX_String &m) override { errors.push_back(m.GetText()); }
  bool Ask(const VRX_String &) override { return true; }
};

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

struct VCardTextTest : VCardImportTest {
  Shown shown;
  VCardTextTest()
  {
    s.db.mMaxPersABEntries = 100;
    VRX_VCardExchange::Install();
  }
  // The next test finds no exchange installed, as hvcal before its start.
  ~VCardTextTest() override { VRX_CardExchange::Set(nullptr); }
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
  EXPECT_EQ(shown.errors[0], "The text ends inside card 3 (\"Lind, Per\"): it has no END:VCARD line and was not "
                             "added.\n2 cards were added.");
  std::vector<std::string> names = Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Berg,Ann", "Holm,Ola"}));

  shown.errors.clear();
  ASSERT_TRUE(Paste("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lind;Per\r\n"));
  ASSERT_EQ(shown.errors.size(), 1u);
  EXPECT_EQ(shown.errors[0], "The text ends inside card 1 (\"Lind, Per\"): it has no END:VCARD line and was not "
                             "added.\nNo card was added.");
  EXPECT_EQ(Names().size(), 2u);
}

/* Lines that other programs put between their cards, and zero bytes: every
** card comes in; the zero bytes left out are told, as a delimited file's. */
TEST_F(VCardTextTest, OtherLinesAndZeroBytesBetweenCardsLeaveNoCardOut)
{
  const std::string ann = Card("Berg", "Ann"), ola = Card("Holm", "Ola"), per = Card("Lind", "Per");
  const struct {
    const char *name;
    std::string bytes;
    const char *told;
  } rows[] = {
      {"a banner between", ann + "-- exported by Phone Backup 2.0\r\n" + ola + per, nullptr},
      {"lines of text between and after", ann + "Contacts: 3\r\n\r\n" + ola + "\r\n--\r\n" + per + "-- end\r\n",
       nullptr},
      {"a colon first", ann + ":\r\n" + ola + per, nullptr},
      {"zero bytes between", ann + std::string("\0\0", 2) + ola + std::string(1, '\0') + per,
       "The cards were added with these changes:\n3 zero bytes in the text were left out"},
      {"a zero byte after a line end", ann + "\r\n" + std::string(1, '\0') + "\r\n" + ola + per,
       "The cards were added with these changes:\n1 zero byte in the text was left out"},
      {"zero bytes after the text, as a clipboard pads it", ann + ola + per + std::string(3, '\0'), nullptr},
  };
  for (const auto &r : rows) {
    const size_t before = Names().size();
    ASSERT_TRUE(Paste(r.bytes)) << r.name << ": not taken as vCard text";
    EXPECT_EQ(Names().size() - before, 3u) << r.name;
    EXPECT_EQ(shown.errors, r.told ? std::vector<std::string>{r.told} : std::vector<std::string>{}) << r.name;
    shown.errors.clear();
  }
  std::vector<std::string> names = Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Holm,Ola"), 6);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Lind,Per"), 6);
}

/* A card of nothing an entry takes: the others come in, and the count of
** what did is told. */
TEST_F(VCardTextTest, FewerEntriesThanCardsIsToldWithTheCount)
{
  ASSERT_TRUE(Paste(Card("Berg", "Ann") + "BEGIN:VCARD\r\nVERSION:2.1\r\nEND:VCARD\r\n" + Card("Holm", "Ola")));
  ASSERT_EQ(shown.errors.size(), 1u);
  EXPECT_EQ(shown.errors[0], "2 of the 3 cards were added; 1 card had no name or other field an address-book "
                             "entry takes, and was left out (card 2 of the text).");
  EXPECT_EQ(Names().size(), 2u);
}

/* Streets with escaped separators fill their field, cut only where the
** unescaped text is longer than its 128 characters. */
TEST_F(VCardTextTest, AStreetIsCutAfterItsEscapesAreUndone)
{
  const struct {
    const char *version, *street, *want;
  } rows[] = {
      {"2.1", "Hauptstr. 1\\; Hof\\; 3. Stock", "Hauptstr. 1; Hof; 3. Stock"},
      {"3.0", "Main St. 1\\, Apt. 2\\; rear", "Main St. 1, Apt. 2; rear"},
  };
  std::map<std::string, std::string> want;
  for (const auto &r : rows) {
    // 168 and 156 bytes escaped, 156 and 144 undone
    std::string escaped, plain;
    for (int i = 0; i < 6; i++) escaped += r.street, plain += r.want;
    ASSERT_TRUE(Paste(std::string("BEGIN:VCARD\r\nVERSION:") + r.version + "\r\nN:Street" + r.version +
                      "\r\nADR;WORK:;;" + escaped + ";Berlin\r\nEND:VCARD\r\n"));
    want[std::string("Street") + r.version] = plain.substr(0, 128) + "|Berlin";
  }
  std::map<std::string, std::string> streets;
  for (const OVIAPI_AddressBookEntry &e : BookEntries(s.db, book))
    streets[e.LastName] = std::string(e.BusinessAddress.Address) + "|" + e.BusinessAddress.City;
  EXPECT_EQ(streets, want);
}

/* A tel: number's ";ext=" goes to the extension field of a work number;
** a number without such a field keeps it after the number. */
TEST_F(VCardTextTest, ATelUrisExtensionFillsTheExtensionField)
{
  for (const char *version : {"3.0", "4.0"})
    ASSERT_TRUE(Paste(std::string("BEGIN:VCARD\r\nVERSION:") + version + "\r\nN:Tel" + version +
                      ";Ann;;;\r\nTEL;TYPE=work,voice;VALUE=uri:tel:+46-8-555-0500;ext=12\r\n"
                      "TEL;TYPE=home,voice;VALUE=uri:tel:+46-8-555-0600;ext=7\r\nEND:VCARD\r\n"));
  const std::vector<OVIAPI_AddressBookEntry> entries = BookEntries(s.db, book);
  ASSERT_EQ(entries.size(), 2u);
  for (const OVIAPI_AddressBookEntry &e : entries) {
    const OVIAPI_TelephoneNumbers &t = e.PhoneNumbers;
    EXPECT_STREQ(t.Business.Phone, "+46-8-555-0500") << e.LastName;
    EXPECT_STREQ(t.Extension, "12") << e.LastName;
    EXPECT_STREQ(t.Home.Phone, "+46-8-555-0600 x7") << e.LastName << ": a home number is Home Phone 1";
  }
}

/* An N of seven parts: family name, given names and the additional name
** go to the last name, first name and the entry's alias (where our own
** cards write it); the further parts have no field. */
TEST_F(VCardTextTest, AnNOfSevenPartsFillsTheNameFieldsOfItsFirstThree)
{
  ASSERT_TRUE(Paste("BEGIN:VCARD\r\nVERSION:3.0\r\n"
                    "N:van der Berg\\, Jr.;Anna,Maria;Louise;Dr.,Prof.;PhD;Extra6;Extra7\r\nEND:VCARD\r\n"));
  const std::vector<OVIAPI_AddressBookEntry> entries = BookEntries(s.db, book);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_STREQ(entries[0].LastName, "van der Berg, Jr.");
  EXPECT_STREQ(entries[0].FirstName, "Anna,Maria");
  EXPECT_STREQ(entries[0].AliasName, "Louise");
  EXPECT_TRUE(shown.errors.empty()) << shown.errors[0];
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
      // a card without its END line ends where the next one begins
      {"BEGIN:VCARD\r\nN:a\r\nBEGIN:VCARD\r\nN:b\r\nEND:VCARD\r\n", 0},
      {"BEGIN:VCARD\r\nN:a\r\nBEGIN:VCARD\r\nN:b\r\n", 1},
      {"", 0},
  };
  for (const auto &r : rows) EXPECT_EQ(VRX_ImportVCard::EndsInsideACard(r.text), r.cut) << r.text;
}

}  // namespace logic_vcard_text_tests
