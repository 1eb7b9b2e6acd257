/* Popup owners on a private X server: a task list of a main window bound
** to the built-in task-list translations; button 3 pressed with XTest
** over a row reaches the window under the pointer, which posts its
** context menu with the items of the selection (one row, several rows,
** nothing on the heading row). The actions' parameter checks and the
** summary popup's popdown. A screenshot of the posted menu. */
// The record headers first: Xlib defines Status as a macro.
#include "test_application_env.h"
#include "test_private_shell.h"

#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>
#include <Xm/Separator.h>
#include <Xm/Xm.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CApplication.h"
#include "CMenu.h"
#include "CPopupMenu.h"
#include "CPopupOwner.h"
#include "CWindow.h"
#include "XmL.h"
#include "test_window_env.h"

namespace popup_owner_tests {
namespace {

/* The built-in translations of a preference, as the toolkit parses them. */
std::string BuiltInTranslations(const char *preference)
{
  std::string key = std::string("HarvelinCalendar.preferences.") + preference + ":";
  for (String *line = CApplication::FallbackResources(); *line; line++) {
    std::string text(*line);
    if (text.compare(0, key.size(), key) != 0) continue;
    text = text.substr(key.size());
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
      if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
        out += '\n';
        i++;
      } else {
        out += text[i];
      }
    }
    return out.substr(out.find_first_not_of(' '));
  }
  return "";
}

/* A list window as the task window would be: the menu's items follow the
** list's selection. */
class ListWindow : public CWindow {
public:
  ListWindow() : CWindow("ListWindow") {}
  void UpdateFocus(PopupViewType type) override { focus.push_back(type); }
  void ItemSelected(CAgendaObject *selection) override
  {
    forgotten++;
    CWindow::ItemSelected(selection);
  }
  void HandlePopup(XButtonEvent *event) override
  {
    popups++;
    CPopupMenu *menu = GetPopupMenu();
    const int selected = XmLGridGetSelectedRowCount(grid);
    if (selected == 0)
      menu->SetEmpty();
    else
      menu->SetMultipleSelection(selected > 1);
    menu->SetCurrentView(3);
    SetPopupMenu(CPopupMenu::kTasks);
    menu->SetManage(TASKINCOMPLETE, 0);
    menu->SetMenuTask(selected > 0, 1, 0);
    menu->show(event);
  }
  void HandleWindowPopup(XButtonEvent *) override { windowPopups++; }
  void CreateTask() override { created++; }
  void SetPopupWindow(CEventWindowPopup *popup) { mPopupWindow = popup; }

  Widget grid = nullptr;
  std::vector<PopupViewType> focus;
  int forgotten = 0, popups = 0, windowPopups = 0, created = 0;
};

class Hooks : public CPopupHooks {
public:
  void PopDownEventPopup(CEventWindowPopup *popup) override { poppedDown.push_back(popup); }
  std::vector<CEventWindowPopup *> poppedDown;
};

class PopupOwnerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mSession.reset(new PrivateShell(mServer.Name()));
    ASSERT_NE(mSession->display(), nullptr);
    XrmDatabase db = XtDatabase(mSession->display());
    for (String *line = CApplication::FallbackResources(); *line; line++) XrmPutLineResource(&db, *line);
    CPopupOwner::SetHooks(&mHooks);
    CWindow::AddAppActions(wintest::App());

    mWindow = OpenListWindow({20, 20, 520, 300}, mHost);
    ASSERT_NE(mWindow, nullptr);
    mTarget = mWindow;
  }
  /* A list window on the screen with a task list whose host is host. */
  ListWindow *OpenListWindow(const XRectangle &place, CPopupHost &host)
  {
    ListWindow *window = new ListWindow();
    window->Initialise(0, place);
    window->create(mSession->shell());
    Arg a[3];
    XtSetArg(a[0], XmNcolumns, 2);
    XtSetArg(a[1], XmNselectionPolicy, XmSELECT_MULTIPLE_ROW);
    XtSetArg(a[2], XmNheadingRows, 1);
    Widget grid = XmLCreateGrid(window->GetFrame(), const_cast<char *>("taskList"), a, 3);
    XtVaSetValues(grid, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment,
                  XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
    XmLGridAddRows(grid, XmCONTENT, -1, 4);
    XmLGridSetStrings(grid, const_cast<char *>("Task|Due\nReport|Mon\nBudget|Tue\nReview|Wed\nPlan|Thu"));
    host.SetWindow(window);
    XtVaSetValues(grid, XmNuserData, static_cast<XtPointer>(&host), nullptr);
    std::string table = BuiltInTranslations("taskViewTranslations");
    EXPECT_NE(table.find("CWindowDoPopup(Task, Normal)"), std::string::npos) << table;
    XtOverrideTranslations(grid, XtParseTranslationTable(table.c_str()));
    XtManageChild(grid);
    window->grid = grid;
    window->Show();
    auto shown = [window, grid] { return wintest::Viewable(window->GetShell()) && wintest::Viewable(grid); };
    if (!wintest::RunUntil(shown)) {
      delete window;
      return nullptr;
    }
    return window;
  }
  void TearDown() override
  {
    if (mWindow && mWindow->GetPopupMenu()) XtUnmanageChild(mWindow->GetPopupMenu()->GetMenuWidget());
    delete mWindow;
    CPopupOwner::SetHooks(nullptr);
    mSession.reset();
  }

  /* A point of the row's first cell in the grid's window. */
  bool RowPoint(unsigned char type, int row, int &x, int &y)
  {
    Dimension height = 0;
    XtVaGetValues(mTarget->grid, XmNheight, &height, nullptr);
    for (int at = 0; at < height; at++) {
      unsigned char rowType = 0, columnType = 0;
      int r = -1, c = -1;
      if (XmLGridXYToRowColumn(mTarget->grid, 10, at, &rowType, &r, &columnType, &c) == 0 && rowType == type &&
          r == row) {
        x = 10;
        y = at + 2;
        return true;
      }
    }
    return false;
  }
  /* Button 3 pressed with XTest over the row and held. */
  void PressRight(unsigned char type, int row)
  {
    int x = 0, y = 0;
    ASSERT_TRUE(RowPoint(type, row, x, y));
    Position rx = 0, ry = 0;
    XtTranslateCoords(mTarget->grid, static_cast<Position>(x), static_cast<Position>(y), &rx, &ry);
    Display *d = mSession->display();
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    const int before = mTarget->popups;
    XTestFakeButtonEvent(d, 3, True, CurrentTime);
    XSync(d, False);
    ASSERT_TRUE(wintest::RunUntil([&] { return mTarget->popups > before; }));
  }
  /* The held button released over w (null: outside the menu, on the
  ** window's top left corner). */
  void ReleaseOver(Widget w)
  {
    Position rx = 0, ry = 0;
    if (w) {
      Dimension width = 0, height = 0;
      XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, nullptr);
      XtTranslateCoords(XtIsWidget(w) ? w : XtParent(w), 0, 0, &rx, &ry);
      if (!XtIsWidget(w)) {
        Position gx = 0, gy = 0;
        XtVaGetValues(w, XmNx, &gx, XmNy, &gy, nullptr);
        rx += gx;
        ry += gy;
      }
      rx += width / 2;
      ry += height / 2;
    } else {
      XtTranslateCoords(mTarget->baseWidget(), 2, 2, &rx, &ry);
    }
    Display *d = mSession->display();
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XSync(d, False);
    wintest::Flush();
    XTestFakeButtonEvent(d, 3, False, CurrentTime);
    XSync(d, False);
    ASSERT_TRUE(wintest::RunUntil([this] { return !MenuPosted(); }));
  }
  std::vector<int> Selected()
  {
    std::vector<int> rows(8, -1);
    int n = XmLGridGetSelectedRowCount(mTarget->grid);
    XmLGridGetSelectedRows(mTarget->grid, rows.data(), static_cast<int>(rows.size()));
    rows.resize(static_cast<size_t>(n));
    return rows;
  }
  /* The commands the menu shows, in order (separators left out). */
  std::vector<int> Items()
  {
    std::vector<int> out;
    WidgetList children = nullptr;
    Cardinal count = 0;
    XtVaGetValues(mTarget->GetPopupMenu()->GetMenuWidget(), XmNchildren, &children, XmNnumChildren, &count, nullptr);
    for (Cardinal i = 0; i < count; i++) {
      if (!XtIsManaged(children[i]) || XmIsSeparator(children[i])) continue;
      XtPointer data = nullptr;
      XtVaGetValues(children[i], XmNuserData, &data, nullptr);
      out.push_back(static_cast<int>(reinterpret_cast<intptr_t>(data)));
    }
    return out;
  }
  /* The window and the menu below it, in one picture of the screen. */
  void ScreenshotWithMenu(const char *name)
  {
    wintest::Flush();
    std::string shot = wintest::Screenshot(mTarget->GetShell(), name);
    if (!shot.empty()) std::printf("screenshot: %s\n", shot.c_str());
  }
  bool MenuPosted()
  {
    Widget shell = XtParent(mTarget->GetPopupMenu()->GetMenuWidget());
    return XtIsRealized(shell) && wintest::Viewable(shell);
  }

  PrivateXvfb mServer;
  std::unique_ptr<PrivateShell> mSession;
  ListWindow *mWindow = nullptr;
  ListWindow *mTarget = nullptr;   // the window the pointer helpers act in
  CPopupHost mHost;
  Hooks mHooks;
};

