/* What the end-to-end tests read back from the demo node through a session
** of their own: the starts of a user's entries of one title, and the days
** of the week the node was seeded in. */
#ifndef HV_TESTS_E2E_OWNED_ENTRIES_H
#define HV_TESTS_E2E_OWNED_ENTRIES_H

#include "apievent.h"
#include "apiselect.h"
#include "apisession.h"
#include "serverapi.h"
#include "support/calserver_node.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace e2e {

/* The starts (UTC minutes from 1991) of the instances of the event of that
** title owned by the user, read through a session of the test's own. */
inline std::vector<U32> OwnedStarts(const hvtest::CalServerNode &server, U16 owner, const char *password,
                                    const char *title)
{
  std::vector<U32> starts;
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return starts;
  OVIAPI_xItemId who = {owner, 12};
  U32 set = 0, count = 0;
  if (SchedBaseOpenForItem(ba, &who, password, 0) == 0 && EventSelectForOwner(ba, 0, 0, 0, &who, &set, &count) == 0) {
    HLIST events = nullptr, instances = nullptr, attendances = nullptr;
    U8 end = 0;
    if (count > 0 && EventEnum(ba, 1, 0, set, 100, &events, &instances, &attendances, &end) == 0) {
      OVIAPI_xEvendId id;
      OVIAPI_Event ev;
      std::vector<U32> wanted;
      for (ERRCODE lr = MV_ListGetFirst(events, &id, &ev); lr == 0; lr = MV_ListGetNext(events, &id, &ev))
        if (strcmp(ev.EventTitle, title) == 0) wanted.push_back(id.EventId);
      OVIAPI_xInstanceId iid;
      OVIAPI_EventInstance in;
      for (ERRCODE lr = MV_ListGetFirst(instances, &iid, &in); lr == 0; lr = MV_ListGetNext(instances, &iid, &in))
        if (std::find(wanted.begin(), wanted.end(), in.xEvInstId.xEventId.EventId) != wanted.end())
          starts.push_back(in.StartTime);
      std::sort(starts.begin(), starts.end());
    }
    if (events) MV_ListDestroy(&events);
    if (instances) MV_ListDestroy(&instances);
    if (attendances) MV_ListDestroy(&attendances);
    SetDeleteById(ba, 0, set);
  }
  SchedBaseClose(&ba);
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
  const long days = static_cast<long>((seeded - 662688000) / 86400);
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
