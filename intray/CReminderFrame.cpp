/* CReminderFrame: the Xt time-out of the reminder frame. */
#include "CReminderFrame.h"

#include "CApplication.h"
#include "CReminderWindow.h"
#include "CTimerMinute.h"
#include "VRX_Except.h"

namespace {

XtAppContext Context()
{
  CApplication *app = CApplication::GetApp();
  if (app) return app->GetAppContext();
  Widget shell = CApplication::GetAppShell();
  return shell ? XtWidgetToApplicationContext(shell) : nullptr;
}

}  // namespace

CReminderFrame::CReminderFrame(VRX_Database &database, const OVIAPI_xItemId &item) : VRX_ReminderFrame(database, item)
{
}

CReminderFrame::~CReminderFrame()
{
  KillReminderTimer();
  CReminderWindow::Forget(this);
}

int CReminderFrame::StartReminderTimer(unsigned long milliseconds)
{
  mInterval = milliseconds;
  XtAppContext context = Context();
  if (context == nullptr) return 0;
  mTimerId = XtAppAddTimeOut(context, milliseconds, DoReminderTimerCallback, this);
  return mTimerId != 0;
}

int CReminderFrame::KillReminderTimer()
{
  if (mTimerId != 0) XtRemoveTimeOut(mTimerId);
  mTimerId = 0;
  return 1;
}

// The clock's next minute, or the shortened minute a test runs with.
unsigned long CReminderFrame::TickDelay() const
{
  const unsigned long minute = CTimerMinute::Milliseconds();
  return minute < 60000 ? minute : NextTickDelay();
}

int CReminderFrame::RestartReminderTimer()
{
  if (KillReminderTimer()) StartReminderTimer(TickDelay());
  return 1;
}

void CReminderFrame::DoReminderTimerCallback(XtPointer client, XtIntervalId *)
{
  if (client == nullptr) return;
  CReminderFrame *frame = static_cast<CReminderFrame *>(client);
  frame->mTimerId = 0;   // this time-out has fired
  try {
    frame->DoReminderTimer();
  } catch (int thrown) {
    try {
      VRX_Except::UnexpectedException("CReminderFrame", 10, thrown);
    } catch (int) {
      // a fatal code: already reported once
    }
  }
}

void CReminderFrame::DoReminderTimer()
{
  // Re-armed first: a tick that fails still leaves the next one coming.
  StartReminderTimer(TickDelay());
  DoTimerReady();
}

int CReminderFrame::DoDisplayReminderDialog()
{
  CReminderWindow::Display(GetReminderList(), GetSnoozeCountdown(), this);
  return 1;
}
