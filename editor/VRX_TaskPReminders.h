/* VRX_TaskPReminders: the Reminders page of the task dialog, the reminders
** before the start and before the due time. A length is shown as a count
** of units; a year counts 524160 minutes here (13 months of 4 weeks). */
#ifndef VRX_TASKPREMINDERS_H
#define VRX_TASKPREMINDERS_H

#include "VRX_DefaultEntryPrefs.h"
#include "VRX_TaskPageBase.h"
#include "ovirecs.h"

class VRX_TaskPReminders : public VRX_TaskPageBase {
public:
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemType ERemType;
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemIndex ERemIndex;

  void PreparePage(VRX_TaskDialog *dialog) override;
  void PrepareToDisplay() override;
  int PrepareToHide() override;
  virtual void FocusDueReminderField() = 0;
  virtual void FocusStartReminderField() = 0;
  /* The server's reminder limit on a count of units (the entry controls'
  ** rule): 0 after its alert, with the length cut to the limit. */
  virtual int VerifyLimit(U32 &length, ERemIndex &index) = 0;
  virtual void SetDefaultDueReminders();
  virtual void SetDefaultStartReminders();
  void OnDataUpdate();

  static U32 ConvertToMins(U32 length, ERemIndex index);
  static void U32ToUnitLen(U32 minutes, ERemIndex &index, U32 &length);
  static void SetReminder(const OVIAPI_Reminder &reminder, int &on, ERemType &type, ERemIndex &index, U32 &length);

protected:
  int mStartOn = 0;
  ERemType mStartType = VRX_DEFAULT_ENTRY_PREFS::eRemNone;
  U32 mStartLen = 0;
  ERemIndex mStartIndex = VRX_DEFAULT_ENTRY_PREFS::eIdxMinutes;
  int mDueOn = 0;
  ERemType mDueType = VRX_DEFAULT_ENTRY_PREFS::eRemNone;
  U32 mDueLen = 0;
  ERemIndex mDueIndex = VRX_DEFAULT_ENTRY_PREFS::eIdxMinutes;

private:
  void DefaultsFor(int due, int takeOn);
  void SetDefault(int due);
};

#endif
