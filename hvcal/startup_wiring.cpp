/* hvcal's start-up hooks: the command line, the event editor's registry, the help link,
** the sign-in and the actions of the agenda views and the clipboard. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CAgendaViewActions.h"
#include "CAppHooks.h"
#include "CApplication.h"
#include "CClipboard.h"
#include "CCommandHooks.h"
#include "CDrag.h"
#include "CEventEditorMgr.h"
#include "CHelpUtils.h"
#include "CMenu.h"
#include "COffline.h"
#include "CRemoteUtils.h"
#include "CSignIn.h"
#include "VRX_ABStoreLink.h"
#include "VRX_AdBookPrefs.h"
#include "VRX_Profile.h"
#include "CWindow.h"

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
  void InitialiseDragAndDrop(XtAppContext context, Display *display) override { CDrag::InitialApp(context, display); }
  void InitialiseClipboard(Widget invisibleShell) override { CClipboard::Initialise(invisibleShell); }
  void TerminateClipboard() override { CClipboard::Terminate(); }
  void OpenResourceAgenda(const OVIAPI_xItemId &item) override
  {
    CWindowRequest request = {VRD_VIEW_DAY, item, VRD_WORK_AS_SELF, 0, 1, {0, 0, 0, 0}, -1, -1, nullptr};
    CMenu::GetHooks().NewWindow(request);
  }
};

HvcalStartupHooks sStartupHooks;

}  // namespace

void InstallStartupWiring() { CApplication::SetStartupHooks(&sStartupHooks); }
