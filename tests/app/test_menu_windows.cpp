/* The window list and its limit, the restore of the last run's windows,
** the background objects and the refresh timer, and the switch between on
** line and off line with its failures. */
// The record headers first: Xlib defines Status as a macro.
#include "test_menu_env.h"
#include "VRX_CalPrefs.h"
#include "VRX_Profile.h"
#include "lststore.h"

#include <gtest/gtest.h>

#include <Xm/Text.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "CAlert.h"
#include "CCommandHooks.h"
#include "CTimer.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"

namespace menu_windows_tests {
namespace {

using namespace menutest;
using namespace wintest;

/* Makes the windows the command system asks for, and records them. */
class WindowMaker : public CCommandHooks {
public:
  WindowMaker() { CMenu::SetHooks(this); }
  ~WindowMaker() override
  {
    CMenu::SetHooks(nullptr);
    CloseAll();
  }
  int CanMakeWindow(VRD_VIEW_TYPE) override { return 1; }
  CWindow *NewWindow(const CWindowRequest &request) override
  {
    requests.push_back(request);
    keys.push_back(request.key ? request.key : "");   // the key lives for the call only
    KindWindow *w = Open(request.viewType == VRD_VIEW_INTRAY  ? kIntray
                         : request.viewType == VRD_VIEW_TASKS ? kTask
                                                              : kAgenda,
                         request.item, &gone.emplace_back(false));
    made.push_back(w);
    return w;
  }
  int IsAnyAgendaViewingDayFrame() override { return dayFrameShown; }
  void SetAgendaDate(CWindow *, const MV_DATE &date) override { dates.push_back(date); }
  int CanSwitchConnection() override { return 1; }
  void SwitchConnectionState(VRX_Database &, int onLineNow) override
  {
    switches.push_back(onLineNow);
    if (failWith) VRX_Except::ThrowServiceError("test", 1, failWith);
  }
  void GetLSTOwner(VRX_Database &, OVIAPI_xItemId &owner, VRX_String &a, VRX_String &b) override
  {
    owner = {301, 12};
    a = "calhost";
    b = "Kim";
  }
  /* Deletes the windows that did not close themselves. */
  void CloseAll()
  {
    for (size_t i = 0; i < made.size(); i++)
      if (!gone[i]) delete made[i];
    made.clear();
    gone.clear();
  }

  std::vector<CWindowRequest> requests;
  std::vector<std::string> keys;
  std::vector<CWindow *> made;
  std::deque<bool> gone;   // made[i] deleted
  int dayFrameShown = 0;
  std::vector<MV_DATE> dates;
  std::vector<int> switches;
  unsigned long failWith = 0;
};

class MenuWindowsTest : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    AppShell();   // the timers' application context
    profile = new TempProfile;   // the windows' profile (replaces the alert hooks)
    CMenu::RemoveTimers();
    CMenu::sIntray = nullptr;
    s.db.mMaxWinOpen = 7;
    VRX_CalPrefs::Get()->CheckEntries = 0;
    VRX_CalPrefs::Get()->CheckInterval = 0;
  }
  void TearDown() override
  {
    for (CWindow *w : windows) delete w;
    windows.clear();
    maker.CloseAll();
    CMenu::RemoveTimers();
    CMenu::sIntray = nullptr;
    delete profile;
    Flush();
    FrameTest::TearDown();
  }
  void OpenWindows(int n)
  {
    for (int i = 0; i < n; i++) windows.push_back(Open(kAgenda, s.store.owner));
  }
  /* Saved windows as the windows write them at exit. */
  void Save(const std::vector<std::string> &values)
  {
    VRX_Profile &p = profile->Profile();
    p.mSection = CWindow::framePosSect;
    for (size_t i = 0; i < values.size(); i++) {
      char key[32];
      snprintf(key, sizeof key, "Window%zu", i);
      p.PutStr(key, values[i].c_str());
    }
    p.PutU16(CWindow::framePosCount, static_cast<U16>(values.size()));
  }
  std::vector<std::string> Requests() const
  {
    std::vector<std::string> out;
    for (size_t i = 0; i < maker.requests.size(); i++) {
      const CWindowRequest &r = maker.requests[i];
      out.push_back(std::to_string(r.viewType) + ":" + std::to_string(r.item.ItemId) + ":" +
                    std::to_string(r.workMode) + (maker.keys[i].empty() ? "" : ":" + maker.keys[i]));
    }
    return out;
  }

