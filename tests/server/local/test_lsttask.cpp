/* Off-line task calls and task selection. */
#include "evstore_fixture.h"

#include "lsttask.h"
#include "lsttasksel.h"
#include "lstevsel.h"

namespace {

using namespace evstore;

class TaskCalls : public EvStore {
protected:
  static OVIAPI_Task NewTask(const char *text = "Report")
  {
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    strcpy(t.Description, text);
    return t;
  }
  OVIAPI_xTaskId CreateTask(OVIAPI_Task t)
  {
    OVIAPI_xTaskId id;
    EXPECT_EQ(LST_TaskCreate(&s, 0, &t, &id), 0u);
    return id;
  }
  OVIAPI_Task Stored(const OVIAPI_xTaskId &id)
  {
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    EXPECT_EQ(LST_TaskGetById(&s, 0, &id, &t), 0u);
    return t;
  }
  U32 TaskOp(const OVIAPI_xTaskId &id)
  {
    LST_QAPI_TASK q;
    return LST_QAPI_TaskGet(&s, 0, &id, &q) ? 0 : q.OpCode;
  }
  /* Bob's task, stored as a download leaves it. */
  OVIAPI_xTaskId BobsTask()
  {
    OVIAPI_Task t = NewTask("Bob's");
    TaskIdxSet(&t.xTaskId, kNode, 555);
    t.xOwnerId = Item(kBob);
    EXPECT_EQ(LST_TaskAddOrUpdate(&s, 2, &t), 0u);
    return t.xTaskId;
  }
};

TEST_F(TaskCalls, CreateFillsTheCreationFields)
{
  OVIAPI_Task t = NewTask();
  t.Flags = 0x301;
  t.NotifyType = 7;             /* creation sets it to 1 */
  t.xCreatorId = Item(kAnn);
  t.Comment = 99;
  OVIAPI_xTaskId id;
  ASSERT_EQ(LST_TaskCreate(&s, 0, &t, &id), 0u);
  EXPECT_EQ(TaskIdxCmp(&id, &t.xTaskId), 0);
  EXPECT_NE(id.TaskId, 0u);
  EXPECT_EQ(id.NodeId, kNode);
  OVIAPI_Task st = Stored(id);
  EXPECT_EQ(st.xOwnerId.ItemId, kMe);
  EXPECT_EQ(st.xCreatorId.ItemId, kAnn) << "the caller's creator stays";
  EXPECT_EQ(st.OwnerStatus, 3u);
  EXPECT_EQ(st.NotifyType, 1);
  EXPECT_EQ(st.Comment, 0u);
  EXPECT_EQ(st.Flags, 1u);
  U32 stamp = 0;
  LST_TimeStampGetCurrent(&s, 0, &stamp);
  EXPECT_LE(st.TimeCreated, stamp / 60);
  EXPECT_GE(st.TimeCreated + 2, stamp / 60) << "minutes, not seconds";
  EXPECT_EQ(TaskOp(id), 0x10000u);
  OVIAPI_xTaskId other = CreateTask(NewTask("Second"));
  EXPECT_NE(other.TaskId, id.TaskId);
}

struct ShapeCase {
  const char *name;
  U8 subTasks;
  bool parent;
  bool project;
  ERRCODE code;
};

/* Cases are printed by their names, never as raw bytes with their padding. */
void PrintTo(const ShapeCase &c, std::ostream *os) { *os << c.name; }

class TaskShape : public TaskCalls, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TaskShape, CreateUpdateAndDeleteAgree)
{
  const ShapeCase &c = GetParam();
  OVIAPI_Task t = NewTask();
  t.NumSubTasks = c.subTasks;
  if (c.parent) TaskIdxSet(&t.xParentTaskId, kNode, 42);
  if (c.project) t.xProjectId.ProjectId = 5;
  EXPECT_EQ(ls_TaskShapeCheck(&t), c.code);
  OVIAPI_xTaskId id;
  OVIAPI_Task copy = t;
  EXPECT_EQ(LST_TaskCreate(&s, 0, &copy, &id), c.code);
  /* a stored task of that shape */
  TaskIdxSet(&t.xTaskId, kNode, 777);
  t.xOwnerId = Item(kMe);
  ASSERT_EQ(LST_TaskAddOrUpdate(&s, 2, &t), 0u);
  EXPECT_EQ(LST_TaskUpdate(&s, 0, &t), c.code);
  EXPECT_EQ(LST_TaskDeleteById(&s, 0, &t.xTaskId), c.code);
}

