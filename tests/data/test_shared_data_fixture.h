/* The item-cache fixture of the download tests: a signed-in local store
** in UCT, a cache over it and a notifier that records the notices. */
#ifndef HV_TESTS_SHAREDDATAFIXTURE_H
#define HV_TESTS_SHAREDDATAFIXTURE_H

#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "VRX_DataNotifier.h"
#include "VRX_SharedData.h"
#include "dbtest.h"
#include "lststore.h"
#include "oviapi28.h"


static const U16 kDay = 12000;                          // a local day number
static const U32 kDayStart = (kDay - 1) * 1440u;        // UCT: local is UTC

struct CacheNotices : VRX_DataNotifier {
  std::vector<U32> masks;
  void NotifyModifications(VRX_DataView *, U32 mask) override { masks.push_back(mask); }
  void NotifyModifications(VRX_DataFrame &, U32 mask) override { masks.push_back(mask); }
  void NotifyPreGlobalRefresh() override { pre++; }
  void NotifyGlobalRefresh() override
  {
    global++;
    if (during)
      during();
  }
  void NotifyAddressBookRefresh() override
  {
    books++;
    if (during)
      during();
  }
  int pre = 0, global = 0, books = 0;
  std::function<void()> during;   // runs inside a global or book notice
};

class DownloadTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_SetDataNotifier(&notices);
    s.BuildZones();
    session = s.db.GetSession();
    cache.reset(new VRX_SharedData(s.db, session, session));
    ASSERT_EQ(0u, cache->Initialize());
  }
  void TearDown() override
  {
    cache.reset();
    VRX_SetDataNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }

  /* Event id of the owner, one instance at start for duration minutes. */
  void Store(U32 id, U32 start, U32 duration, const char *title, U32 mode = LST_MODE_ADD, U8 confirmed = 1,
             U8 attending = 1)
  {
    BaseAccess *ba = s.db.GetSession();
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    OVIAPI_EventAttendance at;
    memset(&ev, 0, sizeof ev);
    memset(&in, 0, sizeof in);
    memset(&at, 0, sizeof at);
    ev.xEventId.EventId = id;
    ev.xEventId.NodeId = 12;
    ev.xOwner = s.store.owner;
    ev.xCreator = s.store.owner;
    ev.CreationTime = creation;
    strcpy(ev.EventTitle, "Event");
    in.xEvInstId.xEventId = ev.xEventId;
    in.xEvInstId.InstId = 1;
    in.StartTime = start;
    in.Duration = duration;
    in.AttendeesCount = 1;
    strcpy(in.Title, title);
    at.xEvInstAttId.xEvInstId = in.xEvInstId;
    at.xEvInstAttId.xItemId = s.store.owner;
    at.StartTime = start;
    at.Duration = duration;
    at.NotifyType = notifyType;
    at.Reminder = reminder;
    at.Confirmed = confirmed;
    at.Attending = attending;
    ASSERT_EQ(0u, LST_EventAddOrUpdate(ba, mode, &ev));
    ASSERT_EQ(0u, LST_InstanceAddOrUpdate(ba, mode, &in));
    ASSERT_EQ(0u, LST_AttendAddOrUpdate(ba, mode, &at));
  }

  /* The day's occurrences as (event id, code) pairs. */
  std::vector<std::pair<U32, U32>> DownloadDay(U16 first, U16 last, std::vector<VRX_Event *> *objects = nullptr)
  {
    HLIST result = nullptr;
    EXPECT_EQ(0u, cache->Download(&s.store.owner, first, last, &result, 0));
    std::vector<std::pair<U32, U32>> out;
    OVIAPI_xEvInstAttId id;
    VRX_Event *ev = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev)) {
      out.push_back({id.xEvInstId.xEventId.EventId, ev->GetModificationCode()});
      if (objects)
        objects->push_back(ev);
    }
    MV_ListDestroy(&result);
    return out;
  }

  /* Event ids of a result list, in its order; the list is destroyed. */
  static std::vector<U32> EventIds(HLIST &result)
  {
    std::vector<U32> out;
    OVIAPI_xEvInstAttId id;
    VRX_Event *ev = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev))
      out.push_back(id.xEvInstId.xEventId.EventId);
    if (result)
      MV_ListDestroy(&result);
    return out;
  }

  HLIST OwnerList()
  {
    HLIST items = nullptr;
    EXPECT_EQ(0u, ItemListCreate(&items));
    OVIAPI_Item rec;
    memset(&rec, 0, sizeof rec);
    rec.ItemKey = s.store.owner;
    MV_ListAddLast(items, &s.store.owner, &rec);
    return items;
  }

  CountingHooks hooks;
  CacheNotices notices;
  U32 creation = 0;     // CreationTime of the events Store writes
  U32 notifyType = 0;   // NotifyType of their attendances
  OVIAPI_Reminder reminder = {0, 0};   // and their reminder

  static OVIAPI_xEvendId EventId(U32 id)
  {
    OVIAPI_xEvendId e;
    memset(&e, 0, sizeof e);
    e.EventId = id;
    e.NodeId = 12;
    return e;
  }
  static OVIAPI_xInstanceId InstanceId(U32 id)
  {
    OVIAPI_xInstanceId i;
    memset(&i, 0, sizeof i);
    i.xEventId = EventId(id);
    i.InstId = 1;
    return i;
  }

  /* A further attendee of the one instance of event id. */
  void StoreAttendee(U32 id, U16 attendee, U8 confirmed = 1, U8 attending = 1)
  {
    OVIAPI_EventInstance in;
    OVIAPI_xInstanceId inst = InstanceId(id);
    ASSERT_EQ(0u, LST_EventInstanceRecGetById(s.db.GetSession(), &inst, &in));
    OVIAPI_EventAttendance at;
    memset(&at, 0, sizeof at);
    at.xEvInstAttId.xEvInstId = inst;
    at.xEvInstAttId.xItemId = {attendee, 12};
    at.StartTime = in.StartTime;
    at.Duration = in.Duration;
    at.Confirmed = confirmed;
    at.Attending = attending;
    ASSERT_EQ(0u, LST_AttendAddOrUpdate(s.db.GetSession(), LST_MODE_ADD, &at));
  }
  SignedIn s;
  BaseAccess *session = nullptr;
  std::unique_ptr<VRX_SharedData> cache;
};

#endif
