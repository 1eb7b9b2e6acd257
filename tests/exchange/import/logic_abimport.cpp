/* The delimited address-book import into a book of a signed-in local store:
** every record an entry, columns mapped to fields, dates and relationships
** converted, the import limit, an empty first line, files with more fields
** than the field table, a spreadsheet's comma file (quoted commas, quotes and
** line breaks, CR LF ends), the dates of a column read in one order, what
** an import that makes fewer entries than records tells the user, and a
** data-layer failure part-way that still switches the view refresh on
** again and closes the reader. */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ExportAddressBook.h"
#include "VRX_GenPrefs.h"
#include "VRX_ImportAB.h"
#include "VRX_ProgressDlog.h"
#include "abimport_fixture.h"
#include "book_entries.h"
#include "contacts_files.h"
#include "dbtest.h"
#include "exchange/import/import_env.h"

namespace logic_abimport_tests {

using abimporttest::ABImportTest;
using abimporttest::Import;

const U32 kLast = 25001, kFirst = 25002, kCompany = 25052, kStreet = 25045, kBirthday = 25060,
          kRelation = 25050, kNotes = 25073, kAnniversary = 25061, kDate1 = 25062;

TEST_F(ABImportTest, EveryRecordBecomesAnEntryTheFirstIncluded)
{
  Map({kLast, kFirst});
  VRX_String path(File("Adams,Ann\nBaker,Bob,extra,fields\nCole\n").c_str());
  Import imp(s.db, path, ',', settings);
  EXPECT_EQ(Run(imp), 1);
  EXPECT_EQ(imp.GetImported(), 3u);
  const std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_STREQ(got[0].LastName, "Adams");
  EXPECT_STREQ(got[0].FirstName, "Ann");
  EXPECT_STREQ(got[1].FirstName, "Bob");
  EXPECT_STREQ(got[2].LastName, "Cole");
  EXPECT_STREQ(got[2].FirstName, " ") << "no column gave a first name";
}

TEST_F(ABImportTest, DatesAndRelationshipsAreConverted)
{
  Map({kLast, kBirthday, kRelation});
  VRX_String path(File("A,12/31/99,co-worker\nB,1-2-03,cousin\nC,2/30/1999,Family\n,,Supplier\n").c_str());
  Import imp(s.db, path, ',', settings);
  ASSERT_EQ(Run(imp), 1);
  const std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 4u);
  // the empty last-name column: a single space
  EXPECT_STREQ(got[0].LastName, " ");
  std::map<std::string, std::map<U32, std::string>> byName;
  for (const OVIAPI_AddressBookEntry &e : got) byName[e.LastName] = Texts(e);
  EXPECT_EQ(byName["A"][kBirthday], "12/31/1999");
  EXPECT_EQ(byName["A"][kRelation], "Co-worker");
  EXPECT_EQ(byName["B"][kBirthday], "01/02/2003");
  EXPECT_EQ(byName["B"].count(kRelation), 0u) << "cousin is no relationship";
  EXPECT_EQ(byName["C"].count(kBirthday), 0u) << "30 February";
  EXPECT_EQ(byName["C"][kNotes], "Birthday: 2/30/1999") << "kept in the notes";
  EXPECT_EQ(byName["C"][kRelation], "Family");
}

TEST_F(ABImportTest, DatesAsOtherProgramsWriteThemAreRead)
{
  // a web-mail service's ISO dates, the day first with dots, as spreadsheets
  // in much of Europe write dates, and slashes: 17/04/1980 day first, and so
  // the column's 4/5/1980 too
  const struct {
    const char *text, *want;
  } rows[] = {
      {"4/5/1980", "05/04/1980"},  {"1980-04-17", "04/17/1980"}, {"1980-05-04", "05/04/1980"},
      {"04.05.1980", "05/04/1980"}, {"17.4.80", "04/17/1980"},    {"31.12.2001", "12/31/2001"},
      {"2001-02-30", ""},           {"30.02.2001", ""},           {"--04-17", ""},
      {"17/04/1980", "04/17/1980"}, {"1980/04/17", "04/17/1980"}, {"0.0.00", ""},
  };
  std::string file;
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) file += "N" + std::to_string(i) + ";" + rows[i].text + "\r\n";
  Map({kLast, kBirthday});
  VRX_String path(File(file).c_str());
  Import imp(s.db, path, ';', settings);
  ASSERT_EQ(Run(imp), 1);
  std::map<std::string, std::map<U32, std::string>> byName;
  for (const OVIAPI_AddressBookEntry &e : Entries()) byName[e.LastName] = Texts(e);
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++)
    EXPECT_EQ(byName["N" + std::to_string(i)][kBirthday], rows[i].want) << rows[i].text;
}

