/* Dialogs run modally to their results; tabbed dialogs validate, initialise
** and remember their pages. The dialogs are driven from timers that run
** inside the modal loop. */
#include <gtest/gtest.h>

// The records before the X headers, which define Status (the program's
// sources are compiled a few to a unit).
#include "ovirecs.h"

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/TabStack.h>
#include <Xm/Xm.h>

#include <memory>
#include <string>

#include "BxUIComponent.h"
#include "CAlert.h"
#include "CDialog.h"
#include "CTabbedDialog.h"
#include "CWindow.h"
#include "VRX_Profile.h"
#include "Xi.h"
#include "test_window_env.h"

namespace dialog_tests {
namespace {

using namespace wintest;

/* The content of a test dialog: a form with OK and Cancel. */
class OkCancelContent : public BxUIComponent {
public:
  OkCancelContent(CDialog &dialog, Widget parent) : BxUIComponent("OkCancelContent"), mDialog(dialog) {
    _w = XtVaCreateWidget(name(), xmFormWidgetClass, parent, XmNwidth, 200, XmNheight, 80, nullptr);
    ok = XtVaCreateManagedWidget("ok", xmPushButtonWidgetClass, _w, nullptr);
    cancel = XtVaCreateManagedWidget("cancel", xmPushButtonWidgetClass, _w, XmNleftAttachment,
                                     XmATTACH_WIDGET, XmNleftWidget, ok, nullptr);
    XtAddCallback(ok, XmNactivateCallback, Ok, this);
    XtAddCallback(cancel, XmNactivateCallback, Cancel, this);
  }
  ~OkCancelContent() override {
    _w = nullptr;   // destroyed with the dialog's shell
  }
  const char *className() override { return "OkCancelContent"; }

  static void Ok(Widget, XtPointer client, XtPointer) {
    static_cast<OkCancelContent *>(client)->mDialog.SetResult(kDialogOK);
  }
  static void Cancel(Widget, XtPointer client, XtPointer) {
    static_cast<OkCancelContent *>(client)->mDialog.SetResult(kDialogCancel);
  }

  Widget ok = nullptr;
  Widget cancel = nullptr;

private:
  CDialog &mDialog;
};

/* The parent, once the display is open. */
Widget Opened(Widget parent) {
  AppShell();
  return parent;
}

class TestDialog : public CDialog {
public:
  explicit TestDialog(Widget parent) : CDialog("TestDialog", Opened(parent), 0), content(*this, mShell) {}
  void ResizeDialog() override { resizes++; }
  void AfterManageInitialise() override { initialised++; }
  int Show() { return CDialog::Show(&content); }
  Widget Shell() const { return mShell; }

