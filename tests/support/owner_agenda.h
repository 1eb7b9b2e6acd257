/* The events a user owns on a calserver node, read through a session of
** the test's own: a title per event, each title with its instances' starts
** (UTC minutes from 1991) and instances. */
#ifndef HV_TEST_OWNER_AGENDA_H
#define HV_TEST_OWNER_AGENDA_H

// The server's records before the X headers, which define Status.
#include "apievent.h"
#include "apiselect.h"
#include "apisession.h"
#include "serverapi.h"

#include "support/calserver_node.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hvtest {

struct OwnerAgenda {
  std::multiset<std::string> titles;
  std::multimap<std::string, U32> starts;
  std::multimap<std::string, OVIAPI_EventInstance> instances;

  /* The starts of the instances of the events of that title, ascending. */
  std::vector<U32> StartsOf(const std::string &title) const
  {
    std::vector<U32> out;
    for (auto r = starts.equal_range(title); r.first != r.second; ++r.first) out.push_back(r.first->second);
    std::sort(out.begin(), out.end());
    return out;
  }
};

/* The agenda of item (node 12), signed in with its password; empty when the
** session cannot be had. */
inline OwnerAgenda ReadOwnerAgenda(const CalServerNode &server, U16 item, const char *password)
{
  OwnerAgenda agenda;
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return agenda;
  OVIAPI_xItemId who = {item, 12};
  U32 set = 0, count = 0;
  if (SchedBaseOpenForItem(ba, &who, password, 0) == 0 && EventSelectForOwner(ba, 0, 0, 0, &who, &set, &count) == 0) {
    HLIST events = nullptr, instances = nullptr, attendances = nullptr;
    U8 end = 0;
    if (count > 0 && EventEnum(ba, 1, 0, set, 500, &events, &instances, &attendances, &end) == 0) {
      std::map<U32, std::string> titles;
      OVIAPI_xEvendId id;
      OVIAPI_Event ev;
      for (ERRCODE lr = MV_ListGetFirst(events, &id, &ev); lr == 0; lr = MV_ListGetNext(events, &id, &ev)) {
        titles[id.EventId] = ev.EventTitle;
        agenda.titles.insert(ev.EventTitle);
      }
      OVIAPI_xInstanceId iid;
      OVIAPI_EventInstance in;
      for (ERRCODE lr = MV_ListGetFirst(instances, &iid, &in); lr == 0; lr = MV_ListGetNext(instances, &iid, &in)) {
        agenda.starts.insert({titles[in.xEvInstId.xEventId.EventId], in.StartTime});
        agenda.instances.insert({titles[in.xEvInstId.xEventId.EventId], in});
      }
    }
    if (events) MV_ListDestroy(&events);
    if (instances) MV_ListDestroy(&instances);
    if (attendances) MV_ListDestroy(&attendances);
    SetDeleteById(ba, 0, set);
  }
  SchedBaseClose(&ba);
  return agenda;
}

}  // namespace hvtest

#endif
