#include "VRX_POPageDaily.h"

#include "VRX_PrintingOptions.h"
#include "VRX_TimeControl.h"

const unsigned long VRX_POPageDaily::kColumns[kColumnCount] = {
    21023, 21025, 21026, 21027, 21028, 21029, 21024, 21015, 21016, 21030, 21017, 21018,
    21031, 21033, 21032, 21036, 21035, 21034, 21019, 21020, 21021, 21022, 21037};

VRX_POPageDaily::VRX_POPageDaily()
    : mOverflow(0), mDescription(0), mEndTime(0), mGrayShading(0), mLocation(0), mStartTime(0),
      mStartControl(nullptr), mEndControl(nullptr), mColumns(), mEndShownAsMidnight(false)
{
}

void VRX_POPageDaily::SetColumnPopup(PR_Popup::Menu *menu)
{
  if (!menu) return;
  menu->DeleteAll();
  for (unsigned long id : kColumns) PR_Popup::AddResource(*menu, id);
}

void VRX_POPageDaily::PrepareToDisplay()
{
  if (!mOptions) return;
  const U32 *o = mOptions->mDayOptions;
  mStartTime = o[5];
  mEndTime = o[6];
  mLocation = o[7];
  mDescription = o[8];
  mGrayShading = o[9];
  mOverflow = o[10];
  if (mStartControl) mStartControl->SetTime(static_cast<unsigned short>(o[3]));
  if (mEndControl) mEndControl->SetTime(static_cast<unsigned short>(o[4]));
  mEndShownAsMidnight = o[4] == kDayEnd;
  for (int i = 0; i < 3; i++)
    if (mColumns[i]) PR_Popup::Select(*mColumns[i], o[i]);
  SetPageData();
}

int VRX_POPageDaily::PrepareToHide()
{
  if (!mOptions) return 1;
  if (!GetPageData()) return 0;
  U32 *o = mOptions->mDayOptions;
  unsigned short t = 0;
  if (mStartControl) {
    mStartControl->GetTime(t);
    o[3] = t - t % 60;
  }
  if (mEndControl) {
    mEndControl->GetTime(t);
    // 24:00 shows as 0:00: left so, it is still the day's end.
    const U32 end = t == 0 && mEndShownAsMidnight ? static_cast<U32>(kDayEnd) : t;
    o[4] = end - end % 60 + (end % 60 ? 60 : 0);
  }
  o[8] = mDescription;
  o[5] = mStartTime;
  o[6] = mEndTime;
  o[7] = mLocation;
  o[9] = mGrayShading;
  o[10] = mOverflow;
  for (int i = 0; i < 3; i++)
    if (mColumns[i]) o[i] = static_cast<U32>(PR_Popup::Selected(*mColumns[i], o[i]));
  const U32 start = o[3], end = o[4];
  if (end < start || end - start < 120) {
    ShowAlert(22434);
    if (mStartControl) mStartControl->SetTime(static_cast<unsigned short>(o[3]));
    if (mEndControl) mEndControl->SetTime(static_cast<unsigned short>(o[4]));
    mEndShownAsMidnight = o[4] == kDayEnd;
    SetPageData();
    return 0;
  }
  mEndShownAsMidnight = o[4] == kDayEnd;
  return 1;
}
