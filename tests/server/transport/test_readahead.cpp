/* A header is read together with what has arrived behind it: messages that
** come in pieces or in one piece read alike, bytes read ahead of one
** message serve the next, and a descriptor passed behind a response still
** arrives whole. */
#include "trntest.h"

#include "socket.h"

#include <chrono>
#include <thread>

namespace {

/* Writes bytes to the peer's end in pieces: each piece only once the side
** under test has read everything before it, so that no two pieces reach
** it in one read. cuts are the offsets where a new piece starts. */
class PieceFeeder {
public:
    PieceFeeder(SockPair &sp, Bytes bytes, std::vector<size_t> cuts)
        : mThread([&sp, bytes, cuts] {
              size_t from = 0;
              std::vector<size_t> ends = cuts;
              ends.push_back(bytes.size());
              for (size_t to : ends) {
                  for (int i = 0; i < 5000 && Pending(sp.fd()) > 0; i++)
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  RawWrite(sp.peer, Bytes(bytes.begin() + (long)from, bytes.begin() + (long)to));
                  from = to;
              }
          })
    {
    }
    ~PieceFeeder() { mThread.join(); }

private:
    std::thread mThread;
};

/* Joins a thread however the test leaves. */
struct Joined {
    std::thread &t;
    explicit Joined(std::thread &thread) : t(thread) {}
    ~Joined()
    {
        if (t.joinable()) t.join();
    }
};

struct PieceCase {
    const char *name;
    std::vector<size_t> cuts;
};

/* Header 12 bytes, first block 64, continuation header 12, last block 36. */
const PieceCase kPieces[] = {
    {"in one piece", {}},
    {"header, then its block", {12}},
    {"header cut in two", {5}},
    {"header cut after one byte", {1}},
    {"block cut in two", {12, 40}},
    {"every header and block apart", {12, 76, 88}},
    {"continuation header cut", {76 + 7}},
    {"first bytes one at a time", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
};

Bytes TwoBlocks(unsigned code, unsigned modifier, const Bytes &data)
{
    return Cat(Cat(Header(code, modifier, 100), Bytes(data.begin(), data.begin() + 64)),
               Cat(Header(TRCODE_CONTINUE, 0, 0), Bytes(data.begin() + 64, data.end())));
}

TrHandle *OpenSide(SockPair &sp, U32 mode)
{
    TrConfig cfg = SmallConfig(64);
    TrHandle *trh = TR_NULL;
    if (OpenTr(&trh, nullptr, sp.desc, TRN_AF_UNIX, &cfg, mode | TR_MODE_NOHANDSHAKE) != 0) abort();
    return trh;
}

}  // namespace

TEST(ReadAhead, ResponseInPiecesOrWhole)
{
    for (const PieceCase &c : kPieces) {
        SockPair sp;
        TrHandle *trh = OpenSide(sp, TR_MODE_MASTER);
        TrHeader h = {300, 0, 0};
        ASSERT_EQ(0u, PutTrRequest(trh, &h)) << c.name;
        RawRead(sp.peer, 12);
        Bytes data = Pattern(100, 3);
        TrHeader resp;
        Bytes got(100);
        U32 n = 100;
        {
            PieceFeeder feed(sp, TwoBlocks(TRCODE_RESPONSE, 0x42, data), c.cuts);
            ASSERT_EQ(0u, GetTrResponse(trh, &resp)) << c.name;
            ASSERT_EQ(0u, GetTrData(trh, got.data(), &n)) << c.name;
        }
        EXPECT_EQ(TRCODE_RESPONSE, resp.code) << c.name;
        EXPECT_EQ(0x42u, resp.modifier) << c.name;
        EXPECT_EQ(100u, resp.size) << c.name;
        EXPECT_EQ(data, got) << c.name;
        /* The first block is acknowledged, the last is not. */
        EXPECT_EQ(Be32(TRCODE_CONTINUE), RawRead(sp.peer, (size_t)Pending(sp.peer))) << c.name;
        EXPECT_EQ(0u, CanPutTrRequest(trh)) << c.name;
        CloseTrLite(&trh);
    }
}

TEST(ReadAhead, RequestInPiecesOrWhole)
{
    for (const PieceCase &c : kPieces) {
        SockPair sp;
        TrHandle *trh = OpenSide(sp, TR_MODE_SLAVE);
        Bytes data = Pattern(100, 8);
        TrHeader req;
        Bytes got(100);
        U32 n = 100;
        {
            PieceFeeder feed(sp, TwoBlocks(301, 9, data), c.cuts);
            ASSERT_EQ(0u, GetTrRequest(trh, &req)) << c.name;
            ASSERT_EQ(0u, GetTrData(trh, got.data(), &n)) << c.name;
        }
        EXPECT_EQ(301u, req.code) << c.name;
        EXPECT_EQ(9u, req.modifier) << c.name;
        EXPECT_EQ(100u, req.size) << c.name;
        EXPECT_EQ(data, got) << c.name;
        EXPECT_EQ(Be32(TRCODE_CONTINUE), RawRead(sp.peer, (size_t)Pending(sp.peer))) << c.name;
        CloseTrLite(&trh);
    }
}

TEST(ReadAhead, BytesBehindAStopServeTheNextRequest)
{
    /* The client stops its request after the first block and sends the next
    ** request at once: both arrive in one read of the stop header. */
    SockPair sp;
    TrHandle *trh = OpenSide(sp, TR_MODE_SLAVE);
    RawWrite(sp.peer, Cat(Header(300, 0, 200), Pattern(64)));
    TrHeader req;
    ASSERT_EQ(0u, GetTrRequest(trh, &req));
    EXPECT_EQ(Be32(TRCODE_CONTINUE), RawRead(sp.peer, 4));
    RawWrite(sp.peer, Cat(Cat(Header(TRCODE_STOP, 0, 0), Header(302, 5, 4)), Hex("0a 0b 0c 0d")));
    Bytes got(200);
    U32 n = 200;
    EXPECT_EQ(TR_ERR_STOPPED, GetTrData(trh, got.data(), &n));
    EXPECT_EQ(64u, n);
    EXPECT_EQ(0u, trh->trcode);

    ASSERT_EQ(0u, GetTrRequest(trh, &req));
    EXPECT_EQ(302u, req.code);
    EXPECT_EQ(5u, req.modifier);
    EXPECT_EQ(4u, req.size);
    U32 v = 0;
    ASSERT_EQ(0u, GetTrDataF(trh, 130, &v));
    EXPECT_EQ(0x0a0b0c0du, v);
    EXPECT_EQ(0, Pending(sp.peer));   /* a last block is not acknowledged */
    CloseTrLite(&trh);
}

TEST(ReadAhead, HeaderCutByATimeOutKeepsItsBytes)
{
    /* A header that stops short times out; its bytes are not lost, so the
    ** rest completes it on the next read. */
    SockPair sp;
    TrHandle *trh = OpenSide(sp, TR_MODE_SLAVE);
    SetTrRecvTimeOut(trh, Ms(50));
    Bytes whole = Header(300, 6, 0);
    RawWrite(sp.peer, Bytes(whole.begin(), whole.begin() + 7));
    TrHeader req;
    EXPECT_EQ(TRNDESC_ERR_RTIMEOUT, GetTrRequest(trh, &req));
    RawWrite(sp.peer, Bytes(whole.begin() + 7, whole.end()));
    ASSERT_EQ(0u, GetTrRequest(trh, &req));
    EXPECT_EQ(300u, req.code);
    EXPECT_EQ(6u, req.modifier);
    EXPECT_EQ(0u, req.size);
    CloseTrLite(&trh);
}

TEST(ReadAhead, DescriptorPassedBehindTheResponse)
{
    /* The server writes its response and the descriptor's stream up to the
    ** socket without waiting: the client's header read takes the stream's
    ** first bytes along, and the descriptor still arrives whole. */
    const struct { const char *name; bool pass; } cases[] = {{"a descriptor", true}, {"none", false}};
    for (const auto &c : cases) {
        SockPair sp;
        TrHandle *trh = OpenSide(sp, TR_MODE_MASTER);
        TrHeader h = {304, 0, 0};
        ASSERT_EQ(0u, PutTrRequest(trh, &h)) << c.name;
        RawRead(sp.peer, 12);

        TrnDesc *server = nullptr;
        ASSERT_EQ(0u, TrnDescFromFileDescriptor(&server, DESC_USOCKET, sp.peer));
        sp.peer = -1;   /* closed with server */
        TrnDesc *pair[2] = {nullptr, nullptr};
        if (c.pass) {
            ASSERT_EQ(0u, TrnDescPair(DESC_USOCKET, SOCK_STREAM, pair));
        }
        ERRCODE sent = 1;
        std::thread serve([&] {
            RawWrite(server->socket, Cat(Header(TRCODE_RESPONSE, 0, 4), Hex("00 00 00 07")));
            sent = TrnDescSend(pair[0], server, Ms(5000));
        });
        Joined joined(serve);
        /* Response (16 bytes) and the stream before the socket: the type
        ** byte, and for a descriptor its address, options and three words. */
        int before = c.pass ? 16 + 1 + 110 + 40 + 12 : 16 + 1;
        for (int i = 0; i < 5000 && Pending(sp.fd()) < before; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(before, Pending(sp.fd())) << c.name;

        TrHeader resp;
        ASSERT_EQ(0u, GetTrResponse(trh, &resp)) << c.name;
        EXPECT_EQ(0, Pending(sp.fd())) << c.name;   /* all of it read ahead */
        U32 v = 0;
        ASSERT_EQ(0u, GetTrDataF(trh, 130, &v)) << c.name;
        EXPECT_EQ(7u, v) << c.name;
        TrnDesc *got = nullptr;
        U32 received = 9;
        EXPECT_EQ(0u, GetTrData_fd(trh, &got, &received)) << c.name;
        serve.join();
        EXPECT_EQ(0u, sent) << c.name;
        EXPECT_EQ(c.pass ? 1u : 0u, received) << c.name;
        EXPECT_EQ(trh->rdpos, trh->rdlen) << c.name;   /* nothing left over */
        if (c.pass) {
            ASSERT_NE(nullptr, got) << c.name;
            /* The passed socket is the other end of the server's pair. */
            ASSERT_EQ(3, write(got->socket, "abc", 3));
            unsigned char buf[3];
            U32 n = 3;
            ASSERT_EQ(0u, TrnDescRead(pair[1], buf, &n, Ms(1000)));
            EXPECT_EQ(Hex("61 62 63"), Bytes(buf, buf + 3));
        } else {
            EXPECT_EQ(nullptr, got) << c.name;
        }
        TrnDescDestroy(&got);
        TrnDescDestroy(&pair[0]);
        TrnDescDestroy(&pair[1]);
        TrnDescDestroy(&server);
        CloseTrLite(&trh);
    }
}

TEST(ReadAhead, StreamBytesBeforeThePassedSocketAreRefused)
{
    /* Bytes read ahead beyond the stream's part before the socket cannot
    ** come from a sender that waits for the ready byte. */
    SockPair sp;
    Bytes ahead = Cat(Hex("02"), Bytes(110 + 40 + 12, 0));
    ahead.push_back(0x02);
    U32 n = (U32)ahead.size();
    TrnDesc *got = (TrnDesc *)1;
    EXPECT_EQ(TRNDESC_ERR_RECVFD, TrnDescRecvAhead(&got, sp.desc, Ms(1000), ahead.data(), &n));
    EXPECT_EQ(nullptr, got);
    EXPECT_EQ(0, Pending(sp.peer));   /* no ready byte was sent */

    /* Without a descriptor the stream is its type byte alone; what follows
    ** is left to the caller. */
    Bytes none = Hex("00 00 00 01");
    n = (U32)none.size();
    got = (TrnDesc *)1;
    EXPECT_EQ(0u, TrnDescRecvAhead(&got, sp.desc, Ms(1000), none.data(), &n));
    EXPECT_EQ(nullptr, got);
    EXPECT_EQ(1u, n);
}

/* ---- the socket layer underneath ---- */

TEST(SocketReadAvail, TakesWhatIsThereUpToTheRoom)
{
    SockPair sp;
    RawWrite(sp.peer, Pattern(10));
    unsigned char buf[100];
    U32 n = 4;
    ASSERT_EQ(0u, SocketReadAvail(sp.fd(), buf, &n, Ms(1000)));
    EXPECT_EQ(4u, n);
    EXPECT_EQ(Pattern(10), Cat(Bytes(buf, buf + 4), RawRead(sp.fd(), 6)));

    RawWrite(sp.peer, Pattern(10, 2));
    n = sizeof buf;
    ASSERT_EQ(0u, SocketReadAvail(sp.fd(), buf, &n, Ms(1000)));
    EXPECT_EQ(10u, n);
    EXPECT_EQ(Pattern(10, 2), Bytes(buf, buf + 10));

    n = sizeof buf;
    EXPECT_EQ(SOCKET_ERR_RTIMEOUT, SocketReadAvail(sp.fd(), buf, &n, Ms(30)));
    EXPECT_EQ(0u, n);
    n = 0;
    EXPECT_EQ(0u, SocketReadAvail(sp.fd(), buf, &n, Ms(30)));   /* no room: nothing done */
    sp.ClosePeer();
    n = sizeof buf;
    EXPECT_EQ(SOCKET_ERR_EOF, SocketReadAvail(sp.fd(), buf, &n, Ms(1000)));
    EXPECT_EQ(0u, n);
}

TEST(SocketReadAvail, WaitsForDataThatComesLater)
{
    SockPair sp;
    /* The bytes are written once the reading thread sleeps in the kernel,
    ** waiting for them. */
    const pid_t reader = (pid_t)syscall(SYS_gettid);
    std::thread late([&] {
        for (int i = 0; i < 5000 && !Sleeping(reader); i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RawWrite(sp.peer, Pattern(3));
    });
    unsigned char buf[16];
    U32 n = sizeof buf;
    EXPECT_EQ(0u, SocketReadAvail(sp.fd(), buf, &n, Ms(5000)));
    late.join();
    ASSERT_GE(n, 1u);
    EXPECT_EQ(0, memcmp(buf, Pattern(3).data(), n));
}

TEST(SocketReadWrite, DescriptorThatIsNoSocket)
{
    /* A pipe: waited for before each call, as it cannot be read or written
    ** without blocking otherwise; time-outs still hold. */
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    Bytes b = Pattern(12);
    U32 n = 12;
    ASSERT_EQ(0u, SocketWrite(fds[1], b.data(), &n, Ms(1000)));
    EXPECT_EQ(12u, n);
    unsigned char buf[12];
    n = 12;
    ASSERT_EQ(0u, SocketRead(fds[0], buf, &n, Ms(1000)));
    EXPECT_EQ(b, Bytes(buf, buf + 12));
    n = 4;
    EXPECT_EQ(SOCKET_ERR_RTIMEOUT, SocketRead(fds[0], buf, &n, Ms(30)));
    EXPECT_EQ(0u, n);
    n = 4;
    EXPECT_EQ(SOCKET_ERR_RTIMEOUT, SocketReadAvail(fds[0], buf, &n, Ms(30)));
    close(fds[1]);
    n = 4;
    EXPECT_EQ(SOCKET_ERR_EOF, SocketRead(fds[0], buf, &n, Ms(1000)));
    close(fds[0]);
}
