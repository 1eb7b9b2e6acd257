/* Downloads from a signed-in local store into the item cache: merge codes,
** one notice per refresh, collection of what no view holds. */
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <map>
#include <memory>

#include "apiselect.h"
#include "test_shared_data_fixture.h"

namespace {

TEST_F(DownloadTest, ARangeIsMergedAndAnUnchangedSecondDownloadChangesNothing)
{
  Store(1, kDayStart + 600, 60, "Morning");
  Store(2, kDayStart + 1440 + 600, 60, "Next day");
  std::vector<VRX_Event *> objs;
  auto first = DownloadDay(kDay, kDay, &objs);
  ASSERT_EQ(1u, first.size());
  EXPECT_EQ(1u, first[0].first);
  EXPECT_EQ(0x1u, first[0].second);   // added
  EXPECT_EQ((U32)VRD_DATA_EVENTS, cache->FindModifications());
  objs[0]->AddReferences(kRefOneDayList);   // the view keeps it

  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  ASSERT_EQ(1u, notices.masks.size());
  EXPECT_EQ((U32)VRD_DATA_EVENTS, notices.masks[0]);
  EXPECT_EQ(0u, objs[0]->GetModificationCode());

  auto second = DownloadDay(kDay, kDay);
  ASSERT_EQ(1u, second.size());
  EXPECT_EQ(0u, second[0].second);
  EXPECT_EQ(0u, cache->FindModifications());
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(1u, notices.masks.size());   // nothing to tell

  // Both days: the second event is new, the first unchanged.
  auto both = DownloadDay(kDay, kDay + 1);
  ASSERT_EQ(2u, both.size());
  for (auto &p : both)
    EXPECT_EQ(p.first == 2 ? 0x1u : 0u, p.second) << p.first;
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(2u, notices.masks.size());
  EXPECT_EQ(1u, cache->CountOccurrences());   // the unheld one was collected

  objs[0]->DeleteReferences(kRefOneDayList);
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(0u, cache->CountOccurrences());
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(DownloadTest, AChangedInstanceIsMarkedWithItsFields)
{
  Store(1, kDayStart + 600, 60, "Morning");
  std::vector<VRX_Event *> objs;
  DownloadDay(kDay, kDay, &objs);
  ASSERT_EQ(1u, objs.size());
  objs[0]->AddReferences(kRefEventRect);
  cache->RefreshViews(nullptr, 0);

  Store(1, kDayStart + 630, 60, "Moved", LST_MODE_REPLACE);
  auto again = DownloadDay(kDay, kDay);
  ASSERT_EQ(1u, again.size());
  const U32 code = again[0].second;
  // Instance changed (title, time) and the attendance's own times with it.
  EXPECT_EQ(0x4u | 0x200u | 0x400u | 0x1000u | 0x8000u, code) << std::hex << code;
  EXPECT_EQ(600u, objs[0]->GetPreviousStartTime() - kDayStart);
  EXPECT_EQ(630u, objs[0]->GetStartTime() - kDayStart);
  cache->RefreshViews(nullptr, 0);
  EXPECT_EQ(2u, notices.masks.size());
  objs[0]->DeleteReferences(kRefEventRect);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(DownloadTest, ModificationWalkOncePerInstance)
{
  Store(1, kDayStart + 600, 60, "Morning");
  Store(2, kDayStart + 700, 60, "Later");
  DownloadDay(kDay, kDay);
  unsigned long code = 0;
  VRX_Event *ev = nullptr;
  int n = 0;
  for (ERRCODE rc = cache->GetFirstModification(&code, &ev, 0); rc == 0;
       rc = cache->GetNextModification(&code, &ev, 0)) {
    EXPECT_EQ(0x1u, code);
    n++;
  }
  EXPECT_EQ(2, n);

  // A second attendee of the first instance: one answer per instance.
  OVIAPI_Event e;
  OVIAPI_EventInstance in;
  OVIAPI_EventAttendance at;
  ev = nullptr;
  ASSERT_EQ(0u, cache->GetFirstModification(nullptr, &ev, 0));
  ev->Get(&e, &in, &at);
  at.xEvInstAttId.xItemId.ItemId = 301;
  VRX_Event *other = nullptr;
  ASSERT_EQ(0u, cache->AddOrUpdate(&e, &in, &at, &other, 0, 0));
  int all = 0, perInstance = 0;
  for (ERRCODE rc = cache->GetFirstModification(nullptr, &ev, 0); rc == 0;
       rc = cache->GetNextModification(nullptr, &ev, 0))
    all++;
  ERRCODE rc;
  for (rc = cache->GetFirstModification(nullptr, &ev, 1); rc == 0; rc = cache->GetNextModification(nullptr, &ev, 1))
    perInstance++;
  EXPECT_EQ(3, all);
  EXPECT_EQ(2, perInstance);
  EXPECT_EQ(86048u, rc);
}

TEST_F(DownloadTest, RefreshAfterAChangeAndAfterADeletion)
{
  Store(1, kDayStart + 600, 60, "Morning");
  std::vector<VRX_Event *> objs;
  DownloadDay(kDay, kDay, &objs);
  ASSERT_EQ(1u, objs.size());
  cache->RefreshViews(nullptr, 1);
  OVIAPI_xEvInstAttId att;
  objs[0]->Get(&att);

  // The attendee declines: the reply bit is recorded.
  OVIAPI_EventAttendance a;
  objs[0]->Get(&a);
  a.Attending = 0;
  ASSERT_EQ(0u, LST_AttendAddOrUpdate(s.db.GetSession(), LST_MODE_REPLACE, &a));
  ASSERT_EQ(0u, cache->Refresh(&att, 1));
  EXPECT_EQ(0x80000u | 0x8004u, objs[0]->GetModificationCode() & 0x8FFFFu);
  cache->RefreshViews(nullptr, 1);
  EXPECT_EQ(2u, notices.masks.size());   // the download's, then the change's

  // A deletion reported for the event marks it and lets it be collected.
  OVIAPI_xEvendId event = att.xEvInstId.xEventId;
  ASSERT_EQ(0u, cache->Refresh(&event, 2));
  EXPECT_EQ(0x60002u, objs[0]->GetModificationCode());
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(3u, notices.masks.size());
  EXPECT_EQ(0u, cache->CountOccurrences());
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(DownloadTest, InstanceReadsOfAnOccurrence)
{
  Store(1, kDayStart + 600, 60, "Morning");
  std::vector<VRX_Event *> objs;
  DownloadDay(kDay, kDay, &objs);
  ASSERT_EQ(1u, objs.size());
  VRX_Event *occ = objs[0];

  HLIST list = nullptr;
  ASSERT_EQ(0u, occ->GetAttendeeList(*cache, &list));
  U32 n = 0;
  MV_ListGetElemNum(list, &n);
  EXPECT_EQ(1u, n);
  MV_ListDestroy(&list);

  unsigned long size = 77;
  char *text = occ->GetComment(*cache, 1000, &size);
  EXPECT_STREQ("", text);
  EXPECT_TRUE(size == 77 || size == 0);
  free(text);

  int confirmed = 0, attending = 0;
  EXPECT_EQ(0u, occ->GetReplyStatus(*cache, confirmed, attending, nullptr));
  EXPECT_EQ(1, confirmed);
  EXPECT_EQ(1, attending);
  occ->GetAttendanceHolder()->mAttendance.Confirmed = 0;   // not answered yet
  occ->GetReplyStatus(*cache, confirmed, attending, nullptr);
  EXPECT_EQ(0, confirmed);
  EXPECT_EQ(0, attending);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(DownloadTest, AReplyIsWrittenAndMerged)
{
  Store(1, kDayStart + 600, 60, "Morning");
  std::vector<VRX_Event *> objs;
  DownloadDay(kDay, kDay, &objs);
  ASSERT_EQ(1u, objs.size());
  cache->RefreshViews(nullptr, 1);
  ASSERT_EQ(0u, objs[0]->SetReplyTo(*cache, 1, 0, 0, nullptr));
  EXPECT_EQ(0x80000u | 0x8004u, objs[0]->GetModificationCode() & 0x88004u);
  EXPECT_EQ(1u, notices.masks.size());   // not told yet
  // The store holds the reply.
  OVIAPI_xEvInstAttId att;
  objs[0]->Get(&att);
  OVIAPI_EventAttendance stored;
  s.db.LorR_EvInstAttGetById(&att, nullptr, nullptr, &stored);
  EXPECT_EQ(0, stored.Attending);
  EXPECT_EQ(0, hooks.errors);
}

/* Pages longer than one, whose attendances (in time order) run against the
** ids of their events and instances: each occurrence gets its own records. */
TEST_F(DownloadTest, AttendancesAgainstTheIdOrderMeetTheirOwnRecords)
{
  const U32 kEvents = 200;
  std::map<U32, std::pair<U32, U32>> stored;   // event id: start, creation time
  for (U32 n = 0; n < kEvents; n++) {
    creation = 5000 + n;
    const U32 start = kDayStart + (n / 50) * 1440 + 480 + (n % 50) * 10;
    Store(kEvents - n, start, 5, "Talk");
    stored[kEvents - n] = {start, creation};
  }
  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->Download(&s.store.owner, kDay, kDay + 3, &result, 0));
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev)) {
    const U32 event = id.xEvInstId.xEventId.EventId;
    auto it = stored.find(event);
    ASSERT_NE(stored.end(), it) << "event " << event << " twice or unknown";
    EXPECT_EQ(it->second.first, ev->GetStartTime()) << event;
    EXPECT_EQ(it->second.second, ev->GetEventHolder()->mEvent.CreationTime) << event;
    EXPECT_TRUE(EvInstIdxEqual(&id.xEvInstId, &ev->GetInstanceHolder()->mInstance.xEvInstId)) << event;
    stored.erase(it);
  }
  EXPECT_TRUE(stored.empty()) << stored.size() << " events not downloaded";
  MV_ListDestroy(&result);
  EXPECT_EQ(0, hooks.errors);
}

/* An attendance whose instance the page lacks ends the download with the
** look-up's code; what came before it is merged. */
TEST_F(DownloadTest, AnAttendanceWithoutItsInstanceEndsTheDownload)
{
  Store(7, kDayStart + 480, 30, "Before");
  BaseAccess *ba = s.db.GetSession();
  OVIAPI_Event e;
  memset(&e, 0, sizeof e);
  e.xEventId = EventId(3);
  e.xOwner = s.store.owner;
  e.xCreator = s.store.owner;
  ASSERT_EQ(0u, LST_EventAddOrUpdate(ba, LST_MODE_ADD, &e));
  OVIAPI_EventAttendance at;
  memset(&at, 0, sizeof at);
  at.xEvInstAttId.xEvInstId = InstanceId(3);
  at.xEvInstAttId.xItemId = s.store.owner;
  at.StartTime = kDayStart + 600;
  at.Duration = 30;
  at.Attending = 1;
  ASSERT_EQ(0u, LST_AttendAddOrUpdate(ba, LST_MODE_ADD, &at));

  HLIST result = nullptr;
  EXPECT_EQ((ERRCODE)MV_LIST_ENOT_FOUND, cache->Download(&s.store.owner, kDay, kDay, &result, 0));
  EXPECT_EQ(1, hooks.errors);
  EXPECT_EQ(std::vector<U32>{7}, EventIds(result));
}

/* A download of several pages into an empty cache, into the filled cache,
** and into a cache holding part of the range, with a colleague attending
** every other event: each lists the owner's occurrences in the store's
** order, each with its own records; the filled cache hands back the
** same objects unmarked, the partial one keeps what it held and adds the
** rest, and a change in the store marks its occurrence only. */
TEST_F(DownloadTest, DownloadsOfManyPagesListTheOccurrencesInTheStoresOrder)
{
  const U32 kEvents = 400, kDays = 8;
  std::vector<U32> starts(kEvents + 1);
  for (U32 n = 1; n <= kEvents; n++) {
    // ids against the time order: consecutive ids on different days, later
    // ids earlier in their day
    const U32 day = n * 37 % kDays, minute = 420 + (kEvents / kDays - n / kDays) * 15;
    starts[n] = kDayStart + day * 1440 + minute;
    Store(n, starts[n], 10, "Review");
    if (n % 2)
      StoreAttendee(n, 301);
  }
  // the store's own order of the owner's attendances, which a download
  // keeps
  auto storeOrder = [&](U16 first, U16 last) {
    std::vector<U32> ids;
    HLIST items = OwnerList();
    U32 set = 0, count = 0;
    EXPECT_EQ(0u, AttendSelectByReminders(session, 0, 0, 0, 0, (first - 1) * 1440u, last * 1440u - 1, 0, 0, items,
                                          &set, &count));
    for (U32 step = 1, pages = 0; pages < kEvents; step = 2, pages++) {
      HLIST ev = nullptr, in = nullptr, at = nullptr;
      U8 end = 0;
      const ERRCODE rc = AttendEnum(session, step, 0, set, 75, &ev, &in, &at, &end);
      EXPECT_EQ(0u, rc);
      OVIAPI_xEvInstAttId id;
      for (ERRCODE w = MV_ListGetFirst(at, &id, nullptr); w == 0; w = MV_ListGetNext(at, &id, nullptr))
        ids.push_back(id.xEvInstId.xEventId.EventId);
      for (HLIST *l : {&ev, &in, &at})
        if (*l)
          MV_ListDestroy(l);
      if (end || rc)
        break;
    }
    SetDeleteById(session, 0, set);
    MV_ListDestroy(&items);
    return ids;
  };
  const std::vector<U32> inStore = storeOrder(kDay, kDay + kDays - 1);
  ASSERT_EQ(kEvents, inStore.size());

  struct Listed {
    std::vector<U32> ids;
    std::vector<VRX_Event *> objects;
    std::vector<U32> codes;
  };
  auto download = [&](U16 first, U16 last) {
    Listed l;
    HLIST result = nullptr;
    EXPECT_EQ(0u, cache->Download(&s.store.owner, first, last, &result, 0));
    OVIAPI_xEvInstAttId id;
    VRX_Event *ev = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev)) {
      const U32 n = id.xEvInstId.xEventId.EventId;
      l.ids.push_back(n);
      l.objects.push_back(ev);
      l.codes.push_back(ev->GetModificationCode());
      EXPECT_TRUE(n >= 1 && n <= kEvents && ev->GetStartTime() == starts[n]) << n;
      EXPECT_EQ(n, ev->GetEventHolder()->mEvent.xEventId.EventId);
      EXPECT_TRUE(EvInstIdxEqual(&id.xEvInstId, &ev->GetInstanceHolder()->mInstance.xEvInstId)) << n;
      EXPECT_TRUE(EvInstAttIdxEqual(&id, &ev->GetAttendanceHolder()->mAttendance.xEvInstAttId)) << n;
    }
    MV_ListDestroy(&result);
    return l;
  };
  auto hold = [](const Listed &l) {
    for (VRX_Event *ev : l.objects)
      ev->AddReferences(kRefOneDayList);
  };