INSTANTIATE_TEST_SUITE_P(Task, TaskShape,
                         ::testing::Values(ShapeCase{"Plain", 0, false, false, 0},
                                           ShapeCase{"SubTask", 2, true, false, 0},
                                           ShapeCase{"CountWithoutParent", 2, false, false, 0x13271u},
                                           ShapeCase{"ParentWithoutCount", 0, true, false, 0x13271u},
                                           ShapeCase{"Project", 0, false, true, 0x13271u}),
                         [](const ::testing::TestParamInfo<ShapeCase> &i) {
                           return std::string(i.param.name);
                         });

TEST_F(TaskCalls, UpdateTakesOnlyTheChangeableFields)
{
  OVIAPI_xTaskId id = CreateTask(NewTask());
  OVIAPI_Task t = Stored(id);
  U32 before = 0;
  ASSERT_EQ(LST_QAPI_TaskCheckSumGet(&s, 0, &id, &before), 0u);
  t.Flags = 0;
  t.xCreatorId = Item(kBob);
  t.Priority = 3;
  t.CompletionLevel = 50;
  strcpy(t.Description, "Report, final");
  ASSERT_EQ(LST_TaskUpdate(&s, 0, &t), 0u);
  OVIAPI_Task st = Stored(id);
  EXPECT_EQ(st.Priority, 3);
  EXPECT_EQ(st.CompletionLevel, 50);
  EXPECT_STREQ(st.Description, "Report, final");
  EXPECT_EQ(st.xCreatorId.ItemId, 0) << "creator kept";
  EXPECT_EQ(TaskOp(id), 0x10000u) << "still only a new task to upload";

  struct Row { const char *name; void (*change)(OVIAPI_Task &); ERRCODE code; } rows[] = {
      {"Completion101", [](OVIAPI_Task &x) { x.CompletionLevel = 101; }, 0x1325Eu},
      {"Notify7", [](OVIAPI_Task &x) { x.NotifyType = 7; }, 0x1325Eu},
      {"OwnerStatus5", [](OVIAPI_Task &x) { x.OwnerStatus = 5; }, 0x1325Eu},
      {"DueReminderWithoutDue", [](OVIAPI_Task &x) { x.TimeDue = 0; x.ReminderDue.ReminderLen = 5; },
       0x1325Eu},
      {"ReminderType64", [](OVIAPI_Task &x) { x.ReminderDue.ReminderType = 64; }, 0x1325Eu},
      {"Absent", [](OVIAPI_Task &x) { x.xTaskId.TaskId ^= 1; }, LST_E_TASKABSENT},
  };
  for (const Row &r : rows) {
    OVIAPI_Task x = Stored(id);
    r.change(x);
    EXPECT_EQ(LST_TaskUpdate(&s, 0, &x), r.code) << r.name;
  }
  OVIAPI_Task x = Stored(id);
  EXPECT_EQ(LST_TaskUpdate(&s, 1, &x), LST_E_BADARG);
}

TEST_F(TaskCalls, LinksOnlyToOwnAttendances)
{
  OVIAPI_xEvendId ev = StoreEvent(1, kBob, {kBob, kMe}, {At(600000, 60)});
  OVIAPI_xEvInstAttId mine = AttId(InstId(ev, 1), kMe), bobs = AttId(InstId(ev, 1), kBob);
  OVIAPI_Task t = NewTask();
  t.xEvInstAttId = bobs;
  OVIAPI_xTaskId id;
  EXPECT_EQ(LST_TaskCreate(&s, 0, &t, &id), 0x132CBu);
  EXPECT_TRUE(TaskIdxIsNull(&id));
  t = NewTask();
  t.xEvInstAttId = mine;
  ASSERT_EQ(LST_TaskCreate(&s, 0, &t, &id), 0u);
  OVIAPI_Task st = Stored(id);
  st.xEvInstAttId = bobs;
  EXPECT_EQ(LST_TaskUpdate(&s, 0, &st), 0x132CBu);
  EXPECT_EQ(LST_TaskLinkToEvent(&s, 0, &id, &bobs), LST_E_READONLY);
  ASSERT_EQ(LST_TaskLinkToEvent(&s, 0, &id, nullptr), 0u);
  EXPECT_TRUE(EvInstAttIdxIsNull(&(const OVIAPI_xEvInstAttId &)Stored(id).xEvInstAttId));
  ASSERT_EQ(LST_TaskLinkToEvent(&s, 0, &id, &mine), 0u);
  EXPECT_TRUE(EvInstAttIdxEqual(&(const OVIAPI_xEvInstAttId &)Stored(id).xEvInstAttId, &mine));
  OVIAPI_xEvInstAttId none = AttId(InstId(ev, 9), kMe);
  EXPECT_EQ(LST_TaskLinkToEvent(&s, 0, &id, &none), LST_E_ATTENDABSENT);
  OVIAPI_xTaskId bob = BobsTask();
  EXPECT_EQ(LST_TaskLinkToEvent(&s, 0, &bob, &mine), LST_E_READONLY) << "not my task";
}

