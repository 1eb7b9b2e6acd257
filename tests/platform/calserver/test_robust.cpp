/* Bad traffic: the server answers with an error or closes that connection,
** and goes on serving the others. */
#include "csfixture.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace robust_tests {

namespace {

typedef std::vector<unsigned char> Bytes;

Bytes Be32(U32 v) { return Bytes{(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8), (unsigned char)v}; }
Bytes Header(U32 code, U32 modifier, U32 size)
{
    Bytes b = Be32(code), m = Be32(modifier), s = Be32(size);
    b.insert(b.end(), m.begin(), m.end());
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

bool SendAll(int s, const Bytes &b) { return send(s, b.data(), b.size(), MSG_NOSIGNAL) == (ssize_t)b.size(); }

/* Reads exactly n bytes, or fewer when the peer closes; bounded wait. */
Bytes Receive(int s, size_t n)
{
    Bytes out;
    while (out.size() < n) {
        struct pollfd p = {s, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        unsigned char buf[256];
        size_t want = n - out.size() < sizeof buf ? n - out.size() : sizeof buf;
        ssize_t r = recv(s, buf, want, 0);
        if (r <= 0) break;
        out.insert(out.end(), buf, buf + r);
    }
    return out;
}

/* True when the peer has closed (end of file before any byte). */
bool Closed(int s)
{
    struct pollfd p = {s, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) return false;
    unsigned char c;
    return recv(s, &c, 1, 0) == 0;
}

/* Handshake: proposes 4096, the server agrees to it. */
bool Handshake(int s)
{
    if (!SendAll(s, Be32(4096))) return false;
    return Receive(s, 4) == Be32(4096);
}

}  // namespace

class ServerRobust : public ServerFixture {
protected:
    /* A new client can still sign in and read. */
    void StillServes()
    {
        BaseAccess *ba = OpenTcp();
        ASSERT_NE(nullptr, ba);
        EXPECT_EQ(0u, SignIn(ba, 300, "wonder"));
        OVIAPI_xItemId id = {301, 12};
        OVIAPI_Item item;
        EXPECT_EQ(0u, ItemGetById(ba, &id, &item));
        CloseTcp(&ba);
    }
};

struct BadTraffic {
    const char *name;
    Bytes bytes;
    bool handshake;
};

class ServerBadTraffic : public ServerRobust, public ::testing::WithParamInterface<BadTraffic> {};

TEST_P(ServerBadTraffic, ConnectionClosedOthersServed)
{
    BaseAccess *other = OpenUnix();   /* a client already there */
    ASSERT_NE(nullptr, other);
    int s = RawTcp();
    ASSERT_GE(s, 0);
    if (GetParam().handshake) {
        ASSERT_TRUE(Handshake(s));
    }
    ASSERT_TRUE(SendAll(s, GetParam().bytes));
    shutdown(s, SHUT_WR);
    EXPECT_TRUE(Closed(s));
    close(s);
    EXPECT_EQ(0u, SignIn(other, 301, "builder"));
    SchedBaseClose(&other);
    StillServes();
}

static const BadTraffic kBad[] = {
    {"CodeBelowRequests", Header(5, 0, 0), true},
    {"CloseWithinHeader", Bytes{0, 0, 1, 5, 0, 0}, true},
    {"DataCutShort", [] { Bytes b = Header(326, 0, 8); b.push_back(0); b.push_back(0); return b; }(), true},
    {"HandshakeCut", Bytes{0, 0}, false},
    {"HugeSizeThenClose", Header(326, 0, 0xffffffffu), true},
    {"ItemReadCutShort", [] { Bytes b = Header(261, 0, 4); b.push_back(1); return b; }(), true},
};
INSTANTIATE_TEST_SUITE_P(Traffic, ServerBadTraffic, ::testing::ValuesIn(kBad),
                         [](const ::testing::TestParamInfo<BadTraffic> &i) { return std::string(i.param.name); });

TEST_F(ServerRobust, ItemsShorterThanTheRequestAnsweredBadArgument)
{
    int s = RawTcp();
    ASSERT_GE(s, 0);
    ASSERT_TRUE(Handshake(s));
    /* version: the mode needs 4 bytes, the request holds 2 */
    Bytes req = Header(326, 7, 2);
    req.push_back(0);
    req.push_back(0);
    ASSERT_TRUE(SendAll(s, req));
    Bytes expected = Header(TRCODE_RESPONSE, 7, 4);
    Bytes result = Be32(OVI_E_BADARG);
    expected.insert(expected.end(), result.begin(), result.end());
    EXPECT_EQ(expected, Receive(s, expected.size()));
    /* the connection carries the next request */
    Bytes id = Header(483, 8, 4), mode = Be32(0);
    id.insert(id.end(), mode.begin(), mode.end());
    ASSERT_TRUE(SendAll(s, id));
    Bytes got = Receive(s, 20);
    ASSERT_EQ(20u, got.size());
    EXPECT_EQ(Header(TRCODE_RESPONSE, 8, 8), Bytes(got.begin(), got.begin() + 12));
    EXPECT_EQ(Be32(0), Bytes(got.begin() + 12, got.begin() + 16));
    close(s);
    StillServes();
}

struct CodeCase {
    const char *name;
    U32 code;
    bool signIn;
    ERRCODE expected;
};

class ServerCodes : public ServerRobust, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ServerCodes, AnsweredWithAResult)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    if (GetParam().signIn) {
        ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    }
    TrHeader h = {GetParam().code, 0, 0};
    ASSERT_EQ(0u, PutTrRequest(ba->trh, &h));
    ASSERT_EQ(0u, GetTrResponse(ba->trh, &h));
    U32 result = 0;
    ASSERT_EQ(0u, GetTrDataF(ba->trh, 134, &result));
    EXPECT_EQ(GetParam().expected, result);
    /* the session goes on */
    U32 sid = 0;
    EXPECT_EQ(0u, SessionIdGet(ba, 0, &sid));
    CloseTcp(&ba);
}

