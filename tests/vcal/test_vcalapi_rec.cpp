/* Entries made from records decoded beforehand, with the extension block's
** own start and due lists, completion level and reminder before the due
** time, into a real local store. */
#include "vcalstore.h"

#include "vcalrec.h"

namespace {

/* A decoded record with an extension block; frees both. */
struct ExtRec {
    vcal_param p;
    VCAL_OLVEK_PROPERTY *x;
    ExtRec(U16 type)
    {
        memset(&p, 0, sizeof p);
        p.vCalType = type;
        x = static_cast<VCAL_OLVEK_PROPERTY *>(calloc(1, sizeof *x));
        p.OLpropertyPtr = x;
        p.Pflag.vFlag_OLproperty = MV_TRUE;
    }
    ~ExtRec()
    {
        if (x->RecurListOnStart) MV_ListDestroy(&x->RecurListOnStart);
        if (x->RecurListOnEnd) MV_ListDestroy(&x->RecurListOnEnd);
        vCal_FreePropertyParam(&p);
    }
    static HLIST times(std::vector<std::pair<OVIAPI_TIME, U32>> v)
    {
        HLIST l = nullptr;
        TimePlaceListCreate(&l);
        for (auto &t : v) {
            OVIAPI_TimePlace tp = {t.first, t.second, {0, 0}};
            MV_ListAddLast(l, &tp, nullptr);
        }
        return l;
    }
};

TEST(VcalApiRecord, RepeatingEventTakesTheBlocksStartTimes)
{
    VcalStore s;
    ExtRec r(VCAL_TYPE_EVENT);
    r.p.Summary = strdup("Own times");
    r.p.Pflag.vFlag_Summary = r.p.Pflag.vFlag_Rrule = r.p.Pflag.vFlag_Dtstart = r.p.Pflag.vFlag_Dtend = MV_TRUE;
    r.p.Dtstart = T98(5, 9, 0);
    r.p.Dtend = T98(5, 10, 0);
    r.x->OL_Flag_RecurListOnStart = MV_TRUE;
    r.x->RecurListOnStart = ExtRec::times({{T98(8, 9, 0), 45}, {T98(9, 14, 0), 45}, {T98(11, 9, 0), 45}});
    ASSERT_EQ(vCal_CreateVEventFromPParam(&r.p, s.ba, 0, s.owner, nullptr), 0u);
    auto insts = s.instances();
    ASSERT_EQ(insts.size(), 3u) << "whatever the rule says";
    EXPECT_EQ(insts[0].StartTime, T98(8, 9, 0));
    EXPECT_EQ(insts[1].StartTime, T98(9, 14, 0));
    EXPECT_EQ(insts[2].StartTime, T98(11, 9, 0));
    EXPECT_EQ(insts[2].Duration, 45u);
    ASSERT_NE(r.x->RecurListOnStart, nullptr) << "the record keeps its list";

    r.x->OL_Flag_RecurListOnStart = MV_TRUE;
    HLIST keep = r.x->RecurListOnStart;
    r.x->RecurListOnStart = nullptr;
    EXPECT_EQ(vCal_CreateRecurEventFromPParam(&r.p, s.ba, 0, s.owner, nullptr), 95797u) << "the list is missing";
    r.x->RecurListOnStart = keep;
    EXPECT_EQ(s.instances().size(), 3u);
}

TEST(VcalApiRecord, EventsShareTheCallersAttendeeList)
{
    VcalStore s;
    VCAL_HLIST_STRUCT lists = {};
    for (int i = 0; i < 2; i++) {
        ExtRec r(VCAL_TYPE_EVENT);
        r.p.Pflag.vFlag_OLproperty = MV_FALSE;
        r.p.Summary = strdup(i ? "Second" : "First");
        r.p.Location = strdup("Room 4");
        r.p.Pflag.vFlag_Summary = r.p.Pflag.vFlag_Location = r.p.Pflag.vFlag_Dtstart = MV_TRUE;
        r.p.Dtstart = T98(5 + i, 9, 0);
        r.p.Dtend = T98(5 + i, 10, 0);
        ASSERT_EQ(vCal_CreateVEventFromPParam(&r.p, s.ba, 0, s.owner, &lists), 0u) << i;
        EXPECT_EQ(r.p.Location, nullptr) << "a location kept whole is not repeated";
    }
    U32 n = 0;
    MV_ListGetElemNum(lists.hAttendeeList, &n);
    EXPECT_EQ(n, 1u) << "the target is in the shared list once";
    MV_ListGetElemNum(lists.hInstanceIdList, &n);
    EXPECT_EQ(n, 2u);
    auto insts = s.instances();
    ASSERT_EQ(insts.size(), 2u);
    EXPECT_STREQ(insts[1].Location, "Room 4");
    EXPECT_EQ(s.eventComment(insts[1].xEvInstId), "<none>");
    MV_ListDestroy(&lists.hAttendeeList);
    MV_ListDestroy(&lists.hInstanceIdList);
}

TEST(VcalApiRecord, TaskCompletionAndReminderFromTheBlock)
{
    VcalStore s;
    ExtRec r(VCAL_TYPE_TODO);
    r.p.Summary = strdup("Half done");
    r.p.Pflag.vFlag_Summary = r.p.Pflag.vFlag_Dtstart = r.p.Pflag.vFlag_Due = MV_TRUE;
    r.p.Dtstart = T98(5, 9, 0);
    r.p.Due = T98(6, 17, 0);
    r.x->OL_Flag_CompletionLevel = r.x->OL_Flag_ReminderBeforeEnd = MV_TRUE;
    r.x->CompletionLevel = 50;
    r.x->ReminderBeforeEnd = 60;
    VCAL_HLIST_STRUCT lists = {};
    ASSERT_EQ(vCal_CreateVTodoFromPParam(&r.p, s.ba, 0, s.owner, &lists), 0u);
    auto tasks = s.tasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].CompletionLevel, 50);
    EXPECT_EQ(tasks[0].ReminderDue.ReminderType, 3);
    EXPECT_EQ(tasks[0].ReminderDue.ReminderLen, 60u);
    EXPECT_EQ(tasks[0].TimeMustStart, T98(5, 9, 0));
    EXPECT_EQ(tasks[0].TimeDue, T98(6, 17, 0));
    U32 n = 0;
    MV_ListGetElemNum(lists.hTaskIdList, &n);
    EXPECT_EQ(n, 1u);
    MV_ListDestroy(&lists.hTaskIdList);
}

