// The enumeration of a list: forward and back, with elements deleted on the
// way, and the position kept valid across every insertion, deletion, move and
// replacement done while it stands on an element (a stale predecessor would
// make MV_ListDeleteCurrent relink through freed memory).
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "test_list_support.h"

namespace list_enum_tests {

using namespace listtest;

namespace {

std::vector<U32> Forward(HLIST l)
{
    std::vector<U32> v;
    U32 id;
    for (ERRCODE rc = MV_ListGetFirst(l, &id, nullptr); rc == MV_OK; rc = MV_ListGetNext(l, &id, nullptr))
        v.push_back(id);
    return v;
}

std::vector<U32> Backward(HLIST l)
{
    std::vector<U32> v;
    U32 id;
    for (ERRCODE rc = MV_ListGetLast(l, &id, nullptr); rc == MV_OK; rc = MV_ListGetPrev(l, &id, nullptr))
        v.push_back(id);
    return v;
}

// Moves the enumeration onto the element with this id by GetFirst/GetNext.
void StandOn(HLIST l, U32 want)
{
    U32 id;
    ERRCODE rc = MV_ListGetFirst(l, &id, nullptr);
    while (rc == MV_OK && id != want)
        rc = MV_ListGetNext(l, &id, nullptr);
    ASSERT_EQ(MV_OK, rc) << "no element " << want;
}

TEST(ListEnum, EmptyListEndsAndClearsId)
{
    Owned l(MakeU32());
    U32 id = 0xFFFFFFFF, data = 5;
    EXPECT_EQ(MV_LIST_EEND, MV_ListGetFirst(l, &id, &data));
    EXPECT_EQ(0u, id);
    EXPECT_EQ(5u, data);
    id = 0xFFFFFFFF;
    EXPECT_EQ(MV_LIST_EEND, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(0u, id);
    EXPECT_EQ(MV_LIST_EEND, MV_ListGetLast(l, &id, nullptr));
    EXPECT_EQ(MV_LIST_EEND, MV_ListGetPrev(l, &id, nullptr));
}

TEST(ListEnum, NextOnFreshListStartsAndRestartsAfterEnd)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2});
    U32 id = 0, data = 0;
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, &data));
    EXPECT_EQ(1u, id);
    EXPECT_EQ(10u, data);
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(2u, id);
    EXPECT_EQ(MV_LIST_EEND, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(0u, id);
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(1u, id);
}

TEST(ListEnum, BackwardFromLastAndFromPastTheEnd)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    EXPECT_EQ((std::vector<U32>{3, 2, 1}), Backward(l));
    U32 id;
    EXPECT_EQ(MV_LIST_EEND, MV_ListGetPrev(l, &id, nullptr));   // at the head: position unchanged
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(2u, id);
    EXPECT_EQ((std::vector<U32>{1, 2, 3}), Forward(l));          // ends past the last element
    ASSERT_EQ(MV_OK, MV_ListGetPrev(l, &id, nullptr));
    EXPECT_EQ(3u, id);
}

TEST(ListEnum, BackwardVisitsEveryElementAmongDuplicates)
{
    Owned l(MakeU32());
    AddIds(l, {5, 1, 5, 2, 5});
    EXPECT_EQ((std::vector<U32>{5, 2, 5, 1, 5}), Backward(l));
    // and deleting the current one on the way back removes exactly that one
    U32 id;
    MV_ListGetLast(l, &id, nullptr);
    MV_ListGetPrev(l, &id, nullptr);
    MV_ListGetPrev(l, &id, nullptr);           // the middle 5
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
    EXPECT_EQ((std::vector<U32>{5, 1, 2, 5}), Ids(l));
    EXPECT_TRUE(Consistent(l));
}

