/* Identifier helpers. */
#include "oviapi2.h"
#include "ovisess.h"

#include <string.h>

S32 numCmp(U32 a, U32 b)
{
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}

/* The records whose fields are a number and a NodeId. */
template <typename T, typename N, N T::*Number>
static void numberNodeSet(T *id, OVIAPI_NODEID node, N number)
{
  id->*Number = number;
  id->NodeId = node;
}

/* Compare by the number, then NodeId. */
template <typename T, typename N, N T::*Number>
static S32 numberNodeCmp(const void *a, const void *b)
{
  const T *x = static_cast<const T *>(a);
  const T *y = static_cast<const T *>(b);
  S32 r = numCmp(x->*Number, y->*Number);
  return r ? r : numCmp(x->NodeId, y->NodeId);
}

template <typename T>
static T zeroId(void)
{
  T id;
  memset(&id, 0, sizeof id);
  return id;
}

/* Whether id compares equal to the all-zero record. */
template <typename T>
static int isZeroId(const T *id, S32 (*cmp)(const void *, const void *, U32))
{
  T null = zeroId<T>();
  return cmp(id, &null, 0) == 0;
}

/* ---- item ---- */

void ItemIdxSet(OVIAPI_xItemId *item, OVIAPI_NODEID node, OVIAPI_ITEMID id)
{
  numberNodeSet<OVIAPI_xItemId, OVIAPI_ITEMID, &OVIAPI_xItemId::ItemId>(item, node, id);
}

void ItemIdxSetNull(OVIAPI_xItemId *item) { ItemIdxSet(item, 0, 0); }

OVIAPI_xItemId ItemIdxGetNull(void) { return zeroId<OVIAPI_xItemId>(); }

int ItemIdxIsNull(const OVIAPI_xItemId *item) { return isZeroId(item, ItemIdxCmp); }

int ItemIdxEqual(const OVIAPI_xItemId *a, const OVIAPI_xItemId *b)
{
  return ItemIdxCmp(a, b) == 0;
}

S32 ItemIdxCmp(const void *a, const void *b, U32)
{
  return numberNodeCmp<OVIAPI_xItemId, OVIAPI_ITEMID, &OVIAPI_xItemId::ItemId>(a, b);
}

OVIAPI_NODEID ItemIdxNodeGet(const OVIAPI_xItemId *item) { return item->NodeId; }
OVIAPI_ITEMID ItemIdxItemIdGet(const OVIAPI_xItemId *item) { return item->ItemId; }

int ItemIdxIsReserved(const OVIAPI_xItemId *item)
{
  return item->ItemId < OVIAPI_FIRST_USER_ITEMID;
}

/* ---- number plus node ---- */

void TaskIdxSet(OVIAPI_xTaskId *task, OVIAPI_NODEID node, OVIAPI_TASKID id)
{
  numberNodeSet<OVIAPI_xTaskId, OVIAPI_TASKID, &OVIAPI_xTaskId::TaskId>(task, node, id);
}
void TaskIdxSetNull(OVIAPI_xTaskId *task) { TaskIdxSet(task, 0, 0); }
int TaskIdxIsNull(const OVIAPI_xTaskId *task) { return isZeroId(task, TaskIdxCmp); }
int TaskIdxEqual(const OVIAPI_xTaskId *a, const OVIAPI_xTaskId *b) { return TaskIdxCmp(a, b) == 0; }
S32 TaskIdxCmp(const void *a, const void *b, U32)
{
  return numberNodeCmp<OVIAPI_xTaskId, OVIAPI_TASKID, &OVIAPI_xTaskId::TaskId>(a, b);
}

void EventIdxSet(OVIAPI_xEvendId *event, OVIAPI_NODEID node, OVIAPI_EVENTID id)
{
  numberNodeSet<OVIAPI_xEvendId, OVIAPI_EVENTID, &OVIAPI_xEvendId::EventId>(event, node, id);
}
void EventIdxSetNull(OVIAPI_xEvendId *event) { EventIdxSet(event, 0, 0); }
int EventIdxIsNull(const OVIAPI_xEvendId *event) { return isZeroId(event, EventIdxCmp); }
int EventIdxEqual(const OVIAPI_xEvendId *a, const OVIAPI_xEvendId *b) { return EventIdxCmp(a, b) == 0; }
S32 EventIdxCmp(const void *a, const void *b, U32)
{
  return numberNodeCmp<OVIAPI_xEvendId, OVIAPI_EVENTID, &OVIAPI_xEvendId::EventId>(a, b);
}

