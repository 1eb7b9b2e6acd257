/* The request queue end to end: records, selections, pages, the next
** waiting request and the client's counts and resets over them. */
#include "csfixture.h"

#include "apirequest.h"
#include "apiselect.h"

#include <algorithm>
#include <functional>

namespace requests_tests {

OVIAPI_Request Req(U32 code, U32 status, U16 item, U32 data1 = 0)
{
    OVIAPI_Request r;
    memset(&r, 0, sizeof r);
    r.Code = code;
    r.Status = status;
    r.xItemId = OVIAPI_xItemId{item, 12};
    r.Data1 = data1;
    return r;
}

std::vector<U32> Ids(HLIST list)
{
    std::vector<U32> ids;
    U32 id = 0;
    OVIAPI_Request r;
    for (ERRCODE lr = MV_ListGetFirst(list, &id, &r); lr == 0; lr = MV_ListGetNext(list, &id, &r)) ids.push_back(id);
    return ids;
}

class RequestQueue : public ServerFixture {
protected:
    BaseAccess *ba = nullptr;
    std::vector<U32> ids;   /* five requests: codes 7,7,8,7,9; status 0,2,0,2,0 */

    void SetUp() override
    {
        ServerFixture::SetUp();
        ba = OpenUnix();
        ASSERT_NE(nullptr, ba);
        ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
        const OVIAPI_Request rs[] = {Req(7, 0, 300, 11), Req(7, 2, 301), Req(8, 0, 300), Req(7, 2, 300, 11),
                                     Req(9, 0, 400)};
        for (const OVIAPI_Request &r : rs) {
            U32 id = 99;
            ASSERT_EQ(0u, RequestCreate(ba, 0, &r, &id));
            ids.push_back(id);
        }
    }
    void TearDown() override
    {
        if (ba != nullptr) SchedBaseClose(&ba);
        ServerFixture::TearDown();
    }
    /* The ids of a set read in pages of two, then the set freed. */
    std::vector<U32> Walk(U32 set)
    {
        std::vector<U32> all;
        U8 end = 0;
        for (U32 step = 1; !end; step = 2) {
            HLIST list = nullptr;
            EXPECT_EQ(0u, RequestEnum(ba, step, 0, set, 2, &list, &end));
            if (list == nullptr) break;
            std::vector<U32> page = Ids(list);
            EXPECT_LE(page.size(), 2u);
            all.insert(all.end(), page.begin(), page.end());
            MV_ListDestroy(&list);
        }
        EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
        return all;
    }
};

TEST_F(RequestQueue, RecordsCreatedReadRewrittenAndDeleted)
{
    EXPECT_EQ((std::vector<U32>{1, 2, 3, 4, 5}), ids);
    OVIAPI_Request r;
    ASSERT_EQ(0u, RequestGetById(ba, 0, &ids[0], &r));
    EXPECT_EQ(ids[0], r.RequestId);
    EXPECT_EQ(12, r.NodeId);   /* a request for no node is the server's own */
    EXPECT_EQ(7u, r.Code);
    EXPECT_EQ(11u, r.Data1);
    EXPECT_NE(0u, r.CreatedTime);
    r.Status = 5;
    r.RetCode = 78341;
    ASSERT_EQ(0u, RequestWrite(ba, 0, &r));
    OVIAPI_Request back;
    ASSERT_EQ(0u, RequestGetById(ba, 0, &ids[0], &back));
    EXPECT_EQ(5u, back.Status);
    EXPECT_EQ(78341u, back.RetCode);
    EXPECT_EQ(0u, RequestDeleteById(ba, 0, &ids[0]));
    EXPECT_EQ(OVI_E_NOREQUEST, RequestGetById(ba, 0, &ids[0], &back));
    EXPECT_EQ(OVI_E_NOREQUEST, RequestDeleteById(ba, 0, &ids[0]));
    EXPECT_EQ(OVI_E_NOREQUEST, RequestWrite(ba, 0, &r));
    /* ids are never given twice */
    OVIAPI_Request again = Req(1, 0, 300);
    U32 id = 0;
    ASSERT_EQ(0u, RequestCreate(ba, 0, &again, &id));
    EXPECT_EQ(6u, id);
}

TEST_F(RequestQueue, SelectionsByFilterAndKey)
{
    struct Case {
        const char *name;
        std::function<ERRCODE(U32 *, U32 *)> select;
        std::vector<U32> expected;   /* indexes into ids */
    };
    OVIAPI_xItemId alice = {300, 12}, none = {0, 0}, room = {400, 12};
    const Case cases[] = {
        {"all", [&](U32 *s, U32 *n) { return RequestSelect(ba, 0, &none, 0, 0, 0, 0, s, n); }, {0, 1, 2, 3, 4}},
        {"code 7", [&](U32 *s, U32 *n) { return RequestSelect(ba, 0, &none, 7, 0, 0, 0, s, n); }, {0, 1, 3}},
        {"alice, status 2", [&](U32 *s, U32 *n) { return RequestSelect(ba, 0, &alice, 0, 2, 0, 0, s, n); }, {3}},
        {"agenda of room", [&](U32 *s, U32 *n) { return RequestSelectAgendaOfItem(ba, 0, 0, 0, &room, s, n); }, {4}},
        {"key 4 status 0",
         [&](U32 *s, U32 *n) { return RequestSelectByKey(ba, 0, 4, 0, 0, 0, 0, 0, none, 0, 0, s, n); }, {0, 2, 4}},
        {"key 1 node 12",
         [&](U32 *s, U32 *n) { return RequestSelectByKey(ba, 0, 1, 12, 0, 0, 0, 0, none, 0, 0, s, n); },
         {0, 1, 2, 3, 4}},
        {"key 1 node 13",
         [&](U32 *s, U32 *n) { return RequestSelectByKey(ba, 0, 1, 13, 0, 0, 0, 0, none, 0, 0, s, n); }, {}},
        {"key 0 code 7 data 11",
         [&](U32 *s, U32 *n) { return RequestSelectByKey(ba, 0, 0, 0, 7, 0, 0, 0, alice, 11, 0, s, n); }, {0, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        U32 set = 0, count = 99;
        ASSERT_EQ(0u, c.select(&set, &count));
        std::vector<U32> want;
        for (U32 i : c.expected) want.push_back(ids[i]);
        EXPECT_EQ(want.size(), count);
        EXPECT_EQ(want, Walk(set));
    }
}

TEST_F(RequestQueue, ExtendedSelectionInPages)
{
    U32 set = 0, count = 0, last = 0;
    U8 limit = 0;
    ASSERT_EQ(0u, RequestSelectExt(ba, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 2, &set, &count, &limit, &last));
    EXPECT_EQ(2u, count);
    EXPECT_EQ(1, limit);
    EXPECT_EQ(ids[1], last);
    EXPECT_EQ((std::vector<U32>{ids[0], ids[1]}), Walk(set));
    ASSERT_EQ(0u, RequestSelectExt(ba, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, last, 3, &set, &count, &limit, &last));
    EXPECT_EQ(3u, count);
    EXPECT_EQ(0, limit);
    EXPECT_EQ(ids[4], last);
    EXPECT_EQ((std::vector<U32>{ids[2], ids[3], ids[4]}), Walk(set));
    /* a page after a request that is gone is refused, and says so in every part */
    ASSERT_EQ(0u, RequestDeleteById(ba, 0, &ids[2]));
    set = count = last = 7;
    limit = 7;
    EXPECT_EQ(OVI_E_NOREQUEST,
              RequestSelectExt(ba, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, ids[2], 2, &set, &count, &limit, &last));
    EXPECT_EQ(0u, set);
    EXPECT_EQ(0u, count);
    EXPECT_EQ(0, limit);
}

TEST_F(RequestQueue, CountsAndStatusResetsOfTheClient)
{
    U32 total = 0;
    EXPECT_EQ(0u, RequestQueueSizeGet(ba, 0, 0, 0, 0, 0, 0, 0, nullptr, 2, &total));
    EXPECT_EQ(5u, total);
    EXPECT_EQ(0u, RequestQueueSizeGet(ba, 0, 0, 0, 7, 0, 0, 0, nullptr, 0, &total));
    EXPECT_EQ(3u, total);
    U32 count = 0;
    EXPECT_EQ(0u, RequestResetByStatus(ba, 0, 2, 3, &count));
    EXPECT_EQ(2u, count);
    EXPECT_EQ(0u, RequestResetByStatus(ba, 0, 2, 3, &count));
    EXPECT_EQ(0u, count);
    OVIAPI_Request r;
    ASSERT_EQ(0u, RequestGetById(ba, 0, &ids[1], &r));
    EXPECT_EQ(3u, r.Status);
    /* every request of code 7 to status 6, in batches of two */
    EXPECT_EQ(0u, RequestQueueStatusReset(ba, 0, 0, 0, 7, 0, 0, 0, nullptr, 6, 2, &count));
    EXPECT_EQ(3u, count);
    for (U32 i : {0, 1, 3}) {
        ASSERT_EQ(0u, RequestGetById(ba, 0, &ids[i], &r));
        EXPECT_EQ(6u, r.Status);
    }
    ASSERT_EQ(0u, RequestGetById(ba, 0, &ids[2], &r));
    EXPECT_EQ(0u, r.Status);
}

TEST_F(RequestQueue, NextUnservicedInIdOrder)
{
    OVIAPI_Request r;
    ASSERT_EQ(0u, NextUnServicedRequestGet(ba, 0, &r));
    EXPECT_EQ(ids[0], r.RequestId);
    for (U32 i : {0, 2, 4}) {
        ASSERT_EQ(0u, RequestGetById(ba, 0, &ids[i], &r));
        r.Status = 1;
        ASSERT_EQ(0u, RequestWrite(ba, 0, &r));
    }
    r.RequestId = 77;
    EXPECT_EQ(OVI_E_NOUNSERVICED, NextUnServicedRequestGet(ba, 0, &r));
    EXPECT_EQ(0u, r.RequestId);
}

TEST_F(RequestQueue, KeptAcrossARestartAndOwnedByTheirConnection)
{
    U32 set = 0, count = 0;
    OVIAPI_xItemId none = {0, 0};
    ASSERT_EQ(0u, RequestSelect(ba, 0, &none, 0, 0, 0, 0, &set, &count));
    BaseAccess *bob = OpenTcp();
    ASSERT_NE(nullptr, bob);
    ASSERT_EQ(0u, SignIn(bob, 301, "builder"));
    HLIST list = nullptr;
    U8 end = 0;
    EXPECT_EQ(OVI_E_BADARG, RequestEnum(bob, 1, 0, set, 10, &list, &end));
    EXPECT_EQ(OVI_E_BADARG, SetDeleteById(bob, 0, set));
    EXPECT_EQ(OVI_E_BADSTEP, RequestEnum(ba, 3, 0, set, 10, &list, &end));
    CloseTcp(&bob);
    EXPECT_EQ(0u, SetDeleteById(ba, 0, set));
    SchedBaseClose(&ba);

    /* one line a request: id, node, code, status, time, result, 0, item, data item, data words, 0 */
    std::string text = ReadText(node + "/requests");
    EXPECT_EQ(5, std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(0u, text.find("1 12 7 0 "));
    EXPECT_NE(std::string::npos, text.find("\n4 12 7 2 "));
    CalServerStop(srv);
    loop.join();
    CalServerClose(&srv);
    ASSERT_EQ(0u, CalServerOpen(&srv, node.c_str()));
    ASSERT_EQ(0u, CalServerListenUnix(srv, sock.c_str()));
    loop = std::thread([this] { CalServerRun(srv); });
    ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_Request r;
    ASSERT_EQ(0u, RequestGetById(ba, 0, &ids[3], &r));
    EXPECT_EQ(11u, r.Data1);
    OVIAPI_Request fresh = Req(1, 0, 300);
    U32 id = 0;
    ASSERT_EQ(0u, RequestCreate(ba, 0, &fresh, &id));
    EXPECT_EQ(6u, id);
}

}  // namespace requests_tests
