/* The agenda window's context menu and its New Task. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CAgendaWindow.h"

#include "CAgendaObject.h"
#include "CCommandHooks.h"
#include "CMenu.h"
#include "CPopupMenu.h"
#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Task.h"

namespace {
bool SameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}
}  // namespace

void CAgendaWindow::HandlePopup(XButtonEvent *event)
{
  CPopupMenu *menu = GetPopupMenu();
  if (!menu || !event || !CanPopupMenu())
    return;
  CAgendaObject *selection = GetSelection();
  const bool person = IsPersonSignedIn();
  const bool dateValid = mCurrentFrame && MV_DateValid(mCurrentFrame->GetFocusDate());
  // An empty place: the new entries (and the views) only.
  auto emptyPlace = [&](CPopupMenu::PopupMenuType type) {
    menu->SetCurrentView(mViewType);
    menu->SetEmpty();
    menu->SetPopupMenu(type);
    menu->CanCreateEvents(mCanBook && dateValid && person);
    menu->CanCreateTasks(mCanCreateTasks && person);
    menu->SetManage(0, 0, 0, 0);
    menu->show(event);
  };
  if (!selection) {
    CPopupMenu::PopupMenuType type = CPopupMenu::kAgenda;
    if (mFocusArea == 2)
      type = CPopupMenu::kIntray;
    else if (mFocusArea == kFocusNotes)
      type = CPopupMenu::kNoteList;
    else if (mFocusArea == 4)
      type = CPopupMenu::kTasks;
    emptyPlace(type);
    return;
  }
  menu->SetCurrentView(mViewType);
  menu->SetMultipleSelection(selection->IsMultipleSelection());
  VRX_Database &db = GetDatabaseRef();
  VRX_SharedData *cache = db.GetSharedData();
  if (selection->IsTaskObject()) {
    VRX_Task *task = selection->GetSelectedTask();
    if (!task || !cache || !mCurrentFrame)
      return;
    menu->SetPopupMenu(CPopupMenu::kTasks);
    menu->SetSensitive(selection, 0);
    menu->SetMenuTask(selection->CanCompleted(), !selection->IsUncompleted(), !selection->IsCompleted());
    menu->ShowTask(event, task,
                   task->GetPermissions(*cache, mCurrentFrame->GetWorkingItemId(), mCurrentFrame->GetItemId()));
    return;
  }
  VRX_Event *entry = selection->GetSelectedEvent();
  if (!entry) {
    if (mFocusArea == kFocusTimeGrid)
      emptyPlace(CPopupMenu::kAgenda);
    return;
  }
  if (!cache || !mCurrentFrame)
    return;
  const int permission = entry->GetPermissions(*cache, mCurrentFrame->GetWorkingItemId(), mCurrentFrame->GetItemId(),
                                               mCurrentFrame->GetHolidayRight());
  const bool replies = permission > 2 && SameItem(mCurrentFrame->GetWorkingItemId(), GetContextItemId());
  const OVIAPI_Event *record = nullptr;
  entry->GetPtr(record);
  // While an event window shows the entry, its own menus act on it.
  if (VRX_GetAgendaServices().IsEventEditorOpen(record->xEventId, record->xOwner, mCurrentFrame->GetWorkingItemId(),
                                                mCurrentFrame->GetItemId()))
    return;
  menu->SetPopupMenu(mViewType == VRD_VIEW_MONTH ? CPopupMenu::kNoteList : CPopupMenu::kAgenda);
  menu->SetSensitive(selection, replies ? 1 : 0);
  menu->HideCreate();
  menu->HideChangeView();
  menu->ShowEvent(event, entry, permission);
}

void CAgendaWindow::CreateTask()
{
  if (!mCurrentFrame || !MV_DateValid(mCurrentFrame->GetFocusDate()))
    return;
  U32 start = 0, end = 0;
  mCurrentFrame->CalculateNewTaskTimes(start, end);
  CMenu::GetHooks().CreateTask(baseWidget(), start, end);
}
