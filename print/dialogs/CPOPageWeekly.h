/* CPOPageWeekly: the Weekly tab.
**
**   form: frame "Time Range": form1: label4 "Start:" startTime,
**                                    label5 "End:" endTime
**         togWorkDaysOnly, togStartTime, togEndTime, togLocation,
**         togDescription, togGrayShading, togOverflowPages,
**         togDayEventsAndNotes
*/
#ifndef CPOPAGEWEEKLY_H
#define CPOPAGEWEEKLY_H

#include "BxUIComponent.h"
#include "VRX_POPageWeekly.h"

class CTimeControl;

class CPOPageWeekly : public BxUIComponent, public VRX_POPageWeekly {
public:
  explicit CPOPageWeekly(const char *name);
  ~CPOPageWeekly() override;

  const char *className() override { return "CPOPageWeekly"; }
  virtual void create(Widget parent);
  void ShowAlert(unsigned long id) override;
  int GetPageData() override;
  void SetPageData() override;

private:
  CTimeControl *endTime, *startTime;   // owned
  Widget mToggles[kFlagCount];
};

#endif
