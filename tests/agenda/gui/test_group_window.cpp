// The group window under Xvfb against the stand-in server: three members
// side by side with their entries, the busy-time strip merging them, and a
// meeting typed over the strip that invites every member.
#include "grid_env.h"

#include <Xm/Text.h>

#include <set>

#include "CAgendaCommands.h"
#include "CAgendaObject.h"
#include "CBusyTimeView.h"
#include "CColumnTitleView.h"
#include "CGroupFrame.h"
#include "CGroupView.h"
#include "CGroupWindow.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "VRX_CDate.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_GroupFrame.h"
#include "VRX_ScheduleColumn.h"
#include "VRX_StringMotif.h"

namespace gridtest {
namespace {

int TodayIndex()
{
  MV_DATE today;
  GetTodayDate(today);
  const U16 dow = VRX_CDate(today).GetDayOfWeek();
  return dow == 0 ? 7 : dow;
}

/* Today: Lee at 10:00. */
std::string GroupSeed()
{
  const std::string day = std::to_string(TodayIndex());
  std::string seed = kServerSeed;
  seed += "[entry a]\nowner = lee\nday = " + day + "\nstart = 10:00\nduration = 60\ntitle = Lee alone\n";
  return seed;
}

std::string Titles(VRX_ScheduleColumn *c)
{
  std::string out;
  if (!c)
    return "-";
  for (VRX_EventRect *r : c->GetMasterList())
    out += (out.empty() ? "" : ",") + std::string(r->GetTitle().GetText());
  return out;
}

class GroupWindowTest : public GridTest {
protected:
  void SetUp() override
  {
    GridTest::SetUp();
    VRX_SetApplicationShell(AppShell());
    CMenu::SetHooks(&hooks);
    CAgendaCommands::Install();
    XtSetMultiClickTime(Dpy(), 5000);
  }
  void TearDown() override
  {
    XtSetMultiClickTime(Dpy(), 200);
    if (window)
      window->DoClose();
    window = nullptr;
    Flush();
    CMenu::SetHooks(nullptr);
    GridTest::TearDown();
  }
  bool Up()
  {
    static const std::string seed = GroupSeed();
    return UseServer(seed.c_str());
  }
  CGroupWindow &Open(const std::vector<OVIAPI_xItemId> &who)
  {
    VRX_XItemMap members;
    for (const OVIAPI_xItemId &id : who) {
      OVIAPI_Item item;
      memset(&item, 0, sizeof item);
      Db().GetItemById(id, item);
      members.Add(id, item);
    }
    CGroupAgendaWindows ui;
    window = static_cast<CGroupWindow *>(ui.OpenGroupWindow(members, kMe, VRD_WORK_AS_SELF));
    EXPECT_NE(window, nullptr);
    // Within the test display.
    if (window)
      XtVaSetValues(window->GetShell(), XmNwidth, 760, XmNheight, 560, nullptr);
    Flush();
    return *window;
  }
  CGroupView &View() { return *window->GetGroupFrame()->GetView(); }
  bool Enabled(MENU_COMMAND c) { return CMenu::IsCommandEnabled(window, c) != 0; }

