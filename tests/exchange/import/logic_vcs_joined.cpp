/* Two calendars joined into one file: a phone's export pasted into an
** organiser's (the first without its END:VCALENDAR), and the two whole one
** after the other. Every entry of both comes in, each with its fields. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/import/files_fixture.h"

namespace logic_vcs_joined_tests {

using namespace importtest;

/* A phone's week: its zone, local times, a to-do; the END line optional. */
std::string Phone(const std::string &tag, bool closed)
{
  std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+01:00",
                          "BEGIN:VEVENT", ("SUMMARY:" + tag + " dentist").c_str(),
                          "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Bring the=0D=0Acard", "DTSTART:20271004T090000",
                          "DTEND:20271004T093000", "AALARM:20271004T084500;;0;", "END:VEVENT",
                          "BEGIN:VTODO", ("SUMMARY:" + tag + " call back").c_str(), "DUE:20271005T170000",
                          "PRIORITY:2", "END:VTODO"});
  return closed ? text + "END:VCALENDAR\r\n" : text;
}

/* An organiser's export, in UTC. */
std::string Organiser(const std::string &tag)
{
  return Vcs({"BEGIN:VCALENDAR", "PRODID:-//Old Organiser//Desktop 2.1//EN", "VERSION:1.0", "BEGIN:VEVENT",
              "DTSTART:20271006T130000Z", "DTEND:20271006T143000Z", ("SUMMARY:" + tag + " planning").c_str(),
              "LOCATION:Board room", "END:VEVENT", "BEGIN:VEVENT", "DTSTART:20271007T080000Z",
              "DTEND:20271007T083000Z", ("SUMMARY:" + tag + " standup").c_str(), "RRULE:D1 #2", "END:VEVENT",
              "END:VCALENDAR"});
}

TEST_F(FilesTest, TwoCalendarsJoinedIntoOneFileComeInWhole)
{
  const struct {
    const char *tag;
    bool firstClosed;
  } cases[] = {{"Pasted", false}, {"Joined", true}};
  for (const auto &c : cases) {
    const std::string file = Write("joined.vcs", Phone(c.tag, c.firstClosed) + Organiser(c.tag));
    ASSERT_EQ(ImportFile(file, exporttest::kDemo), 1) << c.tag;
    EXPECT_TRUE(prompts.errors.empty()) << c.tag << ": " << prompts.errors[0];
    EXPECT_TRUE(prompts.warnings.empty()) << c.tag << ": " << prompts.warnings[0];
    const std::string tag = c.tag;
    // title, start, minutes, reminder, location, description
    using Event = std::tuple<std::string, U32, U32, U32, std::string, std::string>;
    std::vector<Event> events;
    EachOccurrence(node, exporttest::kDemo, 1, 17000, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                          const OVIAPI_EventAttendance &at) {
      const std::string title = in.Title[0] ? in.Title : ev.EventTitle;
      if (title.rfind(tag, 0) != 0) return;
      VRX_String comment;
      node.db->LorR_EvInstCommentGet(in.xEvInstId, comment);
      events.emplace_back(title, in.StartTime, in.Duration, at.Reminder.ReminderType ? at.Reminder.ReminderLen : 0,
                          in.Location, comment.GetText());
    });
    std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) { return std::get<1>(a) < std::get<1>(b); });
    EXPECT_EQ(events, (std::vector<Event>{{tag + " dentist", Minutes(2027, 10, 4, 8), 30, 15, "", "Bring the\ncard"},
                                          {tag + " planning", Minutes(2027, 10, 6, 13), 90, 0, "Board room", ""},
                                          {tag + " standup", Minutes(2027, 10, 7, 8), 30, 0, "", ""},
                                          {tag + " standup", Minutes(2027, 10, 8, 8), 30, 0, "", ""}}))
        << c.tag;
    std::vector<std::tuple<std::string, U32, int>> tasks;
    for (auto &t : TasksOf(node, exporttest::kDemo))
      if (std::string(t.second.Description).rfind(tag, 0) == 0)
        tasks.emplace_back(t.second.Description, t.second.TimeDue, t.second.Priority);
    EXPECT_EQ(tasks, (std::vector<std::tuple<std::string, U32, int>>{{tag + " call back", Minutes(2027, 10, 5, 16), 2}}))
        << c.tag;
  }
}

}  // namespace logic_vcs_joined_tests
