/* Remote-node reads as bytes through the scripted peer, and the composed
** reads built on them. */
#include "apipeer.h"

#include "apiremote.h"
#include "ovicmp.h"

#include <fcntl.h>

#include <fstream>
#include <sstream>

namespace remote_tests {

namespace {

const OVIAPI_xEvendId kEvent = {900, 14};
const OVIAPI_xInstanceId kInst = {{900, 14}, 2};
const Bytes kInstWire = Hex("00 00 03 84 00 0e 00 02");
const OVIAPI_xItemId kAnn = {300, 12}, kBob = {301, 12}, kOwner = {5, 14};

OVIAPI_Event Event(U32 security)
{
    OVIAPI_Event e;
    memset(&e, 0, sizeof e);
    e.xEventId = kEvent;
    e.xOwner = kOwner;
    e.xCreator = kOwner;
    e.Security = security;
    e.ImportanceLevel = 2;
    strcpy(e.EventTitle, "Review");
    return e;
}

OVIAPI_EventInstance Instance(U16 number, U32 start)
{
    OVIAPI_EventInstance i;
    memset(&i, 0, sizeof i);
    i.xEvInstId = {kEvent, number};
    i.StartTime = start;
    i.Duration = 60;
    return i;
}

OVIAPI_EventAttendance Attendance(const OVIAPI_xItemId &who, U32 start)
{
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    a.xEvInstAttId = {kInst, who};
    a.StartTime = start;
    a.Duration = 30;
    return a;
}

/* The reply of request 464: counts, the two extra counts, a dropped word. */
Bytes Reply464(U32 result, U32 e, U32 i, U32 a, U32 c1, U32 c2)
{
    return Be32(result) + Be32(e) + Be32(i) + Be32(a) + Be32(c1) + Be32(c2) + Be32(0);
}

}  // namespace

TEST(ApiRemote, SizesAndComment)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(77) + Be32(12));
    U32 length = 0, position = 0;
    ASSERT_EQ(0u, RNC_EvInstCommentSizeGet(s.ba, 5, 0, &kInst, &length, &position));
    EXPECT_EQ(461u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(5) + Be32(0) + kInstWire), HexOf(s.Last().data));
    EXPECT_EQ(12u, length);
    EXPECT_EQ(77u, position);

    s.peer.Reply(Be32(0) + Be32(1) + Be32(4096));
    U32 size = 0;
    ASSERT_EQ(0u, RNC_EvInstAttachSizeGet(s.ba, 6, 1, &kInst, &size, nullptr));
    EXPECT_EQ(462u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(6) + Be32(1) + kInstWire), HexOf(s.Last().data));
    EXPECT_EQ(4096u, size);

    s.peer.Reply(Be32(0) + Be32(9) + Be32(5) + Raw("hello"));
    char buf[16] = {0};
    ASSERT_EQ(0u, RNC_EvInstCommentGet(s.ba, 5, 0, &kInst, buf, sizeof buf, &length, nullptr, &position));
    EXPECT_EQ(459u, s.Last().code);
    EXPECT_EQ("hello", std::string(buf, length));
    EXPECT_EQ(9u, position);

    /* too small a buffer: 79400, the position all the same, the line clear */
    s.peer.Reply(Be32(0) + Be32(10) + Be32(20) + Raw("twenty bytes of text"));
    s.peer.Reply(Be32(0) + Be32(11) + Be32(3));
    position = 0;
    EXPECT_EQ(79400u, RNC_EvInstCommentGet(s.ba, 5, 0, &kInst, buf, sizeof buf, &length, nullptr, &position));
    EXPECT_EQ(10u, position);
    EXPECT_EQ(0u, RNC_EvInstCommentSizeGet(s.ba, 5, 0, &kInst, &length, &position));
    EXPECT_EQ(3u, length);
}

