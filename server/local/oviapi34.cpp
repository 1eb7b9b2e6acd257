/* Local items, groups and access rights. */
#include "oviapi34.h"
#include "lsjournal.h"

#include <string.h>
#include <vector>

#include "morvane/errlog.h"
#include "morvane/version.h"
#include "lstcreate.h"
#include "lsthelp.h"
#include "lstset.h"
#include "oviapi28.h"

namespace {

U32 g_groupCounter = LST_FIRST_GROUP_ID;

bool foreign_node(U16 node)
{
  return node >= OVIAPI_FOREIGN_NODE_FIRST && node <= OVIAPI_FOREIGN_NODE_LAST;
}

const U16 kSetParams[3] = {1, 1, 1};

}  // namespace

void ls_GroupCounterReset(void) { g_groupCounter = LST_FIRST_GROUP_ID; }

/* ---- fresh item numbers ---- */

/* A candidate item number: 16 bits of the system's random source; a
** test's scripted source gives its two bytes one draw each. */
static OVIAPI_ITEMID DrawItemNumber(void)
{
  if (ls_RandomSourceScripted()) {
    U32 hi = (U32)ls_Rand() & 0xFFu, lo = (U32)ls_Rand() & 0xFFu;
    return (OVIAPI_ITEMID)(hi * 256u + lo);
  }
  return (OVIAPI_ITEMID)(ls_RandomNumber() & 0xFFFFu);
}

ERRCODE ItemIdxGetNext(BaseAccess *s, OVIAPI_xItemId *id, OVIAPI_NODEID node)
{
  static const char who[] = "ItemIdxGetNext";
  ls_SRand((unsigned)ls_Rand());
  ERRCODE rc = ls_CheckLocal(s);
  if (!rc && !id) rc = LST_E_ITEMABSENT;
  U16 number = 0;
  if (!rc) rc = ls_IndexOpen(s, NDX_ITEM_KEY, &number, who);
  for (U32 draw = 0; !rc; draw++) {
    if (draw == LS_MAX_DRAWS) {
      rc = LST_E_NOFREEID;
      break;
    }
    OVIAPI_xItemId cand;
    ItemIdxSet(&cand, node, DrawItemNumber());
    U32 found = 0;
    CellHeader ref;
    if ((rc = ls_PositionFirst(s, number, NDX_ITEM_KEY, &cand, sizeof cand, &found, &ref))) break;
    bool free = true;
    if (found) {
      OVIAPI_Item item;
      if ((rc = ls_CellRead(s, &ref, sizeof item, &item, who))) break;
      free = ItemIdxCmp(&item.ItemKey, &cand) != 0;
    }
    if (free && !ItemIdxIsReserved(&cand)) {
      id->ItemId = cand.ItemId;
      return 0;
    }
  }
  if (id) id->ItemId = 0;
  return ls_LogStep(rc, who, "draw");
}

ERRCODE LST_ItemAllocate(BaseAccess *s, U16 itemClass, OVIAPI_xItemId *out)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (itemClass != OVIAPI_ITEMTYPE_RESOURCE && itemClass != OVIAPI_ITEMTYPE_PERSON) {
      WriteErrLog(LST_LOG, 1, "LST_ItemAllocate:Invalid item class id");
      return 1;
    }
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (!out) return LST_E_ITEMABSENT;
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    out->NodeId = s->CurrentNodeId;
    ERRCODE rc = ItemIdxGetNext(s, out, s->CurrentNodeId);
    if (rc) return ls_LogStep(rc, "LST_ItemAllocate", "ItemIdxGetNext");
    item.ItemKey = *out;
    item.Type = itemClass;
    return LST_ItemAddOrUpdate(s, LST_MODE_ADD, &item);
  });
}

/* ---- item deletion ---- */

