/* A desktop calendar's export (CR LF, its own PRODID) that lost an
** END:VEVENT line: the next entry's BEGIN ends the open one, every whole
** entry comes in with all its fields, and the message names the damaged one
** by its title and says what was done with it; where nothing can be
** imported, the message gives the reader's reasons with their lines. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "exchange/import/files_fixture.h"

namespace logic_vcs_unended_tests {

using namespace importtest;

/* The file as the desktop calendar writes it, the events' lines given;
** the line number of each event's BEGIN:VEVENT into begins. */
std::string DesktopFile(const std::vector<std::vector<std::string>> &events, std::vector<int> *begins = nullptr)
{
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "PRODID:-//Desktop Organizer//Calendar 6.0//EN", "VERSION:1.0",
                                    "TZ:+00:00"};
  for (const auto &e : events) {
    if (begins) begins->push_back(static_cast<int>(lines.size()) + 1);
    lines.insert(lines.end(), e.begin(), e.end());
  }
  lines.push_back("END:VCALENDAR");
  std::string out;
  for (const std::string &l : lines) out += l + "\r\n";
  return out;
}

/* One event as the desktop calendar writes it, with or without its END line. */
std::vector<std::string> Event(int n, const std::string &title, bool ended = true)
{
  const std::string day = "202706" + std::to_string(10 + n);
  std::vector<std::string> lines = {"BEGIN:VEVENT",
                                    "UID:desk-" + std::to_string(n) + "@organizer.example",
                                    "DTSTART:" + day + "T090000Z",
                                    "DTEND:" + day + "T103000Z",
                                    "SUMMARY:" + title,
                                    "LOCATION:Room " + std::to_string(n),
                                    "DESCRIPTION:Notes of " + title,
                                    "CLASS:PUBLIC"};
  if (ended) lines.push_back("END:VEVENT");
  return lines;
}

struct UnendedTest : FilesTest {
  /* Title, start, minutes and location of demo's entries of that prefix. */
  std::vector<std::tuple<std::string, U32, U32, std::string>> Entries(const std::string &prefix)
  {
    std::vector<std::tuple<std::string, U32, U32, std::string>> out;
    EachOccurrence(node, exporttest::kDemo, 1, 17000, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                           const OVIAPI_EventAttendance &) {
      const std::string title = in.Title[0] ? in.Title : ev.EventTitle;
      if (title.rfind(prefix, 0) == 0) out.emplace_back(title, in.StartTime, in.Duration, in.Location);
    });
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return std::get<1>(a) < std::get<1>(b); });
    return out;
  }
  std::tuple<std::string, U32, U32, std::string> Made(int n, const std::string &title)
  {
    return std::make_tuple(title, Minutes(2027, 6, 10 + n, 9), 90u, "Room " + std::to_string(n));
  }
};

