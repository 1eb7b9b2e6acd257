/* The item cache's viewing context and the rights tests in the viewed
** agenda, over a signed-in local store. */
#include <gtest/gtest.h>

#include <string.h>

#include <memory>

#include "VRX_SharedData.h"
#include "dbtest.h"
#include "lststore.h"

namespace {

class ViewingContextTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    session = s.db.GetSession();
    cache.reset(new VRX_SharedData(s.db, session, session));
    ASSERT_EQ(0u, cache->Initialize());
  }
  void TearDown() override
  {
    cache.reset();
    VRX_SetAppHooks(nullptr);
  }
  void AddItem(U16 number, U16 type)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = {number, 12};
    it.Type = type;
    strcpy(it.X400_Name.SurName, "Other");
    ASSERT_EQ(0u, LST_ItemAddOrUpdate(s.db.GetSession(), LST_MODE_ADD, &it));
  }
  void Record(U16 grantor, U16 grantee, U32 type, U32 field1)
  {
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = {grantor, 12};
    if (grantee)
      r.Key.xGrantee = {grantee, 12};
    r.Key.Type = type;
    r.Field1 = field1;
    ASSERT_EQ(0u, LST_SecurityAddOrUpdate(s.db.GetSession(), LST_MODE_ADD, &r));
  }
  CountingHooks hooks;
  SignedIn s;
  BaseAccess *session = nullptr;
  std::unique_ptr<VRX_SharedData> cache;
};

TEST_F(ViewingContextTest, SetGetAndSave)
{
  OVIAPI_xItemId item;
  U32 mode = 0, type = 0;
  cache->GetViewingContext(&item, &mode, &type);
  EXPECT_EQ(1, hooks.errors);   // read before any context was set
  const OVIAPI_xItemId other = {401, 12};
  ASSERT_EQ(0u, cache->FocusOnView(&s.store.owner, VRD_WORK_AS_SELF, 2));
  EXPECT_TRUE(cache->IsViewingContextSet());
  HLIST list = reinterpret_cast<HLIST>(1);
  ASSERT_EQ(0u, cache->GetViewingContext(&list, &item, &mode, &type));
  EXPECT_EQ(nullptr, list);   // only the several-agendas view hands it out
  EXPECT_EQ(300, item.ItemId);

  VRX_ContextInfo saved;
  EXPECT_EQ(1, cache->SaveSetContext(&s.store.owner, VRD_WORK_AS_SELF, 2, &saved));
  EXPECT_EQ(0, cache->SaveSetContext(&other, VRD_WORK_AS_SELF, 3, &saved));
  EXPECT_EQ(401, cache->GetViewedItem().ItemId);
  EXPECT_EQ(0u, cache->RestoreContext(&saved));
  EXPECT_EQ(300, cache->GetViewedItem().ItemId);
  EXPECT_EQ(2u, cache->GetViewType());
  EXPECT_EQ(1, hooks.errors);
}

TEST_F(ViewingContextTest, SeveralAgendas)
{
  HLIST items = nullptr;
  ASSERT_EQ(0u, ItemListCreate(&items));
  OVIAPI_Item rec;
  memset(&rec, 0, sizeof rec);
  for (U16 n : {300, 401}) {
    OVIAPI_xItemId id = {n, 12};
    MV_ListAddLast(items, &id, &rec);
  }
  ASSERT_EQ(0u, cache->SetViewingContext(items, &s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_MULTIPLE_AGENDAS));
  MV_ListDestroy(&items);
  EXPECT_TRUE(cache->IsViewingMultipleAgendas());
  HLIST copy = nullptr;
  ASSERT_EQ(0u, cache->GetViewingContext(&copy, nullptr, nullptr, nullptr));
  U32 n = 0;
  MV_ListGetElemNum(copy, &n);
  EXPECT_EQ(2u, n);
  MV_ListDestroy(&copy);

  // Saved and switched to one agenda, then back to both.
  VRX_ContextInfo saved;
  const OVIAPI_xItemId other = {401, 12};
  EXPECT_EQ(0, cache->SaveSetContext(&other, VRD_WORK_AS_SELF, VRD_VIEW_DAY, &saved));
  EXPECT_FALSE(cache->IsViewingMultipleAgendas());
  ASSERT_EQ(0u, cache->RestoreContext(&saved));
  EXPECT_TRUE(cache->IsViewingMultipleAgendas());

  // The list form switches to another set of agendas; the same item, mode
  // and type switch nothing whatever the lists hold.
  HLIST three = nullptr;
  ASSERT_EQ(0u, ItemListCreate(&three));
  for (U16 k : {300, 401, 402}) {
    OVIAPI_xItemId id = {k, 12};
    MV_ListAddLast(three, &id, &rec);
  }
  VRX_ContextInfo before;
  EXPECT_EQ(1, cache->SaveSetContext(three, &s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_MULTIPLE_AGENDAS, &before));
  EXPECT_EQ(0, cache->SaveSetContext(three, &other, VRD_WORK_AS_SELF, VRD_VIEW_MULTIPLE_AGENDAS, &before));
  U32 mode = 0, type = 0;
  ASSERT_EQ(0u, cache->GetViewingContext(&copy, &mode, &type));
  MV_ListGetElemNum(copy, &n);
  EXPECT_EQ(3u, n);
  EXPECT_EQ((U32)VRD_VIEW_MULTIPLE_AGENDAS, type);
  MV_ListDestroy(&copy);
  ASSERT_EQ(0u, cache->RestoreContext(&before));
  ASSERT_EQ(0u, cache->GetViewingContext(&copy, &mode, &type));
  MV_ListGetElemNum(copy, &n);
  EXPECT_EQ(2u, n);
  MV_ListDestroy(&copy);
  MV_ListDestroy(&three);
  EXPECT_EQ(300, cache->GetViewedItem().ItemId);
}

