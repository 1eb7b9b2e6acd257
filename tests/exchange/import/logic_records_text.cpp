/* The delimited record reader over files of other programs written byte by
** byte: a first line "sep=" naming the delimiter, and UTF-16 text with its
** byte-order mark (a spreadsheet's "Unicode text"). */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "VRX_ImportAB.h"
#include "VRX_InputRecordFStream.h"
#include "dbtest.h"

namespace logic_records_text_tests {

struct RecordsTextTest : ::testing::Test {
  TempDir dir;
  std::string Write(const std::string &bytes)
  {
    const std::string path = dir.File("in.csv");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }
};

/* Every record split into its fields, "|" between them. */
std::vector<std::string> Records(VRX_InputRecordFStream &reader)
{
  std::vector<std::string> out;
  VRX_String rec;
  for (int ok = reader.ReadFirstRecord(rec); ok; ok = reader.ReadNextRecord(rec)) {
    char **fields = nullptr;
    const U16 n = reader.ParseRecord(rec, fields);
    std::string joined;
    for (U16 i = 0; i < n; i++) joined += std::string(i ? "|" : "") + (fields[i] ? fields[i] : "");
    VRX_InputRecordFStream::FreeFields(fields);
    out.push_back(joined);
  }
  return out;
}

TEST_F(RecordsTextTest, ASepLineNamesTheDelimiterAndIsNoRecord)
{
  const std::vector<std::string> two = {"Last|First", "Berg|Ann"};
  const struct {
    const char *name;
    std::string bytes;
    char chosen;
    std::vector<std::string> records;
    int asked = 0;   // the semicolon question
  } rows[] = {
      {"semicolons, read as commas", "sep=;\r\nLast;First\r\nBerg;Ann\r\n", ',', two},
      {"commas, read as tabs", "SEP=,\nLast,First\nBerg,Ann\n", '\t', two},
      {"a tab character", "sep=\t\r\nLast\tFirst\r\nBerg\tAnn\r\n", ',', two},
      {"a tab written \\t", "sep=\\t\r\nLast\tFirst\r\nBerg\tAnn\r\n", ';', two},
      {"behind a byte-order mark", "\xEF\xBB\xBF" "sep=;\r\nLast;First\r\nBerg;Ann\r\n", ',', two},
      {"a sep line alone", "sep=;\r\n", ',', {}},
      {"no sep line: a field of its own", "sep=;x\r\nLast,First\r\n", ',', {"sep=;x", "Last|First"}, 1},
  };
  for (const auto &r : rows) {
    const std::string path = Write(r.bytes);
    VRX_InputRecordFStream reader(VRX_String(path.c_str()), r.chosen);
    EXPECT_EQ(Records(reader), r.records) << r.name;
    VRX_InputRecordFStream counted(VRX_String(path.c_str()), r.chosen);
    EXPECT_EQ(counted.CountRecords(), r.records.size()) << r.name;
    // the file's own line decides: no question about semicolons
    EXPECT_EQ(VRX_ImportAB::SemicolonsSeparate(VRX_String(path.c_str()), r.chosen), r.asked) << r.name;
  }
}

TEST_F(RecordsTextTest, UnicodeTextOfASpreadsheetIsReadAsText)
{
  // "Last<TAB>First CR LF Müller<TAB>Zoë € CR LF" in UTF-16LE, and in UTF-16BE
  const char16_t text[] = u"Last\tFirst\r\nM\u00FCller\tZo\u00EB \u20AC\r\n";
  for (bool little : {true, false}) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t *p = text; *p; p++) {
      const char lo = static_cast<char>(*p & 0xFF), hi = static_cast<char>(*p >> 8);
      bytes += little ? lo : hi;
      bytes += little ? hi : lo;
    }
    const std::string path = Write(bytes);
    VRX_InputRecordFStream reader(VRX_String(path.c_str()), '\t');
    EXPECT_EQ(Records(reader), (std::vector<std::string>{"Last|First", "M\xFCller|Zo\xEB EUR"})) << little;
    VRX_InputRecordFStream counted(VRX_String(path.c_str()), '\t');
    EXPECT_EQ(counted.CountRecords(), 2u) << little;
  }
}

}  // namespace logic_records_text_tests
