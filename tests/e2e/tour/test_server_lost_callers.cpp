/* A new user's first hour: alice's server killed and started again twice
** in one process, the loss noticed each time by another kind of caller;
** each time she is told, the sign-in dialog comes, she signs in again and
** works. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/alert_text.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace {

using e2e::Geometry;
using e2e::Shot;

class ServerLostCallers : public e2e::FirstHourFixture {
protected:
  /* The server stopped, what makes hvcal ask it done: the alert that
  ** comes. */
  void ServerGoes(const std::function<bool()> &ask, Window &alert, const char *shot)
  {
    server->Stop();
    ASSERT_TRUE(server->Start()) << "the server did not start again";
    ASSERT_TRUE(ask()) << "could not ask the server";
    alert = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (alert = hvtest::FindAlertShell(dpy)) != 0; }, 90))
        << "no alert; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_NE(alert, 0u) << "hvcal ended with status " << child.status;
    hvtest::WaitUntilSettled(dpy, alert);
    Shot(dpy, shot);
    const std::string text =
        e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find(alert, "data_message", "CAlert")); });
    EXPECT_NE(text.find("The connection to the server has been lost."), std::string::npos) << text;
  }
  /* The server gone and told, started again, OK: the sign-in dialog comes
  ** and alice signs in anew; her agenda window found again. */
  void LoseTheSession(const std::function<bool()> &ask, const std::string &shot)
  {
    Window alert = 0;
    ASSERT_NO_FATAL_FAILURE(ServerGoes(ask, alert, (shot + "_alert").c_str()));
    ASSERT_TRUE(ClickWidget(alert, "btn1", "CAlert")) << "no OK in the alert";
    const Window signIn = hvtest::SignInDialog(dpy, child);
    ASSERT_NE(signIn, 0u) << (Shot(dpy, (shot + "_no_sign_in").c_str()), "no sign-in dialog after the alert; windows ")
                          << hvtest::TopLevelTitles(dpy);
    hvtest::WaitUntilSettled(dpy, signIn);
    EXPECT_TRUE(hvtest::MainWindows(dpy).empty()) << "the session's windows stayed: " << hvtest::TopLevelTitles(dpy);
    ASSERT_TRUE(ClearSignInField(signIn, "edit_name")) << "no user name field";
    hvtest::SignInThroughDialog(dpy, signIn, "alice", "alice");
    ASSERT_TRUE(FindMain()) << "no agenda window after the sign-in; windows " << hvtest::TopLevelTitles(dpy);
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
  }
