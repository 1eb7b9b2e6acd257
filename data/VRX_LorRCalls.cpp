/* The dispatching reads over the direct and the remote-node calls. */
#include "VRX_LocalOrRemote.h"

#include "apievent.h"
#include "apiinst.h"
#include "apiremote.h"
#include "apirights.h"

namespace {
/* An output list that a failed call made is freed before the next call. */
struct ListOut {
  HLIST *out;
  HLIST given;
  explicit ListOut(HLIST *p) : out(p), given(p ? *p : nullptr) {}
  void Reset()
  {
    if (out && *out != given && *out) MV_ListDestroy(out);
    if (out) *out = given;
  }
};
}

ERRCODE LorR_EvInstAttGetById(BaseAccess *ba, const OVIAPI_xEvInstAttId *id, OVIAPI_Event *event,
                              OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance)
{
  int local = IsLocalLookup(ba, id->xEvInstId.xEventId.NodeId) || IsLocalLookup(ba, id->xItemId.NodeId);
  ERRCODE rc = EvInstAttGetById(ba, id, event, instance, attendance);
  return VRX_LocalOrRemote(local, rc, [&](U32 mode) {
    return RNC_EvInstAttGetById(ba, mode, 0, id, event, instance, attendance, nullptr);
  }, 10);
}

ERRCODE LorR_EvInstGetById(BaseAccess *ba, const OVIAPI_xInstanceId *id, OVIAPI_Event *event,
                           OVIAPI_EventInstance *instance, HLIST *attendances)
{
  int local = IsLocalLookup(ba, id->xEventId.NodeId);
  ListOut at(attendances);
  ERRCODE rc = EvInstGetById(ba, id, event, instance, attendances);
  return VRX_LocalOrRemote(local, rc, [&](U32 mode) {
    at.Reset();
    return RNC_EvInstGetById(ba, mode, 0, id, event, instance, attendances, nullptr);
  }, 11);
}

ERRCODE LorR_EventGetById(BaseAccess *ba, const OVIAPI_xEvendId *id, OVIAPI_Event *event, HLIST *instances,
                          HLIST *attendances)
{
  int local = IsLocalLookup(ba, id->NodeId);
  ListOut in(instances), at(attendances);
  ERRCODE rc = EventGetById(ba, id, event, instances, attendances);
  return VRX_LocalOrRemote(local, rc, [&](U32 mode) {
    in.Reset();
    at.Reset();
    return RNC_EventGetById(ba, mode, 0, id, event, instances, attendances, nullptr);
  }, 12);
}

ERRCODE LorR_EvInstCreateCopy(BaseAccess *ba, U32 flags, OVIAPI_xInstanceId *newId,
                              const OVIAPI_xInstanceId *source, U32 start)
{
  int local = IsLocalLookup(ba, source->xEventId.NodeId);
  ERRCODE rc = EvInstCreateCopy(ba, flags, newId, source, start);
  return VRX_LocalOrRemote(local, rc, [&](U32 mode) {
    return RNC_EvInstCreateCopy(ba, mode, flags, newId, source, start, nullptr);
  }, 17);
}

ERRCODE LorR_EvInstAttachGet(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, OVIAPI_File *file,
                             U32 *size, const char *path, int openFlags, int *systemError,
                             VRX_ProgressProc progress)
{
  int local = IsLocalLookup(ba, id->xEventId.NodeId);
  ERRCODE rc = EvInstAttachGet(ba, flags, id, file, size, path, openFlags, systemError, progress);
  return VRX_LocalOrRemote(local, rc, [&](U32 mode) {
    return RNC_EvInstAttachGet(ba, mode, flags, id, file, size, path, openFlags, systemError, progress, nullptr);
  }, 18);
}

ERRCODE LorR_EvInstCommentGet(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, char *buffer, U32 size,
                              U32 *length, VRX_ProgressProc progress)
{
  int local = IsLocalLookup(ba, id->xEventId.NodeId);
  ERRCODE rc = EvInstCommentGetAndRetry(ba, flags, id, buffer, size, length, progress);
  return VRX_LocalOrRemote(local, rc, [&](U32 mode) {
    return RNC_EvInstCommentGetAndRetry(ba, mode, flags, id, buffer, size, length, progress);
  }, 19);
}

ERRCODE LorR_EvInstCommentSizeGet(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, U32 *size)
{
  int local = IsLocalLookup(ba, id->xEventId.NodeId);
  ERRCODE rc = EvInstCommentSizeGet(ba, flags, id, size);
  return VRX_LocalOrRemote(local, rc, [&](U32 mode) {
    return RNC_EvInstCommentSizeGet(ba, mode, flags, id, size, nullptr);
  }, 20);
}

ERRCODE LorR_EvInstAttachSizeGet(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, U32 *size)
{
  int local = IsLocalLookup(ba, id->xEventId.NodeId);
  ERRCODE rc = EvInstAttachSizeGet(ba, flags, id, size);
  return VRX_LocalOrRemote(local, rc, [&](U32 mode) {
    return RNC_EvInstAttachSizeGet(ba, mode, flags, id, size, nullptr);
  }, 22);
}

ERRCODE R_AttendSelectByXItemId(BaseAccess *ba, U32 flags, U32 include, U32 exclude, U32 notify,
                                const OVIAPI_xItemId *item, U32 from, U32 to, U32 *count)
{
  return VRX_RemoteAttempts([&](U32 mode) {
    return RNC_AttendSelectByXItemId(ba, mode, flags, item, include, exclude, notify, from, to, nullptr, count);
  }, 16);
}

ERRCODE TaskCommentGetAndRetry(BaseAccess *ba, U32 flags, const OVIAPI_xTaskId *id, char *buffer, U32 size,
                               U32 *length, VRX_ProgressProc progress)
{
  return VRX_GetAndRetry([&] { return TaskCommentGet(ba, flags, id, buffer, size, length, progress); });
}

ERRCODE EvInstCommentGetAndRetry(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, char *buffer, U32 size,
                                 U32 *length, VRX_ProgressProc progress)
{
  return VRX_GetAndRetry([&] { return EvInstCommentGet(ba, flags, id, buffer, size, length, progress); });
}

ERRCODE RNC_EvInstCommentGetAndRetry(BaseAccess *ba, U32 mode, U32 flags, const OVIAPI_xInstanceId *id,
                                     char *buffer, U32 size, U32 *length, VRX_ProgressProc progress)
{
  return VRX_GetAndRetry([&] {
    return RNC_EvInstCommentGet(ba, mode, flags, id, buffer, size, length, progress, nullptr);
  });
}
