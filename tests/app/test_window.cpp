/* Main windows: the widget tree, title and geometry, the window messages,
** the Window menu, the deferred window-manager close and the focus deferred
** while modal dialogs run. */
#include <gtest/gtest.h>

// The records before the X headers, which define Status (the program's
// sources are compiled a few to a unit).
#include "ovirecs.h"

#include <Xm/DialogS.h>
#include <Xm/PushB.h>
#include <Xm/Xm.h>

#include "CCommandHooks.h"
#include "CMenu.h"
#include "CWindow.h"
#include "CWindowHooks.h"
#include "VRX_Except.h"
#include "test_window_env.h"

namespace window_tests {
namespace {

using namespace wintest;

/* A main window that reports its deletion and its focus events. */
class ProbeWindow : public CWindow {
public:
  explicit ProbeWindow(const char *name, bool *deleted = nullptr, bool reminder = false)
      : CWindow(name), mDeleted(deleted), mReminder(reminder) {}
  ~ProbeWindow() override {
    if (mDeleted) *mDeleted = true;
  }
  CReminderWindow *AsReminderWindow() override {
    // Only the answer's being non-null matters to the base.
    return mReminder ? reinterpret_cast<CReminderWindow *>(this) : nullptr;
  }
  void FocusInEvent() override {
    focusEvents++;
    if (focusThrows) VRX_Except::ThrowServiceError("ProbeWindow", 1, focusThrows);
  }

  int focusEvents = 0;
  unsigned long focusThrows = 0;   // the service code its focus-in fails with, when not 0

private:
  bool *mDeleted;
  bool mReminder;
};

ProbeWindow *OpenWindow(const char *title, bool *deleted = nullptr, XRectangle geometry = {0, 0, 0, 0},
                        bool reminder = false) {
  ProbeWindow *w = new ProbeWindow("ProbeWindow", deleted, reminder);
  w->Initialise(0, geometry);
  w->create(AppShell());
  w->SetTitle(title);
  w->Show();
  Flush();
  return w;
}

/* The entries the Window menu of w lists, by label. */
std::vector<std::string> WindowMenuEntries(CWindow *w) {
  std::vector<std::string> out;
  Widget pane = w->GetWindowMenuPane();
  if (!pane) return out;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(pane, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++)
    if (strcmp(XtName(children[i]), "window") == 0 && XtIsManaged(children[i]))
      out.push_back(LabelOf(children[i]));
  return out;
}

TEST(Window, OpensWithItsTitleGeometryAndLayout) {
  RecordingHooks hooks;
  ProbeWindow *w = OpenWindow("Agenda of Ann", nullptr, {40, 30, 500, 300});
  Widget shell = w->GetShell();
  EXPECT_STREQ(XtName(shell), "CWindow");
  EXPECT_TRUE(XtIsTopLevelShell(shell));
  EXPECT_EQ(TitleOf(shell), "Agenda of Ann");
  EXPECT_STREQ(w->GetTitle().GetText(), "Agenda of Ann");

  Position x = 0, y = 0;
  Dimension width = 0, height = 0;
  XtVaGetValues(shell, XmNx, &x, XmNy, &y, XmNwidth, &width, XmNheight, &height, nullptr);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 30);
  EXPECT_EQ(width, 500);
  EXPECT_EQ(height, 300);

  Widget form = w->baseWidget();
  EXPECT_STREQ(XtName(form), "ProbeWindow");
  EXPECT_EQ(XtParent(form), shell);
  ASSERT_NE(XtNameToWidget(form, "menuBar"), nullptr);
  ASSERT_NE(XtNameToWidget(form, "toolboxForm.frame"), nullptr);
  ASSERT_NE(XtNameToWidget(form, "StatusBarForm"), nullptr);
  EXPECT_EQ(XtNameToWidget(form, "toolboxForm.frame"), w->GetFrame());
  ASSERT_NE(w->GetWindowMenuPane(), nullptr);

