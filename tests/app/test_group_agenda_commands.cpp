/* The group-agenda commands over a fake dialog-and-window part and fake
** data that log every step: unavailable until installed, refused members
** listed and taken out, no window when none remain, the designate's
** choices (none, one, several) and the designator's own agenda for single
** members. */
#include "test_application_env.h"
#include "test_window_env.h"

#include <cstring>
#include <string>
#include <vector>

#include "CCommandHooks.h"
#include "CGroupAgendaCommands.h"
#include "CMenu.h"
#include "VRX_Except.h"

namespace group_agenda_commands_tests {
namespace {

std::vector<std::string> sLog;

OVIAPI_xItemId User(U32 n) { return OVIAPI_xItemId{static_cast<OVIAPI_ITEMID>(n), 1}; }

void AddUser(VRX_XItemMap &map, U32 n)
{
  OVIAPI_Item item;
  std::memset(&item, 0, sizeof item);
  item.ItemKey = User(n);
  map.AddLast(User(n), item);
}

std::string Names(VRX_XItemMap &map)
{
  std::string out;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = map.GetFirst(id, item); more; more = map.GetNext(id, item))
    out += (out.empty() ? "" : ",") + std::to_string(id.ItemId);
  return out;
}

class FakeUi : public CGroupAgendaUi {
public:
  int ChooseMembers(Widget, int mode, const OVIAPI_xItemId &user, VRX_XItemMap &members, int &isGroup) override
  {
    sLog.push_back("choose members mode " + std::to_string(mode) + " for " + std::to_string(user.ItemId));
    if (!ok) return 0;
    for (U32 n : chosen) AddUser(members, n);
    isGroup = group;
    return 1;
  }
  int ChooseDesignator(Widget, VRX_XItemMap &designators, OVIAPI_xItemId &chosenOne) override
  {
    sLog.push_back("choose designator of " + Names(designators));
    if (!ok) return 0;
    chosenOne = User(designator);
    return 1;
  }
  void ShowRefused(Widget, VRX_XItemMap &refused, unsigned short title, unsigned short message) override
  {
    sLog.push_back("refused " + Names(refused) + " " + std::to_string(title) + "/" + std::to_string(message));
  }
  CWindow *OpenGroupWindow(VRX_XItemMap &members, const OVIAPI_xItemId &user, VRD_WORK_MODE mode) override
  {
    sLog.push_back("group window " + Names(members) + " for " + std::to_string(user.ItemId) + " mode " +
                   std::to_string(mode));
    return made ? reinterpret_cast<CWindow *>(this) : nullptr;   // never used as a window
  }
  bool ok = true;
  bool made = true;
  int group = 1;
  U32 designator = 40;
  std::vector<U32> chosen = {11, 12, 13};
};

class FakeData : public CGroupAgendaData {
public:
  void GetDesignators(VRX_XItemMap &map) override
  {
    for (U32 n : designators) AddUser(map, n);
  }
  void FilterRefused(VRX_XItemMap &members, VRX_XItemMap &refused, const OVIAPI_xItemId &inviter,
                     VRD_WORK_MODE mode) override
  {
    sLog.push_back("filter as " + std::to_string(inviter.ItemId) + " mode " + std::to_string(mode));
    for (U32 n : refuse) {
      OVIAPI_Item item;
      if (!members.Lookup(User(n), item)) continue;
      members.Delete(User(n));
      refused.AddLast(User(n), item);
    }
  }
  std::vector<U32> designators = {40};
  std::vector<U32> refuse;
};

/* The agenda windows of the command system's hooks. */
class AgendaHooks : public CCommandHooks {
public:
  int CanMakeWindow(VRD_VIEW_TYPE) override { return 1; }
  CWindow *NewWindow(const CWindowRequest &r) override
  {
    sLog.push_back("agenda window view " + std::to_string(r.viewType) + " of " + std::to_string(r.item.ItemId) +
                   " mode " + std::to_string(r.workMode));
    return reinterpret_cast<CWindow *>(this);   // never used as a window
  }
};

class GroupAgendaTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    sLog.clear();
    CGroupAgendaCommands::Install(&mUi, &mData);
    CMenu::SetHooks(&mHooks);
  }
  void TearDown() override
  {
    CMenu::SetHooks(nullptr);
    CGroupAgendaCommands::Install(nullptr);
  }
  FakeUi mUi;
  FakeData mData;
  AgendaHooks mHooks;
};

TEST(GroupAgendaCommands, UnavailableUntilTheirPartIsInstalled)
{
  for (MENU_COMMAND c : {GROUPAGENDA, GROUPAGENDADESIGNATE}) EXPECT_FALSE(CMenu::IsCommandAvailable(c));
  FakeUi ui;
  CGroupAgendaCommands::Install(&ui);
  for (MENU_COMMAND c : {GROUPAGENDA, GROUPAGENDADESIGNATE}) EXPECT_TRUE(CMenu::IsCommandAvailable(c));
  CGroupAgendaCommands::Install(nullptr);
  for (MENU_COMMAND c : {GROUPAGENDA, GROUPAGENDADESIGNATE}) EXPECT_FALSE(CMenu::IsCommandAvailable(c));
}