TEST(VcalApiRecord, OneTaskPerDueTime)
{
    VcalStore s;
    ExtRec r(VCAL_TYPE_TODO);
    r.p.Summary = strdup("Deliver");
    r.p.Pflag.vFlag_Summary = r.p.Pflag.vFlag_Completed = MV_TRUE;
    r.p.Completed = T98(5, 8, 0);
    r.x->OL_Flag_RecurListOnEnd = MV_TRUE;
    r.x->RecurListOnEnd = ExtRec::times({{T98(5, 10, 0), 90}, {T98(5, 12, 0), 0}});
    ASSERT_EQ(vCal_CreateRecurTodoFromPParam_OnEnddate(&r.p, s.ba, 0, s.owner, nullptr), 0u);
    auto tasks = s.tasks();
    ASSERT_EQ(tasks.size(), 2u);
    std::sort(tasks.begin(), tasks.end(),
              [](const OVIAPI_Task &a, const OVIAPI_Task &b) { return a.TimeDue < b.TimeDue; });
    EXPECT_EQ(tasks[0].TimeMustStart, T98(5, 8, 30));
    EXPECT_EQ(tasks[0].TimeDue, T98(5, 10, 0));
    EXPECT_EQ(tasks[0].CompletionLevel, 100);
    EXPECT_EQ(tasks[0].TimeStarted, T98(5, 8, 0));
    EXPECT_EQ(tasks[1].TimeMustStart, 0u) << "no duration: no start time";
    EXPECT_EQ(tasks[1].TimeDue, T98(5, 12, 0));
    EXPECT_EQ(tasks[1].CompletionLevel, 0) << "only the first keeps its completion";
    EXPECT_EQ(tasks[1].TimeStarted, 0u);
    ASSERT_NE(r.x->RecurListOnEnd, nullptr);

    VcalStore t;
    ExtRec none(VCAL_TYPE_TODO);
    none.p.Pflag.vFlag_OLproperty = MV_FALSE;
    EXPECT_EQ(vCal_CreateRecurTodoFromPParam_OnEnddate(&none.p, t.ba, 0, t.owner, nullptr), 95797u);
    EXPECT_EQ(t.tasks().size(), 0u) << "nothing made";
}

}  // namespace