TEST_F(ViewingContextTest, BookingFollowsTheSchedulingRecord)
{
  AddItem(401, OVIAPI_ITEMTYPE_PERSON);
  AddItem(402, OVIAPI_ITEMTYPE_PERSON);
  AddItem(403, OVIAPI_ITEMTYPE_PERSON);
  Record(401, 300, 6, 1);   // refuses the user
  Record(402, 0, 6, 1);     // refuses everybody by default
  AddItem(404, OVIAPI_ITEMTYPE_PERSON);
  Record(404, 300, 6, 0);   // allows the user
  EXPECT_FALSE(cache->CanBook());   // no context
  struct Case {
    U16 viewed;
    bool can;
  } cases[] = {{300, true}, {401, false}, {402, false}, {403, false} /* no record at all */, {404, true}};
  for (const Case &c : cases) {
    const OVIAPI_xItemId id = {c.viewed, 12};
    cache->SetViewingContext(&id, VRD_WORK_AS_SELF, 0);
    EXPECT_EQ(c.can, cache->CanBook()) << c.viewed;
  }
}

TEST_F(ViewingContextTest, TaskAndEventCreation)
{
  AddItem(500, OVIAPI_ITEMTYPE_RESOURCE);
  AddItem(401, OVIAPI_ITEMTYPE_PERSON);
  Record(500, 300, 2, 0);   // full designate rights on the resource
  Record(401, 300, 2, 0);
  cache->SetViewingContext(&s.store.owner, VRD_WORK_AS_SELF, 0);
  EXPECT_TRUE(cache->CanCreateTask());
  EXPECT_TRUE(cache->CanCreateEventOfSecurityType(4));   // one's own agenda
  const OVIAPI_xItemId resource = {500, 12}, person = {401, 12};
  cache->SetViewingContext(&resource, VRD_WORK_AS_DESIGNATE, 0);
  EXPECT_FALSE(cache->CanCreateTask());
  cache->SetViewingContext(&person, VRD_WORK_AS_SELF, 0);
  EXPECT_FALSE(cache->CanCreateTask());   // not a designate
  cache->SetViewingContext(&person, VRD_WORK_AS_DESIGNATE, 0);
  EXPECT_FALSE(cache->CanCreateTaskOfSecurityType(4));
  EXPECT_FALSE(cache->CanCreateEventOfSecurityType(4));
}

TEST_F(ViewingContextTest, PermissionsOnOccurrences)
{
  s.BuildZones();   // holidays are moved to local midnight
  OVIAPI_Event ev;
  OVIAPI_EventInstance in;
  OVIAPI_EventAttendance at;
  memset(&ev, 0, sizeof ev);
  memset(&in, 0, sizeof in);
  memset(&at, 0, sizeof at);
  ev.xEventId = {7, 12};
  ev.xOwner = s.store.owner;
  in.xEvInstId.xEventId = ev.xEventId;
  in.xEvInstId.InstId = 1;
  in.StartTime = 20000000;
  in.Duration = 60;
  at.xEvInstAttId.xEvInstId = in.xEvInstId;
  at.xEvInstAttId.xItemId = s.store.owner;
  VRX_Event *occ = nullptr;
  ASSERT_EQ(0u, cache->AddOrUpdate(&ev, &in, &at, &occ, 0, 0));
  cache->SetViewingContext(&s.store.owner, VRD_WORK_AS_SELF, 0);
  unsigned short view = 9, modify = 9;
  EXPECT_EQ(0u, occ->GetAccessRights(*cache, &view, &modify));
  EXPECT_EQ(3, view);
  EXPECT_EQ(1, modify);
  const OVIAPI_xItemId other = {401, 12};
  EXPECT_EQ(4, occ->GetPermissions(*cache, s.store.owner, s.store.owner, 0));

  ev.ClassId = 1;   // a holiday
  ASSERT_EQ(0u, cache->AddOrUpdate(&ev, &in, &at, &occ, 0, 0));
  EXPECT_EQ(3, occ->GetPermissions(*cache, s.store.owner, s.store.owner, 0));
  EXPECT_EQ(4, occ->GetPermissions(*cache, s.store.owner, s.store.owner, 1));
  EXPECT_EQ(2, occ->GetPermissions(*cache, s.store.owner, other, 1));
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace
