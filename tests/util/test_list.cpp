// Generic lists: creation, flags, adding at head and tail, sorted and unique
// lists, lists without data, text ids and data, look-up, deletion, changes,
// and the result codes of the error paths.
#include <gtest/gtest.h>

#include <functional>

#include "test_list_support.h"

namespace list_tests {

using namespace listtest;

namespace {

TEST(ListCreate, IdSizeZeroRefusedWithNullHandle)
{
    HLIST h = reinterpret_cast<HLIST>(&h);   // anything but null
    EXPECT_EQ(MV_LIST_ECREATE_IDSIZE, MV_ListCreate(&h, 0, 4, 0, nullptr, nullptr));
    EXPECT_EQ(nullptr, h);
}

TEST(ListCreate, DataSizeZeroMeansNoData)
{
    Owned l(Make(4, 0, MV_LIST_PLAIN));
    U32 flags = 0;
    EXPECT_EQ(MV_OK, MV_ListGetFlags(l, &flags));
    EXPECT_EQ(MV_LIST_PLAIN | MV_LIST_NODATA, flags);
    EXPECT_TRUE(MV_ListFlagDetect(l, MV_LIST_NODATA | MV_LIST_PLAIN, nullptr));
    EXPECT_FALSE(MV_ListFlagDetect(l, MV_LIST_SORTED, nullptr));
}

TEST(ListCreate, DefaultCompareFunctionsFollowTextFlags)
{
    Owned text(Make(8, 8, MV_LIST_STRING_ID | MV_LIST_STRING_DATA));
    Owned textTwin(Make(8, 8, 0, MV_MemStrnCmp, MV_MemStrnCmp));
    Owned fixed(Make(8, 8, 0));
    Owned fixedTwin(Make(8, 8, 0, MV_MemCmp, MV_MemCmp));
    EXPECT_EQ(MV_OK, MV_ListVerifyType(text, textTwin));     // flags are not compared
    EXPECT_EQ(MV_OK, MV_ListVerifyType(fixed, fixedTwin));
    EXPECT_EQ(MV_LIST_EKIND, MV_ListVerifyType(text, fixed));
    Owned otherSize(Make(8, 4, 0));
    EXPECT_EQ(MV_LIST_EKIND, MV_ListVerifyType(fixed, otherSize));
}

TEST(ListCreate, AllocationFailureLeavesNullHandle)
{
    HLIST h = reinterpret_cast<HLIST>(&h);
    MemFailAfter(0);
    EXPECT_EQ(MV_LIST_ECREATE_ALLOC, MV_ListCreate(&h, 4, 4, 0, nullptr, nullptr));
    EXPECT_EQ(nullptr, h);
}

TEST(ListCreate, DestroyClearsHandleAndRefusesTwice)
{
    HLIST h = MakeU32();
    AddIds(h, {1, 2, 3});
    EXPECT_EQ(MV_OK, MV_ListDestroy(&h));
    EXPECT_EQ(nullptr, h);
    EXPECT_EQ(MV_LIST_EDESTROY_NULL, MV_ListDestroy(&h));
    EXPECT_EQ(MV_LIST_EDESTROY_NULL, MV_ListDestroy(nullptr));
}

TEST(ListInfo, Values)
{
    Owned l(Make(6, 12, MV_LIST_UNIQUE));
    U32 v = 99;
    EXPECT_EQ(MV_OK, MV_ListGetElemNum(l, &v));  EXPECT_EQ(0u, v);
    EXPECT_EQ(MV_OK, MV_ListGetDataSize(l, &v)); EXPECT_EQ(12u, v);
    EXPECT_EQ(MV_OK, MV_ListGetIdSize(l, &v));   EXPECT_EQ(6u, v);
    EXPECT_EQ(MV_OK, MV_ListGetFlags(l, &v));    EXPECT_EQ(MV_LIST_UNIQUE, v);
    char id[6] = "abcde";
    EXPECT_EQ(MV_OK, MV_ListAddTo(l, id, nullptr));
    EXPECT_EQ(MV_OK, MV_ListGetValue(l, &v, MV_LIST_VALUE_ELEMNUM)); EXPECT_EQ(1u, v);
    v = 99;
    EXPECT_EQ(MV_LIST_EINFO_NULL, MV_ListGetValue(nullptr, &v, 0));
    EXPECT_EQ(0u, v);
    ERRCODE rc = 0;
    EXPECT_FALSE(MV_ListFlagDetect(nullptr, MV_LIST_UNIQUE, &rc));
    EXPECT_EQ(MV_LIST_EINFO_NULL, rc);
}

// ---- adding ----

TEST(ListAdd, AddToInsertsAtHeadAddLastAtTail)
{
    Owned head(MakeU32());
    AddIds(head, {1, 2, 3}, false);
    EXPECT_EQ((std::vector<U32>{3, 2, 1}), Ids(head));
    Owned tail(MakeU32());
    AddIds(tail, {1, 2, 3}, true);
    EXPECT_EQ((std::vector<U32>{1, 2, 3}), Ids(tail));
    EXPECT_TRUE(Consistent(head));
    EXPECT_TRUE(Consistent(tail));
}

TEST(ListAdd, AfterAndBeforeAPoint)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    U32 p = 2, n = 20, absent = 9;
    EXPECT_EQ(MV_OK, MV_ListAddAfter(l, &p, nullptr, &n, &n));
    EXPECT_EQ((std::vector<U32>{1, 2, 20, 3}), Ids(l));
    n = 21;
    EXPECT_EQ(MV_OK, MV_ListAddBefore(l, &p, nullptr, &n, &n));
    EXPECT_EQ((std::vector<U32>{1, 21, 2, 20, 3}), Ids(l));
    n = 30;
    EXPECT_EQ(MV_OK, MV_ListAddAfter(l, &absent, nullptr, &n, &n));   // no match: tail
    n = 40;
    EXPECT_EQ(MV_OK, MV_ListAddBefore(l, &absent, nullptr, &n, &n));  // no match: head
    EXPECT_EQ((std::vector<U32>{40, 1, 21, 2, 20, 3, 30}), Ids(l));
    U32 tailPoint = 30;
    n = 50;
    EXPECT_EQ(MV_OK, MV_ListAddAfter(l, &tailPoint, nullptr, &n, &n)); // match at the tail
    EXPECT_EQ(50u, IdOf(l.rec(), l.rec()->hLast));
    EXPECT_TRUE(Consistent(l));
}

TEST(ListAdd, InsertionPointMatchedByIdAndData)
{
    Owned l(MakeU32());
    U32 id = 7, d1 = 1, d2 = 2, n = 8;
    ASSERT_EQ(MV_OK, MV_ListAddLast(l, &id, &d1));
    ASSERT_EQ(MV_OK, MV_ListAddLast(l, &id, &d2));
    EXPECT_EQ(MV_OK, MV_ListAddBefore(l, &id, &d2, &n, &n));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{7, 1}, {8, 8}, {7, 2}}), Cells(l));
}

