/* A schedule column's lists, times, changes and searches; the counting and
** the horizontal placement are in VRX_ScheduleLayout.cpp. */
#include "VRX_ScheduleColumn.h"

#include <algorithm>
#include <new>

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"

namespace {
const char kModule[] = "VRX_ScheduleColumn";

void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, label, rc);
}

const VRX_ScheduleColumn::RectList kNoRow;
}

VRX_ScheduleColumn::VRX_ScheduleColumn(VRX_Column &column, VRX_TimeTransform &transform, const OVIAPI_xItemId &item,
                                       U32 dayOffset, U16 minSlotWidth)
    : mColumn(column), mTransform(transform), mRowEntryCount(0), mMinSlotWidth(minSlotWidth), mItemId(item),
      mDayOffset(dayOffset), mMasterChanged(1), mRowsChanged(1), mRecalcPass(0), mOverflow(0), mDateValid(0),
      mFirstStart(0), mLatestEnd(0), mBoundedRows(0), mRestarts(0),
      mRestartBound(kMaxRestarts)
{
  MV_DATE date;
  Check(120, LocalTimeToDate(GetStartTime(), date));
  mDateValid = MV_DateValid(date) ? 1 : 0;
  AdjustTimePrefs();
}

VRX_ScheduleColumn::~VRX_ScheduleColumn()
{
  DeleteRows();
  RectList rects;
  rects.swap(mMaster);
  for (VRX_EventRect *r : rects)
    FreeEventRect(r);
}

VRX_EventRect *VRX_ScheduleColumn::NewEventRect(U32 start, U32 duration, const VRX_String &title)
{
  return new (std::nothrow) VRX_EventRect(start, duration, title);
}

VRX_EventRect *VRX_ScheduleColumn::NewEventRect(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start)
{
  return new (std::nothrow) VRX_EventRect(event, permissions, start);
}

void VRX_ScheduleColumn::FreeEventRect(VRX_EventRect *rect)
{
  delete rect;
}

// ---- rows ----

void VRX_ScheduleColumn::InitRows()
{
  RemoveAllRowEntries();
  try {
    mRows.assign(mTransform.GetRowCount(), RectList());
  } catch (const std::bad_alloc &) {
    mRows.clear();
    throw 1000;
  }
  mRowsChanged = 1;
}

void VRX_ScheduleColumn::DeleteRows()
{
  RemoveAllRowEntries();
  mRows.clear();
  mRows.shrink_to_fit();
}

void VRX_ScheduleColumn::RemoveAllRowEntries()
{
  for (RectList &row : mRows) {
    for (VRX_EventRect *r : row)
      r->AddListCount(-1);
    row.clear();
  }
  mRowEntryCount = 0;
}

const VRX_ScheduleColumn::RectList &VRX_ScheduleColumn::GetRowList(U16 row) const
{
  return row < mRows.size() ? mRows[row] : kNoRow;
}

void VRX_ScheduleColumn::RowSpan(const VRX_EventRect *rect, U16 &first, U16 &last) const
{
  first = TimeToRow(rect->GetStart());
  last = TimeToRow(LayoutEnd(rect) - 1);
}

// ---- times ----

bool VRX_ScheduleColumn::IsInRange(U32 start, U32 end) const
{
  return start - mDayOffset < mTransform.GetEndTime() && mTransform.GetStartTime() < end - mDayOffset;
}

bool VRX_ScheduleColumn::IsToday() const
{
  MV_DATE date, today;
  Check(100, LocalTimeToDate(GetStartTime(), date));
  Check(101, GetTodayDate(today));
  return SameDate(date, today);
}

bool VRX_ScheduleColumn::IsWeekendDay() const
{
  MV_DATE date;
  U16 weekday = 0;
  Check(110, LocalTimeToDate(GetStartTime(), date));
  Check(111, MV_DateGetDayOfWeek(&date, &weekday));
  return weekday == 0 || weekday == 6;
}

// ---- changes ----

VRX_EventRect *VRX_ScheduleColumn::Insert(U32 start, U32 duration, const VRX_String &title)
{
  VRX_EventRect *rect = NewEventRect(start, duration, title);
  if (!rect)
    throw 1000;
  Insert(rect, 1);
  return rect;
}

