/* Replies of the agenda calls: parts read whatever the result, replies cut
** short by a refusing server, the invitation and rights tests, attendance
** shortcuts, time stamps and the request queue. */
#include "apipeer.h"
#include "apiagenda.h"
#include "ovicmp.h"

#include <fcntl.h>

#include <functional>

namespace agenda_replies_tests {

namespace {

const OVIAPI_xItemId kAnn = {5, 12};
const OVIAPI_xItemId kBob = {6, 12};
const OVIAPI_xInstanceId kInst = {{0x1234, 12}, 2};

OVIAPI_Event Event(OVIAPI_xItemId owner, U32 security)
{
    OVIAPI_Event e;
    memset(&e, 0, sizeof e);
    e.xEventId = kInst.xEventId;
    e.xOwner = e.xCreator = owner;
    e.Security = security;
    e.TimeType = 1;
    strcpy(e.EventTitle, "Review");
    return e;
}

OVIAPI_EventAttendance Attendance(OVIAPI_xItemId who)
{
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    a.xEvInstAttId.xEvInstId = kInst;
    a.xEvInstAttId.xItemId = who;
    a.StartTime = 600;
    a.Duration = 60;
    a.Reminder.ReminderType = 1;
    a.Reminder.ReminderLen = 15;
    a.Attending = 1;
    a.NotifyType = 4;
    return a;
}

}  // namespace

TEST(ApiAgendaReplies, EventReadAsksOnlyForWhatIsWanted)
{
    PeerSession s;
    OVIAPI_Event e = Event(kAnn, 0);
    s.peer.Reply(Be32(0) + Packed(269, &e));
    OVIAPI_Event got;
    memset(&got, 0, sizeof got);
    ASSERT_EQ(0u, EventGetById(s.ba, &kInst.xEventId, &got, nullptr, nullptr));
    EXPECT_STREQ("Review", got.EventTitle);
    EXPECT_EQ(266u, s.Last().code);
    EXPECT_EQ(Hex("00001234 000C 01 00 00"), s.Last().data);
}

TEST(ApiAgendaReplies, RefusalThatEndsAfterItsResultIsNotReadPast)
{
    struct Case {
        const char *name;
        std::function<ERRCODE(BaseAccess *)> call;
    };
    const Case cases[] = {
        {"event with instances and attendances",
         [](BaseAccess *b) {
             OVIAPI_Event e;
             HLIST i = nullptr, a = nullptr;
             ERRCODE rc = EventGetById(b, &kInst.xEventId, &e, &i, &a);
             MV_ListDestroy(&i);
             MV_ListDestroy(&a);
             return rc;
         }},
        {"instance with its event",
         [](BaseAccess *b) {
             OVIAPI_Event e;
             OVIAPI_EventInstance i;
             return EvInstGetById(b, &kInst, &e, &i, nullptr);
         }},
        {"attendance with event and instance",
         [](BaseAccess *b) {
             OVIAPI_xEvInstAttId id;
             memset(&id, 0, sizeof id);
             id.xEvInstId = kInst;
             id.xItemId = kAnn;
             OVIAPI_Event e;
             OVIAPI_EventInstance i;
             OVIAPI_EventAttendance a;
             return EvInstAttGetById(b, &id, &e, &i, &a);
         }},
        {"instance enumeration",
         [](BaseAccess *b) {
             HLIST e = nullptr;
             U8 end = 0;
             return EvInstEnum(b, 1, 0, 1024, 10, &e, nullptr, nullptr, nullptr, &end);
         }},
        {"attachment read",
         [](BaseAccess *b) {
             OVIAPI_xTaskId t = {1, 12};
             U32 size = 0;
             return TaskAttachGet(b, 0, &t, nullptr, &size, "/dev/null", O_WRONLY, nullptr, nullptr);
         }},
    };
    for (const Case &c : cases) {
        LogCapture log;
        PeerSession s;
        s.peer.ReplyResult(78362);
        s.peer.ReplyResult(0);
        EXPECT_EQ(78362u, c.call(s.ba)) << c.name;
        EXPECT_EQ("", log.Text()) << c.name;   /* a refusal is no transport failure */
        EXPECT_EQ(0u, SetDeleteById(s.ba, 0, 1024)) << c.name;   /* the connection carries on */
    }
}

TEST(ApiAgendaReplies, RecordsAreStillReadAfterARefusal)
{
    PeerSession s;
    OVIAPI_Event e = Event(kAnn, 0);
    OVIAPI_EventAttendance a = Attendance(kAnn);
    s.peer.Reply(Be32(78364) + Packed(269, &e) + Packed(276, &a));
    OVIAPI_xEvInstAttId id = a.xEvInstAttId;
    OVIAPI_Event ge;
    OVIAPI_EventAttendance ga;
    memset(&ga, 0, sizeof ga);
    EXPECT_EQ(78364u, EvInstAttGetById(s.ba, &id, &ge, nullptr, &ga));
    EXPECT_EQ(600u, ga.StartTime);
    EXPECT_EQ(0u, s.peer.Pending());
    /* nothing wanted: nothing sent */
    EXPECT_EQ(0u, EvInstAttGetById(s.ba, &id, nullptr, nullptr, nullptr));
    EXPECT_EQ(1u, s.peer.Requests().size());
}

TEST(ApiAgendaReplies, InvitationNeedsAnAttendanceThatWasRead)
{
    struct Case {
        const char *name;
        bool drop;
        Bytes reply;
        ERRCODE rc;
        U8 invited;
    };
    OVIAPI_EventAttendance a = Attendance(kBob);
    const Case cases[] = {
        {"an attendance", false, Be32(0) + Packed(276, &a), 0, 1},
        {"no such attendance", false, Be32(78364), 0, 0},
        {"no such instance", false, Be32(78363), 78363, 0},
        {"a failed exchange", true, Bytes(), 0, 0},
    };
    for (const Case &c : cases) {
        PeerSession s;
        if (c.drop) {
            s.peer.Drop();
        } else {
            s.peer.Reply(c.reply);
        }
        U8 invited = 7;
        ERRCODE rc = ItemIdxIsInvited(s.ba, &kBob, &kInst, &invited);
        if (c.drop) {
            EXPECT_NE(0u, rc) << c.name;
        } else {
            EXPECT_EQ(c.rc, rc) << c.name;
        }
        EXPECT_EQ(c.invited, invited) << c.name;
    }
}

TEST(ApiAgendaReplies, RightsOnAnEvent)
{
    struct Case {
        const char *name;
        OVIAPI_xItemId owner;
        U32 security;
        bool attendanceAsked;
        Bytes attendanceReply;
        U8 read, modify;
    };
    OVIAPI_EventAttendance a = Attendance(kBob);
    const Case cases[] = {
        {"the owner", kBob, 0, false, {}, 1, 1},
        {"anyone, public event", kAnn, 3, false, {}, 1, 0},
        {"an invitee", kAnn, 0, true, Be32(0) + Packed(276, &a), 1, 0},
        {"a stranger", kAnn, 0, true, Be32(78364), 0, 0},
    };
    for (const Case &c : cases) {
        PeerSession s;
        OVIAPI_Event e = Event(c.owner, c.security);
        s.peer.Reply(Be32(0) + Packed(269, &e));
        if (c.attendanceAsked) s.peer.Reply(c.attendanceReply);
        U8 read = 9, modify = 9;
        EXPECT_EQ(0u, EventRightsGet(s.ba, &kBob, &kInst, &read, &modify)) << c.name;
        EXPECT_EQ(c.read, read) << c.name;
        EXPECT_EQ(c.modify, modify) << c.name;
        EXPECT_EQ(c.attendanceAsked ? 2u : 1u, s.peer.Requests().size()) << c.name;
    }
}

TEST(ApiAgendaReplies, AttendanceShortcutsChangeOnlyTheirFields)
{
    PeerSession s;
    OVIAPI_EventAttendance a = Attendance(kBob);
    s.peer.Reply(Be32(0) + Packed(276, &a));
    s.peer.ReplyResult(0);
    U8 type = 2;
    U32 len = 30;
    ASSERT_EQ(0u, EvInstAttReminderForItemSet(s.ba, &kInst, &kBob, &type, &len));
    OVIAPI_EventAttendance want = a;
    want.Reminder.ReminderType = 2;
    want.Reminder.ReminderLen = 30;
    EXPECT_EQ(278u, s.Last().code);
    EXPECT_EQ(Be32(0) + Packed(276, &want), s.Last().data);
    /* the whole instance moves when no attendee is named */
    s.peer.ReplyResult(0);
    OVIAPI_xItemId none = {0, 0};
    EXPECT_EQ(0u, EvInstUpdateTimeDurationById(s.ba, &kInst, &none, 900, 45));
    EXPECT_EQ(292u, s.Last().code);
    /* one attendee's own time */
    s.peer.Reply(Be32(0) + Packed(276, &a));
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, EvInstUpdateTimeDurationById(s.ba, &kInst, &kBob, 900, 45));
    want = a;
    want.StartTime = 900;
    want.Duration = 45;
    EXPECT_EQ(Be32(0) + Packed(276, &want), s.Last().data);
    /* times read back: start, end, duration */
    s.peer.Reply(Be32(0) + Packed(276, &a));
    U32 start = 0, end = 0, duration = 0;
    EXPECT_EQ(0u, EvInstAttendGetTime(s.ba, &kInst, &kBob, &start, &end, &duration));
    EXPECT_EQ(600u, start);
    EXPECT_EQ(660u, end);
    EXPECT_EQ(60u, duration);
}