TEST(ListAdd, SortedListInsertsInOrder)
{
    Owned l(MakeU32(MV_LIST_SORTED));
    AddIds(l, {1, 3}, false);
    U32 two = 2, d = 20;
    EXPECT_EQ(MV_OK, MV_ListAddTo(l, &two, &d));
    EXPECT_EQ((std::vector<U32>{1, 2, 3}), Ids(l));
    U32 big = 9, small = 0;
    EXPECT_EQ(MV_OK, MV_ListAddTo(l, &big, &d));
    EXPECT_EQ(MV_OK, MV_ListAddTo(l, &small, &d));
    EXPECT_EQ((std::vector<U32>{0, 1, 2, 3, 9}), Ids(l));
    EXPECT_TRUE(Consistent(l));
}

TEST(ListAdd, SortedEqualIdsOrderedByDataNewEqualCellInFront)
{
    Owned l(MakeU32(MV_LIST_SORTED));
    U32 id = 5, d9 = 9, d3 = 3;
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &id, &d9));
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &id, &d3));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{5, 3}, {5, 9}}), Cells(l));
    HLISTELE old = l.rec()->hList;
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &id, &d3));   // a cell equal to the head's
    EXPECT_NE(old, l.rec()->hList);
    EXPECT_EQ(old, l.rec()->hList->hNext);
}

TEST(ListAdd, SortedUniqueComparesIdsOnly)
{
    Owned l(MakeU32(MV_LIST_SORTED | MV_LIST_UNIQUE_SILENT));
    U32 a = 4, b = 2, d1 = 100, d2 = 1;
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &a, &d2));
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &b, &d1));
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &a, &d1));   // present: nothing added
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{2, 100}, {4, 1}}), Cells(l));
}

TEST(ListAdd, SortedWithoutDataValueComparesAsZeros)
{
    Owned l(MakeU32(MV_LIST_SORTED));
    U32 id = 3, d = 1;
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &id, &d));
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &id, nullptr));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{3, 0}, {3, 1}}), Cells(l));
}

struct UniqueCase {
    const char *name;
    MV_LISTFLAG flags;
    std::function<ERRCODE(HLIST, U32 *, U32 *)> add;
    ERRCODE expected;
    U32 count;
};
void PrintTo(const UniqueCase &c, std::ostream *os) { *os << c.name; }

class ListUnique : public ::testing::TestWithParam<UniqueCase> {};

TEST_P(ListUnique, SecondAddOfAnId)
{
    const UniqueCase &c = GetParam();
    Owned l(MakeU32(c.flags));
    U32 id = 1, d = 5, other = 6;
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &id, &d));
    EXPECT_EQ(c.expected, c.add(l, &id, &other));
    U32 n = 0;
    MV_ListGetElemNum(l, &n);
    EXPECT_EQ(c.count, n);
    U32 got = 0;
    ASSERT_EQ(MV_OK, MV_ListGet(l, &id, &got));
    if (c.count == 1) {
        EXPECT_EQ(5u, got);   // the first element is left as it was
    }
}

static ERRCODE AddTo(HLIST l, U32 *id, U32 *d) { return MV_ListAddTo(l, id, d); }
static ERRCODE AddLast(HLIST l, U32 *id, U32 *d) { return MV_ListAddLast(l, id, d); }
static ERRCODE AddAfter(HLIST l, U32 *id, U32 *d) { return MV_ListAddAfter(l, id, nullptr, id, d); }
static ERRCODE AddBefore(HLIST l, U32 *id, U32 *d) { return MV_ListAddBefore(l, id, nullptr, id, d); }

