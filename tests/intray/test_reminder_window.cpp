/* The Motif reminder window over the reminder frame against the stand-in
** server: shown by a driven tick, stepped with Next, cleared with Clear
** (written back with type 0) and snoozed with Snooze; the longest texts
** shown whole inside the frame; the frame's timer armed for the clock's
** next minute. */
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

/* The labels of the frame's form whose texts do not show whole: cut by
** the label's own width or by the edges of the form; the frame itself
** when the window's form cuts it. */
std::vector<std::string> ClippedLabels(CReminderWindow *w)
{
  std::vector<std::string> out;
  Widget form = w->Child("form1"), frame = w->Child("frame");
  if (form == nullptr || frame == nullptr) return {"no frame"};
  Position fx = 0, fy = 0;
  Dimension fw = 0, fh = 0, ww = 0, wh = 0;
  XtVaGetValues(frame, XmNx, &fx, XmNy, &fy, XmNwidth, &fw, XmNheight, &fh, nullptr);
  XtVaGetValues(XtParent(frame), XmNwidth, &ww, XmNheight, &wh, nullptr);
  if (fx < 0 || fy < 0 || fx + fw > ww || fy + fh > wh) out.push_back("frame");
  Dimension formWidth = 0, formHeight = 0;
  XtVaGetValues(form, XmNwidth, &formWidth, XmNheight, &formHeight, nullptr);
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(form, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++) {
    Widget label = children[i];
    if (!XtIsManaged(label) || !XmIsLabel(label)) continue;
    Position x = 0, y = 0;
    Dimension width = 0, height = 0;
    unsigned char type = XmSTRING;
    XmString text = nullptr;
    XmFontList fonts = nullptr;
    XtVaGetValues(label, XmNx, &x, XmNy, &y, XmNwidth, &width, XmNheight, &height, XmNlabelType, &type,
                  XmNlabelString, &text, XmNfontList, &fonts, nullptr);
    Dimension needed = 0;
    if (type == XmSTRING && text && fonts) needed = XmStringWidth(fonts, text);
    XmStringFree(text);
    if (x < 0 || y < 0 || x + width > formWidth || y + height > formHeight || width < needed)
      out.push_back(XtName(label));
  }
  return out;
}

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

TEST(ReminderWindow, TheTimerIsArmedForTheClocksNextMinute)
{
  ReminderSession s;
  NEED_REMINDER_SERVER(s);
  gNow = s.meetingStart - 600;
  gMsInMinute = 45000;
  Frame f(s);
  // the first tick, 45 s into a minute, and every tick after it: the next
  // one at the start of the next minute, never a free-running minute later
  f.frame->DoReminderTimer();
  EXPECT_EQ(f.frame->GetInterval(), 15050u);
  EXPECT_NE(0u, (unsigned long)f.frame->GetTimerId());
  gNow++;
  gMsInMinute = 50;
  f.frame->DoReminderTimer();
  EXPECT_EQ(f.frame->GetInterval(), 60000u);
  // the window's close restarts it the same way
  gMsInMinute = 30000;
  f.frame->RestartReminderTimer();
  EXPECT_EQ(f.frame->GetInterval(), 30050u);
  f.frame->KillReminderTimer();
}

TEST(ReminderWindow, TheFrameShowsTheLongestTextsOfAMeetingAndATask)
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
  // The meeting with its longest title, location and details, on two days.
  VRX_ReminderRec meeting = *w->GetCurReminder();
  std::string title(64, 'W'), location(32, 'W'), details(128, 'W');
  details[60] = '\n';
  strcpy(meeting.Title, title.c_str());
  strcpy(meeting.Location, location.c_str());
  strcpy(meeting.Comment, details.c_str());
  meeting.EndTime = meeting.StartTime + 1440 + 60;
  w->SetDataReminder(&meeting);
  RunUntil([] { return XtAppPending(App()) == 0; });
  EXPECT_EQ("End Date:", LabelText(w->Child("lblEndDate")));
  EXPECT_TRUE(XtIsManaged(w->Child("s_details")));
  EXPECT_EQ(ClippedLabels(w), std::vector<std::string>{});
  Screenshot(w->GetShell(), "reminder_window_meeting_long");
  // The task's alarm.
  Click(w->Child("btn_next"));
  RunUntil([&] { return LabelText(w->Child("txtAlarmNumber")) == "2/2"; });
  VRX_ReminderRec task = *w->GetCurReminder();
  strcpy(task.Title, title.c_str());
  w->SetDataReminder(&task);
  RunUntil([] { return XtAppPending(App()) == 0; });
  EXPECT_EQ(ClippedLabels(w), std::vector<std::string>{});
  Screenshot(w->GetShell(), "reminder_window_task_long");
}

}  // namespace
