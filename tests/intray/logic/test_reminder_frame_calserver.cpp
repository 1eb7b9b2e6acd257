/* The reminder frame against the stand-in server: the ticks and their
** downloads, a meeting's 15-minute reminder ringing at its tick, snooze,
** stepping and clearing (written back with type 0 and the lead unchanged),
** a task's start and due reminders, and the removal of the user's own
** attendance. The clock is the test's; ticks are called, never waited for. */
#include <gtest/gtest.h>

#include "reminder_session.h"

#include "VRX_Event.h"

namespace {

/* Alice's meeting with a 15-minute reminder, the frame's first tick one
** minute into its lead: the window shown once. */
void RingingAtTheFirstTick(ReminderSession &s, RecordingFrame &frame)
{
  s.Meeting(s.meetingStart, 1, 15);
  gNow = s.meetingStart - 16;
  frame.Initialise();
  frame.Tick();
}

/* The window's Snooze for that many minutes, as the user sets it. */
void Snoozed(FakeReminderDlog &dlog, U32 minutes)
{
  dlog.length = minutes;
  dlog.unit = 0;
  dlog.Snooze();
}

TEST(ReminderFrame, FirstTickAfterOneSecondThenEveryMinuteAndDownloadsEveryLTicks)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  gNow = s.meetingStart - 600;
  RecordingFrame frame(*s.db, kAlice);
  frame.Initialise();
  ASSERT_EQ(std::vector<unsigned long>{1000}, frame.started);
  frame.Tick();
  EXPECT_EQ((std::vector<unsigned long>{1000, 60000}), frame.started);
  EXPECT_EQ(1, frame.GetTickCount());
  for (int i = 2; i < 15; i++) frame.Tick();
  EXPECT_EQ(14, frame.GetTickCount());
  frame.Tick();
  EXPECT_EQ(0, frame.GetTickCount()) << "tick 15 downloads (L = 15)";
}

TEST(ReminderFrame, MeetingWithFifteenMinuteReminderRingsAtItsTick)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  const U32 start = s.meetingStart;
  s.Meeting(start, 1, 15);
  gNow = start - 20;
  RecordingFrame frame(*s.db, kAlice);
  frame.Initialise();
  ASSERT_NE(nullptr, frame.GetView());
  U32 candidates = 0;
  MV_ListGetElemNum(frame.GetView()->GetEventList(), &candidates);
  EXPECT_EQ(1u, candidates) << "its reminder falls in the coming " << frame.LookAhead() << " minutes";
  for (int i = 1; i <= 4; i++) {
    frame.Tick();
    EXPECT_EQ(0, frame.shown) << "now is start - " << (start - gNow);
  }
  frame.Tick();   // now = start - 15
  EXPECT_EQ(1, frame.shown);
  ASSERT_EQ(1u, frame.GetAlarmCount());
  VRX_ReminderRec rec = frame.Alarms()[0];
  EXPECT_EQ(eRemMeeting, rec.Kind);
  EXPECT_STREQ("Budget review", rec.Title);
  EXPECT_EQ(start, rec.StartTime);
  EXPECT_EQ(start + 60, rec.EndTime);
  frame.Tick();
  EXPECT_EQ(2, frame.shown) << "shown on every tick while it rings";
}

TEST(ReminderFrame, DueTestRingsFromTheLeadUntilADayAfter)
{
  VRX_ReminderRec rec;
  memset(&rec, 0, sizeof rec);
  rec.Kind = eRemMeeting;
  rec.StartTime = 100000;
  rec.EndTime = 100060;
  rec.Reminder = {1, 15};
  struct Case {
    U32 now;
    bool notRinging;
  } cases[] = {{99984, true}, {99985, false}, {100000, false}, {101440, false}, {101441, true}};
  for (const Case &c : cases) EXPECT_EQ(c.notRinging, IsNotRingingOrHasNotRungAt(&rec, c.now)) << c.now;
  rec.Kind = eRemTaskDue;
  EXPECT_TRUE(IsNotRingingOrHasNotRungAt(&rec, 99990)) << "a due alarm counts from the due time";
  EXPECT_FALSE(IsNotRingingOrHasNotRungAt(&rec, 100045));
}

TEST(ReminderFrame, SnoozeHoldsTheWindowBackForItsMinutes)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  RecordingFrame frame(*s.db, kAlice);
  RingingAtTheFirstTick(s, frame);
  ASSERT_EQ(1, frame.shown);
  FakeReminderDlog dlog(frame);
  ASSERT_EQ(1, dlog.InitDialog());
  Snoozed(dlog, 5);
  EXPECT_EQ(1, dlog.closes) << "the timer restarts";
  EXPECT_EQ(5u, *frame.GetSnoozeCountdown());
  EXPECT_NE(0, frame.Alarms()[0].Snoozed);
  for (int i = 1; i <= 4; i++) {
    frame.Tick();
    EXPECT_EQ(1, frame.shown) << "tick " << i << " of the snooze";
  }
  frame.Tick();
  EXPECT_EQ(0, frame.Alarms()[0].Snoozed) << "the marks go on the 5th tick";
  EXPECT_EQ(2, frame.shown) << "and the window comes back on it, five minutes after the snooze";
  frame.Tick();
  EXPECT_EQ(3, frame.shown) << "and on every tick while it rings";
}

TEST(ReminderFrame, TheNextTickComesAtTheClocksNextMinute)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  gNow = s.meetingStart - 600;
  RecordingFrame frame(*s.db, kAlice);
  // the wait to the start of the next minute, a little into it
  const struct {
    long long msInMinute;
    unsigned long wait;
  } cases[] = {{0, 60050}, {15000, 45050}, {45000, 15050}, {59990, 60}, {59999, 51}};
  for (const auto &c : cases) {
    gMsInMinute = c.msInMinute;
    EXPECT_EQ(frame.NextTickDelay(), c.wait) << c.msInMinute << " ms into the minute";
  }
}

TEST(ReminderFrame, AOneMinuteSnoozeRingsAMinuteAfterItWasSet)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  RecordingFrame frame(*s.db, kAlice);
  RingingAtTheFirstTick(s, frame);
  ASSERT_EQ(1, frame.shown);
  // snoozed for a minute 40 s into the minute
  gMsInMinute = 40000;
  FakeReminderDlog dlog(frame);
  ASSERT_EQ(1, dlog.InitDialog());
  Snoozed(dlog, 1);
  ASSERT_EQ(1u, *frame.GetSnoozeCountdown());
  EXPECT_EQ(frame.NextTickDelay(), 20050u) << "the next minute of the clock comes first";
  // that tick, 20 s later: the snooze still runs
  gNow++;
  gMsInMinute = 50;
  frame.DoTimerReady();
  EXPECT_EQ(1, frame.shown) << "a minute's snooze does not end after 20 s";
  EXPECT_NE(0, frame.Alarms()[0].Snoozed);
  EXPECT_EQ(frame.NextTickDelay(), 40000u) << "the next tick at the snooze's end";
  // the snooze's end, a minute after it was set: the window comes back at once
  gMsInMinute = 40050;
  frame.DoTimerReady();
  EXPECT_EQ(2, frame.shown) << "the snooze rings at its minute, not a tick later";
  EXPECT_EQ(0, frame.Alarms()[0].Snoozed);
  EXPECT_EQ(0u, *frame.GetSnoozeCountdown());
  EXPECT_EQ(frame.NextTickDelay(), 20000u) << "then the clock's minutes again";
}

TEST(ReminderFrame, SnoozeUnitsAndLengths)
{
  EXPECT_EQ(524160u, VRX_ReminderDlog::SnoozeUnitMinutes(5));   // the one table of units
  EXPECT_EQ(40320u, VRX_ReminderDlog::SnoozeUnitMinutes(4));
  EXPECT_EQ(60u, VRX_ReminderDlog::SnoozeUnitMinutes(1));
  EXPECT_EQ(0u, VRX_ReminderDlog::SnoozeUnitMinutes(-1));
}

TEST(ReminderFrame, NextStepsThroughTheAlarmsAndWraps)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  const U32 start = s.meetingStart;
  s.Meeting(start, 1, 15, "First");
  s.Meeting(start + 5, 1, 20, "Second");
  s.Task("Third", start, {1, 30}, start + 600, {0, 0});
  gNow = start - 10;
  RecordingFrame frame(*s.db, kAlice);
  frame.Initialise();
  frame.Tick();
  ASSERT_EQ(3u, frame.GetAlarmCount());
  FakeReminderDlog dlog(frame);
  dlog.InitDialog();
  EXPECT_STREQ("1/3", dlog.AlarmNumberText().GetText());
  std::vector<std::string> seen;
  for (int i = 0; i < 3; i++) {
    dlog.OnNextAlarm();
    seen.push_back(dlog.AlarmNumberText().GetText());
  }
  EXPECT_EQ((std::vector<std::string>{"2/3", "3/3", "1/3"}), seen);
  // clearing the second shows the former third as 2/2
  dlog.OnNextAlarm();
  const std::string second = dlog.GetCurReminder()->Title;
  dlog.OnForgetIt();
  EXPECT_STREQ("2/2", dlog.AlarmNumberText().GetText());
  EXPECT_NE(second, dlog.GetCurReminder()->Title);
  EXPECT_EQ(2u, frame.GetAlarmCount());
}

