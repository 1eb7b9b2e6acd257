/* The selections of the views and small instance calls: the same results
** on line and off line. */
#include "csfixture.h"

#include "apievent.h"
#include "apigroup.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apirights.h"
#include "apistamp.h"
#include "apitask.h"
#include "ovicmp.h"

namespace views_tests {

namespace {

std::string ItemNames(BaseAccess *ba, U32 set)
{
    std::string out;
    HLIST items = nullptr;
    U8 end = 0;
    if (ItemEnum(ba, 1, 0, set, 10, &items, &end) == 0 && items != nullptr) {
        OVIAPI_xItemId id;
        OVIAPI_Item rec;
        for (ERRCODE lr = MV_ListGetFirst(items, &id, &rec); lr == 0; lr = MV_ListGetNext(items, &id, &rec))
            out += std::string(" ") + rec.X400_Name.SurName;
    }
    if (items != nullptr) MV_ListDestroy(&items);
    SetDeleteById(ba, 0, set);
    return out;
}

std::vector<std::string> Script(BaseAccess *ba)
{
    std::vector<std::string> out;
    auto note = [&](const std::string &what, ERRCODE rc) { out.push_back(what + " " + std::to_string(rc)); };
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_xItemId bob = {301, 12}, alice = {300, 12}, room = {400, 12};
    MV_ListAddLast(people, &bob, nullptr);
    MV_ListAddLast(people, &alice, nullptr);
    for (U32 i = 0; i < 2; i++) {
        OVIAPI_TimeAndMisc t = {1440 * 600 + 1440 * i, 60, 0};
        MV_ListAddLast(times, &t, nullptr);
    }
    OVIAPI_Event ev;
    EventSetNull(ba, &ev);
    strcpy(ev.EventTitle, "Weekly");
    OVIAPI_xEvendId eid;
    memset(&eid, 0, sizeof eid);
    note("event", EventCreate(ba, 0, 0, &ev, people, times, nullptr, nullptr, &eid, nullptr));
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);

    U32 set = 0, count = 0;
    U8 limit = 0;
    OVIAPI_xInstanceId last;
    memset(&last, 0, sizeof last);
    ERRCODE rc = EvInstSelectForOwner(ba, 0, 0, 0, &alice, 1440 * 599, 1440 * 603, nullptr, 0, &set, &count, nullptr,
                                      nullptr);
    note("instances of alice " + std::to_string(count), rc);
    HLIST evs = nullptr, inst = nullptr, atts = nullptr;
    U32 minimum = 0;
    U8 end = 0;
    rc = EvInstEnum(ba, 1, 0, set, 10, &evs, &inst, &atts, &minimum, &end);
    U32 n[3] = {0, 0, 0};
    if (evs != nullptr) MV_ListGetElemNum(evs, &n[0]), MV_ListDestroy(&evs);
    OVIAPI_xInstanceId first;
    memset(&first, 0, sizeof first);
    if (inst != nullptr) {
        OVIAPI_EventInstance r;
        MV_ListGetElemNum(inst, &n[1]);
        MV_ListGetFirst(inst, &first, &r);
        MV_ListDestroy(&inst);
    }
    if (atts != nullptr) MV_ListGetElemNum(atts, &n[2]), MV_ListDestroy(&atts);
    note("enum " + std::to_string(n[0]) + "/" + std::to_string(n[1]) + "/" + std::to_string(n[2]) + " end " +
             std::to_string(end),
         rc);
    SetDeleteById(ba, 0, set);

    rc = ItemSelectByX400(ba, 0, "S=Builder", 0, 10, &set, &count, &limit);
    note("x400" + (rc == 0 ? ItemNames(ba, set) : std::string()), rc);
    rc = ResourceSelect(ba, 0, 12, "Room 1", nullptr, 0, 0, 10, &set, &count, &limit);
    note("resources " + std::to_string(rc == 0 ? count : 99), rc);
    if (rc == 0) SetDeleteById(ba, 0, set);

    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    g.xOwner = alice;
    g.xCreator = alice;
    strcpy(g.Name, "crew");
    OVIAPI_xGroupId gid;
    memset(&gid, 0, sizeof gid);
    note("group", GroupCreate(ba, 0, &g, &gid));
    HLIST members = nullptr;
    MemberListCreate(&members);
    OVIAPI_Member m;
    memset(&m, 0, sizeof m);
    m.xItemId = bob;
    m.xGroupId = gid;
    MV_ListAddLast(members, &m.xItemId, &m);
    note("members", GroupAddTo(ba, 1, &gid, members));
    MV_ListDestroy(&members);
    rc = GroupSelectByName(ba, 0, 12, "cr*", 0, 0, 10, &set, &count, &limit);
    note("groups by name " + std::to_string(rc == 0 ? count : 99), rc);
    if (rc == 0) SetDeleteById(ba, 0, set);
    rc = ItemSelectByGroupId(ba, 0, &gid, 0, 0, &set, &count);
    note("group items" + (rc == 0 ? ItemNames(ba, set) : std::string()), rc);

