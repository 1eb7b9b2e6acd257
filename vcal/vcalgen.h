/* vCalendar parse tree: creating, resetting and freeing its records.
**
** Create functions store the new record (null on failure) through their
** argument and return 0 or VCAL_ERR_NO_MEMORY; nothing is half-built. */
#ifndef VCALGEN_H
#define VCALGEN_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* An empty root: every count 0, every pointer null. */
ERRCODE vCal_CreateParseTree(VCAL_PARSETREE_HANDLE *pHandle);

/* A calendar with both counts 0, every pointer null, flags reset. */
ERRCODE vCal_CreateVCalendarNode(vCalPTree **ppCalendar);

/* An event / to-do with TotalNoProperty 0, its correct flag TRUE, no lines,
** no next node, flags reset. */
ERRCODE vCal_CreateVEventNode(vEventPTree **ppEvent);
ERRCODE vCal_CreateVTodoNode(vTodoPTree **ppTodo);

/* A property node with token 0, no text, no next node. */
ERRCODE vCal_CreatePropertyNode(vCalPropertyNode **ppProperty);

/* A list of count lines (count > 0) in one block: texts holds their texts
** one after the other, each ended by its NUL, size bytes in all. Tokens are
** 0. One allocation instead of two a line: a large calendar's tree takes
** fewer, larger blocks, which the heap gives out and takes back in order.
** 95767 for a null pointer or no line, 95768 out of memory (*ppHead null). */
ERRCODE vCal_CreatePropertyBlock(vCalPropertyNode **ppHead, const char *texts, size_t size, U32 count);

/* The same records in the pool of the tree (made on first use), which
** frees them with the tree: they are never freed on their own, nor handed
** to another tree. The encoder's records are made so; a large export then
** lies in a few large chunks, which serve the next tree once this one is
** freed. 95771 for a null tree. */
ERRCODE vCal_CreatePooledPropertyBlock(VCAL_PARSETREE_HANDLE tree, vCalPropertyNode **ppHead,
                                       const char *texts, size_t size, U32 count);
ERRCODE vCal_CreatePooledVEventNode(VCAL_PARSETREE_HANDLE tree, vEventPTree **ppEvent);
ERRCODE vCal_CreatePooledVTodoNode(VCAL_PARSETREE_HANDLE tree, vTodoPTree **ppTodo);

/* All 38 flags FALSE. */
void vCal_PropertyFlagSetFalse(VCAL_PROPERTY_FLAGS *pFlags);

/* Clears every field after Pflag (texts, lists, pointers null, numbers and
** times 0, vStatus empty, alarms zero); Pflag and Trans stay. */
void vCal_InitializePropertyParam(VCAL_PROPERTY_HANDLE pParam);

/* Frees and nulls every owned text, the EXDATE and RDATE chains and the
** extension block. Rrule and Xrule are the holder's: it destroys them with
** MV_ListDestroy. 95767 for a null record. */
ERRCODE vCal_FreePropertyParam(VCAL_PROPERTY_HANDLE pParam);

/* Frees every node chained from pHead->NextDate; the head stays. */
void vCal_FreeMultiDate(VCAL_MULTI_DATE *pHead);

/* Takes the tree out of *pHandle (which becomes null) and frees it whole,
** its pool with it. 95771 for a null pHandle, 95753 when *pHandle holds no
** tree. */
ERRCODE DestroyParseTree(VCAL_PARSETREE_HANDLE *pHandle);

/* Each sets *ppHead null and frees the chain; 95767 for a null pointer.
** Not for the records of a tree's pool. */
ERRCODE vCal_DestroyVCalendarList(vCalPTree **ppHead);
ERRCODE vCal_DestroyVEventList(vEventPTree **ppHead);
ERRCODE vCal_DestroyVTodoList(vTodoPTree **ppHead);
ERRCODE vCal_DestroyPropertyList(vCalPropertyNode **ppHead);

/* TRUE when some calendar holds an event or to-do marked correct. */
MVBOOL vCal_AnyValidEntityInPTree(VCAL_PARSETREE_HANDLE handle);

/* Appends a node at the end of a chain (helpers for the tree builders).
** The calendar, event and to-do appends leave the list's cursor (the root's
** PrevCalPtr, the calendar's PrevEventPtr, PrevTodoPtr) at the node they
** appended and start their next walk to the end there, so a tree grows by
** appends in time linear in its nodes; a list that is emptied (its head
** null) is walked from its head again. Whoever frees nodes of a list that
** stays in use sets its cursor null. */
void vCal_AppendProperty(vCalPropertyNode **ppHead, vCalPropertyNode *pNode);
void vCal_AppendCalendar(VCAL_PARSETREE_HANDLE handle, vCalPTree *pCalendar);
void vCal_AppendEvent(vCalPTree *pCalendar, vEventPTree *pEvent);
void vCal_AppendTodo(vCalPTree *pCalendar, vTodoPTree *pTodo);

#ifdef __cplusplus
}
#endif

#endif