/* A French file: 25/12/1980 can be read day first only, so the column's
** 05/04/1975 is the 5th of April whatever the user's short dates; a column
** whose 12/25/1990 is month first reads its 05/04/1991 as the 4th of May; a
** column whose dates fit both orders reads them in the user's. */
TEST_F(ABImportTest, TheDatesOfAColumnAreReadInTheOneOrderThatFitsThemAll)
{
  Map({kLast, kBirthday, kAnniversary, kDate1});
  VRX_String path(File("Dupont,25/12/1980,12/25/1990,01/02/2000\r\n"
                       "Martin,05/04/1975,05/04/1991,\r\n"
                       "Petit,3/2/1970,,\r\n").c_str());
  VRX_GEN_PREFS &prefs = *VRX_GenPrefs::Get();
  const S32 was = prefs.ShortDateOrder;
  struct { S32 order; const char *date1; } orders[] = {{0, "01/02/2000"}, {1, "02/01/2000"}};
  for (const auto &o : orders) {
    prefs.ShortDateOrder = o.order;
    FreshBook("Order " + std::to_string(o.order));
    Import imp(s.db, path, ',', settings);
    ASSERT_EQ(Run(imp), 1);
    std::map<std::string, std::map<U32, std::string>> byName;
    for (const OVIAPI_AddressBookEntry &e : Entries()) byName[e.LastName] = Texts(e);
    EXPECT_EQ(byName["Dupont"][kBirthday], "12/25/1980") << "order " << o.order;
    EXPECT_EQ(byName["Martin"][kBirthday], "04/05/1975") << "order " << o.order;
    EXPECT_EQ(byName["Petit"][kBirthday], "02/03/1970") << "order " << o.order;
    EXPECT_EQ(byName["Dupont"][kAnniversary], "12/25/1990") << "order " << o.order;
    EXPECT_EQ(byName["Martin"][kAnniversary], "05/04/1991") << "order " << o.order;
    EXPECT_EQ(byName["Dupont"][kDate1], o.date1) << "order " << o.order;
  }
  prefs.ShortDateOrder = was;
}

/* Fewer entries than the file has records, or bytes of it left out: the
** warning says how many came in and why the rest did not. */
TEST_F(ABImportTest, AnImportThatLeavesSomethingOutSaysWhat)
{
  const std::string longNote(70000, 'z');
  struct Case {
    const char *name;
    std::string bytes;
    U32 limit;
    int stopAfter;
    std::vector<std::string> lasts, warnings;
  } cases[] = {
      {"every record", "Adams\nBaker\n", 0, -1, {"Adams", "Baker"}, {}},
      {"a record longer than the reader's block", "Long,note," + longNote + "\nNext,x\n", 0, -1, {"Long", "Next"},
       {"The records were imported, but not all of their columns:\n"
        "This column goes to no field and was not imported;\nmap it to a field and import again:\n"
        "column 3 (\"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\" in record 1): 1 value"}},
      {"the book's room", "r1\nr2\nr3\n", 2, -1, {"r1", "r2"},
       {"2 of the file's 3 records were imported:\n"
        "the address book takes no more than 2 entries; record 3 was not imported"}},
      {"an empty first line, passed over", "\nA\nB\n", 0, -1, {"A", "B"}, {}},
      {"stopped by the user", "a1\na2\na3\na4\na5\na6\na7\n", 0, 1, {"a1", "a2", "a3", "a4", "a5"},
       {"5 of the file's 7 records were imported:\nthe import was stopped; records 6 to 7 were not imported"}},
      {"a zero byte in row 2's first name", std::string("Berg,Ann\r\nSmith,Jo\0hn\r\nCole,Eve\r\nDahl,Max\r\n", 43), 0, -1,
       {"Berg", "Cole", "Dahl", "Smith"},
       {"The records were imported; the file has these errors:\n1 zero byte in the file was left out"}},
  };
  Map({kLast, kNotes});
  int n = 0;
  for (const Case &c : cases) {
    FreshBook("Case " + std::to_string(++n));
    shown.warnings.clear();
    VRX_String path(File(c.bytes).c_str());
    Import imp(s.db, path, ',', settings);
    if (c.limit) imp.SetImportLimit(c.limit);
    imp.stopAfter = c.stopAfter;
    EXPECT_EQ(Run(imp), 1) << c.name;
    std::vector<std::string> lasts;
    for (const OVIAPI_AddressBookEntry &e : Entries()) lasts.push_back(e.LastName);
    std::sort(lasts.begin(), lasts.end());
    EXPECT_EQ(lasts, c.lasts) << c.name;
    EXPECT_EQ(shown.warnings, c.warnings) << c.name;
    EXPECT_TRUE(shown.errors.empty()) << c.name;
  }
}

