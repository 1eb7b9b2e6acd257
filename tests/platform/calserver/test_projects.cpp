/* Projects kept by the server and the task links, end to end. */
#include "csfixture.h"

#include "apievent.h"
#include "apistamp.h"
#include "apitask.h"
#include "ovicmp.h"

namespace projects_tests {

namespace {

OVIAPI_Project Project(const char *name)
{
    OVIAPI_Project p;
    memset(&p, 0, sizeof p);
    strcpy(p.Name, name);
    p.Type = 2;
    return p;
}

std::vector<std::string> Names(BaseAccess *ba, U32 set, U32 batch)
{
    std::vector<std::string> out;
    U8 end = 0;
    for (U32 step = 1; !end; step = 2) {
        HLIST list = nullptr;
        if (ProjectEnum(ba, step, 0, set, batch, &list, &end) != 0) break;
        OVIAPI_xProjectId id;
        OVIAPI_Project p;
        for (ERRCODE lr = MV_ListGetFirst(list, &id, &p); lr == 0; lr = MV_ListGetNext(list, &id, &p))
            out.push_back(p.Name);
        MV_ListDestroy(&list);
    }
    SetDeleteById(ba, 0, set);
    return out;
}

/* A task linked to an attendance of a new meeting; the results in order. */
std::vector<std::string> LinkScript(BaseAccess *ba)
{
    std::vector<std::string> out;
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_xItemId bob = {301, 12}, alice = {300, 12};
    MV_ListAddLast(people, &bob, nullptr);
    MV_ListAddLast(people, &alice, nullptr);
    OVIAPI_TimeAndMisc t = {1440 * 500, 30, 0};
    MV_ListAddLast(times, &t, nullptr);
    OVIAPI_Event ev;
    EventSetNull(ba, &ev);
    OVIAPI_xEvendId eid;
    memset(&eid, 0, sizeof eid);
    out.push_back("event " + std::to_string(EventCreate(ba, 0, 0, &ev, people, times, nullptr, nullptr, &eid, nullptr)));
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
    HLIST att = nullptr;
    EventGetById(ba, &eid, nullptr, nullptr, &att);
    OVIAPI_xEvInstAttId aid;
    OVIAPI_EventAttendance rec;
    memset(&aid, 0, sizeof aid);
    if (att != nullptr) {
        for (ERRCODE lr = MV_ListGetFirst(att, &aid, &rec); lr == 0 && aid.xItemId.ItemId != 300;
             lr = MV_ListGetNext(att, &aid, &rec)) {}
        MV_ListDestroy(&att);
    }
    OVIAPI_Task task;
    TaskSetNull(ba, &task);
    OVIAPI_xTaskId tid;
    memset(&tid, 0, sizeof tid);
    out.push_back("task " + std::to_string(TaskCreate(ba, 0, &task, &tid)));
    out.push_back("link " + std::to_string(TaskLinkToEvent(ba, 0, tid, aid)));
    OVIAPI_xEvInstAttId none;
    memset(&none, 0, sizeof none);
    none.xItemId = OVIAPI_xItemId{300, 12};
    out.push_back(std::string("link to nothing ") + (TaskLinkToEvent(ba, 0, tid, none) != 0 ? "fails" : "works"));
    return out;
}

}  // namespace

TEST_F(ServerFixture, ProjectsChangedByTheirOwnerOnly)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_Project p = Project("Launch\nx");
    OVIAPI_xProjectId launch, other, mine;
    ASSERT_EQ(0u, ProjectCreate(alice, 0, &p, &launch));
    OVIAPI_Project q = Project("Audit");
    ASSERT_EQ(0u, ProjectCreate(alice, 0, &q, &other));
    OVIAPI_Project r = Project("Garden");
    ASSERT_EQ(0u, ProjectCreate(bob, 0, &r, &mine));
    OVIAPI_Project back;
    ASSERT_EQ(0u, ProjectGetById(bob, 0, launch, &back));
    EXPECT_STREQ("Launch x", back.Name);   /* one line a project */
    EXPECT_EQ(300, back.xOwnerId.ItemId);
    strcpy(back.Name, "Hijack");
    EXPECT_EQ(OVI_E_NOTALLOWED, ProjectUpdate(bob, 0, &back));
    EXPECT_EQ(OVI_E_NOTALLOWED, ProjectDeleteById(bob, 0, launch));
    strcpy(back.Name, "Launch");
    back.xOwnerId = OVIAPI_xItemId{301, 12};   /* the owner is not handed over this way */
    EXPECT_EQ(0u, ProjectUpdate(alice, 0, &back));
    ASSERT_EQ(0u, ProjectGetById(bob, 0, launch, &back));
    EXPECT_STREQ("Launch", back.Name);
    EXPECT_EQ(300, back.xOwnerId.ItemId);

    U32 set = 0, count = 0;
    U8 more = 9;
    OVIAPI_xProjectId last;
    OVIAPI_xItemId a = {300, 12};
    ASSERT_EQ(0u, ProjectSelect(bob, 0, 0, 0, nullptr, nullptr, 0, &set, &count, &more, &last));
    EXPECT_EQ(3u, count);
    EXPECT_EQ(0, more);
    EXPECT_EQ((std::vector<std::string>{"Launch", "Audit", "Garden"}), Names(bob, set, 2));
    ASSERT_EQ(0u, ProjectSelect(bob, 0, 1, 0, &a, nullptr, 1, &set, &count, &more, &last));
    EXPECT_EQ(1u, count);
    EXPECT_EQ(1, more);
    EXPECT_EQ(launch.ProjectId, last.ProjectId);
    EXPECT_EQ((std::vector<std::string>{"Launch"}), Names(bob, set, 5));
    ASSERT_EQ(0u, ProjectSelect(bob, 0, 1, 0, &a, &last, 1, &set, &count, &more, &last));
    EXPECT_EQ((std::vector<std::string>{"Audit"}), Names(bob, set, 5));