public:
  /* The tool bar's Forward in the main window's agenda. */
  bool NextWeek() { return ClickWidget(main, "Forward", "AgendaToolbar"); }
  /* File > Go Off-line without a store: the download it offers, Yes. */
  bool GoOffLineAndDownload()
  {
    if (!FromMenu(main, "File", "", "cmd_workOffline")) return false;
    Window offer = 0;
    if (!hvtest::WaitFor([&] { return (offer = hvtest::FindAlertShell(dpy)) != 0; }, 60)) return false;
    hvtest::WaitUntilSettled(dpy, offer);
    XWindowAttributes at;
    if (!XGetWindowAttributes(dpy, offer, &at)) return false;
    hvtest::ClickIn(dpy, offer, at.width * 143 / 450, at.height - 30);
    return hvtest::WaitFor([&] { return hvtest::FindAlertShell(dpy) != offer; }, 30);
  }
  /* demo's agenda in a window of its own (a group's, a designate's): its
  ** next day or week. */
  bool NextInTheOtherWindow() { return mGroup != 0 && ClickWidget(mGroup, "Forward", "AgendaToolbar"); }
  bool OpenDemosGroupAgenda() { return (mGroup = OpenGroupAgenda("demo")) != 0; }
  /* File > Open Agenda > Group Agenda as Designate...: demo, who alone
  ** made alice his designate, is chosen; Open Demo User's agenda, OK: his
  ** agenda's window, settled. */
  bool OpenDemosAgendaAsDesignate()
  {
    const std::vector<Window> before = hvtest::MainWindows(dpy);
    if (!FromMenu(main, "File", "Open Agenda", "cmd_groupAgendaDesignate")) return false;
    if (!WaitMapped(main, "btn_OpenUserOrDesignate", "COpenGroupOrDesignate").mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, "tour_server_lost_designate_dialog");
    if (!ClickWidget(main, "btn_ok", "COpenGroupOrDesignate")) return false;
    mGroup = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && e2e::Title(dpy, w).find("User, Demo") == 0)
          mGroup = w;
      return mGroup != 0;
    }, 30);
    if (mGroup) hvtest::WaitUntilSettled(dpy, mGroup);
    return mGroup != 0;
  }
  /* demo's designate and viewing rights, full, for alice, written where
  ** the server reads them when it starts, as demo's Access Rights dialog
  ** (Use Defaults off, Full Rights) leaves them. */
  void GrantAliceDemosRights()
  {
    server->Stop();
    // grantor demo (300), grantee alice (301), node 12: designate (type 2)
    // all designate rights, viewing (type 1) everything
    std::ofstream(dir.path + "/node/rights", std::ios::app) << "300 12 301 12 2 2 0 0 0\n300 12 301 12 1 255 0 0 0\n";
    ASSERT_TRUE(server->Start()) << "the server did not start again";
  }
  /* File > Open Agenda > Group Agenda... of the user: its window, settled;
  ** 0 when it does not come. */
  Window OpenGroupAgenda(const char *user)
  {
    const std::vector<Window> before = hvtest::MainWindows(dpy);
    if (!FromMenu(main, "File", "Open Agenda", "cmd_groupAgenda")) return 0;
    if (!TypeName(main, "COpenGroupOrDesignate", user)) return 0;
    if (!ClickWidget(main, "btn_ok", "COpenGroupOrDesignate")) return 0;
    Window group = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && !Find(w, "CGroupFrame").path.empty())
          group = w;
      return group != 0;
    }, 30);
    if (group) hvtest::WaitUntilSettled(dpy, group);
    return group;
  }
  Window mGroup = 0;

  /* hvcal's main windows, each told by the kind of window its shell holds
  ** (an in-tray, a group's agenda, tasks or an agenda) and whose it is (its
  ** title before the dates): sorted, so that two lists of the same windows
  ** are equal. */
  std::vector<std::string> WindowKinds()
  {
    std::vector<std::string> kinds;
    for (Window w : hvtest::MainWindows(dpy)) {
      std::string kind = "other";
      for (const char *holds : {"CIntrayWindow", "CGroupWindow", "CTaskWindow", "CAgendaWindow"})
        if (e2e::HoldsWindow(*editres, w, holds)) {
          kind = holds;
          break;
        }
      const std::string title = e2e::Title(dpy, w);
      kinds.push_back(kind + " \"" + title.substr(0, title.find(" - ")) + "\"");
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  }
  /* The windows alice's hvcal saved in her profile when it closed them,
  ** each as its view type, item, node and work mode: sorted. */
  std::vector<std::string> SavedWindows()
  {
    std::ifstream in(dir.path + "/alice/.HarvelinCalendar/profile");
    std::string line, section;
    std::map<std::string, std::string> keys;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '[') {
        section = line.substr(1, line.find(']') - 1);
        continue;
      }
      const size_t eq = line.find('=');
      if (section != "Frame Pos (Motif)" || eq == std::string::npos) continue;
      std::string key = line.substr(0, eq), value = line.substr(eq + 1);
      while (!key.empty() && key.back() == ' ') key.pop_back();
      while (!value.empty() && value[0] == ' ') value.erase(0, 1);
      keys[key] = value;
    }
    std::vector<std::string> saved;
    const int count = atoi(keys["Count"].c_str());
    for (int i = 0; i < count; i++) {
      const std::string value = keys["Window" + std::to_string(i)];
      // the text before its fourth comma
      size_t end = std::string::npos;
      for (int comma = 0, at = 0; comma < 4 && (end = value.find(',', at)) != std::string::npos; comma++) at = (int)end + 1;
      saved.push_back(value.substr(0, end));
    }
    std::sort(saved.begin(), saved.end());
    return saved;
  }

protected:
  /* Signed in again, she works: the next week comes. */
  void Works()
  {
    ASSERT_TRUE(ClickWidget(main, "WeekView", "MainToolbar"));
    ASSERT_TRUE(WaitMapped(main, "drawing_a", "CWeekView").mapped) << "no week view";
    hvtest::WaitUntilSettled(dpy, main);
    const std::string week = e2e::Title(dpy, main);
    ASSERT_TRUE(ClickWidget(main, "Forward", "AgendaToolbar"));
    EXPECT_TRUE(hvtest::WaitFor([&] { return e2e::Title(dpy, main) != week; }, 30)) << "the agenda did not go on: " << week;
    EXPECT_EQ(hvtest::FindAlertShell(dpy), 0u) << "an alert: " << hvtest::TopLevelTitles(dpy);
  }
};

/* The callers that notice the loss: each loses alice's session twice in
** one process. */
struct Caller {
  const char *name;
  bool (ServerLostCallers::*open)();   // the window it needs, opened before the loss; or null
  bool (ServerLostCallers::*ask)();
};

