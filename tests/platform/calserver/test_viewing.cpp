/* What a session receives of another user's agenda by the viewing right he
** granted it: entries whole, their times only, or nothing; an entry it
** attends, and a public one, whole whatever the right; a designate as far
** as the designate right lets see; and his own agenda to himself as it is. */
#include "csfixture.h"

#include "apievent.h"
#include "apiinst.h"
#include "apirights.h"
#include "apiselect.h"
#include "apitask.h"
#include "lstcodes.h"
#include "lstevwrite.h"
#include "ovicmp.h"

#include <algorithm>
#include <sstream>

namespace viewing_tests {

const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12}, kRoom = {400, 12};
const U32 kDay = 1440 * 400;

/* bob's entries: a normal one in the room, a personal one, a public one
** and one with alice; each with a comment */
struct Entry {
    const char *title;
    U32 level;
    U32 start;   /* minutes after kDay */
    std::vector<OVIAPI_xItemId> with;
    const char *attendees;   /* as read whole */
};
const Entry kEntries[] = {
    {"Normal plan", 0, 540, {kRoom}, "bob,room"},
    {"Personal plan", 2, 600, {}, "bob"},
    {"Public talk", 3, 660, {}, "bob"},
    {"Meeting with alice", 0, 720, {kAlice}, "alice,bob"},
};

std::string Who(const OVIAPI_xItemId &id)
{
    return id.ItemId == 300 ? "alice" : id.ItemId == 301 ? "bob" : id.ItemId == 400 ? "room" : std::to_string(id.ItemId);
}

