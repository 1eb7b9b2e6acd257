/* Keys of the local store's records: padding rules, the special keys,
** the replacement of one entry and the keys-update family of every kind. */
#include "lstkeys.h"
#include "lsspans.h"
#include "abfieldid.h"

#include <string.h>

#include "morvane/errlog.h"

/* ---- padding ---- */

enum PadRule { PAD_NONE, PAD_ID8, PAD_INSTANCE, PAD_ATTEND, PAD_MEMBER, PAD_ENTRY, PAD_FIELD };

static PadRule rule_of(U16 code)
{
  switch (code) {
  case 38: case 95: case 68: case 98: case 73: case 44: case 120: case 121: case 55: case 71:
    return PAD_ID8;
  case 39: case 96: return PAD_INSTANCE;
  case 41: case 72: case 97: return PAD_ATTEND;
  case 45: return PAD_MEMBER;
  case 100: case 101: return PAD_ENTRY;
  case 122: return PAD_FIELD;
  default: return PAD_NONE;   /* items, security and the rest: nothing to clear */
  }
}

static void clear(U8 *k, U32 from, U32 count) { memset(k + from, 0, count); }

void FillPaddingWithZero(U16 code, void *key)
{
  U8 *k = (U8 *)key;
  switch (rule_of(code)) {
  case PAD_ID8: case PAD_MEMBER: clear(k, 6, 2); break;
  case PAD_INSTANCE: case PAD_ATTEND: clear(k, 6, 2); clear(k, 10, 2); break;
  /* an entry id's HolderSerial (bytes 8-11) tells entries apart: kept */
  case PAD_ENTRY: clear(k, 2, 2); break;
  case PAD_FIELD: clear(k, 2, 2); clear(k, 10, 2); clear(k, 46, 2); break;
  case PAD_NONE: break;
  }
}

/* ---- special keys ---- */

void AttByDayIdKeySet(U8 *key, OVIAPI_EventAttendance *att)
{
  FillPaddingWithZero(NDX_ATTENDEE_KEY, &att->xEvInstAttId);
  memset(key, 0, LS_ATTBYDAY_KEY_SIZE);
  memcpy(key, &att->xEvInstAttId.xItemId, 4);
  U32 day = att->StartTime / 1440, endDay = (att->StartTime + att->Duration) / 1440;
  LsPut16(key + 4, endDay == day ? (U16)(day + 1) : 0);
  memcpy(key + 6, &att->xEvInstAttId.xEvInstId, 12);
}

void MemberKeySet(U8 *key, const OVIAPI_Member *member)
{
  memcpy(key, &member->xGroupId, 8);
  memcpy(key + 8, &member->xItemId, 4);
  FillPaddingWithZero(NDX_MEMBER_KEY, key);
}

S32 MemberKeyCmp(const void *a, const void *b, U32)
{
  S32 r = GroupIdxCmp(a, b);
  if (r) return r;
  return ItemIdxCmp((const U8 *)a + 8, (const U8 *)b + 8);
}

void StreamKeySet(U8 *key, U32 streamId) { LsPut32(key, streamId); }
void MiscKeySet(U8 *key, U16 number) { LsPut16(key, number); }

/* ---- one entry ---- */

ERRCODE KeyUpdate(HNDXFILE nxfh, U16 code, void *oldKey, const CellHeader *oldRef, void *newKey,
                  const CellHeader *newRef)
{
  U16 number = 0;
  ERRCODE rc = IndexGet(nxfh, code, &number);
  if (!rc) rc = VRX_NdxOpen(nxfh, number);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "KeyUpdate: index");
    return rc;
  }
  if (oldKey && oldRef) {
    FillPaddingWithZero(code, oldKey);
    U32 deleted = 0;
    rc = VRX_NdxDelete(nxfh, oldKey, oldRef, &deleted);
    if (!rc && !deleted) rc = LS_E_NOINDEX;
    if (rc) {
      WriteErrLog(LST_LOG, rc, "KeyUpdate: VRX_NdxDelete");
      return rc;
    }
  }
  if (newKey && newRef) {
    FillPaddingWithZero(code, newKey);
    rc = VRX_NdxAdd(nxfh, newKey, newRef);
    if (rc) WriteErrLog(LST_LOG, rc, "KeyUpdate: VRX_NdxAdd");
  }
  return rc;
}

/* ---- the families ---- */

