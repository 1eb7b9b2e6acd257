/* A counter-proposal: carol, invited to demo's meeting, answers "I will
** attend.", Update; demo looks at the meeting; carol then ticks "I would
** prefer another time." and writes demo why (NewMsg: the message the
** server's mail keeps for him), Update; demo opens the meeting again and
** sees her wish, the another-time icon, in her row of the attendee list. Two
** hvcal processes driven through the X server (XTest, widgets by name
** through Editres); the answer read back from the server through a
** session of the test's own. */
#include "e2e/server_agenda.h"

#include "e2e/demo_node_fixture.h"
#include "e2e/meeting_by_session.h"

namespace counter_proposal_tests {

using e2e::Geometry;
using e2e::Shot;

const char kTitle[] = "Plan review";
const int kHour = 11;   // London, inside the node's free hours
const char kComment[] = "could we meet on friday instead";

class CounterProposal : public e2e::DemoNodeFixture {
protected:
  hvtest::HvcalChild carol;
  Window carolMain = 0, demoMain = 0;

  /* The meeting opened from the shell's day view that many days on, its
  ** window (of that title) settled; 0 when it does not come. */
  Window OpenMeeting(Window shell, int days, const char *title)
  {
    XRaiseWindow(dpy, shell);
    hvtest::WaitUntilSettled(dpy, shell);
    if (!DoubleClickDaysOn(shell, days, kHour)) return 0;
    Window w = 0;
    hvtest::WaitFor([&] { return (w = hvtest::FindTopLevel(dpy, title)) != 0; }, 30);
    if (w) hvtest::WaitUntilSettled(dpy, w);
    return w;
  }
  /* carol's window of the meeting: the buttons clicked; with a comment,
  ** NewMsg, the comment typed into the message, its OK; Update; true once
  ** the window is gone. */
  bool Answer(int days, const std::vector<const char *> &buttons, const char *shot, const char *comment = nullptr)
  {
    const Window reply = OpenMeeting(carolMain, days, "RE: Plan review");
    if (!reply) return false;
    for (const char *b : buttons)
      if (!ClickWidget(reply, b, "CEventWindow")) return false;
    hvtest::WaitUntilSettled(dpy, reply);
    Shot(dpy, shot);
    if (comment) {
      if (!ClickWidget(reply, "NewMsg", "")) return false;
      const Geometry text = WaitMapped(reply, "edit_message", "CMailMessage");
      if (!text.mapped) return false;
      hvtest::WaitUntilSettled(dpy, reply);
      ClickAt(text.x + 20, text.y + text.height - 10);   // below the text it starts with
      Key(XK_End);
      hvtest::TypeKeys(dpy, comment);
      hvtest::WaitUntilSettled(dpy, reply);
      Shot(dpy, (std::string(shot) + "_message").c_str());
      if (!ClickWidget(reply, "btn_ok", "CMailMessage")) return false;
      // "The message has been mailed.", OK
      if (!ClickWidget(reply, "btn1", "CAlert") || !Gone(reply, "btn_ok", "CMailMessage")) return false;
    }
    if (!ClickWidget(reply, "Send", "CEventWindow")) return false;
    const bool gone = hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "RE: Plan review") == 0; }, 30);
    if (!gone) Shot(dpy, (std::string(shot) + "_stayed").c_str());
    return gone;
  }
  /* carol's attendance on the server: TimeOk, or -1 when not read. */
  int CarolsTimeOk()
  {
    OVIAPI_EventAttendance a;
    return e2e::ReadAttendance(*server, kTitle, 303, "carol", a) == 0 ? a.TimeOk : -1;
  }
  /* Per row of the attendee list (by name: King, Carol, then User, Demo),
  ** whether its another-time column shows a picture: after the answer
  ** icon (a row's first run of inked columns) the next run is the mark,
  ** left of where the name starts in a row without it (demo's own never
  ** bears it). */
  std::vector<bool> AnotherTimeMarks(Window event)
  {
    const Geometry list = WaitMapped(event, "list_people", "CEventWindow");
    std::vector<bool> marks;
    if (!list.mapped) return marks;
    Geometry top = list;
    top.height = std::min(list.height, 60);
    const std::vector<unsigned long> p = Pixels(top);
    const unsigned long background = p[(size_t)(top.width - 2)];
    auto inked = [&](int x, int y0, int y1) {
      for (int y = y0; y < y1; y++)
        if (p[(size_t)(y * top.width + x)] != background) return true;
      return false;
    };
    // the rows: bands of the answer icons' column (its first 16 pixels),
    // inked top to bottom
    auto iconRow = [&](int y) {
      for (int x = 2; x < 18; x++)
        if (inked(x, y, y + 1)) return true;
      return false;
    };
    std::vector<std::pair<int, int>> rows;
    for (int y = 0; y < top.height;) {
      if (!iconRow(y)) {
        y++;
        continue;
      }
      const int y0 = y;
      while (y < top.height && iconRow(y)) y++;
      rows.push_back({y0, y});
    }
    // where the second run of inked columns of each row starts
    std::vector<int> seconds;
    for (const auto &r : rows) {
      int x = 2;
      while (x < top.width - 2 && !inked(x, r.first, r.second)) x++;
      while (x < top.width - 2 && inked(x, r.first, r.second)) x++;
      while (x < top.width - 2 && !inked(x, r.first, r.second)) x++;
      seconds.push_back(x);
    }
    const int names = seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end());
    for (int x : seconds) marks.push_back(x < names - 2);
    return marks;
  }
};

