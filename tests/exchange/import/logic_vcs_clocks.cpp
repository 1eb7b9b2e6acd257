/* Times on the file's clocks as phones and other programs write them in
** vCalendar 1.0 files (CR LF): a weekly series across a change of the
** file's DAYLIGHT periods, repeating to-dos with their due times, alarms
** written as iCalendar's relative triggers or left empty, and ends compared
** with starts of another clock. */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/import/files_fixture.h"

namespace logic_vcs_clocks_tests {

using namespace importtest;

/* Lines joined with CR LF, the last one ended too. */
std::string Crlf(const std::vector<std::string> &lines)
{
  std::string out;
  for (const std::string &l : lines) out += l + "\r\n";
  return out;
}

/* The line number (from 1) of the first line equal to line. */
size_t LineOf(const std::vector<std::string> &lines, const std::string &line)
{
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin()) + 1;
}

struct ClocksTest : FilesTest {
  /* The starts of the agenda's occurrences of that title, and their length. */
  std::vector<U32> Starts(const std::string &title, U32 *duration = nullptr, U32 *reminder = nullptr,
                          U16 *classId = nullptr)
  {
    std::vector<U32> out;
    for (const Occurrence &o : Seen(node, exporttest::kDemo, title)) {
      if (o.title != title) continue;
      out.push_back(o.start);
      if (duration) *duration = o.duration;
      if (reminder) *reminder = o.reminder;
      if (classId) *classId = o.classId;
    }
    return out;
  }
  /* demo's tasks of that title: start, due and reminder lead, by start then due. */
  std::vector<std::tuple<U32, U32, U32>> Tasks(const std::string &title)
  {
    std::vector<std::tuple<U32, U32, U32>> out;
    for (auto &t : TasksOf(node, exporttest::kDemo))
      if (title == t.second.Description)
        out.emplace_back(t.second.TimeMustStart, t.second.TimeDue,
                         t.second.ReminderMustStart.ReminderType ? t.second.ReminderMustStart.ReminderLen : 0);
    std::sort(out.begin(), out.end());
    return out;
  }
};

/* A phone's weekly floating series across the change of its DAYLIGHT
** periods, south of the equator (TZ:+09:30, summer +10:30 to 4 April and
** from 3 October, in two lines) and north of it (TZ:+01:00, summer +02:00
** from 28 March): each instance takes the offset its own date has, as a
** single entry of that date does; an EXDATE and the RDATE dates too. */
TEST_F(ClocksTest, EachInstanceOfAFloatingSeriesTakesTheOffsetOfItsDate)
{
  const std::string south = Crlf(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+09:30",
       "DAYLIGHT:TRUE;+10:30;20261004T020000;20270404T030000;ACST;ACDT",
       "DAYLIGHT:TRUE;+10:30;20271003T020000;20280402T030000;ACST;ACDT",
       "BEGIN:VEVENT", "SUMMARY:South weekly", "DTSTART:20270329T090000", "DTEND:20270329T100000",
       "RRULE:W1 #4", "EXDATE:20270412T090000", "END:VEVENT",
       "BEGIN:VEVENT", "SUMMARY:South spring", "DTSTART:20270927T090000", "DTEND:20270927T093000", "RRULE:W1 #2",
       "END:VEVENT",
       "BEGIN:VEVENT", "SUMMARY:South single", "DTSTART:20270405T090000", "DTEND:20270405T100000", "END:VEVENT",
       "BEGIN:VEVENT", "SUMMARY:South dates", "DTSTART:20270401T090000", "DTEND:20270401T100000",
       "RDATE:20270408T090000;20270415", "END:VEVENT", "END:VCALENDAR"});
  const std::string north = Crlf(
      {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+01:00",
       "DAYLIGHT:TRUE;+02:00;20270328T020000;20271031T030000;CET;CEST",
       "BEGIN:VEVENT", "SUMMARY:North weekly", "DTSTART:20270322T090000", "DTEND:20270322T093000", "RRULE:W1 #3",
       "END:VEVENT",
       "BEGIN:VEVENT", "SUMMARY:North autumn", "DTSTART:20271025T090000", "DTEND:20271025T100000", "RRULE:W1 #2",
       "END:VEVENT", "END:VCALENDAR"});
  const struct {
    const char *title;
    std::vector<U32> starts;
    U32 minutes;
  } kWant[] = {
      // 09:00 at +10:30, then at +09:30 from 4 April; the 12th excluded
      {"South weekly", {Minutes(2027, 3, 28, 22, 30), Minutes(2027, 4, 4, 23, 30), Minutes(2027, 4, 18, 23, 30)}, 60},
      // 09:00 at +09:30, then at +10:30 from 3 October
      {"South spring", {Minutes(2027, 9, 26, 23, 30), Minutes(2027, 10, 3, 22, 30)}, 30},
      {"South single", {Minutes(2027, 4, 4, 23, 30)}, 60},
      // a timed RDATE and a date at the start's time of day, each at its date's offset
      {"South dates", {Minutes(2027, 3, 31, 22, 30), Minutes(2027, 4, 7, 23, 30), Minutes(2027, 4, 14, 23, 30)}, 60},
      // 09:00 at +01:00, then at +02:00 from 28 March
      {"North weekly", {Minutes(2027, 3, 22, 8), Minutes(2027, 3, 29, 7), Minutes(2027, 4, 5, 7)}, 30},
      // and back at +01:00 from 31 October
      {"North autumn", {Minutes(2027, 10, 25, 7), Minutes(2027, 11, 1, 8)}, 60},
  };
  for (const std::string &text : {south, north}) {
    ASSERT_EQ(ImportFile(Write("daylight.vcs", text), exporttest::kDemo), 1);
    EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
    EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  }
  for (const auto &w : kWant) {
    U32 minutes = 0;
    EXPECT_EQ(Starts(w.title, &minutes), w.starts) << w.title;
    EXPECT_EQ(minutes, w.minutes) << w.title;
  }
}

