/* What a new user's menus reach in the running hvcal on the demo node: every
** command item each kind of main window shows, and whether it is greyed out,
** read from the screen (a sensitive item's label is drawn in the foreground,
** black; a greyed one etched in the shadow colours) with its menu posted as a
** person posts it, against a table of the items greyed out in that state and
** why. Then the commands that were greyed out for want of wiring, run from
** the menus. */
#include "e2e/demo_node_fixture.h"

#include <X11/keysym.h>

#include <map>
#include <set>

namespace menu_reach_tests {

using e2e::Geometry;
using e2e::RemoteWidget;
using e2e::Shot;
using Names = std::set<std::string>;

// Greyed out in every window without a selection: what acts on the selected
// entry, task or address-book entry.
const Names kSelectionCommands = {"cmd_editSelection",      "cmd_printSelection",  "cmd_cut",
                                  "cmd_copy",               "cmd_deleteSelection", "cmd_duplicateSelection",
                                  "cmd_rescheduleSelection"};

Names With(Names names, const Names &more)
{
  names.insert(more.begin(), more.end());
  return names;
}

class MenuReach : public e2e::DemoNodeFixture {
protected:
  /* The items of the shell's menu bar shown now, each with whether it is
  ** sensitive: every cascade of the bar posted by a click, each cascade in
  ** its menu entered, then Escape until nothing is posted. */
  std::map<std::string, bool> MenuItems(Window shell, const char *shot)
  {
    std::map<std::string, bool> items;
    XRaiseWindow(dpy, shell);
    hvtest::WaitUntilSettled(dpy, shell);
    const std::vector<RemoteWidget> tree = OwnMenuBar(shell);
    for (const RemoteWidget &cascade : tree) {
      if (!IsTopCascade(cascade)) continue;
      const Geometry c = editres->GeometryOf(cascade);
      if (!c.mapped) continue;
      ClickAt(c.x + c.width / 2, c.y + c.height / 2);
      const size_t before = items.size();
      ReadPosted(tree, items);
      EXPECT_GT(items.size(), before) << "nothing posted from " << cascade.name;
      if (cascade.name == "File") Shot(dpy, shot);
      for (const RemoteWidget &sub : tree) {
        if (!IsSubCascade(sub)) continue;
        const Geometry s = editres->GeometryOf(sub);
        if (!s.mapped) continue;
        ClickAt(s.x + s.width / 2, s.y + s.height / 2);
        // (a submenu whose items this window hides all posts nothing)
        ReadPosted(tree, items, items.size());
      }
      Unpost(tree);
    }
    return items;
  }
  static Names Greyed(const std::map<std::string, bool> &items)
  {
    Names out;
    for (const auto &i : items)
      if (!i.second) out.insert(i.first);
    return out;
  }
  /* The shell's greyed-out items are those expected: the menus walked
  ** again (for 60 s at most) while a window just opened may still be
  ** setting its commands up; then what the last walk saw. */
  void ExpectGreyed(Window shell, const char *shot, const Names &expected, const char *where)
  {
    std::map<std::string, bool> items;
    hvtest::WaitFor([&] {
      items = MenuItems(shell, shot);
      return Greyed(items) == expected || child.Exited();
    }, 60);
    EXPECT_EQ(Greyed(items), expected) << where;
    EXPECT_GE(items.size(), 40u) << where << ": too few items read";
  }
  /* The main window whose shell holds a widget of that name, other than
  ** those given; raised and settled. */
  Window WindowHolding(const char *name, const std::vector<Window> &others = {})
  {
    Window found = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy)) {
        if (std::find(others.begin(), others.end(), w) != others.end()) continue;
        const std::vector<RemoteWidget> tree = editres->Tree(w);
        for (const RemoteWidget &s : tree)
          if (s.window == w)
            for (const RemoteWidget &c : tree)
              if (c.name == name && c.path.size() == s.path.size() + 1 &&
                  std::equal(s.path.begin(), s.path.end(), c.path.begin()))
                found = w;
      }
      return found != 0 || child.Exited();
    }, 60);
    if (found) {
      XRaiseWindow(dpy, found);
      hvtest::WaitUntilSettled(dpy, found);
    }
    return found;
  }
  /* Clicks the OK of the alert (blank caption) shown now; true once it is gone. */
  bool DismissAlert(Window alert)
  {
    XWindowAttributes at;
    if (!XGetWindowAttributes(dpy, alert, &at)) return false;
    hvtest::ClickIn(dpy, alert, at.width / 2, at.height - 30);
    return hvtest::WaitFor([&] { return hvtest::FindAlertShell(dpy) == 0; }, 20);
  }
  /* The alert or question, once it is shown. */
  Window AlertShell()
  {
    Window shell = 0;
    hvtest::WaitFor([&] { return child.Exited() || (shell = hvtest::FindAlertShell(dpy)) != 0; }, 60);
    if (shell) hvtest::WaitUntilSettled(dpy, shell);
    return shell;
  }

