/* Store, remove and read by identifier for every record kind. */
#include "lststore.h"
#include "lsjournal.h"
#include "baseaccess.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "morvane/errlog.h"

static ERRCODE logged(ERRCODE rc, const char *who, const char *step)
{
  char text[128];
  snprintf(text, sizeof text, "%s: %s", who, step);
  WriteErrLog(LST_LOG, rc, text);
  return rc;
}

/* Looks the identifier (padding cleared, in key) up in the primary index. */
static ERRCODE lookup(BaseAccess *s, const LsRecKind *k, U8 *key, CellHeader *ref, U32 *found,
                      const char *who)
{
  U16 number = 0;
  ERRCODE rc = IndexGet(s->nxfh, k->code, &number);
  if (rc) return logged(rc, who, "IndexGet");
  if ((rc = VRX_NdxOpen(s->nxfh, number))) return logged(rc, who, "VRX_NdxOpen");
  FillPaddingWithZero(k->code, key);
  U32 atEnd = 0;
  rc = VRX_NdxGet(s->nxfh, key, ref, sizeof *ref, found, &atEnd);
  if (rc) return logged(rc, who, "VRX_NdxGet");
  return 0;
}

/* probe false: the caller knows the record is absent (mode add). */
static ERRCODE rec_store(BaseAccess *s, U32 mode, bool probe, const LsRecKind *k, const void *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    const char *who = k->storeName;
    if (!s || !s->UseLst) {
      WriteErrLog(LST_LOG, LST_E_NOTLOCAL, who);
      return LST_E_NOTLOCAL;
    }
    if (mode > LST_MODE_ADD) return LST_E_BADARG;
    if (!rec) return k->absentReplace;
    /* records of every kind but the largest fit the buffers on the stack */
    U8 freshLocal[4096], storedLocal[4096];
    const bool onStack = k->size <= sizeof freshLocal;
    U8 *fresh = onStack ? freshLocal : (U8 *)malloc(k->size);
    U8 *stored = onStack ? storedLocal : (U8 *)malloc(k->size);
    if (!fresh || !stored) {
      if (!onStack) { free(fresh); free(stored); }
      return logged(LST_E_NOMEM, who, "malloc");
    }
    memcpy(fresh, rec, k->size);
    FillPaddingWithZero(k->code, fresh + k->idOffset);
    U8 key[NDX_MAX_KEY];
    memcpy(key, fresh + k->idOffset, k->idLength);
    CellHeader ref, newRef;
    U32 found = 0;
    ERRCODE rc = probe ? lookup(s, k, key, &ref, &found, who) : 0;
    if (!rc && !found) {
      if (mode == LST_MODE_REPLACE) {
        rc = k->absentReplace;
      } else {
        U8 cellKey[10];
        LST_KeySet(cellKey, k->cellKind, 0);
        rc = LsEleAddTo(s->lsfh, cellKey, fresh, k->size, &newRef);
        if (rc) logged(rc, who, "LsEleAddTo");
        else if ((rc = k->keys(s->nxfh, nullptr, nullptr, fresh, &newRef))) logged(rc, who, "keys update");
      }
    } else if (!rc) {
      if (mode == LST_MODE_ADD) {
        rc = k->presentAdd;
      } else if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, k->size, stored))) {
        logged(rc, who, "LsEleReadByAddr");
      } else if (k->policy == LS_POLICY_RECORD && memcmp(stored, fresh, k->size) == 0) {
        rc = 0;
      } else if (k->policy != LS_POLICY_SECURITY && k->idCmp &&
                 k->idCmp(stored + k->idOffset, fresh + k->idOffset, k->idLength) != 0) {
        rc = logged(k->identity, who, "other record");
      } else if ((rc = LsEleWriteByAddr(s->lsfh, &ref, fresh, k->size, &newRef))) {
        logged(rc, who, "LsEleWriteByAddr");
      } else if ((rc = k->keys(s->nxfh, stored, &ref, fresh, &newRef))) {
        logged(rc, who, "keys update");
      }
    }
    if (!onStack) {
      free(fresh);
      free(stored);
    }
    return rc;
  });
}

ERRCODE ls_RecStore(BaseAccess *s, U32 mode, const LsRecKind *k, const void *rec)
{
  return rec_store(s, mode, true, k, rec);
}

