/* VRX_POPageWeekly: the Weekly tab's logic: the hours of the week grid
** (start rounded down, end rounded up to a whole hour, at least two hours;
** a refused range leaves 8:00 to 17:00 in the layout while the controls
** keep what was typed) and eight flags. An end of 24:00 shown as 0:00
** reads back as 24:00 while it is left as shown. */
#ifndef VRX_POPAGEWEEKLY_H
#define VRX_POPAGEWEEKLY_H

#include "VRX_POPageBase.h"
#include "morvane/defs.h"

class VRX_TimeControl;

class VRX_POPageWeekly : public VRX_POPageBase {
public:
  enum { kFlagCount = 8, kDayEnd = 1440 };
  VRX_POPageWeekly();

  void PrepareToDisplay() override;
  int PrepareToHide() override;
  virtual void ShowAlert(unsigned long id) = 0;

  /* By the week options' entries 2 to 9: work days only, start time, end
  ** time, location, description, gray shading, overflow, day events. */
  U32 mFlags[kFlagCount];
  VRX_TimeControl *mStartControl, *mEndControl;   // not owned

private:
  bool mEndShownAsMidnight;
};

#endif
