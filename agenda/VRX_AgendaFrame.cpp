/* The agenda frame: columns, date steps, captions and defaults of new entries. */
#include "VRX_AgendaFrame.h"

#include <stdio.h>

#include <new>

#include "VRX_CDate.h"
#include "VRX_CalPrefs.h"
#include "VRX_DataView.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_IdMaps.h"
#include "VRX_SchedPrefs.h"

namespace {
const char kModule[] = "VRX_AgendaFrame";

void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, label, rc);
}

S16 DayIdOf(U16 day, U16 month, U16 year, long setLabel, long idLabel)
{
  MV_DATE date;
  U16 id = 0;
  Check(setLabel, MV_DateSet(&date, day, month, year));
  Check(idLabel, MV_DateGetDayId(&date, &id));
  return (S16)id;
}

const S32 kSlots[] = {5, 10, 15, 20, 30, 60};
}

VRX_AgendaFrame::VRX_AgendaFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                                 VRD_VIEW_TYPE viewType, int downloadEvents, int downloadTasks, S16 smallStep,
                                 S16 largeStep, const MV_DATE *date, const MV_DATE *date1, const MV_DATE *date2,
                                 const MV_DATE *date3)
    : VRX_DataFrame(database, item, mode, viewType, downloadEvents, downloadTasks, 1, date), mSmallStep(smallStep),
      mLargeStep(largeStep), mLastDayId(0), mFirstDayId(0), mColumnCount(0), mShowSaturday(1), mShowSunday(1),
      mFirstDayOfWeek(0), mFocusDate(), mFocusDateValid(0), mHolidayRight(0)
{
  mLastDayId = DayIdOf(30, 10, 2037, 100, 101);
  mFirstDayId = DayIdOf(1, 1, 1991, 102, 103);
  const VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  mShowSaturday = prefs->ShowSaturday ? 1 : 0;
  mShowSunday = prefs->ShowSunday ? 1 : 0;
  mFirstDayOfWeek = (U16)prefs->WeekStart;
  ValidateFirstDayOfWeek(mFirstDayOfWeek, mShowSaturday != 0, mShowSunday != 0);
  const MV_DATE *given[3] = {date1, date2, date3};
  for (int i = 0; i < 3; i++) {
    if (given[i])
      Check(100, MV_DateCopy(&mDates[i], given[i]));
    else
      Check(100, GetTodayDate(mDates[i]));
  }
  FocusOnDate(nullptr);
}

int VRX_AgendaFrame::ReadWeekPrefs()
{
  const VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  const S32 saturday = prefs->ShowSaturday ? 1 : 0, sunday = prefs->ShowSunday ? 1 : 0;
  U16 first = (U16)prefs->WeekStart;
  ValidateFirstDayOfWeek(first, saturday != 0, sunday != 0);
  if (saturday == mShowSaturday && sunday == mShowSunday && first == mFirstDayOfWeek)
    return 0;
  mShowSaturday = saturday;
  mShowSunday = sunday;
  mFirstDayOfWeek = first;
  // As SetDate, every view of the frame making its columns again from what
  // was just downloaded (before the cache's next pass, which frees what no
  // view holds), whichever of them heard of the change first.
  const MV_DATE focus = mFocusDate;
  SetDateSelf(focus);
  Download(0);
  VRX_DataView::NotifyShownDaysChanged(this);
  NotifyDownload();
  SetFrameCaption();
  SetBarCaption();
  return 1;
}

void VRX_AgendaFrame::ConfigureWeek(VRX_CDate &date) const
{
  date.ConfigureWeek(mFirstDayOfWeek, mShowSaturday != 0, mShowSunday != 0);
}

VRX_AgendaFrame::~VRX_AgendaFrame()
{
  DeleteColumns();
}

void VRX_AgendaFrame::Initialise()
{
  if (ItemIdxEqual(&mWorkingItemId, &mDatabase.GetCurrentItemId()))
    mHolidayRight = mDatabase.GetCanEditHolidays();
  else if (!mDatabase.IsOnline())
    mHolidayRight = 0;   // as at sign-in: nobody edits holidays off line
  else
    mHolidayRight = mDatabase.CanEditHolidays(mWorkingItemId) ? 1 : 0;
  VRX_DataFrame::Initialise();
}

