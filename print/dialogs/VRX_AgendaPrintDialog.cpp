#include "VRX_AgendaPrintDialog.h"

#include "VRX_DateControl.h"
#include "VRX_Except.h"

VRX_AgendaPrintDialog::VRX_AgendaPrintDialog() : mStartDate(nullptr), mEndDate(nullptr) { Initialize(); }

// The dialog's pages become the last pages to print, whichever way it closed.
VRX_AgendaPrintDialog::~VRX_AgendaPrintDialog() { SavePagesToPrint(); }

void VRX_AgendaPrintDialog::TakeLastPageKinds()
{
  if (mRangeKind != kRangeDays && mRangeKind != kRangeGroupDays) return;
  VRX_PagesToPrint last;
  last.ReadPagesToPrint();
  if (last.mRangeKind != mRangeKind) return;
  int any = 0;
  for (U32 flag : last.mPageFlags) any |= flag != 0;
  if (!any) return;
  for (int flag = 0; flag < kFlagCount; flag++) mPageFlags[flag] = last.mPageFlags[flag];
}

namespace {

/* The date of a day offset from 1 January 1991. */
ERRCODE DateOfDay(U16 day, MV_DATE &date)
{
  ERRCODE rc = MV_DateSet(&date, 1, 0, 1991);
  if (rc == 0)
    rc = MV_DateOffsetFar(&date, (S32)day);
  return rc;
}

}  // namespace

void VRX_AgendaPrintDialog::SetDateControls()
{
  MV_DATE date;
  ERRCODE rc = DateOfDay(mFirstDay, date);
  if (rc == 0 && mStartDate)
    mStartDate->SetDate(date);
  if (rc == 0) {
    rc = DateOfDay(mLastDay, date);
    if (rc == 0 && mEndDate)
      mEndDate->SetDate(date);
  }
  if (rc != 0)
    VRX_Except::UnexpectedError("VRX_AgendaPrintDialog", 600);
}

void VRX_AgendaPrintDialog::ReadDateControls()
{
  unsigned long minutes = 0;
  if (mStartDate) {
    mStartDate->GetLocalTime(minutes);
    mFirstDay = (U16)(minutes / 1440);
  }
  if (mEndDate) {
    mEndDate->GetLocalTime(minutes);
    mLastDay = (U16)(minutes / 1440);
  }
}

int VRX_AgendaPrintDialog::ReadDialogData()
{
  if (mRangeKind != kRangeDays && mRangeKind != kRangeGroupDays)
    return 1;
  ReadDateControls();
  if (mFirstDay > mLastDay) {
    InvalidDateIntervalMsg();
    return 0;
  }
  bool any = false;
  for (U32 flag : mPageFlags)
    any = any || flag != 0;
  if (!any) {
    NoPagesToPrintMsg();
    return 0;
  }
  return 1;
}
