/* A new user's first hour: the seeded vendor call rings its reminder as
** demo signs in. The snooze length's text is cleared with BackSpace and 1
** typed: the field shows 1, and after Snooze the reminder rings again
** within the minute, not eleven minutes on. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

using SnoozeMinutes = e2e::FirstHourFixture;

TEST_F(SnoozeMinutes, TheLengthTakesBackSpaceAndTheSnoozeIsTheLengthShown)
{
  const Window signIn = StartDemo();
  ASSERT_NE(signIn, 0u) << "no sign-in dialog";
  hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
  ASSERT_TRUE(FindMain()) << "no agenda window; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(WaitMapped(main, "btn_snooze").mapped) << "no reminder window";
  // minutes
  ASSERT_TRUE(ChooseRow(main, "combo_unit", 0, 4)) << "no unit";
  ASSERT_TRUE(ClickEnd(main, "num_length", "")) << "no length field";
  for (int i = 0; i < 3; i++) Key(XK_BackSpace);
  hvtest::TypeKeys(dpy, "1");
  EXPECT_EQ(FieldText(main, "num_length", ""), "1") << "BackSpace did not clear the length";
  Shot(dpy, "tour_snooze_minutes_typed");
  ASSERT_TRUE(ClickWidget(main, "btn_snooze"));
  ASSERT_TRUE(Gone(main, "btn_snooze", "")) << "the reminder stayed";
  // the snooze of a minute ends within two
  EXPECT_TRUE(hvtest::WaitFor([&] { return editres->GeometryOf(Find(main, "btn_snooze")).mapped; }, 120))
      << "the reminder did not ring again after a minute";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
