/* Files the agenda cannot take whole: a series whose every date is
** excluded is left out and named, a description of any length comes in
** whole or cut to what the agenda holds and the entry is named; and our
** own .vcs of every kind of entry we write, imported, exported and
** imported again, gives the same entries every time. */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/export/ical_reader.h"
#include "exchange/import/files_fixture.h"
#include "support/vobject_reader.h"
#include "vcalintext.h"

namespace logic_vcs_trips_tests {

using namespace importtest;

std::string Stamp(U32 minutes)
{
  const time_t t = static_cast<time_t>(k1991 + static_cast<long long>(minutes) * 60);
  char text[32];
  struct tm tm;
  gmtime_r(&t, &tm);
  strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &tm);
  return text;
}

/* A text of n characters, its lines 60 long, no blank at either end. */
std::string Long(size_t n, char letter)
{
  std::string s;
  for (size_t i = 0; i < n; i++) s += i % 61 == 60 ? '\n' : static_cast<char>(letter + i % 7);
  if (!s.empty() && s.back() == '\n') s.back() = letter;
  return s;
}

/* A DESCRIPTION line of the text: on one line, or quoted-printable with a
** soft line break every 70 characters (one logical line). */
std::string DescriptionLine(const std::string &text, bool qp)
{
  if (!qp) {
    std::string line = "DESCRIPTION:";
    for (char c : text) line += c == '\n' ? ' ' : c;
    return line;
  }
  std::string line = "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:";
  size_t column = 0;
  for (char c : text) {
    if (column >= 70) line += "=\r\n", column = 0;
    line += c == '\n' ? std::string("=0D=0A") : std::string(1, c);
    column++;
  }
  return line;
}

/* One file line per piece, CR LF ended. */
std::string Lines(const std::vector<std::string> &lines)
{
  std::string out;
  for (const std::string &l : lines) out += l + "\r\n";
  return out;
}

using TripsTest = FilesTest;

