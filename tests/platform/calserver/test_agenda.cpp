/* Items, events, tasks and groups end to end, and the same calls on line
** and directly on a store giving the same results. */
#include "csfixture.h"

#include "apiabook.h"
#include "apievent.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apigroup.h"
#include "apitask.h"
#include "ovicmp.h"

#include <sstream>

namespace agenda_tests {

namespace {

/* Alice's calls: a meeting with bob, a task, a group, each read back and
** deleted; every result and the fields read back, one line each. */
std::vector<std::string> Script(BaseAccess *ba)
{
    std::vector<std::string> out;
    auto note = [&](const std::string &what, ERRCODE rc) { out.push_back(what + " " + std::to_string(rc)); };
    OVIAPI_Item item;
    OVIAPI_xItemId room = {400, 12};
    ERRCODE rc = ItemGetById(ba, &room, &item);
    note(std::string("room ") + (rc == 0 ? item.ResourceName : ""), rc);
    OVIAPI_xItemId none = {999, 12};
    note("missing item", ItemGetById(ba, &none, &item));

    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_xItemId bob = {301, 12};
    MV_ListAddLast(people, &bob, nullptr);
    for (U32 i = 0; i < 2; i++) {
        OVIAPI_TimeAndMisc t = {1440 * 100 + 600 * i, 60, 0};
        MV_ListAddLast(times, &t, nullptr);
    }
    OVIAPI_Event ev;
    EventSetNull(ba, &ev);
    strcpy(ev.EventTitle, "Review");
    OVIAPI_xEvendId eid;
    memset(&eid, 0, sizeof eid);
    note("event create", EventCreate(ba, 0, 0, &ev, people, times, "agenda text", nullptr, &eid, nullptr));
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);

    OVIAPI_Event back;
    HLIST inst = nullptr, att = nullptr;
    rc = EventGetById(ba, &eid, &back, &inst, &att);
    U32 ni = 0, na = 0;
    if (inst != nullptr) MV_ListGetElemNum(inst, &ni);
    if (att != nullptr) MV_ListGetElemNum(att, &na);
    std::ostringstream s;
    s << "event read " << (rc == 0 ? back.EventTitle : "") << " instances " << ni << " attendances " << na;
    note(s.str(), rc);
    OVIAPI_EventInstance first;
    OVIAPI_xInstanceId iid;
    memset(&iid, 0, sizeof iid);
    memset(&first, 0, sizeof first);
    if (inst != nullptr) MV_ListGetFirst(inst, &iid, &first);
    OVIAPI_xEvInstAttId aid;
    OVIAPI_EventAttendance firstAtt;
    memset(&aid, 0, sizeof aid);
    memset(&firstAtt, 0, sizeof firstAtt);
    if (att != nullptr) MV_ListGetFirst(att, &aid, &firstAtt);
    if (inst != nullptr) MV_ListDestroy(&inst);
    if (att != nullptr) MV_ListDestroy(&att);

    /* one instance, one attendance, changed and read back */
    OVIAPI_EventInstance ione;
    HLIST iatt = nullptr;
    rc = EvInstGetById(ba, &iid, nullptr, &ione, &iatt);
    U32 nia = 0;
    if (iatt != nullptr) MV_ListGetElemNum(iatt, &nia), MV_ListDestroy(&iatt);
    note("instance read start " + std::to_string(rc == 0 ? ione.StartTime : 0) + " attendances " +
             std::to_string(nia), rc);
    firstAtt.Duration = 45;
    note("attendance write", EvInstAttWrite(ba, 0, &firstAtt));
    OVIAPI_EventAttendance aback;
    memset(&aback, 0, sizeof aback);
    rc = EvInstAttGetById(ba, &aid, nullptr, nullptr, &aback);
    note("attendance read duration " + std::to_string(rc == 0 ? aback.Duration : 0), rc);

    OVIAPI_AddressBook book;
    memset(&book, 0, sizeof book);
    strcpy(book.Name, "contacts");
    OVIAPI_xAddressBookId bid;
    memset(&bid, 0, sizeof bid);
    note("book create", AddressBookCreate(ba, 0, &bid, &book));
    OVIAPI_AddressBook bback;
    memset(&bback, 0, sizeof bback);
    rc = AddressBookGetById(ba, 0, &bid, &bback);
    note(std::string("book read ") + (rc == 0 ? bback.Name : ""), rc);
    note("book delete", AddressBookDeleteById(ba, 0, &bid));
    note("book read again", AddressBookGetById(ba, 0, &bid, &bback));

