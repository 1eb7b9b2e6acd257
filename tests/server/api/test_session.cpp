/* Opening, signing in and closing server sessions against the scripted
** peer, configured from a profile section. */
#include "apipeer.h"
#include "file_text.h"

#include <netdb.h>

#include "netwrk.h"

#include <fstream>

namespace session_tests {

/* The local host's name when the transport takes it for this host (and so
** connects over the Unix-domain socket), else empty. */
static std::string LocalHostName()
{
    char name[65] = {0};
    if (gethostname(name, 64) != 0) return "";
    struct hostent *he = gethostbyname(name);
    if (he == nullptr || he->h_addrtype != AF_INET) return "";
    MVBOOL local = MV_FALSE;
    if (TrnIsLocalHost(&local, name) != 0 || !local) return "";
    return name;
}

/* A profile file with a section "MVSCHED" of the given lines. */
struct Profile {
    TempDir dir;
    std::string file, sock;
    explicit Profile(const std::string &lines, bool withSocket = true)
    {
        file = dir.File("profile");
        sock = dir.File("srv.sck");
        std::ofstream out(file);
        out << "[MVSCHED]\n" << lines;
        if (withSocket) out << "tmp_dir = " << dir.path << "\nsocketfile = srv.sck\n";
    }
};

/* The reply to the connection's read of the server's "so_linger". */
static void LingerReply(ScriptedPeer &p) { p.Reply(Be32(0) + Be32(0)); }

static const Bytes kLingerRequest =
    Be32(0) + Text("/users/ovisen/misc/ovisen.ini") + Text("IPC") + Text("so_linger") + Be32(3) + Be32(0);

class ApiSessionOnline : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = LocalHostName();
        if (host.empty()) GTEST_SKIP() << "the local host name does not resolve";
    }
    std::string host;
    std::string Lines(const std::string &more = "") { return "errlog = FALSE\nhost = " + host + "\n" + more; }
};

TEST_F(ApiSessionOnline, OpenSignInCloseOverTheUnixSocket)
{
    Profile prof(Lines("tr_timeout = 30\ntr_recv_timeout = 5\n"));
    ScriptedPeer peer(prof.sock);
    LingerReply(peer);
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToService(&ba, 0, prof.file.c_str(), "MVSCHED", nullptr));
    ASSERT_NE(nullptr, ba);
    ASSERT_NE(nullptr, ba->trh);
    EXPECT_STREQ("ovieng", ba->Service);
    EXPECT_EQ(prof.sock, ba->SocketFile);
    EXPECT_EQ(32767u, ba->FileIoAreaSize);
    EXPECT_EQ(30u, ba->trh->recv_timeout.sec) << "tr_timeout sets both";
    EXPECT_EQ(30u, ba->trh->send_timeout.sec);
    U16 style = 0;
    EXPECT_EQ(0u, AccessStyleGet(ba, 0, &style));
    EXPECT_EQ(2, style);

    U16 node = 0;
    peer.Reply(Hex("00000000 000C"));
    EXPECT_EQ(0u, BaseOpen(ba, 1, &node));
    EXPECT_EQ(12, node);
    EXPECT_EQ(12, ba->CurrentNodeId);

    peer.Reply(Be32(0) + Text("A.02.60"));
    peer.ReplyResult(0);
    EXPECT_EQ(0u, ClientIdentifyToServer(ba, 0, "IRIX 6.2 Motif Harvelin Calendar", "Version 4.5.2", ""));

    const U32 sid = 0x01020304;
    OVIAPI_xItemId ann = {300, 12};
    peer.Reply(Be32(0) + Text("A.02.60"));
    peer.Reply(Be32(0) + Be32(sid));
    peer.ReplyResult(0);
    EXPECT_EQ(0u, SchedBaseOpenForItem(ba, &ann, "ab", 1));
    EXPECT_EQ(300, ba->CurrentItemId);

    peer.ReplyResult(0);
    EXPECT_EQ(0u, BaseClose(ba, 0, 0));
    EXPECT_EQ(0u, DisconnectFromService(&ba));
    EXPECT_EQ(nullptr, ba);
    peer.Join();

    std::vector<Exchange> r = peer.Requests();
    const struct { U32 code; Bytes data; } expected[] = {
        {329, kLingerRequest},
        {256, Hex("00000001 0000")},
        {326, Hex("00000000 0000000A")},
        {472, Be32(0) + Text("IRIX 6.2 Motif Harvelin Calendar") + Text("Version 4.5.2") + Text("A.02.00") + Text("")},
        {326, Hex("00000000 0000000A")},
        {483, Hex("00000000")},
        {258, Hex("012C 000C") + Text("6045") + Be32(1)},   /* "ab" scrambled with the session id */
        {257, Bytes()},
    };
    ASSERT_EQ(sizeof expected / sizeof expected[0], r.size());
    for (size_t i = 0; i < r.size(); i++) {
        EXPECT_EQ(expected[i].code, r[i].code) << i;
        EXPECT_EQ(HexOf(expected[i].data), HexOf(r[i].data)) << i;
    }
}