static ERRCODE session_checks(BaseAccess *s, U32 reserved)
{
  if (!s || !s->open) return LST_E_NOTOPEN;
  if (!s->UseLst) return LST_E_NOTLOCAL;
  if (reserved) return LST_E_BADARG;
  return 0;
}

ERRCODE ls_RecRemove(BaseAccess *s, U32 reserved, const LsRecKind *k, const void *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    const char *who = k->removeName;
    ERRCODE rc = session_checks(s, reserved);
    if (rc) return rc;
    if (!id) return k->absentRemove;
    U8 key[NDX_MAX_KEY];
    memcpy(key, id, k->idLength);
    CellHeader ref;
    U32 found = 0;
    if ((rc = lookup(s, k, key, &ref, &found, who))) return rc;
    if (!found) return k->absentRemove;
    U8 *stored = (U8 *)malloc(k->size);
    if (!stored) return logged(LST_E_NOMEM, who, "malloc");
    if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, k->size, stored))) {
      logged(rc, who, "LsEleReadByAddr");
    } else if (k->policy == LS_POLICY_QUEUE && k->idCmp(stored + k->idOffset, id, k->idLength) != 0) {
      rc = logged(LS_E_WRONGID, who, "other record");
    } else if ((rc = LsEleDelete(s->lsfh, ref.Key, &ref))) {
      logged(rc, who, "LsEleDelete");
    } else if ((rc = k->keys(s->nxfh, stored, &ref, nullptr, nullptr))) {
      logged(rc, who, "keys update");
    }
    free(stored);
    return rc;
  });
}

ERRCODE ls_RecGet(BaseAccess *s, const LsRecKind *k, const void *id, void *out)
{
  U8 key[NDX_MAX_KEY];
  memcpy(key, id, k->idLength);
  CellHeader ref;
  U32 found = 0;
  ERRCODE rc = lookup(s, k, key, &ref, &found, k->storeName);
  if (rc) return rc;
  if (!found) return k->absentRemove;
  if (out && (rc = LsEleReadByAddr(s->lsfh, &ref, 0, k->size, out)))
    logged(rc, k->storeName, "LsEleReadByAddr");
  return rc;
}

ERRCODE LocateRecById(HNDXFILE nxfh, U16 code, const void *key, CellHeader *ref, U32 *found)
{
  *found = 0;
  U16 number = 0;
  ERRCODE rc = IndexGet(nxfh, code, &number);
  if (!rc) rc = VRX_NdxOpen(nxfh, number);
  if (rc) return logged(rc, "ReadRecById", "index");
  U8 k[NDX_MAX_KEY];
  memcpy(k, key, LsIndexKeyLength(code));
  FillPaddingWithZero(code, k);
  U32 atEnd = 0;
  rc = VRX_NdxGet(nxfh, k, ref, sizeof *ref, found, &atEnd);
  if (rc) return logged(rc, "ReadRecById", "VRX_NdxGet");
  return 0;
}

int LST_AgendaEmpty(BaseAccess *s)
{
  if (!s || !s->UseLst || !s->nxfh) return 0;
  const U16 saved = VRX_NdxCurrentGet(s->nxfh);
  int empty = 1;
  static const U16 kCodes[] = {NDX_EVENT_KEY, NDX_INSTANCE_KEY, NDX_ATTENDEE_KEY};
  for (U16 code : kCodes) {
    U16 number = 0;
    U32 count = 1;
    if (IndexGet(s->nxfh, code, &number) || VRX_NdxOpen(s->nxfh, number) || VRX_NdxGetNumKeys(s->nxfh, &count) ||
        count != 0) {
      empty = 0;
      break;
    }
  }
  if (saved && saved <= NDX_MAX_INDEXES) VRX_NdxOpen(s->nxfh, saved);
  return empty;
}

ERRCODE ReadRecById(HNDXFILE nxfh, LsFileHandle *lsfh, U16 code, const void *key, void *out, U32 size,
                    U32 *found)
{
  CellHeader ref;
  ERRCODE rc = LocateRecById(nxfh, code, key, &ref, found);
  if (!rc && *found && out && (rc = LsEleReadByAddr(lsfh, &ref, 0, size, out)))
    logged(rc, "ReadRecById", "LsEleReadByAddr");
  return rc;
}

/* ---- the kinds ---- */

