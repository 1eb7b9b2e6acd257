/* The time-grid view's hit tests, coordinate conversions, scrolling and
** searches. */
#include "VRX_AgendaView.h"

#include <algorithm>

bool VRX_AgendaView::FindScreenColumn(S32 x, U16 &index) const
{
  for (U16 i = 0; i < mAgendaFrame.GetColumnsMade(); i++) {
    const VRX_Column &c = mAgendaFrame.GetColumn(i);
    if (c.GetLeft() <= x && x < c.GetRight()) {
      index = i;
      return true;
    }
  }
  return false;
}

bool VRX_AgendaView::FindColAndRow(S32 x, S32 y, U16 &column, U16 &row, int clamp) const
{
  const bool found = FindScreenColumn(x, column);
  const bool inside = mTransform.GetStartPixel() <= y && y < mTransform.GetEndPixel();
  if (clamp || !found || inside)
    row = mTransform.PixelToRow(y, clamp);
  return found && (clamp || inside);
}

VRX_ScheduleColumn *VRX_AgendaView::FindSchedColumn(S32 x, S32 y) const
{
  if (y < mTransform.GetStartPixel() || y >= mTransform.GetEndPixel())
    return nullptr;
  U16 index = 0;
  if (!FindScreenColumn(x, index))
    return nullptr;
  return GetSchedColumn(index);
}

U32 VRX_AgendaView::ColAndRowToTime(U16 column, U16 row) const
{
  const VRX_ScheduleColumn *c = GetSchedColumn(column);
  U32 base = c ? c->GetStartTime() : mTransform.GetStartTime();
  return mTransform.RowToTime(row) - mTransform.GetStartTime() + base;
}

void VRX_AgendaView::ColAndRowsToTimeAndDuration(U16 column, U16 firstRow, U16 endRow, U32 &time,
                                                 U32 &duration) const
{
  time = ColAndRowToTime(column, firstRow);
  duration = mTransform.GetRowDuration() * (U32)(endRow - firstRow);
}

void VRX_AgendaView::ColsAndRowsToRect(U16 firstColumn, U16 endColumn, U16 firstRow, U16 endRow,
                                       VRX_Rect &rect) const
{
  const VRX_Column &first = mAgendaFrame.GetColumn(firstColumn);
  const VRX_Column &last = mAgendaFrame.GetColumn((U16)(endColumn - 1));
  rect.SetRect(first.GetLeft(), mTransform.RowToPixel(firstRow), last.GetRight(),
               mTransform.RowToPixel((U16)(endRow - 1)) + mTransform.GetRowHeight());
}

void VRX_AgendaView::SchedColToRect(const VRX_ScheduleColumn *column, VRX_Rect &rect) const
{
  rect.SetRect(column->GetColumn().GetLeft(), mTransform.GetStartPixel(), column->GetColumn().GetRight(),
               mTransform.GetStartPixel() + mTransform.GetTotalHeight());
}

void VRX_AgendaView::ColToXItemId(U16 column, OVIAPI_xItemId &item) const
{
  if (const VRX_ScheduleColumn *c = GetSchedColumn(column))
    item = c->GetItemId();
}

void VRX_AgendaView::GetScreenRowInfo(S32 &startPixel, S32 &rowHeight) const
{
  startPixel = mTransform.GetStartPixel();
  rowHeight = mTransform.GetRowHeight();
}

void VRX_AgendaView::SetScrollLocalTime(U32 time)
{
  SetScrollYPixel(mTransform.TimeToPixel(time, 1));
}

U32 VRX_AgendaView::GetScrollLocalTime()
{
  return mTransform.PixelToTime(GetScrollYPixel(), 1);
}

void VRX_AgendaView::ScrollToTimePrefs()
{
  SetScrollLocalTime(mTransform.GetStartTime() + mVisibleDayStart);
}

void VRX_AgendaView::CheckMoreToSee(S32 top, S32 bottom, int &above, int &below) const
{
  above = 0;
  below = 0;
  const U32 t1 = mTransform.PixelToTime(top, 1) - mTransform.GetStartTime();
  const U32 t2 = mTransform.PixelToTime(bottom, 1) - mTransform.GetStartTime();
  for (const VRX_ScheduleColumn *c : mColumns) {
    if (!c || (c->GetFirstStart() == 0 && c->GetLatestEnd() == 0))
      continue;
    if (c->GetFirstStart() < t1)
      above = 1;
    if (t2 < c->GetLatestEnd())
      below = 1;
  }
}

VRX_EventRect *VRX_AgendaView::FindEventRect(VRX_Event *event) const
{
  for (const VRX_ScheduleColumn *c : mColumns)
    if (VRX_EventRect *r = c ? c->FindEvent(event) : nullptr)
      return r;
  return nullptr;
}

bool VRX_AgendaView::FindEventColumn(const VRX_EventRect *rect, VRX_ScheduleColumn *&column) const
{
  for (VRX_ScheduleColumn *c : mColumns)
    if (c && c->Holds(rect)) {
      column = c;
      return true;
    }
  column = nullptr;
  return false;
}

bool VRX_AgendaView::FindNextColumn(VRX_ScheduleColumn *&column, int forward) const
{
  if (mColumns.empty()) {
    column = nullptr;
    return false;
  }
  if (!column) {
    column = forward ? mColumns.front() : mColumns.back();
    return true;
  }
  auto it = std::find(mColumns.begin(), mColumns.end(), column);
  if (it == mColumns.end() || (forward && it + 1 == mColumns.end()) || (!forward && it == mColumns.begin())) {
    column = nullptr;
    return false;
  }
  column = forward ? *(it + 1) : *(it - 1);
  return true;
}

bool VRX_AgendaView::FindNextEvent(VRX_ScheduleColumn *&column, VRX_EventRect *&rect, int forward) const
{
  if (!column) {
    FindNextColumn(column, forward);
    rect = nullptr;
  }
  while (column) {
    rect = column->FindNextEvent(rect, forward);
    if (rect)
      return true;
    FindNextColumn(column, forward);
  }
  rect = nullptr;
  return false;
}
