/* Time stamps end to end: added, read, updated, selected by type and node
** and kept in the stamps file with their identifiers in wire form. */
#include "csfixture.h"

#include "apistamp.h"

namespace stamps_tests {

namespace {

OVIAPI_TimeStamp Stamp(U32 type, U32 time, const void *key, size_t size)
{
    OVIAPI_TimeStamp r;
    memset(&r, 0, sizeof r);
    r.TimeStamp = time;
    r.Type = type;
    memcpy(r.id.bytes, key, size);
    return r;
}

}  // namespace

TEST_F(ServerFixture, TimeStampsAreKeptByTypeAndIdentifier)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_xItemId a = {300, 12}, far = {301, 40};
    OVIAPI_xTaskId task = {0x01020304u, 12};
    U32 time = 99;
    EXPECT_EQ(OVI_E_NOITEM, TimeStampGet(alice, 0, &a, 2, &time));
    EXPECT_EQ(0u, time);

    OVIAPI_TimeStamp r = Stamp(2, 5000, &a, sizeof a);
    EXPECT_EQ(OVI_E_NOITEM, TimeStampUpdate(alice, 0, &r));
    r = Stamp(2, 5000, &a, sizeof a);
    ASSERT_EQ(0u, TimeStampAdd(alice, 0, &r));
    r = Stamp(2, 5000, &a, sizeof a);
    EXPECT_EQ(OVI_E_BADARG, TimeStampAdd(bob, 0, &r));
    OVIAPI_TimeStamp bad = Stamp(9, 1, &a, sizeof a);
    EXPECT_EQ(OVI_E_BADARG, TimeStampAdd(alice, 0, &bad));
    /* item 300 of node 12 packed as two 16-bit words, most significant first */
    EXPECT_EQ("5000 2 0 012c000c000000000000000000000000\n", ReadText(node + "/stamps"));

    ASSERT_EQ(0u, TimeStampGet(bob, 0, &a, 2, &time));
    EXPECT_EQ(5000u, time);
    r = Stamp(2, 6000, &a, sizeof a);
    r.Flags = 3;
    ASSERT_EQ(0u, TimeStampUpdate(bob, 0, &r));
    ASSERT_EQ(0u, TimeStampGet(alice, 0, &a, 2, &time));
    EXPECT_EQ(6000u, time);
    r = Stamp(1, 7000, &task, sizeof task);
    ASSERT_EQ(0u, TimeStampAdd(alice, 0, &r));
    r = Stamp(2, 8000, &far, sizeof far);
    ASSERT_EQ(0u, TimeStampAdd(alice, 0, &r));
    EXPECT_EQ("6000 2 3 012c000c000000000000000000000000\n"
              "7000 1 0 01020304000c00000000000000000000\n"
              "8000 2 0 012d0028000000000000000000000000\n",
              ReadText(node + "/stamps"));

    struct Case {
        const char *name;
        U32 type;
        U16 node;
        U32 count;
    } cases[] = {{"all", 0, 0, 3}, {"items", 2, 0, 2}, {"node 12", 0, 12, 2}, {"items of 40", 2, 40, 1}, {"none", 5, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        U32 set = 0, count = 99;
        ASSERT_EQ(0u, TimeStampSelect(bob, 0, 0, 0, c.type, c.node, &set, &count));
        EXPECT_EQ(c.count, count);
        HLIST list = nullptr;
        U8 end = 0;
        ASSERT_EQ(0u, TimeStampEnum(bob, 1, 0, set, 0, &list, &end));
        EXPECT_EQ(1, end);
        U32 n = 0;
        MV_ListGetElemNum(list, &n);
        EXPECT_EQ(c.count, n);
        OVIAPI_TimeStamp got;
        if (c.node == 40 && MV_ListGetFirst(list, &got, nullptr) == 0) {
            EXPECT_EQ(8000u, got.TimeStamp);
            EXPECT_EQ(301, got.id.xItemId.ItemId);
            EXPECT_EQ(40, got.id.xItemId.NodeId);
        }
        MV_ListDestroy(&list);
        EXPECT_EQ(0u, SetDeleteById(bob, 0, set));
    }
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, TimeStampsAreReadBackAfterARestart)
{
    CalServerStop(srv);
    loop.join();
    CalServerClose(&srv);
    /* a key too short or not in hex: the node does not open */
    for (const char *bad : {"42 4 1 000000070018000200000000000000\n", "42 4 1 0000000700180002000000000000-1\n"}) {
        SCOPED_TRACE(bad);
        WriteText(node + "/stamps", bad);
        EXPECT_NE(0u, CalServerOpen(&srv, node.c_str()));
        EXPECT_EQ(nullptr, srv);
    }
    /* instance 2 of event 7 of node 24 */
    WriteText(node + "/stamps", "42 4 1 00000007001800020000000000000000\n");
    ASSERT_EQ(0u, CalServerOpen(&srv, node.c_str()));
    unlink(sock.c_str());
    ASSERT_EQ(0u, CalServerListenUnix(srv, sock.c_str()));
    loop = std::thread([this] { CalServerRun(srv); });
    BaseAccess *alice = OpenUnix();
    ASSERT_NE(nullptr, alice);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    OVIAPI_xInstanceId inst;
    memset(&inst, 0, sizeof inst);
    inst.xEventId.EventId = 7;
    inst.xEventId.NodeId = 24;
    inst.InstId = 2;
    U32 time = 0;
    EXPECT_EQ(0u, TimeStampGet(alice, 0, &inst, 4, &time));
    EXPECT_EQ(42u, time);
    U32 set = 0, count = 0;
    ASSERT_EQ(0u, TimeStampSelect(alice, 0, 0, 0, 4, 24, &set, &count));
    EXPECT_EQ(1u, count);
    EXPECT_EQ(0u, SetDeleteById(alice, 0, set));
    SchedBaseClose(&alice);
}

}  // namespace stamps_tests
