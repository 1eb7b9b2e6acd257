/* Transport descriptors: creation, destruction, connecting, listening,
** waiting, pairs and passing a whole descriptor to another process. */
#include "trntest.h"

#include "netwrk.h"
#include "socket.h"

#include <arpa/inet.h>
#include <sys/wait.h>

static TrnSockAddr UnixAddr(const std::string &path)
{
    TrnSockAddr a;
    memset(&a, 0, sizeof a);
    a.un.sun_family = AF_UNIX;
    strncpy(a.un.sun_path, path.c_str(), sizeof a.un.sun_path - 1);
    return a;
}

static TrnSockAddr LoopbackAddr(U16 port)
{
    TrnSockAddr a;
    memset(&a, 0, sizeof a);
    a.in.sin_family = AF_INET;
    a.in.sin_port = htons(port);
    a.in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

TEST(TrnDesc, DestroyAcceptsNullAndClosesTheSocket)
{
    EXPECT_EQ(0u, TrnDescDestroy(nullptr));
    TrnDesc *none = nullptr;
    EXPECT_EQ(0u, TrnDescDestroy(&none));

    TrnDesc *d = nullptr;
    ASSERT_EQ(0u, TrnDescCreate(&d, DESC_ISOCKET, nullptr, nullptr));
    int s = d->socket;
    EXPECT_TRUE(FdOpen(s));
    EXPECT_EQ((U32)getpid(), d->pid);
    EXPECT_EQ(0u, TrnDescDestroy(&d));
    EXPECT_EQ(nullptr, d);
    EXPECT_FALSE(FdOpen(s));
}

TEST(TrnDesc, CreateRefusesBadType)
{
    TrnDesc *d = (TrnDesc *)1;
    EXPECT_EQ(TRNDESC_ERR_SOCKET, TrnDescCreate(&d, 3, nullptr, nullptr));
    EXPECT_EQ(nullptr, d);
}

TEST(TrnDesc, FlagsAndFileDescriptor)
{
    int s = -2;
    EXPECT_EQ(0u, TrnDescAsFileDescriptor(nullptr, &s));
    EXPECT_EQ(-1, s);
    EXPECT_EQ(0, TrnIsInetSocketDesc(nullptr));
    EXPECT_EQ(0, TrnIsUnixSocketDesc(nullptr));
    SockPair sp;
    EXPECT_EQ(1, TrnIsUnixSocketDesc(sp.desc));
    EXPECT_EQ(0, TrnIsInetSocketDesc(sp.desc));
    EXPECT_EQ(0u, TrnDescAsFileDescriptor(sp.desc, &s));
    EXPECT_EQ(sp.fd(), s);
}

TEST(TrnDesc, ConnectToNothingFailsAndKeepsTheSocket)
{
    TempDir dir;
    TrnSockAddr a = UnixAddr(dir.File("nobody.sck"));
    TrnDesc *d = nullptr;
    ASSERT_EQ(0u, TrnDescCreate(&d, DESC_USOCKET, &a, nullptr));
    d->peer_pid = 77;
    EXPECT_EQ(TRNDESC_ERR_CONNECT, TrnDescConnect(d, &a));
    EXPECT_TRUE(FdOpen(d->socket));
    EXPECT_EQ(0u, d->peer_pid);
    EXPECT_EQ(TRNDESC_ERR_NULL, TrnDescConnect(d, nullptr));
    TrnDescDestroy(&d);
}

TEST(TrnDesc, ListenAcceptAndTalkOverUnixSocket)
{
    TempDir dir;
    TrnSockAddr a = UnixAddr(dir.File("srv.sck"));
    TrnDesc *srv = nullptr, *cli = nullptr, *conn = nullptr;
    ASSERT_EQ(0u, TrnDescCreate(&srv, DESC_USOCKET, &a, nullptr));
    ASSERT_EQ(0u, TrnDescBindAndListen(srv));
    EXPECT_EQ(1u, srv->listening);
    ASSERT_EQ(0u, TrnDescCreate(&cli, DESC_USOCKET, nullptr, nullptr));
    ASSERT_EQ(0u, TrnDescConnect(cli, &a));
    ASSERT_EQ(0u, TrnDescAccept(&conn, srv));
    EXPECT_EQ(DESC_USOCKET, conn->type);

    Bytes msg = Pattern(300);
    U32 n = 300;
    EXPECT_EQ(0u, TrnDescWrite(cli, msg.data(), &n, Ms(1000)));
    unsigned char buf[300];
    n = 300;
    EXPECT_EQ(0u, TrnDescRead(conn, buf, &n, Ms(1000)));
    EXPECT_EQ(0, memcmp(buf, msg.data(), 300));

    /* End of file and time-out come out in the descriptor range. */
    n = 4;
    EXPECT_EQ(TRNDESC_ERR_RTIMEOUT, TrnDescRead(conn, buf, &n, Ms(30)));
    TrnDescDestroy(&cli);
    n = 4;
    EXPECT_EQ(TRNDESC_ERR_EOF, TrnDescRead(conn, buf, &n, Ms(1000)));
    TrnDescDestroy(&conn);
    TrnDescDestroy(&srv);
}

TEST(TrnDesc, SelectTimesOutWithEmptySets)
{
    SockPair sp;
    TrnDescSet rs;
    rs.count = 1;
    rs.desc[0] = sp.desc;
    U32 ready = 99;
    TrnTimeOut to = Ms(30);
    EXPECT_EQ(0u, TrnDescSelect(&ready, &rs, nullptr, nullptr, &to));
    EXPECT_EQ(0u, ready);
    EXPECT_EQ(0u, rs.count);
}

TEST(TrnDesc, SelectListsEachReadyDescriptorOnce)
{
    SockPair a, b;
    RawWrite(a.peer, Hex("01"));
    TrnDescSet rs;
    rs.count = 3;
    rs.desc[0] = a.desc;
    rs.desc[1] = b.desc;
    rs.desc[2] = a.desc;
    TrnDescSet ws;
    ws.count = 1;
    ws.desc[0] = b.desc;
    U32 ready = 0;
    TrnTimeOut to = Ms(1000);
    ASSERT_EQ(0u, TrnDescSelect(&ready, &rs, &ws, nullptr, &to));
    EXPECT_EQ(1u, rs.count);
    EXPECT_EQ(a.desc, rs.desc[0]);
    EXPECT_EQ(1u, ws.count);
    EXPECT_EQ(2u, ready);
    EXPECT_EQ(1u, a.desc->ready);
    EXPECT_EQ(1, TrnDescIsSet(a.desc, &rs));
    EXPECT_EQ(0, TrnDescIsSet(b.desc, &rs));
}

TEST(TrnDesc, PairOfInternetSocketsIsRefused)
{
    TrnDesc *pair[2] = {(TrnDesc *)1, (TrnDesc *)1};
    EXPECT_EQ(TRNDESC_ERR_PAIR, TrnDescPair(DESC_ISOCKET, SOCK_STREAM, pair));
    EXPECT_EQ(nullptr, pair[0]);
    EXPECT_EQ(nullptr, pair[1]);
    EXPECT_EQ(TRNDESC_ERR_TYPE, TrnDescPair(7, SOCK_STREAM, pair));
    ASSERT_EQ(0u, TrnDescPair(DESC_USOCKET, SOCK_STREAM, pair));
    U32 n = 3;
    EXPECT_EQ(0u, TrnDescWrite(pair[0], "abc", &n, Ms(100)));
    char buf[3];
    EXPECT_EQ(0u, TrnDescRead(pair[1], buf, &n, Ms(100)));
    TrnDescDestroy(&pair[0]);
    TrnDescDestroy(&pair[1]);
}

TEST(TrnDesc, TranslateErrCodeTable)
{
    const struct { ERRCODE in, out; } table[] = {
        {0x11401, 0x11910}, {0x11402, 0x11905}, {0x11403, 0x11906}, {0x11404, 0x11909},
        {0x11405, 0x1190f}, {0x11406, 0x11406}, {0x11407, 0x11908}, {0x11408, 0x11907},
        {0x11409, 0x11911}, {0x1140a, 0x11912}, {0x1140b, 0x11913}, {0x1140c, 0x11914},
        {0, 0}, {0x11301, 0x11301},
    };
    for (const auto &t : table) EXPECT_EQ(t.out, TrnTranslateErrCode(t.in)) << std::hex << t.in;
}

TEST(TrnDescPassing, NullDescriptorIsOneZeroByte)
{
    SockPair sp;
    ASSERT_EQ(0u, TrnDescSend(nullptr, sp.desc, Ms(1000)));
    EXPECT_EQ(1, Pending(sp.peer));
    EXPECT_EQ(Hex("00"), RawRead(sp.peer, 1));

    RawWrite(sp.peer, Hex("00"));
    TrnDesc *got = (TrnDesc *)1;
    EXPECT_EQ(0u, TrnDescRecv(&got, sp.desc, Ms(1000)));
    EXPECT_EQ(nullptr, got);
}

TEST(TrnDescPassing, BadTypeByteIsRefused)
{
    SockPair sp;
    RawWrite(sp.peer, Hex("05"));
    TrnDesc *got = (TrnDesc *)1;
    EXPECT_EQ(TRNDESC_ERR_NULL, TrnDescRecv(&got, sp.desc, Ms(1000)));
    EXPECT_EQ(nullptr, got);
    EXPECT_EQ(TRNDESC_ERR_NULL, TrnDescSend(nullptr, nullptr, Ms(10)));
}

/* A listening TCP descriptor passed to a child process, which accepts a
** connection on it: the whole descriptor crosses, socket included. */
TEST(TrnDescPassing, ListeningSocketCrossesToAnotherProcess)
{
    TrnDesc *pair[2];
    ASSERT_EQ(0u, TrnDescPair(DESC_USOCKET, SOCK_STREAM, pair));
    TrnSockAddr a = LoopbackAddr(0);
    TrnDesc *lis = nullptr;
    ASSERT_EQ(0u, TrnDescCreate(&lis, DESC_ISOCKET, &a, nullptr));
    ASSERT_EQ(0u, TrnDescBindAndListen(lis));
    lis->reserved = 0x1234;
    lis->peer_pid = 4242;
    U16 port = ntohs(lis->address.in.sin_port);
    ASSERT_NE(0, port);

    pid_t child = fork();
    if (child == 0) {
        TrnDescDestroy(&pair[0]);
        TrnDescDestroy(&lis);
        TrnDesc *got = nullptr;
        int code = 0;
        if (TrnDescRecv(&got, pair[1], Ms(5000)) != 0 || got == nullptr) _exit(10);
        if (got->type != DESC_ISOCKET || got->listening != 1 || got->reserved != 0x1234 ||
            got->peer_pid != 4242 || got->sent != 0 || ntohs(got->address.in.sin_port) != port)
            code = 11;
        TrnDesc *conn = nullptr;
        if (code == 0 && TrnDescAccept(&conn, got) != 0) code = 12;
        U32 n = 2;
        if (code == 0 && TrnDescWrite(conn, "ok", &n, Ms(2000)) != 0) code = 13;
        TrnDescDestroy(&conn);
        TrnDescDestroy(&got);
        TrnDescDestroy(&pair[1]);
        _exit(code);
    }
    TrnDescDestroy(&pair[1]);
    ASSERT_EQ(0u, TrnDescSend(lis, pair[0], Ms(5000)));
    EXPECT_EQ(1u, lis->sent);
    EXPECT_EQ(0u, lis->listening);
    EXPECT_EQ(0u, lis->reserved);
    TrnDescDestroy(&lis);   /* the child's copy keeps listening */

    TrnDesc *cli = nullptr;
    TrnSockAddr to = LoopbackAddr(port);
    ASSERT_EQ(0u, TrnDescCreate(&cli, DESC_ISOCKET, nullptr, nullptr));
    ASSERT_EQ(0u, TrnDescConnect(cli, &to));
    char buf[2];
    U32 n = 2;
    EXPECT_EQ(0u, TrnDescRead(cli, buf, &n, Ms(5000)));
    EXPECT_EQ(0, memcmp(buf, "ok", 2));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    TrnDescDestroy(&cli);
    TrnDescDestroy(&pair[0]);
}

TEST(TrnDesc, ConnectToAFullBacklogGivesUpAfterTheTimeOut)
{
    TempDir dir;
    TrnSockAddr a = UnixAddr(dir.File("full.sck"));
    int lis = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(0, bind(lis, (struct sockaddr *)&a, sizeof a.un));
    ASSERT_EQ(0, listen(lis, 0));
    std::vector<int> waiting;
    for (int i = 0; i < 64; i++) {   /* fill the backlog without accepting */
        int c = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (connect(c, (struct sockaddr *)&a, sizeof a.un) != 0) {
            close(c);
            break;
        }
        waiting.push_back(c);
    }
    TrnDesc *d = nullptr;
    ASSERT_EQ(0u, TrnDescCreate(&d, DESC_USOCKET, nullptr, nullptr));
    EXPECT_EQ(TRNDESC_ERR_CONNECT, TrnDescConnectTimed(d, &a, Ms(100)));
    TrnDescDestroy(&d);

    /* Once the server accepts, the connection is made. */
    int acc = accept(lis, nullptr, nullptr);
    ASSERT_GE(acc, 0);
    close(acc);
    ASSERT_EQ(0u, TrnDescCreate(&d, DESC_USOCKET, nullptr, nullptr));
    EXPECT_EQ(0u, TrnDescConnectTimed(d, &a, Ms(2000)));
    TrnDescDestroy(&d);
    for (int c : waiting) close(c);
    close(lis);
}

TEST(TrnDesc, TimedConnectOverTcp)
{
    TrnSockAddr a = LoopbackAddr(0);
    TrnDesc *lis = nullptr, *cli = nullptr;
    ASSERT_EQ(0u, TrnDescCreate(&lis, DESC_ISOCKET, &a, nullptr));
    ASSERT_EQ(0u, TrnDescBindAndListen(lis));
    TrnSockAddr to = LoopbackAddr(ntohs(lis->address.in.sin_port));
    ASSERT_EQ(0u, TrnDescCreate(&cli, DESC_ISOCKET, nullptr, nullptr));
    EXPECT_EQ(0u, TrnDescConnectTimed(cli, &to, Ms(2000)));
    int fl = fcntl(cli->socket, F_GETFL);
    EXPECT_EQ(0, fl & O_NONBLOCK);   /* back to blocking */
    TrnDescDestroy(&cli);
    TrnDescDestroy(&lis);
}
