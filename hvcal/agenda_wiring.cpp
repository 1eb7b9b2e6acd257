/* hvcal's agenda wiring: the services the time grids and note lists ask for, the command
** hooks that make the windows, the context menus' summary popup and the day's task lists. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CAgendaCommands.h"
#include "CAgendaPopupHooks.h"
#include "CAddressBookDialogs.h"
#include "CAgendaWindow.h"
#include "CApplication.h"
#include "CDayTaskList.h"
#include "CEventEditorMgr.h"
#include "CEventWindowPopup.h"
#include "CIntrayWindow.h"
#include "CMailMessage.h"
#include "CMenu.h"
#include "CMultiDelete.h"
#include "CNewEntriesFrame.h"
#include "CNoteListDrop.h"
#include "COffline.h"
#include "COperateOnEntry.h"
#include "COperateOnNote.h"
#include "CPopupOwner.h"
#include "CPrintHooks.h"
#include "CReminderFrame.h"
#include "CTaskDialog.h"
#include "CTaskWindow.h"
#include "VRX_AgendaServices.h"
#include "VRX_EditorUi.h"
#include "VRX_EventWindowDialogs.h"
#include "VRX_Except.h"
#include "VRX_PagesToPrint.h"

#include <cstring>
#include <memory>

namespace {

/* What the time grids and note lists ask of the event editor (whether an
** entry is open in an event window, opening one), of the entry operations
** (reschedule, duplicate, the mail to the attendees) and of the task
** dialog. */
class HvcalAgendaServices : public VRX_AgendaServices {
public:
  bool IsEventEditorOpen(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner, const OVIAPI_xItemId &working,
                         const OVIAPI_xItemId &agenda) override
  {
    VRX_Event_Editor_Mgr *editors = VRX_Event_Editor_Mgr::s_Event_Editor_Mgr;
    return editors && editors->IsOpen(event, owner, working, agenda, nullptr);
  }
  bool OpenEventEditor(VRX_Database &db, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId &owner,
                       const OVIAPI_xItemId &working, const OVIAPI_xItemId &calendar, S32 permissions,
                       const VRX_String *title, U16 kind, U32 start, U32 duration, VRX_XItemMap *attendees) override
  {
    VRX_Event_Editor_Mgr *editors = VRX_Event_Editor_Mgr::s_Event_Editor_Mgr;
    if (!editors)
      return false;
    OVIAPI_xInstanceId none;
    memset(&none, 0, sizeof none);
    HLIST list = attendees ? attendees->DoGetList() : nullptr;
    editors->Display(&db, instance ? *instance : none, owner, working, calendar, (VRD_EVENTPERMS)permissions, title,
                     kind, start, duration, list ? &list : nullptr);
    return true;
  }
  int ConfirmDelete(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen) override
  {
    return CMultiDelete::Display(CApplication::GetAppShell(), instance, &chosen, 0);
  }
  void DeleteInstSet(VRX_Database &db, VRX_XEvInstSet &instances) override
  {
    VRX_MultiDeleteDialog::DeleteInstSet(db, instances);
  }
  bool CanOperateOnEntry() override { return true; }
  void OperateOnEntry(const OVIAPI_xInstanceId &instance, int mode) override
  {
    COperateOnEntry::Display(CApplication::GetAppShell(), nullptr, instance,
                             mode == 1 ? COperateOnEntry::eMove : COperateOnEntry::eDuplicate);
  }
  void OperateOnEntry(const OVIAPI_xInstanceId &instance, int mode, CBroadcaster *caller) override
  {
    COperateOnEntry::Display(CWindowCore::GetCurrentShell(), caller, instance,
                             mode == 1 ? COperateOnEntry::eMove : COperateOnEntry::eDuplicate);
  }
  void OperateOnNote(const OVIAPI_xInstanceId &instance, int mode, CBroadcaster *caller) override
  {
    COperateOnNote::Display(CWindowCore::GetCurrentShell(), caller, instance,
                            mode == 1 ? COperateOnNote::eMove : COperateOnNote::eCopy);
  }
  bool CanMailAttendees() override { return true; }
  void MailAttendees(U32 action, U16 classCode, const OVIAPI_xEvendId &event,
                     const OVIAPI_xInstanceId *instance) override
  {
    VRX_String caption;
    const U32 flags = VRX_GetEventWindowDialogs().MailCaptionAndFlags((int)action, classCode, instance != nullptr,
                                                                      caption);
    CMailMessage::Display(CWindowCore::GetCurrentShell(), &event, instance, caption, flags);
  }
  bool OpenTask(const OVIAPI_xTaskId &task, int readOnly) override
  {
    OVIAPI_xTaskId id = task;
    CTaskDialog::Display(CWindowCore::GetCurrentShell(), readOnly ? eTaskView : eTaskEdit, id, 0, 0);
    return true;
  }
  bool CanPrintEntry() override { return true; }
  void PrintEntry(const OVIAPI_xInstanceId &instance) override { CPrintHooks::PrintEntry(instance); }
  bool CanPrintPages() override { return true; }
  void PrintPages(VRX_PagesToPrint &pages, const VRX_String &fileName) override
  {
    CPrintHooks::PrintPages(pages, fileName);
  }
  bool CanPrintAgenda() override { return true; }
  void PrintAgenda(VRX_PagesToPrint &pages, const VRX_String &fileName) override
  {
    CPrintHooks::PrintAgenda(pages, fileName);
  }
};