/* An event, a series whose every date is in its EXDATE list, an event and
** a to-do: the three come in, the series is named with its reason; the
** same for a repeating to-do without a date. */
TEST_F(TripsTest, ASeriesWhoseEveryDateIsExcludedIsLeftOutAndNamed)
{
  const U32 at = (kFirstDay + 7) * 1440 + 600;
  const std::string file = Write("cancelled.vcs", Lines({
      "BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN",
      "BEGIN:VEVENT", "SUMMARY:Trip before", "DTSTART:" + Stamp(at - 1440), "DTEND:" + Stamp(at - 1380), "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Cancelled course", "DTSTART:" + Stamp(at), "DTEND:" + Stamp(at + 90),
      "RRULE:W1 #3", "EXDATE:" + Stamp(at) + ";" + Stamp(at + 7 * 1440), "EXDATE:" + Stamp(at + 14 * 1440),
      "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Trip after", "DTSTART:" + Stamp(at + 1440), "DTEND:" + Stamp(at + 1500), "END:VEVENT",
      "BEGIN:VTODO", "SUMMARY:Trip task", "DUE:" + Stamp(at + 2000), "END:VTODO",
      "BEGIN:VTODO", "SUMMARY:Cancelled checks", "DTSTART:" + Stamp(at), "RRULE:D1 #2",
      "EXDATE:" + Stamp(at) + ";" + Stamp(at + 1440), "END:VTODO",
      "END:VCALENDAR"}));
  ASSERT_EQ(ImportFile(file, exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  ASSERT_EQ(prompts.warnings.size(), 1u);
  const std::string &told = prompts.warnings[0];
  EXPECT_NE(told.find("2 entries of the file were not imported"), std::string::npos) << told;
  EXPECT_NE(told.find("\"Cancelled course\": every date of its series is excluded"), std::string::npos) << told;
  EXPECT_NE(told.find("\"Cancelled checks\": every date of its series is excluded"), std::string::npos) << told;
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Trip")), (std::vector<std::string>{"Trip before", "Trip after"}));
  EXPECT_EQ(Seen(node, exporttest::kDemo, "Cancelled").size(), 0u);
  std::vector<std::string> tasks;
  for (auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).find("Trip") == 0 || std::string(t.second.Description).find("Cancelled") == 0)
      tasks.push_back(t.second.Description);
  EXPECT_EQ(tasks, std::vector<std::string>{"Trip task"});
}

/* A description of every length, on one line and quoted-printable with
** soft line breaks, in an event and a to-do between two entries: it comes
** in whole up to what the agenda holds, else cut to it and named; the
** entries around it come in. */
TEST_F(TripsTest, ADescriptionOfEveryLengthComesInWholeOrCutAndTold)
{
  U16 day = static_cast<U16>(kFirstDay);
  for (size_t n : {0u, 1u, 64u, 65u, 1000u, 32762u, 32763u, 32764u, 32766u, 32767u, 40000u, 65498u, 65535u, 65536u,
                   70000u}) {
    for (bool qp : {false, true}) {
      const std::string tag = std::to_string(n) + (qp ? " qp" : "");
      const std::string text = Long(n, 'a');
      const U32 at = day * 1440u + 600;
      const std::string file = Write("long.vcs", Lines({
          "BEGIN:VCALENDAR", "VERSION:1.0",
          "BEGIN:VEVENT", "SUMMARY:Before " + tag, "DTSTART:" + Stamp(at), "DTEND:" + Stamp(at + 30), "END:VEVENT",
          "BEGIN:VEVENT", "SUMMARY:Long " + tag, DescriptionLine(text, qp), "DTSTART:" + Stamp(at + 60),
          "DTEND:" + Stamp(at + 90), "END:VEVENT",
          "BEGIN:VTODO", "SUMMARY:Long task " + tag, DescriptionLine(text, qp), "DUE:" + Stamp(at + 120), "END:VTODO",
          "BEGIN:VEVENT", "SUMMARY:After " + tag, "DTSTART:" + Stamp(at + 180), "DTEND:" + Stamp(at + 210),
          "END:VEVENT",
          "END:VCALENDAR"}));
      ASSERT_EQ(ImportFile(file, exporttest::kDemo), 1) << tag;
      EXPECT_TRUE(prompts.errors.empty()) << tag << ": " << prompts.errors[0];
      // the value as the file holds it: a line break of the one-line form is a blank
      std::string want = qp ? text : DescriptionLine(text, false).substr(12);
      // whole when it fits (32,766 characters, as long as a cut one), else
      // its first 32,763 and "..."
      const bool cut = want.size() > 32766;
      if (cut) want = want.substr(0, 32763) + "...";
      const std::string event = EventComment(exporttest::kDemo, "Long " + tag, day),
                        task = TaskComment(exporttest::kDemo, "Long task " + tag);
      EXPECT_EQ(event.size(), want.size()) << tag;
      EXPECT_TRUE(event == want) << tag;
      EXPECT_EQ(task.size(), want.size()) << tag;
      EXPECT_TRUE(task == want) << tag;
      EXPECT_EQ(Seen(node, exporttest::kDemo, "Before " + tag, day, static_cast<U16>(day + 2)).size(), 1u) << tag;
      EXPECT_EQ(Seen(node, exporttest::kDemo, "After " + tag, day, static_cast<U16>(day + 2)).size(), 1u) << tag;
      if (!cut) {
        EXPECT_TRUE(prompts.warnings.empty()) << tag << ": " << prompts.warnings[0];
        day++;
        continue;
      }
      ASSERT_EQ(prompts.warnings.size(), 1u) << tag;
      const std::string &told = prompts.warnings[0];
      const std::string of = "of " + std::to_string(n) + " characters was cut to 32766: its first 32763 and \"...\"\n";
      EXPECT_NE(told.find("\"Long " + tag + "\": its description " + of), std::string::npos) << told;
      EXPECT_NE(told.find("\"Long task " + tag + "\": its description " + of), std::string::npos) << told;
      EXPECT_EQ(told.find("were not imported"), std::string::npos) << told;
      day++;
    }
  }
}

/* A SUMMARY longer than the title field: the entry comes in under the cut
** title and is named, with the characters the file holds and those the
** title keeps; a phone's title of 64 characters of which seven are euro
** signs is cut by their stand-ins; the entries between come in whole. */
TEST_F(TripsTest, ATitleLongerThanItsFieldIsCutAndTold)
{
  const U32 at = (kFirstDay + 3) * 1440 + 600;
  const std::string title(300, 't'), whole = "Whole " + std::string(58, 'w');
  std::string euros = "Prices";
  for (int i = 0; i < 7; i++) euros += " 5=E2=82=AC";   // " 5" and the euro sign in UTF-8
  euros += std::string(64 - 6 - 7 * 3, 'e');
  const std::string file = Write("title.vcs", Lines({
      "BEGIN:VCALENDAR", "VERSION:1.0",
      "BEGIN:VEVENT", "SUMMARY:Cut " + title, "DTSTART:" + Stamp(at), "DTEND:" + Stamp(at + 30), "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:" + whole, "DTSTART:" + Stamp(at + 60), "DTEND:" + Stamp(at + 90), "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" + euros, "DTSTART:" + Stamp(at + 120),
      "DTEND:" + Stamp(at + 150), "END:VEVENT",
      "BEGIN:VTODO", "SUMMARY:Cut task " + title, "DUE:" + Stamp(at + 120), "END:VTODO",
      "END:VCALENDAR"}));
  ASSERT_EQ(ImportFile(file, exporttest::kDemo), 1);
  ASSERT_EQ(prompts.warnings.size(), 1u);
  std::string stood = "Prices";   // the title with the euro signs' stand-ins
  for (int i = 0; i < 7; i++) stood += " 5EUR";
  stood += std::string(64 - 6 - 7 * 3, 'e');
  ASSERT_EQ(stood.size(), 78u);
  const std::string cutEvent = ("Cut " + title).substr(0, 60) + "...", cutTask = ("Cut task " + title).substr(0, 124) + "...",
                    cutEuros = stood.substr(0, 60) + "...";
  EXPECT_EQ(prompts.warnings[0],
            "These entries were imported with less than the file holds:\n"
            "\"" + cutEvent + "\": its title of 304 characters was cut to 63: its first 60 and \"...\"\n"
            "\"" + cutEuros + "\": its title of 64 characters, 78 with the stand-ins for characters the agenda lacks, "
            "was cut to 63: its first 60 and \"...\"\n"
            "\"" + cutTask + "\": its title of 309 characters was cut to 127: its first 124 and \"...\"\n");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "", kFirstDay + 3, kFirstDay + 6)),
            (std::vector<std::string>{cutEvent, whole, cutEuros}));
  std::vector<std::string> tasks;
  for (auto &t : TasksOf(node, exporttest::kDemo))
    if (std::string(t.second.Description).rfind("Cut", 0) == 0) tasks.push_back(t.second.Description);
  EXPECT_EQ(tasks, std::vector<std::string>{cutTask});
}

