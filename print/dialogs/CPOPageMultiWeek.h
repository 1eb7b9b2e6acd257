/* CPOPageMultiWeek: the Multi-week tab.
**
**   form: btn_startTime "Start time", btn_endTime "End time",
**         btn_workDays "Work days only", btn_overflow "Overflow pages",
**         s_numWeeks "Number of weeks per page:" edit_numWeeks (one digit)
*/
#ifndef CPOPAGEMULTIWEEK_H
#define CPOPAGEMULTIWEEK_H

#include "BxUIComponent.h"
#include "VRX_POPageMultiWeek.h"

class CNumberField;

class CPOPageMultiWeek : public BxUIComponent, public VRX_POPageMultiWeek {
public:
  explicit CPOPageMultiWeek(const char *name);
  ~CPOPageMultiWeek() override;

  const char *className() override { return "CPOPageMultiWeek"; }
  virtual void create(Widget parent);
  int GetPageData() override;
  void SetPageData() override;

private:
  CNumberField *mWeeksField;   // owned
  Widget mStart, mEnd, mWorkDays, mOverflowToggle;
};

#endif
