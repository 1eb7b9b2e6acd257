/* Task downloads into the item cache from a signed-in local store. */
#include "test_shared_data_fixture.h"

#include <algorithm>

#include "VRX_DateAndTime.h"
#include "VRX_IdMaps.h"
#include "VRX_Task.h"

namespace {

class TaskDownloadTest : public DownloadTest {
protected:
  void SetUp() override
  {
    DownloadTest::SetUp();
    today = GetTodayStartTime();
    day = (U16)(today / 1440 + 1);   // UCT: local days are UTC days
  }
  OVIAPI_Task &Add(U32 number, U32 mustStart, U32 due, U8 completion = 0, U16 owner = 300)
  {
    OVIAPI_Task &t = tasks[number];
    memset(&t, 0, sizeof t);
    t.xTaskId = {number, 12};
    t.xOwnerId = {owner, 12};
    t.xCreatorId = t.xOwnerId;
    t.Flags = 1;
    t.CompletionWeight = 1;
    snprintf(t.Description, sizeof t.Description, "Task %u", (unsigned)number);
    t.TimeMustStart = mustStart;
    t.TimeDue = due;
    t.CompletionLevel = completion;
    return t;
  }
  void Write(U32 number) { ASSERT_EQ(0u, LST_TaskAddOrUpdate(session, LST_MODE_ADD, &tasks[number])); }
  static std::vector<U32> Ids(HLIST &result)
  {
    std::vector<U32> ids;
    OVIAPI_xTaskId id;
    VRX_Task *t = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &id, &t); rc == 0; rc = MV_ListGetNext(result, &id, &t))
      ids.push_back(id.TaskId);
    if (result)
      MV_ListDestroy(&result);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  U32 today = 0;
  U16 day = 0;
  OVIAPI_Task tasks[12];
};