TEST(ReminderFrame, ClearWritesTypeZeroWithTheLeadUnchanged)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  OVIAPI_xInstanceId instance = s.Meeting(s.meetingStart, 1, 15);
  gNow = s.meetingStart - 10;
  RecordingFrame frame(*s.db, kAlice);
  frame.Initialise();
  frame.Tick();
  ASSERT_EQ(1u, frame.GetAlarmCount());
  FakeReminderDlog dlog(frame);
  dlog.InitDialog();
  const size_t startedBefore = frame.started.size();
  dlog.OnForgetIt();
  EXPECT_EQ(0u, frame.GetAlarmCount());
  EXPECT_EQ(1, dlog.closes) << "clearing the only alarm closes the window";
  EXPECT_EQ(startedBefore + 1, frame.started.size()) << "and restarts the timer";
  OVIAPI_EventAttendance stored = s.Attendance(instance);
  EXPECT_EQ(0, stored.Reminder.ReminderType);
  EXPECT_EQ(15u, stored.Reminder.ReminderLen);
  for (int i = 0; i < 3; i++) frame.Tick();
  EXPECT_EQ(1, frame.shown) << "a cleared reminder does not ring again";
  EXPECT_EQ(0u, frame.GetAlarmCount());
}

TEST(ReminderFrame, TaskStartAndDueReminders)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  const U32 start = s.meetingStart, due = s.meetingStart + 60;
  OVIAPI_xTaskId id = s.Task("Write report", start, {1, 10}, due, {1, 30});
  gNow = start - 12;
  RecordingFrame frame(*s.db, kAlice);
  frame.Initialise();
  frame.Tick();
  EXPECT_EQ(0u, frame.GetAlarmCount()) << "start - 10 not reached";
  frame.Tick();
  ASSERT_EQ(1u, frame.GetAlarmCount());
  EXPECT_EQ(eRemTaskStart, frame.Alarms()[0].Kind);
  EXPECT_STREQ("Write report", frame.Alarms()[0].Title);
  // the due alarm joins from due - 30
  gNow = due - 31;
  frame.Tick();
  ASSERT_EQ(2u, frame.GetAlarmCount());
  EXPECT_EQ(eRemTaskDue, frame.Alarms()[1].Kind);
  U32 tasks = 0;
  MV_ListGetElemNum(frame.GetView()->GetTaskList(), &tasks);
  EXPECT_EQ(1u, tasks) << "a task with two reminders is one candidate";

  // clearing the due alarm keeps the start reminder
  FakeReminderDlog dlog(frame);
  dlog.InitDialog();
  dlog.OnNextAlarm();
  ASSERT_EQ(eRemTaskDue, dlog.GetCurReminder()->Kind);
  dlog.OnForgetIt();
  OVIAPI_Task stored;
  memset(&stored, 0, sizeof stored);
  s.db->TaskGetById(0, &id, &stored);
  EXPECT_EQ(0, stored.ReminderDue.ReminderType);
  EXPECT_EQ(30u, stored.ReminderDue.ReminderLen);
  EXPECT_EQ(1, stored.ReminderMustStart.ReminderType);
  EXPECT_EQ(10u, stored.ReminderMustStart.ReminderLen);
}

TEST(ReminderFrame, DeletingOnlyTheOwnAttendanceDropsTheReminder)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  s.Meeting(s.meetingStart, 1, 15);
  gNow = s.meetingStart - 10;
  RecordingFrame frame(*s.db, kAlice);
  frame.Initialise();
  VRX_ReminderView &view = *frame.GetView();
  OVIAPI_xEvInstAttId key;
  VRX_Event *event = nullptr;
  ASSERT_EQ(0u, MV_ListGetFirst(view.GetEventList(), &key, &event));
  event->AddReferences(kRefCopySet);   // the test's hold while the view lets go
  EXPECT_EQ(1, view.OpcodeAction(2, event)) << "the attendance alone was deleted";
  EXPECT_FALSE(view.InPCEventList(event));
  event->DeleteReferences(kRefCopySet);
  frame.Tick();
  EXPECT_EQ(0u, frame.GetAlarmCount());
  EXPECT_EQ(0, frame.shown);
}

TEST(ReminderFrame, TypeEightNeverBecomesACandidateThroughAChange)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  RecordingFrame frame(*s.db, kAlice);
  gNow = 100000;
  frame.Initialise();
  OVIAPI_Reminder upcoming = {8, 15}, popup = {1, 15}, none = {0, 15};
  EXPECT_FALSE(frame.GetView()->HasPopupReminderInRange(&upcoming, 100010));
  EXPECT_FALSE(frame.GetView()->HasPopupReminderInRange(&none, 100010));
  EXPECT_TRUE(frame.GetView()->HasPopupReminderInRange(&popup, 100010));
  EXPECT_TRUE(frame.GetView()->HasPopupReminderInRange(&popup, 100030)) << "start - 15 = now + L";
  EXPECT_FALSE(frame.GetView()->HasPopupReminderInRange(&popup, 100031));
  EXPECT_FALSE(frame.GetView()->HasPopupReminderInRange(&popup, 100000 - 1441));
}

}  // namespace
