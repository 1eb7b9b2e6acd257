/* A schedule column's layout: dependent ranges, column counts and the
** horizontal placement of the entries of each row. */
#include "VRX_ScheduleColumn.h"

#include "VRX_Except.h"

namespace {
const char kModule[] = "VRX_ScheduleColumn";
}

bool VRX_ScheduleColumn::ValidateSpan(U32 &start, U32 &end) const
{
  if (start == end) {
    VRX_Except::UnexpectedError(kModule, 160);
    return false;
  }
  if (start > end) {
    VRX_Except::UnexpectedError(kModule, 161);
    return false;
  }
  if (!IsInRange(start, end)) {
    VRX_Except::UnexpectedError(kModule, 162);
    return false;
  }
  if (start < GetStartTime())
    start = GetStartTime();
  if (end > GetEndTime())
    end = GetEndTime();
  return true;
}

bool VRX_ScheduleColumn::FindDependentRange(U32 start, U32 end, U32 &first, U32 &last, int search) const
{
  first = start;
  last = 0;
  bool found = false;
  // Phase 1: back to the start of the entries in progress at first.
  for (;;) {
    bool moved;
    do {
      moved = false;
      for (VRX_EventRect *r : GetRowList(TimeToRow(first))) {
        if (!(r->GetStart() <= first && first < LayoutEnd(r)))
          continue;
        found = true;
        if (r->GetStart() == first)
          continue;
        first = r->GetStart();
        if (first >= GetStartTime())
          moved = true;
        else
          first = GetStartTime();
        break;
      }
    } while (moved);
    if (!search) {
      last = end;
      break;
    }
    if (found) {
      last = first + 1;
      break;
    }
    if (++first >= end)
      return false;
  }
  // Phase 2: on to the end of the entries in progress at last - 1.
  for (;;) {
    bool moved = false;
    for (VRX_EventRect *r : GetRowList(TimeToRow(last - 1))) {
      if (!(r->GetStart() < last && last <= LayoutEnd(r)))
        continue;
      found = true;
      if (LayoutEnd(r) == last)
        continue;
      last = LayoutEnd(r);
      if (last > GetEndTime()) {
        last = GetEndTime();
        return true;
      }
      moved = true;
      break;
    }
    if (!moved)
      return found;
  }
}

bool VRX_ScheduleColumn::FindFirstDependentSubRange(U32 start, U32 end, U32 &first, U32 &last) const
{
  return FindDependentRange(start, end, first, last, 1);
}

bool VRX_ScheduleColumn::FindNextDependentSubRange(U32, U32 end, U32 &first, U32 &last) const
{
  if (last >= end)
    return false;
  VRX_EventRect *next = FindEvGreaterOrEqual(last);
  if (!next || next->GetStart() >= end)
    return false;
  return FindFirstDependentSubRange(next->GetStart(), LayoutEnd(next), first, last);
}

U16 VRX_ScheduleColumn::CalcColumns(U32 start, U32 end) const
{
  if (!ValidateSpan(start, end))
    return 0;
  const U32 rowDuration = mTransform.GetRowDuration();
  U32 t = start;
  U16 row = TimeToRow(t);
  U32 rowEnd = RowToTime(row) + rowDuration;
  U16 maximum = 0;
  for (;;) {
    const RectList &list = GetRowList(row);
    U16 count = 0;
    for (VRX_EventRect *r : list)
      if (r->GetStart() <= t && t < LayoutEnd(r))
        count++;
    if (count > maximum)
      maximum = count;
    if (count == list.size())
      t = rowEnd - 1;   // no later minute of this row can have more
    if (++t >= end)
      break;
    if (t >= rowEnd) {
      row++;
      rowEnd = RowToTime(row) + rowDuration;
      if (rowDuration == 0 || row >= GetRowListCount())
        break;
    }
  }
  return maximum;
}

void VRX_ScheduleColumn::ApplyChange(U32 start, U32 end, U16 count)
{
  if (count == 0)
    count = 1;
  U16 first = TimeToRow(start), last = TimeToRow(end - 1);
  for (U32 row = first; row <= last && row < mRows.size(); row++)
    for (VRX_EventRect *r : mRows[row])
      if (r->GetStart() < end && start < LayoutEnd(r)) {
        r->SetRecalc(1);
        r->SetSubColumns(count);
      }
}

void VRX_ScheduleColumn::CalcColumnsInAllSubRanges(U32 start, U32 end)
{
  if (!ValidateSpan(start, end))
    return;
  U32 first = 0, last = 0;
  bool more = FindFirstDependentSubRange(start, end, first, last);
  while (more) {
    ApplyChange(first, last, CalcColumns(first, last));
    more = FindNextDependentSubRange(start, end, first, last);
  }
}

S32 VRX_ScheduleColumn::SlotWidth(const VRX_EventRect *rect)
{
  U16 subColumns = rect->GetSubColumns() ? rect->GetSubColumns() : 1;
  S16 slot = (S16)((S32)mColumn.GetWidth() / (S32)subColumns);
  if (slot < (S32)mMinSlotWidth) {
    slot = (S16)mMinSlotWidth;
    mOverflow = 1;
  }
  return slot > 0 ? slot : 1;
}

