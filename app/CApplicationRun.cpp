/* CApplication::Run: the start-up steps in their order, the Xt main loop and
** the one handler for escaped int exceptions; the upload offer. */
// The record headers first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CApplication.h"

#include <cstdio>

#include "CAlert.h"
#include "CAppHooks.h"
#include "CStatusNotice.h"
#include "CMotifProfile.h"
#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_TicTac.h"

namespace {

const char kModule[] = "CApplication";
const long kHandlerLabel = 10;
const unsigned long kCancelledChoice = 0x19A04;   // the user cancelled a choice
const U16 kResourceSignIn = 22417;   // "You have signed in as a resource; ..."
const U16 kOfflineChanged = 22407;   // "Your off-line Agenda has modified Entries. ..."
const U16 kOfflineDamaged = 22411;   // "Your off-line Agenda is damaged and unusable."
const U16 kBlankTitle = 1131;
const U16 kItemResource = 1;
const U16 kItemPerson = 2;
const U32 kSignedIn = 3;             // connection state of a signed-in data layer

bool SignedIn(VRX_Database *db) { return db != nullptr && db->GetState() >= kSignedIn; }

}  // namespace

void CApplication::CreateProfile()
{
  mProfile = CMotifProfile::CreateProfile();
  if (mProfile == nullptr) throw 1000;
  mProfile->Create();
  mProfile->mSection = "MVSCHED";
  mProfile->PutBOOL("errlog", MV_FALSE);
}

void CApplication::CreateDatabase()
{
  mDatabase = GetStartupHooks().CreateDatabase(buildVersionString, buildClientString, mProfile);
}

void CApplication::MainLoop()
{
  // XtAppMainLoop, ended by XtAppSetExitFlag. A lost server's code that a
  // callback let through, told already and thrown again, ends that event
  // only: the lost session's end is on its way.
  while (!XtAppGetExitFlag(mAppContext)) {
    try {
      XtAppProcessEvent(mAppContext, XtIMAll);
    } catch (int thrown) {
      if (!VRX_Except::IsServiceException(thrown) || !VRX_Error::IsFatalError(VRX_Except::GetServiceError(thrown)) ||
          !VRX_Except::FatalErrorReported())
        throw;
    }
  }
}

int CApplication::Run()
{
  try {
    return RunSteps();
  } catch (int thrown) {
    return HandleException(thrown);
  }
}

int CApplication::RunSteps()
{
  CAppStartupHooks &hooks = GetStartupHooks();
  VRX_TicTac::Initialise();
  int changedContext = 1;
  CreateProfile();
  CreateDatabase();
  mEventEditorMgr = hooks.CreateEventEditorRegistry();
  mOwnsDatabase = 1;
  hooks.ReadEarlyPreferences(mDatabase, mProfile);
  mInvisibleShell = hooks.InitialiseHelp(mAppShell);
  mSignInResult = hooks.SignIn(mAppShell, changedContext);
  if (mSignInResult == 0) return kExitSuccess;
  BeginSession();
  hooks.InitialiseClipboard(mInvisibleShell);
  OpenSessionWindows(changedContext);
  MainLoop();
  return kExitSuccess;
}

void CApplication::BeginSession()
{
  GetStartupHooks().ReadPreferences(mDatabase, mProfile);
  if (!SignedIn(mDatabase)) return;
  if (mDatabase->IsOnline()) mDatabase->BuildRemoteNodeRecordList();
  mDatabase->BuildTimeZones();
  if (mDatabase->CheckPasswordAge() == 0) Quit(kExitFailure);
}

void CApplication::OpenSessionWindows(int changedContext)
{
  CAppStartupHooks &hooks = GetStartupHooks();
  OVIAPI_Item item = {};
  if (SignedIn(mDatabase)) {
    mDatabase->GetItemById(mDatabase->GetCurrentItemIdx(), item);
    if (item.Type == kItemPerson) hooks.RestoreWindows(changedContext);
  }
  CheckForInitialUpload();
  if (SignedIn(mDatabase) && item.Type == kItemResource) {
    CAlert::DisplayInformation(mAppShell, kResourceSignIn, kBlankTitle);
    hooks.OpenResourceAgenda(mDatabase->GetCurrentItemIdx());
  }
  hooks.OpenFirstWindow(mAppShell);
  CStatusNotice::TellKept("");   // the upload at sign-in
}

int CApplication::HandleException(int thrown)
{
  unsigned long code = VRX_Except::GetServiceError(thrown);
  if (!VRX_Except::IsServiceException(thrown)) {
    VRX_Except::UnexpectedError(kModule, thrown);
    return kExitFailure;
  }
  if (code == kCancelledChoice) return kExitSuccess;
  VRX_Except::UnexpectedServiceError(kModule, kHandlerLabel, code);
  if (!VRX_Error::IsKeyError(code)) return kExitFailure;
  // A lost key: reload the cache and go on; a second escape ends the program.
  GetStartupHooks().GlobalRefresh(mDatabase);
  MainLoop();
  return kExitSuccess;
}

void CApplication::ReportCallbackException(const char *module, int thrown)
{
  try {
    if (VRX_Except::IsServiceException(thrown) && VRX_Except::GetServiceError(thrown) == kCancelledChoice) return;
    VRX_Except::UnexpectedException(module, 0, thrown);
  } catch (int) {
    // A fatal code was reported and thrown again; the callback still returns.
  }
}

void CApplication::CheckForInitialUpload()
{
  if (sApp == nullptr) return;
  VRX_Database *db = sApp->mDatabase;
  if (!SignedIn(db) || !db->IsOnline()) return;
  try {
    if (!GetStartupHooks().OfflineChangesWaiting(db)) return;
    if (CAlert::AskQuestion(mAppShell, kOfflineChanged, kBlankTitle, CAlert::kYes, 0) == 0)
      GetStartupHooks().StartUpload(db);
  } catch (int) {
    CAlert::DisplayInformation(mAppShell, kOfflineDamaged, kBlankTitle);
  }
}
