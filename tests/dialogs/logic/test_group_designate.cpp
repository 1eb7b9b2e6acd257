/* Opening a group agenda or acting as a designate, and the designate
** selection, over fakes of their widgets against the stand-in server: the
** group-view limit, duplicates, removing rows, the designates who granted
** the right. */
#include <gtest/gtest.h>

#include <algorithm>

#include "VRX_SelDesigDlog.h"
#include "VRX_SelGrpAgendaDlog.h"
#include "dialogs/search_env.h"

namespace group_designate_tests {

using namespace searchtest;

namespace {

class FakeGroupAgenda : public VRX_SelGrpAgendaDlog {
public:
  explicit FakeGroupAgenda(VRX_Database &db) : VRX_SelGrpAgendaDlog(db), list(1) { list.sorted = true; }
  void EnableNameControl() override { nameCtrl = 1; }
  void DisableNameControl() override { nameCtrl = 0; }
  void EnableRemoveButton() override { remove = 1; }
  void DisableRemoveButton() override { remove = 0; }
  void EnableTable() override { table = 1; }
  void DisableTable() override { table = 0; }
  void GetUserData() override
  {
    mFoundItemId = typedItem;
    mFoundGroupId = typedGroup;
    mFoundIsGroup = typedIsGroup;
  }
  int DisplaySearchDialog(VRX_XItemMap &picked) override
  {
    for (U16 id : searchPicks) {
      OVIAPI_Item item;
      mDB.GetItemById(OVIAPI_xItemId{id, 12}, item);
      picked.Add(item.ItemKey, item);
    }
    return !searchPicks.empty();
  }
  int DisplayGroupDialog(OVIAPI_xGroupId &group) override
  {
    group = chosenGroup;
    return chooses;
  }
  VRX_TListBox<OVIAPI_xItemId> *GetList() override { return &list; }
  void HandleError(EError e) override { errors.push_back(e); }
  void SetFocusOnList() override { focus = "list"; }
  void SetFocusOnNameCtrl() override { focus = "name"; }

  FakeList<OVIAPI_xItemId> list;
  int nameCtrl = -1, remove = -1, table = -1;
  std::string focus;
  std::vector<int> errors;
  OVIAPI_xItemId typedItem = {0, 0};
  OVIAPI_xGroupId typedGroup = {};
  int typedIsGroup = 0;
  std::vector<U16> searchPicks;
  OVIAPI_xGroupId chosenGroup = {};
  int chooses = 0;
};

std::vector<U16> Ids(VRX_XItemMap &map)
{
  std::vector<U16> ids;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = map.GetFirst(id, item); more; more = map.GetNext(id, item)) ids.push_back(id.ItemId);
  std::sort(ids.begin(), ids.end());
  return ids;
}

const OVIAPI_xItemId kAlice = {300, 12};

TEST(GroupAgenda, OpeningStartsWithTheOwnerAloneAndTheFocusInTheName)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap map;
  OVIAPI_Item carol;
  s.db->GetItemById(OVIAPI_xItemId{303, 12}, carol);
  map.Add(carol.ItemKey, carol);
  FakeGroupAgenda d(*s.db);
  d.PrepareDialog(map, kAlice, 1, VRX_SelGrpAgendaDlog::eOpenGroupView);
  EXPECT_EQ(Ids(map), std::vector<U16>{300});
  EXPECT_EQ(d.list.Texts(), std::vector<std::string>{"Alice Liddell"});
  EXPECT_EQ(d.list.Selected(), std::vector<unsigned short>{0});
  EXPECT_EQ(d.focus, "name");
  EXPECT_EQ(d.GetIsGroupAgenda(), 1);
  EXPECT_EQ(d.nameCtrl, 1);
  EXPECT_EQ(d.table, 1);
  EXPECT_EQ(std::string(d.GetOwnerName().GetText()), "Alice Liddell");

  // Without reset the caller's members stay.
  VRX_XItemMap members;
  members.Add(carol.ItemKey, carol);
  FakeGroupAgenda modify(*s.db);
  modify.PrepareDialog(members, kAlice, 0, VRX_SelGrpAgendaDlog::eModifyGroup);
  EXPECT_EQ(Ids(members), std::vector<U16>{303});
}

TEST(GroupAgenda, NamesSearchAndGroupsAddedOnceWithinTheLimit)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  OVIAPI_xGroupId testers = s.NewGroup("Testers", {310, 311, 312, 313, 314, 315, 316});
  s.db->mGroupViewMax = 6;
  VRX_XItemMap map;
  FakeGroupAgenda d(*s.db);
  d.PrepareDialog(map, kAlice, 1, VRX_SelGrpAgendaDlog::eOpenGroupView);

  // A typed name, then the same again: no second row, no message.
  d.typedItem = OVIAPI_xItemId{301, 12};
  d.OnNameCtrl();
  d.OnNameCtrl();
  EXPECT_EQ(Ids(map), (std::vector<U16>{300, 301}));
  EXPECT_EQ(d.list.rows.size(), 2u);
  EXPECT_TRUE(d.errors.empty());

  // The search's picks, one of them already present.
  d.searchPicks = {301, 302};
  d.OnSearch();
  EXPECT_EQ(Ids(map), (std::vector<U16>{300, 301, 302}));

  // A group of seven with room for three: three added, one alert.
  d.typedIsGroup = 1;
  d.typedGroup = testers;
  d.OnNameCtrl();
  EXPECT_EQ(map.GetSize(), 6u);
  EXPECT_EQ(d.errors, std::vector<int>{VRX_SelGrpAgendaDlog::eLimit});
  EXPECT_EQ(d.list.rows.size(), 6u);

  // Full: the group chooser's group adds nothing more and says so once.
  d.chooses = 1;
  d.chosenGroup = testers;
  d.OnGroup();
  EXPECT_EQ(map.GetSize(), 6u);
  EXPECT_EQ(d.errors.size(), 2u);
  d.chooses = 0;
  d.OnGroup();   // declined: nothing
  EXPECT_EQ(d.errors.size(), 2u);
}