TEST_F(TaskDownloadTest, TheTasksOfADay)
{
  Add(1, 0, today + 600);                        // due today
  Add(2, 0, today + 3 * 1440 + 600);             // due in three days
  Add(3, 0, today - 2 * 1440 + 600);             // overdue
  Add(4, 0, today - 5 * 1440, 100);              // done long ago
  Add(5, 0, today + 600, 0, 301);                // another owner's
  Add(6, today + 2 * 1440, today + 4 * 1440);    // starts the day after tomorrow
  for (U32 n = 1; n <= 6; n++)
    Write(n);

  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->DownloadTasks(&s.store.owner, day, day, day, &result, 0));
  EXPECT_EQ((std::vector<U32>{1, 2, 3}), Ids(result));
  ASSERT_EQ(0u, cache->DownloadTasks(&s.store.owner, (U16)(day + 1), day, &result, 0));
  EXPECT_EQ((std::vector<U32>{2}), Ids(result));
  ASSERT_EQ(0u, cache->DownloadTasks(&s.store.owner, (U16)(day + 2), (U16)(day + 2), day, &result, 0));
  EXPECT_EQ((std::vector<U32>{2, 6}), Ids(result));

  // Every merged task waits as added; an unchanged second download marks
  // nothing; one notice per refresh.
  EXPECT_EQ((U32)VRD_DATA_TASKS, cache->FindModifications());
  VRX_XTaskMap map;
  ASSERT_EQ(0u, cache->DownloadTasks(s.store.owner, day, day, map, 0));
  ASSERT_EQ(3u, map.GetSize());
  OVIAPI_xTaskId id;
  VRX_Task *held = nullptr;
  std::vector<VRX_Task *> views;   // the view holds what it shows
  for (bool more = map.GetFirst(id, held); more; more = map.GetNext(id, held)) {
    held->AddReference();
    views.push_back(held);
  }
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(1u, notices.masks.size());
  EXPECT_EQ(0u, held->mModification);
  ASSERT_EQ(0u, cache->DownloadTasks(&s.store.owner, day, day, day, &result, 0));
  EXPECT_EQ(3u, Ids(result).size());
  EXPECT_EQ(0u, cache->FindModifications());
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(1u, notices.masks.size());
  // Only the tasks a view holds are left.
  VRX_Task *t = nullptr;
  OVIAPI_xTaskId other = {6, 12};
  EXPECT_EQ(86160u, cache->Get(&t, &other));
  EXPECT_EQ(0u, cache->Get(&t, &views[0]->mTask.xTaskId));
  for (VRX_Task *v : views)
    v->DeleteReference();
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(86160u, cache->Get(&t, &tasks[1].xTaskId));
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(TaskDownloadTest, OwnerCompletionAndLinkSelections)
{
  Add(1, 0, today + 600);
  Add(2, 0, today + 700, 100);
  Add(3, 0, today + 800, 40);
  Add(4, 0, today + 600, 0, 301);
  Store(7, today + 900, 60, "Review");
  OVIAPI_Task &linked = Add(5, 0, today + 900);
  linked.xEvInstAttId.xEvInstId = InstanceId(7);
  linked.xEvInstAttId.xItemId = s.store.owner;
  for (U32 n = 1; n <= 5; n++)
    Write(n);

  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->DownloadAllTasks(&s.store.owner, &result));
  EXPECT_EQ((std::vector<U32>{1, 2, 3, 5}), Ids(result));
  ASSERT_EQ(0u, cache->DownloadCompletedTasks(&s.store.owner, &result));
  EXPECT_EQ((std::vector<U32>{2}), Ids(result));
  ASSERT_EQ(0u, cache->DownloadUncompletedTasks(&s.store.owner, &result));
  EXPECT_EQ((std::vector<U32>{1, 3, 5}), Ids(result));
  OVIAPI_xEvInstAttId att = linked.xEvInstAttId;
  ASSERT_EQ(0u, cache->DownloadLinkedTasks(&att, &result));
  EXPECT_EQ((std::vector<U32>{5}), Ids(result));

  // A server before A.02.53 has no extended selection: empty lists.
  s.db.SetOnline(1);
  s.db.SetServerVersion("A.02.52");
  const ERRCODE rc = cache->DownloadAllTasks(&s.store.owner, &result);
  const ERRCODE day1 = cache->DownloadTasks(&s.store.owner, day, day, &result, 0);
  s.db.SetOnline(0);
  EXPECT_EQ(0u, rc);
  EXPECT_EQ(0u, day1);
  ASSERT_NE(nullptr, result);
  EXPECT_EQ((std::vector<U32>{}), Ids(result));
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(TaskDownloadTest, Reminders)
{
  OVIAPI_Task &a = Add(1, today + 1440 + 540, today + 3 * 1440);   // must start tomorrow 09:00
  a.ReminderMustStart = {8, 30};
  OVIAPI_Task &b = Add(2, 0, today + 3 * 1440 + 600);               // due in three days
  b.ReminderDue = {8, 60};
  Add(3, 0, today + 1440 + 600);                                    // no reminder
  OVIAPI_Task &c = Add(4, today + 1440 + 600, today + 4 * 1440);   // must start tomorrow 10:00
  c.ReminderMustStart = {1, 30};                                    // not a popup
  OVIAPI_Task &d = Add(5, 0, today + 3 * 1440 + 720);
  d.ReminderDue = {1, 60};
  for (U32 n = 1; n <= 5; n++)
    Write(n);

  HLIST result = nullptr;
  ASSERT_EQ(0u, cache->DownloadUpcomingTasks(&s.store.owner, day, &result));
  EXPECT_EQ((std::vector<U32>{}), Ids(result));
  // The local store counts any reminder set as upcoming; the reminder
  // view tells popups from the others itself.
  ASSERT_EQ(0u, cache->DownloadUpcomingTasks(&s.store.owner, (U16)(day + 1), &result));
  EXPECT_EQ((std::vector<U32>{1, 4}), Ids(result));
  VRX_XTaskMap map;
  ASSERT_EQ(0u, cache->DownloadUpcomingTasks(s.store.owner, (U16)(day + 3), map));
  EXPECT_EQ(4u, map.GetSize());

  // The day download with flags 1 adds the next day's reminders.
  ASSERT_EQ(0u, cache->DownloadTasks(&s.store.owner, day, day, day, &result, 1));
  const std::vector<U32> withNext = Ids(result);
  EXPECT_TRUE(std::find(withNext.begin(), withNext.end(), 1u) != withNext.end());

  // Reminders other than popups.
  ASSERT_EQ(0u, cache->DownloadTasksWithReminderOn(&s.store.owner, today + 3 * 1440 + 700, 0, &result));
  EXPECT_EQ((std::vector<U32>{4, 5}), Ids(result));
  ASSERT_EQ(0u, cache->DownloadTasksWithReminderOn(&s.store.owner, today + 3 * 1440 + 620, 0, &result));
  EXPECT_EQ((std::vector<U32>{4}), Ids(result));
  ASSERT_EQ(0u, cache->DownloadTasksWithReminderOn(&s.store.owner, today + 3 * 1440 + 800, 60, &result));
  EXPECT_EQ((std::vector<U32>{4}), Ids(result));   // the other was due before the lead
  ASSERT_EQ(0u, cache->DownloadTasksWithReminderOn(&s.store.owner, today + 1440 + 500, 0, &result));
  EXPECT_EQ((std::vector<U32>{}), Ids(result));
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace
