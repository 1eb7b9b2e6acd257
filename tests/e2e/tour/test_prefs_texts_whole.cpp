/* A new user's first hour: Edit > Preferences > General opens on its Name
** tab, every check box and radio button of which lies whole inside its
** frame (the organisation field's choice was cut at the frame's edge). */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Shot;

class PrefsTextsWhole : public e2e::FirstHourFixture {};

TEST_F(PrefsTextsWhole, TheNameTabsButtonsLieInsideTheirFrames)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "Edit", "Preferences", "cmd_generalPrefs")) << "no General... in Edit > Preferences";
  const e2e::Geometry frames[] = {WaitMapped(main, "bb_nameFormat", "tab_name"), WaitMapped(main, "form2", "tab_name")};
  ASSERT_TRUE(frames[0].mapped && frames[1].mapped) << "no Name tab";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_general_prefs_name");
  int buttons = 0;
  for (const e2e::RemoteWidget &w : editres->Tree(main)) {
    if (w.name.rfind("btn_", 0) != 0 || w.fullName.find(".tab_name.") == std::string::npos) continue;
    const e2e::Geometry g = editres->GeometryOf(w);
    if (!g.mapped) continue;
    buttons++;
    bool inside = false;
    for (const e2e::Geometry &f : frames)
      inside = inside || (g.x >= f.x && g.y >= f.y && g.x + g.width <= f.x + f.width && g.y + g.height <= f.y + f.height);
    EXPECT_TRUE(inside) << w.name << " at " << g.x << "," << g.y << " " << g.width << "x" << g.height
                        << " leaves its frame";
  }
  EXPECT_GE(buttons, 12) << "the Name tab's buttons not found";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