TEST_F(ServerLostCallers, EveryCallerThatNoticesTheLossTwiceEndsInTheSignIn)
{
  const Caller callers[] = {
      // a refresh: the view reads the next week
      {"week", nullptr, &ServerLostCallers::NextWeek},
      // a command: Go Off-line's download
      {"offline", nullptr, &ServerLostCallers::GoOffLineAndDownload},
      // another user's agenda in its window
      {"group", &ServerLostCallers::OpenDemosGroupAgenda, &ServerLostCallers::NextInTheOtherWindow},
      // a designate's window: demo's agenda, alice acting for him
      {"designate", &ServerLostCallers::OpenDemosAgendaAsDesignate, &ServerLostCallers::NextInTheOtherWindow},
  };
  ASSERT_NO_FATAL_FAILURE(GrantAliceDemosRights());
  SignInUser("alice", child, main);
  if (HasFatalFailure()) return;
  for (const Caller &caller : callers) {
    SCOPED_TRACE(caller.name);
    for (int loss = 1; loss <= 2; loss++) {
      const std::string shot = std::string("tour_server_lost_") + caller.name + "_" + std::to_string(loss);
      if (caller.open) {
        ASSERT_TRUE((this->*caller.open)()) << "no window to ask from; windows " << hvtest::TopLevelTitles(dpy);
      }
      ASSERT_NO_FATAL_FAILURE(LoseTheSession([&] { return (this->*caller.ask)(); }, shot));
      ASSERT_NO_FATAL_FAILURE(Works());
    }
  }
  // and a window of another user's agenda opens
  ASSERT_NE(OpenGroupAgenda("demo"), 0u) << "no group window; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_server_lost_callers_end");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

/* Signed in again after a loss, alice finds the windows she had, each
** once: her in-tray, her agenda and demo's agenda as his designate; the
** group agenda she opened for demo is not reopened. Her profile keeps each
** window that was open once; twice in one process. */
TEST_F(ServerLostCallers, TheWindowsOpenBeforeTheLossComeBackOnceAfterEachSignIn)
{
  ASSERT_NO_FATAL_FAILURE(GrantAliceDemosRights());
  SignInUser("alice", child, main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(OpenDemosGroupAgenda()) << "no group window; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(OpenDemosAgendaAsDesignate()) << "no designate's window; windows " << hvtest::TopLevelTitles(dpy);
  std::vector<std::string> open = WindowKinds();
  ASSERT_EQ(open.size(), 4u) << "windows " << hvtest::TopLevelTitles(dpy);
  // the windows that come back: all but the group's agenda
  std::vector<std::string> reopened;
  for (const std::string &kind : open)
    if (kind.find("CGroupWindow") != 0) reopened.push_back(kind);
  ASSERT_EQ(reopened.size(), 3u) << "no group window among " << hvtest::TopLevelTitles(dpy);
  for (int loss = 1; loss <= 2; loss++) {
    SCOPED_TRACE(loss);
    ASSERT_NO_FATAL_FAILURE(LoseTheSession([&] { return NextWeek(); }, "tour_server_lost_windows_" + std::to_string(loss)));
    std::vector<std::string> after;
    hvtest::WaitFor([&] { return (after = WindowKinds()) == reopened; }, 30);
    EXPECT_EQ(after, reopened) << "windows " << hvtest::TopLevelTitles(dpy);
    Shot(dpy, ("tour_server_lost_windows_" + std::to_string(loss) + "_back").c_str());
    // saved when the session ended: each window that was open, once
    const std::vector<std::string> saved = SavedWindows();
    EXPECT_EQ(saved.size(), open.size()) << ::testing::PrintToString(saved);
    EXPECT_EQ(std::adjacent_find(saved.begin(), saved.end()), saved.end()) << ::testing::PrintToString(saved);
    // the group's agenda (view type 6) the first time only
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](const std::string &s) { return s.compare(0, 2, "6,") == 0; }),
              loss == 1 ? 1 : 0)
        << ::testing::PrintToString(saved);
    open = after;
  }
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

/* The reminder's timer notices the loss: nothing asked by alice. Its
** minute is made short, so that it asks the server (every 15 of its
** minutes) within seconds; twice in one process. */
TEST_F(ServerLostCallers, TheRemindersTimerThatNoticesTheLossTwiceEndsInTheSignIn)
{
  setenv("HV_TIMER_MINUTE_MS", "200", 1);
  SignInUser("alice", child, main);
  unsetenv("HV_TIMER_MINUTE_MS");
  if (HasFatalFailure()) return;
  for (int loss = 1; loss <= 2; loss++) {
    SCOPED_TRACE(loss);
    const std::string shot = "tour_server_lost_timer_" + std::to_string(loss);
    ASSERT_NO_FATAL_FAILURE(LoseTheSession([] { return true; }, shot));
    ASSERT_NO_FATAL_FAILURE(Works());
  }
  Shot(dpy, "tour_server_lost_timer_end");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
