/* The index file of the local store: its named indexes, creation, lookup
** of an index by code, key positioning and the text orders. */
#include "lstkeys.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "morvane/errlog.h"

const LsIndexDef LsIndexTable[LS_NAMED_INDEXES] = {
  {LSFREECELL, 8, 1, "LSFREECELL"},
  {NDX_ITEM_KEY, 4, 1, "NDX_ITEM_KEY"},
  {NDX_ITEMTYPE_KEY, 2, 1, "NDX_ITEMTYPE_KEY"},
  {NDX_NAME_KEY, 41, 3, "NDX_NAME_KEY"},
  {NDX_GNAME_KEY, 17, 3, "NDX_GNAME_KEY"},
  {NDX_INITIALS_KEY, 6, 3, "NDX_INITIALS_KEY"},
  {NDX_GEN_KEY, 4, 3, "NDX_GEN_KEY"},
  {NDX_OU1_KEY, 33, 3, "NDX_OU1_KEY"},
  {NDX_OU2_KEY, 33, 3, "NDX_OU2_KEY"},
  {NDX_OU3_KEY, 33, 3, "NDX_OU3_KEY"},
  {NDX_OU4_KEY, 33, 3, "NDX_OU4_KEY"},
  {NDX_ORG_KEY, 65, 3, "NDX_ORG_KEY"},
  {NDX_COUNTRY_KEY, 4, 3, "NDX_COUNTRY_KEY"},
  {NDX_ADMIN_KEY, 17, 3, "NDX_ADMIN_KEY"},
  {NDX_PRIVM_KEY, 17, 3, "NDX_PRIVM_KEY"},
  {NDX_RESNAME_KEY, 33, 3, "NDX_RESNAME_KEY"},
  {NDX_RESNO_KEY, 11, 3, "NDX_RESNO_KEY"},
  {NDX_GROUP_KEY, 8, 1, "NDX_GROUP_KEY"},
  {NDX_MEMBER_KEY, 12, 1, "NDX_MEMBER_KEY"},
  {NDX_GROUPNAME_KEY, 32, 1, "NDX_GROUPNAME_KEY"},
  {NDX_ATTENDEE_KEY, 16, 1, "NDX_ATTENDEE_KEY"},
  {NDX_EVENT_KEY, 8, 1, "NDX_EVENT_KEY"},
  {NDX_INSTANCE_KEY, 12, 1, "NDX_INSTANCE_KEY"},
  {NDX_OWNER_KEY, 4, 1, "NDX_OWNER_KEY"},
  {NDX_ATTENDEEBYDAY_KEY, 18, 1, "NDX_ATTENDEEBYDAY_KEY"},
  {NDX_TSK_KEY, 8, 1, "NDX_TSK_KEY"},
  {NDX_TSKOWNER_KEY, 4, 1, "NDX_TSKOWNER_KEY"},
  {NDX_STREAM_KEY, 4, 1, "NDX_STREAM_KEY"},
  {NDX_TSKATTENDEE_KEY, 16, 1, "NDX_TSKATTENDEE_KEY"},
  {NDX_GRANTOR_KEY, 12, 1, "NDX_GRANTOR_KEY"},
  {NDX_QAPI_EVENT_KEY, 8, 1, "NDX_QAPI_EVENT_KEY"},
  {NDX_QAPI_EVINST_KEY, 12, 1, "NDX_QAPI_EVINST_KEY"},
  {NDX_QAPI_EVINSTATT_KEY, 16, 1, "NDX_QAPI_EVINSTATT_KEY"},
  {NDX_QAPI_TASK_KEY, 8, 1, "NDX_QAPI_TASK_KEY"},
  {NDX_MISC_KEY, 2, 1, "NDX_MISC_KEY"},
  {NDX_ADDBOOK_KEY, 8, 1, "NDX_ADDBOOK_KEY"},
  {NDX_AB_NAME_KEY, 65, 3, "NDX_AB_NAME_KEY"},
  {NDX_QAPI_ADDBOOK_KEY, 8, 1, "NDX_QAPI_ADDBOOK_KEY"},
  {NDX_QAPI_ABENTRY_KEY, 12, 1, "NDX_QAPI_ABENTRY_KEY"},
  {NDX_AB_RECID_KEY, 12, 1, "NDX_AB_RECID_KEY"},
  {NDX_AB_FIELD_KEY, 56, 1, "NDX_AB_FIELD_KEY"},
};

