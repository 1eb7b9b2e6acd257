/* hvcal: the Harvelin Calendar client.
**
** Prepares the toolkit with the built-in resource lines, registers the
** converters, makes the application object and runs it. Exit code 0 for a
** normal end, 1 for a failure (an escaped exception, a failed start-up). */
#include "VRX_Database.h"

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <Xm/RepType.h>
#include <Xm/Xm.h>

#include <cstring>
#include <memory>

#include "BxConverters.h"
#include "CAccRights.h"
#include "CGenPrefs.h"
#include "CAddressBookDialogs.h"
#include "VRX_ABStoreLink.h"
#include "VRX_AdBookPrefs.h"
#include "VRX_Profile.h"
#include "CAgendaCommands.h"
#include "CNoteListDrop.h"
#include "CAgendaPopupHooks.h"
#include "CAgendaViewActions.h"
#include "CAgendaWindow.h"
#include "CAppHooks.h"
#include "CApplication.h"
#include "CChangePassword.h"
#include "CClipboard.h"
#include "CColorTable.h"
#include "CCommandHooks.h"
#include "CConflictDetails.h"
#include "CConflictDetailsHook.h"
#include "CConflictFound.h"
#include "CDayTaskList.h"
#include "CDatabase.h"
#include "CDatabaseHooks.h"
#include "CEventEditor.h"
#include "CEventEditorMgr.h"
#include "CEventWindow.h"
#include "CEventWindowAidDialogs.h"
#include "CEventWindowPopup.h"
#include "CEventWindowUi.h"
#include "CExportCommands.h"
#include "CImportCommands.h"
#include "CHelpUtils.h"
#include "CIntrayWindow.h"
#include "CMenu.h"
#include "CMailMessage.h"
#include "CMultiDelete.h"
#include "CNewEntriesFrame.h"
#include "COffline.h"
#include "COperateOnEntry.h"
#include "COperateOnNote.h"
#include "CPrintHooks.h"
#include "CReminderFrame.h"
#include "CRemoteUtils.h"
#include "CSearchCommands.h"
#include "CSearchOneChooser.h"
#include "CSelectNode.h"
#include "CSignIn.h"
#include "CSignInCommands.h"
#include "CSmallDialogCommands.h"
#include "CTaskDialog.h"
#include "CTaskWindow.h"
#include "VRX_AgendaServices.h"
#include "VRX_DataView.h"
#include "VRX_EditorUi.h"
#include "VRX_Except.h"
#include "VRX_SharedDataHooks.h"
#include "VRX_ShowUsersDlog.h"
#include "VRX_TicTac.h"
#include "CPrintStatus.h"
#include "CAddrBookPrint.h"
#include "CAddrBookTreeHooks.h"
#include "VRX_AddrBookFrame.h"
#include "VRX_AddrBookView.h"
#include "VRX_PagesToPrint.h"
#include "Xmt.h"
#include "CAgendaPrefs.h"
#include "CColorEntries.h"
#include "CDefPrefs.h"
#include "CIntrayPrefs.h"

namespace {

/* The start-up steps of the event editor (its registry), the command line,
** the help-viewer link and the sign-in dialog. */
class HvcalStartupHooks : public CAppStartupHooks {
public:
  void ProcessCommandLine(int argc, char **argv) override { CRemoteUtils::ProcessCommandLine(argc, argv); }
  int OfflineChangesWaiting(VRX_Database *database) override
  {
    return database ? COffline::OfflineChangesWaiting(*database) : 0;
  }
  CEventEditorMgr *CreateEventEditorRegistry() override { return new CEventEditorMgr; }
  Widget InitialiseHelp(Widget) override { return CHelpUtils::Initialise(); }
  int SignIn(Widget appShell, int &changedContext) override
  {
    const int signedIn = CSignIn::Display(appShell, changedContext);
    if (signedIn && VRX_Database::sDB) VRX_ABStoreLink::Connect(*VRX_Database::sDB);
    if (signedIn && CWindow::GetProfile()) VRX_AdBookPrefs::Read(*CWindow::GetProfile());
    return signedIn;
  }
  void TerminateHelp() override { CHelpUtils::Terminate(); }
  void RegisterActions(XtAppContext context) override
  {
    CAgendaViewAddAppActions(context);
    CClipboard::AddAppActions(context);
  }
  void OpenResourceAgenda(const OVIAPI_xItemId &item) override
  {
    CWindowRequest request = {VRD_VIEW_DAY, item, VRD_WORK_AS_SELF, 0, 1, {0, 0, 0, 0}, -1, -1, nullptr};
    CMenu::GetHooks().NewWindow(request);
  }
};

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
  // The generic print dialog until the agenda print dialog exists.
  bool CanPrintAgenda() override { return true; }
  void PrintAgenda(VRX_PagesToPrint &pages, const VRX_String &fileName) override
  {
    CPrintHooks::PrintPages(pages, fileName);
  }
};