void VRX_AgendaFrame::SetFrameCaption()
{
  VRX_String caption, part;
  VRX_GenPrefs::FormatItemNameForCaption(mItemId, mDatabase, caption);
  if (mWorkMode == VRD_WORK_AS_DESIGNATE)
    caption += part.Load(21143);
  else if (!ItemIdxEqual(&mItemId, &mDatabase.GetCurrentItemId()))
    caption += part.Load(21144);
  VRX_String suffix;
  GetFrameCaptionSuffix(suffix);
  if (suffix.GetSize()) {
    caption += " - ";
    caption += suffix;
  }
  VRX_String zone;
  VRX_GenPrefs::FormatTimeZoneSuffix(mDatabase, zone);
  caption += zone;
  mCaption = caption;
}

bool VRX_AgendaFrame::CanDecrementDate(int large)
{
  U16 day = 0;
  Check(120, MV_DateGetDayId(&mRangeStart, &day));
  S32 step = large ? mLargeStep : mSmallStep;
  return (S32)day >= (S32)mFirstDayId + step;
}

bool VRX_AgendaFrame::CanIncrementDate(int large)
{
  U16 day = 0;
  Check(130, MV_DateGetDayId(&mRangeStart, &day));
  S32 step = large ? mLargeStep : mSmallStep;
  return (S32)mLastDayId - step >= (S32)day;
}

bool VRX_AgendaFrame::CanIncreaseTimeSlot()
{
  return stCanIncreaseTimeSlot();
}

bool VRX_AgendaFrame::CanDecreaseTimeSlot()
{
  return stCanDecreaseTimeSlot();
}

U32 VRX_AgendaFrame::GetTimeSpan()
{
  return kMinutesPerDay;
}

const MV_DATE &VRX_AgendaFrame::GetDateRangeStart()
{
  return mRangeStart;
}

const MV_DATE &VRX_AgendaFrame::GetDateRangeEnd()
{
  return mRangeEnd;
}

void VRX_AgendaFrame::SetDate(const MV_DATE &date)
{
  SetDateSelf(date);
  Download(1);
  SetFrameCaption();
  SetBarCaption();
}

void VRX_AgendaFrame::OffsetDate(S16 days, int forward)
{
  OffsetDateSelf(days, forward);
  Download(1);
  SetFrameCaption();
  SetBarCaption();
}

void VRX_AgendaFrame::BumpDateForward(int large)
{
  if (CanIncrementDate(large))
    OffsetDate(large ? mLargeStep : mSmallStep, 1);
}

void VRX_AgendaFrame::BumpDateBackward(int large)
{
  if (CanDecrementDate(large))
    OffsetDate(large ? mLargeStep : mSmallStep, 0);
}

void VRX_AgendaFrame::SpreadColumns(std::vector<VRX_Column> &columns, S32 start, U32 total)
{
  const U32 n = columns.size();
  if (n == 0)
    return;
  const U32 base = total / n;
  U32 remainder = total % n;
  S32 at = start;
  for (VRX_Column &c : columns) {
    U32 size = base;
    if (remainder) {
      size++;
      remainder--;
    }
    c.SetLeft(at);
    c.SetWidth((U16)size);
    at = c.GetRight();
  }
}

void VRX_AgendaFrame::ResizeColumns(S32 left, U32 width) { SpreadColumns(mColumns, left, width); }

bool VRX_AgendaFrame::IsDayFrameOnTop()
{
  return mViewType == VRD_VIEW_DAY;
}

bool VRX_AgendaFrame::IsTodayWithinDateRange()
{
  MV_DATE today;
  Check(140, GetTodayDate(today));
  return !(today > GetDateRangeEnd()) && !(today < GetDateRangeStart());
}

void VRX_AgendaFrame::GetEventDateAndTimeIfNeeded(MV_DATE &date, U32 &localTime)
{
  if (IsTodayWithinDateRange()) {
    Check(140, GetTodayDate(date));
    U32 midnight = 0;
    Check(141, DateToLocalTime(date, midnight));
    U32 now = MV_FastGetCurrentHostLocalTime();
    localTime = midnight + (now > midnight ? now - midnight : 0);
    return;
  }
  date = GetDateRangeStart();
  U32 midnight = 0;
  Check(150, DateToLocalTime(date, midnight));
  U16 weekday = 0;
  Check(151, MV_DateGetDayOfWeek(&date, &weekday));
  localTime = midnight + VRX_SchedPrefs::Get()->Day[weekday % 7].NormalStartDay;
}