TEST(ApiRemote, AttachmentToAFileOrNowhere)
{
    PeerSession s;
    TempDir dir;
    std::string path = dir.File("attach.bin");
    OVIAPI_File desc;
    memset(&desc, 0, sizeof desc);
    strcpy(desc.FileName, "plan.txt");
    s.peer.Reply(Be32(0) + Be32(4) + Packed(287, &desc) + Be32(6) + Raw("abcdef"));
    OVIAPI_File got;
    U32 size = 0, position = 0;
    s.ba->FileIoAreaSize = 4;   /* two blocks */
    ASSERT_EQ(0u, RNC_EvInstAttachGet(s.ba, 5, 0, &kInst, &got, &size, path.c_str(), O_CREAT | O_WRONLY | O_TRUNC,
                                      nullptr, nullptr, &position));
    EXPECT_EQ(460u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(5) + Be32(0) + kInstWire), HexOf(s.Last().data));
    EXPECT_EQ(6u, size);
    EXPECT_EQ(4u, position);
    EXPECT_STREQ("plan.txt", got.FileName);
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ("abcdef", content.str());

    size_t sent = s.peer.Requests().size();
    EXPECT_EQ(0u, RNC_EvInstAttachGet(s.ba, 5, 0, &kInst, &got, &size, nullptr, 0, nullptr, nullptr, &position));
    EXPECT_EQ(sent, s.peer.Requests().size()) << "no path outside the last try: nothing";

    s.peer.Reply(Be32(0) + Be32(8) + Packed(287, &desc) + Be32(0));
    ASSERT_EQ(0u, RNC_EvInstAttachGet(s.ba, 7, 0, &kInst, &got, &size, nullptr, 0, nullptr, nullptr, &position));
    EXPECT_EQ(sent + 1, s.peer.Requests().size()) << "the last try sends without a file";
    EXPECT_EQ(8u, position);

    /* data announced on a last try is written nowhere, the line stays clear */
    s.peer.Reply(Be32(0) + Be32(8) + Packed(287, &desc) + Be32(3) + Raw("xyz"));
    s.peer.Reply(Be32(0) + Be32(1) + Be32(2));
    EXPECT_EQ(0u, RNC_EvInstAttachGet(s.ba, 7, 0, &kInst, &got, &size, nullptr, 0, nullptr, nullptr, &position));
    EXPECT_EQ(0u, RNC_EvInstAttachSizeGet(s.ba, 5, 0, &kInst, &size, nullptr));
    EXPECT_EQ(2u, size);
}

TEST(ApiRemote, EventWithItsInstancesAndAttendances)
{
    PeerSession s;
    OVIAPI_Event ev = Event(0);
    OVIAPI_EventInstance i1 = Instance(1, 1000), i2 = Instance(2, 2000);
    OVIAPI_EventAttendance a1 = Attendance(kAnn, 2000);
    s.peer.Reply(Be32(0) + Be32(33) + Be32(1) + Be32(2) + Be32(1) + Packed(269, &ev) + Packed(274, &i1) +
                 Packed(274, &i2) + Packed(276, &a1));
    OVIAPI_Event got;
    HLIST insts = nullptr, atts = nullptr;
    U32 position = 0;
    ASSERT_EQ(0u, RNC_EventGetById(s.ba, 5, 0, &kEvent, &got, &insts, &atts, &position));
    EXPECT_EQ(457u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(5) + Be32(0) + Hex("00 00 03 84 00 0e") + Hex("01 01 01")), HexOf(s.Last().data));
    EXPECT_EQ(33u, position);
    EXPECT_STREQ("Review", got.EventTitle);
    OVIAPI_EventInstance gi;
    ASSERT_EQ(0u, MV_ListGet(insts, &i2.xEvInstId, &gi));
    EXPECT_EQ(2000u, gi.StartTime);
    OVIAPI_EventAttendance ga;
    ASSERT_EQ(0u, MV_ListGet(atts, &a1.xEvInstAttId, &ga));
    MV_ListDestroy(&insts);
    MV_ListDestroy(&atts);

    /* nothing wanted: three zero bytes */
    s.peer.Reply(Be32(0) + Be32(0) + Be32(0) + Be32(0) + Be32(0));
    ASSERT_EQ(0u, RNC_EventGetById(s.ba, 6, 0, &kEvent, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(HexOf(Be32(6) + Be32(0) + Hex("00 00 03 84 00 0e") + Hex("00 00 00")), HexOf(s.Last().data));

    s.peer.Reply(Be32(0) + Be32(1) + Be32(0) + Be32(0) + Packed(269, &ev));
    ASSERT_EQ(0u, do_EventGetByIdOnBehalf(s.ba->trh, 0, &kEvent, &kAnn, &got, &insts, nullptr));
    EXPECT_EQ(458u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Hex("00 00 03 84 00 0e") + Hex("01 2c 00 0c") + Hex("01 01 00")), HexOf(s.Last().data));
    MV_ListDestroy(&insts);

    BaseAccess local;
    memset(&local, 0, sizeof local);
    local.UseLst = 1;
    EXPECT_EQ(79456u, RNC_EventGetById(&local, 5, 0, &kEvent, &got, nullptr, nullptr, nullptr));
}