/* Repeating to-dos as a phone (TZ:+01:00) writes them: every occurrence
** keeps its due time, as far after its start as the first one's; a to-do
** due without a start is due at each of its dates, its DUE's the first. */
TEST_F(ClocksTest, EachOccurrenceOfARepeatingToDoKeepsItsDueTime)
{
  const struct {
    const char *title;
    std::vector<std::string> lines;
    std::vector<std::tuple<U32, U32, U32>> tasks;   // start, due, reminder
  } kCases[] = {
      {"Todo rule",
       {"DTSTART:20270301T090000Z", "DUE:20270301T170000Z", "RRULE:D2 #2"},
       {{Minutes(2027, 3, 1, 9), Minutes(2027, 3, 1, 17), 0}, {Minutes(2027, 3, 3, 9), Minutes(2027, 3, 3, 17), 0}}},
      {"Todo date",
       {"DTSTART:20270305T090000Z", "DUE:20270305T120000Z", "RDATE:20270312", "AALARM:20270305T084500Z"},
       {{Minutes(2027, 3, 5, 9), Minutes(2027, 3, 5, 12), 15}, {Minutes(2027, 3, 12, 9), Minutes(2027, 3, 12, 12), 15}}},
      {"Todo timed",
       {"DTSTART:20270306T080000Z", "DUE:20270306T100000Z", "RDATE:20270313T140000Z"},
       {{Minutes(2027, 3, 6, 8), Minutes(2027, 3, 6, 10), 0}, {Minutes(2027, 3, 13, 14), Minutes(2027, 3, 13, 16), 0}}},
      // floating times at the file's +01:00
      {"Todo floating",
       {"DTSTART:20270308T090000", "DUE:20270308T113000", "RRULE:D1 #2"},
       {{Minutes(2027, 3, 8, 8), Minutes(2027, 3, 8, 10, 30), 0}, {Minutes(2027, 3, 9, 8), Minutes(2027, 3, 9, 10, 30), 0}}},
      {"Todo due only",
       {"DUE:20270307T170000Z", "RDATE:20270314T170000Z"},
       {{0, Minutes(2027, 3, 7, 17), 0}, {0, Minutes(2027, 3, 14, 17), 0}}},
      {"Todo due only dates",
       {"DUE:20270309T170000Z", "RDATE:20270316;20270323"},
       {{0, Minutes(2027, 3, 9, 17), 0}, {0, Minutes(2027, 3, 16, 17), 0}, {0, Minutes(2027, 3, 23, 17), 0}}},
  };
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+01:00"};
  for (const auto &c : kCases) {
    lines.push_back("BEGIN:VTODO");
    lines.push_back(std::string("SUMMARY:") + c.title);
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.push_back("END:VTODO");
  }
  lines.push_back("END:VCALENDAR");
  ASSERT_EQ(ImportFile(Write("todos.vcs", Crlf(lines)), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  for (const auto &c : kCases) EXPECT_EQ(Tasks(c.title), c.tasks) << c.title;

  // a rule with no start to count from: the to-do comes in once, and is told
  ASSERT_EQ(ImportFile(Write("rule.vcs", Crlf({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN",
                                              "BEGIN:VTODO", "SUMMARY:Todo rule without start",
                                              "DUE:20270310T170000Z", "RRULE:W1 #4", "END:VTODO", "END:VCALENDAR"})),
                       exporttest::kDemo),
            1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings, std::vector<std::string>{"These entries were imported with less than the file holds:\n"
                                                       "\"Todo rule without start\": its repeat rule (RRULE) has no "
                                                       "start (DTSTART) to count its dates from: it came in once\n"});
  EXPECT_EQ(Tasks("Todo rule without start"),
            (std::vector<std::tuple<U32, U32, U32>>{{0, Minutes(2027, 3, 10, 17), 0}}));
}

/* Alarms as a writer of iCalendar 2.0 puts them into a 1.0 file: the
** relative trigger (AALARM:-PT15M, DALARM:-PT5M) is the reminder that long
** before the start, on the start's clock (a zone's too); an empty alarm
** (AALARM:;;;) is left out and told, its event comes in; a to-do's alarm
** after its start of work is told in a task's words. */
TEST_F(ClocksTest, AnAlarmThatCannotBeReadIsLeftOutAndItsEventComesIn)
{
  const std::vector<std::string> lines = {
      "BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Web Calendar//iCalendar 2.0 to 1.0//EN",
      "BEGIN:VEVENT", "SUMMARY:Alarm relative", "DTSTART:20270315T090000Z", "DTEND:20270315T100000Z",
      "AALARM:-PT15M", "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Alarm empty", "DTSTART:20270315T110000Z", "DTEND:20270315T120000Z", "AALARM:;;;",
      "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Alarm zoned", "AALARM:-PT30M", "DTSTART;TZID=Europe/Berlin:20270316T090000",
      "DTEND;TZID=Europe/Berlin:20270316T100000", "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Alarm display", "DTSTART:20270317T090000Z", "DTEND:20270317T093000Z",
      "DALARM:-PT5M;;;Call", "END:VEVENT",
      "BEGIN:VTODO", "SUMMARY:Alarm task relative", "DTSTART:20270318T090000Z", "DUE:20270318T170000Z",
      "AALARM:-PT10M", "END:VTODO",
      "BEGIN:VTODO", "SUMMARY:Alarm task late", "DTSTART:20270319T090000Z", "DUE:20270319T170000Z",
      "AALARM:20270319T163000Z", "END:VTODO", "END:VCALENDAR"};
  ASSERT_EQ(ImportFile(Write("alarms.vcs", Crlf(lines)), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings,
            std::vector<std::string>{
                "The entries were imported; the file has these errors:\nWarning, line " +
                std::to_string(LineOf(lines, "AALARM:;;;")) +
                ": this alarm cannot be read, the entry comes in without it: \";;;\"\n\n"
                "What the agenda has no field for was passed over:\n"
                "task reminders at or after the task's start of work (AALARM, DALARM): 1 in 1 entry\n"});
  const struct {
    const char *title;
    U32 start, minutes, reminder;
  } kEvents[] = {
      {"Alarm relative", Minutes(2027, 3, 15, 9), 60, 15},
      {"Alarm empty", Minutes(2027, 3, 15, 11), 60, 0},
      {"Alarm zoned", Minutes(2027, 3, 16, 8), 60, 30},   // Berlin's winter time: UTC+1
      {"Alarm display", Minutes(2027, 3, 17, 9), 30, 5},
  };
  for (const auto &e : kEvents) {
    U32 minutes = 0, reminder = 99;
    EXPECT_EQ(Starts(e.title, &minutes, &reminder), std::vector<U32>{e.start}) << e.title;
    EXPECT_EQ(minutes, e.minutes) << e.title;
    EXPECT_EQ(reminder, e.reminder) << e.title;
  }
  EXPECT_EQ(Tasks("Alarm task relative"),
            (std::vector<std::tuple<U32, U32, U32>>{{Minutes(2027, 3, 18, 9), Minutes(2027, 3, 18, 17), 10}}));
  EXPECT_EQ(Tasks("Alarm task late"),
            (std::vector<std::tuple<U32, U32, U32>>{{Minutes(2027, 3, 19, 9), Minutes(2027, 3, 19, 17), 0}}));
}

/* A phone's file (TZ:+02:00) whose start and end are on two clocks: they
** are compared as instants, so a floating 09:00 (07:00 UTC) to 08:30 UTC is
** 90 minutes; an end truly before its start is named with that reason; a
** day event whose end date is before its start date is a day on its start
** date, and told. */
TEST_F(ClocksTest, AnEndIsComparedWithItsStartOnOneClock)
{
  const std::string text = Crlf({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+02:00",
                                 "BEGIN:VEVENT", "SUMMARY:Ends across clocks", "DTSTART:20270310T090000",
                                 "DTEND:20270310T083000Z", "END:VEVENT",
                                 "BEGIN:VEVENT", "SUMMARY:Ends before", "DTSTART:20270310T120000Z",
                                 "DTEND:20270310T110000Z", "END:VEVENT",
                                 "BEGIN:VEVENT", "SUMMARY:Ends a day before", "DTSTART;VALUE=DATE:20270312",
                                 "DTEND;VALUE=DATE:20270311", "END:VEVENT", "END:VCALENDAR"});
  ASSERT_EQ(ImportFile(Write("ends.vcs", text), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings,
            std::vector<std::string>{"1 entry of the file was not imported:\n"
                                     "\"Ends before\": its end is not after its start\n\n"
                                     "These entries were imported with less than the file holds:\n"
                                     "\"Ends a day before\": its end date is 1 day before its start date: it came in "
                                     "as a day event of its start date\n"});
  U32 minutes = 0;
  U16 classId = 99;
  EXPECT_EQ(Starts("Ends across clocks", &minutes, nullptr, &classId), std::vector<U32>{Minutes(2027, 3, 10, 7)});
  EXPECT_EQ(minutes, 90u);
  EXPECT_EQ(classId, 0);
  EXPECT_TRUE(Starts("Ends before").empty());
  // demo's day (London's, winter time) of 12 March
  EXPECT_EQ(Starts("Ends a day before", &minutes, nullptr, &classId), std::vector<U32>{Minutes(2027, 3, 12)});
  EXPECT_EQ(minutes, 1u);
  EXPECT_EQ(classId, 4);
}

/* The review shows the entries on the clock the import makes them on: the
** file's DAYLIGHT period, not the workstation's offset. */
struct Reviewed : VRX_ImportVCalendar {
  using VRX_ImportVCalendar::VRX_ImportVCalendar;
  std::vector<std::pair<U32, U32>> times;   // each event's start and end as the review decodes them
  int FilterEntries() override
  {
    for (U32 i = 0; i < GetEventCount(); i++) {
      vcal_param record;
      GetEventParam(i, record);
      times.emplace_back(record.Dtstart, record.Dtend);
      FreeEventParam(record);
    }
    return 1;
  }
};

TEST_F(ClocksTest, TheReviewShowsTheTimesTheImportMakes)
{
  const std::string text = Crlf({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+01:00",
                                 "DAYLIGHT:TRUE;+02:00;20270328T020000;20271031T030000;CET;CEST",
                                 "BEGIN:VEVENT", "SUMMARY:Review winter", "DTSTART:20270322T090000",
                                 "DTEND:20270322T100000", "END:VEVENT",
                                 "BEGIN:VEVENT", "SUMMARY:Review summer", "DTSTART:20270329T090000",
                                 "DTEND:20270329T083000Z", "END:VEVENT", "END:VCALENDAR"});
  VRX_XItemMap agendas;
  OVIAPI_Item none = {};
  agendas.Add(exporttest::kDemo, none);
  std::istringstream in(text, std::ios::in | std::ios::binary);
  Reviewed engine(*node.db, in, agendas, 1, 1, kTransferAllFrom, kTransferAllTo);
  ASSERT_EQ(engine.InputEntries(), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  EXPECT_EQ(engine.times, (std::vector<std::pair<U32, U32>>{{Minutes(2027, 3, 22, 8), Minutes(2027, 3, 22, 9)},
                                                            {Minutes(2027, 3, 29, 7), Minutes(2027, 3, 29, 8, 30)}}));
  U32 minutes = 0;
  EXPECT_EQ(Starts("Review winter", &minutes), std::vector<U32>{Minutes(2027, 3, 22, 8)});
  EXPECT_EQ(minutes, 60u);
  EXPECT_EQ(Starts("Review summer", &minutes), std::vector<U32>{Minutes(2027, 3, 29, 7)});
  EXPECT_EQ(minutes, 90u);
}

}  // namespace logic_vcs_clocks_tests
