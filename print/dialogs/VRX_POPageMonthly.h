/* VRX_POPageMonthly: the Monthly tab's logic: start and end times, work
** days only and overflow pages of monthly pages. Nothing is refused. */
#ifndef VRX_POPAGEMONTHLY_H
#define VRX_POPAGEMONTHLY_H

#include "VRX_POPageBase.h"
#include "morvane/defs.h"

class VRX_POPageMonthly : public VRX_POPageBase {
public:
  VRX_POPageMonthly();

  void PrepareToDisplay() override;
  int PrepareToHide() override;

  U32 mOverflow, mWorkDaysOnly, mEndTime, mStartTime;
};

#endif
