/* The modal dialogs shown now: a button pressed in a window they block
** raises them again over it, outermost first; one pressed inside the
** innermost raises nothing; a dialog whose shell is destroyed while it runs
** blocks nothing after. The dialogs run nested from timers inside their
** loops; the windows are lowered as a window manager would lower them. */
#include <gtest/gtest.h>

// The records before the X headers, which define Status (the program's
// sources are compiled a few to a unit).
#include "ovirecs.h"

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/Xm.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "CModalShells.h"
#include "test_window_env.h"

namespace modal_shells_tests {
namespace {

using namespace wintest;

/* A dialog of one button, which ends it with OK. */
class OneButtonDialog : public CDialog, public BxUIComponent {
public:
  explicit OneButtonDialog(Widget parent) : CDialog("OneButtonDialog", parent, 0), BxUIComponent("OneButton") {
    _w = XtVaCreateWidget(BxUIComponent::name(), xmFormWidgetClass, mShell, XmNwidth, 200, XmNheight, 80, nullptr);
    ok = XtVaCreateManagedWidget("ok", xmPushButtonWidgetClass, _w, nullptr);
    XtAddCallback(ok, XmNactivateCallback, Ok, this);
  }
  ~OneButtonDialog() override { _w = nullptr; }   // destroyed with the dialog's shell
  const char *className() override { return "OneButtonDialog"; }
  int Show() { return CDialog::Show(this); }
  Widget Shell() const { return mShell; }
  static void Ok(Widget, XtPointer client, XtPointer) { static_cast<OneButtonDialog *>(client)->SetResult(kDialogOK); }

  Widget ok = nullptr;
};

/* A shown top-level window with a button, as a main window. */
struct MainWindow {
  Widget shell, button;
  MainWindow() {
    shell = XtVaAppCreateShell("modalMain", "HarvelinCalendar", topLevelShellWidgetClass, Dpy(), XmNwidth, 300,
                               XmNheight, 200, nullptr);
    button = XtVaCreateManagedWidget("button", xmPushButtonWidgetClass, shell, nullptr);
    XtRealizeWidget(shell);
    XtMapWidget(shell);
    RunUntil([&] { return Viewable(shell); });
  }
  ~MainWindow() { XtDestroyWidget(shell); }
};

/* Whether the first shell's window stands over the second's among the
** root's children (no window manager frames them). */
bool Over(Widget upper, Widget lower) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  int a = -1, b = -1;
  XSync(XtDisplay(upper), False);
  if (XQueryTree(XtDisplay(upper), DefaultRootWindow(XtDisplay(upper)), &root, &parent, &children, &count))
    for (unsigned i = 0; i < count; i++) {
      if (children[i] == XtWindow(upper)) a = (int)i;
      if (children[i] == XtWindow(lower)) b = (int)i;
    }
  if (children) XFree(children);
  return a >= 0 && b >= 0 && a > b;
}

void Lower(Widget shell) {
  XLowerWindow(XtDisplay(shell), XtWindow(shell));
  XSync(XtDisplay(shell), False);
}

TEST(ModalShells, AButtonPressedInABlockedWindowRaisesTheModalDialogsOverIt) {
  AppShell();
  MainWindow main;
  OneButtonDialog outer(main.shell);
  bool outerRaised = false, bothRaised = false, innerLeft = false, mainBlocked = false, outerBlocked = false,
       innerFree = false;
  After(20, [&] {
    // the window manager lowered the dialog: a press in the main window
    RunUntil([&] { return Viewable(outer.Shell()); });
    Lower(outer.Shell());
    PressAndRelease(main.button);
    outerRaised = Over(outer.Shell(), main.shell);

    OneButtonDialog inner(outer.Shell());
    After(20, [&] {
      RunUntil([&] { return Viewable(inner.Shell()); });
      mainBlocked = CModalShells::Blocks(main.button);
      outerBlocked = CModalShells::Blocks(outer.ok);
      innerFree = !CModalShells::Blocks(inner.ok);
      // both lowered, a press in the outer dialog, which the inner blocks
      Lower(inner.Shell());
      Lower(outer.Shell());
      PressAndRelease(outer.ok);
      bothRaised = Over(inner.Shell(), outer.Shell()) && Over(outer.Shell(), main.shell);
      Flush();
      Screenshot(main.shell, "modal_shells_raised");
      // a press inside the innermost raises nothing
      Lower(inner.Shell());
      PressAndRelease(inner.ok);
      innerLeft = Over(main.shell, inner.Shell());
      Click(inner.ok);
    });
    EXPECT_EQ(inner.Show(), kDialogOK);
    Click(outer.ok);
  });
  EXPECT_EQ(outer.Show(), kDialogOK);
  EXPECT_TRUE(outerRaised) << "the dialog stayed under the main window";
  EXPECT_TRUE(mainBlocked && outerBlocked && innerFree);
  EXPECT_TRUE(bothRaised) << "the dialogs stayed under the outer dialog's press";
  EXPECT_TRUE(innerLeft) << "a press inside the innermost dialog raised it";
  EXPECT_FALSE(CModalShells::Blocks(main.button)) << "blocked after the dialogs ended";
}

TEST(ModalShells, ADialogWhoseShellIsDestroyedBlocksNothing) {
  AppShell();
  MainWindow main;
  OneButtonDialog outer(main.shell);
  int innerResult = 0;
  bool outerFree = false, mainBlocked = false, outerRaised = false;
  After(20, [&] {
    OneButtonDialog inner(outer.Shell());
    After(20, [&] { XtDestroyWidget(inner.Shell()); });
    innerResult = inner.Show();
    outerFree = !CModalShells::Blocks(outer.ok);
    mainBlocked = CModalShells::Blocks(main.button);
    // a press in the main window raises what is left, not the shell gone
    Lower(outer.Shell());
    PressAndRelease(main.button);
    outerRaised = Over(outer.Shell(), main.shell);
    Click(outer.ok);
  });
  EXPECT_EQ(outer.Show(), kDialogOK);
  EXPECT_TRUE(outerRaised);
  EXPECT_EQ(innerResult, kDialogClosed);
  EXPECT_TRUE(outerFree) << "the destroyed dialog still blocks the outer one";
  EXPECT_TRUE(mainBlocked);
  EXPECT_FALSE(CModalShells::Blocks(main.button));
}

}  // namespace
}  // namespace modal_shells_tests
