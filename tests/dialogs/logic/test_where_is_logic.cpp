/* The where-is logic over a fake list, against the stand-in server: busy,
** visible and hidden entries of the chosen minute, the day's day events,
** a group's members, a cancelled search, and a new date or time locating
** the people again instead of keeping the old rows. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "VRX_WhereIsPersonDialog.h"
#include "dialogs/logic/where_is_env.h"

#include "VRX_Database.h"

#include <algorithm>

namespace where_is_logic_tests {

using namespace whereis;

namespace {

class FakeWhereIs : public VRX_WhereIsPersonDialog {
public:
  explicit FakeWhereIs(VRX_Database &db) : VRX_WhereIsPersonDialog(db) { InitDialog(); }
  void GetTimeData() override
  {
    mDate = date;
    mTimeOfDay = timeOfDay;
  }
  void GetUserData() override
  {
    mItemId = item;
    mGroupId = group;
    mIsGroup = isGroup;
  }
  int DisplaySearchDialog(VRX_XItemMap &map) override
  {
    searchStart = map.GetSize();
    if (!confirm) {
      map.DeleteAll();   // as the search dialog leaves it
      return 0;
    }
    map.DeleteAll();
    for (const OVIAPI_Item &i : chosen) map.Add(i.ItemKey, i);
    return 1;
  }
  VRX_TIconStringArraysLB<OVIAPI_xItemId> *GetList() override { return &list; }

  void At(U16 day, U16 month, U16 year, U16 minutes)
  {
    memset(&date, 0, sizeof date);
    MV_DateSet(&date, day, month, year);
    timeOfDay = minutes;
  }

  FakePeople list;
  MV_DATE date;
  U16 timeOfDay = 0;
  OVIAPI_xItemId item = {0, 0};
  OVIAPI_xGroupId group = {0, 0};
  int isGroup = 0;
  bool confirm = true;
  U32 searchStart = 0;
  std::vector<OVIAPI_Item> chosen;
};

const U32 kNormal = 0, kPublic = 3, kSecret = 4;
const U32 kTimesOfNormal = 1;   // two bits per security level, normal first

/* Each name row with the texts of the rows under it, in list order. */
std::map<std::string, std::vector<std::string>> Grouped(const FakePeople &list, std::vector<std::string> &names)
{
  std::map<std::string, std::vector<std::string>> out;
  std::string current;
  for (size_t i = 0; i < list.rows.size(); i++) {
    if (list.icons[i].first == VRX_WhereIsPersonDialog::kRowIcon) {
      out[current].push_back(list.rows[i].text);
    } else {
      current = list.rows[i].text;
      names.push_back(current);
      out[current];
    }
  }
  return out;
}

struct WhereIsTest : ::testing::Test {
  Node node;
  /* The signed-in user grants the grantee the rights of an agenda. */
  void Grant(U16 grantee, U32 rights)
  {
    OVIAPI_ItemSecurity grant;
    memset(&grant, 0, sizeof grant);
    grant.Key.xGrantor = node.db->GetCurrentItemId();
    grant.Key.xGrantee = OVIAPI_xItemId{grantee, 12};
    grant.Key.Type = 1;
    grant.Field1 = rights;
    node.db->SecurityCreate(grant);
  }
  const U32 day = Midnight(14, 6, 2027);   // 14 July 2027, summer time in London
  void SetUp() override
  {
    if (!node.up) GTEST_SKIP() << "no stand-in server on this host's name";
    // Bob's morning: a public meeting with a location, a normal one of
    // which Alice may see only the time.
    node.SignIn(711, "bob");
    node.Entry("Planning", 0, kPublic, day + 600, 60, {711}, "Room 4");
    node.Entry("Dentist", 0, kNormal, day + 630, 30, {711});
    Grant(710, kTimesOfNormal);
    // Carol: a day event, a secret meeting Alice may not see, an evening one.
    node.SignIn(712, "carol");
    node.Entry("Conference", 4, kPublic, day, 1, {712});
    node.Entry("Interview", 0, kSecret, day + 600, 60, {712});
    node.Entry("Dinner", 0, kPublic, day + 1200, 90, {712});
    node.SignIn(710, "wonder");
  }
  OVIAPI_Item Item(U16 id)
  {
    OVIAPI_Item item;
    node.db->GetItemById(OVIAPI_xItemId{id, 12}, item);
    return item;
  }
};