/* A value of every length up to its field's size, in every shape (doubled
** quotes, before a delimiter too; line breaks; bytes above 127 that are
** Latin-1 letters, some of them pairs that happen to form UTF-8; the
** delimiters), written by our export and read by our import into another
** book, is the same value, in comma and in tab files. */
TEST_F(ABImportTest, OurOwnExportReadBackGivesEveryValueAsItWas)
{
  const struct {
    const char *name;
    std::vector<std::string> units;   // repeated to the value's length
  } shapes[] = {
      {"quotes", {"a", "\"", "b", "\"\"", ","}},
      {"line breaks", {"l", "\r\n", "m"}},
      {"above 127", {"Caf\xC3\xA9", " M\xFCller", "\xE9"}},
      {"delimiters", {"d", ",", "\t", ";"}},
      {"all", {"\"", "\xC3\xA9", "\r\n", ",", "\t", "\"\"", "x"}},
  };
  const U32 kStreetSize = 128, kCompanySize = 64;
  // a value of n bytes: the units in turn while they fit, then letters
  auto value = [](const std::vector<std::string> &units, size_t n, size_t turn) {
    std::string v;
    for (size_t i = turn; v.size() + units[i % units.size()].size() <= n; i++) v += units[i % units.size()];
    return v + std::string(n - v.size(), 'z');
  };
  std::map<std::string, std::map<U32, std::string>> want;
  Map({kLast, kCompany, kStreet, kNotes});
  const OVIAPI_xAddressBookId from = book;
  for (size_t k = 0; k < sizeof shapes / sizeof shapes[0]; k++)
    for (size_t n = 1; n <= kStreetSize; n++) {
      const std::string last = "S" + std::to_string(k) + "L" + std::to_string(n);
      std::map<U32, std::string> fields = {{kLast, last}, {kStreet, value(shapes[k].units, n, 0)}};
      if (n <= kCompanySize) fields[kCompany] = value(shapes[k].units, n, 1);
      fields[kNotes] = value(shapes[k].units, 3 * n, 2);
      AddEntry(fields);
      want[last] = fields;
    }
  ASSERT_EQ(Entries().size(), want.size());
  for (char delimiter : {',', '\t'}) {
    const std::string path = s.store.dir.File(delimiter == ',' ? "ours.csv" : "ours.txt");
    ASSERT_NO_FATAL_FAILURE(ExportAndImport(from, delimiter, path, delimiter == ',' ? "Commas" : "Tabs"));
    EXPECT_TRUE(shown.warnings.empty()) << shown.warnings[0];
    std::map<std::string, std::map<U32, std::string>> got;
    for (const OVIAPI_AddressBookEntry &e : Entries()) got[e.LastName] = Texts(e);
    ASSERT_EQ(got.size(), want.size()) << "delimiter " << int(delimiter);
    for (const auto &w : want) EXPECT_EQ(got[w.first], w.second) << w.first << ", delimiter " << int(delimiter);
  }
}

TEST_F(ABImportTest, TheLimitTakesTheFirstRecords)
{
  Map({kLast});
  VRX_String path(File("r1\nr2\nr3\nr4\nr5\n").c_str());
  Import imp(s.db, path, ',', settings);
  imp.SetImportLimit(2);
  ASSERT_EQ(Run(imp), 1);
  const std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_STREQ(got[0].LastName, "r1");
  EXPECT_STREQ(got[1].LastName, "r2");
  // a limit of 0 reads nothing
  Import none(s.db, path, ',', settings);
  none.SetImportLimit(0);
  EXPECT_EQ(Run(none), 0);
  EXPECT_EQ(Entries().size(), 2u);
}

