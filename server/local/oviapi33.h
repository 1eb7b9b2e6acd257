/* Queue of the changes made off line to events, instances, attendances,
** tasks and address-book entries, replayed by the upload.
**
** QUEUE RECORDS (lstqapi.h), one per changed object, in cells of kinds
** 13..16 and 18, keyed by the identifier:
**   identifier (8, 12, 16, 8 or 12 bytes), u32 op code, u32 checksum of the
**   record before its first off-line change.
**
** OP CODES      added      deleted    changed
**   event       1          2          4 record, 8 comment
**   instance    64         128        256 record, 512 time
**   attendance  0x4000     0x1000     0x2000 record
**   task        0x10000    0x20000    0x40000 record, 0x80000 comment
**   entry       0x100000   0x200000   0x400000 record; 0x800000, 0x1000000,
**                                     0x2000000, 0x4000000, 0x40000000,
**                                     0x80000000 a note stream
** An instance entry with op code 0 is a placeholder that only carries the
** attendance entries of its instance.
**
** MERGE of a new change N into the queued op code E:
**   not queued                      -> add, op N
**   E added and N deleted           -> remove the entry (nothing to upload)
**   E added, any other N            -> nothing
**   every bit of N already in E     -> nothing
**   otherwise                       -> replace, op E | N
** Instances and attendances of an event queued as added are left alone.
** A deleted event or instance keeps only its deletion, without the entries
** below it. */
#ifndef OVIAPI33_H
#define OVIAPI33_H

#include "lststore.h"

struct BaseAccess;

#define LST_E_BADOPCODE  0x1320Fu   /* op code not valid; walk mode not 1 or 2 */

/* op codes */
#define LST_QOP_EVENT_ADD       0x1u
#define LST_QOP_EVENT_DEL       0x2u
#define LST_QOP_EVENT_WRITE     0x4u
#define LST_QOP_EVENT_COMMENT   0x8u
#define LST_QOP_EVINST_ADD      0x40u
#define LST_QOP_EVINST_DEL      0x80u
#define LST_QOP_EVINST_WRITE    0x100u
#define LST_QOP_EVINST_TIME     0x200u
#define LST_QOP_ATT_ADD         0x4000u
#define LST_QOP_ATT_DEL         0x1000u
#define LST_QOP_ATT_WRITE       0x2000u
#define LST_QOP_TASK_ADD        0x10000u
#define LST_QOP_TASK_DEL        0x20000u
#define LST_QOP_TASK_WRITE      0x40000u
#define LST_QOP_TASK_COMMENT    0x80000u
#define LST_QOP_ABENTRY_ADD     0x100000u
#define LST_QOP_ABENTRY_DEL     0x200000u
#define LST_QOP_ABENTRY_WRITE   0x400000u
#define LST_QOP_ABENTRY_NOTES   0x800000u
#define LST_QOP_ABENTRY_HISTORY 0x1000000u
#define LST_QOP_ABENTRY_BITMAP  0x2000000u
#define LST_QOP_ABENTRY_PNOTES  0x4000000u
#define LST_QOP_ABENTRY_OTHERAD 0x40000000u
#define LST_QOP_ABENTRY_OTHERPH 0x80000000u

/* merge actions */
#define LST_QACT_NONE     0u
#define LST_QACT_REPLACE  1u
#define LST_QACT_ADD      2u
#define LST_QACT_REMOVE   3u

/* ---- merge one change ---- */
ERRCODE LST_QAPI_EventModified(struct BaseAccess *s, U32 reserved, LST_QAPI_EVENT *rec);
ERRCODE LST_QAPI_EvInstModified(struct BaseAccess *s, U32 reserved, LST_QAPI_EVINST *rec);
ERRCODE LST_QAPI_EvInstAttModified(struct BaseAccess *s, U32 reserved, LST_QAPI_EVINSTATT *rec);
ERRCODE LST_QAPI_TaskModified(struct BaseAccess *s, U32 reserved, LST_QAPI_TASK *rec);
ERRCODE LST_QAPI_ABEntryModified(struct BaseAccess *s, U32 reserved, LST_QAPI_ABENTRY *rec);

int LST_QAPI_EventOpCodeIsValid(U32 op);
int LST_QAPI_EvInstOpCodeIsValid(U32 op);
int LST_QAPI_EvInstAttOpCodeIsValid(U32 op);
int LST_QAPI_TaskOpCodeIsValid(U32 op);
int LST_QAPI_ABEntryOpCodeIsValid(U32 op);

ERRCODE LST_QAPI_EventOpCodeCompute(struct BaseAccess *s, const LST_QAPI_EVENT *rec, U32 *op, U32 *action);
ERRCODE LST_QAPI_EvInstOpCodeCompute(struct BaseAccess *s, const LST_QAPI_EVINST *rec, U32 *op, U32 *action);
ERRCODE LST_QAPI_EvInstAttOpCodeCompute(struct BaseAccess *s, const LST_QAPI_EVINSTATT *rec, U32 *op,
                                        U32 *action);
