/* The suggest-time search against the stand-in server: the free times that
** three attendees share inside the hour windows, meetings that overlap or
** only touch, entries that block nothing, windows given backwards or
** across midnight, the limits on the count and the duration. */
#include "entry_server.h"

#include "VRX_GenPrefs.h"
#include "VRX_SchedPrefs.h"
#include "search_as_of.h"
#include "suggest_time_fake.h"

namespace suggest_time_calserver_tests {

using namespace entrytest;
using namespace suggesttest;

namespace {

const U32 kMon = Day(6, 3, 2023);
const U32 kH = 60;

struct Busy {
  OVIAPI_xItemId who;
  long start;   // minutes after Monday's midnight
  U32 minutes;
  U16 eventClass;
};

struct SearchCase {
  const char *name;
  std::vector<Busy> busy;
  unsigned long from, to;   // local midnights
  unsigned long windowStart, windowEnd;
  unsigned long duration, most;
  std::vector<long> starts;   // minutes after Monday's midnight
  std::vector<std::string> lengths;
  long now = -1440;   // the search's moment, minutes after Monday's midnight
};

const SearchCase kCases[] = {
    {"ThreeAttendeesShareTheGaps",
     {{kAlice, 9 * kH, 60, 0}, {kBob, 9 * kH + 30, 90, 0}, {kCarol, 13 * kH, 60, 0}},
     kMon, kMon, 8 * kH, 17 * kH, 60, 5,
     {8 * kH, 11 * kH, 14 * kH},
     {"1 hour(s)", "2 hour(s)", "3 hour(s)"}},
    {"TouchingMeetingsLeaveNoGap",
     {{kAlice, 9 * kH, 60, 0}, {kBob, 10 * kH, 60, 0}, {kCarol, 11 * kH, 45, 0}},
     kMon, kMon, 8 * kH, 17 * kH, 30, 5,
     {8 * kH, 11 * kH + 45},
     {"1 hour(s)", "5 h: 15"}},
    {"AGapOfTheDurationIsSuggestedOneMinuteShortIsNot",
     {{kAlice, 8 * kH, 60, 0}, {kBob, 9 * kH + 59, 61, 0}, {kCarol, 12 * kH, 240, 0}, {kCarol, 16 * kH + 58, 2, 0}},
     kMon, kMon, 8 * kH, 17 * kH, 59, 5,
     {9 * kH, 11 * kH},
     {"59 min(s)", "1 hour(s)"}},
    {"AMeetingBeforeTheWindowMovesTheFirstSuggestion",
     {{kAlice, 7 * kH, 150, 0}},
     kMon, kMon, 8 * kH, 17 * kH, 60, 5,
     {9 * kH + 30},
     {"7 h: 30"}},
    {"NotesAndDayEventsBlockNothing",
     {{kBob, 0, 1440, 3}, {kCarol, 0, 1440, 4}},
     kMon, kMon, 8 * kH, 17 * kH, 60, 5,
     {8 * kH},
     {"9 hour(s)"}},
    {"WindowGivenBackwardsIsTurnedRound",
     {{kCarol, 12 * kH, 60, 0}},
     kMon, kMon, 17 * kH, 9 * kH, 60, 5,
     {9 * kH, 13 * kH},
     {"3 hour(s)", "4 hour(s)"}},
    {"AMeetingAcrossMidnightBlocksBothDays",
     {{kCarol, 16 * kH, 18 * kH + 30, 0}},
     kMon, kMon + 1440, 9 * kH, 17 * kH, 60, 5,
     {9 * kH, 1440 + 10 * kH + 30},
     {"7 hour(s)", "6 h: 30"}},
    {"AStartAfterTheEndSearchesBothDaysFromTheEnd",
     {{kAlice, 9 * kH, 8 * kH, 0}},
     kMon + 1440, kMon, 9 * kH, 17 * kH, 60, 5,
     {1440 + 9 * kH},
     {"8 hour(s)"}},
    {"TheMostStopsTheSearchOnTheFirstDay",
     {{kAlice, 9 * kH, 60, 0}, {kBob, 11 * kH, 60, 0}, {kCarol, 13 * kH, 60, 0}},
     kMon, kMon + 1440, 8 * kH, 17 * kH, 30, 3,
     {8 * kH, 10 * kH, 12 * kH},
     {"1 hour(s)", "1 hour(s)", "1 hour(s)"}},
    {"NothingFreeInTheRange",
     {{kBob, 8 * kH, 9 * kH, 0}},
     kMon, kMon, 8 * kH, 17 * kH, 60, 5,
     {},
     {}},
    {"TodaysSuggestionsStartNoEarlierThanNow",
     {{kCarol, 14 * kH, 60, 0}},
     kMon, kMon, 8 * kH, 17 * kH, 60, 5,
     {12 * kH + 43, 15 * kH},
     {"1 h: 17", "2 hour(s)"},
     12 * kH + 42},
    {"AMeetingUnderWayMovesTheFirstSuggestionPastItsEnd",
     {{kBob, 12 * kH, 90, 0}},
     kMon, kMon, 8 * kH, 17 * kH, 60, 5,
     {13 * kH + 30},
     {"3 h: 30"},
     12 * kH + 42},
    {"ADayWhoseWindowIsOverIsLeftForTheNext",
     {},
     kMon, kMon + 1440, 8 * kH, 17 * kH, 60, 5,
     {1440 + 8 * kH},
     {"9 hour(s)"},
     17 * kH + 30},
    {"TooLittleLeftOfTodaysWindowForTheDuration",
     {},
     kMon, kMon + 1440, 8 * kH, 17 * kH, 60, 5,
     {1440 + 8 * kH},
     {"9 hour(s)"},
     16 * kH + 1},
};

class SuggestSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SuggestSearch, Finds)
{
  const SearchCase &c = GetParam();
  EntryServer s;
  NEED_SERVER(s);
  for (const Busy &b : c.busy)
    s.NewEntry("busy", (U32)(kMon + b.start), b.minutes,
               ItemIdxEqual(&b.who, &kAlice) ? std::vector<OVIAPI_xItemId>{kAlice}
                                             : std::vector<OVIAPI_xItemId>{kAlice, b.who},
               b.eventClass);
  HLIST attendees = nullptr;
  ItemListCreate(&attendees);
  for (const OVIAPI_xItemId &who : {kAlice, kBob, kCarol}) MV_ListAddLast(attendees, &who, nullptr);

