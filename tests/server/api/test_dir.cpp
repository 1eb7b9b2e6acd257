/* Directory calls and synchronisation keys. */
#include "apipeer.h"

#include <functional>

namespace dir_tests {

static const OVIAPI_xItemId kAnn = {5, 12};
static const OVIAPI_xItemId kNone = {0, 0};

static Bytes EntryBytes(OVIAPI_xItemId id, const char *t1, const char *dirId, const char *t2)
{
    return Be16(id.ItemId) + Be16(id.NodeId) + Text(t1) + Be32((unsigned)strlen(dirId)) + Raw(dirId) + Text(t2);
}

TEST(ApiDirectory, SearchBytesAndEntries)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(9) + Hex("01") + Be32(2) + EntryBytes(kAnn, "Ann Lee", "uid=ann", "Sales") +
                 EntryBytes({6, 12}, "Bob", "", "x"));
    HLIST list = nullptr;
    U32 word = 0;
    U8 more = 0;
    ASSERT_EQ(0u, ol_DirectorySearch(s.ba, 1, kAnn, 0, nullptr, "Lee*", 2, "t2", kNone, 3, 4, 5, "t3", &word, &more,
                                     &list));
    EXPECT_EQ(491u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Hex("0005 000C") + Be32(0) + Text("Lee*") + Be32(2) + Text("t2") + Hex("0000 0000") +
                    Be32(3) + Be32(4) + Be32(5) + Text("t3")),
              HexOf(s.Last().data))
        << "no credentials: an empty raw-bytes item";
    EXPECT_EQ(9u, word);
    EXPECT_EQ(1, more);
    DirectoryEntry e;
    ASSERT_EQ(0u, MV_ListGetFirst(list, &e, nullptr));
    EXPECT_STREQ("Ann Lee", e.Text1);
    EXPECT_EQ(7u, e.DirIdLen);
    EXPECT_EQ(0, memcmp("uid=ann", e.DirId, 7));
    EXPECT_STREQ("Sales", e.Text2);
    ASSERT_EQ(0u, MV_ListGetNext(list, &e, nullptr));
    EXPECT_EQ(6, e.xItemId.ItemId);
    EXPECT_EQ(0u, e.DirIdLen);
    EXPECT_EQ(nullptr, e.DirId);
    EXPECT_EQ(0u, DirectoryEntryListDestroy(&list));
    EXPECT_EQ(nullptr, list);
}

TEST(ApiDirectory, SearchCutShortFreesTheEntriesReadSoFar)
{
    PeerSession s;
    Bytes third = EntryBytes({7, 12}, "Cy", "uid=cy", "z");
    third.resize(third.size() - 3);
    s.peer.Reply(Be32(0) + Be32(0) + Hex("00") + Be32(3) + EntryBytes(kAnn, "Ann", "a", "b") +
                 EntryBytes({6, 12}, "Bob", "c", "d") + third);
    HLIST list = reinterpret_cast<HLIST>(8);
    EXPECT_EQ(TR_ERR_SHORT, ol_DirectorySearch(s.ba, 0, kAnn, 0, nullptr, "", 0, "", kNone, 0, 0, 0, "", nullptr,
                                               nullptr, &list));
    EXPECT_EQ(reinterpret_cast<HLIST>(8), list) << "the caller's output is untouched";
}

TEST(ApiDirectory, CredentialChecksBeforeSending)
{
    PeerSession s;
    const char cred[] = "pw";
    EXPECT_EQ(79487u, ol_DirectorySearch(s.ba, 0, kAnn, 0, cred, "", 0, "", kNone, 0, 0, 0, "", nullptr, nullptr,
                                         nullptr));
    EXPECT_EQ(79487u, ol_DirectoryEntryGetByXItemId(s.ba, 0, kAnn, 0, cred, kNone, "", nullptr));
    EXPECT_EQ(79487u, ol_xItemIdModifyForDirectoryId(s.ba, 0, 0, kAnn, 0, cred, 0, nullptr, kAnn));
    EXPECT_EQ(79488u, ol_xItemIdModifyForDirectoryId(s.ba, 0, 0, kAnn, 2, cred, 0, "id", kAnn));
    OVIAPI_Item rec;
    memset(&rec, 0, sizeof rec);
    EXPECT_EQ(79488u, ol_ItemModifyInDirectory(s.ba, 0, 0, kAnn, 2, cred, rec, 0, "id", nullptr, nullptr));
    EXPECT_TRUE(s.peer.Requests().empty());
    EXPECT_EQ(79391u, ol_ItemGetById(nullptr, 0, kAnn, &rec));

    BaseAccess none;
    memset(&none, 0, sizeof none);
    EXPECT_EQ(79456u, xItemIdGetByUserId(&none, 0, "ann", nullptr));
    none.UseLst = 1;
    EXPECT_EQ(78449u, xItemIdGetByUserId(&none, 0, "ann", nullptr));
}

