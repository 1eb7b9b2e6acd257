/* VRX_ReminderDlog: the portable logic of the reminder window. It works on
** the reminder frame's alarm list: shows one alarm at a time, steps through
** them, snoozes them all (marks only, the frame counts the snooze down),
** clears the shown one or all of them (the reminder written back with type
** 0 and its lead unchanged, which switches it off on the server).
** List failures are shown with module "VRX_ReminderDlog".
*/
#ifndef VRX_REMINDERDLOG_H
#define VRX_REMINDERDLOG_H

#include "VRX_ReminderRec.h"
#include "VRX_String.h"
#include "morvane/list.h"

class VRX_Database;

class VRX_ReminderDlog {
public:
  /* Snooze unit rows: minutes, hours, days, weeks, months (4 weeks), years
  ** (365 days). */
  static U32 SnoozeUnitMinutes(S32 row);

  explicit VRX_ReminderDlog(VRX_Database *database);
  virtual ~VRX_ReminderDlog();

  virtual void GetData() = 0;
  virtual void SetData() = 0;
  virtual void CleanUpAndClose() = 0;
  virtual void BeepSound() = 0;
  virtual int InitDialog();
  virtual void SetInput(HLIST *alarms, unsigned long *snoozeTime);
  virtual void GetOutput();
  virtual void OnReminderLenght();
  virtual void OnSnooze();
  virtual void OnForgetIt();
  virtual void OnForgetAll();
  virtual void OnNextAlarm();
  virtual U16 GetAlarmCount();
  virtual int GetFirstReminder(VRX_ReminderRec *rec);
  virtual int GetNextReminder(VRX_ReminderRec *rec);
  virtual ERRCODE ClearReminder(VRX_ReminderRec *rec);
  virtual void ClearAllReminders();
  virtual ERRCODE SnoozeReminder(VRX_ReminderRec *rec);
  virtual ERRCODE SetAPIReminder(VRX_ReminderRec *rec);
  virtual VRX_ReminderRec *GetCurReminder() { return &mCurReminder; }
  virtual void SetDataReminder(VRX_ReminderRec *rec);
  virtual void SetCurAlarm(U16 number) { mCurAlarm = number; }
  virtual int SnoozeAll();
  virtual ERRCODE DeleteReminder(VRX_ReminderRec *rec);
  virtual int AlarmRemoved(const OVIAPI_Reminder *reminder, U32 time);

  // the texts shown
  const VRX_String &Description() const { return mDescription; }
  const VRX_String &AlarmNumberText() const { return mAlarmNumber; }
  const VRX_String &StartDateCaption() const { return mStartDateCaption; }
  const VRX_String &EndDateCaption() const { return mEndDateCaption; }
  const VRX_String &EndTimeCaption() const { return mEndTimeCaption; }
  U16 ShownIndex() const { return mShownIndex; }
  int NextAllowed() const { return mNextAllowed; }

protected:
  VRX_Database *mDatabase;
  VRX_String mDescription;
  VRX_String mTitle;
  VRX_String mStartTimeCaption;
  VRX_String mStartTime;
  VRX_String mEndTimeCaption;
  VRX_String mEndTime;
  VRX_String mStartDateCaption;
  VRX_String mStartDate;
  VRX_String mEndDateCaption;
  VRX_String mEndDate;
  VRX_String mAlarmNumber;
  VRX_String mLocation;
  VRX_String mLocationCaption;
  VRX_String mDetails;
  VRX_String mDetailsCaption;
  U16 mCurAlarm = 65535;
  U16 mShownIndex = 0;
  int mNextAllowed = 1;
  VRX_ReminderRec mCurReminder;
  int mModified = 0;
  HLIST *mReminderList = nullptr;
  unsigned long *mSnoozeTime = nullptr;
  U32 mSnoozeLength = 15;
  S32 mSnoozeUnit = 0;
};

#endif
