/* Running commands: the action "ProcessCommand", the callbacks of menu
** items and buttons, and CMenu::ProcessCommand, which sends each command to
** the window, selection or handler that carries it out.
**
** Commands whose window or dialog another part of the program builds run
** through the handler installed for them (SetCommandHandler); without one
** the command is unavailable: never made sensitive, and not run.
*/
// The record headers first: Xlib defines Status as a macro.
#include "VRX_AutoContext.h"
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"

#include "CMenu.h"

#include <X11/IntrinsicP.h>

#include <new>

#include "CAgendaObject.h"
#include "CAlert.h"
#include "CApplication.h"
#include "CCommandHooks.h"
#include "CDatabase.h"
#include "CWindow.h"
#include "CWindowHooks.h"
#include "VRX_DataView.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"

namespace {

const unsigned short kBlankTitle = 1131;
const unsigned short kAskDownload = 22729;
const unsigned short kAskUpload = 22730;
const unsigned short kShowIcons = 4757;
const unsigned short kHideIcons = 4758;
const unsigned short kRemindersOn = 4467;    // "Turn Reminders On"
const unsigned short kRemindersOff = 4468;   // "Turn Reminders Off"

CMenu::CommandHandler sHandlers[CMenu::kCommandCount];
CCommandHooks *sHooks = nullptr;

bool InRange(MENU_COMMAND command) { return command > NOCOMMAND && command < COMMANDNOTFOUND; }

VRX_Database *Database() { return VRX_Database::sDB; }

/* Global refresh and pop-up reminders off for the length of a scope. */
class RefreshPause {
public:
  RefreshPause() : mDb(Database())
  {
    if (mDb) {
      mDb->EnableGlobalRefresh(0);
      mDb->EnablePopupReminders(0);
    }
  }
  ~RefreshPause()
  {
    if (mDb) {
      mDb->EnableGlobalRefresh(1);
      mDb->EnablePopupReminders(1);
    }
  }

private:
  VRX_Database *mDb;
};

/* A Close command waiting for its callback to end: the window's own menu
** item or key runs it, and Xt and Motif go on with the window's widgets
** after the command. Dropped when the shell goes first. */
struct PendingClose {
  CWindow *window;
  Widget shell;
  XtIntervalId timer;
};

void PendingShellGone(Widget, XtPointer client, XtPointer)
{
  PendingClose *pending = static_cast<PendingClose *>(client);
  XtRemoveTimeOut(pending->timer);
  delete pending;
}

void PendingCloseTimer(XtPointer client, XtIntervalId *)
{
  PendingClose *pending = static_cast<PendingClose *>(client);
  XtRemoveCallback(pending->shell, XtNdestroyCallback, PendingShellGone, pending);
  CWindow *window = pending->window;
  const bool gone = pending->shell->core.being_destroyed;
  delete pending;
  if (gone) return;
  try {
    RefreshPause pause;
    window->DoClose();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CMenu", thrown);
  }
}

void CloseLater(CWindow *window)
{
  Widget shell = window->baseWidget();
  while (shell && !XtIsShell(shell)) shell = XtParent(shell);
  if (!shell) {
    RefreshPause pause;
    window->DoClose();
    return;
  }
  PendingClose *pending = new (std::nothrow) PendingClose{window, shell, 0};
  if (!pending) throw 1000;
  pending->timer = XtAppAddTimeOut(XtWidgetToApplicationContext(shell), 0, PendingCloseTimer, pending);
  XtAddCallback(shell, XtNdestroyCallback, PendingShellGone, pending);
}

/* The command running now and the modal dialogs shown when it began. A
** command that arrives while it runs, from an event loop other than a dialog
** it opened, is not run: it would work on windows the first one is building
** or tearing down. */
class CommandScope {
public:
  CommandScope() : mOuterRunning(sRunning), mOuterModal(sModal)
  {
    sRunning = true;
    sModal = CWindow::GetModalDialogCount();
  }
  ~CommandScope()
  {
    sRunning = mOuterRunning;
    sModal = mOuterModal;
  }
  CommandScope(const CommandScope &) = delete;
  CommandScope &operator=(const CommandScope &) = delete;
  static bool InsideAnother() { return sRunning && CWindow::GetModalDialogCount() <= sModal; }

private:
  static bool sRunning;
  static U32 sModal;
  bool mOuterRunning;
  U32 mOuterModal;
};
bool CommandScope::sRunning = false;
U32 CommandScope::sModal = 0;

const MENU_COMMAND kSortCommands[] = {SORTBYCOMPLETIONLEVEL, SORTBYDESCRIPTION, SORTBYDUEDATE, SORTBYSTARTDATE,
                                      SORTBYPRIORITY};
const MENU_COMMAND kShowCommands[] = {SHOWACTIVETASKS, SHOWALLTASKS, SHOWCOMPLETETASKS, SHOWINCOMPLETETASKS};

}  // namespace

