/* CPOPageDaily: the Daily tab.
**
**   form: label "Column 1:" cmbColumn1, label1 "Column 2:" cmbColumn2,
**         label2 "Column 3:" cmbColumn3,
**         frame "Time Range": form2: label4 "Start:" startTime,
**                                    label5 "End:" endTime
**         togStartTime, togEndTime, togLocation, togDescription,
**         togGrayShading, togOverflowPages
*/
#ifndef CPOPAGEDAILY_H
#define CPOPAGEDAILY_H

#include "BxUIComponent.h"
#include "VRX_POPageDaily.h"

class CTimeControl;
class CU32ComboBox;

class CPOPageDaily : public BxUIComponent, public VRX_POPageDaily {
public:
  explicit CPOPageDaily(const char *name);
  ~CPOPageDaily() override;

  const char *className() override { return "CPOPageDaily"; }
  virtual void create(Widget parent);
  void ShowAlert(unsigned long id) override;
  int GetPageData() override;
  void SetPageData() override;

private:
  CTimeControl *endTime, *startTime;   // owned
  CU32ComboBox *mColumnCombos[3];      // owned
  Widget mToggles[6];                  // start, end, location, description, gray, overflow
};

#endif
