/* The rows of the Motif note lists: their agenda-object part. */
#include "VRX_Database.h"

#include "CNoteListData.h"

#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_Event.h"
#include "VRX_NoteListBox.h"

namespace {
enum { kMsgDeselected = 22, kMsgReleased = 38 };

bool SameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

/* Clears the list's selection when it is the row's; whether it was. */
bool DropSelectionOf(VRX_NoteListBox &list, const VRX_NoteListData *row)
{
  if (!list.HasSelection() || list.GetSelectedData() != row)
    return false;
  list.ClearCurrentSelection();
  return true;
}
}  // namespace

CAgendaObject *AgendaObjectOf(VRX_NoteListData *row) { return dynamic_cast<CAgendaObject *>(row); }

// ---- event rows ----

CNoteListEventData::CNoteListEventData(VRX_NoteListBox &list, int upcoming, VRX_Event *event, Widget parent,
                                       CBroadcaster *broadcaster, int level)
    : CAgendaObject(), VRX_NoteListEventData(list, upcoming, event, level), mParent(parent),
      mBroadcaster(broadcaster)
{
  VRX_AgendaServices &services = VRX_GetAgendaServices();
  const bool holiday = IsHoliday();
  bool own = false;
  if (event && list.GetFrame()) {
    const OVIAPI_Event *record = nullptr;
    event->GetPtr(record);
    own = SameItem(list.GetFrame()->GetWorkingItemId(), record->xOwner) ||
          SameItem(list.GetItemId(), record->xOwner);
  }
  mCanDelete = !upcoming && IsEditable() && !holiday;
  mCanDuplicate = !holiday && IsFullyViewable() && own && services.CanOperateOnEntry();
  mCanOpen = IsFullyViewable();
  mCanPrint = IsFullyViewable() && services.CanPrintEntry();
  mCanReschedule = IsEditable() && !holiday && services.CanOperateOnEntry();
}

void CNoteListEventData::CmdDelete() { mListBox.DeleteSelectedEntry(0); }
int CNoteListEventData::CanCopy() { return WithClipboard(CAgendaObject::CanCopy()); }
int CNoteListEventData::CanCut() { return WithClipboard(CAgendaObject::CanCut()); }

void CNoteListEventData::CmdOpen()
{
  if (mBroadcaster)
    mBroadcaster->BroadcastMessage(kMsgDeselected, nullptr);
  Open();
}

void CNoteListEventData::LoseFocus()
{
  if (DropSelectionOf(mListBox, this) && mBroadcaster)
    mBroadcaster->BroadcastMessage(kMsgReleased, nullptr);
}

void CNoteListEventData::OpenOperateOnNoteDialog(OVIAPI_xInstanceId instance, int duplicate)
{
  VRX_GetAgendaServices().OperateOnNote(instance, duplicate ? 0 : 1, mBroadcaster);
}

void CNoteListEventData::OpenOperateOnEntryDialog(OVIAPI_xInstanceId instance, int duplicate)
{
  VRX_GetAgendaServices().OperateOnEntry(instance, duplicate ? 0 : 1, mBroadcaster);
}

// ---- task rows ----

CNoteListTaskData::CNoteListTaskData(VRX_NoteListBox &list, VRX_Task *task, int due, Widget parent,
                                     CBroadcaster *broadcaster, int level)
    : CAgendaObject(), VRX_NoteListTaskData(list, task, due, level), mParent(parent), mBroadcaster(broadcaster)
{
  mCanOpen = 1;
  mCanPrint = 0;   // no print dialog for tasks yet
}

void CNoteListTaskData::CmdDelete() {}
int CNoteListTaskData::CanCopy() { return WithClipboard(CAgendaObject::CanCopy()); }
int CNoteListTaskData::CanCut() { return WithClipboard(CAgendaObject::CanCut()); }

void CNoteListTaskData::CmdOpen()
{
  if (mBroadcaster)
    mBroadcaster->BroadcastMessage(kMsgDeselected, nullptr);
  Open();
}

void CNoteListTaskData::LoseFocus() { DropSelectionOf(mListBox, this); }

int CNoteListTaskData::OpenTask(const OVIAPI_xTaskId &task, int readOnly)
{
  return VRX_GetAgendaServices().OpenTask(task, readOnly) ? 1 : 0;
}
