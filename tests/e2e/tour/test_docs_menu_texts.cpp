/* A new user's first hour with the documentation at hand: every menu path
** README.md and docs/ name ("File > Import...") is what the running
** hvcal's menus show, item by item, and an address-book window's File menu
** holds the Import... and Export... that docs/ARCHITECTURE.md sends the
** reader to. */
#include "e2e/tour/first_hour_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using e2e::Geometry;
using e2e::Shot;

// the font of the menus' items
constexpr const char *kMenuFont = "-*-helvetica-medium-r-*-*-*-120-*-*-*-*-iso8859-*";
const char *const kMenus[] = {"File", "Edit", "View", "Options", "Velliquent", "Help"};

/* A menu path as a text names it: the menu, then each item's words, at
** most kWords of them, up to the next " > " or the end of the words kept. */
struct NamedPath {
  std::string where, menu;
  std::vector<std::string> words;   // what follows "menu > ", blanks closed up
};

/* Every "<menu> > ..." of the text, its line breaks read as blanks. */
std::vector<NamedPath> PathsIn(const std::string &file, const std::string &text)
{
  std::string flat;
  for (char c : text) flat += c == '\n' ? ' ' : c;
  std::vector<NamedPath> paths;
  for (const char *menu : kMenus) {
    const std::string lead = std::string(menu) + " > ";
    for (size_t at = flat.find(lead); at != std::string::npos; at = flat.find(lead, at + 1)) {
      if (at > 0 && isalpha(static_cast<unsigned char>(flat[at - 1]))) continue;
      NamedPath p{file, menu, {}};
      std::istringstream rest(flat.substr(at + lead.size(), 200));
      for (std::string w; p.words.size() < 12 && rest >> w;) p.words.push_back(w);
      paths.push_back(p);
    }
  }
  return paths;
}

/* The word without the punctuation of the sentence around it (an
** ellipsis stays: it is the menu's). */
std::string Bare(std::string w)
{
  while (!w.empty() && w.front() == '(') w.erase(0, 1);
  for (;;) {
    const bool ellipsis = w.size() >= 3 && w.compare(w.size() - 3, 3, "...") == 0;
    if (!w.empty() && (strchr(",;:()", w.back()) || (w.back() == '.' && !ellipsis)))
      w.pop_back();
    else
      return w;
  }
}