TEST(ApiAgendaReplies, TimeStampKeysTravelPacked)
{
    PeerSession s;
    OVIAPI_TimeStamp st;
    memset(&st, 0, sizeof st);
    st.TimeStamp = 5;
    st.Type = 4;
    st.id.xEvInstId = kInst;
    s.peer.ReplyResult(0);
    ASSERT_EQ(0u, TimeStampAdd(s.ba, 0, &st));
    /* event number, node, instance number in 8 bytes, then zeros */
    EXPECT_EQ(Hex("00000000 00000005 00000004 00000000 00001234 000C 0002 0000000000000000"), s.Last().data);
    const U8 packedKey[16] = {0, 0, 0x12, 0x34, 0, 0x0C, 0, 2};
    EXPECT_EQ(0, memcmp(st.id.bytes, packedKey, 16));
    /* a type without a key: a zero key, the server's answer back */
    OVIAPI_TimeStamp back;
    memset(&back, 0, sizeof back);
    back.TimeStamp = 777;
    back.Type = 9;
    s.peer.Reply(Be32(0) + Packed(298, &back));
    U32 stamp = 0;
    EXPECT_EQ(0u, TimeStampGet(s.ba, 0, &kInst, 9, &stamp));
    EXPECT_EQ(Hex("00000000 00000000 00000009 00000000 00000000000000000000000000000000"), s.Last().data);
    EXPECT_EQ(777u, stamp);
    s.peer.Drop();
    EXPECT_NE(0u, TimeStampGet(s.ba, 0, &kInst, 4, &stamp));
    EXPECT_EQ(0u, stamp);
}