    OVIAPI_Task task;
    TaskSetNull(ba, &task);
    strcpy(task.Description, "Write minutes");
    OVIAPI_xTaskId tid;
    memset(&tid, 0, sizeof tid);
    note("task create", TaskCreate(ba, 0, &task, &tid));
    OVIAPI_Task tback;
    memset(&tback, 0, sizeof tback);
    rc = TaskGetById(ba, 0, &tid, &tback);
    note(std::string("task read ") + (rc == 0 ? tback.Description : ""), rc);
    strcpy(tback.Description, "Send minutes");
    note("task update", TaskUpdate(ba, 0, &tback));
    OVIAPI_xItemId owner = {300, 12};
    U32 tset = 0, tcount = 0;
    OVIAPI_xTaskId anyTask;
    OVIAPI_xEvInstAttId anyAtt;
    OVIAPI_xProjectId anyProject;
    OVIAPI_xClassId anyClass;
    memset(&anyTask, 0, sizeof anyTask);
    memset(&anyAtt, 0, sizeof anyAtt);
    memset(&anyProject, 0, sizeof anyProject);
    memset(&anyClass, 0, sizeof anyClass);
    rc = TaskSelect(ba, 0, 0, 0, &owner, &anyTask, &anyAtt, &anyProject, &anyClass, &tset, &tcount);
    note("task select " + std::to_string(tcount), rc);
    HLIST tasks = nullptr;
    U8 tend = 0;
    rc = TaskEnum(ba, 1, 0, tset, 10, &tasks, &tend);
    std::string tnames;
    OVIAPI_xTaskId tk;
    OVIAPI_Task trec;
    if (tasks != nullptr) {
        for (ERRCODE lr = MV_ListGetFirst(tasks, &tk, &trec); lr == 0; lr = MV_ListGetNext(tasks, &tk, &trec))
            tnames += std::string(" ") + trec.Description;
        MV_ListDestroy(&tasks);
    }
    note("task enum" + tnames, rc);
    SetDeleteById(ba, 0, tset);
    note("task delete", TaskDeleteById(ba, 0, &tid));
    note("task read again", TaskGetById(ba, 0, &tid, &tback));

    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    g.xOwner = OVIAPI_xItemId{300, 12};
    g.xCreator = g.xOwner;
    strcpy(g.Name, "team");
    OVIAPI_xGroupId gid;
    memset(&gid, 0, sizeof gid);
    note("group create", GroupCreate(ba, 0, &g, &gid));
    OVIAPI_Group gback;
    memset(&gback, 0, sizeof gback);
    rc = GroupGetById(ba, 0, &gid, &gback);
    note(std::string("group read ") + (rc == 0 ? gback.Name : ""), rc);
    HLIST members = nullptr;
    MemberListCreate(&members);
    for (U16 who : {300, 301}) {
        OVIAPI_Member m;
        memset(&m, 0, sizeof m);
        m.xItemId = OVIAPI_xItemId{who, 12};
        m.xGroupId = gid;
        MV_ListAddLast(members, &m.xItemId, &m);
    }
    note("group members", GroupAddTo(ba, 1, &gid, members));
    MV_ListDestroy(&members);
    strcpy(gback.Name, "crew");
    note("group write", GroupWrite(ba, 0, &gback));
    U32 gset = 0, gcount = 0;
    rc = GroupSelect(ba, 0, 0, 0, &gset, &gcount);
    note("group select " + std::to_string(gcount), rc);
    HLIST groups = nullptr;
    U8 gend = 0;
    rc = GroupEnum(ba, 1, 0, gset, 10, &groups, &gend);
    std::string gnames;
    OVIAPI_xGroupId gk;
    OVIAPI_Group grec;
    if (groups != nullptr) {
        for (ERRCODE lr = MV_ListGetFirst(groups, &gk, &grec); lr == 0; lr = MV_ListGetNext(groups, &gk, &grec))
            gnames += std::string(" ") + grec.Name;
        MV_ListDestroy(&groups);
    }
    note("group enum" + gnames, rc);
    SetDeleteById(ba, 0, gset);
    note("group delete", GroupDeleteById(ba, 0, &gid));
    note("group read again", GroupGetById(ba, 0, &gid, &gback));

    /* selections, enumerated in one batch and freed */
    U32 set = 0, count = 0;
    rc = ItemSelect(ba, 0, 0, 0, &set, &count);
    note("item select " + std::to_string(count), rc);
    HLIST items = nullptr;
    U8 end = 0;
    rc = ItemEnum(ba, 1, 0, set, 10, &items, &end);
    std::string names;
    OVIAPI_xItemId iidk;
    OVIAPI_Item irec;
    if (items != nullptr) {
        for (ERRCODE lr = MV_ListGetFirst(items, &iidk, &irec); lr == 0; lr = MV_ListGetNext(items, &iidk, &irec))
            names += std::string(" ") + irec.X400_Name.SurName;
        MV_ListDestroy(&items);
    }
    note("item enum" + names + " end " + std::to_string(end), rc);
    note("set delete", SetDeleteById(ba, 0, set));
    OVIAPI_xItemId me = {300, 12};
    rc = EventSelectForOwner(ba, 0, 0, 0, &me, &set, &count);
    note("event select " + std::to_string(count), rc);
    HLIST evs = nullptr;
    rc = EventEnum(ba, 1, 0, set, 10, &evs, nullptr, nullptr, &end);
    U32 nev = 0;
    if (evs != nullptr) MV_ListGetElemNum(evs, &nev), MV_ListDestroy(&evs);
    note("event enum " + std::to_string(nev) + " end " + std::to_string(end), rc);
    note("set delete", SetDeleteById(ba, 0, set));

    OVIAPI_xItemId nobody = {0, 0};
    U16 zero = 0;
    note("event delete", EventDeleteById(ba, 0, &eid, &zero, &nobody));
    note("event read again", EventGetById(ba, &eid, &back, nullptr, nullptr));
    return out;
}

}  // namespace

TEST_F(ServerFixture, OnLineAndOffLineGiveTheSameResults)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    std::vector<std::string> online = Script(ba);
    SchedBaseClose(&ba);

    std::string copy = tmp.File("copy");
    ASSERT_EQ(0u, CalServerInit(copy.c_str(), tmp.File("seed.ini").c_str()));
    BaseAccess *lst = nullptr;
    ASSERT_EQ(0u, ConnectToLst(&lst, OVI_MODE_KEEPLOG, nullptr, nullptr, (copy + "/store.dat").c_str(),
                               (copy + "/store.ndx").c_str()));
    U16 node = 12;
    ASSERT_EQ(0u, BaseOpen(lst, 0, &node));
    ASSERT_EQ(0u, SignIn(lst, 300, "wonder"));
    std::vector<std::string> offline = Script(lst);
    DisconnectFromLst(&lst);

    EXPECT_EQ(offline, online);
    /* and the calls did what they should */
    const std::vector<std::string> expected = {
        "room Room 1 0",
        "missing item " + std::to_string(OVI_E_NOITEM),
        "event create 0",
        "event read Review instances 2 attendances 2 0",
        "instance read start 144000 attendances 1 0",
        "attendance write 0",
        "attendance read duration 45 0",
        "book create 0",
        "book read contacts 0",
        "book delete 0",
        "book read again 78587",
        "task create 0",
        "task read Write minutes 0",
        "task update 0",
        "task select 1 0",
        "task enum Send minutes 0",
        "task delete 0",
        "task read again 78429",
        "group create 0",
        "group read team 0",
        "group members 0",
        "group write 0",
        "group select 1 0",
        "group enum crew 0",
        "group delete 0",
        "group read again 78396",
        "item select 4 0",
        "item enum room Builder Liddell Holidays end 1 0",
        "set delete 0",
        "event select 1 0",
        "event enum 1 end 1 0",
        "set delete 0",
        "event delete 0",
        "event read again " + std::to_string(OVI_E_NOEVENT),
    };
    EXPECT_EQ(expected, online);
}

