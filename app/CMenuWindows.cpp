/* The list of open main windows, the window limit, the background objects
** and refresh timers, the restore of the last run's windows, the switch
** between working on line and off line, and the exit.
**
** LIMIT: a command may open a window while fewer than "maxwinopen" (LIMITS,
** default 7, 0 counting as 7) windows with menus are open; at or above the
** limit it is refused (windows opened without the test can pass it).
*/
// The record headers first: Xlib defines Status as a macro.
#include "VRX_ABStoreKeep.h"
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CMenu.h"

#include "CAlert.h"
#include "CAppHooks.h"
#include "CApplication.h"
#include "CBaseMenu.h"
#include "CCommandHooks.h"
#include "CDatabase.h"
#include "CDatabaseHooks.h"
#include "CTimer.h"
#include "CTimerMinute.h"
#include "CStatusNotice.h"
#include "CWindow.h"
#include "VRX_DataFrame.h"
#include "VRX_Except.h"
#include "VRX_Profile.h"
#include "VRX_StringMotif.h"

#include <cstdio>
#include <new>
#include <vector>

CWindow *CMenu::sIntray = nullptr;
VRX_DataFrame *CMenu::sNewEntriesFrame = nullptr;
VRX_DataFrame *CMenu::sReminderFrame = nullptr;
CTimer *CMenu::sItemsRefresh = nullptr;
XtIntervalId CMenu::sRefreshTimerId = 0;
S32 CMenu::sRemindersOn = 1;
S32 CMenu::sABDetailsOn = 0;
unsigned long CMenu::sRefreshPeriod = 0;

namespace {

const U32 kDefaultWindowLimit = 7;
const U16 kTooManyWindows = 4515;
const U16 kBlankTitle = 1131;
const U16 kResourceSignIn = 22417;
const U16 kLocalStoreOwner = 22392;
const char kBooksLost[] = "The address books could not be opened again after the switch of the connection: "
                          "File > Address Book stays unavailable until you sign in again.";
const U32 kSignedIn = 3;
const U16 kItemResource = 1;
const U16 kItemPerson = 2;
const unsigned long kOwnerMismatch = 0x13668;     // the local store belongs to someone else
const unsigned long kCancelledChoice = 0x19A04;
const unsigned long kIdleRefreshPeriod = 900000;   // ms: automatic refresh off
const unsigned short kItemRefreshMinutes = 120;
const U32 kDesignateWriteWithheld = 0x3C0F00;      // bits 8-11 and 18-21 of Field1

VRX_Database *Database() { return VRX_Database::sDB; }

bool SignedIn(VRX_Database *db) { return db != nullptr && db->GetState() >= kSignedIn; }

void ShowStatus(const char *text)
{
  VRX_String message(text);
  CApplication::SetWorkingStatusMsg(&message);
}

void FlushDisplay()
{
  Widget shell = CWindowCore::GetCurrentShell();
  if (shell == nullptr) shell = VRX_GetApplicationShell();
  if (shell == nullptr) return;
  XFlush(XtDisplay(shell));
  XSync(XtDisplay(shell), True);
}

XtAppContext AppContext()
{
  if (CApplication *app = CApplication::GetApp()) return app->GetAppContext();
  Widget shell = VRX_GetApplicationShell();
  return shell ? XtWidgetToApplicationContext(shell) : nullptr;
}

/* A designate agenda the user may no longer change anything in. */
bool DesignateWithheld(VRX_Database &db, const OVIAPI_xItemId &item, const OVIAPI_xItemId &user)
{
  if (db.GetSharedData() == nullptr) return false;
  OVIAPI_SecurityKey key = {};
  key.xGrantor = item;
  key.xGrantee = user;
  key.Type = 2;
  OVIAPI_ItemSecurity record = {};
  if (db.GetSharedData()->GetSecurity(&key, &record) != MV_OK) return false;
  return (record.Field1 & kDesignateWriteWithheld) == kDesignateWriteWithheld;
}

}  // namespace

// ---- the window list ----

void CMenu::AddWindow(CWindow *window, Widget pane)
{
  if (window == nullptr) return;
  Windows().AddListener(window);
  if (pane) Windows().BroadcastMessage(CWindow::kMsgAddSelfToPane, pane);
  Windows().BroadcastMessage(CWindow::kMsgAddToMenu, window);
  SetCommandStatus(CLOSEWINDOW, CWindow::GetWindowCount() > 1);
}