OVIAPI_xInstanceId Make(BaseAccess *bob, const Entry &e)
{
    HLIST people = nullptr, times = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListAddLast(people, &kBob, nullptr);
    for (const OVIAPI_xItemId &w : e.with) MV_ListAddLast(people, &w, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_TimeAndMisc t = {kDay + e.start, 30, 0};
    MV_ListAddLast(times, &t, nullptr);
    OVIAPI_Event ev;
    EventSetNull(bob, &ev);
    strcpy(ev.EventTitle, e.title);
    ev.Security = e.level;
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    EXPECT_EQ(0u, EventCreate(bob, 0, 0, &ev, people, times, nullptr, nullptr, &id, nullptr));
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
    HLIST inst = nullptr;
    OVIAPI_xInstanceId iid;
    memset(&iid, 0, sizeof iid);
    OVIAPI_EventInstance first;
    EXPECT_EQ(0u, EventGetById(bob, &id, nullptr, &inst, nullptr));
    EXPECT_EQ(0u, MV_ListGetFirst(inst, &iid, &first));
    MV_ListDestroy(&inst);
    U32 sid = 0;
    EXPECT_EQ(0u, EvInstCommentReplace(bob, 0, &iid, "notes of bob", &sid));
    return iid;
}

/* bob's agenda of the day as the session enumerates it: a line per
** instance, its time and its event's title. */
std::string Agenda(BaseAccess *ba)
{
    HLIST people = nullptr;
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListAddLast(people, &kBob, nullptr);
    U32 set = 0, count = 0;
    ERRCODE rc = AttendSelect(ba, 0, 0, 0, 0, kDay, kDay + 1439, people, &set, &count);
    MV_ListDestroy(&people);
    if (rc != 0) return "select " + std::to_string(rc);
    HLIST events = nullptr, instances = nullptr, atts = nullptr;
    U8 end = 0;
    rc = AttendEnum(ba, 1, 0, set, 100, &events, &instances, &atts, &end);
    SetDeleteById(ba, 0, set);
    std::vector<std::string> lines;
    OVIAPI_xInstanceId iid;
    OVIAPI_EventInstance inst;
    for (ERRCODE lr = MV_ListGetFirst(instances, &iid, &inst); rc == 0 && lr == 0;
         lr = MV_ListGetNext(instances, &iid, &inst)) {
        OVIAPI_xEvendId eid;
        OVIAPI_Event ev;
        std::string title = "?";
        for (ERRCODE le = MV_ListGetFirst(events, &eid, &ev); le == 0; le = MV_ListGetNext(events, &eid, &ev))
            if (eid.EventId == iid.xEventId.EventId) title = ev.EventTitle;
        lines.push_back(std::to_string(inst.StartTime - kDay) + " [" + title + "]" + inst.Title + inst.Location);
    }
    U32 n = 0;
    if (atts != nullptr) MV_ListGetElemNum(atts, &n);
    for (HLIST *l : {&events, &instances, &atts})
        if (*l != nullptr) MV_ListDestroy(l);
    std::sort(lines.begin(), lines.end());
    std::string s = rc != 0 ? "enum " + std::to_string(rc) : std::to_string(n) + " attendances";
    for (const std::string &l : lines) s += "; " + l;
    return s;
}

/* One entry as the session reads it: title, attendees and comment, or
** the code of the refusal. */
std::string Read(BaseAccess *ba, const OVIAPI_xInstanceId &iid)
{
    OVIAPI_Event ev;
    OVIAPI_EventInstance inst;
    HLIST atts = nullptr;
    EventAttendListCreate(&atts);
    ERRCODE rc = EvInstGetById(ba, &iid, &ev, &inst, &atts);
    if (rc != 0) {
        MV_ListDestroy(&atts);
        return "refused " + std::to_string(rc);
    }
    std::vector<std::string> who;
    OVIAPI_xEvInstAttId aid;
    OVIAPI_EventAttendance a;
    for (ERRCODE lr = MV_ListGetFirst(atts, &aid, &a); lr == 0; lr = MV_ListGetNext(atts, &aid, &a))
        who.push_back(Who(a.xEvInstAttId.xItemId));
    MV_ListDestroy(&atts);
    std::sort(who.begin(), who.end());
    std::string s = std::string("[") + ev.EventTitle + "]" + inst.Title + inst.Location + " ";
    for (size_t i = 0; i < who.size(); i++) s += (i ? "," : "") + who[i];
    char text[64] = {0};
    U32 length = 0;
    rc = EvInstCommentGet(ba, 0, &iid, text, sizeof text, &length, nullptr);
    return s + " '" + (rc == 0 ? std::string(text, strnlen(text, length)) : "comment " + std::to_string(rc)) + "'";
}

/* What each entry is seen as: W whole, T times only, - nothing. */
std::string ExpectedAgenda(const std::string &seen)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < seen.size(); i++)
        if (seen[i] != '-')
            lines.push_back(std::to_string(kEntries[i].start) + " [" + (seen[i] == 'W' ? kEntries[i].title : "") + "]");
    std::sort(lines.begin(), lines.end());
    std::string s = std::to_string(lines.size()) + " attendances";
    for (const std::string &l : lines) s += "; " + l;
    return s;
}

std::string ExpectedRead(char seen, const Entry &e)
{
    /* a room's bookings are seen with their times by everybody, for
    ** scheduling: the entry read by itself is the room's booking */
    if (seen == '-' && std::string(e.attendees).find("room") != std::string::npos) return "[] room ''";
    if (seen == '-') return "refused " + std::to_string(OVI_E_NOINSTANCE);
    if (seen == 'T') return std::string("[] ") + e.attendees + " ''";
    return std::string("[") + e.title + "] " + e.attendees + " 'notes of bob'";
}

OVIAPI_ItemSecurity Right(const OVIAPI_xItemId &grantee, U32 type, U32 field1)
{
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = kBob;
    r.Key.xGrantee = grantee;
    r.Key.Type = type;
    r.Field1 = field1;
    return r;
}

struct ViewCase {
    const char *name;
    bool grant;
    OVIAPI_ItemSecurity right;
    bool designate;    /* alice works as bob's designate */
    const char *seen;  /* per entry of kEntries */
};

