/* VRX_ReminderCtrl: the portable logic of a reminder control, and the rule
** that bounds a reminder's lead time by the server's limit.
**
** The limit is the key "maxremleadtime" of the section "LIMITS" of the
** database's server profile, a number of days, 5 when absent (and while
** there is no connection). Units are converted to minutes by the data
** layer's one table (VRX_DefaultEntryPrefs::UnitMinutes).
**
** The widget model: a check box (on/off), a type menu of two rows (row 1 a
** pop-up window, row 2 a daily note, on which minutes and hours are not
** allowed), a unit menu of six rows (row = unit index + 1; row 0 means no
** selection) and a length field. The rows of the menus are their entries
** plus one. SetReminder must come first: it fetches the widgets.
*/
#ifndef VRX_REMINDERCTRL_H
#define VRX_REMINDERCTRL_H

#include "VRX_Caption.h"
#include "VRX_CheckBoxOrRadioButton.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_EditField.h"
#include "morvane/defs.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_PopupMenu;
class VRX_ProfileBase;

class VRX_ReminderCtrl {
public:
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemType ERemType;
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemIndex ERemIndex;

  VRX_ReminderCtrl();
  virtual ~VRX_ReminderCtrl();

  virtual void ClearReminder();
  virtual int SetReminder(OVIAPI_Reminder reminder);
  /* 1 only when both the type and the lead time differ from the record
  ** last shown; with the check box off the record last shown comes back. */
  virtual int GetReminder(OVIAPI_Reminder &reminder);
  virtual void OnReminderControl();
  virtual void Enable();
  virtual void Disable();
  /* The check on what the widgets show; the widgets are corrected when it
  ** fails. No unit row selected counts as minutes. */
  virtual int CompliesWithServerLimits(VRX_Database &db);
  int CompliesWithServerLimits(VRX_ProfileBase *serverProfile);

  virtual VRX_PopupMenu *GetReminderPeriodPopUp() = 0;
  virtual VRX_PopupMenu *GetReminderTypePopUp() = 0;
  virtual VRX_CheckBoxOrRadioButton *GetReminderCheckBox() = 0;
  virtual VRX_EditField *GetReminderValueField() = 0;
  virtual VRX_Caption *GetTypeCaption() = 0;
  virtual VRX_Caption *GetForCaption() = 0;
  virtual VRX_Caption *GetBeforeStartCaption() = 0;

  virtual void SetRemCtrlWidgets(OVIAPI_Reminder reminder);

  /* The check on a count of units: 1 when length x unit is within the
  ** limit. Otherwise the limit alert, the length shortened to the limit
  ** (the index lowered while that leaves 0 units) and 0. */
  static int VerifyReminderLimits(VRX_Database &db, U32 &length, ERemIndex &index);
  /* The check on a record: its lead time counted in its largest whole unit. */
  static int VerifyReminderLimits(VRX_Database &db, OVIAPI_Reminder &reminder);
  /* The same against a server profile (null: the default limit). */
  static int VerifyReminderLimits(VRX_ProfileBase *serverProfile, U32 &length, ERemIndex &index);
  static int VerifyReminderLimits(VRX_ProfileBase *serverProfile, OVIAPI_Reminder &reminder);

  /* The limit in days read from a server profile; 5 when absent or null. */
  static U32 LimitDays(VRX_ProfileBase *serverProfile);
  /* Shows the limit alert (text 22825); tests replace it. */
  static void (*sShowLimitAlert)();

protected:
  U16 mPeriodRow;
  U16 mTypeRow;
  U32 mLength;
  S32 mChecked;
  S32 mEnabled;
  OVIAPI_Reminder mReminder;
  VRX_PopupMenu *mPeriodPopup;          // not owned
  VRX_PopupMenu *mTypePopup;            // not owned
  VRX_CheckBoxOrRadioButton *mCheckBox; // not owned
  VRX_EditField *mValueField;           // not owned
  VRX_Caption *mTypeCaption;            // not owned, may be null
  VRX_Caption *mForCaption;             // not owned, may be null
  VRX_Caption *mBeforeStartCaption;     // not owned, may be null
  S32 mIdle;

private:
  U16 Row(VRX_PopupMenu *menu) const;
  void SelectRow(VRX_PopupMenu *menu, U16 row);
  void AllowShortUnits(int allow);
  void EnableCaptions(int enable);
  void EnableEditing(int enable);
  U32 FieldLength();
};

#endif
