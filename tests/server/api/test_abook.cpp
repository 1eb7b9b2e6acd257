/* Address-book calls: request bytes through the scripted peer, the book
** list and order, and the same calls off line on a real local store. */
#include "apipeer.h"
#include "abstore.h"

#include "apiabook.h"
#include "apiabentry.h"
#include "oviapi2.h"

namespace abook_tests {

namespace {

OVIAPI_AddressBook Book(const char *name)
{
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    b.Security = 1;
    strcpy(b.Name, name);
    strcpy(b.AddInfo, "info");
    strcpy(b.label1, "Birthday");
    return b;
}

}  // namespace

TEST(ApiABook, CreateSendsTheRecordAndTakesTheServersFields)
{
    PeerSession s;
    OVIAPI_AddressBook book = Book("Friends");
    s.peer.Reply(Be32(0) + Hex("00 00 10 01 00 0c") + Hex("01 2c 00 0c") + Hex("01 2d 00 0c") + Be32(123456));
    OVIAPI_xAddressBookId id = {0, 0};
    ASSERT_EQ(0u, AddressBookCreate(s.ba, 0, &id, &book));
    EXPECT_EQ(493u, s.Last().code);
    OVIAPI_AddressBook sent = Book("Friends");
    EXPECT_EQ(HexOf(Be32(0) + Packed(318, &sent)), HexOf(s.Last().data));
    EXPECT_EQ(480u + 4u, s.Last().data.size());
    EXPECT_EQ(4097u, id.ABId);
    EXPECT_EQ(12, id.NodeId);
    EXPECT_EQ(4097u, book.xABId.ABId);
    EXPECT_EQ(300, book.xCreator.ItemId);
    EXPECT_EQ(301, book.xOwner.ItemId);
    EXPECT_EQ(123456u, book.ExtraWord);
    EXPECT_STREQ("Friends", book.Name);

    /* a refusal leaves record and id as they were */
    s.peer.Reply(Be32(78345));
    OVIAPI_AddressBook before = Book("Work"), after = before;
    OVIAPI_xAddressBookId keep = {9, 9};
    EXPECT_EQ(78345u, AddressBookCreate(s.ba, 0, &keep, &after));
    EXPECT_EQ(0, memcmp(&before, &after, sizeof before));
    EXPECT_EQ(9u, keep.ABId);

    size_t sent0 = s.peer.Requests().size();
    EXPECT_EQ(79498u, AddressBookCreate(s.ba, 0, nullptr, &after));
    EXPECT_EQ(79489u, AddressBookCreate(s.ba, 0, &keep, nullptr));
    EXPECT_EQ(78339u, AddressBookCreate(nullptr, 0, &keep, &after));
    EXPECT_EQ(sent0, s.peer.Requests().size());
}

TEST(ApiABook, ReadRewriteDelete)
{
    PeerSession s;
    OVIAPI_AddressBook book = Book("Clients");
    book.xABId = {4100, 12};
    s.peer.Reply(Be32(0) + Packed(318, &book));
    s.peer.ReplyResult(0);
    s.peer.ReplyResult(78341);
    OVIAPI_xAddressBookId id = {4100, 12};
    OVIAPI_AddressBook got;
    memset(&got, 0, sizeof got);
    ASSERT_EQ(0u, AddressBookGetById(s.ba, 0, &id, &got));
    EXPECT_EQ(503u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Hex("00 00 10 04 00 0c")), HexOf(s.Last().data));
    EXPECT_STREQ("Clients", got.Name);
    EXPECT_STREQ("Birthday", got.label1);
    ASSERT_EQ(0u, AddressBookUpdate(s.ba, 0, &got));
    EXPECT_EQ(495u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Packed(318, &book)), HexOf(s.Last().data));
    EXPECT_EQ(78341u, AddressBookDeleteById(s.ba, 0, &id));
    EXPECT_EQ(494u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Hex("00 00 10 04 00 0c")), HexOf(s.Last().data));
    EXPECT_EQ(79498u, AddressBookGetById(s.ba, 0, nullptr, &got));
    EXPECT_EQ(79489u, AddressBookGetById(s.ba, 0, &id, nullptr));
    EXPECT_EQ(79489u, AddressBookUpdate(s.ba, 0, nullptr));
    EXPECT_EQ(79498u, AddressBookDeleteById(s.ba, 0, nullptr));
}

