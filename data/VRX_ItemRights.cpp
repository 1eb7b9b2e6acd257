/* Item access rights of events and tasks. */
#include "VRX_ItemRights.h"

#include <string.h>

#include "VRX_Except.h"
#include "oviapi2.h"

static const char kModule[] = "VRX_ItemRights";
static const ERRCODE kNoRecord = 78411;   // no such security record

VRX_RightsSource::~VRX_RightsSource() {}

static void Put(U16 *out, U16 value) { if (out) *out = value; }

static ERRCODE ReadRecord(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee, U32 type,
                          OVIAPI_ItemSecurity *out, VRX_RightsSource &src, int label)
{
  memset(out, 0, sizeof *out);
  if (ItemIdxEqual(grantor, grantee)) return 1;
  ERRCODE rc = src.GetSecurity(*grantor, *grantee, type, *out);
  if (rc == kNoRecord) {   // no record, not even the grantor's default: no rights
    memset(out, 0, sizeof *out);
    return rc;
  }
  if (rc != MV_OK) {
    memset(out, 0, sizeof *out);   // counts as no record
    VRX_Except::UnexpectedServiceError(kModule, label, rc);
  }
  return rc;
}

ERRCODE GetGrantedRights(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                         OVIAPI_ItemSecurity *out, VRX_RightsSource &src)
{
  return ReadRecord(grantor, grantee, 1, out, src, 130);
}

ERRCODE GetMiscGrantedRights(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                             OVIAPI_ItemSecurity *out, VRX_RightsSource &src)
{
  return ReadRecord(grantor, grantee, 2, out, src, 140);
}

ERRCODE GetTaskGrantedRights(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                             OVIAPI_ItemSecurity *out, VRX_RightsSource &src)
{
  return ReadRecord(grantor, grantee, 3, out, src, 150);
}

/* The event of the instance when none is given; false when it cannot be read. */
static bool EventOf(const OVIAPI_xInstanceId *instance, const OVIAPI_Event *given, OVIAPI_Event &event,
                    VRX_RightsSource &src, int label)
{
  if (given) {
    event = *given;
    return true;
  }
  memset(&event, 0, sizeof event);
  ERRCODE rc = instance ? src.GetInstanceEvent(*instance, event) : OVI_E_NOINSTANCE;
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, label, rc);
    return false;
  }
  return true;
}

ERRCODE NormalRightsGetForInstance(BaseAccess *, const OVIAPI_xItemId *viewed, const OVIAPI_xItemId *viewer,
                                   const OVIAPI_xInstanceId *instance, const OVIAPI_Event *given,
                                   U16 *read, U16 *write, VRX_RightsSource &src)
{
  Put(read, 0);
  Put(write, 0);
  OVIAPI_Event event;
  if (!EventOf(instance, given, event, src, 100)) return MV_OK;
  const OVIAPI_xItemId owner = viewed ? *viewed : event.xOwner;
  bool isOwner = ItemIdxEqual(viewer, &event.xOwner) != 0;
  if (ItemIdxEqual(viewer, &owner) || isOwner) {
    Put(read, 3);
    Put(write, isOwner ? 1 : 0);
    return MV_OK;
  }
  if (!read) return MV_OK;
  U16 r = 0;
  if (event.Security == VRX_EV_PUBLIC) {
    r = 3;
  } else {
    int shift;
    switch (event.Security) {
    case VRX_EV_NORMAL: shift = 0; break;
    case VRX_EV_CONFIDENTIAL: shift = 2; break;
    case VRX_EV_PERSONAL: shift = 4; break;
    case VRX_EV_SECRET: shift = 6; break;
    default: shift = -1; break;
    }
    if (shift < 0) {
      VRX_Except::UnexpectedError(kModule, 110);
    } else {
      OVIAPI_ItemSecurity rec;
      GetGrantedRights(&owner, viewer, &rec, src);
      r = (U16)((rec.Field1 >> shift) & 0x3u);
    }
  }
  if (r != 3 && instance && src.GetAttendance(*instance, *viewer) == MV_OK) r = 3;
  *read = r;
  return MV_OK;
}

static bool IsDesignateRecord(const OVIAPI_ItemSecurity &rec) { return rec.Key.Type == 2; }

ERRCODE DesignateRightsGetForEvent(BaseAccess *, const OVIAPI_xItemId *viewed, const OVIAPI_xItemId *user,
                                   const OVIAPI_xInstanceId *instance, const OVIAPI_Event *given,
                                   U16 *read, U16 *write, VRX_RightsSource &src)
{
  Put(read, 0);
  Put(write, 0);
  OVIAPI_Event event;
  if (!EventOf(instance, given, event, src, 160)) return MV_OK;
  OVIAPI_ItemSecurity rec;
  GetMiscGrantedRights(viewed, user, &rec, src);
  const bool designate = IsDesignateRecord(rec);
  const U32 bits = rec.Field1;
  if (!src.ServerAtLeast253()) {
    U16 all = (bits & 0x2u) ? 1 : 0;
    Put(read, event.Security == VRX_EV_PUBLIC ? 3 : (U16)(all ? 3 : 0));
    Put(write, all);
    return MV_OK;
  }
  U32 noTimes = 0, noDetails = 0, noModify = 0;
  bool known = true;
  switch (event.Security) {
  case VRX_EV_NORMAL: noTimes = 0x4; noDetails = 0x20; noModify = 0x100; break;
  case VRX_EV_PERSONAL: noTimes = 0x8; noDetails = 0x40; noModify = 0x200; break;
  case VRX_EV_CONFIDENTIAL: noTimes = 0x10; noDetails = 0x80; noModify = 0x400; break;
  case VRX_EV_PUBLIC: noModify = 0x800; break;
  default: known = false; break;
  }
  if (read) {
    if (event.Security == VRX_EV_PUBLIC)
      *read = 3;
    else if (!known)
      *read = 0;   // Secret (and anything else): no read right
    else if (designate && !(bits & noDetails))
      *read = 3;
    else if (designate && !(bits & noTimes))
      *read = 1;
    else
      *read = 0;
  }
  Put(write, (U16)(known && designate && !(bits & noModify) ? 1 : 0));
  return MV_OK;
}