  CAgendaCommandHooks hooks;
  CGroupWindow *window = nullptr;
};

TEST_F(GroupWindowTest, ThreeMembersSideBySideWithTheirEntries)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  const U32 today = GetTodayStartTime();
  // Moss's own entries (made by Lee, who sees them as their owner) and one of both.
  Meeting("Moss alone", LocalToUTC(today + 11 * 60), 60, {kMoss});
  Meeting("Moss later", LocalToUTC(today + 13 * 60), 30, {kMoss});
  Meeting("Together", LocalToUTC(today + 14 * 60), 60, {kMe, kMoss});
  CGroupWindow &w = Open({kRoom, kMoss, kMe});
  CGroupView &v = View();
  ASSERT_EQ(v.GetSchedColumnCount(), 3);
  // In the order of their names, whatever order they were chosen in.
  EXPECT_STREQ(w.GetCurrentFrame()->GetColumn(0).GetShortTitle().GetText(), "Lee");
  EXPECT_STREQ(w.GetCurrentFrame()->GetColumn(1).GetShortTitle().GetText(), "Moss");
  EXPECT_STREQ(w.GetCurrentFrame()->GetColumn(2).GetShortTitle().GetText(), "Room");
  EXPECT_EQ(Titles(v.GetSchedColumn(0)), "Lee alone,Together");
  EXPECT_EQ(Titles(v.GetSchedColumn(1)), "Moss alone,Moss later,Together");
  EXPECT_EQ(Titles(v.GetSchedColumn(2)), "");
  // The strip: 10:00 to 12:00 (touching entries), 13:00 to 13:30, and 14:00 to 15:00 twice over.
  VRX_BusyTimeColumn *busy = v.GetBusyTimeColumn();
  ASSERT_NE(busy, nullptr);
  const VRX_TimeTransform &t = v.GetTransform();
  std::vector<std::pair<long, long>> periods;
  VRX_Rect r;
  for (bool ok = busy->GetFirstBusyTime(today, today + 1440, r); ok; ok = busy->GetNextBusyTime(today, today + 1440, r))
    periods.push_back({r.GetTop(), r.GetBottom()});
  ASSERT_GE(periods.size(), 3u);
  EXPECT_EQ(periods.front().first, t.TimeToPixel(today + 600, 1));
  EXPECT_EQ(periods.back().first, t.TimeToPixel(today + 840, 1));
  EXPECT_EQ(periods.back().second, t.TimeToPixel(today + 900, 1));
  EXPECT_EQ(w.GetGroupFrame()->GetBusyColumn().GetLeft(), v.GetRowTitleWidth());
  EXPECT_EQ(v.GetXIndent(), v.GetRowTitleWidth() + CGroupView::kBusyWidth);
  EXPECT_NE(std::string(w.GetTitle().GetText()).find("Group Agenda for"), std::string::npos)
      << w.GetTitle().GetText();
  // No day, week or month views, no new task; the group can be changed.
  EXPECT_FALSE(Enabled(VIEWDAY));
  EXPECT_FALSE(Enabled(VIEWMONTH));
  EXPECT_FALSE(Enabled(NEWTASK));
  EXPECT_TRUE(Enabled(CHANGEGROUP));
  ASSERT_NE(v.GetBusyTimeView(), nullptr);
  v.SetScrollYPixel(t.TimeToPixel(today + 8 * 60, 1));
  Flush();
  Screenshot(w.GetShell(), "group_window");
  // A member's column opens that member's day in an agenda window of its own.
  const size_t windows = CAgendaWindow::GetAgendaWindows().size();
  v.OpenColumn(1);
  Flush();
  ASSERT_EQ(CAgendaWindow::GetAgendaWindows().size(), windows + 1);
  CAgendaWindow *moss = CAgendaWindow::GetAgendaWindows().front();
  EXPECT_EQ(moss->GetViewType(), VRD_VIEW_DAY);
  EXPECT_EQ(moss->GetCurrentFrame()->GetItemId().ItemId, 301u);
  EXPECT_EQ(moss->GetCurrentFrame()->GetWorkMode(), VRD_WORK_AS_SELF);
  moss->DoClose();
  Flush();
}

/* Records into which agendas the clipboard's entries are pasted. */
struct PasteClipboard : CAgendaClipboard {
  int pastes = 0;
  std::set<U16> into;
  void CopyEvents(VRX_TArray<VRX_Event *> &) override {}
  void CopyEvent(VRX_Event *) override {}
  void CopyTasks(VRX_TArray<VRX_Task *> &) override {}
  void CopyABEntries(VRX_TArray<OVIAPI_xFHId> &) override {}
  int CanPasteEntries() override { return 1; }
  void PasteEntries(Widget, VRX_XItemMap &agendas) override
  {
    pastes++;
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool ok = agendas.GetFirst(id, item); ok; ok = agendas.GetNext(id, item))
      into.insert(id.ItemId);
  }
};

