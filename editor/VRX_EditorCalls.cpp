/* The default editor calls: the data-layer object and its item cache. */
#include "VRX_EditorCalls.h"

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"

namespace {

const U32 kSignedIn = 3;   // connection state of a signed-in data layer

VRX_Database &DB()
{
  if (VRX_Database::sDB == nullptr) VRX_Except::ThrowServiceError("VRX_EditorCalls", 10, 1);
  return *VRX_Database::sDB;
}

VRX_SharedData *Cache() { return VRX_Database::sDB ? VRX_Database::sDB->GetSharedData() : nullptr; }

VRX_EditorCalls sDefault;
VRX_EditorCalls *sInstalled = nullptr;

}  // namespace

VRX_EditorCalls::~VRX_EditorCalls() {}

void VRX_SetEditorCalls(VRX_EditorCalls *calls) { sInstalled = calls; }
VRX_EditorCalls &VRX_GetEditorCalls() { return sInstalled ? *sInstalled : sDefault; }

OVIAPI_xItemId VRX_EditorCalls::GetSignedInItem() { return DB().GetCurrentItemId(); }

OVIAPI_xItemId VRX_EditorCalls::GetWorkingItem()
{
  OVIAPI_xItemId item = {0, 0};
  U32 mode = 0;
  if (VRX_SharedData *cache = Cache()) {
    ERRCODE rc = cache->GetCurrentWorkingxItemId(&item, &mode);
    if (rc != MV_OK) VRX_Except::ThrowServiceError("VRX_EditorCalls", 20, rc);
  }
  return item;
}

int VRX_EditorCalls::ServerVersionIsAtLeast253()
{
  VRX_Database &db = DB();
  // Off line the version is the local store's.
  return db.GetServerVersion().GetSize() > 0 ? db.ServerVersionIsAtLeast253() : 0;
}
int VRX_EditorCalls::ServerVersionIsLessThan260()
{
  VRX_Database &db = DB();
  // The local store takes an instance with its attendees in one call, as a
  // 2.60 server does.
  return db.IsOnline() ? db.ServerVersionIsLessThan260() : 0;
}
int VRX_EditorCalls::IsRemoteUser(const OVIAPI_xItemId &item) { return DB().IsRemoteUser(item); }
int VRX_EditorCalls::IsSignedInOnServer()
{
  VRX_Database &db = DB();
  return db.GetState() >= kSignedIn && db.IsOnline();
}
U32 VRX_EditorCalls::GetMaxAttachmentSize() { return DB().mMaxAttachmentSize; }
U32 VRX_EditorCalls::GetCurrentUTCTime() { return MV_GetCurrentHostUTCTime(); }

void VRX_EditorCalls::EventSetNull(OVIAPI_Event &event) { DB().EventSetNull(&event); }
void VRX_EditorCalls::GetItemById(const OVIAPI_xItemId &id, OVIAPI_Item &item) { DB().GetItemById(id, item); }
void VRX_EditorCalls::FormatItemName(const OVIAPI_xItemId &id, VRX_String &name)
{
  VRX_GenPrefs::FormatItemName(id, DB(), name);
}
void VRX_EditorCalls::FormatItemNameForCaption(const OVIAPI_xItemId &id, VRX_String &name)
{
  VRX_GenPrefs::FormatItemNameForCaption(id, DB(), name);
}
void VRX_EditorCalls::LorR_EventGetById(const OVIAPI_xEvendId &event, OVIAPI_Event *record, HLIST *instances,
                                        HLIST *attendances)
{
  DB().LorR_EventGetById(event, record, instances, attendances);
}
void VRX_EditorCalls::LorR_EvInstGetById(const OVIAPI_xInstanceId &instance, HLIST *attendances)
{
  DB().LorR_EvInstGetById(instance, nullptr, nullptr, attendances);
}
void VRX_EditorCalls::LorR_EvInstCommentGet(const OVIAPI_xInstanceId &instance, VRX_String &text)
{
  DB().LorR_EvInstCommentGet(instance, text);
}
void VRX_EditorCalls::TaskSelect(const OVIAPI_xEvInstAttId &attendance, U32 &setId, U32 &count)
{
  DB().TaskSelect(0, 0, 0, nullptr, nullptr, &attendance, nullptr, nullptr, &setId, &count);
}
void VRX_EditorCalls::TaskEnum(U32 step, U32 setId, U32 maximum, HLIST *list, U8 *end)
{
  DB().TaskEnum(step, 0, setId, maximum, list, end);
}
void VRX_EditorCalls::SetDeleteById(U32 setId) { DB().SetDeleteById(setId, 0); }
void VRX_EditorCalls::TaskCommentGetAndRetry(const OVIAPI_xTaskId &id, VRX_String &text)
{
  DB().TaskCommentGetAndRetry(&id, text);
}
void VRX_EditorCalls::TaskGetById(const OVIAPI_xTaskId &id, OVIAPI_Task &task) { DB().TaskGetById(0, &id, &task); }