    OVIAPI_Task task;
    TaskSetNull(bob, &task);
    OVIAPI_xTaskId tid;
    ASSERT_EQ(0u, TaskCreate(bob, 0, &task, &tid));
    /* the node's store keeps no task of a project: refused, the task unchanged */
    EXPECT_EQ(OVI_E_NOTSUPPORTED, TaskLinkToProject(bob, 0, tid, mine));
    OVIAPI_Task tback;
    ASSERT_EQ(0u, TaskGetById(bob, 0, &tid, &tback));
    EXPECT_EQ(0u, tback.xProjectId.ProjectId);
    OVIAPI_xProjectId gone = {999, 12};
    EXPECT_EQ(OVI_E_BADARG, TaskLinkToProject(bob, 0, tid, gone));

    EXPECT_EQ(0u, ProjectDeleteById(alice, 0, other));
    EXPECT_EQ(OVI_E_BADARG, ProjectGetById(alice, 0, other, &back));
    EXPECT_EQ("1 12 2 0 0 300 12 Launch\n3 12 2 0 0 301 12 Garden\n", ReadText(node + "/projects"));
    U32 now = 0;
    EXPECT_EQ(0u, TimeStampGetCurrent(bob, 0, &now));
    EXPECT_NE(0u, now);
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, TaskLinkedToAnEventOnLineAndOffLine)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::vector<std::string> online = LinkScript(ba);
    SchedBaseClose(&ba);
    BaseAccess *lst = OpenStoreCopy("copy");
    ASSERT_NE(nullptr, lst);
    std::vector<std::string> offline = LinkScript(lst);
    DisconnectFromLst(&lst);
    EXPECT_EQ(offline, online);
    EXPECT_EQ("link 0", online[2]);
}

TEST_F(ServerFixture, TaskStatusSubTasksAndCopies)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_Task task;
    TaskSetNull(alice, &task);
    strcpy(task.Description, "Plan");
    OVIAPI_xTaskId plan, step;
    ASSERT_EQ(0u, TaskCreate(alice, 0, &task, &plan));
    strcpy(task.Description, "Step");
    ASSERT_EQ(0u, TaskCreate(alice, 0, &task, &step));
    U32 sid = 0;
    ASSERT_EQ(0u, TaskCommentReplace(alice, 0, &plan, "notes", &sid));

    EXPECT_EQ(0u, TaskOwnerStatusChange(alice, 0, &plan, 2));
    OVIAPI_Task back;
    ASSERT_EQ(0u, TaskGetById(alice, 0, &plan, &back));
    EXPECT_EQ(2u, back.OwnerStatus);
    /* not bob's task: no change of any kind, whatever the mode */
    EXPECT_EQ(OVI_E_NOTALLOWED, TaskOwnerStatusChange(bob, 0, &plan, 3));
    EXPECT_EQ(OVI_E_NOTALLOWED, TaskUpdate(bob, 0, &back));
    EXPECT_EQ(OVI_E_NOTALLOWED, TaskDeleteById(bob, 3, &plan));
    EXPECT_EQ(OVI_E_NOTALLOWED, TaskCommentReplace(bob, 0, &plan, "mine now", &sid));
    EXPECT_EQ(OVI_E_NOTALLOWED, TaskCommentRemove(bob, 0, &plan));
    EXPECT_EQ(OVI_E_NOTALLOWED, TaskAttachRemove(bob, 0, &plan));
    ASSERT_EQ(0u, TaskGetById(alice, 0, &plan, &back));
    EXPECT_EQ(2u, back.OwnerStatus);

    ERRCODE rc = TaskAttach(alice, 0, &step, &plan);
    if (rc == 0) {
        ASSERT_EQ(0u, TaskGetById(alice, 0, &step, &back));
        EXPECT_EQ(plan.TaskId, back.xParentTaskId.TaskId);
        EXPECT_EQ(0u, TaskDetach(alice, 0, &step));
        ASSERT_EQ(0u, TaskGetById(alice, 0, &step, &back));
        EXPECT_EQ(0u, back.xParentTaskId.TaskId);
    } else {
        /* the store keeps no sub-task it cannot upload: the task unchanged */
        ASSERT_EQ(0u, TaskGetById(alice, 0, &step, &back));
        EXPECT_EQ(0u, back.xParentTaskId.TaskId);
    }
    EXPECT_EQ(OVI_E_BADARG, TaskAttach(alice, 0, &step, &step));

    OVIAPI_xTaskId copy;
    ASSERT_EQ(0u, TaskCopy(alice, 0, &plan, &copy));
    EXPECT_NE(plan.TaskId, copy.TaskId);
    ASSERT_EQ(0u, TaskGetById(alice, 0, &copy, &back));
    EXPECT_STREQ("Plan", back.Description);
    U32 len = 0;
    EXPECT_TRUE(TaskCommentSizeGet(alice, 0, &copy, &len) != 0 || len == 0);
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

}  // namespace projects_tests
