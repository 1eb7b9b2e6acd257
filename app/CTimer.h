/* CTimer: one Xt time-out with an interval in minutes that calls a procedure
** when it fires.
**
**   stopped (mTimerId 0) --StartTimer--> running --fires / KillTimer--> stopped
**   RestartTimer moves the deadline of a running timer only.
**
** The timer fires once per StartTimer; the procedure (or its owner) starts it
** again for the next period. The time-out is added on the application
** object's context; without an application object StartTimer fails.
*/
#ifndef CTIMER_H
#define CTIMER_H

#include <X11/Intrinsic.h>

#include "morvane/defs.h"

class CTimer;
typedef void (*CTimerProc)(CTimer *timer);

class CTimer final {
public:
  /* Not running; the interval is minutes * 60000 ms. */
  CTimer(unsigned short minutes, CTimerProc proc);
  ~CTimer();   // KillTimer
  CTimer(const CTimer &) = delete;
  CTimer &operator=(const CTimer &) = delete;

  /* KillTimer, then 1 when the restarted time-out was added, else 0; 0 and
  ** stopped when the timer was not running. */
  virtual int RestartTimer();
  /* 1 when a pending time-out was removed, 0 when none was pending. */
  virtual int KillTimer();
  /* Removes a pending time-out and adds a new one; 1 when the toolkit gave
  ** an id, else 0 (and stopped). */
  virtual int StartTimer();
  /* Calls the procedure with this timer. */
  virtual void DoRefresh();

  /* The Xt time-out procedure; client data is the timer. */
  static void DoRefreshCallback(XtPointer client, XtIntervalId *id);

  bool IsRunning() const { return mTimerId != 0; }
  U32 GetInterval() const { return mInterval; }

private:
  XtIntervalId mTimerId;   // pending time-out, 0 when stopped
  U32 mInterval;           // milliseconds
  CTimerProc mProc;        // called when the time-out fires
};

#endif
