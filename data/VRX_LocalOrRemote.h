/* Local-or-remote node dispatch and the get-and-retry reads.
**
** An object whose node is not the session's may have to be read through a
** remote-node call, which the session's server forwards to the owning node.
** The direct call always runs first; only a key error (78362 to 78364) for
** an object that IsLocalLookup does not count as local goes on to the
** remote attempts:
**
**   mode 5 --busy/time-out--> wait, mode 6 --busy/time-out--> ... (at most
**   sRemoteNumTries attempts) --still busy--> one closing call in mode 7,
**   whose outputs are not used and whose failure alone is shown
**   (module "VRX_LocalOrRemote", the operation's label).
**
** Any other answer ends the attempts and is returned. The get-and-retry
** reads repeat while the server answers 78527 (data being modified),
** waiting after every such answer.
**
** The remote-node calls of the server interface are passed in as a call
** of one argument, the mode, so each operation binds its own arguments.
*/
#ifndef VRX_LOCALORREMOTE_H
#define VRX_LOCALORREMOTE_H

#include <functional>

#include "apiframe.h"
#include "apitask.h"
#include "ovirecs.h"

#define VRX_REMOTE_MODE_FIRST 5u
#define VRX_REMOTE_MODE_AGAIN 6u
#define VRX_REMOTE_MODE_LAST  7u
#define VRX_E_BEINGMODIFIED   78527u   /* 0x132bf */
#define VRX_E_REMOTEBUSY      78501u
#define VRX_E_REMOTETIMEOUT   78502u

/* Process-wide attempt count (initially 5) and wait in seconds (2);
** each returns the value it stored. */
int SetRemoteNumTries(int count);
int SetRemoteSleepTime(int seconds);
int GetRemoteNumTries();
int GetRemoteSleepTime();

/* Blocks for the number of seconds; 0 or less returns at once. */
void MySleep(int seconds);

int IsBusyOrTimeOutError(unsigned long code);   // 78501, 78502
int IsEvInstAttKeyError(unsigned long code);    // 78362, 78363, 78364

/* 60000 to 60015: foreign items, held by the session's own server. */
int IsForeignNodeId(U16 nodeId);

/* *answer 1 when the node is reached over TCP (its record's method is 2);
** returns the code of the node lookup, 0 when none was needed. */
ERRCODE IsTCPNodeConnection(BaseAccess *ba, U16 nodeId, int *answer);

/* 1 when an object of the node is read directly on the session's node:
** always before sign-in and while working on the local store; for the
** node of the signed-in user, the foreign nodes, and every node that is
** not reached over TCP (a failed lookup included). */
int IsLocalLookup(BaseAccess *ba, U16 nodeId);

/* One remote attempt in the given mode. */
typedef std::function<ERRCODE(U32 mode)> VRX_RemoteCall;

/* The attempt loop alone; returns the code of the last ordinary attempt. */
ERRCODE VRX_RemoteAttempts(const VRX_RemoteCall &remote, int label);

/* The dispatch after the direct call gave directCode: returned unchanged
** for a local object or for anything but a key error, else the remote
** attempts' code (the key error itself when no attempt is allowed). */
ERRCODE VRX_LocalOrRemote(int local, ERRCODE directCode, const VRX_RemoteCall &remote, int label);

/* Repeats the read while it answers 78527; 78527 without calling when the
** attempt count is below 1. */
ERRCODE VRX_GetAndRetry(const std::function<ERRCODE()> &read);

typedef OVI_STREAM_PROGRESS VRX_ProgressProc;

/* ABEntryStreamGet under the get-and-retry rule. */
ERRCODE ABEntryStreamGetAndRetry(BaseAccess *ba, U32 flags, U8 kind, const OVIAPI_xFHId *id, char *buffer,
                                 U32 size, U32 *length, VRX_ProgressProc progress);

/* ---- the dispatching reads: the direct call, then for a key error of an
** object on a node reached over TCP the remote attempts (label in
** brackets, shown when the closing call fails) ---- */
ERRCODE LorR_EvInstAttGetById(BaseAccess *ba, const OVIAPI_xEvInstAttId *id, OVIAPI_Event *event,
                              OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance);   // 10
ERRCODE LorR_EvInstGetById(BaseAccess *ba, const OVIAPI_xInstanceId *id, OVIAPI_Event *event,
                           OVIAPI_EventInstance *instance, HLIST *attendances);                      // 11
ERRCODE LorR_EventGetById(BaseAccess *ba, const OVIAPI_xEvendId *id, OVIAPI_Event *event, HLIST *instances,
                          HLIST *attendances);                                                       // 12
ERRCODE LorR_EvInstCreateCopy(BaseAccess *ba, U32 flags, OVIAPI_xInstanceId *newId,
                              const OVIAPI_xInstanceId *source, U32 start);                          // 17
ERRCODE LorR_EvInstAttachGet(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, OVIAPI_File *file,
                             U32 *size, const char *path, int openFlags, int *systemError,
                             VRX_ProgressProc progress);                                             // 18
ERRCODE LorR_EvInstCommentGet(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, char *buffer, U32 size,
                              U32 *length, VRX_ProgressProc progress);                               // 19
ERRCODE LorR_EvInstCommentSizeGet(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, U32 *size);   // 20
ERRCODE LorR_EvInstAttachSizeGet(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, U32 *size);    // 22
/* Always remote (label 16): the item's attendances into the session's
** remote result set, read with RNC_AttendEnum. */
ERRCODE R_AttendSelectByXItemId(BaseAccess *ba, U32 flags, U32 include, U32 exclude, U32 notify,
                                const OVIAPI_xItemId *item, U32 from, U32 to, U32 *count);

/* ---- get-and-retry reads ---- */
ERRCODE TaskCommentGetAndRetry(BaseAccess *ba, U32 flags, const OVIAPI_xTaskId *id, char *buffer, U32 size,
                               U32 *length, VRX_ProgressProc progress);
ERRCODE EvInstCommentGetAndRetry(BaseAccess *ba, U32 flags, const OVIAPI_xInstanceId *id, char *buffer, U32 size,
                                 U32 *length, VRX_ProgressProc progress);
ERRCODE RNC_EvInstCommentGetAndRetry(BaseAccess *ba, U32 mode, U32 flags, const OVIAPI_xInstanceId *id,
                                     char *buffer, U32 size, U32 *length, VRX_ProgressProc progress);

#endif