/* Empty lines at the start are no records: the records after them come
** in. A missing file imports nothing. */
TEST_F(ABImportTest, AnEmptyFirstLineIsPassedOverAndAMissingFileImportsNothing)
{
  Map({kLast});
  VRX_String path(File("\nA\nB\n").c_str());
  Import imp(s.db, path, ',', settings);
  EXPECT_EQ(Run(imp), 1);
  EXPECT_EQ(imp.GetImported(), 2u);
  std::vector<std::string> lasts;
  for (const OVIAPI_AddressBookEntry &e : Entries()) lasts.push_back(e.LastName);
  EXPECT_EQ(lasts, (std::vector<std::string>{"A", "B"}));
  FreshBook("Missing");
  VRX_String missing(s.store.dir.File("none.csv").c_str());
  Import gone(s.db, missing, ',', settings);
  EXPECT_EQ(Run(gone), 1);
  EXPECT_EQ(gone.GetImported(), 0u);
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(VRX_ImportAB::CountRecords(path, ','), 2u);
  EXPECT_EQ(VRX_ImportAB::CountRecords(missing, ','), 0u);
}

TEST_F(ABImportTest, WideRecordsAndMappingsStayWithinTheFieldTable)
{
  // 150 fields in the file and a mapping of every row: the mapped
  // columns are read, the others left
  std::vector<U32> all;
  for (U16 row = 1; row <= VRX_ABRec::GetNumABFields(); row++) all.push_back(VRX_ABRec::GetIndexedFieldId(row));
  Map(all);
  settings.columns = 150;   // a settings record that claims more columns than it holds
  std::string wide = "Wide,Record";
  for (int i = 2; i < 150; i++) wide += ",x" + std::to_string(i);
  VRX_String path(File(wide + "\n").c_str());
  Import imp(s.db, path, ',', settings);
  ASSERT_EQ(Run(imp), 1);
  const std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_STREQ(got[0].LastName, "Wide");
}

TEST_F(ABImportTest, ASpreadsheetsCommaFileImportsWithItsColumnsMapped)
{
  // as a spreadsheet saves it: quotes only where needed, CR LF line ends
  const std::string bytes =
      "\"Smith, Jr.\",John,\"Acme \"\"Widgets\"\"\",\"1 High St\r\nUnit 4\",\"line one\r\nline two\"\r\n"
      "Jones,Mary,,2 Low Rd,\r\n";
  Map({kLast, kFirst, kCompany, kStreet, kNotes});
  VRX_String path(File(bytes).c_str());
  Import imp(s.db, path, ',', settings);
  ASSERT_EQ(Run(imp), 1);
  const std::vector<OVIAPI_AddressBookEntry> got = Entries();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_STREQ(got[0].LastName, "Jones");
  std::map<U32, std::string> smith = Texts(got[1]);
  EXPECT_EQ(smith[kLast], "Smith, Jr.");
  EXPECT_EQ(smith[kFirst], "John");
  EXPECT_EQ(smith[kCompany], "Acme \"Widgets\"");
  EXPECT_EQ(smith[kStreet].substr(0, 9), "1 High St");
  EXPECT_NE(smith[kStreet].find("Unit 4"), std::string::npos);
  EXPECT_NE(smith[kNotes].find("line two"), std::string::npos) << "the note is written to the entry's stream";
  std::map<U32, std::string> jones = Texts(got[0]);
  EXPECT_EQ(jones[kStreet], "2 Low Rd");
  EXPECT_EQ(jones.count(kCompany), 0u);
}

TEST_F(ABImportTest, AFailurePartWayRestoresTheViewRefreshAndKeepsTheEntriesBefore)
{
  Map({kLast});
  VRX_String path(File("a\nb\nc\nd\n").c_str());
  Import imp(s.db, path, ',', settings);
  imp.failAt = 3;
  EXPECT_THROW(Run(imp), int);
  EXPECT_EQ(Entries().size(), 2u);
  EXPECT_TRUE(s.db.GlobalRefreshAllowed()) << "the refresh is on again";
}

/* A note of n characters: lines of letters ended by CR LF. */
std::string Note(size_t n)
{
  std::string text;
  for (size_t i = 0; text.size() < n; i++) text += i % 60 == 59 ? std::string("\r\n") : std::string(1, "klmnop"[i % 6]);
  text.resize(n);
  if (!text.empty() && text.back() == '\r') text.back() = 'q';
  return text;
}