TEST_F(GroupWindowTest, PasteTakesTheClipboardsEntriesIntoEveryMembersAgenda)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  PasteClipboard clip;
  CAgendaObject::SetClipboard(&clip);
  CGroupWindow &w = Open({kMe, kMoss, kRoom});
  EXPECT_EQ(1, w.CanPaste());
  // Edit > Paste, as the menu runs it.
  Widget item = XtNameToWidget(w.GetShell(), "*cmd_paste");
  ASSERT_NE(nullptr, item);
  XtCallCallbacks(item, XmNactivateCallback, nullptr);
  Flush();
  CAgendaObject::SetClipboard(nullptr);
  EXPECT_EQ(1, clip.pastes);
  EXPECT_EQ((std::set<U16>{kMe.ItemId, kMoss.ItemId, kRoom.ItemId}), clip.into);
}

TEST_F(GroupWindowTest, AMeetingTypedOverTheStripInvitesEveryMember)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  const U32 today = GetTodayStartTime();
  CGroupWindow &w = Open({kMe, kMoss, kRoom});
  CGroupView &v = View();
  v.SetScrollYPixel(v.GetTransform().TimeToPixel(today + 8 * 60, 1));
  Flush();
  int x = 0, y = 0;
  PointOf(v, 0, today + 9 * 60 + 10, 10, x, y);
  x = v.GetRowTitleWidth() + 40;   // over the busy-time strip
  FocusOn(v.GetDrawingArea());
  CAgendaView::ForgetLastClick();
  ClickAt(v.GetDrawingArea(), x, y);
  const U16 *cells = v.GetSelectedCells();
  EXPECT_GE(cells[2], 2) << cells[0] << "," << cells[1] << "," << cells[2] << "," << cells[3] << " armed "
                         << v.IsAutoScrollArmed() << " x " << x << " y " << y;
  // The key as the grid's key action gets it (the window's menus may hold the focus).
  XEvent key;
  memset(&key, 0, sizeof key);
  key.xkey.type = KeyPress;
  key.xkey.display = Dpy();
  key.xkey.window = XtWindow(v.GetDrawingArea());
  key.xkey.keycode = XKeysymToKeycode(Dpy(), XK_g);
  v.DoKeyPress(v.GetDrawingArea(), &key, nullptr, nullptr);
  ASSERT_TRUE(v.IsEditFieldOpen());
  XmTextSetString(v.GetEditField(), const_cast<char *>("Group talk"));
  v.DoAcceptEditChanges(v.GetEditField(), &key, nullptr, nullptr);
  Flush();
  EXPECT_FALSE(v.IsEditFieldOpen());
  ASSERT_TRUE(RunUntil([&] { return Titles(v.GetSchedColumn(2)) == "Group talk"; })) << Titles(v.GetSchedColumn(2));
  EXPECT_NE(Titles(v.GetSchedColumn(0)).find("Group talk"), std::string::npos);
  EXPECT_NE(Titles(v.GetSchedColumn(1)).find("Group talk"), std::string::npos);
  // On the server: one meeting, an attendance for each of the three.
  VRX_EventRect *rect = v.GetSchedColumn(2)->GetMasterList().front();
  OVIAPI_xEvendId id;
  rect->GetEvent()->Get(&id);
  VRX_XEvInstMap instances;
  VRX_XEvAttMap attendances;
  OVIAPI_Event event;
  Db().LorR_EventGetById(id, &event, instances, attendances);
  std::set<U32> who;
  OVIAPI_xEvInstAttId att;
  OVIAPI_EventAttendance a;
  for (bool ok = attendances.GetFirst(att, a); ok; ok = attendances.GetNext(att, a))
    who.insert(att.xItemId.ItemId);
  EXPECT_EQ(who, (std::set<U32>{300, 301, 400}));
  OVIAPI_xInstanceId first;
  OVIAPI_EventInstance instance;
  ASSERT_TRUE(instances.GetFirst(first, instance));
  EXPECT_EQ(instance.StartTime, LocalToUTC(today + 9 * 60));
  Screenshot(w.GetShell(), "group_window_meeting");
}

}  // namespace
}  // namespace gridtest