TEST_F(TaskCalls, DeleteChecksTheOwnerUnlessModeThree)
{
  OVIAPI_xTaskId bob = BobsTask();
  EXPECT_EQ(LST_TaskDeleteById(&s, 0, &bob), LST_E_READONLY);
  EXPECT_EQ(LST_TaskDeleteById(&s, 1, &bob), LST_E_BADARG);
  ASSERT_EQ(LST_TaskDeleteById(&s, 3, &bob), 0u);
  OVIAPI_Task gone;
  EXPECT_EQ(LST_TaskGetById(&s, 0, &bob, &gone), LST_E_TASKABSENT);
  EXPECT_EQ(LST_TaskDeleteById(&s, 0, &bob), LST_E_TASKABSENT);

  OVIAPI_xTaskId mine = CreateTask(NewTask());
  U32 sid = 0;
  ASSERT_EQ(LST_TaskCommentReplace(&s, 0, &mine, "Notes", &sid), 0u);
  ASSERT_EQ(LST_TaskDeleteById(&s, 0, &mine), 0u);
  EXPECT_EQ(LST_StreamDel(&s, 0, sid), LST_E_STREAMABSENT) << "the comment went with the task";
  EXPECT_EQ(TaskOp(mine), 0u) << "created and deleted off line: nothing to upload";
}

TEST_F(TaskCalls, Comments)
{
  OVIAPI_xTaskId id = BobsTask();   /* downloaded: its changes are queued as such */
  U32 size = 0;
  EXPECT_EQ(LST_TaskCommentSizeGet(&s, 0, &id, &size), 0x13236u);
  U32 sid = 0;
  ASSERT_EQ(LST_TaskCommentReplace(&s, 0, &id, "Call back", &sid), 0u);
  EXPECT_EQ(Stored(id).Comment, sid);
  ASSERT_EQ(LST_TaskCommentSizeGet(&s, 0, &id, &size), 0u);
  EXPECT_EQ(size, 10u);
  char buffer[16];
  EXPECT_EQ(LST_TaskCommentGet(&s, 0, &id, buffer, 9, &size), 0x13628u);
  ASSERT_EQ(LST_TaskCommentGet(&s, 0, &id, buffer, sizeof buffer, &size), 0u);
  EXPECT_STREQ(buffer, "Call back");
  EXPECT_EQ(TaskOp(id), 0x80000u);
  ASSERT_EQ(LST_TaskCommentRemove(&s, 0, &id), 0u);
  EXPECT_EQ(Stored(id).Comment, 0u);

  OVIAPI_xTaskId none;
  TaskIdxSet(&none, kNode, 4242);
  EXPECT_EQ(LST_TaskCommentRemove(&s, 0, &none), LST_E_TASKABSENT);
  EXPECT_EQ(TaskOp(none), 0u);
}

/* ---- selection ---- */

class TaskSelection : public TaskCalls {
protected:
  OVIAPI_xTaskId Add(U32 number, U16 owner, void (*shape)(OVIAPI_Task &) = nullptr)
  {
    OVIAPI_Task t = NewTask();
    TaskIdxSet(&t.xTaskId, kNode, number);
    t.xOwnerId = Item(owner);
    if (shape) shape(t);
    EXPECT_EQ(LST_TaskAddOrUpdate(&s, 2, &t), 0u);
    return t.xTaskId;
  }
  U32 Select(U32 include, U32 exclude, const LstTaskRanges &r, U32 maximum = 0, U8 *more = nullptr,
             const OVIAPI_xItemId *owner = nullptr, U32 *setId = nullptr)
  {
    U32 set = 0, n = 0;
    ERRCODE rc = LST_TaskSelectExt(&s, setId ? 0 : 1, include, exclude, owner, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, r.startedFrom, r.startedTo,
                                   r.mustStartFrom, r.mustStartTo, r.dueFrom, r.dueTo,
                                   r.dueRemFrom, r.dueRemTo, r.mustRemFrom, r.mustRemTo,
                                   r.priorityFrom, r.priorityTo, r.completionFrom, r.completionTo,
                                   maximum, &set, &n, more);
    EXPECT_EQ(rc, 0u);
    if (setId) *setId = set;
    return n;
  }
  LstTaskRanges none{};
};