INSTANTIATE_TEST_SUITE_P(List, ListUnique, ::testing::Values(
    UniqueCase{"UniqueAddTo", MV_LIST_UNIQUE, AddTo, MV_LIST_EDUPLICATE, 1},
    UniqueCase{"UniqueAddLast", MV_LIST_UNIQUE, AddLast, MV_LIST_EDUPLICATE, 1},
    UniqueCase{"UniqueAddAfter", MV_LIST_UNIQUE, AddAfter, MV_LIST_EDUPLICATE, 1},
    UniqueCase{"UniqueAddBefore", MV_LIST_UNIQUE, AddBefore, MV_LIST_EDUPLICATE, 1},
    UniqueCase{"UniqueSorted", MV_LIST_UNIQUE | MV_LIST_SORTED, AddTo, MV_LIST_EDUPLICATE, 1},
    UniqueCase{"SilentAddTo", MV_LIST_UNIQUE_SILENT, AddTo, MV_OK, 1},
    UniqueCase{"SilentAddLast", MV_LIST_UNIQUE_SILENT, AddLast, MV_OK, 1},
    UniqueCase{"SilentSorted", MV_LIST_UNIQUE_SILENT | MV_LIST_SORTED, AddTo, MV_OK, 1},
    UniqueCase{"BothFlagsUniqueDecides", MV_LIST_UNIQUE | MV_LIST_UNIQUE_SILENT, AddTo, MV_LIST_EDUPLICATE, 1},
    UniqueCase{"NeitherFlagAddsSecond", MV_LIST_PLAIN, AddTo, MV_OK, 2},
    UniqueCase{"NeitherFlagAddLast", MV_LIST_PLAIN, AddLast, MV_OK, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- lists without data, text values ----

TEST(ListNoData, IdsOnlyDataIgnored)
{
    Owned l(Make(2, 0, MV_LIST_PLAIN));
    U16 a = 0x0102, b = 0x0304;
    U32 junk = 0xDEADBEEF;
    ASSERT_EQ(MV_OK, MV_ListAddLast(l, &a, &junk));
    ASSERT_EQ(MV_OK, MV_ListAddLast(l, &b, nullptr));
    U16 id = 0;
    U32 data = 77;
    ASSERT_EQ(MV_OK, MV_ListGetFirst(l, &id, &data));
    EXPECT_EQ(a, id);
    EXPECT_EQ(77u, data);                    // nothing written for a data-less list
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(b, id);
    // The element holds the link and the id only: the id follows the link.
    EXPECT_EQ(ls_Data(l.rec()->hList), ls_Id(l.rec(), l.rec()->hList));
    U32 n = 9;
    EXPECT_EQ(MV_OK, MV_ListMember(l, &a, nullptr, &n));
    EXPECT_EQ(1u, n);
    EXPECT_EQ(MV_OK, MV_ListDeleteFrom(l, &a, nullptr));
    EXPECT_EQ(MV_OK, MV_ListGet(l, &b, nullptr));
}

TEST(ListLayout, IdStartsAtMultipleOfFourAfterFixedData)
{
    Owned l(Make(4, 3, MV_LIST_PLAIN));
    U8 data[3] = {0xA1, 0xA2, 0xA3};
    U8 id[4] = {0x11, 0x22, 0x33, 0x44};
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, id, data));
    HLISTELE e = l.rec()->hList;
    IDPTR idp = nullptr;
    ASSERT_EQ(MV_OK, MV_ListGetIdPtr(l, e, &idp));
    const U8 *d = ls_Data(e);
    EXPECT_EQ(d + 4, idp);                   // 3 data bytes, 1 padding byte
    const U8 expected[8] = {0xA1, 0xA2, 0xA3, 0x00, 0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(0, memcmp(d, expected, 8));
}

TEST(ListLayout, TextDataUnpaddedIdFollowsTheNul)
{
    Owned l(Make(4, 8, MV_LIST_STRING_DATA));
    U8 id[4] = {0x11, 0x22, 0x33, 0x44};
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, id, "ab"));
    HLISTELE e = l.rec()->hList;
    IDPTR idp = nullptr;
    ASSERT_EQ(MV_OK, MV_ListGetIdPtr(l, e, &idp));
    EXPECT_EQ(ls_Data(e) + 3, idp);
    const U8 expected[7] = {'a', 'b', 0x00, 0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(0, memcmp(ls_Data(e), expected, 7));
}

TEST(ListText, IdsStoredAtOwnLengthAndCut)
{
    Owned l(Make(8, 0, MV_LIST_STRING_ID));
    U32 size = 0;
    EXPECT_EQ(MV_OK, MV_ListGetElemIdSize(l, &size, "ab"));
    EXPECT_EQ(3u, size);
    EXPECT_EQ(MV_OK, MV_ListGetElemIdSize(l, &size, "abcdefghij"));
    EXPECT_EQ(8u, size);
    ASSERT_EQ(MV_OK, MV_ListAddLast(l, "ab", nullptr));
    ASSERT_EQ(MV_OK, MV_ListAddLast(l, "abcdefghij", nullptr));
    char id[8];
    memset(id, 'Z', sizeof id);
    ASSERT_EQ(MV_OK, MV_ListGetFirst(l, id, nullptr));
    EXPECT_EQ(0, memcmp(id, "ab\0", 3));
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, id, nullptr));
    EXPECT_EQ(0, memcmp(id, "abcdefg\0", 8));
    // compared as texts: the bytes after the NUL do not count
    char probe[8] = {'a', 'b', 0, 'x', 'x', 'x', 'x', 'x'};
    U32 n = 0;
    EXPECT_EQ(MV_OK, MV_ListMember(l, probe, nullptr, &n));
    EXPECT_EQ(1u, n);
}

TEST(ListText, DataCutToSizeAndZeroFilledOnRead)
{
    Owned l(Make(4, 6, MV_LIST_STRING_DATA));
    U32 id = 1;
    ASSERT_EQ(MV_OK, MV_ListAddTo(l, &id, "hello world"));
    U32 size = 0;
    EXPECT_EQ(MV_OK, MV_ListGetElemDataSize(l, &size, "hi"));
    EXPECT_EQ(3u, size);
    char data[8];
    memset(data, 'Z', sizeof data);
    ASSERT_EQ(MV_OK, MV_ListGet(l, &id, data));
    EXPECT_EQ(0, memcmp(data, "hello\0ZZ", 8));
    ASSERT_EQ(MV_OK, MV_ListChangeData(l, &id, nullptr, "a"));
    memset(data, 'Z', sizeof data);
    ASSERT_EQ(MV_OK, MV_ListGet(l, &id, data));
    EXPECT_EQ(0, memcmp(data, "a\0\0\0\0\0ZZ", 8));
}