TEST_F(CounterProposal, TheOrganiserSeesTheAttendeesWishForAnotherTimeInHerRow)
{
  ASSERT_TRUE(e2e::MakeDemosMeeting(*server, kTitle, e2e::TomorrowAt(kHour), {303}));
  SignIn();
  if (HasFatalFailure()) return;
  demoMain = main;
  XMoveWindow(dpy, demoMain, 0, 500);
  SignInUser("carol", carol, carolMain);
  if (HasFatalFailure()) return;

  // carol accepts; demo looks at the meeting
  ASSERT_TRUE(Answer(1, {"btn_attend"}, "e2e_counter_proposal_accepted")) << "carol's answer was not sent";
  XMoveWindow(dpy, carolMain, 800, 500);
  XMoveWindow(dpy, demoMain, 0, 0);
  Window mine = OpenMeeting(demoMain, 1, kTitle);
  ASSERT_NE(mine, 0u) << "demo's meeting did not open; windows " << hvtest::TopLevelTitles(dpy);
  EXPECT_EQ(AnotherTimeMarks(mine), (std::vector<bool>{false, false}));
  ASSERT_TRUE(FromMenu(mine, "File", "", "cmd_closeWindow")) << "no Close in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, kTitle) == 0; }, 30)) << "his window stayed";

  // she would prefer another time, and says so in a message to demo
  XMoveWindow(dpy, demoMain, 0, 500);
  XMoveWindow(dpy, carolMain, 0, 0);
  const std::vector<std::string> mails = server->MailFiles();
  ASSERT_TRUE(Answer(0, {"btn_otherTime"}, "e2e_counter_proposal_reply", kComment)) << "carol's wish was not sent";
  EXPECT_EQ(CarolsTimeOk(), 0) << "her wish is not on the server";
  // the server keeps the message for demo, the meeting and her comment in it
  std::string posted;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (const std::string &f : server->MailFiles())
      if (std::find(mails.begin(), mails.end(), f) == mails.end()) posted = f;
    return !posted.empty();
  }, 30)) << "no message posted";
  const std::string message = e2e::SeedText(posted);
  EXPECT_EQ(message.rfind("From: 303@12\n", 0), 0u) << message;
  EXPECT_NE(message.find("\nTo: 300@12\n"), std::string::npos) << message;
  EXPECT_NE(message.find("\nSubject: Plan review\n"), std::string::npos) << message;
  EXPECT_NE(message.find(std::string("\n") + kComment), std::string::npos) << message;

  // demo opens the meeting again: her row bears the mark
  XMoveWindow(dpy, carolMain, 800, 500);
  XMoveWindow(dpy, demoMain, 0, 0);
  mine = OpenMeeting(demoMain, 0, kTitle);
  ASSERT_NE(mine, 0u) << "demo's meeting did not open again; windows " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "e2e_counter_proposal_organiser");
  EXPECT_EQ(AnotherTimeMarks(mine), (std::vector<bool>{true, false})) << "carol's wish is not shown";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace counter_proposal_tests
