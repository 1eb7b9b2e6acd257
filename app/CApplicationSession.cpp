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
}  // namespace

void CApplication::SessionLost()
{
  if (sApp == nullptr || sApp->mLostSessionTimer != 0) return;
  // Whatever the connection's state is now (a sign-in on the way, a switch
  // or a disconnection half done): the session to end is the one of this
  // count of sign-ins.
  sApp->mLostSignIn = sApp->mDatabase ? sApp->mDatabase->GetSignInCount() : 0;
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
    // A sign-in since (the one the loss was the failure of, or the
    // re-sign-in of a switch that went back to the local store) holds a
    // connection of its own: the next loss is told again.
    if (app->mDatabase && app->mDatabase->GetSignInCount() != app->mLostSignIn)
      VRX_Except::ResetFatalErrorReported();
    else
      app->EndLostSession();
  } catch (int thrown) {
    ReportCallbackException("CApplication", thrown);
  }
}

void CApplication::EndLostSession()
{
  CStatusNotice::Forget();
  // Their places are kept for the next session's windows, which open on
  // today.
  CMenu::SaveAndCloseWindows();
  CWindow::ForgetShownDates();
  if (mDatabase) mDatabase->DropLostSession();
  // The next loss is told again.
  VRX_Except::ResetFatalErrorReported();
  int changedContext = 1;
  mSignInResult = GetStartupHooks().SignIn(mAppShell, changedContext);
  if (mSignInResult == 0) Quit(kExitSuccess);
  BeginSession();
  OpenSessionWindows(changedContext);
}