/* A phone's description of 32,760 characters of which ten are euro signs
** becomes 32,780 with their stand-ins: cut, and told with both counts. */
TEST_F(TripsTest, ADescriptionLongerByItsStandInsIsCutAndTold)
{
  const U32 at = (kFirstDay + 9) * 1440 + 600;
  std::string typed;
  for (int i = 0; i < 10; i++) typed += "5=E2=82=AC ";   // 3 characters in the file, 5 with "EUR"
  typed += std::string(32760 - 30, 'd');
  const std::string file = Write("euros.vcs", Lines({
      "BEGIN:VCALENDAR", "VERSION:1.0",
      "BEGIN:VEVENT", "SUMMARY:Price list", "DESCRIPTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" + typed,
      "DTSTART:" + Stamp(at), "DTEND:" + Stamp(at + 30), "END:VEVENT",
      "END:VCALENDAR"}));
  ASSERT_EQ(ImportFile(file, exporttest::kDemo), 1);
  ASSERT_EQ(prompts.warnings.size(), 1u);
  EXPECT_EQ(prompts.warnings[0], "These entries were imported with less than the file holds:\n"
                                 "\"Price list\": its description of 32760 characters, 32780 with the stand-ins for "
                                 "characters the agenda lacks, was cut to 32766: its first 32763 and \"...\"\n");
  std::string stood;
  for (int i = 0; i < 10; i++) stood += "5EUR ";
  stood += std::string(32760 - 30, 'd');
  const std::string comment = EventComment(exporttest::kDemo, "Price list", static_cast<U16>(kFirstDay + 9));
  EXPECT_EQ(comment.size(), 32766u);
  EXPECT_TRUE(comment == stood.substr(0, 32763) + "...");
}

