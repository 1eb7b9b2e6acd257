/* Event downloads of the item cache beyond day ranges: conflicts, owned
** events, in-tray selections, instances and attendees. */
#include "test_shared_data_fixture.h"

#include <algorithm>

#include "VRX_IdMaps.h"

namespace {

using EventDownloadTest = DownloadTest;

std::vector<U32> Sorted(std::vector<U32> v)
{
  std::sort(v.begin(), v.end());
  return v;
}

TEST_F(EventDownloadTest, ConflictsOfAMorningRange)
{
  Store(1, kDayStart + 480, 60, "Early");        // 08:00-09:00
  Store(2, kDayStart + 570, 60, "Overlapping");  // 09:30-10:30
  Store(3, kDayStart + 615, 30, "Inside");       // 10:15-10:45
  Store(4, kDayStart + 690, 30, "Later");        // 11:30-12:00
  Store(5, kDayStart + 620, 10, "Refused", LST_MODE_ADD, 1, 0);
  const U32 from = kDayStart + 600, to = kDayStart + 660;

  HLIST items = OwnerList();
  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->DownloadConflictingEvents(items, from, to, &result));
  EXPECT_EQ((std::vector<U32>{2, 3}), Sorted(EventIds(result)));

  // A server before A.02.54: the morning is asked for and trimmed back.
  cache->RefreshViews(nullptr, 0);
  EXPECT_EQ(0u, cache->CountOccurrences());
  s.db.SetOnline(1);
  s.db.SetServerVersion("A.02.53");
  ASSERT_EQ(0u, cache->DownloadConflictingEvents(items, from, to, &result));
  s.db.SetOnline(0);
  EXPECT_EQ((std::vector<U32>{2, 3}), Sorted(EventIds(result)));
  EXPECT_EQ(3u, cache->CountOccurrences());   // the early one stays cached
  MV_ListDestroy(&items);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(EventDownloadTest, ConflictsOfAnAfternoonRangeIntoAMap)
{
  Store(1, kDayStart + 780, 90, "Lunch");         // 13:00-14:30
  Store(2, kDayStart + 930, 30, "Tea");           // 15:30-16:00
  Store(3, kDayStart + 1440 + 30, 30, "Tomorrow");
  VRX_XItemMap items;
  OVIAPI_Item rec;
  memset(&rec, 0, sizeof rec);
  items.Add(s.store.owner, rec);
  VRX_XEventMap result;
  s.db.SetOnline(1);
  s.db.SetServerVersion("A.02.50");
  const ERRCODE rc = cache->DownloadConflictingEvents(items, kDayStart + 840, kDayStart + 900, result);
  s.db.SetOnline(0);
  ASSERT_EQ(0u, rc);
  ASSERT_EQ(1u, result.GetSize());
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  ASSERT_TRUE(result.GetFirst(id, ev));
  EXPECT_EQ(1u, id.xEvInstId.xEventId.EventId);
  EXPECT_EQ(kDayStart + 780, ev->GetStartTime());
}

TEST_F(EventDownloadTest, ARangeOverTwoDaysIsNotWidened)
{
  Store(1, kDayStart + 1380, 30, "Late");         // 23:00-23:30
  Store(2, kDayStart + 1440 + 60, 30, "Night");   // 01:00-01:30 next day
  Store(3, kDayStart + 600, 30, "Morning");
  HLIST items = OwnerList();
  HLIST result = nullptr;
  s.db.SetOnline(1);
  s.db.SetServerVersion("A.02.50");
  const ERRCODE rc = cache->DownloadConflictingEvents(items, kDayStart + 1370, kDayStart + 1440 + 90, &result);
  s.db.SetOnline(0);
  ASSERT_EQ(0u, rc);
  EXPECT_EQ((std::vector<U32>{1, 2}), Sorted(EventIds(result)));
  EXPECT_EQ(2u, cache->CountOccurrences());
  MV_ListDestroy(&items);
}

}  // namespace

