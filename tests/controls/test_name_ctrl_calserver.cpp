/* Typed names resolved against the stand-in server: one match, several
** (the chooser), none; resources and groups; the canonical text written
** back into the field. */
#include <gtest/gtest.h>

#include "calserver_session.h"
#include "name_ctrl_fake.h"

namespace name_ctrl_calserver_tests {

using namespace nametest;

namespace {

struct Resolved {
  int result = -1;
  int isGroup = -1;
  OVIAPI_xItemId item = {};
  OVIAPI_xGroupId group = {};
  Failure failure;
};

Resolved Resolve(FieldNameCtrl &ctrl, const char *typed)
{
  Resolved r;
  ctrl.field = typed;
  ctrl.InvalidateUserName();
  r.failure = Catch([&] { r.result = ctrl.GetXId(r.item, r.group, r.isGroup); });
  return r;
}

TEST(NameCtrlCalServer, OneMatchIsTakenAndWrittenBack)
{
  CalServerSession s;
  SKIP_WITHOUT_SERVER(s);
  FieldNameCtrl ctrl(*s.db);
  Resolved r = Resolve(ctrl, "alice liddell");
  EXPECT_EQ(r.failure.thrown, 0);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.isGroup, 0);
  EXPECT_EQ(r.item.ItemId, 300);
  EXPECT_EQ(r.item.NodeId, 12);
  EXPECT_EQ(ctrl.field, "Alice Liddell");
  EXPECT_TRUE(ctrl.modes.empty());

  // The surname alone, then the units of the record when units are typed.
  r = Resolve(ctrl, "king");
  EXPECT_EQ(r.item.ItemId, 303);
  EXPECT_EQ(ctrl.field, "Carol King");
  r = Resolve(ctrl, "smith/sales");
  EXPECT_EQ(r.item.ItemId, 301);
  EXPECT_EQ(ctrl.field, "John A. Smith/Sales///");
  // The written text resolves to the same person.
  r = Resolve(ctrl, ctrl.field.c_str());
  EXPECT_EQ(r.item.ItemId, 301);
  EXPECT_TRUE(ctrl.modes.empty());
}

TEST(NameCtrlCalServer, SeveralMatchesOfferTheChooser)
{
  CalServerSession s;
  SKIP_WITHOUT_SERVER(s);
  FieldNameCtrl ctrl(*s.db);
  ctrl.choice = 302;
  Resolved r = Resolve(ctrl, "smith");
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(ctrl.modes, std::vector<int>{0});
  EXPECT_EQ(ctrl.offered, std::vector<U32>{2});
  EXPECT_EQ(r.item.ItemId, 302);
  EXPECT_EQ(ctrl.field, "Jane Smith");

  FieldNameCtrl declines(*s.db);
  declines.choice = -1;
  r = Resolve(declines, "smith");
  EXPECT_EQ(r.failure.thrown, 0);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(declines.field, "smith");
}

TEST(NameCtrlCalServer, NoMatchFailsOrIsShown)
{
  CalServerSession s;
  SKIP_WITHOUT_SERVER(s);
  FieldNameCtrl ctrl(*s.db);
  ctrl.InitNameCtrl(3, 0, 0);
  Resolved r = Resolve(ctrl, "nobody");
  EXPECT_EQ(r.failure.thrown, 1003);
  EXPECT_EQ(r.failure.label, 325);
  EXPECT_EQ(r.failure.code, 0x30003u);
  ctrl.SearchForUser();
  EXPECT_EQ(ctrl.errors, std::vector<int>{3});
  EXPECT_EQ(ctrl.field, "nobody");
}

TEST(NameCtrlCalServer, ResourcesByName)
{
  CalServerSession s;
  SKIP_WITHOUT_SERVER(s);
  FieldNameCtrl ctrl(*s.db);
  Resolved r = Resolve(ctrl, "res:lab");
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.item.ItemId, 402);
  EXPECT_EQ(ctrl.field, "RES:Lab North");

  ctrl.choice = 401;
  r = Resolve(ctrl, "r:room");
  EXPECT_EQ(ctrl.modes, std::vector<int>{1});
  EXPECT_EQ(r.item.ItemId, 401);
  EXPECT_EQ(ctrl.field, "RES:Room 2");

  r = Resolve(ctrl, "res:attic");
  EXPECT_EQ(r.failure.label, 120);
  EXPECT_EQ(r.failure.code, 0x30003u);

  // Without the qualifier: no person or group of that name, so the resource.
  r = Resolve(ctrl, "lab north");
  EXPECT_EQ(r.failure.thrown, 0);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.isGroup, 0);
  EXPECT_EQ(r.item.ItemId, 402);
  EXPECT_EQ(ctrl.field, "RES:Lab North");
}

TEST(NameCtrlCalServer, GroupsByQualifierOrFallBack)
{
  CalServerSession s;
  SKIP_WITHOUT_SERVER(s);
  OVIAPI_xGroupId sales = s.NewGroup("Sales team");
  s.NewGroup("Sales north");
  FieldNameCtrl ctrl(*s.db);
  ctrl.choice = static_cast<int>(sales.GroupId);
  Resolved r = Resolve(ctrl, "grp:sales");
  EXPECT_EQ(r.failure.thrown, 0) << r.failure.module << " " << r.failure.label << " " << std::hex << r.failure.code;
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.isGroup, 1);
  EXPECT_EQ(r.group.GroupId, sales.GroupId);
  EXPECT_EQ(ctrl.field, "GRP:Sales team");
  EXPECT_EQ(ctrl.modes, std::vector<int>{2});

  // No person of that name: the same text is a group.
  FieldNameCtrl fallback(*s.db);
  r = Resolve(fallback, "sales t");
  EXPECT_EQ(r.isGroup, 1);
  EXPECT_EQ(fallback.field, "GRP:Sales team");
  EXPECT_EQ(fallback.GetKind(), VRX_NameCtrl::kGroup);
}

}  // namespace

}  // namespace name_ctrl_calserver_tests
