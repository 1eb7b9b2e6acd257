/* Cards as other programs write them, through the vCard import the user
** runs, every stored field and the warning read back: an Android phone's
** card with six numbers (three preferred) and three e-mail addresses,
** Apple Contacts' 3.0 card with its labelled dates and related names, other
** programs' X-ANNIVERSARY, X-SPOUSE and X-ASSISTANT and 4.0's ANNIVERSARY
** and RELATED, a card of 300
** properties, cards of a name only, a card in five character sets and one
** in a set this system does not know. */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "vcard_import_fixture.h"

namespace logic_vcard_others_tests {

using Fields = std::map<U32, std::string>;

/* Field ids of the entry record's field table. */
enum : U32 {
  kLast = 25001, kFirst = 25002, kBusiness = 25005, kBusiness2 = 25009, kFax = 25013, kFax2 = 25016,
  kHome = 25019, kHome2 = 25022, kMobile = 25025, kMobile2 = 25028, kPager = 25031, kWeb1 = 25036,
  kWeb2 = 25037, kMail1 = 25038, kMail2 = 25039, kHomeStreet = 25040, kHomeCity = 25041, kHomeZip = 25043,
  kHomeCountry = 25044, kBusinessStreet = 25045, kBusinessCity = 25046, kTitle = 25051, kCompany = 25052,
  kAssistant = 25055, kBirthday = 25060, kAnniversary = 25061, kDate1Info = 25063, kDate1 = 25062,
  kDate2Info = 25065, kDate2 = 25064, kSpouse = 25067, kNotes = 25073, kAssistantPhone = 25034, kHomeState = 25042,
  kBusinessState = 25047, kBusinessZip = 25048, kBusinessCountry = 25049, kDepartment = 25053, kOffice = 25054,
  kNickname = 25074,
};

/* An entry's date as "year-month-day". */
std::string DateOf(const OVIAPI_Date &d)
{
  return std::to_string(d.Year) + "-" + std::to_string(d.Month + 1) + "-" + std::to_string(d.Day);
}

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
  Fields Of(const std::string &last) { return Texts(Entry(last)); }
  OVIAPI_AddressBookEntry Entry(const std::string &last)
  {
    for (const OVIAPI_AddressBookEntry &e : Entries())
      if (last == e.LastName) return e;
    ADD_FAILURE() << "no entry " << last;
    return OVIAPI_AddressBookEntry();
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

/* Apple Contacts' 3.0 card: labelled numbers (the assistant's, a car's
** and a boat's), two home addresses, a work one and an "Other" one, a
** nickname, four organization parts, the AIM account as X-AIM and IMPP
** both, a Skype one, a birthday without its year. */
const char kAppleMany[] =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "PRODID:-//Apple Inc.//macOS 14.2//EN\r\n"
    "N:Doe;Jane;;;\r\n"
    "FN:Jane Doe\r\n"
    "NICKNAME:Janie\r\n"
    "ORG:Example Corp.;Research;Lab 3;Team Blue\r\n"
    "TITLE:Chief Scientist\r\n"
    "TEL;type=WORK;type=VOICE;type=pref:+1 (555) 010-0100\r\n"
    "item1.TEL:+1 (555) 010-0101\r\n"
    "item1.X-ABLabel:_$!<Assistant>!$_\r\n"
    "item2.TEL:+1 (555) 010-0102\r\n"
    "item2.X-ABLabel:Car\r\n"
    "item3.TEL:+1 (555) 010-0103\r\n"
    "item3.X-ABLabel:Boat\r\n"
    "item4.ADR;type=HOME;type=pref:;;1 Main St;Cupertino;CA;95014;United States\r\n"
    "item4.X-ABADR:us\r\n"
    "item5.ADR;type=HOME:;;2 Lake Rd;Tahoe City;CA;96145;United States\r\n"
    "item5.X-ABADR:us\r\n"
    "item6.ADR;type=WORK:;;3 Office Park;San Jose;CA;95110;United States\r\n"
    "item6.X-ABADR:us\r\n"
    "item7.ADR:;;4 Other Way;Reno;NV;89501;United States\r\n"
    "item7.X-ABLabel:_$!<Other>!$_\r\n"
    "item7.X-ABADR:us\r\n"
    "X-AIM;type=HOME;type=pref:janedoe\r\n"
    "IMPP;X-SERVICE-TYPE=AIM;type=HOME;type=pref:aim:janedoe\r\n"
    "IMPP;X-SERVICE-TYPE=Skype;type=WORK:skype:jane.doe\r\n"
    "BDAY;X-APPLE-OMIT-YEAR=1604:1604-02-29\r\n"
    "X-ABUID:0E8A1C7B-6D3F-4E8B-9C2A-5B1D7F3E9A10:ABPerson\r\n"
    "END:VCARD\r\n";

/* Outlook's 2.1 card: a car phone, work, home and "Other" (POSTAL)
** addresses each with its LABEL, a profession as ROLE, an IM address, a
** leap-day birthday. */
const char kOutlook[] =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N;LANGUAGE=en-us:Smith;Robert\r\n"
    "FN:Robert Smith\r\n"
    "ORG:Contoso;Sales\r\n"
    "TITLE:Sales Manager\r\n"
    "ROLE:Account Executive\r\n"
    "TEL;WORK;VOICE:(425) 555-0100\r\n"
    "TEL;CAR;VOICE:(425) 555-0101\r\n"
    "TEL;HOME;VOICE:(425) 555-0102\r\n"
    "ADR;WORK;PREF:;;1 Contoso Way;Redmond;WA;98052;United States of America\r\n"
    "LABEL;WORK;PREF;ENCODING=QUOTED-PRINTABLE:1 Contoso Way=0D=0ARedmond, WA 98052=0D=0AUnited States of America\r\n"
    "ADR;HOME:;;12 Elm St;Seattle;WA;98101;United States of America\r\n"
    "LABEL;HOME;ENCODING=QUOTED-PRINTABLE:12 Elm St=0D=0ASeattle, WA 98101=0D=0AUnited States of America\r\n"
    "ADR;POSTAL:;;PO Box 7;Bellevue;WA;98004;United States of America\r\n"
    "LABEL;POSTAL;ENCODING=QUOTED-PRINTABLE:PO Box 7=0D=0ABellevue, WA 98004=0D=0AUnited States of America\r\n"
    "X-MS-OL-DEFAULT-POSTAL-ADDRESS:2\r\n"
    "URL;WORK:http://www.contoso.com/\r\n"
    "EMAIL;PREF;INTERNET:robert@contoso.com\r\n"
    "X-MS-IMADDRESS:robert@contoso.com\r\n"
    "BDAY:19800229\r\n"
    "REV:20261201T120000Z\r\n"
    "END:VCARD\r\n";

/* An Android phone's 2.1 card: its nickname as the phone's own line, two
** home addresses, a work one and an "Other" one (no type), AIM and Skype,
** a birthday without its year. */
const char kAndroidMany[] =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N:Lind;Maja;;;\r\n"
    "FN:Maja Lind\r\n"
    "X-ANDROID-CUSTOM:vnd.android.cursor.item/nickname;Mia;1;;;;;;;;;;;;;\r\n"
    "TEL;CELL:+46 70 123 45 67\r\n"
    "ADR;HOME:;;Storgatan 1;Uppsala;;75310;Sverige\r\n"
    "ADR;HOME:;;Strandvagen 9;Visby;;62141;Sverige\r\n"
    "ADR;WORK:;;Kungsgatan 5;Stockholm;;11143;Sverige\r\n"
    "ADR:;;Box 12;Lund;;22100;Sverige\r\n"
    "X-AIM:maja.lind\r\n"
    "X-SKYPE-USERNAME:maja_lind\r\n"
    "BDAY:--06-15\r\n"
    "END:VCARD\r\n";

/* Thunderbird's 4.0 card: two nicknames, a role the same as the title,
** two categories, an XMPP address, two home addresses. */
const char kThunderbird[] =
    "BEGIN:VCARD\r\n"
    "VERSION:4.0\r\n"
    "PRODID:-//Mozilla.org/NONSGML Mozilla Contact v1//EN\r\n"
    "N:Meier;Anna;;;\r\n"
    "FN:Anna Meier\r\n"
    "NICKNAME:Anni,Nan\r\n"
    "EMAIL;PREF=1:anna@example.org\r\n"
    "TITLE:Engineer\r\n"
    "ROLE:Engineer\r\n"
    "ORG:Acme\r\n"
    "CATEGORIES:Friends,Work\r\n"
    "IMPP:xmpp:anna@jabber.example\r\n"
    "BDAY;VALUE=DATE:19850315\r\n"
    "ADR;TYPE=home:;;Hauptstr. 1;Berlin;;10115;Germany\r\n"
    "ADR;TYPE=home:;;Ferienweg 2;Sylt;;25980;Germany\r\n"
    "TEL;TYPE=work;VALUE=TEXT:+49 30 1234567\r\n"
    "UID:3e6b3c2c-0f5a-4a4e-9d36-0c7c5e2b1a77\r\n"
    "END:VCARD\r\n";

TEST_F(OtherCards, EveryAddressLabelledNumberAndOtherValueFillsAFieldOrIsTold)
{
  EXPECT_EQ(ImportText(std::string(kAppleMany) + kOutlook + kAndroidMany + kThunderbird),
            std::vector<std::string>{
                std::string(kWarningHead) +
                "\"Doe, Jane\": 1 phone number, 2 addresses, 1 date, 1 organizational unit and 2 instant-messaging "
                "addresses found no free field in the entry and were left out\n"
                "\"Smith, Robert\": 1 address, 1 role and 1 instant-messaging address found no free field in the "
                "entry and were left out\n"
                "\"Lind, Maja\": 2 addresses and 2 instant-messaging addresses found no free field in the "
                "entry and were left out\n"
                "\"Lind, Maja\": 1 date could not be read and was left out (BDAY:--06-15)\n"
                "\"Meier, Anna\": 1 address, 1 nickname, 1 instant-messaging address and 2 categories found no free "
                "field in the entry and were left out"});
  EXPECT_EQ(Of("Doe"), (Fields{{kLast, "Doe"}, {kFirst, "Jane"}, {kNickname, "Janie"},
                               {kCompany, "Example Corp."}, {kDepartment, "Research"}, {kOffice, "Lab 3"},
                               {kTitle, "Chief Scientist"}, {kBusiness, "+1 (555) 010-0100"},
                               {kAssistantPhone, "+1 (555) 010-0101"}, {kBusiness2, "+1 (555) 010-0102"},
                               {kHomeStreet, "1 Main St"}, {kHomeCity, "Cupertino"}, {kHomeState, "CA"},
                               {kHomeZip, "95014"}, {kHomeCountry, "United States"},
                               {kBusinessStreet, "3 Office Park"}, {kBusinessCity, "San Jose"},
                               {kBusinessState, "CA"}, {kBusinessZip, "95110"}, {kBusinessCountry, "United States"}}));
  EXPECT_EQ(DateOf(Entry("Doe").PersonalInfo.BirthDay), "0-1-0");
  const Fields robert = Of("Smith");
  EXPECT_EQ(robert, (Fields{{kLast, "Smith"}, {kFirst, "Robert"}, {kCompany, "Contoso"}, {kDepartment, "Sales"},
                            {kTitle, "Sales Manager"}, {kBusiness, "(425) 555-0100"}, {kBusiness2, "(425) 555-0101"},
                            {kHome, "(425) 555-0102"}, {kBusinessStreet, "1 Contoso Way"}, {kBusinessCity, "Redmond"},
                            {kBusinessState, "WA"}, {kBusinessZip, "98052"},
                            {kBusinessCountry, "United States of America"}, {kHomeStreet, "12 Elm St"},
                            {kHomeCity, "Seattle"}, {kHomeState, "WA"}, {kHomeZip, "98101"},
                            {kHomeCountry, "United States of America"}, {kWeb1, "http://www.contoso.com/"},
                            {kMail1, "robert@contoso.com"}, {kBirthday, robert.at(kBirthday)}}));
  EXPECT_EQ(DateOf(Entry("Smith").PersonalInfo.BirthDay), "1980-2-29");
  EXPECT_EQ(Of("Lind"), (Fields{{kLast, "Lind"}, {kFirst, "Maja"}, {kNickname, "Mia"}, {kMobile, "+46 70 123 45 67"},
                                {kHomeStreet, "Storgatan 1"}, {kHomeCity, "Uppsala"}, {kHomeZip, "75310"},
                                {kHomeCountry, "Sverige"}, {kBusinessStreet, "Kungsgatan 5"},
                                {kBusinessCity, "Stockholm"}, {kBusinessZip, "11143"}, {kBusinessCountry, "Sverige"}}));
  const Fields anna = Of("Meier");
  EXPECT_EQ(anna, (Fields{{kLast, "Meier"}, {kFirst, "Anna"}, {kNickname, "Anni"}, {kMail1, "anna@example.org"},
                          {kTitle, "Engineer"}, {kCompany, "Acme"}, {kBusiness, "+49 30 1234567"},
                          {kHomeStreet, "Hauptstr. 1"}, {kHomeCity, "Berlin"}, {kHomeZip, "10115"},
                          {kHomeCountry, "Germany"}, {kBirthday, anna.at(kBirthday)}}));
  EXPECT_EQ(DateOf(Entry("Meier").PersonalInfo.BirthDay), "1985-3-15");
}

/* A value of one field that a card gives on several lines: the first line
** fills the field, each other told once. */
TEST_F(OtherCards, OfOneFieldsLinesTheFirstFillsItAndTheOthersAreTold)
{
  const struct {
    const char *lines;
    U32 field;
    const char *value, *told;
  } kCases[] = {
      {"TITLE:Director\r\nTITLE:Board member\r\n", kTitle, "Director", "1 title"},
      {"ORG:Acme;Sales\r\nORG:Beta Ltd\r\n", kCompany, "Acme", "1 organization"},
      {"ORG:Acme;Sales\r\nORG:Beta Ltd\r\n", kDepartment, "Sales", "1 organization"},
      {"BDAY:1970-01-02\r\nBDAY:1971-03-04\r\n", kBirthday, nullptr, "1 date"},
      {"NICKNAME:Al\r\nNICKNAME:Ally\r\n", kNickname, "Al", "1 nickname"},
      {"ADR;WORK:;;1 First St;Aston;;;\r\nADR;WORK;PREF:;;2 Second St;Bury;;;\r\n", kBusinessStreet,
       "2 Second St", "1 address"},
  };
  int n = 0;
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.lines);
    const std::string last = "Lines" + std::to_string(++n);   // each case its own entry
    const std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + last + ";Many;;;\r\n" + c.lines + "END:VCARD\r\n";
    EXPECT_EQ(ImportText(card), std::vector<std::string>{std::string(kWarningHead) + "\"" + last + ", Many\": " +
                                                         c.told + " found no free field in the entry and was left out"});
    if (c.value)
      EXPECT_EQ(Of(last)[c.field], c.value);
    else
      EXPECT_EQ(DateOf(Entry(last).PersonalInfo.BirthDay), "1970-1-2");
  }
}

