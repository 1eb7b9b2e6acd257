/* Downloads from a signed-in local store into the item cache: merge codes,
** one notice per refresh, collection of what no view holds. */
#include <gtest/gtest.h>

#include <string.h>

#include <map>
#include <memory>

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

}  // namespace