TEST_F(ServerFixture, InvitedUserSeesTheMeetingOverTcp)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_xItemId b = {301, 12};
    MV_ListAddLast(people, &b, nullptr);
    OVIAPI_TimeAndMisc t = {1440 * 200, 30, 0};
    MV_ListAddLast(times, &t, nullptr);
    OVIAPI_Event ev;
    EventSetNull(alice, &ev);
    strcpy(ev.EventTitle, "Lunch");
    OVIAPI_xEvendId eid;
    memset(&eid, 0, sizeof eid);
    ASSERT_EQ(0u, EventCreate(alice, 0, 0, &ev, people, times, nullptr, nullptr, &eid, nullptr));
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);

    OVIAPI_Event seen;
    HLIST att = nullptr;
    ASSERT_EQ(0u, EventGetById(bob, &eid, &seen, nullptr, &att));
    EXPECT_STREQ("Lunch", seen.EventTitle);
    bool bobInvited = false;
    OVIAPI_xEvInstAttId key;
    OVIAPI_EventAttendance rec;
    for (ERRCODE lr = MV_ListGetFirst(att, &key, &rec); lr == 0; lr = MV_ListGetNext(att, &key, &rec))
        if (rec.xEvInstAttId.xItemId.ItemId == 301) bobInvited = true;
    EXPECT_TRUE(bobInvited);
    MV_ListDestroy(&att);

    /* bob's own attendances of the day hold the invitation */
    HLIST who = nullptr;
    MV_ListCreate(&who, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListAddLast(who, &b, nullptr);
    U32 set = 0, count = 0;
    ASSERT_EQ(0u, AttendSelect(bob, 0, 0, 0, 0, 1440 * 200, 1440 * 201, who, &set, &count));
    MV_ListDestroy(&who);
    EXPECT_EQ(1u, count);
    HLIST evs = nullptr, atts = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, AttendEnum(bob, 1, 0, set, 10, &evs, nullptr, &atts, &end));
    OVIAPI_xEvendId ek;
    OVIAPI_Event er;
    ASSERT_EQ(0u, MV_ListGetFirst(evs, &ek, &er));
    EXPECT_STREQ("Lunch", er.EventTitle);
    ASSERT_EQ(0u, MV_ListGetFirst(atts, &key, &rec));
    EXPECT_EQ(301, rec.xEvInstAttId.xItemId.ItemId);
    EXPECT_EQ(1, end);
    MV_ListDestroy(&evs);
    MV_ListDestroy(&atts);
    EXPECT_EQ(0u, SetDeleteById(bob, 0, set));
    /* the same selection with a reminder window gives a set of its own */
    MV_ListCreate(&who, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListAddLast(who, &b, nullptr);
    count = 99;
    ASSERT_EQ(0u, AttendSelectByReminders(bob, 0, 0, 0, 0, 1440 * 200, 1440 * 201, 1, 1440 * 300, who, &set, &count));
    MV_ListDestroy(&who);
    ASSERT_EQ(0u, AttendEnum(bob, 1, 0, set, 10, nullptr, nullptr, &atts, &end));
    U32 got = 0;
    MV_ListGetElemNum(atts, &got);
    MV_ListDestroy(&atts);
    EXPECT_EQ(count, got);
    EXPECT_EQ(0u, SetDeleteById(bob, 0, set));
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

TEST_F(ServerFixture, SelectionsBelongToTheirConnection)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    U32 set = 0, count = 0;
    ASSERT_EQ(0u, ItemSelect(alice, 0, 0, 0, &set, &count));
    HLIST items = nullptr;
    U8 end = 0;
    EXPECT_EQ(OVI_E_BADARG, ItemEnum(bob, 1, 0, set, 10, &items, &end));
    EXPECT_EQ(OVI_E_BADARG, SetDeleteById(bob, 0, set));
    if (items != nullptr) MV_ListDestroy(&items);
    EXPECT_EQ(0u, ItemEnum(alice, 1, 0, set, 10, &items, &end));
    if (items != nullptr) MV_ListDestroy(&items);
    EXPECT_EQ(0u, SetDeleteById(alice, 0, set));
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

}  // namespace agenda_tests