    U16 instances = 0;
    rc = EventNumInstGet(ba, 0, &eid, 10, &instances);
    note("instance count " + std::to_string(rc == 0 ? instances : 99), rc);
    note("attendee add", EvInstAttAdd(ba, 0, &first, &room));
    note("time change", EvInstSimpleTimeChg(ba, 0, &first, 1440 * 600 + 120, 45));
    OVIAPI_EventInstance back;
    memset(&back, 0, sizeof back);
    rc = EvInstGetById(ba, &first, nullptr, &back, nullptr);
    note("instance " + std::to_string(back.StartTime % 1440) + "+" + std::to_string(back.Duration), rc);

    OVIAPI_xInstanceId copy;
    memset(&copy, 0, sizeof copy);
    rc = EvInstCreateCopy(ba, 1, &copy, &first, 1440 * 610);
    note(std::string("instance copy") + (rc == 0 && copy.InstId != first.InstId ? " new" : ""), rc);
    OVIAPI_EventInstance extra;
    memset(&extra, 0, sizeof extra);
    extra.StartTime = 1440 * 620;
    extra.Duration = 30;
    HLIST who = nullptr;
    MV_ListCreate(&who, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListAddLast(who, &bob, nullptr);
    OVIAPI_xInstanceId added;
    memset(&added, 0, sizeof added);
    rc = EvInstAdd(ba, 0, eid, extra, who, &added);
    MV_ListDestroy(&who);
    note(std::string("instance add") + (rc == 0 && added.InstId != 0 ? " new" : ""), rc);
    HLIST insts = nullptr;
    rc = EventGetById(ba, &eid, nullptr, &insts, nullptr);
    U32 total = 0;
    if (insts != nullptr) MV_ListGetElemNum(insts, &total), MV_ListDestroy(&insts);
    note("instances now " + std::to_string(total), rc);
    return out;
}

}  // namespace

TEST_F(ServerFixture, ViewSelectionsOnLineAndOffLine)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::vector<std::string> online = Script(ba);
    CloseTcp(&ba);
    BaseAccess *lst = OpenStoreCopy("copy");
    ASSERT_NE(nullptr, lst);
    std::vector<std::string> offline = Script(lst);
    DisconnectFromLst(&lst);
    EXPECT_EQ(offline, online);
    const std::vector<std::string> expected = {
        "event 0",       "instances of alice 2 0", "enum 1/2/4 end 1 0",   "x400 Builder 0",
        "resources 1 0", "group 0",                "members 0",            "groups by name 1 0",
        "group items Builder 0", "instance count 2 0", "attendee add 0",   "time change 0",
        "instance 120+45 0", "instance copy new 0", "instance add new 0", "instances now 4 0",
    };
    EXPECT_EQ(expected, online);
}

TEST_F(ServerFixture, InstancesOfAnOwnerInOneSet)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    Script(ba);
    U32 set = 0, count = 0;
    U8 limit = 9;
    OVIAPI_xInstanceId last;
    OVIAPI_xItemId alice = {300, 12};
    ASSERT_EQ(0u, EvInstSelectForOwner(ba, 0, 0, 0, &alice, 1440 * 599, 1440 * 603, nullptr, 1, &set, &count, &limit,
                                       &last));
    EXPECT_EQ(2u, count);
    EXPECT_EQ(0, limit);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
    SchedBaseClose(&ba);
}

namespace {

std::vector<std::string> TaskAndIdScript(BaseAccess *ba)
{
    std::vector<std::string> out;
    auto note = [&](const std::string &what, ERRCODE rc) { out.push_back(what + " " + std::to_string(rc)); };
    for (const char *d : {"one", "two"}) {
        OVIAPI_Task task;
        TaskSetNull(ba, &task);
        strcpy(task.Description, d);
        OVIAPI_xTaskId tid;
        memset(&tid, 0, sizeof tid);
        note(std::string("task ") + d, TaskCreate(ba, 0, &task, &tid));
    }
    OVIAPI_xItemId alice = {300, 12};
    U32 set = 0, count = 0;
    U8 more = 0;
    ERRCODE rc = TaskSelectExt(ba, 0, 0, 0, &alice, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu, &set, &count, &more);
    note("tasks " + std::to_string(count) + " more " + std::to_string(more), rc);
    if (rc == 0) SetDeleteById(ba, 0, set);
    HLIST ids = nullptr;
    MV_ListCreate(&ids, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    for (U16 i : {301, 400, 999}) {
        OVIAPI_xItemId id = {i, 12};
        MV_ListAddLast(ids, &id, nullptr);
    }
    rc = ItemSelectByXItemIdList(ba, 0, ids, &set, &count);
    MV_ListDestroy(&ids);
    note("by ids" + (rc == 0 ? ItemNames(ba, set) : std::string()), rc);
    return out;
}

}  // namespace

TEST_F(ServerFixture, TaskAndIdSelectionsOnLineAndOffLine)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::vector<std::string> online = TaskAndIdScript(ba);
    CloseTcp(&ba);
    BaseAccess *lst = OpenStoreCopy("copy");
    ASSERT_NE(nullptr, lst);
    std::vector<std::string> offline = TaskAndIdScript(lst);
    DisconnectFromLst(&lst);
    EXPECT_EQ(offline, online);
    EXPECT_EQ("tasks 2 more 0 0", online[2]);
}

