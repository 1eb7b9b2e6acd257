/* What the end-to-end tests read back from the demo node through a session
** of their own: the starts of a user's entries of one title, and the days
** of the week the node was seeded in. */
#ifndef HV_TESTS_E2E_OWNED_ENTRIES_H
#define HV_TESTS_E2E_OWNED_ENTRIES_H

#include "e2e/london_slot.h"
#include "e2e/server_agenda.h"

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace e2e {

/* The starts (UTC minutes from 1991) of the instances of the user's own
** events of that title, ascending. */
inline std::vector<U32> OwnedStarts(const hvtest::CalServerNode &server, U16 owner, const char *password,
                                    const char *title)
{
  std::vector<U32> starts = StartsOf(ReadAgenda(server, owner, password), title);
  std::sort(starts.begin(), starts.end());
  return starts;
}

/* A day of the seeding week (1 its Monday, as the seed file counts) at a
** UTC time: as UTC minutes from 1991, how many days before the seeding day
** it is, and the local half-hour row (from 8:00) it shows in, in London,
** where the demo users live. */
struct SeededTime {
  U32 start = 0;
  int daysBack = 0;
  int row = 0;
};

inline SeededTime SeededAt(time_t seeded, int day, int hour, int minute = 0)
{
  SeededTime s;
  const long days = LondonDate(seeded) - 662688000 / 86400;
  const long monday = days - (days + 1) % 7;   // 1 January 1991 was a Tuesday
  s.start = static_cast<U32>((monday + day - 1) * 1440 + hour * 60 + minute);
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct tm today, at;
  localtime_r(&seeded, &today);
  const time_t when = 662688000 + static_cast<time_t>(s.start) * 60;
  localtime_r(&when, &at);
  s.daysBack = (today.tm_wday + 6) % 7 - (day - 1);
  s.row = ((at.tm_hour * 60 + at.tm_min) - 8 * 60) / 30;
  return s;
}

}  // namespace e2e

#endif