TEST(ApiABook, Select)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(1024) + Be32(3) + Hex("01"));
    U32 set = 0, count = 0;
    U8 more = 0;
    ASSERT_EQ(0u, AddressBookSelect(s.ba, 0, 12, "Fr*", 1, 8, 100, &set, &count, &more));
    EXPECT_EQ(501u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(12) + Be32(1) + Be32(8) + Be32(100) + Text("Fr*")), HexOf(s.Last().data));
    EXPECT_EQ(1024u, set);
    EXPECT_EQ(3u, count);
    EXPECT_EQ(1, more);

    s.peer.Reply(Be32(78341));
    set = count = 7;
    EXPECT_EQ(78341u, AddressBookSelect(s.ba, 0, 12, "X", 0, 0, 1, &set, &count, nullptr));
    EXPECT_EQ(7u, set) << "outputs only on success";

    LogCapture log;
    size_t sent = s.peer.Requests().size();
    EXPECT_EQ(78344u, AddressBookSelect(s.ba, 0, 12, "", 0, 0, 1, &set, &count, &more));
    EXPECT_EQ(78344u, AddressBookSelect(s.ba, 0, 12, nullptr, 0, 0, 1, &set, &count, &more));
    EXPECT_EQ(78340u, AddressBookSelect(s.ba, 0, 12, std::string(80, 'a').c_str(), 0, 0, 1, &set, &count, &more));
    EXPECT_EQ(sent, s.peer.Requests().size());
    EXPECT_EQ(0, log.Count("78344")) << "the empty pattern is not logged";
}

TEST(ApiABook, EnumerationFillsOrDropsItsList)
{
    PeerSession s;
    OVIAPI_AddressBook a = Book("A"), b = Book("B");
    a.xABId = {4097, 12};
    b.xABId = {4098, 12};
    s.peer.Reply(Be32(0) + Be32(2) + Packed(318, &a) + Packed(318, &b) + Hex("00"));
    HLIST list = nullptr;
    U8 more = 9;
    ASSERT_EQ(0u, AddressBookEnum(s.ba, 1, 0, 1024, 50, &list, &more));
    EXPECT_EQ(502u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Be32(0) + Be32(1024) + Be32(50)), HexOf(s.Last().data));
    EXPECT_EQ(0, more);
    OVIAPI_AddressBook got;
    ASSERT_EQ(0u, MV_ListGet(list, &b.xABId, &got));
    EXPECT_STREQ("B", got.Name);
    EXPECT_EQ(0u, AddressBookListValidate(list));
    AddressBookListDestroy(&list);

    /* cut after the first record: the list made here is destroyed again */
    s.peer.Reply(Be32(0) + Be32(2) + Packed(318, &a));
    s.peer.ReplyResult(0);
    list = nullptr;
    EXPECT_NE(0u, AddressBookEnum(s.ba, 2, 0, 1024, 50, &list, &more));
    EXPECT_EQ(nullptr, list);
    EXPECT_EQ(0u, SetDeleteById(s.ba, 0, 1024)) << "the connection carries the next request";

    /* a caller's list of another kind is refused before anything is sent */
    HLIST other = nullptr;
    ASSERT_EQ(0u, MV_ListCreate(&other, 12, 484, MV_LIST_PLAIN, nullptr, nullptr));
    size_t sent = s.peer.Requests().size();
    EXPECT_EQ(78563u, AddressBookEnum(s.ba, 1, 0, 1024, 50, &other, &more));
    EXPECT_EQ(sent, s.peer.Requests().size());
    MV_ListDestroy(&other);
}

TEST(ApiABook, IdentifierAndRecordOrder)
{
    OVIAPI_xAddressBookId a, b;
    AddressBookIdxSet(&a, 1, 9);
    AddressBookIdxSet(&b, 2, 1);
    EXPECT_LT(AddressBookIdxCmp(&a, &b), 0) << "node before number";
    EXPECT_GT(AddressBookIdxCmp(&b, &a), 0);
    AddressBookIdxSetNull(&a);
    EXPECT_TRUE(AddressBookIdxIsNull(&a));
    EXPECT_FALSE(AddressBookIdxIsNull(&b));

    OVIAPI_AddressBook x = Book("Same"), y = Book("Same");
    y.xCreator = {999, 3};
    strcpy(y.label2, "other");
    EXPECT_EQ(0, AddressBookCmp(&x, &y)) << "creator and labels are not compared";
    y.xOwner = {1, 1};
    EXPECT_NE(0, AddressBookCmp(&x, &y));
    y = x;
    strcpy(y.Name, "Samf");
    EXPECT_LT(AddressBookCmp(&x, &y), 0);

    struct Case {
        U32 mode, flags, security;
        int valid;
    } cases[] = {{1, 0, 0, 1}, {2, 0x100, 3, 1}, {0, 0, 0, 0}, {3, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 4, 0}};
    for (const Case &c : cases) {
        OVIAPI_AddressBook r = Book("v");
        r.Flags = c.flags;
        r.Security = c.security;
        EXPECT_EQ(c.valid, ValidABook(&r, c.mode)) << c.mode << " " << c.flags << " " << c.security;
    }
    HLIST list = nullptr;
    ASSERT_EQ(0u, AddressBookListCreate(&list));
    EXPECT_EQ(79489u, AddressBookListAddTo(list, nullptr));
    EXPECT_EQ(79489u, AddressBookListAddLast(list, nullptr));
    EXPECT_EQ(0u, AddressBookListAddLast(list, &x));
    AddressBookListDestroy(&list);
}