namespace {

/* Identifiers of the events the item owns. */
ERRCODE owned_events(BaseAccess *s, const OVIAPI_xItemId *item, std::vector<OVIAPI_xEvendId> &out,
                     const char *who)
{
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_OWNER_KEY, &number, who);
  if (rc) return rc;
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_PositionFirst(s, number, NDX_OWNER_KEY, item, sizeof *item, &found, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst(owner)");
  while (found) {
    OVIAPI_Event e;
    if ((rc = ls_CellRead(s, &ref, sizeof e, &e, who))) return rc;
    if (!ItemIdxEqual(&e.xOwner, item)) break;
    out.push_back(e.xEventId);
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionNext(owner)");
  }
  return 0;
}

/* The attendances of the item, through the attendee-by-day keys, which
** begin with the attendee. */
ERRCODE attendances_of(BaseAccess *s, const OVIAPI_xItemId *item,
                       std::vector<OVIAPI_EventAttendance> &out, const char *who)
{
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_ATTENDEEBYDAY_KEY, &number, who);
  if (rc) return rc;
  U8 start[LS_ATTBYDAY_KEY_SIZE];
  memset(start, 0, sizeof start);
  memcpy(start, item, sizeof *item);
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_PositionFirst(s, number, 0, start, sizeof start, &found, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst(attendee)");
  while (found) {
    OVIAPI_EventAttendance a;
    if ((rc = ls_CellRead(s, &ref, sizeof a, &a, who))) return rc;
    if (!ItemIdxEqual(&a.xEvInstAttId.xItemId, item)) break;
    out.push_back(a);
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionNext(attendee)");
  }
  return 0;
}

}  // namespace

ERRCODE LST_ItemDelete(BaseAccess *s, const OVIAPI_xItemId *item, const OVIAPI_xItemId *newOwner,
                       U32, U32 *events, U32 *attendances, U32 *third)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "ItemDeleteById";
    if (events) *events = 0;
    if (attendances) *attendances = 0;
    if (third) *third = 0;
    ERRCODE rc = ls_CheckLocal(s);
    if (rc) return rc;
    if (!item) return LST_E_ITEMABSENT;
    const bool handOver = newOwner && !ItemIdxIsNull(newOwner);
    if (handOver && (rc = LST_ItemGetById(s, newOwner, nullptr))) return rc;
    if ((rc = LST_ItemGetById(s, item, nullptr))) return rc;

    std::vector<OVIAPI_xEvendId> owned;
    if ((rc = owned_events(s, item, owned, who))) return rc;
    U32 nEvents = 0, nAtts = 0;
    for (const OVIAPI_xEvendId &id : owned) {
      if (!handOver) {
        U16 level = LST_DELLEVEL_ATTENDEE;
        if ((rc = LST_AllInstAllAtndDel(s, &id, &level)))
          return ls_LogStep(rc, who, "LST_AllInstAllAtndDel");
        continue;
      }
      OVIAPI_Event e;
      if ((rc = LST_EventRecGetById(s, &id, &e))) return ls_LogStep(rc, who, "LST_EventRecGetById");
      e.xOwner = *newOwner;
      if ((rc = LST_EventAddOrUpdate(s, LST_MODE_REPLACE, &e)))
        return ls_LogStep(rc, who, "LST_EventAddOrUpdate");
      nEvents++;
    }

    std::vector<OVIAPI_EventAttendance> atts;
    if ((rc = attendances_of(s, item, atts, who))) return rc;
    for (OVIAPI_EventAttendance &a : atts) {
      const OVIAPI_xInstanceId &inst = a.xEvInstAttId.xEvInstId;
      if (!handOver) {
        U16 level = LST_DELLEVEL_ATTENDEE;
        rc = LST_AnInstAnAtndDel(s, &inst.xEventId, inst.InstId, item, &level);
        if (rc) return ls_LogStep(rc, who, "LST_AnInstAnAtndDel");
        continue;
      }
      if ((rc = LST_EvInstAttRecDel(s, 0, &a.xEvInstAttId)))
        return ls_LogStep(rc, who, "LST_EvInstAttRecDel");
      a.xEvInstAttId.xItemId = *newOwner;
      rc = LST_EvInstAttGetById(s, &a.xEvInstAttId, nullptr, nullptr, nullptr);
      if (rc == LST_E_ATTENDABSENT) {
        if ((rc = LST_AttendAddOrUpdate(s, LST_MODE_ADD, &a)))
          return ls_LogStep(rc, who, "LST_AttendAddOrUpdate");
        nAtts++;
      } else if (rc) {
        return ls_LogStep(rc, who, "LST_EvInstAttGetById");
      }
    }
    if ((rc = LST_ItemRecDel(s, 0, item))) return ls_LogStep(rc, who, "LST_ItemRecDel");
    if (events) *events = nEvents;
    if (attendances) *attendances = nAtts;
    return 0;
  });
}

/* ---- selection ---- */