namespace {

using InTrayTest = DownloadTest;

std::vector<U32> Codes(HLIST &result, std::vector<U32> *attendees = nullptr)
{
  std::vector<U32> ids;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev)) {
    ids.push_back(id.xEvInstId.xEventId.EventId);
    if (attendees)
      attendees->push_back(id.xItemId.ItemId);
  }
  if (result)
    MV_ListDestroy(&result);
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST_F(InTrayTest, NewAcceptedAndRefusedInvitations)
{
  Store(1, kDayStart + 600, 60, "Asked", LST_MODE_ADD, 0, 0);
  Store(2, kDayStart + 700, 60, "Accepted", LST_MODE_ADD, 1, 1);
  Store(3, kDayStart + 800, 60, "Refused", LST_MODE_ADD, 1, 0);
  const U32 from = kDayStart, to = kDayStart + 1439;
  struct {
    const char *name;
    ERRCODE (VRX_SharedData::*download)(const OVIAPI_xItemId *, U32, U32, HLIST *);
    std::vector<U32> ids;
  } cases[] = {
      {"new", &VRX_SharedData::DownloadNewEvents, {1}},
      {"accepted", &VRX_SharedData::DownloadAcceptedEvents, {2}},
      {"refused", &VRX_SharedData::DownloadRefusedEvents, {3}},
  };
  for (auto &c : cases) {
    HLIST result = nullptr;
    ASSERT_EQ(0u, ((*cache).*c.download)(&s.store.owner, from, to, &result)) << c.name;
    EXPECT_EQ(c.ids, Codes(result)) << c.name;
  }

  // The day download leaves refused invitations out with flags 2.
  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->Download(&s.store.owner, kDay, kDay, &result, 2));
  EXPECT_EQ((std::vector<U32>{1, 2}), Codes(result));
  VRX_XEventMap map;
  ASSERT_EQ(0u, cache->Download(s.store.owner, kDay, kDay, map, 0));
  EXPECT_EQ(3u, map.GetSize());
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(InTrayTest, Reminders)
{
  reminder = {8, 30};
  Store(1, kDayStart + 600, 60, "Popup");     // reminder at 09:30
  reminder = {1, 30};
  Store(2, kDayStart + 660, 60, "Mail");      // reminder at 10:30, no popup bit
  reminder = {0, 0};
  Store(3, kDayStart + 700, 60, "None");

  // Reminders other than popups due up to the time, from time - lead on.
  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->DownloadEventsWithReminderOn(&s.store.owner, kDayStart + 635, 60, &result));
  EXPECT_EQ((std::vector<U32>{2}), Codes(result));
  ASSERT_EQ(0u, cache->DownloadEventsWithReminderOn(&s.store.owner, kDayStart + 625, 60, &result));
  EXPECT_EQ((std::vector<U32>{}), Codes(result));   // not due yet

  HLIST items = OwnerList();
  ASSERT_EQ(0u, cache->DownloadUpcomingEvents(items, kDay, &result));
  EXPECT_EQ((std::vector<U32>{1}), Codes(result));   // popup reminders only
  ASSERT_EQ(0u, cache->DownloadUpcomingEvents(items, kDay - 1, &result));
  EXPECT_EQ((std::vector<U32>{}), Codes(result));
  MV_ListDestroy(&items);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(InTrayTest, OwnedEventsCarryTheOwnersAttendance)
{
  Store(1, kDayStart + 600, 60, "Mine");
  Store(2, kDayStart + 2000, 60, "Tomorrow");
  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->DownloadOwnedEvents(&s.store.owner, kDayStart, kDayStart + 1439, 0, 0, &result));
  std::vector<U32> attendees;
  EXPECT_EQ((std::vector<U32>{1}), Codes(result, &attendees));
  EXPECT_EQ((std::vector<U32>{300}), attendees);

  // An instance the owner does not attend comes with an empty attendance.
  OVIAPI_xEvInstAttId own;
  memset(&own, 0, sizeof own);
  own.xEvInstId = InstanceId(2);
  own.xItemId = s.store.owner;
  ASSERT_EQ(0u, LST_EvInstAttRecDel(s.db.GetSession(), 0, &own));
  StoreAttendee(2, 301);
  attendees.clear();
  ASSERT_EQ(0u, cache->DownloadOwnedEvents(&s.store.owner, kDayStart + 1440, 0, 0, 0, &result));
  EXPECT_EQ((std::vector<U32>{2}), Codes(result, &attendees));
  EXPECT_EQ((std::vector<U32>{0}), attendees);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(InTrayTest, InstancesAndAttendeesOfOneEvent)
{
  Store(1, kDayStart + 600, 60, "Meeting");
  StoreAttendee(1, 301, 0, 0);
  OVIAPI_xEvendId event = EventId(1);
  OVIAPI_xInstanceId instance = InstanceId(1);

  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->DownloadInstances(&event, nullptr, &result));
  EXPECT_EQ((std::vector<U32>{}), Codes(result));
  EXPECT_EQ(0u, cache->CountOccurrences());   // nothing cached without an item

  OVIAPI_xItemId other = {301, 12};
  std::vector<U32> attendees;
  ASSERT_EQ(0u, cache->DownloadInstances(&event, &other, &result));
  EXPECT_EQ((std::vector<U32>{1}), Codes(result, &attendees));
  EXPECT_EQ((std::vector<U32>{301}), attendees);
  OVIAPI_xItemId stranger = {302, 12};
  ASSERT_EQ(0u, cache->DownloadInstances(&event, &stranger, &result));
  EXPECT_EQ((std::vector<U32>{}), Codes(result));

  attendees.clear();
  ASSERT_EQ(0u, cache->DownloadAttendees(&instance, &result));
  Codes(result, &attendees);
  std::sort(attendees.begin(), attendees.end());
  EXPECT_EQ((std::vector<U32>{300, 301}), attendees);

  VRX_Event *occ = nullptr;
  ASSERT_EQ(0u, cache->DownloadOwnedAttendee(&instance, &s.store.owner, &occ));
  ASSERT_NE(nullptr, occ);
  OVIAPI_xEvInstAttId id;
  occ->Get(&id);
  EXPECT_EQ(300, id.xItemId.ItemId);
  ASSERT_EQ(0u, cache->DownloadOwnedInstances(&event, &s.store.owner, &result));
  EXPECT_EQ((std::vector<U32>{1}), Codes(result));

  // Missing objects answer their code without an alert.
  OVIAPI_xEvendId noEvent = EventId(9);
  OVIAPI_xInstanceId noInstance = InstanceId(1);
  noInstance.InstId = 2;
  EXPECT_EQ(78362u, cache->DownloadInstances(&noEvent, &other, &result));
  EXPECT_EQ(78362u, cache->DownloadOwnedInstances(&noEvent, &other, &result));
  EXPECT_EQ(78363u, cache->DownloadAttendees(&noInstance, &result));
  EXPECT_EQ(78363u, cache->DownloadOwnedAttendee(&noInstance, &other, &occ));
  EXPECT_EQ(nullptr, occ);
  if (result)
    MV_ListDestroy(&result);
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace

namespace {

TEST_F(InTrayTest, AReplyThroughTheDatabasesOwnCache)
{
  Store(1, kDayStart + 600, 60, "Asked", LST_MODE_ADD, 0, 0);
  VRX_SharedData &own = *s.db.GetSharedData();
  HLIST result = nullptr;
  ASSERT_EQ(0u, own.Download(&s.store.owner, kDay, kDay, &result, 0));
  VRX_Event *ev = nullptr;
  OVIAPI_xEvInstAttId id;
  ASSERT_EQ(0u, MV_ListGetFirst(result, &id, &ev));
  MV_ListDestroy(&result);
  ev->AddReferences(kRefEventRect);
  own.RefreshViews(nullptr, 1);
  notices.masks.clear();

  ASSERT_EQ(0u, ev->SetReplyTo(1, 1, 1, nullptr));
  EXPECT_EQ(1u, notices.masks.size());   // told at once
  int confirmed = 0, attending = 0;
  ev->GetReplyStatus(own, confirmed, attending, nullptr);
  EXPECT_EQ(1, confirmed);
  EXPECT_EQ(1, attending);
  ev->DeleteReferences(kRefEventRect);
  own.RefreshViews(nullptr, 0);
  EXPECT_EQ(0u, own.CountOccurrences());
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace

namespace {

// More attendances than one page of the store holds, over days whose
// counts end pages in and between days: each comes once, into an empty
// cache and again into the filled one, with its own event and instance.
TEST_F(InTrayTest, ADownloadOverManyPagesMergesEveryAttendanceOnce)
{
  const U32 perDay[] = {1, 74, 75, 76, 2};
  std::vector<U32> all;
  U32 id = 0;
  for (U32 d = 0; d < sizeof perDay / sizeof *perDay; d++)
    for (U32 k = 0; k < perDay[d]; k++) {
      Store(++id, kDayStart + 1440 * d + 5 * k, 5, "Many");
      all.push_back(id);
    }
  for (const char *pass : {"empty cache", "filled cache"}) {
    HLIST result = nullptr;
    ASSERT_EQ(0u, cache->Download(&s.store.owner, kDay, kDay + 4, &result, 0)) << pass;
    OVIAPI_xEvInstAttId at;
    VRX_Event *ev = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &at, &ev); rc == 0; rc = MV_ListGetNext(result, &at, &ev)) {
      OVIAPI_xEvInstAttId own;
      ev->Get(&own);
      EXPECT_EQ(0, memcmp(&own, &at, sizeof own)) << pass;
    }
    EXPECT_EQ(all, Codes(result)) << pass;
  }
  EXPECT_EQ(all.size(), cache->CountOccurrences());
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(InTrayTest, BoundsAndTheReminderPartOfADayDownload)
{
  Store(1, kDayStart + 600, 60, "Today");
  reminder = {8, 60};   // due before midnight
  Store(2, kDayStart + 1440 + 30, 60, "Tomorrow, accepted");
  Store(3, kDayStart + 1440 + 40, 60, "Tomorrow, refused", LST_MODE_ADD, 1, 0);
  Store(5, kDayStart + 1440 + 600, 60, "Tomorrow, due tomorrow");
  reminder = {0, 0};
  Store(4, kDayStart + 1440 + 20, 60, "Tomorrow, no reminder");

  // An open start and an end past the supported range read everything.
  HLIST items = OwnerList(), result = nullptr;
  ASSERT_EQ(0u, cache->Download(items, 0, 0xFFFFFFFFu, 0, 0, 0, 0, 0, &result));
  EXPECT_EQ((std::vector<U32>{1, 2, 3, 4, 5}), Codes(result));
  MV_ListDestroy(&items);

  // Flags 1 adds the reminders due after the day; flags 2 leaves refused
  // invitations out of both parts.
  struct {
    U32 flags;
    std::vector<U32> ids;
  } cases[] = {{0, {1}}, {1, {1, 2, 3}}, {3, {1, 2}}, {2, {1}}};
  for (auto &c : cases) {
    ASSERT_EQ(0u, cache->Download(&s.store.owner, kDay, kDay, &result, c.flags)) << c.flags;
    EXPECT_EQ(c.ids, Codes(result)) << c.flags;
  }
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace
