#include "PR_LocalMinutes.h"

#include "VRX_DateAndTime.h"

U32 PR_LocalMinutes::operator()(U32 utc)
{
  const U32 dayMinutes = 1440;
  const U32 day = utc - utc % dayMinutes;
  if (day != mDay) {
    const U32 end = day + dayMinutes - 1;
    const long first = (long)UTCToLocal(day) - (long)day;
    const long last = (long)UTCToLocal(end) - (long)end;
    if (first != last)
      return UTCToLocal(utc);
    mDay = day;
    mOffset = first;
  }
  return (U32)((long)utc + mOffset);
}
