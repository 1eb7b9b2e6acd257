/* The attendances that span days, per attendee, in memory.
**
** The attendee-by-day index keeps every attendance that starts and ends on
** different days under day 0, so a select by window would read all of an
** attendee's to find the few that meet it. This table keeps, per attendee,
** the day-0 entries in the index's order with each attendance's start and
** duration, so that only those meeting the window are read. An attendee's
** list is made by the first select that needs it (a walk of the index),
** and the store's own key updates keep it in step; it is dropped when the
** index changes in any other way (a rollback, another index file handle,
** an index destroyed and made again): the index's change count no longer
** matches the one the table took. One table per thread, for the index file
** handle it was made on. */
#ifndef LSSPANS_H
#define LSSPANS_H

#include <vector>

#include "lsdata.h"
#include "lstkeys.h"

struct LsSpan {
  U8 key[LS_ATTBYDAY_KEY_SIZE];   /* the index key */
  CellHeader ref;                 /* the index data: the cell */
  U32 start, duration;
};

/* The list of the attendee's day-0 entries (item as the key's first four
** bytes) of index number of the file, when the table holds one in step
** with the index; null otherwise. Valid until the next call here. */
const std::vector<LsSpan> *LsSpansFind(HNDXFILE nx, U16 number, const U8 *item);
/* Keeps a list made from the index as it stands now. */
void LsSpansKeep(HNDXFILE nx, U16 number, const U8 *item, std::vector<LsSpan> &&spans);

/* Around the store's change of an attendance's by-day key: Watch before
** it (whether the table is in step), Changed after it with the change's
** result and the old and new records and cells (either may be null). */
int  LsSpansWatch(HNDXFILE nx);
void LsSpansChanged(HNDXFILE nx, int inStep, ERRCODE rc, const OVIAPI_EventAttendance *oldRec,
                    const CellHeader *oldRef, const OVIAPI_EventAttendance *newRec,
                    const CellHeader *newRef);

/* The entry for an attendance: its by-day key, the cell and the times. */
LsSpan LsSpanOf(const OVIAPI_EventAttendance &att, const CellHeader &ref);
/* 1 when the by-day key is day 0 (the attendance spans days). */
int LsSpanIsDayZero(const U8 *key);

/* Forgets the table (the tests). */
void LsSpansReset(void);
/* Lists kept by LsSpansKeep in this thread since it started. */
U32 LsSpansMade(void);

#endif
