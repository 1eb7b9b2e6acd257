/* Server information: versions and version tests, host name, echo,
** sessions, the server's profile files and the node topology. */
#include "apipeer.h"
#include "file_text.h"

#include <fstream>

namespace info_tests {

static Bytes VersionReply(const char *text) { return Be32(0) + Text(text); }

TEST(ApiVersion, AtLeastComparesLetterMajorMinor)
{
    const struct { const char *server; ERRCODE plain; } cases[] = {
        {"A.02.60", 0}, {"A.02.53", 0}, {"A.02.50", 79480}, {"A.01.99", 79480}, {"B.00.00", 0},
    };
    for (const auto &c : cases) {
        PeerSession s;
        s.peer.Reply(VersionReply(c.server));
        EXPECT_EQ(c.plain, CurrentVersionAtLeast(s.ba, 0, 10, "A.02.53")) << c.server;
        EXPECT_EQ(326u, s.Last().code);
        EXPECT_EQ(Hex("00000000 0000000A"), s.Last().data) << "mode, component 10";
    }
}

TEST(ApiVersion, AtLeastExtRanksTheComments)
{
    const struct { const char *server, *required; ERRCODE rc; } cases[] = {
        {"A.02.53 beta", "A.02.53", 79480},
        {"A.02.53", "A.02.53", 0},
        {"A.02.53 patch 2", "A.02.53", 0},
        {"A.02.53", "A.02.53 patch 2", 79480},
        {"A.02.53 beta", "A.02.53 alpha", 0},
        {"A.02.54 beta", "A.02.53 patch", 0},
        {"A.02.58", "A.02.60", 79480},
        {"A.02.90", "A.02.60", 0},
    };
    for (const auto &c : cases) {
        PeerSession s;
        s.peer.Reply(VersionReply(c.server));
        EXPECT_EQ(c.rc, CurrentVersionAtLeastExt(s.ba, 0, 10, c.required)) << c.server << " vs " << c.required;
    }
}

TEST(ApiVersion, CommentRanks)
{
    const struct { const char *comment; U32 rank; } cases[] = {
        {"", 3000}, {"alpha", 0}, {"Beta 2", 1002}, {"XLR", 2000}, {"patch IV", 4004},
        {"PATCH 9", 4009}, {"rev VIII", 3008}, {"System V R.3/HP-UX", 3005}, {"beta IX", 1009},
    };
    for (const auto &c : cases) {
        U32 rank = 1;
        EXPECT_EQ(0u, MV_VersionCommentValGet(c.comment, &rank));
        EXPECT_EQ(c.rank, rank) << c.comment;
    }
    U32 untouched = 77;
    EXPECT_EQ(0u, MV_VersionCommentValGet(nullptr, &untouched));
    EXPECT_EQ(77u, untouched);
}

TEST(ApiVersion, ComponentsTheClientAnswers)
{
    const struct { U32 component; const char *text; U32 letter, major, minor; } cases[] = {
        {1, "A.02.00", 0, 2, 0},
        {3, "A.01.06", 0, 1, 6},
        {7, "A.01.02 System V R.3/HP-UX", 0, 1, 2},
        {5, "X.00.00 Unavailable", 23, 0, 0},
        {99, "X.00.00 Unavailable", 23, 0, 0},
    };
    PeerSession s;
    for (const auto &c : cases) {
        U32 l = 9, j = 9, n = 9;
        char text[138], comment[128];
        EXPECT_EQ(0u, OviVersionGet(s.ba, 0, c.component, &l, &j, &n, comment, text)) << c.component;
        EXPECT_STREQ(c.text, text);
        EXPECT_EQ(c.letter, l);
        EXPECT_EQ(c.major, j);
        EXPECT_EQ(c.minor, n);
    }
    EXPECT_TRUE(s.peer.Requests().empty());
}

TEST(ApiVersion, ServerComponentAndFailures)
{
    PeerSession s;
    s.peer.Reply(VersionReply("A.02.53 patch 1"));
    char text[138], comment[128];
    U32 l, j, n;
    EXPECT_EQ(0u, OviVersionGet(s.ba, 4, 2, &l, &j, &n, comment, text));
    EXPECT_EQ(Hex("00000004 00000002"), s.Last().data);
    EXPECT_STREQ("A.02.53 patch 1", text);
    EXPECT_STREQ("patch 1", comment);
    s.peer.ErrorReply();
    EXPECT_EQ(TR_ERR_ERROR, CurrentVersionAtLeast(s.ba, 0, 10, "A.02.53"));
    s.peer.Reply(VersionReply("junk"));
    EXPECT_EQ(0x15404u, CurrentVersionAtLeast(s.ba, 0, 10, "A.02.53"));   /* malformed text */
    s.peer.Reply(VersionReply("A.02.60"));
    EXPECT_EQ(79453u, OviEngSysEnabled(s.ba, 0, nullptr));

    BaseAccess local;
    memset(&local, 0, sizeof local);
    local.UseLst = 1;
    EXPECT_EQ(79459u, CurrentVersionAtLeast(&local, 0, 10, "A.02.53"));
    EXPECT_EQ(79459u, CurrentVersionAtLeastExt(&local, 0, 10, "A.02.53"));
}

TEST(ApiServer, HostNameAndConnectionDetails)
{
    PeerSession s;
    strcpy(s.ba->Host, "calhost");
    strcpy(s.ba->Service, "ovieng");
    strcpy(s.ba->NodeName, "Paris");
    s.peer.Reply(Be32(0) + Text("server.example"));
    char host[16], service[4], node[16], remote[8];
    EXPECT_EQ(0u, InfosConnectGetCurrent(s.ba, host, sizeof host, service, sizeof service, node, sizeof node,
                                         remote, sizeof remote));
    EXPECT_EQ(324u, s.Last().code);
    EXPECT_TRUE(s.Last().data.empty());
    EXPECT_STREQ("calhost", host);
    EXPECT_STREQ("ovi", service);   /* cut to the buffer */
    EXPECT_STREQ("Paris", node);
    EXPECT_STREQ("server.example", s.ba->RemoteHost);
    EXPECT_STREQ("server.", remote);

    char buf[32] = "stale";
    s.peer.ErrorReply();
    EXPECT_EQ(TR_ERR_ERROR, HostNameServerGet(s.ba, buf, sizeof buf));
    EXPECT_STREQ("", buf);

    BaseAccess local;
    memset(&local, 0, sizeof local);
    local.UseLst = 1;
    EXPECT_EQ(0u, HostNameServerGet(&local, buf, sizeof buf));
    EXPECT_STREQ("Local Storage", buf);
}

TEST(ApiServer, EchoOfTheSameAndOfAShorterReply)
{
    PeerSession s;
    s.peer.Reply(Raw("abcdef"));
    s.peer.Reply(Raw("abc"));
    char out[7] = {0};
    EXPECT_EQ(0u, ServiceEcho(s.ba, "abcdef", out, 6));
    EXPECT_EQ(325u, s.Last().code);
    EXPECT_EQ(Raw("abcdef"), s.Last().data);
    EXPECT_STREQ("abcdef", out);
    memset(out, 0, sizeof out);
    EXPECT_EQ(79424u, ServiceEcho(s.ba, "abcdef", out, 6));
    EXPECT_STREQ("abc", out);
}

TEST(ApiServer, SessionsOpenOnTheServer)
{
    PeerSession s;
    OVIAPI_SessionInfo a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    a.ProcessId = 11;
    strcpy(a.Alias, "ann");
    a.Item.ItemKey = {5, 12};
    b.ProcessId = 22;
    s.peer.Reply(Be32(0) + Be32(2) + Packed(308, &a) + Packed(308, &b));
    HLIST list = nullptr;
    U32 count = 0;
    EXPECT_EQ(0u, SessionsInfoGet(s.ba, 1, &list, &count));
    EXPECT_EQ(333u, s.Last().code);
    EXPECT_EQ(Hex("00000001"), s.Last().data);
    EXPECT_EQ(2u, count);
    OVIAPI_SessionInfo got;
    ASSERT_EQ(0u, MV_ListGetFirst(list, &got, nullptr));
    EXPECT_EQ(11u, got.ProcessId);
    EXPECT_STREQ("ann", got.Alias);
    EXPECT_EQ(5, got.Item.ItemKey.ItemId);
    ASSERT_EQ(0u, MV_ListGetNext(list, &got, nullptr));
    EXPECT_EQ(22u, got.ProcessId);
    MV_ListDestroy(&list);

    s.peer.Reply(Be32(0) + Be32(2) + Packed(308, &a));   /* one record short */
    list = reinterpret_cast<HLIST>(1);
    EXPECT_EQ(TR_ERR_SHORT, SessionsInfoGet(s.ba, 1, &list, &count));
    EXPECT_EQ(nullptr, list);
    EXPECT_EQ(0u, count);
}

TEST(ApiServerProfile, ValuesAsSentAndReceived)
{
    PeerSession s;
    const Bytes where = Be32(0) + Text("/f.ini") + Text("IPC") + Text("so_linger");
    s.peer.Reply(Be32(0) + Text("TRUE"));
    char buf[16];
    EXPECT_EQ(0u, Server_GetProfileStr(s.ba, 0, "/f.ini", "IPC", "so_linger", buf, sizeof buf, "FALSE"));
    EXPECT_EQ(330u, s.Last().code);
    EXPECT_EQ(HexOf(where + Text("FALSE")), HexOf(s.Last().data));
    EXPECT_STREQ("TRUE", buf);

    s.peer.Reply(Be32(0) + Be32(4096));
    U32 v = 0;
    EXPECT_EQ(0u, Server_GetProfileU32(s.ba, 0, "/f.ini", "IPC", "so_linger", &v, 7));
    EXPECT_EQ(329u, s.Last().code);
    EXPECT_EQ(HexOf(where + Be32(5) + Be32(7)), HexOf(s.Last().data));
    EXPECT_EQ(4096u, v);

    s.peer.Reply(Be32(0) + Be32(2));
    U8 flag = 0;
    EXPECT_EQ(0u, Server_GetProfileBOOL(s.ba, 0, "/f.ini", "IPC", "so_linger", &flag, 1));
    EXPECT_EQ(HexOf(where + Be32(3) + Be32(1)), HexOf(s.Last().data)) << "type 3, the default as a word";
    EXPECT_EQ(1, flag);
}

TEST(ApiServerProfile, RefusalWithoutTextIsTheServersCodeUnlogged)
{
    LogCapture log;
    PeerSession s;
    s.peer.Reply(Be32(78339));
    s.peer.ReplyResult(0);
    char buf[16] = "stale";
    EXPECT_EQ(78339u, Server_GetProfileStr(s.ba, 0, "/f.ini", "S", "k", buf, sizeof buf, ""));
    EXPECT_STREQ("", buf);
    EXPECT_EQ(0, log.Count("Server_GetProfileStr"));
    EXPECT_EQ(0u, SetDeleteById(s.ba, 0, 1024));   /* connection still carries requests */

    BaseAccess local;
    memset(&local, 0, sizeof local);
    local.UseLst = 1;
    EXPECT_EQ(79459u, Server_GetProfileStr(&local, 0, "/f.ini", "S", "k", buf, sizeof buf, ""));
}

TEST(ApiServerProfile, SectionAndSections)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(2) + Text("host") + Text("cal") + Text("empty") + Be16(0));
    HLIST list = nullptr;
    EXPECT_EQ(0u, Server_GetProfileSection(s.ba, 1, "/f.ini", "IPC", &list));
    EXPECT_EQ(331u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Text("/f.ini") + Text("IPC")), HexOf(s.Last().data));
    char key[33], value[800];
    ASSERT_EQ(0u, MV_ListGetFirst(list, key, value));
    EXPECT_STREQ("host", key);
    EXPECT_STREQ("cal", value);
    ASSERT_EQ(0u, MV_ListGetNext(list, key, value));
    EXPECT_STREQ("empty", key);
    EXPECT_STREQ("", value);   /* a value left out counts as empty */
    MV_ListDestroy(&list);

    s.peer.Reply(Be32(0) + Be32(3) + Text("IPC") + Text("12") + Text("13"));
    EXPECT_EQ(0u, Server_GetProfileSections(s.ba, 0, "/f.ini", &list));
    EXPECT_EQ(332u, s.Last().code);
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(3u, n);
    MV_ListDestroy(&list);

    s.peer.Reply(Be32(0) + Be32(3) + Text("IPC"));   /* the reply ends early */
    list = nullptr;
    EXPECT_EQ(TR_ERR_SHORT, Server_GetProfileSections(s.ba, 0, "/f.ini", &list));
    EXPECT_EQ(nullptr, list);
}

