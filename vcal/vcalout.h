/* vCalendar export of events and tasks: server records read through the
** server interface become VEVENTs (one per event instance) and VTODOs (one
** per task) of a parse tree, for the writer.
**
** Entry points ending in "CB" take an item lookup for the attendees; the
** same names without "CB" pass none. Every failure is logged to channel 2
** by the failing function and again by each caller. */
#ifndef VCALOUT_H
#define VCALOUT_H

#include "vcaldef.h"
#include "vcalenc.h"
#include "ovirecs.h"
#include "apiframe.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VCAL_ERR_NO_BAPTR       95746u  /* null session */
#define VCAL_ERR_NO_ID          95757u  /* neither an event id nor a task id */
#define VCAL_ERR_TIME_RANGE     95770u  /* end before start */
#define VCAL_ERR_KIND           95773u  /* export kind not 1, 2 or 3 */
#define VCAL_ERR_NO_EXPECTED    95774u  /* progress without the expected number */
#define VCAL_ERR_NULL_FILL      95777u  /* null record given to a fill step */
#define VCAL_ERR_NO_ITEMID      95795u  /* null item id pointer */
#define VCAL_ERR_NOTHING        95765u  /* the time-range export added nothing */

#define VCAL_STAGE_IMPORT 2u
#define VCAL_STAGE_EXPORT 3u

#define VCAL_EXPORT_ALL    1u           /* kinds of vCal_ExportAllEventTodo */
#define VCAL_EXPORT_EVENTS 2u
#define VCAL_EXPORT_TASKS  3u

#define VCAL_DEFAULT_INSTANCE_LIMIT 15u

/* Reads an attendee's item: (context, id, item to fill) -> 0 on success. */
typedef ERRCODE (*VCAL_ITEM_LOOKUP_FCT)(void *context, const OVIAPI_xItemId *id, OVIAPI_Item *item);
typedef struct VCAL_ITEM_LOOKUP {
    void *Context;
    VCAL_ITEM_LOOKUP_FCT Lookup;    /* null: ItemGetById */
} VCAL_ITEM_LOOKUP;

#ifdef __cplusplus
static_assert(sizeof(VCAL_ITEM_LOOKUP) == 2 * sizeof(void *), "two words");
#endif

/* One VEVENT for the instance. event: the instance's event, or null to read
** it. attach: an attachment text or null. version: "1.0" (95790 missing or
** empty, 95794 another). handed: passed down, not looked at. */
ERRCODE vCal_PutInstanceIntoPtreeCB(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                    const OVIAPI_Event *event, OVIAPI_EventInstance instance,
                                    const char *attach, const char *version,
                                    const VCAL_CODING_INFO *codeinfo, const VCAL_ITEM_LOOKUP *lookup);
ERRCODE vCal_PutInstanceIntoPtree(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                  const OVIAPI_Event *event, OVIAPI_EventInstance instance,
                                  const char *attach, const char *version, const VCAL_CODING_INFO *codeinfo);

/* One VTODO for the task; w1, w2 are not looked at. */
ERRCODE vCal_PutTaskIntoPTree(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed, OVIAPI_Task task,
                              const char *attach, U32 w1, U32 w2, const char *version,
                              const VCAL_CODING_INFO *codeinfo);

/* One event (its first *limit instances, 15 without a limit) and one task,
** by id; either id may be null, not both (95757). The items join the tree
** the handle holds. */
ERRCODE vCal_ExportThisEventTodoCB(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                                   U32 word, const OVIAPI_xEvendId *eventId, const U16 *limit,
                                   const OVIAPI_xTaskId *taskId, const U16 *limit2, const char *attach,
                                   const char *version, const VCAL_CODING_INFO *codeinfo,
                                   const VCAL_ITEM_LOOKUP *lookup);
ERRCODE vCal_ExportThisEventTodo(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                                 U32 word, const OVIAPI_xEvendId *eventId, const U16 *limit,
                                 const OVIAPI_xTaskId *taskId, const U16 *limit2, const char *attach,
                                 const char *version, const VCAL_CODING_INFO *codeinfo);
ERRCODE vCal_ExportThisEventFromOlvek(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                      OVIAPI_xEvendId eventId, U16 limit, const char *attach,
                                      const char *version, const VCAL_CODING_INFO *codeinfo,
                                      const VCAL_ITEM_LOOKUP *lookup);
ERRCODE vCal_ExportThisTodoFromOlvek(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                     const OVIAPI_xItemId *item, const OVIAPI_xTaskId *taskId, U16 limit,
                                     const char *attach, U32 w1, U32 w2, const char *version,
                                     const VCAL_CODING_INFO *codeinfo);

/* A new tree (*pHandle is set null first; a tree held before is the
** caller's) of every event instance the item attends and every task it owns
** in [start, end]. kind: 1 both, 2 events, 3 tasks. progress: called with
** (null, 3, 3, percent) after each item, from 70 / *expected on; non-zero
** stops the export. *expected (0 counts as 1) is required with a progress
** function and ends up in the root's TotalvEventgood for the writer.
** 95765 when nothing was found (not logged). */
ERRCODE vCal_ExportAllEventTodoCB(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                                  U32 word, OVIAPI_TIME start, OVIAPI_TIME end, const char *attach, U16 kind,
                                  PROGRESSPROCPTR progress, U32 *expected, const char *version,
                                  const VCAL_CODING_INFO *codeinfo, const VCAL_ITEM_LOOKUP *lookup);
ERRCODE vCal_ExportAllEventTodo(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                                U32 word, OVIAPI_TIME start, OVIAPI_TIME end, const char *attach, U16 kind,
                                PROGRESSPROCPTR progress, U32 *expected, const char *version,
                                const VCAL_CODING_INFO *codeinfo);
ERRCODE vCal_ExportEventInfoFromOlvekCB(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                        const OVIAPI_xItemId *item, OVIAPI_TIME start, OVIAPI_TIME end,
                                        const char *attach, PROGRESSPROCPTR progress, float *percent,
                                        float step, const char *version, const VCAL_CODING_INFO *codeinfo,
                                        const VCAL_ITEM_LOOKUP *lookup);
ERRCODE vCal_ExportEventInfoFromOlvek(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                      const OVIAPI_xItemId *item, OVIAPI_TIME start, OVIAPI_TIME end,
                                      const char *attach, PROGRESSPROCPTR progress, float *percent,
                                      float step, const char *version, const VCAL_CODING_INFO *codeinfo);
ERRCODE vCal_ExportTodoInfoFromOlvek(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                     const OVIAPI_xItemId *item, OVIAPI_TIME start, OVIAPI_TIME end,
                                     const char *attach, U32 w1, U32 w2, PROGRESSPROCPTR progress,
                                     float *percent, float step, const char *version,
                                     const VCAL_CODING_INFO *codeinfo);

/* The fill steps, for callers that encode records themselves: initialise
** *pParam and fill it from the server records (the flags only when every
** step succeeds). Free the record with vCal_FreePropertyParam. */
ERRCODE PutEventDataIntoPropertyParam(vcal_param *pParam, BaseAccess *ba, const OVIAPI_Event *event,
                                      const OVIAPI_EventInstance *instance, const char *attach);
ERRCODE vCal_PutTaskDataIntoPropertyParam(vcal_param *pParam, const OVIAPI_Task *task, const char *attach);

#ifdef __cplusplus
}
#endif

#endif