/* The window-less editors of the off-line replay; the node chooser, the
** booking-conflict prompt and the password change. */
class HvcalDatabaseHooks : public CDatabaseHooks {
public:
  VRX_Event_Editor *NewEventEditor() override { return new CEventEditor; }
  int SelectNode(Widget parent, HLIST aliases, VRX_String &alias, U16 &nodeId) override
  {
    return CSelectNode::Display(parent, aliases, alias, nodeId);
  }
  int ConflictFound(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *lists,
                    unsigned long a, unsigned long b) override
  {
    return CConflictFound::Display(parent, database, instance, lists, a, b) ? 1 : 0;
  }
  int ChangePassword(Widget parent, int mode) override { return CChangePassword::Display(parent, mode); }
  // Off line: the checks before going off line, the upload and its dialogs.
  int CheckCanGoOffline(VRX_Database &database, int) override { return COffline::CheckCanGoOffline(database); }
  void Upload(U32 downloadAfter, U32 forceDownload) override { COffline::Upload(downloadAfter, forceDownload); }
  int UploadReconcile(Widget parent, VRX_String &a, VRX_String &b, VRX_String &c, VRX_String &d, U16 kind) override
  {
    return COffline::UploadReconcile(parent, a, b, c, d, kind);
  }
};

/* The "View..." of the booking-conflict prompt: the conflict details. */
class HvcalConflictDetails : public CConflictDetailsHook {
public:
  bool Display(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *people,
               unsigned long start, unsigned long duration) override
  {
    return CConflictDetails::Display(parent, database, instance, people, start, duration) != 0;
  }
};

/* The list of the users whose agendas a download could not reach. */
class HvcalUsersListHook : public VRX_UsersListHook {
public:
  void CCL_Display(VRX_Database &db, VRX_XItemSet &users, unsigned short titleId, unsigned short messageId) override
  {
    VRX_ShowUsersDlog::CCL_Display(db, users, titleId, messageId);
  }
};

