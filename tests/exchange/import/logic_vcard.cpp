/* The vCard import into a book of a signed-in local store: the room check
** and its two messages, the cards added in text order and read back from
** the store, a vCard 2.1 file as the address books of its time wrote it
** (from the format's public description), and the tests that tell whether
** a text looks like vCard text, as tables. */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ExportVCard.h"
#include "VRX_ImportVCard.h"
#include "VRX_VCardExchange.h"
#include "book_entries.h"
#include "dbtest.h"
#include "vcard_import_fixture.h"

namespace logic_vcard_tests {

const std::string kThree = Card("Berg", "Ann") + Card("Holm", "Ola") + Card("Lind", "Per");

TEST_F(VCardImportTest, MoreCardsThanRoomAsksAndYesAddsTheFirst)
{
  Room(2);
  const U32 limit = s.db.mMaxPersABEntries;
  Import imp(s.db, book, kThree.c_str());
  EXPECT_EQ(1, imp.InputEntries());
  ASSERT_EQ(imp.questions.size(), 1u);
  EXPECT_EQ(imp.questions[0], "Adding all 3 entries would exceed the maximum number (" + std::to_string(limit) +
                                  ") of entries for your personal address book(s).  Do you wish to add the first 2 "
                                  "entries?");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Berg,Ann", "Holm,Ola"}));
  EXPECT_EQ(imp.GetCreated(), 2u);
}

TEST_F(VCardImportTest, NoAddsNothingAndRoomEnoughAsksNothing)
{
  Room(2);
  Import no(s.db, book, kThree.c_str());
  no.answer = 0;
  EXPECT_EQ(0, no.InputEntries());
  EXPECT_TRUE(Entries().empty());

  Room(10);
  Import all(s.db, book, kThree.c_str());
  EXPECT_EQ(1, all.InputEntries());
  EXPECT_TRUE(all.questions.empty());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Berg,Ann", "Holm,Ola", "Lind,Per"}));
}

TEST_F(VCardImportTest, AFullBookSaysSoAndAddsNothing)
{
  Room(1);
  ASSERT_EQ(1, VRX_ImportVCardText(s.db, book, Card("Ahl", "Bo").c_str()));
  Room(0);
  const U32 limit = s.db.mMaxPersABEntries;
  Import imp(s.db, book, kThree.c_str());
  EXPECT_EQ(0, imp.InputEntries());
  ASSERT_EQ(imp.errors.size(), 1u);
  EXPECT_EQ(imp.errors[0], "The total number of entries in all your personal address books has reached the maximum "
                           "allowed (" + std::to_string(limit) + ").  You cannot add more.");
  EXPECT_TRUE(imp.questions.empty());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ahl,Bo"}));
  // a room check below the stored count does not wrap into a huge room
  s.db.mMaxPersABEntries = 0;
  Import over(s.db, book, kThree.c_str());
  EXPECT_EQ(0, over.InputEntries());
  EXPECT_EQ(over.errors.size(), 1u);
  EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(VCardImportTest, TextWithoutCardsAddsNothingAndAsksNothing)
{
  Room(10);
  for (const char *text : {"", "hello\r\n", "BEGIN:VCARD\r\n"}) {
    Import imp(s.db, book, text);
    EXPECT_EQ(0, imp.InputEntries()) << text;
    EXPECT_TRUE(imp.questions.empty());
    // a card begun and not ended is told
    EXPECT_EQ(imp.errors.size(), strstr(text, "BEGIN") ? 1u : 0u) << text;
  }
  EXPECT_TRUE(Entries().empty());
}

/* A card as the address books of the late 1990s wrote vCard 2.1: quoted-
** printable notes, a number with several types, an address with empty
** parts, a base64 photo folded over lines. */
const char kOldCard[] =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N:Gumm;Forrest;;Mr.\r\n"
    "FN:Forrest Gumm\r\n"
    "ORG:Bubba Shrimp Co.;Boats\r\n"
    "TITLE:Shrimp Man\r\n"
    "TEL;WORK;VOICE:(111) 555-1212\r\n"
    "TEL;HOME;VOICE:(404) 555-1213\r\n"
    "TEL;WORK;FAX:(111) 555-1214\r\n"
    "TEL;CELL;WORK:(111) 555-1215\r\n"
    "ADR;WORK:;;100 Waters Edge;Baytown;LA;30314;United States of America\r\n"
    "ADR;HOME:;;42 Plantation St.;;;;\r\n"
    "EMAIL;PREF;INTERNET:forrest@example.com\r\n"
    "URL:http://www.example.com/\r\n"
    "NOTE;ENCODING=QUOTED-PRINTABLE;X-VRX-TYPE=General:First line=0D=0Asecond line, =3D still second\r\n"
    "PHOTO;TYPE=GIF;ENCODING=BASE64:\r\n"
    "    R0lGODdhAQABAIAAAP///wAAACwAAAAA\r\n"
    "    AQABAAACAkQBADs=\r\n"
    "\r\n"
    "END:VCARD\r\n";

TEST_F(VCardImportTest, AVCard21FileImportsFieldForField)
{
  Room(10);
  ASSERT_EQ(1, VRX_ImportVCardText(s.db, book, kOldCard));
  const std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 1u);
  std::map<U32, std::string> t = Texts(got[0]);
  std::string all;
  for (const auto &f : t) all += std::to_string(f.first) + "=" + f.second + "\n";
  EXPECT_EQ(t[25001], "Gumm") << all;
  EXPECT_EQ(t[25002], "Forrest");
  EXPECT_EQ(t[25052], "Bubba Shrimp Co.");
  EXPECT_EQ(t[25053], "Boats");
  EXPECT_EQ(t[25051], "Shrimp Man");
  EXPECT_EQ(t[25005], "(111) 555-1212") << "business phone";
  EXPECT_EQ(t[25013], "(111) 555-1214") << "fax";
  EXPECT_EQ(t[25025], "(111) 555-1215") << "mobile";
  EXPECT_EQ(t[25045], "100 Waters Edge");
  EXPECT_EQ(t[25046], "Baytown");
  EXPECT_EQ(t[25047], "LA");
  EXPECT_EQ(t[25048], "30314");
  EXPECT_EQ(t[25049], "United States of America");
  EXPECT_EQ(t[25040], "42 Plantation St.");
  EXPECT_EQ(t.count(25041), 0u) << "empty address parts stay empty";
  EXPECT_EQ(t[25038], "forrest@example.com");
  EXPECT_EQ(t[25036], "http://www.example.com/");
  EXPECT_EQ(t[25073], "First line\r\nsecond line, = still second") << "quoted-printable decoded";
  EXPECT_NE(got[0].BitmapStream, 0u) << "the photo stored";
}

/* Notes as the address books of its time wrote them: quoted-printable
** lines of at most 76 characters, each but the last ended by a soft break
** ("=" CR LF) with the next line starting right at the margin. */
const char kSoftBreakCard[] =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N:Gumm;Forrest\r\n"
    "NOTE;ENCODING=QUOTED-PRINTABLE;X-VRX-TYPE=General:Met at the harbour; owns three boats, all =\r\n"
    "named after family. Call before=0D=0A=\r\n"
    "noon=3D best.\r\n"
    "TITLE:Shrimp Man\r\n"
    "EMAIL;INTERNET:forrest@example.com\r\n"
    "END:VCARD\r\n";

TEST_F(VCardImportTest, QuotedPrintableSoftBreaksJoinTheNoteAndTheFieldsAfterIt)
{
  Room(10);
  ASSERT_EQ(1, VRX_ImportVCardText(s.db, book, kSoftBreakCard));
  const std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 1u);
  std::map<U32, std::string> t = Texts(got[0]);
  EXPECT_EQ(t[25073], "Met at the harbour; owns three boats, all named after family. Call before\r\nnoon= best.");
  EXPECT_EQ(t[25051], "Shrimp Man") << "the field after the note";
  EXPECT_EQ(t[25038], "forrest@example.com");
  EXPECT_EQ(t[25001], "Gumm");
}

/* A phone's 3.0 card and a mail program's 2.1 card, each with a JPEG
** photo: the picture and its kind reach the stored entry. */
TEST_F(VCardImportTest, APhotoKeepsItsKindInTheStore)
{
  Room(10);
  const std::string jpeg = "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwg";
  const std::string phone = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;Ann;;;\r\nFN:Ann Berg\r\n"
                            "PHOTO;ENCODING=b;TYPE=JPEG:" + jpeg.substr(0, 60) + "\r\n " + jpeg.substr(60) +
                            "\r\nEND:VCARD\r\n";
  const std::string mail = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Holm;Ola\r\nPHOTO;TYPE=JPEG;ENCODING=BASE64:\r\n"
                           "    " + jpeg + "\r\n\r\nEND:VCARD\r\n";
  Import imp(s.db, book, (phone + mail).c_str());
  EXPECT_EQ(1, imp.InputEntries());
  EXPECT_TRUE(imp.errors.empty()) << imp.errors[0];
  const std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 2u);
  for (const OVIAPI_AddressBookEntry &e : got) {
    EXPECT_NE(e.BitmapStream, 0u) << e.LastName;
    EXPECT_EQ(e.BitmapType, 12u) << e.LastName << ": JPEG";
  }
}

/* A phone's photo of 30,000 bytes is more than the store keeps for an
** entry's picture: the entry and the cards after it come in, and the user
** is told what was not stored. */
/* A phone's camera picture larger than an entry's picture stream holds, a
** note longer than its note stream: every card comes in, the picture left
** out, the note cut, and the warning names both cards without an error
** number. */
TEST_F(VCardImportTest, WhatTheStoreCannotHoldIsLeftOutOrCutAndTold)
{
  Room(10);
  std::string big = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;Ann;;;\r\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/";
  size_t digits = 4;
  for (int i = 0; i < 40000 / 72; i++) big += std::string(72, 'A') + "\r\n ", digits += 72;
  big += "AAAA\r\nNOTE:Met at the fair\r\nEND:VCARD\r\n";
  digits += 4;
  const std::string note(40000, 'n');
  const std::string longNote = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Holm;Ola\r\nNOTE:" + note + "\r\nEND:VCARD\r\n";
  Import imp(s.db, book, (big + longNote + Card("Ek", "Per")).c_str());
  EXPECT_EQ(1, imp.InputEntries());
  EXPECT_TRUE(imp.errors.empty()) << imp.errors[0];
  EXPECT_EQ(imp.warnings, std::vector<std::string>{"The cards were added with these changes:\n"
                                                   "\"Berg, Ann\": its picture of " + std::to_string(digits / 4 * 3) +
                                                   " bytes was left out; an entry's picture holds at most 24573 bytes\n"
                                                   "\"Holm, Ola\": its note of 40000 characters was cut to the 32767 "
                                                   "an entry's note holds"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Berg,Ann", "Ek,Per", "Holm,Ola"}));
  EXPECT_EQ(Entries()[0].BitmapStream, 0u);
  EXPECT_EQ(Texts(Entries()[0])[25073], "Met at the fair");
  EXPECT_EQ(Texts(Entries()[2])[25073], note.substr(0, 32767));
}

TEST(VCardText, MarkersAreFoundAsTheLineSays)
{
  const struct {
    const char *line;
    int begin, want;
  } cases[] = {
      {"BEGIN:VCARD", 1, 1}, {"begin : vcard", 1, 1}, {"XBEGINX:VCARDS", 1, 1}, {"BEGIN:VCALENDAR", 1, 0},
      {"VCARD:BEGIN", 1, 0}, {"END:VCARD", 0, 1},     {"END:VCARD", 1, 0},      {"BEGIN:VCARD", 0, 0},
      {"end:vCard", 0, 1},   {"", 1, 0},
  };
  for (const auto &c : cases) {
    std::string copy = c.line;
    EXPECT_EQ(c.want, VRX_ImportVCard::CheckForVCardMarker(&copy[0], c.begin)) << c.line << " " << c.begin;
  }
  EXPECT_EQ(0, VRX_ImportVCard::CheckForVCardMarker(nullptr, 1));
  char line[] = "begin:vcard";
  VRX_ImportVCard::CheckForVCardMarker(line, 1);
  EXPECT_STREQ(line, "BEGIN:VCARD") << "upper-cased in place";
}

TEST(VCardText, ATextLooksLikeVCardsWithinItsFirstLines)
{
  auto lines = [](int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += "line\r\n";
    return s;
  };
  const std::string longLine = std::string(256, 'x') + "BEGIN:VCARD\r\nEND:VCARD\r\n";
  const std::string cutAt255 = std::string(240, 'x') + "BEGIN:VCARD\r\nEND:VCARD\r\n";
  const struct {
    std::string text;
    int beginOnly, want;
    const char *why;
  } cases[] = {
      {"BEGIN:VCARD\r\nN:A;B\r\nEND:VCARD\r\n", 0, 1, "a card"},
      {"BEGIN:VCARD\nN:A;B\n\n\nEND:VCARD\n", 0, 1, "LF ends and empty lines"},
      {lines(25) + "begin:vcard\r\nEND:VCARD\r\n", 0, 1, "begin on line 26"},
      {lines(26) + "begin:vcard\r\nEND:VCARD\r\n", 0, 0, "begin on line 27"},
      {"BEGIN:VCARD\r\nN:A;B\r\n", 1, 1, "begin only, no end"},
      {"BEGIN:VCARD\r\nN:A;B\r\n", 0, 0, "no end marker"},
      {"BEGIN:VCARD\r\nN:A;B\r\nEND:VCARD", 0, 1, "the end on a last line without its line end"},
      {"BEGIN:VCARD\r\nN:A;B\r\nEND:VCA", 0, 0, "a last line cut inside the end marker"},
      {"\xEF\xBB\xBF" "BEGIN:VCARD\r\nN:A;B\r\nEND:VCARD\r\n", 0, 1, "a byte-order mark before the begin"},
      {"note\r\n\xEF\xBB\xBF" "BEGIN:VCARD\r\nN:A;B\r\n\xEF\xBB\xBF" "END:VCARD\r\n", 0, 1,
       "byte-order marks at the start of later lines"},
      {lines(25) + "\xEF\xBB\xBF" "begin:vcard\r\nEND:VCARD\r\n", 0, 1, "a marked begin on line 26"},
      {"BEGIN:VCARD", 1, 0, "the begin on a last line without its line end"},
      {"\r\nBEGIN:VCARD\r\nEND:VCARD\r\n", 0, 0, "a text that starts with an empty line"},
      {longLine, 0, 0, "a marker after character 255"},
      {cutAt255, 0, 1, "a marker within the first 255 characters"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.want, VRX_ImportVCard::CheckForPossibleVCardInBuffer(c.text.data(), static_cast<U32>(c.text.size()),
                                                                      c.beginOnly))
        << c.why;
  EXPECT_EQ(0, VRX_ImportVCard::CheckForPossibleVCardInBuffer(nullptr, 10, 0));
  EXPECT_EQ(0, VRX_ImportVCard::CheckForPossibleVCardInBuffer("BEGIN:VCARD\r\n", 0, 1));
}

/* The exchange the clipboard and the drop sites call, once hvcal installs it:
** a pasted card (its bytes without a final zero) becomes an entry, and that
** entry goes back out as vCard text. */
TEST_F(VCardImportTest, TheInstalledExchangeRecognisesImportsAndWritesCards)
{
  EXPECT_EQ(0, VRX_CardExchange::Get().CheckForPossibleVCardInBuffer(kThree.c_str(), (int)kThree.size() + 1, 0));
  VRX_VCardExchange::Install();
  VRX_CardExchange &exchange = VRX_CardExchange::Get();
  EXPECT_NE(0, exchange.CheckForPossibleVCardInBuffer(kThree.c_str(), (int)kThree.size() + 1, 0));
  EXPECT_EQ(0, exchange.CheckForPossibleVCardInBuffer("hello\r\n", 8, 0));
  Room(10);
  const std::string pasted = Card("Berg", "Ann") + "trailing bytes of another program";
  exchange.Import(s.db, book, pasted.data(), pasted.size() - strlen("trailing bytes of another program"));
  ASSERT_EQ(Names(), (std::vector<std::string>{"Berg,Ann"}));
  std::ostringstream out;
  exchange.WriteEntry(s.db, Entries()[0], out);
  EXPECT_EQ(0u, out.str().find("BEGIN:VCARD"));
  EXPECT_NE(std::string::npos, out.str().find("Berg"));
  VRX_CardExchange::Set(nullptr);
}

/* The paste of a 4.0 company's card, and an entry copied and pasted back
** whose company only its character set's parameter pushes past the line's
** end: the company's entry, every part as it was. */
TEST_F(VCardImportTest, ACompanysCardAndACopiedCompanyArePastedWhole)
{
  Room(10);
  ASSERT_EQ(1, VRX_ImportVCardText(s.db, book,
                                   "BEGIN:VCARD\r\nVERSION:4.0\r\nKIND:org\r\nFN:Acme Tools International\r\n"
                                   "TEL;VALUE=uri;TYPE=work:tel:+49-30-1234567;ext=12\r\nEND:VCARD\r\n"));
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_EQ(Texts(Entries()[0]), (std::map<U32, std::string>{{25052, "Acme Tools International"},
                                                             {25005, "+49-30-1234567"}, {25006, "12"}}))
      << "no person's name made up from the company";

  OVIAPI_AddressBookEntry e = Entries()[0];
  const std::string company = "M\xFCller & S\xF6hne Maschinenbau Gesellschaft Gr\xFCnwalde";
  strcpy(e.BusinessInfo.Company, company.c_str());
  strcpy(e.BusinessInfo.Office, "Halle 3");
  strcpy(e.LastName, "Kern");
  std::string copied;
  ASSERT_EQ(1, VRX_EntryToVCardText(s.db, e, copied));
  ASSERT_EQ(1, VRX_ImportVCardText(s.db, book, copied.c_str()));
  std::map<U32, std::string> pasted;
  for (const OVIAPI_AddressBookEntry &b : Entries())
    if (std::string(b.LastName) == "Kern") pasted = Texts(b);
  EXPECT_EQ(pasted[25052], company) << copied;
  EXPECT_EQ(pasted.count(25053), 0u) << "an empty department stays empty: " << pasted[25053];
  EXPECT_EQ(pasted[25054], "Halle 3");
}

}  // namespace logic_vcard_tests
