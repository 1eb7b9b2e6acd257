// Whole-list operations: quick sort and bubble sort in place, merge, copy and
// selection, comparison (element by element, as multisets, by inclusion),
// lists built from a text, and the module version.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "test_list_support.h"

namespace list_sort_tests {

using namespace listtest;

namespace {

HLIST FromIds(std::initializer_list<U32> ids, MV_LISTFLAG flags = MV_LIST_PLAIN)
{
    HLIST h = MakeU32(flags);
    AddIds(h, ids, !(flags & MV_LIST_SORTED));
    return h;
}

// ---- sorting ----

TEST(ListSort, EmptyAndSingleElement)
{
    Owned empty(MakeU32());
    EXPECT_EQ(MV_OK, MV_ListQuickSort(empty, nullptr, nullptr));
    EXPECT_TRUE(Ids(empty).empty());
    Owned one(FromIds({4}));
    EXPECT_EQ(MV_OK, MV_ListQuickSort(one, nullptr, nullptr));
    EXPECT_EQ((std::vector<U32>{4}), Ids(one));
}

TEST(ListSort, ThreeOneTwo)
{
    Owned l(FromIds({3, 1, 2}));
    EXPECT_EQ(MV_OK, MV_ListQuickSort(l, nullptr, nullptr));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{1, 10}, {2, 20}, {3, 30}}), Cells(l));
    EXPECT_TRUE(Consistent(l));
}

TEST(ListSort, AllEqualUnchanged)
{
    Owned l(FromIds({5, 5, 5, 5}));
    std::vector<HLISTELE> before;
    for (HLISTELE e = l.rec()->hList; e; e = e->hNext)
        before.push_back(e);
    EXPECT_EQ(MV_OK, MV_ListQuickSort(l, nullptr, nullptr));
    EXPECT_EQ((std::vector<U32>{5, 5, 5, 5}), Ids(l));
    size_t i = 0;
    for (HLISTELE e = l.rec()->hList; e; e = e->hNext)
        EXPECT_EQ(before[i++], e);
}

TEST(ListSort, ElementsStayContentsMove)
{
    Owned l(FromIds({3, 1, 2}));
    HLISTELE head = l.rec()->hList, last = l.rec()->hLast;
    U32 id;
    MV_ListGetFirst(l, &id, nullptr);
    MV_ListGetNext(l, &id, nullptr);   // on the middle element (1)
    HLISTELE current = l.rec()->hEnumLast;
    ASSERT_EQ(MV_OK, MV_ListQuickSort(l, nullptr, nullptr));
    EXPECT_EQ(head, l.rec()->hList);
    EXPECT_EQ(last, l.rec()->hLast);
    EXPECT_EQ(current, l.rec()->hEnumLast);
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(3u, id);                 // the same element, now holding another id
}

TEST(ListSort, DataDecidesForEqualIds)
{
    Owned l(MakeU32());
    const std::pair<U32, U32> cells[] = {{2, 9}, {1, 4}, {2, 1}, {1, 3}, {2, 5}};
    for (auto c : cells)
        MV_ListAddLast(l, &c.first, &c.second);
    ASSERT_EQ(MV_OK, MV_ListQuickSort(l, nullptr, nullptr));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{1, 3}, {1, 4}, {2, 1}, {2, 5}, {2, 9}}), Cells(l));
}

// Cells that the compare finds equal though their bytes differ keep the
// order the quick sort itself leaves them in.
static int LowByte(const void *a, const void *b, U32)
{
    return (int)(*static_cast<const U32 *>(a) & 0xFF) - (int)(*static_cast<const U32 *>(b) & 0xFF);
}

TEST(ListSort, CellsEqualToTheCompareKeepTheQuickSortsOrder)
{
    Owned l(Make(4, 0, MV_LIST_PLAIN));
    for (U32 id : {0x302, 0x101, 0x202, 0x401, 0x103, 0x201, 0x502})
        ASSERT_EQ(MV_OK, MV_ListAddLast(l, &id, nullptr));
    ASSERT_EQ(MV_OK, MV_ListQuickSort(l, LowByte, nullptr));
    EXPECT_EQ((std::vector<U32>{0x101, 0x401, 0x201, 0x202, 0x502, 0x302, 0x103}), Ids(l));
    EXPECT_TRUE(Consistent(l));
}