TEST_F(GroupAgendaTest, RefusedMembersAreListedAndTheOthersGetTheWindow)
{
  mData.refuse = {12};
  CMenu::ProcessCommand(GROUPAGENDA, wintest::AppShell());
  EXPECT_EQ(sLog, (std::vector<std::string>{"choose members mode 1 for 0", "filter as 0 mode 1",
                                            "refused 12 4435/4436", "group window 11,13 for 0 mode 1"}));
}

TEST_F(GroupAgendaTest, NoWindowWhenEveryMemberIsRefusedOrTheDialogIsCancelled)
{
  mData.refuse = {11, 12, 13};
  CGroupAgendaCommands::OpenGroupAgenda(wintest::AppShell());
  EXPECT_EQ(sLog, (std::vector<std::string>{"choose members mode 1 for 0", "filter as 0 mode 1",
                                            "refused 11,12,13 4435/4436"}));
  sLog.clear();
  mUi.ok = false;
  CGroupAgendaCommands::OpenGroupAgenda(wintest::AppShell());
  EXPECT_EQ(sLog, std::vector<std::string>{"choose members mode 1 for 0"});
}

TEST_F(GroupAgendaTest, AWindowThatCannotBeMadeIsAnAllocationFailure)
{
  mUi.made = false;
  EXPECT_THROW(CGroupAgendaCommands::OpenGroupAgenda(wintest::AppShell()), int);
}

/* Once a lost connection was told, the window its frame failed for is no
** allocation failure: nothing more is thrown (its alert would hold back
** the sign-in that ends the lost session). */
TEST_F(GroupAgendaTest, AWindowThatFailedAfterTheConnectionWasLostThrowsNothing)
{
  VRX_Except::ResetFatalErrorReported();
  EXPECT_THROW(VRX_Except::UnexpectedServiceError("VRX_SharedData", 5090, 0x13201), int);   // fatal, no alert
  ASSERT_TRUE(VRX_Except::FatalErrorReported());
  mUi.made = false;
  EXPECT_NO_THROW(CGroupAgendaCommands::OpenGroupAgenda(wintest::AppShell()));
  mUi.group = 0;
  struct NoWindows : AgendaHooks {
    CWindow *NewWindow(const CWindowRequest &r) override
    {
      AgendaHooks::NewWindow(r);
      return nullptr;
    }
  } none;
  CMenu::SetHooks(&none);
  EXPECT_NO_THROW(CGroupAgendaCommands::OpenGroupAgendaAsDesignate(wintest::AppShell(), User(40)));
  EXPECT_EQ(sLog.back(), "agenda window view 3 of 40 mode 2");
  CMenu::SetHooks(&mHooks);
  VRX_Except::ResetFatalErrorReported();
  EXPECT_THROW(CGroupAgendaCommands::OpenGroupAgenda(wintest::AppShell()), int) << "a new session's failure is told";
}

TEST_F(GroupAgendaTest, AsDesignate)
{
  struct Case {
    const char *name;
    std::vector<U32> designators;
    bool ok;
    int group;
    std::vector<std::string> log;
    size_t alerts;
  } cases[] = {
      {"nobody made the user designate", {}, true, 1, {}, 1},
      {"one designator, a group",
       {40},
       true,
       1,
       {"choose members mode 0 for 40", "filter as 40 mode 2", "group window 11,12,13 for 40 mode 2"},
       0},
      {"one designator, single members: the designator's own agenda",
       {40},
       true,
       0,
       {"choose members mode 0 for 40", "filter as 40 mode 2", "agenda window view 3 of 40 mode 2"},
       0},
      {"several designators, one chosen",
       {40, 41},
       true,
       1,
       {"choose designator of 40,41", "choose members mode 0 for 40", "filter as 40 mode 2",
        "group window 11,12,13 for 40 mode 2"},
       0},
      {"several designators, cancelled", {40, 41}, false, 1, {"choose designator of 40,41"}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    sLog.clear();
    mData.designators = c.designators;
    mUi.ok = c.ok;
    mUi.group = c.group;
    AlertAnswerer answer(wintest::App());
    CMenu::ProcessCommand(GROUPAGENDADESIGNATE, wintest::AppShell());
    EXPECT_EQ(sLog, c.log);
    ASSERT_EQ(answer.mTexts.size(), c.alerts);
    if (c.alerts) {
      EXPECT_EQ(answer.mTexts[0], "No users have granted you designate rights.");
    }
  }
}

}  // namespace
}  // namespace group_agenda_commands_tests