  // Any widget of the window leads back to it; the shell itself does not.
  EXPECT_EQ(CWindow::GetWindow(w->GetFrame()), w);
  EXPECT_EQ(CWindow::GetWindow(XtNameToWidget(form, "menuBar")), w);
  EXPECT_EQ(CWindow::GetWindow(nullptr), nullptr);
  EXPECT_EQ(CWindow::GetWindowCount(), 1u);
  EXPECT_EQ(w->GetAgendaTestResource(), 100);
  delete w;
  EXPECT_EQ(CWindow::GetWindowCount(), 0u);
}

TEST(Window, ZeroGeometryLeavesThePlacementAlone) {
  RecordingHooks hooks;
  ProbeWindow *w = OpenWindow("Tasks");
  Dimension width = 0;
  XtVaGetValues(w->GetShell(), XmNwidth, &width, nullptr);
  EXPECT_GT(width, 0);   // the window's own preferred size
  delete w;
}

TEST(Window, DialogUnderAWindowFindsThatWindow) {
  RecordingHooks hooks;
  ProbeWindow *w = OpenWindow("Agenda");
  Widget dialogShell = XmCreateDialogShell(w->GetFrame(), const_cast<char *>("dlg"), nullptr, 0);
  Widget button = XtVaCreateWidget("ok", xmPushButtonWidgetClass, dialogShell, nullptr);
  EXPECT_EQ(CWindow::GetWindow(button), w);

  Widget appDialog = XmCreateDialogShell(AppShell(), const_cast<char *>("dlg2"), nullptr, 0);
  Widget other = XtVaCreateWidget("ok", xmPushButtonWidgetClass, appDialog, nullptr);
  EXPECT_EQ(CWindow::GetWindow(other), nullptr);
  XtDestroyWidget(appDialog);
  delete w;
}

TEST(Window, WindowMenusFollowTheOpenWindows) {
  RecordingHooks hooks;
  ProbeWindow *a = OpenWindow("First");
  ProbeWindow *b = OpenWindow("Second");
  ProbeWindow *c = OpenWindow("Third");
  EXPECT_EQ(WindowMenuEntries(a), (std::vector<std::string>{"Second", "Third"}));
  EXPECT_EQ(WindowMenuEntries(b), (std::vector<std::string>{"First", "Third"}));
  // The windows open before add themselves to a new window's menu, the
  // latest first.
  EXPECT_EQ(WindowMenuEntries(c), (std::vector<std::string>{"Second", "First"}));

  b->SetTitle("Renamed");
  EXPECT_EQ(WindowMenuEntries(a), (std::vector<std::string>{"Renamed", "Third"}));
  EXPECT_EQ(WindowMenuEntries(c), (std::vector<std::string>{"Renamed", "First"}));

  delete b;
  Flush();
  EXPECT_EQ(WindowMenuEntries(a), (std::vector<std::string>{"Third"}));
  EXPECT_EQ(WindowMenuEntries(c), (std::vector<std::string>{"First"}));
  delete a;
  delete c;
}

TEST(Window, WindowMenuMessagesAboutItselfChangeNothing) {
  RecordingHooks hooks;
  ProbeWindow *a = OpenWindow("Only");
  a->ListenToMessage(CWindow::kMsgAddToMenu, a);
  EXPECT_TRUE(WindowMenuEntries(a).empty());
  a->ListenToMessage(CWindow::kMsgAddSelfToPane, a->GetWindowMenuPane());
  EXPECT_TRUE(WindowMenuEntries(a).empty());
  // Removing or relabelling a window that is not listed does nothing.
  ProbeWindow *b = OpenWindow("Other");
  a->ListenToMessage(CWindow::kMsgRemoveFromMenu, b);
  a->ListenToMessage(CWindow::kMsgRemoveFromMenu, b);
  a->ListenToMessage(CWindow::kMsgRelabelInMenu, b);
  EXPECT_TRUE(WindowMenuEntries(a).empty());
  delete b;
  delete a;
}

TEST(Window, WindowMenuEntryRaisesItsWindow) {
  RecordingHooks hooks;
  ProbeWindow *a = OpenWindow("First");
  ProbeWindow *b = OpenWindow("Second");
  b->Hide();
  Flush();
  Widget entry = CWindow::FindWindowMenuItem(a->GetWindowMenuPane(), b);
  ASSERT_NE(entry, nullptr);
  Click(entry);
  Flush();
  XWindowAttributes attrs;
  XGetWindowAttributes(Dpy(), XtWindow(b->GetShell()), &attrs);
  EXPECT_EQ(attrs.map_state, IsViewable);
  delete a;
  delete b;
}

TEST(Window, MessagesShowSaveCursorAndDelete) {
  RecordingHooks hooks;
  bool deleted = false;
  ProbeWindow *w = OpenWindow("Messages", &deleted);
  w->Hide();
  Flush();
  w->ListenToMessage(CWindow::kMsgShow, nullptr);
  Flush();
  XWindowAttributes attrs;
  XGetWindowAttributes(Dpy(), XtWindow(w->GetShell()), &attrs);
  EXPECT_EQ(attrs.map_state, IsViewable);

  w->ListenToMessage(CWindowCore::kMsgBusyCursor, nullptr);
  EXPECT_EQ(w->mBusy, 1);
  w->ListenToMessage(CWindowCore::kMsgDefaultCursor, nullptr);
  EXPECT_EQ(w->mBusy, 0);
  w->ListenToMessage(77, nullptr);   // not a window message
  EXPECT_FALSE(deleted);

  w->ListenToMessage(CWindow::kMsgClose, nullptr);
  EXPECT_TRUE(deleted);
}

TEST(Window, IconifyAsksTheWindowManagerAndDeiconifyMaps) {
  RecordingHooks hooks;
  ProbeWindow *w = OpenWindow("Icons");
  // A window manager's view: the requests sent to the root window.
  Display *wm = XOpenDisplay(DisplayString(Dpy()));
  ASSERT_NE(wm, nullptr);
  XSelectInput(wm, DefaultRootWindow(wm), SubstructureNotifyMask);
  XSync(wm, False);
  w->ListenToMessage(CWindow::kMsgIconify, nullptr);
  XSync(Dpy(), False);
  bool asked = false;
  XEvent ev;
  while (!asked && XCheckTypedEvent(wm, ClientMessage, &ev))
    asked = ev.xclient.message_type == XInternAtom(wm, "WM_CHANGE_STATE", False) &&
            ev.xclient.window == XtWindow(w->GetShell()) && ev.xclient.data.l[0] == IconicState;
  XCloseDisplay(wm);
  EXPECT_TRUE(asked);

  XUnmapWindow(Dpy(), XtWindow(w->GetShell()));
  Flush();
  w->ListenToMessage(CWindow::kMsgDeiconify, nullptr);
  Flush();
  XWindowAttributes attrs;
  XGetWindowAttributes(Dpy(), XtWindow(w->GetShell()), &attrs);
  EXPECT_EQ(attrs.map_state, IsViewable);
  delete w;
}

TEST(Window, CloseWithAnotherShellLeavesTheWindowAlone) {
  RecordingHooks hooks;
  ProbeWindow *a = OpenWindow("A");
  ProbeWindow *b = OpenWindow("B");
  a->ListenToMessage(CWindow::kMsgClose, b->GetShell());
  Flush();
  EXPECT_TRUE(hooks.commands.empty());
  delete a;
  delete b;
}

// ---- the window manager's close ----

struct CloseCase {
  const char *name;
  int windows;          // ordinary main windows open
  bool reminder;        // a reminder window open besides them
  int expected;         // the command run
};

class WindowManagerClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(WindowManagerClose, RunsExitOnlyForTheLastWindow) {
  const CloseCase &c = GetParam();
  RecordingHooks hooks;
  hooks.runCloseWindow = false;
  std::vector<ProbeWindow *> windows;
  for (int i = 0; i < c.windows; i++) windows.push_back(OpenWindow("Window"));
  ProbeWindow *reminder = c.reminder ? OpenWindow("Reminders", nullptr, {0, 0, 0, 0}, true) : nullptr;