private:
  static bool IsCascade(const RemoteWidget &w) { return w.cls.find("CascadeButton") != std::string::npos; }
  // The bar's own cascades, and those in its menus (below a menu shell).
  static bool IsTopCascade(const RemoteWidget &w)
  {
    return IsCascade(w) && w.fullName.find(".menuBar.popup_") == std::string::npos;
  }
  static bool IsSubCascade(const RemoteWidget &w)
  {
    return IsCascade(w) && w.fullName.find(".menuBar.popup_") != std::string::npos;
  }
  static bool IsItem(const RemoteWidget &w) { return w.name.rfind("cmd_", 0) == 0; }
  /* Waits until more than known items are shown and drawn, then reads
  ** every item shown. */
  void ReadPosted(const std::vector<RemoteWidget> &tree, std::map<std::string, bool> &items, size_t known = 0)
  {
    std::map<std::string, bool> shown;
    hvtest::WaitFor([&] {
      shown.clear();
      for (const RemoteWidget &w : tree) {
        if (!IsItem(w)) continue;
        const Geometry g = editres->GeometryOf(w);
        if (!g.mapped || g.width <= 0) continue;
        const LabelInk ink = InkOfItem(g);
        const int black = ink.black, shadow = ink.shadow, light = ink.light;
        if (black == 0 && (shadow == 0 || light == 0)) return false;   // not drawn yet
        if (black > 0 && shadow > 0 && light > 0) return false;        // drawn over: read again
        shown[w.name] = black > 0;
      }
      std::map<std::string, bool> all = items;
      all.insert(shown.begin(), shown.end());
      return all.size() > known && !shown.empty();
    }, 20);
    items.insert(shown.begin(), shown.end());
  }
  void Unpost(const std::vector<RemoteWidget> &tree)
  {
    auto posted = [&] {
      for (const RemoteWidget &w : tree)
        if (IsItem(w) && editres->GeometryOf(w).mapped) return true;
      return false;
    };
    for (int i = 0; i < 6 && posted(); i++) {
      Key(XK_Escape);
      hvtest::WaitFor([&] { return !posted(); }, 1);
    }
    EXPECT_FALSE(posted()) << "a menu stayed posted";
  }
};

TEST_F(MenuReach, TheAgendaWindowsGreyOutOnlyWhatTheirStateRules)
{
  SignIn();
  if (HasFatalFailure()) return;
  // Nothing is selected and the clipboard is empty.
  const Names idle = With(kSelectionCommands, {"cmd_paste"});
  ExpectGreyed(main, "menus_day", idle, "the day view");
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewWeek"));
  ASSERT_TRUE(WaitMapped(main, "CWeekView").mapped) << "no week view";
  ExpectGreyed(main, "menus_week", idle, "the week view");
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewMonth"));
  ASSERT_TRUE(WaitMapped(main, "CMonthView").mapped) << "no month view";
  // The month has no time grid: no row spacing, no time slot.
  ExpectGreyed(main, "menus_month",
               With(idle, {"cmd_increaseSpacing", "cmd_decreaseSpacing", "cmd_timeExpand", "cmd_timeCompress"}),
               "the month view");

  const std::vector<Window> before = hvtest::MainWindows(dpy);
  ASSERT_TRUE(FromMenu(main, "File", "Open Agenda", "cmd_groupAgenda"));
  ASSERT_TRUE(TypeName(main, "COpenGroupOrDesignate", "alice")) << "no group view dialog";
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "COpenGroupOrDesignate"));
  const Window group = WindowHolding("CGroupWindow", before);
  ASSERT_NE(group, 0u) << "no group window";
  ExpectGreyed(group, "menus_group", idle, "the group window");
  ASSERT_FALSE(child.Exited());
}

TEST_F(MenuReach, TheInTrayTaskAndBookWindowsGreyOutOnlyWhatTheirStateRules)
{
  SignIn();
  if (HasFatalFailure()) return;
  // The in-tray may be open from the start: the command raises it then.
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_openInTray"));
  const Window intray = WindowHolding("CIntrayWindow");
  ASSERT_NE(intray, 0u) << "no in-tray";
  // No entry selected to find; the in-tray is open already and makes no
  // entries itself.
  ExpectGreyed(intray, "menus_intray",
               With(kSelectionCommands, {"cmd_findEntry", "cmd_openInTray", "cmd_newEvent", "cmd_newDayEvent",
                                         "cmd_newNote", "cmd_newTask"}),
               "the in-tray");

  ASSERT_TRUE(FromMenu(main, "File", "Open Tasks", "cmd_openTasks"));
  // Return: the dialog's default button, OK
  ASSERT_TRUE(TypeName(main, "COpenAgenda", "demo")) << "no dialog of whose tasks";
  const Window tasks = WindowHolding("CTaskWindow");
  ASSERT_NE(tasks, 0u) << "no task list";
  // A task list makes tasks, no other entries; the clipboard holds none.
  ExpectGreyed(tasks, "menus_tasks",
               With(kSelectionCommands, {"cmd_paste", "cmd_newEvent", "cmd_newDayEvent", "cmd_newNote"}),
               "the task list");

  ASSERT_TRUE(FromMenu(main, "File", "Address Book", "cmd_openAddressBook"));
  const Geometry grid = WaitMapped(main, "grid", "CChooseAdBook");
  ASSERT_TRUE(grid.mapped) << "no book chooser";
  hvtest::WaitUntilSettled(dpy, main);
  ClickAt(grid.x + grid.width / 2, grid.y + 10);
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CChooseAdBook"));
  const Window book = WindowHolding("CAddrBookWindow");
  ASSERT_NE(book, 0u) << "no address-book window";
  // No entry selected to bookmark, and no bookmark to go to; a book's window
  // makes no agenda entries.
  Names bookIdle = kSelectionCommands;
  bookIdle.erase("cmd_rescheduleSelection");   // not shown there
  ExpectGreyed(book, "menus_book",
               With(bookIdle, {"cmd_abBookmarkEntry", "cmd_abUnbookmarkEntry", "cmd_abGotoNextBookmark",
                               "cmd_newEvent", "cmd_newDayEvent", "cmd_newNote", "cmd_newTask"}),
               "the address-book window");
  ASSERT_FALSE(child.Exited());
}