U16 LsIndexKeyLength(U16 code)
{
  /* the codes are below 256: one table by code, made once */
  static const struct ByCode {
    U16 length[256] = {};
    ByCode()
    {
      for (const LsIndexDef &d : LsIndexTable)
        if (d.code < 256) length[d.code] = d.keyLength;
    }
  } table;
  if (code < 256) return table.length[code];
  for (const LsIndexDef &d : LsIndexTable)
    if (d.code == code) return d.keyLength;
  return 0;
}

namespace {
/* The numbers last found for the codes, for one handle while its master
** index has not changed. */
struct IndexMemo {
  U32 serial = 0, changes = 0;
  U16 number[256] = {};
};
thread_local IndexMemo gMemo;
}  // namespace

ERRCODE IndexGet(HNDXFILE nxfh, U16 code, U16 *number)
{
  /* a number remembered for this handle needs no look at the master index */
  const U32 serial = VRX_NdxFileSerial(nxfh), changes = VRX_NdxChangeCount(nxfh, LS_MASTER_INDEX);
  if (serial && gMemo.serial == serial && gMemo.changes == changes && code < 256 && gMemo.number[code]) {
    if (number) *number = gMemo.number[code];
    return 0;
  }
  ERRCODE rc = VRX_NdxOpen(nxfh, LS_MASTER_INDEX);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "IndexGet: Can't open master index");
    return rc;
  }
  if (gMemo.serial != serial || gMemo.changes != changes) {
    gMemo = IndexMemo();
    gMemo.serial = serial;
    gMemo.changes = changes;
  }
  U8 key[2], data[2] = {0, 0};
  LsPut16(key, code);
  U32 exact = 0, atEnd = 0;
  rc = VRX_NdxGet(nxfh, key, data, sizeof data, &exact, &atEnd);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "IndexGet: Can't get index");
    return rc;
  }
  if (!exact) {
    WriteErrLog(LST_LOG, LS_E_NOINDEX, "IndexGet: Index doesnt exists");
    return LS_E_NOINDEX;
  }
  if (number) *number = LsGet16(data);
  if (code < 256) gMemo.number[code] = LsGet16(data);
  return 0;
}

ERRCODE LsNdxCreate(HNDXFILE nxfh, U16 keyLength, U16 dataLength, U8 compareType, U16 code)
{
  U16 number = 0;
  ERRCODE rc = VRX_NdxCreate(nxfh, 0, keyLength, compareType, 2, dataLength, 1, 1, &number);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "LsNdxCreate: VRX_NdxCreate");
    return rc;
  }
  U8 key[2], data[2];
  LsPut16(key, code);
  LsPut16(data, number);
  if ((rc = VRX_NdxOpen(nxfh, LS_MASTER_INDEX)) || (rc = VRX_NdxAdd(nxfh, key, data))) {
    WriteErrLog(LST_LOG, rc, "LsNdxCreate: register");
    return rc;
  }
  U16 back = 0;
  if (IndexGet(nxfh, code, &back) || back != number) {
    WriteErrLog(LST_LOG, 1, "LsNdxCreate: Not found.");
    return 1;
  }
  return 0;
}