TEST_F(PopupOwnerTest, TheWindowOwnsItsContextMenu)
{
  ASSERT_NE(mWindow->GetPopupMenu(), nullptr);
  EXPECT_STREQ(XtName(mWindow->GetPopupMenu()->GetMenuWidget()), "Popup");
  EXPECT_EQ(mWindow->GetPopupMenu()->name(), std::string("CPopupMenu"));
  EXPECT_EQ(XtParent(XtParent(mWindow->GetPopupMenu()->GetMenuWidget())), mWindow->baseWidget());
  EXPECT_EQ(mWindow->GetPopupViewType(), kPopupViewNone);
  EXPECT_EQ(mWindow->GetPopupWindow(), nullptr);
}

TEST_F(PopupOwnerTest, ButtonThreeOnARowSelectsItAndPostsTheItemsOfOneTask)
{
  PressRight(XmCONTENT, 1);
  EXPECT_EQ(mWindow->focus, std::vector<PopupViewType>{kPopupViewTask});
  EXPECT_EQ(mWindow->forgotten, 1);
  EXPECT_EQ(Selected(), std::vector<int>{1});
  ASSERT_TRUE(wintest::RunUntil([this] { return MenuPosted(); }));
  EXPECT_EQ(Items(), (std::vector<int>{CUT, COPY, DELETESELECTION, TASKCOMPLETE, EDITSELECTION, DUPLICATESELECTION,
                                       PRINTSELECTION}));
  ScreenshotWithMenu("popup_owner_task_menu");
  ReleaseOver(nullptr);
}

TEST_F(PopupOwnerTest, ARowOfASeveralSelectionKeepsItAndTheMenuNamesSeveral)
{
  XmLGridSelectRow(mWindow->grid, 0, False);
  XmLGridSelectRow(mWindow->grid, 2, False);
  PressRight(XmCONTENT, 2);
  EXPECT_EQ(mWindow->forgotten, 0);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 2}));
  ASSERT_TRUE(wintest::RunUntil([this] { return MenuPosted(); }));
  EXPECT_EQ(Items(), (std::vector<int>{DELETESELECTION, TASKCOMPLETE, DUPLICATESELECTION}));
  ReleaseOver(nullptr);
  // An unselected row replaces the selection.
  PressRight(XmCONTENT, 3);
  EXPECT_EQ(mWindow->forgotten, 1);
  EXPECT_EQ(Selected(), std::vector<int>{3});
  ReleaseOver(nullptr);
}

TEST_F(PopupOwnerTest, TheHeadingRowClearsTheSelectionAndSelectsNothing)
{
  XmLGridSelectRow(mWindow->grid, 1, False);
  PressRight(XmHEADING, 0);
  EXPECT_EQ(mWindow->forgotten, 1);
  EXPECT_TRUE(Selected().empty());
  ASSERT_TRUE(wintest::RunUntil([this] { return MenuPosted(); }));
  EXPECT_EQ(Items(), (std::vector<int>{NEWEVENT, NEWNOTE, NEWDAYEVENT, NEWTASK, VIEWDAY, VIEWWEEK, VIEWMONTH}));
  // Released on an item, its command runs in the window.
  ReleaseOver(mWindow->GetPopupMenu()->FindWidget(NEWTASK));
  EXPECT_EQ(mWindow->created, 1);
}

