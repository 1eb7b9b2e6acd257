/* CNewEntriesFrame: the watcher's frame in the running program: the
** in-tray indicator of every window's menus, tool bars and status bar, the
** new-entries alert, and an Xt timer. The timer is armed only by
** StartTimer; RestartTimer re-arms a running one; a tick arms the next. */
#ifndef CNEWENTRIESFRAME_H
#define CNEWENTRIESFRAME_H

#include "VRX_NewEntries.h"

#include <X11/Intrinsic.h>

#include "CListener.h"

class CNewEntriesFrame : public VRX_NewEntriesFrame, public CBroadcaster {
public:
  CNewEntriesFrame(VRX_Database &database, const OVIAPI_xItemId &owner);
  ~CNewEntriesFrame() override;
  void SetIntrayStatus(int on) override;
  int RestartTimer() override;
  void DoDisplayNewEntriesAlert() override;
  int KillTimer();
  bool StartTimer();
  /* One tick (the timer's callback). */
  void DoNewEntriesTimer();
  unsigned long GetInterval() const { return mInterval; }
  bool IsTimerArmed() const { return mTimerId != 0; }

private:
  void SetTimeOut();
  static void DoNewEntriesTimerCallback(XtPointer client, XtIntervalId *id);

  XtIntervalId mTimerId;
  unsigned long mInterval;   // ms
};

#endif
