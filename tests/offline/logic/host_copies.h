/* The off-line tests' view of the server: lists of attendees and dates to
** make meetings with, the server's copies of events put into a store as a
** download leaves them, and an owner's events and tasks read back. */
#ifndef HV_TESTS_OFFLINE_LOGIC_HOST_COPIES_H
#define HV_TESTS_OFFLINE_LOGIC_HOST_COPIES_H

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "VRX_ConnectionSwitch.h"
#include "apievent.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apitask.h"
#include "dbtest.h"
#include "lststore.h"
#include "ovicmp.h"

namespace hvtest {

inline HLIST People(std::initializer_list<OVIAPI_xItemId> who)
{
  HLIST list = nullptr;
  ItemListCreate(&list);
  OVIAPI_Item none = {};
  for (const OVIAPI_xItemId &p : who) MV_ListAddLast(list, &p, &none);
  return list;
}

inline HLIST Times(std::initializer_list<U32> starts, U32 minutes = 60)
{
  HLIST list = nullptr;
  TimePlaceListCreate(&list);
  for (U32 s : starts) {
    OVIAPI_TimePlace when = {s, minutes, {}};
    MV_ListAddLast(list, &when, nullptr);
  }
  return list;
}

/* The host's events with their dates and attendances into the store. */
inline void CopyEvents(BaseAccess *host, BaseAccess *store, const std::vector<OVIAPI_xEvendId> &events)
{
  for (const OVIAPI_xEvendId &id : events) {
    OVIAPI_Event e;
    HLIST instances = nullptr, atts = nullptr;
    ASSERT_EQ(EventGetById(host, &id, &e, &instances, &atts), 0u);
    ASSERT_EQ(LST_EventAddOrUpdate(store, 0, &e), 0u);
    OVIAPI_xInstanceId iid;
    OVIAPI_EventInstance inst;
    for (ERRCODE rc = MV_ListGetFirst(instances, &iid, &inst); rc == 0; rc = MV_ListGetNext(instances, &iid, &inst))
      ASSERT_EQ(LST_InstanceAddOrUpdate(store, 0, &inst), 0u);
    OVIAPI_xEvInstAttId aid;
    OVIAPI_EventAttendance att;
    for (ERRCODE rc = MV_ListGetFirst(atts, &aid, &att); rc == 0; rc = MV_ListGetNext(atts, &aid, &att))
      ASSERT_EQ(LST_AttendAddOrUpdate(store, 0, &att), 0u);
    MV_ListDestroy(&instances);
    MV_ListDestroy(&atts);
  }
}

/* The owner's events on the host by title, with how many there are. */
inline std::map<std::string, int> HostTitles(BaseAccess *host, const OVIAPI_xItemId &owner)
{
  std::map<std::string, int> out;
  U32 setId = 0, count = 0;
  if (EventSelectForOwner(host, 0, 0, 0, &owner, &setId, &count) != 0 || count == 0) return out;
  HLIST events = nullptr;
  U8 end = 0;
  if (EventEnum(host, 1, 0, setId, 50, &events, nullptr, nullptr, &end) == 0) {
    OVIAPI_xEvendId id;
    OVIAPI_Event ev;
    for (ERRCODE rc = MV_ListGetFirst(events, &id, &ev); rc == 0; rc = MV_ListGetNext(events, &id, &ev))
      out[ev.EventTitle]++;
  }
  if (events) MV_ListDestroy(&events);
  return out;
}

/* The owner's tasks on the host by title, sorted. */
inline std::vector<std::string> HostTasks(BaseAccess *host, const OVIAPI_xItemId &owner)
{
  std::vector<std::string> out;
  U32 setId = 0, count = 0;
  if (TaskSelectForOwner(host, 0, 0, 0, &owner, &setId, &count) != 0 || count == 0) return out;
  HLIST tasks = nullptr;
  U8 end = 0;
  if (TaskEnum(host, 1, 0, setId, 50, &tasks, &end) == 0) {
    OVIAPI_xTaskId id;
    OVIAPI_Task t;
    for (ERRCODE rc = MV_ListGetFirst(tasks, &id, &t); rc == 0; rc = MV_ListGetNext(tasks, &id, &t))
      out.push_back(t.Description);
  }
  if (tasks) MV_ListDestroy(&tasks);
  std::sort(out.begin(), out.end());
  return out;
}

/* The two meetings of start and a day on moved off line through sw, then
** otherwise on the server meanwhile: the upload asks about the first. */
inline void MovedOfflineAndOnTheServer(TestDatabase &db, VRX_ConnectionSwitch &sw, const OVIAPI_xEvendId &review,
                                       const OVIAPI_xEvendId &lunch, U32 start)
{
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  const OVIAPI_xInstanceId reviewInstance = {review, 1}, lunchInstance = {lunch, 1};
  db.EvInstSimpleTimeChg(0, reviewInstance, start + 120, 60);
  db.EvInstSimpleTimeChg(0, lunchInstance, start + 1500, 60);
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  db.EvInstSimpleTimeChg(0, reviewInstance, start + 300, 60);
  db.EvInstSimpleTimeChg(0, lunchInstance, start + 1800, 60);
}

}  // namespace hvtest

#endif
