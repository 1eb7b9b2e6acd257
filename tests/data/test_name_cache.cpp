/* The bounded name memo: look-ups, recency order and eviction. */
#include <gtest/gtest.h>

#include "VRX_NameCache.h"

namespace {

OVIAPI_xItemId Id(U16 item, U16 node = 12) { return OVIAPI_xItemId{item, node}; }

std::string Name(VRX_NameCache &cache, U16 item)
{
  VRX_String out;
  return cache.GetName(Id(item), out) ? out.GetText() : "<none>";
}

TEST(NameCache, KeyIsNodeHighItemLow)
{
  EXPECT_EQ(0x000C012Cu, VRX_NameCache::HashItemID(Id(300, 12)));
  EXPECT_EQ(0xFFFF0001u, VRX_NameCache::HashItemID(Id(1, 0xFFFF)));
}

TEST(NameCache, ThirdAddDropsTheLeastRecentlyUsed)
{
  VRX_NameCache cache(2);
  cache.AddName(Id(1), "Ann");
  cache.AddName(Id(2), "Bo");
  cache.AddName(Id(3), "Cy");
  EXPECT_EQ(2u, cache.GetCount());
  EXPECT_EQ("<none>", Name(cache, 1));
  EXPECT_EQ("Bo", Name(cache, 2));
  EXPECT_EQ("Cy", Name(cache, 3));
}

TEST(NameCache, ReadingTheOldestKeepsIt)
{
  VRX_NameCache cache(2);
  cache.AddName(Id(1), "Ann");
  cache.AddName(Id(2), "Bo");
  EXPECT_EQ("Ann", Name(cache, 1));
  cache.AddName(Id(3), "Cy");
  EXPECT_EQ("Ann", Name(cache, 1));
  EXPECT_EQ("<none>", Name(cache, 2));
  EXPECT_EQ("Cy", Name(cache, 3));
}

TEST(NameCache, SameItemOnOtherNodesAreDistinct)
{
  VRX_NameCache cache(10);
  cache.AddName(Id(7, 1), "one");
  cache.AddName(Id(7, 2), "two");
  VRX_String out;
  ASSERT_EQ(1, cache.GetName(Id(7, 1), out));
  EXPECT_STREQ("one", out.GetText());
  ASSERT_EQ(1, cache.GetName(Id(7, 2), out));
  EXPECT_STREQ("two", out.GetText());
}

TEST(NameCache, RemoveAndFlush)
{
  VRX_NameCache cache(3);
  cache.AddName(Id(1), "Ann");
  cache.AddName(Id(2), "Bo");
  cache.AddName(Id(3), "Cy");
  EXPECT_EQ(1, cache.RemoveName(Id(2)));   // the middle of the list
  EXPECT_EQ(0, cache.RemoveName(Id(2)));
  EXPECT_EQ(1, cache.RemoveName(Id(3)));   // the most recent end
  EXPECT_EQ(1u, cache.GetCount());
  cache.AddName(Id(4), "Di");
  cache.AddName(Id(5), "Ed");
  cache.AddName(Id(6), "Flo");             // Ann is the oldest left
  EXPECT_EQ("<none>", Name(cache, 1));
  EXPECT_EQ("Di", Name(cache, 4));
  cache.FlushCache();
  EXPECT_EQ(0u, cache.GetCount());
  EXPECT_EQ("<none>", Name(cache, 4));
  cache.AddName(Id(8), "Gus");             // usable after a flush
  EXPECT_EQ("Gus", Name(cache, 8));
}

TEST(NameCache, AddingAnItemAgainReplacesIt)
{
  VRX_NameCache cache(2);
  cache.AddName(Id(1), "Ann");
  cache.AddName(Id(1), "Anne");
  EXPECT_EQ(1u, cache.GetCount());
  EXPECT_EQ("Anne", Name(cache, 1));
  cache.AddName(Id(2), "Bo");
  cache.AddName(Id(3), "Cy");
  EXPECT_EQ("<none>", Name(cache, 1));
}

TEST(NameCache, ManyNamesStayBounded)
{
  VRX_NameCache cache(150);
  for (U16 i = 1; i <= 1000; i++)
    cache.AddName(Id(i), VRX_String("n"));
  EXPECT_EQ(150u, cache.GetCount());
  EXPECT_EQ("<none>", Name(cache, 850));
  EXPECT_EQ("n", Name(cache, 851));
  EXPECT_EQ("n", Name(cache, 1000));
}

}  // namespace
