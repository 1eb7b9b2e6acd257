/* Reads that wait inside the read: the receive time-out a reader gives its
** socket, non-blocking sockets and descriptors that are no sockets, and the
** bytes of a protocol exchange read through a descriptor. */
#include "trntest.h"

#include "socket.h"

#include <fcntl.h>
#include <sys/time.h>

#include <chrono>
#include <thread>

namespace {

/* Writes the bytes once the reading thread waits for them. */
std::thread WriteWhenWaited(int peer, Bytes bytes)
{
    const pid_t reader = (pid_t)syscall(SYS_gettid);
    return std::thread([peer, bytes, reader] {
        for (int i = 0; i < 5000 && !Sleeping(reader); i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RawWrite(peer, bytes);
    });
}

TrnTimeOut ReceiveTimeOut(int fd)
{
    struct timeval tv = {0, 0};
    socklen_t len = sizeof tv;
    getsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, &len);
    return TrnTimeOut{(U32)tv.tv_sec, (U32)tv.tv_usec};
}

/* A socket pair and a reader that knows nothing of it yet. */
class SocketReaderTest : public ::testing::Test {
protected:
    SockPair sp;
    SocketReader r = {};

    /* Reads n bytes that the peer writes while the read waits. */
    void ReadWrittenWhileWaiting(size_t n)
    {
        std::thread writer = WriteWhenWaited(sp.peer, Pattern(n));
        std::vector<unsigned char> buf(n);
        U32 count = (U32)n;
        EXPECT_EQ(0u, SocketReadOn(&r, sp.fd(), buf.data(), &count, Ms(5000)));
        writer.join();
        EXPECT_EQ(Pattern(n), Bytes(buf.begin(), buf.end()));
    }
    void MakeNonBlocking()
    {
        int flags = fcntl(sp.fd(), F_GETFL);
        ASSERT_EQ(0, fcntl(sp.fd(), F_SETFL, flags | O_NONBLOCK));
    }
};

TEST_F(SocketReaderTest, ABlockingSocketGetsTheReadsTimeOutOnce)
{
    RawWrite(sp.peer, Pattern(8));
    unsigned char buf[8];
    U32 n = 8;
    ASSERT_EQ(0u, SocketReadOn(&r, sp.fd(), buf, &n, Ms(2500)));
    EXPECT_EQ(Pattern(8), Bytes(buf, buf + 8));
    EXPECT_EQ(1, r.known);
    EXPECT_EQ(0, r.nonblocking);
    EXPECT_EQ(1, r.timeout_set);
    TrnTimeOut set = ReceiveTimeOut(sp.fd());
    EXPECT_EQ(2u, set.sec);
    EXPECT_EQ(500000u, set.usec);

    // Waiting without limit leaves the socket's time-out as it is.
    RawWrite(sp.peer, Pattern(3));
    n = 3;
    ASSERT_EQ(0u, SocketReadOn(&r, sp.fd(), buf, &n, TrnTimeOut{0, 0}));
    EXPECT_EQ(2u, ReceiveTimeOut(sp.fd()).sec);
}

TEST_F(SocketReaderTest, SilentPeerTimesOutAndEndOfFileIsSeen)
{
    RawWrite(sp.peer, Pattern(5));
    unsigned char buf[12];
    U32 n = 12;
    EXPECT_EQ(SOCKET_ERR_RTIMEOUT, SocketReadOn(&r, sp.fd(), buf, &n, Ms(40)));
    EXPECT_EQ(5u, n);                 // what came before the time-out is kept
    EXPECT_EQ(0, r.nonblocking);      // a time-out is no sign of a non-blocking socket
    n = 4;
    EXPECT_EQ(SOCKET_ERR_RTIMEOUT, SocketReadAvailOn(&r, sp.fd(), buf, &n, Ms(40)));
    EXPECT_EQ(0u, n);
    sp.ClosePeer();
    n = 4;
    EXPECT_EQ(SOCKET_ERR_EOF, SocketReadOn(&r, sp.fd(), buf, &n, Ms(1000)));
}

TEST_F(SocketReaderTest, WaitsForDataWrittenWhileItWaits)
{
    ReadWrittenWhileWaiting(6);
}

TEST_F(SocketReaderTest, ANonBlockingSocketIsWaitedForByPoll)
{
    MakeNonBlocking();
    unsigned char buf[4];
    U32 n = 4;
    EXPECT_EQ(SOCKET_ERR_RTIMEOUT, SocketReadOn(&r, sp.fd(), buf, &n, Ms(40)));
    EXPECT_EQ(1, r.nonblocking);
    EXPECT_EQ(0, r.timeout_set);
    ReadWrittenWhileWaiting(4);
}

TEST_F(SocketReaderTest, ABlockingSocketMadeNonBlockingLaterIsStillWaitedFor)
{
    RawWrite(sp.peer, Pattern(2));
    unsigned char buf[4];
    U32 n = 2;
    ASSERT_EQ(0u, SocketReadOn(&r, sp.fd(), buf, &n, Ms(5000)));
    MakeNonBlocking();
    // The empty read comes back at once, long before the time-out: the
    // reader waits the usual way and no early time-out is reported.
    ReadWrittenWhileWaiting(4);
    EXPECT_EQ(1, r.nonblocking);
}

TEST(SocketReader, ADescriptorThatIsNoSocketIsReadAsBefore)
{
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    SocketReader r = {};
    Bytes b = Pattern(6);
    ASSERT_EQ(6, (int)write(fds[1], b.data(), 6));
    unsigned char buf[6];
    U32 n = 6;
    ASSERT_EQ(0u, SocketReadOn(&r, fds[0], buf, &n, Ms(1000)));
    EXPECT_EQ(b, Bytes(buf, buf + 6));
    n = 2;
    EXPECT_EQ(SOCKET_ERR_RTIMEOUT, SocketReadOn(&r, fds[0], buf, &n, Ms(30)));
    close(fds[1]);
    n = 2;
    EXPECT_EQ(SOCKET_ERR_EOF, SocketReadOn(&r, fds[0], buf, &n, Ms(1000)));
    close(fds[0]);
}

TEST(SocketReader, AnotherSocketIsLearntAfresh)
{
    SockPair a, b;
    SocketReader r = {};
    RawWrite(a.peer, Pattern(1));
    unsigned char buf[1];
    U32 n = 1;
    ASSERT_EQ(0u, SocketReadOn(&r, a.fd(), buf, &n, Ms(3000)));
    RawWrite(b.peer, Pattern(1));
    n = 1;
    ASSERT_EQ(0u, SocketReadOn(&r, b.fd(), buf, &n, Ms(3000)));
    EXPECT_EQ(b.fd(), r.sock);
    EXPECT_EQ(3u, ReceiveTimeOut(b.fd()).sec);   // set on the new socket too
}

TEST(SocketReader, ADescriptorForgetsItsSocketWhenReset)
{
    SockPair sp;
    RawWrite(sp.peer, Pattern(4));
    unsigned char buf[4];
    U32 n = 4;
    ASSERT_EQ(0u, TrnDescRead(sp.desc, buf, &n, Ms(2000)));
    EXPECT_EQ(1, sp.desc->reader.known);
    ASSERT_EQ(0u, TrnDescReset(&sp.desc));
    EXPECT_EQ(0, sp.desc->reader.known);
}

}  // namespace
