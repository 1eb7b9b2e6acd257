/* VRX_ScheduleColumn: the layout engine of one day column of a time grid.
**
** LISTS
**   mMaster holds every rectangle of the column sorted by start (equal
**   starts in insertion order) and owns them. mRows holds one list per
**   screen row; a rectangle with start s is in the lists of the rows
**   TimeToRow (s) to TimeToRow (LayoutEnd - 1), clamped by the transform.
**   A rectangle's list count is the number of these lists that hold it.
**
** LAYOUT SPAN
**   For the layout an entry covers [start, start + duration), and an entry
**   of no duration the one minute at its start: it is counted in its start
**   row and takes part in the overlap groups like a one-minute entry.
**
** PLACEMENT
**   Entries that overlap directly or through a chain form a group; each
**   entry of a group gets as many sub-columns as the group has entries in
**   progress at one minute, and takes the leftmost free part of its row,
**   widening to the next entry. A row's placement restarts when an entry
**   finds no room; the restarts of one row are bounded (kMaxRestarts per
**   entry of the row), after which the entries still waiting take the
**   leftmost free sub-column. Slots never get narrower than the minimum
**   slot width; entries pushed past the column's right edge are moved back
**   one pixel inside it (overflow correction).
**
** Times given to a column are absolute local minutes; the column subtracts
** its day offset before asking the transform.
**
** FAILURES
**   Allocations throw 1000. Date conversions record module
**   "VRX_ScheduleColumn", a label (100, 101 IsToday; 110, 111
**   IsWeekendDay; 120 constructor) and the code and throw 1003. A span
**   given to the counting that is empty (label 160), reversed (161) or
**   outside the column (162) shows the unexpected-error alert and the
**   layout stays as it was.
*/
#ifndef VRX_SCHEDULECOLUMN_H
#define VRX_SCHEDULECOLUMN_H

#include <vector>

#include "VRX_Column.h"
#include "VRX_EventRect.h"
#include "VRX_TimeTransform.h"
#include "ovitypes.h"

class VRX_ScheduleColumn {
public:
  typedef std::vector<VRX_EventRect *> RectList;
  enum { kMaxRestarts = 8, kMaxLayoutWidth = 10001 };

  VRX_ScheduleColumn(VRX_Column &column, VRX_TimeTransform &transform, const OVIAPI_xItemId &item, U32 dayOffset,
                     U16 minSlotWidth);
  virtual ~VRX_ScheduleColumn();
  VRX_ScheduleColumn(const VRX_ScheduleColumn &) = delete;
  VRX_ScheduleColumn &operator=(const VRX_ScheduleColumn &) = delete;

  /* Null when memory is short. A class that changes how rectangles are
  ** made and freed empties the column (ClearAllEvents) in its destructor:
  ** this destructor frees what is left with the plain delete. */
  virtual VRX_EventRect *NewEventRect(U32 start, U32 duration, const VRX_String &title);
  virtual VRX_EventRect *NewEventRect(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start);
  virtual void FreeEventRect(VRX_EventRect *rect);

  // ---- rows ----
  /* One empty list per row of the transform. */
  void InitRows();
  void DeleteRows();

  // ---- times ----
  U32 GetStartTime() const { return mTransform.GetStartTime() + mDayOffset; }
  U32 GetEndTime() const { return mTransform.GetEndTime() + mDayOffset; }
  bool IsInRange(U32 start, U32 end) const;
  bool IsToday() const;
  bool IsWeekendDay() const;
  int IsDateValid() const { return mDateValid; }
  U32 RowToTime(U16 row) const { return mTransform.RowToTime(row) + mDayOffset; }
  U32 PixelToTime(S32 pixel, int clamp) const { return mTransform.PixelToTime(pixel, clamp) + mDayOffset; }
  U32 PixelToQuantizedTime(S32 pixel, U32 quantum, int clamp) const
  {
    return mTransform.PixelToQuantizedTime(pixel, quantum, clamp) + mDayOffset;
  }
  U16 TimeToRow(U32 time) const { return mTransform.TimeToRow(time - mDayOffset); }
  S32 TimeToPixel(U32 time, int clamp) const { return mTransform.TimeToPixel(time - mDayOffset, clamp); }

  // ---- changes ----
  /* A rectangle without event, laid out at once. */
  VRX_EventRect *Insert(U32 start, U32 duration, const VRX_String &title);
  void Insert(VRX_EventRect *rect, int recalculate);
  VRX_EventRect *InsertInMasterList(VRX_Event *event, U32 start, VRD_EVENTPERMS permissions);
  void InsertInMasterList(VRX_EventRect *rect);
  void InsertInRowLists(VRX_EventRect *rect);
  /* One modification of the item cache (opcode bits 1 added, 4 modified). */
  void AddModification(VRX_Event *event, U32 start, U32 opcode, VRD_EVENTPERMS permissions, VRX_EventRect *&rect);
  /* Out of every list, the rest of its group laid out again; freed with
  ** free when the column held it. */
  void Remove(VRX_EventRect *rect, int free);
  /* The event's rectangle out of every list, not freed, nothing laid out. */
  VRX_EventRect *Remove(VRX_Event *event);
  void ClearAllEvents();
  /* After a batch of changes: rows rebuilt and everything laid out. */
  bool SyncMasterAndRowLists();