TEST(ApiAgendaReplies, NextRequestOfAnEmptyQueue)
{
    LogCapture log;
    PeerSession s;
    s.peer.Reply(Hex("00000000 00000000"));
    OVIAPI_Request r;
    memset(&r, 0xff, sizeof r);
    EXPECT_EQ(78437u, NextUnServicedRequestGet(s.ba, 0, &r));
    EXPECT_EQ(0u, r.RequestId);
    EXPECT_EQ("", log.Text());
}

TEST(ApiAgendaReplies, ResetOfAListRewritesOnlyOtherStatuses)
{
    PeerSession s;
    HLIST list = nullptr;
    MV_ListCreate(&list, 4, sizeof(OVIAPI_Request), MV_LIST_PLAIN, nullptr, nullptr);
    OVIAPI_Request a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    a.RequestId = 1;
    a.Status = 2;
    b.RequestId = 2;
    b.Status = 5;
    MV_ListAddLast(list, &a.RequestId, &a);
    MV_ListAddLast(list, &b.RequestId, &b);
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, ResetRequestsInList(s.ba, list, 2));   /* b only */
    s.peer.ReplyResult(78422);                           /* gone already: no failure */
    EXPECT_EQ(0u, ResetRequestsInList(s.ba, list, 5));   /* a only */
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ(341u, r[0].code);
    EXPECT_EQ(Be32(0) + Be32(2), Bytes(r[0].data.begin(), r[0].data.begin() + 8));
    EXPECT_EQ(Be32(0) + Be32(1), Bytes(r[1].data.begin(), r[1].data.begin() + 8));
    MV_ListDestroy(&list);
}

