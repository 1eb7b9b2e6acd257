/* The month frame's dates, steps, captions and rows. */
#include "VRX_MonthFrame.h"

#include <new>

#include "VRX_CDate.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_PagesToPrint.h"
#include "VRX_GenPrefs.h"

namespace {
const char kModule[] = "VRX_MonthFrame";
void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, label, rc);
}
// February 1991 and November 2037, the first and last months supported.
const S32 kFirstMonth = 1991 * 12 + 1;
const S32 kLastMonth = 2037 * 12 + 10;
}  // namespace

VRX_MonthFrame::VRX_MonthFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                               const MV_DATE *date)
    : VRX_AgendaFrame(database, item, mode, VRD_VIEW_MONTH, 1, 0, kSmallStep, kLargeStep, date), mNumRows(0),
      mMonthStart(), mMonthEnd()
{
  MV_DATE start;
  Check(100, MV_DateCopy(&start, &mRangeStart));
  SetFirstMonthDate(start);
}

VRX_MonthFrame::~VRX_MonthFrame() { DeleteRows(); }

void VRX_MonthFrame::SetFirstMonthDate(const MV_DATE &date)
{
  VRX_CDate d(date);
  ConfigureWeek(d);
  d.SetToFirstDayOfMonth();
  d.GetDate(mMonthStart);
  d.GetDate(mDates[2]);
  VRX_CDate end(d);
  end.SetToLastDayOfMonth();
  end.GetDate(mMonthEnd);
  d.SetToFirstDayOfWeek();
  d.GetDate(mRangeStart);
  mFirstDay = d.GetDayId();
  d.IncrementWeeks(5);
  d.SetToLastDayOfWeek();
  d.GetDate(mRangeEnd);
  mLastDay = d.GetDayId();
  mColumnCount = d.GetNumDaysInWeek();
  mNumRows = kRows;
  FocusOnDate(&mMonthStart);
}

U32 VRX_MonthFrame::GetTimeSpan() { return (U32)(mLastDay - mFirstDay + 1) * 1440u; }

void VRX_MonthFrame::OffsetDateSelf(S16 count, int forward)
{
  MV_DATE d;
  Check(110, MV_DateCopy(&d, &mMonthStart));
  for (S16 i = 0; i < count; i++)
    Check(111, forward ? MV_DateNextMonth(&d) : MV_DatePrevMonth(&d));
  SetFirstMonthDate(d);
}

// The month itself is checked: a grid starting in the month before (or a
// Monday-first December 2037) says nothing about the month shown.
bool VRX_MonthFrame::CanDecrementDate(int large)
{
  const S32 step = large ? mLargeStep : mSmallStep;
  return MonthIndex(mMonthStart) - step >= kFirstMonth;
}

bool VRX_MonthFrame::CanIncrementDate(int large)
{
  const S32 step = large ? mLargeStep : mSmallStep;
  return MonthIndex(mMonthStart) + step <= kLastMonth;
}

void VRX_MonthFrame::GetFrameCaptionSuffix(VRX_String &text) { VRX_GenPrefs::FormatMonthYearDate(mMonthStart, text); }

void VRX_MonthFrame::SetBarCaption()
{
  VRX_String text;
  VRX_GenPrefs::FormatMonthYearDate(mMonthStart, text);
  SetBarCaptionSelf(text);
}

// ---- rows ----

void VRX_MonthFrame::InitRows(S32 start, U32 total)
{
  DeleteRows();
  try {
    mRows.resize(mNumRows);
  } catch (const std::bad_alloc &) {
    throw 1000;
  }
  ResizeRows(start, total);
}

void VRX_MonthFrame::ResizeRows(S32 start, U32 total) { SpreadColumns(mRows, start, total); }

void VRX_MonthFrame::ResizeRow(U16 row, U32 size)
{
  if (row >= mRows.size())
    return;
  const S32 delta = (S32)size - (S32)mRows[row].GetWidth();
  mRows[row].SetWidth((U16)size);
  for (size_t i = row + 1; i < mRows.size(); i++)
    mRows[i].SetLeft(mRows[i].GetLeft() + delta);
}

void VRX_MonthFrame::GetRowInfo(S32 &start, U32 &total) const
{
  if (mRows.empty()) {
    start = 0;
    total = 0;
    return;
  }
  start = mRows.front().GetLeft();
  total = (U32)(mRows.back().GetRight() - start);
}

void VRX_MonthFrame::DeleteRows() { mRows.clear(); }

void VRX_MonthFrame::SetupPrinting(VRX_PagesToPrint &pages)
{
  MV_DATE start = mMonthStart;
  pages.InitializeForMonthlyView(start);
}