  // part of the range first: days 2 to 4
  Listed part = download(kDay + 2, kDay + 4);
  EXPECT_EQ(storeOrder(kDay + 2, kDay + 4), part.ids);
  EXPECT_EQ(kEvents * 3 / kDays, part.ids.size());
  hold(part);
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));

  Listed all = download(kDay, kDay + kDays - 1);
  EXPECT_EQ(inStore, all.ids);
  std::map<U32, VRX_Event *> held;
  for (size_t k = 0; k < part.ids.size(); k++)
    held[part.ids[k]] = part.objects[k];
  for (size_t k = 0; k < all.ids.size(); k++) {
    auto it = held.find(all.ids[k]);
    if (it != held.end()) {
      EXPECT_EQ(it->second, all.objects[k]) << all.ids[k];
      EXPECT_EQ(0u, all.codes[k]) << all.ids[k];
    } else {
      EXPECT_EQ(0x1u, all.codes[k]) << all.ids[k];   // added
    }
  }
  hold(all);
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(kEvents, cache->CountOccurrences());

  Listed again = download(kDay, kDay + kDays - 1);
  EXPECT_EQ(all.ids, again.ids);
  EXPECT_EQ(all.objects, again.objects);
  EXPECT_EQ(std::vector<U32>(kEvents, 0), again.codes);
  EXPECT_EQ(0u, cache->FindModifications());

  // one instance's title changed in the store
  const U32 changed = inStore[kEvents / 2];
  OVIAPI_EventInstance in;
  OVIAPI_xInstanceId inst = InstanceId(changed);
  ASSERT_EQ(0u, LST_EventInstanceRecGetById(s.db.GetSession(), &inst, &in));
  strcpy(in.Title, "Review moved on");
  ASSERT_EQ(0u, LST_InstanceAddOrUpdate(s.db.GetSession(), LST_MODE_REPLACE, &in));
  Listed third = download(kDay, kDay + kDays - 1);
  EXPECT_EQ(all.objects, third.objects);
  for (size_t k = 0; k < third.ids.size(); k++)
    EXPECT_EQ(third.ids[k] == changed, third.codes[k] != 0) << third.ids[k];
  ASSERT_EQ(inStore, third.ids);
  EXPECT_STREQ("Review moved on", third.objects[kEvents / 2]->GetInstanceHolder()->mInstance.Title);

  for (const Listed *l : {&part, &all})
    for (VRX_Event *ev : l->objects)
      ev->DeleteReferences(kRefOneDayList);
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(0u, cache->CountOccurrences());
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace

namespace {

/* The ids of a map of occurrences, in its order. */
std::vector<OVIAPI_xEvInstAttId> IdsOf(VRX_XEventMap &map)
{
  std::vector<OVIAPI_xEvInstAttId> ids;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  for (bool ok = map.GetFirst(id, ev); ok; ok = map.GetNext(id, ev)) ids.push_back(id);
  return ids;
}

}  // namespace

/* A new read of the days no longer gives what the store deleted or moved
** off them: each is read again by itself; the deleted one is marked
** deleted (the views drop it), the moved one is merged with its new time,
** and what stays or lies off the days read is left alone. */
TEST_F(DownloadTest, WhatANewReadOfTheDaysNoLongerGivesIsReadAgainByItself)
{
  Store(1, kDayStart + 600, 60, "Deleted");
  Store(2, kDayStart + 700, 60, "Moved");
  Store(3, kDayStart + 800, 60, "Stays");
  Store(4, kDayStart + 2 * 1440 + 600, 60, "Another day");
  VRX_XEventMap first;
  ASSERT_EQ(0u, cache->Download(s.store.owner, kDay, kDay + 2, first, 0));
  const std::vector<OVIAPI_xEvInstAttId> before = IdsOf(first);
  ASSERT_EQ(4u, before.size());
  std::map<U32, VRX_Event *> byEvent;
  for (OVIAPI_xEvInstAttId id : before) {
    VRX_Event *ev = nullptr;
    first.Get(id, ev);
    byEvent[id.xEvInstId.xEventId.EventId] = ev;
  }
  cache->RefreshViews(nullptr, 1);   // the download's codes told and cleared

  OVIAPI_xEvendId gone = EventId(1);
  ASSERT_EQ(0u, LST_EventDeleteById(s.db.GetSession(), 0, &gone, nullptr, nullptr));
  Store(2, kDayStart + 5 * 1440 + 700, 60, "Moved", LST_MODE_REPLACE);
  VRX_XEventMap after;
  ASSERT_EQ(0u, cache->Download(s.store.owner, kDay, kDay, after, 0));
  ASSERT_EQ(1u, after.GetSize());
  ASSERT_EQ(0u, cache->RereadMissing(before, after, kDay, kDay));

  EXPECT_EQ(0x2u, byEvent[1]->GetModificationCode()) << "deleted";
  EXPECT_NE(0u, byEvent[2]->GetModificationCode() & VRX_MOD_TIME_CHANGED) << "moved";
  EXPECT_EQ(0u, byEvent[2]->GetModificationCode() & 0x2u);
  EXPECT_EQ(kDayStart + 5 * 1440 + 700, byEvent[2]->GetStartTime());
  EXPECT_EQ(0u, byEvent[3]->GetModificationCode()) << "read again with the days";
  EXPECT_EQ(0u, byEvent[4]->GetModificationCode()) << "off the days read";
  EXPECT_EQ(0, hooks.errors);
  // the views are told of the deletion and the move
  const size_t told = notices.masks.size();
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 1));
  EXPECT_EQ(told + 1, notices.masks.size());
}
