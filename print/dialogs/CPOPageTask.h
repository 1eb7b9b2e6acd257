/* CPOPageTask: the Task list tab.
**
**   form: rowColumn: togTaskComment "Task comment," label1 "maximum char:"
**                    numMaxChar1 (5 digits)
**         togStartDate "Start date", togDueDate "Due date",
**         togCompletionDate "Completion date"
*/
#ifndef CPOPAGETASK_H
#define CPOPAGETASK_H

#include "BxUIComponent.h"
#include "VRX_POPageTask.h"

class CNumberField;

class CPOPageTask : public BxUIComponent, public VRX_POPageTask {
public:
  explicit CPOPageTask(const char *name);
  ~CPOPageTask() override;

  const char *className() override { return "CPOPageTask"; }
  virtual void create(Widget parent);
  void ShowAlert(unsigned long id) override;
  void FocusMaxEdit() override;
  int GetPageData() override;
  void SetPageData() override;

private:
  CNumberField *mMaxField;   // owned
  Widget mCommentToggle, mStart, mDue, mCompletion;
};

#endif
