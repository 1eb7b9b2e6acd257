/* Scalar types of the server interface and the identifier records.
**
** Every object of the calendar server is named by a number unique on one
** node plus the 16-bit id of the node that owns it. The records below keep
** their fields naturally aligned; their sizes and padding are also the form
** in which the local store keeps them, so they must not change.
**
** The null identifier of every kind is all fields zero; padding never takes
** part in a comparison. Item numbers 0..254 are reserved. */
#ifndef OVITYPES_H
#define OVITYPES_H

#include <stddef.h>
#include "morvane/defs.h"
#include "morvane/errdef.h"

/* 16-bit scalars */
typedef U16 OVIAPI_ITEMID;        /* user or resource number on its node */
typedef U16 OVIAPI_NODEID;        /* server node number */
typedef U16 OVIAPI_EVINSTID;      /* instance number within its event */
typedef U16 OVIAPI_LOCATIONID;
typedef U16 OVIAPI_EVCLASSID;
typedef U16 OVIAPI_ITEMCLASSID;   /* kind of item: 1 resource, 2 person */
typedef U16 OVIAPI_DAYID;
typedef U16 OVIAPI_RELATION;
typedef U16 OVIAPI_BITMAPTYPE;
typedef U16 OVIAPI_MAILTYPE;
typedef U16 OVIAPI_BOOKMARK;

/* 32-bit scalars */
typedef U32 OVIAPI_EVENTID;
typedef U32 OVIAPI_TASKID;
typedef U32 OVIAPI_GROUPID;
typedef U32 OVIAPI_ADDRESSBOOKID;
typedef U32 OVIAPI_PROJECTID;
typedef U32 OVIAPI_CLASSID;
typedef U32 OVIAPI_DAILYNOTEID;
typedef U32 OVIAPI_TIME;          /* minutes since 1 January 1991 00:00 */
typedef U32 OVIAPI_DURATION;      /* minutes */
typedef U32 OVIAPI_FLAGS;
typedef U32 OVIAPI_STREAMID;      /* server handle of a text stream, 0 none */
typedef U32 OVIAPI_TASKSTATUS;
typedef U32 OVIAPI_CLASSTYPE;
typedef U32 OVIAPI_SECTYPE;
typedef U32 OVIAPI_ATTNOTETYPE;
typedef U32 OVIAPI_REQUESTID;
typedef U32 OVIAPI_REQUESTSTATUS;
typedef U32 OVIAPI_SESSIONID;
typedef U32 OVIAPI_NETWORKADDR;
typedef U32 OVIAPI_CARDID;
typedef U32 OVIAPI_ERRCODE;

/* 8-bit scalars */
typedef U8 OVIAPI_BOOL;           /* 0 or 1 */
typedef U8 OVIAPI_TIMEZONE;
typedef U8 OVIAPI_LANGID;
typedef U8 OVIAPI_FILEDIRID;
typedef U8 OVIAPI_TSKNOTIFYTYPE;
typedef U8 OVIAPI_ULOCATIONID;
typedef U8 OVIAPI_DIALMETHOD;
typedef U8 OVIAPI_COUNTRY;

/*   record                  size  fields                                  */
typedef struct OVIAPI_xItemId {          /* 4 */
  OVIAPI_ITEMID ItemId;
  OVIAPI_NODEID NodeId;
} OVIAPI_xItemId;

typedef struct OVIAPI_xEvendId {         /* 8: 2 bytes padding at the end */
  OVIAPI_EVENTID EventId;
  OVIAPI_NODEID  NodeId;
} OVIAPI_xEvendId;
typedef OVIAPI_xEvendId OVIAPI_xEventId;

typedef struct OVIAPI_xInstanceId {      /* 12 */
  OVIAPI_xEvendId xEventId;
  OVIAPI_EVINSTID InstId;
} OVIAPI_xInstanceId;

typedef struct OVIAPI_xEvInstAttId {     /* 16: an attendee of an instance */
  OVIAPI_xInstanceId xEvInstId;
  OVIAPI_xItemId     xItemId;
} OVIAPI_xEvInstAttId;

typedef struct OVIAPI_xTaskId {          /* 8 */
  OVIAPI_TASKID TaskId;
  OVIAPI_NODEID NodeId;
} OVIAPI_xTaskId;

typedef struct OVIAPI_xGroupId {         /* 8 */
  OVIAPI_GROUPID GroupId;
  OVIAPI_NODEID  NodeId;
} OVIAPI_xGroupId;