using apitest::FileText;

TEST(ApiServerProfile, DownloadIntoALocalFile)
{
    TempDir dir;
    std::string local = dir.File("copy.ini");
    {
        std::ofstream out(local);
        out << "# kept\n";
    }
    PeerSession s;
    EXPECT_EQ(79407u, Server_ProfileGet(s.ba, 3, nullptr, "/f.ini", local.c_str()));
    EXPECT_EQ("# kept\n", FileText(local));
    EXPECT_TRUE(s.peer.Requests().empty());

    s.peer.Reply(Be32(0) + Be32(2) + Text("IPC") + Text("LIMITS"));
    s.peer.Reply(Be32(0) + Be32(1) + Text("so_linger") + Text("TRUE"));
    s.peer.Reply(Be32(0) + Be32(2) + Text("maxremleadtime") + Text("14") + Text("x") + Text("y"));
    EXPECT_EQ(0u, Server_ProfileGet(s.ba, 1, nullptr, "/f.ini", local.c_str()));
    EXPECT_EQ("# kept\n[IPC]\nso_linger = TRUE\n\n[LIMITS]\nmaxremleadtime = 14\nx = y\n\n", FileText(local));

    /* one section only, named in another case; replacing */
    s.peer.Reply(Be32(0) + Be32(2) + Text("IPC") + Text("LIMITS"));
    s.peer.Reply(Be32(0) + Be32(0));
    EXPECT_EQ(0u, Server_ProfileGet(s.ba, 2, "limits", "/f.ini", local.c_str()));
    EXPECT_EQ("[LIMITS]\n\n", FileText(local));

    /* a failure in the middle leaves the old file whole */
    s.peer.Reply(Be32(0) + Be32(1) + Text("IPC"));
    s.peer.ErrorReply();
    EXPECT_EQ(TR_ERR_ERROR, Server_ProfileGet(s.ba, 2, nullptr, "/f.ini", local.c_str()));
    EXPECT_EQ("[LIMITS]\n\n", FileText(local));
    size_t files = 0;
    for (auto &e : std::filesystem::directory_iterator(dir.path)) files += e.is_regular_file();
    EXPECT_EQ(1u, files) << "no temporary file left";
}