ERRCODE LsIndexFileCreate(const char *indexPath, U32)
{
  HNDXFILE nx = nullptr;
  ERRCODE rc = VRX_NdxFileCreate(indexPath);
  if (!rc) rc = VRX_NdxFileOpen(&nx, 0, indexPath, 5, 15);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "LsIndexFileCreate: Can't re-open index file");
    return rc;
  }
  rc = VRX_NdxFileSetMaxNdx(nx, LS_MAX_INDEXES);
  if (rc) WriteErrLog(LST_LOG, rc, "LsIndexFileCreate: VRX_NdxFileSetMaxNdx");
  if (!rc) {
    U16 master = 0;
    rc = VRX_NdxCreate(nx, 0, 2, 1, 1, 2, 0, 1, &master);
    if (!rc && master != LS_MASTER_INDEX) rc = LS_E_NOINDEX;
    if (rc) WriteErrLog(LST_LOG, rc, "LsIndexFileCreate: master index");
  }
  for (U32 i = 0; !rc && i < LS_NAMED_INDEXES; i++) {
    const LsIndexDef &d = LsIndexTable[i];
    rc = LsNdxCreate(nx, d.keyLength, LS_REF_SIZE, d.compare, d.code);
    if (rc) {
      char text[96];
      snprintf(text, sizeof text, "LsIndexFileCreate: %s", d.name);
      WriteErrLog(LST_LOG, rc, text);
    }
  }
  ERRCODE cr = VRX_NdxFileClose(&nx, 0);
  if (cr) WriteErrLog(LST_LOG, cr, "LsIndexFileCreate: VRX_NdxFileClose");
  return rc;
}

ERRCODE ls_KeyPositionFirst(HNDXFILE nxfh, U16 number, void *key, U32 *found, void *data, U16 code)
{
  *found = 0;
  ERRCODE rc = VRX_NdxOpen(nxfh, number);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "ls_KeyPositionFirst: VRX_NdxOpen");
    return rc;
  }
  if (code) FillPaddingWithZero(code, key);
  U8 ref[LS_REF_SIZE];
  U32 exact = 0, atEnd = 0;
  rc = VRX_NdxGet(nxfh, key, ref, sizeof ref, &exact, &atEnd);
  if (rc && rc != NDX_E_KEYBYTES) {
    WriteErrLog(LST_LOG, rc, "ls_KeyPositionFirst: VRX_NdxGet");
    return rc;
  }
  *found = atEnd ? 0 : 1;
  if (data) memcpy(data, ref, sizeof ref);
  return 0;
}

ERRCODE ls_KeyPositionNext(HNDXFILE nxfh, U16 number, U32 *found, void *data)
{
  *found = 0;
  ERRCODE rc = VRX_NdxOpen(nxfh, number);
  if (rc) {
    WriteErrLog(LST_LOG_POSITION, rc, "ls_KeyPositionNext: VRX_NdxOpen");
    return rc;
  }
  U8 ref[LS_REF_SIZE];
  U32 atEnd = 0;
  rc = VRX_NdxNextKey(nxfh, nullptr, 0, ref, sizeof ref, &atEnd);
  if (rc) {
    WriteErrLog(LST_LOG_POSITION, rc, "ls_KeyPositionNext: VRX_NdxNextKey");
    return rc;
  }
  *found = atEnd ? 0 : 1;
  if (data) memcpy(data, ref, sizeof ref);
  return 0;
}

S32 ls_ci_strncmp(const char *a, const char *b, U32 n)
{
  for (U32 i = 0; i < n; i++) {
    int ca = tolower((unsigned char)a[i]), cb = tolower((unsigned char)b[i]);
    if (ca != cb) return ca > cb ? 1 : -1;
    if (ca == 0) return 0;
  }
  return 0;
}

S32 ls_ci_strcmp(const char *a, const char *b)
{
  for (size_t i = 0;; i++) {
    int ca = tolower((unsigned char)a[i]), cb = tolower((unsigned char)b[i]);
    if (ca != cb) return ca > cb ? 1 : -1;
    if (ca == 0) return 0;
  }
}

ERRCODE ls_db_TrBegin(const char *) { return 0; }
ERRCODE ls_db_TrEnd(void) { return 0; }
ERRCODE ls_db_TrAbort(void) { return 0; }
ERRCODE ls_SetLock(U32) { return 0; }
