/* A new user's first hour at the keyboard: the menus worked by their
** letters. F10, the Options title's letter, Manage Holidays' "H" open the
** holidays dialog; Alt+F in the in-tray finds the chosen invitation's
** entry without posting the File menu. Then every menu of every kind of
** main window posted as a person posts it: each item (and each title of
** the bar) shows an underlined letter, none twice in its menu, the items
** the commands name with their own. The letter is read from the screen:
** the glyph of the menus' font standing over the underline. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <cctype>
#include <ctime>
#include <map>
#include <set>

namespace menu_letters_tests {

using e2e::Geometry;
using e2e::RemoteWidget;
using e2e::Shot;

constexpr const char *kMenuFont = "-*-helvetica-medium-r-*-*-*-120-*-*-*-*-iso8859-*";

/* The letters the commands give their items. */
const std::map<std::string, char> kNamed = {{"cmd_holidays", 'h'},      {"cmd_generalPrefs", 'g'},
                                            {"cmd_entryDefaults", 'd'}, {"cmd_colors", 'e'},
                                            {"cmd_accessRights", 'a'}};

class MenuLetters : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  struct Glyph {
    char c;
    int width, height, ascent;
    std::vector<bool> mask;
  };
  std::vector<Glyph> glyphs;

  void SetUp() override
  {
    e2e::UnderTwm<e2e::FirstHourFixture>::SetUp();
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (char c : letters) {
      Glyph g{c, 0, 0, 0, {}};
      const char text[2] = {c, 0};
      g.mask = TextMask(kMenuFont, text, g.width, g.height, &g.ascent);
      if (!g.mask.empty()) glyphs.push_back(g);
    }
  }
  /* The letter underlined in the widget's label, as it is drawn (black, or
  ** etched in greys when greyed out): a short line under a glyph of the
  ** menus' font, whose part above the baseline shows exactly; 0 when none. */
  char Underlined(const Geometry &item)
  {
    const std::vector<unsigned long> p = Pixels(item);
    if (p.empty()) return 0;
    auto ink = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= item.width || y >= item.height) return false;
      const unsigned long c = p[(size_t)(y * item.width + x)];
      return ((c >> 16) & 0xff) < 0xa8 && ((c >> 8) & 0xff) < 0xa8 && (c & 0xff) < 0xa8;
    };
    for (int y = 1; y < item.height; y++)
      for (int x = 0; x < item.width;) {
        if (!ink(x, y)) {
          x++;
          continue;
        }
        int end = x;
        while (ink(end + 1, y)) end++;
        const int run = end - x + 1;
        for (const Glyph &g : glyphs) {
          if (run < g.width || run > g.width + 1) continue;   // the underline ends a pixel after the glyph
          for (int below = 1; below <= 5; below++) {
            const int top = y - below - g.ascent;
            if (top < 0) continue;
            bool same = true;
            for (int gy = 0; gy < g.ascent && same; gy++)
              for (int gx = 0; gx < g.width && same; gx++)
                same = ink(x + gx, top + gy) == g.mask[(size_t)(gy * g.width + gx)];
            if (same) return g.c;
          }
        }
        x = end + 1;
      }
    return 0;
  }
  static bool IsButton(const RemoteWidget &w)
  {
    return w.cls.find("CascadeButton") != std::string::npos || w.cls.find("PushButton") != std::string::npos ||
           w.cls.find("ToggleButton") != std::string::npos;
  }
  static bool InMenu(const RemoteWidget &w) { return w.fullName.find(".menuBar.popup_") != std::string::npos; }
  static bool IsCascade(const RemoteWidget &w) { return w.cls.find("CascadeButton") != std::string::npos; }
  static std::vector<unsigned long> Pane(const RemoteWidget &w)
  {
    return std::vector<unsigned long>(w.path.begin(), w.path.end() - 1);
  }
  /* The letters of the buttons shown in one pane (the bar, or a menu
  ** posted), by widget name; read again until every one is read. */
  std::map<std::string, char> Letters(const std::vector<RemoteWidget> &tree, const std::vector<unsigned long> &pane)
  {
    std::map<std::string, char> letters;
    hvtest::WaitFor([&] {
      letters.clear();
      bool all = true;
      for (const RemoteWidget &w : tree) {
        if (!IsButton(w) || Pane(w) != pane) continue;
        const Geometry g = editres->GeometryOf(w);
        if (!g.mapped || g.width <= 0) continue;
        const char c = Underlined(g);
        all = all && c != 0;
        std::string name = w.name;   // the open windows' entries share one
        for (int n = 2; letters.count(name); n++) name = w.name + " " + std::to_string(n);
        letters[name] = c;
      }
      return all && !letters.empty();
    }, 5);
    return letters;
  }
  /* Each button of the pane with a letter, none twice (case aside), the
  ** commands' named letters as given. */
  void ExpectOwnLetters(const std::map<std::string, char> &letters, const std::string &where)
  {
    std::map<char, std::string> by;
    for (const auto &l : letters) {
      EXPECT_NE(l.second, 0) << where << ": " << l.first << " shows no letter";
      if (!l.second) continue;
      const char key = (char)std::tolower((unsigned char)l.second);
      EXPECT_EQ(by.count(key), 0u) << where << ": " << l.first << " and " << by[key] << " both take " << key;
      by[key] = l.first;
      auto named = kNamed.find(l.first);
      if (named != kNamed.end()) {
        EXPECT_EQ(key, named->second) << where << ": " << l.first;
      }
    }
  }
  /* Every menu of the shell's bar posted by a click, and each of its
  ** cascades; the bar's titles and every pane's items checked. */
  void ExpectEveryMenuWorkedByLetters(Window shell, const char *where)
  {
    XRaiseWindow(dpy, shell);
    hvtest::WaitUntilSettled(dpy, shell);
    const std::vector<RemoteWidget> tree = OwnMenuBar(shell);
    std::vector<unsigned long> bar;
    for (const RemoteWidget &w : tree)
      if (IsCascade(w) && !InMenu(w)) bar = Pane(w);
    ASSERT_FALSE(bar.empty()) << where << ": no menu bar";
    ExpectOwnLetters(Letters(tree, bar), std::string(where) + ", the menu bar");
    int panes = 0;
    for (const RemoteWidget &title : tree) {
      if (!IsCascade(title) || InMenu(title)) continue;
      const Geometry c = editres->GeometryOf(title);
      if (!c.mapped) continue;
      ClickAt(c.x + c.width / 2, c.y + c.height / 2);
      // the pane whose buttons show now
      std::vector<unsigned long> pane;
      hvtest::WaitFor([&] {
        for (const RemoteWidget &w : tree)
          if (IsButton(w) && InMenu(w) && editres->GeometryOf(w).mapped) pane = Pane(w);
        return !pane.empty();
      }, 10);
      if (title.name == "Options") Shot(dpy, (std::string("tour_menu_letters_") + where).c_str());
      ExpectOwnLetters(Letters(tree, pane), std::string(where) + ", " + title.name);
      panes++;
      for (const RemoteWidget &sub : tree) {
        if (!IsCascade(sub) || !InMenu(sub) || Pane(sub) != pane) continue;
        const Geometry s = editres->GeometryOf(sub);
        if (!s.mapped) continue;
        ClickAt(s.x + s.width / 2, s.y + s.height / 2);
        std::vector<unsigned long> inner;
        hvtest::WaitFor([&] {
          for (const RemoteWidget &w : tree)
            if (IsButton(w) && InMenu(w) && Pane(w) != pane && editres->GeometryOf(w).mapped) inner = Pane(w);
          return !inner.empty();
        }, 5);
        // (a submenu whose items this window hides all posts nothing)
        if (!inner.empty()) ExpectOwnLetters(Letters(tree, inner), std::string(where) + ", " + sub.name);
      }
      for (int i = 0; i < 4 && editres->GeometryOf(Find(shell, "pulldown", "menuBar")).mapped; i++) {
        Key(XK_Escape);
        hvtest::WaitUntilSettled(dpy, shell);
      }
    }
    EXPECT_GE(panes, 5) << where << ": too few menus posted";
  }
  /* The main window holding a widget of that name other than those given. */
  Window WindowHolding(const char *name, const std::vector<Window> &others = {})
  {
    Window found = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(others.begin(), others.end(), w) == others.end() && !Find(w, name).path.empty()) found = w;
      return found != 0 || child.Exited();
    }, 60);
    if (found) hvtest::WaitUntilSettled(dpy, found);
    return found;
  }
  /* The pointer over the window's middle: under twm the keys go there. */
  void PointAt(Window shell)
  {
    XWindowAttributes at;
    if (!XGetWindowAttributes(dpy, shell, &at)) return;
    XRaiseWindow(dpy, shell);
    hvtest::ClickIn(dpy, shell, at.width / 2, at.height - 8);   // the status line
    hvtest::WaitUntilSettled(dpy, shell);
  }
};

