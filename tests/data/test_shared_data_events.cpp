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
