/* Field holders: value and holder lists, and the requests 504 to 513 as
** bytes through the scripted peer. */
#include "apipeer.h"

#include "apifield.h"
#include "oviapi2.h"

namespace abfield_tests {

namespace {

const OVIAPI_xAddressBookId kBook = {4097, 12};
const Bytes kBookWire = Hex("00 00 10 01 00 0c");
const OVIAPI_xFHId kEntry = {12, 0, 77, 3};
const Bytes kEntryWire = Hex("00 0c 00 00 00 4d 00 00 00 03");

/* A value of a reply: name, structure id, the packed value. */
Bytes Value(const char *name, U32 sid, const Bytes &packed) { return Text(name) + Be32(sid) + packed; }

}  // namespace

TEST(ApiFieldLists, ValueListKeepsOneValuePerName)
{
    HLIST list = nullptr;
    ASSERT_EQ(0u, FieldHolderValListCreate(&list));
    U32 a = 1, b = 2;
    EXPECT_EQ(0u, FieldHolderValListAddVal(list, "NOTE", 288, &a, 4));
    EXPECT_NE(0u, FieldHolderValListAddVal(list, "NOTE", 288, &b, 4));
    EXPECT_EQ(0u, FieldHolderValListAddVal(list, nullptr, 288, nullptr, 0)) << "a null name: the empty key";
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    EXPECT_EQ(2u, n);
    ValStruct v;
    ASSERT_EQ(0u, FieldHolderValListGetByName(list, &v, "NOTE"));
    EXPECT_EQ(1u, *(U32 *)v.Val);
    EXPECT_STREQ("NOTE", v.FieldName);
    EXPECT_EQ(78360u, FieldHolderValListGetFirst(list, nullptr, nullptr));
    EXPECT_EQ(79497u, FieldHolderValListGetNext(list, nullptr, nullptr));
    EXPECT_EQ(79497u, FieldHolderValListGetFirst(nullptr, nullptr, &v));
    char name[FH_NAME_SIZE];
    ASSERT_EQ(0u, FieldHolderValListGetFirst(list, name, &v));
    ASSERT_EQ(0u, FieldHolderValListGetNext(list, name, &v));
    EXPECT_EQ(nullptr, v.FieldName);
    EXPECT_EQ(nullptr, v.Val);
    EXPECT_EQ(86048u, FieldHolderValListGetNext(list, name, &v));
    EXPECT_EQ(79497u, FieldHolderValListAddVal(nullptr, "X", 1, "x", 1));
    EXPECT_EQ(0u, FieldHolderValListDestroy(&list));
    EXPECT_EQ(nullptr, list);
    EXPECT_EQ(79496u, FieldHolderValListDestroy(nullptr));
}

TEST(ApiFieldLists, HolderListsOwnTheirValueLists)
{
    HLIST holders = nullptr;
    ASSERT_EQ(0u, FieldHolderListCreate(&holders));
    FHStruct h;
    EXPECT_EQ(0u, FieldHolderListDestroy(&holders)) << "empty";
    ASSERT_EQ(0u, FieldHolderListCreate(&holders));
    for (U32 i = 1; i <= 2; i++) {
        memset(&h, 0, sizeof h);
        FieldHolderIdxSet(&h.xFHId, 12, i, 0);
        ASSERT_EQ(0u, FieldHolderValListCreate(&h.ValList));
        ASSERT_EQ(0u, FieldHolderValListAddVal(h.ValList, "LASTNAME", 1, "Lee", 3));
        ASSERT_EQ(0u, MV_ListAddLast(holders, &h.xFHId, &h));
    }
    ASSERT_EQ(0u, FieldHolderListGetFirst(holders, &h));
    EXPECT_EQ(1u, h.xFHId.HolderNumber);
    ASSERT_EQ(0u, FieldHolderListGetNext(holders, &h));
    EXPECT_EQ(2u, h.xFHId.HolderNumber);
    EXPECT_EQ(86048u, FieldHolderListGetNext(holders, &h));
    EXPECT_EQ(79500u, FieldHolderListGetFirst(holders, nullptr));
    EXPECT_EQ(79497u, FieldHolderListGetFirst(nullptr, &h));
    EXPECT_TRUE(FieldHolderIsVirtual(&h));
    FieldHolderIdxSet(&h.xFHId2, 1, 1, 1);
    EXPECT_FALSE(FieldHolderIsVirtual(&h));
    FieldHolderIdxSetNull(&h.xFHId2);
    EXPECT_TRUE(FieldHolderIdxIsNull(h.xFHId2));
    EXPECT_EQ(0u, FieldHolderListDestroy(&holders)) << "each value list freed once (the sanitizer watches)";
    EXPECT_EQ(nullptr, holders);
}

TEST(ApiFieldCalls, CreateAndItsRefusals)
{
    PeerSession s;
    s.ba->UseLst = 1;   /* field holders always go to the server */
    s.peer.Reply(Be32(0) + kEntryWire);
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    ASSERT_EQ(0u, FieldHolderCreate(s.ba, 5, 1, &kBook, 1, &id));
    EXPECT_EQ(504u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(5) + Be16(1) + kBookWire + Be16(1)), HexOf(s.Last().data));
    EXPECT_EQ(0, FieldHolderIdxCmp(&id, &kEntry));

