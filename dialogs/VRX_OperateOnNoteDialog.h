/* VRX_OperateOnNoteDialog: the logic of the dialog that moves one instance
** of a date-only entry (a daily note, a day event) to another day, or
** copies it there. The new start is always 00:00 local time of the chosen
** day. No conflict or resource check; a copy still loses the invitees who
** refuse invitations from the working user, and a failure after the copy
** was made deletes the copy again. Holidays are never mailed. Captions and
** the mail rule are those of VRX_OperateOnEntryDialog.
*/
#ifndef VRX_OPERATEONNOTEDIALOG_H
#define VRX_OPERATEONNOTEDIALOG_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_DateControl;

class VRX_OperateOnNoteDialog {
public:
  enum EEventOperationMode { eCopy = 0, eMove = 1 };
  enum { kCopyFlags = 0x80000000u };

  explicit VRX_OperateOnNoteDialog(VRX_Database &database);
  virtual ~VRX_OperateOnNoteDialog();

  virtual void SetPageData() = 0;
  virtual VRX_DateControl *ReturnDateControl() = 0;
  virtual void MailToAttendees(unsigned short eventClass) = 0;
  virtual void ShowCantBookList(VRX_XItemMap &refused) = 0;
  virtual void PrefaceMove() {}

  void SetInput(const OVIAPI_xInstanceId &instance, EEventOperationMode mode);
  /* mDate from the date control: 00:00 of the day, in UTC. */
  void GetPageData();
  /* Always 1. */
  int OnOK();

  OVIAPI_EventInstance mInstance;
  OVIAPI_EventInstance mOldInstance;
  OVIAPI_EventInstance mCopy;
  OVIAPI_Event mEvent;
  unsigned long mDate;     // local between operations, UTC after GetPageData
  HLIST mAttendances;      // owned; ids OVIAPI_xEvInstAttId
  VRX_Database &mDatabase;
  EEventOperationMode mMode;
  VRX_String mCaption;

protected:
  void FinishCopy(const OVIAPI_xInstanceId &copy);
  void MailIfWanted(long remaining);
};

#endif
