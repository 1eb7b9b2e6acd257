/* The Motif reminder window over the reminder frame against the stand-in
** server: shown by a driven tick, stepped with Next, cleared with Clear
** (written back with type 0) and snoozed with Snooze. */
#include <gtest/gtest.h>

#include "logic/reminder_session.h"

#include <Xm/Label.h>

#include "CReminderFrame.h"
#include "CReminderWindow.h"
#include "VRX_GenPrefs.h"
#include "dialog_env.h"

using namespace ctltest;

namespace {

std::string LabelText(Widget w)
{
  XmString s = nullptr;
  XtVaGetValues(w, XmNlabelString, &s, nullptr);
  char *text = nullptr;
  XmStringGetLtoR(s, XmFONTLIST_DEFAULT_TAG, &text);
  std::string out = text ? text : "";
  XtFree(text);
  XmStringFree(s);
  return out;
}

/* The frame of Alice with its timer stopped: the test drives the ticks. */
struct Frame {
  std::unique_ptr<CReminderFrame> frame;
  explicit Frame(ReminderSession &s)
  {
    AppShell();   // the toolkit and the application first
    frame.reset(new CReminderFrame(*s.db, kAlice));
    frame->Initialise();
    frame->KillReminderTimer();
  }
  CReminderWindow *Tick()
  {
    gNow++;
    frame->DoTimerReady();
    CReminderWindow *w = CReminderWindow::GetWindow();
    if (w)
      RunUntil([&] {
        XWindowAttributes at;
        return XtIsRealized(w->GetShell()) && XGetWindowAttributes(Dpy(), XtWindow(w->GetShell()), &at) &&
               at.map_state == IsViewable;
      });
    return w;
  }
};

TEST(ReminderWindow, ShowsTheMeetingAndClearWritesItOff)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  OVIAPI_xInstanceId instance = s.Meeting(s.meetingStart, 1, 15);
  gNow = s.meetingStart - 11;
  Frame f(s);
  CReminderWindow *w = f.Tick();
  ASSERT_NE(nullptr, w);
  Widget shell = w->GetShell();
  EXPECT_EQ("Your reminder for Meeting:", LabelText(w->Child("lblDescription")));
  EXPECT_EQ("1/1", LabelText(w->Child("txtAlarmNumber")));
  EXPECT_EQ("Date: ", LabelText(w->Child("lblStartDate")));
  EXPECT_TRUE(XtIsManaged(w->Child("s_location")));
  EXPECT_FALSE(XtIsSensitive(w->Child("btn_next"))) << "one alarm";
  EXPECT_TRUE(XtIsSensitive(w->Child("btn_snooze")));
  Screenshot(shell, "reminder_window_meeting");
  Click(w->Child("btn_clear"));
  RunUntil([] { return CReminderWindow::GetWindow() == nullptr; });
  EXPECT_EQ(nullptr, CReminderWindow::GetWindow()) << "clearing the only alarm closes the window";
  EXPECT_NE(0u, (unsigned long)f.frame->GetTimerId()) << "and restarts the timer";
  OVIAPI_EventAttendance stored = s.Attendance(instance);
  EXPECT_EQ(0, stored.Reminder.ReminderType);
  EXPECT_EQ(15u, stored.Reminder.ReminderLen);
}

TEST(ReminderWindow, NextStepsAndSnoozeHoldsTheAlarmsBack)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  s.Meeting(s.meetingStart, 1, 15, "Budget review");
  s.Task("Write the report", s.meetingStart, {1, 30}, s.meetingStart + 120, {0, 0});
  gNow = s.meetingStart - 11;
  Frame f(s);
  CReminderWindow *w = f.Tick();
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("1/2", LabelText(w->Child("txtAlarmNumber")));
  Pixmap meetingIcon = 0, taskIcon = 0;
  XtVaGetValues(w->Child("rem_icon"), XmNlabelPixmap, &meetingIcon, nullptr);
  Click(w->Child("btn_next"));
  RunUntil([&] { return LabelText(w->Child("txtAlarmNumber")) == "2/2"; });
  EXPECT_EQ("2/2", LabelText(w->Child("txtAlarmNumber")));
  EXPECT_EQ("Your reminder to start work on Task:", LabelText(w->Child("lblDescription")));
  EXPECT_EQ("Due Date:", LabelText(w->Child("lblEndDate")));
  EXPECT_FALSE(XtIsManaged(w->Child("s_location"))) << "no location row for a task";
  XtVaGetValues(w->Child("rem_icon"), XmNlabelPixmap, &taskIcon, nullptr);
  EXPECT_NE(meetingIcon, taskIcon) << "the task's icon";
  XSync(Dpy(), False);
  RunUntil([] { return XtAppPending(App()) == 0; });   // drawn before the picture
  Screenshot(w->GetShell(), "reminder_window_task");
  Click(w->Child("btn_snooze"));
  RunUntil([] { return CReminderWindow::GetWindow() == nullptr; });
  EXPECT_EQ(nullptr, CReminderWindow::GetWindow());
  EXPECT_EQ(15u, *f.frame->GetSnoozeCountdown()) << "15 minutes by default";
  EXPECT_EQ(nullptr, f.Tick()) << "no window while the snooze runs";
}

}  // namespace