/* The event window, the editor's notices to the data views and its busy
** cursor. */
class HvcalEditorUi : public CEventWindowUi {
public:
  void NotifyEditingEvent(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &viewWorking,
                          const OVIAPI_xItemId &viewCalendar, int editing) override
  {
    VRX_DataView::NotifyEditingEvent(event, viewWorking, viewCalendar, editing);
  }
  void SetBusy(int busy) override
  {
    // An outer guard of the windows owns the cursor.
    CApplication *app = CApplication::GetApp();
    if (app == nullptr || VRX_TicTac::Top() != nullptr || !VRX_TicTac::IsVisible()) return;
    if (busy)
      app->SetBusyCursor();
    else
      app->SetDefaultCursor();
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

HvcalStartupHooks sStartupHooks;
HvcalCommandHooks sCommandHooks;
HvcalDatabaseHooks sDatabaseHooks;
HvcalUsersListHook sUsersListHook;
HvcalEditorUi sEditorUi;
HvcalAgendaServices sAgendaServices;
HvcalConflictDetails sConflictDetails;
CEventWindowAidDialogs sEventWindowDialogs;
HvcalPopupHooks sPopupHooks;
CDayTaskLists sDayTaskLists;

/* The address-book list box's Print: the address-book print dialog over
** the view's selected entries. */
class HvcalAddrBookTreeHooks : public CAddrBookTreeHooks {
public:
  void PrintEntries(CAddrBookListBox &, VRX_AddrBookView &view) override
  {
    OVIAPI_xAddressBookId book = view.GetABFrame().GetBookId();
    VRX_PagesToPrint pages;
    pages.InitializeForAddrBookEntries(&view, &book);
    try {
      CAddrBookPrint::Display(CWindowCore::GetCurrentShell(), &pages);
    } catch (int thrown) {
      VRX_Except::UnexpectedException("CAddrBookPrint", 100, thrown);
    }
  }
};
HvcalAddrBookTreeHooks sAddrBookTreeHooks;

}  // namespace

int main(int argc, char **argv)
{
  CApplication::SetStartupHooks(&sStartupHooks);
  CDatabase::SetHooks(&sDatabaseHooks);
  VRX_SetUsersListHook(&sUsersListHook);
  VRX_SetEditorUi(&sEditorUi);
  VRX_SetAgendaServices(&sAgendaServices);
  VRX_SetEventWindowDialogs(&sEventWindowDialogs);
  // The command hooks first: the commands installed below ask them what exists.
  CMenu::SetHooks(&sCommandHooks);
  CAgendaCommands::Install();
  CNoteListDrop::Install();
  SetDayTaskPaneHook(&sDayTaskLists);
  SetConflictDetailsHook(&sConflictDetails);
  // Replaces the agenda's own popup hooks with the same plus the summary popup.
  CPopupOwner::SetHooks(&sPopupHooks);
  CRemoteUtils::InstallCommandHandlers();
  CSearchCommands::Install();
  CSearchOneChooser::Install();
  CSignInCommands::Install();
  CEventWindow::InstallCommandHandlers();
  CMenu::SetCommandHandler(FINDENTRY, CIntrayWindow::FindEntryCommand);
  for (MENU_COMMAND c : {SHOWACTIVETASKS, SHOWALLTASKS, SHOWCOMPLETETASKS, SHOWINCOMPLETETASKS, SORTBYCOMPLETIONLEVEL,
                         SORTBYDESCRIPTION, SORTBYDUEDATE, SORTBYSTARTDATE, SORTBYPRIORITY})
    CMenu::SetCommandHandler(c, CTaskWindow::TaskCommand);
  CSmallDialogCommands::Install();
  InstallPrintHooks();
  CPrintHooks::Install();
  CAddrBookTreeHooks::Set(&sAddrBookTreeHooks);
  CAccRights::Install();
  COffline::Install();
  CGenPrefs::Install();
  CAddressBookDialogs::Install();
  CExportCommands::Install();
  CImportCommands::Install();
  CAgendaPrefs::Install();
  CColorEntries::Install();
  CDefPrefs::Install();
  CIntrayPrefs::Install();
  XtSetLanguageProc(nullptr, nullptr, nullptr);
  CColorTable::RegisterPixelConverter();
  XtAppContext context = nullptr;
  Widget shell = XtOpenApplication(&context, "HarvelinCalendar", nullptr, 0, &argc, argv,
                                   CApplication::FallbackResources(), applicationShellWidgetClass, nullptr, 0);
  RegisterBxConverters(context);
  XmtRegisterPixmapConverter();
  XmtRegisterColorTableConverter();
  XmtRegisterCallbackConverter();
  XmtRegisterXmStringConverter();
  XmRepTypeInstallTearOffModelConverter();

  int code = CApplication::kExitFailure;
  CApplication *app = nullptr;
  try {
    app = new CApplication(shell, context, argc, argv);
    code = app->Run();
  } catch (int) {
    code = CApplication::kExitFailure;
  }
  delete CApplication::GetApp();
  (void)app;
  return code;
}