TEST_F(WhereIsTest, EntriesOfTheMinuteBusyVisibleAndNothingKnown)
{
  FakeWhereIs dialog(*node.db);
  dialog.At(14, 6, 2027, 640);   // 10:40 local
  dialog.chosen = {Item(711), Item(712), Item(713)};
  dialog.OnSearch();
  EXPECT_EQ(dialog.GetMoment(), LocalToUTC(day + 640));
  EXPECT_EQ(dialog.GetMoment(), day + 640 - 60);   // one hour ahead of UTC in July
  std::vector<std::string> names;
  auto rows = Grouped(dialog.list, names);
  std::sort(rows["Bob Builder"].begin(), rows["Bob Builder"].end());
  EXPECT_EQ(rows["Bob Builder"], (std::vector<std::string>{"Busy", "Planning (Room 4)"}));
  EXPECT_EQ(rows["Carol King"], (std::vector<std::string>{"Conference"}));
  EXPECT_EQ(rows["Dave Dent"], (std::vector<std::string>{"No available information"}));
  EXPECT_EQ(names.size(), 3u);
  // The kind icons: busy, a meeting, a day event.
  std::vector<unsigned short> kinds;
  for (size_t i = 0; i < dialog.list.rows.size(); i++)
    if (dialog.list.icons[i].first == VRX_WhereIsPersonDialog::kRowIcon) kinds.push_back(dialog.list.icons[i].second);
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<unsigned short>{0, 1060, 1061, 1097}));
  // Every person stays chosen, also those found.
  EXPECT_EQ(dialog.GetPeople().GetSize(), 3u);
}

}  // namespace

namespace {

TEST_F(WhereIsTest, AGroupsMembersAndANewMomentLocatesThemAgain)
{
  OVIAPI_Group g;
  memset(&g, 0, sizeof g);
  strcpy(g.Name, "Team");
  OVIAPI_xGroupId team;
  memset(&team, 0, sizeof team);
  node.db->GroupCreate(g, team, 0);
  VRX_XItemMap members;
  for (U16 id : {711, 712}) {
    OVIAPI_Item i = Item(id);
    members.Add(i.ItemKey, i);
  }
  node.db->GroupAddTo(team, members);

  FakeWhereIs dialog(*node.db);
  dialog.At(14, 6, 2027, 1230);   // 20:30: Carol at dinner, Bob free
  dialog.group = team;
  dialog.isGroup = 1;
  dialog.OnNameCtrl();
  std::vector<std::string> names;
  auto rows = Grouped(dialog.list, names);
  EXPECT_EQ(names.size(), 2u);
  std::sort(rows["Carol King"].begin(), rows["Carol King"].end());
  EXPECT_EQ(rows["Carol King"], (std::vector<std::string>{"Conference", "Dinner"}));
  EXPECT_EQ(rows["Bob Builder"], (std::vector<std::string>{"No available information"}));

  // Only the time changes: the rows are those of the new moment.
  dialog.timeOfDay = 640;
  dialog.OnTimeCtrl();
  names.clear();
  rows = Grouped(dialog.list, names);
  std::sort(rows["Bob Builder"].begin(), rows["Bob Builder"].end());
  EXPECT_EQ(rows["Bob Builder"], (std::vector<std::string>{"Busy", "Planning (Room 4)"}));
  EXPECT_EQ(rows["Carol King"], (std::vector<std::string>{"Conference"}));

  // Only the date: a day without entries.
  dialog.At(15, 6, 2027, 640);
  dialog.OnDateCtrl();
  names.clear();
  rows = Grouped(dialog.list, names);
  EXPECT_EQ(rows["Bob Builder"], (std::vector<std::string>{"No available information"}));
  EXPECT_EQ(rows["Carol King"], (std::vector<std::string>{"No available information"}));
}

TEST_F(WhereIsTest, ACancelledSearchKeepsThePeopleAndTheRows)
{
  FakeWhereIs dialog(*node.db);
  dialog.At(14, 6, 2027, 640);
  dialog.item = OVIAPI_xItemId{713, 12};
  dialog.OnNameCtrl();
  ASSERT_EQ(dialog.list.rows.size(), 2u);
  dialog.confirm = false;
  dialog.OnSearch();
  EXPECT_EQ(dialog.searchStart, 1u);   // the search starts from the people shown
  EXPECT_EQ(dialog.GetPeople().GetSize(), 1u);
  EXPECT_EQ(dialog.list.rows.size(), 2u);
  // A moment change without people leaves no rows.
  FakeWhereIs empty(*node.db);
  empty.At(14, 6, 2027, 640);
  empty.OnTimeCtrl();
  EXPECT_TRUE(empty.list.rows.empty());
}

}  // namespace

}  // namespace where_is_logic_tests