    s.peer.ReplyResult(78341);
    OVIAPI_xFHId kept = kEntry;
    EXPECT_EQ(78341u, FieldHolderCreate(s.ba, 0, 1, &kBook, 1, &kept));
    EXPECT_EQ(0, FieldHolderIdxCmp(&kept, &kEntry)) << "copied out only on result 0";

    size_t before = s.peer.Requests().size();
    EXPECT_EQ(78564u, FieldHolderCreate(s.ba, 0, 2, &kBook, 1, &id));
    EXPECT_EQ(79499u, FieldHolderCreate(s.ba, 0, 1, nullptr, 1, &id));
    EXPECT_EQ(79500u, FieldHolderCreate(s.ba, 0, 1, &kBook, 1, nullptr));
    EXPECT_EQ(78339u, FieldHolderCreate(nullptr, 0, 1, &kBook, 1, &id));
    EXPECT_EQ(78449u, FieldHolderLinkToParent(s.ba, 0, 1));
    EXPECT_EQ(before, s.peer.Requests().size()) << "nothing sent";
}

TEST(ApiFieldCalls, UpdateSendsTextAndValuesInListOrder)
{
    PeerSession s;
    s.peer.ReplyResult(0);
    s.peer.ReplyResult(0);
    HLIST values = nullptr;
    ASSERT_EQ(0u, FieldHolderValListCreate(&values));
    ASSERT_EQ(0u, FieldHolderUpdate(s.ba, 0, 1, kEntry, "LASTNAME=\"Lee\" ", values));
    EXPECT_EQ(509u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + kEntryWire + Text("LASTNAME=\"Lee\" ") + Be32(0)), HexOf(s.Last().data));

    OVIAPI_Date birthday = {17, 4, 1970};
    U32 note = 0x0A0B0C0D, history = 9;
    ASSERT_EQ(0u, FieldHolderValListAddVal(values, "DATE[QUAL_DATE_BIRTHDAY]", 323, &birthday, 4));
    ASSERT_EQ(0u, FieldHolderValListAddVal(values, "NOTE", 288, &note, 4));
    ASSERT_EQ(0u, FieldHolderValListAddVal(values, "HISTORY", 288, &history, 4));
    const char *text = "DATE[QUAL_DATE_BIRTHDAY]=$b NOTE=$b HISTORY=$b ";
    ASSERT_EQ(0u, FieldHolderUpdate(s.ba, 0, 1, kEntry, text, values));
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + kEntryWire + Text(text) + Be32(3) + Be32(323) + Hex("11 04 07 b2") +
                    Be32(288) + Be32(note) + Be32(288) + Be32(9)),
              HexOf(s.Last().data));
    FieldHolderValListDestroy(&values);
}