/* ---- instance and attendance ---- */

void EvInstIdxSet(OVIAPI_xInstanceId *inst, OVIAPI_NODEID node, OVIAPI_EVENTID event,
                  OVIAPI_EVINSTID instance)
{
  EventIdxSet(&inst->xEventId, node, event);
  inst->InstId = instance;
}
void EvInstIdxSetNull(OVIAPI_xInstanceId *inst) { EvInstIdxSet(inst, 0, 0, 0); }
OVIAPI_xInstanceId EvInstIdxGetNull(void) { return zeroId<OVIAPI_xInstanceId>(); }
int EvInstIdxIsNull(const OVIAPI_xInstanceId *inst) { return isZeroId(inst, EvInstIdxCmp); }
int EvInstIdxEqual(const OVIAPI_xInstanceId *a, const OVIAPI_xInstanceId *b)
{
  return EvInstIdxCmp(a, b) == 0;
}
S32 EvInstIdxCmp(const void *a, const void *b, U32)
{
  const OVIAPI_xInstanceId *x = static_cast<const OVIAPI_xInstanceId *>(a);
  const OVIAPI_xInstanceId *y = static_cast<const OVIAPI_xInstanceId *>(b);
  S32 r = EventIdxCmp(&x->xEventId, &y->xEventId);
  return r ? r : numCmp(x->InstId, y->InstId);
}

void EvInstAttIdxSet(OVIAPI_xEvInstAttId *att, OVIAPI_NODEID node, OVIAPI_EVENTID event,
                     OVIAPI_EVINSTID instance, OVIAPI_xItemId attendee)
{
  EvInstIdxSet(&att->xEvInstId, node, event, instance);
  memcpy(&att->xItemId, &attendee, sizeof attendee);
}
void EvInstAttIdxSetNull(OVIAPI_xEvInstAttId *att)
{
  EvInstAttIdxSet(att, 0, 0, 0, ItemIdxGetNull());
}
OVIAPI_xEvInstAttId EvInstAttIdxGetNull(void) { return zeroId<OVIAPI_xEvInstAttId>(); }
int EvInstAttIdxIsNull(const OVIAPI_xEvInstAttId *att) { return isZeroId(att, EvInstAttIdxCmp); }
int EvInstAttIdxEqual(const OVIAPI_xEvInstAttId *a, const OVIAPI_xEvInstAttId *b)
{
  return EvInstAttIdxCmp(a, b) == 0;
}
S32 EvInstAttIdxCmp(const void *a, const void *b, U32)
{
  const OVIAPI_xEvInstAttId *x = static_cast<const OVIAPI_xEvInstAttId *>(a);
  const OVIAPI_xEvInstAttId *y = static_cast<const OVIAPI_xEvInstAttId *>(b);
  S32 r = EvInstIdxCmp(&x->xEvInstId, &y->xEvInstId);
  return r ? r : ItemIdxCmp(&x->xItemId, &y->xItemId);
}

/* ---- group ---- */

void GroupIdxSet(OVIAPI_xGroupId *group, OVIAPI_NODEID node, OVIAPI_GROUPID id)
{
  numberNodeSet<OVIAPI_xGroupId, OVIAPI_GROUPID, &OVIAPI_xGroupId::GroupId>(group, node, id);
}
void GroupIdxSetNull(OVIAPI_xGroupId *group) { GroupIdxSet(group, 0, 0); }
OVIAPI_xGroupId GroupIdxGetNull(void) { return zeroId<OVIAPI_xGroupId>(); }
int GroupIdxIsNull(const OVIAPI_xGroupId *group) { return isZeroId(group, GroupIdxCmp); }
int GroupIdxEqual(const OVIAPI_xGroupId *a, const OVIAPI_xGroupId *b) { return GroupIdxCmp(a, b) == 0; }

