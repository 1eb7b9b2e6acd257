/* Event calls: create, read, rewrite and delete events, count instances,
** add attendees, replace an instance's comment or attached file.
**
** REQUESTS (items after the header; replies start with the result)
**   265 create     259 mode, 129 notification, 269 event, 130 N, N x 258,
**                  129 M, M x 316, 130 comment length L, L bytes (NUL
**                  included), 130 file size F, F bytes    -> 268 new id
**   266 read       268, 128 x 3 wanted (event, instances, attendances)
**                  -> 269; 129 n, n x 274; 130 n, n x 276 (each as wanted)
**   275 inst read  284, 128 x 3 wanted -> 269; 274; 130 n, n x 276
**   268 write      259, 269                      -> -
**   267 delete     259, 268, 280 instance, 258 attendee -> -
**   363 count      259, 268, 129 limit            -> 129 count
**   274 personal   284, 258                       -> 128 flag
**   279 att add    259, 284, 258                  -> -
**   281 comment    259, 284, 130 L, L bytes       -> 288 stream id
**   284 attach     259, 284, 287, 130 F, F bytes  -> 288 stream id
** A local-store session runs the LST_ twin where one exists. */
#ifndef APIEVENT_H
#define APIEVENT_H

#include "apiframe.h"
#include "ovirecs.h"

ERRCODE EventCreate(BaseAccess *ba, U32 mode, U16 notification, OVIAPI_Event *event, HLIST attendees,
                    HLIST times, const char *comment, const char *attachedPath, OVIAPI_xEvendId *newId,
                    VRX_TRANSMIT_PROGRESS progress);
/* Each out-argument given is asked for; null list handles get a new list. */
ERRCODE EventGetById(BaseAccess *ba, const OVIAPI_xEvendId *id, OVIAPI_Event *event, HLIST *instances,
                     HLIST *attendances);
ERRCODE do_EventGetById(TrHandle *trh, const OVIAPI_xEvendId *id, OVIAPI_Event *event, HLIST *instances,
                        HLIST *attendances);
ERRCODE EvInstGetById(BaseAccess *ba, const OVIAPI_xInstanceId *id, OVIAPI_Event *event,
                      OVIAPI_EventInstance *instance, HLIST *attendances);
ERRCODE EventWrite(BaseAccess *ba, U32 mode, const OVIAPI_Event *event);
ERRCODE EventDeleteById(BaseAccess *ba, U32 mode, const OVIAPI_xEvendId *id, const U16 *instance,
                        const OVIAPI_xItemId *attendee);
ERRCODE EventNumInstGet(BaseAccess *ba, U32 mode, const OVIAPI_xEvendId *id, U16 limit, U16 *count);
ERRCODE EventIsMultiInst(BaseAccess *ba, U32 mode, const OVIAPI_xEvendId *id, U8 *multi);
ERRCODE EvInstIsPersonal(BaseAccess *ba, const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *item, U8 *personal);
ERRCODE EvInstAttAdd(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *item);
/* A null text removes the comment. */
ERRCODE EvInstCommentReplace(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, const char *text,
                             U32 *streamId);
ERRCODE EvInstAttachReplace(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, const OVIAPI_File *file,
                            const char *path, U32 *streamId, VRX_TRANSMIT_PROGRESS progress);

/* ---- without a request ---- */
ERRCODE EventSetNull(BaseAccess *ba, OVIAPI_Event *event);
void EventFileAttachSetNull(OVIAPI_File *file);
ERRCODE EventIdxGetFromEvInstIdx(OVIAPI_xEvendId *event, const OVIAPI_xInstanceId *instance);
ERRCODE EvInstIdxGetFromEvInstAttIdx(OVIAPI_xInstanceId *instance, const OVIAPI_xEvInstAttId *attendance);
ERRCODE EventIdxIsRemote(BaseAccess *ba, const OVIAPI_xEvendId *id, U8 *remote);
ERRCODE EventIdxIsLocal(BaseAccess *ba, const OVIAPI_xEvendId *id, U8 *local);
/* Start, end (start + duration) and duration of one attendance; 0 on failure. */
ERRCODE EvInstAttendGetTime(BaseAccess *ba, const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *attendee,
                            U32 *start, U32 *end, U32 *duration);
/* The null attendee moves the whole instance, any other only its attendance. */
ERRCODE EvInstUpdateTimeDurationById(BaseAccess *ba, const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *attendee,
                                     U32 start, U32 duration);

#endif
