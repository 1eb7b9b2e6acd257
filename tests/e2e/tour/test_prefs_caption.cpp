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

  ASSERT_TRUE(ShortDatesDayFirst()) << "general preferences: short dates day first, OK";
  Shot(dpy, "tour_month_after_general_prefs");
  EXPECT_EQ(Pixels(caption), month) << "the navigation bar no longer reads the month";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