const OVIAPI_xItemId kEverybody = {0, 0};
const ViewCase kCases[] = {
    {"NoRight", false, Right(kAlice, 1, 0), false, "--WW"},
    {"TimesOnly", true, Right(kAlice, 1, 0x55), false, "TTWW"},
    {"TimesOnlyToEverybody", true, Right(kEverybody, 1, 0x55), false, "TTWW"},
    {"NormalWholePersonalNothing", true, Right(kAlice, 1, 0x03), false, "W-WW"},
    {"PersonalWholeNormalTimes", true, Right(kAlice, 1, 0x31), false, "TWWW"},
    {"AllWhole", true, Right(kAlice, 1, 0xff), false, "WWWW"},
    {"DesignateWithoutDetails", true, Right(kAlice, LST_SECTYPE_DESIGNATE, 0xe0), true, "TTWW"},
    {"DesignateWithoutTimesOfPersonal", true, Right(kAlice, LST_SECTYPE_DESIGNATE, 0x48), true, "W-WW"},
};

class ServerViewing : public ServerFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ServerViewing, AliceReceivesWhatBobLetsHerSee)
{
    const ViewCase &c = GetParam();
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    std::vector<OVIAPI_xInstanceId> ids;
    for (const Entry &e : kEntries) ids.push_back(Make(bob, e));
    if (c.grant) {
        ASSERT_EQ(0u, SecurityCreate(bob, 0, &c.right));
    }
    if (c.designate) {
        ASSERT_EQ(0u, WorkAsDesignate(alice, 0, &kBob));
    }

    EXPECT_EQ(ExpectedAgenda(c.seen), Agenda(alice));
    for (size_t i = 0; i < ids.size(); i++) EXPECT_EQ(ExpectedRead(c.seen[i], kEntries[i]), Read(alice, ids[i])) << i;
    /* bob's own agenda, to him, whole */
    EXPECT_EQ(ExpectedAgenda("WWWW"), Agenda(bob));
    for (size_t i = 0; i < ids.size(); i++) EXPECT_EQ(ExpectedRead('W', kEntries[i]), Read(bob, ids[i])) << i;
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

INSTANTIATE_TEST_SUITE_P(Rights, ServerViewing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase> &i) { return std::string(i.param.name); });

/* Tasks are seen whole or not at all: normal ones unless their owner's
** task right withholds them, personal ones only when it gives them. */
TEST_F(ServerFixture, AnotherUsersTasksByHisTaskRight)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenTcp();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_xTaskId normal, personal;
    for (auto [id, level] : {std::make_pair(&normal, 0u), std::make_pair(&personal, 2u)}) {
        OVIAPI_Task t;
        TaskSetNull(bob, &t);
        strcpy(t.Description, "bob's task");
        t.Security = level;
        memset(id, 0, sizeof *id);
        ASSERT_EQ(0u, TaskCreate(bob, 0, &t, id));
    }
    OVIAPI_Task got;
    EXPECT_EQ(0u, TaskGetById(alice, 0, &normal, &got));
    EXPECT_STREQ("bob's task", got.Description);
    EXPECT_EQ(LST_E_TASKABSENT, TaskGetById(alice, 0, &personal, &got));
    OVIAPI_ItemSecurity r = Right(kAlice, 3, 0x02 | 0x01);   /* personal given, normal withheld */
    ASSERT_EQ(0u, SecurityCreate(bob, 0, &r));
    EXPECT_EQ(LST_E_TASKABSENT, TaskGetById(alice, 0, &normal, &got));
    EXPECT_EQ(0u, TaskGetById(alice, 0, &personal, &got));
    EXPECT_EQ(0u, TaskGetById(bob, 0, &normal, &got)) << "his own, whatever he grants";
    CloseTcp(&bob);
    SchedBaseClose(&alice);
}

}  // namespace viewing_tests