  TempProfile *profile = nullptr;
  WindowMaker maker;
  std::vector<CWindow *> windows;
};

/* Reads the next alert's message into shown and answers its first button. */
void AnswerAlert(std::string &shown)
{
  After(20, [&shown] {
    if (CAlert *alert = CAlert::GetShownAlert()) {
      char *text = XmTextGetString(alert->GetMessageWidget());
      shown = text ? text : "";
      XtFree(text);
      Click(alert->GetButton(1));
    }
  });
}

struct LimitCase {
  const char *name;
  U32 maxwinopen;
  int open;
  int refused;
};

class WindowLimit : public MenuWindowsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(WindowLimit, RefusesAtOrAboveTheLimit)
{
  s.db.mMaxWinOpen = GetParam().maxwinopen;
  OpenWindows(GetParam().open);
  EXPECT_EQ(CMenu::MaxOpenWindows(0), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    MenuWindows, WindowLimit,
    ::testing::Values(LimitCase{"BelowTheLimit", 3, 2, 0}, LimitCase{"AtTheLimit", 3, 3, 1},
                      // Windows opened without the test pass the limit; it still refuses.
                      LimitCase{"AboveTheLimit", 3, 4, 1}, LimitCase{"ZeroActsAsSeven", 0, 6, 0},
                      LimitCase{"ZeroActsAsSevenAtSeven", 0, 7, 1}, LimitCase{"DefaultSeven", 7, 7, 1}),
    [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

TEST_F(MenuWindowsTest, TheLimitAlertAndTheIntrayThatIsOpenAlready)
{
  s.db.mMaxWinOpen = 2;
  OpenWindows(2);
  // No in-tray yet: the limit refuses it with the alert.
  std::string shown;
  AnswerAlert(shown);
  CMenu::ProcessCommand(OPENINTRAY, windows[0]->GetFrame());
  EXPECT_EQ(shown, "Maximum number of windows reached.  You will have to close a window before opening another one.");
  EXPECT_TRUE(maker.requests.empty());
  // With one open the in-tray is raised, limit or not.
  s.db.mMaxWinOpen = 7;
  CMenu::ProcessCommand(OPENINTRAY, windows[0]->GetFrame());
  ASSERT_EQ(maker.requests.size(), 1u);
  EXPECT_EQ(CMenu::sIntray, maker.made[0]);
  s.db.mMaxWinOpen = 2;
  CMenu::ProcessCommand(OPENINTRAY, windows[0]->GetFrame());
  EXPECT_EQ(maker.requests.size(), 1u);
  EXPECT_EQ(CAlert::GetShownAlert(), nullptr);
  // The in-tray closing forgets it.
  maker.CloseAll();
  EXPECT_EQ(CMenu::sIntray, nullptr);
}

TEST_F(MenuWindowsTest, RestoreSkipsADeletedUser)
{
  Save({"3,300,12,1,0,10,20,600,400,-1,-1", "7,999,12,1,0,10,20,600,400,-1,-1", "7,300,12,1,1,30,40,500,300,2,3"});
  CMenu::RestoreWindows(0);
  // The saved day view and tasks, then the in-tray; the own agenda is open.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"3:300:1:Window0", "7:300:1:Window2", "2:300:1"}));
  ASSERT_EQ(maker.requests.size(), 3u);
  const CWindowRequest &tasks = maker.requests[1];
  EXPECT_EQ(tasks.iconic, 1);
  EXPECT_EQ(tasks.geometry.x, 30);
  EXPECT_EQ(tasks.geometry.width, 500);
  EXPECT_EQ(tasks.userData1, 2);
  EXPECT_EQ(tasks.userData2, 3);
  EXPECT_EQ(CMenu::sIntray, maker.made[2]);
}

TEST_F(MenuWindowsTest, RestoreSkipsDesignateAgendasOffLineAndUnreadableEntries)
{
  s.db.mAgendaView = 2;
  Save({"3,300,12,2,0,0,0,0,0,-1,-1", "8,300,12,1,0,0,0,0,0,-1,-1", "garbage", "4,300,12,3,0,0,0,0,0,-1,-1"});
  CMenu::RestoreWindows(0);
  // Nothing saved reopens; the in-tray, then the own agenda in the server's
  // default view (month).
  EXPECT_EQ(Requests(), (std::vector<std::string>{"2:300:1", "5:300:1"}));
}

TEST_F(MenuWindowsTest, AnotherSignInReopensNothingSavedButTheBackgroundObjects)
{
  Save({"3,300,12,1,0,10,20,600,400,-1,-1"});
  CMenu::RestoreWindows(1);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"2:300:1", "3:300:1"}));
  EXPECT_NE(CMenu::sRefreshTimerId, 0u);
  ASSERT_NE(CMenu::sItemsRefresh, nullptr);
  EXPECT_EQ(CMenu::sItemsRefresh->GetInterval(), 7200000u);
}

