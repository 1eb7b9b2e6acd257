/* VRX_POPageDaily: the Daily tab's logic: what each of the three columns of
** a daily page shows, the hours printed (start rounded down, end rounded up
** to a whole hour, at least two hours) and six flags. An end of 24:00 the
** time control shows as 0:00 reads back as 24:00 while it is left as shown. */
#ifndef VRX_POPAGEDAILY_H
#define VRX_POPAGEDAILY_H

#include "PR_PopupResources.h"
#include "VRX_POPageBase.h"
#include "morvane/defs.h"

class VRX_TimeControl;

class VRX_POPageDaily : public VRX_POPageBase {
public:
  enum { kColumnCount = 23, kDayEnd = 1440 };
  /* The column list, in its order. */
  static const unsigned long kColumns[kColumnCount];

  VRX_POPageDaily();

  void PrepareToDisplay() override;
  int PrepareToHide() override;
  virtual void ShowAlert(unsigned long id) = 0;
  static void SetColumnPopup(PR_Popup::Menu *menu);

  U32 mOverflow, mDescription, mEndTime, mGrayShading, mLocation, mStartTime;
  VRX_TimeControl *mStartControl, *mEndControl;   // not owned
  PR_Popup::Menu *mColumns[3];                     // not owned

private:
  bool mEndShownAsMidnight;   // 24:00 shown as 0:00
};

#endif