ERRCODE NormalRightsGetForTask(const OVIAPI_xItemId *viewer, const OVIAPI_Task *task, U16 *read, U16 *write,
                               VRX_RightsSource &src)
{
  if (ItemIdxEqual(viewer, &task->xOwnerId)) {
    Put(read, 3);
    Put(write, 1);
    return MV_OK;
  }
  Put(write, 0);
  if (!read) return MV_OK;
  *read = 0;
  if (task->Security == VRX_TK_PUBLIC) {
    *read = 3;
    return MV_OK;
  }
  if (task->Security > VRX_TK_SECRET) {
    VRX_Except::UnexpectedError(kModule, 120);
    return MV_OK;
  }
  OVIAPI_ItemSecurity rec;
  GetTaskGrantedRights(&task->xOwnerId, viewer, &rec, src);
  bool full = false;
  switch (task->Security) {
  case VRX_TK_NORMAL: full = !(rec.Field1 & 0x01u); break;
  case VRX_TK_PERSONAL: full = (rec.Field1 & 0x02u) != 0; break;
  case VRX_TK_CONFIDENTIAL: full = (rec.Field1 & 0x04u) != 0; break;
  case VRX_TK_SECRET: full = (rec.Field1 & 0x10u) != 0; break;
  }
  *read = full ? 3 : 0;
  return MV_OK;
}

ERRCODE DesignateRightsGetForTask(const OVIAPI_xItemId *viewed, const OVIAPI_xItemId *user,
                                  const OVIAPI_Task *task, U16 *read, U16 *write, VRX_RightsSource &src)
{
  OVIAPI_ItemSecurity rec;
  GetMiscGrantedRights(viewed, user, &rec, src);
  const bool designate = IsDesignateRecord(rec);
  const U32 bits = rec.Field1;
  U16 r = 0, w = 0;
  if (!src.ServerAtLeast253()) {
    U16 all = (bits & 0x2u) ? 1 : 0;
    r = task->Security == VRX_TK_PUBLIC ? 3 : (U16)(all ? 3 : 0);
    w = all;
  } else {
    U32 noView = 0, noModify = 0;
    switch (task->Security) {
    case VRX_TK_NORMAL: noView = 0x8000; noModify = 0x40000; break;
    case VRX_TK_PERSONAL: noView = 0x10000; noModify = 0x80000; break;
    case VRX_TK_CONFIDENTIAL: noView = 0x20000; noModify = 0x100000; break;
    case VRX_TK_PUBLIC: noModify = 0x200000; break;
    case VRX_TK_SECRET: break;
    default: VRX_Except::UnexpectedError(kModule, 180); break;
    }
    if (task->Security == VRX_TK_PUBLIC)
      r = 3;
    else if (noView && designate && !(bits & noView))
      r = 3;
    w = (U16)(noModify && designate && !(bits & noModify) ? 1 : 0);
  }
  Put(read, r ? 3 : 0);
  Put(write, w);
  return MV_OK;
}

static void WriteRights(const OVIAPI_ItemSecurity *rec, int atLeast253, const U32 bits[4], U16 *out[4],
                        int label)
{
  if (!rec || rec->Key.Type != 2) {
    VRX_Except::UnexpectedError(kModule, label);
    return;
  }
  for (int i = 0; i < 4; i++) {
    U16 v = atLeast253 ? (U16)(!(rec->Field1 & bits[i])) : (U16)((rec->Field1 & 0x2u) ? 1 : 0);
    if (out[i]) *out[i] = v;
  }
}

void GetDesignateWriteRightsForEachType(const OVIAPI_ItemSecurity *rec, int atLeast253, U16 *personal,
                                        U16 *normal, U16 *confidential, U16 *pub)
{
  static const U32 bits[4] = {0x200, 0x100, 0x400, 0x800};
  U16 *out[4] = {personal, normal, confidential, pub};
  WriteRights(rec, atLeast253, bits, out, 190);
}

void GetDesignateTaskWriteRightsForEachType(const OVIAPI_ItemSecurity *rec, int atLeast253, U16 *personal,
                                            U16 *normal, U16 *confidential, U16 *pub)
{
  static const U32 bits[4] = {0x80000, 0x40000, 0x100000, 0x200000};
  U16 *out[4] = {personal, normal, confidential, pub};
  WriteRights(rec, atLeast253, bits, out, 210);
}