// ---- handlers and hooks ----

void CMenu::SetCommandHandler(MENU_COMMAND command, CommandHandler handler)
{
  if (InRange(command)) sHandlers[command] = handler;
}

CMenu::CommandHandler CMenu::GetCommandHandler(MENU_COMMAND command)
{
  return InRange(command) ? sHandlers[command] : nullptr;
}

void CMenu::SetHooks(CCommandHooks *hooks) { sHooks = hooks; }

CCommandHooks &CMenu::GetHooks()
{
  static CCommandHooks sDefault;
  return sHooks ? *sHooks : sDefault;
}

int CMenu::IsCommandAvailable(MENU_COMMAND command)
{
  switch (command) {
    // status panes: nothing to run
    case CURRENTDATE: case CURRENTTIME: case EVENTTIME: case INTRAYSTATUS: case ONLINESTATUS:
    case REMINDERSTATUS:
    // built in here
    case CALENDAR: case ICONIFYALL: case DEICONIFYALL: case EXIT: case LAUNCHMAIL: case REFRESH: case TOGGLEICONS:
    case TOGGLEREMINDERS:
    case ABBOOKMARKENTRY: case ABUNBOOKMARKENTRY: case DELETESELECTION: case DUPLICATESELECTION:
    case EDITSELECTION: case PRINTSELECTION: case RESCHEDULESELECTION: case POPUPREPLYWILLATT:
    case POPUPREPLYWILLNOT: case POPUPREPLAYWILLCONFIRM: case TASKCOMPLETE: case TASKINCOMPLETE:
    case CLOSEWINDOW: case COPY: case CUT: case PASTE: case HELPOVERVIEW: case NEWTASK: case PRINT:
    case TOGGLEMAINTOOLBAR: case HIDESTATUSBAR: case TOGGLENAVIGATIONTOOLBAR: case CONTEXTHELPMODE:
      return 1;
    case WORKOFFLINE:
    case UPLOADDATABASE:
      return GetHooks().CanSwitchConnection() ? 1 : 0;
    case OPENINTRAY:
      return GetHooks().CanMakeWindow(VRD_VIEW_INTRAY) ? 1 : 0;
    default:
      return GetCommandHandler(command) != nullptr ? 1 : 0;
  }
}

int CMenu::RunHandler(MENU_COMMAND command, Widget w)
{
  CommandHandler handler = GetCommandHandler(command);
  if (handler == nullptr) return 0;
  return handler(command, w, CWindowCore::GetCurrentShell());
}

// ---- the entry points ----

void CMenu::ProcessCommandActionProc(Widget w, XEvent *, String *params, Cardinal *count)
{
  try {
    if (count == nullptr || *count != 1 || params == nullptr) return;
    MENU_COMMAND command = NameToCommand(params[0]);
    if (command == COMMANDNOTFOUND) return;
    // Only what a menu bar or tool bar of the window offers runs from a key.
    if (!IsCommandEnabled(CWindow::GetWindow(w), command)) return;
    ProcessCommand(command, w);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CMenu", thrown);
  }
}

void CMenu::ProcessCommandCallback(Widget w, XtPointer client, XtPointer)
{
  const CommandCallbackRecord *record = static_cast<const CommandCallbackRecord *>(client);
  if (record == nullptr) return;
  try {
    ProcessCommand(record->command, w);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CMenu", thrown);
  }
}