void VRX_ScheduleColumn::Insert(VRX_EventRect *rect, int recalculate)
{
  InsertInMasterList(rect);
  InsertInRowLists(rect);
  if (recalculate) {
    CalcColumnsInAllSubRanges(rect->GetStart(), LayoutEnd(rect));
    CalcEventsFlaggedLeftAndRight();
  }
}

VRX_EventRect *VRX_ScheduleColumn::InsertInMasterList(VRX_Event *event, U32 start, VRD_EVENTPERMS permissions)
{
  VRX_EventRect *rect = NewEventRect(event, permissions, start);
  if (!rect)
    throw 1000;
  InsertInMasterList(rect);
  return rect;
}

void VRX_ScheduleColumn::InsertInMasterList(VRX_EventRect *rect)
{
  auto at = std::find_if(mMaster.begin(), mMaster.end(),
                         [rect](const VRX_EventRect *r) { return r->GetStart() > rect->GetStart(); });
  try {
    mMaster.insert(at, rect);
  } catch (const std::bad_alloc &) {
    throw 1000;
  }
  rect->AddListCount(1);
  CalcTopAndBottom(rect);
  mMasterChanged = 1;
}

void VRX_ScheduleColumn::InsertInRowLists(VRX_EventRect *rect)
{
  if (mRows.empty())
    return;
  U16 first = 0, last = 0;
  RowSpan(rect, first, last);
  for (U32 row = first; row <= last && row < mRows.size(); row++) {
    try {
      mRows[row].push_back(rect);
    } catch (const std::bad_alloc &) {
      throw 1000;
    }
    rect->AddListCount(1);
    mRowEntryCount++;
    mRowsChanged = 1;
  }
}

void VRX_ScheduleColumn::AddModification(VRX_Event *event, U32 start, U32 opcode, VRD_EVENTPERMS permissions,
                                         VRX_EventRect *&rect)
{
  if (permissions == VRD_PERM_NONE)
    return;
  if ((opcode & 1) && !rect && !FindEvent(event)) {
    rect = NewEventRect(event, permissions, start);
    if (!rect)
      throw 1000;
    Insert(rect, 0);
    return;
  }
  // Modified (or a detail of it, or added again): the rectangle moved here,
  // the one placed, or a new one.
  if (!rect && !(opcode & (1 | 4 | 0x9c20)))
    return;
  if (!rect)
    rect = FindEvent(event);
  if (!rect) {
    rect = NewEventRect(event, permissions, start);
    if (!rect)
      throw 1000;
  }
  rect->UpdateEvent(event, permissions, start);
  if (rect->GetListCount() == 0)
    Insert(rect, 0);
}

void VRX_ScheduleColumn::RemoveFromRows(VRX_EventRect *rect)
{
  for (RectList &row : mRows) {
    auto it = std::remove(row.begin(), row.end(), rect);
    size_t n = (size_t)(row.end() - it);
    if (n) {
      row.erase(it, row.end());
      rect->AddListCount(-(int)n);
      mRowEntryCount = (U16)(mRowEntryCount - n);
      mRowsChanged = 1;
    }
  }
}

bool VRX_ScheduleColumn::RemoveFromMaster(VRX_EventRect *rect)
{
  auto it = std::find(mMaster.begin(), mMaster.end(), rect);
  if (it == mMaster.end())
    return false;
  mMaster.erase(it);
  rect->AddListCount(-1);
  mMasterChanged = 1;
  return true;
}

void VRX_ScheduleColumn::Remove(VRX_EventRect *rect, int free)
{
  if (!rect)
    return;
  bool held = RemoveFromMaster(rect);
  RemoveFromRows(rect);
  if (held) {
    U32 start = rect->GetStart(), end = LayoutEnd(rect);
    if (IsInRange(start, end)) {
      CalcColumnsInAllSubRanges(start, end);
      CalcEventsFlaggedLeftAndRight();
    }
  }
  if (free && held)
    FreeEventRect(rect);   // only a rectangle this column owned
}