TEST(ApiFieldCalls, SelectByParent)
{
    PeerSession s;
    s.peer.Reply(Be32(0) + Be32(1030) + Be32(4) + Hex("01"));
    HLIST values = nullptr;
    ASSERT_EQ(0u, FieldHolderValListCreate(&values));
    U16 rel = 2;
    ASSERT_EQ(0u, FieldHolderValListAddVal(values, "RELATIONSHIPTYPE", 324, &rel, 2));
    U32 set = 0, count = 0;
    U8 more = 0;
    ASSERT_EQ(0u, FieldHolderSelectByParentId(s.ba, 0, 0, 6, 1, &kBook, 1, "RELATIONSHIPTYPE=$b ", values, 50, 0, 0,
                                              &set, &count, &more));
    EXPECT_EQ(505u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be32(0) + Be32(6) + Be16(1) + kBookWire + Be16(1) + Text("RELATIONSHIPTYPE=$b ") +
                    Be32(50) + Be32(1) + Be32(324) + Be16(2)),
              HexOf(s.Last().data));
    EXPECT_EQ(1030u, set);
    EXPECT_EQ(4u, count);
    EXPECT_EQ(1, more);
    EXPECT_EQ(79455u, FieldHolderSelectByParentId(s.ba, 0, 0, 6, 1, &kBook, 1, "", values, 50, 0, 0, nullptr,
                                                  &count, &more));
    EXPECT_EQ(79499u, FieldHolderSelectByParentId(s.ba, 0, 0, 6, 1, nullptr, 1, "", values, 50, 0, 0, &set,
                                                  &count, &more));
    FieldHolderValListDestroy(&values);
}

TEST(ApiFieldCalls, GetByIdReadsTextAndBinaryValues)
{
    PeerSession s;
    FHStruct head;
    memset(&head, 0, sizeof head);
    head.ParentType = 1;
    head.ParentId[0] = 4097;
    head.HolderType = 1;
    head.xFHId = kEntry;
    Bytes headWire = Be16(1) + Be32(4097) + Be32(0) + Be32(0) + Be32(0) + Be16(1) + kEntryWire + Hex("00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(HexOf(headWire), HexOf(Packed(320, &head)));
    s.peer.Reply(Be32(0) + headWire + Be32(42) + Be32(2) + Value("LASTNAME", 1, Text("Smith")) +
                 Value("DATE[QUAL_DATE_BIRTHDAY]", 323, Hex("11 04 07 b2")));
    FHStruct got;
    memset(&got, 0, sizeof got);
    ASSERT_EQ(0u, FieldHolderGetById(s.ba, 0, 8, 1, kEntry, &got));
    EXPECT_EQ(506u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be32(8) + Be16(1) + kEntryWire), HexOf(s.Last().data));
    EXPECT_EQ(42u, got.Extra);
    EXPECT_EQ(4097u, got.ParentId[0]);
    EXPECT_TRUE(FieldHolderIsVirtual(&got));
    ValStruct v;
    char name[FH_NAME_SIZE];
    ASSERT_EQ(0u, FieldHolderValListGetFirst(got.ValList, name, &v));
    EXPECT_STREQ("LASTNAME", name);
    EXPECT_EQ(1u, v.StructId);
    EXPECT_STREQ("Smith", (const char *)v.Val);
    EXPECT_EQ(5u, v.Length);
    ASSERT_EQ(0u, FieldHolderValListGetNext(got.ValList, name, &v));
    EXPECT_EQ(323u, v.StructId);
    EXPECT_EQ(4u, v.Length);
    OVIAPI_Date d = *(OVIAPI_Date *)v.Val;
    EXPECT_EQ(17, d.Day);
    EXPECT_EQ(1970, d.Year);
    FieldHolderValListDestroy(&got.ValList);

    /* a reply that breaks off inside its values leaves the connection usable */
    s.peer.Reply(Be32(0) + headWire + Be32(0) + Be32(2) + Value("LASTNAME", 1, Text("Smith")) + Text("DATE"));
    s.peer.ReplyResult(0);
    memset(&got, 0, sizeof got);
    EXPECT_NE(0u, FieldHolderGetById(s.ba, 0, 0, 1, kEntry, &got));
    EXPECT_EQ(nullptr, got.ValList);
    EXPECT_EQ(0u, FieldHolderClear(s.ba, 0, 1, kEntry));
    EXPECT_EQ(512u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + kEntryWire), HexOf(s.Last().data));
    EXPECT_EQ(79500u, FieldHolderGetById(s.ba, 0, 0, 1, kEntry, nullptr));
}

