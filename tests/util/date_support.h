// Dates of the date, time and recurrence tests, set through the library
// (a failed set fails the test).
#ifndef HV_TESTS_UTIL_DATE_SUPPORT_H
#define HV_TESTS_UTIL_DATE_SUPPORT_H

#include <gtest/gtest.h>

#include "morvane/cxdate.h"
#include "morvane/mvdate.h"

namespace datetest {

// A date of the library's own range.
inline MV_DATE date(U16 d, U16 m, U16 y)
{
  MV_DATE r = {};
  EXPECT_EQ(MV_DateSet(&r, d, m, y), MV_OK);
  return r;
}

// A date of any year, as the extended routines store it.
inline MV_DATE anyDate(U16 d, U16 m, U16 y)
{
  MV_DATE r = {};
  EXPECT_EQ(MV_DateExtSet(&r, d, m, y), MV_OK);
  return r;
}

}  // namespace datetest

#endif