S32 GroupIdxCmp(const void *a, const void *b, U32)
{
  const OVIAPI_xGroupId *x = static_cast<const OVIAPI_xGroupId *>(a);
  const OVIAPI_xGroupId *y = static_cast<const OVIAPI_xGroupId *>(b);
  if (x->NodeId != y->NodeId) return (S32)x->NodeId - (S32)y->NodeId;
  return (S32)(x->GroupId - y->GroupId);
}

S32 xgroupIdCmp(const void *a, const void *b, U32)
{
  return numberNodeCmp<OVIAPI_xGroupId, OVIAPI_GROUPID, &OVIAPI_xGroupId::GroupId>(a, b);
}

/* ---- address book and field holder ---- */

void AddressBookIdxSetNull(OVIAPI_xAddressBookId *ab)
{
  ab->ABId = 0;
  ab->NodeId = 0;
}

static int abIsNull(const OVIAPI_xAddressBookId *ab) { return ab->ABId == 0 && ab->NodeId == 0; }

S32 AddressBookIdxCmp(const void *a, const void *b, U32)
{
  const OVIAPI_xAddressBookId *x = static_cast<const OVIAPI_xAddressBookId *>(a);
  const OVIAPI_xAddressBookId *y = static_cast<const OVIAPI_xAddressBookId *>(b);
  int nx = abIsNull(x), ny = abIsNull(y);
  if (nx && ny) return 0;
  if (nx) return -1;
  if (ny) return 1;
  if (x->NodeId != y->NodeId) return (S32)x->NodeId - (S32)y->NodeId;
  return (S32)(x->ABId - y->ABId);
}

int AddressBookIdxEqual(const OVIAPI_xAddressBookId *a, const OVIAPI_xAddressBookId *b)
{
  return AddressBookIdxCmp(a, b) == 0;
}

void FieldHolderIdxSet(OVIAPI_xFHId *fh, U32 node, U32 number, U32 serial)
{
  if (!fh) return;
  fh->NodeId = (OVIAPI_NODEID)(node & 0xFFFFu);
  fh->HolderNumber = number;
  fh->HolderSerial = serial;
}

S32 FieldHolderIdxCmp(const void *a, const void *b, U32)
{
  const OVIAPI_xFHId *x = static_cast<const OVIAPI_xFHId *>(a);
  const OVIAPI_xFHId *y = static_cast<const OVIAPI_xFHId *>(b);
  S32 r = numCmp(x->NodeId, y->NodeId);
  if (!r) r = numCmp(x->HolderNumber, y->HolderNumber);
  if (!r) r = numCmp(x->HolderSerial, y->HolderSerial);
  return r;
}

int FieldHolderIdxEqual(const OVIAPI_xFHId *a, const OVIAPI_xFHId *b)
{
  return FieldHolderIdxCmp(a, b) == 0;
}

void ABEntryIdxSet(OVIAPI_xFHId *fh, U32 node, U32 number, U32 serial)
{
  FieldHolderIdxSet(fh, node, number, serial);
}
void ABEntryIdxSetNull(OVIAPI_xFHId *fh) { FieldHolderIdxSet(fh, 0, 0, 0); }
int ABEntryIdxIsNull(const OVIAPI_xFHId *fh) { return isZeroId(fh, FieldHolderIdxCmp); }
int ABEntryIdxEqual(const OVIAPI_xFHId *a, const OVIAPI_xFHId *b) { return FieldHolderIdxEqual(a, b); }
S32 ABEntryIdxCmp(const void *a, const void *b, U32) { return FieldHolderIdxCmp(a, b); }

/* ---- project, class, location, key ---- */

void ProjectIdxSet(OVIAPI_xProjectId *project, OVIAPI_NODEID node, OVIAPI_PROJECTID id)
{
  numberNodeSet<OVIAPI_xProjectId, OVIAPI_PROJECTID, &OVIAPI_xProjectId::ProjectId>(project, node, id);
}
void ProjectIdxSetNull(OVIAPI_xProjectId *project) { ProjectIdxSet(project, 0, 0); }
S32 xprojectIdCmp(const void *a, const void *b, U32)
{
  return numberNodeCmp<OVIAPI_xProjectId, OVIAPI_PROJECTID, &OVIAPI_xProjectId::ProjectId>(a, b);
}

void ClassIdxSet(OVIAPI_xClassId *cls, OVIAPI_NODEID node, OVIAPI_CLASSID id)
{
  numberNodeSet<OVIAPI_xClassId, OVIAPI_CLASSID, &OVIAPI_xClassId::ClassId>(cls, node, id);
}
void ClassIdxSetNull(OVIAPI_xClassId *cls) { ClassIdxSet(cls, 0, 0); }

void LocationIdxSetNull(OVIAPI_xLocationId *loc)
{
  loc->LocationId = 0;
  loc->NodeId = 0;
}
S32 LocationIdxCmp(const void *a, const void *b, U32)
{
  return numberNodeCmp<OVIAPI_xLocationId, OVIAPI_LOCATIONID, &OVIAPI_xLocationId::LocationId>(
      a, b);
}

void SynchKeySetNull(OVIAPI_SynchKey *key) { memset(key->str, 0, sizeof key->str); }

int SecurityKeyEqual(const OVIAPI_SecurityKey *a, const OVIAPI_SecurityKey *b)
{
  return ItemIdxEqual(&a->xGrantor, &b->xGrantor) && ItemIdxEqual(&a->xGrantee, &b->xGrantee) &&
         a->Type == b->Type;
}

int ValidABook(const OVIAPI_AddressBook *ab, U32 mode)
{
  return (mode == 1 || mode == 2) && (ab->Flags & 0xFFu) == 0 && ab->Security <= 3;
}

/* ---- against the session ---- */

static int nodeIsForeign(OVIAPI_NODEID node)
{
  return node >= OVIAPI_FOREIGN_NODE_FIRST && node <= OVIAPI_FOREIGN_NODE_LAST;
}

static ERRCODE sessionIds(struct BaseAccess *session, OVIAPI_ITEMID *item, OVIAPI_NODEID *node)
{
  const OVIAPI_SessionServices *s = OviSessionServicesGet();
  if (!session || !s || !s->CurrentGet) return OVIREC_E_NOSESSION;
  return s->CurrentGet(session, item, node);
}

ERRCODE ItemIdxIsForeign(struct BaseAccess *, const OVIAPI_xItemId *item, int *answer)
{
  if (!item || !answer) return OVIREC_E_NOSESSION;
  *answer = nodeIsForeign(item->NodeId);
  return MV_OK;
}

/* The node of the session's signed-in user, for the answers about item. */
static ERRCODE sessionNode(struct BaseAccess *session, const OVIAPI_xItemId *item, int *answer,
                           OVIAPI_NODEID *node)
{
  if (!item || !answer) return OVIREC_E_NOSESSION;
  OVIAPI_ITEMID me;
  return sessionIds(session, &me, node);
}

ERRCODE ItemIdxIsRemote(struct BaseAccess *session, const OVIAPI_xItemId *item, int *answer)
{
  OVIAPI_NODEID node;
  ERRCODE rc = sessionNode(session, item, answer, &node);
  if (rc) return rc;
  *answer = !nodeIsForeign(item->NodeId) && item->NodeId != node;
  return MV_OK;
}

ERRCODE ItemIdxIsLocal(struct BaseAccess *session, const OVIAPI_xItemId *item, int *answer)
{
  OVIAPI_NODEID node;
  ERRCODE rc = sessionNode(session, item, answer, &node);
  if (rc) return rc;
  *answer = item->NodeId == node;
  return MV_OK;
}

ERRCODE ItemIdxGetCurrent(struct BaseAccess *session, OVIAPI_xItemId *item)
{
  if (!item) return OVIREC_E_NOSESSION;
  OVIAPI_ITEMID me;
  OVIAPI_NODEID node;
  ERRCODE rc = sessionIds(session, &me, &node);
  if (rc) return rc;
  ItemIdxSet(item, node, me);
  return MV_OK;
}