TEST(ApiRemote, ComposedInstanceAndAttendanceReads)
{
    PeerSession s;
    OVIAPI_Event ev = Event(0);
    OVIAPI_EventInstance in = Instance(2, 5000);
    s.peer.Reply(Reply464(0, 1, 1, 0, 0, 0) + Packed(269, &ev) + Packed(274, &in));
    OVIAPI_Event gotEv;
    OVIAPI_EventInstance gotIn;
    ASSERT_EQ(0u, RNC_EvInstGetById(s.ba, 5, 0, &kInst, &gotEv, &gotIn, nullptr, nullptr));
    EXPECT_EQ(464u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be32(5) + kInstWire + Hex("00 00 00 00") + Hex("00 00 00 00") + Hex("01 01 00 00 00")),
              HexOf(s.Last().data));
    EXPECT_EQ(5000u, gotIn.StartTime);

    size_t sent = s.peer.Requests().size();
    OVIAPI_xEvInstAttId att = {kInst, kAnn};
    EXPECT_EQ(0u, RNC_EvInstAttGetById(s.ba, 5, 0, &att, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(sent, s.peer.Requests().size()) << "nothing wanted outside the last try: nothing sent";

    OVIAPI_EventAttendance a = Attendance(kAnn, 5000);
    s.peer.Reply(Reply464(0, 0, 1, 1, 0, 0) + Packed(274, &in) + Packed(276, &a));
    U32 start = 1, end = 1, duration = 1, position = 9;
    ASSERT_EQ(0u, RNC_EvInstAttendGetTime(s.ba, 5, 0, &kInst, &kAnn, &start, &end, &duration, &position));
    EXPECT_EQ(5000u, start);
    EXPECT_EQ(30u, duration);
    EXPECT_EQ(5030u, end);
    EXPECT_EQ(0u, position);

    s.peer.ReplyResult(78364);
    U8 invited = 9;
    EXPECT_EQ(0u, RNC_ItemIdxIsInvited(s.ba, 5, 0, &kBob, &kInst, &invited, nullptr));
    EXPECT_EQ(0, invited);
    s.peer.Reply(Reply464(0, 0, 1, 1, 0, 0) + Packed(274, &in) + Packed(276, &a));
    EXPECT_EQ(0u, RNC_ItemIdxIsInvited(s.ba, 5, 0, &kAnn, &kInst, &invited, nullptr));
    EXPECT_EQ(1, invited);
    s.peer.ReplyResult(78501);
    EXPECT_EQ(78501u, RNC_ItemIdxIsInvited(s.ba, 5, 0, &kAnn, &kInst, &invited, nullptr));
    EXPECT_EQ(1, invited) << "any other result: invited, the result returned";
}

TEST(ApiRemote, RightsFromTheEvent)
{
    struct Case {
        const char *label;
        U32 security;
        OVIAPI_xItemId who;
        U8 read, modify;
    } cases[] = {{"owner", 0, kOwner, 1, 1},
                 {"attendee", 0, kAnn, 1, 0},
                 {"stranger", 0, kBob, 0, 0},
                 {"public event", 3, kBob, 1, 0}};
    for (const Case &c : cases) {
        PeerSession s;
        OVIAPI_Event ev = Event(c.security);
        OVIAPI_EventAttendance a = Attendance(kAnn, 100);
        s.peer.Reply(Be32(0) + Be32(0) + Be32(1) + Be32(0) + Be32(1) + Packed(269, &ev) + Packed(276, &a));
        U8 read = 9, modify = 9;
        ASSERT_EQ(0u, RNC_EventRightsGet(s.ba, 5, 0, &c.who, &kInst, &read, &modify, nullptr)) << c.label;
        EXPECT_EQ(c.read, read) << c.label;
        EXPECT_EQ(c.modify, modify) << c.label;
        EXPECT_EQ(HexOf(Be32(5) + Be32(0) + Hex("00 00 03 84 00 0e") + Hex("01 00 01")), HexOf(s.Last().data));
    }
}

TEST(ApiRemote, InstanceCounts)
{
    PeerSession s;
    s.peer.Reply(Reply464(0, 0, 0, 0, 1, 4));
    U8 multi = 9;
    U32 second = 0;
    ASSERT_EQ(0u, RNC_EventIsMultiInst(s.ba, 5, 0, &kEvent, &multi, &second));
    EXPECT_EQ(0, multi) << "one instance";
    EXPECT_EQ(4u, second);
    EXPECT_EQ(HexOf(Be32(0) + Be32(5) + Hex("00 00 03 84 00 0e 00 00") + Hex("00 00 00 00") + Hex("00 00 00 00") +
                    Hex("00 00 00 01 01")),
              HexOf(s.Last().data));
    s.peer.Reply(Reply464(0, 0, 0, 0, 2, 0));
    ASSERT_EQ(0u, RNC_EventIsMultiInst(s.ba, 5, 0, &kEvent, &multi, &second));
    EXPECT_EQ(1, multi);
}

TEST(ApiRemote, AttendanceSelectionAndEnumeration)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(3) + Be32(40));
    U32 position = 0, count = 0;
    ASSERT_EQ(0u, RNC_AttendSelectByXItemId(s.ba, 5, 0, &kAnn, 1, 2, 3, 1000, 2000, &position, &count));
    EXPECT_EQ(429u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(5) + Be32(0) + Hex("01 2c 00 0c") + Be32(1) + Be32(2) + Be32(3) + Be32(1000) + Be32(2000)),
              HexOf(s.Last().data));
    EXPECT_EQ(40u, count);

    OVIAPI_Event ev = Event(0);
    OVIAPI_EventAttendance a = Attendance(kAnn, 1500);
    s.peer.Reply(Be32(0) + Be32(1) + Be32(0) + Be32(1) + Be32(10) + Hex("01") + Packed(269, &ev) + Packed(276, &a));
    HLIST events = nullptr, atts = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, RNC_AttendEnum(s.ba, 1, 0, 75, &events, nullptr, &atts, &end));
    EXPECT_EQ(430u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Be32(0) + Hex("01 00 01") + Be32(75)), HexOf(s.Last().data));
    EXPECT_EQ(1, end);
    EXPECT_EQ(10u, s.ba->MinEnumRequest);
    OVIAPI_Event gotEv;
    EXPECT_EQ(0u, MV_ListGet(events, &kEvent, &gotEv));

    /* too small a batch: every list given is destroyed, the minimum kept */
    s.peer.Reply(Be32(78394) + Be32(0) + Be32(0) + Be32(0) + Be32(150) + Hex("00"));
    EXPECT_EQ(78394u, RNC_AttendEnum(s.ba, 2, 0, 75, &events, nullptr, &atts, &end));
    EXPECT_EQ(nullptr, events);
    EXPECT_EQ(nullptr, atts);
    EXPECT_EQ(150u, s.ba->MinEnumRequest);

    s.peer.Reply(Be32(0) + Be32(0) + Be32(0) + Be32(0) + Be32(0) + Hex("01"));
    ASSERT_EQ(0u, RNC_AttendEnum(s.ba, 3, 0, 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(HexOf(Be32(3) + Be32(0) + Hex("00 00 00") + Be32(0)), HexOf(s.Last().data));

    s.peer.ErrorReply();
    end = 0;
    EXPECT_NE(0u, RNC_AttendEnum(s.ba, 2, 0, 75, nullptr, nullptr, nullptr, &end));
    EXPECT_EQ(1, end) << "a failure ends the enumeration";
    EXPECT_EQ(0u, s.ba->MinEnumRequest);
}

TEST(ApiRemote, SelectionOnBehalfAndTimeZone)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(1030) + Be32(2));
    U32 set = 0, count = 0;
    ASSERT_EQ(0u, AttendSelectOnBehalf(s.ba, 0, &kAnn, 1, 2, 3, 4, 5, 10, 20, 30, 40, nullptr, &set, &count));
    EXPECT_EQ(431u, s.Last().code);
    Bytes fixed = Be32(0) + Hex("01 2c 00 0c") + Be32(1) + Be32(2) + Be32(3) + Be16(4) + Be16(5) + Be32(10) +
                  Be32(20) + Be32(30) + Be32(40);
    EXPECT_EQ(HexOf(fixed + Be32(0)), HexOf(s.Last().data));
    EXPECT_EQ(1030u, set);

    HLIST items = nullptr;
    ASSERT_EQ(0u, MV_ListCreate(&items, 4, 0, MV_LIST_PLAIN, nullptr, nullptr));
    MV_ListAddLast(items, &kAnn, nullptr);
    MV_ListAddLast(items, &kBob, nullptr);
    s.peer.Reply(Be32(0) + Be32(1031) + Be32(5));
    ASSERT_EQ(0u, AttendSelectOnBehalf(s.ba, 0, &kAnn, 1, 2, 3, 4, 5, 10, 20, 30, 40, items, &set, &count));
    EXPECT_EQ(HexOf(fixed + Be32(2) + Hex("01 2c 00 0c 01 2d 00 0c")), HexOf(s.Last().data));
    MV_ListDestroy(&items);
    ASSERT_EQ(0u, MV_ListCreate(&items, 8, 0, MV_LIST_PLAIN, nullptr, nullptr));
    EXPECT_EQ(79380u, AttendSelectOnBehalf(s.ba, 0, &kAnn, 1, 2, 3, 4, 5, 10, 20, 30, 40, items, &set, &count));
    MV_ListDestroy(&items);
    EXPECT_EQ(79455u, AttendSelectOnBehalf(s.ba, 0, &kAnn, 1, 2, 3, 4, 5, 10, 20, 30, 40, nullptr, nullptr, &count));

    s.peer.Reply(Be32(0) + Be32(6) + Text("CET-1CEST") + Text("EST5EDT"));
    char z1[20], z2[20];
    U32 position = 0;
    ASSERT_EQ(0u, RNC_TimeZoneForItemGet(s.ba, 5, 0, kAnn, z1, z2, &position));
    EXPECT_EQ(482u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(5) + Be32(0) + Hex("01 2c 00 0c")), HexOf(s.Last().data));
    EXPECT_STREQ("CET-1CEST", z1);
    EXPECT_STREQ("EST5EDT", z2);
    EXPECT_EQ(6u, position);

    s.peer.Reply(Be32(0) + Be32(2) + kInstWire);
    OVIAPI_xInstanceId copy;
    ASSERT_EQ(0u, RNC_EvInstCreateCopy(s.ba, 5, 0, &copy, &kInst, 123, &position));
    EXPECT_EQ(465u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(5) + Be32(0) + Be32(123) + kInstWire), HexOf(s.Last().data));
    EXPECT_EQ(2, copy.InstId);
}

}  // namespace remote_tests
