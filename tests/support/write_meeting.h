/* An entry written through the data layer, as the event window writes one. */
#ifndef HV_TESTS_SUPPORT_WRITE_MEETING_H
#define HV_TESTS_SUPPORT_WRITE_MEETING_H

#include <string.h>

#include <vector>

#include "VRX_Database.h"
#include "ovicmp.h"

/* An entry of the class (a meeting by default) of the attendees at utc for
** duration minutes, with its description (none when null); its id. */
inline OVIAPI_xEvendId WriteMeeting(VRX_Database &db, const char *title, U32 utc, U32 duration,
                                    std::vector<OVIAPI_xItemId> who, U16 classId = 0,
                                    const char *description = nullptr)
{
  OVIAPI_Event e;
  db.EventSetNull(&e);
  strcpy(e.EventTitle, title);
  e.ClassId = classId;
  HLIST atts = nullptr, times = nullptr;
  ItemListCreate(&atts);
  for (auto &w : who)
    MV_ListAddLast(atts, &w, nullptr);
  TimePlaceListCreate(&times);
  OVIAPI_TimePlace tp;
  memset(&tp, 0, sizeof tp);
  tp.StartTime = utc;
  tp.Duration = duration;
  MV_ListAddLast(times, &tp, nullptr);
  OVIAPI_xEvendId id = {};
  db.EventCreate(0, &e, atts, times, description, nullptr, &id, nullptr);
  MV_ListDestroy(&atts);
  MV_ListDestroy(&times);
  return id;
}

#endif