// ---- reading ----

TEST(ListGet, NotFoundLeavesBufferAlone)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2});
    U32 id = 5, data = 1234;
    EXPECT_EQ(MV_LIST_ENOT_FOUND, MV_ListGet(l, &id, &data));
    EXPECT_EQ(1234u, data);
    id = 2;
    EXPECT_EQ(MV_OK, MV_ListGet(l, &id, &data));
    EXPECT_EQ(20u, data);
}

TEST(ListGet, PriorityMovesFoundElementToHead)
{
    Owned l(MakeU32(MV_LIST_PRIORITY));
    AddIds(l, {1, 2, 3});
    U32 id = 3, data = 0;
    ASSERT_EQ(MV_OK, MV_ListGet(l, &id, &data));
    EXPECT_EQ(30u, data);
    EXPECT_EQ((std::vector<U32>{3, 1, 2}), Ids(l));
    EXPECT_EQ(2u, IdOf(l.rec(), l.rec()->hLast));
    id = 3;
    ASSERT_EQ(MV_OK, MV_ListGet(l, &id, &data));   // already the head
    EXPECT_EQ((std::vector<U32>{3, 1, 2}), Ids(l));
    EXPECT_TRUE(Consistent(l));
}

TEST(ListGet, MemberCountsByIdOrCell)
{
    Owned l(MakeU32());
    U32 id = 4, d1 = 1, d2 = 2;
    MV_ListAddLast(l, &id, &d1);
    MV_ListAddLast(l, &id, &d2);
    MV_ListAddLast(l, &id, &d1);
    U32 n = 99;
    EXPECT_EQ(MV_OK, MV_ListMember(l, &id, nullptr, &n));
    EXPECT_EQ(3u, n);
    EXPECT_EQ(MV_OK, MV_ListMember(l, &id, &d1, &n));
    EXPECT_EQ(2u, n);
    n = 99;
    EXPECT_EQ(MV_LIST_EMEMBER_NULL, MV_ListMember(nullptr, &id, nullptr, &n));
    EXPECT_EQ(0u, n);
}

// ---- deleting, changing ----

TEST(ListDelete, DeleteFromRemovesEveryMatch)
{
    Owned l(MakeU32());
    AddIds(l, {7, 1, 7, 2, 7});
    U32 id = 7;
    EXPECT_EQ(MV_OK, MV_ListDeleteFrom(l, &id, nullptr));
    EXPECT_EQ((std::vector<U32>{1, 2}), Ids(l));
    EXPECT_EQ(MV_LIST_ENOT_FOUND, MV_ListDeleteFrom(l, &id, nullptr));
    EXPECT_TRUE(Consistent(l));
}

TEST(ListDelete, DeleteFromByCellAndToEmpty)
{
    Owned l(MakeU32());
    U32 id = 3, d1 = 1, d2 = 2;
    MV_ListAddLast(l, &id, &d1);
    MV_ListAddLast(l, &id, &d2);
    EXPECT_EQ(MV_OK, MV_ListDeleteFrom(l, &id, &d2));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{3, 1}}), Cells(l));
    EXPECT_EQ(MV_OK, MV_ListDeleteFrom(l, &id, nullptr));
    EXPECT_EQ(nullptr, l.rec()->hList);
    EXPECT_EQ(nullptr, l.rec()->hLast);
    EXPECT_TRUE(Consistent(l));
}

TEST(ListDelete, DeleteAllKeepsAnEmptyList)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    U32 id;
    MV_ListGetFirst(l, &id, nullptr);
    EXPECT_EQ(MV_OK, MV_ListDeleteAll(l));
    EXPECT_TRUE(Ids(l).empty());
    EXPECT_EQ(MV_LIST_EEND, MV_ListDeleteCurrent(l));
    AddIds(l, {4});
    EXPECT_EQ((std::vector<U32>{4}), Ids(l));
}

TEST(ListChange, FixedDataChangedInPlace)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2});
    HLISTELE second = l.rec()->hList->hNext;
    U32 id = 2, nd = 99, absent = 5;
    EXPECT_EQ(MV_OK, MV_ListChangeData(l, &id, nullptr, &nd));
    EXPECT_EQ(second, l.rec()->hList->hNext);
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{1, 10}, {2, 99}}), Cells(l));
    EXPECT_EQ(MV_LIST_ENOT_FOUND, MV_ListChangeData(l, &absent, nullptr, &nd));
    U32 old = 10, none = 11;
    id = 1;
    EXPECT_EQ(MV_LIST_ENOT_FOUND, MV_ListChangeData(l, &id, &none, &nd));
    EXPECT_EQ(MV_OK, MV_ListChangeData(l, &id, &old, &nd));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{1, 99}, {2, 99}}), Cells(l));
}

TEST(ListChange, TextDataReplacedByLongerText)
{
    Owned l(Make(4, 32, MV_LIST_STRING_DATA));
    U32 a = 1, b = 2, c = 3;
    MV_ListAddLast(l, &a, "x");
    MV_ListAddLast(l, &b, "y");
    MV_ListAddLast(l, &c, "z");
    ASSERT_EQ(MV_OK, MV_ListChangeData(l, &c, nullptr, "a much longer text"));
    ASSERT_EQ(MV_OK, MV_ListChangeData(l, &a, nullptr, "head text"));
    char buf[32];
    ASSERT_EQ(MV_OK, MV_ListGetLast(l, nullptr, buf));
    EXPECT_STREQ("a much longer text", buf);
    ASSERT_EQ(MV_OK, MV_ListGetFirst(l, nullptr, buf));
    EXPECT_STREQ("head text", buf);
    EXPECT_TRUE(Consistent(l));
}