/* A notes field of every length around the 32767 characters an entry's
** notes hold and beyond, in the second of three records of a comma file
** (quoted, with line breaks), a tab file and a UTF-16 file: every record
** comes in, the notes whole or cut, and the warning names the record cut. */
TEST_F(ABImportTest, NotesOfEveryLengthComeInWholeOrCutAndTheEntryIsNamed)
{
  const size_t lengths[] = {0, 1, 200, 32766, 32767, 32768, 40000, 65536, 70000, 150000};
  const struct {
    const char *name;
    char delimiter;
    bool quoted, utf16;
  } forms[] = {{"commas", ',', true, false}, {"tabs", '\t', false, false}, {"UTF-16 tabs", '\t', true, true}};
  Map({kLast, kFirst, kNotes});
  int n = 0;
  for (const auto &form : forms)
    for (size_t length : lengths) {
      SCOPED_TRACE(std::string(form.name) + ", " + std::to_string(length) + " characters");
      const std::string d(1, form.delimiter);
      std::string note = Note(length);
      if (!form.quoted) note = std::string(length, 'w');   // no line break outside quotes
      const std::string field = form.quoted ? "\"" + note + "\"" : note;
      std::string bytes = "Ahl" + d + "Bo" + d + "short\r\nBerg" + d + "Ann" + d + field + "\r\nCole" + d + "Eve" + d +
                          "\r\n";
      if (form.utf16) bytes = contactsfiles::Utf16LE(bytes);
      FreshBook("Notes " + std::to_string(++n));
      shown.warnings.clear();
      VRX_String path(File(bytes).c_str());
      Import imp(s.db, path, form.delimiter, settings);
      EXPECT_EQ(Run(imp), 1);
      std::map<std::string, std::map<U32, std::string>> got;
      for (const OVIAPI_AddressBookEntry &e : Entries()) got[e.LastName] = Texts(e);
      ASSERT_EQ(got.size(), 3u);
      EXPECT_EQ(got["Ahl"][kNotes], "short");
      EXPECT_EQ(got["Cole"][kFirst], "Eve");
      const bool cut = length > 32767;
      std::string kept = note;
      if (cut) kept.resize(kept[32766] == '\r' ? 32766 : 32767);
      EXPECT_EQ(got["Berg"].count(kNotes) ? got["Berg"][kNotes] : "", kept);
      const std::vector<std::string> told = {"The records were imported; the file has these errors:\n"
                                             "record 2 (\"Berg, Ann\"): its notes of " + std::to_string(length) +
                                             " characters were cut to the 32767 an entry's notes hold"};
      EXPECT_EQ(shown.warnings, cut ? told : std::vector<std::string>{});
      EXPECT_TRUE(shown.errors.empty());
    }
}

/* A Windows-1252 file with curly quotes, the euro sign and the trade mark,
** and a UTF-8 file with Cyrillic, Greek and Japanese names and an emoji
** in a note: the stand-ins kept without a word, what has none told with
** its count of characters and of entries. */
TEST_F(ABImportTest, CharactersTheBookLacksAreCountedAndStandInsKept)
{
  Map({kLast, kFirst, kNotes});
  const struct {
    const char *name;
    std::string bytes;
    std::map<std::string, std::string> notes;
    std::vector<std::string> warnings;
  } cases[] = {
      {"Windows-1252", "O\x92Neil,Sean,\"\x93" "Best\x94 price 5 \x80, Acme\x99\"\r\nM\xFCller,Hans,caf\xE9\r\n",
       {{"O'Neil", "\"Best\" price 5 EUR, Acme(TM)"}, {"M\xFCller", "caf\xE9"}}, {}},
      {"UTF-8", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2,Ivan,\r\n"
                "Papas,\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82,\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\r\n"
                "Ek,Ola,5 \xE2\x82\xAC\r\n",
       {{"??????", ""}, {"Papas", "?? ?"}, {"Ek", "5 EUR"}},
       {"The records were imported; the file has these errors:\n"
        "14 characters in 2 entries are not in the address book's character set (ISO 8859-1) and became \"?\""}},
  };
  int n = 0;
  for (const auto &c : cases) {
    FreshBook("Set " + std::to_string(++n));
    shown.warnings.clear();
    VRX_String path(File(c.bytes).c_str());
    Import imp(s.db, path, ',', settings);
    EXPECT_EQ(Run(imp), 1) << c.name;
    std::map<std::string, std::string> notes;
    for (const OVIAPI_AddressBookEntry &e : Entries()) notes[e.LastName] = Texts(e)[kNotes];
    EXPECT_EQ(notes, c.notes) << c.name;
    EXPECT_EQ(shown.warnings, c.warnings) << c.name;
  }
}

}  // namespace logic_abimport_tests