TEST(ApiNodes, NodeIdTexts)
{
    const struct { const char *text; ERRCODE rc; U16 node; } cases[] = {
        {"12", 0, 12}, {"0", 0, 0}, {"65535", 0, 65535}, {"65536", 79461, 0},
        {"12a", 79460, 0}, {"", 79462, 0}, {" 1", 79460, 0},
    };
    for (const auto &c : cases) {
        U16 n = 99;
        EXPECT_EQ(c.rc, StrToNodeId(c.text, &n)) << c.text;
        EXPECT_EQ(c.node, n) << c.text;
    }
    char t[8];
    NodeIdToStr(12, t);
    EXPECT_STREQ("12", t);
    NodeIdToStr(0, t);
    EXPECT_STREQ("0", t);
}

TEST(ApiNodes, AliasesOfTheNumericSections)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(2) + Text("12") + Text("13"));
    s.peer.Reply(Be32(0) + Text("Paris, Lyon"));
    s.peer.Reply(Be32(0) + Text("13"));   /* no aliases key: the default, the section name */
    HLIST list = nullptr;
    ASSERT_EQ(0u, ServerAliasesListGet(s.ba, 0, "/f.ini", &list));
    std::vector<Exchange> r = s.peer.Requests();
    ASSERT_EQ(3u, r.size());
    EXPECT_EQ(HexOf(Be32(1) + Text("/f.ini")), HexOf(r[0].data)) << "numeric sections only";
    EXPECT_EQ(HexOf(Be32(0) + Text("/f.ini") + Text("12") + Text("aliases") + Text("12")), HexOf(r[1].data));
    std::vector<std::pair<std::string, U16>> got;
    char name[33];
    U16 node;
    for (ERRCODE e = MV_ListGetFirst(list, name, &node); e == 0; e = MV_ListGetNext(list, name, &node))
        got.push_back({name, node});
    EXPECT_EQ((std::vector<std::pair<std::string, U16>>{{"12", 12}, {"Paris", 12}, {"Lyon", 12}, {"13", 13}, {"13", 13}}),
              got);
    EXPECT_EQ(0u, MV_ListGet(list, "lyon", &node)) << "names compared case-blind";
    EXPECT_EQ(12, node);
    MV_ListDestroy(&list);

    s.peer.Reply(Be32(0) + Be32(1) + Text("1x"));
    EXPECT_EQ(79460u, ServerAliasesListGet(s.ba, 0, "/f.ini", &list));
    EXPECT_EQ(nullptr, list);
    s.peer.Reply(Be32(78339));
    EXPECT_EQ(78339u, ServerAliasesListGet(s.ba, 0, "/f.ini", &list));
}