/* Cards that give an address only as its printed LABEL: read as the
** street where no ADR line gave that kind, its lines joined; a second
** one of a kind told. */
TEST_F(OtherCards, ALabelWithoutItsAddressIsTheStreet)
{
  EXPECT_EQ(ImportText("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Label;Only\r\n"
                       "LABEL;HOME;ENCODING=QUOTED-PRINTABLE:12 Elm St=0D=0ASeattle, WA 98101\r\n"
                       "LABEL;WORK:1 Contoso Way\r\nLABEL;WORK:2 Other Rd\r\nEND:VCARD\r\n"
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Later;Label;;;\r\n"
                       "ADR;TYPE=work:;;1 Contoso Way;Redmond;WA;98052;\r\n"
                       "LABEL;TYPE=work:1 Contoso Way\\nRedmond\\, WA 98052\r\n"
                       "LABEL;TYPE=home:12 Elm St\\nSeattle\r\nEND:VCARD\r\n"),
            std::vector<std::string>{std::string(kWarningHead) +
                                     "\"Label, Only\": 1 address found no free field in the entry and was left out"});
  EXPECT_EQ(Of("Label"), (Fields{{kLast, "Label"}, {kFirst, "Only"}, {kHomeStreet, "12 Elm St, Seattle, WA 98101"},
                                 {kBusinessStreet, "1 Contoso Way"}}));
  EXPECT_EQ(Of("Later"), (Fields{{kLast, "Later"}, {kFirst, "Label"}, {kHomeStreet, "12 Elm St, Seattle"},
                                 {kBusinessStreet, "1 Contoso Way"}, {kBusinessCity, "Redmond"},
                                 {kBusinessState, "WA"}, {kBusinessZip, "98052"}}));
}

