/* Exact-length socket I/O with time-outs, descriptor passing, name lookup
** and socket options. */
#include "trntest.h"

#include "netwrk.h"
#include "socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

TEST(SocketRead, PartialThenEndOfFileReportsBytesRead)
{
    SockPair sp;
    RawWrite(sp.peer, Pattern(10));
    sp.ClosePeer();
    unsigned char buf[12];
    U32 count = 12;
    EXPECT_EQ(SOCKET_ERR_EOF, SocketRead(sp.fd(), buf, &count, Ms(2000)));
    EXPECT_EQ(10u, count);
    EXPECT_EQ(0, memcmp(buf, Pattern(10).data(), 10));
}

TEST(SocketRead, CollectsChunksUntilComplete)
{
    SockPair sp;
    Bytes all = Pattern(12);
    RawWrite(sp.peer, Bytes(all.begin(), all.begin() + 5));
    RawWrite(sp.peer, Bytes(all.begin() + 5, all.end()));
    unsigned char buf[12];
    U32 count = 12;
    EXPECT_EQ(0u, SocketRead(sp.fd(), buf, &count, Ms(2000)));
    EXPECT_EQ(12u, count);
    EXPECT_EQ(0, memcmp(buf, Pattern(12).data(), 12));
}

TEST(SocketRead, SilentPeerTimesOut)
{
    SockPair sp;
    unsigned char buf[4];
    U32 count = 4;
    EXPECT_EQ(SOCKET_ERR_RTIMEOUT, SocketRead(sp.fd(), buf, &count, Ms(50)));
    EXPECT_EQ(0u, count);
}

TEST(SocketRead, ZeroCountDoesNothing)
{
    SockPair sp;
    U32 count = 0;
    EXPECT_EQ(0u, SocketRead(sp.fd(), nullptr, &count, Ms(10)));
    EXPECT_EQ(0u, SocketWrite(sp.fd(), nullptr, &count, Ms(10)));
}

