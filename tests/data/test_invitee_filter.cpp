/* Invitee filters against scheduling records in a signed-in local store. */
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>

#include "VRX_InviteeFilter.h"
#include "VRX_SharedData.h"
#include "dbtest.h"
#include "lststore.h"

namespace {

class InviteeFilterTest : public ::testing::Test {
protected:
  /* The grantor's scheduling record for the grantee (null: default). */
  void Record(U16 grantor, U16 grantee, U32 field1)
  {
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = {grantor, 12};
    if (grantee)
      r.Key.xGrantee = {grantee, 12};
    r.Key.Type = 6;
    r.Field1 = field1;
    ASSERT_EQ(0u, LST_SecurityAddOrUpdate(s.db.GetSession(), LST_MODE_ADD, &r));
  }
  void Fill(VRX_XItemSet &set, std::initializer_list<U16> ids)
  {
    for (U16 n : ids)
      set.Add(OVIAPI_xItemId{n, 12});
  }
  std::vector<U16> Ids(VRX_XItemSet &set)
  {
    std::vector<U16> out;
    OVIAPI_xItemId id;
    for (bool more = set.GetFirst(id); more; more = set.GetNext(id))
      out.push_back(id.ItemId);
    std::sort(out.begin(), out.end());
    return out;
  }
  SignedIn s;
  const OVIAPI_xItemId inviter = {300, 12};
};

TEST_F(InviteeFilterTest, RefusedInviteesMoveToTheSecondSet)
{
  Record(401, 300, 1);   // refuses the inviter
  Record(402, 0, 1);     // refuses everybody by default ...
  Record(403, 300, 0);   // ... this one allows the inviter despite its default
  Record(403, 0, 1);
  // 404 has no record at all; 300 is the inviter itself.
  VRX_XItemSet invitees, refused;
  Fill(invitees, {300, 401, 402, 403, 404});
  Fill(refused, {999});
  EXPECT_TRUE(VRX_UnableToInviteDialog::FilterDisallowedInvitees(s.db, invitees, refused, inviter));
  EXPECT_EQ((std::vector<U16>{401, 402}), Ids(refused));
  EXPECT_EQ((std::vector<U16>{300, 403, 404}), Ids(invitees));
}

TEST_F(InviteeFilterTest, AllRefusedLeavesNoInvitees)
{
  Record(401, 300, 1);
  VRX_XItemMap invitees, refused;
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  item.ItemKey = {401, 12};
  invitees.Add(item.ItemKey, item);
  EXPECT_TRUE(VRX_UnableToInviteDialog::FilterDisallowedInvitees(s.db, invitees, refused, inviter));
  OVIAPI_xItemId id;
  EXPECT_FALSE(invitees.GetFirst(id, item));
  ASSERT_TRUE(refused.GetFirst(id, item));
  EXPECT_EQ(401, item.ItemKey.ItemId);

  VRX_XItemSet none, out;
  Fill(none, {404});
  EXPECT_FALSE(VRX_UnableToInviteDialog::FilterDisallowedInvitees(s.db, none, out, inviter));
}

TEST_F(InviteeFilterTest, TheWorkingItemInvitesWhenNoInviterIsGiven)
{
  Record(401, 300, 1);   // refuses the signed-in user
  Record(402, 401, 1);   // refuses 401
  VRX_SharedData *cache = s.db.GetSharedData();
  ASSERT_NE(nullptr, cache);
  EXPECT_TRUE(VRX_UnableToInviteDialog::CannotBeInvited(s.db, OVIAPI_xItemId{401, 12}));
  EXPECT_FALSE(VRX_UnableToInviteDialog::CannotBeInvited(s.db, OVIAPI_xItemId{402, 12}));

  // Working as designate of 401, the user invites as 401.
  const OVIAPI_xItemId designateOf = {401, 12};
  ASSERT_EQ(0u, cache->SetViewingContext(&designateOf, VRD_WORK_AS_DESIGNATE, VRD_VIEW_DAY));
  VRX_XItemSet invitees, refused;
  Fill(invitees, {300, 401, 402});
  EXPECT_TRUE(VRX_UnableToInviteDialog::FilterDisallowedInvitees(s.db, invitees, refused));
  EXPECT_EQ((std::vector<U16>{402}), Ids(refused));
  EXPECT_EQ((std::vector<U16>{300, 401}), Ids(invitees));

  VRX_XItemMap map, refusedMap;
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  item.ItemKey = {402, 12};
  map.Add(item.ItemKey, item);
  EXPECT_TRUE(VRX_UnableToInviteDialog::FilterDisallowedInvitees(s.db, map, refusedMap));
  EXPECT_EQ(0u, map.GetSize());

  ASSERT_EQ(0u, cache->SetViewingContext(&s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_NONE));
  HLIST list = nullptr;
  ASSERT_EQ(0u, ItemListCreate(&list));
  item.ItemKey = {401, 12};
  MV_ListAddLast(list, &item.ItemKey, &item);
  EXPECT_TRUE(VRX_UnableToInviteDialog::FilterDisallowedInvitees(s.db, list, refusedMap));
  U32 n = 9;
  MV_ListGetElemNum(list, &n);
  EXPECT_EQ(0u, n);
  EXPECT_EQ(1u, refusedMap.GetSize());
  MV_ListDestroy(&list);
}

}  // namespace
