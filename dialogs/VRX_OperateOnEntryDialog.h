/* VRX_OperateOnEntryDialog: the logic of the dialog that reschedules one
** instance of an entry (move) or copies it to another date and time
** (duplicate).
**
** Between operations mStart and mEnd hold local times; GetPageData turns
** them into UTC for the length of one operation. Start, end and duration
** stay consistent: a new start keeps the duration, a new end sets it (an
** end before the start lies on the next day), a duration under 5 minutes
** is raised to 5 with an alert.
**
** Move: nothing is sent when start and duration are unchanged; else the
** callers hear message 22 (PrefaceMove), the data layer's conflict check
** may refuse, and the new time is sent. Duplicate: the copy is made on the
** server with the source's attendees; unless its time is unchanged the
** conflict check may refuse it, and it is deleted again; then the invitees
** who refuse invitations from the working user, and the resources booked
** at the new time while the server forbids resource conflicts, are removed
** from the copy. A failure anywhere after the copy was made deletes the
** copy again before the failure goes on, so no copy keeps invitees or
** resources it should not have. After OK the item cache holds the changed
** or new instance and the views are told. The mail offer follows (see
** WantsMail).
*/
#ifndef VRX_OPERATEONENTRYDIALOG_H
#define VRX_OPERATEONENTRYDIALOG_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_DateControl;
class VRX_TimeControl;

class VRX_OperateOnEntryDialog {
public:
  enum EEventOperationMode { eDuplicate = 0, eMove = 1 };
  enum EError { eDurationTooShort = 0 };
  enum { kMinDuration = 5, kCopyFlags = 0x80000000u };

  explicit VRX_OperateOnEntryDialog(VRX_Database &database);
  virtual ~VRX_OperateOnEntryDialog();

  virtual void SetPageData() = 0;
  virtual unsigned long ReturnDuration() = 0;
  virtual VRX_DateControl *ReturnDateControl() = 0;
  virtual VRX_TimeControl *ReturnStartTime() = 0;
  virtual VRX_TimeControl *ReturnEndTime() = 0;
  /* The suggest-time dialog over the attendees' item list from the date
  ** (a local midnight) to the closing day; true when a time was taken,
  ** then date, duration and time (minutes after midnight) are set. */
  virtual int DisplaySuggestTimeDialog(HLIST &items, unsigned long &date, unsigned long closingDay,
                                       unsigned long &duration, unsigned long &time) = 0;
  virtual void ShowAlert(EError error) = 0;
  /* Offers the mail about the change; the event's class. */
  virtual void MailToAttendees(unsigned short eventClass) = 0;
  /* Lists the people and resources the working user may not invite. */
  virtual void ShowCantBookList(VRX_XItemMap &refused) = 0;
  /* Just before a move is sent: message 22 to the caller. */
  virtual void PrefaceMove() {}
  /* Moves the booked resources of the invitees' list (ids and records)
  ** into conflicting, unless the server allows resource conflicts. */
  virtual void StripConflictingResources(HLIST invitees, VRX_XItemMap &conflicting);
  /* The alert that booked resources were left out of the copy (22837). */
  virtual void ShowResourceConflictAlert();

  /* Reads the instance, its event and its attendances. */
  void SetInput(const OVIAPI_xInstanceId &instance, EEventOperationMode mode);
  void GetPageData();
  void OnStartTime();
  void OnEndTime();
  void OnDuration();
  void OnSuggestTime();
  /* 1, or 0 when a duplicate was refused by the conflict check. */
  int OnOK();

  /* "Move Meeting", "Duplicate Day Event", "Move" for a holiday. */
  static VRX_String MakeCaption(int mode, unsigned short eventClass);
  /* Whether the attendees are to be offered a mail: remaining attendees
  ** 2 or more, or else a first attendance not of the signed-in user;
  ** signed in, on line, the server's "mail" on and "MailOnModify" on. */
  static bool WantsMail(VRX_Database &db, HLIST attendances, long remaining);

  OVIAPI_EventInstance mInstance;
  OVIAPI_EventInstance mOldInstance;
  OVIAPI_EventInstance mCopy;
  OVIAPI_Event mEvent;
  unsigned long mStart;
  unsigned long mEnd;
  unsigned long mDuration;
  HLIST mAttendances;     // owned; ids OVIAPI_xEvInstAttId
  VRX_Database &mDatabase;
  EEventOperationMode mMode;
  VRX_String mCaption;

protected:
  /* mStart and mEnd back to local time, then the controls. */
  void ShowLocal();
  /* Steps of the duplicate after the copy was made. */
  int FinishCopy(const OVIAPI_xInstanceId &copy);
  /* Deletes the copy on the server and marks it deleted in the cache. */
  void DeleteCopy(OVIAPI_xInstanceId copy);
  U32 CountAttendances() const;
};

#endif
