#include "VRX_POPageMonthly.h"

#include "VRX_PrintingOptions.h"

VRX_POPageMonthly::VRX_POPageMonthly() : mOverflow(0), mWorkDaysOnly(0), mEndTime(0), mStartTime(0) {}

void VRX_POPageMonthly::PrepareToDisplay()
{
  if (!mOptions) return;
  const U32 *o = mOptions->mMonthOptions;
  mStartTime = o[0];
  mEndTime = o[1];
  mWorkDaysOnly = o[2];
  mOverflow = o[3];
  SetPageData();
}

int VRX_POPageMonthly::PrepareToHide()
{
  if (!mOptions) return 1;
  const int result = GetPageData();
  if (result) {
    U32 *o = mOptions->mMonthOptions;
    o[0] = mStartTime;
    o[1] = mEndTime;
    o[2] = mWorkDaysOnly;
    o[3] = mOverflow;
  }
  return result;
}