void CMenu::ProcessCommand(MENU_COMMAND command, Widget w)
{
  if (!InRange(command) || CommandScope::InsideAnother()) return;
  CommandScope running;
  GetHooks().ClearTooltip();
  CWindow *window = CWindow::GetWindow(w);
  // the window whose menu, tool bar or key ran the command owns what it
  // opens, whatever focus a window manager gave (or none did)
  if (window) window->MakeCurrent();
  Widget shell = CWindowCore::GetCurrentShell();
  VRX_Database *db = Database();
  switch (command) {
    case CURRENTDATE: case CURRENTTIME: case EVENTTIME: case INTRAYSTATUS: case ONLINESTATUS:
    case REMINDERSTATUS:
      return;
    case CALENDAR:
      ShowCalendar();
      return;
    case ICONIFYALL:
      Windows().BroadcastMessage(CWindow::kMsgIconify, nullptr);
      return;
    case DEICONIFYALL:
      Windows().BroadcastMessage(CWindow::kMsgDeiconify, nullptr);
      return;
    case DOWNLOADDATABASE:
      if (!IsCommandAvailable(command)) return;
      if (CAlert::AskQuestion(shell, kAskDownload, kBlankTitle, CAlert::kNo, 0) == 0) RunHandler(command, w);
      return;
    case UPLOADDATABASE:
      if (!IsCommandAvailable(command)) return;
      if (CAlert::AskQuestion(shell, kAskUpload, kBlankTitle, CAlert::kNo, 0) == 0)
        if (CDatabase *cdb = dynamic_cast<CDatabase *>(db)) cdb->StartUpload();
      return;
    case EXIT:
      // Every window, an address-book window among them, settles its
      // pending edit in Exit.
      Exit();
      return;
    case EXPORTDATA:
    case IMPORTDATA:
      if (window) RunHandler(command, w);
      return;
    case ACCESSRIGHTS:
    case MANAGEGROUPS:
      if (db) {
        VRX_AutoContext context(*db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
        RunHandler(command, w);
      } else {
        RunHandler(command, w);
      }
      return;
    case AGENDAPREFS:
      if (RunHandler(command, w)) {
        SetToggleIconsState();
        SetTimeSlotSensitivity();
      }
      return;
    case GENERALPREFS:
      RunHandler(command, w);
      SetCommandStatus(LAUNCHMAIL, VRX_GenPrefs::Get()->MailAppPath[0] != '\0');
      return;
    case LAUNCHMAIL:
      VRX_GenPrefs::LaunchMailApp();
      return;
    case REFRESH:
      if (db && db->GetSharedData()) {
        ERRCODE rc = db->GetSharedData()->GlobalRefresh();
        if (rc != MV_OK) VRX_Except::ThrowServiceError("CMenu", 30, rc);
      }
      return;
    case TIMECOMPRESS:
      if (GetCommandHandler(command) == nullptr) return;
      RunHandler(command, w);
      SetCommandStatus(TIMECOMPRESS, GetHooks().CanDecreaseTimeSlot() ? 1 : 0);
      SetCommandStatus(TIMEEXPAND, 1);
      return;
    case TIMEEXPAND:
      if (GetCommandHandler(command) == nullptr) return;
      RunHandler(command, w);
      SetCommandStatus(TIMEEXPAND, GetHooks().CanIncreaseTimeSlot() ? 1 : 0);
      SetCommandStatus(TIMECOMPRESS, 1);
      return;
    case TOGGLEICONS:
      ToggleIcons();
      return;
    case CONTEXTHELPMODE:
      QueryForHelp(w);
      return;
    case TOGGLEREMINDERS:
      ToggleReminders();
      return;
    case WORKOFFLINE:
      if (IsCommandAvailable(command)) WorkOffline();
      return;
    case ABBOOKMARKENTRY: case ABUNBOOKMARKENTRY: case DELETESELECTION: case DUPLICATESELECTION:
    case EDITSELECTION: case PRINTSELECTION: case RESCHEDULESELECTION: case POPUPREPLYWILLATT:
    case POPUPREPLYWILLNOT: case POPUPREPLAYWILLCONFIRM: case POPUPSENDMAIL: case TASKCOMPLETE:
    case TASKINCOMPLETE:
      ProcessSelectionCommand(command, w);
      return;
    case CLOSEWINDOW: case COPY: case CUT: case PASTE: case HELPOVERVIEW: case NEWTASK: case PRINT:
    case TOGGLEMAINTOOLBAR: case HIDESTATUSBAR: case TOGGLENAVIGATIONTOOLBAR:
      ProcessWindowCommand(command, w);
      return;
    case GROUPAGENDA: case GROUPAGENDADESIGNATE: case OPENANAGENDA: case OPENINTRAY: case OPENTASKS:
    case OPENTASKSDESIGNATE:
      ProcessNewWindowCommand(command, w);
      return;
    case SHOWACTIVETASKS: case SHOWALLTASKS: case SHOWCOMPLETETASKS: case SHOWINCOMPLETETASKS:
    case SORTBYCOMPLETIONLEVEL: case SORTBYDESCRIPTION: case SORTBYDUEDATE: case SORTBYSTARTDATE:
    case SORTBYPRIORITY:
      ProcessTaskCommand(command, w);
      return;
    case ABTOGGLEDETAILS:
      // The handler shows (sABDetailsOn 0) or hides (1) the details of the
      // address-book window of w and answers 0 when w is in none; the flag
      // is shared by every such window.
      if (window && RunHandler(command, w)) {
        sABDetailsOn = sABDetailsOn ? 0 : 1;
        SetCommandMode(window, ABTOGGLEDETAILS, sABDetailsOn ? kCommandModeSecond : kCommandModeFirst);
      }
      return;
    default:
      // Dialogs, agenda, event-window, address-book, in-tray, group, help
      // and browser commands: their own parts run them.
      RunHandler(command, w);
      return;
  }
}

// ---- the sub-dispatchers ----

void CMenu::ProcessSelectionCommand(MENU_COMMAND command, Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  if (window == nullptr) return;
  if (command == DELETESELECTION && window->AsEventWindow()) {
    window->DoDelete();
    return;
  }
  CAgendaObject *selection = window->GetSelection();
  if (selection == nullptr) return;
  switch (command) {
    case ABBOOKMARKENTRY: selection->CmdBookmark(); break;
    case ABUNBOOKMARKENTRY: selection->CmdUnbookmark(); break;
    case DELETESELECTION: selection->CmdDelete(); break;
    case DUPLICATESELECTION: selection->CmdDuplicate(); break;
    case EDITSELECTION: selection->CmdOpen(); break;
    case PRINTSELECTION: selection->CmdPrint(); break;
    case RESCHEDULESELECTION: selection->CmdReschedule(); break;
    case POPUPREPLYWILLATT: QuickReplyEvent(selection, 1, 1); break;
    case POPUPREPLYWILLNOT: QuickReplyEvent(selection, 1, 0); break;
    case POPUPREPLAYWILLCONFIRM: QuickReplyEvent(selection, 0, 0); break;
    case POPUPSENDMAIL: SendMail(selection, window->baseWidget()); break;
    case TASKCOMPLETE: QuickCompletedTask(selection, 1); break;
    case TASKINCOMPLETE: QuickCompletedTask(selection, 0); break;
    default: break;
  }
}

void CMenu::ProcessWindowCommand(MENU_COMMAND command, Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  if (window == nullptr) return;
  switch (command) {
    case HELPOVERVIEW: window->HelpOverview(); break;
    case NEWTASK: window->CreateTask(); break;
    case COPY: window->Copy(); break;
    case CUT: window->Cut(); break;
    case PASTE: window->Paste(); break;
    case PRINT: window->Print(); break;
    case TOGGLEMAINTOOLBAR: window->ChangeToolbarVisibility(); break;
    case HIDESTATUSBAR: window->ChangeStatusbarVisibility(); break;
    case TOGGLENAVIGATIONTOOLBAR: window->ChangeNavigationToolbarVisibility(); break;
    case CLOSEWINDOW:
      CloseLater(window);
      break;
    default: break;
  }
}

void CMenu::ProcessNewWindowCommand(MENU_COMMAND command, Widget w)
{
  if (!IsCommandAvailable(command)) return;
  if (command == OPENINTRAY && sIntray != nullptr) {
    sIntray->Deiconify();
    sIntray->Raise();
    return;
  }
  if (MaxOpenWindows(1)) return;
  if (command == OPENINTRAY) {
    CWindowRequest request = {VRD_VIEW_INTRAY, {0, 0}, VRD_WORK_AS_SELF, 0, 1, {0, 0, 0, 0}, -1, -1, nullptr};
    if (VRX_Database *db = Database()) request.item = db->GetCurrentItemId();
    sIntray = GetHooks().NewWindow(request);
    return;
  }
  // The pickers and the windows of agendas, groups and tasks.
  RunHandler(command, w);
}

void CMenu::ProcessTaskCommand(MENU_COMMAND command, Widget w)
{
  if (GetCommandHandler(command) == nullptr) return;
  // The handler sorts or filters the task window of w; 0: there is none.
  if (!RunHandler(command, w)) return;
  bool sort = false;
  for (MENU_COMMAND c : kSortCommands) sort = sort || c == command;
  if (sort) {
    for (MENU_COMMAND c : kSortCommands) SetCommandState(c, c == command ? 1 : 0);
  } else {
    for (MENU_COMMAND c : kShowCommands) SetCommandState(c, c == command ? 1 : 0);
  }
}

// ---- small operations ----

void CMenu::ShowCalendar()
{
  VRX_Database *db = Database();
  if (db == nullptr) return;
  const OVIAPI_xItemId user = db->GetCurrentItemId();
  // The user's own agenda window, the latest listed, brought up; else a new one.
  CWindowHooks &hooks = WindowHooks();
  for (U32 i = hooks.GetWindowListSize(); i-- > 0;) {
    CWindow *window = hooks.GetListedWindow(i);
    if (window == nullptr || window->AsAgendaWindow() == nullptr) continue;
    const OVIAPI_xItemId shown = window->GetContextItemId();
    if (ItemIdxCmp(&shown, &user) != 0) continue;
    window->Deiconify();
    window->Raise();
    return;
  }
  if (!GetHooks().CanMakeWindow(VRD_VIEW_DAY) || MaxOpenWindows(1)) return;
  CWindowRequest request = {GetServerProfileDefaultViewType(), user, VRD_WORK_AS_SELF, 0, 1, {0, 0, 0, 0},
                            -1, -1, nullptr};
  GetHooks().NewWindow(request);
}

void CMenu::FindEntry(VRX_Event *event, VRD_WORK_MODE workMode)
{
  if (event == nullptr) return;
  CCommandHooks &hooks = GetHooks();
  if (VRX_DataView::NotifyFindEventInAgenda(event, workMode) && hooks.IsAnyAgendaViewingDayFrame()) return;
  if (MaxOpenWindows(1)) return;
  OVIAPI_EventInstance instance;
  OVIAPI_xEvInstAttId attendance;
  event->Get(&instance);
  event->Get(&attendance);
  MV_DATE date;
  if (UTCTimeToDate(instance.StartTime, date) != MV_OK) return;
  CWindowRequest request = {GetServerProfileDefaultViewType(), attendance.xItemId, workMode, 0, 1, {0, 0, 0, 0},
                            -1, -1, nullptr};
  CWindow *window = hooks.NewWindow(request);
  if (window == nullptr) return;
  hooks.SetAgendaDate(window, date);
  // The new window's views find and select the entry.
  VRX_DataView::NotifyFindEventInAgenda(event, workMode);
}

void CMenu::SendMail(CAgendaObject *selection, Widget w)
{
  VRX_Event *event = selection ? selection->GetSelectedEvent() : nullptr;
  CWindow *window = CWindow::GetWindow(w);
  VRX_Database *db = Database();
  if (event == nullptr || window == nullptr || db == nullptr || db->GetSharedData() == nullptr) return;
  // The mail goes only from a calendar the user may read in full.
  if (event->GetPermissions(*db->GetSharedData(), db->GetCurrentItemId(), window->GetContextItemId(), 0) < 3) return;
  RunHandler(POPUPSENDMAIL, w);
}

void CMenu::QuickReplyEvent(CAgendaObject *selection, int replied, int attending)
{
  if (selection) selection->QuickReplySelection(replied, attending);
}

void CMenu::QuickCompletedTask(CAgendaObject *selection, int completed)
{
  if (selection) selection->QuickCompletedTask(completed);
}

void CMenu::SetTimeSlotSensitivity()
{
  SetCommandStatus(TIMECOMPRESS, GetHooks().CanDecreaseTimeSlot() ? 1 : 0);
  SetCommandStatus(TIMEEXPAND, GetHooks().CanIncreaseTimeSlot() ? 1 : 0);
}

void CMenu::SetToggleIconsState() { SetCommandState(TOGGLEICONS, VRX_CalPrefs::Get()->ShowIcons ? 1 : 0); }

VRD_VIEW_TYPE CMenu::GetServerProfileDefaultViewType()
{
  VRX_Database *db = Database();
  U16 value = db ? db->mAgendaView : 0;
  if (value == 1) return VRD_VIEW_WEEK;
  if (value == 2) return VRD_VIEW_MONTH;
  return VRD_VIEW_DAY;
}

void CMenu::ToggleIcons()
{
  VRX_CAL_PREFS prefs = *VRX_CalPrefs::Get();
  VRX_String label;
  label.Load(prefs.ShowIcons ? kShowIcons : kHideIcons);
  prefs.ShowIcons = prefs.ShowIcons ? 0 : 1;
  if (VRX_Database *db = Database())
    VRX_CalPrefs::Update(*db, prefs);
  else
    *VRX_CalPrefs::Get() = prefs;
  SetToggleIconsState();
  SetCommandLabel(TOGGLEICONS, label);
}

void CMenu::ToggleReminders()
{
  sRemindersOn = sRemindersOn ? 0 : 1;
  VRX_String label;
  label.Load(sRemindersOn ? kRemindersOff : kRemindersOn);
  if (sReminderFrame) {
    if (sRemindersOn)
      GetHooks().RestartReminderTimer(sReminderFrame);
    else
      GetHooks().KillReminderTimer(sReminderFrame);
  }
  SetCommandLabel(TOGGLEREMINDERS, label);
  SetCommandStatus(REMINDERSTATUS, static_cast<char>(sRemindersOn));
}