TEST(ApiNodes, AliasesOfOneNodeSkipDuplicates)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Text("Paris,Lyon, Paris"));
    HLIST list = nullptr;
    ASSERT_EQ(0u, AliasesForNodeIdGet(s.ba, 0, "/f.ini", 12, &list));
    EXPECT_EQ(HexOf(Be32(0) + Text("/f.ini") + Text("12") + Text("aliases") + Text("")), HexOf(s.Last().data));
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(2u, n);
    MV_ListDestroy(&list);
}

TEST(ApiNodes, NodeListsAndDefaults)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(2) + Text("12") + Text("40"));
    HLIST list = nullptr;
    ASSERT_EQ(0u, ServerNodeIdListGet(s.ba, 0, "/f.ini", &list));
    U16 node;
    ASSERT_EQ(0u, MV_ListGetFirst(list, &node, nullptr));
    EXPECT_EQ(12, node);
    ASSERT_EQ(0u, MV_ListGetNext(list, &node, nullptr));
    EXPECT_EQ(40, node);
    MV_ListDestroy(&list);

    /* localnodes: 13 exists, 14 does not, "x" is no node */
    OVIAPI_RemoteNode rn;
    memset(&rn, 0, sizeof rn);
    rn.NodeId = 13;
    s.peer.Reply(Be32(0) + Text("13, 14, x, 12"));
    s.peer.Reply(Be32(0) + Packed(299, &rn));
    s.peer.ReplyResult(78410);
    s.peer.Reply(Be32(0) + Packed(299, &rn));
    ASSERT_EQ(0u, ServerLogicalLocalNodesGet(s.ba, 0, "/f.ini", &list));
    std::vector<Exchange> r = s.peer.Requests();
    EXPECT_EQ(337u, r[2].code);
    EXPECT_EQ(Hex("00000000 000D"), r[2].data);
    std::vector<U16> nodes;
    for (ERRCODE e = MV_ListGetFirst(list, &node, nullptr); e == 0; e = MV_ListGetNext(list, &node, nullptr))
        nodes.push_back(node);
    EXPECT_EQ((std::vector<U16>{12, 13}), nodes);
    MV_ListDestroy(&list);

    s.peer.Reply(Be32(0) + Text("40"));
    U16 def = 0;
    EXPECT_EQ(0u, NodeIdLogInDefaultGet(s.ba, 0, &def));
    EXPECT_EQ(HexOf(Be32(0) + Text("/users/ovisen/misc/ovisen.ini") + Text("TOPOLOGY") + Text("DefaultLoginNodeId") +
                    Text("")),
              HexOf(s.Last().data));
    EXPECT_EQ(40, def);
    s.peer.Reply(Be32(0) + Text(""));
    EXPECT_EQ(79462u, NodeIdLogInDefaultGet(s.ba, 0, &def));

    U32 need = 9;
    s.peer.ReplyResult(78339);
    EXPECT_EQ(0u, ServerProfileNeedBaseOpen(s.ba, 0, &need));
    EXPECT_EQ(1u, need);
    s.peer.Reply(Be32(0) + Text(""));
    EXPECT_EQ(0u, ServerProfileNeedBaseOpen(s.ba, 0, &need));
    EXPECT_EQ(0u, need);
}

