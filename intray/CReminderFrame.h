/* CReminderFrame: the reminder frame on the Xt timer. The time-out is
** re-armed on every tick for the start of the clock's next minute (or a
** snooze's end when that comes first); the reminder window shows the
** ringing alarms. */
#ifndef CREMINDERFRAME_H
#define CREMINDERFRAME_H

#include "VRX_ReminderFrame.h"

#include <X11/Intrinsic.h>

class CReminderFrame : public VRX_ReminderFrame {
public:
  CReminderFrame(VRX_Database &database, const OVIAPI_xItemId &item);
  ~CReminderFrame() override;

  int StartReminderTimer(unsigned long milliseconds) override;
  int RestartReminderTimer() override;
  int KillReminderTimer() override;
  int DoDisplayReminderDialog() override;

  static void DoReminderTimerCallback(XtPointer client, XtIntervalId *id);
  void DoReminderTimer();

  XtIntervalId GetTimerId() const { return mTimerId; }
  unsigned long GetInterval() const { return mInterval; }

private:
  unsigned long TickDelay() const;
  XtIntervalId mTimerId = 0;
  unsigned long mInterval = 0;
};

#endif