TEST(ListSort, RandomAndOrderedListsAgainstStdSort)
{
    std::mt19937 rng(7);
    for (int shape = 0; shape < 4; ++shape) {
        Owned l(MakeU32());
        std::vector<std::pair<U32, U32>> model;
        for (U32 i = 0; i < 300; ++i) {
            U32 id = shape == 0 ? rng() % 50 : shape == 1 ? i : shape == 2 ? 300 - i : rng() % 3;
            U32 d = rng() % 4;
            MV_ListAddLast(l, &id, &d);
            model.emplace_back(id, d);
        }
        ASSERT_EQ(MV_OK, MV_ListQuickSort(l, MV_MemS32Cmp, MV_MemS32Cmp));   // numeric order, as std::sort
        std::sort(model.begin(), model.end());
        EXPECT_EQ(model, Cells(l)) << "shape " << shape;
        EXPECT_TRUE(Consistent(l));
    }
}

static int Reverse(const void *a, const void *b, U32 size) { return MV_MemCmp(b, a, size); }

TEST(ListSort, GivenCompareUsedOnceThenOwnPutBack)
{
    Owned l(FromIds({1, 3, 2}));
    ASSERT_EQ(MV_OK, MV_ListQuickSort(l, Reverse, nullptr));
    EXPECT_EQ((std::vector<U32>{3, 2, 1}), Ids(l));
    Owned twin(MakeU32());
    EXPECT_EQ(MV_OK, MV_ListVerifyType(l, twin));
}

TEST(ListSort, FailureStillPutsOwnCompareBack)
{
    Owned l(FromIds({1, 3, 2}));
    MemFailAfter(0);   // the work list cannot be created
    EXPECT_EQ(MV_LIST_ECREATE_ALLOC, MV_ListQuickSort(l, Reverse, nullptr));
    Owned twin(MakeU32());
    EXPECT_EQ(MV_OK, MV_ListVerifyType(l, twin));
    MemFailAfter(1);   // the work list exists, its scratch buffer does not
    EXPECT_EQ(MV_LIST_EALLOC_MEMORY, MV_ListQuickSort(l, Reverse, nullptr));
    EXPECT_EQ(MV_OK, MV_ListVerifyType(l, twin));
    EXPECT_EQ((std::vector<U32>{1, 3, 2}), Ids(l));
}

struct RefusalCase {
    const char *name;
    U32 idSize, dataSize;
    MV_LISTFLAG flags;
    IDCMPPROCPTR idCmp;
    DATACMPPROCPTR dataCmp;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class ListSortRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ListSortRefused, Code)
{
    const RefusalCase &c = GetParam();
    Owned l(Make(c.idSize, c.dataSize, c.flags));
    EXPECT_EQ(MV_LIST_EQSORT_REFUSED, MV_ListQuickSort(l, c.idCmp, c.dataCmp));
}