TEST_F(MenuReach, TheEventWindowHidesAndShowsItsAreasFromItsViewMenu)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window";
  // A new meeting of one date: no date to delete, no dates list; no text
  // in the clipboard. Its Subject's "Untitled" is selected (what is typed
  // replaces it): Cut and Copy are offered.
  ExpectGreyed(event, "menus_event", {"cmd_paste", "cmd_deleteSelection", "cmd_toggleDatesList"}, "the event window");
  // Each toggle hides its area, then shows it again.
  for (const char *row : {"cmd_toggleAddressingArea:optionsFrameOut", "cmd_toggleDateAndTime:generalDetailsTBFrame"}) {
    const std::string item(row, strchr(row, ':')), area(strchr(row, ':') + 1);
    ASSERT_TRUE(WaitMapped(event, area).mapped) << area << " not shown at first";
    ASSERT_TRUE(FromMenu(event, "View", "", item.c_str()));
    EXPECT_TRUE(hvtest::WaitFor([&] { return !editres->GeometryOf(Find(event, area)).mapped; }, 20))
        << item << " left " << area << " shown";
    Shot(dpy, ("menus_event_hidden_" + area).c_str());
    ASSERT_TRUE(FromMenu(event, "View", "", item.c_str()));
    EXPECT_TRUE(WaitMapped(event, area).mapped) << item << " did not show " << area << " again";
  }
  ASSERT_FALSE(child.Exited());
}

TEST_F(MenuReach, TheTasksOfAnotherAsDesignateTellWhenNobodyGrantedIt)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "File", "Open Tasks", "cmd_openTasksDesignate"));
  // The seed grants demo no designate rights: the error alert.
  const Window alert = AlertShell();
  ASSERT_NE(alert, 0u) << "no alert; windows " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "menus_no_designators");
  EXPECT_TRUE(DismissAlert(alert)) << "the alert stayed";
  ASSERT_FALSE(child.Exited());
}

TEST_F(MenuReach, DownloadFromTheFileMenuThenOffLineTheServersCommandsGreyOut)
{
  SignIn();
  if (HasFatalFailure()) return;
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_downloadDatabase"));
  const Window ask = AlertShell();
  ASSERT_NE(ask, 0u) << "no question before the download; windows " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "menus_download_question");
  XWindowAttributes at;
  ASSERT_TRUE(XGetWindowAttributes(dpy, ask, &at));
  hvtest::ClickIn(dpy, ask, at.width * 143 / 450, at.height - 30);   // Yes
  // The download's window comes and goes by itself once the store is written.
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || !Find(main, "CMotifDownload").path.empty(); }, 60))
      << "no download window; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || Find(main, "CMotifDownload").path.empty(); }, 120))
      << "the download never ended; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  ExpectGreyed(main, "menus_downloaded", With(kSelectionCommands, {"cmd_paste"}), "after the download");

  // A store that a download wrote: Go Off-line switches without offering one.
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline"));
  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (child.Exited() || hvtest::FindAlertShell(dpy) != 0) return true;
    const std::vector<unsigned long> now = FindMainNow() ? Indicator() : std::vector<unsigned long>();
    return !now.empty() && now != online;
  }, 120)) << "never off line; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_EQ(hvtest::FindAlertShell(dpy), 0u) << "a download was offered again: the first wrote no store";
  ASSERT_TRUE(FindMain());
  // Off line the server's own services are greyed out: the download and the
  // upload (the upload runs from going on line), what needs other users'
  // rights (the designates, the groups, the access rights, the holidays).
  ExpectGreyed(main, "menus_off_line",
               With(kSelectionCommands, {"cmd_paste", "cmd_downloadDatabase", "cmd_uploadDatabase",
                                         "cmd_groupAgendaDesignate", "cmd_openTasksDesignate", "cmd_manageGroups",
                                         "cmd_accessRights", "cmd_holidays"}),
               "off line");
  ASSERT_FALSE(child.Exited());
}

}  // namespace menu_reach_tests