/* A phone's series without an end (daily, weekly on two days, monthly,
** yearly) come in cut to the dates the import makes, each named
** with the number of its dates that came in; a series whose count the
** import makes whole, and one whose excluded dates lie in what is cut,
** between them. */
TEST_F(TripsTest, ASeriesCutToTheImportsMostIsNamedWithItsDates)
{
  const U32 at = (kFirstDay + 12) * 1440 + 600;   // a Wednesday
  const struct {
    const char *title, *rule;
    const char *exdate;   // the excluded date, or null
    U32 dates;            // made
    bool cut;
  } series[] = {
      {"Daily pills", "D1 #0", nullptr, 60, true},
      {"Daily with a count", "D1 #45", nullptr, 45, false},
      {"Daily one off", "D1 #0", "+3", 59, true},
      {"Gym", "W1 WE FR #0", nullptr, 52, true},
      {"Rent", "MD1 #0", nullptr, 24, true},
      // from November 2034: the import makes no date after 2036
      {"Birthday", "YM1 #0", nullptr, 2, true},
  };
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN"};
  for (const auto &s : series) {
    for (const std::string &l : {std::string("BEGIN:VEVENT"), "SUMMARY:" + std::string(s.title), "DTSTART:" + Stamp(at),
                                 "DTEND:" + Stamp(at + 30), "RRULE:" + std::string(s.rule)})
      lines.push_back(l);
    if (s.exdate) lines.push_back("EXDATE:" + Stamp(at + 3 * 1440));
    lines.push_back("END:VEVENT");
  }
  lines.push_back("END:VCALENDAR");
  ASSERT_EQ(ImportFile(Write("series.vcs", Lines(lines)), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  ASSERT_EQ(prompts.warnings.size(), 1u);
  std::string told = "These entries were imported with less than the file holds:\n";
  for (const auto &s : series)
    if (s.cut)
      told += "\"" + std::string(s.title) + "\": its series goes on past what the import makes of a series: " +
              std::to_string(s.dates) + " of its dates came in\n";
  EXPECT_EQ(prompts.warnings[0], told);
  for (const auto &s : series) {
    const auto seen = Seen(node, exporttest::kDemo, s.title, kFirstDay + 12, 17000);
    std::vector<Occurrence> same;
    for (const Occurrence &o : seen)
      if (o.title == s.title) same.push_back(o);
    EXPECT_EQ(same.size(), s.dates) << s.title;
    ASSERT_FALSE(same.empty()) << s.title;
    EXPECT_EQ(same.front().start, at) << s.title;
    for (const Occurrence &o : same) EXPECT_EQ(o.duration, 30u) << s.title;
  }
}

/* What a trip keeps of an entry. */
struct Kept {
  std::string title, location, description;
  bool operator==(const Kept &o) const
  {
    return title == o.title && location == o.location && description == o.description;
  }
  bool operator<(const Kept &o) const
  {
    return title != o.title ? title < o.title : location != o.location ? location < o.location : description < o.description;
  }
};

void PrintTo(const Kept &k, std::ostream *out)
{
  *out << "{" << ::testing::PrintToString(k.title) << ", " << ::testing::PrintToString(k.location) << ", "
       << ::testing::PrintToString(k.description) << "}";
}

/* The VEVENT and VTODO blocks of a file without their UID lines. */
std::multiset<std::string> Blocks(const std::string &text)
{
  std::multiset<std::string> out;
  std::string block;
  bool in = false;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    if (line == "BEGIN:VEVENT" || line == "BEGIN:VTODO") in = true, block.clear();
    if (!in || line.rfind("UID:", 0) == 0) continue;
    block += line + "\n";
    if (line == "END:VEVENT" || line == "END:VTODO") out.insert(block), in = false;
  }
  return out;
}

struct OwnFileTest : TripsTest {
  std::vector<OVIAPI_xEvendId> originals;   // demo's events, which Bob attends
  /* The entries of the days written that the agenda owns, by start. */
  std::multimap<U32, Kept> EntriesOf(const OVIAPI_xItemId &who)
  {
    std::multimap<U32, Kept> out;
    EachOccurrence(node, who, kFirstDay, kFirstDay + 100, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                               const OVIAPI_EventAttendance &) {
      VRX_String comment;
      node.db->LorR_EvInstCommentGet(in.xEvInstId, comment);
      out.insert({in.StartTime, {in.Title[0] ? in.Title : ev.EventTitle, in.Location, comment.GetText()}});
    });
    for (auto &t : TasksOf(node, who)) {
      if (t.second.TimeMustStart < kFirstDay * 1440) continue;
      VRX_String comment;
      node.db->TaskCommentGetAndRetry(&t.first, comment);
      out.insert({t.second.TimeMustStart, {t.second.Description, "task", comment.GetText()}});
    }
    return out;
  }
  void WriteEvent(U32 at, const std::string &title, const char *description, bool room)
  {
    originals.push_back(room ? MakeEvent(at, title, description, {exporttest::kDemo, exporttest::kBob, kRoom1})
                             : MakeEvent(at, title, description, {exporttest::kDemo, exporttest::kBob}));
  }
  void WriteTask(U32 at, const std::string &title, const char *description)
  {
    MakeTask(at, at + 300, title, description);
  }
};

