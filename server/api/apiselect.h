/* Selections and enumerations of items, events, instances and attendances.
**
** SELECT THEN ENUMERATE
**   select        -> 264 set id, 130 count (the server keeps the set)
**   enumerate     262 step (1 first batch, 2 each further), 259 mode,
**                 264 set id, ... the batch size        -> the records
**   SetDeleteById frees the set.
** Reply forms after the result code:
**   A  130 N, N records, 128 end flag                    (items, groups)
**   B  130 minimum batch; 130 N, N x 269; 130 N, N x 274; 130 N, N x 276
**      (each kind only when wanted); 128 end flag        (events, attendances)
**   C  128 end flag, 130 minimum, 130 events, 130 instances, 130
**      attendances, then the wanted records in that order (instances)
** A batch below the server's minimum is refused with 78394 and the minimum,
** which EventEnum and AttendEnum leave in the session's MinEnumRequest;
** ApiEnumBatchRetry asks for the same batch again with that size.
**
** REQUESTS
**   293 items       259, 130 incl, 130 excl
**   300 by group    259, 292, 130, 130
**   346 by node     259, 263, 130, 130
**   394 locals      259, 130, 130
**   375 X.400       259, text, 130 excl, 130 max          -> 264, 130, 128
**   468 X.400 ext   259, text, 130, 130, 130 field, 258   -> 264, 130, 128, 258
**   426 / 474       259, 258, 289 x 4    (grantee / grantor)
**   466 resources   259, 263, 289, 289, 130, text, text   -> 264, 130, 128
**   471 res. ext    259, 289, 289, 130, 130, 258, 130 N, N x 263, text, text
**   480 id list     259, 130 N, N x 258
**   312 events      259, 130, 130, 258
**   374 full rem.   259, 130, 130, 258
**   477 instances   259, 289, 289, 258, 273, 273, 284, 130 -> 264, 130, 128, 284
**   294 / 264 items enum (form A), 313 events (B), 478 instances (C)
**   269 attend      259, 130 x 3, 273 x 2, 130 N, N x 258
**   425 reminders   259, 130 x 3, 273 x 4, 130 N, N x 258
**   469 ext         259, 289 x 3, 263 b, 263 a, 273 x 4, 130, 130 N, N x 258 -> +128
**   310 owner       259, 130, 130, 258
**   271 instances   259, 130, 130, 130 N, N x 284
**   270 attend enum (form B) */
#ifndef APISELECT_H
#define APISELECT_H

#include "apiframe.h"
#include "ovirecs.h"

/* ---- items ---- */
ERRCODE ItemSelect(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, U32 *setId, U32 *count);
ERRCODE ItemSelectByGroupId(BaseAccess *ba, U32 mode, const OVIAPI_xGroupId *group, U32 inclusion, U32 exclusion,
                            U32 *setId, U32 *count);
ERRCODE ItemSelectByNodeId(BaseAccess *ba, U32 mode, U16 node, U32 inclusion, U32 exclusion, U32 *setId, U32 *count);
/* With the mode's top bit first; once more without it when that is refused with 78340. */
ERRCODE ItemSelectByNodeIdInternal(BaseAccess *ba, U32 mode, U16 node, U32 inclusion, U32 exclusion, U32 *setId,
                                   U32 *count);
ERRCODE ItemSelectLocals(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, U32 *setId, U32 *count);
ERRCODE ItemSelectByX400(BaseAccess *ba, U32 mode, const char *key, U32 exclusion, U32 maximum, U32 *setId,
                         U32 *count, U8 *limit);
ERRCODE ItemSelectByX400Ext(BaseAccess *ba, U32 mode, const char *key, U32 exclusion, U32 maximum, U32 keyField,
                            const OVIAPI_xItemId *startAfter, U32 *setId, U32 *count, U8 *limit,
                            OVIAPI_xItemId *last);
ERRCODE ItemSelectForGrantee(BaseAccess *ba, U32 mode, OVIAPI_xItemId grantee, U32 w1, U32 w2, U32 w3, U32 w4,
                             U32 *setId, U32 *count);
ERRCODE ItemSelectForGrantor(BaseAccess *ba, U32 mode, OVIAPI_xItemId grantor, U32 w1, U32 w2, U32 w3, U32 w4,
                             U32 *setId, U32 *count);
/* Names of 33 characters or more: 79473; numbers of 11 or more: 79474. */
ERRCODE ResourceSelect(BaseAccess *ba, U32 mode, U16 node, const char *name, const char *number, U32 inclusion,
                       U32 exclusion, U32 maximum, U32 *setId, U32 *count, U8 *limit);
ERRCODE ResourceSelectExt(BaseAccess *ba, U32 mode, HLIST nodes, const char *name, const char *number, U32 inclusion,
                          U32 exclusion, U32 maximum, U32 w4, const OVIAPI_xItemId *startAfter, U32 *setId, U32 *count,
                          U8 *limit);
ERRCODE ItemSelectByXItemIdList(BaseAccess *ba, U32 mode, HLIST items, U32 *setId, U32 *count);

/* ---- events and instances ---- */
ERRCODE EventSelectForOwner(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *owner,
                            U32 *setId, U32 *count);
ERRCODE FullRemEventSelectForItem(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *item,
                                  U32 *setId, U32 *count);
ERRCODE EvInstSelectForOwner(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *owner,
                             U32 from, U32 to, const OVIAPI_xInstanceId *startAfter, U32 maximum, U32 *setId,
                             U32 *count, U8 *limit, OVIAPI_xInstanceId *last);

/* ---- enumerations ---- */
ERRCODE ItemEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *items, U8 *end);
ERRCODE ItemsEnumerate(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *items, U8 *end);
ERRCODE EventEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events, HLIST *instances,
                  HLIST *attendances, U8 *end);
ERRCODE EvInstEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events, HLIST *instances,
                   HLIST *attendances, U32 *minimum, U8 *end);

/* ---- attendances ---- */
ERRCODE AttendSelect(BaseAccess *ba, U32 mode, U32 f1, U32 f2, U32 f3, U32 from, U32 to, HLIST attendees,
                     U32 *setId, U32 *count);
ERRCODE AttendSelectByReminders(BaseAccess *ba, U32 mode, U32 f1, U32 f2, U32 f3, U32 from, U32 to,
                                U32 reminderFrom, U32 reminderTo, HLIST attendees, U32 *setId, U32 *count);
ERRCODE AttendSelectExt(BaseAccess *ba, U32 mode, U32 o1, U32 o2, U32 o3, U16 a, U16 b, U32 t1, U32 t2, U32 t3,
                        U32 t4, HLIST attendees, U32 maximum, U32 *setId, U32 *count, U8 *limit);
ERRCODE AttendSelectForOwner(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *owner,
                             U32 *setId, U32 *count);
ERRCODE AttendSelectForEvInsts(BaseAccess *ba, U32 mode, HLIST instances, U32 f1, U32 f2, U32 *setId, U32 *count);
/* Local-store sessions only (79463 on a server session). */
ERRCODE AttendSelectForValidEvInsts(BaseAccess *ba, U32 mode, HLIST instances, HLIST *invalid, U32 f1, U32 f2,
                                    U32 *setId, U32 *count);
ERRCODE AttendEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events, HLIST *instances,
                   HLIST *attendances, U8 *end);

/* The batch to ask for again after a refusal with 78394: the session's
** MinEnumRequest when it is larger than the batch, else twice the batch. */
U32 ApiEnumBatchRetry(const BaseAccess *ba, U32 batch);

#endif