void CMenu::RemoveWindow(CWindow *window)
{
  if (window == nullptr || !Windows().HasListener(window)) return;
  Windows().RemoveListener(window);
  Windows().BroadcastMessage(CWindow::kMsgRemoveFromMenu, window);
  if (window == sIntray) sIntray = nullptr;
  SetCommandStatus(CLOSEWINDOW, CWindow::GetWindowCount() > 1);
}

void CMenu::SetWindowMenuItem(CWindow *window) { Windows().BroadcastMessage(CWindow::kMsgRelabelInMenu, window); }

void CMenu::AddMenu(CBaseMenu *menu)
{
  if (menu) Menus().AddListener(menu);
}

void CMenu::RemoveMenu(CBaseMenu *menu)
{
  if (menu) Menus().RemoveListener(menu);
}

void CMenu::CloseIntray() { sIntray = nullptr; }

U32 CMenu::GetWindowLimit()
{
  VRX_Database *db = Database();
  U32 limit = db ? db->mMaxWinOpen : kDefaultWindowLimit;
  return limit == 0 ? kDefaultWindowLimit : limit;
}

int CMenu::MaxOpenWindows(int showAlert)
{
  if (CWindow::GetWindowCount() < GetWindowLimit()) return 0;
  if (showAlert) CAlert::DisplayError(CWindowCore::GetCurrentShell(), kTooManyWindows, kBlankTitle, 0);
  return 1;
}

// ---- restore and the background objects ----

void CMenu::RestoreWindows(int contextChanged)
{
  VRX_Database *db = Database();
  if (db == nullptr) return;
  OVIAPI_xItemId user = db->GetCurrentItemId();
  CCommandHooks &hooks = GetHooks();
  if (sReminderFrame == nullptr) sReminderFrame = hooks.NewReminderFrame(*db, user);
  if (sNewEntriesFrame == nullptr) sNewEntriesFrame = hooks.NewNewEntriesFrame(*db, user);
  if (sItemsRefresh == nullptr) {
    sItemsRefresh = new (std::nothrow) CTimer(kItemRefreshMinutes, ItemRefreshProc);
    if (sItemsRefresh == nullptr) throw 1000;
    sItemsRefresh->StartTimer();
  }
  if (sRefreshTimerId == 0) RestartRefreshTimer(1);

  VRX_Profile *profile = CWindow::GetProfile();
  U16 count = 0;
  if (profile) {
    profile->mSection = CWindow::framePosSect;
    count = profile->GetU16(CWindow::framePosCount, 0);
  }
  bool ownAgendaOpen = false;
  for (U16 i = 0; !contextChanged && profile && i < count && !MaxOpenWindows(0); i++) {
    char key[32];
    std::snprintf(key, sizeof key, CWindow::framePosWindow, i);
    CWindowRequest request = {VRD_VIEW_NONE, {0, 0}, VRD_WORK_AS_SELF, 0, 0, {0, 0, 0, 0}, -1, -1, key};
    if (!CWindow::ReadWindowInfo(*profile, CWindow::framePosSect, key, request.viewType, request.item,
                                 request.workMode, request.iconic, request.geometry, request.userData1,
                                 request.userData2) ||
        request.viewType == VRD_VIEW_NONE)
      continue;
    if (!db->DoesItemExist(request.item)) continue;
    bool designate = request.workMode == VRD_WORK_AS_DESIGNATE;
    if (designate && SignedIn(db) && !db->IsOnline()) continue;
    bool isUser = request.item.ItemId == user.ItemId && request.item.NodeId == user.NodeId;
    if (designate && !isUser && DesignateWithheld(*db, request.item, user)) continue;
    switch (request.viewType) {
      case VRD_VIEW_INTRAY:
        ShowStatus("Loading your Intray...");
        sIntray = hooks.NewWindow(request);
        break;
      case VRD_VIEW_DAY:
      case VRD_VIEW_WEEK:
      case VRD_VIEW_MONTH:
        ShowStatus(request.viewType == VRD_VIEW_DAY    ? "Loading a Day View..."
               : request.viewType == VRD_VIEW_WEEK ? "Loading a Week View..."
                                                   : "Loading a Month View...");
        if (hooks.NewWindow(request) && isUser) ownAgendaOpen = true;
        break;
      case VRD_VIEW_TASKS:
        ShowStatus("Loading a Task View...");
        hooks.NewWindow(request);
        break;
      case VRD_VIEW_ADDRESS_BOOK:
        hooks.NewWindow(request);
        break;
      default:
        break;
    }
  }

  OVIAPI_Item item = {};
  if (SignedIn(db)) db->GetItemById(user, item);
  if (sIntray == nullptr && SignedIn(db) && item.Type == kItemPerson && !MaxOpenWindows(0) &&
      hooks.CanMakeWindow(VRD_VIEW_INTRAY)) {
    ShowStatus("Initializing ...");
    CWindowRequest request = {VRD_VIEW_INTRAY, user, VRD_WORK_AS_SELF, 0, 0, {0, 0, 0, 0}, -1, -1, nullptr};
    sIntray = hooks.NewWindow(request);
  }
  if (!MaxOpenWindows(0) && !ownAgendaOpen) {
    VRD_VIEW_TYPE type = GetServerProfileDefaultViewType();
    if (hooks.CanMakeWindow(type)) {
      if (sIntray == nullptr) ShowStatus("Initializing ...");
      if (SignedIn(db) && item.Type == kItemResource)
        CAlert::DisplayInformation(CWindowCore::GetCurrentShell(), kResourceSignIn, kBlankTitle);
      CWindowRequest request = {type, user, VRD_WORK_AS_SELF, 0, 0, {0, 0, 0, 0}, -1, -1, nullptr};
      hooks.NewWindow(request);
    }
  }
  Windows().BroadcastMessage(CWindow::kMsgShow, nullptr);
}

