/* Local address-book entries and their note streams. */
#include "oviapi38.h"
#include "lsjournal.h"

#include <stdio.h>
#include <string.h>

#include "morvane/errlog.h"
#include "abfieldid.h"
#include "lsthelp.h"
#include "oviapi28.h"
#include "oviapi33.h"
#include "oviapi34.h"   /* LST_E_NOFREEID */

namespace {

/* Codes each operation returns without a log entry. */
bool quiet_create(ERRCODE rc)
{
  return rc == 0 || rc == LST_E_NOTOPEN || rc == LST_E_NOCURRENT || rc == LST_E_SYSTEMITEM ||
         rc == 0x13244u || rc == LST_E_READONLY || rc == LST_E_BADENTRY || rc == 0x13264u ||
         rc == LST_E_BADARG;
}
bool quiet_update(ERRCODE rc)
{
  return rc == 0 || rc == LST_E_NOTOPEN || rc == LST_E_ABENTRYABSENT || rc == LST_E_BADENTRY ||
         rc == LST_E_READONLY || rc == LST_E_BADARG;
}
bool quiet_delete(ERRCODE rc)
{
  return rc == 0 || rc == LST_E_NOTOPEN || rc == LST_E_ABENTRYABSENT || rc == LST_E_READONLY ||
         rc == LST_E_BADARG;
}

ERRCODE finish(ERRCODE rc, bool (*quiet)(ERRCODE), const char *who, const char *step)
{
  if (quiet(rc)) return rc;
  if (rc == LST_E_NOTLOCAL) {
    WriteErrLog(LST_LOG, rc, "");
    return rc;
  }
  return ls_LogStep(rc, who, step);
}

ERRCODE queue(BaseAccess *s, const OVIAPI_xFHId *id, U32 op, U32 sum)
{
  LST_QAPI_ABENTRY q;
  memset(&q, 0, sizeof q);
  q.xFHId = *id;
  q.OpCode = op;
  q.CheckSum = sum;
  return LST_QAPI_ABEntryModified(s, 0, &q);
}

bool has_nul(const char *text, size_t size) { return text && memchr(text, 0, size) != nullptr; }

U32 minutes_now(BaseAccess *s)
{
  U32 stamp = 0;
  LST_TimeStampGetCurrent(s, 0, &stamp);
  return stamp / 60u;
}

/* Looks a stream up and checks its index entry. */
ERRCODE stream_ref(BaseAccess *s, U32 streamId, CellHeader *ref, const char *who)
{
  U8 key[4];
  StreamKeySet(key, streamId);
  U32 found = 0;
  ERRCODE rc = ls_LookupRef(s, NDX_STREAM_KEY, key, sizeof key, &found, ref, who);
  if (rc) return rc;
  if (!found) return LST_E_STREAMABSENT;
  U16 kind = 0;
  U32 carried = 0;
  LST_KeyGet(ref->Key, &kind, &carried);
  if (kind != LSTKEY_STREAM) return ls_LogStep(LS_E_WRONGID, who, "KeyGet");
  if (carried != streamId) return ls_LogStep(LS_E_WRONGID, who, "stream id");
  if (CellDataSize(ref) > LST_STREAM_MAX) return ls_LogStep(LS_E_WRONGID, who, "stream size");
  return 0;
}

const char *stream_name(U8 kind)
{
  static const char *const names[] = {"GeneralNotes", "History", "BitmapStream",
                                      "PersonalInfo.Notes", "OtherAddresses",
                                      "PhoneNumbers.Other"};
  return names[kind <= 5 ? kind : 0];
}

/* The common start of the stream calls: the refusals and the entry. */
ERRCODE stream_start(BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id,
                     OVIAPI_AddressBookEntry *entry, bool logLocal)
{
  if (ERRCODE rc = ls_CheckLocal(s)) {
    if (logLocal) WriteErrLog(LST_LOG, rc, "");
    return rc;
  }
  if (reserved) return LST_E_BADARG;
  return LST_ABEntryGetById(s, 0, id, entry);
}

}  // namespace

