/* Holidays on the stand-in server: filed under the node's item 6 by the
** users the system operator grants the holiday right (to them, or to
** everybody), one instance each, attended by the holiday owner and every
** person of the node; deleted by them only. */
#include "csfixture.h"

#include "apievent.h"
#include "apirights.h"
#include "apiitem.h"
#include "apiselect.h"
#include "ovicmp.h"

namespace holidays_tests {

namespace {

/* alice is granted the holiday right, bob the group rights only; nobody
** else has a right of the system operator. */
const char kHolidaySeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\nrights = holidays\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\nrights = public-groups, admin-groups\n";

const OVIAPI_xItemId kHolidayOwner = {6, 12};

struct Lists {
    HLIST people = nullptr, times = nullptr;
    Lists()
    {
        MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
        TimeAndMiscListCreate(&times);
    }
    ~Lists()
    {
        MV_ListDestroy(&people);
        MV_ListDestroy(&times);
    }
};

/* A holiday as the holidays dialog makes it: class 2, security 3,
** importance 2, one time of duration 0 and no attendees. */
ERRCODE AddHoliday(BaseAccess *ba, const char *title, U32 start, OVIAPI_xEvendId *id, U16 extraAttendee = 0,
                   U32 times = 1)
{
    Lists l;
    for (U32 i = 0; i < times; i++) {
        OVIAPI_TimeAndMisc t = {start + i * 1440, 0, 0};
        MV_ListAddLast(l.times, &t, nullptr);
    }
    if (extraAttendee != 0) {
        OVIAPI_xItemId who = {extraAttendee, 12};
        MV_ListAddLast(l.people, &who, nullptr);
    }
    OVIAPI_Event ev;
    EventSetNull(ba, &ev);
    ev.Security = 3;
    ev.ClassId = 2;
    ev.ImportanceLevel = 2;
    strcpy(ev.EventTitle, title);
    return EventCreate(ba, 0x80000000u, 0, &ev, l.people, l.times, nullptr, nullptr, id, nullptr);
}

/* The titles of the node's holidays, as the dialog selects them. */
std::string Holidays(BaseAccess *ba)
{
    U32 set = 0, count = 0;
    if (EventSelectForOwner(ba, 0, 2, 0, &kHolidayOwner, &set, &count) != 0) return "select failed";
    std::string out;
    if (count > 0) {
        HLIST events = nullptr;
        U8 end = 0;
        if (EventEnum(ba, 1, 0, set, 300, &events, nullptr, nullptr, &end) != 0) return "enum failed";
        OVIAPI_xEvendId id;
        OVIAPI_Event ev;
        for (ERRCODE lr = MV_ListGetFirst(events, &id, &ev); lr == 0; lr = MV_ListGetNext(events, &id, &ev))
            out += std::string(out.empty() ? "" : ",") + ev.EventTitle;
        MV_ListDestroy(&events);
    }
    SetDeleteById(ba, 0, set);
    return out;
}

/* The titles of the entries item attends on the day, and its attendances'
** answer (confirmed, attending), as an agenda selects them. */
std::string AttendedOn(BaseAccess *ba, U16 item, U32 day)
{
    HLIST who = nullptr;
    MV_ListCreate(&who, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    OVIAPI_xItemId id = {item, 12};
    MV_ListAddLast(who, &id, nullptr);
    U32 set = 0, count = 0;
    ERRCODE rc = AttendSelect(ba, 0, 0, 0, 0, day, day + 1439, who, &set, &count);
    MV_ListDestroy(&who);
    if (rc != 0) return "select failed";
    std::string out;
    if (count > 0) {
        HLIST events = nullptr, atts = nullptr;
        U8 end = 0;
        if (AttendEnum(ba, 1, 0, set, 10, &events, nullptr, &atts, &end) != 0) return "enum failed";
        OVIAPI_xEvendId ek;
        OVIAPI_Event ev;
        OVIAPI_xEvInstAttId ak;
        OVIAPI_EventAttendance att;
        ERRCODE la = MV_ListGetFirst(atts, &ak, &att);
        for (ERRCODE le = MV_ListGetFirst(events, &ek, &ev); le == 0 && la == 0;
             le = MV_ListGetNext(events, &ek, &ev), la = MV_ListGetNext(atts, &ak, &att))
            out += std::string(out.empty() ? "" : ",") + ev.EventTitle + " " +
                   std::to_string(att.xEvInstAttId.xItemId.ItemId) + " " + std::to_string(att.Confirmed) +
                   std::to_string(att.Attending);
        MV_ListDestroy(&events);
        MV_ListDestroy(&atts);
    }
    SetDeleteById(ba, 0, set);
    return out;
}

class HolidayServer : public ServerFixture {
protected:
    const char *Seed() const override { return kHolidaySeed; }
};

TEST_F(HolidayServer, TheSeedWritesTheSystemOperatorsRights)
{
    EXPECT_EQ("1 12 300 12 7 16 0 0 0\n1 12 301 12 7 3 0 0 0\n", ReadText(node + "/rights"));
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    const OVIAPI_xItemId sysop = {1, 12}, alice = {300, 12};
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    ASSERT_EQ(0u, SecurityGet(ba, 0, &sysop, &alice, 7, &r));
    EXPECT_EQ(0x10u, r.Field1);
    /* the holiday owner is an item of the node, and has no holidays yet */
    OVIAPI_Item owner;
    ASSERT_EQ(0u, ItemGetById(ba, &kHolidayOwner, &owner));
    EXPECT_STREQ("Holidays", owner.X400_Name.SurName);
    EXPECT_EQ("", Holidays(ba));
    SchedBaseClose(&ba);
}

TEST_F(HolidayServer, AHolidayIsFiledUnderItem6AndDeletedByItsEditors)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenUnix();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    OVIAPI_xEvendId id;
    const U32 christmas = 1440 * 13142;   /* 25 December 2026, 00:00 UTC */
    ASSERT_EQ(0u, AddHoliday(alice, "Christmas", christmas, &id));
    OVIAPI_Event ev;
    HLIST instances = nullptr;
    ASSERT_EQ(0u, EventGetById(bob, &id, &ev, &instances, nullptr));
    EXPECT_EQ(2u, ev.ClassId);
    EXPECT_EQ(3u, ev.Security);
    EXPECT_EQ(2u, ev.ImportanceLevel);
    EXPECT_EQ(6u, ev.xOwner.ItemId);
    EXPECT_EQ(300u, ev.xCreator.ItemId);
    U32 n = 0;
    MV_ListGetElemNum(instances, &n);
    ASSERT_EQ(1u, n);
    OVIAPI_xInstanceId iid;
    OVIAPI_EventInstance inst;
    ASSERT_EQ(0u, MV_ListGetFirst(instances, &iid, &inst));
    EXPECT_EQ(christmas, inst.StartTime);
    EXPECT_EQ(1u, inst.Duration);
    EXPECT_EQ(1u, inst.xEvInstId.InstId);
    MV_ListDestroy(&instances);
    EXPECT_EQ("Christmas", Holidays(bob));   /* everybody sees them */

    /* bob has no holiday right: neither adds nor deletes one */
    OVIAPI_xEvendId other;
    EXPECT_EQ(78345u, AddHoliday(bob, "Boxing Day", christmas + 1440, &other));
    U16 first = 1;
    EXPECT_EQ(78345u, EventDeleteById(bob, 0, &id, &first, nullptr));
    EXPECT_EQ("Christmas", Holidays(alice));
    ASSERT_EQ(0u, EventDeleteById(alice, 0, &id, &first, nullptr));
    EXPECT_EQ(78362u, EventGetById(alice, &id, &ev, nullptr, nullptr));
    EXPECT_EQ("", Holidays(alice));
    SchedBaseClose(&alice);
    SchedBaseClose(&bob);
}

TEST_F(HolidayServer, EveryPersonOfTheNodeAttendsAHoliday)
{
    BaseAccess *alice = OpenUnix(), *bob = OpenUnix();
    ASSERT_NE(nullptr, alice);
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    const U32 christmas = 1440 * 13142;
    OVIAPI_xEvendId id;
    ASSERT_EQ(0u, AddHoliday(alice, "Christmas", christmas, &id));
    /* each person's agenda selection holds it, answered and attending */
    EXPECT_EQ("Christmas 301 11", AttendedOn(bob, 301, christmas));
    EXPECT_EQ("Christmas 300 11", AttendedOn(bob, 300, christmas));
    EXPECT_EQ("", AttendedOn(bob, 301, christmas + 1440));
    OVIAPI_Event ev;
    HLIST instances = nullptr, atts = nullptr;
    ASSERT_EQ(0u, EventGetById(bob, &id, &ev, &instances, &atts));
    OVIAPI_xInstanceId iid;
    OVIAPI_EventInstance inst;
    ASSERT_EQ(0u, MV_ListGetFirst(instances, &iid, &inst));
    EXPECT_EQ(3u, inst.AttendeesCount);
    U32 n = 0;
    MV_ListGetElemNum(atts, &n);
    EXPECT_EQ(3u, n);
    MV_ListDestroy(&instances);
    MV_ListDestroy(&atts);
    /* a deleted holiday leaves no attendance behind */
    U16 first = 1;
    ASSERT_EQ(0u, EventDeleteById(alice, 0, &id, &first, nullptr));
    EXPECT_EQ("", AttendedOn(bob, 301, christmas));
    SchedBaseClose(&alice);
    SchedBaseClose(&bob);
}

/* The seed's holidays are attended alike. */
class SeededHoliday : public ServerFixture {
protected:
    const char *Seed() const override
    {
        return "[node]\nid = 12\nname = demo\n"
               "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n"
               "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
               "[resource room]\nitem = 400\nname = Room\n"
               "[holiday company]\nday = 3\ntitle = Company holiday\n";
    }
};

TEST_F(SeededHoliday, EveryPersonButNoResourceAttendsIt)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 301, "builder"));
    U32 set = 0, count = 0;
    ASSERT_EQ(0u, EventSelectForOwner(ba, 0, 2, 0, &kHolidayOwner, &set, &count));
    ASSERT_EQ(1u, count);
    HLIST events = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, EventEnum(ba, 1, 0, set, 10, &events, nullptr, nullptr, &end));
    SetDeleteById(ba, 0, set);
    OVIAPI_xEvendId id;
    OVIAPI_Event ev;
    ASSERT_EQ(0u, MV_ListGetFirst(events, &id, &ev));
    MV_ListDestroy(&events);
    HLIST instances = nullptr, atts = nullptr;
    ASSERT_EQ(0u, EventGetById(ba, &id, &ev, &instances, &atts));
    OVIAPI_xInstanceId iid;
    OVIAPI_EventInstance inst;
    ASSERT_EQ(0u, MV_ListGetFirst(instances, &iid, &inst));
    std::string who;
    OVIAPI_xEvInstAttId ak;
    OVIAPI_EventAttendance att;
    for (ERRCODE lr = MV_ListGetFirst(atts, &ak, &att); lr == 0; lr = MV_ListGetNext(atts, &ak, &att))
        who += std::to_string(att.xEvInstAttId.xItemId.ItemId) + " ";
    EXPECT_EQ("6 300 301 ", who);
    EXPECT_EQ(3u, inst.AttendeesCount);
    MV_ListDestroy(&instances);
    MV_ListDestroy(&atts);
    const U32 day = inst.StartTime;
    EXPECT_EQ("Company holiday 301 11", AttendedOn(ba, 301, day));
    EXPECT_EQ("", AttendedOn(ba, 400, day));
    SchedBaseClose(&ba);
}