typedef struct OVIAPI_xAddressBookId {   /* 8 */
  OVIAPI_ADDRESSBOOKID ABId;
  OVIAPI_NODEID        NodeId;
} OVIAPI_xAddressBookId;

typedef struct OVIAPI_xProjectId {       /* 8 */
  OVIAPI_PROJECTID ProjectId;
  OVIAPI_NODEID    NodeId;
} OVIAPI_xProjectId;

typedef struct OVIAPI_xClassId {         /* 8 */
  OVIAPI_CLASSID ClassId;
  OVIAPI_NODEID  NodeId;
} OVIAPI_xClassId;

typedef struct OVIAPI_xDailyNoteId {     /* 8 */
  OVIAPI_DAILYNOTEID DailyNoteId;
  OVIAPI_NODEID      NodeId;
} OVIAPI_xDailyNoteId;

typedef struct OVIAPI_xLocationId {      /* 4 */
  OVIAPI_LOCATIONID LocationId;
  OVIAPI_NODEID     NodeId;
} OVIAPI_xLocationId;

typedef struct OVIAPI_xFHId {            /* 12: an address-book entry */
  OVIAPI_NODEID NodeId;
  U16           pad;                     /* carries nothing */
  U32           HolderNumber;
  U32           HolderSerial;
} OVIAPI_xFHId;

typedef struct OVIAPI_UserLocationId {   /* 6: dialing location of a user */
  OVIAPI_xItemId     xOwnerId;
  OVIAPI_ULOCATIONID LocationId;
} OVIAPI_UserLocationId;

typedef struct OVIAPI_CallCardId {       /* 8: calling card of a user */
  OVIAPI_xItemId xOwnerId;
  OVIAPI_CARDID  CardId;
} OVIAPI_CallCardId;

typedef struct OVIAPI_SecurityKey {      /* 12: key of one access right */
  OVIAPI_xItemId xGrantor;
  OVIAPI_xItemId xGrantee;
  OVIAPI_SECTYPE Type;
} OVIAPI_SecurityKey;

#define OVIAPI_SYNCHKEY_LEN 33
typedef struct OVIAPI_SynchKey {         /* 33: NUL-terminated text */
  char str[OVIAPI_SYNCHKEY_LEN];
} OVIAPI_SynchKey;

/* Item numbers below this are reserved; the system operator is item 1. */
#define OVIAPI_FIRST_USER_ITEMID 255
/* Node ids of foreign items. */
#define OVIAPI_FOREIGN_NODE_FIRST 60000
#define OVIAPI_FOREIGN_NODE_LAST  60015

#ifdef __cplusplus
static_assert(sizeof(OVIAPI_xItemId) == 4, "xItemId");
static_assert(sizeof(OVIAPI_xEvendId) == 8, "xEvendId");
static_assert(sizeof(OVIAPI_xInstanceId) == 12, "xInstanceId");
static_assert(offsetof(OVIAPI_xInstanceId, InstId) == 8, "InstId");
static_assert(sizeof(OVIAPI_xEvInstAttId) == 16, "xEvInstAttId");
static_assert(offsetof(OVIAPI_xEvInstAttId, xItemId) == 12, "attendee");
static_assert(sizeof(OVIAPI_xTaskId) == 8, "xTaskId");
static_assert(sizeof(OVIAPI_xGroupId) == 8, "xGroupId");
static_assert(sizeof(OVIAPI_xAddressBookId) == 8, "xAddressBookId");
static_assert(sizeof(OVIAPI_xProjectId) == 8, "xProjectId");
static_assert(sizeof(OVIAPI_xClassId) == 8, "xClassId");
static_assert(sizeof(OVIAPI_xDailyNoteId) == 8, "xDailyNoteId");
static_assert(sizeof(OVIAPI_xLocationId) == 4, "xLocationId");
static_assert(sizeof(OVIAPI_xFHId) == 12, "xFHId");
static_assert(offsetof(OVIAPI_xFHId, HolderNumber) == 4, "HolderNumber");
static_assert(sizeof(OVIAPI_UserLocationId) == 6, "UserLocationId");
static_assert(sizeof(OVIAPI_CallCardId) == 8, "CallCardId");
static_assert(sizeof(OVIAPI_SecurityKey) == 12, "SecurityKey");
static_assert(sizeof(OVIAPI_SynchKey) == 33, "SynchKey");
#endif

#endif
