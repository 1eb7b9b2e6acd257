/* The vCalendar engine against the demo node: the entries of a text made
** in the agenda and seen by the item cache; an entry the reader cannot take
** left out and told; the kind and range selection (both ends included, a to-do
** without a start always wanted, no to-dos for a resource); the review hook
** and its cancel; a text without VERSION read as 1.0; and a creation that
** fails part-way, reported with what was made and what failed. */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <map>
#include <sstream>

#include "VRX_Except.h"
#include "VRX_ImportVCalendar.h"
#include "exchange/import/import_env.h"

namespace logic_engine_tests {

using namespace importtest;

const char kNoValid[] = "There are no valid entries to import";

/* The engine with the review hook answered by the test. */
struct Engine : VRX_ImportVCalendar {
  std::function<int(Engine &)> review = [](Engine &) { return 1; };
  int reviewed = 0;
  int failAt = 0;   // the creation call that fails (from 1), 0 none; -1 every call
  ERRCODE failWith = 95768;
  int skipAt = 0;   // the creation call that makes nothing, 0 none
  int calls = 0;
  void AddToCalendar(OVIAPI_xItemId &target, S16 offset, VCAL_HLIST_STRUCT &lists) override
  {
    if (++calls == failAt || failAt < 0) VRX_Except::ThrowServiceError("test", 1, failWith);
    if (calls == skipAt) return;
    VRX_ImportVCalendar::AddToCalendar(target, offset, lists);
  }
  using VRX_ImportVCalendar::VRX_ImportVCalendar;
  int FilterEntries() override
  {
    reviewed++;
    return review(*this);
  }
};

struct EngineTest : ::testing::Test {
  DemoNode node;
  Prompts prompts;
  VRX_XItemMap agendas;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
    agendas.Add(node.db->GetCurrentItemId(), node.db->GetCurrentItem());
  }
  int failAt = 0, skipAt = 0;
  ERRCODE failWith = 95768;
  int Import(const std::string &text, Engine *&out, std::function<int(Engine &)> review = nullptr, int events = 1,
             int tasks = 1, U32 from = kTransferAllFrom, U32 to = kTransferAllTo)
  {
    std::istringstream in(text);
    static std::unique_ptr<Engine> kept;
    kept.reset(new Engine(*node.db, in, agendas, events, tasks, from, to));
    if (review) kept->review = review;
    kept->failAt = failAt;
    kept->failWith = failWith;
    kept->skipAt = skipAt;
    out = kept.get();
    return kept->InputEntries();
  }
};

const std::string kThree = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:Imp-A",
                                "DTSTART:20270301T090000Z", "DTEND:20270301T100000Z", "END:VEVENT", "BEGIN:VEVENT",
                                "SUMMARY:Imp-B", "DTSTART:20270302T140000Z", "DTEND:20270302T150000Z", "END:VEVENT",
                                "BEGIN:VTODO", "SUMMARY:Imp-T", "DUE:20270305T170000Z", "END:VTODO",
                                "END:VCALENDAR"});

