/* A new user's first hour: demo copies a meeting of his, then opens
** alice's agenda (File > Open Agenda), which he may only view. Paste is
** offered in his own agenda and greyed in hers, as New Meeting is; her
** own meeting selected there, Cut and Delete are greyed too. */
// The server's records before the X headers, which define Status.
#include "e2e/owned_entries.h"

#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class ViewOnlyPaste : public e2e::FirstHourFixture {
protected:
  /* The day view of the seeding week's day: the entry of that title
  ** clicked in its time grid; false when it does not show. */
  bool SelectInDay(Window shell, int day, int hour, const char *title)
  {
    if (!ClickWidget(shell, "DayView", "MainToolbar")) return false;
    if (!WaitMapped(shell, "drawing_a", "CDayView").mapped) return false;
    const e2e::SeededTime at = e2e::SeededAt(seeded, day, hour);
    if (!StepDays(shell, -at.daysBack)) return false;
    const Geometry place = PlaceInGrid(shell, "CDayView", e2e::kGridEntryFont, title);
    if (!place.mapped) return false;
    ClickAt(place.x + place.width / 2, place.y + place.height / 2);
    hvtest::WaitUntilSettled(dpy, shell);
    return true;
  }
};

TEST_F(ViewOnlyPaste, PasteIsGreyedInAnAgendaOnlyViewed)
{
  SignIn();
  if (HasFatalFailure()) return;
  // his lunch with alice, on the clipboard
  ASSERT_TRUE(SelectInDay(main, 3, 12, "Lunch with Alice")) << "no lunch in demo's Wednesday";
  ASSERT_TRUE(FromMenu(main, "Edit", "", "cmd_copy")) << "no Copy";
  hvtest::WaitUntilSettled(dpy, main);
  EXPECT_EQ(OfferedWhen(1, main, "Edit", "", "cmd_paste"), 1) << "Paste not offered in demo's own agenda";

  const Window alice = OpenAgendaOf("alice");
  ASSERT_NE(alice, 0u) << "no agenda window of alice's; windows " << hvtest::TopLevelTitles(dpy);
  XRaiseWindow(dpy, alice);
  hvtest::WaitUntilSettled(dpy, alice);
  Shot(dpy, "tour_view_only_agenda");
  EXPECT_EQ(OfferedWhen(0, alice, "Edit", "", "cmd_paste"), 0) << "Paste offered in an agenda demo only views";
  EXPECT_EQ(OfferedWhen(0, alice, "File", "New", "cmd_newEvent"), 0) << "New Meeting offered there";

  // her budget check (demo is invited) selected in her agenda
  ASSERT_TRUE(SelectInDay(alice, 2, 16, "Budget check")) << "no budget check in alice's Tuesday";
  Shot(dpy, "tour_view_only_selected");
  EXPECT_EQ(OfferedWhen(1, alice, "Edit", "", "cmd_copy"), 1) << "her meeting cannot be copied";
  EXPECT_EQ(OfferedWhen(0, alice, "Edit", "", "cmd_cut"), 0) << "Cut offered in an agenda demo only views";
  EXPECT_EQ(OfferedWhen(0, alice, "Edit", "", "cmd_deleteSelection"), 0) << "Delete offered there";
  EXPECT_EQ(OfferedWhen(0, alice, "Edit", "", "cmd_paste"), 0) << "Paste offered with her meeting selected";
  // his own agenda still takes the meeting
  EXPECT_EQ(OfferedWhen(1, main, "Edit", "", "cmd_paste"), 1) << "Paste greyed in demo's own agenda";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