TEST(SocketWrite, PeerThatStopsReadingTimesOutInsteadOfBlocking)
{
    SockPair sp;
    int small = 4096;
    setsockopt(sp.fd(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    Bytes big(4 * 1024 * 1024, 0x5a);
    U32 count = (U32)big.size();
    EXPECT_EQ(SOCKET_ERR_WTIMEOUT, SocketWrite(sp.fd(), big.data(), &count, Ms(100)));
    EXPECT_GT(count, 0u);
    EXPECT_LT(count, (U32)big.size());
}

TEST(SocketWrite, VanishedPeerFailsWithoutSignal)
{
    SockPair sp;
    sp.ClosePeer();
    Bytes b = Pattern(100);
    U32 count = 100;
    EXPECT_EQ(SOCKET_ERR_WRITE, SocketWrite(sp.fd(), b.data(), &count, Ms(1000)));
}

/* Passing runs single-threaded: the ready byte is queued for the sender
** first, the sender's message then waits in the receiver's buffer. */
struct FdChannel {
    int sender = -1, receiver = -1;
    FdChannel()
    {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) abort();
        sender = sv[0];
        receiver = sv[1];
    }
    ~FdChannel()
    {
        close(sender);
        close(receiver);
    }
    void QueueReady() { RawWrite(receiver, Hex("00")); }
};

TEST(FdPassing, TypeZeroDeliversNoDescriptor)
{
    FdChannel ch;
    ch.QueueReady();
    ASSERT_EQ(0u, fd_SocketSend(ch.sender, -1, 0, Ms(1000)));
    int fd = 5;
    U8 type = 7;
    EXPECT_EQ(0u, fd_SocketRecv(ch.receiver, &fd, &type, Ms(1000)));
    EXPECT_EQ(-1, fd);
    EXPECT_EQ(0, type);
    /* The receiver announced itself with one byte 0. */
    EXPECT_EQ(Hex("00"), RawRead(ch.sender, 1));
}

TEST(FdPassing, PassedDescriptorIsUsable)
{
    FdChannel ch;
    int pipefd[2];
    ASSERT_EQ(0, pipe(pipefd));
    ch.QueueReady();
    ASSERT_EQ(0u, fd_SocketSend(ch.sender, pipefd[1], 2, Ms(1000)));
    close(pipefd[1]);
    int fd = -1;
    U8 type = 0;
    ASSERT_EQ(0u, fd_SocketRecv(ch.receiver, &fd, &type, Ms(1000)));
    EXPECT_EQ(2, type);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(3, write(fd, "xyz", 3));
    close(fd);
    char buf[4] = {0};
    EXPECT_EQ(3, read(pipefd[0], buf, 3));
    EXPECT_STREQ("xyz", buf);
    close(pipefd[0]);
}

TEST(FdPassing, PlainByteWithoutRightsIsRefused)
{
    FdChannel ch;
    RawWrite(ch.sender, Hex("02"));   /* a type but no descriptor */
    int fd = 5;
    U8 type = 7;
    EXPECT_EQ(SOCKET_ERR_RECVFD, fd_SocketRecv(ch.receiver, &fd, &type, Ms(1000)));
    EXPECT_EQ(-1, fd);
    EXPECT_EQ(0, type);
}

TEST(FdPassing, SenderSeesEndOfFileWhenReceiverIsGone)
{
    FdChannel ch;
    close(ch.receiver);
    ch.receiver = open("/dev/null", O_RDONLY);
    EXPECT_EQ(SOCKET_ERR_EOF, fd_SocketSend(ch.sender, 0, 1, Ms(1000)));
}

TEST(NameLookup, ServicePortFallsBackToDefault)
{
    U32 port = 0;
    EXPECT_EQ(0u, mv_getservport("hv-no-such-service", 5730, &port));
    EXPECT_EQ(htons(5730), port);
    EXPECT_EQ(0u, mv_getservport("hv-no-such-service", 0x10000 + 80, &port));
    EXPECT_EQ(htons(80), port);   /* the default's low 16 bits */
    EXPECT_EQ(NET_ERR_SERVICE_LOOKUP, mv_getservport("hv-no-such-service", 0, &port));
    EXPECT_EQ(NET_ERR_NO_SERVICE, mv_getservport(nullptr, 5730, &port));
}

TEST(NameLookup, DottedAddressIsTakenAsIs)
{
    U32 addr = 0;
    EXPECT_EQ(0u, mv_gethostinetaddr("10.1.2.3", &addr));
    EXPECT_EQ(Hex("0a 01 02 03"), Bytes((unsigned char *)&addr, (unsigned char *)&addr + 4));
    EXPECT_EQ(0u, mv_gethostinetaddr("127.0.0.1", &addr));
    EXPECT_EQ(htonl(INADDR_LOOPBACK), addr);
}

TEST(NameLookup, Failures)
{
    U32 addr = 0;
    EXPECT_EQ(NET_ERR_NO_HOST, mv_gethostinetaddr(nullptr, &addr));
    EXPECT_EQ(NET_INADDR_NONE, addr);
    EXPECT_EQ(NET_ERR_HOST_LOOKUP, mv_gethostinetaddr("no-such-host.invalid", &addr));
    EXPECT_EQ(NET_INADDR_NONE, addr);
    struct hostent he;
    EXPECT_EQ(NET_ERR_NULL_HOST, mv_rgethostbyname(nullptr, &he));
    EXPECT_EQ(NET_ERR_NULL_ENTRY, mv_rgethostbyname("localhost", nullptr));
    EXPECT_EQ(nullptr, mv_getservbyname(nullptr, "tcp"));
    EXPECT_EQ(nullptr, mv_getservbyname("x", nullptr));
}

struct OptCase {
    const char *name;
    TrnSocketOptions opts;
    ERRCODE inet;   /* result on an Internet socket */
    ERRCODE unix_;  /* result on a Unix-domain socket */
};

static TrnSocketOptions Opts(S32 rcv, S32 snd, S32 linger, S32 reuse, S32 keep, S32 minb = 512, S32 maxb = 32767)
{
    TrnSocketOptions o;
    memset(&o, 0, sizeof o);
    o.maxbuf = maxb;
    o.minbuf = minb;
    o.rcvbuf = rcv;
    o.sndbuf = snd;
    o.linger = linger;
    o.reuseaddr = reuse;
    o.keepalive = keep;
    return o;
}

TEST(SetSocketOpt, ChecksTable)
{
    const OptCase cases[] = {
        {"defaults", Opts(0, 0, 0, 0, 0), 0, 0},
        {"sndbuf below minbuf", Opts(0, 100, 0, 0, 0), NET_ERR_BUFSIZE, NET_ERR_BUFSIZE},
        {"rcvbuf above maxbuf", Opts(40000, 0, 0, 0, 0), NET_ERR_BUFSIZE, NET_ERR_BUFSIZE},
        {"buffers in range", Opts(4096, 4096, 1, 1, 1), 0, 0},
        {"minbuf above maxbuf", Opts(0, 0, 0, 0, 0, 600, 500), NET_ERR_MINMAX, NET_ERR_MINMAX},
        {"linger 2", Opts(0, 0, 2, 0, 0), NET_ERR_LINGER, 0},
        {"keepalive 2", Opts(0, 0, 0, 0, 2), NET_ERR_KEEPALIVE, 0},
        {"reuseaddr 2", Opts(0, 0, 0, 2, 0), NET_ERR_REUSEADDR, 0},
    };
    for (const OptCase &c : cases) {
        int in = socket(AF_INET, SOCK_STREAM, 0);
        int un = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(c.inet, SetSocketOpt(TRN_AF_INET, in, &c.opts)) << c.name;
        EXPECT_EQ(c.unix_, SetSocketOpt(TRN_AF_UNIX, un, &c.opts)) << c.name;
        close(in);
        close(un);
    }
}

TEST(SetSocketOpt, InternetOptionsAreApplied)
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    TrnSocketOptions o = Opts(4096, 8192, 0, 1, 1);
    ASSERT_EQ(0u, SetSocketOpt(TRN_AF_INET, s, &o));
    int v = 0;
    socklen_t len = sizeof v;
    getsockopt(s, SOL_SOCKET, SO_KEEPALIVE, &v, &len);
    EXPECT_EQ(1, v);
    getsockopt(s, SOL_SOCKET, SO_REUSEADDR, &v, &len);
    EXPECT_EQ(1, v);
    getsockopt(s, SOL_SOCKET, SO_SNDBUF, &v, &len);
    EXPECT_EQ(2 * 8192, v);   /* Linux reports twice the size set */
    struct linger lg;
    len = sizeof lg;
    getsockopt(s, SOL_SOCKET, SO_LINGER, &lg, &len);
    EXPECT_EQ(1, lg.l_onoff);
    EXPECT_EQ(0, lg.l_linger);
    close(s);
}

TEST(WaitTime, SleepsAndReturns)
{
    EXPECT_EQ(0u, vrx_WaitTime(Ms(1)));
}
