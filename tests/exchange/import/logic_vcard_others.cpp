/* Cards as other programs write them, through the vCard import the user
** runs, every stored field and the warning read back: an Android phone's
** card with six numbers (three preferred) and three e-mail addresses,
** Apple Contacts' 3.0 card with its labelled dates and related names, other
** programs' X-ANNIVERSARY, X-SPOUSE and X-ASSISTANT, a card of 300
** properties, cards of a name only, a card in five character sets and one
** in a set this system does not know. */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "vcard_import_fixture.h"

namespace {

using Fields = std::map<U32, std::string>;

/* Field ids of the entry record's field table. */
enum : U32 {
  kLast = 25001, kFirst = 25002, kBusiness = 25005, kBusiness2 = 25009, kFax = 25013, kFax2 = 25016,
  kHome = 25019, kHome2 = 25022, kMobile = 25025, kMobile2 = 25028, kPager = 25031, kWeb1 = 25036,
  kWeb2 = 25037, kMail1 = 25038, kMail2 = 25039, kHomeStreet = 25040, kHomeCity = 25041, kHomeZip = 25043,
  kHomeCountry = 25044, kBusinessStreet = 25045, kBusinessCity = 25046, kTitle = 25051, kCompany = 25052,
  kAssistant = 25055, kBirthday = 25060, kAnniversary = 25061, kDate1Info = 25063, kDate1 = 25062,
  kDate2Info = 25065, kDate2 = 25064, kSpouse = 25067, kNotes = 25073,
};

const char kWarningHead[] = "The cards were added with these changes:\n";

struct OtherCards : VCardImportTest {
  OtherCards() { Room(20); }
  /* The text imported; its warnings. */
  std::vector<std::string> ImportText(const std::string &text)
  {
    Import imp(s.db, book, text.c_str());
    EXPECT_EQ(1, imp.InputEntries());
    EXPECT_TRUE(imp.errors.empty()) << imp.errors[0];
    return imp.warnings;
  }
  /* The fields of the entry whose last name is given. */
  Fields Of(const std::string &last)
  {
    for (const OVIAPI_AddressBookEntry &e : Entries())
      if (last == e.LastName) return Texts(e);
    ADD_FAILURE() << "no entry " << last;
    return Fields();
  }
};

/* An Android phone's 2.1 card: its name in UTF-8 quoted-printable, six
** numbers of which three are preferred, three e-mail addresses. */
const char kAndroid[] =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=85berg;Lars;;;\r\n"
    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Lars =C3=85berg\r\n"
    "TEL;CELL;PREF:+46 70 111 11 11\r\n"
    "TEL;HOME:+46 8 222 22 22\r\n"
    "TEL;WORK;PREF:+46 8 333 33 33\r\n"
    "TEL;HOME;PREF:+46 8 444 44 44\r\n"
    "TEL;CELL:+46 70 555 55 55\r\n"
    "TEL;HOME:+46 8 666 66 66\r\n"
    "EMAIL;HOME:lars@home.example\r\n"
    "EMAIL;WORK;PREF:lars@work.example\r\n"
    "EMAIL;X-Other:lars@other.example\r\n"
    "END:VCARD\r\n";

TEST_F(OtherCards, APhonesNumbersEachFillOneFieldThePreferredFirstAndTheRestAreTold)
{
  EXPECT_EQ(ImportText(kAndroid),
            std::vector<std::string>{std::string(kWarningHead) +
                                     "\"\xC5" "berg, Lars\": 1 phone number and 1 e-mail address found no free field "
                                     "in the entry and were left out"});
  EXPECT_EQ(Of("\xC5" "berg"), (Fields{{kLast, "\xC5" "berg"}, {kFirst, "Lars"},
                                       {kMobile, "+46 70 111 11 11"}, {kMobile2, "+46 70 555 55 55"},
                                       {kBusiness, "+46 8 333 33 33"},
                                       {kHome, "+46 8 444 44 44"}, {kHome2, "+46 8 222 22 22"},
                                       {kMail1, "lars@work.example"}, {kMail2, "lars@home.example"}}));
}

/* Apple Contacts' 3.0 card: labelled e-mail, dates and related names. */
const char kApple[] =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "PRODID:-//Apple Inc.//macOS 14.2//EN\r\n"
    "N:Appleseed;John;;;\r\n"
    "FN:John Appleseed\r\n"
    "ORG:Example Corp.;\r\n"
    "TEL;type=CELL;type=VOICE;type=pref:+1 (555) 010-0001\r\n"
    "TEL;type=HOME;type=VOICE:+1 (555) 010-0002\r\n"
    "item1.EMAIL;type=INTERNET;type=pref:john@example.com\r\n"
    "item1.X-ABLabel:_$!<Other>!$_\r\n"
    "BDAY:1980-06-15\r\n"
    "item2.X-ABDATE;type=pref:2005-09-10\r\n"
    "item2.X-ABLabel:_$!<Anniversary>!$_\r\n"
    "item3.X-ABDATE:2019-03-02\r\n"
    "item3.X-ABLabel:Graduation\r\n"
    "item4.X-ABDATE:2021-07-01\r\n"
    "item4.X-ABLabel:_$!<Other>!$_\r\n"
    "item5.X-ABDATE:2022-08-08\r\n"
    "item5.X-ABLabel:First job\r\n"
    "item6.X-ABRELATEDNAMES;type=pref:Jane Appleseed\r\n"
    "item6.X-ABLabel:_$!<Spouse>!$_\r\n"
    "item7.X-ABRELATEDNAMES:Tim Berners\r\n"
    "item7.X-ABLabel:_$!<Assistant>!$_\r\n"
    "item8.X-ABRELATEDNAMES:Mary Appleseed\r\n"
    "item8.X-ABLabel:_$!<Mother>!$_\r\n"
    "X-ABUID:5AD380FD-B2DE-4261-BA99-DE1D1DB52FBE:ABPerson\r\n"
    "END:VCARD\r\n";

/* Another program's card with the dates and names as X- properties. */
const char kOtherProgram[] =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "N:Berg;Karin;;;\r\n"
    "FN:Karin Berg\r\n"
    "X-ANNIVERSARY:2001-05-19\r\n"
    "X-SPOUSE:Nils Berg\r\n"
    "X-ASSISTANT:Eva Holm\r\n"
    "END:VCARD\r\n";

TEST_F(OtherCards, LabelledDatesAndNamesFillTheFieldsTheBookHasAndTheRestAreTold)
{
  EXPECT_EQ(ImportText(std::string(kApple) + kOtherProgram),
            std::vector<std::string>{std::string(kWarningHead) +
                                     "\"Appleseed, John\": 1 date and 1 related name found no free field in the "
                                     "entry and were left out"});
  const Fields john = Of("Appleseed");
  EXPECT_EQ(john, (Fields{{kLast, "Appleseed"}, {kFirst, "John"}, {kCompany, "Example Corp."},
                          {kMobile, "+1 (555) 010-0001"}, {kHome, "+1 (555) 010-0002"},
                          {kMail1, "john@example.com"}, {kBirthday, john.at(kBirthday)},
                          {kAnniversary, john.at(kAnniversary)}, {kDate1, john.at(kDate1)},
                          {kDate1Info, "Graduation"}, {kDate2, john.at(kDate2)}, {kDate2Info, "Other"},
                          {kSpouse, "Jane Appleseed"}, {kAssistant, "Tim Berners"}}));
  const Fields karin = Of("Berg");
  EXPECT_EQ(karin, (Fields{{kLast, "Berg"}, {kFirst, "Karin"}, {kAnniversary, karin.at(kAnniversary)},
                           {kSpouse, "Nils Berg"}, {kAssistant, "Eva Holm"}}));
  // the dates themselves, as the entries hold them
  for (const OVIAPI_AddressBookEntry &e : Entries()) {
    const OVIAPI_PersonalInfo &p = e.PersonalInfo;
    auto date = [](const OVIAPI_Date &d) {
      return std::to_string(d.Year) + "-" + std::to_string(d.Month + 1) + "-" + std::to_string(d.Day);
    };
    if (std::string(e.LastName) == "Appleseed") {
      EXPECT_EQ(date(p.BirthDay), "1980-6-15");
      EXPECT_EQ(date(p.Anniversary), "2005-9-10");
      EXPECT_EQ(date(p.Date1), "2019-3-2");
      EXPECT_EQ(date(p.Date2), "2021-7-1");
    } else {
      EXPECT_EQ(date(p.Anniversary), "2001-5-19");
    }
  }
}

/* A card of 300 properties: 99 numbers of five kinds, 99 e-mail addresses,
** 99 web pages. The first of each fill the fields; the rest are counted. */
TEST_F(OtherCards, ACardOfThreeHundredPropertiesKeepsItsFirstValuesAndCountsTheRest)
{
  static const char *const kKinds[] = {"WORK", "HOME", "CELL", "FAX", "PAGER"};
  std::string card = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Many;Values\r\n";
  for (int i = 0; i < 99; i++) card += std::string("TEL;") + kKinds[i % 5] + ":+1 555 01" + std::to_string(10 + i) + "\r\n";
  for (int i = 0; i < 99; i++) card += "EMAIL;INTERNET:m" + std::to_string(i) + "@example.com\r\n";
  for (int i = 0; i < 99; i++) card += "URL:http://example.com/" + std::to_string(i) + "\r\n";
  card += "END:VCARD\r\n";
  EXPECT_EQ(ImportText(card), std::vector<std::string>{std::string(kWarningHead) +
                                                      "\"Many, Values\": 90 phone numbers, 97 e-mail addresses and "
                                                      "97 web pages found no free field in the entry and were left out"});
  EXPECT_EQ(Of("Many"), (Fields{{kLast, "Many"}, {kFirst, "Values"},
                                {kBusiness, "+1 555 0110"}, {kBusiness2, "+1 555 0115"},
                                {kHome, "+1 555 0111"}, {kHome2, "+1 555 0116"},
                                {kMobile, "+1 555 0112"}, {kMobile2, "+1 555 0117"},
                                {kFax, "+1 555 0113"}, {kFax2, "+1 555 0118"}, {kPager, "+1 555 0114"},
                                {kMail1, "m0@example.com"}, {kMail2, "m1@example.com"},
                                {kWeb1, "http://example.com/0"}, {kWeb2, "http://example.com/1"}}));
}

/* Cards of a Cyrillic name: FN alone (it gives the name), and N with the
** same FN (which is not kept): the count is that of the stored names. */
TEST_F(OtherCards, TheQuestionMarksToldAreThoseTheEntriesKeep)
{
  const std::string ivan = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", petrov = "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2";
  EXPECT_EQ(ImportText("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + ivan + " " + petrov + "\r\nEND:VCARD\r\n"
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + petrov + ";" + ivan + ";;;\r\nFN:" + ivan + " " + petrov +
                       "\r\nTEL;TYPE=CELL:+7 495 000 00 00\r\nEND:VCARD\r\n"),
            std::vector<std::string>{std::string(kWarningHead) +
                                     "20 characters in 2 cards are not in the address book's character set "
                                     "(ISO 8859-1) and became \"?\""});
  std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 2u);
  if (got[0].PhoneNumbers.Mobile.Phone[0]) std::swap(got[0], got[1]);   // the FN-only card first
  EXPECT_EQ(Texts(got[0]), (Fields{{kLast, "??????"}, {kFirst, "????"}}));
  EXPECT_EQ(Texts(got[1]), (Fields{{kLast, "??????"}, {kFirst, "????"}, {kMobile, "+7 495 000 00 00"}}));
}

