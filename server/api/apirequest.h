/* Requests and the request queue of the server.
**
** REQUESTS (replies start with the result; none has an off-line twin)
**   340 create   259, 300           -> 267 new id
**   341 write    259, 300           -> -
**   342 read     259, 267           -> 300
**   343 delete   259, 267           -> -
**   344 select   259, 258, 130, 130, 263, 130         -> 264, 130
**   380 agenda   259, 130, 130, 258                   -> 264, 130
**   463 by key   259, 130 kind, 263, 130 w1, 130 w2, 273 t1, 273 t2, 258,
**                130 w3, 130 w4                       -> 264, 130
**   476 ext      259, 130 kind, 130 w3, 130 w4, 263, 130 w1, 130 w2, 273,
**                273, 258, 267 after, 130 max         -> 264, 130, 128, 267
**   345 enum     262, 259, 264, 130 -> 130 N, N x 300, 128 end
**   369 next     259                -> 267 (0: none waits) */
#ifndef APIREQUEST_H
#define APIREQUEST_H

#include "apiframe.h"
#include "ovirecs.h"

#define OVI_E_NOREQUEST     78422u  /* the request no longer exists */
#define OVI_E_NOUNSERVICED  78437u  /* no request waits */

ERRCODE RequestCreate(BaseAccess *ba, U32 mode, const OVIAPI_Request *request, U32 *newId);
ERRCODE RequestWrite(BaseAccess *ba, U32 mode, const OVIAPI_Request *request);
ERRCODE RequestGetById(BaseAccess *ba, U32 mode, const U32 *requestId, OVIAPI_Request *out);
ERRCODE RequestDeleteById(BaseAccess *ba, U32 mode, const U32 *requestId);
ERRCODE RequestSelect(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *item, U32 f1, U32 f2, U16 node, U32 f3,
                      U32 *setId, U32 *count);
ERRCODE RequestSelectAgendaOfItem(BaseAccess *ba, U32 mode, U32 f1, U32 f2, const OVIAPI_xItemId *item, U32 *setId,
                                  U32 *count);
ERRCODE RequestSelectByKey(BaseAccess *ba, U32 mode, U32 keyKind, U16 node, U32 w1, U32 w2, U32 t1, U32 t2,
                           OVIAPI_xItemId item, U32 w3, U32 w4, U32 *setId, U32 *count);
ERRCODE RequestSelectExt(BaseAccess *ba, U32 mode, U32 keyKind, U32 w3, U32 w4, U16 node, U32 w1, U32 w2, U32 t1,
                         U32 t2, const OVIAPI_xItemId *item, U32 startAfter, U32 maximum, U32 *setId, U32 *count,
                         U8 *limit, U32 *last);
ERRCODE RequestEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *requests, U8 *end);
ERRCODE NextUnServicedRequestGet(BaseAccess *ba, U32 mode, OVIAPI_Request *out);
MVBOOL RequestIdIsNull(const U32 *requestId);

/* Every record whose Status differs is given the status and rewritten. */
ERRCODE ResetRequestsInList(BaseAccess *ba, HLIST requests, U32 status);
ERRCODE RequestResetByStatus(BaseAccess *ba, U32 unused, U32 oldStatus, U32 newStatus, U32 *count);
ERRCODE RequestQueueSizeGet(BaseAccess *ba, U32 w3, U32 w4, U16 node, U32 w1, U32 w2, U32 t1, U32 t2,
                            const OVIAPI_xItemId *item, U32 maximum, U32 *total);
ERRCODE RequestQueueStatusReset(BaseAccess *ba, U32 w3, U32 w4, U16 node, U32 w1, U32 w2, U32 t1, U32 t2,
                                const OVIAPI_xItemId *item, U32 newStatus, U32 batch, U32 *count);

#endif