U32 *ls_ABEntryStreamField(OVIAPI_AddressBookEntry *e, U8 kind, U32 *op)
{
  switch (kind) {
  case LST_ABSTREAM_HISTORY: if (op) *op = LST_QOP_ABENTRY_HISTORY; return &e->History;
  case LST_ABSTREAM_BITMAP: if (op) *op = LST_QOP_ABENTRY_BITMAP; return &e->BitmapStream;
  case LST_ABSTREAM_PNOTES: if (op) *op = LST_QOP_ABENTRY_PNOTES; return &e->PersonalInfo.Notes;
  case LST_ABSTREAM_OTHERADDR: if (op) *op = LST_QOP_ABENTRY_OTHERAD; return &e->OtherAddresses;
  case LST_ABSTREAM_OTHERPH: if (op) *op = LST_QOP_ABENTRY_OTHERPH; return &e->PhoneNumbers.Other;
  default: if (op) *op = LST_QOP_ABENTRY_NOTES; return &e->GeneralNotes;
  }
}

int ValidABEntry(const OVIAPI_AddressBookEntry *e, U32 mode)
{
  if (!e || (mode != 1 && mode != 2)) return 0;
  if ((e->Flags & 0xFFu) != 0) return 0;
  if (e->Security > 4) return 0;
  return has_nul(e->LastName, sizeof e->LastName) && has_nul(e->FirstName, sizeof e->FirstName) &&
         has_nul(e->AliasName, sizeof e->AliasName) && has_nul(e->Dear, sizeof e->Dear) &&
         has_nul(e->ISO8601_TimeZone, sizeof e->ISO8601_TimeZone) &&
         has_nul(e->PersonalInfo.Date1Info, sizeof e->PersonalInfo.Date1Info) &&
         has_nul(e->PersonalInfo.Date2Info, sizeof e->PersonalInfo.Date2Info) &&
         has_nul(e->PersonalInfo.SpouseName, sizeof e->PersonalInfo.SpouseName);
}

ERRCODE MinimumRequestValueGet(BaseAccess *s, U32 *value)
{
  if (value && s) *value = s->MinEnumRequest;
  return 0;
}

ERRCODE ABEntryIdGetNext(BaseAccess *s, U32 *out, OVIAPI_NODEID node, const OVIAPI_AddressBookEntry *)
{
  static const char who[] = "ABEntryIdGetNext";
  ls_SRand((unsigned)ls_Rand());
  if (out) *out = 0;
  ERRCODE rc = ls_CheckLocal(s);
  if (rc) return ls_LogStep(rc, who, "session");
  U16 number = 0;
  if ((rc = IndexGet(s->nxfh, NDX_AB_RECID_KEY, &number))) return ls_LogStep(rc, who, "IndexGet");
  for (U32 draw = 0; draw < LS_MAX_DRAWS; draw++) {
    const U32 holder = ls_RandomNumber();
    OVIAPI_xFHId cand;
    memset(&cand, 0, sizeof cand);
    cand.NodeId = node;
    cand.HolderNumber = holder;
    U32 found = 0;
    CellHeader ref;
    if ((rc = ls_PositionFirst(s, number, NDX_AB_RECID_KEY, &cand, sizeof cand, &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionFirst");
    bool taken = false;
    if (found) {
      OVIAPI_xFHId at;
      if ((rc = VRX_NdxGetCurrent(s->nxfh, number, &at, sizeof at, nullptr, 0)))
        return ls_LogStep(rc, who, "VRX_NdxGetCurrent");
      taken = at.NodeId == cand.NodeId && at.HolderNumber == cand.HolderNumber;
    }
    if (!taken) {
      if (out) *out = holder;
      return 0;
    }
  }
  return ls_LogStep(LST_E_NOFREEID, who, "no free number");
}

ERRCODE ABEntryOnCreationSet(BaseAccess *s, OVIAPI_AddressBookEntry *e)
{
  const U32 now = minutes_now(s);
  e->CreationDate = now;
  e->ModificationDate = now;
  e->xOwnerId = ls_CurrentItem(s);
  e->xLastModifierId = ls_CurrentItem(s);
  e->xFHId.NodeId = s->CurrentNodeId;
  U32 holder = 0;
  ERRCODE rc = ABEntryIdGetNext(s, &holder, s->CurrentNodeId, e);
  if (rc) return ls_LogStep(rc, "ABEntryOnCreationSet", "ABEntryIdGetNext");
  e->xFHId.HolderNumber = holder;
  return 0;
}

ERRCODE LST_ABEntryCreate(BaseAccess *s, U32 reserved, OVIAPI_AddressBookEntry *entry,
                          OVIAPI_xFHId *out)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_ABEntryCreate";
    if (out) ABEntryIdxSetNull(out);
    ERRCODE rc = ls_CheckLocal(s);
    if (rc) return finish(rc, quiet_create, who, "");
    if (reserved) return LST_E_BADARG;
    if (s->CurrentItemId == 0 && s->CurrentNodeId == 0) return LST_E_NOCURRENT;
    if (s->CurrentItemId < 256) return LST_E_SYSTEMITEM;
    ls_db_TrBegin("ABEntryCreate");
    ls_SetLock(0);
    if (!ValidABEntry(entry, 1)) return LST_E_BADENTRY;
    if ((rc = ABEntryOnCreationSet(s, entry))) return finish(rc, quiet_create, who, "ABEntryOnCreationSet");
    if ((rc = LST_ABEntryAddOrUpdate(s, LST_MODE_ADD, entry)))
      return finish(rc, quiet_create, who, "LST_ABEntryAddOrUpdate");
    if ((rc = queue(s, &entry->xFHId, LST_QOP_ABENTRY_ADD, 0))) {
      ls_LogStep(rc, who, "LST_QAPI_ABEntryModified");
      LST_ABEntryDel(s, 0, &entry->xFHId);   /* not queued: not kept either */
      return rc;
    }
    if (out) *out = entry->xFHId;
    return 0;
  });
}