TEST(ApiDirectory, ModifyCallsBytes)
{
    PeerSession s;
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, ol_xItemIdModifyForDirectoryId(s.ba, 1, 2, kAnn, 2, "pw", 3, "dn1", {9, 12}));
    EXPECT_EQ(489u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Be32(2) + Hex("0005 000C") + Be32(2) + Raw("pw") + Be32(3) + Raw("dn1") + Hex("0009 000C")),
              HexOf(s.Last().data));

    OVIAPI_Item rec;
    memset(&rec, 0, sizeof rec);
    rec.ItemKey = kAnn;
    s.peer.Reply(Be32(0) + Be32(4) + Raw("dn42"));
    void *dn = nullptr;
    U32 len = 0;
    EXPECT_EQ(0u, ol_ItemModifyInDirectory(s.ba, 0, 0, kAnn, 0, nullptr, rec, 0, nullptr, &dn, &len));
    EXPECT_EQ(490u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be32(0) + Hex("0005 000C") + Be32(0) + Packed(256, &rec) + Be32(0)),
              HexOf(s.Last().data));
    ASSERT_EQ(4u, len);
    EXPECT_EQ(0, memcmp("dn42", dn, 4));
    free(dn);
}

TEST(ApiDirectory, EntryOfAnItem)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + EntryBytes(kAnn, "Ann", "uid=ann", "S"));
    DirectoryEntry e;
    memset(&e, 0x5A, sizeof e);   /* pointers set to null first */
    EXPECT_EQ(0u, ol_DirectoryEntryGetByXItemId(s.ba, 0, kAnn, 0, nullptr, kNone, "q", &e));
    EXPECT_EQ(492u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Hex("0005 000C") + Be32(0) + Hex("0000 0000") + Text("q")), HexOf(s.Last().data));
    EXPECT_STREQ("Ann", e.Text1);
    DirectoryEntryContentsFree(&e);
    EXPECT_EQ(nullptr, e.Text1);
    s.peer.Reply(Be32(0) + EntryBytes(kAnn, "Ann", "uid=ann", "S"));
    EXPECT_EQ(0u, ol_DirectoryEntryGetByXItemId(s.ba, 0, kAnn, 0, nullptr, kNone, "q", nullptr));
}

TEST(ApiDirectory, ItemEnumAndSelect)
{
    PeerSession s;
    OVIAPI_Item a, b;
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    a.ItemKey = kAnn;
    b.ItemKey = {6, 12};
    s.peer.Reply(Be32(0) + Hex("01") + Be32(2) + Be32(1) + Packed(256, &a) + Packed(256, &b) + Hex("0007 000C"));
    HLIST items = nullptr, ids = nullptr;
    U8 more = 0;
    ASSERT_EQ(0u, ol_ItemEnum(s.ba, 1, 0, 1024, 50, &items, &ids, &more));
    EXPECT_EQ(497u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Be32(0) + Be32(1024) + Be32(50)), HexOf(s.Last().data));
    EXPECT_EQ(1, more);
    OVIAPI_xItemId id;
    OVIAPI_Item rec;
    ASSERT_EQ(0u, MV_ListGetFirst(items, &id, &rec));
    EXPECT_EQ(5, id.ItemId);
    ASSERT_EQ(0u, MV_ListGetFirst(ids, &id, nullptr));
    EXPECT_EQ(7, id.ItemId);
    MV_ListDestroy(&items);
    MV_ListDestroy(&ids);
    /* no list outputs: the records are still read and then dropped */
    s.peer.Reply(Be32(0) + Hex("00") + Be32(1) + Be32(0) + Packed(256, &a));
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, ol_ItemEnum(s.ba, 2, 0, 1024, 50, nullptr, nullptr, nullptr));
    EXPECT_EQ(0u, SetDeleteById(s.ba, 0, 1024));

    s.peer.Reply(Be32(0) + Be32(1025) + Be32(3) + Hex("00") + Be32(1) + Hex("0005 000C"));
    U32 set = 0, word = 0;
    ASSERT_EQ(0u, ol_ItemSelectByNodeId(s.ba, 0, 12, 1, 2, 3, &set, &word, &more, &ids));
    EXPECT_EQ(498u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(12) + Be32(1) + Be32(2) + Be32(3)), HexOf(s.Last().data));
    EXPECT_EQ(1025u, set);
    EXPECT_EQ(3u, word);
    MV_ListDestroy(&ids);
}