template <typename R, ERRCODE (*F)(HNDXFILE, const R *, const CellHeader *, const R *, const CellHeader *)>
static ERRCODE keys_of(HNDXFILE nx, const void *o, const CellHeader *oref, const void *n,
                       const CellHeader *nref)
{
  return F(nx, (const R *)o, oref, (const R *)n, nref);
}

template <typename I, int (*Eq)(const I *, const I *)>
static S32 equal_as_cmp(const void *a, const void *b, U32)
{
  return Eq((const I *)a, (const I *)b) ? 0 : 1;
}

static const LsRecKind kEvent = {
  "LST_EventAddOrUpdate", "LST_EventRecDel", NDX_EVENT_KEY, LSTKEY_EVENT, sizeof(OVIAPI_Event),
  0, 8, keys_of<OVIAPI_Event, EventKeysUpdate>, EventIdxCmp, LS_POLICY_RECORD,
  LST_E_EVENTABSENT, LST_E_EVENTABSENT, LST_E_EVENTABSENT, LST_E_EVENTABSENT, 1};
static const LsRecKind kInstance = {
  "LST_InstanceAddOrUpdate", "LST_EvInstRecDel", NDX_INSTANCE_KEY, LSTKEY_INSTANCE,
  sizeof(OVIAPI_EventInstance), 4, 12, keys_of<OVIAPI_EventInstance, InstanceKeysUpdate>,
  EvInstIdxCmp, LS_POLICY_RECORD, LST_E_EVENTABSENT, LST_E_EVENTABSENT, LST_E_EVENTABSENT,
  LST_E_EVINSTABSENT, 1};
static const LsRecKind kAttend = {
  "LST_AttendAddOrUpdate", "LST_EvInstAttRecDel", NDX_ATTENDEE_KEY, LSTKEY_ATTEND,
  sizeof(OVIAPI_EventAttendance), 0, 16, keys_of<OVIAPI_EventAttendance, AttendKeysUpdate>,
  EvInstAttIdxCmp, LS_POLICY_RECORD, LST_E_ATTENDABSENT, LST_E_ITEMABSENT, LST_E_WRONGREC,
  LST_E_ATTENDABSENT, 1};
static const LsRecKind kTask = {
  "LST_TaskAddOrUpdate", "LST_TaskRecDel", NDX_TSK_KEY, LSTKEY_TASK, sizeof(OVIAPI_Task), 0, 8,
  keys_of<OVIAPI_Task, TaskKeysUpdate>, TaskIdxCmp, LS_POLICY_RECORD, LST_E_TASKABSENT,
  LST_E_TASKABSENT, LS_E_WRONGID, LST_E_TASKABSENT, 1};
static const LsRecKind kEntry = {
  "LST_ABEntryAddOrUpdate", "LST_ABEntryDel", NDX_AB_RECID_KEY, LSTKEY_ADDBOOKENTRY,
  sizeof(OVIAPI_AddressBookEntry), 0, 12, keys_of<OVIAPI_AddressBookEntry, ABEntryKeysUpdate>,
  ABEntryIdxCmp, LS_POLICY_RECORD, LST_E_ABENTRYABSENT, LST_E_ABENTRYABSENT, LS_E_WRONGID,
  LST_E_ABENTRYABSENT, 1};
static const LsRecKind kSecurity = {
  "LST_SecurityAddOrUpdate", "LST_SecurityRecDel", NDX_GRANTOR_KEY, LSTKEY_SECURITY,
  sizeof(OVIAPI_ItemSecurity), 0, 12, keys_of<OVIAPI_ItemSecurity, SecurityKeysUpdate>, nullptr,
  LS_POLICY_SECURITY, LST_E_SECURITY, LST_E_SECURITY, LST_E_SECURITY, LST_E_SECURITY, 1};
static const LsRecKind kQEvent = {
  "LST_QAPI_EventAddOrUpdate", "LST_QapiEventRecDel", NDX_QAPI_EVENT_KEY, LSTKEY_QAPIEVENT,
  sizeof(LST_QAPI_EVENT), 0, 8, keys_of<LST_QAPI_EVENT, QApiEventKeysUpdate>,
  equal_as_cmp<OVIAPI_xEvendId, EventIdxEqual>, LS_POLICY_QUEUE, LST_E_SECURITY,
  LS_E_QEVENTABSENT, LS_E_WRONGID, LS_E_QEVENTABSENT, 1};
