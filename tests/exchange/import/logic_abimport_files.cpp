/* Delimited contacts files as other programs write them, bytes written out
** here: quotes inside unquoted fields (12", a nickname), a mail program's
** export whose columns match no field of the book, a UTF-16LE file whose
** "Name" column fills none, lines of blanks between records; and our own
** export of a book of UTF-8 names and multi-line streets read back the
** same, and read by python3's csv module. */
#include <gtest/gtest.h>


#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "VRX_ABHeaderMap.h"
#include "VRX_ABRec.h"
#include "VRX_InputRecordFStream.h"
#include "abimport_fixture.h"
#include "contacts_files.h"
#include "support/python_csv.h"

namespace logic_abimport_files_tests {

using abimporttest::ABImportTest;
using abimporttest::Import;
typedef std::map<std::string, std::map<U32, std::string>> ByLast;

const U32 kLast = 25001, kFirst = 25002, kCompany = 25052, kHomeStreet = 25040, kWorkStreet = 25045, kCity = 25046,
          kNotes = 25073, kMail = 25038, kMobile = 25025;

/* The settings' mapping as the import page makes it from the header line. */
void MapByHeader(ABImportTest &t, const std::string &path, char delimiter)
{
  VRX_InputRecordFStream reader(VRX_String(path.c_str()), delimiter);
  VRX_String record;
  ASSERT_TRUE(reader.ReadFirstRecord(record));
  char **header = nullptr;
  const U16 count = reader.ParseRecord(record, header);
  t.ids.assign(kABImportColumns, 0);
  const U16 named = MapABHeader(header, count, t.ids.data(), kABImportColumns);
  VRX_InputRecordFStream::FreeFields(header);
  ASSERT_GE(named, 2u);
  t.settings.headerLine = 1;
  t.settings.columns = count;
  t.settings.fieldIds = t.ids.data();
}

ByLast Imported(ABImportTest &t)
{
  ByLast got;
  for (const OVIAPI_AddressBookEntry &e : t.Entries()) got[e.LastName] = t.Texts(e);
  return got;
}

/* A double quote that does not open its field (a company's name, 12" of a
** screen, a nickname) is a character of that field: every record comes in,
** in comma and tab files, and nothing is told. */
TEST_F(ABImportTest, AQuoteInsideAFieldIsACharacterOfIt)
{
  using contactsfiles::kQuoteRecords;
  const ByLast want = contactsfiles::QuoteEntries();
  for (char delimiter : {',', '\t'}) {
    SCOPED_TRACE(delimiter == ',' ? "commas" : "tabs");
    std::string bytes;
    for (std::string r : kQuoteRecords) {
      // the tab form: the same fields, the quoted comma kept in its field
      if (delimiter == '\t')
        for (size_t i = 0, quoted = 0; i < r.size(); i++) {
          if (r[i] == '"' && (i == 0 || r[i - 1] == ',' || r[i - 1] == '\t')) quoted = 1;
          else if (r[i] == '"' && quoted && (r[i + 1] == ',' || r[i + 1] == '\r')) quoted = 0;
          else if (r[i] == ',' && !quoted) r[i] = '\t';
        }
      bytes += r;
    }
    FreshBook(delimiter == ',' ? "Quotes, commas" : "Quotes, tabs");
    shown.warnings.clear();
    const std::string path = File(bytes);
    ASSERT_NO_FATAL_FAILURE(MapByHeader(*this, path, delimiter));
    EXPECT_EQ(VRX_ImportAB::CountRecords(VRX_String(path.c_str()), delimiter), 6u);
    VRX_String file(path.c_str());
    Import imp(s.db, file, delimiter, settings);
    ASSERT_EQ(Run(imp), 1);
    EXPECT_EQ(Imported(*this), want);
    EXPECT_EQ(shown.warnings, std::vector<std::string>{});
  }
}

/* A mail program's address-book export as it writes it: its own column
** names, every field of every card written (empty ones empty), a comma at
** the end of each line, CR LF. The columns whose name matches no field
** are each named with the values they held, so the user can map or rename
** them; the values of the columns that match come in. */
TEST_F(ABImportTest, AMailProgramsColumnsThatFillNoFieldAreNamed)
{
  const std::string bytes = contactsfiles::MailProgramFile();
  const std::string path = File(bytes);
  ASSERT_NO_FATAL_FAILURE(MapByHeader(*this, path, ','));
  VRX_String file(path.c_str());
  Import imp(s.db, file, ',', settings);
  ASSERT_EQ(Run(imp), 1);
  const ByLast got = Imported(*this);
  ASSERT_EQ(got.size(), 2u);
  const ByLast want = contactsfiles::MailProgramEntries();
  EXPECT_EQ(got, want);
  ASSERT_EQ(shown.warnings.size(), 1u);
  EXPECT_EQ(shown.warnings[0], contactsfiles::MailProgramTold());
}

/* A phone's "Unicode" export: UTF-16LE after its mark, tabs, CR LF, its
** first column "Name", which no field of the book is called: the other
** columns come in, and "Name" is named with its values. */
TEST_F(ABImportTest, AUtf16FilesNameColumnIsNamed)
{
  const std::string path = File(contactsfiles::Utf16LE("Name\tE-mail Address\tMobile Phone\r\n"
                                        "Ann Adams\tann@adams.example\t555-0101\r\n"
                                        "Bob Baker\tbob@baker.example\t\r\n"
                                        "\tcy@cole.example\t555-0303\r\n"));
  ASSERT_NO_FATAL_FAILURE(MapByHeader(*this, path, '\t'));
  VRX_String file(path.c_str());
  Import imp(s.db, file, '\t', settings);
  ASSERT_EQ(Run(imp), 1);
  // no column gives a name: each entry's names are single spaces, which
  // its texts leave out
  std::vector<std::map<U32, std::string>> got;
  for (const OVIAPI_AddressBookEntry &e : Entries()) {
    EXPECT_STREQ(e.LastName, " ");
    EXPECT_STREQ(e.FirstName, " ");
    got.push_back(Texts(e));
  }
  std::sort(got.begin(), got.end());
  std::vector<std::map<U32, std::string>> want = {
      {{kMail, "ann@adams.example"}, {kMobile, "555-0101"}},
      {{kMail, "bob@baker.example"}},
      {{kMail, "cy@cole.example"}, {kMobile, "555-0303"}},
  };
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  EXPECT_EQ(shown.warnings, std::vector<std::string>{contactsfiles::OneColumnTold("Name", 2)});
}

/* Lines of nothing but blanks and rows of empty fields between records,
** as a spreadsheet's empty rows (",,", " , , ", quoted empty fields, a
** tab file's tabs) or a hand-edited file leave them, are no entries; the
** lines after them come in, and nothing is told. */
TEST_F(ABImportTest, ALineOfBlanksOrOfEmptyFieldsIsNoEntry)
{
  const struct {
    const char *name;
    std::string bytes;
    char delimiter;
    int header;
    std::vector<std::string> lasts;
  } cases[] = {
      {"between records", "Adams,Ann\r\n   \r\nBaker,Bob\r\n", ',', 0, {"Adams", "Baker"}},
      {"first and last", "  \nAdams,Ann\n \t \n", ',', 0, {"Adams"}},
      {"after a header line", "Last Name,First Name\r\n   \r\nAdams,Ann\r\n\t\r\nBaker,Bob\r\n", ',', 1,
       {"Adams", "Baker"}},
      {"in a tab file", "Adams\tAnn\r\n    \r\nBaker\tBob\r\n", '\t', 0, {"Adams", "Baker"}},
      {"empty fields", "Adams,Ann\r\n,\r\nBaker,Bob\r\n", ',', 0, {"Adams", "Baker"}},
      {"a spreadsheet's empty rows", "Adams,Ann\r\n,,\r\n , , \r\n\"\",\"\"\r\nBaker,Bob\r\n,,\r\n,,\r\n", ',', 0,
       {"Adams", "Baker"}},
      {"a tab file's empty rows", "Adams\tAnn\r\n\t\t\r\n \t \t \r\nBaker\tBob\r\n", '\t', 0, {"Adams", "Baker"}},
      {"empty rows before a header line", ",,\r\n\r\nLast Name,First Name\r\n,,\r\nAdams,Ann\r\n", ',', 1, {"Adams"}},
      {"one value among empty fields is an entry", "Adams,Ann\r\n,Bob,\r\n", ',', 0, {" ", "Adams"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    FreshBook(c.name);
    shown.warnings.clear();
    const std::string path = File(c.bytes);
    Map({kLast, kFirst});
    settings.headerLine = static_cast<U16>(c.header);
    VRX_String file(path.c_str());
    Import imp(s.db, file, c.delimiter, settings);
    ASSERT_EQ(Run(imp), 1);
    std::vector<std::string> lasts;
    for (const OVIAPI_AddressBookEntry &e : Entries()) lasts.push_back(e.LastName);
    EXPECT_EQ(lasts, c.lasts);
    EXPECT_EQ(shown.warnings, std::vector<std::string>{});
  }
}

/* A spreadsheet's export (CR LF) of a sheet whose header row is over empty
** rows only, as comma, tab and "sep=" files: the file holds no entry, which
** the import dialog refuses before it opens; a value in any row after the
** header, or a first row that names no field (an entry then), is one. */
TEST_F(ABImportTest, AHeaderOverEmptyRowsOnlyHoldsNoEntry)
{
  const struct {
    const char *name;
    std::string bytes;
    char delimiter;
    int onlyAHeader;
  } cases[] = {
      {"a comma file", "First Name,Last Name,Company,E-mail Address\r\n,,,\r\n,,,\r\n", ',', 1},
      {"blanks and quoted empty fields", "Last Name,First Name\r\n , \r\n\"\",\"\"\r\n\r\n", ',', 1},
      {"a tab file", "Last Name\tFirst Name\tCompany\r\n\t\t\r\n", '\t', 1},
      {"a sep= line", "sep=;\r\nLast Name;First Name\r\n;\r\n;\r\n", ',', 1},
      {"the header alone", "Last Name,First Name,Company\r\n", ',', 1},
      {"empty rows above the header", ",,\r\nLast Name,First Name\r\n,\r\n", ',', 1},
      {"a value in the last row", "Last Name,First Name\r\n,\r\n,\r\n,Ann\r\n", ',', 0},
      {"a first row that names no field", "Column A,Column B\r\n,\r\n", ',', 0},
      {"empty rows only", ",,\r\n,,\r\n", ',', 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VRX_ImportAB::HoldsOnlyAHeader(VRX_String(File(c.bytes).c_str()), c.delimiter), c.onlyAHeader);
  }
}

/* The fields python3's csv module reads from a file as UTF-8, each field's
** characters as ISO 8859-1 bytes. */
std::vector<std::vector<std::string>> PythonFields(const std::string &file, char delimiter)
{
  return PythonCsvRows(file, std::string("import csv, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                         "  for r in csv.reader(f, delimiter=") +
                                 (delimiter == ',' ? "','" : "'\\t'") +
                                 "):\n"
                                 "    sys.stdout.buffer.write('\\x1f'.join(r).encode('latin-1') + b'\\x1e')\n");
}

/* A book whose names a vCard import left in UTF-8 (Yamada, Zoë), whose
** other text is ISO 8859-1 (Müller), with bytes 0x80 to 0x9F, and whose
** streets and notes hold LF and CR LF line breaks, streets of the full 128
** bytes among them: our comma and tab export read into a fresh book gives
** every value as it was, nothing cut and nothing told; python3's csv module
** reads the same values from the file. */
TEST_F(ABImportTest, OurOwnExportOfUtf8NamesAndMultiLineStreetsComesBackTheSame)
{
  auto full = [](std::string head) {
    while (head.size() < 128) head += head.size() % 30 == 29 ? "\n" : "s";
    return head.substr(0, 128);
  };
  const std::vector<std::map<U32, std::string>> entries = {
      {{kLast, "\xE5\xB1\xB1\xE7\x94\xB0"}, {kFirst, "\xE5\xA4\xAA\xE9\x83\x8E"}, {kCompany, "\xE6\xA0\xAA\xE5\xBC\x8F"},
       {kWorkStreet, "1-2-3 Chiyoda\nTokyo"}, {kNotes, "line one\nline two"}},
      {{kLast, "M\xFCller"}, {kFirst, "J\xFCrgen"}, {kWorkStreet, "Hauptstra\xDF" "e 1\r\nHinterhaus"},
       {kCity, "K\xF6ln"}, {kNotes, "Gr\xFC\xDF" "e\r\nan alle"}},
      {{kLast, "Zo\xC3\xAB"}, {kFirst, "Ann"}, {kWorkStreet, full("12 Long Road\n")},
       {kHomeStreet, full("9 Lane\r\n")}, {kCompany, "\x80\x93\x9F\xA0\xFF"}},
      {{kLast, "Plain"}, {kFirst, "\"Q\""}, {kWorkStreet, full("a,b\t\"c\"\n")}},
  };
  Map({kLast, kFirst, kCompany, kWorkStreet, kHomeStreet, kCity, kNotes});
  for (const auto &fields : entries) AddEntry(fields);
  ByLast want;
  for (const auto &fields : entries) want[fields.at(kLast)] = fields;
  ASSERT_EQ(Imported(*this), want) << "the book holds the values as given";
  const OVIAPI_xAddressBookId from = book;
  for (char delimiter : {',', '\t'}) {
    SCOPED_TRACE(delimiter == ',' ? "book.csv" : "book.txt");
    const std::string path = s.store.dir.File(delimiter == ',' ? "book.csv" : "book.txt");
    ASSERT_NO_FATAL_FAILURE(ExportAndImport(from, delimiter, path, delimiter == ',' ? "Commas" : "Tabs"));
    EXPECT_EQ(Imported(*this), want);
    EXPECT_EQ(shown.warnings, std::vector<std::string>{});
    // another reader: every record, every column of it, the same values
    const std::vector<std::vector<std::string>> rows = PythonFields(path, delimiter);
    ASSERT_EQ(rows.size(), entries.size());
    ByLast read;
    const U32 columns[] = {kLast, kFirst, kCompany, kWorkStreet, kHomeStreet, kCity, kNotes};
    for (const auto &r : rows) {
      ASSERT_EQ(r.size(), 7u);
      std::map<U32, std::string> fields;
      for (size_t i = 0; i < 7; i++)
        if (!r[i].empty()) fields[columns[i]] = r[i];
      read[r[0]] = fields;
    }
    EXPECT_EQ(read, want);
  }
}

}  // namespace logic_abimport_files_tests
