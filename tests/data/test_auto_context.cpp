/* The viewing-context guard over a signed-in local store. */
#include <gtest/gtest.h>

#include <string.h>

#include <memory>

#include "VRX_AutoContext.h"
#include "VRX_SharedData.h"
#include "dbtest.h"

namespace {

class AutoContextTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    cache = s.db.GetSharedData();
    ASSERT_NE(nullptr, cache);
  }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
  void Expect(U16 item, U32 mode, U32 type)
  {
    EXPECT_EQ(item, cache->GetViewedItem().ItemId);
    EXPECT_EQ(mode, cache->GetWorkMode());
    EXPECT_EQ(type, cache->GetViewType());
  }
  CountingHooks hooks;
  SignedIn s;
  VRX_SharedData *cache = nullptr;   // the database's own
};

TEST_F(AutoContextTest, NestedGuardsRestoreInReverseOrder)
{
  const OVIAPI_xItemId other = {401, 12};
  ASSERT_EQ(0u, cache->FocusOnView(&other, VRD_WORK_AS_SELF, VRD_VIEW_WEEK));
  {
    VRX_AutoContext self(s.db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
    EXPECT_EQ(1u, self.IsSaved());
    Expect(300, 1, 0);
    {
      const OVIAPI_xItemId third = {402, 12};
      VRX_AutoContext inner(s.db, third, VRD_WORK_AS_SELF, VRD_VIEW_DAY);
      Expect(402, 1, 3);
    }
    Expect(300, 1, 0);
  }
  Expect(401, 1, 4);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(AutoContextTest, NothingSwitchedNothingRestored)
{
  // Signing in made the user's own agenda the context.
  EXPECT_TRUE(cache->IsViewingContextSet());
  Expect(300, 1, 0);
  {
    VRX_AutoContext same(s.db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
    EXPECT_EQ(0u, same.IsSaved());
    // A change made under a guard that switched nothing stays.
    const OVIAPI_xItemId other = {401, 12};
    ASSERT_EQ(0u, cache->FocusOnView(&other, VRD_WORK_AS_SELF, VRD_VIEW_MONTH));
  }
  Expect(401, 1, 5);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(AutoContextTest, RestoresSeveralAgendas)
{
  HLIST items = nullptr;
  ASSERT_EQ(0u, ItemListCreate(&items));
  const OVIAPI_xItemId a = {401, 12};
  OVIAPI_Item rec;
  memset(&rec, 0, sizeof rec);
  for (U16 n : {401, 402}) {
    OVIAPI_xItemId id = {n, 12};
    MV_ListAddLast(items, &id, &rec);
  }
  ASSERT_EQ(0u, cache->FocusOnView(items, &a, VRD_WORK_AS_SELF, VRD_VIEW_MULTIPLE_AGENDAS));
  MV_ListDestroy(&items);
  {
    VRX_AutoContext self(s.db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
    EXPECT_FALSE(cache->IsViewingMultipleAgendas());
  }
  EXPECT_TRUE(cache->IsViewingMultipleAgendas());
  HLIST back = nullptr;
  OVIAPI_xItemId item;
  U32 mode = 0, type = 0;
  ASSERT_EQ(0u, cache->GetViewingContext(&back, &item, &mode, &type));
  ASSERT_NE(nullptr, back);
  U32 n = 0;
  MV_ListGetElemNum(back, &n);
  EXPECT_EQ(2u, n);
  MV_ListDestroy(&back);
}

/* Stand-ins with the accessors of the view framework's frame and view. */
struct Frame {
  VRX_Database &db;
  OVIAPI_xItemId item;
  VRX_Database &GetDatabase() const { return db; }
  const OVIAPI_xItemId &GetItemId() const { return item; }
  VRD_WORK_MODE GetWorkMode() const { return VRD_WORK_AS_SELF; }
  VRD_VIEW_TYPE GetViewType() const { return VRD_VIEW_WEEK; }
};
struct View {
  Frame &frame;
  Frame &GetFrame() const { return frame; }
};

TEST_F(AutoContextTest, AFrameOrAViewGivesTheContext)
{
  Frame frame{s.db, {402, 12}};
  View view{frame};
  {
    VRX_AutoContext g(frame);
    Expect(402, 1, 4);
  }
  Expect(300, 1, 0);
  {
    VRX_AutoContext g(view);
    EXPECT_EQ(1u, g.IsSaved());
    Expect(402, 1, 4);
  }
  Expect(300, 1, 0);
}

}  // namespace
