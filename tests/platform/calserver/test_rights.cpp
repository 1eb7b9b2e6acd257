/* Access rights and designate work end to end: rights granted and
** withdrawn by their grantor only, and a designate creating and changing
** entries in another user's agenda only as far as its right goes. */
#include "csfixture.h"

#include "apievent.h"
#include "apigroup.h"
#include "apirights.h"
#include "apitask.h"
#include "lstevwrite.h"
#include "ovicmp.h"

namespace rights_tests {

namespace {

const U32 kRightAbsent = 78411u;

OVIAPI_ItemSecurity Right(U16 grantor, U16 grantee, U32 type, U32 field1)
{
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = OVIAPI_xItemId{grantor, 12};
    r.Key.xGrantee = OVIAPI_xItemId{grantee, grantee != 0 ? (U16)12 : (U16)0};
    r.Key.Type = type;
    r.Field1 = field1;
    return r;
}

/* An event of the given level; its owner in *owner. */
ERRCODE Create(BaseAccess *ba, U32 level, OVIAPI_xEvendId *id, U16 *owner)
{
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_xItemId room = {400, 12};
    MV_ListAddLast(people, &room, nullptr);
    OVIAPI_TimeAndMisc t = {1440 * 400, 30, 0};
    MV_ListAddLast(times, &t, nullptr);
    OVIAPI_Event ev;
    EventSetNull(ba, &ev);
    strcpy(ev.EventTitle, "Call");
    ev.Security = level;
    memset(id, 0, sizeof *id);
    ERRCODE rc = EventCreate(ba, 0, 0, &ev, people, times, nullptr, nullptr, id, nullptr);
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
    if (rc != 0) return rc;
    OVIAPI_Event back;
    rc = EventGetById(ba, id, &back, nullptr, nullptr);
    if (rc == 0) *owner = back.xOwner.ItemId;
    return rc;
}

}  // namespace

TEST_F(ServerFixture, RightsBelongToTheirGrantor)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_ItemSecurity r = Right(300, 301, 3, 0x5);
    EXPECT_EQ(OVI_E_NOTALLOWED, SecurityCreate(bob, 0, &r));
    EXPECT_EQ(kRightAbsent, SecurityUpdate(alice, 0, &r));
    ASSERT_EQ(0u, SecurityCreate(alice, 0, &r));
    OVIAPI_ItemSecurity back;
    memset(&back, 0, sizeof back);
    ASSERT_EQ(0u, SecurityGet(bob, 0, &r.Key.xGrantor, &r.Key.xGrantee, 3, &back));
    EXPECT_EQ(0x5u, back.Field1);
    r.Field2 = 7;
    EXPECT_EQ(0u, SecurityUpdate(alice, 0, &r));
    OVIAPI_ItemSecurity def = Right(300, 0, 3, 0x1);
    ASSERT_EQ(0u, SecurityCreate(alice, 0, &def));
    EXPECT_EQ(kRightAbsent, SecurityGet(bob, 0, &r.Key.xGrantor, &r.Key.xGrantee, 6, &back));

    U32 set = 0, count = 0;
    OVIAPI_xItemId a = {300, 12}, b = {301, 12};
    ASSERT_EQ(0u, SecuritySelect(alice, 0, 0, 0, &a, &set, &count));
    EXPECT_EQ(2u, count);
    HLIST list = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, SecurityEnum(alice, 1, 0, set, 1, &list, &end));
    EXPECT_EQ(0, end);
    ASSERT_EQ(0u, SecurityEnum(alice, 2, 0, set, 1, &list, &end));
    EXPECT_EQ(1, end);
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(2u, n);
    MV_ListDestroy(&list);
    EXPECT_EQ(0u, SetDeleteById(alice, 0, set));
    ASSERT_EQ(0u, SecuritySelect(bob, 0, 0, 1, &b, &set, &count));
    EXPECT_EQ(1u, count);
    EXPECT_EQ(0u, SetDeleteById(bob, 0, set));
    EXPECT_EQ(OVI_E_NOTALLOWED, SecuritySelect(bob, 0, 0, 0, &a, &set, &count));

    EXPECT_EQ(OVI_E_NOTALLOWED, SecurityDeleteByKey(bob, 0, &a, &b, 3));
    EXPECT_EQ(0u, SecurityDeleteByKey(alice, 0, &a, &b, 3));
    EXPECT_EQ(kRightAbsent, SecurityGet(bob, 0, &a, &b, 3, &back));
    EXPECT_EQ(kRightAbsent, SecurityDeleted(alice, 0, &a, &b, 3));
    /* kept across a restart */
    CloseTcp(&bob);
    SchedBaseClose(&alice);
    EXPECT_EQ("300 12 0 0 3 1 0 0 0\n", ReadText(node + "/rights"));
}

