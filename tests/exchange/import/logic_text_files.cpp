/* Files of other programs in the shapes they write them, imported into the
** demo agenda: a byte-order mark before vCalendar and iCalendar text,
** UTF-16 text of either byte order, entries the calendar cannot take (an end
** not after the start, a repeat rule the rule grammar refuses), each told in
** words with its count, and an RDATE set without a rule, whose start is its
** first date. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import/files_fixture.h"
#include "exchange/import/import_env.h"

namespace logic_text_files_tests {

using namespace importtest;

/* The bytes of the text in UTF-16 of the order given, after its mark; the
** text's bytes above 127 are UTF-8 of at most three bytes. */
std::string Utf16(const std::string &utf8, bool little)
{
  std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
  for (size_t i = 0; i < utf8.size();) {
    unsigned c = static_cast<unsigned char>(utf8[i]);
    auto next = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(utf8[i + k]) & 0x3F); };
    if (c >= 0xE0) {
      c = ((c & 0x0F) << 12) | (next(1) << 6) | next(2);
      i += 3;
    } else if (c >= 0xC0) {
      c = ((c & 0x1F) << 6) | next(1);
      i += 2;
    } else {
      i++;
    }
    const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
    out += little ? lo : hi;
    out += little ? hi : lo;
  }
  return out;
}

struct TextFilesTest : FilesTest {
  int Import(const std::string &bytes, const char *name = "in.vcs")
  {
    return ImportFile(Write(name, bytes), exporttest::kDemo);
  }
  std::vector<U32> Starts(const std::string &title)
  {
    std::vector<U32> out;
    for (const Occurrence &o : Seen(node, exporttest::kDemo, title)) out.push_back(o.start);
    return out;
  }
};

std::string Cafe(const std::string &mark)
{
  return Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", ("SUMMARY:" + mark + " Caf\xC3\xA9 \xE2\x82\xAC").c_str(),
              "DTSTART:20270906T090000Z", "DTEND:20270906T100000Z", "END:VEVENT", "END:VCALENDAR"});
}

TEST_F(TextFilesTest, AMarkOrUtf16BeforeVCalendarTextComesIn)
{
  struct {
    const char *name;
    std::string bytes;
  } rows[] = {
      {"UTF-8 mark", "\xEF\xBB\xBF" + Cafe("Mark8")},
      {"UTF-16LE with its mark", Utf16(Cafe("MarkLE"), true)},
      {"UTF-16BE with its mark", Utf16(Cafe("MarkBE"), false)},
  };
  for (const auto &r : rows) {
    ASSERT_EQ(Import(r.bytes), 1) << r.name;
    EXPECT_TRUE(prompts.errors.empty()) << r.name << ": " << prompts.errors[0];
  }
  for (const char *mark : {"Mark8", "MarkLE", "MarkBE"}) {
    const auto seen = Seen(node, exporttest::kDemo, mark);
    ASSERT_EQ(seen.size(), 1u) << mark;
    // the euro sign, which ISO 8859-1 lacks, as its stand-in
    EXPECT_EQ(seen[0].title, std::string(mark) + " Caf\xE9 EUR");
    EXPECT_EQ(seen[0].start, Minutes(2027, 9, 6, 9)) << mark;
  }
}

TEST_F(TextFilesTest, AnICalendarFileBehindAMarkIsToldItIsICalendar)
{
  const std::string ics = Vcs({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Mail//EN", "BEGIN:VEVENT",
                               "DTSTART:20270906T090000Z", "DTEND:20270906T100000Z", "SUMMARY:Two", "END:VEVENT",
                               "END:VCALENDAR"});
  for (const std::string &bytes : {"\xEF\xBB\xBF" + ics, Utf16(ics, true)}) {
    Import(bytes, "in.ics");
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find("iCalendar 2.0"), std::string::npos) << prompts.errors[0];
  }
}

TEST_F(TextFilesTest, AnEventEndingBeforeItsStartIsCountedAndTold)
{
  const char *backward[] = {"BEGIN:VEVENT", "SUMMARY:Back meeting", "DTSTART:20270906T100000Z",
                            "DTEND:20270906T090000Z", "END:VEVENT"};
  // alone in the file: nothing to import, and why
  Import(Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", backward[0], backward[1], backward[2], backward[3], backward[4],
              "END:VCALENDAR"}));
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(prompts.errors[0], "There are no valid entries to import:\n\"Back meeting\": its end is not after its start");
  EXPECT_TRUE(Starts("Back ").empty());

  // beside an entry without an end and a good one: both counted
  ASSERT_EQ(Import(Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", backward[0], backward[1], backward[2], backward[3],
                        backward[4], "BEGIN:VEVENT", "SUMMARY:Back open", "DTSTART:20270906T110000Z", "END:VEVENT",
                        "BEGIN:VEVENT", "SUMMARY:Back good", "DTSTART:20270906T120000Z", "DTEND:20270906T130000Z",
                        "END:VEVENT", "END:VCALENDAR"})),
            1);
  ASSERT_EQ(prompts.warnings.size(), 1u);
  const std::string &told = prompts.warnings[0];
  EXPECT_EQ(told.rfind("2 entries of the file were not imported:\n", 0), 0u) << told;
  EXPECT_NE(told.find("end date and time is missing"), std::string::npos) << told;
  EXPECT_NE(told.find("\"Back meeting\": its end is not after its start"), std::string::npos) << told;
  EXPECT_EQ(Starts("Back "), (std::vector<U32>{Minutes(2027, 9, 6, 12)}));
}