INSTANTIATE_TEST_SUITE_P(List, ListSortRefused, ::testing::Values(
    RefusalCase{"SortedWithIdCompare", 4, 4, MV_LIST_SORTED, MV_MemCmp, nullptr},
    RefusalCase{"SortedWithDataCompare", 4, 4, MV_LIST_SORTED, nullptr, MV_MemCmp},
    RefusalCase{"TextIds", 8, 4, MV_LIST_STRING_ID, nullptr, nullptr},
    RefusalCase{"TextData", 4, 8, MV_LIST_STRING_DATA, nullptr, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListSort, NullListAndSortedListWithoutCompare)
{
    EXPECT_EQ(MV_LIST_EQSORT_NULL, MV_ListQuickSort(nullptr, nullptr, nullptr));
    Owned l(FromIds({1, 2}, MV_LIST_SORTED));
    EXPECT_EQ(MV_OK, MV_ListQuickSort(l, nullptr, nullptr));
}

TEST(ListSort, BubbleSortIsStableOverItsRange)
{
    Owned l(MakeU32());
    const std::pair<U32, U32> cells[] = {{9, 0}, {3, 1}, {1, 2}, {3, 0}, {2, 7}, {0, 0}};
    for (auto c : cells)
        MV_ListAddLast(l, &c.first, &c.second);
    // only the ids decide: a data compare that finds everything equal
    ASSERT_EQ(MV_OK, MV_ListChangeCmpFct(l, nullptr, [](const void *, const void *, U32) { return 0; }));
    ListStruct *r = l.rec();
    LL_problem range;
    memset(&range, 0, sizeof range);
    range.size = 4;
    range.first = r->hList->hNext;                    // 3, 1, 3, 2
    range.last = r->hList->hNext->hNext->hNext->hNext;
    U8 id[8], data[8];
    ASSERT_EQ(MV_OK, BubbleSort(&range, l, id, data));
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{9, 0}, {1, 2}, {2, 7}, {3, 1}, {3, 0}, {0, 0}}), Cells(l));
}

TEST(ListSort, PartitionSplitsAroundTheFirstElement)
{
    Owned l(FromIds({4, 6, 1, 7, 3, 5}));
    ListStruct *r = l.rec();
    LL_problem range, lower, upper;
    memset(&range, 0, sizeof range);
    range.size = 6;
    range.first = r->hList;
    range.last = r->hLast;
    U8 id[8], data[8];
    ASSERT_EQ(MV_OK, QuickSort(&range, &lower, &upper, l, id, data));
    std::vector<U32> ids = Ids(l);
    EXPECT_EQ(4u, ids[2]);                            // the pivot at its place
    EXPECT_EQ(2u, lower.size);
    EXPECT_EQ(r->hList, lower.first);
    EXPECT_EQ(3u, upper.size);
    EXPECT_EQ(r->hLast, upper.last);
    EXPECT_TRUE(std::all_of(ids.begin(), ids.begin() + 2, [](U32 v) { return v < 4; }));
    EXPECT_TRUE(std::all_of(ids.begin() + 3, ids.end(), [](U32 v) { return v > 4; }));
}

// ---- merge, copy, selection ----

TEST(ListMerge, IntoUnsortedAppendsInSourceOrder)
{
    Owned dst(FromIds({9}));
    Owned src(FromIds({3, 1, 2}));
    ASSERT_EQ(MV_OK, MV_ListMerge(dst, src));
    EXPECT_EQ((std::vector<U32>{9, 3, 1, 2}), Ids(dst));
    EXPECT_EQ((std::vector<U32>{3, 1, 2}), Ids(src));
}

TEST(ListMerge, IntoSortedLandsInOrder)
{
    Owned dst(FromIds({2, 8}, MV_LIST_SORTED));
    Owned src(FromIds({9, 1, 5}));
    ASSERT_EQ(MV_OK, MV_ListMerge(dst, src));
    EXPECT_EQ((std::vector<U32>{1, 2, 5, 8, 9}), Ids(dst));
}

TEST(ListMerge, UniqueDestinationStopsAtDuplicateKeepingWhatWasAdded)
{
    Owned dst(FromIds({2}, MV_LIST_UNIQUE));
    Owned src(FromIds({1, 2, 3}));
    EXPECT_EQ(MV_LIST_EDUPLICATE, MV_ListMerge(dst, src));
    EXPECT_EQ((std::vector<U32>{2, 1}), Ids(dst));
}

TEST(ListMerge, SourcePositionRestored)
{
    Owned dst(MakeU32());
    Owned src(FromIds({1, 2, 3}));
    U32 id;
    MV_ListGetFirst(src, &id, nullptr);
    MV_ListGetNext(src, &id, nullptr);
    ASSERT_EQ(MV_OK, MV_ListMerge(dst, src));
    ASSERT_EQ(MV_OK, MV_ListGetNext(src, &id, nullptr));
    EXPECT_EQ(3u, id);
}