TEST_F(ApiSessionOnline, SignInOnAnOlderServerSendsThePasswordAsItIs)
{
    Profile prof(Lines());
    ScriptedPeer peer(prof.sock);
    LingerReply(peer);
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToService(&ba, 0, prof.file.c_str(), "MVSCHED", nullptr));
    OVIAPI_xItemId ann = {300, 12};
    peer.Reply(Be32(0) + Text("A.02.50"));
    peer.ReplyResult(0);
    EXPECT_EQ(0u, SchedBaseOpenForItem(ba, &ann, "secret", 1));
    std::vector<Exchange> r = peer.Requests();
    ASSERT_EQ(3u, r.size()) << "no session id asked for";
    EXPECT_EQ(258u, r[2].code);
    EXPECT_EQ(HexOf(Hex("012C 000C") + Text("secret") + Be32(0)), HexOf(r[2].data));

    peer.Reply(Be32(0) + Text("A.02.50"));
    EXPECT_EQ(0u, ClientIdentifyToServer(ba, 0, "client", "build", ""));
    EXPECT_EQ(4u, peer.Requests().size()) << "only the version was asked";
    EXPECT_EQ(0u, DisconnectFromService(&ba));
}

TEST_F(ApiSessionOnline, RefusedSignInLeavesTheSessionSignedOut)
{
    Profile prof(Lines());
    ScriptedPeer peer(prof.sock);
    LingerReply(peer);
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToService(&ba, 0, prof.file.c_str(), "MVSCHED", nullptr));
    OVIAPI_xItemId ann = {300, 12};
    peer.ReplyResult(78346);
    EXPECT_EQ(78346u, SchedBaseOpenForItem(ba, &ann, "wrong", 0));
    EXPECT_EQ(0, ba->CurrentItemId);
    peer.ReplyResult(0);
    EXPECT_EQ(0u, SchedBaseOpenForItem(ba, &ann, "right", 0));
    EXPECT_EQ(300, ba->CurrentItemId);
    EXPECT_EQ(0u, DisconnectFromService(&ba));
}

TEST_F(ApiSessionOnline, BaseOpenOnHostAndClose)
{
    Profile prof(Lines());
    ScriptedPeer peer(prof.sock);
    peer.Reply(Hex("00000000 0028"));
    LingerReply(peer);
    peer.ReplyResult(0);
    BaseAccess *ba = nullptr;
    U16 node = 0;
    EXPECT_EQ(0u, SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG | 1, &node, prof.file.c_str(), "MVSCHED", nullptr));
    EXPECT_EQ(40, node);
    EXPECT_EQ(40, ba->CurrentNodeId);
    EXPECT_EQ(1u, ba->Flags) << "the caller keeps the error log";
    EXPECT_EQ(0u, SchedBaseClose(&ba));
    EXPECT_EQ(nullptr, ba);
    peer.Join();
    std::vector<Exchange> r = peer.Requests();
    ASSERT_EQ(3u, r.size());
    EXPECT_EQ(256u, r[0].code);
    EXPECT_EQ(Hex("00000001 0000"), r[0].data) << "bit 31 cleared from the mode";
    EXPECT_EQ(329u, r[1].code);
    EXPECT_EQ(257u, r[2].code);
    EXPECT_TRUE(peer.closed());
}

TEST_F(ApiSessionOnline, BaseOpenOnHostRefusedWithOneClosesTheConnection)
{
    Profile prof(Lines());
    ScriptedPeer peer(prof.sock);
    peer.Reply(Hex("00000001 0000"));
    BaseAccess *ba = nullptr;
    U16 node = 5;
    EXPECT_EQ(1u, SchedBaseOpenOnHost(&ba, 0, &node, prof.file.c_str(), "MVSCHED", nullptr));
    ASSERT_NE(nullptr, ba);
    EXPECT_EQ(nullptr, ba->trh);
    EXPECT_EQ(0u, SchedBaseClose(&ba));
    peer.Join();
    EXPECT_TRUE(peer.closed());
}