TEST_F(TaskSelection, RangesThatRunBackwards)
{
  struct Row { const char *name; LstTaskRanges r; ERRCODE code; };
  auto with = [](void (*f)(LstTaskRanges &)) { LstTaskRanges r{}; f(r); return r; };
  const Row rows[] = {
      {"Completion50to40", with([](LstTaskRanges &r) { r.completionFrom = 50; r.completionTo = 40; }),
       0x132C8u},
      {"Completion101", with([](LstTaskRanges &r) { r.completionFrom = 101; }), 0x132C8u},
      {"Priority5to3", with([](LstTaskRanges &r) { r.priorityFrom = 5; r.priorityTo = 3; }), 0x132C7u},
      {"Due", with([](LstTaskRanges &r) { r.dueFrom = 9; r.dueTo = 8; }), 0x1322Eu},
      {"DueReminder", with([](LstTaskRanges &r) { r.dueRemFrom = 9; r.dueRemTo = 8; }), 0x1329Bu},
  };
  for (const Row &w : rows) {
    const LstTaskRanges &r = w.r;
    U32 set = 1;
    EXPECT_EQ(LST_TaskSelectExt(&s, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                r.startedFrom, r.startedTo, r.mustStartFrom, r.mustStartTo,
                                r.dueFrom, r.dueTo, r.dueRemFrom, r.dueRemTo, r.mustRemFrom,
                                r.mustRemTo, r.priorityFrom, r.priorityTo, r.completionFrom,
                                r.completionTo, 0, &set, nullptr, nullptr),
              w.code) << w.name;
    EXPECT_EQ(set, 0u);
  }
  OVIAPI_xTaskId parent;
  TaskIdxSet(&parent, kNode, 1);
  OVIAPI_xProjectId project = {1, kNode};
  U32 set = 0;
  EXPECT_EQ(LST_TaskSelectExt(&s, 0, 0, 0, nullptr, nullptr, &parent, nullptr, nullptr, nullptr, 0,
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &set, nullptr, nullptr),
            0x13271u);
  EXPECT_EQ(LST_TaskSelectExt(&s, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, &project, nullptr,
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &set, nullptr, nullptr),
            0x13271u);
}

TEST_F(TaskSelection, MaximumSetsTheMoreFlag)
{
  for (U32 n = 1; n <= 3; n++) Add(n, kMe);
  Add(4, kBob);
  U8 more = 0;
  EXPECT_EQ(Select(0, 0, none, 2, &more), 2u);
  EXPECT_EQ(more, 1);
  EXPECT_EQ(Select(0, 0, none, 4, &more), 4u);
  EXPECT_EQ(more, 0);
  OVIAPI_xItemId me = Item(kMe);
  EXPECT_EQ(Select(0, 0, none, 0, &more, &me), 3u);
}

TEST_F(TaskSelection, MasksAndReminderWindows)
{
  Add(1, kMe, [](OVIAPI_Task &t) {
    t.TimeDue = 10000;
    t.ReminderDue = {1, 60};           /* due reminder at 9940 */
    t.TimeMustStart = 5000;
    t.ReminderMustStart = {2, 10};     /* must-start reminder at 4990 */
  });
  Add(2, kMe, [](OVIAPI_Task &t) { t.Security = 2; t.Priority = 4; });
  Add(3, kMe, [](OVIAPI_Task &t) { t.CompletionLevel = 100; t.NumSubTasks = 1; TaskIdxSet(&t.xParentTaskId, kNode, 1); });
  LstTaskRanges r{};
  r.dueRemFrom = 9900;
  r.dueRemTo = 9999;
  r.mustRemFrom = 1;
  r.mustRemTo = 100;
  EXPECT_EQ(Select(LST_TASKSEL_ANYREMINDER, 0, r), 1u)
      << "one reminder in its window is enough; tasks without reminders fail";
  EXPECT_EQ(Select(0, 0, r), 2u) << "without the bit every set reminder must lie in its window";
  EXPECT_EQ(Select(0x200, 0, none), 1u) << "security 2";
  EXPECT_EQ(Select(0x2000, 0, none), 1u) << "has a priority";
  EXPECT_EQ(Select(0, 0x10, none), 2u) << "sub-task with a parent excluded";
  EXPECT_EQ(Select(0x10000, 0, none), 1u) << "due reminder of type bit 0x1";
  LstTaskRanges p{};
  p.priorityFrom = 3;
  EXPECT_EQ(Select(0, 0, p), 1u);
  LstTaskRanges c{};
  c.completionFrom = 100;
  EXPECT_EQ(Select(0, 0, c), 1u);
}