TEST_F(MenuWindowsTest, RestoreStopsAtTheLimit)
{
  s.db.mMaxWinOpen = 2;
  Save({"3,300,12,1,0,0,0,0,0,-1,-1", "4,300,12,1,0,0,0,0,0,-1,-1", "7,300,12,1,0,0,0,0,0,-1,-1"});
  CMenu::RestoreWindows(0);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"3:300:1:Window0", "4:300:1:Window1"}));
}

TEST_F(MenuWindowsTest, TheBackgroundObjectsAreMadeOnce)
{
  CMenu::RestoreWindows(1);
  XtIntervalId refresh = CMenu::sRefreshTimerId;
  CTimer *items = CMenu::sItemsRefresh;
  maker.CloseAll();
  CMenu::RestoreWindows(1);
  EXPECT_EQ(CMenu::sRefreshTimerId, refresh);
  EXPECT_EQ(CMenu::sItemsRefresh, items);
  CMenu::RemoveTimers();
  EXPECT_EQ(CMenu::sRefreshTimerId, 0u);
  EXPECT_EQ(CMenu::sItemsRefresh, nullptr);
  maker.CloseAll();
  CMenu::RestoreWindows(1);
  EXPECT_NE(CMenu::sRefreshTimerId, 0u);
  EXPECT_NE(CMenu::sItemsRefresh, nullptr);
}

struct RefreshCase {
  const char *name;
  S32 automatic;
  U16 minutes;
  unsigned long period;
  bool refreshes;
};

class RefreshTimer : public MenuWindowsTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshTimer, FiresEveryIntervalAndRefreshesWhenAutomatic)
{
  LogFrame &frame = Frame("f", s.store.owner);
  View(frame, "v", 1);
  VRX_CalPrefs::Get()->CheckEntries = GetParam().automatic;
  VRX_CalPrefs::Get()->CheckInterval = GetParam().minutes;
  CMenu::RestartRefreshTimer(1);
  EXPECT_EQ(CMenu::GetRefreshPeriod(), GetParam().period);
  EXPECT_TRUE(log.lines.empty());   // the first period refreshes nothing
  // The time-out fires: the next period is armed, and the views refresh
  // only with automatic refresh on.
  XtIntervalId first = CMenu::sRefreshTimerId;
  XtRemoveTimeOut(first);
  CMenu::RefreshTimerCallback(nullptr, &first);
  EXPECT_NE(CMenu::sRefreshTimerId, 0u);
  EXPECT_EQ(CMenu::GetRefreshPeriod(), GetParam().period);
  bool refreshed = std::find(log.lines.begin(), log.lines.end(), "v:refresh") != log.lines.end();
  EXPECT_EQ(refreshed, GetParam().refreshes) << log.Joined();
}