  OkCancelContent content;
  int resizes = 0;
  int initialised = 0;
};

/* Dispatches a ConfigureNotify of the given size to the dialog's shell. */
void Configure(Widget shell, int x, int width, int height) {
  XEvent ev;
  memset(&ev, 0, sizeof ev);
  ev.xconfigure.type = ConfigureNotify;
  ev.xconfigure.display = XtDisplay(shell);
  ev.xconfigure.event = XtWindow(shell);
  ev.xconfigure.window = XtWindow(shell);
  ev.xconfigure.x = x;
  ev.xconfigure.width = width;
  ev.xconfigure.height = height;
  XtDispatchEvent(&ev);
}

struct ResultCase {
  const char *name;
  int expected;
};

class DialogResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(DialogResult, ShowReturnsHowTheDialogEnded) {
  TestDialog dialog(nullptr);
  U32 modalInside = 0;
  int resultInside = -1;
  After(20, [&] {
    modalInside = CWindow::GetModalDialogCount();
    resultInside = dialog.GetResult();
    switch (GetParam().expected) {
      case kDialogOK: Click(dialog.content.ok); break;
      case kDialogCancel: Click(dialog.content.cancel); break;
      default: SendDeleteWindow(dialog.Shell()); break;
    }
  });
  EXPECT_EQ(dialog.Show(), GetParam().expected);
  EXPECT_EQ(modalInside, 1u);
  EXPECT_EQ(resultInside, 0);
  EXPECT_EQ(dialog.initialised, 1);
  EXPECT_EQ(CWindow::GetModalDialogCount(), 0u);
  EXPECT_FALSE(XtIsManaged(dialog.content.baseWidget()));
}

INSTANTIATE_TEST_SUITE_P(Dialog, DialogResult,
                         ::testing::Values(ResultCase{"OK", kDialogOK}, ResultCase{"Cancel", kDialogCancel},
                                           ResultCase{"WindowManagerClose", kDialogClosed}),
                         [](const ::testing::TestParamInfo<ResultCase> &info) { return info.param.name; });

TEST(Dialog, NullParentIsTheApplicationShell) {
  TestDialog dialog(nullptr);
  EXPECT_EQ(XtParent(dialog.Shell()), AppShell());
}

TEST(Dialog, NestedDialogsNestTheirLoops) {
  TestDialog outer(nullptr);
  int innerResult = 0;
  U32 modalInInner = 0;
  After(10, [&] {
    TestDialog inner(outer.Shell());
    After(10, [&] {
      modalInInner = CWindow::GetModalDialogCount();
      Click(inner.content.cancel);
    });
    innerResult = inner.Show();
    Click(outer.content.ok);
  });
  EXPECT_EQ(outer.Show(), kDialogOK);
  EXPECT_EQ(innerResult, kDialogCancel);
  EXPECT_EQ(modalInInner, 2u);
  EXPECT_EQ(CWindow::GetModalDialogCount(), 0u);
}

TEST(Dialog, AlertOverADialogHoldsItsInputUntilAnswered) {
  TestDialog dialog(nullptr);
  int whileAlertUp = -1, alertAnswer = -1;
  After(10, [&] {
    After(20, [&] {
      // The dialog below does not take the click while the alert runs.
      PressAndRelease(dialog.content.ok);
      whileAlertUp = dialog.GetResult();
      Click(CAlert::GetShownAlert()->GetButton(1));
    });
    VRX_String message("Sure?"), title("Question");
    alertAnswer = CAlert::AskQuestion(dialog.Shell(), message, title, CAlert::kYes, 0);
    // Answered: the dialog takes clicks again.
    PressAndRelease(dialog.content.ok);
  });
  EXPECT_EQ(dialog.Show(), kDialogOK);
  EXPECT_EQ(whileAlertUp, 0);
  EXPECT_EQ(alertAnswer, 0);
}

TEST(Dialog, WindowManagerCloseOfAShellAboveEndsTheDialog) {
  RecordingHooks hooks;
  hooks.runCloseWindow = false;
  CWindow *window = new CWindow("Owner");
  window->create(AppShell());
  window->Show();
  Flush();
  TestDialog dialog(window->GetFrame());
  // What the application broadcasts when the window manager closed the
  // main window: every core at or below that shell closes abnormally.
  After(10, [&] { dialog.ListenToMessage(CWindowCore::kMsgShellClosed, window->GetShell()); });
  EXPECT_EQ(dialog.Show(), kDialogClosed);
  delete window;
}

TEST(Dialog, DialogEndsClosedWhenItsParentGoes) {
  RecordingHooks hooks;
  CWindow *window = new CWindow("Owner");
  window->create(AppShell());
  window->Show();
  Flush();
  TestDialog dialog(window->GetFrame());
  After(10, [&] { delete window; });
  EXPECT_EQ(dialog.Show(), kDialogClosed);
  EXPECT_EQ(dialog.mShell, nullptr);   // the shell went with the window
}

TEST(Dialog, ResizeIsReportedOnlyForANewSize) {
  TestDialog dialog(nullptr);
  dialog.content.manage();
  XtRealizeWidget(dialog.Shell());
  Configure(dialog.Shell(), 0, 300, 200);
  EXPECT_EQ(dialog.resizes, 1);
  Configure(dialog.Shell(), 50, 300, 200);   // moved only
  EXPECT_EQ(dialog.resizes, 1);
  Configure(dialog.Shell(), 50, 301, 200);   // one pixel wider
  EXPECT_EQ(dialog.resizes, 2);
  Configure(dialog.Shell(), 50, 301, 199);
  EXPECT_EQ(dialog.resizes, 3);
}

TEST(Dialog, BusyCursorMessagesReachTheDialog) {
  TestDialog dialog(nullptr);
  dialog.ListenToMessage(CWindowCore::kMsgBusyCursor, nullptr);
  EXPECT_EQ(dialog.mBusy, 1);
  dialog.ListenToMessage(CWindowCore::kMsgDefaultCursor, nullptr);
  EXPECT_EQ(dialog.mBusy, 0);
}

// ---- tabbed dialogs ----

class TabContent : public BxUIComponent {
public:
  TabContent(Widget parent, CTabDialog *dialog) : BxUIComponent("TabContent") {
    _w = XtVaCreateWidget(name(), xmFormWidgetClass, parent, XmNwidth, 300, XmNheight, 200, nullptr);
    stack = XiCreateTabStack(_w, const_cast<char *>("tabs"), nullptr, 0);
    for (const char *page : {"tab_general", "tab_mail", "tab_other"})
      pages.push_back(XtVaCreateManagedWidget(page, xmFormWidgetClass, stack, XmNwidth, 280, XmNheight,
                                              150, nullptr));
    XtAddCallback(stack, XmNtabSelectedCallback, CTabDialog::ChangeTabCallback, dialog);
    XtManageChild(stack);
  }
  ~TabContent() override { _w = nullptr; }
  const char *className() override { return "TabContent"; }

