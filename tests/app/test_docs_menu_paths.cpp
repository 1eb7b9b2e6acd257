/* Every menu path README.md and docs/ name ("File > Import...") is what
** the menu bars show: the agenda window's, and for File > Import... and
** File > Export..., which docs/ARCHITECTURE.md sends to an address-book
** window, the book's too. The labels are read from the menu bars' buttons
** as built, with their resources, the hidden ones left out. */
#include "test_menu_env.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <Xm/CascadeB.h>
#include <Xm/RowColumn.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace docs_menu_paths_tests {
namespace {

using namespace menutest;
using namespace wintest;

const char *const kMenus[] = {"File", "Edit", "View", "Options", "Velliquent", "Help"};

/* A menu path as a text names it: the menu, then the words that follow
** "menu > ", at most twelve of them, line breaks read as blanks. */
struct NamedPath {
  std::string where, menu;
  std::vector<std::string> words;
};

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
  while (!w.empty() && (w.front() == '(' || w.front() == '`')) w.erase(0, 1);
  for (;;) {
    const bool ellipsis = w.size() >= 3 && w.compare(w.size() - 3, 3, "...") == 0;
    if (!w.empty() && (strchr(",;:()`", w.back()) || (w.back() == '.' && !ellipsis)))
      w.pop_back();
    else
      return w;
  }
}

/* Items whose label follows a state: the label the other state shows. */
const char *const kOtherStates[][2] = {
    {"Go On-line", "Go Off-line"},
    {"Turn Reminders Off", "Turn Reminders On"},
};

bool Names(const std::string &label, const std::string &run)
{
  if (label == run) return true;
  for (const auto &s : kOtherStates)
    if ((label == s[0] && run == s[1]) || (label == s[1] && run == s[0])) return true;
  return false;
}

/* The managed buttons of a menu pane or bar: label and, for a cascade,
** its pane. */
struct Item {
  std::string label;
  Widget pane;
};

std::vector<Item> ItemsOf(Widget menu)
{
  std::vector<Item> items;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(menu, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++) {
    if (!XtIsManaged(children[i])) continue;
    const std::string label = LabelOf(children[i]);
    if (label.empty()) continue;
    Widget pane = nullptr;
    if (XmIsCascadeButton(children[i])) XtVaGetValues(children[i], XmNsubMenuId, &pane, nullptr);
    items.push_back({label, pane});
  }
  return items;
}

std::string Labels(const std::vector<Item> &items)
{
  std::string all;
  for (const Item &i : items) all += (all.empty() ? "\"" : ", \"") + i.label + "\"";
  return all;
}

/* The path's items are the labels of the menus, from the bar down: at
** each level the shortest run of the words (up to six) that is an item's
** whole label, then on after a " > " into its pane. */
void ExpectShown(Widget menuBar, const NamedPath &p)
{
  std::string phrase = p.menu;
  for (const std::string &w : p.words) phrase += " " + w;
  SCOPED_TRACE(p.where + ": \"" + phrase + "\"");
  Widget pane = nullptr;
  for (const Item &i : ItemsOf(menuBar))
    if (i.label == p.menu) pane = i.pane;
  ASSERT_NE(pane, nullptr) << "no " << p.menu << " menu: " << Labels(ItemsOf(menuBar));
  for (size_t at = 0;;) {
    const std::vector<Item> items = ItemsOf(pane);
    const Item *found = nullptr;
    size_t next = at;
    std::string run;
    for (size_t n = at; n < p.words.size() && n < at + 6 && !found; n++) {
      run += (n > at ? " " : "") + Bare(p.words[n]);
      for (const Item &i : items)
        if (Names(i.label, run)) found = &i, next = n + 1;
    }
    ASSERT_NE(found, nullptr) << "no item of the words from \"" << Bare(p.words[at]) << "\" on; the items: "
                              << Labels(items);
    if (next >= p.words.size() || p.words[next] != ">") return;
    ASSERT_NE(found->pane, nullptr) << "\"" << found->label << "\" opens no menu";
    pane = found->pane, at = next + 1;
  }
}

class DocsMenuPaths : public FrameTest {
protected:
  void TearDown() override
  {
    for (KindWindow *w : windows) delete w;
    windows.clear();
    Flush();
    FrameTest::TearDown();
  }
  Widget MenuBarOf(Kind kind)
  {
    windows.push_back(Open(kind, s.store.owner));
    return windows.back()->GetMenuBar();
  }
  std::vector<KindWindow *> windows;
};

TEST_F(DocsMenuPaths, EveryPathTheDocumentationNamesIsWhatTheMenusShow)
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

  Widget agenda = MenuBarOf(kAgenda);
  ASSERT_NE(agenda, nullptr);
  for (const NamedPath &p : paths) ExpectShown(agenda, p);

  // the address-book window's File menu holds the import and the export
  Widget book = MenuBarOf(kBook);
  ASSERT_NE(book, nullptr);
  for (const char *item : {"Import...", "Export..."}) ExpectShown(book, NamedPath{"the book's window", "File", {item}});
}

/* The reading itself: a path named in a sentence, and one the menus do
** not have. */
TEST_F(DocsMenuPaths, APathNotInTheMenusIsFound)
{
  Widget agenda = MenuBarOf(kAgenda);
  ASSERT_NE(agenda, nullptr);
  const std::vector<NamedPath> paths =
      PathsIn("text", "Use File > Address Book > Open... to open one; File > Import Data reads files.");
  ASSERT_EQ(paths.size(), 2u);
  ExpectShown(agenda, paths[0]);
  EXPECT_FALSE(HasFailure()) << "File > Address Book > Open... not read";
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                         &failures);
    ExpectShown(agenda, paths[1]);
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("\"Import...\""), std::string::npos)
      << failures.GetTestPartResult(0).message();
}

}  // namespace
}  // namespace docs_menu_paths_tests