TEST(ListChange, UpdateCurrentStates)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    U32 id = 8, d = 80;
    EXPECT_EQ(MV_LIST_EEND, MV_ListUpdateCurrent(l, &id, &d));   // no current element
    U32 got;
    MV_ListGetFirst(l, &got, nullptr);
    MV_ListGetNext(l, &got, nullptr);
    EXPECT_EQ(MV_OK, MV_ListUpdateCurrent(l, &id, &d));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{1, 10}, {8, 80}, {3, 30}}), Cells(l));
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
    EXPECT_EQ(MV_LIST_EUPDATE_REFUSED, MV_ListUpdateCurrent(l, &id, &d));
}

TEST(ListChange, UpdateCurrentTextIdReplacesElement)
{
    Owned l(Make(16, 0, MV_LIST_STRING_ID));
    MV_ListAddLast(l, "one", nullptr);
    MV_ListAddLast(l, "two", nullptr);
    MV_ListAddLast(l, "three", nullptr);
    char id[16];
    MV_ListGetFirst(l, id, nullptr);
    MV_ListGetNext(l, id, nullptr);
    ASSERT_EQ(MV_OK, MV_ListUpdateCurrent(l, "a longer two", nullptr));
    EXPECT_EQ((std::vector<std::string>{"one", "a longer two", "three"}), TextIds(l));
    EXPECT_TRUE(Consistent(l));
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
    EXPECT_EQ((std::vector<std::string>{"one", "three"}), TextIds(l));
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, id, nullptr));
    EXPECT_STREQ("three", id);
}

TEST(ListChange, ForceUpdateCurrentOnSortedList)
{
    Owned l(MakeU32(MV_LIST_SORTED));
    AddIds(l, {1, 2}, false);
    U32 id;
    MV_ListGetFirst(l, &id, nullptr);
    U32 n = 5, d = 50;
    EXPECT_EQ(MV_LIST_EUPDATE_REFUSED, MV_ListUpdateCurrent(l, &n, &d));
    EXPECT_EQ(MV_OK, MV_ListForceUpdateCurrent(l, &n, &d));
    EXPECT_EQ((std::vector<U32>{5, 2}), Ids(l));
}

// ---- flags and compare functions ----

TEST(ListFlags, SetUniqueOnListWithDuplicateRefused)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 1});
    EXPECT_EQ(MV_LIST_EDUPLICATE, MV_ListSetFlag(l, MV_LIST_UNIQUE, 1));
    EXPECT_FALSE(MV_ListFlagDetect(l, MV_LIST_UNIQUE, nullptr));
    U32 one = 1;
    MV_ListDeleteFrom(l, &one, nullptr);
    EXPECT_EQ(MV_OK, MV_ListSetFlag(l, MV_LIST_UNIQUE, 1));
    EXPECT_TRUE(MV_ListFlagDetect(l, MV_LIST_UNIQUE, nullptr));
    U32 two = 2;
    EXPECT_EQ(MV_LIST_EDUPLICATE, MV_ListAddTo(l, &two, nullptr));
    EXPECT_EQ(MV_OK, MV_ListSetFlag(l, MV_LIST_UNIQUE, 0));
    EXPECT_EQ(MV_OK, MV_ListAddTo(l, &two, nullptr));
}

TEST(ListFlags, SetSortedSortsAndSetPriority)
{
    Owned l(MakeU32());
    AddIds(l, {3, 1, 2});
    EXPECT_EQ(MV_OK, MV_ListSetFlag(l, MV_LIST_SORTED, 1));
    EXPECT_EQ((std::vector<U32>{1, 2, 3}), Ids(l));
    EXPECT_EQ(MV_OK, MV_ListSetFlag(l, MV_LIST_PRIORITY, 1));
    EXPECT_TRUE(MV_ListFlagDetect(l, MV_LIST_PRIORITY | MV_LIST_SORTED, nullptr));
    EXPECT_EQ(MV_OK, MV_ListSetFlag(l, MV_LIST_SORTED, 0));
    EXPECT_FALSE(MV_ListFlagDetect(l, MV_LIST_SORTED, nullptr));
}

struct FlagArgCase {
    const char *name;
    MV_LISTFLAG flag;
    U8 value;
};
void PrintTo(const FlagArgCase &c, std::ostream *os) { *os << c.name; }

class ListSetFlagArgs : public ::testing::TestWithParam<FlagArgCase> {};

