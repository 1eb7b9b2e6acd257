// The time control and the time-slice picker under the X server: times
// typed in 24- and 12-hour form, the am/pm letters, 12 in the afternoon,
// spins with a minimum time, the picker opened on a time and clicked; the
// hours 13 to 23 typed on the 12-hour clock, and on either clock pairs that
// are no hour or minute leaving their second digit.
#include <gtest/gtest.h>

#include "VRX_GenPrefs.h"

#include <Xm/Form.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <string>
#include <vector>

#include "CAlert.h"
#include "CTimeControl.h"
#include "CTimeSlice.h"
#include "controls_input.h"
#include "entry_env.h"
#include "lists_env.h"

namespace time_control_tests {

using namespace listtest;
using namespace entrytest;

namespace {

class TimeControlTest : public ::testing::Test {
protected:
  void Make(bool use24)
  {
    VRX_GenPrefs::Get()->Use24Hour = use24 ? 1 : 0;
    form = NewForm("times", 260, 60);
    control = new CTimeControl("startTime");
    control->create(form);
    control->manage();
    control->AddListener(&recorder);
    Show(XtParent(form));
    text = control->GetTextWidget();
  }
  void TearDown() override
  {
    CTimeSlice::sShownHook = nullptr;
    delete control;
  }
  unsigned long Minutes()
  {
    unsigned long m = 0;
    control->GetTime(m);
    return m;
  }

