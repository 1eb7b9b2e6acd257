/* The vCalendar export of the demo node's agendas: the bytes of the file
** (the calendar lines, CR LF ends), the file read back by libical's
** vCalendar reader with the same events, times and attendees, tasks as
** to-dos, and entries the user may not see in detail left out. */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "VRX_Event.h"
#include "VRX_ExportVCalendar.h"
#include "VRX_SharedData.h"
#include "exchange/export/export_env.h"
#include "exchange/export/ical_reader.h"

using namespace exporttest;

namespace {

const long long k1991 = 662688000;   // 1 January 1991 in seconds since 1970

/* What the server holds: the demo agenda's occurrences, read through the
** item cache as the views read them. */
struct Occurrence {
  std::string title;
  long long start, end;
};

struct VCalTest : ::testing::Test {
  DemoNode node;
  Prompts prompts;
  TempDir dir;
  void SetUp() override { SKIP_WITHOUT_NODE(node); }

  /* One participant's export of all entries into a file. */
  U32 Export(const OVIAPI_xItemId &who, const std::string &file, int events = 1, int tasks = 1)
  {
    CExportVCalendar writer(*node.db);
    prompts.files.push_back(file);
    VRX_XItemSet one;
    one.Add(who);
    return writer.OutputEventsAndOrTasks(44940, 24674700, one, events, tasks);
  }
  std::vector<Occurrence> Seen(const OVIAPI_xItemId &who)
  {
    std::vector<Occurrence> out;
    VRX_XEventMap map(0);
    node.db->GetSharedData()->Download(who, 1, 17000, map, 1);
    OVIAPI_xEvInstAttId id;
    VRX_Event *e = nullptr;
    for (bool more = map.GetFirst(id, e); more; more = map.GetNext(id, e)) {
      OVIAPI_Event ev;
      OVIAPI_EventInstance in;
      e->Get(&ev, &in, nullptr);
      unsigned short view = 0, modify = 0;
      e->GetAccessRights(*node.db->GetSharedData(), &view, &modify);
      if (view != 3) continue;
      out.push_back({in.Title[0] ? in.Title : ev.EventTitle, in.StartTime * 60LL + k1991,
                     (in.StartTime + in.Duration) * 60LL + k1991});
    }
    return out;
  }
};

std::vector<std::string> Lines(const std::string &text)
{
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      out.push_back(text.substr(at));
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

TEST_F(VCalTest, TheFileHasTheCalendarLinesAndCrLfEnds)
{
  node.SignIn(300, "demo");
  const std::string file = dir.File("demo.vcs");
  ASSERT_EQ(Export(kDemo, file), 0u);
  const std::string text = FileText(file);
  ASSERT_FALSE(text.empty());
  // every line ends with CR LF: no LF without its CR, nothing after the last
  for (size_t i = 0; i < text.size(); i++)
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
    }
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "BEGIN:VCALENDAR");
  EXPECT_EQ(lines[1], "PRODID:-//Harvelin Calendar");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  const auto version = std::find(lines.begin(), lines.end(), "VERSION:1.0");
  const auto first = std::find(lines.begin(), lines.end(), "BEGIN:VEVENT");
  ASSERT_NE(version, lines.end());
  ASSERT_NE(first, lines.end());
  EXPECT_LT(version, first) << "VERSION comes before the entries";
  const auto todo = std::find(lines.begin(), lines.end(), "BEGIN:VTODO");
  ASSERT_NE(todo, lines.end()) << text;
  EXPECT_LT(first, todo) << "the VEVENT blocks come before the VTODO blocks";
}