  // the first minute after the moment
  SearchAsOf asOf(LocalToUTC((U32)(kMon + c.now)) + 1);
  FakeSuggest d(*s.db);
  d.SetInput(&attendees, c.from, c.to, c.duration);
  d.mBetween = 1, d.mNormalHours = 0;
  d.mBetweenStart = c.windowStart, d.mBetweenEnd = c.windowEnd;
  d.mMaxSuggestions = c.most;
  d.OnGenerateList();
  EXPECT_EQ(d.Starts(kMon), c.starts);
  std::vector<std::string> lengths;
  for (const std::string &t : d.table.Texts()) lengths.push_back(t.substr(t.find("Time available: ") + 16));
  EXPECT_EQ(lengths, c.lengths);
  if (c.starts.empty()) {
    EXPECT_EQ(d.errors, std::vector<VRX_SuggestTimeDlog::EError>{VRX_SuggestTimeDlog::NoSuggestions});
  } else {
    EXPECT_TRUE(d.errors.empty());
    // The first row is chosen.
    EXPECT_EQ(d.mSelectedDate + d.mSelectedTime, kMon + (unsigned long)c.starts[0]);
    EXPECT_EQ(d.mSelectedTime, (kMon + (unsigned long)c.starts[0]) % 1440);
  }
  unsigned long date = 0, time = 0, duration = 0;
  d.GetOutput(date, time, duration);
  EXPECT_EQ(duration, c.duration);
  MV_ListDestroy(&attendees);
}

INSTANTIATE_TEST_SUITE_P(Cases, SuggestSearch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SearchCase> &i) { return std::string(i.param.name); });