  Widget form = nullptr, text = nullptr;
  CTimeControl *control = nullptr;
  Recorder recorder;
};

TEST_F(TimeControlTest, TypedOnThe24HourClock)
{
  Make(true);
  EXPECT_NE(XtNameToWidget(control->baseWidget(), "edit_time"), nullptr);
  EXPECT_NE(XtNameToWidget(control->baseWidget(), "btn_clock"), nullptr);
  control->SetTime(9ul * 60 + 30);
  EXPECT_EQ(TextOf(text), "09:30");
  FocusOn(text);
  ClickChar(text, 1);
  EXPECT_EQ(control->GetCurrentField(), CTimeControl::kHours);
  Type(text, "15");
  EXPECT_EQ(TextOf(text), "15:30");
  ClickChar(text, 4);
  Type(text, "42");
  EXPECT_EQ(TextOf(text), "15:42");
  EXPECT_EQ(Minutes(), 15ul * 60 + 42);
  recorder.Clear();
  control->SetTime(15ul * 60 + 42);   // the time already held: no message
  EXPECT_EQ(recorder.messages, Messages{});
}

TEST_F(TimeControlTest, AmPmLettersAndTwelveOnThe12HourClock)
{
  Make(false);
  control->SetTime(9ul * 60 + 30);
  EXPECT_EQ(TextOf(text), "09:30 am");
  FocusOn(text);
  ClickChar(text, 7);
  EXPECT_EQ(control->GetCurrentField(), CTimeControl::kAmPm);
  Type(text, "a");
  EXPECT_EQ(TextOf(text), "09:30 am");
  Type(text, "p");
  EXPECT_EQ(TextOf(text), "09:30 pm");
  EXPECT_EQ(Minutes(), 21ul * 60 + 30);
  // 12 typed in the afternoon is noon, not the hour 24.
  control->SetTime(15ul * 60);
  ClickChar(text, 1);
  Type(text, "12");
  EXPECT_EQ(TextOf(text), "12:00 pm");
  EXPECT_EQ(Minutes(), 12ul * 60);
  control->SetEmptyMode(1);
  control->Refresh();
  EXPECT_EQ(TextOf(text), "  :   pm");
}

TEST_F(TimeControlTest, AClickAtTheStartSelectsTheHours)
{
  Make(false);
  Widget other = XtVaCreateManagedWidget("other", xmTextFieldWidgetClass, form, XmNleftAttachment, XmATTACH_WIDGET,
                                         XmNleftWidget, control->baseWidget(), nullptr);
  Flush();
  struct Case {
    const char *name;
    int before;   // the character clicked before, -1 for none
    const char *typed, *shown;
    unsigned long minutes;
  } cases[] = {
      {"first click into the field", -1, "11:00 am", "11:00 am", 11ul * 60},
      {"after the minutes had it", 4, "11:00 am", "11:00 am", 11ul * 60},
      {"after the am/pm letters had it", 7, "02:30 pm", "02:30 pm", 14ul * 60 + 30},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    control->SetTime(10ul * 60);
    FocusOn(other);
    if (c.before >= 0) ClickChar(text, c.before);
    ClickChar(text, 0);
    EXPECT_EQ(control->GetCurrentField(), CTimeControl::kHours);
    Type(text, c.typed);
    EXPECT_EQ(TextOf(text), c.shown);
    EXPECT_EQ(Minutes(), c.minutes);
  }
}

TEST_F(TimeControlTest, SpinsAndTheMinimumTime)
{
  Make(true);
  control->SetTime(23ul * 60 + 59);
  FocusOn(text);
  ClickChar(text, 4);
  ClickSpin(control->GetSpinWidget(), true);
  EXPECT_EQ(TextOf(text), "00:00");
  ClickSpin(control->GetSpinWidget(), false);
  EXPECT_EQ(TextOf(text), "23:59");
  control->SetMinTime(9ul * 60);
  control->SetTime(9ul * 60);
  ClickChar(text, 4);
  ClickSpin(control->GetSpinWidget(), false);
  EXPECT_EQ(TextOf(text), "09:00");
  ClickChar(text, 1);
  ClickSpin(control->GetSpinWidget(), false);
  EXPECT_EQ(TextOf(text), "08:00");
}

CTimeSlice *sSlice = nullptr;
void SliceShown(CTimeSlice *slice)
{
  sSlice = slice;
  ScheduleScript();
}

TEST_F(TimeControlTest, TimeSliceFollowsLiveAndCancelRestores)
{
  Make(true);
  control->SetTime(10ul * 60 + 20);
  int first = -1, last = -1, arrow = -1;
  std::string whileOpen;
  CTimeSlice::sShownHook = SliceShown;
  RunInModalLoop([&] {
    WaitViewable(sSlice->GetRuler());
    Flush();
    first = sSlice->GetRange().first;
    last = sSlice->GetRange().last;
    arrow = sSlice->GetArrowX();
    ClickAt(sSlice->GetRuler(), 130, 20);
    whileOpen = TextOf(text);
    Screenshot(XtParent(sSlice->baseWidget()), "time_slice");
    ClickAt(sSlice->GetCancelButton(), 5, 5);
  });
  control->DoClock(nullptr, nullptr, nullptr);
  EXPECT_EQ(first, 8);
  EXPECT_EQ(last, 12);
  EXPECT_EQ(arrow, 170);
  EXPECT_EQ(whileOpen, "09:30");
  EXPECT_EQ(TextOf(text), "10:20");
}

TEST_F(TimeControlTest, TimeSliceOkKeepsTheClickedTime)
{
  Make(true);
  control->SetTime(23ul * 60);
  bool rightAtEnd = true, leftAtEnd = false;
  int first = -1;
  CTimeSlice::sShownHook = SliceShown;
  RunInModalLoop([&] {
    WaitViewable(sSlice->GetRuler());
    first = sSlice->GetRange().first;
    ClickAt(sSlice->GetRuler(), 295, 20);   // the right margin: 24 is 23:45
    rightAtEnd = XtIsSensitive(sSlice->GetRightButton());
    leftAtEnd = XtIsSensitive(sSlice->GetLeftButton());
    ClickAt(sSlice->GetOkButton(), 5, 5);
  });
  control->DoClock(nullptr, nullptr, nullptr);
  EXPECT_EQ(first, 20);
  EXPECT_FALSE(rightAtEnd);
  EXPECT_TRUE(leftAtEnd);
  EXPECT_EQ(TextOf(text), "23:45");
}

TEST_F(TimeControlTest, ATimeTypedInOneGoIsToldOnceTypedWhole)
{
  Make(false);
  // the times the owner hears of, as the event window reads them
  struct Told : CListener {
    CTimeControl *control = nullptr;
    std::vector<unsigned long> times;
    void ListenToMessage(mID message, void *) override
    {
      unsigned long m = 0;
      if (message != CTimeControl::kMsgTimeChanged) return;
      control->GetTime(m);
      times.push_back(m);
    }
  } told;
  told.control = control;
  control->AddListener(&told);
  struct Case {
    const char *typed, *shown;
    std::vector<unsigned long> heard;   // the minutes typed, then the half
  } cases[] = {
      {"1030am", "10:30 am", {10 * 60 + 30}},
      {"0430pm", "04:30 pm", {4 * 60 + 30, 16 * 60 + 30}},
      {"430pm", "04:30 pm", {4 * 60 + 30, 16 * 60 + 30}},
      {"1200pm", "12:00 pm", {0, 12 * 60}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    control->SetTime(10ul * 60 + 30);
    FocusOn(text);
    ClickChar(text, 0);
    told.times.clear();
    Type(text, c.typed);
    EXPECT_EQ(TextOf(text), c.shown);
    EXPECT_EQ(told.times, c.heard);
  }
  // the hours typed alone are told once the typing stops
  control->SetTime(10ul * 60 + 30);
  ClickChar(text, 0);
  told.times.clear();
  Type(text, "9");
  EXPECT_EQ(TextOf(text), "09:30 am");
  EXPECT_EQ(told.times, std::vector<unsigned long>{});
  control->TellHeldTime();
  EXPECT_EQ(told.times, std::vector<unsigned long>{9 * 60 + 30});
  control->RemoveListener(&told);
}

/* The shown alert's text, answered with OK as a person does; polled from
** a timer, since the alert runs its own loop. */
struct AlertAnswer {
  std::string text;
  XtIntervalId poll = 0;
  static void Poll(XtPointer client, XtIntervalId *)
  {
    AlertAnswer *a = static_cast<AlertAnswer *>(client);
    a->poll = 0;
    CAlert *alert = CAlert::GetShownAlert();
    Widget ok = alert && Viewable(alert->mShell) ? ShownAlertButton("OK") : nullptr;
    if (ok) {
      char *t = XmTextGetString(alert->GetMessageWidget());
      a->text = t ? t : "";
      XtFree(t);
      ClickSoon(ok);
      return;
    }
    a->poll = XtAppAddTimeOut(App(), 10, Poll, a);
  }
  AlertAnswer() { poll = XtAppAddTimeOut(App(), 10, Poll, this); }
  ~AlertAnswer()
  {
    if (poll) XtRemoveTimeOut(poll);
  }
};

TEST_F(TimeControlTest, AfternoonHoursTypedOnThe12HourClockAndPairsThatAreNoHour)
{
  Make(false);
  // 13 to 23 are the hours of the afternoon, as the 24-hour clock writes them
  for (int hour = 13; hour <= 23; hour++) {
    const std::string typed = std::to_string(hour);
    SCOPED_TRACE(typed);
    control->SetTime(10ul * 60 + 30);
    FocusOn(text);
    ClickChar(text, 0);
    Type(text, typed.c_str());
    RunUntil([&] { return Minutes() == (unsigned long)hour * 60 + 30; });
    EXPECT_EQ(Minutes(), (unsigned long)hour * 60 + 30);
    char shown[32];
    snprintf(shown, sizeof shown, "%02d:30 pm", hour - 12);
    EXPECT_EQ(TextOf(text), shown);
    EXPECT_EQ(control->GetCurrentField(), (int)kTimeFieldMinutes) << "the typing goes on in the minutes";
  }
  // 00 and 24 to 29: the hour of the shown half that the Parts' digits
  // give, no warning
  struct Case {
    const char *typed, *shown;
  } others[] = {{"00", "12:45 pm"}, {"24", "04:45 pm"}, {"29", "09:45 pm"}};
  for (const Case &c : others) {
    SCOPED_TRACE(c.typed);
    control->SetTime(15ul * 60 + 45);
    FocusOn(text);
    ClickChar(text, 0);
    AlertAnswer answer;
    Type(text, c.typed);
    Flush();
    EXPECT_EQ(answer.text, "") << "a warning";
    EXPECT_EQ(TextOf(text), c.shown);
  }
  // a first 2 waits for a second digit, and stands as typed when the typing
  // moves on
  control->SetTime(10ul * 60 + 30);
  FocusOn(text);
  ClickChar(text, 0);
  Type(text, "2:15");
  EXPECT_EQ(TextOf(text), "02:15 am");
}


// On the 24-hour clock, key by key: after a first digit a pair of 24 to 29
// in the hours or 60 to 99 in the minutes leaves its second digit, with no
// warning; a full hours field hands the typing on to the minutes.
TEST_F(TimeControlTest, PairsThatAreNoHourOrMinuteOnThe24HourClockLeaveTheirSecondDigit)
{
  Make(true);
  struct Case {
    int click;   // the character clicked: the field typed into
    const char *typed, *shown;
    int field;   // where the typing goes on
  } cases[] = {{0, "24", "04:45", kTimeFieldMinutes}, {0, "25", "05:45", kTimeFieldMinutes},
               {0, "29", "09:45", kTimeFieldMinutes}, {0, "23", "23:45", kTimeFieldMinutes},
               {4, "60", "15:00", kTimeFieldMinutes}, {4, "72", "15:02", kTimeFieldMinutes},
               {4, "99", "15:09", kTimeFieldMinutes}, {4, "725", "15:25", kTimeFieldMinutes},
               {0, "2572", "05:02", kTimeFieldMinutes}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    control->SetTime(15ul * 60 + 45);
    FocusOn(text);
    ClickChar(text, c.click);
    AlertAnswer answer;
    Type(text, c.typed);
    Flush();
    EXPECT_EQ(answer.text, "") << "a warning";
    EXPECT_EQ(TextOf(text), c.shown);
    EXPECT_EQ(control->GetCurrentField(), c.field);
  }
  // the next two digits are taken whole
  ClickChar(text, 0);
  Type(text, "2359");
  RunUntil([&] { return Minutes() == 23ul * 60 + 59; });
  EXPECT_EQ(TextOf(text), "23:59");
}

}  // namespace

}  // namespace time_control_tests
