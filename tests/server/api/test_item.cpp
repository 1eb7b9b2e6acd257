/* Item calls: request bytes, replies, refusals, passwords and names. */
#include "apipeer.h"

#include <functional>

namespace item_tests {

static const OVIAPI_xItemId kAnn = {5, 12};      /* item 5 on node 12: 0005 000C */
static const OVIAPI_xItemId kBob = {6, 12};

static OVIAPI_Item Person(OVIAPI_xItemId id, const char *sur, const char *given, const char *initials)
{
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = id;
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.SurName, sur);
    strcpy(it.X400_Name.GivenName, given);
    strcpy(it.X400_Name.Initials, initials);
    return it;
}

struct RequestCase {
    const char *name;
    std::function<ERRCODE(BaseAccess *)> call;
    U32 code;
    Bytes sent;
    Bytes reply;
    ERRCODE rc;
};

TEST(ApiItemRequests, BytesAsTheServerReadsThem)
{
    static U32 c1, c2, c3;
    static U8 flag;
    static OVIAPI_xItemId got;
    const RequestCase cases[] = {
        {"read, refused", [](BaseAccess *b) { OVIAPI_Item it; return ItemGetById(b, &kAnn, &it); },
         261, Hex("0005 000C"), Be32(78341), 78341},
        {"delete with a new owner",
         [](BaseAccess *b) { return ItemDelete(b, &kAnn, &kBob, 0, &c1, &c2, &c3); },
         262, Hex("0005 000C 0006 000C 00000000"), Hex("00000000 00000003 00000004 00000000"), 0},
        {"allocate a person", [](BaseAccess *b) { return ItemAllocate(b, 2, &got); },
         260, Hex("0002"), Hex("00000000 0107 000C"), 0},
        {"foreigner delete, local",
         [](BaseAccess *b) { OVIAPI_xItemId f = {5, 60000}; return ForeignerDeleteByIdLoc(b, 1, &f, &got); },
         396, Hex("00000001 0005 EA60"), Hex("00000000 0009 000C"), 0},
        {"residue", [](BaseAccess *b) { return ItemResidueDeleteById(b, 1, kAnn); },
         485, Hex("00000001 0005 000C"), Be32(0), 0},
        {"password required", [](BaseAccess *b) { return ItemPassWordRequired(b, 0, &kAnn, &flag); },
         288, Hex("00000000 0005 000C"), Hex("00000000 01"), 0},
        {"no password, null counts as empty",
         [](BaseAccess *b) { return ItemPassWordSetNotRequired(b, 0, &kAnn, nullptr); },
         289, Hex("00000000 0005 000C 0001 00"), Be32(0), 0},
        {"password change", [](BaseAccess *b) { return ItemPassWordChange(b, 0, &kAnn, "old", "new"); },
         286, Hex("00000000 0005 000C") + Text("old") + Text("new"), Be32(0), 0},
        {"password change refused", [](BaseAccess *b) { return ItemPassWordChange(b, 0, &kAnn, "bad", "new"); },
         286, Hex("00000000 0005 000C") + Text("bad") + Text("new"), Be32(78346), 78346},
        {"password valid, null sent empty",
         [](BaseAccess *b) { return ItemPassWordValid(b, 2, &kAnn, nullptr, &flag); },
         287, Hex("00000002 0005 000C 0001 00"), Hex("00000000 00"), 0},
        {"sysop may change: read", [](BaseAccess *b) { return ItemPassWordChgSysopCanGet(b, 0, &kAnn, &flag); },
         290, Hex("00000000 0005 000C"), Hex("00000000 01"), 0},
        {"sysop may change: set, flag as 1",
         [](BaseAccess *b) { return ItemPassWordChgSysopCanSet(b, 0, &kAnn, "pw", 7); },
         290, Hex("00000000 0005 000C") + Text("pw") + Hex("01"), Be32(0), 0},
        {"id by user name", [](BaseAccess *b) { return ItemIdByUserNameGet(b, "ann", &got, 3); },
         259, Hex("0004 616E6E00 00000003"), Hex("00000000 0005 000C"), 0},
        {"foreigner delete, remote",
         [](BaseAccess *b) {
             OVIAPI_Item it = Person(kAnn, "Lee", "Ann", "A");
             return ForeignerDeleteByIdRem(b, 0, &kAnn, &it, 9);
         },
         397, Hex("00000000 0005 000C") + Packed(256, [] { static OVIAPI_Item it = Person(kAnn, "Lee", "Ann", "A"); return &it; }()) + Be32(9),
         Be32(0), 0},
    };
    for (const auto &c : cases) {
        PeerSession s;
        s.peer.Reply(c.reply);
        EXPECT_EQ(c.rc, c.call(s.ba)) << c.name;
        EXPECT_EQ(c.code, s.Last().code) << c.name;
        EXPECT_EQ(HexOf(c.sent), HexOf(s.Last().data)) << c.name;
        EXPECT_EQ(0u, s.peer.Pending()) << c.name;
    }
    EXPECT_EQ(3u, c1);
    EXPECT_EQ(4u, c2);
    EXPECT_EQ(0u, c3);
}

