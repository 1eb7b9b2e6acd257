/* VRX_EditorCalls: every data-layer call of the event editor and of the
** attachment object, behind one interface.
**
** The default object forwards each call to the process's data-layer object
** (VRX_Database::sDB) and its item cache. A test installs its own object to
** record the calls in the order they are made, or to make one fail.
**
** Every call keeps the data layer's failure convention: a failed call has
** recorded module, label and code in VRX_Except and throws 1003. Refresh and
** RefreshViews report their own failures and never throw.
*/
#ifndef VRX_EDITORCALLS_H
#define VRX_EDITORCALLS_H

#include "VRX_String.h"
#include "apiframe.h"
#include "apitask.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_EditorCalls {
public:
  virtual ~VRX_EditorCalls();

  // ---- the signed-in user, the working context, the server ----
  virtual OVIAPI_xItemId GetSignedInItem();
  /* The item the user works for (the signed-in user or the designate's). */
  virtual OVIAPI_xItemId GetWorkingItem();
  virtual int ServerVersionIsAtLeast253();
  virtual int ServerVersionIsLessThan260();
  virtual int IsRemoteUser(const OVIAPI_xItemId &item);
  /* Signed in over an open server connection. */
  virtual int IsSignedInOnServer();
  /* The server's "maxattachmentsize" (the largest value: no limit). */
  virtual U32 GetMaxAttachmentSize();
  /* UTC minutes now, from the server clock. */
  virtual U32 GetCurrentUTCTime();

  // ---- reading ----
  virtual void EventSetNull(OVIAPI_Event &event);
  virtual void GetItemById(const OVIAPI_xItemId &id, OVIAPI_Item &item);
  virtual void FormatItemName(const OVIAPI_xItemId &id, VRX_String &name);
  virtual void FormatItemNameForCaption(const OVIAPI_xItemId &id, VRX_String &name);
  /* The list handles given get new lists (owned by the caller). */
  virtual void LorR_EventGetById(const OVIAPI_xEvendId &event, OVIAPI_Event *record, HLIST *instances,
                                 HLIST *attendances);
  virtual void LorR_EvInstGetById(const OVIAPI_xInstanceId &instance, HLIST *attendances);
  virtual void LorR_EvInstCommentGet(const OVIAPI_xInstanceId &instance, VRX_String &text);
  /* The tasks linked to an attendance: a result set and its size. */
  virtual void TaskSelect(const OVIAPI_xEvInstAttId &attendance, U32 &setId, U32 &count);
  virtual void TaskEnum(U32 step, U32 setId, U32 maximum, HLIST *list, U8 *end);
  virtual void SetDeleteById(U32 setId);
  virtual void TaskCommentGetAndRetry(const OVIAPI_xTaskId &id, VRX_String &text);
  virtual void TaskGetById(const OVIAPI_xTaskId &id, OVIAPI_Task &task);

  // ---- writing events ----
  virtual void EventCreate(U32 mode, OVIAPI_Event &event, HLIST attendees, HLIST dates, OVIAPI_xEvendId &newId);
  virtual void EventWrite(const OVIAPI_Event &event);
  virtual void EvInstAdd(U32 mode, const OVIAPI_xEvendId &event, const OVIAPI_EventInstance &instance,
                         HLIST attendees, OVIAPI_xInstanceId &newId);
  virtual void LorR_EvInstCreateCopy(const OVIAPI_xInstanceId &from, OVIAPI_xInstanceId &to, U32 now);
  virtual void EvInstWrite(const OVIAPI_EventInstance &instance);
  virtual void EvInstSimpleTimeChg(const OVIAPI_xInstanceId &instance, U32 start, U32 duration);
  virtual void EvInstDelete(const OVIAPI_xEvendId &event, U16 instanceNumber);
  virtual void EvInstAttAdd(U32 mode, const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item);
  virtual void EvInstAttDelete(const OVIAPI_xEvendId &event, U16 instanceNumber, const OVIAPI_xItemId &item);
  virtual void EvInstAttWrite(const OVIAPI_EventAttendance &attendance);
  virtual void EvInstCommentReplace(const OVIAPI_xInstanceId &instance, const VRX_String &text);
  virtual void EvInstCommentRemove(const OVIAPI_xInstanceId &instance);

  // ---- writing tasks ----
  virtual void TaskCreate(OVIAPI_Task &task, OVIAPI_xTaskId &newId);
  virtual void TaskUpdate(OVIAPI_Task &task);
  virtual void TaskDeleteById(const OVIAPI_xTaskId &id);
  virtual void TaskLinkToEvent(const OVIAPI_xTaskId &task, const OVIAPI_xEvInstAttId &attendance);
  virtual void TaskCommentReplace(const OVIAPI_xTaskId &id, const VRX_String &text);
  virtual void TaskCommentRemove(const OVIAPI_xTaskId &id);

  // ---- attachments ----
  virtual void EvInstAttachReplace(const OVIAPI_xInstanceId &id, const OVIAPI_File &file, const char *path,
                                   VRX_TRANSMIT_PROGRESS progress);
  virtual void TaskAttachReplace(const OVIAPI_xTaskId &id, const OVIAPI_File &file, const char *path,
                                 VRX_TRANSMIT_PROGRESS progress);
  virtual void LorR_EvInstAttachGet(const OVIAPI_xInstanceId &id, OVIAPI_File &file, U32 &size, const char *path,
                                    int openFlags, OVI_STREAM_PROGRESS progress);
  virtual void TaskAttachGet(const OVIAPI_xTaskId &id, OVIAPI_File &file, U32 &size, const char *path,
                             int openFlags, OVI_STREAM_PROGRESS progress);
  virtual void EvInstAttachRemove(const OVIAPI_xInstanceId &id);
  virtual void TaskAttachRemove(const OVIAPI_xTaskId &id);
  virtual void LorR_EvInstAttachSizeGet(const OVIAPI_xInstanceId &id, U32 &size);
  virtual void TaskAttachSizeGet(const OVIAPI_xTaskId &id, U32 &size);
  virtual void EnableGlobalRefresh(int enable);
  virtual void EnablePopupReminders(int enable);

  // ---- the item cache (codes 0 added, 1 modified, 2 deleted) ----
  virtual void Refresh(const OVIAPI_xEvendId &id, U32 code);
  virtual void Refresh(const OVIAPI_xInstanceId &id, U32 code);
  virtual void Refresh(const OVIAPI_xEvInstAttId &id, U32 code);
  virtual void Refresh(const OVIAPI_xTaskId &id, U32 code);
  /* Notifies every data view of the recorded changes (notify only). */
  virtual void RefreshViews();
};

/* Installs the calls object (null restores the default); the caller keeps
** ownership. */
void VRX_SetEditorCalls(VRX_EditorCalls *calls);
/* The installed object, or the default one. Never null. */
VRX_EditorCalls &VRX_GetEditorCalls();

#endif