TEST_F(EngineTest, TheEntriesOfATextAreMadeAndSeenByTheCache)
{
  Engine *e = nullptr;
  EXPECT_EQ(Import(kThree, e), 1);
  EXPECT_EQ(e->GetEventCount(), 2);
  EXPECT_EQ(e->GetTaskCount(), 1);
  EXPECT_EQ(e->reviewed, 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  const auto seen = Seen(node, exporttest::kDemo, "Imp-");
  ASSERT_EQ(Titles(seen), (std::vector<std::string>{"Imp-A", "Imp-B"}));
  EXPECT_EQ(seen[0].start, Minutes(2027, 3, 1, 9));
  EXPECT_EQ(seen[0].duration, 60u);
  EXPECT_EQ(seen[1].start, Minutes(2027, 3, 2, 14));
  EXPECT_EQ(e->MadeInstances(), 2u);
  EXPECT_EQ(e->MadeTasks(), 1u);
}

TEST_F(EngineTest, AnEntryTheReaderCannotTakeIsLeftOutAndTheUserTold)
{
  // shapes other programs write: a calendar-level X- line and DCREATED, an
  // event without an end, a start that is no date, a day event on a date
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "X-WR-CALNAME:Home",
                                "DCREATED:20270101T120000Z", "BEGIN:VEVENT", "SUMMARY:Imp-Good",
                                "DTSTART:20270301T090000Z", "DTEND:20270301T100000Z", "END:VEVENT", "BEGIN:VEVENT",
                                "SUMMARY:Imp-NoEnd", "DTSTART:20270302T090000Z", "END:VEVENT", "BEGIN:VEVENT",
                                "SUMMARY:Imp-Bad", "DTSTART:2027-03-01 nine", "END:VEVENT", "BEGIN:VEVENT",
                                "SUMMARY:Imp-Day", "DTSTART;VALUE=DATE:20270303", "END:VEVENT", "END:VCALENDAR"});
  Engine *e = nullptr;
  EXPECT_EQ(Import(text, e), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(e->reviewed, 1);
  EXPECT_EQ(e->GetEventCount(), 2);
  const auto seen = Seen(node, exporttest::kDemo, "Imp-");
  ASSERT_EQ(Titles(seen), (std::vector<std::string>{"Imp-Good", "Imp-Day"}));
  EXPECT_EQ(seen[1].classId, 4) << "a date without a time is a day event";
  ASSERT_EQ(prompts.warnings.size(), 1u);
  const std::string &note = prompts.warnings[0];
  EXPECT_EQ(note.find("2 entries of the file were not imported:\n"), 0u) << note;
  EXPECT_NE(note.find("line 14: end date and time is missing"), std::string::npos) << note;
  EXPECT_NE(note.find("line 17: Date or Time value is not valid"), std::string::npos) << note;
  // text that is no calendar at all: the reader's reason
  prompts.errors.clear();
  prompts.warnings.clear();
  EXPECT_EQ(Import("hello\r\n", e), 1);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{std::string(kNoValid) + ":\nthe text holds no BEGIN:VCALENDAR line"});
  EXPECT_TRUE(prompts.warnings.empty());
}

/* A UTC stamp of the day days from today at hour. */
std::string Stamp(int days, int hour, U32 *minutes = nullptr)
{
  time_t t = time(nullptr) / 86400 * 86400 + static_cast<time_t>(days) * 86400 + hour * 3600;
  struct tm tm;
  gmtime_r(&t, &tm);
  char text[32];
  strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &tm);
  if (minutes) *minutes = static_cast<U32>((t - k1991) / 60);
  return text;
}

/* A phone's weekly event with its exceptions, each date on an EXDATE line
** of its own, as the only entry of the file. */
TEST_F(EngineTest, EveryExdateLineExcludesItsDates)
{
  U32 first = 0, third = 0, fifth = 0, sixth = 0;
  const std::string start = Stamp(30, 9, &first), end = Stamp(30, 10);
  Stamp(44, 9, &third);
  Stamp(58, 9, &fifth);
  Stamp(65, 9, &sixth);
  const std::string ex1 = "EXDATE:" + Stamp(37, 9), ex2 = "EXDATE:" + Stamp(51, 9) + ";" + Stamp(72, 9);
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT",
                                "SUMMARY:Imp-Weekly", ("DTSTART:" + start).c_str(), ("DTEND:" + end).c_str(),
                                "RRULE:W1 #7", ex1.c_str(), ex2.c_str(), "END:VEVENT", "END:VCALENDAR"});
  Engine *e = nullptr;
  EXPECT_EQ(Import(text, e), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  std::vector<U32> starts;
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "Imp-Weekly")) starts.push_back(o.start);
  EXPECT_EQ(starts, (std::vector<U32>{first, third, fifth, sixth}));
}