  // The close request itself only arms the time-out: nothing runs inside
  // the protocol callback.
  SendDeleteWindow(windows[0]->GetShell());
  XSync(Dpy(), False);
  while (XtAppPending(App()) & XtIMXEvent) XtAppProcessEvent(App(), XtIMXEvent);
  EXPECT_TRUE(hooks.commands.empty());

  ASSERT_TRUE(RunUntil([&] { return !hooks.commands.empty(); }));
  EXPECT_EQ(hooks.commands, std::vector<int>{c.expected});
  for (ProbeWindow *w : windows) delete w;
  delete reminder;
}

INSTANTIATE_TEST_SUITE_P(Window, WindowManagerClose,
                         ::testing::Values(CloseCase{"LastWindow", 1, false, kCmdExit},
                                           CloseCase{"OneOfTwo", 2, false, kCmdCloseWindow},
                                           CloseCase{"ReminderNotCounted", 1, true, kCmdExit}),
                         [](const ::testing::TestParamInfo<CloseCase> &info) { return info.param.name; });

TEST(Window, CloseWindowCommandDeletesTheWindow) {
  RecordingHooks hooks;
  bool deleted = false;
  ProbeWindow *a = OpenWindow("Stays");
  OpenWindow("Goes", &deleted);
  ASSERT_EQ(CWindow::GetWindowCount(), 2u);
  ProbeWindow *b = static_cast<ProbeWindow *>(hooks.GetListedWindow(1));
  SendDeleteWindow(b->GetShell());
  ASSERT_TRUE(RunUntil([&] { return deleted; }));
  EXPECT_EQ(hooks.commands, std::vector<int>{kCmdCloseWindow});
  EXPECT_EQ(CWindow::GetWindowCount(), 1u);
  EXPECT_EQ(hooks.GetWindowListSize(), 1u);
  delete a;
}

TEST(WindowDeathTest, ClosingTheLastWindowEndsTheProgramWithCodeZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ProbeWindow *w = OpenWindow("The only window");
        SendDeleteWindow(w->GetShell());
        RunUntil([] { return false; });
        std::exit(3);   // the close never ended the program
      },
      ::testing::ExitedWithCode(0), "");
}

