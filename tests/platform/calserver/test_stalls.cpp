/* A client that stalls in the middle of a request holds up no other: the
** others' round trips stay short, and the stalled connection is dropped
** once its request is over the time bound (lowered here to 1.5 s). */
#include "csfixture.h"
#include "elapsed.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace stalls_tests {

typedef std::vector<unsigned char> Bytes;
using cstest::Clock;
using cstest::Ms;

const U32 kBoundMs = 1500;        /* the request bound of these tests */
const long long kRoundTripMs = 300;   /* a round trip of another client stays below this */

Bytes Be32(U32 v) { return Bytes{(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8), (unsigned char)v}; }

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

/* The handshake proposing 4096 and a request header. */
const Bytes kHello = Be32(4096);
Bytes Header(U32 code, U32 size) { return Cat({Be32(code), Be32(0), Be32(size)}); }

bool SendAll(int s, const Bytes &b) { return send(s, b.data(), b.size(), MSG_NOSIGNAL) == (ssize_t)b.size(); }

/* The peer closed: end of file (or a reset) within the wait. */
bool ClosedWithin(int s, int ms)
{
    struct pollfd p = {s, POLLIN, 0};
    for (;;) {
        if (poll(&p, 1, ms) <= 0) return false;
        unsigned char buf[64];
        ssize_t r = recv(s, buf, sizeof buf, MSG_DONTWAIT);
        if (r <= 0) return true;   /* bytes the server sent before (the handshake's answer) are passed over */
    }
}

struct Stall {
    const char *name;
    Bytes bytes;   /* sent at once, then nothing more */
};

class ServerStalls : public ServerFixture, public ::testing::WithParamInterface<Stall> {
protected:
    BaseAccess *other = nullptr;   /* a signed-in client whose round trips are timed */

    void AdjustLimits(CalServerLimits &l) override { l.requestMs = kBoundMs; }
    void SetUp() override
    {
        ServerFixture::SetUp();
        other = OpenUnix();
        ASSERT_NE(nullptr, other);
        ASSERT_EQ(0u, SignIn(other, 300, "wonder"));
    }
    void TearDown() override
    {
        if (other != nullptr) SchedBaseClose(&other);
        ServerFixture::TearDown();
    }

    /* The longest of a few round trips of a signed-in client. */
    long long SlowestRoundTrip(BaseAccess *ba)
    {
        long long worst = 0;
        for (int i = 0; i < 5; i++) {
            Clock::time_point t = Clock::now();
            OVIAPI_xItemId id = {301, 12};
            OVIAPI_Item item;
            EXPECT_EQ(0u, ItemGetById(ba, &id, &item));
            long long ms = Ms(t);
            if (ms > worst) worst = ms;
        }
        return worst;
    }
};

TEST_P(ServerStalls, OthersServedStalledDropped)
{
    // The server's bound runs from the accept (the handshake's) at the
    // earliest: the time is taken before the connect.
    Clock::time_point sent = Clock::now();
    int s = RawTcp();
    ASSERT_GE(s, 0);
    ASSERT_TRUE(SendAll(s, GetParam().bytes));
    EXPECT_LT(SlowestRoundTrip(other), kRoundTripMs);
    EXPECT_TRUE(ClosedWithin(s, 10000));
    EXPECT_GE(Ms(sent), (long long)kBoundMs);
    close(s);
    EXPECT_NE(std::string::npos, ReadText(node + "/calserver.log").find("request not done within 1500 ms"));
    EXPECT_LT(SlowestRoundTrip(other), kRoundTripMs);
}

static const Stall kStalls[] = {
    {"NothingSent", Bytes{}},
    {"HalfAHandshake", Bytes{0, 0}},
    {"TruncatedHeader", Cat({kHello, Bytes{0, 0, 1, 0x45, 0, 0}})},
    {"HeaderThenSilence", Cat({kHello, Header(325, 8)})},
    {"LargeHeaderThenEightBytes", Cat({kHello, Header(325, 0x00F00000u), Bytes(8, 0x41)})},
    {"BlockThenNoContinuation", Cat({kHello, Header(325, 6000), Bytes(4096, 0x41)})},
};
INSTANTIATE_TEST_SUITE_P(Stalls, ServerStalls, ::testing::ValuesIn(kStalls),
                         [](const ::testing::TestParamInfo<Stall> &i) { return std::string(i.param.name); });

/* A header announcing more than the largest message is dropped at once. */
TEST_F(ServerStalls, HugeHeaderDroppedAtOnce)
{
    int s = RawTcp();
    ASSERT_GE(s, 0);
    Clock::time_point sent = Clock::now();
    ASSERT_TRUE(SendAll(s, Cat({kHello, Header(325, 0xFFFFFFF0u), Bytes(8, 0x41)})));
    EXPECT_TRUE(ClosedWithin(s, 10000));
    EXPECT_LT(Ms(sent), (long long)kBoundMs);
    close(s);
    EXPECT_NE(std::string::npos, ReadText(node + "/calserver.log").find("request 325 announces 4294967280 bytes"));
    EXPECT_LT(SlowestRoundTrip(other), kRoundTripMs);
}

