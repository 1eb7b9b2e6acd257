/* Off-line writes of events, instances and attendances, the event comment,
** and the record rules they share with event creation: resets, validity,
** the fields a write must keep, and who may change what.
**
** Rights: an event may be changed by its owner, or by a designate of the
** owner whose designate record (grantor the owner, grantee the signed-in
** item, type 2) does not take the modify right of the event's level away;
** holidays (class 1, 2) by nobody. An attendance may always be written by
** its own attendee. Every successful change is queued with the checksum of
** the record before the change. */
#ifndef LSTEVWRITE_H
#define LSTEVWRITE_H

#include "lstevcodes.h"
#include "lststore.h"

struct BaseAccess;

#define LST_SECTYPE_DESIGNATE 2u

/* designate rights: a set bit takes the modify right of a level away */
#define LST_DESIG_NOMOD_NORMAL        0x100u
#define LST_DESIG_NOMOD_PERSONAL      0x200u
#define LST_DESIG_NOMOD_CONFIDENTIAL  0x400u
#define LST_DESIG_NOMOD_PUBLIC        0x800u

ERRCODE LST_EventWrite(struct BaseAccess *s, U32 mode, const OVIAPI_Event *event);
ERRCODE LST_EvInstWrite(struct BaseAccess *s, U32 mode, const OVIAPI_EventInstance *instance);
ERRCODE LST_EvInstAttWrite(struct BaseAccess *s, U32 mode, const OVIAPI_EventAttendance *att);
ERRCODE LST_EvInstAttAdd(struct BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *instance,
                         const OVIAPI_xItemId *item);
ERRCODE LST_EvInstSimpleTimeChg(struct BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *instance,
                                U32 start, U32 duration);

/* The comment of the instance's event: its size counts the closing NUL. */
ERRCODE LST_EvInstCommentSizeGet(struct BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id,
                                 U32 *size);
ERRCODE LST_EvInstCommentGet(struct BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id,
                             char *buffer, U32 bufferSize, U32 *size);
ERRCODE LST_EvInstCommentRemove(struct BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id);
ERRCODE LST_EvInstCommentReplace(struct BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id,
                                 const char *text, U32 *streamId);

/* The signed-in item may change the event (see above): 0, LST_E_EVENTABSENT
** or LST_E_READONLY; the event is copied out when given. */
ERRCODE LST_EventModifyAllowed(struct BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *event);
/* The signed-in item may write the attendance: its own, or one of an event
** it may change. The stored attendance is copied out when given. */
ERRCODE LST_CanModifyAttendee(struct BaseAccess *s, const OVIAPI_xEvInstAttId *id,
                              OVIAPI_EventAttendance *att);
/* 1 when the designate record lets its grantee change events of level. */
int ls_DesignateMayModify(const OVIAPI_ItemSecurity *rec, U32 level);

/* Comment stream of an event or task: its cell reference after the kind,
** id and size checks; LST_E_STREAMABSENT without entry, LSE_DAMAGED for a
** damaged one (logged as who). */
ERRCODE ls_CommentStreamFind(struct BaseAccess *s, U32 streamId, CellHeader *ref, const char *who);
/* Size of a comment stream (0 for none: LSE_NOCOMMENT). */
ERRCODE ls_CommentSizeGet(struct BaseAccess *s, U32 streamId, U32 *size, const char *who);
/* Reads a comment stream whole into buffer, closed by a zero byte;
** LSE_BUFSMALL when it does not fit. */
ERRCODE ls_CommentRead(struct BaseAccess *s, U32 streamId, char *buffer, U32 bufferSize, U32 *size,
                       const char *who);

/* ---- record rules ---- */
void LST_EventReset(OVIAPI_Event *event, U32 mode);
void LST_InstanceReset(OVIAPI_EventInstance *instance, U32 mode);
void LST_AttendeeReset(OVIAPI_EventAttendance *att, U32 mode);
int LST_ValidEvent(const OVIAPI_Event *event, U32 mode);
int LST_ValidInstance(const OVIAPI_EventInstance *instance, const OVIAPI_Event *event, U32 mode);
int LST_ValidAttendee(const OVIAPI_EventAttendance *att, const OVIAPI_Event *event, U32 mode);
int MatchEvent(const OVIAPI_Event *a, const OVIAPI_Event *stored, U32 mode);
int MatchInstance(const OVIAPI_EventInstance *a, const OVIAPI_EventInstance *stored, U32 mode);
int MatchAttendee(const OVIAPI_EventAttendance *a, const OVIAPI_EventAttendance *stored, U32 mode);
int ls_ValidStr(const char *text, U32 size);

/* 0 for a start and duration that a record may hold: LSE_STARTZERO,
** LSE_OVERFLOW otherwise. */
ERRCODE ls_TimeRangeCheck(U32 start, U32 duration);

/* Logs "who: step" unless rc is a refusal the server would answer (its own
** codes and LST_E_NOTLOCAL); returns rc. */
ERRCODE ls_Fail(ERRCODE rc, const char *who, const char *step);
/* The signed-in item: LSE_NOCURRENT for none, LSE_RESERVED below 256. */
ERRCODE ls_CurrentItemCheck(struct BaseAccess *s, OVIAPI_xItemId *item);

#endif