TEST(ApiABook, OffLineThroughTheLocalStore)
{
    abtest::LocalBook store;
    OVIAPI_AddressBook book = Book("Family");
    OVIAPI_xAddressBookId id = {0, 0};
    ASSERT_EQ(0u, AddressBookCreate(store.ba, 0, &id, &book));
    EXPECT_EQ(12, id.NodeId);
    OVIAPI_AddressBook got;
    ASSERT_EQ(0u, AddressBookGetById(store.ba, 0, &id, &got));
    EXPECT_STREQ("Family", got.Name);
    strcpy(got.AddInfo, "changed");
    ASSERT_EQ(0u, AddressBookUpdate(store.ba, 0, &got));
    U32 set = 0, count = 0;
    U8 more = 0;
    ASSERT_EQ(0u, AddressBookSelect(store.ba, 0, 12, "", 0, 0, 0xFFFFFFFFu, &set, &count, &more))
        << "off line an empty pattern matches every book";
    EXPECT_EQ(1u, count);
    HLIST list = nullptr;
    ASSERT_EQ(0u, AddressBookEnum(store.ba, 1, 0, set, 10, &list, &more));
    ASSERT_EQ(0u, MV_ListGet(list, &id, &got));
    EXPECT_STREQ("changed", got.AddInfo);
    MV_ListDestroy(&list);
    EXPECT_EQ(0u, SetDeleteById(store.ba, 0, set));
    EXPECT_EQ(78340u, AddressBookCreate(store.ba, 1, &id, &book)) << "options must be 0";
    ASSERT_EQ(0u, AddressBookDeleteById(store.ba, 0, &id));
    EXPECT_NE(0u, AddressBookGetById(store.ba, 0, &id, &got));
}

/* Failed transport steps are logged under the call's own texts; the
** server's refusals are not. */
TEST(ApiABook, FailuresAreLoggedByStep)
{
    LogCapture log;
    PeerSession s;
    OVIAPI_AddressBook book = Book("Log");
    s.peer.ErrorReply();
    EXPECT_NE(0u, AddressBookUpdate(s.ba, 0, &book));
    EXPECT_EQ(1, log.Count("do_AddressBookUpdate: GetTrResponseVarg"));
    s.peer.ReplyResult(78341);
    EXPECT_EQ(78341u, AddressBookUpdate(s.ba, 0, &book));
    EXPECT_EQ(0, log.Count("78341")) << "a refusal is not logged";
    s.peer.ErrorReply();
    HLIST list = nullptr;
    EXPECT_NE(0u, AddressBookEnum(s.ba, 1, 0, 1024, 5, &list, nullptr));
    EXPECT_EQ(1, log.Count("do_AddressBookEnum: GetTrResponse"));
    EXPECT_EQ(nullptr, list);

    VRX_Extstr buf;
    ASSERT_EQ(0u, VRX_ExtstrInit(&buf, 0));
    EXPECT_EQ(79492u, x400FmtToSearchStr("S", &buf));
    EXPECT_EQ(79492u, x400FmtToSearchStr("Q=1", &buf));
    VRX_ExtstrFree(&buf);
    EXPECT_EQ(1, log.Count("x400FmtToSearchStr: invalid X400 selection filter"));
    EXPECT_EQ(1, log.Count("x400FmtToSearchStr: addToSearchStr"));
    EXPECT_EQ(78449u, ABEntrySelectFromSet(s.ba));
    EXPECT_EQ(1, log.Count("ABEntrySelectFromSet: call not supported."));
    ValStruct v = {(char *)"NICKNAME", 1, (void *)"x", 1};
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    EXPECT_EQ(79493u, valStructToAbEntryField(&v, &e));
    EXPECT_EQ(1, log.Count("valStructToAbEntryField: GetIndexOfAddressBookEntryTag"));
}

}  // namespace abook_tests
