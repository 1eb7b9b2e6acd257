/* The reminder frame over a seeded node of the stand-in server with Alice
** signed in: a clock the test sets, a frame whose timer and window are
** recorded, and builders of a meeting and a task with reminders. */
#ifndef HV_TESTS_INTRAY_REMINDER_SESSION_H
#define HV_TESTS_INTRAY_REMINDER_SESSION_H

#include "server_session.h"

#include <memory>
#include <string>
#include <vector>

#include "CEventEditor.h"
#include "VRX_DataView.h"
#include "VRX_DateAndTime.h"
#include "VRX_ReminderDlog.h"
#include "VRX_ReminderFrame.h"
#include "VRX_ReminderView.h"
#include "VRX_Except.h"
#include "lstcreate.h"

namespace {

U32 gNow = 0;
U32 TestNow() { return gNow; }
/* The same clock in milliseconds: gNow's minute and gMsInMinute into it. */
long long gMsInMinute = 0;
long long TestNowMs() { return (long long)gNow * 60000 + gMsInMinute; }

/* The frame with its timer and window recorded. */
struct RecordingFrame : VRX_ReminderFrame {
  std::vector<unsigned long> started;   // periods of the timers armed
  int killed = 0;
  int shown = 0;                        // ticks that showed the window
  RecordingFrame(VRX_Database &db, const OVIAPI_xItemId &item) : VRX_ReminderFrame(db, item) {}
  int StartReminderTimer(unsigned long ms) override
  {
    started.push_back(ms);
    return 1;
  }
  int RestartReminderTimer() override
  {
    KillReminderTimer();
    return StartReminderTimer(60000);
  }
  int KillReminderTimer() override
  {
    killed++;
    return 1;
  }
  int DoDisplayReminderDialog() override
  {
    shown++;
    return 1;
  }
  /* One tick one minute after the last. */
  void Tick()
  {
    gNow++;
    DoTimerReady();
  }
  std::vector<VRX_ReminderRec> Alarms()
  {
    std::vector<VRX_ReminderRec> out;
    U32 key;
    VRX_ReminderRec rec;
    for (ERRCODE rc = MV_ListGetFirst(*GetReminderList(), &key, &rec); rc == 0;
         rc = MV_ListGetNext(*GetReminderList(), &key, &rec))
      out.push_back(rec);
    return out;
  }
};

/* The window's logic with its widgets as fields. */
struct FakeReminderDlog : VRX_ReminderDlog {
  RecordingFrame &frame;
  int beeps = 0, closes = 0;
  U32 length = 15;   // what the length field shows
  S32 unit = 0;      // the unit row chosen
  FakeReminderDlog(RecordingFrame &f) : VRX_ReminderDlog(&f.GetDatabase()), frame(f)
  {
    static unsigned long snooze;
    snooze = 0;
    SetInput(f.GetReminderList(), &snooze);
  }
  void GetData() override
  {
    mSnoozeLength = length;
    mSnoozeUnit = unit;
    if (SnoozeUnitMinutes(unit)) *mSnoozeTime = length * SnoozeUnitMinutes(unit);
  }
  void SetData() override {}
  void CleanUpAndClose() override
  {
    closes++;
    frame.RestartReminderTimer();
  }
  void BeepSound() override { beeps++; }
  /* Snooze as the window's button does. */
  void Snooze()
  {
    OnSnooze();
    frame.SetSnoozeCountdown((U32)*mSnoozeTime);
  }
};

struct ReminderSession : ServerSession {
  U32 meetingStart = 0;
  ReminderSession()
  {
    VRX_DataView::InstallDataNotifier();
    VRX_ReminderFrame::sNow = TestNow;
    VRX_ReminderFrame::sNowMs = TestNowMs;
    gMsInMinute = 0;
    meetingStart = DayStartFromToday(2) + 600;
  }
  ~ReminderSession()
  {
    VRX_ReminderFrame::sNow = [] { return LocalToUTC(MV_FastGetCurrentHostLocalTime(), 0); };
    VRX_ReminderFrame::sNowMs = VRX_ReminderFrame::SystemNowMs;
  }

  /* Alice's meeting with Bob at start for an hour; Alice's reminder set as
  ** given. Returns the instance. */
  OVIAPI_xInstanceId Meeting(U32 start, U8 type, U32 lead, const char *title = "Budget review")
  {
    std::unique_ptr<CEventEditor> ed(new CEventEditor);
    HLIST who = nullptr;
    ItemListCreate(&who);
    for (auto w : {kAlice, kBob}) MV_ListAddLast(who, &w, nullptr);
    OVIAPI_xInstanceId none;
    memset(&none, 0, sizeof none);
    VRX_String text(title);
    ed->InitEventEditor(none, kAlice, kAlice, kAlice, eEventNew, 0, &text, UTCToLocal(start), 60, &who);
    MV_ListDestroy(&who);
    try {
      ed->DoProcessOnServer();
    } catch (int thrown) {
      ADD_FAILURE() << "writing the meeting: " << thrown << " " << VRX_Except::sLastServiceModule << " "
                    << VRX_Except::sLastServiceLabel << " " << std::hex << VRX_Except::sLastServiceError;
      throw;
    }
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    MV_ListGetFirst(ed->GetInstances(), &id, nullptr);
    try {
      db->EvInstAttReminderForItemSet(id, kAlice, type, lead);
    } catch (int thrown) {
      ADD_FAILURE() << "setting the reminder: " << thrown << " " << VRX_Except::sLastServiceModule << " "
                    << VRX_Except::sLastServiceLabel << " " << std::hex << VRX_Except::sLastServiceError;
      throw;
    }
    return id;
  }
  OVIAPI_xTaskId Task(const char *description, U32 start, OVIAPI_Reminder startRem, U32 due, OVIAPI_Reminder dueRem)
  {
    OVIAPI_Task task;
    db->TaskSetToNull(&task);
    strcpy(task.Description, description);
    task.TimeMustStart = start;
    task.ReminderMustStart = startRem;
    task.TimeDue = due;
    task.ReminderDue = dueRem;
    task.xTaskId.NodeId = 12;
    OVIAPI_xTaskId id;
    db->TaskCreate(&task, &id);
    return id;
  }
  OVIAPI_EventAttendance Attendance(const OVIAPI_xInstanceId &instance)
  {
    OVIAPI_Event e;
    OVIAPI_EventInstance i;
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    OVIAPI_xEvInstAttId id = Att(instance, kAlice);
    db->LorR_EvInstAttGetById(&id, &e, &i, &a);
    return a;
  }
};

#define NEED_REMINDER_SERVER(s) NEED_SERVER(s)

}  // namespace

#endif