TEST(ApiItemRequests, WriteAnnouncesThePackedSize)
{
    PeerSession s;
    OVIAPI_Item it = Person(kAnn, "Lee", "Ann", "A");
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, ItemUpdateById(s.ba, &it));
    Exchange e = s.Last();
    EXPECT_EQ(263u, e.code);
    ASSERT_EQ(762u, e.data.size());
    EXPECT_EQ(Hex("0005 000C"), Bytes(e.data.begin(), e.data.begin() + 4));
    EXPECT_EQ(Packed(256, &it), e.data);
}

TEST(ApiItemRequests, AllocateThenWriteTakesTheNewId)
{
    PeerSession s;
    OVIAPI_Item it = Person({0, 0}, "Lee", "Ann", "A");
    s.peer.Reply(Hex("00000000 0107 000C"));
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, ItemUpdateNewById(s.ba, &it));
    EXPECT_EQ(263, it.ItemKey.ItemId);
    Exchange e = s.Last();
    ASSERT_EQ(762u, e.data.size());
    EXPECT_EQ(Hex("0107 000C"), Bytes(e.data.begin(), e.data.begin() + 4));
}

TEST(ApiItemReplies, ReadChecksTheItemReturned)
{
    PeerSession s;
    OVIAPI_Item ann = Person(kAnn, "Lee", "Ann", "A"), bob = Person(kBob, "Roe", "Bob", "");
    s.peer.Reply(Be32(0) + Packed(256, &ann));
    s.peer.Reply(Be32(0) + Packed(256, &bob));
    OVIAPI_Item out;
    memset(&out, 0, sizeof out);
    EXPECT_EQ(0u, ItemGetById(s.ba, &kAnn, &out));
    EXPECT_STREQ("Lee", out.X400_Name.SurName);
    EXPECT_EQ(79365u, ItemGetById(s.ba, &kAnn, &out));   /* another item than asked for */
    EXPECT_STREQ("Roe", out.X400_Name.SurName);
}

TEST(ApiItemReplies, WrongSizeReplyIsAbortedAndTheConnectionStaysUsable)
{
    PeerSession s;
    s.peer.Reply(Hex("00000000 0005 000C 00000000"));   /* 12 bytes, not 8 */
    s.peer.ReplyResult(0);
    OVIAPI_xItemId out = {77, 77};
    EXPECT_EQ(1u, ItemIdByUserNameGet(s.ba, "ann", &out, 0));
    EXPECT_EQ(77, out.ItemId);
    EXPECT_EQ(0u, SetDeleteById(s.ba, 0, 1024));   /* the next request goes through */
    EXPECT_EQ(272u, s.Last().code);
}

TEST(ApiItemReplies, ShortReplyFailsAndLeavesTheConnectionUsable)
{
    PeerSession s;
    s.peer.Reply(Hex("00000000 00000003"));   /* two counts missing */
    s.peer.ReplyResult(0);
    U32 c1 = 99;
    EXPECT_EQ(TR_ERR_SHORT, ItemDelete(s.ba, &kAnn, &kBob, 0, &c1, nullptr, nullptr));
    EXPECT_EQ(99u, c1);
    EXPECT_EQ(0u, SetDeleteById(s.ba, 0, 1024));
}