void VRX_EditorCalls::EventCreate(U32 mode, OVIAPI_Event &event, HLIST attendees, HLIST dates,
                                  OVIAPI_xEvendId &newId)
{
  DB().EventCreate(0, &event, attendees, dates, nullptr, nullptr, &newId, nullptr, mode);
}
void VRX_EditorCalls::EventWrite(const OVIAPI_Event &event) { DB().EventWrite(0, event); }
void VRX_EditorCalls::EvInstAdd(U32 mode, const OVIAPI_xEvendId &event, const OVIAPI_EventInstance &instance,
                                HLIST attendees, OVIAPI_xInstanceId &newId)
{
  DB().EvInstAdd(mode, event, instance, attendees, newId);
}
void VRX_EditorCalls::LorR_EvInstCreateCopy(const OVIAPI_xInstanceId &from, OVIAPI_xInstanceId &to, U32 now)
{
  DB().LorR_EvInstCreateCopy(1, from, to, now);
}
void VRX_EditorCalls::EvInstWrite(const OVIAPI_EventInstance &instance) { DB().EvInstWrite(0, instance); }
void VRX_EditorCalls::EvInstSimpleTimeChg(const OVIAPI_xInstanceId &instance, U32 start, U32 duration)
{
  DB().EvInstSimpleTimeChg(0, instance, start, duration);
}
void VRX_EditorCalls::EvInstDelete(const OVIAPI_xEvendId &event, U16 instanceNumber)
{
  DB().EvInstDelete(event, instanceNumber);
}
void VRX_EditorCalls::EvInstAttAdd(U32 mode, const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item)
{
  DB().EvInstAttAdd(mode, instance, item);
}
void VRX_EditorCalls::EvInstAttDelete(const OVIAPI_xEvendId &event, U16 instanceNumber, const OVIAPI_xItemId &item)
{
  DB().EvInstAttDelete(event, instanceNumber, item);
}
void VRX_EditorCalls::EvInstAttWrite(const OVIAPI_EventAttendance &attendance) { DB().EvInstAttWrite(0, attendance); }
void VRX_EditorCalls::EvInstCommentReplace(const OVIAPI_xInstanceId &instance, const VRX_String &text)
{
  DB().EvInstCommentReplace(0, instance, text, nullptr);
}
void VRX_EditorCalls::EvInstCommentRemove(const OVIAPI_xInstanceId &instance) { DB().EvInstCommentRemove(0, instance); }

void VRX_EditorCalls::TaskCreate(OVIAPI_Task &task, OVIAPI_xTaskId &newId) { DB().TaskCreate(&task, &newId); }
void VRX_EditorCalls::TaskUpdate(OVIAPI_Task &task) { DB().TaskUpdate(&task); }
void VRX_EditorCalls::TaskDeleteById(const OVIAPI_xTaskId &id) { DB().TaskDeleteById(0, &id); }
void VRX_EditorCalls::TaskLinkToEvent(const OVIAPI_xTaskId &task, const OVIAPI_xEvInstAttId &attendance)
{
  DB().TaskLinkToEvent(0, task, attendance);
}
void VRX_EditorCalls::TaskCommentReplace(const OVIAPI_xTaskId &id, const VRX_String &text)
{
  DB().TaskCommentReplace(&id, text);
}
void VRX_EditorCalls::TaskCommentRemove(const OVIAPI_xTaskId &id) { DB().TaskCommentRemove(&id); }