TEST_P(ListSetFlagArgs, Refused)
{
    Owned l(MakeU32());
    EXPECT_EQ(MV_LIST_ESETFLAG_ARG, MV_ListSetFlag(l, GetParam().flag, GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(List, ListSetFlagArgs, ::testing::Values(
    FlagArgCase{"NoData", MV_LIST_NODATA, 1}, FlagArgCase{"StringId", MV_LIST_STRING_ID, 1},
    FlagArgCase{"Silent", MV_LIST_UNIQUE_SILENT, 1}, FlagArgCase{"TwoFlags", 5, 1},
    FlagArgCase{"ValueTwo", MV_LIST_SORTED, 2}),
    [](const auto &info) { return std::string(info.param.name); });

static int ByLowByteOnly(const void *a, const void *b, U32)
{
    return int(*static_cast<const U8 *>(a)) - int(*static_cast<const U8 *>(b));
}

static int Reverse(const void *a, const void *b, U32 size) { return MV_MemCmp(b, a, size); }

TEST(ListFlags, ChangeCompareOnUniqueListKeepsOldOnDuplicates)
{
    Owned l(MakeU32(MV_LIST_UNIQUE));
    AddIds(l, {0x101, 0x201});   // equal low bytes
    EXPECT_EQ(MV_LIST_EDUPLICATE, MV_ListChangeCmpFct(l, ByLowByteOnly, nullptr));
    Owned twin(MakeU32());
    EXPECT_EQ(MV_OK, MV_ListVerifyType(l, twin));   // both functions are back
}

TEST(ListFlags, ChangeCompareResortsSortedList)
{
    Owned l(MakeU32(MV_LIST_SORTED));
    AddIds(l, {1, 3, 2}, false);
    ASSERT_EQ((std::vector<U32>{1, 2, 3}), Ids(l));
    EXPECT_EQ(MV_OK, MV_ListChangeCmpFct(l, Reverse, nullptr));
    EXPECT_EQ((std::vector<U32>{3, 2, 1}), Ids(l));
    U32 two = 2, d = 0;
    EXPECT_EQ(MV_OK, MV_ListAddTo(l, &two, &d));
    EXPECT_EQ((std::vector<U32>{3, 2, 2, 1}), Ids(l));
}

// ---- element routines ----

TEST(ListElement, ScratchBuffersAndCompares)
{
    Owned l(Make(6, 10, 0));
    MEMHANDLE h;
    void *p;
    EXPECT_EQ(MV_LIST_EALLOC_SIZEID, MV_ListAlloc(l, &h, &p, 2));
    ASSERT_EQ(MV_OK, MV_ListAlloc(l, &h, &p, MV_LIST_ALLOC_ID));
    memset(p, 1, 7);   // IdSize + 1 bytes are usable
    MV_ListZeroId(l, p);
    EXPECT_EQ(0, memcmp(p, "\0\0\0\0\0\0\1", 7));
    MV_ListFree(h);
    MemFailAfter(0);
    EXPECT_EQ(MV_LIST_EALLOC_MEMORY, MV_ListAlloc(l, &h, &p, MV_LIST_ALLOC_DATA));
    ERRCODE rc = 1;
    EXPECT_GT(MV_ListCmpId(l, "abcdeg", "abcdef", &rc), 0);
    EXPECT_EQ(MV_OK, rc);
    EXPECT_LT(MV_ListCmpCell(l, "aaaaaa", "0123456789", "aaaaaa", "0123456799", &rc), 0);
    EXPECT_EQ(0, MV_ListCmpCell(l, "aaaaaa", nullptr, "aaaaaa", "0123456799", &rc));
    MV_ListCmpId(nullptr, "a", "b", &rc);
    EXPECT_EQ(MV_LIST_ECMPID_NULL, rc);
    MV_ListCmpCell(nullptr, "a", "b", "a", "b", &rc);
    EXPECT_EQ(MV_LIST_ECMPCELL_NULL, rc);
}

TEST(ListElement, FindReturnsElementAndPredecessor)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    HLISTELE prev = nullptr, e = nullptr;
    U32 id = 1;
    ASSERT_EQ(MV_OK, MV_ListFind(l, &id, nullptr, &prev, &e));
    EXPECT_EQ(nullptr, prev);
    EXPECT_EQ(l.rec()->hList, e);
    id = 3;
    U32 d = 30;
    ASSERT_EQ(MV_OK, MV_ListFind(l, &id, &d, &prev, &e));
    EXPECT_EQ(l.rec()->hLast, e);
    EXPECT_EQ(l.rec()->hList->hNext, prev);
    d = 31;
    EXPECT_EQ(MV_LIST_ENOT_FOUND, MV_ListFind(l, &id, &d, &prev, &e));
    U32 out[2] = {0, 0};
    ASSERT_EQ(MV_OK, MV_ListGetData(l, &out[0], &out[1], l.rec()->hLast));
    EXPECT_EQ(3u, out[0]);
    EXPECT_EQ(30u, out[1]);
}

// ---- allocation failures ----

enum class On { Plain, Sorted, Text };

struct AllocCase {
    const char *name;
    On on;
    std::function<ERRCODE(HLIST)> op;
    ERRCODE expected;
};
void PrintTo(const AllocCase &c, std::ostream *os) { *os << c.name; }

class ListAllocFailure : public ::testing::TestWithParam<AllocCase> {};

TEST_P(ListAllocFailure, ReportedAndListUnchanged)
{
    const AllocCase &c = GetParam();
    Owned l(MakeU32());
    AddIds(l, {1, 2});
    Owned sorted(MakeU32(MV_LIST_SORTED));
    AddIds(sorted, {1, 2}, false);
    Owned text(Make(4, 16, MV_LIST_STRING_DATA));
    U32 one = 1;
    MV_ListAddTo(text, &one, "text");
    HLIST target = c.on == On::Sorted ? sorted.h : (c.on == On::Text ? text.h : l.h);
    std::vector<std::pair<U32, U32>> before;
    if (c.on != On::Text)
        before = Cells(target);
    MemFailAfter(0);
    EXPECT_EQ(c.expected, c.op(target));
    MemFailAfter(-1);
    if (c.on != On::Text) {
        EXPECT_EQ(before, Cells(target));
    } else {
        char buf[16];
        ASSERT_EQ(MV_OK, MV_ListGet(target, &one, buf));
        EXPECT_STREQ("text", buf);
    }
    EXPECT_TRUE(Consistent(target));
}

INSTANTIATE_TEST_SUITE_P(List, ListAllocFailure, ::testing::Values(
    AllocCase{"HeadInsert", On::Plain, [](HLIST h) { U32 v = 9; return MV_ListAddTo(h, &v, &v); }, MV_LIST_EADDFIRST_CREATE},
    AllocCase{"TailAppend", On::Plain, [](HLIST h) { U32 v = 9; return MV_ListAddLast(h, &v, &v); }, MV_LIST_EELEM_ALLOC},
    AllocCase{"InsertAfter", On::Plain, [](HLIST h) { U32 p = 1, v = 9; return MV_ListAddAfter(h, &p, nullptr, &v, &v); },
              MV_LIST_EELEM_ALLOC},
    AllocCase{"InsertBefore", On::Plain, [](HLIST h) { U32 p = 2, v = 9; return MV_ListAddBefore(h, &p, nullptr, &v, &v); },
              MV_LIST_EELEM_ALLOC},
    AllocCase{"SortedScratch", On::Sorted, [](HLIST h) { U32 v = 9; return MV_ListAddTo(h, &v, &v); }, MV_LIST_EADDSORT},
    AllocCase{"TextChangeData", On::Text, [](HLIST h) { U32 v = 1; return MV_ListChangeData(h, &v, nullptr, "longer text"); },
              MV_LIST_EELEM_ALLOC}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListAllocFailureText, ReplacementKeepsOldElement)
{
    Owned text(Make(4, 16, MV_LIST_STRING_DATA));
    U32 one = 1;
    MV_ListAddTo(text, &one, "text");
    char buf[16];
    MV_ListGetFirst(text, nullptr, buf);
    MemFailAfter(0);
    EXPECT_EQ(MV_LIST_EELEM_ALLOC, MV_ListUpdateCurrent(text, &one, "longer text"));
    ASSERT_EQ(MV_OK, MV_ListGet(text, &one, buf));
    EXPECT_STREQ("text", buf);
}

// ---- the result codes of the error paths ----

struct ErrorCase {
    const char *name;
    std::function<ERRCODE()> op;
    ERRCODE expected;
};
void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.name; }

class ListErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ListErrors, Code)
{
    EXPECT_EQ(GetParam().expected, GetParam().op());
}

static U32 g_id = 1, g_data = 1, g_out[4];

static ERRCODE OnSorted(std::function<ERRCODE(HLIST)> f)
{
    Owned l(MakeU32(MV_LIST_SORTED));
    MV_ListAddTo(l, &g_id, &g_data);
    return f(l);
}

static ERRCODE OnPlain(std::function<ERRCODE(HLIST)> f)
{
    Owned l(MakeU32());
    MV_ListAddTo(l, &g_id, &g_data);
    return f(l);
}

INSTANTIATE_TEST_SUITE_P(List, ListErrors, ::testing::Values(
    ErrorCase{"DuplicateInUniqueList", [] { Owned l(MakeU32(MV_LIST_UNIQUE)); MV_ListAddTo(l, &g_id, nullptr);
                                            return MV_ListAddTo(l, &g_id, nullptr); }, 0x15001},
    ErrorCase{"HeadInsertNullList", [] { return MV_ListAddTo(nullptr, &g_id, nullptr); }, 0x15003},
    ErrorCase{"InsertBeforeNullList", [] { return MV_ListAddBefore(nullptr, &g_id, nullptr, &g_id, nullptr); }, 0x15006},
    ErrorCase{"InsertAfterNullList", [] { return MV_ListAddAfter(nullptr, &g_id, nullptr, &g_id, nullptr); }, 0x15009},
    ErrorCase{"TailAppendNullList", [] { return MV_ListAddLast(nullptr, &g_id, nullptr); }, 0x1500b},
    ErrorCase{"UniqueCheckInternal", [] { Owned l(MakeU32(MV_LIST_UNIQUE)); MV_ListAddTo(l, &g_id, nullptr);
                                          return MV_ListAddPermission(l, &g_id); }, 0x1500c},
    ErrorCase{"AddAfterSorted", [] { return OnSorted([](HLIST l) {
                  return MV_ListAddAfter(l, &g_id, nullptr, &g_id, nullptr); }); }, 0x1500d},
    ErrorCase{"AddBeforeSorted", [] { return OnSorted([](HLIST l) {
                  return MV_ListAddBefore(l, &g_id, nullptr, &g_id, nullptr); }); }, 0x15010},
    ErrorCase{"AddLastSorted", [] { return OnSorted([](HLIST l) { return MV_ListAddLast(l, &g_id, nullptr); }); }, 0x15013},
    ErrorCase{"SortedInsertNullList", [] { return MV_ListAddSort(nullptr, &g_id, nullptr); }, 0x15014},
    ErrorCase{"ChangeDataNullList", [] { return MV_ListChangeData(nullptr, &g_id, nullptr, &g_data); }, 0x15015},
    ErrorCase{"ChangeDataSorted", [] { return OnSorted([](HLIST l) {
                  return MV_ListChangeData(l, &g_id, nullptr, &g_data); }); }, 0x15017},
    ErrorCase{"ElementCreationNullList", [] { HLISTELE e; return MV_ListCreateElement(nullptr, &e, &g_id, nullptr, nullptr); },
              0x1501a},
    ErrorCase{"UpdateCurrentNullList", [] { return MV_ListUpdateCurrent(nullptr, &g_id, nullptr); }, 0x1501b},
    ErrorCase{"UpdateCurrentSorted", [] { return OnSorted([](HLIST l) {
                  MV_ListGetFirst(l, nullptr, nullptr); return MV_ListUpdateCurrent(l, &g_id, nullptr); }); }, 0x1501c},
    ErrorCase{"UpdateCurrentDeleted", [] { return OnPlain([](HLIST l) {
                  MV_ListAddLast(l, &g_data, nullptr); MV_ListGetFirst(l, nullptr, nullptr); MV_ListGetNext(l, nullptr, nullptr);
                  MV_ListDeleteCurrent(l); return MV_ListUpdateCurrent(l, &g_id, nullptr); }); }, 0x1501c},
    ErrorCase{"UpdateCurrentNone", [] { return OnPlain([](HLIST l) { return MV_ListUpdateCurrent(l, &g_id, nullptr); }); },
              0x15020},
    ErrorCase{"GetFirstEmpty", [] { Owned l(MakeU32()); return MV_ListGetFirst(l, g_out, nullptr); }, 0x15020},
    ErrorCase{"GetLastEmpty", [] { Owned l(MakeU32()); return MV_ListGetLast(l, g_out, nullptr); }, 0x15020},
    ErrorCase{"GetPrevAtHead", [] { return OnPlain([](HLIST l) {
                  MV_ListGetFirst(l, nullptr, nullptr); return MV_ListGetPrev(l, g_out, nullptr); }); }, 0x15020},
    ErrorCase{"GetNextPastEnd", [] { return OnPlain([](HLIST l) {
                  MV_ListGetFirst(l, nullptr, nullptr); return MV_ListGetNext(l, g_out, nullptr); }); }, 0x15020},
    ErrorCase{"DeleteCurrentNone", [] { return OnPlain([](HLIST l) { return MV_ListDeleteCurrent(l); }); }, 0x15020},
    ErrorCase{"FindNullList", [] { return MV_ListFind(nullptr, &g_id, nullptr, nullptr, nullptr); }, 0x15021},
    ErrorCase{"GetNullList", [] { return MV_ListGet(nullptr, &g_id, g_out); }, 0x15021},
    ErrorCase{"DeleteFromNullList", [] { return MV_ListDeleteFrom(nullptr, &g_id, nullptr); }, 0x15021},
    ErrorCase{"InformationNullList", [] { return MV_ListGetElemNum(nullptr, g_out); }, 0x15022},
    ErrorCase{"InformationBadCode", [] { return OnPlain([](HLIST l) { return MV_ListGetValue(l, g_out, 4); }); }, 0x15022},
    ErrorCase{"GetNextNullList", [] { return MV_ListGetNext(nullptr, g_out, nullptr); }, 0x15023},
    ErrorCase{"GetFirstNullList", [] { return MV_ListGetFirst(nullptr, g_out, nullptr); }, 0x15025},
    ErrorCase{"GetPrevNullList", [] { return MV_ListGetPrev(nullptr, g_out, nullptr); }, 0x1502c},
    ErrorCase{"GetLastNullList", [] { return MV_ListGetLast(nullptr, g_out, nullptr); }, 0x1502d},
    ErrorCase{"PriorityGetNullList", [] { return MV_ListPriorityGet(nullptr, &g_id, g_out); }, 0x1502e},
    ErrorCase{"DestroyNullList", [] { HLIST h = nullptr; return MV_ListDestroy(&h); }, 0x15040},
    ErrorCase{"CreateIdSizeZero", [] { HLIST h; return MV_ListCreate(&h, 0, 0, 0, nullptr, nullptr); }, 0x15042},
    ErrorCase{"SetFlagBadFlag", [] { return OnPlain([](HLIST l) { return MV_ListSetFlag(l, 8, 1); }); }, 0x15044},
    ErrorCase{"SetFlagNullList", [] { return MV_ListSetFlag(nullptr, 1, 1); }, 0x15045},
    ErrorCase{"ChangeCmpNullList", [] { return MV_ListChangeCmpFct(nullptr, MV_MemCmp, nullptr); }, 0x15046},
    ErrorCase{"MemberNullList", [] { return MV_ListMember(nullptr, &g_id, nullptr, g_out); }, 0x15050},
    ErrorCase{"ScratchBadSizeCode", [] { return OnPlain([](HLIST l) {
                  MEMHANDLE h; void *p; return MV_ListAlloc(l, &h, &p, 0); }); }, 0x1505a},
    ErrorCase{"VerifyTypeNullList", [] { return OnPlain([](HLIST l) { return MV_ListVerifyType(l, nullptr); }); }, 0x15060},
    ErrorCase{"VerifyTypeDifferentKinds", [] { Owned a(Make(4, 4, 0)), b(Make(4, 8, 0)); return MV_ListVerifyType(a, b); },
              0x15061},
    ErrorCase{"DeleteAllNullList", [] { return MV_ListDeleteAll(nullptr); }, 0x1507a},
    ErrorCase{"DeleteCurrentNullList", [] { return MV_ListDeleteCurrent(nullptr); }, 0x1507c},
    ErrorCase{"DeleteCurrentTwice", [] { return OnPlain([](HLIST l) {
                  MV_ListAddLast(l, &g_data, nullptr); MV_ListGetLast(l, nullptr, nullptr); MV_ListDeleteCurrent(l);
                  return MV_ListDeleteCurrent(l); }); }, 0x1507d},
    ErrorCase{"GetNotFound", [] { return OnPlain([](HLIST l) { U32 x = 77; return MV_ListGet(l, &x, g_out); }); }, 0x15090},
    ErrorCase{"DeleteFromNotFound", [] { return OnPlain([](HLIST l) { U32 x = 77; return MV_ListDeleteFrom(l, &x, nullptr); }); },
              0x15090},
    ErrorCase{"ChangeDataNotFound", [] { return OnPlain([](HLIST l) {
                  U32 x = 77; return MV_ListChangeData(l, &x, nullptr, &g_data); }); }, 0x15090}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace

}  // namespace list_tests
