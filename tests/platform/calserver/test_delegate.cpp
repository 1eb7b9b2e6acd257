/* Tasks passed to another user end to end: delegated (the owner keeps the
** task), assigned (the task changes hands) and their types. */
#include "csfixture.h"

#include "apitask.h"

namespace delegate_tests {

namespace {

OVIAPI_xTaskId Task(BaseAccess *ba, const char *text)
{
    OVIAPI_Task task;
    TaskSetNull(ba, &task);
    strcpy(task.Description, text);
    OVIAPI_xTaskId tid;
    memset(&tid, 0, sizeof tid);
    EXPECT_EQ(0u, TaskCreate(ba, 0, &task, &tid));
    return tid;
}

U16 Type(BaseAccess *ba, const OVIAPI_xTaskId &id)
{
    U16 type = 99;
    EXPECT_EQ(0u, TaskTypeGet(ba, 0, id, &type));
    return type;
}

}  // namespace

TEST_F(ServerFixture, TasksAreDelegatedAndAssignedByWhoMayChangeThem)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_xItemId a = {300, 12}, b = {301, 12}, nobody = {999, 12};
    OVIAPI_xTaskId report = Task(alice, "Report"), slides = Task(alice, "Slides");
    EXPECT_EQ(0u, Type(alice, report));

    EXPECT_EQ(OVI_E_NOTALLOWED, TaskDelegate(bob, 0, &report, &b));
    EXPECT_EQ(OVI_E_NOITEM, TaskDelegate(alice, 0, &report, &nobody));
    EXPECT_EQ(OVI_E_BADARG, TaskDelegate(alice, 0, &report, &a));
    ASSERT_EQ(0u, TaskDelegate(alice, 0, &report, &b));
    OVIAPI_Task t;
    ASSERT_EQ(0u, TaskGetById(bob, 0, &report, &t));
    EXPECT_EQ(300, t.xOwnerId.ItemId);
    EXPECT_EQ(300, t.xDelegatorId.ItemId);
    EXPECT_EQ(301, t.xDelegateeId.ItemId);
    EXPECT_EQ(1, Type(bob, report));

    EXPECT_EQ(OVI_E_NOTALLOWED, TaskAssign(bob, 0, &slides, &b));
    ASSERT_EQ(0u, TaskAssign(alice, 0, &slides, &b));
    ASSERT_EQ(0u, TaskGetById(alice, 0, &slides, &t));
    EXPECT_EQ(301, t.xOwnerId.ItemId);
    EXPECT_EQ(300, t.xDelegatorId.ItemId);
    /* now bob's: alice no longer changes it, bob does */
    EXPECT_EQ(OVI_E_NOTALLOWED, TaskAssign(alice, 0, &slides, &a));
    EXPECT_EQ(0u, TaskAssign(bob, 0, &slides, &a));

    OVIAPI_xTaskId gone = report;
    gone.TaskId += 1000;
    U16 type = 0;
    EXPECT_NE(0u, TaskTypeGet(alice, 0, gone, &type));
    EXPECT_NE(0u, TaskDelegate(alice, 0, &gone, &b));
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

}  // namespace delegate_tests
