/* A user's agenda read from the stand-in server through a session of the
** test's own: a title per event, each title with its instances' starts
** (UTC minutes from 1991), the instances and the attendances themselves,
** and the events by id. The server's headers come before the X headers, which define Status. */
#ifndef HV_TESTS_E2E_SERVER_AGENDA_H
#define HV_TESTS_E2E_SERVER_AGENDA_H

#include "e2e/server_records.h"
#include "apievent.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apitask.h"
#include "apisession.h"
#include "serverapi.h"

#include "support/calserver_node.h"

#include <string.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace e2e {

struct Agenda {
  std::multiset<std::string> titles;
  std::multimap<std::string, U32> starts;
  std::multimap<std::string, OVIAPI_EventInstance> instances;
  std::multimap<std::string, OVIAPI_EventAttendance> attendances;   // by the event's title
  std::map<U32, OVIAPI_Event> events;   // by event id
};

/* A session of the test's own signed in as the user, null when it does
** not open. */
inline BaseAccess *OpenUserSession(const hvtest::CalServerNode &server, const OVIAPI_xItemId &who,
                                   const char *password)
{
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return nullptr;
  if (SchedBaseOpenForItem(ba, &who, password, 0) != 0) SchedBaseClose(&ba);
  return ba;
}

inline Agenda ReadAgenda(const hvtest::CalServerNode &server, U16 item, const char *password)
{
  Agenda agenda;
  OVIAPI_xItemId who = {item, 12};
  BaseAccess *ba = OpenUserSession(server, who, password);
  if (!ba) return agenda;
  U32 set = 0, count = 0;
  if (EventSelectForOwner(ba, 0, 0, 0, &who, &set, &count) == 0) {
    HLIST events = nullptr, instances = nullptr, attendances = nullptr;
    U8 end = 0;
    if (count > 0 && EventEnum(ba, 1, 0, set, 500, &events, &instances, &attendances, &end) == 0) {
      std::map<U32, std::string> titles;
      OVIAPI_xEvendId id;
      OVIAPI_Event ev;
      for (ERRCODE lr = MV_ListGetFirst(events, &id, &ev); lr == 0; lr = MV_ListGetNext(events, &id, &ev)) {
        titles[id.EventId] = ev.EventTitle;
        agenda.titles.insert(ev.EventTitle);
        agenda.events[id.EventId] = ev;
      }
      OVIAPI_xInstanceId iid;
      OVIAPI_EventInstance in;
      for (ERRCODE lr = MV_ListGetFirst(instances, &iid, &in); lr == 0; lr = MV_ListGetNext(instances, &iid, &in))
      {
        agenda.starts.insert({titles[in.xEvInstId.xEventId.EventId], in.StartTime});
        agenda.instances.insert({titles[in.xEvInstId.xEventId.EventId], in});
      }
      OVIAPI_xEvInstAttId aid;
      OVIAPI_EventAttendance at;
      for (ERRCODE lr = MV_ListGetFirst(attendances, &aid, &at); lr == 0; lr = MV_ListGetNext(attendances, &aid, &at))
        agenda.attendances.insert({titles[aid.xEvInstId.xEventId.EventId], at});
    }
    if (events) MV_ListDestroy(&events);
    if (instances) MV_ListDestroy(&instances);
    if (attendances) MV_ListDestroy(&attendances);
    SetDeleteById(ba, 0, set);
  }
  SchedBaseClose(&ba);
  return agenda;
}

/* The descriptions of the user's tasks, in the server's order. */
inline std::vector<std::string> ReadTaskDescriptions(const hvtest::CalServerNode &server, U16 item,
                                                     const char *password)
{
  std::vector<std::string> out;
  OVIAPI_xItemId who = {item, 12};
  BaseAccess *ba = OpenUserSession(server, who, password);
  if (!ba) return out;
  U32 set = 0, count = 0;
  if (TaskSelectForOwner(ba, 0, 0, 0, &who, &set, &count) == 0) {
    HLIST tasks = nullptr;
    U8 end = 0;
    if (count > 0 && TaskEnum(ba, 1, 0, set, 500, &tasks, &end) == 0) {
      OVIAPI_xTaskId id;
      OVIAPI_Task task;
      for (ERRCODE lr = MV_ListGetFirst(tasks, &id, &task); lr == 0; lr = MV_ListGetNext(tasks, &id, &task))
        out.push_back(std::string(task.Description, strnlen(task.Description, sizeof task.Description)));
    }
    if (tasks) MV_ListDestroy(&tasks);
    SetDeleteById(ba, 0, set);
  }
  SchedBaseClose(&ba);
  return out;
}

/* The starts of the events of that title, in the server's order. */
inline std::vector<U32> StartsOf(const Agenda &agenda, const std::string &title)
{
  std::vector<U32> out;
  auto range = agenda.starts.equal_range(title);
  for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
  return out;
}

}  // namespace e2e

#endif