static const LsRecKind kQEvInst = {
  "LST_QAPI_EvInstAddOrUpdate", "LST_QapiEvInstRecDel", NDX_QAPI_EVINST_KEY, LSTKEY_QAPIEVINST,
  sizeof(LST_QAPI_EVINST), 0, 12, keys_of<LST_QAPI_EVINST, QApiEvInstKeysUpdate>,
  equal_as_cmp<OVIAPI_xInstanceId, EvInstIdxEqual>, LS_POLICY_QUEUE, LST_E_SECURITY,
  LS_E_QEVINSTABSENT, LS_E_WRONGID, LS_E_QEVINSTABSENT, 1};
static const LsRecKind kQEvInstAtt = {
  "LST_QAPI_EvInstAttAddOrUpdate", "LST_QapiEvInstAttRecDel", NDX_QAPI_EVINSTATT_KEY,
  LSTKEY_QAPIEVINSTATT, sizeof(LST_QAPI_EVINSTATT), 0, 16,
  keys_of<LST_QAPI_EVINSTATT, QApiEvInstAttKeysUpdate>,
  equal_as_cmp<OVIAPI_xEvInstAttId, EvInstAttIdxEqual>, LS_POLICY_QUEUE, LST_E_SECURITY,
  LS_E_QEVATTABSENT, LS_E_WRONGID, LS_E_QEVATTABSENT, 1};
static const LsRecKind kQTask = {
  "LST_QAPI_TaskAddOrUpdate", "LST_QapiTaskRecDel", NDX_QAPI_TASK_KEY, LSTKEY_QAPITASK,
  sizeof(LST_QAPI_TASK), 0, 8, keys_of<LST_QAPI_TASK, QApiTaskKeysUpdate>,
  equal_as_cmp<OVIAPI_xTaskId, TaskIdxEqual>, LS_POLICY_QUEUE, LST_E_SECURITY,
  LS_E_QTASKABSENT, LS_E_WRONGID, LS_E_QTASKABSENT, 1};
static const LsRecKind kQEntry = {
  "LST_QAPI_ABEntryAddOrUpdate", "LST_QapiABEntryDel", NDX_QAPI_ABENTRY_KEY, LSTKEY_QAPIABENTRY,
  sizeof(LST_QAPI_ABENTRY), 0, 12, keys_of<LST_QAPI_ABENTRY, QApiABEntryKeysUpdate>,
  equal_as_cmp<OVIAPI_xFHId, ABEntryIdxEqual>, LS_POLICY_QUEUE, LST_E_SECURITY,
  LS_E_QABENTRYABSENT, LS_E_WRONGID, LS_E_QABENTRYABSENT, 1};
static const LsRecKind kGroup = {
  "LST_GroupAddOrUpdate", "LST_GroupDeleteById", NDX_GROUP_KEY, LSTKEY_GROUP, sizeof(OVIAPI_Group),
  8, 8, keys_of<OVIAPI_Group, GroupKeysUpdate>, GroupIdxCmp, LS_POLICY_RECORD,
  LST_E_GROUPABSENT, LST_E_GROUPABSENT, LST_E_WRONGREC, LST_E_GROUPABSENT, 1};

const LsRecKind *ls_GroupKind(void) { return &kGroup; }

#define STORE(fn, type, kind) \
  ERRCODE fn(BaseAccess *s, U32 mode, const type *rec) { return ls_RecStore(s, mode, &kind, rec); }
#define REMOVE(fn, type, kind) \
  ERRCODE fn(BaseAccess *s, U32 reserved, const type *id) { return ls_RecRemove(s, reserved, &kind, id); }

#define STORE_NEW(fn, type, kind) \
  ERRCODE fn(BaseAccess *s, const type *rec) { return rec_store(s, LST_MODE_ADD, false, &kind, rec); }