  // ---- searches ----
  VRX_EventRect *FindEvent(VRX_Event *event) const;
  VRX_EventRect *FindNextEvent(VRX_EventRect *rect, int forward) const;
  VRX_EventRect *FindEvGreaterOrEqual(U32 time) const;
  VRX_EventRect *FindGreatestEndTime() const;
  bool Holds(const VRX_EventRect *rect) const;

  // ---- geometry ----
  void AdjustTimePrefs();
  void CalcAllEventsTopAndBottom();
  void CalcAllEventsLeftAndRight();
  bool IsLastRecalc(VRX_EventRect *rect, U16 row) const;

  // ---- the layout steps (public for the views and the tests) ----
  bool FindDependentRange(U32 start, U32 end, U32 &first, U32 &last, int search) const;
  bool FindFirstDependentSubRange(U32 start, U32 end, U32 &first, U32 &last) const;
  bool FindNextDependentSubRange(U32 start, U32 end, U32 &first, U32 &last) const;
  U16 CalcColumns(U32 start, U32 end) const;
  void ApplyChange(U32 start, U32 end, U16 count);
  void CalcColumnsInAllSubRanges(U32 start, U32 end);
  int CalcEventLeftAndRight(VRX_EventRect *rect, U16 row);
  void CalcEventsFlaggedLeftAndRight();
  void CheckForOverlap();

  // ---- accessors ----
  const RectList &GetMasterList() const { return mMaster; }
  const RectList &GetRowList(U16 row) const;
  U16 GetRowListCount() const { return (U16)mRows.size(); }
  U16 GetRowEntryCount() const { return mRowEntryCount; }
  const VRX_Column &GetColumn() const { return mColumn; }
  const OVIAPI_xItemId &GetItemId() const { return mItemId; }
  U32 GetDayOffset() const { return mDayOffset; }
  U32 GetFirstStart() const { return mFirstStart; }
  U32 GetLatestEnd() const { return mLatestEnd; }
  int IsOverflow() const { return mOverflow; }
  /* Rows whose placement hit the restart bound since the column was made. */
  U32 GetBoundedRows() const { return mBoundedRows; }
  /* Row restarts of the placement since the column was made. */
  U32 GetRestarts() const { return mRestarts; }
  /* Restarts allowed per entry of a row (kMaxRestarts at first). */
  void SetRestartBound(U16 perEntry) { mRestartBound = perEntry; }

  /* The end of the entry's layout span: at least one minute after its start
  ** (inline, as Overlap: the placement of a full column asks for every pair). */
  static U32 LayoutEnd(const VRX_EventRect *rect)
  {
    return rect->GetStart() + (rect->GetDuration() ? rect->GetDuration() : 1);
  }
  static bool Overlap(const VRX_EventRect *a, const VRX_EventRect *b)
  {
    return b->GetStart() < LayoutEnd(a) && a->GetStart() < LayoutEnd(b);
  }

private:
  void CalcTopAndBottom(VRX_EventRect *rect);
  void RemoveAllRowEntries();
  void RemoveFromRows(VRX_EventRect *rect);
  bool RemoveFromMaster(VRX_EventRect *rect);
  bool ValidateSpan(U32 &start, U32 &end) const;
  /* Rows of the entry's layout span. */
  void RowSpan(const VRX_EventRect *rect, U16 &first, U16 &last) const;
  /* After the restart bound: each waiting entry takes the leftmost free slot. */
  void PlaceRemaining(U16 row);
  S32 SlotWidth(const VRX_EventRect *rect);

  VRX_Column &mColumn;            // bounds the column; not owned
  VRX_TimeTransform &mTransform;  // the view's; not owned
  RectList mMaster;               // sorted by start; owns the rectangles
  std::vector<RectList> mRows;    // one per screen row; not owning
  U16 mRowEntryCount;             // row-list entries since the rows were last emptied
  U16 mMinSlotWidth;              // narrowest sub-column in pixels
  OVIAPI_xItemId mItemId;         // whose agenda the column shows
  U32 mDayOffset;                 // minutes from the transform's start to this day
  S32 mMasterChanged;
  S32 mRowsChanged;
  S32 mRecalcPass;                // an entry of the current row found no room
  S32 mOverflow;                  // a slot was widened to the minimum width
  S32 mDateValid;                 // the column's start is a supported date
  U32 mFirstStart;                // first rectangle's start - column start (0 when empty)
  U32 mLatestEnd;                 // greatest end - column start (0 when empty)
  U32 mBoundedRows;               // rows laid out by the fallback after the bound
  U32 mRestarts;                  // row restarts of the placement
  U16 mRestartBound;              // restarts allowed per entry of a row
};

#endif
