/* The attendee table through a fake of its table and group dialog: empty,
** a group added, an empty group refused, the answer icons. */
#include "tab_fake.h"

#include "VRX_EditorSearch.h"
#include "lststore.h"

namespace event_tab_attendee_tests {

namespace {

const U32 kNine = kDay + 540;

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

namespace {

/* Ada refuses invitations from Lee. */
void AdaRefusesLee(LocalAgenda &s)
{
  OVIAPI_ItemSecurity r;
  memset(&r, 0, sizeof r);
  r.Key.xGrantor = kAda;
  r.Key.xGrantee = kLee;
  r.Key.Type = 6;
  r.Field1 = 1;
  ASSERT_EQ(0u, LST_SecurityAddOrUpdate(s.db.GetSession(), LST_MODE_ADD, &r));
}

/* A search that returns the items. */
struct Search : VRX_EditorSearch {
  std::vector<OVIAPI_xItemId> found;
  int ok = 1;
  int SearchMany(VRX_XItemMap &chosen) override
  {
    OVIAPI_Item rec;
    memset(&rec, 0, sizeof rec);
    for (auto &f : found) chosen.Add(f, rec);
    return ok;
  }
};

}  // namespace

TEST(EventTabAttendee, ATypedNameIsAddedUnlessTheUserMayNotInviteIt)
{
  LocalAgenda s;
  AdaRefusesLee(s);
  WrittenMeeting({kLee, kBen}, kNine, 60, "Busy");
  auto ed = NewMeeting({}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  FakeTab tab(w);
  w.mAttendeeTab = &tab;
  tab.LoadData();
  struct Case {
    const char *name;
    OVIAPI_xItemId item;
    std::vector<int> messages;
    bool added;
  } cases[] = {{"Ada refuses Lee", kAda, {VRX_Event_Window::eErrNoInviteRight}, false},
               {"Ben may be invited", kBen, {}, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    w.messages.clear();
    tab.typed = true;
    tab.typedItem = c.item;
    tab.typedGroup = 0;
    tab.OnNameAdd();
    EXPECT_EQ(w.messages, c.messages);
    EXPECT_EQ(ed->CheckIfAttendeeIsPartOfInstance(c.item, ed->GetInstanceId()), c.added ? 1 : 0);
    EXPECT_EQ(tab.FindRow(c.item) >= 0, c.added);
    EXPECT_FALSE(tab.typed) << "the name control is emptied";
  }
  EXPECT_EQ(w.icons[0][VRX_Event_Window::kColumnConflict], (int)VRX_Event_Window::kIconConflict)
      << "Ben is busy then: the conflict check ran";

  SCOPED_TRACE("a name that resolves nothing");
  size_t rows = tab.rows.size();
  tab.OnNameAdd();
  EXPECT_EQ(tab.rows.size(), rows);
}

TEST(EventTabAttendee, AGroupAndASearchLeaveOutWhomTheUserMayNotInvite)
{
  LocalAgenda s;
  AdaRefusesLee(s);
  auto ed = NewMeeting({}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  FakeTab tab(w);
  w.mAttendeeTab = &tab;
  tab.LoadData();
  OVIAPI_xInstanceId date = ed->GetInstanceId();
  {
    SCOPED_TRACE("a group typed into the name control");
    tab.members = {kAda, kBen};
    tab.typed = true;
    tab.typedGroup = 1;
    tab.OnNameAdd();
    EXPECT_EQ(tab.refusedShown, std::vector<U16>{kAda.ItemId});
    EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kBen, date));
    EXPECT_FALSE(ed->CheckIfAttendeeIsPartOfInstance(kAda, date));
    EXPECT_TRUE(w.messages.empty());
  }
  {
    SCOPED_TRACE("a search");
    tab.SelectOnly(tab.FindRow(kBen));
    tab.OnDelete();
    tab.refusedShown.clear();
    Search search;
    search.found = {kAda, kBen, kRoom};
    VRX_SetEditorSearch(&search);
    tab.OnSearch();
    VRX_SetEditorSearch(nullptr);
    EXPECT_EQ(tab.refusedShown, std::vector<U16>{kAda.ItemId});
    EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kBen, date));
    EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kRoom, date));
    EXPECT_FALSE(ed->CheckIfAttendeeIsPartOfInstance(kAda, date));
  }
  {
    SCOPED_TRACE("the default search is cancelled");
    size_t rows = tab.rows.size();
    tab.OnSearch();
    EXPECT_EQ(tab.rows.size(), rows);
  }
}

TEST(EventTabAttendee, TheUserAddedOrRemovedRefreshesTheDateIcons)
{
  LocalAgenda s;
  auto ed = NewMeeting({kAda}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  FakeTab tab(w);
  w.mAttendeeTab = &tab;
  tab.LoadData();
  ASSERT_EQ(w.icons[0][VRX_Event_Window::kColumnReply], (int)VRX_Event_Window::kIconNone) << "Lee not invited";
  tab.AddxItem(kLee);
  EXPECT_NE(w.icons[0][VRX_Event_Window::kColumnReply], (int)VRX_Event_Window::kIconNone);
  tab.DelxItem(kLee);
  EXPECT_EQ(w.icons[0][VRX_Event_Window::kColumnReply], (int)VRX_Event_Window::kIconNone);
  EXPECT_EQ(w.icons[0][VRX_Event_Window::kColumnConflict], (int)VRX_Event_Window::kIconUndetermined);
}

TEST(EventTabAttendee, TheConflictsButtonChecksEveryDate)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda}, kNine, 60);
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {kLee});
  FakeWindow w;
  w.Open(*ed, eEventNew);
  FakeTab tab(w);
  w.mAttendeeTab = &tab;
  U32 dates = 0;
  w.checkConflicts = [&](HLIST rows, HLIST, HLIST, HLIST) {
    dates = CountOf(rows);
    return 0;
  };
  w.Select({b});
  tab.OnConflict();
  EXPECT_EQ(dates, 2u);
}

}  // namespace event_tab_attendee_tests
