/* Select then enumerate: batches, end flags, the server's minimum batch,
** list ownership on failure, and replies cut short by a refusing server. */
#include "apipeer.h"
#include "apiagenda.h"
#include "ovicmp.h"

#include <functional>

namespace agenda_enum_tests {

namespace {

const OVIAPI_xItemId kAnn = {5, 12};

OVIAPI_Item Person(U16 id)
{
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = {id, 12};
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    snprintf(it.X400_Name.SurName, sizeof it.X400_Name.SurName, "P%u", (unsigned)id);
    return it;
}

OVIAPI_Event Event(U32 number)
{
    OVIAPI_Event e;
    memset(&e, 0, sizeof e);
    e.xEventId = {number, 12};
    e.xOwner = kAnn;
    e.TimeType = 1;
    strcpy(e.EventTitle, "Review");
    return e;
}

OVIAPI_EventInstance Instance(U32 number, U16 inst)
{
    OVIAPI_EventInstance i;
    memset(&i, 0, sizeof i);
    i.xEvInstId = {{number, 12}, inst};
    i.StartTime = 1000 * inst;
    i.Duration = 30;
    return i;
}

U32 Count(HLIST l)
{
    U32 n = 0;
    MV_ListGetElemNum(l, &n);
    return n;
}

}  // namespace

TEST(ApiAgendaEnum, ItemsAcrossSeveralBatches)
{
    PeerSession s;
    OVIAPI_Item a = Person(300), b = Person(301), c = Person(302);
    s.peer.Reply(Hex("00000000 00000400 00000003"));                              /* select: set 0x400, 3 */
    s.peer.Reply(Be32(0) + Be32(2) + Packed(256, &a) + Packed(256, &b) + Hex("00"));  /* batch 1 */
    s.peer.Reply(Be32(0) + Be32(1) + Packed(256, &c) + Hex("01"));                  /* batch 2, the end */
    s.peer.ReplyResult(0);                                                          /* set freed */
    U32 setId = 0, count = 0;
    ASSERT_EQ(0u, ItemSelect(s.ba, 0, 0, 0, &setId, &count));
    EXPECT_EQ(0x400u, setId);
    HLIST items = nullptr;
    U8 end = 0;
    U32 step = 1;
    while (!end) {
        ASSERT_EQ(0u, ItemEnum(s.ba, step, 0, setId, 2, &items, &end));
        step = 2;
    }
    EXPECT_EQ(0u, SetDeleteById(s.ba, 0, setId));
    EXPECT_EQ(3u, Count(items));
    OVIAPI_xItemId id;
    OVIAPI_Item got;
    ASSERT_EQ(0u, MV_ListGetFirst(items, &id, &got));
    EXPECT_EQ(300, id.ItemId);
    EXPECT_STREQ("P300", got.X400_Name.SurName);
    ASSERT_EQ(0u, MV_ListGetNext(items, &id, &got));
    ASSERT_EQ(0u, MV_ListGetNext(items, &id, &got));
    EXPECT_EQ(302, id.ItemId);
    MV_ListDestroy(&items);
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(4u, r.size());
    EXPECT_EQ(294u, r[1].code);
    EXPECT_EQ(Hex("00000001 00000000 00000400 00000002"), r[1].data);
    EXPECT_EQ(Hex("00000002 00000000 00000400 00000002"), r[2].data);
    EXPECT_EQ(272u, r[3].code);
}

TEST(ApiAgendaEnum, FailureOutcomeDependsOnWhoMadeTheList)
{
    {
        PeerSession s;   /* a list made by the call goes with the failure */
        s.peer.ReplyResult(78351);
        HLIST items = nullptr;
        U8 end = 0;
        EXPECT_EQ(78351u, ItemEnum(s.ba, 3, 0, 1024, 10, &items, &end));
        EXPECT_EQ(nullptr, items);
        EXPECT_EQ(1, end);
    }
    {
        PeerSession s;   /* the caller's list stays, its end flag untouched */
        OVIAPI_Item a = Person(300);
        s.peer.Reply(Be32(0) + Be32(2) + Packed(256, &a));   /* second record missing */
        HLIST items = nullptr;
        ItemListCreate(&items);
        U8 end = 0;
        EXPECT_NE(0u, ItemEnum(s.ba, 1, 0, 1024, 10, &items, &end));
        ASSERT_NE(nullptr, items);
        EXPECT_EQ(1u, Count(items));
        EXPECT_EQ(0, end);
        MV_ListDestroy(&items);
    }
}

TEST(ApiAgendaEnum, CallersListOfTheWrongShapeSendsNothing)
{
    struct Case {
        const char *name;
        U32 idSize, dataSize;
        ERRCODE rc;
    };
    const Case cases[] = {{"8-byte ids", 8, 780, 79392}, {"short records", 4, 700, 79392}};
    for (const Case &c : cases) {
        PeerSession s;
        HLIST items = nullptr;
        MV_ListCreate(&items, c.idSize, c.dataSize, MV_LIST_PLAIN, nullptr, nullptr);
        U8 end = 0;
        EXPECT_EQ(c.rc, ItemEnum(s.ba, 1, 0, 1024, 10, &items, &end)) << c.name;
        EXPECT_TRUE(s.peer.Requests().empty()) << c.name;
        MV_ListDestroy(&items);
    }
    PeerSession s;
    HLIST groups = nullptr;
    MV_ListCreate(&groups, 4, 188, MV_LIST_PLAIN, nullptr, nullptr);
    U8 end = 0;
    EXPECT_EQ(79402u, GroupEnum(s.ba, 1, 0, 1024, 10, &groups, &end));
    EXPECT_TRUE(s.peer.Requests().empty());
    MV_ListDestroy(&groups);
}

TEST(ApiAgendaEnum, EventsWantedAloneAndTheMinimumBatchRetry)
{
    PeerSession s;
    OVIAPI_Event e1 = Event(1), e2 = Event(2);
    /* a batch of 10 refused: the server wants at least 500 */
    s.peer.Reply(Be32(78394) + Be32(500));
    /* the same batch asked again with the server's minimum */
    s.peer.Reply(Be32(0) + Be32(500) + Be32(2) + Packed(269, &e1) + Packed(269, &e2) + Hex("01"));
    HLIST events = nullptr;
    U8 end = 0;
    U32 batch = 10;
    ERRCODE rc = EventEnum(s.ba, 1, 0, 1024, batch, &events, nullptr, nullptr, &end);
    EXPECT_EQ(78394u, rc);
    EXPECT_EQ(500u, s.ba->MinEnumRequest);
    EXPECT_EQ(0, end);
    EXPECT_EQ(nullptr, events);   /* the list this call made is gone */
    batch = ApiEnumBatchRetry(s.ba, batch);
    EXPECT_EQ(500u, batch);
    ASSERT_EQ(0u, EventEnum(s.ba, 1, 0, 1024, batch, &events, nullptr, nullptr, &end));
    EXPECT_EQ(1, end);
    EXPECT_EQ(2u, Count(events));
    MV_ListDestroy(&events);
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ(313u, r[0].code);
    /* step, mode, set, the wanted flags 1 0 0, then the batch */
    EXPECT_EQ(Hex("00000001 00000000 00000400 01 00 00 0000000A"), r[0].data);
    EXPECT_EQ(Hex("00000001 00000000 00000400 01 00 00 000001F4"), r[1].data);
    /* without a larger minimum the retry doubles the batch */
    s.ba->MinEnumRequest = 0;
    EXPECT_EQ(20u, ApiEnumBatchRetry(s.ba, 10));
}

TEST(ApiAgendaEnum, AttendanceEnumOnTooSmallDropsEvenTheCallersLists)
{
    PeerSession s;
    s.peer.Reply(Be32(78394) + Be32(64));
    s.peer.ReplyResult(78339);
    HLIST events = nullptr;
    EventListCreate(&events);
    OVIAPI_Event e = Event(3);
    MV_ListAddLast(events, &e.xEventId, &e);
    U8 end = 0;
    EXPECT_EQ(78394u, AttendEnum(s.ba, 1, 0, 1024, 10, &events, nullptr, nullptr, &end));
    EXPECT_EQ(nullptr, events);
    EXPECT_EQ(64u, s.ba->MinEnumRequest);
    EXPECT_EQ(0, end);
    /* another refusal keeps the caller's list and ends the walk */
    EventListCreate(&events);
    MV_ListAddLast(events, &e.xEventId, &e);
    EXPECT_EQ(78339u, AttendEnum(s.ba, 2, 0, 1024, 10, &events, nullptr, nullptr, &end));
    ASSERT_NE(nullptr, events);
    EXPECT_EQ(1u, Count(events));
    EXPECT_EQ(1, end);
    MV_ListDestroy(&events);
    EXPECT_EQ(270u, s.Last().code);
}

/* A refusing server may send every part of the reply, end flag included:
** on 78394 the caller's end flag stays as it was, on another refusal it
** becomes 1. */
TEST(ApiAgendaEnum, RefusedBatchWithEveryPartLeavesTheEndFlag)
{
    typedef ERRCODE (*Enum)(BaseAccess *, U32, U32, U32, U32, HLIST *, HLIST *, HLIST *, U8 *);
    struct Case {
        const char *name;
        Enum fn;
        U32 code;
        U32 result;
        U8 end;   /* the flag after the call, from 7 before */
    } cases[] = {
        {"events too small", EventEnum, 313, 78394, 7},
        {"attendances too small", AttendEnum, 270, 78394, 7},
        {"events no base", EventEnum, 313, 78339, 1},
        {"attendances no base", AttendEnum, 270, 78339, 1},
    };
    for (const Case &c : cases) {
        PeerSession s;
        /* result, minimum 40, no events, the end flag 1 */
        s.peer.Reply(Be32(c.result) + Be32(40) + Be32(0) + Hex("01"));
        HLIST events = nullptr;
        U8 end = 7;
        EXPECT_EQ(c.result, c.fn(s.ba, 1, 0, 1024, 10, &events, nullptr, nullptr, &end)) << c.name;
        EXPECT_EQ(c.end, end) << c.name;
        EXPECT_EQ(c.code, s.Last().code) << c.name;
        if (c.result == 78394) {
            EXPECT_EQ(40u, s.ba->MinEnumRequest) << c.name;
        }
        if (events != nullptr) MV_ListDestroy(&events);
    }
}

TEST(ApiAgendaEnum, InstancesReplyFormC)
{
    PeerSession s;
    OVIAPI_Event e = Event(7);
    OVIAPI_EventInstance i1 = Instance(7, 1), i2 = Instance(7, 2);
    /* end flag, minimum, counts 1 2 0, then the records in kind order */
    s.peer.Reply(Be32(0) + Hex("01") + Be32(100) + Be32(1) + Be32(2) + Be32(0) + Packed(269, &e) + Packed(274, &i1) +
                 Packed(274, &i2));
    HLIST events = nullptr, instances = nullptr;
    U32 minimum = 0;
    U8 end = 0;
    ASSERT_EQ(0u, EvInstEnum(s.ba, 1, 0, 1024, 200, &events, &instances, nullptr, &minimum, &end));
    EXPECT_EQ(1, end);
    EXPECT_EQ(100u, minimum);
    EXPECT_EQ(1u, Count(events));
    EXPECT_EQ(2u, Count(instances));
    OVIAPI_xInstanceId id;
    ASSERT_EQ(0u, MV_ListGetFirst(instances, &id, nullptr));
    EXPECT_EQ(1, id.InstId);
    MV_ListDestroy(&events);
    MV_ListDestroy(&instances);
    /* step, mode, set, batch, then the wanted flags */
    EXPECT_EQ(Hex("00000001 00000000 00000400 000000C8 01 01 00"), s.Last().data);
}

TEST(ApiAgendaEnum, SecurityRecordsAndTheirListShape)
{
    PeerSession s;
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = kAnn;
    r.Key.xGrantee = {6, 12};
    r.Key.Type = 2;
    r.Field2 = 0x200;
    s.peer.Reply(Be32(0) + Be32(1) + Packed(295, &r) + Hex("01"));
    HLIST list = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, SecurityEnum(s.ba, 1, 0, 1024, 50, &list, &end));
    EXPECT_EQ(1, end);
    OVIAPI_SecurityKey key;
    OVIAPI_ItemSecurity got;
    ASSERT_EQ(0u, MV_ListGetFirst(list, &key, &got));
    EXPECT_EQ(2u, key.Type);
    EXPECT_EQ(0x200u, got.Field2);
    MV_ListDestroy(&list);
    HLIST narrow = nullptr;
    MV_ListCreate(&narrow, 12, 24, MV_LIST_PLAIN, nullptr, nullptr);
    EXPECT_EQ(79448u, SecurityEnum(s.ba, 1, 0, 1024, 50, &narrow, &end));
    MV_ListDestroy(&narrow);
    EXPECT_EQ(1u, s.peer.Requests().size());
}

