/* VRX_ReminderFrame: the window-less frame of the signed-in user's own
** calendar that decides when reminders ring.
**
** Its one view (VRX_ReminderView) keeps the candidates: the events and tasks
** whose reminders fall in the coming period. Each tick of the timer (first
** one second after Initialise, then every 60000 ms) downloads them again
** every L ticks (L: the server limit "autocontrol", minutes), rebuilds the
** list of ringing alarms from them on the other ticks, shows the reminder
** window while alarms ring and no snooze runs, and counts a snooze down.
**
** Failures of the list calls are shown (module "VRX_ReminderFrame") and the
** operation goes on or returns the code.
*/
#ifndef VRX_REMINDERFRAME_H
#define VRX_REMINDERFRAME_H

#include "VRX_DataFrame.h"
#include "VRX_ReminderRec.h"
#include "morvane/list.h"

class VRX_Event;
class VRX_Task;
class VRX_ReminderView;

class VRX_ReminderFrame : public VRX_DataFrame {
public:
  VRX_ReminderFrame(VRX_Database &database, const OVIAPI_xItemId &item);
  ~VRX_ReminderFrame() override;

  void Initialise() override;
  void Download(int notify) override;
  void CreateViews() override;
  void InitialiseViews() override {}
  void SetFrameCaption() override {}

  virtual ERRCODE ReloadV3ReminderList(HLIST events, HLIST tasks, int *ringsAnew);
  /* One tick. */
  virtual void DoTimerReady();
  void DeleteAllDownloadedData();
  virtual ERRCODE UnSnoozeAll();
  virtual int StartReminderTimer(unsigned long milliseconds) = 0;
  virtual int RestartReminderTimer() = 0;
  virtual int KillReminderTimer() = 0;
  virtual int DoDisplayReminderDialog() = 0;
  virtual int AddV3Reminder(VRX_Event *event);
  virtual int AddV3Reminder(VRX_Task *task);
  virtual ERRCODE LoadV3ReminderList(HLIST events, HLIST tasks);
  virtual ERRCODE DestroyV3ReminderList();
  virtual U32 GetAlarmCount();
  virtual int CreateV3ReminderList();
  virtual int IsSnoozed(VRX_ReminderRec *old);

  /* DoDisplayReminderDialog under this frame's viewing context. */
  int DisplayReminderDialog();

  /* The look-ahead L in minutes (and ticks). */
  U32 LookAhead() const;
  /* Now, the server clock's UTC minutes; tests replace it. */
  static U32 Now();
  static U32 (*sNow)();
  /* The same clock in milliseconds (since 1970), which places the ticks
  ** within the minute; tests replace it. */
  static long long NowMs();
  static long long SystemNowMs();
  static long long (*sNowMs)();

  /* The wait before the next tick: to the start of the clock's next minute
  ** (an alarm rings at the minute it falls due, not up to a minute after),
  ** or to the end of a running snooze when that comes first. */
  unsigned long NextTickDelay() const;

  HLIST *GetReminderList() { return &mReminderList; }
  U32 *GetSnoozeCountdown() { return &mSnoozeCountdown; }
  /* A snooze of that many minutes from now (0 ends it). */
  void SetSnoozeCountdown(U32 minutes);
  U16 GetTickCount() const { return mTickCount; }
  VRX_ReminderView *GetView() const { return mView; }

protected:
  HLIST mReminderList = nullptr;
  U16 mTickCount = 0;
  U32 mSnoozeCountdown = 0;
  long long mSnoozeEnd = 0;   // NowMs() at which the snooze ends; 0: counted in ticks
  int mFirstTick = 1;
  VRX_ReminderView *mView = nullptr;

private:
  ERRCODE Append(VRX_ReminderRec &rec, int label);
};

#endif
