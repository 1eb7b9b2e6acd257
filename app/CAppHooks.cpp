/* The default start-up hooks: the Motif database object and the preference
** records; no sign-in dialog yet (the start goes on as if signed in, without
** a session), and one empty main window. */
// The record headers first: Xlib defines Status as a macro.
#include "CDatabase.h"
#include "VRX_CalPrefs.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_GenPrefs.h"
#include "VRX_IntrayPrefs.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_SchedPrefs.h"
#include "VRX_SharedData.h"
#include "CMotifProfile.h"

#include "CAppHooks.h"
#include "CApplicationStartWindow.h"
#include "CMenu.h"
#include "CWindow.h"
#include "VRX_Except.h"

namespace {

const U32 kSignedIn = 3;   // connection state of a signed-in data layer

}  // namespace

CAppStartupHooks::~CAppStartupHooks() {}

void CAppStartupHooks::ProcessCommandLine(int, char **) {}
void CAppStartupHooks::InitialiseDragAndDrop(XtAppContext, Display *) {}
void CAppStartupHooks::RegisterActions(XtAppContext) {}

VRX_Database *CAppStartupHooks::CreateDatabase(const char *version, const char *client, CMotifProfile *profile)
{
  return CDatabase::Create(version, client, profile);
}
CEventEditorMgr *CAppStartupHooks::CreateEventEditorRegistry() { return nullptr; }
void CAppStartupHooks::ReadEarlyPreferences(VRX_Database *database, CMotifProfile *)
{
  if (database == nullptr) return;
  VRX_GenPrefs::Read(*database);
  VRX_OfflinePrefs::Read(*database);
}
Widget CAppStartupHooks::InitialiseHelp(Widget) { return nullptr; }
int CAppStartupHooks::SignIn(Widget, int &) { return 1; }
void CAppStartupHooks::ReadPreferences(VRX_Database *database, CMotifProfile *)
{
  // The records below come from the signed-in user's item and server.
  if (database == nullptr || database->GetState() < kSignedIn) return;
  VRX_GenPrefs::Read(*database);
  VRX_OfflinePrefs::Read(*database);
  VRX_IntrayPrefs::Read(*database);
  VRX_CalPrefs::Read(*database);
  VRX_DefaultEntryPrefs::Read(*database);
  VRX_SchedPrefs::Read(*database);
}
void CAppStartupHooks::InitialiseClipboard(Widget) {}
void CAppStartupHooks::RestoreWindows(int changedContext) { CMenu::RestoreWindows(changedContext); }
int CAppStartupHooks::OfflineChangesWaiting(VRX_Database *) { return 0; }
void CAppStartupHooks::StartUpload(VRX_Database *database)
{
  if (CDatabase *db = dynamic_cast<CDatabase *>(database)) db->StartUpload();
}
void CAppStartupHooks::OpenResourceAgenda(const OVIAPI_xItemId &) {}

void CAppStartupHooks::OpenFirstWindow(Widget appShell)
{
  if (CWindow::GetWindowCount() == 0) CApplicationStartWindow::Open(appShell);
}

void CAppStartupHooks::GlobalRefresh(VRX_Database *database)
{
  if (database == nullptr || database->GetSharedData() == nullptr) return;
  ERRCODE rc = database->GetSharedData()->GlobalRefresh();
  if (rc != MV_OK) VRX_Except::ThrowServiceError("CApplication", 11, rc);
}
void CAppStartupHooks::TerminateClipboard() {}
void CAppStartupHooks::TerminateHelp() {}
void CAppStartupHooks::RemoveTimers() { CMenu::RemoveTimers(); }
