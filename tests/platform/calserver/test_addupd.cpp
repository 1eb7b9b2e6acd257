/* The add-or-update forms end to end: rights kept in the rights file and
** written by their grantor only, the own item rewritten with its password
** kept, and instances changed only by who may change their event. */
#include "csfixture.h"

#include "apievent.h"
#include "apiinst.h"
#include "apiitem.h"
#include "apirights.h"
#include "ovicmp.h"

namespace addupd_tests {

namespace {

const U32 kRightAbsent = 78411u;

OVIAPI_ItemSecurity Right(U16 grantor, U16 grantee, U32 type, U32 field1)
{
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = OVIAPI_xItemId{grantor, 12};
    r.Key.xGrantee = OVIAPI_xItemId{grantee, 12};
    r.Key.Type = type;
    r.Field1 = field1;
    return r;
}

/* An event of the session's user with one instance, bob invited. */
OVIAPI_xInstanceId Meeting(BaseAccess *ba)
{
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_xItemId bob = {301, 12};
    MV_ListAddLast(people, &bob, nullptr);
    OVIAPI_TimeAndMisc t = {1440 * 300, 60, 0};
    MV_ListAddLast(times, &t, nullptr);
    OVIAPI_Event ev;
    EventSetNull(ba, &ev);
    strcpy(ev.EventTitle, "Plan");
    OVIAPI_xEvendId eid;
    memset(&eid, 0, sizeof eid);
    EXPECT_EQ(0u, EventCreate(ba, 0, 0, &ev, people, times, nullptr, nullptr, &eid, nullptr));
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
    HLIST inst = nullptr;
    OVIAPI_xInstanceId iid;
    memset(&iid, 0, sizeof iid);
    OVIAPI_EventInstance rec;
    if (EventGetById(ba, &eid, nullptr, &inst, nullptr) == 0 && inst != nullptr) {
        MV_ListGetFirst(inst, &iid, &rec);
        MV_ListDestroy(&inst);
    }
    return iid;
}

}  // namespace

TEST_F(ServerFixture, RightAddOrUpdateKeepsTheFileAndTheGrantor)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_ItemSecurity r = Right(300, 301, 3, 0x5);
    EXPECT_EQ(kRightAbsent, SecurityAddOrUpdate(alice, 1, &r, 0));
    EXPECT_EQ(OVI_E_NOTALLOWED, SecurityAddOrUpdate(bob, 0, &r, 0));
    OVIAPI_ItemSecurity stranger = Right(300, 999, 3, 0x5);
    EXPECT_EQ(OVI_E_NOITEM, SecurityAddOrUpdate(alice, 0, &stranger, 0));
    ASSERT_EQ(0u, SecurityAddOrUpdate(alice, 0, &r, 7));
    EXPECT_EQ("300 12 301 12 3 5 0 0 0\n", ReadText(node + "/rights"));
    r.Field1 = 0x9;
    r.Field4 = 2;
    ASSERT_EQ(0u, SecurityAddOrUpdate(alice, 1, &r, 0));
    EXPECT_EQ("300 12 301 12 3 9 0 0 2\n", ReadText(node + "/rights"));
    OVIAPI_ItemSecurity back;
    memset(&back, 0, sizeof back);
    ASSERT_EQ(0u, SecurityGet(bob, 0, &r.Key.xGrantor, &r.Key.xGrantee, 3, &back));
    EXPECT_EQ(0x9u, back.Field1);
    /* the same right from the ordinary calls */
    EXPECT_EQ(0u, SecurityDeleteByKey(alice, 0, &r.Key.xGrantor, &r.Key.xGrantee, 3));
    EXPECT_EQ("", ReadText(node + "/rights"));
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, ItemAddOrUpdateRewritesTheOwnItemOnly)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_xItemId a = {300, 12};
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    ASSERT_EQ(0u, ItemGetById(alice, &a, &item));
    OVIAPI_SynchKey key;
    memset(&key, 0, sizeof key);
    strcpy(key.str, "sync-1");
    strcpy(item.Phone, "555-0100");
    strcpy(item.PassWord, "stolen");
    item.PassWordRequired = 0;
    EXPECT_EQ(OVI_E_NOTALLOWED, ItemAddOrUpdate(bob, 0, &item, 0, &key));
    ASSERT_EQ(0u, ItemAddOrUpdate(alice, 0, &item, 3, &key));
    OVIAPI_Item back;
    memset(&back, 0, sizeof back);
    ASSERT_EQ(0u, ItemGetById(bob, &a, &back));
    EXPECT_STREQ("555-0100", back.Phone);
    EXPECT_STREQ("", back.PassWord);
    /* the password is the one it had */
    CloseTcp(&bob);
    bob = OpenTcp();
    ASSERT_NE(nullptr, bob);
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(bob, 300, "stolen"));
    CloseTcp(&bob);
    bob = OpenTcp();
    ASSERT_NE(nullptr, bob);
    EXPECT_EQ(0u, SignIn(bob, 300, "wonder"));
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, InstanceAddOrUpdateNeedsTheEventsRight)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_xInstanceId iid = Meeting(alice);
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    ASSERT_EQ(0u, EvInstGetById(alice, &iid, nullptr, &inst, nullptr));
    strcpy(inst.Location, "Room 4");
    inst.Duration = 90;
    EXPECT_NE(0u, InstanceAddOrUpdate(bob, 0, &inst, 0));
    ASSERT_EQ(0u, InstanceAddOrUpdate(alice, 0, &inst, 1));
    OVIAPI_EventInstance back;
    memset(&back, 0, sizeof back);
    ASSERT_EQ(0u, EvInstGetById(bob, &iid, nullptr, &back, nullptr));
    EXPECT_STREQ("Room 4", back.Location);
    EXPECT_EQ(90u, back.Duration);
    /* an instance of an event that is not there */
    inst.xEvInstId.xEventId.EventId += 1000;
    EXPECT_NE(0u, InstanceAddOrUpdate(alice, 0, &inst, 0));
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

}  // namespace addupd_tests
