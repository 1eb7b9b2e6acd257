#include "VRX_POPageWeekly.h"

#include "VRX_PrintingOptions.h"
#include "VRX_TimeControl.h"

VRX_POPageWeekly::VRX_POPageWeekly()
    : mFlags(), mStartControl(nullptr), mEndControl(nullptr), mEndShownAsMidnight(false)
{
}

void VRX_POPageWeekly::PrepareToDisplay()
{
  if (!mOptions) return;
  const U32 *o = mOptions->mWeekOptions;
  for (int i = 0; i < kFlagCount; i++) mFlags[i] = o[2 + i];
  if (mStartControl) mStartControl->SetTime(static_cast<unsigned short>(o[0]));
  if (mEndControl) mEndControl->SetTime(static_cast<unsigned short>(o[1]));
  mEndShownAsMidnight = o[1] == kDayEnd;
  SetPageData();
}

int VRX_POPageWeekly::PrepareToHide()
{
  if (!mOptions) return 1;
  if (!GetPageData()) return 0;
  U32 *o = mOptions->mWeekOptions;
  unsigned short t = 0;
  if (mStartControl) {
    mStartControl->GetTime(t);
    o[0] = t - t % 60;
  }
  if (mEndControl) {
    mEndControl->GetTime(t);
    // 24:00 shows as 0:00: left so, it is still the day's end.
    const U32 end = t == 0 && mEndShownAsMidnight ? static_cast<U32>(kDayEnd) : t;
    o[1] = end - end % 60 + (end % 60 ? 60 : 0);
  }
  for (int i = 0; i < kFlagCount; i++) o[2 + i] = mFlags[i];
  if (o[1] < o[0] || o[1] - o[0] < 120) {
    ShowAlert(22434);
    o[0] = 480;
    o[1] = 1020;
    SetPageData();
    return 0;
  }
  return 1;
}
