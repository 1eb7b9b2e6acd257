/* Whole sessions over real sockets: the client connection on one side, the
** server side of the protocol (SLAVE handles) on the other, over loopback
** TCP and over a Unix-domain socket. */
#include "trnserver.h"

#include "trnsys.h"

#include <netdb.h>

/* The local host's name when it resolves (the Unix-domain socket is
** chosen only for a server on this host). */
static std::string LocalHostName()
{
    char name[65] = {0};
    if (gethostname(name, 64) != 0) return "";
    struct hostent *he = gethostbyname(name);
    if (he == nullptr || he->h_addrtype != AF_INET) return "";
    return name;
}

struct Session {
    TempDir dir;
    std::string sock;
    EchoServer *server = nullptr;
    TrSysClientParams params;
    TrHandle *trh = TR_NULL;

    explicit Session(U8 type, int clients = 1, bool start = true)
    {
        sock = dir.File("srv.sck");
        server = new EchoServer(type, sock);
        TrSysClientParamsInit(&params);
        params.service = "hv-no-such-service";
        params.config.send_timeout = params.config.recv_timeout = 5;
        if (type == DESC_ISOCKET) {
            strcpy(params.host, "127.0.0.1");
            params.defport = server->Port();
            params.options.force_inet = 1;
            params.options.linger = 1;   /* an ordinary close: the close request arrives */
        } else {
            strncpy(params.host, LocalHostName().c_str(), sizeof params.host - 1);
            params.defport = 1;
            params.sockfile = sock.c_str();
        }
        if (start) server->Start(clients);
    }
    ~Session()
    {
        if (trh != TR_NULL) TrSysClientClose(&trh);
        server->Stop();
        delete server;
    }
    ERRCODE Open() { return TrSysClientOpen(&trh, &params, nullptr); }
};

class SessionOver : public ::testing::TestWithParam<U8> {
protected:
    void SetUp() override
    {
        if (GetParam() == DESC_USOCKET && LocalHostName().empty()) GTEST_SKIP() << "local host name does not resolve";
    }
};

INSTANTIATE_TEST_SUITE_P(Family, SessionOver, ::testing::Values((U8)DESC_ISOCKET, (U8)DESC_USOCKET),
                         [](const ::testing::TestParamInfo<U8> &i) { return i.param == DESC_ISOCKET ? "Tcp" : "Unix"; });

TEST_P(SessionOver, ConnectsWithTheRightFamily)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    EXPECT_EQ(GetParam() == DESC_ISOCKET ? TRN_AF_INET : TRN_AF_UNIX, s.trh->protocol);
    EXPECT_EQ(GetParam(), s.trh->sfd->type);
    EXPECT_EQ(16384u, s.trh->blocksiz);
    EXPECT_EQ(TR_MODE_MASTER, s.trh->sm_mode);
}

TEST_P(SessionOver, RequestsOfEverySize)
{
    const struct { const char *name; U32 size; } cases[] = {
        {"empty", 0},
        {"one block of data with its length", 16384 - 4},
        {"one byte more", 16384 - 3},
        {"many blocks", 200000},
    };
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    for (const auto &c : cases) {
        Bytes data = Pattern(c.size, 11);
        TrHeader h = {301, 40, 0};
        ASSERT_EQ(0u, PutTrRequestVarg(s.trh, &h, TR_ITEM_BINARY, data.data(), c.size, TR_ITEM_END)) << c.name;
        EXPECT_EQ(c.size + 4, h.size) << c.name;
        U32 result = 99;
        void *back = nullptr;
        U32 len = 0;
        TrHeader resp;
        ASSERT_EQ(0u, GetTrResponseVarg(s.trh, &resp, 134u, &result, I_BINARYALLOC, &back, &len, TR_ITEM_END))
            << c.name;
        EXPECT_EQ(41u, resp.modifier) << c.name;
        EXPECT_EQ(0u, result) << c.name;
        ASSERT_EQ(c.size, len) << c.name;
        Bytes rev(data.rbegin(), data.rend());
        if (len > 0) {
            EXPECT_EQ(rev, Bytes((unsigned char *)back, (unsigned char *)back + len)) << c.name;
        }
        free(back);
    }
    TrHeader bare = {300, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &bare));
    U32 result = 99;
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponseVarg(s.trh, &resp, 134u, &result, TR_ITEM_END));
    EXPECT_EQ(0u, result);
    EXPECT_EQ(0u, TrSysClientClose(&s.trh));
    s.server->Stop();
    EXPECT_EQ(5, s.server->requests.load());
    EXPECT_TRUE(s.server->closedByClient.load());
    EXPECT_EQ(0u, s.server->lastRc.load());
}

TEST_P(SessionOver, ErrorResponseLeavesTheConnectionUsable)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    TrHeader h = {302, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &h));
    TrHeader resp;
    EXPECT_EQ(TR_ERR_ERROR, GetTrResponse(s.trh, &resp));
    TrHeader next = {300, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &next));
    U32 result = 9;
    EXPECT_EQ(0u, GetTrResponseVarg(s.trh, &resp, 134u, &result, TR_ITEM_END));
    EXPECT_EQ(0u, result);
}