TEST_F(HolidayServer, AHolidayIsOneDayOfTheNodeWithoutAttendees)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_xEvendId id;
    EXPECT_EQ(78340u, AddHoliday(ba, "With Bob", 1440 * 13142, &id, 301));
    EXPECT_EQ(78340u, AddHoliday(ba, "Two days", 1440 * 13142, &id, 0, 2));
    EXPECT_EQ("", Holidays(ba));
    SchedBaseClose(&ba);
}

/* The default right (to everybody) lets every user edit holidays. */
class DefaultHolidayRight : public ServerFixture {
protected:
    const char *Seed() const override
    {
        return "[node]\nid = 12\nname = demo\nrights = holidays\n"
               "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n";
    }
};

TEST_F(DefaultHolidayRight, EverybodyMayAddHolidays)
{
    EXPECT_EQ("1 12 0 0 7 16 0 0 0\n", ReadText(node + "/rights"));
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_xEvendId id;
    EXPECT_EQ(0u, AddHoliday(ba, "New Year", 1440 * 13149, &id));
    EXPECT_EQ("New Year", Holidays(ba));
    SchedBaseClose(&ba);
}

TEST(HolidaySeed, AnUnknownRightIsRefused)
{
    CsTempDir tmp;
    WriteText(tmp.File("seed.ini"), "[node]\nid = 12\nname = demo\n"
                                    "[user alice]\nitem = 300\npassword = wonder\nrights = holidays, everything\n");
    EXPECT_EQ(CS_E_SEED, CalServerInit(tmp.File("node").c_str(), tmp.File("seed.ini").c_str()));
}

}  // namespace

}  // namespace holidays_tests
