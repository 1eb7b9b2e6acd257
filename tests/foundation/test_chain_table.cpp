// The hash list's chain table: what it holds after any mix of adds and
// erases is what a plain map holds (erasing from the middle of a probe run
// must leave every later slot findable).
#include <gtest/gtest.h>

#include <stdint.h>

#include <map>
#include <random>

#include "VRX_ChainTable.h"

namespace {

HLISTELE Handle(unsigned long long n) { return reinterpret_cast<HLISTELE>(static_cast<uintptr_t>(n * 16 + 16)); }

void ExpectSame(VRX_ChainTable &t, const std::map<VRX_ChainTable::Slot, size_t> &want, unsigned long long range)
{
  ASSERT_EQ(want.size(), t.Size());
  for (unsigned long long s = 0; s < range; s++) {
    VRX_ChainTable::Chain *c = t.Find(s);
    auto it = want.find(s);
    if (it == want.end()) {
      EXPECT_EQ(nullptr, c) << "slot " << s;
      continue;
    }
    ASSERT_NE(nullptr, c) << "slot " << s;
    ASSERT_EQ(it->second, c->Size()) << "slot " << s;
    EXPECT_EQ(Handle(s), c->At(0));
  }
}

TEST(ChainTable, AddsAndErasesInAnyOrderMatchAMap)
{
  // slots of a few buckets (high word) with near numbers (low word), as
  // the hash list makes them, and random ones
  std::mt19937 rng(51);
  for (int round = 0; round < 4; round++) {
    VRX_ChainTable t;
    std::map<VRX_ChainTable::Slot, size_t> want;
    const unsigned long long range = round % 2 ? 3000 : 700;
    for (int step = 0; step < 20000; step++) {
      unsigned long long s = rng() % range;
      if (round >= 2) s = (s % 7) << 32 | (s / 7);
      if (rng() % 3) {
        VRX_ChainTable::Chain &c = t.Get(s);
        c.Append(c.first ? Handle(s + step) : Handle(s));
        want[s]++;
      } else {
        t.Erase(s);
        want.erase(s);
      }
    }
    if (round >= 2) {
      ASSERT_EQ(want.size(), t.Size());
      for (auto &kv : want) {
        VRX_ChainTable::Chain *c = t.Find(kv.first);
        ASSERT_NE(nullptr, c);
        EXPECT_EQ(kv.second, c->Size());
      }
    } else {
      ExpectSame(t, want, range);
    }
  }
}

TEST(ChainTable, ChainRemovalKeepsOrderAndClearEmpties)
{
  VRX_ChainTable t;
  EXPECT_EQ(nullptr, t.Find(5));
  t.Erase(5);                                   // absent: nothing happens
  VRX_ChainTable::Chain &c = t.Get(5);
  for (unsigned long long n : {1, 2, 3, 4}) c.Append(Handle(n));
  c.Remove(2);                                  // the third, Handle(3)
  ASSERT_EQ(3u, c.Size());
  EXPECT_EQ(Handle(4), c.At(2));
  c.Remove(0);                                  // the oldest: the next one moves up
  ASSERT_EQ(2u, c.Size());
  EXPECT_EQ(Handle(2), c.At(0));
  EXPECT_EQ(Handle(4), c.At(1));
  c.Remove(1);
  c.Remove(0);                                  // the last one: the chain is empty
  EXPECT_EQ(0u, c.Size());
  c.Append(Handle(6));
  EXPECT_EQ(Handle(6), c.At(0));
  EXPECT_EQ(&c, t.Find(5));
  t.Clear();
  EXPECT_EQ(0u, t.Size());
  EXPECT_EQ(nullptr, t.Find(5));
  EXPECT_EQ(0u, t.Get(5).Size());               // usable again after Clear
  t.Release();
  EXPECT_EQ(0u, t.Size());
  EXPECT_EQ(nullptr, t.Find(5));
  EXPECT_EQ(0u, t.Get(5).Size());               // and after Release
}

// A table emptied keeps its cells: filled again, its chains are the new
// ones only, with more than one handle in a chain as with one.
TEST(ChainTable, AClearedTableRefilledHoldsOnlyTheNewChains)
{
  VRX_ChainTable t;
  for (unsigned long long s = 0; s < 500; s++) {
    t.Get(s).Append(Handle(s));
    if (s % 7 == 0) t.Get(s).Append(Handle(s + 1000));
  }
  t.Clear();
  EXPECT_EQ(0u, t.Size());
  for (unsigned long long s = 0; s < 500; s++) EXPECT_EQ(nullptr, t.Find(s)) << s;
  for (unsigned long long s = 250; s < 750; s++) t.Get(s).Append(Handle(s + 2000));
  EXPECT_EQ(500u, t.Size());
  for (unsigned long long s = 0; s < 1000; s++) {
    const VRX_ChainTable::Chain *c = t.Find(s);
    if (s < 250 || s >= 750) {
      EXPECT_EQ(nullptr, c) << s;
    } else {
      ASSERT_NE(nullptr, c) << s;
      ASSERT_EQ(1u, c->Size()) << s;
      EXPECT_EQ(Handle(s + 2000), c->At(0)) << s;
    }
  }
  t.Erase(300);
  EXPECT_EQ(nullptr, t.Find(300));
  EXPECT_EQ(499u, t.Size());
}

// A reservation makes the table large at once: the slots already in it
// keep their chains in their order, the table takes the reserved number
// without being rebuilt again, and more without losing any.
TEST(ChainTable, AReservedTableKeepsItsSlotsAndTheirChains)
{
  VRX_ChainTable t;
  t.Reserve(0);
  EXPECT_EQ(nullptr, t.Find(3));
  for (unsigned long long s = 0; s < 100; s++) {
    t.Get(s << 32 | s).Append(Handle(s));
    if (s % 3 == 0) t.Get(s << 32 | s).Append(Handle(s + 500));
  }
  t.Reserve(5000);
  t.Reserve(40);                              // smaller than the table: nothing
  EXPECT_EQ(100u, t.Size());
  const VRX_ChainTable::Chain *kept = t.Find(0);
  for (unsigned long long s = 100; s < 5000; s++) t.Get(s << 32 | s).Append(Handle(s));
  EXPECT_EQ(kept, t.Find(0));                 // up to the number reserved, no rebuild moved it
  for (unsigned long long s = 5000; s < 6000; s++) t.Get(s << 32 | s).Append(Handle(s));
  EXPECT_EQ(6000u, t.Size());
  for (unsigned long long s = 0; s < 6000; s++) {
    const VRX_ChainTable::Slot slot = s << 32 | s;
    const VRX_ChainTable::Chain *c = t.Find(slot);
    ASSERT_NE(nullptr, c) << s;
    const bool two = s < 100 && s % 3 == 0;
    ASSERT_EQ(two ? 2u : 1u, c->Size()) << s;
    EXPECT_EQ(Handle(s), c->At(0)) << s;
    if (two) {
      EXPECT_EQ(Handle(s + 500), c->At(1)) << s;
    }
  }
  EXPECT_EQ(nullptr, t.Find(6000ull << 32 | 6000));
  t.Erase(7ull << 32 | 7);
  EXPECT_EQ(nullptr, t.Find(7ull << 32 | 7));
  EXPECT_EQ(5999u, t.Size());
}

}  // namespace