namespace {
struct KeyField { U16 code; U16 offset; U16 length; };

const KeyField kItem[] = {
  {NDX_ITEM_KEY, 0, 4}, {NDX_RESNAME_KEY, 699, 33}, {NDX_RESNO_KEY, 732, 11},
  {NDX_ITEMTYPE_KEY, 12, 2}, {NDX_NAME_KEY, 132, 41}, {NDX_GNAME_KEY, 173, 17},
  {NDX_INITIALS_KEY, 190, 6}, {NDX_GEN_KEY, 196, 4}, {NDX_OU1_KEY, 200, 33},
  {NDX_OU2_KEY, 233, 33}, {NDX_OU3_KEY, 266, 33}, {NDX_OU4_KEY, 299, 33},
  {NDX_ORG_KEY, 332, 65}, {NDX_COUNTRY_KEY, 397, 4}, {NDX_ADMIN_KEY, 401, 17},
  {NDX_PRIVM_KEY, 418, 17},
};
const KeyField kGroup[] = {{NDX_GROUP_KEY, 8, 8}, {NDX_GROUPNAME_KEY, 24, 32}};
const KeyField kEvent[] = {{NDX_EVENT_KEY, 0, 8}, {NDX_OWNER_KEY, 8, 4}};
const KeyField kInstance[] = {{NDX_INSTANCE_KEY, 4, 12}};
const KeyField kAttend[] = {{NDX_ATTENDEE_KEY, 0, 16}};
const KeyField kSecurity[] = {{NDX_GRANTOR_KEY, 0, 12}};
const KeyField kTask[] = {{NDX_TSK_KEY, 0, 8}, {NDX_TSKOWNER_KEY, 8, 4}, {NDX_TSKATTENDEE_KEY, 552, 16}};
const KeyField kQEvent[] = {{NDX_QAPI_EVENT_KEY, 0, 8}};
const KeyField kQEvInst[] = {{NDX_QAPI_EVINST_KEY, 0, 12}};
const KeyField kQEvInstAtt[] = {{NDX_QAPI_EVINSTATT_KEY, 0, 16}};
const KeyField kQTask[] = {{NDX_QAPI_TASK_KEY, 0, 8}};
const KeyField kQABEntry[] = {{NDX_QAPI_ABENTRY_KEY, 0, 12}};
const KeyField kQAddressBook[] = {{NDX_QAPI_ADDBOOK_KEY, 0, 8}};
const KeyField kAddressBook[] = {{NDX_ADDBOOK_KEY, 8, 8}, {NDX_AB_NAME_KEY, 28, 65}};
const KeyField kEntryId[] = {{NDX_AB_RECID_KEY, 0, 12}};

template <size_t N>
ERRCODE by_table(HNDXFILE nx, const KeyField (&table)[N], const void *oldRec,
                 const CellHeader *oldRef, const void *newRec, const CellHeader *newRef,
                 const char *who)
{
  for (const KeyField &f : table) {
    U8 oldKey[NDX_MAX_KEY], newKey[NDX_MAX_KEY];
    if (oldRec) memcpy(oldKey, (const U8 *)oldRec + f.offset, f.length);
    if (newRec) memcpy(newKey, (const U8 *)newRec + f.offset, f.length);
    ERRCODE rc = KeyUpdate(nx, f.code, oldRec ? oldKey : nullptr, oldRef,
                           newRec ? newKey : nullptr, newRef);
    if (rc) {
      WriteErrLog(LST_LOG, rc, who);
      return rc;
    }
  }
  return 0;
}
}  // namespace

