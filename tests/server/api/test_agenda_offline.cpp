/* The agenda calls in a session on the local store: each reaches its
** off-line twin and nothing goes to a server. */
#include "apipeer.h"
#include "apiagenda.h"

#include "lstcreate.h"
#include "ovicmp.h"

namespace agenda_offline_tests {

constexpr U16 kNode = 7;
constexpr U16 kMe = 300;
constexpr U16 kBob = 301;

class ApiAgendaOffline : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string data = dir.File("OfflineData"), index = dir.File("OfflineIndex");
        ASSERT_EQ(0u, LST_Create(data.c_str(), index.c_str()));
        ASSERT_EQ(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()));
        ba->CurrentNodeId = kNode;
        ba->CurrentItemId = kMe;
        Store(kMe);
        Store(kBob);
    }
    void TearDown() override
    {
        for (HLIST &l : lists)
            if (l != nullptr) MV_ListDestroy(&l);
        if (ba != nullptr) DisconnectFromLst(&ba);
    }
    void Store(U16 id)
    {
        OVIAPI_Item it;
        memset(&it, 0, sizeof it);
        it.ItemKey = {id, kNode};
        it.Type = OVIAPI_ITEMTYPE_PERSON;
        strcpy(it.X400_Name.SurName, "Person");
        ASSERT_EQ(0u, LST_ItemAddOrUpdate(ba, 0, &it));
    }
    HLIST &Own()
    {
        lists.push_back(nullptr);
        return lists.back();
    }
    OVIAPI_xEvendId CreateMeeting(U32 instances)
    {
        HLIST &people = Own();
        HLIST &times = Own();
        MV_ListCreate(&people, 4, 0, MV_LIST_PLAIN, nullptr, nullptr);
        TimeAndMiscListCreate(&times);
        OVIAPI_xItemId bob = {kBob, kNode};
        MV_ListAddLast(people, &bob, nullptr);
        for (U32 k = 0; k < instances; k++) {
            OVIAPI_TimeAndMisc t = {1440 * 100 + 600 * k, 60, 0};
            MV_ListAddLast(times, &t, nullptr);
        }
        OVIAPI_Event ev;
        EventSetNull(ba, &ev);
        strcpy(ev.EventTitle, "Review");
        OVIAPI_xEvendId id;
        memset(&id, 0, sizeof id);
        EXPECT_EQ(0u, EventCreate(ba, 0, 0, &ev, people, times, "agenda", nullptr, &id, nullptr));
        return id;
    }

    TempDir dir;
    BaseAccess *ba = nullptr;
    std::deque<HLIST> lists;
};

TEST_F(ApiAgendaOffline, EventsAreCreatedAndReadInTheStore)
{
    OVIAPI_xEvendId id = CreateMeeting(2);
    EXPECT_EQ(kNode, id.NodeId);
    EXPECT_NE(0u, id.EventId);
    OVIAPI_Event ev;
    HLIST &instances = Own();
    ASSERT_EQ(0u, EventGetById(ba, &id, &ev, &instances, nullptr));
    EXPECT_STREQ("Review", ev.EventTitle);
    U32 n = 0;
    MV_ListGetElemNum(instances, &n);
    EXPECT_EQ(2u, n);
    U8 multi = 0;
    EXPECT_EQ(0u, EventIsMultiInst(ba, 0, &id, &multi));
    EXPECT_EQ(1, multi);
    OVIAPI_xInstanceId inst = {id, 1};
    OVIAPI_xItemId bob = {kBob, kNode}, stranger = {999, kNode};
    U8 invited = 0;
    EXPECT_EQ(0u, ItemIdxIsInvited(ba, &bob, &inst, &invited));
    EXPECT_EQ(1, invited);
    EXPECT_EQ(0u, ItemIdxIsInvited(ba, &stranger, &inst, &invited));
    EXPECT_EQ(0, invited);
    char comment[16];
    U32 len = 0;
    EXPECT_EQ(0u, EvInstCommentGet(ba, 0, &inst, comment, sizeof comment, &len, nullptr));
    EXPECT_EQ(7u, len);
    EXPECT_STREQ("agenda", comment);
    U32 start = 0, duration = 0;
    EXPECT_EQ(0u, EvInstTimeForItemGet(ba, &inst, &bob, &start, &duration));
    EXPECT_EQ(1440u * 100, start);
    EXPECT_EQ(60u, duration);
}

TEST_F(ApiAgendaOffline, OwnersEventsAreSelectedAndEnumerated)
{
    CreateMeeting(1);
    CreateMeeting(1);
    OVIAPI_xItemId me = {kMe, kNode};
    U32 setId = 0, count = 0;
    ASSERT_EQ(0u, EventSelectForOwner(ba, 0, 0, 0, &me, &setId, &count));
    EXPECT_EQ(2u, count);
    HLIST &events = Own();
    U8 end = 0;
    ASSERT_EQ(0u, EventEnum(ba, 1, 0, setId, 10, &events, nullptr, nullptr, &end));
    U32 n = 0;
    MV_ListGetElemNum(events, &n);
    EXPECT_EQ(2u, n);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, setId));
}