void VRX_EditorCalls::EvInstAttachReplace(const OVIAPI_xInstanceId &id, const OVIAPI_File &file, const char *path,
                                          VRX_TRANSMIT_PROGRESS progress)
{
  DB().EvInstAttachReplace(0, &id, &file, path, nullptr, progress);
}
void VRX_EditorCalls::TaskAttachReplace(const OVIAPI_xTaskId &id, const OVIAPI_File &file, const char *path,
                                        VRX_TRANSMIT_PROGRESS progress)
{
  DB().TaskAttachReplace(0, &id, &file, path, nullptr, progress);
}
void VRX_EditorCalls::LorR_EvInstAttachGet(const OVIAPI_xInstanceId &id, OVIAPI_File &file, U32 &size,
                                           const char *path, int openFlags, OVI_STREAM_PROGRESS progress)
{
  DB().LorR_EvInstAttachGet(0, &id, &file, &size, path, openFlags, nullptr, progress);
}
void VRX_EditorCalls::TaskAttachGet(const OVIAPI_xTaskId &id, OVIAPI_File &file, U32 &size, const char *path,
                                    int openFlags, OVI_STREAM_PROGRESS progress)
{
  DB().TaskAttachGet(0, &id, &file, &size, path, openFlags, nullptr, progress);
}
void VRX_EditorCalls::EvInstAttachRemove(const OVIAPI_xInstanceId &id) { DB().EvInstAttachRemove(0, &id); }
void VRX_EditorCalls::TaskAttachRemove(const OVIAPI_xTaskId &id) { DB().TaskAttachRemove(0, &id); }
void VRX_EditorCalls::LorR_EvInstAttachSizeGet(const OVIAPI_xInstanceId &id, U32 &size)
{
  DB().LorR_EvInstAttachSizeGet(0, &id, &size);
}
void VRX_EditorCalls::TaskAttachSizeGet(const OVIAPI_xTaskId &id, U32 &size) { DB().TaskAttachSizeGet(0, &id, &size); }
void VRX_EditorCalls::EnableGlobalRefresh(int enable)
{
  if (VRX_Database::sDB) VRX_Database::sDB->EnableGlobalRefresh(enable);
}
void VRX_EditorCalls::EnablePopupReminders(int enable)
{
  if (VRX_Database::sDB) VRX_Database::sDB->EnablePopupReminders(enable);
}

// The item cache shows its own failures; the ids are copied because its
// calls take them by pointer.
void VRX_EditorCalls::Refresh(const OVIAPI_xEvendId &id, U32 code)
{
  OVIAPI_xEvendId copy = id;
  if (VRX_SharedData *cache = Cache()) cache->Refresh(&copy, code);
}
void VRX_EditorCalls::Refresh(const OVIAPI_xInstanceId &id, U32 code)
{
  OVIAPI_xInstanceId copy = id;
  if (VRX_SharedData *cache = Cache()) cache->Refresh(&copy, code);
}
void VRX_EditorCalls::Refresh(const OVIAPI_xEvInstAttId &id, U32 code)
{
  OVIAPI_xEvInstAttId copy = id;
  if (VRX_SharedData *cache = Cache()) cache->Refresh(&copy, code);
}
void VRX_EditorCalls::Refresh(const OVIAPI_xTaskId &id, U32 code)
{
  OVIAPI_xTaskId copy = id;
  if (VRX_SharedData *cache = Cache()) cache->Refresh(&copy, code);
}
void VRX_EditorCalls::RefreshViews()
{
  if (VRX_SharedData *cache = Cache()) cache->RefreshViews(nullptr, 1);
}
