/* An attendee answers while the owner works off line: demo downloads his
** agenda for off-line work and goes off line; alice, on line in an hvcal of
** her own, opens demo's meeting and answers it; demo goes on line again
** and uploads; off line the titles name the zone they name on line.
** Driven only through the X server (XTest, widgets by name
** through Editres); the server read back through a session of the
** test's own. */
#include "e2e/server_agenda.h"
#include "ovicmp.h"

#include "e2e/demo_node_fixture.h"
#include "e2e/meeting_by_session.h"
#include "e2e/alert_text.h"

#include <X11/Xatom.h>
#include <time.h>

namespace owner_offline_tests {

using e2e::Geometry;
using e2e::Shot;

const char kTitle[] = "Budget review";
/* The meeting's London hour: the node keeps 10:00 to 12:00 UTC free, and
** 11:00 in London is within them in summer and winter alike (10:00 there
** is the Monday stand-up's 09:00 UTC in summer). */
const int kHour = 11;

/* alice's attendance on the meeting: 0 no answer, 1 attends, 2 declines,
** -1 none (not invited any more), -2 not read. */
int AliceAnswer(const hvtest::CalServerNode &server)
{
  OVIAPI_EventAttendance a;
  const ERRCODE rc = e2e::ReadAttendance(server, kTitle, 301, "alice", a);
  return rc == 0x1321c ? -1 : rc ? -2 : a.Confirmed == 0 ? 0 : a.Attending == 1 ? 1 : 2;
}

class OwnerOffline : public e2e::DemoNodeFixture {
protected:
  hvtest::HvcalChild alice;
  Window aliceMain = 0;

  /* The text of the alert shown over shell, read from the primary
  ** selection after dragging across its message; empty when none. */
  std::string AlertText(Window shell)
  {
    if (!WaitMapped(shell, "data_message", "CAlert").mapped) return "";
    return e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find(shell, "data_message", "CAlert")); });
  }
  /* Whether the status line of the window shows a text: dark pixels in
  ** its pane. */
  bool StatusTextShown(Window shell)
  {
    const Geometry g = editres->GeometryOf(Find(shell, "statusText"));
    if (!g.mapped || g.width <= 0) return false;
    int dark = 0;
    for (unsigned long p : Pixels(g))
      if (((p >> 16) & 0xff) < 0x60 && ((p >> 8) & 0xff) < 0x60 && (p & 0xff) < 0x60) dark++;
    return dark > 30;
  }
  /* demo's agenda window (alice's is there too), as main. */
  bool FindDemoMain()
  {
    for (Window w : hvtest::MainWindows(dpy))
      if (e2e::Title(dpy, w).find("User, Demo") == 0 && e2e::HoldsAgenda(*editres, w)) return (main = w) != 0;
    return false;
  }
  /* The zone a main window's title ends with. */
  std::string TitleZone(Window w)
  {
    const std::string t = e2e::Title(dpy, w);
    const size_t at = t.rfind(" - ");
    return at == std::string::npos ? "" : t.substr(at + 3);
  }
};

TEST_F(OwnerOffline, AnAttendeesAnswerWhileTheOwnerIsOffLineReachesTheServerAndOutlivesHisUpload)
{
  const U32 start = e2e::TomorrowAt(kHour);
  ASSERT_TRUE(e2e::MakeDemosMeeting(*server, kTitle, start, {301}));
  SignIn();
  if (HasFatalFailure()) return;
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
  const std::string zone = TitleZone(main);
  ASSERT_FALSE(zone.empty()) << e2e::Title(dpy, main);

  // demo: File > Download for Off-line Work, Yes; its end is told
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_downloadDatabase")) << "no Download in the File menu";
  ASSERT_TRUE(ClickWidget(main, "btn1", "CAlert")) << "no question before the download";
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Download Status") == 0 && FindMainNow(); }, 120))
      << "the download did not end; windows " << hvtest::TopLevelTitles(dpy);
  EXPECT_TRUE(hvtest::WaitFor([&] { return StatusTextShown(main); }, 20)) << "the download's end is not told";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_owner_offline_downloaded");
  // then File > Go Off-line, told too
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go Off-line in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (child.Exited() || !FindMain()) return child.Exited();
    const std::vector<unsigned long> now = Indicator();
    return !now.empty() && now != online;
  }, 120)) << "never off line; windows " << hvtest::TopLevelTitles(dpy);
  const Window demoOffline = main;
  EXPECT_TRUE(hvtest::WaitFor([&] { return StatusTextShown(demoOffline); }, 20)) << "going off line is not told";
  hvtest::WaitUntilSettled(dpy, demoOffline);
  Shot(dpy, "e2e_owner_offline_off_line");
  XMoveWindow(dpy, demoOffline, 800, 0);

  // alice, on line, opens the meeting: it is demo's, so her window offers
  // her answer and no Delete
  SignInUser("alice", alice, aliceMain);
  if (HasFatalFailure()) return;
  XRaiseWindow(dpy, aliceMain);
  ASSERT_TRUE(DoubleClickDaysOn(aliceMain, 1, kHour));
  Window event = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, "RE: Budget review")) != 0; }, 30))
      << "the meeting did not open; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "e2e_owner_offline_reply_window");
  EXPECT_FALSE(editres->GeometryOf(Find(event, "Delete", "CEventWindow")).mapped) << "Delete offered to an attendee";
  // I will not attend, Update: no error, the answer on the server
  ASSERT_TRUE(ClickWidget(event, "btn_notAttend", "CEventWindow"));
  ASSERT_TRUE(ClickWidget(event, "Send", "CEventWindow"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return AliceAnswer(*server) == 2; }, 30)) << "her answer is not on the server";
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "RE: Budget review") == 0; }, 30))
      << "the window stayed: " << AlertText(event);
  XMoveWindow(dpy, aliceMain, 0, 500);

  // demo, off line, gives the meeting a room: his window, the location, Update
  main = demoOffline;
  XRaiseWindow(dpy, demoOffline);
  // off line his window shows his own zone, London's, as on line
  ASSERT_EQ(TitleZone(demoOffline), zone) << e2e::Title(dpy, demoOffline);
  ASSERT_TRUE(DoubleClickDaysOn(demoOffline, 1, kHour)) << e2e::Title(dpy, demoOffline);
  Window mine = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (mine = hvtest::FindTopLevel(dpy, kTitle)) != 0; }, 30))
      << "demo's meeting did not open; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, mine);
  const Geometry where = WaitMapped(mine, "edit_location", "CEventWindow");
  ASSERT_TRUE(where.mapped);
  ClickAt(where.x + 20, where.y + where.height / 2);
  hvtest::TypeKeys(dpy, "room 7");
  ASSERT_TRUE(ClickWidget(mine, "Send", "CEventWindow"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, kTitle) == 0; }, 30)) << "his window stayed";

  // on line again: the upload question (its blank-titled shell; Yes is the
  // left button), and nothing else asked
  ASSERT_TRUE(FromMenu(demoOffline, "File", "", "cmd_workOffline")) << "no Go On-line in the File menu";
  int asked = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (child.Exited()) return true;
    if (Window q = hvtest::FindAlertShell(dpy)) {
      hvtest::WaitUntilSettled(dpy, q);
      if (asked == 0) Shot(dpy, "e2e_owner_offline_upload_question");
      XWindowAttributes at;
      if (XGetWindowAttributes(dpy, q, &at)) hvtest::ClickIn(dpy, q, at.width * 143 / 450, at.height - 30);
      asked++;
      hvtest::WaitFor([&] { return hvtest::FindAlertShell(dpy) != q; }, 20);
    }
    return asked > 0 && FindDemoMain() && Indicator() == online && hvtest::FindTopLevel(dpy, "Upload Status") == 0;
  }, 120)) << "never on line; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  EXPECT_EQ(asked, 1) << "asked more than whether to upload";
  // his room reached the server, her answer stayed
  EXPECT_TRUE(hvtest::WaitFor([&] {
    const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
    auto it = agenda.instances.find(kTitle);
    return it != agenda.instances.end() && strcmp(it->second.Location, "room 7") == 0;
  }, 30)) << "the off-line room is not on the server";
  EXPECT_EQ(AliceAnswer(*server), 2) << "alice's answer was lost to the upload";
  // told, and the titles name the user's zone again
  EXPECT_TRUE(hvtest::WaitFor([&] { return StatusTextShown(main); }, 20)) << "going on line and the upload not told";
  EXPECT_EQ(TitleZone(main), zone) << e2e::Title(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_owner_offline_on_line_again");
}

}  // namespace owner_offline_tests
