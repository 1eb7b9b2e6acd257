/* A new user's first hour: the server lost while the agenda window and the
** in-tray are open, with and without a window manager. The server started
** again, the tool bar's Week asks it for the week: the alert of the lost
** connection, OK, the sign-in again; every window comes back as it was, on
** the screen where it stood, none as an icon. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <X11/Xatom.h>

#include <cstdlib>

namespace {

using e2e::Shot;

class ServerLostWindows : public e2e::FirstHourFixture {
protected:
  Window Frame(Window w) { return e2e::FrameOf(dpy, w); }
  /* Where the window's frame stands on the screen. */
  void PlaceOf(Window w, int &x, int &y)
  {
    XWindowAttributes at = {};
    XGetWindowAttributes(dpy, Frame(w), &at);
    x = at.x, y = at.y;
  }
  /* The window's WM_STATE: 1 normal, 3 an icon, 0 none (withdrawn, or no
  ** window manager). */
  long WmState(Window w)
  {
    const Atom property = XInternAtom(dpy, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char *data = nullptr;
    long state = 0;
    if (XGetWindowProperty(dpy, w, property, 0, 2, False, property, &type, &format, &items, &left, &data) == Success &&
        data && items >= 1 && format == 32)
      state = reinterpret_cast<long *>(data)[0];
    if (data) XFree(data);
    return state;
  }
  /* The agenda window among the top-level windows, shown or not; 0 when
  ** there is none. */
  Window AgendaWindow()
  {
    for (Window w : hvtest::TopLevels(dpy)) {
      XClassHint hint = {nullptr, nullptr};
      bool agenda = false;
      if (XGetClassHint(dpy, w, &hint)) {
        agenda = hint.res_name && std::string(hint.res_name) == "CWindow" && HoldsAgenda(*editres, w) &&
               e2e::Title(dpy, w).find("In-tray") == std::string::npos;
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
      }
      if (agenda) return w;
    }
    return 0;
  }
  /* The profile's saved windows. */
  std::vector<std::string> SavedWindowLines()
  {
    std::vector<std::string> saved;
    std::string line;
    std::ifstream in(dir.path + "/demo/.HarvelinCalendar/profile");
    while (std::getline(in, line))
      if (line.rfind("Window", 0) == 0) saved.push_back(line);
    return saved;
  }
  std::string SavedWindows()
  {
    std::string saved;
    for (const std::string &line : SavedWindowLines()) saved += line + "; ";
    return saved;
  }
  /* The iconic flag of each saved window of that view type (the fifth of
  ** its eleven numbers). */
  std::vector<int> SavedIconic(unsigned viewType)
  {
    std::vector<int> flags;
    for (const std::string &line : SavedWindowLines()) {
      const size_t equals = line.find(" = ");
      unsigned type = 0, item = 0, node = 0, mode = 0;
      int iconic = -1;
      if (equals != std::string::npos &&
          sscanf(line.c_str() + equals + 3, "%u,%u,%u,%u,%d,", &type, &item, &node, &mode, &iconic) == 5 &&
          type == viewType)
        flags.push_back(iconic);
    }
    return flags;
  }
  /* The agenda window moved off the screen's corner and the in-tray open;
  ** the server lost and started again, the tool bar's Week: the alert, OK;
  ** demo signed in again. Both windows come back shown where they
  ** stood. */
  void WindowsComeBackAsTheyWere(const char *shot)
  {
    int mainX = 0, mainY = 0, intrayX = 0, intrayY = 0;
    PlaceOf(main, mainX, mainY);
    XMoveWindow(dpy, main, mainX + 140, mainY + 90);
    XSync(dpy, False);
    ASSERT_TRUE(hvtest::WaitFor([&] {
      int x = 0, y = 0;
      PlaceOf(main, x, y);
      return x != mainX || y != mainY;
    }, 20)) << "the agenda window did not move";
    hvtest::WaitUntilSettled(dpy, main);
    const Window intray = OpenInTray();
    ASSERT_NE(intray, 0u) << "no in-tray: " << hvtest::TopLevelTitles(dpy);
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    PlaceOf(main, mainX, mainY);
    PlaceOf(intray, intrayX, intrayY);

    // the server lost and started again: the next call finds the
    // connection gone
    server->Stop();
    ASSERT_TRUE(server->Start()) << "the server did not start again";
    ASSERT_TRUE(ClickWidget(main, "WeekView", "MainToolbar")) << "no Week in the tool bar";
    Window alert = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (alert = hvtest::FindAlertShell(dpy)) != 0; }, 60))
        << "no alert; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_NE(alert, 0u) << "hvcal ended with status " << child.status;
    ASSERT_TRUE(ClickWidget(alert, "btn1", "CAlert")) << "no OK in the alert";
    const Window signIn = hvtest::SignInDialog(dpy, child);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog after the alert; hvcal ended with status " << child.status;
    hvtest::WaitUntilSettled(dpy, signIn);
    // the day's agenda window saved as it stood: not iconic
    EXPECT_EQ(SavedIconic(3), std::vector<int>{0}) << "saved " << SavedWindows();
    ASSERT_TRUE(ClearSignInField(signIn, "edit_name")) << "no user name field";
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");

    // the in-tray and the agenda window, each shown where it stood
    Window intrayAgain = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (e2e::HoldsWindow(*editres, w, "CIntrayWindow")) intrayAgain = w;
      return intrayAgain != 0 || child.Exited();
    }, 60)) << "no in-tray after the sign-in; windows " << hvtest::TopLevelTitles(dpy);
    ClickIfShown(intrayAgain, "btn_clear", "");   // the vendor call's reminder, if it rings again
    Window agenda = 0;
    const bool shown = hvtest::WaitFor([&] {
      agenda = AgendaWindow();
      XWindowAttributes at = {};
      return agenda && XGetWindowAttributes(dpy, agenda, &at) && at.map_state == IsViewable;
    }, 30);
    hvtest::WaitUntilSettled(dpy, intrayAgain);
    Shot(dpy, shot);
    ASSERT_NE(agenda, 0u) << "no agenda window after the sign-in; windows " << hvtest::TopLevelTitles(dpy)
                          << "; saved " << SavedWindows();
    EXPECT_TRUE(shown) << "the agenda window came back hidden, window manager state " << WmState(agenda)
                       << "; saved " << SavedWindows();
    EXPECT_NE(WmState(agenda), 3) << "the agenda window came back as an icon; saved " << SavedWindows();
    int x = 0, y = 0;
    PlaceOf(agenda, x, y);
    EXPECT_TRUE(x == mainX && y == mainY) << "the agenda window came back at " << x << "," << y << ", not at " << mainX
                                          << "," << mainY << "; saved " << SavedWindows();
    PlaceOf(intrayAgain, x, y);
    EXPECT_TRUE(x == intrayX && y == intrayY) << "the in-tray came back at " << x << "," << y << ", not at "
                                              << intrayX << "," << intrayY << "; saved " << SavedWindows();
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
};

TEST_F(ServerLostWindows, TheWindowsComeBackWhereTheyStood)
{
  SignIn();
  if (HasFatalFailure()) return;
  WindowsComeBackAsTheyWere("tour_server_lost_windows_nowm");
}

class ServerLostWindowsUnderTwm : public e2e::UnderTwm<ServerLostWindows> {};

TEST_F(ServerLostWindowsUnderTwm, TheWindowsComeBackWhereTheyStoodNoneAsAnIcon)
{
  SignIn();
  if (HasFatalFailure()) return;
  WindowsComeBackAsTheyWere("tour_server_lost_windows_twm");
  EXPECT_TRUE(twm->Running()) << "twm ended";
}

}  // namespace
