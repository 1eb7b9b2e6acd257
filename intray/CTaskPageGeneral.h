/* CTaskPageGeneral: the General page of the task dialog ("tab_general"). */
#ifndef CTASKPAGEGENERAL_H
#define CTASKPAGEGENERAL_H

#include "VRX_TaskPageGeneral.h"

#include "BxUIComponent.h"

class CDateControl;
class CTimeControl;
class CU32ComboBox;

class CTaskPageGeneral : public BxUIComponent, public VRX_TaskPageGeneral {
public:
  static const char kModule[];
  explicit CTaskPageGeneral(const char *name);
  ~CTaskPageGeneral() override;
  const char *className() override { return "CTaskPageGeneral"; }
  void create(Widget parent);

  void PreparePage(VRX_TaskDialog *dialog) override;
  int GetPageData() override;
  void SetPageData() override;
  void FocusDueDate() override {}
  void FocusStartDate() override {}
  void FocusCompletionDate() override {}

  void DoScale();
  void DoCompletionToggle();
  void DoDateToggle();

  /* The access level of a row of "combo_accessLevel", and back (a level
  ** outside 0 to 3 selects "Personal"). */

private:
  CDateControl *mDueDateCtl = nullptr, *mStartDateCtl = nullptr, *mCompletionDateCtl = nullptr;
  CTimeControl *mDueTimeCtl = nullptr, *mStartTimeCtl = nullptr;
  CU32ComboBox *mAccess = nullptr, *mPriorityCombo = nullptr;
  Widget mScale = nullptr, mDueToggle = nullptr, mStartToggle = nullptr, mCompletionToggle = nullptr;
  Widget mNotCompleted = nullptr;
};

#endif
