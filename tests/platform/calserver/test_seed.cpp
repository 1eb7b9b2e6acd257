/* The seed's entries placed relative to the seeding moment: meetings with
** their invitations and a weekly one, a reminder due soon, a holiday of
** the holiday owner, a group with members, a task; read back from the
** store the seed made. */
#include "csfixture.h"

#include "apievent.h"
#include "apigroup.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apisession.h"
#include "apitask.h"
#include "ovicmp.h"

#include <algorithm>
#include <map>

namespace seed_tests {

namespace {

/* Thursday 17 December 2026, 08:02 UTC; its week's Monday 00:00 is minute
** 18908640 since 1991. */
const time_t kSeeded = 1797494520;
const U32 kMonday = 18908640, kNow = kMonday + 3 * 1440 + 8 * 60 + 2;

const char kLivedIn[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nrights = holidays\n"
    "[user alice]\nitem = 301\npassword = alice\n"
    "[user bob]\nitem = 302\npassword = bob\n"
    "[resource room1]\nitem = 400\nname = Meeting room 1\n"
    "[entry standup]\nowner = demo\nday = 2\nstart = 09:30\nduration = 15\nweekly = 3\nattendees = alice, room1\n"
    "title = Stand-up\n"
    "[entry call]\nowner = demo\nstart = +10\nduration = 30\nreminder = 15\ntitle = Call the printer\n"
    "[entry review]\nowner = alice\nday = 9\nstart = 14:00\nduration = 60\nattendees = demo\n"
    "[entry retro]\nowner = demo\nday = 3\nstart = 16:00\nduration = 60\nweekly = 2\nattendees = alice bob room1\n"
    "accepted = bob\ndeclined = alice\n"
    "[entry booked]\nowner = alice\nday = +1\nstart = 12:00\nduration = 60\nattendees = room1\n"
    "[holiday xmas]\nday = 12\ntitle = Christmas Day\n"
    "[group team]\nowner = demo\nkind = private\nmembers = alice room1\ntitle = Team\n"
    "[task report]\nowner = demo\nday = 5\npriority = 2\ntitle = Write the report\n";

struct Store {
    CsTempDir tmp;
    BaseAccess *ba = nullptr;
    ERRCODE made = 1;
    explicit Store(const std::string &seed = kLivedIn, time_t at = kSeeded)
    {
        WriteText(tmp.File("seed.ini"), seed);
        std::string dir = tmp.File("node");
        made = CalServerInitAt(dir.c_str(), tmp.File("seed.ini").c_str(), at);
        if (made == 0)
            made = ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, (dir + "/store.dat").c_str(),
                                (dir + "/store.ndx").c_str());
        if (ba) ba->CurrentNodeId = 12;
    }
    ~Store()
    {
        if (ba) DisconnectFromLst(&ba);
    }
    /* The events of the owner of a class mask: title and instance starts. */
    std::map<std::string, std::vector<U32>> Events(U16 owner, U32 classes = 0)
    {
        ba->CurrentItemId = owner == 6 ? 300 : owner;
        OVIAPI_xItemId who = {owner, 12};
        U32 set = 0, count = 0;
        std::map<std::string, std::vector<U32>> out;
        if (EventSelectForOwner(ba, 0, classes, 0, &who, &set, &count) != 0 || count == 0) return out;
        HLIST events = nullptr, instances = nullptr;
        U8 end = 0;
        EventEnum(ba, 1, 0, set, 100, &events, &instances, nullptr, &end);
        OVIAPI_xEvendId eid;
        OVIAPI_Event ev;
        for (ERRCODE lr = MV_ListGetFirst(events, &eid, &ev); lr == 0; lr = MV_ListGetNext(events, &eid, &ev)) {
            OVIAPI_xInstanceId iid;
            OVIAPI_EventInstance in;
            std::vector<U32> &starts = out[ev.EventTitle];
            for (ERRCODE li = MV_ListGetFirst(instances, &iid, &in); li == 0; li = MV_ListGetNext(instances, &iid, &in))
                if (EventIdxCmp(&in.xEvInstId.xEventId, &eid, sizeof eid) == 0) starts.push_back(in.StartTime);
            std::sort(starts.begin(), starts.end());
        }
        MV_ListDestroy(&events);
        MV_ListDestroy(&instances);
        SetDeleteById(ba, 0, set);
        return out;
    }
    OVIAPI_xEvendId EventOf(U16 owner, const char *title)
    {
        ba->CurrentItemId = owner;
        OVIAPI_xItemId who = {owner, 12};
        U32 set = 0, count = 0;
        OVIAPI_xEvendId found;
        memset(&found, 0, sizeof found);
        EventSelectForOwner(ba, 0, 0, 0, &who, &set, &count);
        HLIST events = nullptr;
        U8 end = 0;
        EventEnum(ba, 1, 0, set, 100, &events, nullptr, nullptr, &end);
        OVIAPI_xEvendId eid;
        OVIAPI_Event ev;
        for (ERRCODE lr = MV_ListGetFirst(events, &eid, &ev); lr == 0; lr = MV_ListGetNext(events, &eid, &ev))
            if (strcmp(ev.EventTitle, title) == 0) found = eid;
        MV_ListDestroy(&events);
        SetDeleteById(ba, 0, set);
        return found;
    }
    OVIAPI_EventAttendance Attendance(const OVIAPI_xEvendId &event, U16 instance, U16 item)
    {
        OVIAPI_xEvInstAttId id;
        memset(&id, 0, sizeof id);
        id.xEvInstId.xEventId = event;
        id.xEvInstId.InstId = instance;
        id.xItemId = OVIAPI_xItemId{item, 12};
        OVIAPI_EventAttendance a;
        memset(&a, 0xff, sizeof a);
        EvInstAttGetById(ba, &id, nullptr, nullptr, &a);
        return a;
    }
};

TEST(Seed, EntriesArePlacedInTheWeeksOfTheSeeding)
{
    Store s;
    ASSERT_EQ(0u, s.made);
    const U32 callStart = (kNow + 10 + 4) / 5 * 5;
    EXPECT_EQ(s.Events(300), (std::map<std::string, std::vector<U32>>{
                                 {"Call the printer", {callStart}},
                                 {"Stand-up", {kMonday + 1440 + 570, kMonday + 8 * 1440 + 570, kMonday + 15 * 1440 + 570}},
                                 {"retro", {kMonday + 2 * 1440 + 960, kMonday + 9 * 1440 + 960}},
                             }));
    // "+1": the day after the seeding day, Friday
    EXPECT_EQ(s.Events(301), (std::map<std::string, std::vector<U32>>{{"booked", {kMonday + 4 * 1440 + 720}},
                                                                       {"review", {kMonday + 8 * 1440 + 840}}}));
    EXPECT_EQ(s.Events(6, 2), (std::map<std::string, std::vector<U32>>{{"Christmas Day", {kMonday + 11 * 1440}}}));
}

/* The seed's days are the dates of the store owner's zone: in London's
** first summer hour UTC is still on the day before. */
TEST(Seed, DaysAreTheDatesOfTheOwnersZone)
{
    const time_t summerSunday = 1814139000;   // Sunday 27 June 2027, 23:30 UTC: Monday 00:30 in London
    const time_t winterSunday = 1799623800;   // Sunday 10 January 2027, 23:30 UTC and in London
    const U32 june28 = 19190880, jan4 = 18938880;   // Mondays 00:00 UTC, minutes since 1991
    struct Case {
        const char *zone;
        time_t at;
        U32 monday, today;
    } cases[] = {
        {"2", summerSunday, june28, june28},
        {"1", summerSunday, june28 - 7 * 1440, june28 - 1440},
        {"", summerSunday, june28 - 7 * 1440, june28 - 1440},
        {"2", winterSunday, jan4, jan4 + 6 * 1440},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("zone '") + c.zone + "' at " + std::to_string(c.at));
        Store s(std::string("[node]\nid = 12\nname = demo\n[user demo]\nitem = 300\npassword = demo\n") +
                    (*c.zone ? std::string("timezone = ") + c.zone + "\n" : "") +
                    "[entry first]\nowner = demo\nday = 1\nstart = 09:00\nduration = 30\n"
                    "[entry next]\nowner = demo\nday = +1\nstart = 12:00\nduration = 30\n",
                c.at);
        ASSERT_EQ(0u, s.made);
        EXPECT_EQ(s.Events(300), (std::map<std::string, std::vector<U32>>{{"first", {c.monday + 540}},
                                                                           {"next", {c.today + 1440 + 720}}}));
    }
}

TEST(Seed, InvitationsWaitAndTheOwnersReminderIsSet)
{
    Store s;
    ASSERT_EQ(0u, s.made);
    OVIAPI_xEvendId standup = s.EventOf(300, "Stand-up"), call = s.EventOf(300, "Call the printer");
    for (U16 week = 1; week <= 3; week++) {
        EXPECT_EQ(1u, s.Attendance(standup, week, 300).Confirmed) << week;
        EXPECT_EQ(0u, s.Attendance(standup, week, 301).Confirmed) << week;   // alice not answered yet
        EXPECT_EQ(0u, s.Attendance(standup, week, 400).Confirmed) << week;   // the room booked
    }
    OVIAPI_EventAttendance mine = s.Attendance(call, 1, 300);
    EXPECT_EQ(3u, mine.Reminder.ReminderType);
    EXPECT_EQ(15u, mine.Reminder.ReminderLen);
    // rings at once: its time (the start less the lead) has come
    EXPECT_LE((kNow + 10 + 4) / 5 * 5 - 15, kNow);
    OVIAPI_xEvendId review = s.EventOf(301, "review");
    EXPECT_EQ(0u, s.Attendance(review, 1, 300).Confirmed);
}

TEST(Seed, AnEntryNamesItsOwnerAsItsLastWriter)
{
    Store s;
    ASSERT_EQ(0u, s.made);
    const OVIAPI_xEvendId standup = s.EventOf(300, "Stand-up");
    {
        s.ba->CurrentItemId = 300;
        OVIAPI_Event ev;
        memset(&ev, 0, sizeof ev);
        ASSERT_EQ(0u, EventGetById(s.ba, &standup, &ev, nullptr, nullptr));
        const OVIAPI_xItemId owner = {300, 12};
        EXPECT_EQ(0, ItemIdxCmp(&ev.LastWriter, &owner)) << ev.LastWriter.ItemId;
    }
}

TEST(Seed, AnswersOfTheAttendeesOnEveryInstance)
{
    Store s;
    ASSERT_EQ(0u, s.made);
    OVIAPI_xEvendId retro = s.EventOf(300, "retro");
    for (U16 week = 1; week <= 2; week++) {
        OVIAPI_EventAttendance bob = s.Attendance(retro, week, 302), alice = s.Attendance(retro, week, 301);
        EXPECT_EQ(1u, bob.Confirmed) << week;
        EXPECT_EQ(1u, bob.Attending) << week;
        EXPECT_EQ(1u, bob.TimeOk) << week;
        EXPECT_EQ(1u, alice.Confirmed) << week;
        EXPECT_EQ(0u, alice.Attending) << week;
        EXPECT_EQ(0u, s.Attendance(retro, week, 400).Confirmed) << week;
    }
}

TEST(Seed, GroupsAndTasksOfTheirOwners)
{
    Store s;
    ASSERT_EQ(0u, s.made);
    s.ba->CurrentItemId = 300;
    U32 set = 0, count = 0;
    ASSERT_EQ(0u, GroupSelect(s.ba, 0, 0, 0, &set, &count));
    ASSERT_EQ(1u, count);
    HLIST groups = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, GroupEnum(s.ba, 1, 0, set, 10, &groups, &end));
    OVIAPI_xGroupId gid;
    OVIAPI_Group g;
    ASSERT_EQ(0u, MV_ListGetFirst(groups, &gid, &g));
    MV_ListDestroy(&groups);
    SetDeleteById(s.ba, 0, set);
    EXPECT_STREQ("Team", g.Name);
    EXPECT_EQ(1u, g.Security);
    EXPECT_EQ(300u, g.xOwner.ItemId);
    ASSERT_EQ(0u, ItemSelectByGroupId(s.ba, 0, &gid, 0, 0, &set, &count));
    EXPECT_EQ(2u, count);
    SetDeleteById(s.ba, 0, set);

    OVIAPI_xItemId demo = {300, 12};
    ASSERT_EQ(0u, TaskSelect(s.ba, 0, 0, 0, &demo, nullptr, nullptr, nullptr, nullptr, &set, &count));
    ASSERT_EQ(1u, count);
    HLIST tasks = nullptr;
    ASSERT_EQ(0u, TaskEnum(s.ba, 1, 0, set, 10, &tasks, &end));
    OVIAPI_xTaskId tid;
    OVIAPI_Task t;
    ASSERT_EQ(0u, MV_ListGetFirst(tasks, &tid, &t));
    MV_ListDestroy(&tasks);
    SetDeleteById(s.ba, 0, set);
    EXPECT_STREQ("Write the report", t.Description);
    EXPECT_EQ(kMonday + 4 * 1440 + 17 * 60, t.TimeDue);
    EXPECT_EQ(2u, t.Priority);
}

}  // namespace

}  // namespace seed_tests
