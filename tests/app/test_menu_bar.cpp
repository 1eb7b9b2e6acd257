/* The menu bar of a main window under Xvfb: its six cascades and their
** items, a menu posted and an item chosen with XTest reaching its handler,
** commands without a handler insensitive, and a screenshot of the posted
** menu when HV_SCREENSHOT_DIR is set. */
#include <gtest/gtest.h>

// The records before the X headers, which define Status (the program's
// sources are compiled a few to a unit).
#include "ovirecs.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <Xm/RowColumn.h>
#include <Xm/Xm.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CApplication.h"
#include "CMenu.h"
#include "CMenuObject.h"
#include "CWindow.h"
#include "test_window_env.h"

namespace menu_bar_tests {
namespace {

using namespace wintest;

std::vector<MENU_COMMAND> sRan;

int Recorder(MENU_COMMAND command, Widget, Widget)
{
  sRan.push_back(command);
  return 1;
}

/* Moves the pointer to the middle of w and clicks button 1, as a person. */
void ClickWithXTest(Widget w)
{
  Position x = 0, y = 0;
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, nullptr);
  XtTranslateCoords(w, static_cast<Position>(width / 2), static_cast<Position>(height / 2), &x, &y);
  Display *d = XtDisplay(w);
  XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XFlush(d);
}

class MenuBarTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    UsePrivateServer();   // clicks and keys through XTest
    static bool loaded = false;
    if (!loaded) {
      // The labels of the program's built-in resource lines.
      XrmDatabase db = XtDatabase(Dpy());
      for (String *line = CApplication::FallbackResources(); *line; line++) XrmPutLineResource(&db, *line);
      loaded = true;
    }
    sRan.clear();
    CMenu::SetCommandHandler(PRODUCTINFO, Recorder);
    CMenu::SetCommandHandler(WHEREIS, Recorder);
    window = new CWindow("MenuWindow");
    window->Initialise(0, {20, 20, 560, 320});
    window->create(AppShell());
    window->SetTitle("Menus");
    window->Show();
    Flush();
  }
  void TearDown() override
  {
    delete window;
    CMenu::SetCommandHandler(PRODUCTINFO, nullptr);
    CMenu::SetCommandHandler(WHEREIS, nullptr);
    Flush();
  }
  Widget Item(MENU_COMMAND c) { return window->GetMenu()->GetWidget(c); }
  CWindow *window = nullptr;
};

TEST_F(MenuBarTest, SixCascadesWithTheirItems)
{
  Widget bar = window->GetMenuBar();
  EXPECT_EQ(ManagedChildNames(bar),
            (std::vector<std::string>{"File", "Edit", "View", "Options", "Velliquent", "Help"}));
  Widget help = nullptr;
  XtVaGetValues(bar, XmNmenuHelpWidget, &help, nullptr);
  ASSERT_NE(help, nullptr);
  EXPECT_STREQ(XtName(help), "Help");
  // 102 before the File menu's Address Book cascade and its four items;
  // 120 with the address-book window's new entry and its View items, 122
  // with the View menu's two time-slot items.
  EXPECT_EQ(window->GetMenu()->GetItemCount(), 122);

  EXPECT_EQ(ManagedChildNames(window->GetMenu()->GetWidget("Help")),
            (std::vector<std::string>{"cmd_contextHelpMode", "cmd_helpoverview", "cmd_index", "--",
                                      "cmd_productInfo"}));
  // The Window menu is the pulldown, not its cascade; an item is no cascade.
  EXPECT_EQ(window->GetMenu()->GetWidget("Velliquent"), window->GetWindowMenuPane());
  EXPECT_EQ(window->GetMenu()->GetWidget("cmd_exit"), nullptr);
  Widget prefs = window->GetMenu()->GetWidget("Preferences");
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(ManagedChildNames(prefs).size(), 6u);
  // The status-bar row's own name differs from its command's.
  EXPECT_STREQ(XtName(Item(HIDESTATUSBAR)), "cmd_toggleStatusbar");
  // Labels come from the resources, the Edit labels from the selection.
  EXPECT_EQ(LabelOf(Item(EXIT)), "Exit");
  EXPECT_EQ(LabelOf(Item(EDITSELECTION)), "Edit Selection...");
  EXPECT_EQ(LabelOf(Item(CUT)), "Cut Selection");
  // A plain window shows no event-window or task commands.
  EXPECT_FALSE(XtIsManaged(Item(WINEVENTSEND)));
  EXPECT_FALSE(XtIsManaged(Item(SORTBYDUEDATE)));
  EXPECT_FALSE(XtIsManaged(Item(TOGGLENAVIGATIONTOOLBAR)));
  EXPECT_TRUE(XtIsManaged(Item(RESCHEDULESELECTION)));
}