TEST(ApiItemReplies, RefusalIsNotLoggedTransportFailureIsLoggedOnce)
{
    LogCapture log;
    PeerSession s;
    OVIAPI_Item it;
    s.peer.ReplyResult(78341);
    EXPECT_EQ(78341u, ItemGetById(s.ba, &kAnn, &it));
    EXPECT_EQ(0, log.Count("do_ItemGetById"));
    s.peer.ErrorReply();
    EXPECT_EQ(TR_ERR_ERROR, ItemGetById(s.ba, &kAnn, &it));
    EXPECT_EQ(1, log.Count("do_ItemGetById: GetTrResponseVarg"));
}

TEST(ApiItemReplies, SetOfAFieldReadsFirstAndWritesNothingOnFailure)
{
    PeerSession s;
    s.peer.ReplyResult(78341);
    EXPECT_EQ(78341u, ItemRefreshSetById(s.ba, &kAnn, 5, 1));
    EXPECT_EQ(1u, s.peer.Requests().size());

    OVIAPI_Item ann = Person(kAnn, "Lee", "Ann", "A");
    s.peer.Reply(Be32(0) + Packed(256, &ann));
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, ItemRefreshSetById(s.ba, &kAnn, 5, 1));
    OVIAPI_Item written = ann;
    written.RefreshPrefs.Frequency = 5;
    written.RefreshPrefs.State = 1;
    EXPECT_EQ(Packed(256, &written), s.Last().data);
}

TEST(ApiItemPasswords, ChangeWithoutTheOldPasswordOnlyForTheSystemOperator)
{
    PeerSession s(12, 300);   /* signed in as item 300 */
    EXPECT_EQ(78345u, ItemPassWordSet(s.ba, 0, &kAnn, "new"));
    EXPECT_EQ(78345u, ItemPassWordChange(s.ba, 0, &kAnn, nullptr, "new"));
    EXPECT_TRUE(s.peer.Requests().empty());
}

TEST(ApiItemPasswords, FillerComesFromTheServerProfile)
{
    const struct { const char *name; Bytes profileReply; const char *filler; } cases[] = {
        {"set on the server", Be32(0) + Text("quelconque"), "quelconque"},
        {"missing key: the default", Be32(86531), "peu m'en chaut!"},
    };
    for (const auto &c : cases) {
        PeerSession s(12, 1);   /* the system operator */
        s.peer.Reply(c.profileReply);
        s.peer.ReplyResult(78346);
        EXPECT_EQ(79403u, ItemPassWordSet(s.ba, 0, &kAnn, "new")) << c.name;
        std::vector<Exchange> r = s.peer.Requests();
        ASSERT_EQ(2u, r.size()) << c.name;
        EXPECT_EQ(330u, r[0].code);
        EXPECT_EQ(HexOf(Be32(0) + Text("/users/ovisen/misc/ovisen.ini") + Text("CLIENTLOGIN") + Text("oldpswfiller") +
                        Text("peu m'en chaut!")),
                  HexOf(r[0].data))
            << c.name;
        EXPECT_EQ(286u, r[1].code);
        EXPECT_EQ(HexOf(Hex("00000000 0005 000C") + Text(c.filler) + Text("new")), HexOf(r[1].data)) << c.name;
    }
}

TEST(ApiItemPasswords, NullNewPasswordMeansNoPasswordNeeded)
{
    PeerSession s;
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, ItemPassWordChange(s.ba, 0, &kAnn, "old", nullptr));
    EXPECT_EQ(289u, s.Last().code);
    EXPECT_EQ(Hex("00000000 0005 000C") + Text("old"), s.Last().data);
}