TEST_F(TextFilesTest, AnRdateSetWithoutARuleStartsOnItsStart)
{
  ASSERT_EQ(Import(Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:Set dates",
                        "DTSTART:20270906T090000Z", "DTEND:20270906T100000Z",
                        "RDATE:20270913T090000Z;20270920T090000Z", "END:VEVENT", "END:VCALENDAR"})),
            1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(Starts("Set dates"),
            (std::vector<U32>{Minutes(2027, 9, 6, 9), Minutes(2027, 9, 13, 9), Minutes(2027, 9, 20, 9)}));
}

TEST_F(TextFilesTest, AMonthsLastDayRuleLeavesTheEntryOnItsFirstDateAndSaysSo)
{
  struct {
    const char *rule;
  } rows[] = {{"RRULE:MD1 LD"}, {"RRULE:MD1 1-"}, {"RRULE:MD1 LD #6"}, {"EXRULE:MD2 LD"}};
  int n = 0;
  for (const auto &r : rows) {
    const std::string rule = r.rule, title = "Month end " + std::to_string(n++);
    const bool exrule = rule.rfind("EXRULE", 0) == 0;
    ASSERT_EQ(Import(Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", ("SUMMARY:" + title).c_str(),
                          "DTSTART:20270930T090000Z", "DTEND:20270930T100000Z", exrule ? "RRULE:MD1 30 #3" : r.rule,
                          exrule ? r.rule : "X-NOTE:none", "END:VEVENT", "END:VCALENDAR"})),
              1)
        << r.rule;
    EXPECT_TRUE(prompts.errors.empty()) << r.rule << ": " << prompts.errors[0];
    EXPECT_EQ(Starts(title), (std::vector<U32>{Minutes(2027, 9, 30, 9)})) << r.rule;
    ASSERT_EQ(prompts.warnings.size(), 1u) << r.rule;
    const std::string value = rule.substr(rule.find(':') + 1);
    EXPECT_NE(prompts.warnings[0].find("this repeat rule cannot be read, the entry comes in on its first date only: \"" +
                                       value + "\""),
              std::string::npos)
        << prompts.warnings[0];
  }
}

/* Cyrillic and Greek titles, a Japanese description with an emoji in
** quoted-printable UTF-8, Windows-1252's euro sign and trade mark in a
** file not UTF-8: every entry comes in, the stand-ins kept, and the
** characters that the agenda's character set lacks are counted with their
** entries. */
TEST_F(TextFilesTest, CharactersTheAgendaLacksAreCountedWithTheirEntries)
{
  const std::string utf8 = Vcs(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY;CHARSET=UTF-8:Setlost \xD0\x9C\xD0\xB8\xD1\x80",
       "DTSTART:20270906T090000Z", "DTEND:20270906T100000Z", "END:VEVENT", "BEGIN:VEVENT",
       "SUMMARY:Setlost \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1",
       "DESCRIPTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E6=97=A5 =F0=9F=98=80 =E2=82=AC",
       "DTSTART:20270907T090000Z", "DTEND:20270907T100000Z", "END:VEVENT", "BEGIN:VEVENT", "SUMMARY:Setlost plain",
       "DTSTART:20270908T090000Z", "DTEND:20270908T100000Z", "END:VEVENT", "END:VCALENDAR"});
  ASSERT_EQ(Import(utf8, "sets.vcs"), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings, std::vector<std::string>{"10 characters in 2 entries are not in the agenda's character "
                                                       "set (ISO 8859-1) and became \"?\"\n"});
  std::vector<std::string> titles;
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "Setlost")) titles.push_back(o.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Setlost ???", "Setlost ?????", "Setlost plain"}));

  prompts.warnings.clear();
  const std::string cp1252 = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT",
                                  "SUMMARY:Standin \x93" "Acme\x99\x94 5 \x80", "DTSTART:20270909T090000Z",
                                  "DTEND:20270909T100000Z", "END:VEVENT", "END:VCALENDAR"});
  ASSERT_EQ(Import(cp1252, "cp.vcs"), 1);
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  ASSERT_EQ(Seen(node, exporttest::kDemo, "Standin").size(), 1u);
  EXPECT_EQ(Seen(node, exporttest::kDemo, "Standin")[0].title, "Standin \"Acme(TM)\" 5 EUR");
}

}  // namespace logic_text_files_tests