void VRX_AgendaFrame::OffsetDateSelf(S16 days, int forward)
{
  MV_DATE date;
  Check(100, MV_DateCopy(&date, &mRangeStart));
  for (S16 i = 0; i < days; i++)
    Check(101, forward ? MV_DateTomorrow(&date) : MV_DateYesterday(&date));
  SetDateSelf(date);
}

void VRX_AgendaFrame::SetBarCaption()
{
  VRX_String text, week;
  VRX_GenPrefs::FormatLongDate(GetDateRangeStart(), text);
  text += " (";
  text += week.Load(21137);
  char number[16];
  snprintf(number, sizeof number, " %i", (int)GetWeekNumber(GetDateRangeStart()));
  text += number;
  text += ")";
  SetBarCaptionSelf(text);
}

// ---- columns ----

void VRX_AgendaFrame::InitColumns(S32 left, U32 width)
{
  DeleteColumns();
  try {
    mColumns.resize(mColumnCount);
  } catch (const std::bad_alloc &) {
    mColumns.clear();
    throw 1000;
  }
  ResizeColumns(left, width);
}

void VRX_AgendaFrame::GetColumnInfo(S32 &left, U32 &width) const
{
  left = 0;
  width = 0;
  if (mColumns.empty())
    return;
  left = mColumns.front().GetLeft();
  width = (U32)(mColumns.back().GetRight() - left);
}

void VRX_AgendaFrame::ResizeColumn(U16 index, U16 width)
{
  if (index >= mColumns.size())
    return;
  S32 change = (S32)width - (S32)mColumns[index].GetWidth();
  mColumns[index].SetWidth(width);
  for (size_t i = index + 1; i < mColumns.size(); i++)
    mColumns[i].SetLeft(mColumns[i].GetLeft() + change);
}

void VRX_AgendaFrame::DeleteColumns()
{
  mColumns.clear();
  mColumns.shrink_to_fit();
}

// ---- dates ----

int VRX_AgendaFrame::FocusOnDate(const MV_DATE *date)
{
  mFocusDate = date ? *date : GetDateRangeStart();
  mFocusDateValid = MV_DateValid(mFocusDate) ? 1 : 0;
  return mFocusDateValid;
}

void VRX_AgendaFrame::CalculateNewTaskTimes(U32 &start, U32 &end)
{
  const VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  NewTaskTimes(GetTodayStartTime(), mFocusDate, prefs->StartDay, prefs->EndDay, start, end);
}

void VRX_AgendaFrame::NewTaskTimes(U32 today, const MV_DATE &focus, U32 startDay, U32 endDay, U32 &start, U32 &end)
{
  U32 day = 0;
  Check(170, DateToUTCTime(focus, day));
  // the hours of the grid on the local clock: a change of clock may fall before them
  start = LocalToUTC(UTCToLocal(today < day ? today : day) + startDay);
  end = LocalToUTC(UTCToLocal(today < day ? day : today) + endDay);
}

// ---- the time-slot command ----

bool VRX_AgendaFrame::stCanIncreaseTimeSlot()
{
  return VRX_CalPrefs::Get()->TimeIncrement < 60;
}

bool VRX_AgendaFrame::stCanDecreaseTimeSlot()
{
  return VRX_CalPrefs::Get()->TimeIncrement > 5;
}

int VRX_AgendaFrame::StepTimeSlot(VRX_Database *db, int increase)
{
  if (!db)
    return 0;
  VRX_CAL_PREFS prefs = *VRX_CalPrefs::Get();
  const int n = (int)(sizeof kSlots / sizeof kSlots[0]);
  for (int i = 0; i < n; i++) {
    if (kSlots[i] != prefs.TimeIncrement)
      continue;
    int next = increase ? i + 1 : i - 1;
    if (next < 0 || next >= n)
      return 0;
    prefs.TimeIncrement = kSlots[next];
    VRX_CalPrefs::Update(*db, prefs);
    return 1;
  }
  return 0;   // a value outside the steps stays
}

int VRX_AgendaFrame::IncreaseTimeSlot(VRX_Database *db)
{
  return StepTimeSlot(db, 1);
}

int VRX_AgendaFrame::DecreaseTimeSlot(VRX_Database *db)
{
  return StepTimeSlot(db, 0);
}
