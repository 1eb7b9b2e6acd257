/* Reading data held on another server node through the session's own
** server. Every RNC_ request carries the remote-call mode (5 first try,
** 6 repeated, 7 last) before the mode word, except RNC_AttendEnum whose
** first item is the enumeration step; most replies carry a 32-bit
** position right after the result code. No local twins: a local-store
** session fails for want of a transaction handle. */
#ifndef APIREMOTE_H
#define APIREMOTE_H

#include "apiframe.h"
#include "ovirecs.h"
#include "apitask.h"
#include "morvane/list.h"

#define RNC_MODE_FIRST 5u
#define RNC_MODE_AGAIN 6u
#define RNC_MODE_LAST  7u

#define RNC_E_NOSETPTR    79455u
#define RNC_E_ITEMLIST    79378u  /* item list size or count unreadable */
#define RNC_E_ITEMIDSIZE  79380u  /* item list of another id size */
#define RNC_E_ATTLIST     79387u  /* attendance list not created */
#define RNC_E_INSTLIST    79388u  /* event or instance list not created */

ERRCODE RNC_EvInstCommentSizeGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, U32 *length,
                                 U32 *position);
ERRCODE RNC_EvInstAttachSizeGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, U32 *size,
                                U32 *position);
ERRCODE RNC_EvInstCommentGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, char *buffer,
                             U32 bufferSize, U32 *length, OVI_STREAM_PROGRESS progress, U32 *position);
/* Mode 7 opens no file and writes no data anywhere; outside mode 7 a null
** path does nothing. */
ERRCODE RNC_EvInstAttachGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst,
                            OVIAPI_File *description, U32 *size, const char *path, int openFlags, int *systemError,
                            OVI_STREAM_PROGRESS progress, U32 *position);
ERRCODE RNC_EventGetById(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xEvendId *id, OVIAPI_Event *event,
                         HLIST *instances, HLIST *attendances, U32 *position);
ERRCODE EventGetByXEvInstAttId(BaseAccess *ba, U32 mode, U32 rncMode, OVIAPI_xEvInstAttId att, OVIAPI_xItemId item,
                               OVIAPI_Event *event, HLIST *instances, HLIST *attendances, U32 *instanceCount,
                               U32 *secondCount);
ERRCODE do_EventGetByXEvInstAttId(TrHandle *trh, U32 mode, U32 rncMode, OVIAPI_xEvInstAttId att, OVIAPI_xItemId item,
                                  OVIAPI_Event *event, HLIST *instances, HLIST *attendances, U32 *instanceCount,
                                  U32 *secondCount);
ERRCODE do_EventGetByIdOnBehalf(TrHandle *trh, U32 mode, const OVIAPI_xEvendId *id, const OVIAPI_xItemId *onBehalf,
                                OVIAPI_Event *event, HLIST *instances, HLIST *attendances);
ERRCODE RNC_EvInstCreateCopy(BaseAccess *ba, U32 rncMode, U32 mode, OVIAPI_xInstanceId *copy,
                             const OVIAPI_xInstanceId *inst, U32 newStart, U32 *position);
ERRCODE RNC_AttendSelectByXItemId(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xItemId *item, U32 f1, U32 f2,
                                  U32 f3, U32 from, U32 to, U32 *position, U32 *count);
ERRCODE do_RNC_AttendSelectByXItemId(TrHandle *trh, U32 rncMode, U32 mode, const OVIAPI_xItemId *item, U32 f1,
                                     U32 f2, U32 f3, U32 from, U32 to, U32 *position, U32 *count);
/* The server's minimum batch goes to the session's MinEnumRequest. */
ERRCODE RNC_AttendEnum(BaseAccess *ba, U32 step, U32 mode, U32 maximum, HLIST *events, HLIST *instances,
                       HLIST *attendances, U8 *endFlag);
ERRCODE do_RNC_AttendEnum(TrHandle *trh, U32 step, U32 mode, U32 maximum, HLIST *events, HLIST *instances,
                          HLIST *attendances, U32 *minimum, U8 *endFlag);
ERRCODE AttendSelectOnBehalf(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *item, U32 o1, U32 o2, U32 o3, U16 a,
                             U16 b, U32 t1, U32 t2, U32 t3, U32 t4, HLIST attendees, U32 *setId, U32 *count);
ERRCODE do_AttendSelectOnBehalf(TrHandle *trh, U32 mode, const OVIAPI_xItemId *item, U32 o1, U32 o2, U32 o3, U16 a,
                                U16 b, U32 t1, U32 t2, U32 t3, U32 t4, HLIST attendees, U32 *setId, U32 *count);
/* The two zone texts need buffers of 20 bytes. */
ERRCODE RNC_TimeZoneForItemGet(BaseAccess *ba, U32 rncMode, U32 mode, OVIAPI_xItemId item, char *zone, char *zone2,
                               U32 *position);
ERRCODE do_RNC_TimeZoneForItemGet(TrHandle *trh, U32 rncMode, U32 mode, OVIAPI_xItemId item, char *zone, char *zone2,
                                  U32 *position);

/* ---- composed reads ---- */
ERRCODE RNC_EvInstGetById(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, OVIAPI_Event *event,
                          OVIAPI_EventInstance *instance, HLIST *attendances, U32 *position);
ERRCODE RNC_EvInstAttGetById(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xEvInstAttId *att,
                             OVIAPI_Event *event, OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance,
                             U32 *position);
ERRCODE RNC_ItemIdxIsInvited(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xItemId *item,
                             const OVIAPI_xInstanceId *inst, U8 *invited, U32 *position);
ERRCODE RNC_EvInstAttendGetTime(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst,
                                const OVIAPI_xItemId *item, U32 *start, U32 *end, U32 *duration, U32 *position);
ERRCODE RNC_EvInstInfosGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, char *title,
                           U32 *start, U32 *duration, char *creatorName, U16 nameSize, OVIAPI_xItemId *creator,
                           U16 *importance, U16 *ignored, U32 *position);
ERRCODE RNC_EventRightsGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xItemId *item,
                           const OVIAPI_xInstanceId *inst, U8 *canRead, U8 *canModify, U32 *position);
ERRCODE RNC_EventNumInstGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xEvendId *id, U32 *instanceCount,
                            U32 *secondCount);
ERRCODE RNC_EventIsMultiInst(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xEvendId *id, U8 *isMulti,
                             U32 *secondCount);

#endif