TEST_F(PopupOwnerTest, ActionsWithWrongParametersOrNoHostDoNothing)
{
  Widget grid = mWindow->grid;
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.type = ButtonPress;
  event.xbutton.display = mSession->display();
  event.xbutton.window = XtWindow(grid);
  String one[] = {const_cast<String>("Task")};
  String other[] = {const_cast<String>("Task"), const_cast<String>("Other")};
  String unknown[] = {const_cast<String>("Calendar"), const_cast<String>("Normal")};
  String window[] = {const_cast<String>("Task"), const_cast<String>("Window")};
  Cardinal n1 = 1, n2 = 2;
  CPopupOwner::DoPopupActionProc(grid, &event, one, &n1);
  CPopupOwner::DoPopupActionProc(grid, &event, other, &n2);
  CPopupOwner::DoPopupActionProc(grid, &event, unknown, &n2);
  CPopupOwner::DoBeforePopupActionProc(grid, &event, other, &n2);
  EXPECT_EQ(mWindow->popups + mWindow->windowPopups, 0);
  EXPECT_TRUE(mWindow->focus.empty());
  CPopupOwner::DoPopupActionProc(grid, &event, window, &n2);
  EXPECT_EQ(mWindow->windowPopups, 1);

  // A widget without a host finds no window.
  XtVaSetValues(grid, XmNuserData, static_cast<XtPointer>(nullptr), nullptr);
  CPopupOwner::DoPopupActionProc(grid, &event, window, &n2);
  CPopupOwner::DoBeforePopupActionProc(grid, &event, one, &n1);
  EXPECT_EQ(mWindow->windowPopups, 1);
  EXPECT_TRUE(mWindow->focus.empty());
  // The agenda view's host comes from the agenda part; none here.
  XtVaSetValues(grid, XmNuserData, static_cast<XtPointer>(&mHost), nullptr);
  String agenda[] = {const_cast<String>("AgendaView")};
  CPopupOwner::DoBeforePopupActionProc(grid, &event, agenda, &n1);
  EXPECT_TRUE(mWindow->focus.empty());
}

TEST_F(PopupOwnerTest, ThePopdownTakesTheSummaryPopupDownExceptInAnAddressBook)
{
  CEventWindowPopup *shown = reinterpret_cast<CEventWindowPopup *>(&mHooks);   // never used as a popup
  mWindow->SetPopupWindow(shown);
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.type = ButtonRelease;
  String book[] = {const_cast<String>("AddrBook")};
  String task[] = {const_cast<String>("Task")};
  Cardinal n = 1;
  CPopupOwner::DoPopdownActionProc(mWindow->grid, &event, book, &n);
  EXPECT_TRUE(mHooks.poppedDown.empty());
  EXPECT_EQ(mWindow->GetPopupWindow(), shown);
  CPopupOwner::DoPopdownActionProc(mWindow->grid, &event, task, &n);
  EXPECT_EQ(mHooks.poppedDown, std::vector<CEventWindowPopup *>{shown});
  EXPECT_EQ(mWindow->GetPopupWindow(), nullptr);
}

TEST_F(PopupOwnerTest, TheWindowUnderThePointerIsTheOneThatHearsIt)
{
  CPopupHost otherHost;
  ListWindow *other = OpenListWindow({20, 340, 520, 240}, otherHost);
  ASSERT_NE(other, nullptr);
  mTarget = other;
  PressRight(XmCONTENT, 2);
  EXPECT_EQ(other->popups, 1);
  EXPECT_EQ(other->focus, std::vector<PopupViewType>{kPopupViewTask});
  EXPECT_EQ(mWindow->popups, 0);
  EXPECT_TRUE(mWindow->focus.empty());
  ASSERT_TRUE(wintest::RunUntil([this] { return MenuPosted(); }));
  // Its own menu, not the first window's.
  EXPECT_FALSE(wintest::Viewable(XtParent(mWindow->GetPopupMenu()->GetMenuWidget())));
  ReleaseOver(nullptr);
  mTarget = mWindow;
  delete other;
}

}  // namespace
}  // namespace popup_owner_tests