TEST_F(VCalTest, LibicalReadsTheSameEventsTimesAndAttendees)
{
  node.SignIn(300, "demo");
  const std::string file = dir.File("demo.vcs");
  ASSERT_EQ(Export(kDemo, file), 0u);
  const icaltest::ReadCalendar read = icaltest::ReadVcs(FileText(file));
  ASSERT_TRUE(read.ok) << read.error;
  std::multiset<std::tuple<std::string, long long, long long>> expected, got;
  for (const Occurrence &o : Seen(kDemo)) expected.insert({o.title, o.start, o.end});
  for (const icaltest::ReadEvent &e : read.events) got.insert({e.summary, e.start, e.end});
  EXPECT_EQ(got, expected);
  EXPECT_GE(read.events.size(), 10u);
  // the sprint planning's attendees, as the seed invites them
  const auto planning = std::find_if(read.events.begin(), read.events.end(),
                                     [](const icaltest::ReadEvent &e) { return e.summary == "Sprint planning"; });
  ASSERT_NE(planning, read.events.end());
  std::vector<std::string> people = planning->attendees;
  std::sort(people.begin(), people.end());
  const std::vector<std::string> seeded = {"Alice Liddell", "Bob Builder", "Demo User", "Nina"};
  ASSERT_EQ(people.size(), 4u) << ::testing::PrintToString(people);
  for (size_t i = 0; i < 3; i++) EXPECT_NE(people[i].find(seeded[i]), std::string::npos) << people[i];
  EXPECT_NE(people[3].find(seeded[3]), std::string::npos) << people[3];
  // the tasks, as to-dos
  std::vector<std::string> todos = read.todoSummaries;
  std::sort(todos.begin(), todos.end());
  EXPECT_EQ(todos, (std::vector<std::string>{"Book the team dinner", "Check Bob's expenses",
                                             "Write the release notes"}));
}

TEST_F(VCalTest, OnlyTheTasksFlagWritesTheTasksAlone)
{
  node.SignIn(300, "demo");
  const std::string file = dir.File("tasks.vcs");
  ASSERT_EQ(Export(kDemo, file, 0, 1), 0u);
  const icaltest::ReadCalendar read = icaltest::ReadVcs(FileText(file));
  ASSERT_TRUE(read.ok) << read.error << FileText(file);
  EXPECT_TRUE(read.events.empty());
  EXPECT_EQ(read.todos, 3);
}

TEST_F(VCalTest, EntriesTheUserMayNotSeeInDetailAreLeftOut)
{
  // alice sees the details of bob's meetings she attends, only the times of
  // his one-to-one with demo and of his walk-through
  node.SignIn(301, "alice");
  const std::string file = dir.File("bob.vcs");
  std::multiset<std::string> visible;
  for (const Occurrence &o : Seen(kBob)) visible.insert(o.title);
  ASSERT_FALSE(visible.empty());
  ASSERT_EQ(visible.count("One-to-one with Bob"), 0u);
  ASSERT_EQ(Export(kBob, file, 1, 0), 0u);
  const icaltest::ReadCalendar read = icaltest::ReadVcs(FileText(file));
  ASSERT_TRUE(read.ok) << read.error;
  std::multiset<std::string> written;
  for (const icaltest::ReadEvent &e : read.events) written.insert(e.summary);
  EXPECT_EQ(written, visible);
  EXPECT_EQ(FileText(file).find("One-to-one"), std::string::npos);
}

TEST_F(VCalTest, EveryEntryHiddenIsNothingToExportAndLeavesNoFile)
{
  // carol's one entry is demo's interview, of which alice sees the time only
  node.DeleteHolidays();
  node.SignIn(301, "alice");
  const std::string file = dir.File("carol.vcs");
  std::ofstream(file) << "kept\n";
  EXPECT_EQ(Export(OVIAPI_xItemId{303, 12}, file, 1, 1), 3u);
  EXPECT_EQ(FileText(file), "kept\n");
  EXPECT_TRUE(prompts.alerts.empty()) << "the stream itself was sound";
}

TEST_F(VCalTest, ClipboardFormWritesOneEntryIntoTheStream)
{
  node.SignIn(300, "demo");
  VRX_XEventMap map(0);
  node.db->GetSharedData()->Download(kDemo, 1, 17000, map, 1);
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  ASSERT_TRUE(map.GetFirst(id, event));
  std::ostringstream out;
  CExportVCalendar writer(*node.db, out);
  EXPECT_STREQ(writer.GetExtension().GetText(), ".vcs");
  EXPECT_EQ(writer.OutputOneEvent(event), 0u);
  EXPECT_TRUE(prompts.initials.empty());
  const std::vector<std::string> lines = Lines(out.str());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "BEGIN:VCALENDAR");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "BEGIN:VEVENT"), 1);
}

}  // namespace