// A kept position puts back exactly what a walk back with MV_ListGetPrev
// reaches: on an element (among duplicates), before the first, past the end.
TEST(ListEnum, PositionKeptAndPutBack)
{
    Owned l(MakeU32());
    AddIds(l, {5, 1, 5, 2, 5});
    U32 id = 0;
    MV_LISTPOS none, onMiddle, onLast;
    ASSERT_EQ(MV_OK, MV_ListGetPosition(l, &none));
    StandOn(l, 1);
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));           // the middle 5
    ASSERT_EQ(MV_OK, MV_ListGetPosition(l, &onMiddle));
    while (MV_ListGetNext(l, &id, nullptr) == MV_OK) {
    }
    ASSERT_EQ(MV_OK, MV_ListGetPrev(l, &id, nullptr));           // from past the end onto the last
    ASSERT_EQ(MV_OK, MV_ListGetPosition(l, &onLast));

    ASSERT_EQ(MV_OK, MV_ListSetPosition(l, &onMiddle));
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(2u, id);
    ASSERT_EQ(MV_OK, MV_ListSetPosition(l, &onMiddle));
    ASSERT_EQ(MV_OK, MV_ListGetPrev(l, &id, nullptr));
    EXPECT_EQ(1u, id);
    ASSERT_EQ(MV_OK, MV_ListSetPosition(l, &onMiddle));
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));                   // the middle 5 itself
    EXPECT_EQ((std::vector<U32>{5, 1, 2, 5}), Ids(l));
    EXPECT_TRUE(Consistent(l));

    // a position of another element count is refused and changes nothing
    EXPECT_EQ(MV_LIST_EPOSITION, MV_ListSetPosition(l, &onLast));
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(2u, id);
    ASSERT_EQ(MV_OK, MV_ListAddLast(l, &id, &id));
    ASSERT_EQ(MV_OK, MV_ListGetPosition(l, &onLast));
    MV_ListGetLast(l, &id, nullptr);
    ASSERT_EQ(MV_OK, MV_ListSetPosition(l, &onLast));
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(5u, id);

    Owned fresh(MakeU32());
    AddIds(fresh, {7, 8});
    ASSERT_EQ(MV_OK, MV_ListGetPosition(fresh, &none));          // no position: GetNext starts at the head
    MV_ListGetLast(fresh, &id, nullptr);
    ASSERT_EQ(MV_OK, MV_ListSetPosition(fresh, &none));
    ASSERT_EQ(MV_OK, MV_ListGetNext(fresh, &id, nullptr));
    EXPECT_EQ(7u, id);
    EXPECT_EQ(MV_LIST_EPOSITION, MV_ListGetPosition(nullptr, &none));
    EXPECT_EQ(MV_LIST_EPOSITION, MV_ListSetPosition(fresh, nullptr));
}

TEST(ListEnum, DeleteCurrentTwiceThenNextContinues)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    StandOn(l, 2);
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
    EXPECT_EQ(MV_LIST_EDELCUR_DELETED, MV_ListDeleteCurrent(l));
    U32 id;
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(3u, id);
    EXPECT_EQ((std::vector<U32>{1, 3}), Ids(l));
}

TEST(ListEnum, DeletingTheHeadRestartsAtTheNewHead)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    StandOn(l, 1);
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
    EXPECT_EQ(MV_LIST_EEND, MV_ListDeleteCurrent(l));   // no current element any more
    U32 id;
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(2u, id);
}

TEST(ListEnum, ForwardDeletingEveryOther)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3, 4, 5, 6});
    U32 id;
    for (ERRCODE rc = MV_ListGetFirst(l, &id, nullptr); rc == MV_OK; rc = MV_ListGetNext(l, &id, nullptr)) {
        if (id % 2 == 0) {
            ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
        }
        ASSERT_TRUE(Consistent(l));
    }
    EXPECT_EQ((std::vector<U32>{1, 3, 5}), Ids(l));
}

TEST(ListEnum, ForwardDeletingAll)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    U32 id;
    int seen = 0;
    for (ERRCODE rc = MV_ListGetFirst(l, &id, nullptr); rc == MV_OK; rc = MV_ListGetNext(l, &id, nullptr)) {
        ++seen;
        ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
        ASSERT_TRUE(Consistent(l));
    }
    EXPECT_EQ(3, seen);
    EXPECT_TRUE(Ids(l).empty());
    EXPECT_EQ(nullptr, l.rec()->hLast);
}

TEST(ListEnum, BackwardDeletingAll)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3, 4});
    U32 id;
    std::vector<U32> seen;
    for (ERRCODE rc = MV_ListGetLast(l, &id, nullptr); rc == MV_OK; rc = MV_ListGetPrev(l, &id, nullptr)) {
        seen.push_back(id);
        ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
        ASSERT_TRUE(Consistent(l));
    }
    EXPECT_EQ((std::vector<U32>{4, 3, 2, 1}), seen);
    EXPECT_TRUE(Ids(l).empty());
}

TEST(ListEnum, AddBehindCurrentIsMetAddInFrontIsNot)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    StandOn(l, 2);
    U32 behind = 25, front = 15, two = 2;
    ASSERT_EQ(MV_OK, MV_ListAddAfter(l, &two, nullptr, &behind, nullptr));
    ASSERT_EQ(MV_OK, MV_ListAddBefore(l, &two, nullptr, &front, nullptr));
    std::vector<U32> rest;
    U32 id;
    while (MV_ListGetNext(l, &id, nullptr) == MV_OK)
        rest.push_back(id);
    EXPECT_EQ((std::vector<U32>{25, 3}), rest);
}

// Each case puts the enumeration on an element, changes the list around it,
// then deletes the current element: the list must come out exactly as
// expected and the enumeration go on with the right element.
struct PositionCase {
    const char *name;
    MV_LISTFLAG flags;
    std::vector<U32> initial;      // added in this order with MV_ListAddLast (AddTo for sorted)
    U32 standOn;
    std::function<void(HLIST)> change;
    std::vector<U32> afterDelete;  // ids after MV_ListDeleteCurrent
    ERRCODE deleteResult;
    U32 next;                      // id of the following MV_ListGetNext (0: end)
};
void PrintTo(const PositionCase &c, std::ostream *os) { *os << c.name; }

class ListPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ListPosition, DeleteCurrentAfterChange)
{
    const PositionCase &c = GetParam();
    Owned l(MakeU32(c.flags));
    for (U32 id : c.initial) {
        U32 d = id * 10;
        ASSERT_EQ(MV_OK, (c.flags & MV_LIST_SORTED) ? MV_ListAddTo(l, &id, &d) : MV_ListAddLast(l, &id, &d));
    }
    StandOn(l, c.standOn);
    c.change(l);
    ASSERT_TRUE(Consistent(l));
    EXPECT_EQ(c.deleteResult, MV_ListDeleteCurrent(l));
    ASSERT_TRUE(Consistent(l));
    EXPECT_EQ(c.afterDelete, Ids(l));
    U32 id = 0;
    ERRCODE rc = MV_ListGetNext(l, &id, nullptr);
    EXPECT_EQ(c.next ? MV_OK : MV_LIST_EEND, rc);
    EXPECT_EQ(c.next, id);
    ASSERT_TRUE(Consistent(l));
}

static void Add(HLIST l, U32 id) { U32 d = id * 10; ASSERT_EQ(MV_OK, MV_ListAddTo(l, &id, &d)); }
static void Before(HLIST l, U32 point, U32 id) { ASSERT_EQ(MV_OK, MV_ListAddBefore(l, &point, nullptr, &id, nullptr)); }
static void After(HLIST l, U32 point, U32 id) { ASSERT_EQ(MV_OK, MV_ListAddAfter(l, &point, nullptr, &id, nullptr)); }
static void Del(HLIST l, U32 id) { ASSERT_EQ(MV_OK, MV_ListDeleteFrom(l, &id, nullptr)); }
static void Get(HLIST l, U32 id) { U32 d; ASSERT_EQ(MV_OK, MV_ListGet(l, &id, &d)); }