class DocsMenuTexts : public e2e::FirstHourFixture {
protected:
  /* The menu's pane, pressed open from the menu bar (then over its
  ** submenu's cascade when one is given) and drawn; not mapped when it
  ** does not come. The button stays down: Release lets the menu go. */
  Geometry OpenPane(Window shell, const std::string &menu, const std::string &submenu)
  {
    const Geometry cascade = WaitMapped(shell, menu, "menuBar");
    if (!cascade.mapped) return Geometry();
    XRaiseWindow(dpy, shell);
    hvtest::WaitUntilSettled(dpy, shell);
    MoveTo(cascade);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    // the pane under the cascade, or right of the submenu's cascade
    Geometry pane, under = cascade;
    auto drawn = [&](bool right) {
      for (const e2e::RemoteWidget &w : editres->Tree(shell))
        if (w.name == "pulldown") {
          const Geometry g = editres->GeometryOf(w);
          const bool there = right ? g.x >= under.x + under.width - 8 && g.y <= under.y + under.height
                                   : std::abs(g.x - under.x) < 12 && g.y >= under.y + under.height - 4;
          if (!g.mapped || g.width <= 0 || !there) continue;
          // drawn: the same pixels twice, some of them ink
          const std::vector<unsigned long> once = Pixels(g), again = (hvtest::WaitUntilSettled(dpy, shell), Pixels(g));
          if (once == again && std::count_if(once.begin(), once.end(), e2e::Dark) > 50) return pane = g, true;
        }
      return false;
    };
    if (!hvtest::WaitFor([&] { return drawn(false); }, 20)) return Geometry();
    if (submenu.empty()) return pane;
    under = editres->GeometryOf(Find(shell, submenu, "menuBar"));
    if (!under.mapped) return Geometry();
    MoveTo(under);
    if (!hvtest::WaitFor([&] { return drawn(true); }, 20)) return Geometry();
    return pane;
  }
  /* Lets go of the button on the menu bar and closes what stays posted. */
  void Release(Window shell, const std::string &menu)
  {
    MoveTo(WaitMapped(shell, menu, "menuBar"));
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    Key(XK_Escape);
    Key(XK_Escape);
    hvtest::WaitFor([&] {
      for (const e2e::RemoteWidget &w : editres->Tree(shell))
        if (w.name == "pulldown" && editres->GeometryOf(w).mapped) return false;
      return true;
    }, 20);
  }
  /* The shortest run of the words from the first that the pane shows as
  ** a whole item, greyed out or not; empty when no run of up to six words
  ** does. */
  std::string ItemShown(const Geometry &pane, const std::vector<std::string> &words, size_t from, size_t &next)
  {
    e2e::TextLook kItem;
    kItem.ends = 12, kItem.inkBelow = 0xa8, kItem.aboveBaseline = true;   // wider than two blanks
    std::string item;
    for (size_t n = from; n < words.size() && n < from + 6; n++) {
      item += (n > from ? " " : "") + Bare(words[n]);
      if (Shows(pane, kMenuFont, item.c_str(), kItem)) return next = n + 1, item;
    }
    return "";
  }
  /* The path's menu and items are the menus' texts in the window. */
  void ExpectShown(Window shell, const NamedPath &p)
  {
    std::string phrase = p.menu;
    for (const std::string &w : p.words) phrase += " " + w;
    SCOPED_TRACE(p.where + ": \"" + phrase + "\"");
    std::string submenu;
    for (size_t at = 0;;) {
      size_t next = at;
      std::string item;
      // opened again when a loaded machine let the first press go by
      for (int attempt = 0; attempt < 3 && item.empty(); attempt++) {
        const Geometry pane = OpenPane(shell, p.menu, submenu);
        if (pane.mapped) item = ItemShown(pane, p.words, at, next);
        if (item.empty() && attempt == 2) Shot(dpy, ("tour_docs_menu_missing_" + p.menu).c_str());
        Release(shell, p.menu);
      }
      ASSERT_FALSE(item.empty()) << "the " << (submenu.empty() ? p.menu : submenu)
                                 << " menu shows no item of the words from \"" << Bare(p.words[at]) << "\" on";
      if (next >= p.words.size() || p.words[next] != ">") return;
      ASSERT_TRUE(submenu.empty()) << "a path of three menus";
      submenu = item, at = next + 1;
    }
  }
};

TEST_F(DocsMenuTexts, EveryMenuPathTheDocumentationNamesIsWhatTheMenusShow)
{
  std::vector<NamedPath> paths;
  std::vector<std::string> files{HV_SOURCE_DIR "/README.md"};
  for (const auto &e : std::filesystem::directory_iterator(HV_SOURCE_DIR "/docs"))
    if (e.path().extension() == ".md") files.push_back(e.path().string());
  for (const std::string &f : files) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    for (const NamedPath &p : PathsIn(std::filesystem::path(f).filename().string(), text.str())) paths.push_back(p);
  }
  ASSERT_GE(paths.size(), 15u) << "the documentation names fewer menu paths than it does";

  SignIn();
  if (HasFatalFailure()) return;
  for (const NamedPath &p : paths) ExpectShown(main, p);

  // the address-book window's File menu holds the import and the export
  const Window book = OpenBook(0, "Harvelin Company");
  ASSERT_NE(book, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  for (const char *item : {"Import...", "Export..."}) ExpectShown(book, NamedPath{"the book's window", "File", {item}});
  const Geometry pane = OpenPane(book, "File", "");
  Shot(dpy, "tour_docs_book_file_menu");
  Release(book, "File");
  ASSERT_TRUE(pane.mapped);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
