/* What other programs' files hold that the agenda cannot take as it is, told
** in the import's message: a calendar the file's end cuts off (its whole
** entries come in, the one cut off is named with its line), values in a
** character set iconv does not know, and holiday titles that "(Holiday) "
** before them cuts. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/import/files_fixture.h"

namespace logic_vcs_told_tests {

using namespace importtest;

/* Lines joined with CR LF, the last one ended unless open. */
std::string Joined(const std::vector<std::string> &lines, bool open = false)
{
  std::string out;
  for (size_t i = 0; i < lines.size(); i++) out += lines[i] + (open && i + 1 == lines.size() ? "" : "\r\n");
  return out;
}

/* title, start, minutes, reminder, location of the agenda's events whose
** title starts with tag, by start. */
using Event = std::tuple<std::string, U32, U32, U32, std::string>;
std::vector<Event> EventsOf(DemoNode &node, const std::string &tag)
{
  std::vector<Event> out;
  EachOccurrence(node, exporttest::kDemo, 1, 17000, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                        const OVIAPI_EventAttendance &at) {
    const std::string title = in.Title[0] ? in.Title : ev.EventTitle;
    if (title.rfind(tag, 0) == 0)
      out.emplace_back(title, in.StartTime, in.Duration, at.Reminder.ReminderType ? at.Reminder.ReminderLen : 0,
                       in.Location);
  });
  std::sort(out.begin(), out.end(), [](const Event &a, const Event &b) { return std::get<1>(a) < std::get<1>(b); });
  return out;
}

/* title, due and priority of demo's tasks whose title starts with tag. */
using Task = std::tuple<std::string, U32, int>;
std::vector<Task> TaskEntries(DemoNode &node, const std::string &tag)
{
  std::vector<Task> out;
  for (auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).rfind(tag, 0) == 0)
      out.emplace_back(t.second.Description, t.second.TimeDue, t.second.Priority);
  return out;
}

/* A phone's week (local times of +01:00) as it writes it, its titles
** beginning with the tag: lines 1-4 the calendar's own, 5-10 an event,
** 11-15 a to-do, 16-21 an event, 22 END:VCALENDAR. */
std::vector<std::string> PhoneWeek(const std::string &tag)
{
  return {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:+01:00",
          "BEGIN:VEVENT", "SUMMARY:" + tag + " dentist", "DTSTART:20271004T090000", "DTEND:20271004T093000",
          "AALARM:20271004T084500;;0;", "END:VEVENT",
          "BEGIN:VTODO", "SUMMARY:" + tag + " call back", "DUE:20271005T170000", "PRIORITY:2", "END:VTODO",
          "BEGIN:VEVENT", "SUMMARY;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" + tag + " lunch with Ren=C3=A9e",
          "DTSTART:20271006T120000", "DTEND:20271006T130000", "LOCATION:Canteen", "END:VEVENT",
          "END:VCALENDAR"};
}

/* What an import of a cut-off phone week told (no warning or error when
** empty) and made: its first events (of two) and its to-do. */
void ExpectCutWeek(DemoNode &node, const Prompts &prompts, const std::string &tag, const std::string &warning,
                   const std::string &error, int events, bool withTask)
{
  EXPECT_EQ(prompts.warnings, warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{warning}) << tag;
  EXPECT_EQ(prompts.errors, error.empty() ? std::vector<std::string>{} : std::vector<std::string>{error}) << tag;
  const std::vector<Event> week = {{tag + " dentist", Minutes(2027, 10, 4, 8), 30, 15, ""},
                                   {tag + " lunch with Ren\xE9" "e", Minutes(2027, 10, 6, 11), 60, 0, "Canteen"}};
  EXPECT_EQ(EventsOf(node, tag), std::vector<Event>(week.begin(), week.begin() + events)) << tag;
  const std::vector<Task> task = {{tag + " call back", Minutes(2027, 10, 5, 16), 2}};
  EXPECT_EQ(TaskEntries(node, tag), withTask ? task : std::vector<Task>{}) << tag;
}