ERRCODE LST_ABEntryUpdate(BaseAccess *s, U32 reserved, OVIAPI_AddressBookEntry *entry)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_ABEntryUpdate";
    ERRCODE rc = ls_CheckLocal(s);
    if (rc) return finish(rc, quiet_update, who, "");
    if (reserved) return LST_E_BADARG;
    if (!entry) return LST_E_ABENTRYABSENT;
    OVIAPI_AddressBookEntry old;
    if ((rc = LST_ABEntryGetById(s, 0, &entry->xFHId, &old)))
      return finish(rc, quiet_update, who, "LST_ABEntryGetById");
    U32 sum = 0;
    if ((rc = LST_QAPI_ABEntryCheckSumGet(s, 0, &entry->xFHId, &sum)))
      return finish(rc, quiet_update, who, "LST_QAPI_ABEntryCheckSumGet");
    ls_SetLock(0);
    entry->ModificationDate = minutes_now(s);
    entry->xLastModifierId = ls_CurrentItem(s);
    if (!ValidABEntry(entry, 2)) return LST_E_BADENTRY;
    if ((rc = LST_ABEntryAddOrUpdate(s, LST_MODE_REPLACE, entry)))
      return finish(rc, quiet_update, who, "LST_ABEntryAddOrUpdate");
    if ((rc = queue(s, &entry->xFHId, LST_QOP_ABENTRY_WRITE, sum))) {
      ls_LogStep(rc, who, "LST_QAPI_ABEntryModified");
      LST_ABEntryAddOrUpdate(s, LST_MODE_REPLACE, &old);   /* not queued: put the old one back */
      return rc;
    }
    return 0;
  });
}

ERRCODE LST_ABEntryDeleteById(BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_ABEntryDeleteById";
    ERRCODE rc = ls_CheckLocal(s);
    if (rc) return finish(rc, quiet_delete, who, "");
    if (reserved) return LST_E_BADARG;
    if (!id) return LST_E_ABENTRYABSENT;
    OVIAPI_AddressBookEntry e;
    if ((rc = LST_ABEntryGetById(s, 0, id, &e))) return finish(rc, quiet_delete, who, "ABEntryGetById");
    U32 sum = 0;
    if ((rc = LST_QAPI_ABEntryCheckSumGet(s, 0, id, &sum)))
      return finish(rc, quiet_delete, who, "LST_QAPI_ABEntryCheckSumGet");
    const OVIAPI_xItemId me = ls_CurrentItem(s);
    if (!ItemIdxEqual(&e.xOwnerId, &me) && me.ItemId != 1 && me.ItemId != 2) return LST_E_READONLY;
    static const U8 order[] = {LST_ABSTREAM_OTHERPH, LST_ABSTREAM_OTHERADDR, LST_ABSTREAM_NOTES,
                               LST_ABSTREAM_HISTORY, LST_ABSTREAM_BITMAP, LST_ABSTREAM_PNOTES};
    for (U8 kind : order) {
      U32 sid = *ls_ABEntryStreamField(&e, kind, nullptr);
      if (sid && (rc = LST_StreamDel(s, 0, sid))) {
        char step[64];
        snprintf(step, sizeof step, "LST_StreamDel(%s)", stream_name(kind));
        return finish(rc, quiet_delete, who, step);
      }
    }
    if ((rc = LST_ABEntryDel(s, 0, id))) return finish(rc, quiet_delete, who, "LST_ABEntryDel");
    if ((rc = queue(s, id, LST_QOP_ABENTRY_DEL, sum)))
      return ls_LogStep(rc, who, "LST_QAPI_ABEntryModified");
    return 0;
  });
}

