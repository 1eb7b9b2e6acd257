/* CPOPageMonthly: the Monthly tab.
**
**   form: togStartTime "Start time", togEndTime "End time",
**         togWorkDaysOnly "Work days only", togOverflowPages "Overflow pages"
*/
#ifndef CPOPAGEMONTHLY_H
#define CPOPAGEMONTHLY_H

#include "BxUIComponent.h"
#include "VRX_POPageMonthly.h"

class CPOPageMonthly : public BxUIComponent, public VRX_POPageMonthly {
public:
  explicit CPOPageMonthly(const char *name);

  const char *className() override { return "CPOPageMonthly"; }
  virtual void create(Widget parent);
  int GetPageData() override;
  void SetPageData() override;

private:
  Widget togEndTime, togWorkDaysOnly, togStartTime, togOverflowPages;
};

#endif
