/* VRX_POPageMultiWeek: the Multi-week tab's logic: the start and end time,
** work days and overflow flags and 1 to 5 weeks per page. Leaving it with
** 6 or more weeks warns 22831 and takes 5, with 0 warns 22832 and takes 1;
** either refuses the first attempt to leave. */
#ifndef VRX_POPAGEMULTIWEEK_H
#define VRX_POPAGEMULTIWEEK_H

#include "VRX_POPageBase.h"
#include "morvane/defs.h"

class VRX_POPageMultiWeek : public VRX_POPageBase {
public:
  enum { kMaxWeeks = 5 };
  VRX_POPageMultiWeek();

  void PrepareToDisplay() override;
  int PrepareToHide() override;
  /* The warning of the string id (the weeks' limit as %1 for 22831). */
  virtual void ShowWarning(unsigned long id);

  U32 mOverflow, mWorkDaysOnly, mEndTime, mStartTime;
  U16 mWeeks;
};

#endif