void CMenu::RestartRefreshTimer(int first)
{
  const VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  bool automatic = prefs->CheckEntries > 0;
  if (!first && automatic) {
    VRX_Database *db = Database();
    if (db && db->GetSharedData()) db->GetSharedData()->GlobalRefresh();
  }
  unsigned long period = automatic && prefs->CheckInterval > 0 ? prefs->CheckInterval * CTimerMinute::Milliseconds() : kIdleRefreshPeriod;
  sRefreshPeriod = period;
  XtAppContext context = AppContext();
  if (context) sRefreshTimerId = XtAppAddTimeOut(context, period, RefreshTimerCallback, nullptr);
}

void CMenu::RefreshTimerCallback(XtPointer, XtIntervalId *)
{
  sRefreshTimerId = 0;
  try {
    RestartRefreshTimer(0);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CMenu", thrown);
  }
}

void CMenu::ItemRefreshProc(CTimer *)
{
  VRX_Database *db = Database();
  if (db && db->GetSharedData()) db->GetSharedData()->RefreshItems();
}

void CMenu::RemoveTimers()
{
  if (sRefreshTimerId) {
    XtRemoveTimeOut(sRefreshTimerId);
    sRefreshTimerId = 0;
  }
  sRefreshPeriod = 0;
  GetHooks().RemoveStatusBarTimers();
  delete sReminderFrame;
  sReminderFrame = nullptr;
  delete sNewEntriesFrame;
  sNewEntriesFrame = nullptr;
  delete sItemsRefresh;
  sItemsRefresh = nullptr;
}

// ---- the ways out ----

int CMenu::SettleWindows()
{
  // A copy: a window settled closes itself, and the question's own loop
  // may close others.
  std::vector<CWindow *> windows;
  for (U32 i = 0; i < Windows().GetCount(); i++)
    if (CWindow *window = dynamic_cast<CWindow *>(Windows()[i])) windows.push_back(window);
  for (CWindow *window : windows) {
    if (!Windows().HasListener(window)) continue;
    if (!window->SettleChanges()) return 0;
  }
  return 1;
}

void CMenu::SaveAndCloseWindows()
{
  CWindow::ForgetShownDates();
  RemoveTimers();
  if (VRX_Profile *profile = CWindow::GetProfile()) {
    profile->mSection = CWindow::framePosSect;
    profile->PutU16(CWindow::framePosCount, 0);
    profile->mSection = "ABDETAILS";
    profile->PutU16("Count", 0);
  }
  Windows().BroadcastMessage(CWindow::kMsgSaveState, nullptr);
  Windows().BroadcastMessage(CWindow::kMsgClose, nullptr);
}