INSTANTIATE_TEST_SUITE_P(List, ListPosition, ::testing::Values(
    PositionCase{"DeleteFromPredecessor", MV_LIST_PLAIN, {1, 2, 3, 4}, 3, [](HLIST l) { Del(l, 2); },
                 {1, 4}, MV_OK, 4},
    PositionCase{"DeleteFromPredecessorAtHead", MV_LIST_PLAIN, {1, 2, 3}, 2, [](HLIST l) { Del(l, 1); },
                 {3}, MV_OK, 3},
    PositionCase{"DeleteFromCurrent", MV_LIST_PLAIN, {1, 2, 3}, 2, [](HLIST l) { Del(l, 2); },
                 {1, 3}, MV_LIST_EDELCUR_DELETED, 3},
    PositionCase{"DeleteFromCurrentAndPredecessor", MV_LIST_PLAIN, {1, 2, 3, 4}, 3,
                 [](HLIST l) { Del(l, 3); Del(l, 2); }, {1, 4}, MV_LIST_EDELCUR_DELETED, 4},
    PositionCase{"DeleteFromSeveralAroundCurrent", MV_LIST_PLAIN, {7, 1, 7, 2, 7, 3}, 2,
                 [](HLIST l) { Del(l, 7); }, {1, 3}, MV_OK, 3},
    PositionCase{"HeadInsertInFrontOfCurrentHead", MV_LIST_PLAIN, {1, 2}, 1, [](HLIST l) { Add(l, 9); },
                 {9, 2}, MV_OK, 2},
    PositionCase{"InsertBeforeCurrent", MV_LIST_PLAIN, {1, 2, 3}, 2, [](HLIST l) { Before(l, 2, 9); },
                 {1, 9, 3}, MV_OK, 3},
    PositionCase{"InsertBeforeCurrentHead", MV_LIST_PLAIN, {1, 2}, 1, [](HLIST l) { Before(l, 1, 9); },
                 {9, 2}, MV_OK, 2},
    PositionCase{"InsertAfterPredecessor", MV_LIST_PLAIN, {1, 2, 3}, 2, [](HLIST l) { After(l, 1, 9); },
                 {1, 9, 3}, MV_OK, 3},
    PositionCase{"InsertAfterCurrent", MV_LIST_PLAIN, {1, 2, 3}, 2, [](HLIST l) { After(l, 2, 9); },
                 {1, 9, 3}, MV_OK, 9},
    PositionCase{"SortedInsertInFrontOfCurrent", MV_LIST_SORTED, {10, 20, 30}, 20, [](HLIST l) { Add(l, 15); },
                 {10, 15, 30}, MV_OK, 30},
    PositionCase{"SortedInsertInFrontOfCurrentHead", MV_LIST_SORTED, {10, 20}, 10, [](HLIST l) { Add(l, 5); },
                 {5, 20}, MV_OK, 20},
    PositionCase{"SortedInsertEqualToCurrent", MV_LIST_SORTED, {10, 20, 30}, 20, [](HLIST l) { Add(l, 20); },
                 {10, 20, 30}, MV_OK, 30},
    PositionCase{"PriorityMovesCurrentToHead", MV_LIST_PRIORITY, {1, 2, 3}, 3, [](HLIST l) { Get(l, 3); },
                 {1, 2}, MV_OK, 1},
    PositionCase{"PriorityMovesPredecessorToHead", MV_LIST_PRIORITY, {1, 2, 3}, 3, [](HLIST l) { Get(l, 2); },
                 {2, 1}, MV_OK, 0},
    PositionCase{"PriorityMovesOtherInFrontOfCurrentHead", MV_LIST_PRIORITY, {1, 2, 3}, 1,
                 [](HLIST l) { Get(l, 3); }, {3, 2}, MV_OK, 2},
    PositionCase{"PriorityMovesDeletedCurrentsPredecessor", MV_LIST_PRIORITY, {1, 2, 3, 4}, 3,
                 [](HLIST l) { ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l)); Get(l, 2); },
                 {2, 1, 4}, MV_LIST_EDELCUR_DELETED, 4}),
    [](const auto &info) { return std::string(info.param.name); });

// Text data: MV_ListChangeData puts a new element in the old one's place.
TEST(ListPositionText, ChangeDataReplacingPredecessorThenDeleteCurrent)
{
    Owned l(Make(4, 32, MV_LIST_STRING_DATA));
    for (U32 id : {1u, 2u, 3u, 4u})
        ASSERT_EQ(MV_OK, MV_ListAddLast(l, &id, "short"));
    StandOn(l, 3);
    U32 two = 2;
    ASSERT_EQ(MV_OK, MV_ListChangeData(l, &two, nullptr, "a text long enough to need a new element"));
    ASSERT_TRUE(Consistent(l));
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
    EXPECT_EQ((std::vector<U32>{1, 2, 4}), Ids(l));
    char buf[32];
    ASSERT_EQ(MV_OK, MV_ListGet(l, &two, buf));
    EXPECT_STREQ("a text long enough to need a ne", buf);
    U32 id;
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(4u, id);
}

