/* The group frame and view logic on a local store: one day, a column per
** member, the busy-time column, and a change of the members. */
#include "agenda_fixture.h"

#include "VRX_Except.h"
#include "VRX_GroupFrame.h"
#include "VRX_GroupView.h"
#include "VRX_ScheduleColumn.h"

namespace {

typedef RecordingView<VRX_GroupView> TestGroupView;

class TestGroupFrame : public VRX_GroupFrame {
public:
  TestGroupFrame(VRX_Database &db, const OVIAPI_xItemId &owner, const VRX_XItemMap &members, const MV_DATE &date)
      : VRX_GroupFrame(db, owner, members, VRD_WORK_AS_SELF, &date)
  {
  }
  ~TestGroupFrame() override { view.reset(); }
  void CreateViews() override { view.reset(new TestGroupView(*this)); }
  void InitialiseViews() override
  {
    InitColumns(160, 600, 60, 100);
    view->Initialise(0, 10);
  }
  void SetBarCaptionSelf(const VRX_String &) override {}
  std::unique_ptr<TestGroupView> view;
};

OVIAPI_Item Named(const OVIAPI_xItemId &id, U16 type, const char *surname, const char *resource = "")
{
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  item.ItemKey = id;
  item.Type = type;
  strncpy(item.X400_Name.SurName, surname, sizeof item.X400_Name.SurName - 1);
  strncpy(item.ResourceName, resource, sizeof item.ResourceName - 1);
  return item;
}

class GroupTest : public LocalAgenda {
protected:
  void SetUp() override
  {
    LocalAgenda::SetUp();
    for (OVIAPI_Item it : {Named(kMoss, 2, "Moss"), Named(kRoom, 1, "", "Atrium"), Named(kOther, 2, "Other")})
      LST_ItemAddOrUpdate(s.db.GetSession(), 2, &it);
  }
  VRX_XItemMap Members(std::vector<OVIAPI_xItemId> ids)
  {
    VRX_XItemMap map;
    for (const OVIAPI_xItemId &id : ids)
      map.Add(id, id.ItemId == 300 ? Named(id, 2, "lee") : id.ItemId == 301 ? Named(id, 2, "Moss")
                                                                           : Named(id, 1, "", "Atrium"));
    return map;
  }
  TestGroupFrame &Group(std::vector<OVIAPI_xItemId> ids)
  {
    try {
      return Open(new TestGroupFrame(s.db, s.store.owner, Members(ids), DateOf(kDay)));
    } catch (int thrown) {
      ADD_FAILURE() << thrown << " " << VRX_Except::GetServiceError(thrown) << " " << VRX_Except::GetServiceModule(thrown).GetText() << " " << VRX_Except::GetServiceLabel(thrown);
      throw;
    }
  }
  const OVIAPI_xItemId kMoss = {301, 12}, kRoom = {400, 12}, kOther = {302, 12};
};

TEST_F(GroupTest, MembersInOrderOfTheirNamesWithoutRegardToCase)
{
  TestGroupFrame &g = Group({s.store.owner, kMoss, kRoom});
  ASSERT_EQ(3u, g.GetMemberOrder().size());
  EXPECT_EQ(400u, g.GetMemberOrder()[0].ItemId);   // "Atrium"
  EXPECT_EQ(300u, g.GetMemberOrder()[1].ItemId);   // "lee"
  EXPECT_EQ(301u, g.GetMemberOrder()[2].ItemId);   // "Moss"
  EXPECT_EQ(3, g.GetColumnCount());
  EXPECT_EQ(g.GetFirstDay(), g.GetLastDay());
  EXPECT_EQ(60, g.GetBusyColumn().GetLeft());
  EXPECT_EQ(100, g.GetBusyColumn().GetWidth());
  ASSERT_EQ(3, g.view->GetSchedColumnCount());
  EXPECT_EQ(300u, g.view->GetSchedColumn(1)->GetItemId().ItemId);
  EXPECT_STREQ("Atrium", g.GetColumn(0).GetShortTitle().GetText());
  EXPECT_STREQ("lee", g.GetColumn(1).GetShortTitle().GetText());
  EXPECT_EQ(160, g.GetColumn(0).GetLeft());
}

TEST_F(GroupTest, EntriesGoToTheirAttendeesColumnAndTheBusyColumn)
{
  WriteMeeting(s.db, "Mine", kDay + 600, 60, {s.store.owner});
  TestGroupFrame &g = Group({s.store.owner, kMoss});
  g.view->RefreshAgendaView(0);   // spends the skip
  EXPECT_EQ("Mine", Titles(g.view->GetSchedColumn(0)));
  EXPECT_EQ("", Titles(g.view->GetSchedColumn(1)));
  ASSERT_NE(nullptr, g.view->GetBusyTimeColumn());
  EXPECT_EQ(2u, g.view->GetBusyTimeColumn()->CountPoints());
  OVIAPI_xEvendId later = WriteMeeting(s.db, "Later", kDay + 800, 30, {s.store.owner});
  Announce(later);
  EXPECT_EQ("Mine,Later", Titles(g.view->GetSchedColumn(0)));
  EXPECT_EQ(4u, g.view->GetBusyTimeColumn()->CountPoints());
  // Moved: busy once, at the new time only.
  OVIAPI_xInstanceId first = {later, 1};
  OVIAPI_EventInstance inst;
  s.db.EvInstGetById(&first, nullptr, &inst, nullptr);
  inst.StartTime = kDay + 1000;
  s.db.EvInstWrite(0, inst);
  Announce(later);
  EXPECT_EQ(4u, g.view->GetBusyTimeColumn()->CountPoints());
  std::string periods;
  VRX_Rect r;
  VRX_BusyTimeColumn *busy = g.view->GetBusyTimeColumn();
  const VRX_TimeTransform &t = g.view->GetTransform();
  for (bool ok = busy->GetFirstBusyTime(kDay, kDay + 1440, r); ok; ok = busy->GetNextBusyTime(kDay, kDay + 1440, r))
    periods += std::to_string(r.GetTop() == t.TimeToPixel(kDay + 1000, 1)) ;
  EXPECT_EQ("01", periods);
}

TEST_F(GroupTest, ADeclinedEntryIsShownButNotBusy)
{
  OVIAPI_xEvendId id = WriteMeeting(s.db, "Declined", kDay + 600, 60, {s.store.owner});
  VRX_SharedData *cache = s.db.GetSharedData();
  ASSERT_EQ(0u, cache->Refresh(&id, 0));
  OVIAPI_xEvInstAttId att = {{id, 1}, s.store.owner};
  VRX_Event *ev = nullptr;
  ASSERT_EQ(0u, cache->Get(&ev, &att));
  ASSERT_EQ(0u, ev->SetReplyTo(*cache, 1, 0, 0, nullptr));
  TestGroupFrame &g = Group({s.store.owner, kMoss});
  g.view->RefreshAgendaView(0);
  EXPECT_EQ("Declined", Titles(g.view->GetSchedColumn(0)));
  EXPECT_EQ(0u, g.view->GetBusyTimeColumn()->CountPoints());
}

TEST_F(GroupTest, ChangingTheMembers)
{
  TestGroupFrame &g = Group({s.store.owner, kMoss, kRoom});
  // The same members in another order: nothing changes.
  std::vector<OVIAPI_xItemId> same = {kMoss, kRoom, s.store.owner};
  EXPECT_FALSE(g.view->ChangeUserList(Members(same), same));
  EXPECT_EQ(400u, g.GetMemberOrder()[0].ItemId);
  // As many members, another one: the columns keep their geometry, the new order is kept.
  std::vector<OVIAPI_xItemId> swapped = {kMoss, kOther, s.store.owner};
  const S32 left = g.GetColumn(1).GetLeft();
  EXPECT_TRUE(g.view->ChangeUserList(Members(swapped), swapped));
  EXPECT_EQ(301u, g.GetMemberOrder()[0].ItemId);
  EXPECT_EQ(302u, g.GetMemberOrder()[1].ItemId);
  EXPECT_EQ(left, g.GetColumn(1).GetLeft());
  EXPECT_EQ(302u, g.view->GetSchedColumn(1)->GetItemId().ItemId);
  // Fewer members: the same total width over two columns.
  std::vector<OVIAPI_xItemId> two = {s.store.owner, kMoss};
  EXPECT_TRUE(g.view->ChangeUserList(Members(two), two));
  ASSERT_EQ(2, g.GetColumnCount());
  EXPECT_EQ(2, g.view->GetSchedColumnCount());
  EXPECT_EQ(160, g.GetColumn(0).GetLeft());
  EXPECT_EQ(300, g.GetColumn(0).GetWidth());
  EXPECT_EQ(760, g.GetColumn(1).GetRight());
}

}  // namespace
