/* Remote-node notices, server-to-server event changes and server-node
** connection calls as bytes through the scripted peer. */
#include "apipeer.h"

#include "apinotice.h"

#include <functional>

namespace notice_tests {

namespace {

const OVIAPI_xEvendId kEvent = {900, 14};
const Bytes kEventWire = Hex("00 00 03 84 00 0e");
const OVIAPI_xItemId kAnn = {300, 12};
const Bytes kAnnWire = Hex("01 2c 00 0c");

/* 262 rncMode, 259 mode, 263 node. */
Bytes Head(U32 rnc, U32 mode, U16 node) { return Be32(rnc) + Be32(mode) + Be16(node); }

OVIAPI_SNC_Stats Stats(const char *host, const char *service, U32 start)
{
    OVIAPI_SNC_Stats s;
    memset(&s, 0, sizeof s);
    s.NumConnectFail = 2;
    strcpy(s.host, host);
    strcpy(s.service, service);
    s.StartTime = start;
    return s;
}

}  // namespace

TEST(ApiNotice, EchoComparesTheLengths)
{
    struct Case {
        const char *label;
        U32 rnc, server, back;
        ERRCODE rc;
    } cases[] = {{"same length", 5, 0, 100, 0},
                 {"server refusal", 5, 78501, 100, 78501},
                 {"one byte short", 5, 0, 99, 79424},
                 {"short on the last try", 7, 0, 99, 0}};
    for (const Case &c : cases) {
        PeerSession s;
        std::string data(100, 'e'), back(c.back, 'e');
        s.peer.Reply(Be32(c.server) + Be32(3) + Be32(c.back) + Raw(back));
        char reply[100];
        U32 length = 100, position = 0;
        EXPECT_EQ(c.rc, RNC_ServerEcho(s.ba, c.rnc, 0, 14, data.data(), reply, &length, &position)) << c.label;
        EXPECT_EQ(c.back, length) << c.label;
        EXPECT_EQ(432u, s.Last().code);
        EXPECT_EQ(HexOf(Head(c.rnc, 0, 14) + Be32(100) + Raw(data)), HexOf(s.Last().data)) << c.label;
    }
    PeerSession s;
    std::string big(101, 'b');
    s.peer.Reply(Be32(0) + Be32(3) + Be32(101) + Raw(big));
    char reply[100];
    U32 length = 100;
    EXPECT_EQ(79424u, RNC_ServerEcho(s.ba, 5, 0, 14, big.data(), reply, &length, nullptr)) << "did not fit";
}

TEST(ApiNotice, NoticesCarryTheirPayloads)
{
    PeerSession s;
    OVIAPI_xInstanceId inst = {kEvent, 2};
    OVIAPI_xEvInstAttId att = {inst, kAnn};
    OVIAPI_SecurityKey key;
    memset(&key, 0, sizeof key);
    key.xGrantor = kAnn;
    key.xGrantee = {301, 12};
    key.Type = 4;
    OVIAPI_SynchKey synch;
    memset(&synch, 0, sizeof synch);
    strcpy(synch.str, "NODE");
    U16 value = 7;
    OVIAPI_xItemId other = {1, 14};
    struct Case {
        const char *label;
        U32 code;
        std::function<ERRCODE(U32 *)> call;
        Bytes payload;
    } cases[] = {
        {"kill", 450, [&](U32 *p) { return RNC_ServerKill(s.ba, 5, 0, 14, p); }, {}},
        {"node items", 433, [&](U32 *p) { return RNC_NodeItemsGet(s.ba, 5, 0, 14, p); }, {}},
        {"event created", 434, [&](U32 *p) { return RNC_EventCreated(s.ba, 5, 0, 14, &kEvent, p); }, kEventWire},
        {"event modified", 437, [&](U32 *p) { return RNC_EventModified(s.ba, 5, 0, 14, &kEvent, p); }, kEventWire},
        {"event deleted", 442, [&](U32 *p) { return RNC_EventDeleted(s.ba, 5, 0, 14, &kEvent, &value, &kAnn, 99, p); },
         kEventWire + Be16(7) + kAnnWire + Be32(99)},
        {"instance added", 439, [&](U32 *p) { return RNC_InstanceAdded(s.ba, 5, 0, 14, &inst, p); },
         kEventWire + Be16(2)},
        {"instance modified", 440, [&](U32 *p) { return RNC_InstanceModified(s.ba, 5, 0, 14, &inst, p); },
         kEventWire + Be16(2)},
        {"attend add", 438, [&](U32 *p) { return RNC_AttendAdd(s.ba, 5, 0, 14, &att, p); },
         kEventWire + Be16(2) + kAnnWire},
        {"event attend", 441, [&](U32 *p) { return RNC_EventAttend(s.ba, 5, 0, 14, &att, p); },
         kEventWire + Be16(2) + kAnnWire},
        {"item deleted", 444, [&](U32 *p) { return RNC_ItemDeleted(s.ba, 5, 0, 14, &kAnn, &other, 50, p); },
         kAnnWire + Hex("00 01 00 0e") + Be32(50)},
        {"security modified", 451, [&](U32 *p) { return RNC_SecurityModified(s.ba, 5, 0, 14, &key, p); },
         kAnnWire + Hex("01 2d 00 0c") + Be32(4)},
        {"security deleted", 452, [&](U32 *p) { return RNC_SecurityDeleted(s.ba, 5, 0, 14, &key, 60, p); },
         kAnnWire + Hex("01 2d 00 0c") + Be32(4) + Be32(60)},
        {"foreigner deleted", 453, [&](U32 *p) { return RNC_ForeignerDeleted(s.ba, 5, 0, 14, &synch, &kAnn, 70, p); },
         Raw("NODE") + Bytes(29, 0) + kAnnWire + Be32(70)},
        {"item modified, no keys", 443, [&](U32 *p) { return RNC_ItemModified(s.ba, 5, 0, 14, &kAnn, nullptr, p); },
         kAnnWire + Be32(0)},
    };
    for (const Case &c : cases) {
        s.peer.Reply(Be32(0) + Be32(21));
        U32 position = 0;
        ASSERT_EQ(0u, c.call(&position)) << c.label;
        EXPECT_EQ(c.code, s.Last().code) << c.label;
        EXPECT_EQ(HexOf(Head(5, 0, 14) + c.payload), HexOf(s.Last().data)) << c.label;
        EXPECT_EQ(21u, position) << c.label;
    }
    HLIST keys = nullptr;
    ASSERT_EQ(0u, MV_ListCreate(&keys, sizeof key, 0, MV_LIST_PLAIN, nullptr, nullptr));
    MV_ListAddLast(keys, &key, nullptr);
    key.Type = 8;
    MV_ListAddLast(keys, &key, nullptr);
    s.peer.Reply(Be32(0) + Be32(1));
    ASSERT_EQ(0u, RNC_ItemModified(s.ba, 5, 0, 14, &kAnn, keys, nullptr));
    EXPECT_EQ(HexOf(Head(5, 0, 14) + kAnnWire + Be32(2) + kAnnWire + Hex("01 2d 00 0c") + Be32(4) + kAnnWire +
                    Hex("01 2d 00 0c") + Be32(8)),
              HexOf(s.Last().data));
    MV_ListDestroy(&keys);

    BaseAccess local;
    memset(&local, 0, sizeof local);
    local.UseLst = 1;
    EXPECT_EQ(79456u, RNC_EventCreated(&local, 5, 0, 14, &kEvent, nullptr));
}

TEST(ApiNotice, ServerToServerEventChanges)
{
    PeerSession s;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    ev.xEventId = kEvent;
    OVIAPI_EventInstance in;
    memset(&in, 0, sizeof in);
    in.xEvInstId = {kEvent, 1};
    OVIAPI_xEvInstAttId att = {{kEvent, 1}, kAnn};
    HLIST ids = nullptr, insts = nullptr, times = nullptr, atts = nullptr, attTimes = nullptr;
    MV_ListCreate(&ids, 4, 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListCreate(&insts, 12, sizeof in, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListCreate(&times, 4, 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListCreate(&atts, 16, 64, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListCreate(&attTimes, 4, 0, MV_LIST_PLAIN, nullptr, nullptr);
    U32 stream = 66, t1 = 1000;
    MV_ListAddLast(ids, &stream, nullptr);
    MV_ListAddLast(insts, &in.xEvInstId, &in);
    MV_ListAddLast(times, &t1, nullptr);
    s.peer.ReplyResult(0);
    ASSERT_EQ(0u, do_FullEventAddLite(s.ba->trh, 0, ev, 500, 7, ids, insts, times, atts, attTimes, att));
    EXPECT_EQ(445u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Packed(269, &ev) + Be32(500) + Be32(7) + kEventWire + Be16(1) + kAnnWire + Be32(1) +
                    Be32(1) + Be32(0) + Be32(66) + Packed(274, &in) + Be32(1000)),
              HexOf(s.Last().data));

    /* three instances and two times: refused, nothing sent */
    in.xEvInstId.InstId = 2;
    MV_ListAddLast(insts, &in.xEvInstId, &in);
    in.xEvInstId.InstId = 3;
    MV_ListAddLast(insts, &in.xEvInstId, &in);
    t1 = 2000;
    MV_ListAddLast(times, &t1, nullptr);
    size_t sent = s.peer.Requests().size();
    EXPECT_EQ(79412u, do_FullEventAddLite(s.ba->trh, 0, ev, 500, 7, ids, insts, times, atts, attTimes, att));
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    MV_ListAddLast(atts, &att, &a);
    t1 = 3000;
    MV_ListAddLast(times, &t1, nullptr);
    EXPECT_EQ(79457u, do_FullEventAddLite(s.ba->trh, 0, ev, 500, 7, ids, insts, times, atts, attTimes, att));
    EXPECT_EQ(sent, s.peer.Requests().size());
    for (HLIST *l : {&ids, &insts, &times, &atts, &attTimes}) MV_ListDestroy(l);

    s.peer.ReplyResult(0);
    ASSERT_EQ(0u, do_EventModifiedLite(s.ba->trh, 1, ev, 10, 11, 12));
    EXPECT_EQ(447u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Packed(269, &ev) + Be32(10) + Be32(11) + Be32(12)), HexOf(s.Last().data));
    s.peer.ReplyResult(0);
    ASSERT_EQ(0u, do_InstanceModifiedLite(s.ba->trh, 1, in, 10, 11));
    EXPECT_EQ(448u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Packed(274, &in) + Be32(10) + Be32(11)), HexOf(s.Last().data));
    s.peer.ReplyResult(78362);
    EXPECT_EQ(78362u, do_RemoteEventDeleteById(s.ba->trh, 1, kEvent, 3, kAnn, 10));
    EXPECT_EQ(449u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + kEventWire + Be16(3) + kAnnWire + Be32(10)), HexOf(s.Last().data));
    s.peer.ReplyResult(0);
    ASSERT_EQ(0u, AttendUpdate(s.ba, 0, &a, 44));
    EXPECT_EQ(367u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Packed(276, &a) + Be32(44)), HexOf(s.Last().data));
    EXPECT_EQ(79456u, do_EventModifiedLite(nullptr, 1, ev, 10, 11, 12));
}

