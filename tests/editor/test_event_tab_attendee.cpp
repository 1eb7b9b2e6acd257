/* The attendee table through a fake of its table and group dialog: empty,
** a group added, an empty group refused, the answer icons. */
#include "VRX_Event_TabAttendee.h"
#include "window_fake.h"

namespace {

const U32 kNine = kDay + 540;

struct Row {
  std::string text;
  bool hasItem;
  OVIAPI_xItemId item;
  int icon0, icon1;
};

struct FakeTab : VRX_Event_TabAttendee {
  std::vector<Row> rows;
  int enabled = -1, selected = -1;
  bool groupChosen = true;
  std::vector<OVIAPI_xItemId> members;
  bool typed = false;           // the name control resolved a name
  OVIAPI_xItemId typedItem{};
  int typedGroup = 0;
  std::vector<U16> refusedShown;

  explicit FakeTab(VRX_Event_Window &w) : VRX_Event_TabAttendee(w) {}
  int PeopleTableExist() override { return 1; }
  int GetRowCount() override { return (int)rows.size(); }
  int AddRow(const VRX_String &text, const OVIAPI_xItemId *item, int icon) override
  {
    Row r{text.GetText(), item != nullptr, item ? *item : OVIAPI_xItemId{}, icon, 0};
    size_t at = 0;
    while (at < rows.size() && rows[at].text < r.text) at++;
    rows.insert(rows.begin() + (long)at, r);
    return (int)at;
  }
  void DeleteRow(int row) override { rows.erase(rows.begin() + row); }
  void DeleteAllRows() override { rows.clear(); }
  int FindRow(const OVIAPI_xItemId &item) override
  {
    for (size_t i = 0; i < rows.size(); i++)
      if (rows[i].hasItem && ItemIdxCmp(&rows[i].item, &item) == 0) return (int)i;
    return -1;
  }
  void GetRowText(int row, VRX_String &text) override { text = rows.at(row).text.c_str(); }
  void SetRowIcons(int row, int c0, int c1) override
  {
    rows.at(row).icon0 = c0;
    rows.at(row).icon1 = c1;
  }
  std::vector<OVIAPI_xItemId> GetSelectedItems() override
  {
    if (selected < 0) return {};
    return {rows.at(selected).item};
  }
  void SelectOnly(int row) override { selected = row; }
  void EnableTable(int enable) override { enabled = enable; }
  int DisplaySelectGroupDialog(OVIAPI_xGroupId &group) override
  {
    group.GroupId = 7;
    return groupChosen ? 1 : 0;
  }
  void GroupMembers(const OVIAPI_xGroupId &, std::vector<OVIAPI_xItemId> &out) override { out = members; }
  int GetNameCtrlXId(OVIAPI_xItemId &item, OVIAPI_xGroupId &group, int &isGroup) override
  {
    if (!typed) return 0;
    item = typedItem;
    group.GroupId = 7;
    isGroup = typedGroup;
    return 1;
  }
  void ClearNameCtrl() override { typed = false; }
  void DisplayDisallowedMembers(VRX_Database &, VRX_XItemMap &map) override
  {
    OVIAPI_xItemId id;
    OVIAPI_Item rec;
    for (bool more = map.GetFirst(id, rec); more; more = map.GetNext(id, rec)) refusedShown.push_back(id.ItemId);
  }
  void FormatName(const OVIAPI_xItemId &item, VRX_String &name) override
  {
    name = ItemIdxCmp(&item, &kAda) == 0 ? "Ada" : ItemIdxCmp(&item, &kBen) == 0 ? "Ben" : "Lee";
  }
};

std::vector<std::string> Texts(const FakeTab &t)
{
  std::vector<std::string> out;
  for (auto &r : t.rows) out.push_back(r.text);
  return out;
}

}  // namespace

TEST(EventTabAttendee, TheTableEmptyWithAGroupAndAnEmptyGroup)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  OVIAPI_xInstanceId a = ed->GetInstanceId();
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {});
  FakeWindow w;
  w.Open(*ed, eEventNew);
  FakeTab tab(w);
  w.mAttendeeTab = &tab;

  w.Select({b});
  tab.LoadData();
  EXPECT_EQ(Texts(tab), std::vector<std::string>{"(None)"}) << "a date without attendees";
  EXPECT_EQ(tab.enabled, 0);
  EXPECT_EQ(tab.GetAttendeeCount(), 0u);

  {
    SCOPED_TRACE("an empty group is refused");
    tab.members.clear();
    tab.OnGroup();
    EXPECT_EQ(w.messages, std::vector<int>{VRX_Event_Window::eErrEmptyGroup});
    EXPECT_EQ(Texts(tab), std::vector<std::string>{"(None)"});
  }
  {
    SCOPED_TRACE("a group invites its members on every selected date");
    w.Select({a, b});
    tab.LoadData();
    tab.members = {kBen, kAda};
    tab.OnGroup();
    EXPECT_EQ(Texts(tab), (std::vector<std::string>{"Ada", "Ben", "Lee"}));
    EXPECT_EQ(tab.enabled, 1);
    EXPECT_EQ(tab.GetAttendeeCount(), 3u);
    for (auto &id : {a, b}) {
      EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kAda, id));
      EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kBen, id));
    }
    for (auto &r : tab.rows) EXPECT_EQ(r.icon0, (int)VRX_Event_TabAttendee::kIconDisc) << "two dates: no answer";
  }
  {
    SCOPED_TRACE("one date shows the answers");
    w.Select({a});
    tab.LoadData();
    ASSERT_EQ(Texts(tab), (std::vector<std::string>{"Ada", "Ben", "Lee"}));
    EXPECT_EQ(tab.rows[0].icon0, (int)VRX_Event_TabAttendee::kIconNoAnswer);
  }
  {
    SCOPED_TRACE("deleting the rows brings back (None)");
    w.Select({b});
    tab.LoadData();
    while (tab.GetAttendeeCount() > 0) {
      tab.SelectOnly(0);
      tab.OnDelete();
    }
    EXPECT_EQ(Texts(tab), std::vector<std::string>{"(None)"});
    EXPECT_FALSE(ed->CheckIfAttendeeIsPartOfInstance(kAda, b));
    EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kAda, a)) << "dates not selected keep them";
  }
}

TEST(EventTabAttendee, ADeclineShowsOnTheUsersRow)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventReply);
  FakeTab tab(w);
  w.mAttendeeTab = &tab;
  tab.LoadData();
  w.controls = [&] { w.mNotAttend = 1; };
  w.OnNotAttendOrRemove();
  int row = tab.FindRow(kLee);
  ASSERT_GE(row, 0);
  EXPECT_EQ(tab.rows[row].icon0, (int)VRX_Event_TabAttendee::kIconDeclines);
  EXPECT_EQ(tab.rows[row].icon1, (int)VRX_Event_TabAttendee::kIconNone);
}
