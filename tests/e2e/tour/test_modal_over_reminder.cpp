/* demo's seeded reminder left ringing on the screen, File > Print...: the
** modal Print dialog stands over the Reminders window while it is up,
** however often the reminder rings meanwhile, without a window manager
** and under twm. The reminder's minute is made short, so that it rings
** again (its bell, seen as the X server's bell notices) within seconds. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <X11/XKBlib.h>
#include <stdlib.h>

namespace modal_over_reminder {

using e2e::Geometry;
using e2e::Shot;

template <class Base>
class ModalOverReminderBase : public Base {
protected:
  using Base::dpy;
  using Base::main;
  ModalOverReminderBase() { this->screen = "1024x768x24"; }

  int xkbEvent = -1;   // the XKB extension's event code

  /* The bells rung on the X server, counted from their notices. */
  int bells = 0;
  void CountBells()
  {
    XSync(dpy, False);
    XEvent e;
    while (XCheckTypedEvent(dpy, xkbEvent, &e))
      if (reinterpret_cast<XkbEvent *>(&e)->any.xkb_type == XkbBellNotify) bells++;
  }
  void ListenToBells()
  {
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    ASSERT_TRUE(XkbQueryExtension(dpy, &opcode, &xkbEvent, &error, &major, &minor)) << "no XKB";
    ASSERT_TRUE(XkbSelectEvents(dpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask));
  }
  /* The root's child (a frame under a window manager) shown topmost at the
  ** point. */
  Window TopAt(int x, int y)
  {
    Window root = 0, parent = 0, *children = nullptr, top = 0;
    unsigned count = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count))
      for (unsigned i = 0; i < count; i++) {
        XWindowAttributes at;
        if (XGetWindowAttributes(dpy, children[i], &at) && at.map_state == IsViewable && at.c_class == InputOutput &&
            x >= at.x && x < at.x + at.width + 2 * at.border_width && y >= at.y &&
            y < at.y + at.height + 2 * at.border_width)
          top = children[i];
      }
    if (children) XFree(children);
    return top;
  }
  /* Whether the first window's frame stands over the second's. */
  bool Over(Window upper, Window lower) { return e2e::FrameOver(dpy, upper, lower); }

  void PrintDialogOverTheReminder(const char *shot)
  {
    ASSERT_NO_FATAL_FAILURE(ListenToBells());
    // signed in, the reminder that rings at once left on the screen
    setenv("HV_TIMER_MINUTE_MS", "300", 1);
    const Window signIn = this->StartDemo();
    unsetenv("HV_TIMER_MINUTE_MS");
    ASSERT_NE(signIn, 0u) << "no sign-in dialog";
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    ASSERT_TRUE(this->FindMain()) << "no agenda window: " << hvtest::TopLevelTitles(dpy);
    Window reminder = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return (reminder = hvtest::FindTopLevel(dpy, "Reminders")) != 0; }, 30))
        << "no reminder: " << hvtest::TopLevelTitles(dpy);
    ASSERT_TRUE(this->WaitMapped(reminder, "btn_clear").mapped) << "the reminder shows no Clear";
    hvtest::WaitUntilSettled(dpy, reminder);

    ASSERT_TRUE(this->FromMenu(main, "File", "", "cmd_print")) << "no Print... in the File menu";
    const Geometry ok = this->WaitMapped(main, "btn_ok", "CAgendaPrint");
    ASSERT_TRUE(ok.mapped) << "no Print dialog";
    const Window okWindow = this->Find(main, "btn_ok", "CAgendaPrint").window;
    const Window dialog = hvtest::FindTopLevel(dpy, "Print Dialog");
    ASSERT_NE(dialog, 0u) << "no Print Dialog: " << hvtest::TopLevelTitles(dpy);
    hvtest::WaitUntilSettled(dpy, dialog);
    // the reminder rings twice more while the dialog is up: its window was
    // shown and raised again at least once after the dialog came
    CountBells();
    const int before = bells;
    ASSERT_TRUE(hvtest::WaitFor([&] {
      CountBells();
      return bells >= before + 2 || this->child.Exited();
    }, 30)) << "the reminder did not ring again";
    ASSERT_FALSE(this->child.Exited()) << "hvcal ended with status " << this->child.status;
    hvtest::WaitUntilSettled(dpy, dialog);
    Shot(dpy, shot);
    EXPECT_TRUE(Over(okWindow, reminder)) << "the reminder stands over the Print dialog";
    EXPECT_EQ(TopAt(ok.x + ok.width / 2, ok.y + ok.height / 2), e2e::FrameOf(dpy, okWindow))
        << "the Print dialog's OK is covered";

    // the dialog still answers: Cancel closes it (clicked again when the
    // click came in the moment of a ring, while twm restacked the windows)
    const auto shown = [&] { return this->editres->GeometryOf(this->Find(main, "btn_ok", "CAgendaPrint")).mapped; };
    bool gone = false;
    for (int attempt = 0; attempt < 3 && !gone; attempt++) {
      const bool clicked = this->ClickWidget(main, "btn_cancel", "CAgendaPrint");
      ASSERT_TRUE(clicked || attempt > 0) << "no Cancel in the Print dialog";
      gone = hvtest::WaitFor([&] { return !shown(); }, 10);
    }
    EXPECT_TRUE(gone) << "the Print dialog stayed";
    ASSERT_FALSE(this->child.Exited()) << "hvcal ended with status " << this->child.status;
  }
};

using ModalOverReminder = ModalOverReminderBase<e2e::FirstHourFixture>;
using ModalOverReminderUnderTwm = ModalOverReminderBase<e2e::UnderTwm<e2e::FirstHourFixture>>;

TEST_F(ModalOverReminder, ThePrintDialogStaysOverTheRingingReminder)
{
  PrintDialogOverTheReminder("tour_modal_over_reminder");
}

TEST_F(ModalOverReminderUnderTwm, ThePrintDialogStaysOverTheRingingReminder)
{
  PrintDialogOverTheReminder("tour_modal_over_reminder_twm");
  EXPECT_TRUE(twm->Running()) << "twm ended";
}

}  // namespace modal_over_reminder