TEST(ApiAgendaEnum, NodeSelectionTopBitFallback)
{
    struct Case {
        const char *name;
        ERRCODE first;
        size_t requests;
        ERRCODE rc;
    };
    const Case cases[] = {{"top bit refused: once more without it", 78340, 2, 0},
                          {"another refusal is final", 78345, 1, 78345}};
    for (const Case &c : cases) {
        PeerSession s;
        s.peer.ReplyResult(c.first);
        s.peer.Reply(Hex("00000000 00000400 00000001"));
        U32 setId = 0, count = 0;
        EXPECT_EQ(c.rc, ItemSelectByNodeIdInternal(s.ba, 0, 14, 0, 0, &setId, &count)) << c.name;
        std::vector<Exchange> r = s.peer.Requests();
        ASSERT_EQ(c.requests, r.size()) << c.name;
        EXPECT_EQ(Hex("80000000 000E 00000000 00000000"), r[0].data) << c.name;
        if (c.requests == 2) {
            EXPECT_EQ(Hex("00000000 000E 00000000 00000000"), r[1].data) << c.name;
        }
    }
}

TEST(ApiAgendaEnum, ListSelectionsSendEveryIdOrRefuse)
{
    {
        PeerSession s;
        HLIST items = nullptr;
        MV_ListCreate(&items, 4, 0, MV_LIST_PLAIN, nullptr, nullptr);
        OVIAPI_xItemId a = {5, 12}, b = {6, 12};
        MV_ListAddLast(items, &a, nullptr);
        MV_ListAddLast(items, &b, nullptr);
        s.peer.Reply(Hex("00000000 00000400 00000002"));
        U32 setId = 0, count = 0;
        EXPECT_EQ(0u, AttendSelect(s.ba, 0, 1, 2, 4, 10, 20, items, &setId, &count));
        EXPECT_EQ(Hex("00000000 00000001 00000002 00000004 0000000A 00000014 00000002 0005 000C 0006 000C"),
                  s.Last().data);
        EXPECT_EQ(2u, count);
        s.peer.Reply(Hex("00000000 00000401 00000002"));
        EXPECT_EQ(0u, ItemSelectByXItemIdList(s.ba, 0, items, &setId, &count));
        EXPECT_EQ(480u, s.Last().code);
        EXPECT_EQ(Hex("00000000 00000002 0005 000C 0006 000C"), s.Last().data);
        MV_ListDestroy(&items);
    }
    struct Case {
        const char *name;
        ERRCODE rc;
        std::function<ERRCODE(BaseAccess *, HLIST)> call;
        U32 idSize;
        bool empty;
    };
    const Case cases[] = {
        {"attendees of 8-byte ids", 79380,
         [](BaseAccess *b, HLIST l) { U32 x, y; return AttendSelect(b, 0, 0, 0, 0, 0, 0, l, &x, &y); }, 8, false},
        {"an empty instance list", 79411,
         [](BaseAccess *b, HLIST l) { U32 x, y; return AttendSelectForEvInsts(b, 0, l, 0, 0, &x, &y); }, 12, true},
        {"instance ids of 8 bytes", 79412,
         [](BaseAccess *b, HLIST l) { U32 x, y; return AttendSelectForEvInsts(b, 0, l, 0, 0, &x, &y); }, 8, false},
        {"a null item list", 79467,
         [](BaseAccess *b, HLIST) { U32 x, y; return ItemSelectByXItemIdList(b, 0, nullptr, &x, &y); }, 4, true},
        {"attendees of 8-byte ids added to an instance", 79380,
         [](BaseAccess *b, HLIST l) {
             OVIAPI_xEvendId e = {1, 12};
             OVIAPI_EventInstance i = Instance(1, 1);
             return EvInstAdd(b, 0, e, i, l, nullptr);
         },
         8, false},
    };
    for (const Case &c : cases) {
        PeerSession s;
        HLIST l = nullptr;
        MV_ListCreate(&l, c.idSize, 0, MV_LIST_PLAIN, nullptr, nullptr);
        if (!c.empty) {
            U8 id[12] = {1};
            MV_ListAddLast(l, id, nullptr);
        }
        EXPECT_EQ(c.rc, c.call(s.ba, l)) << c.name;
        EXPECT_TRUE(s.peer.Requests().empty()) << c.name;
        MV_ListDestroy(&l);
    }
}

