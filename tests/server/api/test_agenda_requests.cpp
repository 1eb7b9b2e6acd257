/* Agenda calls: the bytes each request carries, as the server reads them,
** and what the calls make of the replies. */
#include "apipeer.h"
#include "apiagenda.h"

#include <functional>

namespace agenda_requests_tests {

namespace {

/* Identifiers and their wire forms (most significant byte first). */
const OVIAPI_xItemId kAnn = {5, 12};                      /* 0005 000C */
const OVIAPI_xEvendId kEvent = {0x1234, 12};              /* 00001234 000C */
const OVIAPI_xInstanceId kInst = {{0x1234, 12}, 2};       /* 00001234 000C 0002 */
const OVIAPI_xTaskId kTask = {77, 12};                    /* 0000004D 000C */
const OVIAPI_xGroupId kGroup = {4096, 12};                /* 00001000 000C */
const OVIAPI_xProjectId kProject = {9, 12};               /* 00000009 000C */

OVIAPI_xEvInstAttId AttOf(const OVIAPI_xInstanceId &i, const OVIAPI_xItemId &who)
{
    OVIAPI_xEvInstAttId a;
    memset(&a, 0, sizeof a);
    a.xEvInstId = i;
    a.xItemId = who;
    return a;
}

struct RequestCase {
    const char *name;
    std::function<ERRCODE(BaseAccess *)> call;
    U32 code;
    Bytes sent;
    Bytes reply;
    ERRCODE rc;
};

void RunCases(const RequestCase *cases, size_t n)
{
    for (size_t k = 0; k < n; k++) {
        const RequestCase &c = cases[k];
        PeerSession s;
        s.peer.Reply(c.reply);
        EXPECT_EQ(c.rc, c.call(s.ba)) << c.name;
        EXPECT_EQ(c.code, s.Last().code) << c.name;
        EXPECT_EQ(HexOf(c.sent), HexOf(s.Last().data)) << c.name;
        EXPECT_EQ(0u, s.peer.Pending()) << c.name;
    }
}

}  // namespace

TEST(ApiAgendaRequests, EventAndInstanceCalls)
{
    static U16 count;
    static U8 flag;
    static U32 streamId;
    static OVIAPI_xInstanceId copy;
    const RequestCase cases[] = {
        {"delete a whole event: instance 0, null attendee",
         [](BaseAccess *b) { return EventDeleteById(b, 0, &kEvent, nullptr, nullptr); }, 267,
         Hex("00000000 00001234 000C 0000 0000 0000"), Be32(0), 0},
        {"delete one attendee of one instance",
         [](BaseAccess *b) { U16 i = 2; return EventDeleteById(b, 1, &kEvent, &i, &kAnn); }, 267,
         Hex("00000001 00001234 000C 0002 0005 000C"), Be32(0), 0},
        {"instance count with its limit",
         [](BaseAccess *b) { return EventNumInstGet(b, 0, &kEvent, 9, &count); }, 363,
         Hex("00000000 00001234 000C 0009"), Hex("00000000 0003"), 0},
        {"multi-instance test asks with limit 2",
         [](BaseAccess *b) { return EventIsMultiInst(b, 0, &kEvent, &flag); }, 363,
         Hex("00000000 00001234 000C 0002"), Hex("00000000 0001"), 0},
        {"personal instance, no mode word",
         [](BaseAccess *b) { return EvInstIsPersonal(b, &kInst, &kAnn, &flag); }, 274,
         Hex("00001234 000C 0002 0005 000C"), Hex("00000000 01"), 0},
        {"attendee added", [](BaseAccess *b) { return EvInstAttAdd(b, 3, &kInst, &kAnn); }, 279,
         Hex("00000003 00001234 000C 0002 0005 000C"), Be32(78345), 78345},
        {"comment of 5 characters: length 6, 6 bytes",
         [](BaseAccess *b) { return EvInstCommentReplace(b, 0, &kInst, "hello", &streamId); }, 281,
         Hex("00000000 00001234 000C 0002 00000006") + Raw(std::string("hello", 6)), Hex("00000000 00000042"), 0},
        {"null comment removes it: length 0",
         [](BaseAccess *b) { return EvInstCommentReplace(b, 0, &kInst, nullptr, nullptr); }, 281,
         Hex("00000000 00001234 000C 0002 00000000"), Hex("00000000 00000000"), 0},
        {"attendance read, only the attendance wanted",
         [](BaseAccess *b) {
             OVIAPI_xEvInstAttId a = AttOf(kInst, kAnn);
             OVIAPI_EventAttendance att;
             return EvInstAttGetById(b, &a, nullptr, nullptr, &att);
         },
         276, Hex("00001234 000C 0002 0005 000C 00 00 01"), Be32(78364), 78364},
        {"copy of an instance, out id optional",
         [](BaseAccess *b) { return EvInstCreateCopy(b, 0, nullptr, &kInst, 600); }, 382,
         Hex("00000000 00001234 000C 0002 00000258"), Hex("00000000 00001234 000C 0003"), 0},
        {"copy of an instance", [](BaseAccess *b) { return EvInstCreateCopy(b, 1, &copy, &kInst, 1); }, 382,
         Hex("00000001 00001234 000C 0002 00000001"), Hex("00000000 00005678 000C 0001"), 0},
        {"instance moved", [](BaseAccess *b) { return EvInstSimpleTimeChg(b, 0, &kInst, 1440, 90); }, 292,
         Hex("00000000 00001234 000C 0002 000005A0 0000005A"), Be32(0), 0},
        {"event personal, no mode word",
         [](BaseAccess *b) { return EventIsPersonal(b, &kEvent, &kAnn, &flag); }, 273,
         Hex("00001234 000C 0005 000C"), Hex("00000000 00"), 0},
        {"event residue", [](BaseAccess *b) { return EventResidueDeleteById(b, 2, kEvent); }, 486,
         Hex("00000002 00001234 000C"), Be32(0), 0},
        {"right add-or-update with its word",
         [](BaseAccess *b) {
             OVIAPI_ItemSecurity r;
             memset(&r, 0, sizeof r);
             r.Key.xGrantor = kAnn;
             r.Key.xGrantee = {6, 12};
             r.Key.Type = 2;
             r.Field1 = 0x100;
             return SecurityAddOrUpdate(b, 0, &r, 7);
         },
         376,
         Hex("00000000 0005 000C 0006 000C 00000002 00000100 00000000 00000000 00000000 00000007"), Be32(0), 0},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
    EXPECT_EQ(3u, count) << "the instance count reaches the caller";
    EXPECT_EQ(0u, flag);
    EXPECT_EQ(0x42u, streamId);
    EXPECT_EQ(0x5678u, copy.xEventId.EventId);
    EXPECT_EQ(1, copy.InstId);
}

TEST(ApiAgendaRequests, SelectionCalls)
{
    static U32 setId, count;
    static U8 limit;
    static OVIAPI_xInstanceId last;
    const RequestCase cases[] = {
        {"items by filter", [](BaseAccess *b) { return ItemSelect(b, 0, 8, 0x10, &setId, &count); }, 293,
         Hex("00000000 00000008 00000010"), Hex("00000000 00000400 00000003"), 0},
        {"items of a group", [](BaseAccess *b) { return ItemSelectByGroupId(b, 0, &kGroup, 0, 0, &setId, &count); },
         300, Hex("00000000 00001000 000C 00000000 00000000"), Hex("00000000 00000401 00000002"), 0},
        {"items by X.400 key", [](BaseAccess *b) { return ItemSelectByX400(b, 0, "S=Lee", 0, 50, &setId, &count, &limit); },
         375, Hex("00000000") + Text("S=Lee") + Hex("00000000 00000032"), Hex("00000000 00000402 00000009 01"), 0},
        {"designates of a resource",
         [](BaseAccess *b) { return ItemSelectForGrantee(b, 0, kAnn, 1, 0, 32, 0, &setId, &count); }, 426,
         Hex("00000000 0005 000C 00000001 00000000 00000020 00000000"), Hex("00000000 00000403 00000001"), 0},
        {"resources by name and number",
         [](BaseAccess *b) { return ResourceSelect(b, 0, 12, "Room", "", 0, 0, 20, &setId, &count, &limit); }, 466,
         Hex("00000000 000C 00000000 00000000 00000014") + Text("Room") + Text(""), Hex("00000000 00000404 00000001 00"),
         0},
        {"events of an owner", [](BaseAccess *b) { return EventSelectForOwner(b, 0, 1, 0, &kAnn, &setId, &count); },
         312, Hex("00000000 00000001 00000000 0005 000C"), Hex("00000000 00000405 00000007"), 0},
        {"instances of an owner without a start instance",
         [](BaseAccess *b) {
             return EvInstSelectForOwner(b, 0, 0, 0, &kAnn, 100, 200, nullptr, 500, &setId, &count, &limit, &last);
         },
         477, Hex("00000000 00000000 00000000 0005 000C 00000064 000000C8 00000000 0000 0000 000001F4"),
         Hex("00000000 00000406 00000002 01 00001234 000C 0002"), 0},
        {"attendances with no attendee list: N = 0",
         [](BaseAccess *b) { return AttendSelect(b, 0, 1, 2, 4, 10, 20, nullptr, &setId, &count); }, 269,
         Hex("00000000 00000001 00000002 00000004 0000000A 00000014 00000000"), Hex("00000000 00000407 00000005"), 0},
        {"attendances of an owner", [](BaseAccess *b) { return AttendSelectForOwner(b, 0, 3, 4, &kAnn, &setId, &count); },
         310, Hex("00000000 00000003 00000004 0005 000C"), Hex("00000000 00000408 00000001"), 0},
        {"attendances, extended: the second word first",
         [](BaseAccess *b) {
             return AttendSelectExt(b, 0, 1, 2, 3, 5, 9, 10, 11, 12, 13, nullptr, 40, &setId, &count, &limit);
         },
         469,
         Hex("00000000 00000001 00000002 00000003 0009 0005 0000000A 0000000B 0000000C 0000000D 00000028 00000000"),
         Hex("00000000 00000409 00000000 00"), 0},
        {"groups by name", [](BaseAccess *b) { return GroupSelectByName(b, 0, 12, "Te*", 1, 0, 30, &setId, &count, &limit); },
         467, Hex("00000000 000C 00000001 00000000 0000001E") + Text("Te*"), Hex("00000000 0000040A 00000002 00"), 0},
        {"task selection with every filter null",
         [](BaseAccess *b) {
             return TaskSelect(b, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, &setId, &count);
         },
         361,
         Hex("00000000 00000000 00000000 0000 0000 00000000 0000 00000000 0000 0000 0000 0000 00000000 0000 00000000 0000"),
         Hex("00000000 0000040B 00000004"), 0},
        {"rights of an item", [](BaseAccess *b) { return SecuritySelect(b, 0, 0, 0, &kAnn, &setId, &count); }, 318,
         Hex("00000000 00000000 00000000 0005 000C"), Hex("00000000 0000040C 00000006"), 0},
        {"time stamps of a node", [](BaseAccess *b) { return TimeStampSelect(b, 0, 0, 0, 6, 12, &setId, &count); }, 351,
         Hex("00000000 00000000 00000000 00000006 000C"), Hex("00000000 0000040D 00000001"), 0},
        {"requests by key",
         [](BaseAccess *b) { return RequestSelectByKey(b, 0, 1, 12, 0, 0, 0, 0, kAnn, 0, 0, &setId, &count); }, 463,
         Hex("00000000 00000001 000C 00000000 00000000 00000000 00000000 0005 000C 00000000 00000000"),
         Hex("00000000 0000040E 00000003"), 0},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
    EXPECT_EQ(0x40Eu, setId);
    EXPECT_EQ(3u, count);
}

TEST(ApiAgendaRequests, TaskGroupRightAndDesignateCalls)
{
    static OVIAPI_xTaskId newTask;
    static OVIAPI_xGroupId newGroup;
    static U32 length, stamp;
    static U16 type;
    const RequestCase cases[] = {
        {"task delete", [](BaseAccess *b) { return TaskDeleteById(b, 0, &kTask); }, 359, Hex("00000000 0000004D 000C"),
         Be32(78429), 78429},
        {"task type", [](BaseAccess *b) { return TaskTypeGet(b, 0, kTask, &type); }, 412, Hex("00000000 0000004D 000C"),
         Hex("00000000 0003"), 0},
        {"task delegated", [](BaseAccess *b) { return TaskDelegate(b, 0, &kTask, &kAnn); }, 405,
         Hex("00000000 0000004D 000C 0005 000C"), Be32(0), 0},
        {"task assigned", [](BaseAccess *b) { return TaskAssign(b, 0, &kTask, &kAnn); }, 408,
         Hex("00000000 0000004D 000C 0005 000C"), Be32(0), 0},
        {"task attached to another",
         [](BaseAccess *b) { OVIAPI_xTaskId o = {78, 12}; return TaskAttach(b, 0, &kTask, &o); }, 406,
         Hex("00000000 0000004D 000C 0000004E 000C"), Be32(0), 0},
        {"task copied", [](BaseAccess *b) { return TaskCopy(b, 0, &kTask, &newTask); }, 411,
         Hex("00000000 0000004D 000C"), Hex("00000000 00000050 000C"), 0},
        {"task linked to an attendance",
         [](BaseAccess *b) { return TaskLinkToEvent(b, 0, kTask, AttOf(kInst, kAnn)); }, 409,
         Hex("00000000 0000004D 000C 00001234 000C 0002 0005 000C"), Be32(0), 0},
        {"task linked to a project", [](BaseAccess *b) { return TaskLinkToProject(b, 0, kTask, kProject); }, 473,
         Hex("00000000 0000004D 000C 00000009 000C"), Be32(0), 0},
        {"owner status", [](BaseAccess *b) { return TaskOwnerStatusChange(b, 0, &kTask, 3); }, 410,
         Hex("00000000 0000004D 000C 00000003"), Be32(0), 0},
        {"comment size sets bit 1 of the mode",
         [](BaseAccess *b) { return TaskCommentSizeGet(b, 4, &kTask, &length); }, 401,
         Hex("00000005 0000004D 000C"), Hex("00000000 0000000C"), 0},
        {"comment removal sets bit 1", [](BaseAccess *b) { return TaskCommentRemove(b, 0, &kTask); }, 402,
         Hex("00000001 0000004D 000C"), Hex("00000000 00000000"), 0},
        {"comment replaced with its NUL",
         [](BaseAccess *b) { return TaskCommentReplace(b, 0, &kTask, "ok", nullptr); }, 402,
         Hex("00000000 0000004D 000C 00000003 6F6B00"), Hex("00000000 00000011"), 0},
        {"attachment size sets bit 1", [](BaseAccess *b) { return TaskAttachSizeGet(b, 0, &kTask, &length); }, 403,
         Hex("00000001 0000004D 000C"), Hex("00000000 0000000C"), 0},
        {"attachment removal sets bit 1", [](BaseAccess *b) { return TaskAttachRemove(b, 2, &kTask); }, 404,
         Hex("00000003 0000004D 000C"), Be32(0), 0},
        {"project deleted", [](BaseAccess *b) { return ProjectDeleteById(b, 0, kProject); }, 421,
         Hex("00000000 00000009 000C"), Be32(0), 0},
        {"group read with no out record", [](BaseAccess *b) { return GroupGetById(b, 0, &kGroup, nullptr); }, 297,
         Hex("00000000 00001000 000C"), Be32(78341), 78341},
        {"group delete", [](BaseAccess *b) { return GroupDeleteById(b, 0, &kGroup); }, 298, Hex("00000000 00001000 000C"),
         Be32(0), 0},
        {"right read, no out record",
         [](BaseAccess *b) { OVIAPI_xItemId g = {6, 12}; return SecurityGet(b, 0, &kAnn, &g, 2, nullptr); }, 315,
         Hex("00000000 0005 000C 0006 000C 00000002"), Be32(78411), 78411},
        {"right deleted by key",
         [](BaseAccess *b) { OVIAPI_xItemId g = {6, 12}; return SecurityDeleteByKey(b, 0, &kAnn, &g, 1); }, 317,
         Hex("00000000 0005 000C 0006 000C 00000001"), Be32(0), 0},
        {"work as designate", [](BaseAccess *b) { return WorkAsDesignate(b, 0, &kAnn); }, 370,
         Hex("00000000 0005 000C"), Be32(0), 0},
        {"designate cancelled: the session's own item",
         [](BaseAccess *b) { return WorkAsDesignateCancel(b); }, 370, Hex("00000000 012C 000C"), Be32(0), 0},
        {"agenda of an item", [](BaseAccess *b) { return ItemAgendaGet(b, 0, &kAnn, 10, 20); }, 371,
         Hex("00000000 0005 000C 0000000A 00000014"), Be32(0), 0},
        {"current time", [](BaseAccess *b) { return TimeStampGetCurrent(b, 0, &stamp); }, 353, Hex("00000000"),
         Hex("00000000 00000E10"), 0},
        {"agenda copy deleted", [](BaseAccess *b) { U32 n; return AgendaDelete(b, 0, kAnn, &n); }, 373,
         Hex("00000000 0005 000C"), Hex("00000000 00000002"), 0},
        {"request read", [](BaseAccess *b) { U32 id = 9; OVIAPI_Request r; return RequestGetById(b, 0, &id, &r); }, 342,
         Hex("00000000 00000009"), Be32(78422), 78422},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
    EXPECT_EQ(0x50u, newTask.TaskId);
    EXPECT_EQ(3, type);
    EXPECT_EQ(3600u, stamp);
    (void)newGroup;
}

TEST(ApiAgendaRequests, MessageSendsTwoTextsWithoutMode)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Text("pong"));
    char reply[16];
    EXPECT_EQ(0u, MessageGet(s.ba, "ping", "x", reply, sizeof reply));
    EXPECT_EQ(327u, s.Last().code);
    EXPECT_EQ(Text("ping") + Text("x"), s.Last().data);
    EXPECT_STREQ("pong", reply);
}

TEST(ApiAgendaRequests, InstanceAddedWithExactlyItsAttendees)
{
    PeerSession s;
    HLIST ids = nullptr;
    MV_ListCreate(&ids, 4, 0, MV_LIST_PLAIN, nullptr, nullptr);
    const OVIAPI_xItemId who[3] = {{5, 12}, {6, 12}, {7, 12}};
    for (const OVIAPI_xItemId &w : who) MV_ListAddLast(ids, &w, nullptr);
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    inst.xEvInstId = kInst;
    inst.StartTime = 100;
    inst.Duration = 30;
    s.peer.Reply(Hex("00000000 00001234 000C 0003"));
    s.peer.ReplyResult(78362);
    OVIAPI_xInstanceId got;
    memset(&got, 0, sizeof got);
    ASSERT_EQ(0u, EvInstAdd(s.ba, 0, kEvent, inst, ids, &got));
    EXPECT_EQ(3, got.InstId);
    EXPECT_EQ(488u, s.Last().code);
    EXPECT_EQ(Hex("00000000 00001234 000C") + Packed(274, &inst) + Hex("00000003 0005 000C 0006 000C 0007 000C"),
              s.Last().data);
    /* no list: N = 0; a refusal leaves the out id alone */
    EXPECT_EQ(78362u, EvInstAdd(s.ba, 0, kEvent, inst, nullptr, &got));
    EXPECT_EQ(Hex("00000000 00001234 000C") + Packed(274, &inst) + Hex("00000000"), s.Last().data);
    EXPECT_EQ(3, got.InstId);
    EXPECT_EQ(78339u, EvInstAdd(nullptr, 0, kEvent, inst, nullptr, &got));
    MV_ListDestroy(&ids);
}

TEST(ApiAgendaRequests, EventWithoutAttendeesStillCarriesItsComment)
{
    PeerSession s;
    OVIAPI_Event ev;
    EventSetNull(s.ba, &ev);
    EXPECT_EQ(1, ev.TimeType);
    HLIST times = nullptr;
    MV_ListCreate(&times, 12, 0, MV_LIST_PLAIN, nullptr, nullptr);
    OVIAPI_TimeAndMisc t = {100, 30, 0};
    MV_ListAddLast(times, &t, nullptr);
    s.peer.Reply(Hex("00000000 00000001 000C"));
    OVIAPI_xEvendId id;
    ASSERT_EQ(0u, EventCreate(s.ba, 0, 7, &ev, nullptr, times, "hi", nullptr, &id, nullptr));
    EXPECT_EQ(Hex("00000000 0007") + Packed(269, &ev) + Hex("00000000 0001 00000064 0000001E 00000000 00000003 686900 00000000"),
              s.Last().data);
    MV_ListDestroy(&times);
}

TEST(ApiAgendaRequests, InstanceSummaryWithTheCreatorsName)
{
    PeerSession s;
    OVIAPI_Event ev;
    EventSetNull(s.ba, &ev);
    ev.xEventId = kEvent;
    ev.xCreator = kAnn;
    ev.ImportanceLevel = 2;
    strcpy(ev.EventTitle, "Review");
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    inst.xEvInstId = kInst;
    inst.StartTime = 500;
    inst.Duration = 25;
    OVIAPI_Item ann;
    memset(&ann, 0, sizeof ann);
    ann.ItemKey = kAnn;
    ann.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(ann.X400_Name.SurName, "Lee");
    strcpy(ann.X400_Name.GivenName, "Ann");
    s.peer.Reply(Be32(0) + Packed(269, &ev) + Packed(274, &inst));
    s.peer.Reply(Be32(0) + Packed(256, &ann));
    char title[65], name[40];
    U32 start = 0, duration = 0;
    OVIAPI_xItemId creator = {0, 0};
    U16 importance = 0;
    ASSERT_EQ(0u, EvInstInfosGet(s.ba, &kInst, title, &start, &duration, name, sizeof name, &creator, &importance));
    EXPECT_STREQ("Review", title);
    EXPECT_EQ(500u, start);
    EXPECT_EQ(25u, duration);
    EXPECT_NE(nullptr, strstr(name, "Lee"));
    EXPECT_EQ(5, creator.ItemId);
    EXPECT_EQ(2, importance);
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ(Hex("00001234 000C 0002 01 01 00"), r[0].data);   /* event and instance, no attendances */
}

TEST(ApiAgendaRequests, NodeProjectAndRawWriteCalls)
{
    static U32 requestId;
    static char info[16];
    static OVIAPI_xProjectId newProject;
    static U8 more;
    static OVIAPI_xTaskId lastTask;
    const RequestCase cases[] = {
        {"node delete", [](BaseAccess *b) { return NodeDeleteById(b, 0, 14); }, 336, Hex("00000000 000E"), Be32(0), 0},
        {"items of a node requested", [](BaseAccess *b) { return RemoteNodeItemsReq(b, 0, 14, &requestId); }, 355,
         Hex("00000000 000E"), Hex("00000000 00000063"), 0},
        {"special information", [](BaseAccess *b) { return SpecialInfoGet(b, 1, 0, info, sizeof info); }, 368,
         Hex("00000001"), Be32(0) + Text("ok"), 0},
        {"nodes selected", [](BaseAccess *b) { U32 x, y; return NodeSelect(b, 0, 1, 2, &x, &y); }, 338,
         Hex("00000000 00000001 00000002"), Hex("00000000 00000400 00000001"), 0},
        {"right deleted elsewhere",
         [](BaseAccess *b) { OVIAPI_xItemId g = {6, 12}; return SecurityDeleted(b, 0, &kAnn, &g, 3); }, 377,
         Hex("00000000 0005 000C 0006 000C 00000003"), Be32(0), 0},
        {"right set for a group",
         [](BaseAccess *b) {
             OVIAPI_ItemSecurity r;
             memset(&r, 0, sizeof r);
             r.Key.xGrantor = kAnn;
             r.Key.Type = 1;
             return SecuritySetForGroup(b, 0, &r, &kGroup);
         },
         381, Hex("00000000 0005 000C 0000 0000 00000001 00000000 00000000 00000000 00000000 00001000 000C"), Be32(0), 0},
        {"project read", [](BaseAccess *b) { OVIAPI_Project p; return ProjectGetById(b, 0, kProject, &p); }, 422,
         Hex("00000000 00000009 000C"), Be32(78341), 78341},
        {"project created",
         [](BaseAccess *b) {
             OVIAPI_Project p;
             memset(&p, 0, sizeof p);
             strcpy(p.Name, "X");
             return ProjectCreate(b, 0, &p, &newProject);
         },
         419, Hex("00000000 00000000 0000 00000000 00000000 00000000 0000 0000 58") + Bytes(64, 0),
         Hex("00000000 00000009 000C"), 0},
        {"projects selected with null owner and project",
         [](BaseAccess *b) {
             U32 x, y;
             OVIAPI_xProjectId last;
             return ProjectSelect(b, 0, 1, 2, nullptr, nullptr, 10, &x, &y, &more, &last);
         },
         423, Hex("00000000 00000001 00000002 0000 0000 00000000 0000 0000000A"),
         Hex("00000000 00000400 00000001 01 00000009 000C"), 0},
        {"active tasks",
         [](BaseAccess *b) {
             U32 x, y;
             return TaskSelectActive(b, 0, 0, 0, kAnn, 1440, 1500, nullptr, 0xFFFFFFFFu, &x, &y, &more, &lastTask);
         },
         479, Hex("00000000 00000000 00000000 0005 000C 000005A0 000005DC 00000000 0000 FFFFFFFF"),
         Hex("00000000 00000400 00000002 00 0000004D 000C"), 0},
        {"tasks of an owner", [](BaseAccess *b) { U32 x, y; return TaskSelectForOwner(b, 0, 1, 2, &kAnn, &x, &y); }, 361,
         Hex("00000000 00000001 00000002 0005 000C 00000000 0000 00000000 0000 0000 0000 0000 00000000 0000 00000000 0000"),
         Hex("00000000 00000400 00000002"), 0},
        {"event raw write with its word",
         [](BaseAccess *b) {
             OVIAPI_Event e;
             EventSetNull(b, &e);
             return EventAddOrUpdate(b, 0, &e, 9);
         },
         320,
         Hex("00000000") + [] { static OVIAPI_Event e; memset(&e, 0, sizeof e); e.TimeType = 1; return Packed(269, &e); }() +
             Be32(9),
         Be32(0), 0},
        {"full remote event selection",
         [](BaseAccess *b) { U32 x, y; return FullRemEventSelectForItem(b, 0, 1, 2, &kAnn, &x, &y); }, 374,
         Hex("00000000 00000001 00000002 0005 000C"), Hex("00000000 00000400 00000000"), 0},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
    EXPECT_EQ(0x63u, requestId);
    EXPECT_STREQ("ok", info);
    EXPECT_EQ(9u, newProject.ProjectId);
    EXPECT_EQ(77u, lastTask.TaskId);
}

TEST(ApiAgendaRequests, TaskReminderShortcutKeepsTheRestOfTheTask)
{
    PeerSession s;
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    t.xTaskId = kTask;
    strcpy(t.Description, "Minutes");
    t.ReminderDue.ReminderType = 1;
    t.ReminderDue.ReminderLen = 10;
    s.peer.Reply(Be32(0) + Packed(306, &t));
    s.peer.ReplyResult(0);
    U32 len = 25;
    ASSERT_EQ(0u, TaskReminderSet(s.ba, &kTask, nullptr, &len));
    OVIAPI_Task want = t;
    want.ReminderDue.ReminderLen = 25;
    EXPECT_EQ(358u, s.Last().code);
    EXPECT_EQ(Be32(0) + Packed(306, &want), s.Last().data);
    s.peer.Reply(Be32(0) + Packed(306, &want));
    U8 type = 0;
    len = 0;
    EXPECT_EQ(0u, TaskReminderGet(s.ba, &kTask, &type, &len));
    EXPECT_EQ(1, type);
    EXPECT_EQ(25u, len);
    EXPECT_EQ(79418u, TaskUpdate(s.ba, 0, nullptr));
    EXPECT_EQ(79466u, ProjectUpdate(s.ba, 0, nullptr));
    EXPECT_EQ(2u + 1u, s.peer.Requests().size());
}

}  // namespace agenda_requests_tests