TEST_F(MenuLetters, F10ThenLettersRunAnItemAndAltFStillFindsTheEntry)
{
  SignIn();
  if (HasFatalFailure()) return;
  PointAt(main);
  const std::vector<RemoteWidget> tree = OwnMenuBar(main);
  std::vector<unsigned long> bar;
  for (const RemoteWidget &w : tree)
    if (IsCascade(w) && !InMenu(w)) bar = Pane(w);
  const std::map<std::string, char> titles = Letters(tree, bar);
  ASSERT_TRUE(titles.count("Options") && titles.at("Options")) << "the Options title shows no letter";
  Key(XK_F10);
  hvtest::WaitUntilSettled(dpy, main);
  Key((KeySym)std::tolower((unsigned char)titles.at("Options")));
  ASSERT_TRUE(WaitMapped(main, "cmd_holidays", "menuBar").mapped)
      << (Shot(dpy, "tour_menu_letters_no_options"), "the Options menu did not come");
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_menu_letters_options");
  Key(XK_h);
  Window holidays = 0;
  EXPECT_TRUE(hvtest::WaitFor([&] { return (holidays = hvtest::FindTopLevel(dpy, "Manage Holidays")) != 0; }, 30))
      << (Shot(dpy, "tour_menu_letters_no_holidays"), "H did not open Manage Holidays: ")
      << hvtest::TopLevelTitles(dpy);
  if (holidays) {
    hvtest::WaitUntilSettled(dpy, holidays);
    Shot(dpy, "tour_menu_letters_holidays");
    ASSERT_TRUE(ClickWidget(holidays, "btn_ok", "CHolidays"));
    ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Manage Holidays") == 0; }, 30));
  }

  // Alt+F in the in-tray, an invitation chosen: its entry is found, the
  // File menu stays shut. The agenda first shows another day than the
  // invitation's (some days it falls on today).
  const e2e::Agenda hers = e2e::ReadAgenda(*server, 301, "alice");
  ASSERT_EQ(hers.starts.count("Budget check"), 1u) << "no Budget check in alice's agenda";
  const time_t at = 662688000 + static_cast<time_t>(hers.starts.find("Budget check")->second) * 60;
  struct tm day = {};
  gmtime_r(&at, &day);
  char entryDay[16];
  strftime(entryDay, sizeof entryDay, "%m-%d-%y", &day);
  if (e2e::Title(dpy, main).find(entryDay) != std::string::npos) {
    ASSERT_TRUE(StepDays(main, 1));
  }
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_openInTray"));
  const Window intray = WindowHolding("CIntrayWindow");
  ASSERT_NE(intray, 0u) << "no in-tray";
  const Geometry treeArea = WaitMapped(intray, "IntrayTree");
  Geometry row;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (row = PlaceOfText(treeArea, e2e::kRowFont, "Budget check")).mapped; }, 20))
      << "no invitation in the in-tray";
  ClickAt(row.x + row.width / 2, row.y + row.height / 2);
  hvtest::WaitUntilSettled(dpy, intray);
  Chord({XK_Alt_L}, XK_f);
  EXPECT_TRUE(hvtest::WaitFor([&] { return e2e::Title(dpy, main).find(entryDay) != std::string::npos; }, 30))
      << "Alt+F did not find the entry of " << entryDay << ": the agenda shows " << e2e::Title(dpy, main);
  hvtest::WaitUntilSettled(dpy, intray);
  Shot(dpy, "tour_menu_letters_alt_f");
  EXPECT_FALSE(editres->GeometryOf(Find(intray, "cmd_openInTray", "menuBar")).mapped)
      << "Alt+F posted the File menu";
  for (int i = 0; i < 3 && editres->GeometryOf(Find(intray, "cmd_openInTray", "menuBar")).mapped; i++) Key(XK_Escape);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(MenuLetters, EveryItemOfEveryMainWindowHasALetterOfItsOwn)
{
  SignIn();
  if (HasFatalFailure()) return;
  ExpectEveryMenuWorkedByLetters(main, "agenda");

  std::vector<Window> before = hvtest::MainWindows(dpy);
  ASSERT_TRUE(FromMenu(main, "File", "Open Agenda", "cmd_groupAgenda"));
  ASSERT_TRUE(TypeName(main, "COpenGroupOrDesignate", "alice")) << "no group view dialog";
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "COpenGroupOrDesignate"));
  const Window group = WindowHolding("CGroupWindow", before);
  ASSERT_NE(group, 0u) << "no group window";
  ExpectEveryMenuWorkedByLetters(group, "group");

  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_openInTray"));
  const Window intray = WindowHolding("CIntrayWindow");
  ASSERT_NE(intray, 0u) << "no in-tray";
  ExpectEveryMenuWorkedByLetters(intray, "intray");

  ASSERT_TRUE(FromMenu(main, "File", "Open Tasks", "cmd_openTasks"));
  ASSERT_TRUE(TypeName(main, "COpenAgenda", "demo")) << "no dialog of whose tasks";
  const Window tasks = WindowHolding("CTaskWindow");
  ASSERT_NE(tasks, 0u) << "no task list";
  ExpectEveryMenuWorkedByLetters(tasks, "tasks");

  const Window book = OpenBook(0, "Harvelin Company");
  ASSERT_NE(book, 0u) << "no address-book window";
  ExpectEveryMenuWorkedByLetters(book, "book");

  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window";
  ExpectEveryMenuWorkedByLetters(event, "event");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace menu_letters_tests
