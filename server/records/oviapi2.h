/* Identifier helpers: set, clear, test, compare and read the identifier
** records. None allocates and none fails. Setters take the node id before
** the number (the reverse of the field order) and write fields only, never
** padding. Compare functions have the list compare form (a, b, size), the
** size being ignored, return negative, 0 or positive, and decide by the
** first field that differs; equal functions return 1 when the compare
** gives 0; is-null functions return 1 for the all-zero identifier. */
#ifndef OVIAPI2_H
#define OVIAPI2_H

#include "oviabook.h"

struct BaseAccess;   /* the session record, owned by the session layer */

/* 1 when a > b, -1 when a < b, 0 when equal; unsigned. */
S32 numCmp(U32 a, U32 b);

/* item */
void  ItemIdxSet(OVIAPI_xItemId *item, OVIAPI_NODEID node, OVIAPI_ITEMID id);
void  ItemIdxSetNull(OVIAPI_xItemId *item);
int   ItemIdxIsNull(const OVIAPI_xItemId *item);
OVIAPI_xItemId ItemIdxGetNull(void);
int   ItemIdxEqual(const OVIAPI_xItemId *a, const OVIAPI_xItemId *b);
S32   ItemIdxCmp(const void *a, const void *b, U32 size = 0);   /* ItemId, NodeId */
OVIAPI_NODEID ItemIdxNodeGet(const OVIAPI_xItemId *item);
OVIAPI_ITEMID ItemIdxItemIdGet(const OVIAPI_xItemId *item);
int   ItemIdxIsReserved(const OVIAPI_xItemId *item);             /* ItemId < 255 */

/* task */
void  TaskIdxSet(OVIAPI_xTaskId *task, OVIAPI_NODEID node, OVIAPI_TASKID id);
void  TaskIdxSetNull(OVIAPI_xTaskId *task);
int   TaskIdxIsNull(const OVIAPI_xTaskId *task);
int   TaskIdxEqual(const OVIAPI_xTaskId *a, const OVIAPI_xTaskId *b);
S32   TaskIdxCmp(const void *a, const void *b, U32 size = 0);   /* TaskId, NodeId */

/* event */
void  EventIdxSet(OVIAPI_xEvendId *event, OVIAPI_NODEID node, OVIAPI_EVENTID id);
void  EventIdxSetNull(OVIAPI_xEvendId *event);
int   EventIdxIsNull(const OVIAPI_xEvendId *event);
int   EventIdxEqual(const OVIAPI_xEvendId *a, const OVIAPI_xEvendId *b);
S32   EventIdxCmp(const void *a, const void *b, U32 size = 0);  /* EventId, NodeId */

/* instance */
void  EvInstIdxSet(OVIAPI_xInstanceId *inst, OVIAPI_NODEID node, OVIAPI_EVENTID event,
                   OVIAPI_EVINSTID instance);
void  EvInstIdxSetNull(OVIAPI_xInstanceId *inst);
int   EvInstIdxIsNull(const OVIAPI_xInstanceId *inst);
OVIAPI_xInstanceId EvInstIdxGetNull(void);
int   EvInstIdxEqual(const OVIAPI_xInstanceId *a, const OVIAPI_xInstanceId *b);
S32   EvInstIdxCmp(const void *a, const void *b, U32 size = 0); /* event, InstId */

/* attendance */
void  EvInstAttIdxSet(OVIAPI_xEvInstAttId *att, OVIAPI_NODEID node, OVIAPI_EVENTID event,
                      OVIAPI_EVINSTID instance, OVIAPI_xItemId attendee);
void  EvInstAttIdxSetNull(OVIAPI_xEvInstAttId *att);
int   EvInstAttIdxIsNull(const OVIAPI_xEvInstAttId *att);
OVIAPI_xEvInstAttId EvInstAttIdxGetNull(void);
int   EvInstAttIdxEqual(const OVIAPI_xEvInstAttId *a, const OVIAPI_xEvInstAttId *b);
S32   EvInstAttIdxCmp(const void *a, const void *b, U32 size = 0); /* instance, attendee */