ERRCODE LST_ABEntryStreamSizeGet(BaseAccess *s, U32 reserved, U8 kind, const OVIAPI_xFHId *id,
                                 U32 *size)
{
  OVIAPI_AddressBookEntry e;
  ERRCODE rc = stream_start(s, reserved, id, &e, true);
  if (rc) return rc;
  const U32 sid = *ls_ABEntryStreamField(&e, kind, nullptr);
  if (!sid) return LST_E_NOSTREAM;
  CellHeader ref;
  if ((rc = stream_ref(s, sid, &ref, "LST_ABEntryStreamSizeGet"))) return rc;
  if (size) *size = CellDataSize(&ref);
  return 0;
}

ERRCODE LST_ABEntryStreamGet(BaseAccess *s, U32 reserved, U8 kind, const OVIAPI_xFHId *id,
                             char *buffer, U32 bufferSize, U32 *length)
{
  static const char who[] = "LST_ABEntryStreamGet";
  OVIAPI_AddressBookEntry e;
  ERRCODE rc = stream_start(s, reserved, id, &e, false);
  if (rc) return rc;
  const U32 sid = *ls_ABEntryStreamField(&e, kind, nullptr);
  if (!sid) return LST_E_STREAMABSENT;
  CellHeader ref;
  if ((rc = stream_ref(s, sid, &ref, who))) return rc;
  const U32 size = CellDataSize(&ref);
  if (!buffer || bufferSize < size) return LST_E_BUFFERSMALL;
  if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, size, buffer)))
    return ls_LogStep(rc, who, "LsEleReadByAddr");
  if (length) *length = size;
  return 0;
}

ERRCODE LST_ABEntryStreamRemove(BaseAccess *s, U32 reserved, U8 kind, const OVIAPI_xFHId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_ABEntryStreamRemove";
    OVIAPI_AddressBookEntry e;
    ERRCODE rc = stream_start(s, reserved, id, &e, false);
    if (rc) return rc;
    U32 sum = 0;
    if ((rc = LST_QAPI_ABEntryCheckSumGet(s, 0, id, &sum)))
      return ls_LogStep(rc, who, "LST_QAPI_ABEntryCheckSumGet");
    U32 op = 0;
    U32 *field = ls_ABEntryStreamField(&e, kind, &op);
    if (*field) {
      if ((rc = LST_StreamDel(s, 0, *field))) return ls_LogStep(rc, who, "LST_StreamDel");
      *field = 0;
      if ((rc = LST_ABEntryAddOrUpdate(s, LST_MODE_REPLACE, &e)))
        return ls_LogStep(rc, who, "LST_ABEntryAddOrUpdate");
    }
    if ((rc = queue(s, id, op, sum))) return ls_LogStep(rc, who, "LST_QAPI_ABEntryModified");
    return 0;
  });
}

ERRCODE LST_ABEntryStreamReplace(BaseAccess *s, U32 reserved, U8 kind, const OVIAPI_xFHId *id,
                                 const char *text, U32 *streamId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_ABEntryStreamReplace";
    OVIAPI_AddressBookEntry e;
    ERRCODE rc = stream_start(s, reserved, id, &e, false);
    if (rc) return rc;
    U32 sum = 0;
    if ((rc = LST_QAPI_ABEntryCheckSumGet(s, 0, id, &sum)))
      return ls_LogStep(rc, who, "LST_QAPI_ABEntryCheckSumGet");
    U32 op = 0;
    U32 *field = ls_ABEntryStreamField(&e, kind, &op);
    U32 sid = *field;
    int added = 0;
    if ((rc = ls_StreamTextSet(s, &sid, text, &added, who))) return rc;
    if (added) {
      *field = sid;
      if ((rc = LST_ABEntryAddOrUpdate(s, LST_MODE_REPLACE, &e)))
        return ls_LogStep(rc, who, "LST_ABEntryAddOrUpdate");
    }
    if (streamId) *streamId = sid;
    if ((rc = queue(s, id, op, sum))) return ls_LogStep(rc, who, "LST_QAPI_ABEntryModified");
    return 0;
  });
}