// ---- focus while modal dialogs run ----

// A window whose button has the keyboard focus, so that a focus-in reaches it.
ProbeWindow *OpenFocusedWindow(const char *title) {
  ProbeWindow *w = OpenWindow(title);
  Widget button = XtVaCreateManagedWidget("b", xmPushButtonWidgetClass, w->GetFrame(), nullptr);
  Flush();
  XmProcessTraversal(button, XmTRAVERSE_CURRENT);
  return w;
}

TEST(Window, FocusDuringModalDialogsArrivesOnceAfterTheLast) {
  RecordingHooks hooks;
  ProbeWindow *w = OpenFocusedWindow("Focus");

  SendFocusIn(w->GetShell());
  EXPECT_EQ(w->focusEvents, 1);   // no dialog: at once

  CWindow::DisableContextSwitch();
  CWindow::DisableContextSwitch();
  SendFocusIn(w->GetShell());
  SendFocusIn(w->GetShell());
  EXPECT_EQ(w->focusEvents, 1);
  CWindow::EnableContextSwitch();
  EXPECT_EQ(w->focusEvents, 1);   // a dialog still runs
  CWindow::EnableContextSwitch();
  EXPECT_EQ(w->focusEvents, 2);
  CWindow::EnableContextSwitch();   // below zero: nothing
  EXPECT_EQ(CWindow::GetModalDialogCount(), 0u);
  EXPECT_EQ(w->focusEvents, 2);
  delete w;
}

TEST(Window, WhatTheDeferredFocusThrowsStaysInTheWindow) {
  RecordingHooks hooks;
  ProbeWindow *w = OpenFocusedWindow("Fails");
  w->focusThrows = 0x19A04;   // a choice cancelled: told to no one
  CWindow::DisableContextSwitch();
  SendFocusIn(w->GetShell());
  EXPECT_NO_THROW(CWindow::EnableContextSwitch());   // the dialog's end goes on
  EXPECT_EQ(w->focusEvents, 1);
  EXPECT_EQ(CWindow::GetModalDialogCount(), 0u);
  delete w;
}

TEST(Window, DeferredFocusNeedsAFocusWidgetStill) {
  RecordingHooks hooks;
  ProbeWindow *w = OpenWindow("No focus");
  CWindow::DisableContextSwitch();
  SendFocusIn(w->GetShell());
  CWindow::EnableContextSwitch();
  EXPECT_EQ(w->focusEvents, XmGetFocusWidget(w->baseWidget()) ? 1 : 0);
  delete w;
}

TEST(Window, DeletedWindowIsNotToldOfDeferredFocus) {
  RecordingHooks hooks;
  ProbeWindow *w = OpenWindow("Gone");
  CWindow::DisableContextSwitch();
  SendFocusIn(w->GetShell());
  delete w;
  CWindow::EnableContextSwitch();   // must not touch the deleted window
  EXPECT_EQ(CWindow::GetModalDialogCount(), 0u);
}

TEST(Window, CurrentShellFollowsTheFocus) {
  RecordingHooks hooks;
  EXPECT_EQ(CWindowCore::GetCurrentShell(), AppShell());
  ProbeWindow *a = OpenWindow("A");
  ProbeWindow *b = OpenWindow("B");
  SendFocusIn(a->GetShell());
  EXPECT_EQ(CWindowCore::GetCurrentShell(), a->GetShell());
  SendFocusIn(b->GetShell());
  EXPECT_EQ(CWindowCore::GetCurrentShell(), b->GetShell());
  // b gone with nothing focused since: a, focused before it, stands in
  delete b;
  EXPECT_EQ(CWindowCore::GetCurrentShell(), a->GetShell());
  delete a;
  EXPECT_EQ(CWindowCore::GetCurrentShell(), AppShell());
}

/* The command hooks with New Task recorded. */
struct TaskHooks : CCommandHooks {
  Widget parent = nullptr;
  int calls = 0;
  void CreateTask(Widget p, U32, U32) override
  {
    parent = p;
    calls++;
  }
};

TEST(Window, NewTaskGoesToTheCommandHooksUnderTheWindow) {
  TaskHooks hooks;
  CMenu::SetHooks(&hooks);
  bool deleted = false;
  ProbeWindow *w = OpenWindow("Tasks", &deleted);
  w->CreateTask();
  EXPECT_EQ(1, hooks.calls);
  EXPECT_EQ(w->GetShell(), hooks.parent);
  CMenu::SetHooks(nullptr);
  delete w;
}

}  // namespace
}  // namespace window_tests