TEST_F(ApiSessionOnline, ValidateHostName)
{
    Profile prof(Lines());
    ScriptedPeer peer(prof.sock);
    LingerReply(peer);
    EXPECT_EQ(0u, ValidateHostName(prof.file.c_str(), "MVSCHED", host.c_str()));
    peer.Join();
    EXPECT_EQ(1u, peer.Requests().size());
    EXPECT_EQ(79417u, ValidateHostName(prof.file.c_str(), "MVSCHED", nullptr));
    EXPECT_EQ(79372u, ValidateHostName(prof.file.c_str(), "MVSCHED", std::string(100, 'h').c_str()));
}

TEST_F(ApiSessionOnline, ServiceUnknownToTheSystemUsesPort5730)
{
    ScriptedPeer peer((U16)5730, 0x7f000002);   /* 127.0.0.2, away from servers on 127.0.0.1 */
    if (!peer.listening()) GTEST_SKIP() << "port 5730 is taken";
    /* the user's profile asks for an ordinary close; the server's "so_linger"
    ** then turns lingering on with 0 seconds */
    Profile prof("errlog = FALSE\nhost = 127.0.0.2\nservice = hv-no-such-service\nso_force_af_inet = TRUE\n"
                 "so_linger = TRUE\n");
    peer.Reply(Be32(0) + Be32(1));
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToService(&ba, 0, prof.file.c_str(), "MVSCHED", nullptr));
    U16 style = 0;
    AccessStyleGet(ba, 0, &style);
    EXPECT_EQ(3, style);
    EXPECT_STREQ("hv-no-such-service", ba->Service);
    struct linger l = {0, 0};
    socklen_t len = sizeof l;
    ASSERT_EQ(0, getsockopt(ba->trh->sfd->socket, SOL_SOCKET, SO_LINGER, &l, &len));
    EXPECT_EQ(1, l.l_onoff != 0);
    EXPECT_EQ(0, l.l_linger);
    EXPECT_EQ(0u, DisconnectFromService(&ba));
}

TEST(ApiSessionOpen, DefaultsOfAnAlmostEmptySection)
{
    LogCapture log;   /* "errlog" defaults to true: the log is already on */
    std::string host = LocalHostName();
    if (host.empty()) GTEST_SKIP() << "the local host name does not resolve";
    Profile prof("host = " + host + "\n", false);
    BaseAccess *ba = nullptr;
    ERRCODE rc = ConnectToService(&ba, 0, prof.file.c_str(), "MVSCHED", nullptr);
    EXPECT_NE(0u, rc) << "nobody listens on the default socket";
    ASSERT_NE(nullptr, ba) << "the record stays with the caller";
    EXPECT_EQ(nullptr, ba->trh);
    EXPECT_STREQ("ovieng", ba->Service);
    EXPECT_STREQ("/users/ovisen/tmp/ovieng.sck", ba->SocketFile);
    EXPECT_EQ(32767u, ba->FileIoAreaSize);
    EXPECT_EQ(host, ba->Host);
    EXPECT_EQ(prof.file, ba->ini);
    EXPECT_STREQ("MVSCHED", ba->sec);
    EXPECT_EQ(1, log.Count("ConnectToService: TrSysClientOpen"));
    EXPECT_EQ(0u, DisconnectFromService(&ba));
}

TEST(ApiSessionOpen, RefusalsBeforeConnecting)
{
    const std::string h99(99, 'h'), h100(100, 'h');
    const struct { const char *name; std::string lines; const char *host; ERRCODE rc; } cases[] = {
        {"file-I/O area of 0", "FileIoAreaSize = 0\nhost = x\n", nullptr, 79384},
        {"no host anywhere", "", nullptr, 79417},
        {"host of 100 characters", "", h100.c_str(), 79372},
        {"bad boolean", "so_keepalive = perhaps\nhost = x\n", nullptr, 0x15207},
    };
    for (const auto &c : cases) {
        Profile prof("errlog = FALSE\n" + c.lines, false);
        BaseAccess *ba = nullptr;
        EXPECT_EQ(c.rc, ConnectToService(&ba, 0, prof.file.c_str(), "MVSCHED", c.host)) << c.name;
        ASSERT_NE(nullptr, ba) << c.name;
        EXPECT_EQ(nullptr, ba->trh) << c.name;
        EXPECT_EQ(0u, DisconnectFromService(&ba)) << c.name;
    }
    /* a host of 99 characters passes the length check and fails later */
    Profile prof("errlog = FALSE\n", false);
    BaseAccess *ba = nullptr;
    ERRCODE rc = ConnectToService(&ba, 0, prof.file.c_str(), "MVSCHED", h99.c_str());
    EXPECT_NE(79372u, rc);
    EXPECT_NE(0u, rc);
    DisconnectFromService(&ba);
}