TEST(ListMerge, IntoItselfDoublesOnce)
{
    Owned l(FromIds({1, 2}));
    ASSERT_EQ(MV_OK, MV_ListMerge(l, l));
    EXPECT_EQ((std::vector<U32>{1, 2, 1, 2}), Ids(l));
    Owned s(FromIds({2, 1}, MV_LIST_SORTED));
    ASSERT_EQ(MV_OK, MV_ListMerge(s, s));
    EXPECT_EQ((std::vector<U32>{1, 1, 2, 2}), Ids(s));
    EXPECT_TRUE(Consistent(s));
}

TEST(ListMerge, TextValuesCopied)
{
    Owned src(Make(16, 16, MV_LIST_STRING_ID | MV_LIST_STRING_DATA));
    MV_ListAddLast(src, "alpha", "first");
    MV_ListAddLast(src, "beta", "second");
    HLIST copy = nullptr;
    ASSERT_EQ(MV_OK, MV_ListCopy(&copy, src));
    Owned own(copy);
    EXPECT_EQ((std::vector<std::string>{"alpha", "beta"}), TextIds(copy));
    char data[16];
    ASSERT_EQ(MV_OK, MV_ListGet(copy, "beta", data));
    EXPECT_STREQ("second", data);
}

TEST(ListCopy, FullCopyOfSizesFlagsAndCells)
{
    Owned src(FromIds({4, 2, 9}, MV_LIST_SORTED | MV_LIST_UNIQUE));
    HLIST copy = nullptr;
    ASSERT_EQ(MV_OK, MV_ListCopy(&copy, src));
    Owned own(copy);
    EXPECT_EQ(Cells(src), Cells(copy));
    U32 flags;
    MV_ListGetFlags(copy, &flags);
    EXPECT_EQ(MV_LIST_SORTED | MV_LIST_UNIQUE, flags);
    EXPECT_EQ(MV_OK, MV_ListVerifyType(src, copy));
}

TEST(ListCopy, UniqueListWithDuplicateGivesPartialCopy)
{
    Owned src(FromIds({1, 2, 3}, MV_LIST_UNIQUE));
    U32 id;
    MV_ListGetFirst(src, &id, nullptr);
    MV_ListGetNext(src, &id, nullptr);
    U32 one = 1;
    ASSERT_EQ(MV_OK, MV_ListUpdateCurrent(src, &one, nullptr));   // now 1, 1, 3
    HLIST copy = nullptr;
    EXPECT_EQ(MV_LIST_EDUPLICATE, MV_ListCopy(&copy, src));
    ASSERT_NE(nullptr, copy);
    Owned own(copy);
    EXPECT_EQ((std::vector<U32>{1}), Ids(copy));
}

TEST(ListCopy, IdSelection)
{
    Owned src(MakeU32());
    U32 a = 1, b = 2, d1 = 10, d2 = 20, d3 = 30;
    MV_ListAddLast(src, &a, &d1);
    MV_ListAddLast(src, &b, &d2);
    MV_ListAddLast(src, &a, &d3);
    HLIST sel = nullptr;
    ASSERT_EQ(MV_OK, MV_ListGetIdSelection(&sel, src, &a));
    Owned own(sel);
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{1, 10}, {1, 30}}), Cells(sel));
    HLIST none = nullptr;
    U32 absent = 7;
    ASSERT_EQ(MV_OK, MV_ListGetIdSelection(&none, src, &absent));
    Owned own2(none);
    EXPECT_TRUE(Ids(none).empty());
}

static int DataAbove(HLIST, const void *, const void *data, void *args)
{
    U32 d;
    memcpy(&d, data, 4);
    return d > *static_cast<U32 *>(args);
}