int VRX_ScheduleColumn::CalcEventLeftAndRight(VRX_EventRect *rect, U16 rowIndex)
{
  if (!rect->NeedsRecalc())
    return 0;
  if (mColumn.GetWidth() >= kMaxLayoutWidth)
    return 0;
  const RectList &row = GetRowList(rowIndex);
  const S16 slot = (S16)SlotWidth(rect);
  const U16 subColumns = rect->GetSubColumns() ? rect->GetSubColumns() : 1;
  S16 left = (S16)mColumn.GetLeft();
  S16 right = (S16)(subColumns * slot + mColumn.GetLeft());
  auto placed = [rect](const VRX_EventRect *o) { return o != rect && !o->NeedsRecalc() && Overlap(rect, o); };

  // Past every placed entry that covers left.
  VRX_EventRect *blocker = nullptr;
  size_t blockerAt = 0;
  for (size_t i = 0; i < row.size();) {
    VRX_EventRect *o = row[i];
    if (placed(o) && o->GetBounds().GetLeft() <= left && left < o->GetBounds().GetRight()) {
      left = (S16)o->GetBounds().GetRight();
      blocker = o;
      blockerAt = i;
      if (left == right)
        break;
      i = 0;
      continue;
    }
    i++;
  }

  if (right - left > slot) {
    // Room for more than one slot: widen up to the next placed entry.
    for (VRX_EventRect *o : row) {
      S32 oLeft = o->GetBounds().GetLeft();
      if (!placed(o) || !(left < oLeft && oLeft < right))
        continue;
      if (mOverflow)
        right = (S16)(left + slot);
      else if (!mRecalcPass)
        right = (S16)oLeft;
      else
        right = IsLastRecalc(rect, rowIndex) ? (S16)oLeft : (S16)(left + slot);
    }
  } else if (left >= right) {
    // No room: the blocker gives up all but one slot.
    if (!blocker) {
      left = (S16)mColumn.GetLeft();
      right = (S16)(left + slot);
    } else {
      blocker->Bounds().SetRight(blocker->GetBounds().GetLeft() + slot);
      left = (S16)blocker->GetBounds().GetRight();
      if (left < right) {
        for (size_t i = blockerAt + 1; i < row.size(); i++)
          if (placed(row[i]) && row[i]->GetBounds().GetRight() == right)
            row[i]->Bounds().SetRight(row[i]->GetBounds().GetLeft() + slot);
      } else {
        mRecalcPass = 1;
        const U32 rowStart = RowToTime(rowIndex);
        for (VRX_EventRect *o : row) {
          if (o == rect || !Overlap(rect, o))
            continue;
          if (o->GetStart() < rowStart)
            o->Bounds().SetRight(o->GetBounds().GetLeft() + slot);
          else
            o->SetRecalc(1);
        }
        return 1;
      }
    }
  }
  rect->Bounds().SetLeftRight(left, right);
  rect->SetRecalc(0);
  return 0;
}

void VRX_ScheduleColumn::PlaceRemaining(U16 rowIndex)
{
  const RectList &row = GetRowList(rowIndex);
  for (VRX_EventRect *rect : row) {
    if (!rect->NeedsRecalc())
      continue;
    const S32 slot = SlotWidth(rect);
    const U16 subColumns = rect->GetSubColumns() ? rect->GetSubColumns() : 1;
    S32 left = mColumn.GetLeft();
    for (U16 k = 0; k < subColumns; k++) {
      S32 l = mColumn.GetLeft() + k * slot;
      bool taken = false;
      for (VRX_EventRect *o : row)
        if (o != rect && !o->NeedsRecalc() && Overlap(rect, o) && o->GetBounds().GetLeft() < l + slot &&
            l < o->GetBounds().GetRight())
          taken = true;
      if (!taken) {
        left = l;
        break;
      }
    }
    rect->Bounds().SetLeftRight((S16)left, (S16)(left + slot));
    rect->SetRecalc(0);
  }
}

void VRX_ScheduleColumn::CalcEventsFlaggedLeftAndRight()
{
  for (U32 r = 0; r < mRows.size(); r++) {
    const RectList &row = mRows[r];
    mRecalcPass = 0;
    const size_t bound = (size_t)mRestartBound * (row.size() + 1);
    size_t restarts = 0;
    for (size_t i = 0; i < row.size();) {
      if (CalcEventLeftAndRight(row[i], (U16)r) == 1) {
        mRestarts++;
        if (++restarts > bound) {
          PlaceRemaining((U16)r);
          mBoundedRows++;
          break;
        }
        i = 0;
        continue;
      }
      i++;
    }
  }
  mRecalcPass = 0;
  CheckForOverlap();
}

void VRX_ScheduleColumn::CheckForOverlap()
{
  if (!mOverflow)
    return;
  const S32 columnRight = mColumn.GetRight();
  for (VRX_EventRect *r : mMaster) {
    S32 right = r->GetBounds().GetRight();
    if (right <= columnRight)
      continue;
    S32 shift = right - columnRight + 1;
    S32 left = r->GetBounds().GetLeft() - shift;
    right -= shift;
    if (left < 0)
      left = right - mMinSlotWidth;
    r->Bounds().SetLeftRight(left, right);
  }
  mOverflow = 0;
}