TEST_F(ServerFixture, DesignateWorksAsFarAsItsRightGoes)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_xItemId a = {300, 12}, b = {301, 12};
    EXPECT_EQ(OVI_E_NOTALLOWED, WorkAsDesignate(bob, 0, &a));

    /* bob may change alice's entries, but not her personal ones */
    OVIAPI_ItemSecurity r = Right(300, 301, LST_SECTYPE_DESIGNATE, LST_DESIG_NOMOD_PERSONAL | 0x80000u);
    ASSERT_EQ(0u, SecurityCreate(alice, 0, &r));
    ASSERT_EQ(0u, WorkAsDesignate(bob, 0, &a));
    OVIAPI_xEvendId normal, personal;
    U16 owner = 0;
    ASSERT_EQ(0u, Create(bob, 0, &normal, &owner));
    EXPECT_EQ(300, owner);
    EXPECT_EQ(OVI_E_NOTALLOWED, Create(bob, 2, &personal, &owner));
    OVIAPI_Task task;
    TaskSetNull(bob, &task);
    strcpy(task.Description, "for alice");
    OVIAPI_xTaskId tid;
    memset(&tid, 0, sizeof tid);
    ASSERT_EQ(0u, TaskCreate(bob, 0, &task, &tid));
    OVIAPI_Task tback;
    ASSERT_EQ(0u, TaskGetById(alice, 0, &tid, &tback));
    EXPECT_EQ(300, tback.xOwnerId.ItemId);
    task.Security = 2;
    EXPECT_EQ(OVI_E_NOTALLOWED, TaskCreate(bob, 0, &task, &tid));
    OVIAPI_Event ev;
    ASSERT_EQ(0u, EventGetById(bob, &normal, &ev, nullptr, nullptr));
    strcpy(ev.EventTitle, "Call back");
    EXPECT_EQ(0u, EventWrite(bob, 0, &ev));

    /* back to working as himself: his own agenda */
    ASSERT_EQ(0u, WorkAsDesignateCancel(bob));
    OVIAPI_xEvendId own;
    ASSERT_EQ(0u, Create(bob, 2, &own, &owner));
    EXPECT_EQ(301, owner);

    /* the right withdrawn: no designate work, no more changes */
    ASSERT_EQ(0u, SecurityDeleteByKey(alice, 0, &a, &b, LST_SECTYPE_DESIGNATE));
    EXPECT_EQ(OVI_E_NOTALLOWED, WorkAsDesignate(bob, 0, &a));
    /* nor sees more of it than the room's booking: its times */
    OVIAPI_Event seen;
    EXPECT_EQ(0u, EventGetById(bob, &normal, &seen, nullptr, nullptr));
    EXPECT_STREQ("", seen.EventTitle);
    strcpy(ev.EventTitle, "Sneaky");
    EXPECT_NE(0u, EventWrite(bob, 0, &ev));
    ASSERT_EQ(0u, EventGetById(alice, &normal, &ev, nullptr, nullptr));
    EXPECT_STREQ("Call back", ev.EventTitle);

    EXPECT_EQ(0u, ItemAgendaGet(bob, 0, &a, 0, 1440));
    char text[16] = "x";
    EXPECT_EQ(0u, MessageGet(bob, "a", "b", text, sizeof text));
    EXPECT_STREQ("", text);
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, OthersLeaveAGroupAndAnEventAlone)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    g.xOwner = OVIAPI_xItemId{300, 12};
    g.xCreator = g.xOwner;
    strcpy(g.Name, "team");
    OVIAPI_xGroupId gid;
    ASSERT_EQ(0u, GroupCreate(alice, 0, &g, &gid));
    OVIAPI_Group back;
    ASSERT_EQ(0u, GroupGetById(bob, 0, &gid, &back));
    strcpy(back.Name, "bobs");
    EXPECT_NE(0u, GroupWrite(bob, 0, &back));
    HLIST members = nullptr;
    MemberListCreate(&members);
    OVIAPI_Member m;
    memset(&m, 0, sizeof m);
    m.xItemId = OVIAPI_xItemId{301, 12};
    m.xGroupId = gid;
    MV_ListAddLast(members, &m.xItemId, &m);
    EXPECT_NE(0u, GroupAddTo(bob, 1, &gid, members));
    MV_ListDestroy(&members);
    EXPECT_NE(0u, GroupDeleteById(bob, 0, &gid));
    ASSERT_EQ(0u, GroupGetById(alice, 0, &gid, &back));
    EXPECT_STREQ("team", back.Name);

    OVIAPI_xEvendId eid;
    U16 owner = 0;
    ASSERT_EQ(0u, Create(alice, 0, &eid, &owner));
    OVIAPI_Event ev;
    /* he sees its times only, as the room's booking */
    EXPECT_EQ(0u, EventGetById(bob, &eid, &ev, nullptr, nullptr));
    EXPECT_STREQ("", ev.EventTitle);
    ASSERT_EQ(0u, EventGetById(alice, &eid, &ev, nullptr, nullptr));
    strcpy(ev.EventTitle, "mine");
    EXPECT_NE(0u, EventWrite(bob, 0, &ev));
    U16 zero = 0;
    OVIAPI_xItemId nobody = {0, 0};
    EXPECT_NE(0u, EventDeleteById(bob, 0, &eid, &zero, &nobody));
    ASSERT_EQ(0u, EventGetById(alice, &eid, &ev, nullptr, nullptr));
    EXPECT_STREQ("Call", ev.EventTitle);
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

}  // namespace rights_tests
