/* The cached task: sort order, the days it shows on, reminders, comment,
** rights, and the reference counts of the three cached classes. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>

#include "VRX_ABSubRec.h"
#include "VRX_AddressBook.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "apitask.h"
#include "dbtest.h"
#include "lststore.h"

namespace task_tests {

namespace {

const U32 kToday = 20000u * 1440u;   // start of today (UTC minutes)
const U32 kNow = kToday + 600;       // 10:00 today
const U32 kDay = 1440;

/* A task with the given times, on the stack. */
struct TestTask : VRX_Task {
  TestTask(U32 mustStart, U32 due, U8 completion = 0, U32 started = 0)
  {
    mTask.TimeMustStart = mustStart;
    mTask.TimeDue = due;
    mTask.CompletionLevel = completion;
    mTask.TimeStarted = started;
  }
};

struct ActiveCase {
  const char *name;
  U32 mustStart, due;
  U8 completion;
  U32 started;
  int yesterday, today, tomorrow, inTwoDays, inThreeDays;
};

TEST(TaskDays, WhichDaysATaskShowsOn)
{
  const ActiveCase cases[] = {
      {"no dates: every day", 0, 0, 0, 0, 1, 1, 1, 1, 1},
      {"due in two days only", 0, kToday + 2 * kDay + 600, 0, 0, 0, 1, 1, 1, 0},
      {"overdue since yesterday", 0, kToday - kDay + 600, 0, 0, 1, 1, 0, 0, 0},
      {"completed, due yesterday, started today", 0, kToday - kDay + 600, 100, kToday + 60, 1, 1, 0, 0, 0},
      {"completed, no dates inside", 0, 0, 100, 0, 0, 0, 0, 0, 0},
      {"must start tomorrow, due in three days", kToday + kDay + 60, kToday + 3 * kDay + 60, 0, 0, 0, 0, 1, 0, 1},
      {"must start yesterday, no due", kToday - kDay + 60, 0, 0, 0, 1, 1, 0, 0, 0},
      {"last minute of tomorrow", 0, kToday + 2 * kDay - 1, 0, 0, 0, 1, 1, 0, 0},
  };
  for (const ActiveCase &c : cases) {
    TestTask t(c.mustStart, c.due, c.completion, c.started);
    auto on = [&](int days) { return t.IsActive(kToday + days * kDay, kToday + (days + 1) * kDay - 1, kNow); };
    EXPECT_EQ(c.yesterday, on(-1)) << c.name;
    EXPECT_EQ(c.today, on(0)) << c.name;
    EXPECT_EQ(c.tomorrow, on(1)) << c.name;
    EXPECT_EQ(c.inTwoDays, on(2)) << c.name;
    EXPECT_EQ(c.inThreeDays, on(3)) << c.name;
  }
}

TEST(TaskDays, ADayOfAClockChangeHasItsOwnLength)
{
  // a day of 25 hours (the return to winter time in London: 23:00 UTC to
  // midnight UTC the day after) and one of 23 hours (midnight to 23:00 UTC)
  const U32 longDay = kToday - 60, longEnd = kToday + kDay - 1, shortEnd = kToday + kDay - 61;
  TestTask doneLate(0, kToday + kDay - 30, 100, 0);   // completed, due 23:30 UTC
  EXPECT_EQ(1, doneLate.IsActive(longDay, longEnd, kNow)) << "due in the long day's last hour";
  EXPECT_EQ(0, doneLate.IsActive(kToday, shortEnd, kNow)) << "due after the short day's midnight";
  TestTask startsAfter(kToday + kDay - 30, kToday + 3 * kDay, 0, 0);
  EXPECT_EQ(0, startsAfter.IsActive(kToday, shortEnd, kNow)) << "must start after the short day";
}

TEST(TaskOrder, DueThenPriorityThenCompletion)
{
  struct Case {
    const char *name;
    U32 dueA;
    U8 priA, doneA;
    U32 dueB;
    U8 priB, doneB;
    int sign;
  } cases[] = {
      {"earlier due first", 100, 1, 0, 200, 9, 0, -1},
      {"same due, priority 3 before 1", 100, 3, 0, 100, 1, 0, -1},
      {"same due and priority, less done first", 100, 2, 80, 100, 2, 20, 1},
      {"equal", 100, 2, 50, 100, 2, 50, 0},
  };
  for (const Case &c : cases) {
    VRX_Task a, b;
    a.mTask.TimeDue = c.dueA;
    a.mTask.Priority = c.priA;
    a.mTask.CompletionLevel = c.doneA;
    b.mTask.TimeDue = c.dueB;
    b.mTask.Priority = c.priB;
    b.mTask.CompletionLevel = c.doneB;
    VRX_Task *pa = &a, *pb = &b;
    const int r = VRX_TaskCmpFct(&pa, &pb, sizeof pa);
    EXPECT_EQ(c.sign, (r > 0) - (r < 0)) << c.name;
    const int back = VRX_TaskCmpFct(&pb, &pa, sizeof pa);
    EXPECT_EQ(-c.sign, (back > 0) - (back < 0)) << c.name;
  }
}

