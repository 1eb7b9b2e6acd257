/* A new user's first hour: the month, the week, the month again, then
** General Preferences' OK (short dates turned day first): the navigation
** bar's caption stays on the month (the week frame kept behind it, told of
** the change last, wrote its own over it). */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class PrefsCaption : public e2e::FirstHourFixture {};

TEST_F(PrefsCaption, GeneralPreferencesOkInTheMonthViewKeepsTheMonthsCaption)
{
  SignIn();
  if (HasFatalFailure()) return;
  // the month, the week, the month again: the week's frame stands behind the month
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewMonth"));
  ASSERT_TRUE(WaitMapped(main, "CMonthView").mapped) << "no month view";
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewWeek"));
  ASSERT_TRUE(WaitMapped(main, "CWeekView").mapped) << "no week view";
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewMonth"));
  ASSERT_TRUE(WaitMapped(main, "CMonthView").mapped) << "no month view";
  hvtest::WaitUntilSettled(dpy, main);
  const Geometry caption = WaitMapped(main, "agendaTextCaption");
  ASSERT_TRUE(caption.mapped) << "no caption in the navigation bar";
  const std::vector<unsigned long> month = Pixels(caption);

  ASSERT_TRUE(FromMenu(main, "Edit", "Preferences", "cmd_generalPrefs"));
  const Geometry tabs = WaitMapped(main, "tabstack", "CGenPrefs");
  ASSERT_TRUE(tabs.mapped) << "no general preferences";
  hvtest::WaitUntilSettled(dpy, main);
  // the Date and Time tab (right of Name): short dates day first
  ClickAt(tabs.x + 150, tabs.y + 12);
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "sl_short_dmy", "CGenPrefs")) << "no short date order";
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CGenPrefs"));
  ASSERT_TRUE(Gone(main, "btn_ok", "CGenPrefs")) << "the preferences stayed";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_month_after_general_prefs");
  EXPECT_EQ(Pixels(caption), month) << "the navigation bar no longer reads the month";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