TEST(ApiAgendaReplies, QueueSizeOnAnOldServerIsOneCount)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Text("A.02.50"));            /* the server's version */
    s.peer.Reply(Hex("00000000 00000000 0000002A"));    /* one count */
    U32 total = 0;
    EXPECT_EQ(0u, RequestQueueSizeGet(s.ba, 0, 0, 12, 0, 0, 0, 0, nullptr, 0, &total));
    EXPECT_EQ(42u, total);
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ(463u, r[1].code);
    EXPECT_EQ(Hex("00000001 00000000 000C"), Bytes(r[1].data.begin(), r[1].data.begin() + 10));
}

TEST(ApiAgendaReplies, QueueSizeRestartsInOneShotWhenARequestVanishes)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Text("A.02.60"));
    s.peer.Reply(Hex("00000000 00000000 00000064 01 00000064"));   /* 100, more after 100 */
    s.peer.ReplyResult(78422);                                     /* request 100 vanished */
    s.peer.Reply(Hex("00000000 00000000 00000096 00 00000000"));   /* one shot: 150 */
    U32 total = 0;
    EXPECT_EQ(0u, RequestQueueSizeGet(s.ba, 0, 0, 12, 0, 0, 0, 0, nullptr, 100, &total));
    EXPECT_EQ(150u, total);
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(4u, r.size());
    /* the start id and maximum are the last words of each selection */
    auto tail = [](const Exchange &e) { return Bytes(e.data.end() - 8, e.data.end()); };
    EXPECT_EQ(Hex("00000000 00000064"), tail(r[1]));
    EXPECT_EQ(Hex("00000064 00000064"), tail(r[2]));
    EXPECT_EQ(Hex("00000000 00000000"), tail(r[3]));
}

TEST(ApiAgendaReplies, ResetByStatusWithNothingSelected)
{
    PeerSession s;
    s.peer.Reply(Hex("00000000 00000400 00000000"));
    s.peer.ReplyResult(0);
    U32 count = 99;
    EXPECT_EQ(0u, RequestResetByStatus(s.ba, 0, 3, 4, &count));
    EXPECT_EQ(0u, count);
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(2u, r.size());
    EXPECT_EQ(463u, r[0].code);
    EXPECT_EQ(272u, r[1].code);   /* no enumeration, the set freed */
}

TEST(ApiAgendaReplies, RemoteNodeGoingToMethodTwoLosesItsAgendaCopies)
{
    PeerSession s;
    OVIAPI_RemoteNode cur, next;
    memset(&cur, 0, sizeof cur);
    cur.NodeId = 14;
    cur.Method = 1;
    next = cur;
    next.Method = 2;
    OVIAPI_TimeStamp st;
    memset(&st, 0, sizeof st);
    st.Type = 6;
    st.id.AgendaId.xItemId = {300, 14};
    OVIAPI_TimeStamp wire = st;
    memset(wire.id.bytes, 0, 16);
    wire.id.bytes[0] = 0x01;
    wire.id.bytes[1] = 0x2C;
    wire.id.bytes[3] = 0x0E;
    s.peer.Reply(Be32(0) + Packed(299, &cur));                    /* node read */
    s.peer.Reply(Hex("00000000 00000400 00000001"));              /* agenda stamps selected */
    s.peer.Reply(Be32(0) + Be32(1) + Packed(298, &wire) + Hex("01"));
    s.peer.ReplyResult(78341);                                    /* agenda already gone: fine */
    s.peer.ReplyResult(0);                                        /* set freed */
    s.peer.ReplyResult(0);                                        /* node written */
    EXPECT_EQ(0u, RemoteNodeUpdate(s.ba, 0, &next));
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(6u, r.size());
    EXPECT_EQ(373u, r[3].code);
    EXPECT_EQ(Hex("00000000 012C 000E"), r[3].data);
    EXPECT_EQ(335u, r[5].code);
}