/* Six events, the third without its END:VEVENT (the fourth's BEGIN:VEVENT
** follows): all six come in, the third with every line it has, and the
** message names it and says it was read up to the next one. */
TEST_F(UnendedTest, AnEventWithoutItsEndLineEndsAtTheNextAndEveryEventComesIn)
{
  std::vector<int> at;
  const std::string text = DesktopFile({Event(1, "Desk one"), Event(2, "Desk two"), Event(3, "Desk three", false),
                                        Event(4, "Desk four"), Event(5, "Desk five"), Event(6, "Desk six")},
                                       &at);
  ASSERT_EQ(ImportFile(Write("unended.vcs", text), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  ASSERT_EQ(prompts.warnings.size(), 1u);
  EXPECT_EQ(prompts.warnings[0], "The entries were imported; the file has these errors:\n"
                                 "Warning, line " + std::to_string(at[2]) +
                                     ": VEVENT \"Desk three\" has no END:VEVENT line: it was read up to line " +
                                     std::to_string(at[3] - 1) + ", where the BEGIN:VEVENT of line " +
                                     std::to_string(at[3]) + " ends it, and comes in with the lines it has\n");
  EXPECT_EQ(Entries("Desk "),
            (std::vector<std::tuple<std::string, U32, U32, std::string>>{
                Made(1, "Desk one"), Made(2, "Desk two"), Made(3, "Desk three"), Made(4, "Desk four"),
                Made(5, "Desk five"), Made(6, "Desk six")}));
  const std::pair<int, const char *> kDescribed[] = {{1, "Desk one"}, {3, "Desk three"}, {4, "Desk four"}, {6, "Desk six"}};
  for (const auto &d : kDescribed)
    EXPECT_EQ(EventComment(exporttest::kDemo, d.second, static_cast<U16>(Minutes(2027, 6, 10 + d.first) / 1440)),
              std::string("Notes of ") + d.second)
        << d.second;
}

/* Three good events around one whose lines stop at the next BEGIN:VEVENT
** before its end time: the three come in, the cut one is named by its
** title with the reader's reasons and their lines. Then the same event
** with two others the reader refuses, one without a title: nothing can be
** imported, and the message gives the reasons. */
TEST_F(UnendedTest, AnEventCutBeforeTheNextIsNamedAndTheWholeOnesComeIn)
{
  std::vector<int> at;
  const std::vector<std::string> cut = {"BEGIN:VEVENT", "UID:desk-cut@organizer.example", "DTSTART:20270620T090000Z",
                                        "SUMMARY:Desk cut"};
  const std::string text =
      DesktopFile({Event(1, "Desk one"), Event(2, "Desk two"), cut, Event(4, "Desk four")}, &at);
  ASSERT_EQ(ImportFile(Write("cut.vcs", text), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  const std::string first = std::to_string(at[2]), last = std::to_string(at[3] - 1);
  ASSERT_EQ(prompts.warnings.size(), 1u);
  EXPECT_EQ(prompts.warnings[0], "1 entry of the file was not imported:\n"
                                 "\"Desk cut\" (lines " + first + "-" + last + "): line " + last +
                                     ": end date and time is missing; can't create VEVENT. Line " + first +
                                     ": VEVENT \"Desk cut\" has no END:VEVENT line: it was read up to line " + last +
                                     ", where the BEGIN:VEVENT of line " + std::to_string(at[3]) +
                                     " ends it, and is left out\n");
  EXPECT_EQ(Entries("Desk "), (std::vector<std::tuple<std::string, U32, U32, std::string>>{
                                  Made(1, "Desk one"), Made(2, "Desk two"), Made(4, "Desk four")}));

  // nothing to import: the reasons with their lines, the entry named
  std::vector<std::string> alone = cut;
  alone[3] = "SUMMARY:Desk alone";
  std::vector<std::string> noTimes = {"BEGIN:VEVENT", "SUMMARY:Desk no times", "END:VEVENT"};
  std::vector<std::string> untitled = {"BEGIN:VEVENT", "DESCRIPTION:Desk untitled", "DTSTART:20270621T090000Z",
                                       "END:VEVENT"};
  ASSERT_EQ(ImportFile(Write("none.vcs", DesktopFile({alone, noTimes, untitled})), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  EXPECT_EQ(prompts.errors,
            std::vector<std::string>{
                "There are no valid entries to import:\n"
                "\"Desk alone\" (lines 5-8): line 8: end date and time is missing; can't create VEVENT. Line 5: VEVENT "
                "\"Desk alone\" has no END:VEVENT line: it was read up to line 8, where the BEGIN:VEVENT of line 9 "
                "ends it, and is left out\n"
                "\"Desk no times\" (lines 9-11): line 11: start date and time is missing; can't create VEVENT. Line 11: "
                "end date and time is missing; can't create VEVENT\n"
                "the VEVENT (lines 12-15): line 15: end date and time is missing; can't create VEVENT"});
  EXPECT_EQ(Entries("Desk alone"), (std::vector<std::tuple<std::string, U32, U32, std::string>>{}));
}

/* A to-do without its END:VTODO that the calendar's END:VCALENDAR ends, in
** a phone's text pasted with Edit > Paste: it comes in, and is named. */
TEST_F(UnendedTest, ATodoThatTheCalendarsEndEndsComesIn)
{
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT",
                                "DTSTART:20270701T080000Z", "DTEND:20270701T083000Z", "SUMMARY:Desk call", "END:VEVENT",
                                "BEGIN:VTODO", "DUE:20270702T170000Z", "SUMMARY:Desk report", "PRIORITY:2",
                                "END:VCALENDAR"});
  ASSERT_EQ(ImportText(text, exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  ASSERT_EQ(prompts.warnings.size(), 1u);
  EXPECT_EQ(prompts.warnings[0], "The entries were imported; the file has these errors:\n"
                                 "Warning, line 9: VTODO \"Desk report\" has no END:VTODO line: it was read up to "
                                 "line 12, where the END:VCALENDAR of line 13 ends it, and comes in with the lines it "
                                 "has\n");
  EXPECT_EQ(Entries("Desk "), (std::vector<std::tuple<std::string, U32, U32, std::string>>{
                                  std::make_tuple("Desk call", Minutes(2027, 7, 1, 8), 30u, "")}));
  std::vector<std::tuple<std::string, U32, int>> tasks;
  for (const auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).rfind("Desk ", 0) == 0)
      tasks.emplace_back(t.second.Description, t.second.TimeDue, t.second.Priority);
  EXPECT_EQ(tasks, (std::vector<std::tuple<std::string, U32, int>>{{"Desk report", Minutes(2027, 7, 2, 17), 2}}));
}

/* A phone's journal entry and a stray END:VEVENT between its events: each
** is passed over and told, and every event after them comes in. */
TEST_F(UnendedTest, ABlockOfNoEntryBetweenEventsIsPassedOverAndTold)
{
  const std::string text = DesktopFile({Event(1, "Desk one"),
                                        {"BEGIN:VJOURNAL", "DTSTART:20270612T090000Z", "SUMMARY:Desk journal",
                                         "END:VJOURNAL"},
                                        Event(2, "Desk two"), {"END:VEVENT"}, Event(3, "Desk three")});
  ASSERT_EQ(ImportFile(Write("journal.vcs", text), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  ASSERT_EQ(prompts.warnings.size(), 1u);
  EXPECT_EQ(prompts.warnings[0], "The entries were imported; the file has these errors:\n"
                                 "Warning, line 14: this is outside any entry and passed over: the block VJOURNAL\n"
                                 "Warning, line 27: this is outside any entry and passed over: END:VEVENT\n");
  EXPECT_EQ(Entries("Desk "), (std::vector<std::tuple<std::string, U32, U32, std::string>>{
                                  Made(1, "Desk one"), Made(2, "Desk two"), Made(3, "Desk three")}));
}

}  // namespace logic_vcs_unended_tests
