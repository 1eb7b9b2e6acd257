#include "VRX_ImportBase.h"

#include "VRX_TicTac.h"

int VRX_ImportBase::InputEntries()
{
  VRX_TicTac busy;
  busy.StartNow();
  if (!OpenConnection()) return 0;
  busy.Next();
  int ok = ReadEntries();
  if (ok) {
    busy.Next();
    ok = FilterEntries();
  }
  if (ok) {
    busy.Next();
    ok = CreateEntries();
  }
  busy.Next();
  CloseConnection();
  return ok;
}

void VRX_ImportBase::FilterEventsForTimeRange(U32 from, U32 to)
{
  for (U32 i = 0; i < mEventCount; i++)
    if (!IsEventInTimeRange(i, from, to)) SelectEvent(i, 0);
}

void VRX_ImportBase::FilterTasksForTimeRange(U32 from, U32 to)
{
  for (U32 i = 0; i < mTaskCount; i++)
    if (!IsTaskInTimeRange(i, from, to)) SelectTask(i, 0);
}

void VRX_ImportBase::FilterOutAllEvents()
{
  for (U32 i = 0; i < mEventCount; i++) SelectEvent(i, 0);
}

void VRX_ImportBase::FilterOutAllTasks()
{
  for (U32 i = 0; i < mTaskCount; i++) SelectTask(i, 0);
}

U32 VRX_ImportBase::CountSelectedEvents() const
{
  U32 n = 0;
  for (U32 i = 0; i < mEventCount; i++)
    if (IsEventSelected(i)) n++;
  return n;
}

U32 VRX_ImportBase::CountSelectedTasks() const
{
  U32 n = 0;
  for (U32 i = 0; i < mTaskCount; i++)
    if (IsTaskSelected(i)) n++;
  return n;
}