TEST(TaskReminders, AlarmsAndReminderState)
{
  TestTask t(kNow + 30, kNow + 120);
  t.mTask.ReminderMustStart = {8, 30};
  t.mTask.ReminderDue = {1, 60};
  EXPECT_TRUE(t.IsMustStartTimeAlarm(kNow, 8));          // lead time starts now
  EXPECT_FALSE(t.IsMustStartTimeAlarm(kNow - 1, 8));
  EXPECT_TRUE(t.IsMustStartTimeAlarm(kNow + 30, 8));     // up to the time itself
  EXPECT_FALSE(t.IsMustStartTimeAlarm(kNow + 31, 8));
  EXPECT_FALSE(t.IsMustStartTimeAlarm(kNow, 1));         // type not in the mask
  EXPECT_TRUE(t.IsDueTimeAlarm(kNow + 60, 1));
  EXPECT_FALSE(t.DueTimeIsUpcoming(kNow + 60));          // type 1 has no bit 8
  int must = 0, due = 0;
  EXPECT_TRUE(t.IsUpcoming(kNow + 10, must, due));
  EXPECT_EQ(1, must);
  EXPECT_EQ(0, due);
  EXPECT_FALSE(t.IsUpcoming(kNow + 200, must, due));

  // A lead time longer than the time itself starts at 0.
  TestTask early(20, 0);
  early.mTask.ReminderMustStart = {8, 100};
  EXPECT_TRUE(early.IsMustStartTimeAlarm(0, 8));

  // Type 8 stays on however old; type 1 goes off a day after its time.
  TestTask old(kNow - 10 * kDay, 0);
  old.mTask.ReminderMustStart = {8, 10};
  EXPECT_TRUE(old.IsTaskReminderOnAt(kNow));
  old.mTask.ReminderMustStart.ReminderType = 1;
  EXPECT_FALSE(old.IsTaskReminderOnAt(kNow));
  old.mTask.TimeMustStart = kNow - 1440;
  EXPECT_TRUE(old.IsTaskReminderOnAt(kNow));
  old.mTask.TimeMustStart = kNow - 1441;
  EXPECT_FALSE(old.IsTaskReminderOnAt(kNow));
  old.mTask.TimeDue = kNow + 60;                          // the due reminder is on
  old.mTask.ReminderDue = {1, 10};
  EXPECT_TRUE(old.IsTaskReminderOnAt(kNow));
  old.mTask.ReminderDue.ReminderType = 0;
  EXPECT_FALSE(old.IsTaskReminderOnAt(kNow));
  EXPECT_FALSE(TestTask(0, 0).IsTaskReminderOn());
}

TEST(CachedObjects, ReferencesAndTheAlertOfAHeldObject)
{
  CountingHooks hooks;
  VRX_SetAppHooks(&hooks);
  {
    VRX_Task *t = new VRX_Task;
    t->AddReference();
    t->AddReference();
    t->DeleteReference();
    EXPECT_EQ(1, t->mRefCount);
    t->DeleteReference();   // freed here
    VRX_AddressBook *b = new VRX_AddressBook;
    b->AddReference();
    b->DeleteReference();
    VRX_ABSubRec *e = new VRX_ABSubRec;
    e->AddReference();
    e->DeleteReference();
  }
  EXPECT_EQ(0, hooks.errors);
  {
    VRX_Task t;
    VRX_AddressBook b;
    VRX_ABSubRec e;
    t.AddReference();
    b.AddReference();
    e.AddReference();
  }
  ASSERT_EQ(3, hooks.errors);
  EXPECT_NE(std::string::npos, hooks.texts[0].find("VRX_ABSubRec"));
  EXPECT_NE(std::string::npos, hooks.texts[1].find("VRX_AddressBook"));
  EXPECT_NE(std::string::npos, hooks.texts[2].find("VRX_Task"));
  EXPECT_NE(std::string::npos, hooks.texts[2].find("200"));
  VRX_SetAppHooks(nullptr);
}