/* A calendar that the file's end cuts off, with no calendar after it: a
** program that left out its last line or its last line feed, a copy cut
** inside a value or after an entry's BEGIN line, and one cut inside its
** first entry. The whole entries come in; the one cut off is named with
** the line it begins at and the line the file ends at. */
TEST_F(FilesTest, ACalendarCutOffBeforeItsEndBringsItsWholeEntries)
{
  const std::string cutOff = "the file ends before the END line of this entry, which is left out: ";
  const struct {
    const char *tag;
    size_t lines;       // the week's first lines the file keeps
    const char *last;   // a last line cut short, without its line feed, or null
    bool open;          // the last kept line without its line feed
    int events;         // of the week's two, from the first
    bool task;
    std::string warning, error;
  } cases[] = {
      {"Unended", 21, nullptr, false, 2, true, "", ""},
      {"Unfed", 22, nullptr, true, 2, true, "", ""},
      {"Valuecut", 18, "DTEND:2027100", false, 1, true,
       "1 entry of the file was not imported:\nWarning, line 16: " + cutOff +
           "VEVENT \"Valuecut lunch with Ren\xE9" "e\" (the file ends at line 19)\n",
       ""},
      {"Begun", 11, nullptr, false, 1, false,
       "1 entry of the file was not imported:\nWarning, line 11: " + cutOff +
           "VTODO without a title (the file ends at line 11)\n",
       ""},
      {"Lone", 7, nullptr, true, 0, false, "",
       "There are no valid entries to import:\nWarning, line 5: " + cutOff +
           "VEVENT \"Lone dentist\" (the file ends at line 7)"},
  };
  for (const auto &c : cases) {
    std::vector<std::string> lines = PhoneWeek(c.tag);
    lines.resize(c.lines);
    if (c.last) lines.push_back(c.last);
    ASSERT_EQ(ImportFile(Write("cut.vcs", Joined(lines, c.open || c.last)), exporttest::kDemo), 1) << c.tag;
    ExpectCutWeek(node, prompts, c.tag, c.warning, c.error, c.events, c.task);
  }
}

/* The same calendars pasted: the clipboard's text is taken as calendar text
** as a file is, and the paste (the engine on the text, as Edit > Paste runs
** it) brings the whole entries and names the one cut off. */
TEST_F(FilesTest, APastedCalendarCutOffBeforeItsEndBringsItsWholeEntries)
{
  const std::string cutOff = "the file ends before the END line of this entry, which is left out: ";
  const struct {
    const char *tag;
    size_t lines;   // the week's first lines the text keeps
    int events;
    bool task;
    std::string warning, error;
  } cases[] = {
      {"Clipunended", 21, 2, true, "", ""},
      {"Clipcut", 19, 1, true,
       "1 entry of the file was not imported:\nWarning, line 16: " + cutOff +
           "VEVENT \"Clipcut lunch with Ren\xE9" "e\" (the file ends at line 19)\n",
       ""},
      {"Cliplone", 7, 0, false, "",
       "There are no valid entries to import:\nWarning, line 5: " + cutOff +
           "VEVENT \"Cliplone dentist\" (the file ends at line 7)"},
  };
  for (const auto &c : cases) {
    std::vector<std::string> lines = PhoneWeek(c.tag);
    lines.resize(c.lines);
    const std::string text = Joined(lines);
    EXPECT_EQ(VRX_ImportVCalendar::CheckForPossibleVCalInBuffer(text.c_str(), static_cast<int>(text.size() + 1), 0),
              1)
        << c.tag;
    EXPECT_EQ(ImportText(text, exporttest::kDemo), 1) << c.tag;
    ExpectCutWeek(node, prompts, c.tag, c.warning, c.error, c.events, c.task);
  }
}

/* An old Mac program's values in Mac Roman and Central European, sets
** that iconv does not know, beside values in UTF-8 and ISO 8859-15 that it
** does: the entries come in, their values read as UTF-8 where the bytes
** are UTF-8, else as Windows-1252, and the message names the sets with the
** values and entries that name them. */
TEST_F(FilesTest, ValuesInACharacterSetNotKnownAreReadAndTold)
{
  const std::string file = Write("mac.vcs", Vcs({
      "BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Old Mac Organiser//EN",
      "BEGIN:VEVENT", "SUMMARY;CHARSET=X-MAC-ROMAN:Mac caf\xE9", "DESCRIPTION;CHARSET=X-MAC-ROMAN:Cr\xE9pes",
      "DTSTART:20280110T100000Z", "DTEND:20280110T110000Z", "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY;CHARSET=UTF-8:Mac na\xC3\xAFve", "LOCATION;CHARSET=ISO-8859-15:Caf\xE9 \xA4",
      "DTSTART:20280111T100000Z", "DTEND:20280111T110000Z", "END:VEVENT",
      "BEGIN:VTODO", "SUMMARY;CHARSET=X-MAC-CE:Mac \xE9tude", "DUE:20280112T100000Z", "END:VTODO",
      "END:VCALENDAR"}));
  ASSERT_EQ(ImportFile(file, exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings, std::vector<std::string>{
                                  "The character sets \"X-MAC-ROMAN\", \"X-MAC-CE\" that 3 values in 2 entries name "
                                  "are not known; read as UTF-8 where the bytes are UTF-8, else as Windows-1252\n"});
  EXPECT_EQ(EventsOf(node, "Mac"),
            (std::vector<Event>{{"Mac caf\xE9", Minutes(2028, 1, 10, 10), 60, 0, ""},
                                {"Mac na\xEFve", Minutes(2028, 1, 11, 10), 60, 0, "Caf\xE9 EUR"}}));
  EXPECT_EQ(TaskEntries(node, "Mac"), (std::vector<Task>{{"Mac \xE9tude", Minutes(2028, 1, 12, 10), 0}}));
}

/* Holidays of a phone and an organiser whose titles "(Holiday) " before
** them cuts to its first 49 characters and "...": from a title of 54, 80
** and 50 characters (64 with the stand-ins of its euro signs) and from a
** description taken for the title, each told with its numbers; a holiday
** of 53 and an appointment of 64 stay whole. PERSONAL after HOLIDAY and
** TRAVEL before it are categories a holiday does not keep; the half hour each
** is timed in the file is told too. */
TEST_F(FilesTest, AHolidayTitleCutByItsPrefixIsTold)
{
  const std::string t53 = "Hol 53 " + std::string(46, 'a'), t54 = "Hol 54 " + std::string(47, 'b'),
                    t80 = "Hol 80 " + std::string(73, 'c'), d58 = "Hol 58 " + std::string(51, 'd'),
                    appointment = "Hol app " + std::string(56, 'e');
  std::string euros = "Hol eu";   // 6 + 7 * 3 + 23 = 50 characters
  for (int i = 0; i < 7; i++) euros += " 5=E2=82=AC";
  euros += std::string(23, 'f');
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN"};
  int hour = 8;
  auto event = [&](const std::string &title, const std::string &category) {
    char start[40], end[40];
    snprintf(start, sizeof(start), "DTSTART:20280301T%02d0000Z", hour);
    snprintf(end, sizeof(end), "DTEND:20280301T%02d3000Z", hour++);
    for (const std::string &l : {std::string("BEGIN:VEVENT"), title, category, std::string(start), std::string(end),
                                 std::string("END:VEVENT")})
      if (!l.empty()) lines.push_back(l);
  };
  event("SUMMARY:" + t53, "CATEGORIES:HOLIDAY");
  event("SUMMARY:" + t54, "CATEGORIES:HOLIDAY");
  event("SUMMARY:" + t80, "CATEGORIES:HOLIDAY;PERSONAL");
  event("SUMMARY;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" + euros, "CATEGORIES:HOLIDAY");
  event("DESCRIPTION:" + d58, "CATEGORIES:TRAVEL;HOLIDAY");
  event("SUMMARY:" + appointment, "CATEGORIES:APPOINTMENT");
  lines.push_back("END:VCALENDAR");
  ASSERT_EQ(ImportFile(Write("holidays.vcs", Joined(lines)), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  std::string stood = "Hol eu";   // with the euro signs' stand-ins
  for (int i = 0; i < 7; i++) stood += " 5EUR";
  stood += std::string(23, 'f');
  ASSERT_EQ(stood.size(), 64u);
  const std::string h = "(Holiday) ", cut54 = h + t54.substr(0, 49) + "...", cut80 = h + t80.substr(0, 49) + "...",
                    cutEuros = h + stood.substr(0, 49) + "...", cut58 = h + d58.substr(0, 49) + "...";
  const std::string how = " was cut to 62 with \"(Holiday) \" before it: its first 49 and \"...\"\n";
  // each is timed in the file: a holiday keeps its days, not its half hour
  auto timed = [](const std::string &title) {
    return "\"" + title + "\": its categories (CATEGORIES) make it a holiday, which keeps the days it covers and "
           "its start time, not its length of 30 minutes\n";
  };
  EXPECT_EQ(prompts.warnings,
            std::vector<std::string>{"These entries were imported with less than the file holds:\n" + timed(h + t53) +
                                     "\"" + cut54 + "\": its title of 54 characters" + how + timed(cut54) +
                                     "\"" + cut80 + "\": its title of 80 characters" + how + timed(cut80) +
                                     "\"" + cutEuros + "\": its title of 50 characters, 64 with the stand-ins for "
                                     "characters the agenda lacks," + how + timed(cutEuros) +
                                     "\"" + cut58 + "\": its title of 58 characters" + how + timed(cut58) +
                                     "\nWhat the agenda has no field for was passed over:\n"
                                     "categories (CATEGORIES): 2 in 2 entries\n"});
  std::vector<std::pair<std::string, U16>> seen;   // title and class, by start
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "", 13574, 13576))
    if (o.title.find("Hol ") != std::string::npos) seen.emplace_back(o.title, o.classId);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, U16>>{
                      {h + t53, 4}, {cut54, 4}, {cut80, 4}, {cutEuros, 4}, {cut58, 4}, {appointment, 0}}));
}

