/* A reminder due in the hour that London's clocks go through twice rings
** in the running hvcal at its instant: the clock moved to the second 01:33
** of 27 October 2030 (GMT, an hour after 01:33 BST), alice's call seeded
** for 01:40 GMT with its reminder five minutes before. */
// The records before the X headers, which define Status.
#include "e2e/owned_entries.h"

#include "e2e/clock/moved_clock.h"
#include "e2e/demo_node_fixture.h"

namespace {

using e2e::Geometry;

/* UTC seconds of a date and time. */
time_t Utc(int year, int month, int day, int hour, int minute, int second = 0)
{
  struct tm t = {};
  t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
  t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
  return timegm(&t);
}

// The moved clock starts at the second 01:33:30; seeded then, the call
// starts six minutes on, on the next whole five: 01:40 GMT.
const time_t kMoved = Utc(2030, 10, 27, 1, 33, 30);
const time_t kCall = Utc(2030, 10, 27, 1, 40);
const time_t kDue = kCall - 5 * 60;

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n\n"
    "[user alice]\nitem = 301\npassword = alice\nsurname = Liddell\ngiven = Alice\ntimezone = 2\n\n"
    "[entry call]\nowner = alice\nstart = +6\nduration = 30\nreminder = 5\ntitle = Call in the repeated hour\n";

class RepeatedHour : public e2e::DemoNodeFixture {
protected:
  RepeatedHour() { seedText = kSeed; }
  void SetUp() override
  {
    if (!e2e::InMovedRun()) GTEST_SKIP() << "runs with the clock moved only";
    e2e::DemoNodeFixture::SetUp();
  }
};

TEST(RepeatedHourReminder, RingsAtItsInstantInTheSecondHour)
{
  const std::string failed = e2e::RunMoved("RepeatedHour.DISABLED_*", kMoved, "Europe/London", 500);
  EXPECT_EQ(failed, "");
}

TEST_F(RepeatedHour, DISABLED_AReminderRingsAtItsInstant)
{
  ASSERT_LT(time(nullptr), kDue) << "the clock is not before the reminder's instant";
  ASSERT_EQ(e2e::OwnedStarts(*server, 301, "alice", "Call in the repeated hour"),
            std::vector<U32>{static_cast<U32>((kCall - 662688000) / 60)})
      << "the call is not seeded at 01:40 GMT";
  SignInUser("alice", child, main);
  // hvcal looks at its reminders once a minute
  time_t rang = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    const Geometry g = editres->GeometryOf(Find(main, "btn_clear"));
    if (!(g.ok && g.mapped)) return child.Exited();
    rang = time(nullptr);
    return true;
  }, static_cast<int>(kDue - time(nullptr)) + 180))
      << "no reminder window";
  ASSERT_NE(rang, 0) << "hvcal ended with status " << child.status;
  EXPECT_GE(rang, kDue) << "rang " << kDue - rang << " s before its instant";
  EXPECT_LE(rang, kDue + 90) << "rang " << rang - kDue << " s after its instant";
  hvtest::WaitUntilSettled(dpy, main);
  e2e::Shot(dpy, "e2e_repeated_hour_reminder");
  if (!HasFailure()) e2e::MarkMovedPassed();
}

}  // namespace
