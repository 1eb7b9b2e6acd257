/* What the where-is tests share: a node whose users live in London time
** (alice may edit the holidays),
** entries made by their owners, and a fake of the dialog's people list. */
#ifndef HV_TESTS_DIALOGS_LOGIC_WHERE_IS_ENV_H
#define HV_TESTS_DIALOGS_LOGIC_WHERE_IS_ENV_H

#include <map>
#include <memory>
#include <string.h>
#include <string>
#include <utility>
#include <vector>

#include "VRX_DateAndTime.h"
#include "VRX_TIconStringArraysLB.h"
#include "dbtest.h"
#include "fake_models.h"
#include "morvane/mvdate.h"
#include "morvane/list.h"
#include "seeded_node.h"
#include "support/calserver_node.h"

namespace whereis {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 710\npassword = wonder\nsurname = Liddell\ngiven = Alice\ntimezone = 2\n"
    "rights = holidays\n"
    "[user bob]\nitem = 711\npassword = bob\nsurname = Builder\ngiven = Bob\ntimezone = 2\n"
    "[user carol]\nitem = 712\npassword = carol\nsurname = King\ngiven = Carol\ntimezone = 2\n"
    "[user dave]\nitem = 713\npassword = dave\nsurname = Dent\ngiven = Dave\ntimezone = 2\n";

/* The list with its column icons by row. */
class FakePeople : public FakeList<OVIAPI_xItemId, VRX_TIconStringArraysLB<OVIAPI_xItemId>> {
public:
  void DoInsert(unsigned short row, void *data, VRX_String *strings, unsigned short) override
  {
    rows.insert(rows.begin() + row, FakeRow{strings[0].GetText(), data, false});
    icons.insert(icons.begin() + row, std::pair<unsigned short, unsigned short>(0, 0));
  }
  unsigned short DoAdd(void *data, VRX_String *strings, unsigned short count) override
  {
    DoInsert(static_cast<unsigned short>(rows.size()), data, strings, count);
    return static_cast<unsigned short>(rows.size() - 1);
  }
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short id) override
  {
    (column == 0 ? icons[row].first : icons[row].second) = id;
  }
  void DoDelete(unsigned short row) override
  {
    FakeList::DoDelete(row);
    icons.erase(icons.begin() + row);
  }
  void DeleteAll() override
  {
    for (FakeRow &r : rows) delete static_cast<OVIAPI_xItemId *>(r.data);
    rows.clear();
    icons.clear();
  }
  std::vector<std::pair<unsigned short, unsigned short>> icons;
};

struct Node : SeededNode {
  Node() : SeededNode(kSeed, true) {}
  /* An entry of the signed-in user at local minutes (from 1991), with
  ** the attendees given. */
  OVIAPI_xEvendId Entry(const char *title, U16 classId, U32 security, U32 localStart, U32 duration,
                        std::initializer_list<U16> attendees, const char *location = "")
  {
    return EntryAt(title, classId, security, LocalToUTC(localStart), duration, attendees, location);
  }
  /* The same at UTC minutes: an instant, which a local time of the hour
  ** that the autumn change repeats does not name alone. */
  OVIAPI_xEvendId EntryAt(const char *title, U16 classId, U32 security, U32 utcStart, U32 duration,
                          std::initializer_list<U16> attendees, const char *location = "")
  {
    OVIAPI_Event ev;
    db->EventSetNull(&ev);
    strncpy(ev.EventTitle, title, sizeof ev.EventTitle - 1);
    ev.ClassId = classId;
    ev.Security = security;
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListCreate(&times, sizeof(OVIAPI_TimeAndMisc), 0, MV_LIST_PLAIN, nullptr, nullptr);
    for (U16 a : attendees) {
      OVIAPI_xItemId id = {a, 12};
      MV_ListAddLast(people, &id, nullptr);
    }
    OVIAPI_TimeAndMisc t = {utcStart, duration, 0};
    MV_ListAddLast(times, &t, nullptr);
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    db->EventCreate(0, &ev, people, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
    if (*location) {
      OVIAPI_xInstanceId first = {id, 1};
      OVIAPI_EventInstance instance;
      db->EvInstGetById(&first, nullptr, &instance, nullptr);
      strncpy(instance.Location, location, sizeof instance.Location - 1);
      db->EvInstWrite(0, instance);
    }
    return id;
  }
};

/* Local minutes of the day at midnight (month 0 is January). */
inline U32 Midnight(U16 day, U16 month, U16 year)
{
  MV_DATE date;
  memset(&date, 0, sizeof date);
  MV_DateSet(&date, day, month, year);
  U16 id = 0;
  MV_DateGetDayId(&date, &id);
  return (static_cast<U32>(id) - 1) * 1440;
}

}  // namespace whereis

#endif
