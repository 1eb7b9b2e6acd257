/* The delimited record reader over files written byte by byte in the test:
** records split into fields (quoting, doubled quotes, absent and empty
** fields), record ends of every kind, files larger than one block read
** forwards and back, a record larger than the block read whole, the file's
** character set judged as a whole, the empty lines before the first value
** passed over, and damaged input (0 bytes, NUL bytes left out, more than
** 100 fields, a missing file) never crashing. */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "VRX_InputRecordFStream.h"
#include "dbtest.h"

namespace logic_records_tests {

/* A field as the test sees it: absent (null) or a text. */
struct Field {
  bool absent;
  std::string text;
  bool operator==(const Field &o) const { return absent == o.absent && text == o.text; }
};
const Field kAbsent = {true, ""};
Field T(const std::string &s) { return {false, s}; }

std::ostream &operator<<(std::ostream &os, const Field &f) { return os << (f.absent ? "<absent>" : "'" + f.text + "'"); }

struct RecordsTest : ::testing::Test {
  TempDir dir;
  std::string Write(const std::string &bytes, const char *name = "in.csv")
  {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

std::vector<Field> Split(VRX_InputRecordFStream &reader, VRX_String record)
{
  char **fields = nullptr;
  const U16 n = reader.ParseRecord(record, fields);
  std::vector<Field> out;
  for (U16 i = 0; i < n; i++) out.push_back(fields[i] ? T(fields[i]) : kAbsent);
  VRX_InputRecordFStream::FreeFields(fields);
  return out;
}

/* Every record of the file, read forwards. */
std::vector<std::string> All(VRX_InputRecordFStream &reader)
{
  std::vector<std::string> out;
  VRX_String rec;
  for (int ok = reader.ReadFirstRecord(rec); ok; ok = reader.ReadNextRecord(rec)) out.push_back(rec.GetText());
  return out;
}

TEST_F(RecordsTest, UtfEightFromASpreadsheetComesInAsLatin1)
{
  struct {
    const char *name;
    std::string bytes;
    std::vector<Field> first, second;
  } rows[] = {
      {"a byte-order mark is no part of the first field",
       "\xEF\xBB\xBF" "First Name,Last Name\r\nJ\xC3\xBCrgen,M\xC3\xBCller\r\n",
       {T("First Name"), T("Last Name")}, {T("J\xFCrgen"), T("M\xFCller")}},
      {"valid multi-byte sequences without a mark; a character Latin-1 lacks",
       "Name,Note\n\"Fr\xC3\xBChst\xC3\xBC" "ck\",5 \xD0\x96 \xE2\x82\xAC\n",
       {T("Name"), T("Note")}, {T("Fr\xFChst\xFC" "ck"), T("5 ? EUR")}},
      {"Latin-1 bytes stay", "Name\nK\xE4se\n", {T("Name")}, {T("K\xE4se")}},
      {"a file not UTF-8 as a whole: Latin-1 bytes that form UTF-8 in one field stay",
       "Name,Note\nCaf\xC3\xA9,K\xE4se\n", {T("Name"), T("Note")}, {T("Caf\xC3\xA9"), T("K\xE4se")}},
      {"a sequence across the reader's chunks of a UTF-8 file", "Name\n" + std::string(51194, 'a') + "\xC3\xBC\n",
       {T("Name")}, {T(std::string(51194, 'a') + "\xFC")}},
      {"Windows-1252 from a spreadsheet on Windows", "Name,Note\r\nO\x92" "Brien,\"5 \x80 \x96 \x93net\x94\"\r\n",
       {T("Name"), T("Note")}, {T("O'Brien"), T("5 EUR - \"net\"")}},
      {"a mark alone", "\xEF\xBB\xBF", {T("")}, {}},
      {"a mark, then a NUL: left out", std::string("\xEF\xBB\xBF\0x\ny\n", 8), {T("x")}, {T("y")}},
  };
  for (const auto &r : rows) {
    VRX_InputRecordFStream reader(VRX_String(Write(r.bytes).c_str()), ',');
    // the count agrees with what is read (the mark is no record)
    EXPECT_EQ(reader.CountRecords(), r.second.empty() ? 0u : 2u) << r.name;
    VRX_String rec;
    if (!reader.ReadFirstRecord(rec)) {
      EXPECT_TRUE(r.second.empty()) << r.name;
      continue;
    }
    EXPECT_EQ(Split(reader, rec), r.first) << r.name;
    if (r.second.empty()) continue;
    ASSERT_TRUE(reader.ReadNextRecord(rec)) << r.name;
    EXPECT_EQ(Split(reader, rec), r.second) << r.name;
  }
}

TEST_F(RecordsTest, RecordsSplitIntoFieldsAsQuotedOrBare)
{
  // q stands for a double quote
  struct Case {
    const char *record;
    std::vector<Field> fields;
  } cases[] = {
      {"a,b", {T("a"), T("b")}},
      {"qaq,qbq", {T("a"), T("b")}},
      {"qaq,,c", {T("a"), kAbsent, T("c")}},
      {"qaq,qq,c", {T("a"), T(""), T("c")}},
      {"a,b,", {T("a"), T("b"), T("")}},
      {"qsay qqhiqqq,x", {T("say qhiq"), T("x")}},
      {"qxqq,yq", {T("xq,y")}},
      {"qxqqq,yq", {T("xq"), T("yq")}},
      {"qM\xFCller qqDie B\xE4" "ckerqq, Berlinq,Ann", {T("M\xFCller qDie B\xE4" "ckerq, Berlin"), T("Ann")}},
      {"Ann,q=HYPERLINK(qqmailto:ann@berg.exampleqq,qqann@berg.exampleqq)q,http://berg.example",
       {T("Ann"), T("=HYPERLINK(qmailto:ann@berg.exampleq,qann@berg.exampleq)"), T("http://berg.example")}},
      {"qqqq,x", {T("q"), T("x")}},
      {"qaqx,b", {T("aqx,b")}},
      {",a", {kAbsent, T("a")}},
      {"ab\"c,d", {T("abqc"), T("d")}},
  };
  VRX_InputRecordFStream reader(VRX_String(Write("").c_str()), ',');
  for (const Case &c : cases) {
    std::string rec = c.record, want;
    for (char &ch : rec)
      if (ch == 'q') ch = '"';
    std::vector<Field> expect = c.fields;
    for (Field &f : expect)
      for (char &ch : f.text)
        if (ch == 'q') ch = '"';
    EXPECT_EQ(Split(reader, VRX_String(rec.c_str())), expect) << c.record;
  }
  char **fields = reinterpret_cast<char **>(1);
  VRX_String empty;
  EXPECT_EQ(reader.ParseRecord(empty, fields), 0);
  EXPECT_EQ(fields, nullptr);
}

TEST_F(RecordsTest, TabFilesSplitAtTabsOnly)
{
  VRX_InputRecordFStream reader(VRX_String(Write("").c_str()), '\t');
  EXPECT_EQ(Split(reader, VRX_String("a,b\t\"c\td\"\t")), (std::vector<Field>{T("a,b"), T("c\td"), T("")}));
}

TEST_F(RecordsTest, LineBreaksInQuotesStayInTheFieldAsTheFileHasThem)
{
  const std::string path = Write("name,\"1 Main St\nFlat 2\"\r\n\"x\r\ny\",z\n");
  VRX_InputRecordFStream reader(VRX_String(path.c_str()), ',');
  EXPECT_EQ(reader.CountRecords(), 2u);
  VRX_String rec;
  ASSERT_EQ(reader.ReadFirstRecord(rec), 1);
  EXPECT_EQ(Split(reader, rec), (std::vector<Field>{T("name"), T("1 Main St\nFlat 2")}));
  ASSERT_EQ(reader.ReadNextRecord(rec), 1);
  EXPECT_EQ(Split(reader, rec), (std::vector<Field>{T("x\r\ny"), T("z")}));
  EXPECT_EQ(reader.ReadNextRecord(rec), 0);
  EXPECT_EQ(reader.GetCurrentRecord(), 2u);
}

TEST_F(RecordsTest, ALineBreakInQuotesOfAnyProgramComesInAsOneBreak)
{
  // a two-line street as a mail program on Unix (LF), a spreadsheet on
  // Windows (CR LF) and an old Mac program (CR) write it: LF and CR LF as
  // they are (the book holds either), a lone CR as CR LF
  const struct {
    const char *name, *bytes, *street;
  } rows[] = {
      {"LF", "Ann,\"1 Main St\nFlat 2\",x\n", "1 Main St\nFlat 2"},
      {"CR LF", "Ann,\"1 Main St\r\nFlat 2\",x\r\n", "1 Main St\r\nFlat 2"},
      {"CR", "Ann,\"1 Main St\rFlat 2\",x\r", "1 Main St\r\nFlat 2"},
      {"two CR LF in a row", "Ann,\"1 Main St\r\n\r\nFlat 2\",x\r\n", "1 Main St\r\n\r\nFlat 2"},
  };
  for (const auto &r : rows) {
    VRX_InputRecordFStream reader(VRX_String(Write(r.bytes).c_str()), ',');
    VRX_String rec;
    ASSERT_EQ(reader.ReadFirstRecord(rec), 1) << r.name;
    EXPECT_EQ(Split(reader, rec), (std::vector<Field>{T("Ann"), T(r.street), T("x")})) << r.name;
  }
}

/* A double quote that is not a field's first character (12", a nickname, a
** name typed with one) is a character of its field: the records after it
** are counted and read as Python's csv module and spreadsheets read them,
** with 64 KB blocks and with blocks of a few bytes, whose boundaries fall
** everywhere. */
TEST_F(RecordsTest, AQuoteThatOpensNoFieldEndsNoRecord)
{
  const struct {
    const char *name, *bytes;
    std::vector<std::string> records;
  } files[] = {
      {"inside a field", "Falk,Fa\"lk Bygg,x\nGray,y\nHill,z\n", {"Falk,Fa\"lk Bygg,x", "Gray,y", "Hill,z"}},
      {"inches, CR LF", "a 12\" screen,1\r\nb,2\r\n", {"a 12\" screen,1", "b,2"}},
      {"a nickname, then a quoted break", "Bob \"Bobby\",\"x\ny\"\nc,3\n", {"Bob \"Bobby\",\"x\ny\"", "c,3"}},
      {"doubled quotes and a break in a quoted field", "a,\"b\"\"c\nd\",e\nf\n", {"a,\"b\"\"c\nd\",e", "f"}},
      {"text after a closing quote", "a,\"b\"x,c\nd\n", {"a,\"b\"x,c", "d"}},
      {"a quote at a line's end", "a,b\"\nc\n", {"a,b\"", "c"}},
      {"blanks before a quote", "a, \"b\nc\n", {"a, \"b", "c"}},
      {"a quoted field never closed runs to the end", "a,\"b\nc\n", {"a,\"b\nc\n"}},
  };
  for (const auto &f : files)
    for (U32 block : {65536u, 7u}) {
      SCOPED_TRACE(std::string(f.name) + ", blocks of " + std::to_string(block));
      VRX_InputRecordFStream reader(VRX_String(Write(f.bytes).c_str()), ',', block);
      EXPECT_EQ(reader.CountRecords(), f.records.size());
      EXPECT_EQ(All(reader), f.records);
    }
  // a quote inside a tab file's field, the tab as the delimiter
  VRX_InputRecordFStream tabs(VRX_String(Write("Falk\tFa\"lk\nGray\t\"q\tq\"\nHill\tz\n").c_str()), '\t');
  EXPECT_EQ(tabs.CountRecords(), 3u);
  EXPECT_EQ(All(tabs), (std::vector<std::string>{"Falk\tFa\"lk", "Gray\t\"q\tq\"", "Hill\tz"}));
  VRX_String rec;
  ASSERT_TRUE(tabs.ReadRecord(1, rec));
  EXPECT_EQ(Split(tabs, rec), (std::vector<Field>{T("Falk"), T("Fa\"lk")}));
}

TEST_F(RecordsTest, EveryKindOfLineEndGivesTheSameRecords)
{
  const char *files[] = {"a,1\nb,2\nc,3\n", "a,1\r\nb,2\r\nc,3\r\n", "a,1\n\rb,2\n\rc,3", "a,1\rb,2\rc,3\r",
                         "a,1\n\n\nb,2\r\n\r\nc,3\n\n"};
  for (const char *bytes : files) {
    VRX_InputRecordFStream reader(VRX_String(Write(bytes).c_str()), ',');
    EXPECT_EQ(reader.CountRecords(), 3u) << bytes;
    EXPECT_EQ(All(reader), (std::vector<std::string>{"a,1", "b,2", "c,3"})) << bytes;
  }
  // a leading line break is an empty first record
  VRX_InputRecordFStream reader(VRX_String(Write("\na,1\n").c_str()), ',');
  EXPECT_EQ(reader.CountRecords(), 2u);
  EXPECT_EQ(All(reader), (std::vector<std::string>{"", "a,1"}));
}

/* The lines before the first that holds a value passed over (empty ones,
** blanks, delimiters, empty quoted fields), in blocks of any size and past
** a chunk's worth of them; the records after them as the reader gives
** them; a file of nothing else has none. */
TEST_F(RecordsTest, EmptyLinesBeforeTheFirstValueCanBePassedOver)
{
  std::string many;
  while (many.size() < 60000) many += ",,\r\n \t \r\n";
  const struct {
    const char *name;
    std::string bytes;
    char delimiter;
    std::vector<std::string> records;
  } files[] = {
      {"an empty line and one of blanks", "\r\n   \r\nLast Name,First Name\r\nA,1\r\n", ',', {"Last Name,First Name", "A,1"}},
      {"rows of empty fields", ",,\n , , \n\"\",\"\"\nA,1\n,,\nB,2", ',', {"A,1", ",,", "B,2"}},
      {"a tab file's", "\t\t\r\n\r\nA\t1\r\n", '\t', {"A\t1"}},
      {"more than a chunk of them", many + "A,1\r\n", ',', {"A,1"}},
      {"more than a chunk of them before a line longer than a chunk", many + std::string(60000, 'x') + "\r\nA,1\r\n",
       ',', {std::string(60000, 'x'), "A,1"}},
      {"a row of empty fields longer than a chunk", std::string(60000, ',') + "\r\nA,1\r\n", ',', {"A,1"}},
      {"a first value with a quoted line break", "\n\"two\nlines\",x\ny\n", ',', {"\"two\nlines\",x", "y"}},
      {"a first value after blanks on its line", "\n  x,\n", ',', {"  x,"}},
      {"nothing else", "\r\n,,\r\n \r\n\t", ',', {}},
  };
  for (const auto &f : files)
    for (U32 block : {7u, 64u, 65536u}) {
      SCOPED_TRACE(std::string(f.name) + ", blocks of " + std::to_string(block));
      VRX_InputRecordFStream reader(VRX_String(Write(f.bytes).c_str()), f.delimiter, block);
      reader.PassLeadingEmptyLines();
      EXPECT_EQ(reader.CountRecords(), f.records.size());
      EXPECT_EQ(All(reader), f.records);
      EXPECT_EQ(reader.NamesDelimiter(), 0);
    }
  // after a "sep=" line, which still names the delimiter
  VRX_InputRecordFStream named(VRX_String(Write("sep=;\r\n\r\n;;\r\na;b\r\n").c_str()), ',');
  named.PassLeadingEmptyLines();
  EXPECT_EQ(named.NamesDelimiter(), 1);
  EXPECT_EQ(named.GetDelimiter(), ';');
  EXPECT_EQ(All(named), (std::vector<std::string>{"a;b"}));
}

TEST_F(RecordsTest, StepsBackToTheFirstRecordAndNoFurther)
{
  VRX_InputRecordFStream reader(VRX_String(Write("one\ntwo\nthree").c_str()), ',');
  VRX_String rec;
  ASSERT_EQ(reader.ReadRecord(3, rec), 1);
  EXPECT_STREQ(rec.GetText(), "three");
  ASSERT_EQ(reader.ReadPrevRecord(rec), 1);
  EXPECT_STREQ(rec.GetText(), "two");
  ASSERT_EQ(reader.ReadPrevRecord(rec), 1);
  EXPECT_EQ(reader.ReadPrevRecord(rec), 0);
  EXPECT_EQ(reader.GetCurrentRecord(), 1u);
  EXPECT_EQ(reader.ReadRecord(0, rec), 0);
  EXPECT_EQ(reader.ReadRecord(4, rec), 0);
  EXPECT_EQ(reader.GetCurrentRecord(), 1u);
  EXPECT_TRUE(reader.IsCountFinal());
  EXPECT_EQ(reader.GetRecordCount(), 3u);
}

TEST_F(RecordsTest, FilesOfManyBlocksReadTheSameForwardsAndBack)
{
  // 6000 records of varying length, one with a quoted line break, CR LF ends:
  // several 64 KB blocks, with a CR LF pair split by a block boundary somewhere
  std::string bytes;
  std::vector<std::string> want;
  for (int i = 1; i <= 6000; i++) {
    std::string rec = "rec" + std::to_string(i) + "," + std::string(static_cast<size_t>(i % 37), 'x');
    if (i == 3001) rec += ",\"two\nlines\"";
    want.push_back(rec);
    bytes += rec + "\r\n";
  }
  const std::string path = Write(bytes);
  VRX_InputRecordFStream reader(VRX_String(path.c_str()), ',');
  EXPECT_EQ(All(reader), want);
  EXPECT_EQ(reader.GetCurrentRecord(), 6000u);
  for (int i = 5999; i >= 1; i--) {
    VRX_String rec;
    ASSERT_EQ(reader.ReadPrevRecord(rec), 1) << i;
    ASSERT_EQ(rec.GetText(), want[static_cast<size_t>(i - 1)]) << i;
  }
  EXPECT_EQ(reader.CountRecords(), 6000u);
  VRX_InputRecordFStream counted(VRX_String(path.c_str()), ',');
  EXPECT_EQ(counted.CountRecords(), 6000u);
  VRX_String rec;
  ASSERT_EQ(counted.ReadRecord(4500, rec), 1);
  EXPECT_EQ(rec.GetText(), want[4499]);
}

/* Everything a reader gives: the records forwards, the count, the records
** backwards from the end, and each record read by its number. */
struct Reading {
  std::vector<std::string> forwards, backwards, byNumber;
  U32 count = 0;
  bool operator==(const Reading &o) const
  {
    return forwards == o.forwards && backwards == o.backwards && byNumber == o.byNumber && count == o.count;
  }
};

Reading Read(VRX_InputRecordFStream &reader)
{
  Reading r;
  r.forwards = All(reader);
  VRX_String rec;
  while (reader.ReadPrevRecord(rec)) r.backwards.push_back(rec.GetText());
  r.count = reader.CountRecords();
  for (U32 i = 1; i <= r.count; i++) r.byNumber.push_back(reader.ReadRecord(static_cast<int>(i), rec) ? rec.GetText() : "<none>");
  return r;
}

TEST_F(RecordsTest, SmallBlocksReadWhatTheDefaultBlockReads)
{
  // every record shorter than half the smallest block, so each fits a block
  struct Case { const char *name; std::string bytes; } cases[] = {
      {"lf", "a,b\nc,d\ne,f\ng,h\ni,j\nk,l\n"},
      {"crlf runs", "one\r\n\r\ntwo\r\r\nthree\n\n\nfour"},
      {"quoted break", "x,\"p\nq\"\ny\nz,\"r\r\ns\"\nw"},
      {"leading breaks", "\n\n\nfirst\nsecond\n"},
      {"nul ends", std::string("a\nb\nc\n\0d\ne\n", 11)},
      {"many", [] { std::string s; for (int i = 0; i < 300; i++) s += "r" + std::to_string(i % 97) + "\r\n"; return s; }()},
  };
  for (const Case &c : cases) {
    const std::string path = Write(c.bytes);
    VRX_InputRecordFStream whole(VRX_String(path.c_str()), ',');
    const Reading want = Read(whole);
    for (U32 block : {24u, 33u, 64u}) {
      VRX_InputRecordFStream small(VRX_String(path.c_str()), ',', block);
      EXPECT_TRUE(Read(small) == want) << c.name << ", block " << block;
    }
  }
}

TEST_F(RecordsTest, DamagedInputGivesNoRecordsOrStopsCleanly)
{
  VRX_String rec;
  {
    VRX_InputRecordFStream reader(VRX_String(Write("").c_str()), ',');
    EXPECT_EQ(reader.CountRecords(), 0u);
    EXPECT_EQ(reader.ReadFirstRecord(rec), 0);
  }
  {
    VRX_InputRecordFStream reader(VRX_String(dir.File("missing.csv").c_str()), ',');
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.CountRecords(), 0u);
    EXPECT_EQ(reader.ReadFirstRecord(rec), 0);
  }
  // NUL bytes are left out, counted, wherever they stand: the rest of the
  // file comes in, and the count agrees with what reading gives
  struct NulCase { std::string bytes; U32 count; std::vector<std::string> records; U32 dropped; } nuls[] = {
      {std::string("a\nb\0c\nd\n", 8), 3, {"a", "bc", "d"}, 1},
      {std::string("a\n\"b\0c\"\nd\n", 10), 3, {"a", "\"bc\"", "d"}, 1},
      {std::string("\0a,b\nc\n", 7), 2, {"a,b", "c"}, 1},
      {std::string("a\n\0\0b\n\0", 7), 2, {"a", "b"}, 3},
      {"a\nb\n", 2, {"a", "b"}, 0},
  };
  for (const NulCase &c : nuls) {
    VRX_InputRecordFStream reader(VRX_String(Write(c.bytes).c_str()), ',');
    EXPECT_EQ(reader.CountRecords(), c.count);
    EXPECT_EQ(All(reader), c.records);
    EXPECT_EQ(reader.GetDroppedNuls(), c.dropped);
  }
}

/* A record longer than the block is read whole, in every block size, and
** the records after it are read too: the count is what reading gives. */
TEST_F(RecordsTest, ARecordLongerThanTheBlockIsReadWhole)
{
  const std::string longNote = std::string(70000, 'z'), open = "\"" + std::string(80000, 'q') + "\n";
  struct Case { const char *name; std::string bytes; std::vector<std::string> records; } cases[] = {
      {"after two short ones", "a\nb\n" + longNote + "\nc\n", {"a", "b", longNote, "c"}},
      {"first, with a quoted line break", "\"" + longNote + "\n" + longNote + "\",x\nc\n",
       {"\"" + longNote + "\n" + longNote + "\",x", "c"}},
      {"an unbalanced quote: the rest of the file", "a\n" + open, {"a", open}},
      {"in UTF-16, longer than the block once decoded", [&] {
         std::string utf16 = "\xFE\xFF";
         for (char c : "a\n" + longNote + "\nc\n") utf16 += std::string(1, '\0') + c;
         return utf16;
       }(), {"a", longNote, "c"}},
  };
  for (const Case &c : cases) {
    const std::string path = Write(c.bytes);
    for (U32 block : {1024u, 65536u}) {
      VRX_InputRecordFStream reader(VRX_String(path.c_str()), ',', block);
      EXPECT_EQ(All(reader), c.records) << c.name << ", block " << block;
      EXPECT_EQ(reader.CountRecords(), c.records.size()) << c.name << ", block " << block;
      // back and by number as forwards
      VRX_String rec;
      for (size_t i = c.records.size(); i >= 1; i--) {
        ASSERT_EQ(reader.ReadRecord(static_cast<int>(i), rec), 1) << c.name << ", record " << i;
        EXPECT_EQ(std::string(rec.GetText()), c.records[i - 1]) << c.name << ", record " << i;
      }
    }
  }
}

TEST_F(RecordsTest, WideRecordsKeepTheirFirstHundredFields)
{
  VRX_String rec;
  {
    // more than 100 fields: the first 100 are kept
    std::string wide;
    for (int i = 0; i < 150; i++) wide += std::to_string(i) + ",";
    VRX_InputRecordFStream reader(VRX_String(Write(wide).c_str()), ',');
    ASSERT_EQ(reader.ReadFirstRecord(rec), 1);
    char **fields = nullptr;
    EXPECT_EQ(reader.ParseRecord(rec, fields), 100);
    EXPECT_STREQ(fields[99], "99");
    VRX_InputRecordFStream::FreeFields(fields);
  }
}

}  // namespace logic_records_tests