TEST(ApiDirectory, ItemReadWriteAndUserId)
{
    PeerSession s;
    OVIAPI_Item a;
    memset(&a, 0, sizeof a);
    a.ItemKey = kAnn;
    strcpy(a.ResourceName, "R");
    s.peer.Reply(Be32(0) + Packed(256, &a));
    OVIAPI_Item out;
    memset(&out, 0, sizeof out);
    EXPECT_EQ(0u, ol_ItemGetById(s.ba, 0x80000000u, kAnn, &out));
    EXPECT_EQ(Hex("80000000 0005 000C"), s.Last().data);
    EXPECT_STREQ("R", out.ResourceName);
    s.peer.ReplyResult(0);
    EXPECT_EQ(0u, ol_ItemUpdateById(s.ba, 0, a));
    EXPECT_EQ(500u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Packed(256, &a)), HexOf(s.Last().data));
    s.peer.Reply(Be32(0) + Hex("0005 000C"));
    OVIAPI_xItemId id = kNone;
    EXPECT_EQ(0u, xItemIdGetByUserId(s.ba, 0, "ann", &id));
    EXPECT_EQ(530u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Text("ann")), HexOf(s.Last().data));
    EXPECT_EQ(5, id.ItemId);
}

static OVIAPI_ShellId Shell(const char *node, const char *mail)
{
    OVIAPI_ShellId s;
    memset(&s, 0, sizeof s);
    strcpy(s.NodeId, node);
    strcpy(s.MailId, mail);
    return s;
}

TEST(ApiSynchKeys, KeyBytes)
{
    const struct { const char *name; const char *node, *mail; Bytes key; } cases[] = {
        {"short node padded", "ABC", "x", Raw("ABC") + Bytes(13, 0x16) + Raw("x")},
        {"N1 and ann", "N1", "ann", Hex("4E31 16161616161616161616161616 16 616E6E")},
        {"sixteen characters: no padding", "0123456789ABCDEF", "m", Raw("0123456789ABCDEFm")},
    };
    for (const auto &c : cases) {
        OVIAPI_ShellId shell = Shell(c.node, c.mail), back;
        OVIAPI_SynchKey key;
        ASSERT_EQ(0u, SynchKeyFromShellId(&key, &shell)) << c.name;
        Bytes want = c.key;
        want.resize(33, 0);
        EXPECT_EQ(HexOf(want), HexOf(Bytes(key.str, key.str + 33))) << c.name;
        ASSERT_EQ(0u, ShellIdFromSynchKey(&back, &key)) << c.name;
        EXPECT_STREQ(c.node, back.NodeId) << c.name;
        EXPECT_STREQ(c.mail, back.MailId) << c.name;
    }
}