// A viewing right alone makes nobody a designate: the designate selections
// (words 2 or 32) count designate records only.
TEST_F(ServerFixture, DesignateSelectionsCountOnlyDesignateRights)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = OVIAPI_xItemId{300, 12};
    r.Key.xGrantee = OVIAPI_xItemId{301, 12};
    r.Key.Type = 1;
    ASSERT_EQ(0u, SecurityCreate(ba, 0, &r));
    struct Select {
        const char *name;
        bool grantor;
        U32 w1, w3;
        U32 count;
    } selects[] = {{"designates of alice", true, 1, 32, 0},
                   {"bob as designate", false, 32, 1, 0},
                   {"bob as designate, older server", false, 2, 1, 0},
                   {"every right bob holds", false, 0, 0, 1}};
    for (const Select &s : selects) {
        SCOPED_TRACE(s.name);
        U32 set = 0, count = 99;
        ERRCODE rc = s.grantor ? ItemSelectForGrantor(ba, 0, r.Key.xGrantor, s.w1, 0, s.w3, 0, &set, &count)
                               : ItemSelectForGrantee(ba, 0, r.Key.xGrantee, s.w1, 4, s.w3, 0, &set, &count);
        ASSERT_EQ(0u, rc);
        EXPECT_EQ(s.count, count);
        EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
    }
    r.Key.Type = 2;
    ASSERT_EQ(0u, SecurityCreate(ba, 0, &r));
    U32 set = 0, count = 0;
    ASSERT_EQ(0u, ItemSelectForGrantee(ba, 0, r.Key.xGrantee, 32, 4, 1, 0, &set, &count));
    EXPECT_EQ(" Liddell", ItemNames(ba, set));
    SchedBaseClose(&ba);
}

TEST_F(ServerFixture, GrantorsGranteesAndNoOtherNodes)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = OVIAPI_xItemId{300, 12};
    r.Key.xGrantee = OVIAPI_xItemId{301, 12};
    r.Key.Type = 2;
    ASSERT_EQ(0u, SecurityCreate(ba, 0, &r));
    U32 set = 0, count = 0;
    ASSERT_EQ(0u, ItemSelectForGrantor(ba, 0, r.Key.xGrantor, 1, 0, 32, 0, &set, &count));
    EXPECT_EQ(" Builder", ItemNames(ba, set));
    ASSERT_EQ(0u, ItemSelectForGrantee(ba, 0, r.Key.xGrantee, 2, 4, 1, 0, &set, &count));
    EXPECT_EQ(" Liddell", ItemNames(ba, set));
    ASSERT_EQ(0u, ItemSelectForGrantee(ba, 0, r.Key.xGrantor, 2, 4, 1, 0, &set, &count));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));

    /* the three seeded items and the owner of the holidays */
    ASSERT_EQ(0u, ItemSelectByNodeIdInternal(ba, 0, 12, 0, 0, &set, &count));
    EXPECT_EQ(4u, count);
    HLIST items = nullptr;
    U8 iend = 0;
    ASSERT_EQ(0u, ItemsEnumerate(ba, 1, 0, set, 10, &items, &iend));
    U32 got = 0;
    MV_ListGetElemNum(items, &got);
    EXPECT_EQ(4u, got);
    MV_ListDestroy(&items);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
    ASSERT_EQ(0u, ItemSelectByNodeId(ba, 0, 13, 0, 0, &set, &count));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
    ASSERT_EQ(0u, ItemSelectLocals(ba, 0, 0, 0, &set, &count));
    EXPECT_EQ(4u, count);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
    ASSERT_EQ(0u, NodeSelect(ba, 0, 0, 0, &set, &count));
    EXPECT_EQ(0u, count);
    HLIST nodes = nullptr;
    U8 end = 0;
    EXPECT_EQ(0u, NodeEnum(ba, 1, 0, set, 10, &nodes, &end));
    EXPECT_EQ(1, end);
    if (nodes != nullptr) MV_ListDestroy(&nodes);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
    SchedBaseClose(&ba);
}

}  // namespace views_tests