TEST(ApiAgendaReplies, RemoteNodeWhoseItemsAreGoneIsDeleted)
{
    PeerSession s;
    OVIAPI_RemoteNode cur;
    memset(&cur, 0, sizeof cur);
    cur.NodeId = 14;
    cur.Method = 1;
    OVIAPI_Item gone;
    memset(&gone, 0, sizeof gone);
    gone.ItemKey = {300, 14};
    s.peer.Reply(Be32(0) + Packed(299, &cur));                       /* node read */
    s.peer.Reply(Hex("00000000 00000400 00000001"));                 /* its items selected */
    s.peer.Reply(Be32(0) + Be32(1) + Packed(256, &gone) + Hex("01"));
    s.peer.ReplyResult(78341);                                       /* already deleted */
    s.peer.ReplyResult(0);                                           /* set freed */
    s.peer.Reply(Hex("00000000 00000401 00000000"));                 /* no queued requests */
    s.peer.ReplyResult(0);                                           /* set freed */
    s.peer.ReplyResult(0);                                           /* node deleted */
    EXPECT_EQ(0u, RemoteNodeDeleteById(s.ba, 5, 14));
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(8u, r.size());
    EXPECT_EQ(346u, r[1].code);
    EXPECT_EQ(Hex("80000000 000E 00000000 00000000"), r[1].data);
    EXPECT_EQ(Hex("00000001 80000000 00000400 00000032"), r[2].data);
    EXPECT_EQ(262u, r[3].code);
    EXPECT_EQ(Hex("012C 000E 0000 0000 00000000"), r[3].data);
    EXPECT_EQ(463u, r[5].code);
    EXPECT_EQ(336u, r[7].code);
    EXPECT_EQ(Hex("00000000 000E"), r[7].data);
}

TEST(ApiAgendaReplies, MembersReplacedByAnEmptyListOnTheServer)
{
    PeerSession s;
    HLIST empty = nullptr;
    MemberListCreate(&empty);
    const OVIAPI_xGroupId g = {4096, 12};
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, GroupAddTo(s.ba, 2, &g, empty));
    EXPECT_EQ(296u, s.Last().code);
    EXPECT_EQ(Hex("00000002 00001000 000C 00000000"), s.Last().data);
    OVIAPI_Member m;
    memset(&m, 0, sizeof m);
    m.Flags = 1;
    m.xItemId = kAnn;
    m.xGroupId = g;
    MV_ListAddLast(empty, &m.xItemId, &m);
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, GroupAddTo(s.ba, 1, &g, empty));
    EXPECT_EQ(Hex("00000001 00001000 000C 00000001 00000001 00000000 0005 000C 00001000 000C"), s.Last().data);
    EXPECT_EQ(79407u, GroupAddTo(s.ba, 3, &g, empty));
    HLIST wide = nullptr;
    MV_ListCreate(&wide, 4, 16, MV_LIST_PLAIN, nullptr, nullptr);
    EXPECT_EQ(79406u, GroupAddTo(s.ba, 1, &g, wide));
    EXPECT_EQ(79404u, GroupAddTo(s.ba, 1, &g, nullptr));
    EXPECT_EQ(2u, s.peer.Requests().size());
    MV_ListDestroy(&wide);
    MV_ListDestroy(&empty);
}

TEST(ApiAgendaReplies, ProjectAndNodeListsAreCheckedFirst)
{
    PeerSession s;
    EXPECT_EQ(79467u, ProjectEnum(s.ba, 1, 0, 1024, 10, nullptr, nullptr));
    HLIST l = nullptr;
    MV_ListCreate(&l, 4, 92, MV_LIST_PLAIN, nullptr, nullptr);
    U8 end = 0;
    EXPECT_EQ(79469u, ProjectEnum(s.ba, 1, 0, 1024, 10, &l, &end));
    EXPECT_EQ(79366u, NodeEnum(s.ba, 1, 0, 1024, 10, &l, &end));
    MV_ListDestroy(&l);
    EXPECT_TRUE(s.peer.Requests().empty());
    /* a project batch: count and end flag come before the records */
    OVIAPI_Project p;
    memset(&p, 0, sizeof p);
    p.xProjectId = {9, 12};
    strcpy(p.Name, "Launch");
    s.peer.Reply(Be32(0) + Be32(1) + Hex("01") + Packed(302, &p));
    HLIST projects = nullptr;
    ASSERT_EQ(0u, ProjectEnum(s.ba, 1, 0, 1024, 10, &projects, &end));
    EXPECT_EQ(1, end);
    OVIAPI_xProjectId id;
    OVIAPI_Project got;
    ASSERT_EQ(0u, MV_ListGetFirst(projects, &id, &got));
    EXPECT_STREQ("Launch", got.Name);
    MV_ListDestroy(&projects);
}

