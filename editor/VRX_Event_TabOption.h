/* VRX_Event_TabOption: the option page of the event window: the reminder
** of the working user's attendance on the selected dates, the event's
** importance and access level.
**
** LoadData reads them from the editor (the common reminder of several
** dates, -1 where they differ); every change of a control is written at
** once into each selected date the working user attends (ModifyData). A
** reminder loaded mixed from dates with differing reminders belongs to no
** date: until the user sets the reminder, ModifyData leaves each date's own
** reminder alone and writes importance and access only. Reminder lengths
** convert through the one table of units (VRX_DEFAULT_ENTRY_PREFS).
** The controls are reached through GetTabData / SetTabData.
** FAILURES: module "VRX_Event_TabOption".
*/
#ifndef VRX_EVENT_TABOPTION_H
#define VRX_EVENT_TABOPTION_H

#include "VRX_DefaultEntryPrefs.h"
#include "ovirecs.h"

class VRX_Event_Window;

class VRX_Event_TabOption {
public:
  explicit VRX_Event_TabOption(VRX_Event_Window &window);
  virtual ~VRX_Event_TabOption();
  VRX_Event_TabOption(const VRX_Event_TabOption &) = delete;
  VRX_Event_TabOption &operator=(const VRX_Event_TabOption &) = delete;

  virtual void LoadData();
  virtual void ModifyData();
  virtual void SetReminderInfo(const OVIAPI_Reminder &reminder);
  virtual void GetReminderInfo(OVIAPI_Reminder &reminder);
  virtual void SetSummaryInfo(const OVIAPI_Event &event);
  virtual void GetSummaryInfo(OVIAPI_Event &event);
  virtual void OnReminder();
  virtual void OnReminderClass();
  virtual void OnReminderLength();
  virtual void OnReminderUnit();
  virtual void OnImportance();
  virtual void OnAccess();
  /* LoadData and SetTabData. */
  virtual void TabSwitch();
  void ClearReminder();

  // ---- the controls ----
  virtual void GetTabData() = 0;
  virtual void SetTabData() = 0;
  virtual void SetFocusInReminderLength() {}

  int mEnabled;                                  // the working user attends every selected date
  int mReminderOn;                               // 1, 0, -1 mixed
  VRX_DEFAULT_ENTRY_PREFS::ERemType mRemType;    // 1/3 pop-up, 8 daily note, -1
  unsigned long mRemLength;
  VRX_DEFAULT_ENTRY_PREFS::ERemIndex mRemUnit;   // -1 not set
  S32 mImportance;                               // 0 highest .. 4 lowest
  U32 mAccess;                                   // 0 normal, 1 confidential, 2 personal, 3 public
  /* The reminder was loaded from dates whose reminders differ and the user
  ** has not set it since. */
  int mReminderMixed;

protected:
  void ReminderChanged();

  VRX_Event_Window &mWindow;
};

#endif