/* When no entry of a file can be taken, the user is told why: the reason
** of each entry, also when they are bad for different reasons. */
TEST_F(EngineTest, AFileOfRefusedEntriesSaysWhyForEach)
{
  const struct {
    const char *name;
    std::string text;
    std::vector<std::string> reasons;
  } rows[] = {
      {"no end, a start that does not read",
       Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:Imp-NoEnd", ("DTSTART:" + Stamp(30, 9)).c_str(),
            "END:VEVENT", "BEGIN:VEVENT", "SUMMARY:Imp-Bad", "DTSTART:2027-03-01 nine", "END:VEVENT",
            "END:VCALENDAR"}),
       {"line 6: end date and time is missing"}},
      {"an end before the start, no start",
       Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:Imp-Backward", "DTSTART:20270301T100000Z",
            "DTEND:20270301T090000Z", "END:VEVENT", "BEGIN:VEVENT", "SUMMARY:Imp-NoStart", "DTEND:20270302T100000Z",
            "END:VEVENT", "END:VCALENDAR"}),
       {"\"Imp-Backward\": its end is not after its start", "line 11: start date and time is missing"}},
  };
  for (const auto &r : rows) {
    prompts.errors.clear();
    Engine *e = nullptr;
    EXPECT_EQ(Import(r.text, e), 1) << r.name;
    ASSERT_EQ(prompts.errors.size(), 1u) << r.name;
    const std::string &said = prompts.errors[0];
    EXPECT_EQ(said.find(kNoValid), 0u) << said;
    for (const std::string &reason : r.reasons) EXPECT_NE(said.find(reason), std::string::npos) << r.name << ": " << said;
  }
  EXPECT_TRUE(Seen(node, exporttest::kDemo, "Imp-").empty());
}

TEST_F(EngineTest, AnICalendarFileIsToldForWhatItIs)
{
  // as other calendar programs write it
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Other//Calendar 5.0//EN",
                                "BEGIN:VEVENT", "UID:1@example.com", "DTSTAMP:20270101T120000Z",
                                "DTSTART:20270301T090000Z", "DTEND:20270301T100000Z", "SUMMARY:Imp-Ical",
                                "END:VEVENT", "END:VCALENDAR"});
  Engine *e = nullptr;
  EXPECT_EQ(Import(text, e), 1);
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_NE(prompts.errors[0].find("iCalendar 2.0"), std::string::npos) << prompts.errors[0];
  EXPECT_NE(prompts.errors[0].find("vCalendar 1.0"), std::string::npos) << prompts.errors[0];
  EXPECT_TRUE(Seen(node, exporttest::kDemo, "Imp-").empty());
}

TEST_F(EngineTest, WithoutVersionTheTextIsReadAs10)
{
  const std::string text = Vcs({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "SUMMARY:Imp-NoVersion",
                                "DTSTART:20270401T090000Z", "DTEND:20270401T093000Z", "END:VEVENT", "END:VCALENDAR"});
  Engine *e = nullptr;
  EXPECT_EQ(Import(text, e), 1);
  EXPECT_STREQ(e->Version(), "1.0");
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imp-")), std::vector<std::string>{"Imp-NoVersion"});
}

