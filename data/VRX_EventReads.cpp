/* Reads of a cached occurrence's instance: attendees, comment, replies. */
#include "VRX_Event.h"

#include <stdlib.h>
#include <string.h>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"
#include "ovicmp.h"

namespace {
const char kModule[] = "VRX_Event";

char *EmptyText()
{
  char *text = static_cast<char *>(malloc(1));
  if (!text)
    throw 1000;
  text[0] = '\0';
  return text;
}
}

ERRCODE VRX_Event::GetAttendeeList(VRX_SharedData &cache, HLIST *list)
{
  ERRCODE rc = EventAttendListCreate(list);
  if (rc == MV_OK) {
    HLIST read = nullptr;
    OVIAPI_Event event;
    OVIAPI_EventInstance instance;
    rc = LorR_EvInstGetById(GetBaPtr(cache), &mInstance->mInstance.xEvInstId, &event, &instance, &read);
    if (rc == MV_OK && read)
      rc = MV_ListMerge(*list, read);
    if (read)
      MV_ListDestroy(&read);
  }
  if (rc != MV_OK)
    VRX_Except::UnexpectedServiceError(kModule, 70, rc);
  return rc;
}

char *VRX_Event::GetComment(VRX_SharedData &cache, unsigned long largest, unsigned long *size)
{
  BaseAccess *ba = GetBaPtr(cache);
  const OVIAPI_xInstanceId &id = mInstance->mInstance.xEvInstId;
  U32 length = 0;
  ERRCODE rc = LorR_EvInstCommentSizeGet(ba, 0, &id, &length);
  if (rc == MV_OK && size)
    *size = length;
  if (rc == 78345 || rc == 78390 || (rc == MV_OK && (length > largest || length == 0)))
    return EmptyText();
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, 80, rc);
  char *text = static_cast<char *>(malloc(length + 1));
  if (!text)
    throw 1000;
  U32 got = 0;
  rc = LorR_EvInstCommentGet(ba, 0, &id, text, length + 1, &got, nullptr);
  if (rc != MV_OK) {
    free(text);
    VRX_Except::ThrowServiceError(kModule, 85, rc);
  }
  text[got < length ? got : length] = '\0';
  return text;
}

ERRCODE VRX_Event::GetReplyStatus(VRX_SharedData &cache, int &confirmed, int &attending, OVIAPI_xItemId *attendee)
{
  const OVIAPI_EventAttendance &own = mAttend->mAttendance;
  if (!attendee || ItemIdxEqual(attendee, &own.xEvInstAttId.xItemId)) {
    confirmed = own.Confirmed;
    attending = own.Confirmed > 0 && own.Attending > 0 ? 1 : 0;
    return MV_OK;
  }
  OVIAPI_xEvInstAttId id = own.xEvInstAttId;
  id.xItemId = *attendee;
  OVIAPI_EventAttendance other;
  cache.GetDatabase().LorR_EvInstAttGetById(&id, nullptr, nullptr, &other);
  confirmed = other.Confirmed;
  attending = other.Attending;
  return MV_OK;
}

ERRCODE VRX_Event::SetReplyTo(VRX_SharedData &cache, int confirmed, int attending, int refreshViews,
                              OVIAPI_xItemId *attendee)
{
  OVIAPI_EventAttendance reply = mAttend->mAttendance;
  const OVIAPI_xItemId who = attendee ? *attendee : reply.xEvInstAttId.xItemId;
  if (!ItemIdxEqual(&who, &reply.xEvInstAttId.xItemId)) {
    OVIAPI_xEvInstAttId id = reply.xEvInstAttId;
    id.xItemId = who;
    cache.GetDatabase().LorR_EvInstAttGetById(&id, nullptr, nullptr, &reply);
  }
  reply.Confirmed = (U8)confirmed;
  reply.Attending = (U8)attending;
  cache.GetDatabase().EvInstAttWrite(0, reply);
  // A failed re-read is shown by the cache; the reply itself was written.
  OVIAPI_xEvInstAttId id = reply.xEvInstAttId;
  if (cache.Refresh(&id, 1) == MV_OK && refreshViews)
    cache.RefreshViews(nullptr, 1);
  return MV_OK;
}

ERRCODE VRX_Event::SetReplyTo(int confirmed, int attending, int refreshViews, OVIAPI_xItemId *attendee)
{
  VRX_Database *db = VRX_Database::sDB;
  VRX_SharedData *cache = db ? db->GetSharedData() : nullptr;
  if (!cache) {
    VRX_Except::UnexpectedError(kModule, 90);
    return 86160;
  }
  return SetReplyTo(*cache, confirmed, attending, refreshViews, attendee);
}
