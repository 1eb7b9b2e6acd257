// Inputs found by fuzzing the versit reader and the vCard layer, kept as
// regression cases.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "vparse.h"

namespace {

// A long run of digits in a duration overflowed its 32-bit number; a number
// that does not fit gives 1, as any value out of range does.
TEST(FuzzRegressVData, DurationNumberTooLargeIsRefused)
{
  const char *cases[] = {"PT33333333333333H", "P99999999999D", "P1Y2222222222222M"};
  for (const char *text : cases) {
    VLIB_DURATION d;
    EXPECT_EQ(VLIB_parseAsDuration(text, &d), 1u) << text;
    VLIB_PERIOD p;
    std::string period = std::string("19970101T180000Z/") + text;
    EXPECT_EQ(VLIB_parseAsPeriod(period.c_str(), &p), 1u) << period;
  }
}

// Values that fit still read.
TEST(FuzzRegressVData, DurationWithinRange)
{
  VLIB_DURATION d;
  ASSERT_EQ(VLIB_parseAsDuration("P1DT2H30M", &d), 0u);
  EXPECT_EQ(d.days, 1);
  EXPECT_EQ(d.hours, 2);
  EXPECT_EQ(d.minutes, 30);
}

} // namespace