TEST(ApiAgendaEnum, ResourceTextsAreBoundedBeforeAnything)
{
    PeerSession s;
    std::string name32(32, 'n'), name33(33, 'n');
    U32 setId, count;
    U8 limit;
    EXPECT_EQ(79473u, ResourceSelect(s.ba, 0, 12, name33.c_str(), nullptr, 0, 0, 10, &setId, &count, &limit));
    EXPECT_EQ(79474u, ResourceSelect(s.ba, 0, 12, nullptr, "12345678901", 0, 0, 10, &setId, &count, &limit));
    EXPECT_TRUE(s.peer.Requests().empty());
    s.peer.Reply(Hex("00000000 00000400 00000000 00"));
    EXPECT_EQ(0u, ResourceSelect(s.ba, 0, 12, name32.c_str(), nullptr, 0, 0, 10, &setId, &count, &limit));
    EXPECT_EQ(1u, s.peer.Requests().size());
}

TEST(ApiAgendaEnum, ResourceSelectExtSendsTheNodesThenTheTexts)
{
    PeerSession s;
    HLIST nodes = nullptr;
    MV_ListCreate(&nodes, 2, 0, MV_LIST_PLAIN, nullptr, nullptr);
    U16 a = 12, b = 14;
    MV_ListAddLast(nodes, &a, nullptr);
    MV_ListAddLast(nodes, &b, nullptr);
    s.peer.Reply(Hex("00000000 00000400 00000001 01"));
    U32 setId = 0, count = 0;
    U8 limit = 0;
    EXPECT_EQ(0u, ResourceSelectExt(s.ba, 0, nodes, "R*", nullptr, 0, 5, 9, 3, nullptr, &setId, &count, &limit));
    EXPECT_EQ(471u, s.Last().code);
    EXPECT_EQ(Hex("00000000 00000000 00000005 00000009 00000003 0000 0000 00000002 000C 000E") + Text("R*") +
                  Hex("0000"),
              s.Last().data);
    EXPECT_EQ(1, limit);
    MV_ListDestroy(&nodes);
}

}  // namespace agenda_enum_tests