INSTANTIATE_TEST_SUITE_P(
    MenuWindows, RefreshTimer,
    ::testing::Values(RefreshCase{"Off", 0, 30, 900000, false}, RefreshCase{"OnEvery30Minutes", 1, 30, 1800000, true},
                      RefreshCase{"OnWithoutInterval", 1, 0, 900000, true}),
    [](const ::testing::TestParamInfo<RefreshCase> &info) { return std::string(info.param.name); });

TEST_F(MenuWindowsTest, WorkOfflineReopensTheWindowsAndTheReminders)
{
  Save({});
  CMenu::RestoreWindows(1);
  ASSERT_EQ(maker.made.size(), 2u);
  // The windows close, the connection switches (off line now: go on line)
  // and the windows come back.
  CMenu::ProcessCommand(WORKOFFLINE, maker.made[1]->GetFrame());
  EXPECT_EQ(maker.switches, std::vector<int>{0});
  EXPECT_EQ(Requests(), (std::vector<std::string>{"2:300:1", "3:300:1", "2:300:1", "3:300:1"}));
  EXPECT_TRUE(s.db.PopupRemindersAllowed());
}

/* A window holding changes: answers the close's question as told, and
** records that it was asked. */
class SettlingWindow : public KindWindow {
public:
  SettlingWindow(int answer, std::vector<int> &asked, int id, bool *deleted)
      : KindWindow(kEvent, {300, 12}, deleted), answer(answer), mAsked(asked), mId(id)
  {
    Initialise(0, {0, 0, 300, 200});
    create(wintest::AppShell());
    Show();
  }
  int SettleChanges() override
  {
    mAsked.push_back(mId);
    return answer;
  }
  int answer;

private:
  std::vector<int> &mAsked;
  int mId;
};

TEST_F(MenuWindowsTest, AWindowThatKeepsItsChangesStopsTheSwitchBeforeAnythingCloses)
{
  Save({});
  CMenu::RestoreWindows(1);
  ASSERT_EQ(maker.made.size(), 2u);
  std::vector<int> asked;
  std::deque<bool> gone;
  std::vector<SettlingWindow *> settling;
  for (int id = 1; id <= 3; id++) settling.push_back(new SettlingWindow(id == 2 ? 0 : 1, asked, id, &gone.emplace_back(false)));
  Flush();
  CMenu::ProcessCommand(WORKOFFLINE, maker.made[1]->GetFrame());
  // asked in turn up to the one that stays (Cancel): nothing switched,
  // nothing closed
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  EXPECT_TRUE(maker.switches.empty());
  EXPECT_EQ(maker.requests.size(), 2u);
  EXPECT_EQ(CWindow::GetWindowCount(), 5u);
  // every one settled: the switch closes them all and goes on
  settling[1]->answer = 1;
  CMenu::ProcessCommand(WORKOFFLINE, maker.made[1]->GetFrame());
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 1, 2, 3}));
  EXPECT_EQ(maker.switches, std::vector<int>{0});
  EXPECT_EQ(std::count(gone.begin(), gone.end(), true), 3);
  for (size_t i = 0; i < settling.size(); i++)
    if (!gone[i]) delete settling[i];
}

TEST_F(MenuWindowsTest, AFailedSwitchReopensTheWindowsOnTheOldConnection)
{
  Save({});
  maker.failWith = 0x15555;
  CMenu::RestoreWindows(1);
  CMenu::ProcessCommand(WORKOFFLINE, maker.made[1]->GetFrame());
  EXPECT_EQ(maker.switches, std::vector<int>{0});
  // Shown as an unexpected error; the windows are back, so are reminders.
  EXPECT_EQ(maker.requests.size(), 4u);
  EXPECT_EQ(CWindow::GetWindowCount(), 2u);
  EXPECT_TRUE(s.db.PopupRemindersAllowed());
  EXPECT_EQ(s.db.GetState(), 3u);
}

