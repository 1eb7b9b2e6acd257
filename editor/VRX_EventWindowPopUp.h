/* VRX_EventWindowPopUp: what the summary popup of an occurrence shows: its
** details text (at most 51199 bytes) and its participants, each listed once
** with the icons of their reply, in a table of two icon columns before the
** name. The platform class sizes and places the window (PlatformInit).
*/
#ifndef VRX_EVENTWINDOWPOPUP_H
#define VRX_EVENTWINDOWPOPUP_H

#include "VRX_String.h"
#include "VRX_TIconArrayListBox.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_Event;

class VRX_EventWindowPopUp {
public:
  enum { kLongestComment = 51200 };

  VRX_EventWindowPopUp(VRX_Database &database, VRX_Event *event);
  virtual ~VRX_EventWindowPopUp();
  virtual VRX_TIconArrayListBox<OVIAPI_xEvInstAttId> *GetPeopleTable() = 0;
  virtual void PlatformInit() = 0;

  /* Reads the details text and the attendances again; the status of
  ** counting them. */
  ERRCODE DownLoadData();
  /* Fills the table: at most limit rows (0: every participant), the last
  ** of them "n more..." when some are left out. */
  void BuildAttendeeTable(unsigned short limit);
  /* A details text longer than kLongestComment keeps kLongestComment - 1
  ** bytes. */
  static void CutComment(VRX_String &text);
  /* The reply icons of the row from the attendance. */
  static void SetIconReplyEventAttend(VRX_TIconArrayListBox<OVIAPI_xEvInstAttId> &table, unsigned short row,
                                      const OVIAPI_EventAttendance &attendance, HLIST attendances);

  const VRX_String &GetCommentText() const { return *mComment; }
  U32 GetAttendanceCount() const { return mAttendanceCount; }
  VRX_Event *GetEvent() const { return mEvent; }

protected:
  HLIST mAttendances;         // id OVIAPI_xEvInstAttId, data OVIAPI_EventAttendance; owned
  VRX_Database *mDatabase;
  VRX_String *mComment;       // owned
  VRX_Event *mEvent;          // in the item cache
  U32 mAttendanceCount;
};

#endif