TEST(ApiNotice, ConnectionsConfiguredAndMeasured)
{
    PeerSession s;
    s.peer.ReplyResult(0);
    ASSERT_EQ(0u, SNC_Configure(s.ba, 1, 0, nullptr, nullptr, 0, 0));
    EXPECT_EQ(455u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Be16(0) + Be32(0) + Be32(0) + Be16(0) + Be16(0)), HexOf(s.Last().data));
    s.peer.ReplyResult(0);
    ASSERT_EQ(0u, SNC_ConnectionLifeSet(s.ba, 0, 3600));
    EXPECT_EQ(456u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be32(3600)), HexOf(s.Last().data));

    /* by node: the number after the service text's comma, else 0 */
    OVIAPI_SNC_Stats a = Stats("alpha", "ovieng,12", 77), b = Stats("beta", "ovieng", 1), c = Stats("gamma", "x,1a", 2);
    s.peer.Reply(Be32(0) + Text("A.02.60"));
    s.peer.Reply(Be32(0) + Be32(4) + Be32(5) + Be32(2) + Packed(317, &a) + Be32(1) + Be32(0) + Be32(42) + Be32(43) +
                 Packed(317, &b) + Be32(0) + Be32(0));
    HLIST stats = nullptr;
    U32 first = 0, second = 0;
    ASSERT_EQ(0u, SNC_StatsGet(s.ba, SNC_STATS_BYNODE | 3, &first, &second, &stats));
    EXPECT_EQ(475u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(3)), HexOf(s.Last().data));
    EXPECT_EQ(4u, first);
    EXPECT_EQ(5u, second);
    OVIAPI_SNC_Stats got;
    U16 node = 12;
    ASSERT_EQ(0u, MV_ListGet(stats, &node, &got));
    EXPECT_STREQ("alpha", got.host);
    EXPECT_EQ(77u, got.StartTime);
    ASSERT_NE(nullptr, got.RequestIdInQueueList);
    EXPECT_EQ(nullptr, got.ResourceIdGrantedList);
    OVIAPI_SNC_StatsReq req;
    ASSERT_EQ(0u, MV_ListGetFirst(got.RequestIdInQueueList, &req, nullptr));
    EXPECT_EQ(42u, req.ProcessId);
    node = 0;
    ASSERT_EQ(0u, MV_ListGet(stats, &node, &got));
    EXPECT_STREQ("beta", got.host);
    EXPECT_EQ(0u, SncStatsListDestroy(&stats));
    EXPECT_EQ(nullptr, stats);
    EXPECT_EQ(0u, SncStatsListDestroy(nullptr));
    EXPECT_EQ(0u, SncStatsListDestroy(&stats));

    struct Case {
        const char *service;
        U16 node;
    } services[] = {{"ovieng,12", 12}, {"ovieng", 0}, {"x,1a", 0}, {"x,", 0}, {"x,0", 0},
                    {"x,65535", 65535}, {"x,65536", 0}, {"x,3,4", 0}};
    for (const Case &k : services) EXPECT_EQ(k.node, SncNodeOfService(k.service)) << k.service;

    /* an older server: request 454, records without StartTime */
    s.peer.Reply(Be32(0) + Text("A.02.50"));
    Bytes old = Packed(317, &c);
    old.resize(old.size() - 4);
    s.peer.Reply(Be32(0) + Be32(0) + Be32(0) + Be32(1) + old + Be32(0) + Be32(0));
    ASSERT_EQ(0u, SNC_StatsGet(s.ba, 0, nullptr, nullptr, &stats));
    EXPECT_EQ(454u, s.Last().code);
    char host[65] = "gamma";
    ASSERT_EQ(0u, MV_ListGet(stats, host, &got));
    EXPECT_EQ(0u, got.StartTime);
    EXPECT_STREQ("x,1a", got.service);
    SncStatsListDestroy(&stats);

    /* cut short: no list, both numbers 0 */
    s.peer.Reply(Be32(0) + Text("A.02.60"));
    s.peer.Reply(Be32(0) + Be32(4) + Be32(5) + Be32(1) + Packed(317, &a) + Be32(2) + Be32(0) + Be32(1));
    first = second = 9;
    EXPECT_NE(0u, SNC_StatsGet(s.ba, 0, &first, &second, &stats));
    EXPECT_EQ(nullptr, stats);
    EXPECT_EQ(0u, first);
    EXPECT_EQ(0u, second);
}

}  // namespace notice_tests