TEST(ApiItemIdentity, LocalRemoteForeign)
{
    BaseAccess ba;
    memset(&ba, 0, sizeof ba);
    ba.CurrentNodeId = 12;
    const struct { const char *name; OVIAPI_xItemId id; U8 foreign, remote, local; } cases[] = {
        {"own node, any item", {900, 12}, 0, 0, 1},
        {"other node", {5, 13}, 0, 1, 0},
        {"first foreign node", {5, 60000}, 1, 0, 0},
        {"last foreign node", {5, 60015}, 1, 0, 0},
        {"just past the foreign nodes", {5, 60016}, 0, 1, 0},
    };
    for (const auto &c : cases) {
        U8 f = 9, r = 9, l = 9;
        EXPECT_EQ(0u, ItemIdxIsForeign(&ba, &c.id, &f));
        EXPECT_EQ(0u, ItemIdxIsRemote(&ba, &c.id, &r));
        EXPECT_EQ(0u, ItemIdxIsLocal(&ba, &c.id, &l));
        EXPECT_EQ(c.foreign, f) << c.name;
        EXPECT_EQ(c.remote, r) << c.name;
        EXPECT_EQ(c.local, l) << c.name;
    }
    OVIAPI_xItemId id;
    ItemIdxGetSysop(&ba, &id);
    EXPECT_EQ(1, id.ItemId);
    EXPECT_EQ(12, id.NodeId);
    ItemIdxGetCWS(&ba, &id);
    EXPECT_EQ(2, id.ItemId);
}

TEST(ApiItemNames, Formats)
{
    BaseAccess ba;
    memset(&ba, 0, sizeof ba);
    ba.CurrentNodeId = 12;
    OVIAPI_Item person = Person({0x1A, 0x2B}, "Lee", "Ann", "J");
    strcpy(person.X400_Address.OrgUnit1, "Sales");
    strcpy(person.X400_Address.OrgUnit3, "East");
    OVIAPI_Item room;
    memset(&room, 0, sizeof room);
    room.Type = OVIAPI_ITEMTYPE_RESOURCE;
    room.ItemKey = {3, 12};
    strcpy(room.ResourceName, "Room 4");
    OVIAPI_Item other = room;
    other.Type = 7;
    const struct { const char *name; const OVIAPI_Item *item; U32 format; const char *before, *after; ERRCODE rc; } cases[] = {
        {"person", &person, 0, "x", "Lee, Ann J", 0},
        {"resource", &room, 0, "x", "Room 4", 0},
        {"node and item in hex", &person, 1, "x", "2B-1A", 0},
        {"with units, empty ones add no separator", &person, 2, "", "Lee, Ann J(Sales/East)", 0},
        {"appended", &room, 3, "At ", "At Room 4", 0},
        {"remote marker", &person, 4, "", "Lee, Ann J (R)", 0},
        {"local: no marker", &room, 4, "", "Room 4", 0},
        {"neither person nor resource", &other, 0, "kept", "kept", 0},
        {"unknown format", &person, 9, "kept", "kept", 78340},
    };
    for (const auto &c : cases) {
        char buf[64];
        strcpy(buf, c.before);
        EXPECT_EQ(c.rc, ItemNameFormatFromItemRec(&ba, c.item, buf, sizeof buf, c.format)) << c.name;
        EXPECT_STREQ(c.after, buf) << c.name;
    }
    char small[8];
    ItemNameFormatFromItemRec(&ba, &person, small, sizeof small, 0);
    EXPECT_STREQ("Lee, An", small);   /* cut to the buffer, terminated */
    char four[4] = "xyz";
    EXPECT_EQ(0u, ItemNameFormatFromItemRec(&ba, &person, four, sizeof four, 1));
    EXPECT_STREQ("2B-", four) << "the hex form is cut to a small buffer too";
}

TEST(ApiItemNames, NullIdentifierSendsNothing)
{
    PeerSession s;
    char buf[16] = "old";
    EXPECT_EQ(0u, ItemNameFormat(s.ba, nullptr, buf, sizeof buf, 0));
    EXPECT_STREQ("", buf);
    EXPECT_TRUE(s.peer.Requests().empty());
}

TEST(ApiItemFixed, ConstantAnswers)
{
    EXPECT_EQ(21u, ItemAdd(nullptr));
    EXPECT_EQ(30u, ItemFreeGet(nullptr));
    EXPECT_EQ(18u, ItemGetDatabaseInfo(nullptr));
    EXPECT_EQ(42u, ItemCanModifyEvent(nullptr));
    EXPECT_EQ(43u, ItemCanReadEvent(nullptr));
    U16 a = 0, b = 0;
    EXPECT_EQ(0u, ItemTypeGetTotal(nullptr, 0, &a, &b));
    EXPECT_EQ(10, a);
    EXPECT_EQ(10, b);
}

}  // namespace item_tests
