/* Remote-node notices, server-to-server event changes and the server-node
** connection calls. A notice carries the remote-call mode (262), the mode
** word (259) and the node to tell (263), then its payload; its reply the
** result and a 32-bit position. No local twins. */
#ifndef APINOTICE_H
#define APINOTICE_H

#include "apiframe.h"
#include "ovirecs.h"
#include "morvane/list.h"

#define SNC_E_INSTPAIRS  79412u   /* instances and their times differ in count */
#define SNC_E_ATTPAIRS   79457u   /* attendances and their times differ in count */
#define SNC_STATS_BYNODE 0x80000000u

ERRCODE RNC_ServerEcho(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const void *data, void *reply, U32 *length,
                       U32 *position);
ERRCODE do_RNC_ServerEcho(TrHandle *trh, U32 rncMode, U32 mode, U16 node, const void *data, void *reply, U32 *length,
                          U32 *position);
ERRCODE RNC_ServerKill(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, U32 *position);
ERRCODE do_RNC_ServerKill(TrHandle *trh, U32 rncMode, U32 mode, U16 node, U32 *position);
ERRCODE RNC_NodeItemsGet(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, U32 *position);
ERRCODE RNC_EventCreated(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvendId *id, U32 *position);
ERRCODE RNC_EventModified(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvendId *id, U32 *position);
ERRCODE RNC_EventDeleted(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvendId *id, const U16 *value,
                         const OVIAPI_xItemId *item, U32 time, U32 *position);
ERRCODE RNC_InstanceAdded(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xInstanceId *id,
                          U32 *position);
ERRCODE RNC_InstanceModified(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xInstanceId *id,
                             U32 *position);
ERRCODE RNC_AttendAdd(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvInstAttId *id, U32 *position);
ERRCODE RNC_EventAttend(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvInstAttId *id,
                        U32 *position);
/* keys: a list whose ids are 12-byte OVIAPI_SecurityKey records, or null. */
ERRCODE RNC_ItemModified(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xItemId *item, HLIST keys,
                         U32 *position);
ERRCODE RNC_ItemDeleted(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xItemId *item,
                        const OVIAPI_xItemId *other, U32 time, U32 *position);
ERRCODE RNC_SecurityModified(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_SecurityKey *key,
                             U32 *position);
ERRCODE RNC_SecurityDeleted(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_SecurityKey *key, U32 time,
                            U32 *position);
ERRCODE RNC_ForeignerDeleted(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_SynchKey *key,
                             const OVIAPI_xItemId *item, U32 time, U32 *position);

/* ---- server-to-server event changes ---- */
/* ids: 4-byte stream ids as element ids; instances: instance records as
** data, paired one to one with instanceTimes (times as element ids); the
** same for attendances and attendanceTimes. */
ERRCODE do_FullEventAddLite(TrHandle *trh, U32 mode, OVIAPI_Event event, U32 time, U32 word, HLIST ids,
                            HLIST instances, HLIST instanceTimes, HLIST attendances, HLIST attendanceTimes,
                            OVIAPI_xEvInstAttId att);
ERRCODE do_EventModifiedLite(TrHandle *trh, U32 mode, OVIAPI_Event event, U32 time, U32 word1, U32 word2);
ERRCODE do_InstanceModifiedLite(TrHandle *trh, U32 mode, OVIAPI_EventInstance instance, U32 time, U32 word);
ERRCODE do_RemoteEventDeleteById(TrHandle *trh, U32 mode, OVIAPI_xEvendId id, U16 value, OVIAPI_xItemId item,
                                 U32 time);
ERRCODE AttendUpdate(BaseAccess *ba, U32 mode, const OVIAPI_EventAttendance *attendance, U32 time);
ERRCODE do_AttendUpdate(TrHandle *trh, U32 mode, const OVIAPI_EventAttendance *attendance, U32 time);

/* ---- server-node connections ---- */
/* A null text is sent as an empty text item. */
ERRCODE SNC_Configure(BaseAccess *ba, U32 mode, U16 node, const char *first, const char *second, U32 a, U32 b);
ERRCODE SNC_ConnectionLifeSet(BaseAccess *ba, U32 mode, U32 lifetime);
/* Statistics keyed by host text, or with SNC_STATS_BYNODE by the node
** number after the first comma of the service text (0 when it is not one). */
ERRCODE SNC_StatsGet(BaseAccess *ba, U32 selector, U32 *first, U32 *second, HLIST *stats);
ERRCODE SncStatsListDestroy(HLIST *stats);
/* The node number of a service text "name,12"; 0 for none. */
U16 SncNodeOfService(const char *service);

#endif