/* demo's events (attended by Bob, some with a room) and tasks, with empty,
** blank, full-length and plain titles and descriptions with and without a
** last line break, exported; the file imported into Bob's agenda,
** exported, imported again and exported again: the second import brings
** every title and description as the first made it, and the third file is
** the second's, twice. */
TEST_F(OwnFileTest, OurOwnFileComesBackTheSameOnEveryTrip)
{
  const char *descriptions[] = {nullptr, "One line", "First line\nsecond line", "Ends in a break\n"};
  const std::string titles[] = {"", "   ", std::string("Full ") + std::string(59, 'f'), "Plain"};
  const std::string taskTitles[] = {"", "  ", std::string("Full task ") + std::string(118, 'f'), "Plain task"};
  std::map<U32, Kept> written;
  std::set<U32> rooms;   // the events with a room
  U32 at = kFirstDay * 1440 + 600;
  for (const std::string &title : titles)
    for (const char *description : descriptions)
      for (bool room : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(WriteEvent(at, title, description, room));
        written[at] = {title, "", description ? description : ""};
        if (room) rooms.insert(at);
        at += 1440;
      }
  for (const std::string &title : taskTitles)
    for (const char *description : descriptions) {
      ASSERT_NO_FATAL_FAILURE(WriteTask(at, title, description));
      written[at] = {title, "task", description ? description : ""};
      at += 1440;
    }
  const U32 from = kFirstDay * 1440, to = (kFirstDay + 100) * 1440;
  const std::string first = dir.File("first.vcs"), second = dir.File("second.vcs"), third = dir.File("third.vcs");
  ASSERT_EQ(ExportAgenda(first, exporttest::kDemo, from, to, 1, 1), 0u);
  const std::string firstText = FileText(first);
  // an empty title is an empty SUMMARY; the last line break is written
  EXPECT_NE(firstText.find("\r\nSUMMARY:\r\n"), std::string::npos) << firstText;
  EXPECT_NE(firstText.find("DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Ends in a break=0D=0A\r\n"), std::string::npos);
  // which libical's reader and python3-vobject read as empty titles
  // (libical drops the blanks of a blank title, as our import does), each
  // with its priority
  const icaltest::ReadCalendar read = icaltest::ReadVcs(firstText);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.events.size(), 32u);
  EXPECT_EQ(read.todoEntries.size(), 16u);
  std::vector<icaltest::ReadEvent> readEntries = read.events;
  readEntries.insert(readEntries.end(), read.todoEntries.begin(), read.todoEntries.end());
  for (const icaltest::ReadEvent &e : readEntries) {
    const auto w = written.find(static_cast<U32>((e.start - k1991) / 60));
    ASSERT_NE(w, written.end()) << e.summary;
    const std::string &title = w->second.title;
    EXPECT_EQ(e.summary, title.find_first_not_of(' ') == std::string::npos ? "" : title) << firstText;
    EXPECT_EQ(e.priority, w->second.location == "task" ? -1 : 1) << title;
  }
  std::vector<std::string> lines;
  std::string output;
  const vobjecttest::Result vread = vobjecttest::Read("vcal", first, lines, output);
  ASSERT_NE(vread, vobjecttest::kRefused) << output;
  if (vread == vobjecttest::kRead) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "VEVENT.SUMMARY|"), 8) << output;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "VTODO.SUMMARY|"), 4) << output;
  }

  node.SignIn(302, "bob");
  ASSERT_EQ(ImportFile(first, exporttest::kBob), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  // demo's events gone, Bob's agenda holds what the import made
  node.SignIn(300, "demo");
  for (const OVIAPI_xEvendId &id : originals) node.db->EventDelete(id);
  node.SignIn(302, "bob");
  const std::multimap<U32, Kept> once = EntriesOf(exporttest::kBob);
  ASSERT_EQ(once.size(), written.size());
  for (const auto &w : written) {
    const Kept &got = once.find(w.first)->second;
    // blanks at either end of a value are not read
    EXPECT_EQ(got.title, w.second.title.find_first_not_of(' ') == std::string::npos ? "" : w.second.title);
    // the description first, then the file's attendees and room as text
    const std::string &d = w.second.description;
    EXPECT_EQ(got.description.rfind(d, 0), 0u) << got.description;
    if (w.second.location != "task")
      EXPECT_EQ(got.description.substr(d.size()),
                std::string(d.empty() ? "" : "\n") + "\nThe attendees of this event are:\nDemo User\nBob Builder\n" +
                    (rooms.count(w.first) ? "\nThe following resources are required for this event:\nMeeting room 1\n"
                                          : ""))
          << got.description;
    else
      EXPECT_EQ(got.description, d);
  }

  ASSERT_EQ(ExportAgenda(second, exporttest::kBob, from, to, 1, 1), 0u);
  ASSERT_EQ(ImportFile(second, exporttest::kBob), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  const std::multimap<U32, Kept> twice = EntriesOf(exporttest::kBob);
  ASSERT_EQ(twice.size(), 2 * once.size());
  for (const auto &o : once) {
    auto range = twice.equal_range(o.first);
    std::vector<Kept> both;
    for (auto i = range.first; i != range.second; ++i) both.push_back(i->second);
    EXPECT_EQ(both, (std::vector<Kept>{o.second, o.second})) << "at " << o.first;
  }

  ASSERT_EQ(ExportAgenda(third, exporttest::kBob, from, to, 1, 1), 0u);
  std::multiset<std::string> doubled;
  for (const std::string &b : Blocks(FileText(second))) doubled.insert(b), doubled.insert(b);
  EXPECT_EQ(Blocks(FileText(third)), doubled);
}

/* A phone's untitled events and to-dos with their priorities, imported
** and exported again: libical's reader and python3-vobject read each of our
** re-exported untitled entries as untitled, with its priority, and our own
** import reads them so too. */
TEST_F(OwnFileTest, OurReExportedUntitledEntriesAreUntitledToEveryReader)
{
  const U32 at = (kFirstDay + 200) * 1440 + 600, day = 1440;
  const std::string file = Write("untitled.vcs", Lines({
      "BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN",
      "BEGIN:VEVENT", "SUMMARY:", "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Bring the=0D=0Afigures",
      "DTSTART:" + Stamp(at), "DTEND:" + Stamp(at + 60), "PRIORITY:2", "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:", "DTSTART:" + Stamp(at + day), "DTEND:" + Stamp(at + day + 30), "PRIORITY:1",
      "END:VEVENT",
      "BEGIN:VEVENT", "SUMMARY:Titled between", "DTSTART:" + Stamp(at + 2 * day), "DTEND:" + Stamp(at + 2 * day + 90),
      "PRIORITY:3", "END:VEVENT",
      "BEGIN:VTODO", "SUMMARY:", "DESCRIPTION:Call back", "DTSTART:" + Stamp(at + 3 * day),
      "DUE:" + Stamp(at + 3 * day + 120), "PRIORITY:2", "END:VTODO",
      "BEGIN:VTODO", "SUMMARY:", "DTSTART:" + Stamp(at + 4 * day), "DUE:" + Stamp(at + 4 * day + 120), "PRIORITY:1",
      "END:VTODO",
      "END:VCALENDAR"}));
  // by start: title, priority (an event's importance and one), description,
  // minutes of an event or to the due time of a task
  using Entry = std::tuple<std::string, int, std::string, U32>;
  auto entries = [&](const OVIAPI_xItemId &who) {
    std::map<U32, Entry> out;
    EachOccurrence(node, who, kFirstDay + 200, kFirstDay + 206, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                                     const OVIAPI_EventAttendance &) {
      VRX_String comment;
      node.db->LorR_EvInstCommentGet(in.xEvInstId, comment);
      out[in.StartTime] = Entry{in.Title[0] ? in.Title : ev.EventTitle, ev.ImportanceLevel + 1, comment.GetText(),
                                in.Duration};
    });
    for (auto &t : TasksOf(node, who)) {
      if (t.second.TimeMustStart < at) continue;
      VRX_String comment;
      node.db->TaskCommentGetAndRetry(&t.first, comment);
      out[t.second.TimeMustStart] = Entry{t.second.Description, t.second.Priority, comment.GetText(),
                                          t.second.TimeDue - t.second.TimeMustStart};
    }
    return out;
  };
  const std::map<U32, Entry> phone = {{at, {"", 2, "Bring the\nfigures", 60}},
                                      {at + day, {"", 1, "", 30}},
                                      {at + 2 * day, {"Titled between", 3, "", 90}},
                                      {at + 3 * day, {"", 2, "Call back", 120}},
                                      {at + 4 * day, {"", 1, "", 120}}};
  ASSERT_EQ(ImportFile(file, exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  EXPECT_EQ(entries(exporttest::kDemo), phone);

  const std::string again = dir.File("again.vcs");
  ASSERT_EQ(ExportAgenda(again, exporttest::kDemo, at - day, at + 6 * day, 1, 1), 0u);
  const std::string text = FileText(again);
  const icaltest::ReadCalendar read = icaltest::ReadVcs(text);
  ASSERT_TRUE(read.ok) << read.error << "\n" << text;
  std::vector<icaltest::ReadEvent> both = read.events;
  both.insert(both.end(), read.todoEntries.begin(), read.todoEntries.end());
  ASSERT_EQ(both.size(), phone.size()) << text;
  for (const icaltest::ReadEvent &e : both) {
    const auto p = phone.find(static_cast<U32>((e.start - k1991) / 60));
    ASSERT_NE(p, phone.end()) << e.summary;
    EXPECT_EQ(e.summary, std::get<0>(p->second)) << text;
    EXPECT_EQ(e.priority, std::get<1>(p->second)) << text;
  }
  std::vector<std::string> lines;
  std::string output;
  const vobjecttest::Result vread = vobjecttest::Read("vcal", again, lines, output);
  SKIP_WITHOUT_VOBJECT(vread);
  ASSERT_EQ(vread, vobjecttest::kRead) << output;
  // one component's lines follow one another: its title, then its priority
  std::multiset<std::pair<std::string, std::string>> titled;   // SUMMARY line, PRIORITY line
  std::string summary;
  for (const std::string &l : lines) {
    if (l.find(".SUMMARY|") != std::string::npos) summary = l;
    if (l.find(".PRIORITY|") != std::string::npos) titled.insert({summary, l}), summary = "<none>";
  }
  EXPECT_EQ(titled, (std::multiset<std::pair<std::string, std::string>>{
                        {"VEVENT.SUMMARY|", "VEVENT.PRIORITY|2"},
                        {"VEVENT.SUMMARY|", "VEVENT.PRIORITY|1"},
                        {"VEVENT.SUMMARY|Titled between", "VEVENT.PRIORITY|3"},
                        {"VTODO.SUMMARY|", "VTODO.PRIORITY|2"},
                        {"VTODO.SUMMARY|", "VTODO.PRIORITY|1"}}))
      << output;

  // and our own import: Bob's agenda gets the same entries, the attendees
  // of the events added to their descriptions
  node.SignIn(302, "bob");
  ASSERT_EQ(ImportFile(again, exporttest::kBob), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  std::map<U32, Entry> bob = phone;
  for (U32 start : {at, at + day, at + 2 * day}) {
    std::string &description = std::get<2>(bob[start]);
    description += std::string(description.empty() ? "" : "\n") + "\nThe attendees of this event are:\nDemo User\n";
  }
  EXPECT_EQ(entries(exporttest::kBob), bob);
}

}  // namespace logic_vcs_trips_tests
