/* The session after the server was lost: ended from the main loop once the
** failing call has unwound, then the sign-in dialog again. */
// The record headers first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CApplication.h"

#include "CAppHooks.h"
#include "CMenu.h"
#include "CStatusNotice.h"
#include "CWindow.h"
#include "VRX_Except.h"

namespace {
const unsigned long kFirstLook = 0;      // ms: at once, when the main loop is back
const unsigned long kLookAgain = 200;    // ms: while a modal dialog still runs
const U32 kSignedIn = 3;                 // connection state of a signed-in data layer
}  // namespace

void CApplication::SessionLost()
{
  // A loss during a sign-in is that sign-in's failure, told by its dialog.
  if (sApp == nullptr || sApp->mLostSessionTimer != 0) return;
  if (sApp->mDatabase == nullptr || sApp->mDatabase->GetState() < kSignedIn) return;
  sApp->mLostSessionTimer = XtAppAddTimeOut(sApp->mAppContext, kFirstLook, LostSessionTimer, sApp);
}

void CApplication::LostSessionTimer(XtPointer client, XtIntervalId *)
{
  CApplication *app = static_cast<CApplication *>(client);
  app->mLostSessionTimer = 0;
  // A dialog's own loop would go on over windows that are gone: wait for it.
  if (CWindow::GetModalDialogCount() != 0) {
    app->mLostSessionTimer = XtAppAddTimeOut(app->mAppContext, kLookAgain, LostSessionTimer, app);
    return;
  }
  try {
    app->EndLostSession();
  } catch (int thrown) {
    ReportCallbackException("CApplication", thrown);
  }
}

void CApplication::EndLostSession()
{
  CStatusNotice::Forget();
  // Their places are kept for the next session's windows.
  CMenu::SaveAndCloseWindows();
  if (mDatabase) mDatabase->DropLostSession();
  // The next loss is told again.
  VRX_Except::ResetFatalErrorReported();
  int changedContext = 1;
  mSignInResult = GetStartupHooks().SignIn(mAppShell, changedContext);
  if (mSignInResult == 0) Quit(kExitSuccess);
  BeginSession();
  OpenSessionWindows(changedContext);
}