  Widget stack = nullptr;
  std::vector<Widget> pages;
};

class TestTabDialog : public CTabDialog {
public:
  explicit TestTabDialog(Widget parent) : CTabDialog("TestTabDialog", Opened(parent)), content(mShell, this) {}
  int ValidateTab(Widget page) override {
    log += std::string("validate:") + XtName(page) + " ";
    return refuseLeaving ? 0 : 1;
  }
  int InitializeTab(Widget page) override {
    log += std::string("init:") + (page ? XtName(page) : "null") + " ";
    return 1;
  }
  int Show() { return CTabDialog::Show(&content); }
  std::string CurrentName() const { return mCurrentPage ? XtName(mCurrentPage) : ""; }

  TabContent content;
  std::string log;
  bool refuseLeaving = false;
};

std::string RememberedPage(VRX_Profile &profile) {
  char text[256];
  profile.mSection = "TABS";
  profile.GetStr("TabContent", text, sizeof text, "");
  return text;
}

/* Shows a dialog, reads which page it opened on, optionally selects
** another page, and ends it with OK. */
std::string OpenAndLeaveOn(const char *page) {
  TestTabDialog dialog(nullptr);
  std::string opened;
  After(20, [&] {
    opened = dialog.CurrentName();
    if (page) XiTabStackSelectTab(XtNameToWidget(dialog.content.stack, page), True);
    dialog.SetResult(kDialogOK);
  });
  EXPECT_EQ(dialog.Show(), kDialogOK);
  return opened;
}

TEST(TabDialog, WithoutARememberedPageOpensOnTheFirst) {
  TempProfile temp;
  EXPECT_EQ(OpenAndLeaveOn(nullptr), "tab_general");
  EXPECT_EQ(RememberedPage(temp.Profile()), "tab_general");
}

TEST(TabDialog, OpensOnThePageItWasLeftOn) {
  TempProfile temp;
  OpenAndLeaveOn("tab_other");
  EXPECT_EQ(RememberedPage(temp.Profile()), "tab_other");
  EXPECT_EQ(OpenAndLeaveOn(nullptr), "tab_other");
}

TEST(TabDialog, MailPageIsStoredButNeverReopened) {
  TempProfile temp;
  OpenAndLeaveOn("tab_mail");
  EXPECT_EQ(RememberedPage(temp.Profile()), "tab_mail");
  EXPECT_EQ(OpenAndLeaveOn(nullptr), "tab_general");
}

TEST(TabDialog, UnknownOrUnmanagedRememberedPageIsIgnored) {
  TempProfile temp;
  temp.Profile().mSection = "TABS";
  temp.Profile().PutStr("TabContent", "tab_gone");
  EXPECT_EQ(OpenAndLeaveOn(nullptr), "tab_general");

  temp.Profile().mSection = "TABS";
  temp.Profile().PutStr("TabContent", "tab_other");
  TestTabDialog dialog(nullptr);
  XtUnmanageChild(dialog.content.pages[2]);
  std::string opened;
  After(20, [&] {
    opened = dialog.CurrentName();
    dialog.SetResult(kDialogCancel);
  });
  EXPECT_EQ(dialog.Show(), kDialogCancel);
  EXPECT_EQ(opened, "tab_general");
}

TEST(TabDialog, VisiblePageWinsOverTheRememberedOne) {
  TempProfile temp;
  temp.Profile().mSection = "TABS";
  temp.Profile().PutStr("TabContent", "tab_other");
  TestTabDialog dialog(nullptr);
  dialog.SetVisiblePage(dialog.content.pages[1]);
  std::string opened;
  After(20, [&] {
    opened = dialog.CurrentName();
    SendDeleteWindow(dialog.mShell);
  });
  EXPECT_EQ(dialog.Show(), kDialogClosed);
  EXPECT_EQ(opened, "tab_mail");
}

TEST(TabDialog, RefusedPageStaysCurrentWithoutInitialisingTheNext) {
  TempProfile temp;
  TestTabDialog dialog(nullptr);
  std::string current, log;
  Widget shown = nullptr;
  After(20, [&] {
    dialog.refuseLeaving = true;
    dialog.log.clear();
    XiTabStackSelectTab(dialog.content.pages[2], True);
    current = dialog.CurrentName();
    log = dialog.log;
    shown = XiTabStackGetSelectedTab(dialog.content.stack);
    dialog.SetResult(kDialogOK);
  });
  dialog.Show();
  EXPECT_EQ(current, "tab_general");
  EXPECT_EQ(log, "validate:tab_general ");
  EXPECT_EQ(shown, dialog.content.pages[0]);
}

TEST(TabDialog, PageChangeValidatesTheOldAndInitialisesTheNew) {
  TempProfile temp;
  TestTabDialog dialog(nullptr);
  std::string log;
  After(20, [&] {
    dialog.log.clear();
    XiTabStackSelectTab(dialog.content.pages[1], True);
    log = dialog.log;
    dialog.SetResult(kDialogOK);
  });
  dialog.Show();
  EXPECT_EQ(log, "validate:tab_general init:tab_mail ");
}

class TestTabStack : public CTabStack {
public:
  int ValidateTab(Widget) override { return allow; }
  int InitializeTab(Widget page) override {
    entered.push_back(page);
    return 7;
  }
  int allow = 1;
  std::vector<Widget> entered;
};

TEST(TabStack, SameRuleForWindowsWithATabStack) {
  TestTabStack stack;
  Widget a = reinterpret_cast<Widget>(0x10), b = reinterpret_cast<Widget>(0x20);
  XmTabStackCallbackStruct toA = {0, nullptr, a};
  XmTabStackCallbackStruct toB = {0, nullptr, b};
  EXPECT_EQ(stack.ChangeTab(&toA), 7);   // no page yet: nothing to validate
  EXPECT_EQ(stack.GetCurrentPage(), a);
  stack.allow = 1;
  EXPECT_EQ(stack.ChangeTab(&toB), 7);
  EXPECT_EQ(stack.GetCurrentPage(), b);
  EXPECT_EQ(stack.entered, (std::vector<Widget>{a, b}));
}

}  // namespace
}  // namespace dialog_tests