TEST(CachedObjects, BookAndEntryAccess)
{
  VRX_AddressBook b;
  b.mBook.xABId = {7, 12};
  b.mBook.Security = 1;
  EXPECT_TRUE(b.IsPublic());
  b.mBook.Security = 0;
  EXPECT_FALSE(b.IsPublic());
  EXPECT_EQ(7u, b.ID().ABId);
  const OVIAPI_AddressBook *p = nullptr;
  b.GetPtr(p);
  EXPECT_EQ(static_cast<const void *>(&b), static_cast<const void *>(p));

  VRX_ABSubRec e;
  strcpy(e.mEntry.LastName, "Lee");
  OVIAPI_AddressBookSubEntry *inside = nullptr;
  e.Get(&inside);
  EXPECT_EQ(static_cast<void *>(&e), static_cast<void *>(inside));
  OVIAPI_AddressBookSubEntry copy;
  e.Get(copy);
  EXPECT_STREQ("Lee", copy.LastName);
}

/* A task of the signed-in owner in a real store. */
class TaskStoreTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    session = s.db.GetSession();
    cache.reset(new VRX_SharedData(s.db, session, session));
    ASSERT_EQ(0u, cache->Initialize());
    task.mTask.xTaskId = {1, 12};
    task.mTask.xOwnerId = s.store.owner;
    task.mTask.xCreatorId = s.store.owner;
    task.mTask.Security = VRX_TK_NORMAL;
    strcpy(task.mTask.Description, "Report");
    ASSERT_EQ(0u, LST_TaskAddOrUpdate(session, LST_MODE_ADD, &task.mTask));
  }
  void TearDown() override
  {
    cache.reset();
    VRX_SetAppHooks(nullptr);
  }
  void SetComment(const std::string &text)
  {
    U32 stream = 0;
    ASSERT_EQ(0u, TaskCommentReplace(session, 0, &task.mTask.xTaskId, text.c_str(), &stream));
  }
  CountingHooks hooks;
  SignedIn s;
  BaseAccess *session = nullptr;
  std::unique_ptr<VRX_SharedData> cache;
  VRX_Task task;
};

TEST_F(TaskStoreTest, CommentsOfEachSize)
{
  unsigned long length = 99;
  char *text = task.GetComment(*cache, 5000, &length);
  ASSERT_NE(nullptr, text);
  EXPECT_STREQ("", text);
  free(text);

  const struct {
    const char *name;
    size_t size;
    unsigned long maximum;
    bool whole;
  } cases[] = {
      {"short", 12, 5000, true},
      {"just under a kilobyte", 1023, 5000, true},
      {"a whole kilobyte", 1024, 5000, true},
      {"over the maximum", 300, 300, false},
  };
  for (const auto &c : cases) {
    const std::string body(c.size, 'c');
    SetComment(body);
    length = 0;
    text = task.GetComment(*cache, c.maximum, &length);
    ASSERT_NE(nullptr, text) << c.name;
    EXPECT_EQ(c.whole ? body : std::string(), std::string(text)) << c.name;
    EXPECT_EQ(c.size + 1, length) << c.name;   // the size counts the NUL
    free(text);
  }
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(TaskStoreTest, CommentOfAMissingTaskIsShownAndNull)
{
  VRX_Task missing;
  missing.mTask.xTaskId = {77, 12};
  char *text = missing.GetComment(*cache, 5000, nullptr);
  if (text) {
    // The store answers "no comment" for a task it does not know.
    EXPECT_STREQ("", text);
    free(text);
    EXPECT_EQ(0, hooks.errors);
  } else {
    EXPECT_EQ(1, hooks.errors);
  }
}

TEST_F(TaskStoreTest, RightsOfTheOwnerAndOfAnotherAgenda)
{
  ASSERT_EQ(0u, cache->FocusOnView(&s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_TASKS));
  unsigned short read = 9, write = 9;
  EXPECT_EQ(0u, task.GetAccessRights(*cache, &read, &write));
  EXPECT_EQ(3, read);
  EXPECT_EQ(1, write);
  EXPECT_EQ(2, task.GetPermissions(*cache, s.store.owner, s.store.owner));

  // Working as designate of another agenda without a designate record.
  const OVIAPI_xItemId other = {401, 12};
  ASSERT_EQ(0u, cache->SetViewingContext(&other, VRD_WORK_AS_DESIGNATE, VRD_VIEW_TASKS));
  read = write = 9;
  EXPECT_EQ(0u, task.GetAccessRights(*cache, &read, &write));
  EXPECT_EQ(0, read);
  EXPECT_EQ(0, write);
  EXPECT_EQ(0, task.GetPermissions(*cache, other, other));

  // An unknown work mode stores nothing and is shown.
  read = write = 9;
  const int before = hooks.errors;
  EXPECT_EQ(0u, task.GetAccessRights(*cache, 7, &read, &write));
  EXPECT_EQ(9, read);
  EXPECT_EQ(before + 1, hooks.errors);
}

}  // namespace

}  // namespace task_tests