/* group: GroupIdxCmp orders by node first and returns the differences
** (node minus node, else group minus group as a signed 32-bit difference);
** xgroupIdCmp orders by group number first. */
void  GroupIdxSet(OVIAPI_xGroupId *group, OVIAPI_NODEID node, OVIAPI_GROUPID id);
void  GroupIdxSetNull(OVIAPI_xGroupId *group);
int   GroupIdxIsNull(const OVIAPI_xGroupId *group);
OVIAPI_xGroupId GroupIdxGetNull(void);
int   GroupIdxEqual(const OVIAPI_xGroupId *a, const OVIAPI_xGroupId *b);
S32   GroupIdxCmp(const void *a, const void *b, U32 size = 0);
S32   xgroupIdCmp(const void *a, const void *b, U32 size = 0);

/* address book: both null 0, only a null -1, only b null 1, else the node
** difference, else the number difference. */
void  AddressBookIdxSetNull(OVIAPI_xAddressBookId *ab);
int   AddressBookIdxEqual(const OVIAPI_xAddressBookId *a, const OVIAPI_xAddressBookId *b);
S32   AddressBookIdxCmp(const void *a, const void *b, U32 size = 0);

/* field holder (address-book entry): NodeId, HolderNumber, HolderSerial.
** The setters keep the low 16 bits of the node and do nothing without an
** identifier. */
void  FieldHolderIdxSet(OVIAPI_xFHId *fh, U32 node, U32 number, U32 serial);
S32   FieldHolderIdxCmp(const void *a, const void *b, U32 size = 0);
int   FieldHolderIdxEqual(const OVIAPI_xFHId *a, const OVIAPI_xFHId *b);
void  ABEntryIdxSet(OVIAPI_xFHId *fh, U32 node, U32 number, U32 serial);
void  ABEntryIdxSetNull(OVIAPI_xFHId *fh);
int   ABEntryIdxIsNull(const OVIAPI_xFHId *fh);
int   ABEntryIdxEqual(const OVIAPI_xFHId *a, const OVIAPI_xFHId *b);
S32   ABEntryIdxCmp(const void *a, const void *b, U32 size = 0);

/* project, class, location, synchronisation key */
void  ProjectIdxSet(OVIAPI_xProjectId *project, OVIAPI_NODEID node, OVIAPI_PROJECTID id);
void  ProjectIdxSetNull(OVIAPI_xProjectId *project);
S32   xprojectIdCmp(const void *a, const void *b, U32 size = 0); /* ProjectId, NodeId */
void  ClassIdxSet(OVIAPI_xClassId *cls, OVIAPI_NODEID node, OVIAPI_CLASSID id);
void  ClassIdxSetNull(OVIAPI_xClassId *cls);
void  LocationIdxSetNull(OVIAPI_xLocationId *loc);
S32   LocationIdxCmp(const void *a, const void *b, U32 size = 0); /* LocationId, NodeId */
void  SynchKeySetNull(OVIAPI_SynchKey *key);                      /* 33 zero bytes */

/* 1 when grantor, grantee and Type are equal. */
int   SecurityKeyEqual(const OVIAPI_SecurityKey *a, const OVIAPI_SecurityKey *b);

/* 1 when mode is 1 or 2, the low byte of Flags is 0 and Security is 0..3. */
int   ValidABook(const OVIAPI_AddressBook *ab, U32 mode);

/* Tests against the session: each stores 1 or 0 in *answer. Foreign: node
** 60000..60015. Remote: not foreign and not the session's node. Local: the
** session's node. The session's identity comes from the installed session
** services (ovisess.h); without them, or without a session or answer,
** they return OVIREC_E_NOSESSION. */
ERRCODE ItemIdxIsForeign(struct BaseAccess *session, const OVIAPI_xItemId *item, int *answer);
ERRCODE ItemIdxIsRemote(struct BaseAccess *session, const OVIAPI_xItemId *item, int *answer);
ERRCODE ItemIdxIsLocal(struct BaseAccess *session, const OVIAPI_xItemId *item, int *answer);
ERRCODE ItemIdxGetCurrent(struct BaseAccess *session, OVIAPI_xItemId *item);

#endif