TEST_F(MenuWindowsTest, AStoreOfSomeoneElseNamesItsOwner)
{
  Save({});
  maker.failWith = 0x13668;
  CMenu::RestoreWindows(1);
  std::string shown;
  AnswerAlert(shown);
  CMenu::ProcessCommand(WORKOFFLINE, maker.made[1]->GetFrame());
  EXPECT_EQ(shown, "The current off-line Agenda belongs to\nKim, on calhost.");
  EXPECT_EQ(CWindow::GetWindowCount(), 2u);
}

struct FindCase {
  const char *name;
  int viewFinds;       // a view answers that it found the entry
  int dayFrameShown;   // an agenda window shows its day frame
  bool opens;
};

class FindEntry : public MenuWindowsTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindEntry, OpensAnAgendaOnlyWhenNoDayFrameFindsIt)
{
  LogFrame &frame = Frame("f", s.store.owner);
  LogView &view = View(frame, "v", 1);
  view.finds = GetParam().viewFinds;
  maker.dayFrameShown = GetParam().dayFrameShown;
  s.db.mAgendaView = 1;
  VRX_Event *event = CachedEvent(50, 0);
  CMenu::FindEntry(event, VRD_WORK_AS_SELF);
  if (!GetParam().opens) {
    EXPECT_TRUE(maker.requests.empty());
    EXPECT_EQ(log.Joined(), "v:find");
    return;
  }
  // A week view (the server's default) of the attendee on the entry's day,
  // and the views asked again.
  EXPECT_EQ(Requests(), std::vector<std::string>{"4:300:1"});
  ASSERT_EQ(maker.dates.size(), 1u);
  MV_DATE expected;
  ASSERT_EQ(UTCTimeToDate(17000u * 1440u + 600, expected), MV_OK);
  EXPECT_EQ(maker.dates[0].dmy.Day, expected.dmy.Day);
  EXPECT_EQ(maker.dates[0].dmy.Month, expected.dmy.Month);
  EXPECT_EQ(maker.dates[0].dmy.Year, expected.dmy.Year);
  EXPECT_EQ(log.Joined(), "v:find v:find");
}

INSTANTIATE_TEST_SUITE_P(MenuWindows, FindEntry,
                         ::testing::Values(FindCase{"NotFound", 0, 0, true}, FindCase{"FoundWithoutDayFrame", 1, 0, true},
                                           FindCase{"FoundInADayFrame", 1, 1, false}),
                         [](const ::testing::TestParamInfo<FindCase> &info) { return std::string(info.param.name); });

TEST_F(MenuWindowsTest, OnLineADesignateAgendaWithEveryWriteRightWithheldIsSkipped)
{
  for (U16 id : {301, 302}) {
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    item.ItemKey = {id, 12};
    item.Type = OVIAPI_ITEMTYPE_PERSON;
    snprintf(item.X400_Name.SurName, sizeof item.X400_Name.SurName, "User%u", id);
    ASSERT_EQ(0u, LST_ItemAddOrUpdate(s.db.GetSession(), 2, &item));
  }
  // 301 withholds every write right on entries and tasks; 302 only those
  // on entries.
  for (auto grant : {std::make_pair<U16, U32>(301, 0x3C0F00), std::make_pair<U16, U32>(302, 0x000F00)}) {
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = {grant.first, 12};
    r.Key.xGrantee = s.store.owner;
    r.Key.Type = 2;
    r.Field1 = grant.second;
    ASSERT_EQ(0u, LST_SecurityAddOrUpdate(s.db.GetSession(), LST_MODE_ADD, &r));
  }
  s.db.SetOnline(1);
  Save({"3,301,12,2,0,0,0,0,0,-1,-1", "4,302,12,2,0,0,0,0,0,-1,-1"});
  CMenu::RestoreWindows(0);
  s.db.SetOnline(0);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"4:302:2:Window1", "2:300:1", "3:300:1"}));
}

}  // namespace
}  // namespace menu_windows_tests