void CMenu::Exit()
{
  // What a window holds unsaved is asked for first; Cancel stops here.
  if (!SettleWindows()) return;
  SaveAndCloseWindows();
  FlushDisplay();
  VRX_Database *db = Database();
  if (SignedIn(db) && db->IsOnline() && db->GetCurrentItem().Type == kItemPerson) GetHooks().DownloadLSTOnExit(*db);
  // A normal end of the program.
  CApplication::Quit(CApplication::kExitSuccess);
}

namespace {
/* The books open before a switch open after it: connected again, else on
** line on the user's own store whose hash the password of this sign-in
** does not open (a password changed on the server meanwhile), the books'
** password asked; the user told when they stay closed. */
void RestoreAddressBooks(VRX_Database &db, VRX_ABStoreKeep &books)
{
  if (books.Restore()) return;
  OVIAPI_xItemId owner = {0, 0};
  VRX_String name, host;
  try {
    if (db.IsOnline()) CMenu::GetHooks().GetLSTOwner(db, owner, name, host);
    const OVIAPI_xItemId &me = db.GetCurrentItemId();
    if (owner.ItemId == me.ItemId && owner.NodeId == me.NodeId)
      CDatabase::GetHooks().ReSignIn(CWindowCore::GetCurrentShell(), 0, 1);
  } catch (int) {
  }
  if (db.ABFunctionsEnabled()) return;
  VRX_String lost(kBooksLost);
  CAlert::DisplayError(CWindowCore::GetCurrentShell(), lost, kBlankTitle, 0);
}
}  // namespace

void CMenu::WorkOffline()
{
  VRX_Database *db = Database();
  if (db == nullptr) return;
  const bool wasOnline = SignedIn(db) && db->IsOnline();
  VRX_ABStoreKeep books(*db);
  if (!SettleWindows()) return;
  CStatusNotice::Forget();
  SaveAndCloseWindows();
  FlushDisplay();
  bool remindersPaused = sRemindersOn != 0;
  if (remindersPaused) db->EnablePopupReminders(0);
  bool switched = false;
  try {
    GetHooks().SwitchConnectionState(*db, SignedIn(db) && db->IsOnline() ? 1 : 0);
    switched = true;
  } catch (int thrown) {
    unsigned long code = VRX_Except::GetServiceError(thrown);
    bool service = VRX_Except::IsServiceException(thrown);
    if (service && code == kOwnerMismatch) {
      OVIAPI_xItemId owner = {0, 0};
      VRX_String first, second;
      GetHooks().GetLSTOwner(*db, owner, first, second);
      VRX_String message;
      message.Format(kLocalStoreOwner, second.GetText(), first.GetText());
      CAlert::DisplayError(CWindowCore::GetCurrentShell(), message, kBlankTitle, 0);
    } else if (service && code != kCancelledChoice) {
      VRX_Except::UnexpectedServiceError("CMenu", 20, code);
    } else if (!service) {
      VRX_Except::UnexpectedError("CMenu", 20);
    }
  }
  // Pop-up reminders come back on whatever the switch did.
  if (remindersPaused) db->EnablePopupReminders(1);
  if (switched) {
    if (SignedIn(db) && db->IsOnline()) db->BuildRemoteNodeRecordList();
    CApplication::CheckForInitialUpload();
  }
  // The books open before are open after, or the user is told: the windows
  // made anew below offer their commands as the store now allows.
  RestoreAddressBooks(*db, books);
  // On the new connection, or the old one when the switch failed, each on
  // the date it showed.
  RestoreWindows(0);
  CWindow::ForgetShownDates();
  if (CWindow::GetWindowCount() == 0) CApplication::GetStartupHooks().OpenFirstWindow(VRX_GetApplicationShell());
  // Where the switch left the user, and what the upload on the way did.
  const bool online = SignedIn(db) && db->IsOnline();
  if (online != wasOnline)
    CStatusNotice::TellKept(online ? "Working on line again." :
                                     "Working off line: your changes stay on this workstation until you go on line.");
  else
    CStatusNotice::TellKept("");
}