ERRCODE LST_QAPI_TaskOpCodeCompute(struct BaseAccess *s, const LST_QAPI_TASK *rec, U32 *op, U32 *action);
ERRCODE LST_QAPI_ABEntryOpCodeCompute(struct BaseAccess *s, const LST_QAPI_ABENTRY *rec, U32 *op,
                                      U32 *action);

/* ---- the queued entry; absent: the kind's absent code, not logged ---- */
ERRCODE LST_QAPI_EventGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xEvendId *id, LST_QAPI_EVENT *out);
ERRCODE LST_QAPI_EvInstGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xInstanceId *id,
                           LST_QAPI_EVINST *out);
ERRCODE LST_QAPI_EvInstAttGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xEvInstAttId *id,
                              LST_QAPI_EVINSTATT *out);
ERRCODE LST_QAPI_TaskGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xTaskId *id, LST_QAPI_TASK *out);
ERRCODE LST_QAPI_ABEntryGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id,
                            LST_QAPI_ABENTRY *out);

/* ---- checksum to queue: the queued one, else that of the stored record ---- */
ERRCODE LST_QAPI_EventCheckSumGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xEvendId *id, U32 *sum);
ERRCODE LST_QAPI_EvInstCheckSumGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xInstanceId *id,
                                   U32 *sum);
ERRCODE LST_QAPI_EvInstAttCheckSumGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xEvInstAttId *id,
                                      U32 *sum);
ERRCODE LST_QAPI_TaskCheckSumGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xTaskId *id, U32 *sum);
ERRCODE LST_QAPI_ABEntryCheckSumGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id, U32 *sum);

/* ---- walk for the upload: mode 1 first, 2 next; *end 1 after the last ---- */
ERRCODE LST_QAPI_EventEnum(struct BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_EVENT *out,
                           OVIAPI_Event *event, U8 *end);
/* attendances: when given, *attendances (created when null: 16-byte ids,
** 24-byte LST_QAPI_EVINSTATT data) receives the instance's queued attendances */
ERRCODE LST_QAPI_EvInstEnum(struct BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_EVINST *out,
                            OVIAPI_EventInstance *instance, HLIST *attendances, U8 *end);
ERRCODE LST_QAPI_TaskEnum(struct BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_TASK *out,
                          OVIAPI_Task *task, U8 *end);
ERRCODE LST_QAPI_ABEntryEnum(struct BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_ABENTRY *out,
                             OVIAPI_AddressBookEntry *entry, U8 *end);

/* ---- remove an uploaded entry ---- */
ERRCODE LST_QAPI_EventDeleteFrom(struct BaseAccess *s, U32 reserved, const LST_QAPI_EVENT *rec);
ERRCODE LST_QAPI_EvInstDeleteFrom(struct BaseAccess *s, U32 reserved, const LST_QAPI_EVINST *rec);
ERRCODE LST_QAPI_TaskDeleteFrom(struct BaseAccess *s, U32 reserved, const LST_QAPI_TASK *rec);
ERRCODE LST_QAPI_ABEntryDeleteFrom(struct BaseAccess *s, U32 reserved, const LST_QAPI_ABENTRY *rec);

ERRCODE LST_QAPI_EventQueueSizeGet(struct BaseAccess *s, U32 *count);
ERRCODE LST_QAPI_EvInstQueueSizeGet(struct BaseAccess *s, U32 *count);
ERRCODE LST_QAPI_TaskQueueSizeGet(struct BaseAccess *s, U32 *count);
ERRCODE LST_QAPI_ABEntryQueueSizeGet(struct BaseAccess *s, U32 *count);

/* ---- removal with the entries below; flag 1 tolerates an absent entry ---- */
ERRCODE LST_QAPI_EventDelete(struct BaseAccess *s, U32 flag, const LST_QAPI_EVENT *rec);
ERRCODE LST_QAPI_EvInstDelete(struct BaseAccess *s, U32 flag, const LST_QAPI_EVINST *rec);
ERRCODE LST_QAPI_EvInstAttDelete(struct BaseAccess *s, U32 flag, const LST_QAPI_EVINSTATT *rec);

/* ---- record checksums (stored format: the ranges and their order are fixed) ---- */
U32 Eventcksum32(const OVIAPI_Event *rec, U32 *sum);
U32 EvInstcksum32(const OVIAPI_EventInstance *rec, U32 *sum);
U32 EvInstAttcksum32(const OVIAPI_EventAttendance *rec, U32 *sum);
U32 Taskcksum32(const OVIAPI_Task *rec, U32 *sum);
U32 ABEntrycksum32(const OVIAPI_AddressBookEntry *rec, U32 *sum);
U32 Itemcksum32(const OVIAPI_Item *rec, U32 *sum);

ERRCODE LST_FlushDatabaseFiles(struct BaseAccess *s);
ERRCODE LST_FlushFile(struct BaseAccess *s, U32 which);

#endif
