/* Event-instance calls: attendance reads, instance copies and moves, record
** rewrites, added instances, the field shortcuts of one attendance, the
** invitation and rights tests, an instance summary and the raw
** add-or-update writes.
**
** REQUESTS (items after the header; replies start with the result)
**   276 att read     285, 128 x 3 wanted     -> 269, 274, 276 as wanted
**   382 copy         259, 284 source, 273 start -> 284 the copy
**   292 time change  259, 284, 273 start, 278 duration -> -
**   277 inst write   259, 274                -> -
**   278 att write    259, 276                -> -
**   488 inst add     259, 268, 274, 130 N, N x 258 -> 284 new instance
**   273 personal     268, 258 (no mode)      -> 286 flag
**   486 residue      259, 268                -> -
**   354 item a/u     259, 256, 273 word, 312 key -> -
**   376 right a/u    259, 295, 273 word      -> -
**   320 event a/u    259, 269, 273 word      -> -
**   323 inst a/u     259, 274, 273 word      -> - */
#ifndef APIINST_H
#define APIINST_H

#include "apiframe.h"
#include "ovirecs.h"

/* Reads each wanted record in order, whatever the result; nothing wanted
** sends nothing and returns 0. */
ERRCODE EvInstAttGetById(BaseAccess *ba, const OVIAPI_xEvInstAttId *id, OVIAPI_Event *event,
                         OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance);
ERRCODE EvInstCreateCopy(BaseAccess *ba, U32 mode, OVIAPI_xInstanceId *newId, const OVIAPI_xInstanceId *source,
                         U32 start);
ERRCODE EvInstSimpleTimeChg(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, U32 start, U32 duration);
ERRCODE EvInstWrite(BaseAccess *ba, U32 mode, const OVIAPI_EventInstance *instance);
ERRCODE EvInstAttWrite(BaseAccess *ba, U32 mode, const OVIAPI_EventAttendance *attendance);
/* attendees: OVIAPI_xItemId ids or null; *newId only on success. */
ERRCODE EvInstAdd(BaseAccess *ba, U32 mode, OVIAPI_xEvendId event, OVIAPI_EventInstance instance, HLIST attendees,
                  OVIAPI_xInstanceId *newId);
ERRCODE EventIsPersonal(BaseAccess *ba, const OVIAPI_xEvendId *event, const OVIAPI_xItemId *item, U8 *personal);
/* Off line nothing is kept of deleted events: 0 without any action. */
ERRCODE EventResidueDeleteById(BaseAccess *ba, U32 mode, OVIAPI_xEvendId event);
ERRCODE ItemAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Item *item, U32 word, const OVIAPI_SynchKey *key);
ERRCODE SecurityAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_ItemSecurity *right, U32 word);
ERRCODE EventAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Event *event, U32 word);
ERRCODE InstanceAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_EventInstance *instance, U32 word);
ERRCODE GetNextReminder(void);

/* ---- built on the attendance read and write (each output only when given) ---- */
ERRCODE EventAttendInfosGet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                            OVIAPI_xItemId *replacing, U32 *start, U32 *duration, U8 *attending, U8 *timeOk,
                            U8 *confirmed, U32 *notifyType, U32 *unused, U8 *observer, U8 *attRequired,
                            U8 *reminderType, U32 *reminderLen);
ERRCODE EventAttendInfosSet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                            const OVIAPI_xItemId *replacing, const U32 *start, const U32 *duration,
                            const U8 *attending, const U8 *timeOk, const U8 *confirmed, const U32 *notifyType,
                            const U32 *unused, const U8 *observer, const U8 *attRequired, const U8 *reminderType,
                            const U32 *reminderLen);
ERRCODE EvInstTimeForItemGet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                             U32 *start, U32 *duration);
ERRCODE EvInstTimeForItemSet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                             const U32 *start, const U32 *duration);
ERRCODE EvInstAttReminderForItemGet(BaseAccess *ba, const OVIAPI_xInstanceId *instance,
                                    const OVIAPI_xItemId *attendee, U8 *reminderType, U32 *reminderLen);
ERRCODE EvInstAttReminderForItemSet(BaseAccess *ba, const OVIAPI_xInstanceId *instance,
                                    const OVIAPI_xItemId *attendee, const U8 *reminderType, const U32 *reminderLen);
/* *invited 1 when the item has an attendance of the instance, 0 when the
** answer is "no such attendance" (result 0) or when the read failed (its
** failure is returned). */
ERRCODE ItemIdxIsInvited(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xInstanceId *instance,
                         U8 *invited);
ERRCODE EventRightsGet(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xInstanceId *instance, U8 *canRead,
                       U8 *canModify);
/* title: at least 65 bytes. */
ERRCODE EvInstInfosGet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, char *title, U32 *start, U32 *duration,
                       char *creatorName, U16 nameSize, OVIAPI_xItemId *creator, U16 *importance);

#endif
