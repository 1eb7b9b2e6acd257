/* Attendances of listed instances and resources of listed nodes, the
** same on line and off line; an instance's one attendee; residues and the
** special information. */
#include "csfixture.h"

#include "apievent.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apistamp.h"
#include "ovicmp.h"

namespace residue_tests {

namespace {

/* An event of the session's user with one instance and the given guests. */
OVIAPI_xInstanceId Meeting(BaseAccess *ba, const std::vector<OVIAPI_xItemId> &guests)
{
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    for (const OVIAPI_xItemId &g : guests) MV_ListAddLast(people, &g, nullptr);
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

std::vector<std::string> Script(BaseAccess *ba)
{
    std::vector<std::string> out;
    OVIAPI_xItemId bob = {301, 12}, room = {400, 12};
    OVIAPI_xInstanceId one = Meeting(ba, {bob, room}), two = Meeting(ba, {room});
    struct Case {
        const char *name;
        std::vector<OVIAPI_xInstanceId> ids;
    } cases[] = {{"both", {one, two}}, {"first", {one}}, {"second", {two}}};
    for (const Case &c : cases) {
        HLIST list = nullptr;
        MV_ListCreate(&list, sizeof(OVIAPI_xInstanceId), 0, MV_LIST_PLAIN, nullptr, nullptr);
        for (const OVIAPI_xInstanceId &id : c.ids) MV_ListAddLast(list, &id, nullptr);
        U32 set = 0, count = 0;
        ERRCODE rc = AttendSelectForEvInsts(ba, 0, list, 0, 0, &set, &count);
        MV_ListDestroy(&list);
        std::string line = std::string(c.name) + " " + std::to_string(count) + " " + std::to_string(rc);
        if (rc == 0) {
            HLIST atts = nullptr;
            U8 end = 0;
            ERRCODE er = AttendEnum(ba, 1, 0, set, 20, nullptr, nullptr, &atts, &end);
            U32 n = 0;
            if (atts != nullptr) MV_ListGetElemNum(atts, &n);
            line += " enum " + std::to_string(n) + " " + std::to_string(er);
            if (atts != nullptr) MV_ListDestroy(&atts);
            SetDeleteById(ba, 0, set);
        }
        out.push_back(line);
    }
    struct Nodes {
        const char *name;
        std::vector<U16> nodes;
        const char *text;
    } nodes[] = {{"resources all", {}, ""}, {"resources of 12", {12}, "Room 1"}, {"resources of 40", {40}, ""},
                 {"resources of 40 and 12", {40, 12}, ""}, {"resources named Hall", {12}, "Hall"}};
    for (const Nodes &c : nodes) {
        HLIST list = nullptr;
        MV_ListCreate(&list, sizeof(U16), 0, MV_LIST_PLAIN, nullptr, nullptr);
        for (U16 n : c.nodes) MV_ListAddLast(list, &n, nullptr);
        U32 set = 0, count = 99;
        U8 limit = 9;
        ERRCODE rc = ResourceSelectExt(ba, 0, c.nodes.empty() ? nullptr : list, c.text, nullptr, 0, 0, 10, 3, nullptr,
                                       &set, &count, &limit);
        MV_ListDestroy(&list);
        out.push_back(std::string(c.name) + " " + std::to_string(count) + " " + std::to_string(limit) + " " +
                      std::to_string(rc));
        if (rc == 0) SetDeleteById(ba, 0, set);
    }
    OVIAPI_xEvendId gone = one.xEventId;
    gone.EventId += 1000;
    out.push_back("residue " + std::to_string(EventResidueDeleteById(ba, 0, gone)));
    return out;
}

}  // namespace

TEST_F(ServerFixture, AttendancesOfListedInstancesOnLineAndOffLine)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::vector<std::string> online = Script(ba);
    SchedBaseClose(&ba);
    BaseAccess *lst = OpenStoreCopy("copy");
    ASSERT_NE(nullptr, lst);
    std::vector<std::string> offline = Script(lst);
    DisconnectFromLst(&lst);
    EXPECT_EQ(offline, online);
    const std::vector<std::string> expected = {
        "both 3 0 enum 3 0", "first 2 0 enum 2 0", "second 1 0 enum 1 0", "resources all 1 0 0",
        "resources of 12 1 0 0", "resources of 40 0 0 0", "resources of 40 and 12 1 0 0",
        "resources named Hall 0 0 0", "residue 0",
    };
    EXPECT_EQ(expected, online);
}

TEST_F(ServerFixture, AnInstanceIsPersonalToItsOneAttendee)
{
    BaseAccess *alice = OpenUnix();
    ASSERT_NE(nullptr, alice);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    OVIAPI_xItemId a = {300, 12}, b = {301, 12};
    OVIAPI_xInstanceId shared = Meeting(alice, {a, b}), alone = Meeting(alice, {a}), bobs = Meeting(alice, {b});
    struct Case {
        const char *name;
        OVIAPI_xInstanceId id;
        OVIAPI_xItemId item;
        U8 personal;
    } cases[] = {{"alone, alice", alone, a, 1}, {"alone, bob", alone, b, 0}, {"shared, alice", shared, a, 0},
                 {"shared, bob", shared, b, 0},  {"bob's, bob", bobs, b, 1},   {"bob's, alice", bobs, a, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        U8 flag = 9;
        ASSERT_EQ(0u, EvInstIsPersonal(alice, &c.id, &c.item, &flag));
        EXPECT_EQ(c.personal, flag);
    }
    OVIAPI_xInstanceId gone = alone;
    gone.xEventId.EventId += 1000;
    U8 flag = 0;
    EXPECT_NE(0u, EvInstIsPersonal(alice, &gone, &a, &flag));
    OVIAPI_xItemId nobody = {999, 12};
    EXPECT_EQ(0u, ItemResidueDeleteById(alice, 0, nobody));
    char text[32] = "x";
    EXPECT_EQ(0u, SpecialInfoGet(alice, 0, 0, text, sizeof text));
    EXPECT_STREQ("", text);
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, EveryAttendanceOfAnItem)
{
    BaseAccess *alice = OpenUnix();
    ASSERT_NE(nullptr, alice);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    OVIAPI_xItemId a = {300, 12}, b = {301, 12}, room = {400, 12}, nobody = {999, 12};
    Meeting(alice, {b, room});
    OVIAPI_xInstanceId later = Meeting(alice, {b});
    /* one far off, on another day */
    OVIAPI_EventInstance inst;
    ASSERT_EQ(0u, EvInstGetById(alice, &later, nullptr, &inst, nullptr));
    ASSERT_EQ(0u, EvInstSimpleTimeChg(alice, 0, &later, 1440u * 20000u, 30));
    struct Case {
        const char *name;
        OVIAPI_xItemId item;
        U32 count;
    } cases[] = {{"bob", b, 2}, {"room", room, 1}, {"alice", a, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        U32 set = 0, count = 99;
        ASSERT_EQ(0u, AttendSelectForOwner(alice, 0, 0, 0, &c.item, &set, &count));
        EXPECT_EQ(c.count, count);
        HLIST atts = nullptr;
        U8 end = 0;
        ASSERT_EQ(0u, AttendEnum(alice, 1, 0, set, 20, nullptr, nullptr, &atts, &end));
        U32 n = 0;
        if (atts != nullptr) MV_ListGetElemNum(atts, &n);
        EXPECT_EQ(c.count, n);
        if (atts != nullptr) MV_ListDestroy(&atts);
        EXPECT_EQ(0u, SetDeleteById(alice, 0, set));
    }
    U32 set = 0, count = 0;
    EXPECT_EQ(OVI_E_NOITEM, AttendSelectForOwner(alice, 0, 0, 0, &nobody, &set, &count));
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, AttendancesByPeriodAndAttendee)
{
    BaseAccess *alice = OpenUnix();
    ASSERT_NE(nullptr, alice);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    OVIAPI_xItemId b = {301, 12}, room = {400, 12};
    Meeting(alice, {b, room});
    struct Case {
        const char *name;
        std::vector<OVIAPI_xItemId> people;
        U32 from, to;
        U32 count;
    } cases[] = {{"bob that day", {b}, 1440 * 300, 1440 * 301, 1}, {"both that day", {b, room}, 1440 * 300, 1440 * 301, 2},
                 {"bob a day later", {b}, 1440 * 302, 1440 * 303, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HLIST list = nullptr;
        MV_ListCreate(&list, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
        for (const OVIAPI_xItemId &p : c.people) MV_ListAddLast(list, &p, nullptr);
        U32 set = 0, count = 99;
        U8 limit = 9;
        ASSERT_EQ(0u, AttendSelectExt(alice, 0, 0, 0, 0, 0, 0, c.from, c.to, 0, 0, list, 50, &set, &count, &limit));
        MV_ListDestroy(&list);
        EXPECT_EQ(c.count, count);
        EXPECT_EQ(0, limit);
        EXPECT_EQ(0u, SetDeleteById(alice, 0, set));
    }
    SchedBaseClose(&alice);
}

}  // namespace residue_tests
