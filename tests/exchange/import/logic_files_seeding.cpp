/* The node the file tests import into holds the demo's entries away from
** the years their fixed dates fall in (2026 to 2030), whatever the clock
** reads: a fixed week they export holds their own entries alone. */
#include <gtest/gtest.h>

#include "exchange/import/files_fixture.h"

namespace logic_files_seeding_tests {

using namespace importtest;

/* The day number (1 January 1991 = 1) of a UTC date. */
U16 DayOf(int year, int month, int day) { return static_cast<U16>(Minutes(year, month, day) / 1440 + 1); }

TEST_F(FilesTest, TheSeededEntriesLieOutsideTheYearsTheTestsRead)
{
  const U16 first = DayOf(2026, 1, 1), last = DayOf(2030, 12, 31);
  const struct {
    OVIAPI_xItemId who;
    U16 user;
    const char *password;
  } people[] = {{exporttest::kDemo, 300, "demo"}, {exporttest::kAlice, 301, "alice"}, {exporttest::kBob, 302, "bob"}};
  for (const auto &p : people) {
    SCOPED_TRACE(p.password);
    node.SignIn(p.user, p.password);
    EXPECT_EQ(Titles(Seen(node, p.who, "", first, last)), std::vector<std::string>{});
    for (auto &t : TasksOf(node, p.who))
      EXPECT_TRUE(t.second.TimeDue < Minutes(2026, 1, 1) || t.second.TimeDue >= Minutes(2031, 1, 1))
          << t.second.Description;
  }
  // the demo's entries are there, in July 2031
  node.SignIn(300, "demo");
  const auto standups = Seen(node, exporttest::kDemo, "Team stand-up");
  ASSERT_FALSE(standups.empty());
  EXPECT_GE(standups.front().start, Minutes(2031, 7, 14));
  EXPECT_LT(standups.front().start, Minutes(2031, 7, 28));
  EXPECT_FALSE(TasksOf(node, exporttest::kDemo).empty());
}

}  // namespace logic_files_seeding_tests
