/* demo renames the seeded "Lunch with Alice" (alice invited, not answered
** yet) in its window and updates it: the server keeps the new title in the
** event's record as in its instance's, and alice's in-tray, beside her
** agenda in a second hvcal, shows it once she refreshes. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/london_slot.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

const char kOld[] = "Lunch with Alice";
const char kNew[] = "Lunch with Alice RENAMED";

class RenamedMeeting : public e2e::FirstHourFixture {
protected:
  hvtest::HvcalChild alice;
  Window aliceMain = 0, aliceTray = 0;

  RenamedMeeting() { screen = "1800x1000x24"; }

  /* Clicks a shown widget of that name below under (of the shell's
  ** program); false when none is shown. */
  bool ClickShown(Window shell, const std::string &name, const std::string &under)
  {
    for (const e2e::RemoteWidget &w : editres->Tree(shell))
      if (w.name == name && w.fullName.find(under) != std::string::npos) {
        const Geometry g = editres->GeometryOf(w);
        if (!g.mapped || g.width <= 0) continue;
        ClickAt(g.x + g.width / 2, g.y + g.height / 2);
        return true;
      }
    return false;
  }
  std::vector<Window> InTrays()
  {
    std::vector<Window> out;
    for (Window w : hvtest::MainWindows(dpy))
      if (e2e::Title(dpy, w).find("In-tray") != std::string::npos) out.push_back(w);
    return out;
  }
  /* The titles the server keeps of demo's meeting that starts then: the
  ** event's and its instances'. */
  std::vector<std::string> KeptTitles(U32 start)
  {
    std::vector<std::string> out;
    const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
    for (const auto &i : agenda.instances)
      if (i.second.StartTime == start) {
        auto ev = agenda.events.find(i.second.xEvInstId.xEventId.EventId);
        if (ev != agenda.events.end()) out.push_back(ev->second.EventTitle);
        out.push_back(std::string(i.second.Title, strnlen(i.second.Title, sizeof i.second.Title)));
      }
    return out;
  }
};

TEST_F(RenamedMeeting, TheNewTitleIsKeptInEveryRecordAndShownInTheInviteesInTray)
{
  const std::vector<U32> starts = e2e::StartsOf(e2e::ReadAgenda(*server, 300, "demo"), kOld);
  ASSERT_EQ(starts.size(), 1u) << "no seeded lunch";
  const U32 start = starts.front();
  const e2e::LondonSlot slot = e2e::InLondon(start);
  SignIn();
  if (HasFatalFailure()) return;
  const std::vector<Window> trays = InTrays();
  SignInUser("alice", alice, aliceMain);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : InTrays())
      if (std::find(trays.begin(), trays.end(), w) == trays.end()) aliceTray = w;
    return aliceTray != 0;
  }, 30)) << "alice has no in-tray";
  XMoveWindow(dpy, main, 0, 0);
  XMoveWindow(dpy, aliceMain, 900, 0);
  XMoveWindow(dpy, aliceTray, 900, 560);
  for (Window w : trays) XMoveWindow(dpy, w, 0, 620);
  XSync(dpy, False);

  // demo's day of the lunch, its row double-clicked: the meeting's window
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewDay"));
  ASSERT_TRUE(StepDays(main, slot.daysOn)) << "no day " << slot.daysOn << " on";
  // paged through from the grid's top: in summer the lunch's 12:00 UTC is
  // 13:00 in London, below the first page
  const Geometry lunch = PlaceInGrid(main, "CDayView", e2e::kGridEntryFont, kOld);
  ASSERT_TRUE(lunch.mapped) << (Shot(dpy, "tour_renamed_meeting_no_lunch"), "the lunch is not in demo's day");
  DoubleClickAt(lunch.x + lunch.width / 2, lunch.y + lunch.height / 2);
  Window event = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, kOld)) != 0; }, 30))
      << "the lunch did not open; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, event);
  ASSERT_TRUE(ClickEnd(event, "edit_title", "CEventWindow"));
  Key(XK_End);
  TypeText(" RENAMED");
  ASSERT_EQ(FieldText(event, "edit_title", "CEventWindow"), kNew);
  Shot(dpy, "tour_renamed_meeting_window");
  ASSERT_TRUE(ClickWidget(event, "Send", "CEventWindow"));
  // a start passed is told (OK), the mail to the attendees asked (No)
  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (hvtest::FindTopLevel(dpy, kNew) == 0) return true;
    ClickShown(event, "btn2", "CAlert") || ClickShown(event, "btn1", "CAlert");
    return false;
  }, 30)) << (Shot(dpy, "tour_renamed_meeting_stayed"), "the window stayed");

  EXPECT_TRUE(hvtest::WaitFor([&] {
    const std::vector<std::string> kept = KeptTitles(start);
    return !kept.empty() && std::all_of(kept.begin(), kept.end(), [](const std::string &t) { return t == kNew; });
  }, 30)) << "the server keeps " << ::testing::PrintToString(KeptTitles(start));

  // alice refreshes: her in-tray's row of the invitation shows the new title
  XRaiseWindow(dpy, aliceMain);
  ASSERT_TRUE(FromMenu(aliceMain, "View", "", "cmd_refresh"));
  XRaiseWindow(dpy, aliceTray);
  XSync(dpy, False);
  const Geometry tree = WaitMapped(aliceTray, "IntrayTree");
  ASSERT_TRUE(tree.mapped);
  EXPECT_TRUE(hvtest::WaitFor([&] { return Shows(tree, e2e::kRowFont, kNew); }, 30))
      << "alice's in-tray does not show \"" << kNew << "\"";
  hvtest::WaitUntilSettled(dpy, aliceTray);
  Shot(dpy, "tour_renamed_meeting_intray");
  ASSERT_FALSE(child.Exited()) << "demo's hvcal ended with status " << child.status;
  ASSERT_FALSE(alice.Exited()) << "alice's hvcal ended with status " << alice.status;
}

}  // namespace