TEST_F(EngineTest, TheRangeIncludesBothEndsAndAToDoWithoutStart)
{
  const U32 from = Minutes(2027, 5, 1, 9), to = Minutes(2027, 5, 10, 9);
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0",
                                "BEGIN:VEVENT", "SUMMARY:AtStart", "DTSTART:20270501T090000Z",
                                "DTEND:20270520T090000Z", "END:VEVENT",
                                "BEGIN:VEVENT", "SUMMARY:AtEnd", "DTSTART:20270510T090000Z",
                                "DTEND:20270520T090000Z", "END:VEVENT",
                                "BEGIN:VEVENT", "SUMMARY:Before", "DTSTART:20270501T085900Z",
                                "DTEND:20270520T090000Z", "END:VEVENT",
                                "BEGIN:VEVENT", "SUMMARY:After", "DTSTART:20270510T090100Z",
                                "DTEND:20270520T090000Z", "END:VEVENT",
                                "BEGIN:VTODO", "SUMMARY:NoStart", "DUE:20300101T000000Z", "END:VTODO",
                                "BEGIN:VTODO", "SUMMARY:StartsBefore", "DTSTART:20270401T000000Z",
                                "DUE:20270505T000000Z", "END:VTODO",
                                "END:VCALENDAR"});
  std::vector<int> events, tasks;
  Engine *e = nullptr;
  EXPECT_EQ(Import(text, e,
                   [&](Engine &x) {
                     for (U32 i = 0; i < x.GetEventCount(); i++) events.push_back(x.IsEventSelected(i));
                     for (U32 i = 0; i < x.GetTaskCount(); i++) tasks.push_back(x.IsTaskSelected(i));
                     return 0;   // cancelled: nothing is made, nothing said
                   },
                   1, 1, from, to),
            1);
  EXPECT_EQ(events, (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(tasks, (std::vector<int>{1, 0}));
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(EngineTest, KindsOffAndNothingSelectedMakeNothingWithoutAReview)
{
  Engine *e = nullptr;
  EXPECT_EQ(Import(kThree, e, nullptr, 0, 0), 1);
  EXPECT_EQ(e->reviewed, 0);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_TRUE(Seen(node, exporttest::kDemo, "Imp-").empty());
}

TEST_F(EngineTest, AResourceAsFirstTargetTakesNoToDos)
{
  agendas.DeleteAll();
  OVIAPI_Item none = {};
  agendas.Add(kRoom1, none);
  int tasksSelected = -1;
  Engine *e = nullptr;
  EXPECT_EQ(Import(kThree, e,
                   [&](Engine &x) {
                     tasksSelected = x.CountSelectedTasks();
                     return 0;
                   }),
            1);
  EXPECT_EQ(e->ImportsTasks(), 0);
  EXPECT_EQ(tasksSelected, 0);
  EXPECT_EQ(e->GetTaskCount(), 1);
}

TEST_F(EngineTest, AnEntryThatCannotBeMadeIsNamedInWordsAndTheOthersComeIn)
{
  // the agenda refuses the second of four entries, each row for its own reason
  const struct {
    ERRCODE code;
    const char *why;
  } rows[] = {
      {95768, "there was not enough memory to create it"},
      {MV_DATE_ERR_DAY_IN_MONTH, "one of its dates or times is not valid"},
      {0x11401 /* the server closed the connection */, "the connection to the server failed while it was created"},
      {0x13001, "the agenda did not take it"},
  };
  int n = 0;
  for (const auto &r : rows) {
    SCOPED_TRACE(r.why);
    const std::string p = "Imp" + std::to_string(n++) + "-";
    const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", ("SUMMARY:" + p + "First").c_str(),
                                  "DTSTART:20270601T090000Z", "DTEND:20270601T100000Z", "END:VEVENT", "BEGIN:VEVENT",
                                  ("SUMMARY:" + p + "Refused").c_str(), "DTSTART:20270601T093000Z",
                                  "DTEND:20270601T103000Z", "END:VEVENT", "BEGIN:VEVENT",
                                  ("SUMMARY:" + p + "Last").c_str(), "DTSTART:20270602T090000Z",
                                  "DTEND:20270602T100000Z", "END:VEVENT", "BEGIN:VTODO",
                                  ("SUMMARY:" + p + "Task").c_str(), "END:VTODO", "END:VCALENDAR"});
    prompts.errors.clear();
    prompts.warnings.clear();
    failAt = 2;
    failWith = r.code;
    Engine *e = nullptr;
    // made entries end the import: a second OK would make them again
    EXPECT_EQ(Import(text, e), 1);
    EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
    EXPECT_EQ(prompts.warnings, std::vector<std::string>{"1 entry of the file was not imported:\n\"" + p +
                                                         "Refused\": " + r.why + "\n"});
    // what was made is in the cache, the entries after the failure too
    const auto seen = Seen(node, exporttest::kDemo, p);
    ASSERT_EQ(Titles(seen), (std::vector<std::string>{p + "First", p + "Last"}));
    EXPECT_EQ(seen[0].start, Minutes(2027, 6, 1, 9));
    EXPECT_EQ(seen[1].start, Minutes(2027, 6, 2, 9));
    EXPECT_EQ(e->MadeInstances(), 2u);
    EXPECT_EQ(e->MadeTasks(), 1u);
    EXPECT_EQ(e->GetAdded(), 3u);
    EXPECT_EQ(e->GetLastError(), r.code);
  }
}