TEST_F(ApiAgendaOffline, ReplacingMembersByAnEmptyListEmptiesTheGroup)
{
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    strcpy(g.Name, "Team");
    OVIAPI_xGroupId gid;
    memset(&gid, 0, sizeof gid);
    ASSERT_EQ(0u, GroupCreate(ba, 0, &g, &gid));
    HLIST &members = Own();
    MemberListCreate(&members);
    OVIAPI_Member m;
    memset(&m, 0, sizeof m);
    m.xItemId = {kBob, kNode};
    m.xGroupId = gid;
    MV_ListAddLast(members, &m.xItemId, &m);
    HLIST &empty = Own();
    MemberListCreate(&empty);
    ASSERT_EQ(0u, GroupAddTo(ba, 2, &gid, members));
    EXPECT_NE(0u, GroupAddTo(ba, 1, &gid, members));   /* already a member */
    ASSERT_EQ(0u, GroupAddTo(ba, 2, &gid, empty));     /* the server empties the group: so do we */
    EXPECT_EQ(0u, GroupAddTo(ba, 1, &gid, members));   /* no longer a member, added again */
    OVIAPI_Group got;
    EXPECT_EQ(0u, GroupGetById(ba, 0, &gid, &got));
    EXPECT_STREQ("Team", got.Name);
    EXPECT_EQ(79407u, GroupAddTo(ba, 3, &gid, members));
}

TEST_F(ApiAgendaOffline, TasksAndTheirComments)
{
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    t.Flags = 1;
    t.CompletionWeight = 1;
    t.xOwnerId = {kMe, kNode};
    strcpy(t.Description, "Write minutes");
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    ASSERT_EQ(0u, TaskCreate(ba, 0, &t, &id));
    OVIAPI_Task got;
    ASSERT_EQ(0u, TaskGetById(ba, 0, &id, &got));
    EXPECT_STREQ("Write minutes", got.Description);
    U32 streamId = 0;
    ASSERT_EQ(0u, TaskCommentReplace(ba, 0, &id, "draft", &streamId));
    U32 size = 0;
    EXPECT_EQ(0u, TaskCommentSizeGet(ba, 0, &id, &size));
    EXPECT_EQ(6u, size);
    char buf[3];
    U32 len = 0;
    EXPECT_NE(0u, TaskCommentGet(ba, 0, &id, buf, sizeof buf, &len, nullptr));   /* too small */
    OVIAPI_xItemId me = {kMe, kNode};
    U32 setId = 0, count = 0;
    U8 more = 0;
    ASSERT_EQ(0u, TaskSelectExt(ba, 0, 0, 0, &me, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0xFFFFFFFFu, &setId, &count, &more));
    EXPECT_EQ(1u, count);
    HLIST &tasks = Own();
    U8 end = 0;
    ASSERT_EQ(0u, TaskEnum(ba, 1, 0, setId, 10, &tasks, &end));
    U32 n = 0;
    MV_ListGetElemNum(tasks, &n);
    EXPECT_EQ(1u, n);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, setId));
    EXPECT_EQ(0u, TaskDeleteById(ba, 0, &id));
    EXPECT_NE(0u, TaskGetById(ba, 0, &id, &got));
}

TEST_F(ApiAgendaOffline, ServerOnlyCallsAreRefusedWithoutATransport)
{
    OVIAPI_xTaskId t = {1, kNode};
    U16 type = 0;
    EXPECT_EQ(TR_ERR_NULL, TaskTypeGet(ba, 0, t, &type));
    OVIAPI_xInstanceId inst = {{1, kNode}, 1};
    U32 size = 0;
    EXPECT_EQ(79456u, EvInstAttachSizeGet(ba, 0, &inst, &size));
    U32 now = 0;
    EXPECT_EQ(0u, TimeStampGetCurrent(ba, 0, &now));   /* answered by the store */
    EXPECT_NE(0u, now);
    PeerSession s;   /* and the store-only selection refuses a server session */
    HLIST &list = Own();
    MV_ListCreate(&list, 12, 0, MV_LIST_PLAIN, nullptr, nullptr);
    U32 setId, count;
    EXPECT_EQ(79463u, AttendSelectForValidEvInsts(s.ba, 0, list, nullptr, 0, 0, &setId, &count));
    EXPECT_TRUE(s.peer.Requests().empty());
}

TEST_F(ApiAgendaOffline, GroupsAndTheirMembersAreSelectedInTheStore)
{
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    strcpy(g.Name, "Team");
    OVIAPI_xGroupId gid;
    memset(&gid, 0, sizeof gid);
    ASSERT_EQ(0u, GroupCreate(ba, 0, &g, &gid));
    HLIST &members = Own();
    MemberListCreate(&members);
    OVIAPI_Member m;
    memset(&m, 0, sizeof m);
    m.xItemId = {kBob, kNode};
    m.xGroupId = gid;
    MV_ListAddLast(members, &m.xItemId, &m);
    ASSERT_EQ(0u, GroupAddTo(ba, 2, &gid, members));
    U32 setId = 0, count = 0;
    ASSERT_EQ(0u, GroupSelect(ba, 0, 0, 0, &setId, &count));
    EXPECT_EQ(1u, count);
    HLIST &groups = Own();
    U8 end = 0;
    ASSERT_EQ(0u, GroupEnum(ba, 1, 0, setId, 10, &groups, &end));
    OVIAPI_xGroupId id;
    OVIAPI_Group got;
    ASSERT_EQ(0u, MV_ListGetFirst(groups, &id, &got));
    EXPECT_STREQ("Team", got.Name);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, setId));
    ASSERT_EQ(0u, ItemSelectByGroupId(ba, 0, &gid, 0, 0, &setId, &count));
    EXPECT_EQ(1u, count);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, setId));
    U8 limit = 0;
    ASSERT_EQ(0u, GroupSelectByName(ba, 0, kNode, "Te*", 0, 0, 10, &setId, &count, &limit));
    EXPECT_EQ(1u, count);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, setId));
}

}  // namespace agenda_offline_tests