/* One byte of a long request after each of the other client's round
** trips: the request's whole time is bounded, not the time between bytes. */
TEST_F(ServerStalls, OneByteAtATime)
{
    // Timed from before the connect: the handshake's bound runs from the
    // accept, and a slow trickle may still be in the handshake when it ends.
    Clock::time_point sent = Clock::now();
    int s = RawTcp();
    ASSERT_GE(s, 0);
    // Inside the first block (no continuation asked), one byte each 10 ms
    // at most: the whole would take 40 s, the bound ends it long before.
    Bytes trickle = Cat({kHello, Header(325, 4000), Bytes(4000, 0x41)});
    size_t i = 0;
    bool dropped = false;
    long long worst = 0;
    while (!dropped && i < trickle.size()) {
        if (send(s, &trickle[i++], 1, MSG_NOSIGNAL) != 1) break;
        long long t = SlowestRoundTrip(other);
        if (t > worst) worst = t;
        dropped = ClosedWithin(s, 10);
    }
    EXPECT_TRUE(dropped || ClosedWithin(s, 10000));
    EXPECT_GE(Ms(sent), (long long)kBoundMs);
    EXPECT_LT(i, trickle.size());
    EXPECT_LT(worst, kRoundTripMs);
    close(s);
    EXPECT_NE(std::string::npos, ReadText(node + "/calserver.log").find("request not done within 1500 ms"));
}

/* A client that reads nothing of a long answer holds up no other. */
TEST_F(ServerStalls, AnswerNotReadDropped)
{
    int s = RawTcp();
    ASSERT_GE(s, 0);
    int small = 4096;
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    /* echo: 8 blocks of 4096 in, the same back; the client acknowledges nothing */
    Bytes request = Cat({kHello, Header(325, 32768)});
    ASSERT_TRUE(SendAll(s, request));
    Bytes block(4096, 0x42);
    for (int b = 0; b < 8; b++) {
        if (b > 0) {
            ASSERT_TRUE(SendAll(s, Cat({Be32(3), Be32(0), Be32(0)})));
        }
        ASSERT_TRUE(SendAll(s, block));
    }
    EXPECT_LT(SlowestRoundTrip(other), kRoundTripMs);
    EXPECT_TRUE(ClosedWithin(s, 10000));
    close(s);
    EXPECT_LT(SlowestRoundTrip(other), kRoundTripMs);
}

/* The blocks of a request and of its answer on the wire, byte for byte:
** an echo of 6000 bytes at a block size of 4096. */
TEST_F(ServerStalls, BlocksAcknowledgedOnTheWire)
{
    int s = RawTcp();
    ASSERT_GE(s, 0);
    ASSERT_TRUE(SendAll(s, kHello));
    Bytes in;
    auto receive = [&](size_t n) {
        Bytes out;
        while (out.size() < n) {
            struct pollfd p = {s, POLLIN, 0};
            if (poll(&p, 1, 5000) <= 0) break;
            unsigned char buf[8192];
            ssize_t r = recv(s, buf, n - out.size() < sizeof buf ? n - out.size() : sizeof buf, 0);
            if (r <= 0) break;
            out.insert(out.end(), buf, buf + r);
        }
        return out;
    };
    EXPECT_EQ(Be32(4096), receive(4));
    Bytes data(6000);
    for (size_t i = 0; i < data.size(); i++) data[i] = (unsigned char)(i * 7);
    Bytes first(data.begin(), data.begin() + 4096), rest(data.begin() + 4096, data.end());
    ASSERT_TRUE(SendAll(s, Cat({Be32(325), Be32(0x11223344), Be32(6000), first})));
    EXPECT_EQ(Be32(3), receive(4));   /* go on */
    ASSERT_TRUE(SendAll(s, Cat({Be32(3), Be32(0), Be32(0), rest})));
    EXPECT_EQ(Cat({Be32(2), Be32(0x11223344), Be32(6000), first}), receive(12 + 4096));
    ASSERT_TRUE(SendAll(s, Be32(3)));
    EXPECT_EQ(Cat({Be32(3), Be32(0), Be32(0), rest}), receive(12 + 1904));
    /* a client's stop after the first block of a request: no answer, the next request is served */
    ASSERT_TRUE(SendAll(s, Cat({Be32(325), Be32(5), Be32(6000), first})));
    EXPECT_EQ(Be32(3), receive(4));
    ASSERT_TRUE(SendAll(s, Cat({Be32(1), Be32(0), Be32(0)})));
    ASSERT_TRUE(SendAll(s, Cat({Be32(325), Be32(6), Be32(3), Bytes{1, 2, 3}})));
    EXPECT_EQ(Cat({Be32(2), Be32(6), Be32(3), Bytes{1, 2, 3}}), receive(15));
    /* the close request ends the connection */
    ASSERT_TRUE(SendAll(s, Cat({Be32(128), Be32(0), Be32(0)})));
    EXPECT_TRUE(ClosedWithin(s, 5000));
    close(s);
}

}  // namespace stalls_tests