int ls_ItemCondition(const BaseAccess *s, const OVIAPI_Item *item, U32 bit)
{
  const U16 node = item->ItemKey.NodeId, id = item->ItemKey.ItemId;
  switch (bit) {
  case LST_ITEMSEL_LOCAL: return node == s->CurrentNodeId;
  case LST_ITEMSEL_REMOTE: return node != s->CurrentNodeId && !foreign_node(node);
  case LST_ITEMSEL_FOREIGN: return foreign_node(node);
  case LST_ITEMSEL_RESOURCE: return item->Type == 1;
  case LST_ITEMSEL_USER: return item->Type == 2;
  case LST_ITEMSEL_LOW: return id < 256;
  case LST_ITEMSEL_ADMIN: return id == 1 || id == 2;
  case LST_ITEMSEL_SYSTEM: return id < 256 && id != 1 && id != 2;
  case LST_ITEMSEL_CLASSID: return item->xClassId.ClassId != 0 || item->xClassId.NodeId != 0;
  default: return 0;
  }
}

int ls_ItemPassesWords(const BaseAccess *s, const OVIAPI_Item *item, U32 include, U32 exclude,
                       U32 bits)
{
  include &= bits;
  exclude &= bits;
  bool in = include == 0, out = false;
  for (U32 bit = 1; bit && bit <= 0x100u; bit <<= 1) {
    if ((include & bit) && ls_ItemCondition(s, item, bit)) in = true;
    if ((exclude & bit) && ls_ItemCondition(s, item, bit)) out = true;
  }
  return in && !out;
}

int SelectItem(BaseAccess *s, const OVIAPI_Item *item, U32 include, U32 exclude)
{
  return ls_ItemPassesWords(s, item, include, exclude, 0x1FFu);
}

ERRCODE LST_ItemSelect(BaseAccess *s, U32 reserved, U32 include, U32 exclude, U32 *setId,
                       U32 *count)
{
  static const char who[] = "LST_ItemSelect";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (reserved) return LST_E_BADARG;
  ls_db_TrBegin(who);
  ls_SetLock(0);
  U32 set = 0, n = 0;
  ERRCODE rc = ls_SetCreate(s->SetList, &set, kSetParams);
  if (rc) {
    ls_db_TrAbort();
    return ls_LogStep(rc, who, "ls_SetCreate");
  }
  U16 number = 0;
  if (!(rc = ls_IndexOpen(s, NDX_ITEM_KEY, &number, who))) {
    OVIAPI_xItemId start;
    ItemIdxSetNull(&start);
    U32 found = 0;
    CellHeader ref;
    rc = ls_PositionFirst(s, number, NDX_ITEM_KEY, &start, sizeof start, &found, &ref);
    while (!rc && found) {
      OVIAPI_Item item;
      if ((rc = ls_CellRead(s, &ref, sizeof item, &item, who))) break;
      if (SelectItem(s, &item, include, exclude)) {
        if ((rc = SetAddTo(s->SetList, set, &ref))) {
          ls_LogStep(rc, who, "SetAddTo");
          break;
        }
        n++;
      }
      rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref);
    }
  }
  if (rc) {
    ls_db_TrAbort();
    ls_SetDelete(s->SetList, set);
    return rc;
  }
  ls_db_TrEnd();
  if (setId) *setId = set;
  if (count) *count = n;
  return 0;
}

ERRCODE LST_ItemSelectByXItemIdList(BaseAccess *s, U32 reserved, HLIST ids, U32 *setId,
                                    U32 *count)
{
  static const char who[] = "LST_ItemSelectByXItemIdList";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (reserved) return LST_E_BADARG;
  U32 set = 0, n = 0;
  ERRCODE rc = ls_SetCreate(s->SetList, &set, kSetParams);
  if (rc) return ls_LogStep(rc, who, "ls_SetCreate");
  OVIAPI_xItemId id;
  for (ERRCODE lr = ids ? MV_ListGetFirst(ids, &id, nullptr) : MV_LIST_EEND; lr == 0 && !rc;
       lr = MV_ListGetNext(ids, &id, nullptr)) {
    U32 found = 0;
    CellHeader ref;
    if ((rc = ls_LookupRef(s, NDX_ITEM_KEY, &id, sizeof id, &found, &ref, who))) break;
    if (!found) {
      rc = ls_LogStep(LST_E_ITEMABSENT, who, "item not found");
      break;
    }
    if ((rc = SetAddTo(s->SetList, set, &ref))) {
      ls_LogStep(rc, who, "SetAddTo");
      break;
    }
    n++;
  }
  if (rc) {
    ls_SetDelete(s->SetList, set);
    return rc;
  }
  if (setId) *setId = set;
  if (count) *count = n;
  return 0;
}

