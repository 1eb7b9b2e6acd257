/* The holidays of the repeating-dates rule read from the stand-in server,
** whose node keeps no holiday item: no holiday, no failure. */
#include "entry_server.h"

#include "repeating_date_fake.h"

namespace repeating_date_calserver_tests {

using repeattest::FakeRepeating;

TEST(RepeatingRuleServerHolidays, ANodeWithoutItsHolidayItemHasNone)
{
  entrytest::EntryServer s;
  NEED_SERVER(s);
  s.db->SetServerVersion("A.02.60");
  FakeRepeating r(*s.db);
  r.serverHolidays = true;
  const U32 monday = entrytest::Day(6, 3, 2023);
  r.Open(monday);
  r.mUntil = monday + 4 * 1440;
  ASSERT_EQ(r.OnOK(), 1);
  EXPECT_EQ(r.holidaysAsked, 1);
  EXPECT_EQ(r.Count(), 5u);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(s.hooks.errors, 0);
}

}  // namespace repeating_date_calserver_tests