/* A holiday read from a file: the node's own holiday, which the agenda
** shows already, is not made again; a holiday of another title or day is
** made as a day event titled as a holiday. */
TEST_F(EngineTest, TheNodesHolidayIsNotMadeTwice)
{
  const auto holidays = Seen(node, exporttest::kDemo, "Company holiday");
  ASSERT_EQ(holidays.size(), 1u);
  const time_t at = static_cast<time_t>(k1991 + 60LL * holidays[0].start);
  const time_t dayAfter = at + 86400;
  char day[32], next[32], nextEnd[32], end[32];
  strftime(day, sizeof day, "DTSTART:%Y%m%dT%H%M%SZ", gmtime(&at));
  const time_t dayEnd = at + 86399;
  strftime(end, sizeof end, "DTEND:%Y%m%dT%H%M%SZ", gmtime(&dayEnd));
  strftime(next, sizeof next, "DTSTART:%Y%m%dT%H%M%SZ", gmtime(&dayAfter));
  const time_t nextDayEnd = dayAfter + 86399;
  strftime(nextEnd, sizeof nextEnd, "DTEND:%Y%m%dT%H%M%SZ", gmtime(&nextDayEnd));
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0",
                                "BEGIN:VEVENT", "SUMMARY:Company holiday", "CATEGORIES:HOLIDAY", day, end,
                                "END:VEVENT",
                                "BEGIN:VEVENT", "SUMMARY:Company holiday", "CATEGORIES:HOLIDAY", next, nextEnd,
                                "END:VEVENT",
                                "BEGIN:VEVENT", "SUMMARY:Founders day", "CATEGORIES:HOLIDAY", day, end, "END:VEVENT",
                                "END:VCALENDAR"});
  Engine *e = nullptr;
  EXPECT_EQ(Import(text, e), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Company holiday")), std::vector<std::string>{"Company holiday"});
  const auto made = Seen(node, exporttest::kDemo, "(Holiday) ");
  ASSERT_EQ(Titles(made), (std::vector<std::string>{"(Holiday) Founders day", "(Holiday) Company holiday"}));
  EXPECT_EQ(made[1].start, holidays[0].start + 1440);
  EXPECT_EQ(e->MadeInstances(), 2u);
}

/* An entry the calendar made nothing of, without a failure: the others
** come in, and the user is told which was left out. */
TEST_F(EngineTest, AnEntryOfWhichNothingWasMadeIsTold)
{
  skipAt = 2;
  Engine *e = nullptr;
  EXPECT_EQ(Import(kThree, e), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings, std::vector<std::string>{"1 entry of the file was not imported:\n"
                                                       "\"Imp-B\": no entry was made of it\n"});
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Imp-")), std::vector<std::string>{"Imp-A"});
  EXPECT_EQ(e->MadeTasks(), 1u);
}