TEST(ApiAgendaReplies, TaskEnumFailureDropsOnlyItsOwnList)
{
    PeerSession s;
    s.peer.ReplyResult(78351);
    HLIST tasks = nullptr;
    U8 end = 0;
    EXPECT_EQ(78351u, TaskEnum(s.ba, 5, 0, 1024, 10, &tasks, &end));
    EXPECT_EQ(nullptr, tasks);
    EXPECT_EQ(1, end);
    EXPECT_EQ(362u, s.Last().code);
    EXPECT_EQ(Hex("00000005 00000000 00000400 0000000A"), s.Last().data);
}

TEST(ApiAgendaReplies, DefaultTaskIsDueNowWithTheUsersReminder)
{
    PeerSession s;
    OVIAPI_Item me;
    memset(&me, 0, sizeof me);
    me.ItemKey = {300, 12};
    me.DefaultTskReminder.ReminderType = 2;
    me.DefaultTskReminder.ReminderLen = 45;
    s.peer.Reply(Hex("00000000 00000E10"));          /* 3600 seconds */
    s.peer.Reply(Be32(0) + Packed(256, &me));
    OVIAPI_Task t;
    ASSERT_EQ(0u, TaskSetNull(s.ba, &t));
    EXPECT_EQ(60u, t.TimeDue);
    EXPECT_EQ(1u, t.Flags);
    EXPECT_EQ(1, t.CompletionWeight);
    EXPECT_EQ(2, t.ReminderDue.ReminderType);
    EXPECT_EQ(45u, t.ReminderDue.ReminderLen);
    s.peer.Reply(Hex("00000000 00000E10"));
    s.peer.ReplyResult(78341);                        /* the user cannot be read */
    EXPECT_EQ(78341u, TaskSetNull(s.ba, &t));
    EXPECT_EQ(1u, t.Flags);                           /* the defaults are still there */
    EXPECT_EQ(60u, t.TimeDue);
}

TEST(ApiAgendaReplies, QueueStatusResetWithBatchZero)
{
    PeerSession s;
    OVIAPI_Request a;
    memset(&a, 0, sizeof a);
    a.RequestId = 3;
    a.Status = 1;
    s.peer.Reply(Be32(0) + Text("A.02.60"));                          /* newer server */
    s.peer.Reply(Hex("00000000 00000400 00000001 00 00000003"));      /* one selection, no more */
    s.peer.Reply(Be32(0) + Be32(1) + Packed(300, &a) + Hex("01"));    /* its batch */
    s.peer.ReplyResult(0);                                            /* rewritten */
    s.peer.ReplyResult(0);                                            /* set freed */
    U32 count = 0;
    EXPECT_EQ(0u, RequestQueueStatusReset(s.ba, 0, 0, 12, 0, 0, 0, 0, nullptr, 7, 0, &count));
    EXPECT_EQ(1u, count);
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(5u, r.size());
    EXPECT_EQ(476u, r[1].code);
    EXPECT_EQ(Hex("00000000 00000000"), Bytes(r[1].data.end() - 8, r[1].data.end()));   /* after 0, maximum 0 */
    EXPECT_EQ(Hex("00000001 00000000 00000400 00000032"), r[2].data);                  /* batches of 50 */
    EXPECT_EQ(341u, r[3].code);
    OVIAPI_Request want = a;
    want.Status = 7;
    EXPECT_EQ(Be32(0) + Packed(300, &want), r[3].data);
}

TEST(ApiAgendaReplies, SpecialNodeListCarriesAZeroWarningTime)
{
    PeerSession s;
    OVIAPI_RemoteNode n;
    memset(&n, 0, sizeof n);
    n.NodeId = 14;
    n.Method = 2;
    strcpy(n.HostName, "far");
    s.peer.Reply(Be32(0) + Be32(1) + Packed(299, &n) + Hex("01"));
    HLIST nodes = nullptr;
    U8 end = 0;
    ASSERT_EQ(0u, CWSpecialNodeEnum(s.ba, 1, 0, 1024, 50, &nodes, &end));
    U16 id = 0;
    OVIAPI_CWRemoteNode got;
    memset(&got, 0xff, sizeof got);
    ASSERT_EQ(0u, MV_ListGetFirst(nodes, &id, &got));
    EXPECT_EQ(14, id);
    EXPECT_STREQ("far", got.nodeRec.HostName);
    EXPECT_EQ(0u, got.sysopWarnTime);
    EXPECT_EQ(339u, s.Last().code);
    MV_ListDestroy(&nodes);
}

}  // namespace agenda_replies_tests