STORE(LST_EventAddOrUpdate, OVIAPI_Event, kEvent)
STORE(LST_InstanceAddOrUpdate, OVIAPI_EventInstance, kInstance)
STORE(LST_AttendAddOrUpdate, OVIAPI_EventAttendance, kAttend)
STORE_NEW(LST_EventAddNew, OVIAPI_Event, kEvent)
STORE_NEW(LST_InstanceAddNew, OVIAPI_EventInstance, kInstance)
STORE_NEW(LST_AttendAddNew, OVIAPI_EventAttendance, kAttend)
STORE(LST_TaskAddOrUpdate, OVIAPI_Task, kTask)
/* The book id's two padding bytes are zeroed before the entry is written:
** the caller's copy may leave them undefined, and the stored cell and its
** checksum would then differ from run to run. */
ERRCODE LST_ABEntryAddOrUpdate(BaseAccess *s, U32 mode, const OVIAPI_AddressBookEntry *rec)
{
  if (!rec) return ls_RecStore(s, mode, &kEntry, rec);
  OVIAPI_AddressBookEntry entry;
  memcpy(&entry, rec, sizeof entry);
  OVIAPI_xAddressBookId book;
  memset(&book, 0, sizeof book);
  book.ABId = rec->xABId.ABId;
  book.NodeId = rec->xABId.NodeId;
  memcpy(&entry.xABId, &book, sizeof book);
  return ls_RecStore(s, mode, &kEntry, &entry);
}
STORE(LST_SecurityAddOrUpdate, OVIAPI_ItemSecurity, kSecurity)
STORE(LST_QAPI_EventAddOrUpdate, LST_QAPI_EVENT, kQEvent)
STORE(LST_QAPI_EvInstAddOrUpdate, LST_QAPI_EVINST, kQEvInst)
STORE(LST_QAPI_EvInstAttAddOrUpdate, LST_QAPI_EVINSTATT, kQEvInstAtt)
STORE(LST_QAPI_TaskAddOrUpdate, LST_QAPI_TASK, kQTask)
STORE(LST_QAPI_ABEntryAddOrUpdate, LST_QAPI_ABENTRY, kQEntry)

REMOVE(LST_EventRecDel, OVIAPI_xEvendId, kEvent)
REMOVE(LST_EvInstRecDel, OVIAPI_xInstanceId, kInstance)
REMOVE(LST_EvInstAttRecDel, OVIAPI_xEvInstAttId, kAttend)
REMOVE(LST_TaskRecDel, OVIAPI_xTaskId, kTask)
REMOVE(LST_ABEntryDel, OVIAPI_xFHId, kEntry)
REMOVE(LST_QapiEventRecDel, OVIAPI_xEvendId, kQEvent)
REMOVE(LST_QapiEvInstRecDel, OVIAPI_xInstanceId, kQEvInst)
REMOVE(LST_QapiEvInstAttRecDel, OVIAPI_xEvInstAttId, kQEvInstAtt)
REMOVE(LST_QapiTaskRecDel, OVIAPI_xTaskId, kQTask)
REMOVE(LST_QapiABEntryDel, OVIAPI_xFHId, kQEntry)

ERRCODE LST_GroupDeleteById(BaseAccess *s, U32 reserved, const OVIAPI_xGroupId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    ERRCODE rc = ls_RecRemove(s, reserved, &kGroup, id);
    if (rc) return rc;
    return MembersDeleteAll(s, id);
  });
}

ERRCODE MembersDeleteAll(BaseAccess *s, const OVIAPI_xGroupId *groupId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !groupId) return LST_E_GROUPABSENT;
    U16 number = 0;
    ERRCODE rc = IndexGet(s->nxfh, NDX_MEMBER_KEY, &number);
    if (rc) return logged(rc, "MembersDeleteAll", "IndexGet");
    for (;;) {
      U8 key[LS_MEMBER_KEY_SIZE];
      memset(key, 0, sizeof key);
      memcpy(key, groupId, sizeof *groupId);
      CellHeader ref;
      U32 found = 0;
      if ((rc = ls_KeyPositionFirst(s->nxfh, number, key, &found, &ref, NDX_MEMBER_KEY))) return rc;
      if (!found) return 0;
      OVIAPI_Member member;
      if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, sizeof member, &member)))
        return logged(rc, "MembersDeleteAll", "LsEleReadByAddr");
      if (GroupIdxCmp(&member.xGroupId, groupId) != 0) return 0;
      if ((rc = LsEleDelete(s->lsfh, ref.Key, &ref))) return logged(rc, "MembersDeleteAll", "LsEleDelete");
      if ((rc = GrpMemKeysUpdate(s->nxfh, &member, &ref, nullptr, nullptr)))
        return logged(rc, "MembersDeleteAll", "GrpMemKeysUpdate");
    }
  });
}
