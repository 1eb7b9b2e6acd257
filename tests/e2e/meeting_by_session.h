/* A meeting of demo's made through a session of the test's own on the demo
** node, before hvcal shows it: demo and the invited users attend. */
#ifndef HV_TESTS_E2E_MEETING_BY_SESSION_H
#define HV_TESTS_E2E_MEETING_BY_SESSION_H

#include "e2e/server_agenda.h"
#include "ovicmp.h"

#include <string.h>
#include <time.h>

#include <vector>

namespace e2e {

/* Tomorrow at the local hour in London (demo's zone) as UTC minutes from
** 1991, the server's instants. */
inline U32 TomorrowAt(int hour)
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  time_t now = time(nullptr);
  struct tm t;
  localtime_r(&now, &t);
  t.tm_mday += 1;
  t.tm_hour = hour;
  t.tm_min = t.tm_sec = 0;
  t.tm_isdst = -1;
  return static_cast<U32>((mktime(&t) - 662688000) / 60);
}

/* demo's hour-long meeting of that title at start, with demo and the
** invited (item ids of node 12) attending; false when it was not made. */
inline bool MakeDemosMeeting(const hvtest::CalServerNode &server, const char *title, U32 start,
                             const std::vector<U16> &invited)
{
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return false;
  const OVIAPI_xItemId demo = {300, 12};
  bool made = false;
  if (SchedBaseOpenForItem(ba, &demo, "demo", 0) == 0) {
    OVIAPI_Event e;
    ::EventSetNull(ba, &e);
    strncpy(e.EventTitle, title, sizeof e.EventTitle - 1);
    HLIST people = nullptr, times = nullptr;
    ItemListCreate(&people);
    OVIAPI_Item none;
    memset(&none, 0, sizeof none);
    MV_ListAddLast(people, &demo, &none);
    for (U16 item : invited) {
      const OVIAPI_xItemId who = {item, 12};
      MV_ListAddLast(people, &who, &none);
    }
    TimePlaceListCreate(&times);
    OVIAPI_TimePlace when;
    memset(&when, 0, sizeof when);
    when.StartTime = start;
    when.Duration = 60;
    MV_ListAddLast(times, &when, nullptr);
    OVIAPI_xEvendId id;
    made = EventCreate(ba, 0, 0, &e, people, times, nullptr, nullptr, &id, nullptr) == 0;
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
  }
  SchedBaseClose(&ba);
  return made;
}

/* The attendance of a user (item of node 12, signed in with the password)
** on demo's meeting of that title, read through a session of the test's
** own: 0 with it in a; the server's code (0x1321c: not invited any more),
** or 1 when the meeting or the session is not there. */
inline ERRCODE ReadAttendance(const hvtest::CalServerNode &server, const char *title, U16 item,
                              const char *password, OVIAPI_EventAttendance &a)
{
  const Agenda agenda = ReadAgenda(server, 300, "demo");
  auto it = agenda.instances.find(title);
  if (it == agenda.instances.end()) return 1;
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return 1;
  const OVIAPI_xItemId who = {item, 12};
  ERRCODE rc = 1;
  if (SchedBaseOpenForItem(ba, &who, password, 0) == 0) {
    OVIAPI_xEvInstAttId id;
    memset(&id, 0, sizeof id);
    id.xEvInstId = it->second.xEvInstId;
    id.xItemId = who;
    rc = EvInstAttGetById(ba, &id, nullptr, nullptr, &a);
  }
  SchedBaseClose(&ba);
  return rc;
}

}  // namespace e2e

#endif
