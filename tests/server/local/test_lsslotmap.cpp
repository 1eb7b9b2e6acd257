/* The number-to-slot table of the store's caches: absent numbers, growth
** that keeps what was set, clearing, and the one number it cannot hold. */
#include <gtest/gtest.h>

#include "lsslotmap.h"

namespace {

struct Map {
  LsSlotMap m;
  Map() { LsSlotMapInit(&m); }
  ~Map() { LsSlotMapFree(&m); }
};

TEST(LsSlotMap, AnEmptyMapHoldsNothing)
{
  Map t;
  for (U32 no : {0u, 1u, 1023u, 1u << 20, 0xFFFFFFFFu}) EXPECT_EQ(LsSlotMapGet(&t.m, no), -1) << no;
  LsSlotMapClear(&t.m, 7);   // nothing to clear: no effect
  EXPECT_EQ(t.m.size, 0u);
}

TEST(LsSlotMap, GrowingKeepsEverySlotSetAndNumbersBetweenStayAbsent)
{
  Map t;
  const U32 numbers[] = {5, 0, 1023, 1024, 4000, 70000, 1u << 20, 3};
  S32 slot = 0;
  for (U32 no : numbers) ASSERT_EQ(LsSlotMapSet(&t.m, no, slot++), 0) << no;
  EXPECT_GT(t.m.size, 1u << 20);
  slot = 0;
  for (U32 no : numbers) EXPECT_EQ(LsSlotMapGet(&t.m, no), slot++) << no;
  for (U32 no : {1u, 4u, 6u, 1022u, 1025u, 69999u, 70001u}) EXPECT_EQ(LsSlotMapGet(&t.m, no), -1) << no;
  EXPECT_EQ(LsSlotMapGet(&t.m, t.m.size), -1) << "past the end";
}

TEST(LsSlotMap, ClearingAndSettingAgain)
{
  Map t;
  ASSERT_EQ(LsSlotMapSet(&t.m, 10, 4), 0);
  ASSERT_EQ(LsSlotMapSet(&t.m, 10, 9), 0) << "a number moves to another slot";
  EXPECT_EQ(LsSlotMapGet(&t.m, 10), 9);
  LsSlotMapClear(&t.m, 10);
  EXPECT_EQ(LsSlotMapGet(&t.m, 10), -1);
  LsSlotMapClear(&t.m, t.m.size + 5);   // beyond the table: nothing happens
  ASSERT_EQ(LsSlotMapSet(&t.m, 10, 0), 0) << "slot 0 is a slot like any other";
  EXPECT_EQ(LsSlotMapGet(&t.m, 10), 0);
}

TEST(LsSlotMap, ReserveGivesRoomOnceAndRefusesTheLastNumber)
{
  Map t;
  ASSERT_EQ(LsSlotMapReserve(&t.m, 2000), 0);
  const U32 size = t.m.size;
  const S32 *slots = t.m.slots;
  EXPECT_GT(size, 2000u);
  EXPECT_EQ(LsSlotMapGet(&t.m, 2000), -1) << "room is not a slot";
  ASSERT_EQ(LsSlotMapReserve(&t.m, 2000), 0);
  ASSERT_EQ(LsSlotMapReserve(&t.m, 17), 0);
  EXPECT_EQ(t.m.size, size) << "no growth for numbers with room";
  EXPECT_EQ(t.m.slots, slots);
  EXPECT_EQ(LsSlotMapReserve(&t.m, 0xFFFFFFFFu), -1);
  EXPECT_EQ(LsSlotMapSet(&t.m, 0xFFFFFFFFu, 1), -1);
  EXPECT_EQ(t.m.size, size) << "a refused number leaves the map as it was";
}

}  // namespace
