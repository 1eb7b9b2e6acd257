/* A new user's first hour under twm, whose click on a title raises that
** window: a modal dialog of the agenda window (Edit > Search Directory...,
** the question of File > Download for Off-line Work...) is transient for
** that window; the agenda window raised over it by a click on its title, a
** click into the agenda window, which the dialog blocks, brings the dialog
** on top again. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <X11/Xatom.h>

#include <functional>

namespace {

using e2e::Shot;

class ModalOnTop : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  ModalOnTop() { twmExtra = "Button1 = : title : f.raise\n"; }

  Window Frame(Window w) { return e2e::FrameOf(dpy, w); }
  /* Whether the first window's frame stands over the second's. */
  bool Over(Window upper, Window lower) { return e2e::FrameOver(dpy, upper, lower); }
  /* The window its WM_TRANSIENT_FOR names, 0 when none. */
  Window TransientFor(Window w)
  {
    Window owner = 0;
    return XGetTransientForHint(dpy, w, &owner) ? owner : 0;
  }
  /* A point of the agenda window's title bar that the dialog's frame does
  ** not cover; false when there is none. */
  bool TitlePoint(Window dialog, int &x, int &y)
  {
    XWindowAttributes frame = {}, d = {};
    XGetWindowAttributes(dpy, Frame(main), &frame);
    XGetWindowAttributes(dpy, Frame(dialog), &d);
    int clientX = 0, clientY = 0;
    Window under = 0;
    XTranslateCoordinates(dpy, main, DefaultRootWindow(dpy), 0, 0, &clientX, &clientY, &under);
    y = (frame.y + clientY) / 2;   // the middle of the title bar, above the window
    for (x = frame.x + 40; x < frame.x + frame.width - 40; x += 10)
      if (y < d.y || y > d.y + d.height || x < d.x || x > d.x + d.width) return clientY - frame.y > 8;
    return false;
  }
  /* The dialog that open shows, over the agenda window and transient for
  ** it; the agenda window raised over it by a click on its title; a click
  ** into the agenda window's day: the dialog over it again, shot; closed by
  ** close. */
  void StaysOver(const char *what, const std::function<bool()> &open, const std::function<Window()> &find,
                 const std::function<bool(Window)> &close, const char *shot)
  {
    SCOPED_TRACE(what);
    ASSERT_TRUE(open()) << "no command";
    Window dialog = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return (dialog = find()) != 0; }, 30)) << "no dialog: " << hvtest::TopLevelTitles(dpy);
    hvtest::WaitUntilSettled(dpy, dialog);
    EXPECT_EQ(TransientFor(dialog), main) << "not transient for the agenda window";
    ASSERT_TRUE(hvtest::WaitFor([&] { return Over(dialog, main); }, 20)) << "the dialog opened under its window";

    int x = 0, y = 0;
    ASSERT_TRUE(TitlePoint(dialog, x, y)) << "no title bar beside the dialog";
    ClickAt(x, y);
    ASSERT_TRUE(hvtest::WaitFor([&] { return Over(main, dialog); }, 20)) << "twm did not raise the agenda window";
    hvtest::WaitUntilSettled(dpy, main);

    const e2e::Geometry day = WaitMapped(main, "drawing_a", "CDayView");
    ASSERT_TRUE(day.mapped) << "no day view";
    ClickAt(day.x + day.width / 2, day.y + day.height / 2);
    EXPECT_TRUE(hvtest::WaitFor([&] { return Over(dialog, main); }, 20)) << "the dialog stayed under its window";
    hvtest::WaitUntilSettled(dpy, dialog);
    Shot(dpy, shot);
    ASSERT_TRUE(close(dialog)) << "no button to close the dialog";
    ASSERT_TRUE(hvtest::WaitFor([&] {
      XWindowAttributes at;
      return !XGetWindowAttributes(dpy, dialog, &at) || at.map_state != IsViewable;
    }, 20)) << "the dialog stayed";
  }
};

TEST_F(ModalOnTop, AModalDialogComesBackOverItsWindowAtAClickIntoIt)
{
  SignIn();
  if (HasFatalFailure()) return;
  StaysOver(
      "Search Directory", [&] { return FromMenu(main, "Edit", "", "cmd_searchDirectory"); },
      [&] { return hvtest::FindTopLevel(dpy, "Search Directory"); },
      [&](Window) { return ClickWidget(main, "btn_cancel", "CSearch"); }, "tour_modal_search_on_top");
  if (HasFatalFailure()) return;
  StaysOver(
      "the download's question", [&] { return FromMenu(main, "File", "", "cmd_downloadDatabase"); },
      [&] { return hvtest::FindAlertShell(dpy); },
      [&](Window alert) { return ClickWidget(alert, "btn2", "CAlert"); }, "tour_modal_question_on_top");   // No
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
