/* The default start-up hooks: nothing to do, no data layer, signed in
** without a dialog, and one empty main window. */
#include "CAppHooks.h"

#include "CApplicationStartWindow.h"
#include "CWindow.h"

CAppStartupHooks::~CAppStartupHooks() {}

void CAppStartupHooks::ProcessCommandLine(int, char **) {}
void CAppStartupHooks::InitialiseDragAndDrop(XtAppContext, Display *) {}
void CAppStartupHooks::RegisterActions(XtAppContext) {}

VRX_Database *CAppStartupHooks::CreateDatabase(const char *, const char *, CMotifProfile *) { return nullptr; }
CEventEditorMgr *CAppStartupHooks::CreateEventEditorRegistry() { return nullptr; }
void CAppStartupHooks::ReadEarlyPreferences(VRX_Database *, CMotifProfile *) {}
Widget CAppStartupHooks::InitialiseHelp(Widget) { return nullptr; }
int CAppStartupHooks::SignIn(Widget, int &) { return 1; }
void CAppStartupHooks::ReadPreferences(VRX_Database *, CMotifProfile *) {}
void CAppStartupHooks::InitialiseClipboard(Widget) {}
void CAppStartupHooks::RestoreWindows(int) {}
int CAppStartupHooks::OfflineChangesWaiting(VRX_Database *) { return 0; }
void CAppStartupHooks::StartUpload(VRX_Database *) {}
void CAppStartupHooks::OpenResourceAgenda(const OVIAPI_xItemId &) {}

void CAppStartupHooks::OpenFirstWindow(Widget appShell)
{
  if (CWindow::GetWindowCount() == 0) CApplicationStartWindow::Open(appShell);
}

void CAppStartupHooks::GlobalRefresh(VRX_Database *) {}
void CAppStartupHooks::TerminateClipboard() {}
void CAppStartupHooks::TerminateHelp() {}
void CAppStartupHooks::RemoveTimers() {}