/* Evolution's 3.0 card: its assistant's and car's numbers as TEL types
** of its own; the assistant's fills that phone, the car's is a business
** number. */
TEST_F(OtherCards, EvolutionsAssistantNumberFillsTheAssistantsPhone)
{
  EXPECT_TRUE(ImportText("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Holm;Eva;;;\r\nFN:Eva Holm\r\n"
                         "TEL;TYPE=X-EVOLUTION-ASSISTANT:+46 8 100 00 01\r\nTEL;TYPE=CAR:+46 70 100 00 02\r\n"
                         "TEL;TYPE=WORK;TYPE=VOICE:+46 8 100 00 03\r\nX-EVOLUTION-FILE-AS:Holm\\, Eva\r\n"
                         "END:VCARD\r\n")
                  .empty());
  EXPECT_EQ(Of("Holm"), (Fields{{kLast, "Holm"}, {kFirst, "Eva"}, {kAssistantPhone, "+46 8 100 00 01"},
                                {kBusiness, "+46 70 100 00 02"}, {kBusiness2, "+46 8 100 00 03"}}));
}

/* vCard 4.0's own ANNIVERSARY and RELATED, as a mail program and a phone
** write them: the anniversary (the same date in its X- form too is one)
** and a spouse's or assistant's name given as text fill the fields their
** X- forms fill; a RELATED of another type is told as finding no field,
** one that is a URI (urn:uuid:, mailto:) and so names no one as a value
** that could not be read, with the value. */
TEST_F(OtherCards, VCard4sAnniversaryAndRelatedNamesFillTheirFields)
{
  const std::string mailer =
      "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//Example Mail//Contacts 115//EN\r\n"
      "UID:urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1\r\nFN:Karin Berg\r\nN:Berg;Karin;;;\r\n"
      "ANNIVERSARY:2001-05-19\r\nX-ANNIVERSARY:20010519\r\nRELATED;TYPE=spouse;VALUE=text:Nils Berg\r\n"
      "RELATED;VALUE=text;TYPE=assistant:Eva Holm\r\nRELATED;TYPE=friend;VALUE=text:Ola Ek\r\n"
      "RELATED;TYPE=child:urn:uuid:03a0e51f-d1aa-4385-8a53-e29025acd8af\r\nEND:VCARD\r\n";
  const std::string phone =
      "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Per Lind\r\nN:Lind;Per;;;\r\nANNIVERSARY;VALUE=date:19960415\r\n"
      "RELATED;TYPE=\"co-resident,spouse\":Maria Lind\r\n"
      "RELATED;TYPE=assistant;VALUE=uri:mailto:assistant@lind.example\r\n"
      "RELATED;TYPE=spouse:urn:uuid:9c1e2a3b-0000-4000-8000-000000000001\r\nEND:VCARD\r\n";
  EXPECT_EQ(ImportText(mailer + phone),
            std::vector<std::string>{std::string(kWarningHead) +
                                     "\"Berg, Karin\": 1 related name found no free field in the entry and was "
                                     "left out\n"
                                     "\"Berg, Karin\": 1 related name could not be read and was left out "
                                     "(RELATED:urn:uuid:03a0e51f-d1aa-4385-8a53-e29025acd8af)\n"
                                     "\"Lind, Per\": 2 related names could not be read and were left out "
                                     "(RELATED:mailto:assistant@lind.example, "
                                     "RELATED:urn:uuid:9c1e2a3b-0000-4000-8000-000000000001)"});
  const Fields karin = Of("Berg"), per = Of("Lind");
  EXPECT_EQ(karin, (Fields{{kLast, "Berg"}, {kFirst, "Karin"}, {kAnniversary, karin.at(kAnniversary)},
                           {kSpouse, "Nils Berg"}, {kAssistant, "Eva Holm"}}));
  EXPECT_EQ(per, (Fields{{kLast, "Lind"}, {kFirst, "Per"}, {kAnniversary, per.at(kAnniversary)},
                         {kSpouse, "Maria Lind"}}));
  EXPECT_EQ(DateOf(Entry("Berg").PersonalInfo.Anniversary), "2001-5-19");
  EXPECT_EQ(DateOf(Entry("Lind").PersonalInfo.Anniversary), "1996-4-15");
}

