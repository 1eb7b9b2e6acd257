/* The day view (one column) and the week view (one column per day). */
#include "VRX_AgendaView.h"

VRX_DayView::VRX_DayView(VRX_AgendaFrame &frame, U16 minSlotWidth) : VRX_AgendaView(frame, minSlotWidth)
{
  mShowsEvents = 1;
}

VRX_ScheduleColumn *VRX_DayView::FindSchedColForEvent(VRX_Event *event, int, U32, U32, int &more)
{
  more = 0;
  if (!IsFramesAttendee(event) || mColumns.empty())
    return nullptr;
  return mColumns[0];
}

VRX_WeekView::VRX_WeekView(VRX_AgendaFrame &frame, U16 minSlotWidth) : VRX_AgendaView(frame, minSlotWidth)
{
  mShowsEvents = 1;
}

VRX_ScheduleColumn *VRX_WeekView::FindSchedColForEvent(VRX_Event *event, int second, U32 start, U32 end, int &more)
{
  more = 0;
  if (!IsFramesAttendee(event))
    return nullptr;
  // Pass n takes the entry's n-th day column; more while a later one follows.
  VRX_ScheduleColumn *found = nullptr;
  int index = 0;
  for (VRX_ScheduleColumn *c : mColumns) {
    if (!c || !c->IsInRange(start, end))
      continue;
    if (found) {
      more = 1;
      break;
    }
    if (index++ == second)
      found = c;
  }
  return found;
}