/* ---- groups ---- */

ERRCODE GetFreeGroupId(BaseAccess *s, OVIAPI_xGroupId *out, OVIAPI_NODEID node)
{
  for (U32 tries = 0; tries < LS_MAX_DRAWS * 16u; tries++) {
    OVIAPI_xGroupId cand;
    memset(&cand, 0, sizeof cand);
    GroupIdxSet(&cand, node, g_groupCounter);
    ERRCODE rc = LST_GroupGetById(s, 0, &cand, nullptr);
    if (rc == LST_E_GROUPABSENT) {
      if (out) *out = cand;
      return 0;
    }
    if (rc) return ls_LogStep(rc, "GetFreeGroupId", "LST_GroupGetById");
    g_groupCounter++;
  }
  return ls_LogStep(LST_E_NOFREEID, "GetFreeGroupId", "no free group number");
}

ERRCODE LST_GroupCreate(BaseAccess *s, U32 reserved, OVIAPI_Group *group, OVIAPI_xGroupId *out)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_GroupCreate";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (!s->open) return LST_E_NOTOPEN;
    if (reserved) return LST_E_BADARG;
    if (!group) return LST_E_GROUPABSENT;
    if (group->Security > 3) return LST_E_BADSECURITY;
    U16 number = 0;
    ERRCODE rc = IndexGet(s->nxfh, NDX_GROUP_KEY, &number);
    if (rc) return ls_LogStep(rc, who, "IndexGet");
    OVIAPI_xGroupId id;
    if ((rc = GetFreeGroupId(s, &id, s->CurrentNodeId))) return rc;
    group->xGroupId = id;
    group->xCreator = ls_CurrentItem(s);
    group->xOwner = ls_CurrentItem(s);
    group->Flags = 0;
    if (out) *out = id;
    return LST_GroupAddOrUpdate(s, LST_MODE_ADD, group);
  });
}

/* ---- access rights ---- */

ERRCODE LST_SecurityCreate(BaseAccess *s, U32 reserved, const OVIAPI_ItemSecurity *right)
{
  return ls_Call(s, [&]() -> ERRCODE {
    DumpErrLog(LST_LOG, "In LST_SecurityCreate");
    ERRCODE rc = ls_CheckLocal(s);
    if (!rc && !s->open) rc = LST_E_NOTOPEN;
    if (!rc && reserved) rc = LST_E_BADARG;
    if (!rc && !right) rc = LST_E_SECURITY;
    if (!rc && ItemIdxEqual(&right->Key.xGrantor, &right->Key.xGrantee)) rc = LST_E_READONLY;
    /* a right made off line could never reach the server: refuse it */
    if (!rc) rc = LST_E_NOTIMPLEMENTED;
    DumpErrLog(LST_LOG, "Out LST_GroupCreate");
    return rc;
  });
}

ERRCODE LST_SecurityGet(BaseAccess *s, U32 reserved, const OVIAPI_xItemId *grantor,
                        const OVIAPI_xItemId *grantee, U32 type, OVIAPI_ItemSecurity *out)
{
  if (reserved) return LST_E_BADARG;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  OVIAPI_SecurityKey key;
  memset(&key, 0, sizeof key);
  if (grantor) key.xGrantor = *grantor;
  if (grantee) key.xGrantee = *grantee;
  key.Type = type;
  U32 found = 0;
  ERRCODE rc = ReadRecById(s->nxfh, s->lsfh, NDX_GRANTOR_KEY, &key, out, sizeof(OVIAPI_ItemSecurity),
                           &found);
  if (rc) return ls_LogStep(rc, "LST_SecurityGet", "ReadRecById");
  return found ? 0 : LST_E_SECURITY;
}

ERRCODE LST_SecurityUpdate(BaseAccess *, U32, const OVIAPI_ItemSecurity *)
{
  return LST_E_NOTIMPLEMENTED;
}

/* ---- version ---- */

ERRCODE LST_OviVersionGet(U32, U32, U32 component, U32 *letter, U32 *major, U32 *minor,
                          char *desc, char *version)
{
  const char *text = component == LST_VERSION_COMPONENT ? LST_VERSION_TEXT : LST_NOVERSION_TEXT;
  char rest[MV_VERSION_TEXT_SIZE];
  ERRCODE rc = MV_VersionSplit(0, text, letter, major, minor, rest);
  if (rc) return rc;
  if (desc) memcpy(desc, rest, sizeof rest);
  if (version) strcpy(version, text);
  return 0;
}