/* A phone's file: a weekly series, the yearly "Leap birthday" from 29
** February, a yearly series from 31 January with February among its
** months and a monthly one on the 31st. Every series comes in on the dates
** that exist, none moved to 28 February or 1 March; with no end, a series
** ends by the first of its start's month ten years on (1 February 2038
** becomes 2036: the agenda's years end in 2037), so "#3" of the birthday
** keeps 2028 and 2032. */
TEST_F(EngineTest, APhonesLeapDaySeriesComesInOnTheDatesThatExistWithTheSeriesAroundIt)
{
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN",
                                "TZ:+00", "BEGIN:VEVENT", "UID:20280101-0001",
                                "SUMMARY:Imp-Standup", "DTSTART:20280207T090000Z", "DTEND:20280207T093000Z",
                                "RRULE:W1 MO #3", "CLASS:PUBLIC", "LAST-MODIFIED:20280101T120000Z", "END:VEVENT",
                                "BEGIN:VEVENT", "UID:20280101-0002", "SUMMARY:Imp-Leap birthday",
                                "DTSTART:20280229T180000Z", "DTEND:20280229T210000Z", "RRULE:YM1 2 #3",
                                "AALARM:20280229T170000Z", "CLASS:PRIVATE", "LAST-MODIFIED:20280101T120000Z",
                                "END:VEVENT", "BEGIN:VEVENT", "UID:20280101-0003", "SUMMARY:Imp-Month end",
                                "DTSTART:20280131T160000Z", "DTEND:20280131T170000Z", "RRULE:YM1 1 2 #3",
                                "LAST-MODIFIED:20280101T120000Z", "END:VEVENT", "BEGIN:VEVENT",
                                "UID:20280101-0004", "SUMMARY:Imp-Rent", "DTSTART:20280131T080000Z",
                                "DTEND:20280131T081500Z", "RRULE:MD1 31 #5", "LAST-MODIFIED:20280101T120000Z",
                                "END:VEVENT", "END:VCALENDAR"});
  Engine *e = nullptr;
  EXPECT_EQ(Import(text, e), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  // "#3" asks for a third birthday, past the series' end: told, with the two kept.
  EXPECT_EQ(prompts.warnings, std::vector<std::string>{
                                  "These entries were imported with less than the file holds:\n"
                                  "\"Imp-Leap birthday\": its series goes on past what the import makes of a "
                                  "series: 2 of its dates came in\n"});
  std::map<std::string, std::vector<U32>> starts;
  for (const Occurrence &o : Seen(node, exporttest::kDemo, "Imp-")) {
    starts[o.title].push_back(o.start);
    EXPECT_EQ(o.duration, o.title == "Imp-Leap birthday" ? 180u : o.title == "Imp-Rent" ? 15u : o.title == "Imp-Standup" ? 30u : 60u)
        << o.title;
  }
  EXPECT_EQ(starts, (std::map<std::string, std::vector<U32>>{
                        {"Imp-Standup", {Minutes(2028, 2, 7, 9), Minutes(2028, 2, 14, 9), Minutes(2028, 2, 21, 9)}},
                        {"Imp-Leap birthday", {Minutes(2028, 2, 29, 18), Minutes(2032, 2, 29, 18)}},
                        {"Imp-Month end", {Minutes(2028, 1, 31, 16), Minutes(2029, 1, 31, 16), Minutes(2030, 1, 31, 16)}},
                        {"Imp-Rent", {Minutes(2028, 1, 31, 8), Minutes(2028, 3, 31, 8), Minutes(2028, 5, 31, 8)}},
                    }));
  EXPECT_EQ(e->GetAdded(), 4u);
  EXPECT_EQ(e->MadeInstances(), 11u);
}

/* A yearly series on the 31st of April and June only has no date at all:
** it is named with that reason, the entry beside it comes in. */
TEST_F(EngineTest, ASeriesOnADayItsMonthsNeverHaveIsNamedAndTheOtherComesIn)
{
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//EN", "BEGIN:VEVENT",
                                "SUMMARY:Imp-Never", "DTSTART:20280131T090000Z", "DTEND:20280131T100000Z",
                                "RRULE:YM1 4 6 #2", "END:VEVENT", "BEGIN:VEVENT", "SUMMARY:Imp-Kept",
                                "DTSTART:20280201T090000Z", "DTEND:20280201T100000Z", "END:VEVENT", "END:VCALENDAR"});
  Engine *e = nullptr;
  EXPECT_EQ(Import(text, e), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings, std::vector<std::string>{"1 entry of the file was not imported:\n"
                                                       "\"Imp-Never\": its repeat rule gives no date that the "
                                                       "calendar has\n"});
  const auto seen = Seen(node, exporttest::kDemo, "Imp-");
  ASSERT_EQ(Titles(seen), std::vector<std::string>{"Imp-Kept"});
  EXPECT_EQ(seen[0].start, Minutes(2028, 2, 1, 9));
}

TEST_F(EngineTest, ACreationThatMakesNothingFailsAndNamesEveryEntry)
{
  failAt = -1;
  Engine *e = nullptr;
  EXPECT_EQ(Import(kThree, e), 0);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(prompts.warnings, std::vector<std::string>{"3 entries of the file were not imported:\n"
                                                       "\"Imp-A\": there was not enough memory to create it\n"
                                                       "\"Imp-B\": there was not enough memory to create it\n"
                                                       "\"Imp-T\": there was not enough memory to create it\n"});
  EXPECT_TRUE(Seen(node, exporttest::kDemo, "Imp-").empty());
  EXPECT_EQ(e->GetLastError(), 95768u);
}

}  // namespace logic_engine_tests
