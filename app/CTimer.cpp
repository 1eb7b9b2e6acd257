/* CTimer: a minute timer over one Xt time-out. */
#include "CTimer.h"

#include "CApplication.h"

CTimer::CTimer(unsigned short minutes, CTimerProc proc)
    : mTimerId(0), mInterval(static_cast<U32>(minutes) * 60000u), mProc(proc)
{
}

CTimer::~CTimer() { KillTimer(); }

int CTimer::RestartTimer()
{
  if (!KillTimer()) return 0;
  return StartTimer();
}

int CTimer::KillTimer()
{
  if (mTimerId == 0) return 0;
  XtRemoveTimeOut(mTimerId);
  mTimerId = 0;
  return 1;
}

int CTimer::StartTimer()
{
  KillTimer();
  CApplication *app = CApplication::GetApp();
  if (app == nullptr || app->GetAppContext() == nullptr) return 0;
  mTimerId = XtAppAddTimeOut(app->GetAppContext(), mInterval, DoRefreshCallback, this);
  return mTimerId != 0 ? 1 : 0;
}

void CTimer::DoRefresh()
{
  if (mProc != nullptr) mProc(this);
}

void CTimer::DoRefreshCallback(XtPointer client, XtIntervalId *)
{
  CTimer *timer = static_cast<CTimer *>(client);
  if (timer == nullptr) return;
  timer->mTimerId = 0;
  try {
    timer->DoRefresh();
  } catch (int thrown) {
    // An exception never crosses the toolkit's frames.
    CApplication::ReportCallbackException("CTimer", thrown);
  }
}