TEST(GroupAgenda, RemovingRowsTwoAndFourTakesExactlyThoseItems)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap map;
  FakeGroupAgenda d(*s.db);
  d.PrepareDialog(map, kAlice, 1, VRX_SelGrpAgendaDlog::eOpenGroupView);
  d.searchPicks = {301, 302, 303, 310};
  d.OnSearch();
  ASSERT_EQ(d.list.Texts(), (std::vector<std::string>{"Alice Liddell", "Carol King", "Jane Smith", "John Smith",
                                                      "T01 Tester"}));
  d.list.SelectOnly({1, 3});
  d.OnDelete();
  EXPECT_EQ(d.list.Texts(), (std::vector<std::string>{"Alice Liddell", "Jane Smith", "T01 Tester"}));
  EXPECT_EQ(Ids(map), (std::vector<U16>{300, 302, 310}));
}

TEST(GroupAgenda, ActAsDesignateStartsOnTheOwnersAgenda)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap map;
  FakeGroupAgenda d(*s.db);
  d.PrepareDialog(map, OVIAPI_xItemId{301, 12}, 1, VRX_SelGrpAgendaDlog::eActAsDesignate);
  EXPECT_EQ(d.GetIsGroupAgenda(), 0);
  EXPECT_EQ(d.nameCtrl, 0);
  EXPECT_EQ(d.remove, 0);
  EXPECT_EQ(d.table, 0);
  EXPECT_EQ(Ids(map), std::vector<U16>{301});
  // Choosing the group view and adding two users gives three entries.
  d.OnGroupRadioButton();
  d.searchPicks = {302, 303};
  d.OnSearch();
  EXPECT_EQ(d.GetIsGroupAgenda(), 1);
  EXPECT_EQ(map.GetSize(), 3u);
  // Back to the single agenda: the map is kept.
  d.OnSingleRadioButton();
  EXPECT_EQ(d.GetIsGroupAgenda(), 0);
  EXPECT_EQ(map.GetSize(), 3u);
}

class FakeDesignates : public VRX_SelDesigDlog {
public:
  explicit FakeDesignates(VRX_Database &db) : VRX_SelDesigDlog(db), list(0) {}
  VRX_TListBox<OVIAPI_xItemId> *GetDesignateList() override { return &list; }
  FakeList<OVIAPI_xItemId> list;
};

TEST(DesignateSelection, TheUsersWhoGrantedTheRight)
{
  Session s(301, "j");
  SKIP_WITHOUT_SERVER(s);
  s.GrantDesignate(300);
  s.SignIn(303, "c");
  s.GrantDesignate(300);
  s.SignIn(300, "wonder");
  OVIAPI_xItemId alice = kAlice;
  FakeDesignates d(*s.db);
  d.PrepareDialog(alice, eSelectAll, eSelectEventRights);
  std::vector<std::string> names = d.list.Texts();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Carol King", "John Smith"}));

  // No row selected: the id of row 0; the second one once selected.
  d.OnSelection();
  OVIAPI_xItemId out = {0, 0}, first = {0, 0}, second = {0, 0};
  d.GetOutput(out);
  d.list.GetData(0, first);
  d.list.GetData(1, second);
  EXPECT_EQ(out.ItemId, first.ItemId);
  d.list.SelectOnly({1});
  d.OnSelection();
  d.GetOutput(out);
  EXPECT_EQ(out.ItemId, second.ItemId);

  // Jane granted nothing: nobody for her.
  OVIAPI_xItemId jane = {302, 12};
  FakeDesignates none(*s.db);
  none.PrepareDialog(jane, eSelectAll, eSelectEventRights);
  EXPECT_EQ(none.list.rows.size(), 0u);
}

TEST(DesignateSelection, CandidatesInMapOrderAndNoneOffLine)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap candidates;
  for (U16 id : {303, 301, 302}) {
    OVIAPI_Item item;
    s.db->GetItemById(OVIAPI_xItemId{id, 12}, item);
    candidates.AddLast(item.ItemKey, item);
  }
  FakeDesignates d(*s.db);
  d.PrepareDialog(candidates);
  EXPECT_EQ(d.list.Texts(), (std::vector<std::string>{"Carol King", "John Smith", "Jane Smith"}));
  EXPECT_EQ(candidates.GetSize(), 3u);   // only read
  d.list.SelectOnly({1});
  d.OnSelection();
  OVIAPI_xItemId out = {0, 0};
  d.GetOutput(out);
  EXPECT_EQ(out.ItemId, 301);

  s.db->SetOnline(0);   // signed in on the local store
  FakeDesignates offline(*s.db);
  offline.PrepareDialog(candidates);
  EXPECT_EQ(offline.list.rows.size(), 0u);
  s.db->SetOnline(1);
}

}  // namespace

}  // namespace group_designate_tests
