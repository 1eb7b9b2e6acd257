/* Keys of one cell reloaded during an index rebuild: the cell's record is
** read whole and its keys added to the data file's FreeCellNdx. */
#include "lstkeys.h"

#include <stdlib.h>

#include "morvane/errlog.h"

namespace {
template <typename R>
ERRCODE reload(LsFileHandle *h, const CellHeader *ref,
               ERRCODE (*update)(HNDXFILE, const R *, const CellHeader *, const R *,
                                 const CellHeader *),
               const char *who)
{
  R *rec = (R *)calloc(1, sizeof(R));
  if (!rec) {
    WriteErrLog(LST_LOG, LST_E_NOMEM, who);
    return LST_E_NOMEM;
  }
  ERRCODE rc = LsEleReadByAddr(h, ref, 0, sizeof(R), rec);
  if (!rc) rc = update(h->FreeCellNdx, nullptr, nullptr, rec, ref);
  if (rc) WriteErrLog(LST_LOG, rc, who);
  free(rec);
  return rc;
}
}  // namespace

#define RELOAD(fn, type, update) \
  ERRCODE fn(LsFileHandle *h, const CellHeader *ref) { return reload<type>(h, ref, update, #fn); }

RELOAD(ItemReloadKeys, OVIAPI_Item, ItemKeysUpdate)
RELOAD(EventReloadKeys, OVIAPI_Event, EventKeysUpdate)
RELOAD(InstanceReloadKeys, OVIAPI_EventInstance, InstanceKeysUpdate)
RELOAD(AttendReloadKeys, OVIAPI_EventAttendance, AttendKeysUpdate)
RELOAD(GroupReloadKeys, OVIAPI_Group, GroupKeysUpdate)
RELOAD(GrpMemReloadKeys, OVIAPI_Member, GrpMemKeysUpdate)
RELOAD(SecurityReloadKeys, OVIAPI_ItemSecurity, SecurityKeysUpdate)
RELOAD(TaskReloadKeys, OVIAPI_Task, TaskKeysUpdate)
RELOAD(QApiEventReloadKeys, LST_QAPI_EVENT, QApiEventKeysUpdate)
RELOAD(QApiEvInstReloadKeys, LST_QAPI_EVINST, QApiEvInstKeysUpdate)
RELOAD(QApiEvInstAttReloadKeys, LST_QAPI_EVINSTATT, QApiEvInstAttKeysUpdate)
RELOAD(QApiTaskReloadKeys, LST_QAPI_TASK, QApiTaskKeysUpdate)
RELOAD(ABEntryReloadKeys, OVIAPI_AddressBookEntry, ABEntryKeysUpdate)
RELOAD(QApiABEntryReloadKeys, LST_QAPI_ABENTRY, QApiABEntryKeysUpdate)
RELOAD(LST_ABReloadKeys, OVIAPI_AddressBook, LST_AddressBookKeysUpdate)
/* Queued address-book changes are reloaded too, so that a rebuild keeps
** them for the upload. */
RELOAD(QApiAddressBookReloadKeys, LST_QAPI_ADDRESSBOOK, QApiAddressBookKeysUpdate)

ERRCODE MiscDataReloadKeys(LsFileHandle *h, const CellHeader *ref)
{
  U32 size = CellDataSize(ref);
  if (size < 2 || size > CellCapacity(ref) - LS_CELL_SIZE || size > LS_MAX_TRANSFER) {
    WriteErrLog(LST_LOG, LS_E_CELLMAGIC, "MiscDataReloadKeys: cell too small");
    return LS_E_CELLMAGIC;
  }
  U8 *buf = (U8 *)malloc(size);
  if (!buf) {
    WriteErrLog(LST_LOG, LST_E_NOMEM, "MiscDataReloadKeys: malloc");
    return LST_E_NOMEM;
  }
  ERRCODE rc = LsEleReadByAddr(h, ref, 0, size, buf);
  if (!rc) rc = MiscDataKeysUpdate(h->FreeCellNdx, nullptr, nullptr, buf, ref);
  if (rc) WriteErrLog(LST_LOG, rc, "MiscDataReloadKeys");
  free(buf);
  return rc;
}

ERRCODE StreamReloadKeys(LsFileHandle *h, const CellHeader *ref)
{
  U16 kind = 0;
  U32 id = 0;
  LST_KeyGet(ref->Key, &kind, &id);
  ERRCODE rc = StreamKeysUpdate(h->FreeCellNdx, nullptr, nullptr, &id, ref);
  if (rc) WriteErrLog(LST_LOG, rc, "StreamReloadKeys");
  return rc;
}

ERRCODE FreeCellReloadKeys(LsFileHandle *h, const CellHeader *ref)
{
  ERRCODE rc = LsCellIsFree(h, ref);
  if (rc) WriteErrLog(LST_LOG, rc, "FreeCellReloadKeys");
  return rc;
}

ERRCODE RebuildLSTKey(LsFileHandle *h, const CellHeader *ref, U16 kind)
{
  switch (kind) {
  case LSTKEY_ITEM: return ItemReloadKeys(h, ref);
  case LSTKEY_MISCDATA: return MiscDataReloadKeys(h, ref);
  case LSTKEY_EVENT: return EventReloadKeys(h, ref);
  case LSTKEY_INSTANCE: return InstanceReloadKeys(h, ref);
  case LSTKEY_ATTEND: return AttendReloadKeys(h, ref);
  case LSTKEY_GROUP: return GroupReloadKeys(h, ref);
  case LSTKEY_MEMBER: return GrpMemReloadKeys(h, ref);
  case LSTKEY_SECURITY: return SecurityReloadKeys(h, ref);
  case LSTKEY_TASK: return TaskReloadKeys(h, ref);
  case LSTKEY_STREAM: return StreamReloadKeys(h, ref);
  case LSTKEY_QAPIEVENT: return QApiEventReloadKeys(h, ref);
  case LSTKEY_QAPIEVINST: return QApiEvInstReloadKeys(h, ref);
  case LSTKEY_QAPIEVINSTATT: return QApiEvInstAttReloadKeys(h, ref);
  case LSTKEY_QAPITASK: return QApiTaskReloadKeys(h, ref);
  case LSTKEY_ADDBOOKENTRY: return ABEntryReloadKeys(h, ref);
  case LSTKEY_QAPIABENTRY: return QApiABEntryReloadKeys(h, ref);
  case LSTKEY_ADDBOOK: return LST_ABReloadKeys(h, ref);
  case LSTKEY_QAPIADDBOOK: return QApiAddressBookReloadKeys(h, ref);
  case LSTKEY_FREE: return FreeCellReloadKeys(h, ref);
  default: return 0;
  }
}