/* The agenda windows (the agenda's own hooks), the in-tray window, the
** reminder frame and the new-entries watcher of the signed-in user (made by
** the window restore after the sign-in; none without a session) and the
** task dialog of the New Task command. */
class HvcalCommandHooks : public CAgendaCommandHooks {
public:
  // Work Off Line / Work On Line and the download offered at exit.
  int CanSwitchConnection() override { return COffline::CanSwitchConnection(); }
  void SwitchConnectionState(VRX_Database &database, int toOffline) override
  {
    COffline::SwitchConnectionState(database, toOffline);
  }
  void GetLSTOwner(VRX_Database &database, OVIAPI_xItemId &owner, VRX_String &host, VRX_String &name) override
  {
    COffline::GetLSTOwner(database, owner, name, host);
  }
  void DownloadLSTOnExit(VRX_Database &database) override { COffline::DownloadLSTOnExit(database); }
  int CanMakeWindow(VRD_VIEW_TYPE viewType) override
  {
    return viewType == VRD_VIEW_INTRAY || viewType == VRD_VIEW_TASKS || viewType == VRD_VIEW_ADDRESS_BOOK
               ? 1
               : CAgendaCommandHooks::CanMakeWindow(viewType);
  }
  CWindow *NewWindow(const CWindowRequest &request) override
  {
    if (request.viewType == VRD_VIEW_ADDRESS_BOOK) return CAddressBookDialogs::RestoreWindow(request);
    if (request.viewType != VRD_VIEW_INTRAY && request.viewType != VRD_VIEW_TASKS)
      return CAgendaCommandHooks::NewWindow(request);
    if (!VRX_Database::sDB || VRX_Database::sDB->GetState() < 3) return nullptr;
    try {
      if (request.viewType == VRD_VIEW_TASKS)
        return new CTaskWindow("CTaskWindow", request.item, request.workMode, request.iconic, request.show,
                               request.geometry, request.userData1, request.userData2);
      return new CIntrayWindow("CIntrayWindow", request.iconic, request.show, request.geometry);
    } catch (int thrown) {
      VRX_Except::UnexpectedException("hvcal", 2, thrown);
      return nullptr;
    }
  }
  VRX_DataFrame *NewNewEntriesFrame(VRX_Database &database, const OVIAPI_xItemId &user) override
  {
    if (database.GetState() < 3) return nullptr;
    std::unique_ptr<CNewEntriesFrame> frame(new CNewEntriesFrame(database, user));
    try {
      frame->Initialise();
      frame->CheckNow();
    } catch (int thrown) {
      VRX_Except::UnexpectedException("hvcal", 3, thrown);
    }
    return frame.release();
  }
  void CheckNewEntries() override
  {
    try {
      VRX_NewEntriesView::CheckNow();
    } catch (int thrown) {
      VRX_Except::UnexpectedException("hvcal", 4, thrown);
    }
  }
  VRX_DataFrame *NewReminderFrame(VRX_Database &database, const OVIAPI_xItemId &user) override
  {
    if (database.GetState() < 3) return nullptr;
    std::unique_ptr<CReminderFrame> frame(new CReminderFrame(database, user));
    try {
      frame->Initialise();
    } catch (int thrown) {
      // Reminders that cannot be read are reported; the windows still open.
      VRX_Except::UnexpectedException("hvcal", 1, thrown);
      return nullptr;
    }
    return frame.release();
  }
  void RestartReminderTimer(VRX_DataFrame *frame) override
  {
    if (auto *reminders = dynamic_cast<CReminderFrame *>(frame)) reminders->RestartReminderTimer();
  }
  void KillReminderTimer(VRX_DataFrame *frame) override
  {
    if (auto *reminders = dynamic_cast<CReminderFrame *>(frame)) reminders->KillReminderTimer();
  }
  void CreateTask(Widget parent, U32 start, U32 due) override
  {
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    CTaskDialog::Display(parent, eTaskNew, id, start, due);
  }
};

/* The agenda's part of the context menus, and the summary popup of the
** entry under the pointer (Ctrl and button 3). */
class HvcalPopupHooks : public CAgendaPopupHooks {
public:
  CEventWindowPopup *ShowEventPopup(Widget parent, XButtonEvent *event, VRX_Event *entry) override
  {
    CEventWindowPopup *popup = nullptr;
    CEventWindowPopup::Display(parent, entry, event, &popup);
    return popup;
  }
  void PopDownEventPopup(CEventWindowPopup *popup) override
  {
    // The popup may have gone at its own release already.
    if (popup && popup == CEventWindowPopup::Shown()) popup->PopDown();
  }
};

HvcalAgendaServices sAgendaServices;
HvcalCommandHooks sCommandHooks;
HvcalPopupHooks sPopupHooks;
CDayTaskLists sDayTaskLists;

}  // namespace

void InstallAgendaWiring()
{
  VRX_SetAgendaServices(&sAgendaServices);
  // The command hooks first: the commands installed after them ask them what exists.
  CMenu::SetHooks(&sCommandHooks);
  CAgendaCommands::Install();
  CNoteListDrop::Install();
  SetDayTaskPaneHook(&sDayTaskLists);
  // Replaces the agenda's own popup hooks with the same plus the summary popup.
  CPopupOwner::SetHooks(&sPopupHooks);
}
