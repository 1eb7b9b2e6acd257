// The tool bar: group spacing between children and pop-up tips.
#include <gtest/gtest.h>

#include "Xi.h"
#include "gui_env.h"

#include <X11/IntrinsicP.h>

#include <Xm/PushB.h>
#include <Xm/TextF.h>

#include <unistd.h>

#include <string>

namespace {

class ToolbarTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    shell = gui::NewShell("bar", 300, 50);
    Arg a[4];
    XtSetArg(a[0], XmNgroupSpacing, 10);
    XtSetArg(a[1], XmNpopupDelay, 20);
    XtSetArg(a[2], XmNpopupLabelEnabled, True);
    XtSetArg(a[3], XmNmarginWidth, 0);
    bar = XiCreateToolbar(shell, (char *)"CDateControl", a, 4);
    text = XtVaCreateManagedWidget("edit_date", xmTextFieldWidgetClass, bar, XmNcolumns, 11, XmNgroupPosition, 0,
                                   nullptr);
    spin = XtVaCreateManagedWidget("scrollBar", xmPushButtonWidgetClass, bar, XmNwidth, 25, XmNheight, 28,
                                   XmNgroupPosition, 1, nullptr);
    XmString tip = XmStringCreateLocalized((char *)"Select Date");
    Arg b[4];
    XtSetArg(b[0], XmNentryLabelString, tip);
    XtSetArg(b[1], XmNwidth, 26);
    XtSetArg(b[2], XmNheight, 26);
    XtSetArg(b[3], XmNgroupPosition, 5);
    button = XiCreateIconButton(bar, (char *)"btn_calendar", b, 4);
    XmStringFree(tip);
    XtManageChild(button);
    extra = XtVaCreateManagedWidget("btn_same", xmPushButtonWidgetClass, bar, XmNwidth, 20, XmNgroupPosition, 5,
                                    nullptr);
    XtManageChild(bar);
    gui::Realize(shell);
  }
  Position X(Widget w)
  {
    Position x;
    XtVaGetValues(w, XmNx, &x, nullptr);
    return x;
  }
  int Right(Widget w) { return X(w) + w->core.width + 2 * w->core.border_width; }
  void Crossing(Widget w, int type)
  {
    XEvent e = {};
    e.xcrossing.type = type;
    e.xcrossing.display = gui::Dpy();
    e.xcrossing.window = XtWindow(w);
    e.xcrossing.time = gui::NextTime();
    e.xcrossing.mode = NotifyNormal;
    e.xcrossing.detail = NotifyAncestor;
    XtDispatchEvent(&e);
  }
  // At least ms: the time a tip must not come before.
  void Wait(int ms)
  {
    for (int i = 0; i < ms / 5 + 2; i++) {
      usleep(5000);
      gui::Flush();
    }
  }
  // Until the tip is shown, at most five seconds.
  bool WaitForTip()
  {
    for (int i = 0; i < 1000 && !XiToolbarTipShown(bar, nullptr); i++) {
      usleep(5000);
      gui::Flush();
    }
    return XiToolbarTipShown(bar, nullptr);
  }
  Widget shell = nullptr, bar = nullptr, text = nullptr, spin = nullptr, button = nullptr, extra = nullptr;
};

TEST_F(ToolbarTest, GroupsAreSeparatedByTheGroupSpacing)
{
  EXPECT_EQ(X(text), 0);
  EXPECT_EQ(X(spin), Right(text) + 10);
  EXPECT_EQ(X(button), Right(spin) + 10);
  EXPECT_EQ(X(extra), Right(button));  // same group: no extra space
  XtVaSetValues(bar, XmNgroupSpacing, 0, nullptr);
  EXPECT_EQ(X(spin), Right(text));
}

TEST_F(ToolbarTest, TipShowsTheEntryLabelAfterTheDelayAndGoesOnLeave)
{
  Crossing(button, EnterNotify);
  EXPECT_FALSE(XiToolbarTipShown(bar, nullptr));  // not before the delay has run out
  ASSERT_TRUE(WaitForTip());
  char *tip = nullptr;
  ASSERT_TRUE(XiToolbarTipShown(bar, &tip));
  EXPECT_STREQ(tip, "Select Date");
  XtFree(tip);
  Crossing(button, LeaveNotify);
  EXPECT_FALSE(XiToolbarTipShown(bar, nullptr));
}

TEST_F(ToolbarTest, NoTipWithoutALabelOrWhenDisabled)
{
  Crossing(extra, EnterNotify);
  Wait(60);
  EXPECT_FALSE(XiToolbarTipShown(bar, nullptr));
  Crossing(extra, LeaveNotify);
  XtVaSetValues(bar, XmNpopupLabelEnabled, False, nullptr);
  Crossing(button, EnterNotify);
  Wait(60);
  EXPECT_FALSE(XiToolbarTipShown(bar, nullptr));
}

TEST_F(ToolbarTest, DestroyingTheChildUnderATipIsSafe)
{
  Crossing(button, EnterNotify);
  XtDestroyWidget(button);
  Wait(60);
  EXPECT_FALSE(XiToolbarTipShown(bar, nullptr));
}

}  // namespace