VRX_EventRect *VRX_ScheduleColumn::Remove(VRX_Event *event)
{
  VRX_EventRect *rect = FindEvent(event);
  if (!rect)
    return nullptr;
  RemoveFromMaster(rect);
  RemoveFromRows(rect);
  return rect;
}

void VRX_ScheduleColumn::ClearAllEvents()
{
  RemoveAllRowEntries();
  RectList rects;
  rects.swap(mMaster);
  for (VRX_EventRect *r : rects) {
    r->AddListCount(-1);
    FreeEventRect(r);
  }
  mMasterChanged = 1;
  mRowsChanged = 1;
}

bool VRX_ScheduleColumn::SyncMasterAndRowLists()
{
  if (!mMasterChanged && !mRowsChanged)
    return false;
  RemoveAllRowEntries();
  for (VRX_EventRect *r : mMaster)
    InsertInRowLists(r);
  if (mRowEntryCount != 0) {
    CalcColumnsInAllSubRanges(GetStartTime(), GetEndTime());
    CalcEventsFlaggedLeftAndRight();
  }
  mMasterChanged = 0;
  mRowsChanged = 0;
  AdjustTimePrefs();
  return true;
}

// ---- searches ----

VRX_EventRect *VRX_ScheduleColumn::FindEvent(VRX_Event *event) const
{
  for (VRX_EventRect *r : mMaster)
    if (r->GetEvent() == event)
      return r;
  return nullptr;
}

bool VRX_ScheduleColumn::Holds(const VRX_EventRect *rect) const
{
  return std::find(mMaster.begin(), mMaster.end(), rect) != mMaster.end();
}

VRX_EventRect *VRX_ScheduleColumn::FindNextEvent(VRX_EventRect *rect, int forward) const
{
  if (mMaster.empty())
    return nullptr;
  if (!rect)
    return forward ? mMaster.front() : mMaster.back();
  auto it = std::find(mMaster.begin(), mMaster.end(), rect);
  if (it == mMaster.end())
    return nullptr;
  if (forward)
    return ++it == mMaster.end() ? nullptr : *it;
  return it == mMaster.begin() ? nullptr : *--it;
}

VRX_EventRect *VRX_ScheduleColumn::FindEvGreaterOrEqual(U32 time) const
{
  for (VRX_EventRect *r : mMaster)
    if (r->GetStart() >= time)
      return r;
  return nullptr;
}

VRX_EventRect *VRX_ScheduleColumn::FindGreatestEndTime() const
{
  VRX_EventRect *best = nullptr;
  for (VRX_EventRect *r : mMaster)
    if (!best || r->GetEnd() >= best->GetEnd())
      best = r;
  return best;
}

// ---- geometry ----

void VRX_ScheduleColumn::AdjustTimePrefs()
{
  mFirstStart = 0;
  mLatestEnd = 0;
  if (mMaster.empty())
    return;
  const U32 start = GetStartTime();
  // An entry that began on an earlier day is seen from the column's start.
  U32 first = mMaster.front()->GetStart();
  mFirstStart = first > start ? first - start : 0;
  U32 end = FindGreatestEndTime()->GetEnd();
  mLatestEnd = end > start ? end - start : 0;
}

void VRX_ScheduleColumn::CalcTopAndBottom(VRX_EventRect *rect)
{
  S16 top = (S16)TimeToPixel(rect->GetStart(), 1);
  S16 bottom = (S16)TimeToPixel(rect->GetEnd(), 1);
  rect->Bounds().SetTopBottom(top, bottom);
}

void VRX_ScheduleColumn::CalcAllEventsTopAndBottom()
{
  for (VRX_EventRect *r : mMaster)
    CalcTopAndBottom(r);
}

void VRX_ScheduleColumn::CalcAllEventsLeftAndRight()
{
  for (VRX_EventRect *r : mMaster)
    r->SetRecalc(1);
  CalcEventsFlaggedLeftAndRight();
}

bool VRX_ScheduleColumn::IsLastRecalc(VRX_EventRect *rect, U16 row) const
{
  for (VRX_EventRect *r : GetRowList(row))
    if (r != rect && r->NeedsRecalc() && Overlap(r, rect))
      return false;
  return true;
}