#define KEYS_BY_TABLE(fn, type, table)                                                    \
  ERRCODE fn(HNDXFILE nx, const type *oldRec, const CellHeader *oldRef, const type *newRec, \
             const CellHeader *newRef)                                                    \
  {                                                                                       \
    return by_table(nx, table, oldRec, oldRef, newRec, newRef, #fn ": KeyUpdate");       \
  }

KEYS_BY_TABLE(ItemKeysUpdate, OVIAPI_Item, kItem)
KEYS_BY_TABLE(GroupKeysUpdate, OVIAPI_Group, kGroup)
KEYS_BY_TABLE(EventKeysUpdate, OVIAPI_Event, kEvent)
KEYS_BY_TABLE(InstanceKeysUpdate, OVIAPI_EventInstance, kInstance)
KEYS_BY_TABLE(SecurityKeysUpdate, OVIAPI_ItemSecurity, kSecurity)
KEYS_BY_TABLE(TaskKeysUpdate, OVIAPI_Task, kTask)
KEYS_BY_TABLE(QApiEventKeysUpdate, LST_QAPI_EVENT, kQEvent)
KEYS_BY_TABLE(QApiEvInstKeysUpdate, LST_QAPI_EVINST, kQEvInst)
KEYS_BY_TABLE(QApiEvInstAttKeysUpdate, LST_QAPI_EVINSTATT, kQEvInstAtt)
KEYS_BY_TABLE(QApiTaskKeysUpdate, LST_QAPI_TASK, kQTask)
KEYS_BY_TABLE(QApiABEntryKeysUpdate, LST_QAPI_ABENTRY, kQABEntry)
KEYS_BY_TABLE(QApiAddressBookKeysUpdate, LST_QAPI_ADDRESSBOOK, kQAddressBook)
KEYS_BY_TABLE(LST_AddressBookKeysUpdate, OVIAPI_AddressBook, kAddressBook)

ERRCODE AttendKeysUpdate(HNDXFILE nx, const OVIAPI_EventAttendance *oldRec, const CellHeader *oldRef,
                         const OVIAPI_EventAttendance *newRec, const CellHeader *newRef)
{
  ERRCODE rc = by_table(nx, kAttend, oldRec, oldRef, newRec, newRef, "AttendKeysUpdate: KeyUpdate");
  if (rc) return rc;
  OVIAPI_EventAttendance a, b;
  U8 oldKey[LS_ATTBYDAY_KEY_SIZE], newKey[LS_ATTBYDAY_KEY_SIZE];
  if (oldRec) { a = *oldRec; AttByDayIdKeySet(oldKey, &a); }
  if (newRec) { b = *newRec; AttByDayIdKeySet(newKey, &b); }
  const int inStep = LsSpansWatch(nx);
  rc = KeyUpdate(nx, NDX_ATTENDEEBYDAY_KEY, oldRec ? oldKey : nullptr, oldRef,
                 newRec ? newKey : nullptr, newRef);
  LsSpansChanged(nx, inStep, rc, oldRec, oldRef, newRec, newRef);
  if (rc) WriteErrLog(LST_LOG, rc, "AttendKeysUpdate: attendee by day");
  return rc;
}

ERRCODE GrpMemKeysUpdate(HNDXFILE nx, const OVIAPI_Member *oldRec, const CellHeader *oldRef,
                         const OVIAPI_Member *newRec, const CellHeader *newRef)
{
  U8 oldKey[LS_MEMBER_KEY_SIZE], newKey[LS_MEMBER_KEY_SIZE];
  if (oldRec) MemberKeySet(oldKey, oldRec);
  if (newRec) MemberKeySet(newKey, newRec);
  ERRCODE rc = KeyUpdate(nx, NDX_MEMBER_KEY, oldRec ? oldKey : nullptr, oldRef,
                         newRec ? newKey : nullptr, newRef);
  if (rc) WriteErrLog(LST_LOG, rc, "GrpMemKeysUpdate: KeyUpdate");
  return rc;
}

ERRCODE StreamKeysUpdate(HNDXFILE nx, const U32 *oldId, const CellHeader *oldRef, const U32 *newId,
                         const CellHeader *newRef)
{
  U8 oldKey[4], newKey[4];
  if (oldId) StreamKeySet(oldKey, *oldId);
  if (newId) StreamKeySet(newKey, *newId);
  ERRCODE rc = KeyUpdate(nx, NDX_STREAM_KEY, oldId ? oldKey : nullptr, oldRef,
                         newId ? newKey : nullptr, newRef);
  if (rc) WriteErrLog(LST_LOG, rc, "StreamKeysUpdate: KeyUpdate");
  return rc;
}

ERRCODE MiscDataKeysUpdate(HNDXFILE nx, const void *, const CellHeader *, const void *newRec,
                           const CellHeader *newRef)
{
  if (!newRec) return 0;
  U8 key[2];
  memcpy(key, newRec, 2);
  ERRCODE rc = KeyUpdate(nx, NDX_MISC_KEY, nullptr, nullptr, key, newRef);
  if (rc) WriteErrLog(LST_LOG, rc, "MiscDataKeysUpdate: KeyUpdate");
  return rc;
}

/* ---- address-book entries ---- */

/* Replaces one field key; *removed tells whether an old key was found. */
static ERRCODE field_key_replace(HNDXFILE nx, U16 fieldIndexNumber, U16 fieldNumber,
                                 const OVIAPI_xAddressBookId *abId, const OVIAPI_xFHId *entryId,
                                 const void *oldValue, const void *newValue,
                                 const CellHeader *oldRef, const CellHeader *newRef,
                                 int onlyWhenRemoved, U32 *removed)
{
  *removed = 0;
  ERRCODE rc = 0;
  if (oldRef) {
    U8 key[LS_AB_FIELD_KEY_SIZE], cur[LS_AB_FIELD_KEY_SIZE];
    LST_ABFieldId_StuffFieldIdKey(fieldNumber, abId, oldValue, entryId, key);
    U32 found = 0;
    rc = ls_KeyPositionFirst(nx, fieldIndexNumber, key, &found, nullptr, NDX_AB_FIELD_KEY);
    if (rc) return rc;
    if (found) {
      rc = VRX_NdxGetCurrent(nx, fieldIndexNumber, cur, sizeof cur, nullptr, 0);
      if (rc) {
        WriteErrLog(LST_LOG, rc, "LST_ABEntryUpdateKeysByField: VRX_NdxGetCurrent");
        return rc;
      }
      if (memcmp(cur, key, 2) == 0 && memcmp(cur + 44, key + 44, 12) == 0) {
        rc = VRX_NdxDelete(nx, cur, oldRef, removed);
        if (rc) {
          WriteErrLog(LST_LOG, rc, "LST_ABEntryUpdateKeysByField: VRX_NdxDelete");
          return rc;
        }
      }
    }
  }
  if (newRef && (!onlyWhenRemoved || *removed)) {
    U8 key[LS_AB_FIELD_KEY_SIZE];
    LST_ABFieldId_StuffFieldIdKey(fieldNumber, abId, newValue, entryId, key);
    FillPaddingWithZero(NDX_AB_FIELD_KEY, key);
    if ((rc = VRX_NdxOpen(nx, fieldIndexNumber)) || (rc = VRX_NdxAdd(nx, key, newRef)))
      WriteErrLog(LST_LOG, rc, "LST_ABEntryUpdateKeysByField: VRX_NdxAdd");
  }
  return rc;
}

ERRCODE LST_ABEntryUpdateKeysByField(HNDXFILE nx, U16 fieldIndexNumber, U16 fieldNumber,
                                     const OVIAPI_xAddressBookId *abId,
                                     const OVIAPI_xFHId *entryId, const void *oldValue,
                                     const void *newValue, const CellHeader *oldRef,
                                     const CellHeader *newRef)
{
  if (!abId || !entryId) return LST_AB_E_NULL;
  if (!LST_ABFieldId_IsPrimaryField(fieldNumber)) return 0;
  if (!oldRef && !newValue) return 0;
  U32 removed = 0;
  return field_key_replace(nx, fieldIndexNumber, fieldNumber, abId, entryId, oldValue, newValue,
                           oldRef, newRef, 0, &removed);
}

ERRCODE ABEntryKeysUpdate(HNDXFILE nx, const OVIAPI_AddressBookEntry *oldRec,
                          const CellHeader *oldRef, const OVIAPI_AddressBookEntry *newRec,
                          const CellHeader *newRef)
{
  const OVIAPI_AddressBookEntry *idRec = oldRec ? oldRec : newRec;
  if (!idRec) return 0;
  OVIAPI_xAddressBookId abId;
  OVIAPI_xFHId entryId;
  memcpy(&abId, (const U8 *)idRec + 12, sizeof abId);
  memcpy(&entryId, idRec, sizeof entryId);
  U16 fieldIndex = 0;
  ERRCODE rc = IndexGet(nx, NDX_AB_FIELD_KEY, &fieldIndex);
  if (rc) return rc;
  for (U32 pos = 0;; pos++) {
    U16 field = 0;
    if (LST_ABFieldId_GetIndexedFieldId(pos, &field)) break;
    if (!LST_ABFieldId_IsPrimaryField(field)) continue;
    U8 oldValue[LST_AB_KEY_VALUE], newValue[LST_AB_KEY_VALUE];
    int oldSet = 0, newSet = 0;
    memset(oldValue, 0, sizeof oldValue);
    memset(newValue, 0, sizeof newValue);
    if (oldRec) oldSet = LST_ABFieldId_GetValue(field, oldRec, oldValue, sizeof oldValue) == 0;
    if (newRec) newSet = LST_ABFieldId_GetValue(field, newRec, newValue, sizeof newValue) == 0;
    if (!oldSet && !newSet) {
      /* a field emptied earlier keeps a key with an empty value: move it to
      ** the new cell, or drop it with the entry, so it never goes stale */
      if (!oldRec) continue;
      U32 removed = 0;
      rc = field_key_replace(nx, fieldIndex, field, &abId, &entryId, oldValue,
                             newRec ? newValue : nullptr, oldRef, newRec ? newRef : nullptr, 1,
                             &removed);
      if (rc) {
        WriteErrLog(LST_LOG, rc, "ABEntryKeysUpdate : LST_ABEntryUpdateKeysByField() error.");
        return rc;
      }
      continue;
    }
    rc = LST_ABEntryUpdateKeysByField(nx, fieldIndex, field, &abId, &entryId,
                                      oldRec ? oldValue : nullptr, newRec ? newValue : nullptr,
                                      oldRec ? oldRef : nullptr, newRec ? newRef : nullptr);
    if (rc) {
      WriteErrLog(LST_LOG, rc, "ABEntryKeysUpdate : LST_ABEntryUpdateKeysByField() error.");
      return rc;
    }
  }
  return by_table(nx, kEntryId, oldRec, oldRef, newRec, newRef, "ABEntryKeysUpdate: KeyUpdate");
}