TEST(ListPositionText, ChangeDataReplacingCurrentThenDeleteCurrent)
{
    Owned l(Make(4, 32, MV_LIST_STRING_DATA));
    for (U32 id : {1u, 2u, 3u})
        ASSERT_EQ(MV_OK, MV_ListAddLast(l, &id, "x"));
    StandOn(l, 2);
    U32 two = 2;
    ASSERT_EQ(MV_OK, MV_ListChangeData(l, &two, nullptr, "replaced"));
    ASSERT_TRUE(Consistent(l));
    U32 id = 0;
    char buf[32];
    ASSERT_EQ(MV_OK, MV_ListGetPrev(l, &id, buf));    // back onto 1, then forward onto the new 2
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, buf));
    EXPECT_EQ(2u, id);
    EXPECT_STREQ("replaced", buf);
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
    EXPECT_EQ((std::vector<U32>{1, 3}), Ids(l));
}

TEST(ListPositionText, ChangeDataReplacingDeletedCurrentsPredecessor)
{
    Owned l(Make(4, 32, MV_LIST_STRING_DATA));
    for (U32 id : {1u, 2u, 3u})
        ASSERT_EQ(MV_OK, MV_ListAddLast(l, &id, "x"));
    StandOn(l, 2);
    ASSERT_EQ(MV_OK, MV_ListDeleteCurrent(l));
    U32 one = 1;
    ASSERT_EQ(MV_OK, MV_ListChangeData(l, &one, nullptr, "new one"));
    ASSERT_TRUE(Consistent(l));
    EXPECT_EQ(MV_LIST_EDELCUR_DELETED, MV_ListDeleteCurrent(l));
    U32 id;
    ASSERT_EQ(MV_OK, MV_ListGetNext(l, &id, nullptr));
    EXPECT_EQ(3u, id);
    ASSERT_EQ(MV_OK, MV_ListGetPrev(l, &id, nullptr));
    EXPECT_EQ(1u, id);
}

TEST(ListPositionEnd, DeletingTheLastElementAfterTheEnd)
{
    Owned l(MakeU32());
    AddIds(l, {1, 2, 3});
    EXPECT_EQ((std::vector<U32>{1, 2, 3}), Forward(l));   // past the end
    U32 three = 3;
    ASSERT_EQ(MV_OK, MV_ListDeleteFrom(l, &three, nullptr));
    ASSERT_TRUE(Consistent(l));
    U32 id;
    ASSERT_EQ(MV_OK, MV_ListGetPrev(l, &id, nullptr));
    EXPECT_EQ(2u, id);
}

// Random operations on a list, with its record checked after each one.
TEST(ListPositionRandom, RecordStaysConsistent)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 rng(seed);
        Owned l(MakeU32(seed == 4 ? MV_LIST_PRIORITY : MV_LIST_PLAIN));
        Owned s(MakeU32(MV_LIST_SORTED));
        for (int step = 0; step < 3000; ++step) {
            HLIST h = (step % 2) ? l.h : s.h;
            U32 id = rng() % 12, other = rng() % 12, d = rng() % 3;
            switch (rng() % 11) {
            case 0: MV_ListAddTo(h, &id, &d); break;
            case 1: MV_ListAddLast(h, &id, &d); break;
            case 2: MV_ListAddBefore(h, &other, nullptr, &id, &d); break;
            case 3: MV_ListAddAfter(h, &other, nullptr, &id, &d); break;
            case 4: MV_ListDeleteFrom(h, &id, nullptr); break;
            case 5: MV_ListDeleteCurrent(h); break;
            case 6: MV_ListGetNext(h, &id, nullptr); break;
            case 7: MV_ListGetPrev(h, &id, nullptr); break;
            case 8: MV_ListGet(h, &id, &d); break;
            case 9: MV_ListChangeData(h, &id, nullptr, &d); break;
            case 10: if (rng() % 4 == 0) MV_ListGetLast(h, &id, nullptr); else MV_ListUpdateCurrent(h, &id, &d); break;
            }
            ASSERT_TRUE(Consistent(h)) << "seed " << seed << " step " << step;
        }
        std::vector<std::pair<U32, U32>> cells = Cells(s);
        EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
    }
}

}  // namespace

}  // namespace list_enum_tests