TEST(SuggestSearchRules, CaptionLimitsAndPreferenceHours)
{
  EntryServer s;
  NEED_SERVER(s);
  SearchAsOf beforeTheWeek(LocalToUTC(kMon - 1440));
  HLIST attendees = nullptr;
  ItemListCreate(&attendees);
  MV_ListAddLast(attendees, &kBob, nullptr);

  {
    SCOPED_TRACE("a short duration is reported once and searched as 5 minutes");
    FakeSuggest d(*s.db);
    d.SetInput(&attendees, kMon, kMon, 3);
    d.mBetween = 1, d.mNormalHours = 0;
    d.OnGenerateList();
    EXPECT_EQ(d.errors, std::vector<VRX_SuggestTimeDlog::EError>{VRX_SuggestTimeDlog::DurationTooShort});
    EXPECT_EQ(d.mDuration, 5u);
    ASSERT_EQ(d.table.CountItems(), 1);
    MV_DATE date;
    LocalTimeToDate(kMon, date);
    VRX_String day, time;
    VRX_GenPrefs::FormatLongDate(date, day);
    VRX_GenPrefs::FormatLocalTime(kMon + 480, time);
    EXPECT_EQ(d.table.Texts()[0],
              std::string(day.GetText()) + " at " + time.GetText() + " Time available: 10 hour(s)");
  }
  for (unsigned long most : {0ul, 16ul}) {
    SCOPED_TRACE(most);
    FakeSuggest d(*s.db);
    d.SetInput(&attendees, kMon, kMon, 60);
    d.mBetween = 1, d.mNormalHours = 0;
    d.mMaxSuggestions = most;
    d.OnGenerateList();
    EXPECT_EQ(d.rangeErrors, 1);
    EXPECT_EQ(d.errors, std::vector<VRX_SuggestTimeDlog::EError>{VRX_SuggestTimeDlog::NoSuggestions});
    EXPECT_EQ(d.days, 0);
    EXPECT_EQ(d.table.CountItems(), 0);
  }
  {
    SCOPED_TRACE("a window shorter than the duration downloads nothing");
    FakeSuggest d(*s.db);
    d.SetInput(&attendees, kMon, kMon, 120);
    d.mBetween = 1, d.mNormalHours = 0, d.mBetweenStart = 600, d.mBetweenEnd = 660;
    d.OnGenerateList();
    EXPECT_EQ(d.days, 0);
    EXPECT_EQ(d.errors, std::vector<VRX_SuggestTimeDlog::EError>{VRX_SuggestTimeDlog::NoSuggestions});
  }
  {
    SCOPED_TRACE("normal hours per weekday: Monday off, Tuesday 10:00-12:00");
    OVIAPI_OperPref saved = *VRX_SchedPrefs::Get();
    OVIAPI_OperPref &p = *VRX_SchedPrefs::Get();
    p.Day[1].NormalStartDay = p.Day[1].NormalEndDay = 540;
    p.Day[2].NormalStartDay = 600, p.Day[2].NormalEndDay = 720;
    p.Day[2].MinStartDay = 420, p.Day[2].MaxEndDay = 1200;
    FakeSuggest d(*s.db);
    d.SetInput(&attendees, kMon, kMon + 1440, 60);
    d.OnGenerateList();
    EXPECT_EQ(d.Starts(kMon), (std::vector<long>{1440 + 600}));
    FakeSuggest e(*s.db);
    e.SetInput(&attendees, kMon + 1440, kMon + 1440, 60);
    e.mNormalHours = 0, e.mExtendedHours = 1;
    e.OnGenerateList();
    EXPECT_EQ(e.Starts(kMon), (std::vector<long>{1440 + 420}));
    *VRX_SchedPrefs::Get() = saved;
  }
  MV_ListDestroy(&attendees);
}

TEST(SuggestSearchRules, SelectionAndTheLengthTexts)
{
  EXPECT_STREQ(VRX_SuggestTimeDlog::FormatLength(120).GetText(), "2 hour(s)");
  EXPECT_STREQ(VRX_SuggestTimeDlog::FormatLength(45).GetText(), "45 min(s)");
  EXPECT_STREQ(VRX_SuggestTimeDlog::FormatLength(90).GetText(), "1 h: 30");
  U32 a = 5, b = 7;
  EXPECT_EQ(VRX_SuggestTimeDlog::OviapiTimeCmp(&a, &b, 4), -1);
  EXPECT_EQ(VRX_SuggestTimeDlog::OviapiTimeCmp(&b, &a, 4), 1);
  EXPECT_EQ(VRX_SuggestTimeDlog::OviapiTimeCmp(&a, &a, 4), 0);

  EntryServer s;
  NEED_SERVER(s);
  SearchAsOf beforeTheWeek(LocalToUTC(kMon - 1440));
  FakeSuggest d(*s.db);
  d.table.Add(VRX_String("one"), (unsigned long)(kMon + 600));
  d.table.Add(VRX_String("two"), (unsigned long)(kMon + 1440 + 75));
  d.table.SetCurrentSelection(1);
  d.OnSelchange();
  EXPECT_EQ(d.mSelectedDate, kMon + 1440);
  EXPECT_EQ(d.mSelectedTime, 75u);
  d.OnRadioBetween();
  EXPECT_EQ(d.focused, 1);
}

}  // namespace

}  // namespace suggest_time_calserver_tests
