/* Records of the queues of changes made off line: the changed object's
** identifier, the op codes accumulated since the last upload and the
** checksum of the record before its first change. */
#ifndef LSTQAPI_H
#define LSTQAPI_H

#include "ovitypes.h"

typedef struct LST_QAPI_EVENT {          /* 16 */
  OVIAPI_xEvendId xEventId;
  U32             OpCode;
  U32             CheckSum;
} LST_QAPI_EVENT;

typedef struct LST_QAPI_EVINST {         /* 20 */
  OVIAPI_xInstanceId xEvInstId;
  U32                OpCode;
  U32                CheckSum;
} LST_QAPI_EVINST;

typedef struct LST_QAPI_EVINSTATT {      /* 24 */
  OVIAPI_xEvInstAttId xEvInstAttId;
  U32                 OpCode;
  U32                 CheckSum;
} LST_QAPI_EVINSTATT;

typedef struct LST_QAPI_TASK {           /* 16 */
  OVIAPI_xTaskId xTaskId;
  U32            OpCode;
  U32            CheckSum;
} LST_QAPI_TASK;

typedef struct LST_QAPI_ABENTRY {        /* 20 */
  OVIAPI_xFHId xFHId;
  U32          OpCode;
  U32          CheckSum;
} LST_QAPI_ABENTRY;

typedef struct LST_QAPI_ADDRESSBOOK {    /* 16 */
  OVIAPI_xAddressBookId xABId;
  U32                   OpCode;
  U32                   CheckSum;
} LST_QAPI_ADDRESSBOOK;

#ifdef __cplusplus
static_assert(sizeof(LST_QAPI_EVENT) == 16, "LST_QAPI_EVENT");
static_assert(sizeof(LST_QAPI_EVINST) == 20, "LST_QAPI_EVINST");
static_assert(sizeof(LST_QAPI_EVINSTATT) == 24, "LST_QAPI_EVINSTATT");
static_assert(sizeof(LST_QAPI_TASK) == 16, "LST_QAPI_TASK");
static_assert(sizeof(LST_QAPI_ABENTRY) == 20, "LST_QAPI_ABENTRY");
static_assert(sizeof(LST_QAPI_ADDRESSBOOK) == 16, "LST_QAPI_ADDRESSBOOK");
#endif

#endif
