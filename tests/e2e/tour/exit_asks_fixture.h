/* The tour's fixture for the questions a way out asks: meetings typed and
** left unscheduled, Alt+Q in the agenda window, the question waited for
** and answered, hvcal's end waited for. */
#ifndef HV_TESTS_E2E_TOUR_EXIT_ASKS_FIXTURE_H
#define HV_TESTS_E2E_TOUR_EXIT_ASKS_FIXTURE_H

#include "e2e/meeting_by_session.h"
#include "e2e/local_store_session.h"

#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <sys/wait.h>

namespace e2e {

/* The buttons of the question "has not been scheduled", left to right. */
enum Answer { kYes = 1, kNo = 2, kCancel = 3 };

inline const char *AnswerName(Answer a) { return a == kYes ? "Yes" : a == kNo ? "No" : "Cancel"; }
inline const OVIAPI_xItemId kDemo = {300, 12};

class ExitAsksFixture : public FirstHourFixture {
protected:
  /* The tool bar's New Meeting, a subject and details typed, nothing
  ** scheduled; 0 when the window or its fields do not come. */
  Window TypedMeeting(const char *subject)
  {
    const Window event = NewMeetingWindow();
    if (!event || !TypeInto(event, "edit_title", "CEventWindow", subject)) return 0;
    const Geometry details = WaitLaidOut(event, "scrolled_details", "CEventWindow");
    if (!details.mapped) return 0;
    ClickAt(details.x + details.width / 2, details.y + details.height / 2);
    hvtest::WaitUntilSettled(dpy, event);
    hvtest::TypeKeys(dpy, "bring the figures");
    hvtest::WaitUntilSettled(dpy, event);
    return event;
  }
  /* Alt+Q with the pointer over the agenda window's status line. */
  void AltQ()
  {
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    MoveTo(WaitMapped(main, "statusText"));
    hvtest::WaitUntilSettled(dpy, main);
    Chord({XK_Alt_L}, XK_q);
  }
  /* The question of three buttons over the window, waited for; false when
  ** hvcal ended (or stayed silent) instead. */
  bool Asked(Window shell)
  {
    return hvtest::WaitFor([&] {
      return child.Exited() || (editres->GeometryOf(Find(shell, "btn3", "CAlert")).mapped &&
                                editres->GeometryOf(Find(shell, "btn1", "CAlert")).mapped);
    }, 30) && !child.Exited();
  }
  /* The answer clicked, once the question is drawn. */
  void Reply(Window shell, Answer answer)
  {
    hvtest::WaitUntilSettled(dpy, shell);
    ASSERT_TRUE(ClickWidget(shell, "btn" + std::to_string(static_cast<int>(answer)), "CAlert"));
  }
  /* hvcal ended of itself, status 0; a one-button alert on the way
  ** answered OK. */
  void WaitExitedWell(Window shell)
  {
    ASSERT_TRUE(hvtest::WaitFor([&] {
      if (child.Exited()) return true;
      // the warning of a start that passed while the test typed is a shell
      // of its own
      for (Window w : {shell, hvtest::FindAlertShell(dpy)})
        if (w && editres->GeometryOf(Find(w, "btn1", "CAlert")).mapped &&
            !editres->GeometryOf(Find(w, "btn2", "CAlert")).mapped)
          ClickIfShown(w, "btn1", "CAlert");
      return false;
    }, 60)) << (Shot(dpy, "tour_exit_asks_still_running"), "hvcal did not end; windows ")
            << hvtest::TopLevelTitles(dpy);
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "status " << child.status;
  }
  /* The download Go Off-line offers once the window it closes first is
  ** gone; 0 when none comes. */
  Window DownloadOffer(Window closed)
  {
    Window offer = 0;
    const bool came = hvtest::WaitFor([&] {
      if (child.Exited()) return true;
      // (no Editres question to a window on its way out: its answer may never come)
      XWindowAttributes at;
      if (XGetWindowAttributes(dpy, closed, &at) && at.map_state == IsViewable) return false;
      return (offer = hvtest::FindAlertShell(dpy)) != 0;
    }, 60);
    if (!came) Shot(dpy, "tour_exit_asks_no_offer");
    return came && !child.Exited() ? offer : 0;
  }
  /* No, the right one of the offer's two buttons (clicked where it is: the
  ** offer may stand over a window on its way out). */
  void DeclineOffer(Window offer)
  {
    XWindowAttributes at;
    ASSERT_TRUE(XGetWindowAttributes(dpy, offer, &at));
    hvtest::ClickIn(dpy, offer, at.width * 286 / 450, at.height - 30);
  }
  /* No to the download Go Off-line offers once the closed window is gone,
  ** then the agenda window made anew, hvcal still running. */
  void DeclineDownloadAndWaitForAgenda(Window closed)
  {
    const Window offer = DownloadOffer(closed);
    ASSERT_NE(offer, 0u) << "no download offer; windows " << hvtest::TopLevelTitles(dpy);
    hvtest::WaitUntilSettled(dpy, offer);
    const Window old = main;
    DeclineOffer(offer);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (FindMainNow() && main != old); }, 120))
        << "no agenda window again; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
  bool OnServer(const char *title) { return e2e::ReadAgenda(*server, 300, "demo").titles.count(title) > 0; }
  /* Whether one of demo's entries on the server shows that title. */
  bool EntryOnServer(const char *title)
  {
    for (const auto &in : e2e::ReadAgenda(*server, 300, "demo").instances)
      if (std::string(in.second.Title) == title) return true;
    return false;
  }
  /* The window still there and answering, its subject as typed. */
  void StillOpen(Window event, const char *subject)
  {
    ASSERT_TRUE(hvtest::WaitFor([&] { return !editres->GeometryOf(Find(event, "btn3", "CAlert")).mapped; }, 30));
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
    EXPECT_EQ(FieldText(event, "edit_title", "CEventWindow"), subject);
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
  /* The window manager's close of a window: a click of the third button
  ** on its title bar (twm told "Button3 = : title : f.delete"). */
  void CloseByTitle(Window w)
  {
    const Window frame = e2e::FrameOf(dpy, w);
    XRaiseWindow(dpy, frame);
    hvtest::WaitUntilSettled(dpy, w);
    XWindowAttributes f;
    ASSERT_TRUE(XGetWindowAttributes(dpy, frame, &f));
    int x = 0, y = 0;
    Window none = 0;
    ASSERT_TRUE(XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &none));
    ASSERT_GT(y, f.y) << "no title bar";
    XTestFakeMotionEvent(dpy, -1, x + 60, (f.y + y) / 2, 0);
    XTestFakeButtonEvent(dpy, 3, True, 0);
    XTestFakeButtonEvent(dpy, 3, False, 0);
    XSync(dpy, False);
  }
  bool Viewable(Window w)
  {
    XWindowAttributes at;
    return XGetWindowAttributes(dpy, w, &at) && at.map_state == IsViewable;
  }
};

}  // namespace e2e

#endif