TEST(ApiSessionOpen, NamesAndPointerCheckedBeforeAnythingIsAllocated)
{
    BaseAccess other;
    BaseAccess *ba = &other;
    EXPECT_EQ(79373u, ConnectToService(&ba, 0, nullptr, nullptr, "h"));
    EXPECT_EQ(&other, ba);
    ba = nullptr;
    EXPECT_EQ(79367u, ConnectToService(&ba, 0, std::string(256, 'f').c_str(), "MVSCHED", "h"));
    EXPECT_EQ(nullptr, ba);
    EXPECT_EQ(79368u, ConnectToService(&ba, 0, "/p", std::string(32, 's').c_str(), "h"));
    EXPECT_EQ(nullptr, ba);
    EXPECT_EQ(79373u, ConnectToLst(&(ba = &other), 0, nullptr, nullptr, "/d", "/i"));
    EXPECT_EQ(79459u, DisconnectFromService(nullptr));
    BaseAccess *none = nullptr;
    EXPECT_EQ(79459u, DisconnectFromService(&none));
    EXPECT_EQ(78339u, SchedBaseClose(&none));
    EXPECT_EQ(79459u, DisconnectFromLst(&none));
    U16 style = 9;
    EXPECT_EQ(78339u, AccessStyleGet(nullptr, 0, &style));
    EXPECT_EQ(0, style);
}

TEST(ApiSessionOpen, SocketFilePath)
{
    char path[129];
    EXPECT_EQ(0u, SocketFileGet(nullptr, nullptr, path));
    EXPECT_STREQ("/users/ovisen/tmp/ovieng.sck", path);
    Profile prof("tmp_dir = /run/cal\n", false);
    EXPECT_EQ(0u, SocketFileGet(prof.file.c_str(), "MVSCHED", path));
    EXPECT_STREQ("/run/cal/ovieng.sck", path);
    Profile longer("tmp_dir = /" + std::string(100, 'd') + "\nsocketfile = " + std::string(30, 's') + "\n", false);
    EXPECT_EQ(79400u, SocketFileGet(longer.file.c_str(), "MVSCHED", path));
    EXPECT_STREQ("", path);
}

TEST(ApiSessionOpen, PasswordScrambling)
{
    char *out = nullptr;
    ASSERT_EQ(0u, PassWordEnCrypt(&out, "ab", 0x01020304));
    EXPECT_STREQ("6045", out);
    char *back = nullptr;
    ASSERT_EQ(0u, PassWordDeCrypt(&back, out, 0x01020304));
    EXPECT_STREQ("ab", back);
    free(out);
    free(back);
    ASSERT_EQ(0u, PassWordEnCrypt(&out, "a much longer password", 77));
    EXPECT_EQ(2 * strlen("a much longer password"), strlen(out));
    ASSERT_EQ(0u, PassWordDeCrypt(&back, out, 77));
    EXPECT_STREQ("a much longer password", back);
    free(out);
    free(back);
    EXPECT_EQ(78340u, PassWordDeCrypt(&back, "6", 1));
    EXPECT_EQ(78340u, PassWordDeCrypt(&back, "zz", 1));
}

using apitest::FileText;

TEST(ApiSessionOpen, ErrorLogFromTheProfile)
{
    std::string host = LocalHostName();
    if (host.empty()) GTEST_SKIP() << "the local host name does not resolve";
    DisableLogging();
    Profile prof("host = " + host + "\n");   /* nobody listens on the socket */
    std::string master = prof.dir.File("master.log");
    {
        std::ofstream out(prof.file, std::ios::app);
        out << "errlog = TRUE\nmasterlog = " << master << "\n";
    }
    BaseAccess *ba = nullptr;
    EXPECT_NE(0u, ConnectToService(&ba, 0, prof.file.c_str(), "MVSCHED", nullptr));
    EXPECT_NE(std::string::npos, FileText(master).find("ConnectToService: TrSysClientOpen"));
    EXPECT_EQ(0u, DisconnectFromService(&ba));
    /* closed: the log is off, nothing more is written */
    WriteErrLog(2, 1, "after the close");
    EXPECT_EQ(std::string::npos, FileText(master).find("after the close"));

    /* mode bit 31: the caller's log is left alone */
    std::string own = prof.dir.File("own.log");
    EnableLogging(OviGetLog);
    SetLog(2, 1, own.c_str());
    EXPECT_NE(0u, ConnectToService(&ba, OVI_MODE_KEEPLOG, prof.file.c_str(), "MVSCHED", nullptr));
    EXPECT_EQ(1u, ba->Flags);
    EXPECT_EQ(0u, DisconnectFromService(&ba));
    WriteErrLog(2, 1, "still on");
    EXPECT_NE(std::string::npos, FileText(own).find("still on"));
    EXPECT_EQ(std::string::npos, FileText(master).find("still on"));
    DisableLogging();
}

}  // namespace session_tests
