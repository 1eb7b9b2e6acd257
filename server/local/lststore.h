/* Putting one record into the local store, taking it out and reading it by
** identifier. Each record lives in one cell; its primary index maps its
** identifier to the cell, and every key of the kind is replaced on each
** rewrite (the reference changes with the checksum). Nothing here checks
** rights or queues changes: callers decide that.
**
** Store mode: 0 adds or replaces, 1 only replaces, 2 only adds; another
** value gives LST_E_BADARG. A record equal to the stored one (events,
** instances, attendances, tasks, entries, items, groups) writes nothing. */
#ifndef LSTSTORE_H
#define LSTSTORE_H

#include "lstkeys.h"

struct BaseAccess;

#define LST_MODE_ANY      0u
#define LST_MODE_REPLACE  1u
#define LST_MODE_ADD      2u
#define LST_STREAM_MAX    32768u   /* text plus NUL, exclusive bound */

ERRCODE LST_EventAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_Event *rec);
ERRCODE LST_InstanceAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_EventInstance *rec);
ERRCODE LST_AttendAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_EventAttendance *rec);
ERRCODE LST_TaskAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_Task *rec);
/* Adds a record its caller knows is not in the store (one being filled
** from nothing, each record once): the identifier is not looked up, so a
** record already there would be indexed twice. The files are those mode 2
** makes for an absent record. */
ERRCODE LST_EventAddNew(struct BaseAccess *s, const OVIAPI_Event *rec);
ERRCODE LST_InstanceAddNew(struct BaseAccess *s, const OVIAPI_EventInstance *rec);
ERRCODE LST_AttendAddNew(struct BaseAccess *s, const OVIAPI_EventAttendance *rec);
/* 1 when the store holds no event, instance nor attendance (their primary
** indexes are empty): each such record added is then a new one. 0 when it
** holds some or the indexes cannot be read. */
int LST_AgendaEmpty(struct BaseAccess *s);
ERRCODE LST_ABEntryAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_AddressBookEntry *rec);
ERRCODE LST_SecurityAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_ItemSecurity *rec);
ERRCODE LST_QAPI_EventAddOrUpdate(struct BaseAccess *s, U32 mode, const LST_QAPI_EVENT *rec);
ERRCODE LST_QAPI_EvInstAddOrUpdate(struct BaseAccess *s, U32 mode, const LST_QAPI_EVINST *rec);
ERRCODE LST_QAPI_EvInstAttAddOrUpdate(struct BaseAccess *s, U32 mode, const LST_QAPI_EVINSTATT *rec);
ERRCODE LST_QAPI_TaskAddOrUpdate(struct BaseAccess *s, U32 mode, const LST_QAPI_TASK *rec);
ERRCODE LST_QAPI_ABEntryAddOrUpdate(struct BaseAccess *s, U32 mode, const LST_QAPI_ABENTRY *rec);

ERRCODE LST_EventRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xEvendId *id);
ERRCODE LST_EvInstRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xInstanceId *id);
ERRCODE LST_EvInstAttRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xEvInstAttId *id);
ERRCODE LST_TaskRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xTaskId *id);
ERRCODE LST_ABEntryDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id);
ERRCODE LST_GroupDeleteById(struct BaseAccess *s, U32 reserved, const OVIAPI_xGroupId *id);
ERRCODE LST_QapiEventRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xEvendId *id);
ERRCODE LST_QapiEvInstRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xInstanceId *id);
ERRCODE LST_QapiEvInstAttRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xEvInstAttId *id);
ERRCODE LST_QapiTaskRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xTaskId *id);
ERRCODE LST_QapiABEntryDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id);

/* Finds the cell of one record by its identifier through the index with
** this code, without reading it; *found is 0 for a missing record. */
ERRCODE LocateRecById(HNDXFILE nxfh, U16 code, const void *key, CellHeader *ref, U32 *found);
/* Reads one record by its identifier through the index with this code;
** *found is 0 for a missing record, which is no error here. */
ERRCODE ReadRecById(HNDXFILE nxfh, LsFileHandle *lsfh, U16 code, const void *key, void *out,
                    U32 size, U32 *found);

ERRCODE LST_StreamAddOrUpdate(struct BaseAccess *s, U32 mode, const U32 *streamId, const char *text);
ERRCODE LST_StreamCopy(struct BaseAccess *s, U32 reserved, const U32 *sourceId, U32 *newId);
ERRCODE LST_StreamDel(struct BaseAccess *s, U32 ignored, U32 streamId);
/* Reads a stream into buffer (size bytes); used by the readers above. */
ERRCODE LST_StreamGet(struct BaseAccess *s, U32 streamId, char *buffer, U32 size, U32 *length);

ERRCODE MembersDeleteAll(struct BaseAccess *s, const OVIAPI_xGroupId *groupId);

/* Seconds since 1 January 1991 00:00 UTC; 0 outside the years 1992..2060. */
U32 TimeInSeconds(void);
/* The same from a given time (seconds since 1970). */
U32 LsTimeStampFrom(long long unixSeconds);
ERRCODE LST_TimeStampGetCurrent(struct BaseAccess *s, U32 reserved, U32 *stamp);
ERRCODE LST_SetTZEnvVar(void);

/* ---- shared by the item and group operations ---- */

/* One kind of record as the generic store and remove see it. */
typedef struct LsRecKind {
  const char *storeName;
  const char *removeName;
  U16 code;                 /* primary index */
  U16 cellKind;
  U32 size;
  U16 idOffset;
  U16 idLength;
  ERRCODE (*keys)(HNDXFILE, const void *, const CellHeader *, const void *, const CellHeader *);
  S32 (*idCmp)(const void *, const void *, U32);   /* null: never compared */
  int policy;               /* LS_POLICY_* */
  ERRCODE absentReplace;    /* mode 1, not stored */
  ERRCODE presentAdd;       /* mode 2, stored */
  ERRCODE identity;         /* stored record has another identifier */
  ERRCODE absentRemove;
  int removeChecksOpen;     /* remove refuses a store that is not open */
} LsRecKind;

#define LS_POLICY_RECORD   0  /* unchanged records are not rewritten */
#define LS_POLICY_QUEUE    1  /* rewritten, identifiers compared */
#define LS_POLICY_SECURITY 2  /* rewritten without comparison */

ERRCODE ls_RecStore(struct BaseAccess *s, U32 mode, const LsRecKind *kind, const void *rec);
ERRCODE ls_RecRemove(struct BaseAccess *s, U32 reserved, const LsRecKind *kind, const void *id);
ERRCODE ls_RecGet(struct BaseAccess *s, const LsRecKind *kind, const void *id, void *out);
const LsRecKind *ls_GroupKind(void);

#endif
