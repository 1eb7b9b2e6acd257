/* The agenda frame: column geometry, date limits and steps, focus dates,
** captions, defaults of new entries and the time-slot command. */
#include "agenda_fixture.h"

namespace {

typedef LocalAgenda AgendaFrame;

TEST_F(AgendaFrame, SevenColumnsShareAnOddWidthFromTheLeft)
{
  WeekFrame &w = Week();
  w.InitColumns(50, 702);
  const U16 widths[] = {101, 101, 100, 100, 100, 100, 100};
  S32 left = 50;
  for (U16 i = 0; i < 7; i++) {
    EXPECT_EQ(widths[i], w.GetColumn(i).GetWidth()) << "column " << i;
    EXPECT_EQ(left, w.GetColumn(i).GetLeft()) << "column " << i;
    left += widths[i];
  }
  EXPECT_EQ(50 + 702, w.GetColumn(6).GetRight());
  S32 l = 0;
  U32 width = 0;
  w.GetColumnInfo(l, width);
  EXPECT_EQ(50, l);
  EXPECT_EQ(702u, width);
  w.ResizeColumn(1, 150);   // the later columns move right by 49
  EXPECT_EQ(150, w.GetColumn(1).GetWidth());
  EXPECT_EQ(50 + 101 + 150, w.GetColumn(2).GetLeft());
  EXPECT_EQ(50 + 702 + 49, w.GetColumn(6).GetRight());
}

struct LimitCase {
  const char *name;
  U16 day, month, year;
  int large;
  bool back, forward;
};
const LimitCase kLimits[] = {
    {"first_day_small", 1, 1, 1991, 0, false, true},
    {"second_day_small", 2, 1, 1991, 0, true, true},
    {"first_week_large", 7, 1, 1991, 1, false, true},
    {"eighth_day_large", 8, 1, 1991, 1, true, true},
    {"last_day_small", 30, 10, 2037, 0, true, false},
    {"day_before_last_small", 29, 10, 2037, 0, true, true},
    {"a_week_before_last_large", 23, 10, 2037, 1, true, true},
    {"six_days_before_last_large", 24, 10, 2037, 1, true, false},
};

TEST_F(AgendaFrame, DateStepsStayInTheSupportedRange)
{
  for (const LimitCase &c : kLimits) {
    SCOPED_TRACE(c.name);
    MV_DATE d;
    ASSERT_EQ(0u, MV_DateSet(&d, c.day, c.month, c.year));
    DayFrame f(s.db, s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_DAY, 1, d);
    EXPECT_EQ(c.back, f.CanDecrementDate(c.large));
    EXPECT_EQ(c.forward, f.CanIncrementDate(c.large));
    U16 before = f.GetFirstDay();
    f.BumpDateBackward(c.large);
    if (!c.back) {
      EXPECT_EQ(before, f.GetFirstDay());
    } else {
      EXPECT_EQ(before - (c.large ? 7 : 1), f.GetFirstDay());
    }
  }
}

TEST_F(AgendaFrame, SteppingMovesTheRangeTheFocusAndTheCaptions)
{
  DayFrame &f = Day();
  f.BumpDateForward(0);
  EXPECT_EQ(12002, f.GetFirstDay());
  f.BumpDateForward(1);
  EXPECT_EQ(12009, f.GetFirstDay());
  f.OffsetDate(3, 0);
  EXPECT_EQ(12006, f.GetFirstDay());
  EXPECT_TRUE(SameDate(f.GetFocusDate(), f.GetDateRangeStart()));
  EXPECT_EQ(1, f.IsFocusDateValid());
  // The bar caption: the long date and the week of the year.
  EXPECT_NE(std::string::npos, f.bar.find(" (week 46)")) << f.bar;
  VRX_String longDate;
  VRX_GenPrefs::FormatLongDate(f.GetDateRangeStart(), longDate);
  EXPECT_EQ(std::string(longDate.GetText()) + " (week 46)", f.bar);
}

TEST_F(AgendaFrame, FocusDates)
{
  DayFrame &f = Day();
  MV_DATE other = DateOf(kDay + 3 * 1440);
  EXPECT_EQ(1, f.FocusOnDate(&other));
  EXPECT_TRUE(SameDate(other, f.GetFocusDate()));
  EXPECT_EQ(1, f.FocusOnDate(nullptr));
  EXPECT_TRUE(SameDate(f.GetDateRangeStart(), f.GetFocusDate()));
  MV_DATE early;
  MV_DateSet(&early, 15, 0, 1991);   // before February 1991
  EXPECT_EQ(0, f.FocusOnDate(&early));
  EXPECT_EQ(0, f.IsFocusDateValid());
}

TEST_F(AgendaFrame, CaptionsOfOwnOtherAndDesignateAgendas)
{
  OVIAPI_Item other;
  memset(&other, 0, sizeof other);
  other.ItemKey = {301, 12};
  other.Type = OVIAPI_ITEMTYPE_PERSON;
  strcpy(other.X400_Name.SurName, "Moss");
  ASSERT_EQ(0u, LST_ItemAddOrUpdate(s.db.GetSession(), 2, &other));
  VRX_String zone, own, moss;
  VRX_GenPrefs::FormatTimeZoneSuffix(s.db, zone);
  VRX_GenPrefs::FormatItemNameForCaption(s.store.owner, s.db, own);
  VRX_GenPrefs::FormatItemNameForCaption(other.ItemKey, s.db, moss);

  DayFrame &mine = Day();
  EXPECT_EQ(std::string(own.GetText()) + zone.GetText(), mine.GetCaption().GetText());
  mine.suffix = "Day";
  mine.SetFrameCaption();
  EXPECT_EQ(std::string(own.GetText()) + " - Day" + zone.GetText(), mine.GetCaption().GetText());

  DayFrame view(s.db, other.ItemKey, VRD_WORK_AS_SELF, VRD_VIEW_DAY, 1, DateOf(kDay));
  view.SetFrameCaption();
  EXPECT_EQ(std::string(moss.GetText()) + " (view)" + zone.GetText(), view.GetCaption().GetText());
  DayFrame designate(s.db, other.ItemKey, VRD_WORK_AS_DESIGNATE, VRD_VIEW_DAY, 1, DateOf(kDay));
  designate.SetFrameCaption();
  EXPECT_EQ(std::string(moss.GetText()) + " (designate)" + zone.GetText(), designate.GetCaption().GetText());
}

TEST_F(AgendaFrame, NewEntryOutsideTodayStartsAtTheWorkingHours)
{
  VRX_SchedPrefs::Get()->Day[4].NormalStartDay = 510;   // Thursdays from 8:30
  DayFrame &f = Day();
  ASSERT_FALSE(f.IsTodayWithinDateRange());
  MV_DATE date;
  U32 local = 0;
  f.GetEventDateAndTimeIfNeeded(date, local);
  EXPECT_TRUE(SameDate(date, f.GetDateRangeStart()));
  EXPECT_EQ(kDay + 510, local);
}

TEST_F(AgendaFrame, NewEntryTodayStartsNow)
{
  MV_DATE today;
  GetTodayDate(today);
  U32 midnight = 0;
  DateToLocalTime(today, midnight);
  DayFrame &f = Day(midnight);
  ASSERT_TRUE(f.IsTodayWithinDateRange());
  MV_DATE date;
  U32 local = 0;
  U32 before = MV_FastGetCurrentHostLocalTime();
  f.GetEventDateAndTimeIfNeeded(date, local);
  EXPECT_TRUE(SameDate(date, today));
  EXPECT_GE(local, before);
  EXPECT_LE(local, MV_FastGetCurrentHostLocalTime());
}

TEST_F(AgendaFrame, NewTaskSpansFromTheEarlierDayStartToTheLaterDayEnd)
{
  DayFrame &f = Day();   // a day in the past
  U32 start = 0, end = 0;
  f.CalculateNewTaskTimes(start, end);
  MV_DATE today;
  GetTodayDate(today);
  U32 todayUtc = 0;
  DateToUTCTime(today, todayUtc);
  EXPECT_EQ(kDay + 480, start);
  EXPECT_EQ(todayUtc + 1080, end);
}

struct SlotCase {
  const char *name;
  S32 from;
  int increase;
  S32 to;
  int changed;
};
const SlotCase kSlots[] = {
    {"up_5", 5, 1, 10, 1},        {"up_20", 20, 1, 30, 1},   {"up_30", 30, 1, 60, 1},
    {"up_60_stays", 60, 1, 60, 0}, {"up_25_stays", 25, 1, 25, 0}, {"down_60", 60, 0, 30, 1},
    {"down_15", 15, 0, 10, 1},    {"down_5_stays", 5, 0, 5, 0}, {"down_25_stays", 25, 0, 25, 0},
};

TEST_F(AgendaFrame, TimeSlotSteps)
{
  DayFrame &f = Day();
  for (const SlotCase &c : kSlots) {
    SCOPED_TRACE(c.name);
    VRX_CalPrefs::Get()->TimeIncrement = c.from;
    int notices = f.view->prefNotices;
    EXPECT_EQ(c.from < 60, VRX_AgendaFrame::stCanIncreaseTimeSlot());
    EXPECT_EQ(c.from > 5, f.CanDecreaseTimeSlot());
    int changed = c.increase ? VRX_AgendaFrame::IncreaseTimeSlot(&s.db) : VRX_AgendaFrame::DecreaseTimeSlot(&s.db);
    EXPECT_EQ(c.changed, changed);
    EXPECT_EQ(c.to, VRX_CalPrefs::Get()->TimeIncrement);
    EXPECT_EQ(notices + c.changed, f.view->prefNotices);
    if (c.changed) {
      EXPECT_EQ(1440u / (U32)c.to, f.view->GetTransform().GetRowCount());
    }
  }
  EXPECT_EQ(0, VRX_AgendaFrame::IncreaseTimeSlot(nullptr));
}

TEST_F(AgendaFrame, WeekFollowsTheConfiguredFirstDay)
{
  WeekFrame &w = Week();   // Thursday 9 November: the week from Monday 6 November
  EXPECT_EQ(11998, w.GetFirstDay());
  EXPECT_EQ(12004, w.GetLastDay());
  EXPECT_EQ(1, w.GetFirstDayOfWeek());
  EXPECT_FALSE(w.IsDayFrameOnTop());
  EXPECT_EQ(0, w.GetHolidayRight());   // off line nobody edits holidays
}

}
