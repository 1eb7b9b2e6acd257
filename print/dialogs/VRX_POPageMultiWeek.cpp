#include "VRX_POPageMultiWeek.h"

#include "VRX_Alert.h"
#include "VRX_PrintingOptions.h"
#include "VRX_String.h"

VRX_POPageMultiWeek::VRX_POPageMultiWeek()
    : mOverflow(0), mWorkDaysOnly(0), mEndTime(0), mStartTime(0), mWeeks(2)
{
}

void VRX_POPageMultiWeek::PrepareToDisplay()
{
  if (!mOptions) return;
  const U32 *o = mOptions->mMultiWeekOptions;
  mStartTime = o[0];
  mEndTime = o[1];
  mWorkDaysOnly = o[2];
  mOverflow = o[3];
  mWeeks = static_cast<U16>(o[4]);
  SetPageData();
}

int VRX_POPageMultiWeek::PrepareToHide()
{
  if (!mOptions) return 1;
  GetPageData();
  U32 *o = mOptions->mMultiWeekOptions;
  o[0] = mStartTime;
  o[1] = mEndTime;
  o[2] = mWorkDaysOnly;
  o[3] = mOverflow;
  int result = 1;
  if (mWeeks > kMaxWeeks || mWeeks == 0) {
    ShowWarning(mWeeks ? 22831 : 22832);
    mWeeks = mWeeks ? kMaxWeeks : 1;
    SetPageData();
    result = 0;
  }
  o[4] = mWeeks;
  return result;
}

void VRX_POPageMultiWeek::ShowWarning(unsigned long id)
{
  VRX_String message;
  if (id == 22831)
    message.Format(22831, static_cast<int>(kMaxWeeks));
  else
    message.Load(static_cast<unsigned short>(id));
  VRX_Alert::ShowAlert(VRX_Alert::eWarning, message, 0);
}