TEST_F(MenuBarTest, ACommandWithoutItsHandlerIsInsensitive)
{
  // Built in: sensitive; its handler installed: sensitive; neither: never.
  EXPECT_TRUE(XtIsSensitive(Item(EXIT)));
  EXPECT_TRUE(XtIsSensitive(Item(PRODUCTINFO)));
  EXPECT_FALSE(XtIsSensitive(Item(INDEX)));
  CMenu::SetCommandStatus(window, INDEX, 1);
  EXPECT_FALSE(XtIsSensitive(Item(INDEX)));
  EXPECT_FALSE(CMenu::IsCommandEnabled(window, INDEX));
  // Chosen all the same (a direct call), it runs nothing.
  CMenu::ProcessCommand(INDEX, window->GetFrame());
  EXPECT_TRUE(sRan.empty());
}

/* One test moves the pointer, so that no other test's pointer moves mix
** with its own. */
TEST_F(MenuBarTest, MenusPostedAndItemsChosenWithThePointer)
{
  // File, posted and looked at, then taken down with Escape.
  Widget filePane = window->GetMenu()->GetWidget("File");
  ClickWithXTest(XtNameToWidget(window->GetMenuBar(), "File"));
  ASSERT_TRUE(RunUntil([&] { return Viewable(filePane); })) << "the File menu did not post";
  Flush();
  std::string shot = Screenshot(window->GetShell(), "menubar_file_posted", 220);
  if (!shot.empty()) std::printf("screenshot: %s\n", shot.c_str());
  XTestFakeKeyEvent(Dpy(), XKeysymToKeycode(Dpy(), XK_Escape), True, CurrentTime);
  XTestFakeKeyEvent(Dpy(), XKeysymToKeycode(Dpy(), XK_Escape), False, CurrentTime);
  ASSERT_TRUE(RunUntil([&] { return !Viewable(filePane); }));
  EXPECT_TRUE(sRan.empty());

  // Help, then its About item.
  Widget helpPane = window->GetMenu()->GetWidget("Help");
  ClickWithXTest(XtNameToWidget(window->GetMenuBar(), "Help"));
  ASSERT_TRUE(RunUntil([&] { return Viewable(helpPane); })) << "the Help menu did not post";
  ClickWithXTest(Item(PRODUCTINFO));
  ASSERT_TRUE(RunUntil([&] { return !sRan.empty(); }));
  EXPECT_EQ(sRan, std::vector<MENU_COMMAND>{PRODUCTINFO});
  EXPECT_TRUE(RunUntil([&] { return !Viewable(helpPane); }));

  // Options: not signed in, where-is is insensitive and a click runs
  // nothing; made sensitive, the same click runs it.
  sRan.clear();
  Widget optionsPane = window->GetMenu()->GetWidget("Options");
  ClickWithXTest(XtNameToWidget(window->GetMenuBar(), "Options"));
  ASSERT_TRUE(RunUntil([&] { return Viewable(optionsPane); }));
  ClickWithXTest(Item(WHEREIS));
  Flush();
  EXPECT_TRUE(sRan.empty());
  if (!Viewable(optionsPane)) {
    ClickWithXTest(XtNameToWidget(window->GetMenuBar(), "Options"));
    ASSERT_TRUE(RunUntil([&] { return Viewable(optionsPane); }));
  }
  CMenu::SetCommandStatus(window, WHEREIS, 1);
  Flush();
  ClickWithXTest(Item(WHEREIS));
  ASSERT_TRUE(RunUntil([&] { return !sRan.empty(); }));
  EXPECT_EQ(sRan, std::vector<MENU_COMMAND>{WHEREIS});
  EXPECT_TRUE(RunUntil([&] { return !Viewable(optionsPane); }));
}

}  // namespace
}  // namespace menu_bar_tests