/* What an event keeps: title, start, minutes, reminder, location, class,
** security, importance, tentative mark and description. */
struct Kept {
  std::string title;
  U32 start, duration, reminder;
  std::string location;
  int classId, security, importance, tentative;
  std::string description;
  bool operator==(const Kept &o) const
  {
    return std::tie(title, start, duration, reminder, location, classId, security, importance, tentative, description) ==
           std::tie(o.title, o.start, o.duration, o.reminder, o.location, o.classId, o.security, o.importance,
                    o.tentative, o.description);
  }
};

void PrintTo(const Kept &k, std::ostream *out)
{
  *out << "{" << ::testing::PrintToString(k.title) << ", " << k.start << ", " << k.duration << ", " << k.reminder
       << ", " << ::testing::PrintToString(k.location) << ", class " << k.classId << ", security " << k.security
       << ", importance " << k.importance << ", tentative " << k.tentative << ", "
       << ::testing::PrintToString(k.description) << "}";
}

/* An organiser's, a web calendar's and a phone's entries with the lines
** they write: what the agenda has a field for fills it (an iCalendar
** VALARM that shows or sounds is the reminder), what it has none for is
** counted a line a kind, and a mail alarm's VALARM is named with its line. */
TEST_F(FilesTest, WhatTheAgendaHasNoFieldForIsCountedAndTheRestFilled)
{
  const std::vector<std::string> lines = {
      "BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Office Organiser//EN",
      "BEGIN:VEVENT", "SUMMARY:Pass review", "DTSTART:20290205T090000Z", "DTEND:20290205T100000Z",
      "LOCATION:Room 4", "CATEGORIES:BUSINESS;MEETING", "CLASS:PRIVATE", "PRIORITY:3",
      "ATTENDEE;ROLE=ATTENDEE;STATUS=NEEDS ACTION:Ann <ann@x.example>", "AALARM:20290205T084500Z;;0;",
      "STATUS:CONFIRMED", "TRANSP:0", "URL:http://intranet.example/review", "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Pass offsite", "DTSTART:20290206T120000Z", "DTEND:20290206T130000Z",
      "BEGIN:VALARM", "TRIGGER:-PT15M", "ACTION:DISPLAY", "DESCRIPTION:Reminder", "END:VALARM",
      "TRANSP:1", "STATUS:TENTATIVE", "RESOURCES:Projector;Van", "CATEGORIES:APPOINTMENT;PHONE CALL", "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Pass declined", "DTSTART:20290207T080000Z", "DTEND:20290207T083000Z",
      "STATUS:DECLINED", "MALARM:20290207T074500Z;;;me@x.example", "DALARM:20290207T080000Z",
      "BEGIN:VALARM", "TRIGGER;VALUE=DATE-TIME:20290207T070000Z", "ACTION:EMAIL", "END:VALARM", "END:VEVENT",
      "BEGIN:VTODO", "SUMMARY:Pass report", "DTSTART:20290208T090000Z", "DUE:20290208T170000Z", "PRIORITY:1",
      "CLASS:CONFIDENTIAL", "CATEGORIES:BUSINESS", "STATUS:COMPLETED",
      "BEGIN:VALARM", "ACTION:AUDIO", "TRIGGER;RELATED=START:-PT30M", "END:VALARM", "END:VTODO",
      "END:VCALENDAR"};
  const size_t mailAlarm = std::find(lines.begin(), lines.end(), "ACTION:EMAIL") - lines.begin();   // its BEGIN's line
  ASSERT_EQ(ImportFile(Write("others.vcs", Joined(lines)), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings,
            std::vector<std::string>{
                "The entries were imported; the file has these errors:\nWarning, line " + std::to_string(mailAlarm - 1) +
                ": this block inside the entry is passed over, the entry comes in without it: VALARM\n\n"
                "What the agenda has no field for was passed over:\n"
                "categories (CATEGORIES): 4 in 3 entries\n"
                "mail and program alarms (MALARM, PALARM): 1 in 1 entry\n"
                "reminders at or after their entry's start (AALARM, DALARM): 1 in 1 entry\n"
                "time shown as free (TRANSP): 1 in 1 entry\n"
                "statuses other than tentative or completed (STATUS): 1 in 1 entry\n"
                "web addresses (URL): 1 in 1 entry\n"});
  std::vector<Kept> events;
  EachOccurrence(node, exporttest::kDemo, 1, 17000, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                        const OVIAPI_EventAttendance &at) {
    const std::string title = in.Title[0] ? in.Title : ev.EventTitle;
    if (title.rfind("Pass ", 0) != 0) return;
    VRX_String comment;
    node.db->LorR_EvInstCommentGet(in.xEvInstId, comment);
    events.push_back({title, in.StartTime, in.Duration, at.Reminder.ReminderType ? at.Reminder.ReminderLen : 0,
                      in.Location, ev.ClassId, static_cast<int>(ev.Security), ev.ImportanceLevel, in.AppFlags1 & 1,
                      comment.GetText()});
  });
  std::sort(events.begin(), events.end(), [](const Kept &a, const Kept &b) { return a.start < b.start; });
  EXPECT_EQ(events, (std::vector<Kept>{
                        {"Pass review", Minutes(2029, 2, 5, 9), 60, 15, "Room 4", 0, 2, 2, 0,
                         "\nThe attendees of this event are:\nAnn <ann@x.example>\n"},
                        {"Pass offsite", Minutes(2029, 2, 6, 12), 60, 15, "", 0, 0, 0, 1,
                         "\nThe following resources are required for this event:\nProjector\nVan\n"},
                        {"Pass declined", Minutes(2029, 2, 7, 8), 30, 0, "", 0, 0, 0, 0, ""}}));
  std::vector<std::tuple<std::string, U32, U32, int, int, U32, int>> tasks;   // title, start, due, priority,
                                                                              // security, reminder, completion
  for (auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).rfind("Pass ", 0) == 0)
      tasks.emplace_back(t.second.Description, t.second.TimeMustStart, t.second.TimeDue, t.second.Priority,
                         static_cast<int>(t.second.Security),
                         t.second.ReminderMustStart.ReminderType ? t.second.ReminderMustStart.ReminderLen : 0,
                         static_cast<int>(t.second.CompletionLevel));
  EXPECT_EQ(tasks, (std::vector<std::tuple<std::string, U32, U32, int, int, U32, int>>{
                       {"Pass report", Minutes(2029, 2, 8, 9), Minutes(2029, 2, 8, 17), 1, 3, 30, 100}}));
}

}  // namespace logic_vcs_told_tests