TEST(ApiServer, SessionListOverSeveralBlocks)
{
    PeerSession s;
    Bytes reply = Be32(0) + Be32(40);
    for (U32 i = 0; i < 40; i++) {
        OVIAPI_SessionInfo info;
        memset(&info, 0, sizeof info);
        info.ProcessId = 1000 + i;
        reply = reply + Packed(308, &info);
    }
    ASSERT_GT(reply.size(), 2u * 16384u);
    s.peer.Reply(reply);
    HLIST list = nullptr;
    U32 count = 0;
    ASSERT_EQ(0u, SessionsInfoGet(s.ba, 0, &list, &count));
    EXPECT_EQ(40u, count);
    OVIAPI_SessionInfo got;
    U32 i = 0;
    for (ERRCODE e = MV_ListGetFirst(list, &got, nullptr); e == 0; e = MV_ListGetNext(list, &got, nullptr), i++)
        EXPECT_EQ(1000 + i, got.ProcessId);
    EXPECT_EQ(40u, i);
    MV_ListDestroy(&list);
}

TEST(ApiServer, LostConnectionFailsEveryCallWithoutHanging)
{
    PeerSession s;
    s.peer.Drop();
    char buf[16];
    ERRCODE first = HostNameServerGet(s.ba, buf, sizeof buf);
    EXPECT_NE(0u, first);
    EXPECT_NE(0x132u, first >> 8) << "a transport failure, not a server result";
    EXPECT_NE(0u, SetDeleteById(s.ba, 0, 1024));
    U32 sid = 7;
    EXPECT_NE(0u, SessionIdGet(s.ba, 0, &sid));
    EXPECT_EQ(0u, sid);
}

}  // namespace info_tests