TEST(ApiFieldCalls, EnumerationOfHolders)
{
    PeerSession s;
    OVIAPI_xFHId second = {12, 0, 78, 1};
    s.peer.Reply(Be32(0) + Be32(2) + kEntryWire + Be32(2) + Value("BOOKMARK", 325, Be16(3)) +
                 Value("LASTNAME", 1, Text("Lee")) + Packed(321, &second) + Be32(0) + Hex("01"));
    HLIST list = nullptr;
    U8 more = 0;
    ASSERT_EQ(0u, FieldHolderEnum(s.ba, 1, 0, 0, 0, 25, 1030, 0, &list, &more));
    EXPECT_EQ(507u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(1) + Be32(0) + Be32(1030) + Be32(0) + Be32(25)), HexOf(s.Last().data));
    EXPECT_EQ(1, more);
    FHStruct h;
    ASSERT_EQ(0u, FieldHolderListGet(list, &h, &kEntry));
    ValStruct v;
    ASSERT_EQ(0u, FieldHolderValListGetByName(h.ValList, &v, "BOOKMARK"));
    EXPECT_EQ(3, *(U16 *)v.Val);
    ASSERT_EQ(0u, FieldHolderValListGetByName(h.ValList, &v, "LASTNAME"));
    EXPECT_STREQ("Lee", (const char *)v.Val) << "a text value, as in a holder read by id";
    ASSERT_EQ(0u, FieldHolderListGet(list, &h, &second));
    U32 n = 9;
    MV_ListGetElemNum(h.ValList, &n);
    EXPECT_EQ(0u, n) << "a holder without values";
    FieldHolderListDestroy(&list);

    /* broken off inside the second holder: 78565, the new list is gone */
    s.peer.Reply(Be32(0) + Be32(2) + kEntryWire + Be32(0) + Hex("00 0c"));
    s.peer.ReplyResult(0);
    list = nullptr;
    EXPECT_EQ(78565u, FieldHolderEnum(s.ba, 2, 0, 0, 0, 25, 1030, 0, &list, &more));
    EXPECT_EQ(nullptr, list);
    EXPECT_EQ(0u, FieldHolderDeleteById(s.ba, 0, 1, &kEntry));
    EXPECT_EQ(510u, s.Last().code);
    EXPECT_EQ(79490u, FieldHolderEnum(s.ba, 1, 0, 0, 0, 25, 1030, 0, nullptr, &more));
}

TEST(ApiFieldCalls, DeleteByParentAndViews)
{
    PeerSession s;
    s.peer.ReplyResult(0);
    ASSERT_EQ(0u, FieldHolderDeleteByParentId(s.ba, 0, 1, &kBook));
    EXPECT_EQ(511u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be16(1) + kBookWire), HexOf(s.Last().data));
    EXPECT_EQ(78564u, FieldHolderDeleteByParentId(s.ba, 0, 3, &kBook));
    EXPECT_EQ(79499u, FieldHolderDeleteByParentId(s.ba, 0, 1, nullptr));

    s.peer.Reply(Be32(0) + Be32(66));
    U32 view = 0;
    ASSERT_EQ(0u, FieldHolderViewCreate(s.ba, 0, 0, 7, 8, &view, "LASTNAME COMPANY "));
    EXPECT_EQ(513u, s.Last().code);
    EXPECT_EQ(HexOf(Be32(0) + Be32(7) + Be32(8) + Text("LASTNAME COMPANY ")), HexOf(s.Last().data));
    EXPECT_EQ(66u, view);
    EXPECT_EQ(79506u, FieldHolderViewCreate(s.ba, 0, 0, 7, 8, nullptr, "X "));
}

}  // namespace abfield_tests