static const CodeCase kCodes[] = {
    {"ServerToServerSignedIn", 397, true, OVI_E_NOTSUPPORTED},
    {"UnknownSignedIn", 999, true, OVI_E_NOTSUPPORTED},
    {"FirstRequestCodeSignedIn", 129, true, OVI_E_NOTSUPPORTED},
    {"ItemReadBeforeSignIn", 261, false, OVI_E_NOBASE},
    {"EventCreateBeforeSignIn", 265, false, OVI_E_NOBASE},
    {"UnknownBeforeSignIn", 999, false, OVI_E_NOBASE},
};
INSTANTIATE_TEST_SUITE_P(Codes, ServerCodes, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<CodeCase> &i) { return std::string(i.param.name); });

TEST_F(ServerRobust, ItemOfAnotherUserNotWritten)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    ASSERT_EQ(0u, SignIn(ba, 300, "wonder"));
    OVIAPI_xItemId bob = {301, 12}, alice = {300, 12};
    OVIAPI_Item item;
    ASSERT_EQ(0u, ItemGetById(ba, &bob, &item));
    strcpy(item.Phone, "555");
    EXPECT_EQ(OVI_E_NOTALLOWED, ItemUpdateById(ba, &item));
    ASSERT_EQ(0u, ItemGetById(ba, &alice, &item));
    strcpy(item.Phone, "777");
    EXPECT_EQ(0u, ItemUpdateById(ba, &item));
    ASSERT_EQ(0u, ItemGetById(ba, &alice, &item));
    EXPECT_STREQ("777", item.Phone);
    CloseTcp(&ba);
}

TEST_F(ServerRobust, SilentNewConnectionDoesNotHoldUpOthers)
{
    int s = RawTcp();   /* connects, never sends its handshake */
    ASSERT_GE(s, 0);
    StillServes();
    close(s);
}

TEST(CalServerListen, OtherFileAtTheSocketPathKept)
{
    CsTempDir tmp;
    WriteText(tmp.File("seed.ini"), kSeed);
    std::string dir = tmp.File("node");
    ASSERT_EQ(0u, CalServerInit(dir.c_str(), tmp.File("seed.ini").c_str()));
    CalServer *srv = nullptr;
    ASSERT_EQ(0u, CalServerOpen(&srv, dir.c_str()));
    WriteText(tmp.File("precious"), "keep me");
    EXPECT_EQ(CS_E_LISTEN, CalServerListenUnix(srv, tmp.File("precious").c_str()));
    EXPECT_EQ("keep me", ReadText(tmp.File("precious")));
    EXPECT_EQ(0u, CalServerListenUnix(srv, tmp.File("cal.sck").c_str()));
    CalServerClose(&srv);
    /* a socket left behind by another run is replaced */
    ASSERT_EQ(0u, CalServerOpen(&srv, dir.c_str()));
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un a;
    memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    strcpy(a.sun_path, tmp.File("left.sck").c_str());
    ASSERT_EQ(0, bind(s, (struct sockaddr *)&a, sizeof a));
    close(s);
    EXPECT_EQ(0u, CalServerListenUnix(srv, tmp.File("left.sck").c_str()));
    CalServerClose(&srv);
}

}  // namespace robust_tests