/* A phone's vCard 4.0 export: an anniversary without its year
** (ANNIVERSARY:--0618, as 4.0 writes a date whose year is not known), a
** birthday the same way, and a spouse given by the card of the other
** person (RELATED:urn:uuid:...), beside a card whose values all read.
** The entries hold what reads; the values that do not are each told as
** values that could not be read, with what they were, and no field is
** said to be missing. */
TEST_F(OtherCards, VCard4sValuesThatCannotBeReadAreToldAsSuch)
{
  const std::string partly =
      "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//Example Phone//Contacts 9.1//EN\r\n"
      "UID:urn:uuid:5b1c2d3e-0000-4000-8000-00000000000a\r\nFN:Sofie Jansen\r\nN:Jansen;Sofie;;;\r\n"
      "TEL;TYPE=cell;VALUE=uri:tel:+31-6-1234-5678\r\nBDAY:--0415\r\nANNIVERSARY:--0618\r\n"
      "RELATED;TYPE=spouse:urn:uuid:5b1c2d3e-0000-4000-8000-00000000000b\r\nEND:VCARD\r\n";
  const std::string whole =
      "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Daan Jansen\r\nN:Jansen-de Boer;Daan;;;\r\nBDAY:19790301\r\n"
      "ANNIVERSARY:20050618\r\nRELATED;TYPE=spouse;VALUE=text:Sofie Jansen\r\nEND:VCARD\r\n";
  EXPECT_EQ(ImportText(partly + whole),
            std::vector<std::string>{std::string(kWarningHead) +
                                     "\"Jansen, Sofie\": 2 dates and 1 related name could not be read and were "
                                     "left out (BDAY:--0415, ANNIVERSARY:--0618, "
                                     "RELATED:urn:uuid:5b1c2d3e-0000-4000-8000-00000000000b)"});
  EXPECT_EQ(Of("Jansen"), (Fields{{kLast, "Jansen"}, {kFirst, "Sofie"}, {kMobile, "+31-6-1234-5678"}}));
  EXPECT_EQ(DateOf(Entry("Jansen").PersonalInfo.BirthDay), "0-1-0") << "no date";
  EXPECT_EQ(DateOf(Entry("Jansen").PersonalInfo.Anniversary), "0-1-0") << "no date";
  const Fields daan = Of("Jansen-de Boer");
  EXPECT_EQ(daan, (Fields{{kLast, "Jansen-de Boer"}, {kFirst, "Daan"}, {kBirthday, daan.at(kBirthday)},
                          {kAnniversary, daan.at(kAnniversary)}, {kSpouse, "Sofie Jansen"}}));
  EXPECT_EQ(DateOf(Entry("Jansen-de Boer").PersonalInfo.BirthDay), "1979-3-1");
  EXPECT_EQ(DateOf(Entry("Jansen-de Boer").PersonalInfo.Anniversary), "2005-6-18");
}

}  // namespace logic_vcard_others_tests