TEST(ListCopy, SelectionWithArgument)
{
    Owned src(FromIds({1, 2, 3, 4}));
    U32 limit = 20;
    HLIST sel = nullptr;
    ASSERT_EQ(MV_OK, MV_ListGetSelection(&sel, src, DataAbove, &limit));
    Owned own(sel);
    EXPECT_EQ((std::vector<U32>{3, 4}), Ids(sel));
    Owned dst(FromIds({9}));
    ASSERT_EQ(MV_OK, MV_ListMergeSelect(dst, src, DataAbove, &limit));
    EXPECT_EQ((std::vector<U32>{9, 3, 4}), Ids(dst));
}

struct MergeErrorCase {
    const char *name;
    std::function<ERRCODE()> op;
    ERRCODE expected;
};
void PrintTo(const MergeErrorCase &c, std::ostream *os) { *os << c.name; }

class ListWholeErrors : public ::testing::TestWithParam<MergeErrorCase> {};

TEST_P(ListWholeErrors, Code)
{
    EXPECT_EQ(GetParam().expected, GetParam().op());
}

static U32 g_result;
static S32 g_sresult;

INSTANTIATE_TEST_SUITE_P(List, ListWholeErrors, ::testing::Values(
    MergeErrorCase{"MergeDifferentKinds", [] { Owned a(Make(4, 4, 0)), b(Make(4, 8, 0)); return MV_ListMerge(a, b); },
                   0x15061},
    MergeErrorCase{"MergeDifferentCompare", [] { Owned a(Make(4, 4, 0)), b(Make(4, 4, 0, MV_MemS32Cmp));
                                                  return MV_ListMerge(a, b); }, 0x15061},
    MergeErrorCase{"MergeNullSource", [] { Owned a(MakeU32()); return MV_ListMerge(a, nullptr); }, 0x1506b},
    MergeErrorCase{"MergeNullDestination", [] { Owned a(MakeU32()); return MV_ListMerge(nullptr, a); }, 0x15060},
    MergeErrorCase{"SelectionNullSource", [] { HLIST h; return MV_ListGetSelection(&h, nullptr, MV_ListAlwaysTrueFct, nullptr); },
                   0x1506a},
    MergeErrorCase{"CopyNullSource", [] { HLIST h; return MV_ListCopy(&h, nullptr); }, 0x1506a},
    MergeErrorCase{"IncludeNullFirst", [] { Owned a(MakeU32()); return MV_ListInclude(nullptr, a, &g_result); }, 0x15070},
    MergeErrorCase{"IncludeNullSecond", [] { Owned a(MakeU32()); return MV_ListInclude(a, nullptr, &g_result); }, 0x15060},
    MergeErrorCase{"IncludeDifferentKinds", [] { Owned a(Make(4, 4, 0)), b(Make(2, 4, 0));
                                                 return MV_ListInclude(a, b, &g_result); }, 0x15061},
    MergeErrorCase{"SetCompareDifferentKinds", [] { Owned a(Make(4, 4, 0)), b(Make(2, 4, 0));
                                                    return MV_ListCompareAsSet(a, b, &g_result); }, 0x15061},
    MergeErrorCase{"SetCompareNull", [] { Owned a(MakeU32()); return MV_ListCompareAsSet(a, nullptr, &g_result); }, 0x15060},
    MergeErrorCase{"CompareNullFirst", [] { Owned a(MakeU32()); return MV_ListCompare(nullptr, a, &g_sresult); }, 0x1504a},
    MergeErrorCase{"CompareNullSecond", [] { Owned a(MakeU32()); return MV_ListCompare(a, nullptr, &g_sresult); }, 0x1504a},
    MergeErrorCase{"CompareDifferentKinds", [] { Owned a(Make(4, 4, 0)), b(Make(4, 0, 0));
                                                 return MV_ListCompare(a, b, &g_sresult); }, 0x15061},
    MergeErrorCase{"SortNull", [] { return MV_ListQuickSort(nullptr, nullptr, nullptr); }, 0x150a0},
    MergeErrorCase{"SortRefused", [] { Owned a(Make(4, 8, MV_LIST_STRING_DATA)); return MV_ListQuickSort(a, nullptr, nullptr); },
                   0x150ad},
    MergeErrorCase{"FromStrElementWithoutData", [] { char t[] = "1,2:20"; HLIST h = nullptr;
                       ERRCODE rc = MV_ListCreateFromStr(&h, 2, 4, 2, 4, 0, t, ',', ':'); MV_ListDestroy(&h); return rc; },
                   0x15043}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- comparison ----

struct CompareCase {
    const char *name;
    std::vector<U32> a, b;
    U32 include, asSet;
    S32 compare;
};
void PrintTo(const CompareCase &c, std::ostream *os) { *os << c.name; }

class ListCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(ListCompare, Results)
{
    const CompareCase &c = GetParam();
    Owned a(Make(4, 0, 0)), b(Make(4, 0, 0));
    for (U32 v : c.a) MV_ListAddLast(a, &v, nullptr);
    for (U32 v : c.b) MV_ListAddLast(b, &v, nullptr);
    U32 r = 99;
    ASSERT_EQ(MV_OK, MV_ListInclude(a, b, &r));
    EXPECT_EQ(c.include, r);
    ASSERT_EQ(MV_OK, MV_ListCompareAsSet(a, b, &r));
    EXPECT_EQ(c.asSet, r);
    S32 s = 99;
    ASSERT_EQ(MV_OK, MV_ListCompare(a, b, &s));
    EXPECT_EQ(c.compare, s);
}

INSTANTIATE_TEST_SUITE_P(List, ListCompare, ::testing::Values(
    CompareCase{"EmptyInAnything", {}, {1, 2}, 1, 0, -1},
    CompareCase{"BothEmpty", {}, {}, 1, 1, 0},
    CompareCase{"TwiceInOnce", {1, 1}, {1}, 0, 0, 1},
    CompareCase{"SameSetOtherOrder", {1, 2}, {2, 1}, 1, 1, -1},
    CompareCase{"SameElementsOtherCounts", {1, 1, 2}, {1, 2, 2}, 0, 0, -1},
    CompareCase{"ProperBeginningFirst", {1, 2}, {1, 2, 3}, 1, 0, -1},
    CompareCase{"ProperBeginningSecond", {1, 2, 3}, {1, 2}, 0, 0, 1},
    CompareCase{"Equal", {1, 2, 3}, {1, 2, 3}, 1, 1, 0},
    CompareCase{"RawDifference", {1, 5}, {1, 2, 0}, 0, 0, 3}),   // first bytes 5 - 2
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListCompareCells, DataTakesPartAndPositionsRestored)
{
    Owned a(MakeU32()), b(MakeU32());
    U32 id = 1, d1 = 1, d2 = 2;
    MV_ListAddLast(a, &id, &d1);
    MV_ListAddLast(b, &id, &d2);
    AddIds(a, {7, 8});
    AddIds(b, {7, 8});
    U32 x;
    MV_ListGetFirst(a, &x, nullptr);
    MV_ListGetNext(a, &x, nullptr);            // a on 7
    S32 s = 0;
    ASSERT_EQ(MV_OK, MV_ListCompare(a, b, &s));
    EXPECT_EQ(-1, s);
    U32 r = 9;
    ASSERT_EQ(MV_OK, MV_ListInclude(a, b, &r));
    EXPECT_EQ(0u, r);
    ASSERT_EQ(MV_OK, MV_ListGetNext(a, &x, nullptr));
    EXPECT_EQ(8u, x);
    ASSERT_EQ(MV_OK, MV_ListCompare(a, a, &s));
    EXPECT_EQ(0, s);
}

// ---- lists from a text ----

TEST(ListFromStr, NumbersWithData)
{
    char text[] = "1:10,2:20";
    HLIST h = nullptr;
    ASSERT_EQ(MV_OK, MV_ListCreateFromStr(&h, MV_LIST_TYPE_U32, 4, MV_LIST_TYPE_U32, 4, 0, text, ',', ':'));
    Owned own(h);
    EXPECT_EQ((std::vector<std::pair<U32, U32>>{{2, 20}, {1, 10}}), Cells(h));   // added at the head
    const char cut[] = {'1', 0, '1', '0', 0, '2', 0, '2', '0', 0};              // separators became NULs
    EXPECT_EQ(0, memcmp(text, cut, sizeof cut));
}

TEST(ListFromStr, ElementWithoutDataFailsAtFirstElement)
{
    char text[] = "1,2:20";
    HLIST h = nullptr;
    EXPECT_EQ(MV_LIST_EFROMSTR, MV_ListCreateFromStr(&h, 2, 4, 2, 4, 0, text, ',', ':'));
    ASSERT_NE(nullptr, h);   // the list built so far stays with the caller
    Owned own(h);
    EXPECT_TRUE(Ids(h).empty());
}

TEST(ListFromStr, PartialListKeptOnLaterError)
{
    char text[] = "1:10,2:x,3:30";
    HLIST h = nullptr;
    EXPECT_EQ(MV_LIST_EFROMSTR, MV_ListCreateFromStr(&h, 2, 4, 2, 4, MV_LIST_SORTED, text, ',', ':'));
    Owned own(h);
    EXPECT_EQ((std::vector<U32>{1}), Ids(h));
}

struct FromStrCase {
    const char *name;
    const char *text;
    U32 idType, dataType, dataSize;
    ERRCODE expected;
    std::vector<std::pair<U32, U32>> cells;   // ids (and data) in list order
};
void PrintTo(const FromStrCase &c, std::ostream *os) { *os << c.name; }

class ListFromStrNumbers : public ::testing::TestWithParam<FromStrCase> {};

TEST_P(ListFromStrNumbers, Result)
{
    const FromStrCase &c = GetParam();
    std::string text = c.text;
    HLIST h = nullptr;
    EXPECT_EQ(c.expected, MV_ListCreateFromStr(&h, c.idType, 4, c.dataType, c.dataSize, MV_LIST_PLAIN, &text[0], ',', ':'));
    Owned own(h);
    std::vector<std::pair<U32, U32>> got;
    if (c.dataSize)
        got = Cells(h);
    else
        for (U32 id : Ids(h))
            got.emplace_back(id, 0);
    EXPECT_EQ(c.cells, got);
}

INSTANTIATE_TEST_SUITE_P(List, ListFromStrNumbers, ::testing::Values(
    FromStrCase{"HexId", "0x1F:5", 2, 2, 4, MV_OK, {{31, 5}}},
    FromStrCase{"HexUpperCase", "0XaB:0xFFFFFFFF", 2, 2, 4, MV_OK, {{0xAB, 0xFFFFFFFF}}},
    FromStrCase{"LargestDecimal", "4294967295:0", 2, 2, 4, MV_OK, {{4294967295u, 0}}},
    FromStrCase{"DecimalBeyond32Bits", "4294967296:0", 2, 2, 4, MV_LIST_EFROMSTR, {}},
    FromStrCase{"HexBeyond32Bits", "0x100000000:0", 2, 2, 4, MV_LIST_EFROMSTR, {}},
    FromStrCase{"MalformedNumber", "12z:1", 2, 2, 4, MV_LIST_EFROMSTR, {}},
    FromStrCase{"HexDigitInDecimal", "1a:1", 2, 2, 4, MV_LIST_EFROMSTR, {}},
    FromStrCase{"EmptyPartsAreZero", ":", 2, 2, 4, MV_OK, {{0, 0}}},
    FromStrCase{"DataEndingAtIdSeparator", "1:2:3", 2, 2, 4, MV_LIST_EFROMSTR, {}},
    FromStrCase{"TrailingElementSeparator", "1:2,", 2, 2, 4, MV_OK, {{1, 2}}},
    FromStrCase{"EmptyText", "", 2, 2, 4, MV_OK, {}},
    FromStrCase{"NoData", "1,2,3", 2, 0, 0, MV_OK, {{3, 0}, {2, 0}, {1, 0}}},
    FromStrCase{"NoDataIdSeparatorRefused", "1:2", 2, 0, 0, MV_LIST_EFROMSTR, {}},
    FromStrCase{"OtherTypesAddNothing", "1:2,3:4", 3, 2, 4, MV_OK, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListFromStr, TextPartsInTextList)
{
    char text[] = "ab=first;cd=second";
    HLIST h = nullptr;
    ASSERT_EQ(MV_OK, MV_ListCreateFromStr(&h, MV_LIST_TYPE_TEXT, 8, MV_LIST_TYPE_TEXT, 16,
                                          MV_LIST_STRING_ID | MV_LIST_STRING_DATA, text, ';', '='));
    Owned own(h);
    EXPECT_EQ((std::vector<std::string>{"cd", "ab"}), TextIds(h));
    char data[16];
    ASSERT_EQ(MV_OK, MV_ListGet(h, "ab", data));
    EXPECT_STREQ("first", data);
}

TEST(ListFromStr, TextPartInFixedSizeFieldZeroPadded)
{
    char text[] = "abcdef,ab";
    HLIST h = nullptr;
    ASSERT_EQ(MV_OK, MV_ListCreateFromStr(&h, MV_LIST_TYPE_TEXT, 4, 0, 0, MV_LIST_PLAIN, text, ',', ':'));
    Owned own(h);
    ListStruct *r = own.rec();
    ASSERT_EQ(2u, r->NumElements);
    EXPECT_EQ(0, memcmp(ls_Id(r, r->hList), "ab\0\0", 4));
    EXPECT_EQ(0, memcmp(ls_Id(r, r->hLast), "abcd", 4));
    // the id compare is the bounded text compare
    char probe[4] = {'a', 'b', 0, 'q'};
    U32 n = 0;
    ASSERT_EQ(MV_OK, MV_ListMember(h, probe, nullptr, &n));
    EXPECT_EQ(1u, n);
}

TEST(ListFromStr, NumberInWiderId)
{
    char text[] = "0x01020304";
    HLIST h = nullptr;
    ASSERT_EQ(MV_OK, MV_ListCreateFromStr(&h, MV_LIST_TYPE_U32, 8, 0, 0, MV_LIST_PLAIN, text, ',', ':'));
    Owned own(h);
    ListStruct *r = own.rec();
    U32 v = 0x01020304;
    U8 expected[8] = {0};
    memcpy(expected, &v, 4);   // the number as the machine holds it, then zeros
    EXPECT_EQ(0, memcmp(ls_Id(r, r->hList), expected, 8));
}

TEST(ListFromStr, FromStrToU32)
{
    U32 n = 7;
    EXPECT_EQ(MV_OK, FromStrToU32(&n, ""));
    EXPECT_EQ(0u, n);
    EXPECT_EQ(MV_OK, FromStrToU32(&n, "0x"));
    EXPECT_EQ(0u, n);
    EXPECT_EQ(MV_OK, FromStrToU32(&n, "0012"));
    EXPECT_EQ(12u, n);
    n = 7;
    EXPECT_EQ(MV_LIST_EFROMSTR, FromStrToU32(&n, "-1"));
    EXPECT_EQ(MV_LIST_EFROMSTR, FromStrToU32(&n, " 1"));
    EXPECT_EQ(7u, n);
}

TEST(ListVersion, FixedValuesAndText)
{
    U32 letter = 0, major = 0, minor = 0;
    char build[2] = {'x', 'x'};
    char text[10];
    memset(text, 'Z', sizeof text);
    ASSERT_EQ(MV_OK, MV_ListGetVersion(&letter, &major, &minor, build, text));
    EXPECT_EQ(65u, letter);
    EXPECT_EQ(1u, major);
    EXPECT_EQ(5u, minor);
    EXPECT_EQ(0, memcmp(build, "\0x", 2));
    EXPECT_EQ(0, memcmp(text, "A.01.06\0ZZ", 10));
    EXPECT_EQ(MV_OK, MV_ListGetVersion(nullptr, nullptr, nullptr, nullptr, nullptr));
}

}  // namespace

}  // namespace list_sort_tests