TEST_F(TaskSelection, ActiveTasks)
{
  U32 stamp = 0;
  LST_TimeStampGetCurrent(&s, 0, &stamp);
  const U32 now = stamp / 60, day = 1440;
  struct Row { const char *name; U32 must, due; U8 done; bool active; };
  const Row rows[] = {
      {"NoDates", 0, 0, 0, true},
      {"DueTwoDaysAgo", 0, now - 2 * day, 0, true},
      {"DueNextWeek", 0, now + 7 * day, 0, true},
      {"MustStartInWindow", now, 0, 0, true},
      {"MustStartLongAhead", now + 9 * day, 0, 0, false},
      {"DoneOutsideWindow", now - 9 * day, now - 8 * day, 100, false},
      {"DoneDueInWindow", 0, now, 100, true},
      {"SpanCoversWindow", now - 5 * day, now + 5 * day, 0, true},
  };
  OVIAPI_xItemId me = Item(kMe);
  for (const Row &r : rows) {
    OVIAPI_Task t = NewTask();
    t.xOwnerId = me;
    t.TimeMustStart = r.must;
    t.TimeDue = r.due;
    t.CompletionLevel = r.done;
    EXPECT_EQ(SelectActiveTask(&t, &me, 0, 0, now - day, now + day, now), r.active ? 1 : 0)
        << r.name;
  }
  for (U32 n = 1; n <= 5; n++) Add(n, kMe);
  Add(6, kBob);
  U32 set = 0, count = 0;
  U8 more = 0;
  OVIAPI_xTaskId last;
  ASSERT_EQ(LST_TaskSelectActive(&s, 0, 0, 0, me, now - day, now + day, nullptr, 3, &set, &count,
                                 &more, &last), 0u);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(more, 1);
  EXPECT_FALSE(TaskIdxIsNull(&last));
  U32 set2 = 0;
  ASSERT_EQ(LST_TaskSelectActive(&s, 0, 0, 0, me, now - day, now + day, &last, 3, &set2, &count,
                                 &more, &last), 0u);
  EXPECT_EQ(count, 2u) << "the next page starts after the last task";
  EXPECT_EQ(more, 0);
  EXPECT_EQ(LST_TaskSelectActive(&s, 0, 0, 0, me, 500, 400, nullptr, 0, &set, &count, &more,
                                 &last), 0x1322Eu);
}

TEST_F(TaskSelection, EnumerationInBatches)
{
  for (U32 n = 1; n <= 5; n++) Add(n, kMe);
  U32 set = 0;
  ASSERT_EQ(Select(0, 0, none, 0, nullptr, nullptr, &set), 5u);
  HLIST &tasks = NewList();
  U32 sizes[3] = {0, 0, 0};
  U8 ends[3] = {9, 9, 9};
  for (int i = 0; i < 3; i++) {
    if (tasks) MV_ListDestroy(&tasks);
    ASSERT_EQ(LST_TaskEnum(&s, i ? 2 : 1, 0, set, 2, &tasks, &ends[i]), 0u);
    MV_ListGetElemNum(tasks, &sizes[i]);
  }
  EXPECT_EQ(sizes[0], 2u);
  EXPECT_EQ(sizes[1], 2u);
  EXPECT_EQ(sizes[2], 1u);
  EXPECT_EQ(ends[2], 1);
  EXPECT_EQ(LST_TaskEnum(&s, 1, 0, set, 0, &tasks, nullptr), 0x13230u);
  EXPECT_EQ(LST_TaskEnum(&s, 5, 0, set, 2, &tasks, nullptr), 0x1320Fu);
  EXPECT_EQ(LST_TaskEnum(&s, 1, 0, set, 2, nullptr, nullptr), LST_E_BADARG);
}

TEST(NodeNumberText, Accepts1To65535InDigits)
{
  struct Row { const char *text; int ok; U16 node; } rows[] = {
      {"42", 1, 42}, {"65535", 1, 65535}, {"0", 0, 0}, {"", 0, 0},
      {"65536", 0, 0}, {"4a", 0, 0}, {"-1", 0, 0}, {"99999999999", 0, 0},
  };
  for (const Row &r : rows) {
    U16 node = 7;
    EXPECT_EQ(StrIsNodeId(r.text, &node), r.ok) << r.text;
    EXPECT_EQ(node, r.node) << r.text;
  }
  EXPECT_EQ(StrIsNodeId(nullptr, nullptr), 0);
}

}  // namespace