TEST_P(SessionOver, AbortWhileReceivingStopsTheServer)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    TrHeader h = {303, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &h));
    U32 result = 9;
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponseVarg(s.trh, &resp, 134u, &result, TR_ITEM_END));
    EXPECT_GT(s.trh->datleft, 0u);
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(s.trh));
    TrHeader next = {300, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &next));
    EXPECT_EQ(0u, GetTrResponseVarg(s.trh, &resp, 134u, &result, TR_ITEM_END));
    EXPECT_EQ(0u, TrSysClientClose(&s.trh));
    s.server->Stop();
    EXPECT_EQ(TR_ERR_STOPPED, s.server->lastRc.load());
}

TEST_P(SessionOver, AbortWhileSendingStopsTheRequest)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    TrHeader h = {305, 0, 50000};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &h));
    Bytes data = Pattern(20000);
    U32 n = 20000;
    ASSERT_EQ(0u, PutTrData(s.trh, data.data(), &n));   /* one block out, acknowledged */
    EXPECT_EQ(TR_ERR_STOPPED, AbortTr(s.trh));
    TrHeader next = {300, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &next));
    U32 result = 9;
    TrHeader resp;
    EXPECT_EQ(0u, GetTrResponseVarg(s.trh, &resp, 134u, &result, TR_ITEM_END));
    EXPECT_EQ(0u, TrSysClientClose(&s.trh));
    s.server->Stop();
    EXPECT_EQ(TR_ERR_STOPPED, s.server->lastRc.load());
}

TEST_P(SessionOver, ClosingHalfReadAbortsAndClosesTheSocket)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    int fd = s.trh->sfd->socket;
    TrHeader h = {303, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &h));
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(s.trh, &resp));
    EXPECT_EQ(TR_ERR_STOPPED, TrSysClientClose(&s.trh));
    EXPECT_EQ(TR_NULL, s.trh);
    EXPECT_FALSE(FdOpen(fd));
    s.server->Stop();
    EXPECT_TRUE(s.server->closedByClient.load());
}

TEST_P(SessionOver, DescriptorPassingNeedsAUnixSocket)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    TrHeader h = {304, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &h));
    U32 result = 9;
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponseVarg(s.trh, &resp, 134u, &result, TR_ITEM_END));
    TrnDesc *got = nullptr;
    U32 received = 7;
    if (GetParam() == DESC_ISOCKET) {
        EXPECT_EQ(TR_ERR_NOT_UNIX, GetTrData_fd(s.trh, &got, &received));
        EXPECT_EQ(0u, received);
        /* The server fails alike; the session ends. */
        return;
    }
    ASSERT_EQ(0u, GetTrData_fd(s.trh, &got, &received));
    EXPECT_EQ(1u, received);
    ASSERT_NE(nullptr, got);
    EXPECT_EQ(0u, got->listening);
    U32 n = 4;
    EXPECT_EQ(0u, TrnDescWrite(got, "ping", &n, Ms(2000)));
    TrnDescDestroy(&got);
    EXPECT_EQ(0u, TrSysClientClose(&s.trh));
    s.server->Stop();
    char buf[4];
    n = 4;
    ASSERT_NE(nullptr, s.server->passedPeer) << std::hex << s.server->lastRc.load();
    EXPECT_EQ(0u, TrnDescRead(s.server->passedPeer, buf, &n, Ms(2000)));
    EXPECT_EQ(0, memcmp(buf, "ping", 4));
}

TEST_P(SessionOver, SilentServerTimesOut)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    SetTrRecvTimeOut(s.trh, Ms(200));
    TrHeader h = {306, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &h));
    TrHeader resp;
    EXPECT_EQ(TRNDESC_ERR_RTIMEOUT, GetTrResponse(s.trh, &resp));
    EXPECT_EQ(TRNDESC_ERR_RTIMEOUT, GetTrSockErr(s.trh));
    EXPECT_EQ(0u, TrSysClientClose(&s.trh));   /* error set: closed without traffic */
}

TEST_P(SessionOver, ServerDroppingMidResponse)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    TrHeader h = {307, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &h));
    TrHeader resp;
    ASSERT_EQ(0u, GetTrResponse(s.trh, &resp));
    Bytes got(100000);
    U32 n = 100000;
    ERRCODE rc = GetTrData(s.trh, got.data(), &n);
    EXPECT_TRUE(rc == TRNDESC_ERR_EOF || rc == TRNDESC_ERR_READ) << std::hex << rc;
    EXPECT_EQ(16384u, n);
    EXPECT_EQ(rc, GetTrSockErr(s.trh));
    EXPECT_EQ(1u, s.trh->error);
}

TEST_P(SessionOver, ServerSendingAWrongHeader)
{
    Session s(GetParam());
    ASSERT_EQ(0u, s.Open());
    TrHeader h = {308, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(s.trh, &h));
    TrHeader resp;
    EXPECT_EQ(TR_ERR_RESPCODE, GetTrResponse(s.trh, &resp));
    EXPECT_EQ(9u, resp.code);
    EXPECT_EQ(1u, s.trh->error);
}
