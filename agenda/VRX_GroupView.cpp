/* The group view's member columns and its busy-time column. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "VRX_GroupView.h"

#include <cstring>

#include "VRX_Event.h"
#include "VRX_GenPrefs.h"
#include "VRX_GroupFrame.h"
#include "VRX_ScheduleColumn.h"

VRX_GroupView::VRX_GroupView(VRX_GroupFrame &frame, U16 minSlotWidth)
    : VRX_AgendaView(frame, minSlotWidth), mGroupFrame(frame)
{
  mShowsEvents = 1;
}

VRX_GroupView::VRX_GroupView(VRX_AgendaFrame &frame, U16 minSlotWidth)
    : VRX_GroupView(static_cast<VRX_GroupFrame &>(frame), minSlotWidth)
{
}

VRX_GroupView::~VRX_GroupView() { DeleteBusyTimeColumn(); }

bool VRX_GroupView::IsDeclined(VRX_Event *event)
{
  const OVIAPI_EventAttendance *a = nullptr;
  event->GetPtr(a);
  return a->Confirmed && !a->Attending;
}

void VRX_GroupView::InitBusyTimeColumn()
{
  DeleteBusyTimeColumn();
  mBusyTimeColumn.reset(new VRX_BusyTimeColumn(mGroupFrame.GetBusyColumn(), mTransform));
}

void VRX_GroupView::CreateSchedColumns()
{
  InitSchedColumns();
  InitBusyTimeColumn();
  VRX_Database &db = mGroupFrame.GetDatabase();
  const std::vector<OVIAPI_xItemId> &order = mGroupFrame.GetMemberOrder();
  for (U16 i = 0; i < order.size() && i < mColumns.size(); i++) {
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    VRX_XItemMap members(mGroupFrame.GetMembers());
    if (!members.Lookup(order[i], item))
      db.GetItemById(order[i], item);
    VRX_String title, shortTitle, shortest;
    VRX_GenPrefs::FormatItemGivenNameInitialsSurName(item, db, title);
    shortTitle = item.Type == 2 ? item.X400_Name.SurName : item.ResourceName;
    VRX_GenPrefs::FormatItemShortName(item, shortest);
    AddSchedColumn(i, order[i], 0, title, shortTitle, shortest);
  }
}

VRX_ScheduleColumn *VRX_GroupView::FindSchedColForEvent(VRX_Event *event, int, U32, U32, int &more)
{
  more = 0;
  for (VRX_ScheduleColumn *c : mColumns) {
    if (!c)
      continue;
    const OVIAPI_xItemId item = c->GetItemId();
    if (event->IsAttendee(&item))
      return c;
  }
  return nullptr;
}

VRX_EventRect *VRX_GroupView::AddToSchedCol(VRX_Event *event, VRX_ScheduleColumn *column, U32 start,
                                            VRD_EVENTPERMS permissions)
{
  VRX_EventRect *rect = column->InsertInMasterList(event, start, permissions);
  if (mBusyTimeColumn && !IsDeclined(event))
    mBusyTimeColumn->Add(event, event->GetStartTime());
  return rect;
}

void VRX_GroupView::AddModToSchedCol(VRX_Event *event, VRX_ScheduleColumn *column, U32 start, U32, U32 opcode,
                                     VRD_EVENTPERMS permissions, VRX_EventRect *&rect)
{
  if (IsDeclined(event))
    return;
  column->AddModification(event, start, opcode, permissions, rect);
  // The entry's former points go first, so a moved or re-announced entry is busy once, at its new time.
  if (mBusyTimeColumn && (opcode & (0x0001 | 0x1000))) {
    mBusyTimeColumn->Delete(event);
    mBusyTimeColumn->AddMod(event, event->GetStartTime(), permissions);
  }
}

VRX_EventRect *VRX_GroupView::RemoveFromSchedCol(VRX_Event *event, VRX_ScheduleColumn *column)
{
  VRX_EventRect *rect = VRX_AgendaView::RemoveFromSchedCol(event, column);
  if (mBusyTimeColumn)
    mBusyTimeColumn->Delete(event);
  return rect;
}

bool VRX_GroupView::ChangeUserList(const VRX_XItemMap &members, const std::vector<OVIAPI_xItemId> &order)
{
  const std::vector<OVIAPI_xItemId> &old = mGroupFrame.GetMemberOrder();
  auto contains = [](const std::vector<OVIAPI_xItemId> &v, const OVIAPI_xItemId &id) {
    for (const OVIAPI_xItemId &x : v)
      if (x.ItemId == id.ItemId && x.NodeId == id.NodeId)
        return true;
    return false;
  };
  bool added = false, removed = false;
  for (const OVIAPI_xItemId &id : order)
    added = added || !contains(old, id);
  for (const OVIAPI_xItemId &id : old)
    removed = removed || !contains(order, id);
  if (!added && !removed)
    return false;
  mGroupFrame.UserListChanged(members, order);
  CreateSchedColumns();
  mGroupFrame.Download(0);
  AddDownloadedToMasterLists();
  SyncMasterAndRowLists();
  if (added) {
    mSkipNextRefresh = 1;
    if (VRX_SharedData *cache = mGroupFrame.GetSharedData())
      cache->GlobalRefresh();
  }
  return true;
}