TEST(ApiSynchKeys, SplitsAndRefusals)
{
    OVIAPI_SynchKey key;
    OVIAPI_ShellId shell;
    memset(&key, 0, sizeof key);
    memcpy(key.str, "0123456789ABCDEFabcdefghijklmnop", 32);
    ASSERT_EQ(0u, ShellIdFromSynchKey(&shell, &key));
    EXPECT_STREQ("0123456789ABCDEF", shell.NodeId);
    EXPECT_STREQ("abcdefghijklmnop", shell.MailId);

    memset(&key, 0, sizeof key);
    strcpy(key.str, "N\x16\x16\x16mail");
    ASSERT_EQ(0u, ShellIdFromSynchKey(&shell, &key));
    EXPECT_STREQ("N", shell.NodeId);
    EXPECT_STREQ("mail", shell.MailId) << "the mail id starts after the run of 0x16";

    OVIAPI_ShellId before = Shell("keep", "me");
    shell = before;
    memset(key.str, 'k', sizeof key.str);   /* no NUL at all */
    EXPECT_EQ(1u, ShellIdFromSynchKey(&shell, &key));
    EXPECT_EQ(0, memcmp(&before, &shell, sizeof shell));
    memset(&key, 0, sizeof key);
    memcpy(key.str, "ABCDEFGHIJKLMNOPQR\x16m", 20);   /* node part of 18 characters */
    EXPECT_EQ(1u, ShellIdFromSynchKey(&shell, &key));
    EXPECT_EQ(0, memcmp(&before, &shell, sizeof shell));

    OVIAPI_ShellId bad;
    memset(&bad, 'n', sizeof bad);
    OVIAPI_SynchKey untouched;
    memset(&untouched, 7, sizeof untouched);
    OVIAPI_SynchKey k2 = untouched;
    EXPECT_EQ(1u, SynchKeyFromShellId(&k2, &bad));
    EXPECT_EQ(0, memcmp(&untouched, &k2, sizeof k2));
    EXPECT_EQ(1u, SynchKeyFromShellId(nullptr, &before));
    EXPECT_EQ(1u, ShellIdFromSynchKey(nullptr, &key));
}

TEST(ApiSynchKeys, ServerCalls)
{
    OVIAPI_ShellId shell = Shell("N1", "ann");
    OVIAPI_SynchKey key;
    SynchKeyFromShellId(&key, &shell);
    const Bytes k = Bytes(key.str, key.str + 33);
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    item.ItemKey = kAnn;
    const struct { const char *name; std::function<ERRCODE(BaseAccess *)> call; U32 code; Bytes sent; Bytes reply; } cases[] = {
        {"key of an item", [&](BaseAccess *b) { OVIAPI_SynchKey out; return SynchKeyForxItemIdGet(b, 0, &kAnn, &out); },
         385, Be32(0) + Hex("0005 000C"), Be32(0) + k},
        {"add", [&](BaseAccess *b) { return SynchKeyForxItemIdAdd(b, 1, &kAnn, &key); }, 386,
         Be32(1) + Hex("0005 000C") + k, Be32(0)},
        {"change", [&](BaseAccess *b) { return SynchKeyForxItemIdMod(b, 0, &kAnn, &key); }, 387,
         Be32(0) + Hex("0005 000C") + k, Be32(0)},
        {"delete", [&](BaseAccess *b) { return SynchKeyForxItemIdDel(b, 0, &kAnn); }, 388, Be32(0) + Hex("0005 000C"),
         Be32(0)},
        {"item of a key", [&](BaseAccess *b) { OVIAPI_xItemId id; return XItemIdForSynchKeyGet(b, 0, &key, &id); },
         389, Be32(0) + k, Be32(0) + Hex("0005 000C")},
        {"item read", [&](BaseAccess *b) { OVIAPI_Item out; return SynchronizeItemGet(b, 0, &key, &out, 7); }, 390,
         Be32(0) + k + Be32(7), Be32(0) + Packed(256, &item)},
        {"item add", [&](BaseAccess *b) { return SynchronizeItemAdd(b, 0, &key, 8); }, 391, Be32(0) + k + Be32(8),
         Be32(0)},
        {"item change", [&](BaseAccess *b) { return SynchronizeItemMod(b, 0, &key, &item, 9); }, 392,
         Be32(0) + k + Packed(256, &item) + Be32(9), Be32(0)},
        {"item delete", [&](BaseAccess *b) { return SynchronizeItemDel(b, 0, &key, 10); }, 393, Be32(0) + k + Be32(10),
         Be32(0)},
    };
    for (const auto &c : cases) {
        PeerSession s;
        s.peer.Reply(c.reply);
        EXPECT_EQ(0u, c.call(s.ba)) << c.name;
        EXPECT_EQ(c.code, s.Last().code) << c.name;
        EXPECT_EQ(HexOf(c.sent), HexOf(s.Last().data)) << c.name;
    }
    PeerSession s;
    s.peer.ReplyResult(78455);
    OVIAPI_SynchKey out;
    EXPECT_EQ(78455u, SynchKeyForxItemIdGet(s.ba, 0, &kAnn, &out)) << "the item has no key";
    BaseAccess local;
    memset(&local, 0, sizeof local);
    local.UseLst = 1;
    EXPECT_EQ(71174u, SynchKeyForxItemIdDel(&local, 0, &kAnn)) << "no transaction handle: the transport's code";
}

}  // namespace dir_tests
