/* CTaskPageReminders: the Reminders page of the task dialog
** ("tab_reminders"): the reminder controls "rem_start" and "rem_due". */
#ifndef CTASKPAGEREMINDERS_H
#define CTASKPAGEREMINDERS_H

#include "VRX_TaskPReminders.h"

#include "CReminder.h"

class CTaskPageReminders : public BxUIComponent, public VRX_TaskPReminders {
public:
  explicit CTaskPageReminders(const char *name);
  ~CTaskPageReminders() override;
  const char *className() override { return "CTaskPageReminders"; }
  void create(Widget parent);

  int GetPageData() override;
  void SetPageData() override;
  void FocusDueReminderField() override;
  void FocusStartReminderField() override;
  int VerifyLimit(U32 &length, ERemIndex &index) override;

  CReminder *StartControl() const { return mStart; }
  CReminder *DueControl() const { return mDue; }

private:
  CReminder *mStart = nullptr;
  CReminder *mDue = nullptr;
};

#endif
