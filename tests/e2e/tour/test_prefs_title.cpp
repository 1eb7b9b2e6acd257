/* A new user's first hour: the month, the week, the month again, then
** General Preferences' OK (short dates turned day first): the window's title stays the month's (the week
** frame kept behind it, told of the change too, put its week's title
** over it). */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Shot;
using e2e::Title;

class PrefsTitle : public e2e::FirstHourFixture {
protected:
  /* View > Week or Month, the view shown and settled. */
  bool View(const char *command, const char *view)
  {
    if (!FromMenu(main, "View", "", command) || !WaitMapped(main, view).mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    return true;
  }
};

TEST_F(PrefsTitle, GeneralPreferencesOkInTheMonthViewKeepsTheMonthsTitle)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(View("cmd_viewMonth", "CMonthView")) << "no month view";
  ASSERT_TRUE(View("cmd_viewWeek", "CWeekView")) << "no week view";
  const std::string week = Title(dpy, main);
  ASSERT_TRUE(View("cmd_viewMonth", "CMonthView")) << "no month view";
  ASSERT_TRUE(ClickWidget(main, "Forward", "AgendaToolbar"));
  hvtest::WaitUntilSettled(dpy, main);
  const std::string month = Title(dpy, main);
  ASSERT_NE(month, week);

  ASSERT_TRUE(ShortDatesDayFirst()) << "general preferences: short dates day first, OK";
  Shot(dpy, "tour_month_title_after_general_prefs");
  EXPECT_EQ(Title(dpy, main), month) << "the week's title was " << week;
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
