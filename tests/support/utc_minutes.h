/* The instants the tests of the clock changes write out: UTC minutes from
** 1 January 1991 of a UTC date and time. */
#ifndef HV_TESTS_SUPPORT_UTC_MINUTES_H
#define HV_TESTS_SUPPORT_UTC_MINUTES_H

#include "morvane/defs.h"
#include "morvane/mvdate.h"

namespace hvtest {

/* A UTC date (month 1-12) and time as minutes from 1991. */
inline U32 UtcMinutes(U16 day, U16 month, U16 year, U32 hour = 0, U32 minute = 0)
{
  MV_DATE date;
  MV_DateSet(&date, day, static_cast<U16>(month - 1), year);
  U16 id = 0;
  MV_DateGetDayId(&date, &id);
  return (static_cast<U32>(id) - 1) * 1440 + hour * 60 + minute;
}

}  // namespace hvtest

#endif
