/* The tests that tell vCalendar text before any engine exists: the marker
** test on one line (upper-cased in place), the file test with its 25-line
** limit and its alerts, and the buffer test with its 26-line limit and the
** begin-only form of the drop site. */
#include <gtest/gtest.h>

#include <fstream>

#include "VRX_ImportVCalendar.h"
#include "exchange/import/import_env.h"

namespace logic_check_tests {

using namespace importtest;

const char kNotValid[] = "This is not a valid vCalendar file.";
const char kCannotImport[] = "An error has occured while importing.";

TEST(ImportCheck, MarkerIsASubstringTestThatUpperCasesTheLine)
{
  const struct {
    const char *line;
    int begin;
    int expected;
    const char *after;
  } cases[] = {
      {"X-BEGIN: my vcalendar", 1, 1, "X-BEGIN: MY VCALENDAR"},
      {"begin:vcalendar", 1, 1, "BEGIN:VCALENDAR"},
      {"END : VCALENDAR", 0, 1, "END : VCALENDAR"},
      {"BEGIN:VEVENT", 1, 0, "BEGIN:VEVENT"},
      {"BEGIN VCALENDAR", 1, 0, "BEGIN VCALENDAR"},   // no colon
      {"VCALENDAR:BEGIN", 1, 0, "VCALENDAR:BEGIN"},   // the calendar before the colon
      {"END:VCALENDAR", 1, 0, "END:VCALENDAR"},       // not an opening line
      {"BEGIN:VCALENDAR", 0, 0, "BEGIN:VCALENDAR"},   // not a closing line
  };
  for (const auto &c : cases) {
    char line[64];
    strcpy(line, c.line);
    EXPECT_EQ(VRX_ImportVCalendar::CheckForVCalMarker(line, c.begin), c.expected) << c.line;
    EXPECT_STREQ(line, c.after);
  }
}

struct FileCheck : ::testing::Test {
  TempDir dir;
  Prompts prompts;
  int Check(const std::string &text)
  {
    const std::string path = dir.File("check.vcs");
    std::ofstream(path, std::ios::binary) << text;
    prompts.errors.clear();
    return VRX_ImportVCalendar::CheckForPossibleVCalFile(VRX_String(path.c_str()));
  }
};

std::string Blank(int n)
{
  std::string out;
  for (int i = 0; i < n; i++) out += "X-NOTE:line\n";
  return out;
}

TEST_F(FileCheck, OpeningLineWithinTheFirst25LinesAndAClosingLine)
{
  EXPECT_EQ(Check(Blank(24) + "BEGIN:VCALENDAR\nEND:VCALENDAR\n"), 1);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Check(Blank(25) + "BEGIN:VCALENDAR\nEND:VCALENDAR\n"), 0);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{kNotValid});
  // lower case and blanks around the colon
  EXPECT_EQ(Check("begin:vcalendar\r\nend : vcalendar\r\n"), 1);
}

/* A file cut off before its END:VCALENDAR, or whose last line has no line
** feed, is vCalendar text: the engine reads its whole entries and tells
** what the end cut off. Without an opening line it is not. */
TEST_F(FileCheck, WithoutEndOrWithoutItsLineFeedTheFileIsStillVCalendar)
{
  EXPECT_EQ(Check("BEGIN:VCALENDAR\nBEGIN:VEVENT\nEND:VEVENT\n"), 1);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Check("BEGIN:VCALENDAR\r\nEND:VCALENDAR"), 1);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(Check("BEGIN:VCALENDAR END:VCALENDAR\n"), 1);
  // no limit after the opening line
  EXPECT_EQ(Check("BEGIN:VCALENDAR\n" + Blank(400) + "END:VCALENDAR\n"), 1);
  // an opening line without its line feed at the end is not tested
  EXPECT_EQ(Check(Blank(3) + "BEGIN:VCALENDAR"), 0);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{kNotValid});
  EXPECT_EQ(Check(""), 0);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{kNotValid});
}

TEST_F(FileCheck, ALongLineIsReadInPiecesOfAtMost254)
{
  // a line of 300 characters counts as two lines
  const std::string longLine = "X-LONG:" + std::string(293, 'a') + "\n";
  EXPECT_EQ(Check(Blank(22) + longLine + "BEGIN:VCALENDAR\nEND:VCALENDAR\n"), 1);
  EXPECT_EQ(Check(Blank(23) + longLine + "BEGIN:VCALENDAR\nEND:VCALENDAR\n"), 0);
}

TEST_F(FileCheck, AFileThatCannotBeOpenedSaysSo)
{
  prompts.errors.clear();
  EXPECT_EQ(VRX_ImportVCalendar::CheckForPossibleVCalFile(VRX_String(dir.File("none.vcs").c_str())), 0);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{kCannotImport});
}

TEST(BufferCheck, TheBufferHolds26LinesBeforeItsOpeningLine)
{
  auto check = [](const std::string &text, int beginOnly) {
    return VRX_ImportVCalendar::CheckForPossibleVCalInBuffer(text.c_str(), static_cast<int>(text.size()),
                                                             beginOnly);
  };
  EXPECT_EQ(check(Blank(25) + "BEGIN:VCALENDAR\nEND:VCALENDAR\n", 0), 1);
  EXPECT_EQ(check(Blank(26) + "BEGIN:VCALENDAR\nEND:VCALENDAR\n", 0), 0);
  // blank lines and CR LF runs are skipped, at the start too
  EXPECT_EQ(check("\r\n\r\n\nBEGIN:VCALENDAR\r\n\r\nEND:VCALENDAR\r\n", 0), 1);
  // the opening line is enough, as in a file: a calendar cut off before
  // its END line is read for its whole entries
  EXPECT_EQ(check("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n", 1), 1);
  EXPECT_EQ(check("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n", 0), 1);
  // a line without its line end within the length is not tested
  const std::string text = std::string("BEGIN:VCALENDAR\r\nEND:VCALENDAR") + '\0';
  EXPECT_EQ(check(text, 0), 1);
  EXPECT_EQ(check("BEGIN:VCALENDAR", 0), 0);
  EXPECT_EQ(check(Blank(3) + "BEGIN:VCARD\r\nEND:VCARD\r\n", 0), 0);
  EXPECT_EQ(VRX_ImportVCalendar::CheckForPossibleVCalInBuffer(nullptr, 10, 0), 0);
  EXPECT_EQ(check("BEGIN:VCALENDAR\n", 1), 1);
  EXPECT_EQ(check("", 1), 0);
}

}  // namespace logic_check_tests