/* One card in five character sets, each read as named: ISO 8859-15's S
** caron and euro sign, ISO 8859-2's Z caron, o acute and the Polish letters
** ISO 8859-1 lacks, KOI8-R's Cyrillic, Shift_JIS's kanji, UTF-8's umlauts.
** Its FN in KOI8-R is not kept and not counted. A card in a set this
** system does not know is read as text without one, and told. */
TEST_F(OtherCards, EveryCharacterSetIconvKnowsIsReadAsNamed)
{
  const std::string five =
      "BEGIN:VCARD\r\n"
      "VERSION:2.1\r\n"
      "N;CHARSET=ISO-8859-15:\xA6koda;Jan\r\n"
      "FN;CHARSET=KOI8-R:\xFA\xCE \xFB\xCB\xCF\xC4\xC1\r\n"
      "NOTE;CHARSET=ISO-8859-15;ENCODING=QUOTED-PRINTABLE:Price 5 =A4, =BDuvre\r\n"
      "ORG;CHARSET=ISO-8859-2:\xAEilina \xA3\xF3\x64\xBC\r\n"
      "TITLE;CHARSET=KOI8-R:\xE4\xC9\xD2\xC5\xCB\xD4\xCF\xD2\r\n"
      "ADR;WORK;CHARSET=Shift_JIS:;;1-1 Chiyoda;\x93\x8C\x8B\x9E;;;\r\n"
      "ADR;HOME;CHARSET=UTF-8:;;Gr\xC3\xBCnweg 3;M\xC3\xBCnchen;;80331;Deutschland\r\n"
      "END:VCARD\r\n";
  const std::string unknown = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Novak;Petr\r\nTITLE;CHARSET=X-MAC-ROMAN:Caf\xC3\xA9 chef\r\n"
                              "NOTE;CHARSET=X-MAC-ROMAN:Caf\x8E\r\nEND:VCARD\r\n";
  EXPECT_EQ(ImportText(five + unknown),
            std::vector<std::string>{std::string(kWarningHead) +
                                     "\"Novak, Petr\": the character set \"X-MAC-ROMAN\" that 2 values name is not "
                                     "known; read as UTF-8 where the bytes are UTF-8, else as Windows-1252\n"
                                     "12 characters in 1 card are not in the address book's character set "
                                     "(ISO 8859-1) and became \"?\""});
  EXPECT_EQ(Of("Skoda"), (Fields{{kLast, "Skoda"}, {kFirst, "Jan"}, {kNotes, "Price 5 EUR, oeuvre"},
                                 {kCompany, "Zilina ?\xF3" "d?"}, {kTitle, "????????"},
                                 {kBusinessStreet, "1-1 Chiyoda"}, {kBusinessCity, "??"},
                                 {kHomeStreet, "Gr\xFCnweg 3"}, {kHomeCity, "M\xFCnchen"}, {kHomeZip, "80331"},
                                 {kHomeCountry, "Deutschland"}}));
  EXPECT_EQ(Of("Novak"), (Fields{{kLast, "Novak"}, {kFirst, "Petr"}, {kTitle, "Caf\xE9 chef"}, {kNotes, "CafZ"}}));
}

}  // namespace
