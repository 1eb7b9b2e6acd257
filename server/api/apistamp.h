/* Time stamps, remote nodes and agendas.
**
** TIME STAMP RECORD (layout 298: three 32-bit words and 16 key bytes)
**   Type  key                 key layout   key bytes in memory
**   1     OVIAPI_xTaskId      305          8
**   2     OVIAPI_xItemId      258          4
**   3     OVIAPI_xEvendId     268          8
**   4     OVIAPI_xInstanceId  284          12
**   5     OVIAPI_xEvInstAttId 285          16
**   6     OVIAPI_AgendaId     310          12
**   7     OVIAPI_SecurityKey  307          12
** On the wire the key area holds the key packed by its own layout from its
** first byte, then zeros; oviapi_TimeStampPack / UnPack convert in place.
**
** REQUESTS (replies start with the result)
**   349 get      259, 298          -> 298      347 add    259, 298 -> -
**   348 update   259, 298 -> -                 353 now    259      -> 273
**   351 select   259, 130, 130, 309 type, 263 node -> 264, 130
**   352 enum     262, 259, 264, 130 -> 130 N, N x 298, 128 end
**   338 node select 259, 130, 130 -> 264, 130
**   339 node enum   262, 259, 264, 130 -> 130 N, N x 299, 128 end
**   334 add, 335 update  259, 299 -> -         336 delete 259, 263 -> -
**   355 items request 259, 263 -> 267           373 agenda delete 259, 258 -> 130
**   368 special info  259 -> text
** (337, the node read, is NodeGetById of apiinfo.h.) */
#ifndef APISTAMP_H
#define APISTAMP_H

#include "apiframe.h"
#include "ovirecs.h"

typedef struct OVIAPI_CWRemoteNode {   /* 464 */
    OVIAPI_RemoteNode nodeRec;
    U32 sysopWarnTime;
} OVIAPI_CWRemoteNode;
#ifdef __cplusplus
static_assert(sizeof(OVIAPI_CWRemoteNode) == 464, "CWRemoteNode");
#endif

ERRCODE oviapi_TimeStampPack(TrHandle *trh, OVIAPI_TimeStamp *stamp);
ERRCODE oviapi_TimeStampUnPack(TrHandle *trh, OVIAPI_TimeStamp *stamp);
/* 1 for the server interface's codes (all bits of 0x13200 set), else 0. */
MVBOOL IsOviapiErr(ERRCODE code);

/* *timeStamp 0 unless the whole exchange succeeded. */
ERRCODE TimeStampGet(BaseAccess *ba, U32 mode, const void *key, U32 type, U32 *timeStamp);
/* Both leave the caller's key area in its packed form. */
ERRCODE TimeStampAdd(BaseAccess *ba, U32 mode, OVIAPI_TimeStamp *record);
ERRCODE TimeStampUpdate(BaseAccess *ba, U32 mode, OVIAPI_TimeStamp *record);
/* The server's UTC seconds since 1 January 1991. */
ERRCODE TimeStampGetCurrent(BaseAccess *ba, U32 mode, U32 *now);
ERRCODE TimeStampSelect(BaseAccess *ba, U32 mode, U32 f1, U32 f2, U32 type, U16 node, U32 *setId, U32 *count);
ERRCODE TimeStampEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *stamps, U8 *end);
ERRCODE TimeStampDelete(void);

ERRCODE NodeSelect(BaseAccess *ba, U32 mode, U32 f1, U32 f2, U32 *setId, U32 *count);
ERRCODE NodeEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *nodes, U8 *end);
ERRCODE CWSpecialNodeEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *nodes, U8 *end);
ERRCODE NodeAdd(BaseAccess *ba, U32 mode, const OVIAPI_RemoteNode *node);
ERRCODE NodeUpdate(BaseAccess *ba, U32 mode, const OVIAPI_RemoteNode *node);
ERRCODE NodeDeleteById(BaseAccess *ba, U32 mode, U16 node);
ERRCODE RemoteNodeItemsReq(BaseAccess *ba, U32 mode, U16 node, U32 *requestId);
ERRCODE AgendaDelete(BaseAccess *ba, U32 mode, OVIAPI_xItemId item, U32 *count);
ERRCODE SpecialInfoGet(BaseAccess *ba, U32 mode, U32 unused, char *buffer, U16 size);
/* From access method 1 to 2 the node's agenda copies are deleted first. */
ERRCODE RemoteNodeUpdate(BaseAccess *ba, U32 mode, const OVIAPI_RemoteNode *node);
/* Deletes the node's items and queued requests, then the node; a node of
** access method 2 has the server-node connections reconfigured. The mode
** word is not used. */
ERRCODE RemoteNodeDeleteById(BaseAccess *ba, U32 mode, U16 node);

#endif
