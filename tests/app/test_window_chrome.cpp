/* The chrome of a main window under Xvfb: the tool box, the main and the
** date tool bar (buttons in order with their kinds, layouts and texts, the
** command messages reaching them), tips under a button or above it at the
** bottom of the screen, the status bar's panes, clock and indicators, and
** the context menu's item sets and labels. Screenshots when
** HV_SCREENSHOT_DIR is set. */
// The record headers first: Xlib defines Status as a macro.
#include "test_frame_fixture.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <Xm/Form.h>
#include <Xm/Separator.h>
#include <Xm/ToggleBG.h>
#include <Xm/Xm.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CApplication.h"
#include "CMenu.h"
#include "CMenuObject.h"
#include "CPopupMenu.h"
#include "CStatusBar.h"
#include "CToolbar.h"
#include "CToolbox.h"
#include "CWindow.h"
#include "VRX_GenPrefs.h"
#include "Xow.h"
#include "support/loaded_font.h"
#include "test_window_env.h"

namespace window_chrome_tests {
namespace {

using namespace wintest;

/* The application object (its icon and colour tables), once per test
** process, and the program's built-in resource lines. */
void LoadResources()
{
  static bool loaded = false;
  if (loaded) return;
  UsePrivateServer();   // the pointer tests move the real pointer
  static CApplication *app = new CApplication(AppShell(), App(), 0, nullptr);
  (void)app;
  XrmDatabase db = XtDatabase(Dpy());
  for (String *line = CApplication::FallbackResources(); *line; line++) XrmPutLineResource(&db, *line);
  loaded = true;
}

unsigned char ByteResource(Widget w, const char *name)
{
  unsigned char value = 0xFF;
  XtVaGetValues(w, name, &value, nullptr);
  return value;
}

Pixmap PixmapResource(Widget w, const char *name)
{
  Pixmap p = 0;
  XtVaGetValues(w, name, &p, nullptr);
  return p;
}

bool HasPixmap(Pixmap p) { return p != 0 && p != XmUNSPECIFIED_PIXMAP; }

void MovePointer(int x, int y)
{
  XTestFakeMotionEvent(Dpy(), DefaultScreen(Dpy()), x, y, CurrentTime);
  XFlush(Dpy());
}

/* The pointer to the screen's top right corner, where no test puts a window. */
void MoveAway()
{
  MovePointer(WidthOfScreen(DefaultScreenOfDisplay(Dpy())) - 1, 0);
}

void MovePointerInto(Widget w)
{
  Position x = 0, y = 0;
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, nullptr);
  XtTranslateCoords(w, static_cast<Position>(width / 2), static_cast<Position>(height / 2), &x, &y);
  MovePointer(x, y);
}

/* Rests the pointer on the button until its tip shows; the tip's shell. */
Widget PointAtForTip(Widget button)
{
  MoveAway();
  Flush();
  MovePointerInto(button);
  if (!RunUntil([] { return CMenu::TooltipShell() != nullptr; })) return nullptr;
  return CMenu::TooltipShell();
}

/* The same with the crossing dispatched, the real pointer left alone. */
Widget EnterForTip(Widget button)
{
  Cross(button, true);
  if (!RunUntil([] { return CMenu::TooltipShell() != nullptr; })) return nullptr;
  return CMenu::TooltipShell();
}

class ChromeTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    LoadResources();
    CMenu::SetCommandHandler(PRINT, Ran);
    window = new CWindow("ChromeWindow");
    window->Initialise(0, Place());
    window->create(AppShell());
    window->SetTitle("Chrome");
    // Only the tests that look at the screen map their window, away from
    // where the other programs' tests put theirs.
    if (Mapped()) window->Show();
    CMenu::SetCommandStatus(window, PRINT, 1);
    Flush();
    ASSERT_NE(window->GetToolbar(), nullptr);
    ASSERT_NE(window->GetStatusBar(), nullptr);
  }
  void TearDown() override
  {
    CMenu::TooltipClear(NOCOMMAND, nullptr);
    delete window;
    CMenu::SetCommandHandler(PRINT, nullptr);
    Flush();
  }
  static int Ran(MENU_COMMAND, Widget, Widget) { return 1; }
  virtual bool Mapped() const { return false; }
  virtual XRectangle Place() const { return {380, 560, 880, 360}; }

  Widget Button(MENU_COMMAND c) { return window->GetToolbar()->GetWidget(c); }
  Widget Pane(MENU_COMMAND c) { return window->GetStatusBar()->GetWidget(c); }
  CWindow *window = nullptr;
};

class ShownChromeTest : public ChromeTest {
protected:
  bool Mapped() const override { return true; }
};

/* The one test that moves the real pointer, in a band of the screen of
** its own. */
class PointerChromeTest : public ShownChromeTest {
protected:
  XRectangle Place() const override { return {380, 150, 880, 360}; }
};

TEST_F(ChromeTest, TheToolBoxHoldsTheMainToolbarWithItsEighteenButtons)
{
  Widget box = window->GetToolbox()->baseWidget();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(XtName(box), "toolBox");
  EXPECT_TRUE(XtIsManaged(box));
  Widget frame = window->GetToolbar()->baseWidget();
  EXPECT_STREQ(XtName(frame), "toolBarFrame");
  EXPECT_EQ(XtParent(frame), box);
  EXPECT_EQ(XowToolBoxIndexOfItem(box, frame), 0);

  Widget bar = window->GetToolbar()->GetToolbarWidget();
  EXPECT_STREQ(XtName(bar), "MainToolbar");
  EXPECT_EQ(ByteResource(bar, XmNbuttonLayout), XowBUTTON_LABEL_ON_BOTTOM);
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(bar, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  ASSERT_EQ(count, 18u);
  for (Cardinal i = 0; i < count; i++)
    EXPECT_STREQ(XtName(children[i]), CToolbar::mainToolbarSpec[i].name);
}

TEST_F(ChromeTest, ButtonsHaveTheirKindsTextsAndIcons)
{
  struct Case {
    MENU_COMMAND command;
    unsigned char type;
    const char *text;
  } cases[] = {
      {WINEVENTSEND, XowBUTTON_RAISE, "Send"},       {WINEVENTRESOURCES, XowBUTTON_RAISE, "Room/Res."},
      {TOGGLEDATESLIST, XowBUTTON_RAISE, "Dates"},   {OPENINTRAY, XowBUTTON_RAISE, "Intray"},
      {OPENTASKS, XowBUTTON_RAISE, "Tasks"},         {VIEWDAY, XowBUTTON_TOGGLE, "Day"},
      {VIEWWEEK, XowBUTTON_TOGGLE, "Week"},          {VIEWMONTH, XowBUTTON_TOGGLE, "Month"},
      {NEWEVENT, XowBUTTON_RAISE, "New Mtg"},        {NEWDAYEVENT, XowBUTTON_RAISE, "New Evt"},
      {NEWNOTE, XowBUTTON_RAISE, "New Note"},        {WINEVENTNEWMSG, XowBUTTON_RAISE, "NewMsg"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Widget w = Button(c.command);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ByteResource(w, XmNbuttonType), c.type);
    EXPECT_EQ(ByteResource(w, XmNbuttonLayout), XowBUTTON_LABEL_ON_BOTTOM);
    EXPECT_EQ(LabelOf(w), c.text);
    EXPECT_TRUE(HasPixmap(PixmapResource(w, XmNpixmap)));
    EXPECT_TRUE(HasPixmap(PixmapResource(w, XmNarmedPixmap)));
    // Until the first mode message there is no insensitive pixmap.
    EXPECT_FALSE(HasPixmap(PixmapResource(w, XmNinsensitivePixmap)));
  }
  // The event-window buttons are hidden in a window of no kind.
  EXPECT_FALSE(XtIsManaged(Button(WINEVENTSEND)));
  EXPECT_TRUE(XtIsManaged(Button(PRINT)));
}

TEST_F(ChromeTest, CommandMessagesReachTheButtons)
{
  Widget print = Button(PRINT);
  VRX_String label("Menus only");
  CMenu::SetCommandLabel(window, PRINT, label, CMenu::kTargetMenuBars);
  EXPECT_EQ(LabelOf(print), "Print");
  VRX_String bars("Bars");
  CMenu::SetCommandLabel(window, PRINT, bars, CMenu::kTargetToolbars);
  EXPECT_EQ(LabelOf(print), "Bars");

  CMenu::SetCommandVisibility(window, PRINT, 0, CMenu::kTargetMenuBars);
  EXPECT_TRUE(XtIsManaged(print));
  CMenu::SetCommandVisibility(window, PRINT, 0, CMenu::kTargetToolbars);
  EXPECT_FALSE(XtIsManaged(print));
  CMenu::SetCommandVisibility(window, PRINT, 1, CMenu::kTargetBoth);
  EXPECT_TRUE(XtIsManaged(print));

  CMenu::SetCommandStatus(window, PRINT, 0);
  EXPECT_FALSE(XtIsSensitive(print));
  CMenu::SetCommandStatus(window, PRINT, 1);
  EXPECT_TRUE(XtIsSensitive(print));

  CMenu::SetCommandState(window, VIEWWEEK, 1);
  Boolean armed = False;
  XtVaGetValues(Button(VIEWWEEK), XmNarmed, &armed, nullptr);
  EXPECT_TRUE(armed);
  CMenu::SetCommandState(window, VIEWWEEK, 0);
  XtVaGetValues(Button(VIEWWEEK), XmNarmed, &armed, nullptr);
  EXPECT_FALSE(armed);

  CMenu::SetCommandMode(window, PRINT, kCommandModeFirst);
  EXPECT_TRUE(HasPixmap(PixmapResource(print, XmNinsensitivePixmap)));
}

TEST_F(ChromeTest, AnotherWindowsMessagesAndUnshownCommandsAreIgnored)
{
  CWindow *other = new CWindow("OtherWindow");
  other->Initialise(0, {60, 60, 400, 200});
  other->create(AppShell());
  VRX_String label("Other");
  CMenu::SetCommandLabel(other, PRINT, label, CMenu::kTargetToolbars);
  EXPECT_EQ(LabelOf(Button(PRINT)), "Print");
  EXPECT_EQ(LabelOf(other->GetToolbar()->GetWidget(PRINT)), "Other");
  delete other;

  // A query for a command the tool bar does not show keeps the answer.
  CommandStateRecord record{};
  record.command = EXIT;
  record.window = nullptr;
  record.enabled = 1;
  window->GetToolbar()->ListenToMessage(CMenu::kMsgQueryEnabled, &record);
  EXPECT_EQ(record.enabled, 1);
}

TEST(RestoredPlace, KeptOnTheScreen)
{
  struct Case {
    const char *name;
    XRectangle in, out;
  } cases[] = {
      {"on the screen", {100, 50, 600, 400}, {100, 50, 600, 400}},
      {"off the right and the bottom", {900, 700, 600, 400}, {424, 368, 600, 400}},
      {"off the left and the top", {-300, -50, 600, 400}, {0, 0, 600, 400}},
      {"a window manager's small offset", {-20, -5, 600, 400}, {-20, -5, 600, 400}},
      {"larger than the screen", {50, 50, 1600, 900}, {0, 0, 1024, 768}},
      {"at the very edge", {424, 368, 600, 400}, {424, 368, 600, 400}},
  };
  for (const Case &c : cases) {
    XRectangle r = c.in;
    CWindow::KeepOnScreen(r, 1024, 768);
    EXPECT_EQ(std::vector<int>({r.x, r.y, r.width, r.height}),
              std::vector<int>({c.out.x, c.out.y, c.out.width, c.out.height}))
        << c.name;
  }
  // A window restored beyond this screen opens on it.
  CWindow *w = new CWindow("RestoredWindow");
  const int sw = WidthOfScreen(XtScreen(AppShell())), sh = HeightOfScreen(XtScreen(AppShell()));
  w->Initialise(0, {(short)(sw + 200), (short)(sh - 50), 500, 300});
  w->create(AppShell());
  Position x = 0, y = 0;
  XtVaGetValues(w->GetShell(), XmNx, &x, XmNy, &y, nullptr);
  EXPECT_EQ(x, sw - 500);
  EXPECT_EQ(y, sh - 300);
  delete w;
}

TEST(PlaceBeside, AWindowAtAnothersPlaceOfItsKindOpensBesideItOnTheScreen)
{
  struct Case {
    const char *name;
    XRectangle asked;
    std::vector<XRectangle> others;
    XRectangle out;
  } cases[] = {
      {"alone", {0, 0, 600, 400}, {}, {0, 0, 600, 400}},
      {"another elsewhere", {0, 0, 600, 400}, {{300, 200, 600, 400}}, {0, 0, 600, 400}},
      {"another at the place: right of it", {0, 0, 600, 400}, {{0, 0, 400, 300}}, {400, 0, 600, 400}},
      {"another at about the place", {0, 0, 600, 400}, {{10, 12, 400, 300}}, {410, 12, 600, 400}},
      {"16 pixels off is another place", {0, 0, 600, 400}, {{16, 0, 500, 300}}, {0, 0, 600, 400}},
      {"no room at the right: down and right", {300, 0, 600, 400}, {{300, 0, 600, 400}}, {324, 24, 600, 400}},
      {"two in a row: beside the second", {0, 0, 300, 300}, {{0, 0, 300, 300}, {300, 0, 300, 300}}, {600, 0, 300, 300}},
      {"down and right, kept on the screen", {600, 500, 600, 400}, {{600, 500, 500, 300}}, {424, 368, 600, 400}},
      {"just room at the right", {0, 0, 600, 400}, {{0, 0, 424, 300}}, {424, 0, 600, 400}},
      {"a pixel short of room at the right", {0, 0, 600, 400}, {{0, 0, 425, 300}}, {24, 24, 600, 400}},
  };
  for (const Case &c : cases) {
    const XRectangle r = CWindow::PlaceBeside(c.asked, c.others, 1024, 768);
    EXPECT_EQ(std::vector<int>({r.x, r.y, r.width, r.height}),
              std::vector<int>({c.out.x, c.out.y, c.out.width, c.out.height}))
        << c.name;
  }
}

TEST_F(ChromeTest, CollapsingAndExpandingKeepsTheButtonsAndTheirStates)
{
  Widget box = window->GetToolbox()->baseWidget();
  Widget frame = window->GetToolbar()->baseWidget();
  const std::vector<std::string> before = ManagedChildNames(window->GetToolbar()->GetToolbarWidget());
  CMenu::SetCommandStatus(window, NEWNOTE, 0);
  CMenu::SetCommandState(window, VIEWMONTH, 1);
  XowToolBoxSetItemState(box, frame, False);
  Flush();
  EXPECT_FALSE(XowToolBoxStateOfItem(box, frame));
  XowToolBoxSetItemState(box, frame, True);
  Flush();
  EXPECT_TRUE(XowToolBoxStateOfItem(box, frame));
  EXPECT_FALSE(XtIsSensitive(Button(NEWNOTE)));
  Boolean armed = False;
  XtVaGetValues(Button(VIEWMONTH), XmNarmed, &armed, nullptr);
  EXPECT_TRUE(armed);
  EXPECT_EQ(ManagedChildNames(window->GetToolbar()->GetToolbarWidget()), before);
}

/* An agenda window as far as the chrome sees one: its date bar in the tool
** box and a view type for the texts of the date steps. */
class DateBarWindow : public CWindow {
public:
  explicit DateBarWindow(VRD_VIEW_TYPE view) : CWindow("DateBarWindow") { mContextViewType = view; }
  CAgendaWindow *AsAgendaWindow() override { return reinterpret_cast<CAgendaWindow *>(this); }   // only tested for null
  Widget AddDateBar() { return CreateDateToolbar(); }
};

class DateBarTest : public ChromeTest {
protected:
  void SetUp() override
  {
    ChromeTest::SetUp();
    agenda = new DateBarWindow(VRD_VIEW_MONTH);
    agenda->Initialise(0, {380, 560, 880, 360});
    agenda->create(AppShell());
    form = agenda->AddDateBar();
    agenda->Show();
    Flush();
  }
  void TearDown() override
  {
    CMenu::TooltipClear(NOCOMMAND, nullptr);
    delete agenda;
    ChromeTest::TearDown();
  }
  DateBarWindow *agenda = nullptr;
  Widget form = nullptr;
};

TEST_F(DateBarTest, TheDateBarIsTheToolBoxsSecondItemWithIconsAndTodaysText)
{
  ASSERT_NE(form, nullptr);
  CToolbar *dates = agenda->GetDateToolbar();
  ASSERT_NE(dates, nullptr);
  Widget box = agenda->GetToolbox()->baseWidget();
  Widget frame = agenda->GetDateToolbarFrame();
  EXPECT_STREQ(XtName(frame), "toolBarFrame");
  EXPECT_EQ(XtParent(frame), box);
  EXPECT_EQ(XowToolBoxIndexOfItem(box, agenda->GetToolbar()->baseWidget()), 0);
  EXPECT_EQ(XowToolBoxIndexOfItem(box, frame), 1);
  XtPointer data = nullptr;
  XtVaGetValues(frame, XmNuserData, &data, nullptr);
  EXPECT_EQ(data, static_cast<void *>(static_cast<CWindow *>(agenda)));
  EXPECT_STREQ(XtName(form), "toolBarForm");
  EXPECT_EQ(XtParent(dates->baseWidget()), form);
  EXPECT_STREQ(XtName(dates->GetToolbarWidget()), "AgendaToolbar");
  EXPECT_TRUE(Viewable(dates->GetToolbarWidget()));
  // The date bar's commands reach its window.
  EXPECT_EQ(CWindow::GetWindow(dates->GetWidget(TODAY)), agenda);

  Widget today = dates->GetWidget(TODAY);
  EXPECT_EQ(ByteResource(today, XmNbuttonLayout), XowBUTTON_LABEL_ONLY);
  EXPECT_EQ(LabelOf(today), "Today");
  for (MENU_COMMAND c : {FASTBACK, DATEBACK, FORWARD, FASTFORWARD, SELECTDATE, RESTOREGRID, CHANGEGROUP}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(ByteResource(dates->GetWidget(c), XmNbuttonLayout), XowBUTTON_PIXMAP_ONLY);
    EXPECT_TRUE(HasPixmap(PixmapResource(dates->GetWidget(c), XmNpixmap)));
  }
  std::string shot = Screenshot(agenda->GetShell(), "main_window_with_date_bar");
  if (!shot.empty()) std::printf("screenshot: %s\n", shot.c_str());
}

TEST_F(DateBarTest, TheViewMenuHidesAndShowsTheDateBar)
{
  Widget frame = agenda->GetDateToolbarFrame();
  Widget item = agenda->GetMenu()->GetWidget(TOGGLENAVIGATIONTOOLBAR);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(XtIsSensitive(item));
  EXPECT_EQ(LabelOf(item), "Hide Date Toolbar");
  CMenu::ProcessCommand(TOGGLENAVIGATIONTOOLBAR, item);
  EXPECT_FALSE(XtIsManaged(frame));
  EXPECT_EQ(LabelOf(item), "Show Date Toolbar");
  CMenu::ProcessCommand(TOGGLENAVIGATIONTOOLBAR, item);
  EXPECT_TRUE(XtIsManaged(frame));
  EXPECT_EQ(LabelOf(item), "Hide Date Toolbar");
  // A window without a date bar does not offer the command.
  EXPECT_FALSE(XtIsSensitive(window->GetMenu()->GetWidget(TOGGLENAVIGATIONTOOLBAR)));
}

TEST_F(DateBarTest, TipsAndStatusTextsComeFromTheBuiltInResources)
{
  struct Case {
    const char *name;
    CToolbar *bar;
    MENU_COMMAND command;
    const char *tip, *status;
  } cases[] = {
      {"main tool bar", agenda->GetToolbar(), PRINT, "Print", "Prints the contents of this window"},
      {"date step of a month view", agenda->GetDateToolbar(), DATEBACK, "Previous Month", "Shows the previous month"},
      {"no text per view", agenda->GetDateToolbar(), TODAY, "Today", "Shows today"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Widget button = c.bar->GetWidget(c.command);
    // Only a sensitive button shows its tip.
    CMenu::SetCommandHandler(c.command, Ran);
    CMenu::SetCommandStatus(CWindow::GetWindow(button), c.command, 1);
    Widget shell = EnterForTip(button);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(LabelOf(XtNameToWidget(shell, "tipLabel")), c.tip);
    EXPECT_EQ(LabelOf(CWindow::GetWindow(button)->GetStatusBar()->GetWidget(STATUSTEXT)), c.status);
    if (c.command == DATEBACK) {
      ASSERT_TRUE(RunUntil([shell] { return Viewable(shell); }));
      Flush();
      std::string shot = Screenshot(agenda->GetShell(), "date_bar_tip", 40);
      if (!shot.empty()) std::printf("screenshot: %s\n", shot.c_str());
    }
    Cross(button, false);
    Flush();
    CMenu::TooltipClear(NOCOMMAND, nullptr);
    if (c.command != PRINT) CMenu::SetCommandHandler(c.command, nullptr);
  }
}

TEST(ToolbarTable, TwoComponentsOfOneCommandOnlyTheFirstHearsIt)
{
  LoadResources();
  const ToolbarComponentSpec table[] = {
      {"first", ToolbarComponentSpec::kPush, PRINT, nullptr, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"gap", ToolbarComponentSpec::kSeparator, NOCOMMAND, nullptr, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"second", ToolbarComponentSpec::kPush, PRINT, nullptr, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"right", ToolbarComponentSpec::kLabel, FINDENTRY, nullptr, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {nullptr, 0, NOCOMMAND, nullptr, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  Widget form = XtVaCreateManagedWidget("tableForm", xmFormWidgetClass, AppShell(), nullptr);
  CToolbar *bar = new CToolbar("TestBar", form, table, 4, kXowToolbar, kLabelsOnly, 0);
  bar->manage();
  EXPECT_STREQ(XtName(bar->GetWidget(PRINT)), "first");
  VRX_String label("Changed");
  CMenu::SetCommandLabel(nullptr, PRINT, label, CMenu::kTargetToolbars);
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(bar->GetToolbarWidget(), XmNchildren, &children, XmNnumChildren, &count, nullptr);
  ASSERT_EQ(count, 3u);   // the right-hand label sits in a form of its own
  EXPECT_EQ(LabelOf(children[0]), "Changed");
  EXPECT_EQ(LabelOf(children[2]), "second");
  Widget right = bar->GetWidget(FINDENTRY);
  EXPECT_STREQ(XtName(XtParent(right)), "rightWidgetForm");
  // An unknown mode leaves the icons as they are.
  bar->GetComponent(PRINT)->SetMode(static_cast<CommandMode>(7));
  EXPECT_FALSE(HasPixmap(PixmapResource(children[0], XmNpixmap)));
  delete bar;
  XtDestroyWidget(form);
}

TEST(TooltipPlace, KeptOnTheScreen)
{
  struct Case {
    const char *name;
    int rootX, rootY, buttonW, buttonH, tipW, tipH;
    int x, y;
  } cases[] = {
      {"under the middle", 100, 100, 40, 30, 80, 20, 120, 135},
      {"right edge", 1250, 100, 40, 30, 80, 20, 1280 - 80, 135},
      {"bottom edge: above the button", 100, 1000, 40, 20, 80, 20, 120, 1000 - 20 - 5},
      {"left of the screen", -60, 100, 40, 30, 80, 20, 0, 135},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int x = -1, y = -1;
    CMenu::PlaceTooltip(c.rootX, c.rootY, c.buttonW, c.buttonH, c.tipW, c.tipH, 1280, 1024, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST_F(PointerChromeTest, ATipShowsUnderTheButtonAfterTheDelayAndGoesWhenThePointerLeaves)
{
  Widget print = Button(PRINT);
  Widget shell = PointAtForTip(print);
  ASSERT_NE(shell, nullptr);
  Widget label = XtNameToWidget(shell, "tipLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(LabelOf(label), "Print");
  // The status line shows the documentation string meanwhile.
  EXPECT_EQ(LabelOf(Pane(STATUSTEXT)), "Prints the contents of this window");

  Position bx = 0, by = 0, sx = 0, sy = 0;
  Dimension width = 0, height = 0;
  XtTranslateCoords(print, 0, 0, &bx, &by);
  XtVaGetValues(print, XmNwidth, &width, XmNheight, &height, nullptr);
  Dimension tipWidth = 0;
  XtVaGetValues(shell, XmNx, &sx, XmNy, &sy, XmNwidth, &tipWidth, nullptr);
  // From the button's middle, or moved left to end at the screen's edge
  // (the window puts Print there).
  const int screenWidth = WidthOfScreen(XtScreen(shell));
  int x = bx + width / 2;
  if (x + tipWidth > screenWidth) x = screenWidth - tipWidth;
  EXPECT_EQ(sx, x);
  EXPECT_EQ(sy, by + height + 5);
  ASSERT_TRUE(RunUntil([shell] { return Viewable(shell); }));
  Flush();
  std::string shot = Screenshot(window->GetShell(), "toolbar_tip", 40);
  if (!shot.empty()) std::printf("screenshot: %s\n", shot.c_str());

  MoveAway();
  ASSERT_TRUE(RunUntil([] { return CMenu::TooltipShell() == nullptr; }));
  EXPECT_EQ(LabelOf(Pane(STATUSTEXT)), "");
}

TEST_F(ShownChromeTest, AtTheBottomOfTheScreenTheTipGoesAboveTheButton)
{
  int screenHeight = HeightOfScreen(XtScreen(window->GetShell()));
  Dimension height = 0;
  XtVaGetValues(window->GetShell(), XmNheight, &height, nullptr);
  // The window's tool bar at the last rows of the screen.
  XtVaSetValues(window->GetShell(), XmNy, static_cast<Position>(screenHeight - 90), nullptr);
  Flush();
  Widget print = Button(PRINT);
  Widget shell = EnterForTip(print);
  ASSERT_NE(shell, nullptr);
  Position bx = 0, by = 0, sy = 0;
  XtTranslateCoords(print, 0, 0, &bx, &by);
  // The shell's height is the tip's: the label's and the two borders.
  Dimension tipHeight = 0, buttonHeight = 0;
  XtVaGetValues(print, XmNheight, &buttonHeight, nullptr);
  XtVaGetValues(shell, XmNy, &sy, XmNheight, &tipHeight, nullptr);
  ASSERT_GT(by + buttonHeight + 5 + tipHeight, screenHeight);
  EXPECT_EQ(sy, by - tipHeight - 5);
  Cross(Button(PRINT), false);
  Flush();
}

TEST_F(ShownChromeTest, ClickingRemovesTheTipBeforeTheCommandRuns)
{
  ASSERT_NE(EnterForTip(Button(PRINT)), nullptr);
  CMenu::ProcessCommand(PRINT, Button(PRINT));
  EXPECT_EQ(CMenu::TooltipShell(), nullptr);
  Cross(Button(PRINT), false);
  Flush();
}

TEST_F(ChromeTest, StatusBarPanesAndClock)
{
  struct PaneCase {
    MENU_COMMAND command;
    const char *name;
  } panes[] = {{STATUSTEXT, "statusText"},         {EVENTTIME, "data_eventTime"},
               {CURRENTDATE, "data_date"},         {CURRENTTIME, "data_time"},
               {INTRAYSTATUS, "statusIntray"},     {REMINDERSTATUS, "statusReminder"},
               {ONLINESTATUS, "statusNetwork"}};
  for (const PaneCase &p : panes) {
    SCOPED_TRACE(p.name);
    ASSERT_NE(Pane(p.command), nullptr);
    EXPECT_STREQ(XtName(Pane(p.command)), p.name);
  }
  EXPECT_EQ(window->GetStatusBar()->GetWidget(PRINT), nullptr);
  EXPECT_EQ(LabelOf(Pane(STATUSTEXT)), "");
  EXPECT_EQ(LabelOf(Pane(EVENTTIME)), "");
  // Without a session's time zone the clock stays stopped.
  EXPECT_EQ(CStatusBar::TimerId(), static_cast<XtIntervalId>(0));
}

/* Windows over a database signed in on a store. */
class SignedInChromeTest : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    LoadResources();
    AppShell();
    VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  }
  void TearDown() override
  {
    for (CWindow *w : windows) delete w;
    windows.clear();
    CStatusBar::RemoveTimers();
    Flush();
    FrameTest::TearDown();
  }
  CWindow *Open()
  {
    CWindow *w = new CWindow("SignedInWindow");
    w->Initialise(0, {40, 40, 700, 240});
    w->create(AppShell());
    windows.push_back(w);
    return w;
  }
  std::vector<CWindow *> windows;
};

std::vector<unsigned long> PixelsOf(Widget label)
{
  Pixmap p = PixmapResource(label, XmNlabelPixmap);
  std::vector<unsigned long> out;
  if (!HasPixmap(p)) return out;
  Window root;
  int x, y;
  unsigned width = 0, height = 0, border, depth;
  XGetGeometry(Dpy(), p, &root, &x, &y, &width, &height, &border, &depth);
  XImage *image = XGetImage(Dpy(), p, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return out;
  for (unsigned row = 0; row < height; row++)
    for (unsigned col = 0; col < width; col++) out.push_back(XGetPixel(image, static_cast<int>(col), static_cast<int>(row)));
  XDestroyImage(image);
  return out;
}

TEST_F(SignedInChromeTest, TheClockShowsTheDateAndTimeInEveryWindow)
{
  CWindow *first = Open();
  Widget date = first->GetStatusBar()->GetWidget(CURRENTDATE);
  Widget time = first->GetStatusBar()->GetWidget(CURRENTTIME);
  EXPECT_NE(LabelOf(date), "");
  EXPECT_NE(LabelOf(time), "");
  EXPECT_NE(CStatusBar::TimerId(), static_cast<XtIntervalId>(0));
  // A second window restarts the one clock; both show the same date and time.
  CWindow *second = Open();
  EXPECT_NE(CStatusBar::TimerId(), static_cast<XtIntervalId>(0));
  EXPECT_EQ(LabelOf(second->GetStatusBar()->GetWidget(CURRENTDATE)), LabelOf(date));
  EXPECT_EQ(LabelOf(second->GetStatusBar()->GetWidget(CURRENTTIME)), LabelOf(time));
  CStatusBar::RemoveTimers();
  EXPECT_EQ(CStatusBar::TimerId(), static_cast<XtIntervalId>(0));
}

TEST_F(SignedInChromeTest, ANewWindowShowsWhetherItWorksOnLine)
{
  s.db.SetOnline(1);
  CWindow *online = Open();
  s.db.SetOnline(0);
  CWindow *offline = Open();
  std::vector<unsigned long> on = PixelsOf(online->GetStatusBar()->GetWidget(ONLINESTATUS));
  std::vector<unsigned long> off = PixelsOf(offline->GetStatusBar()->GetWidget(ONLINESTATUS));
  ASSERT_FALSE(on.empty());
  ASSERT_FALSE(off.empty());
  EXPECT_NE(on, off);
  // A sensitivity message changes every status bar at once.
  CMenu::SetCommandStatus(offline, ONLINESTATUS, 1);
  EXPECT_EQ(PixelsOf(offline->GetStatusBar()->GetWidget(ONLINESTATUS)), on);
  EXPECT_EQ(PixelsOf(online->GetStatusBar()->GetWidget(ONLINESTATUS)), on);
}

TEST_F(ChromeTest, IndicatorsFollowTheirMessagesInEveryWindow)
{
  CWindow *other = new CWindow("OtherWindow");
  other->Initialise(0, {60, 60, 500, 200});
  other->create(AppShell());
  // Without a database the window starts off line.
  Pixmap offline = PixmapResource(Pane(ONLINESTATUS), XmNlabelPixmap);
  EXPECT_TRUE(HasPixmap(offline));

  struct Case {
    const char *name;
    MENU_COMMAND command;
    char on;
    bool shown;
  } cases[] = {
      {"on line", ONLINESTATUS, 1, true},          {"off line", ONLINESTATUS, 0, true},
      {"reminders on", REMINDERSTATUS, 1, true},   {"reminders off", REMINDERSTATUS, 0, false},
      {"new in-tray entries", INTRAYSTATUS, 1, true}, {"no new entries", INTRAYSTATUS, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The message names the other window; every status bar follows.
    CMenu::SetCommandStatus(other, c.command, c.on);
    for (CWindow *w : {window, other}) {
      Pixmap p = PixmapResource(w->GetStatusBar()->GetWidget(c.command), XmNlabelPixmap);
      EXPECT_EQ(HasPixmap(p), c.shown);
    }
  }
  delete other;
}

TEST_F(ShownChromeTest, ScreenshotOfTheWindowChrome)
{
  CMenu::SetCommandStatus(window, INTRAYSTATUS, 1);
  CMenu::SetCommandStatus(window, REMINDERSTATUS, 1);
  VRX_String text("Ready");
  CMenu::SetCommandLabel(window, STATUSTEXT, text, CMenu::kTargetBoth);
  Flush();
  // The tool box's buttons are in the font the resources name.
  XmFontList fonts = nullptr;
  XtVaGetValues(Button(PRINT), XmNfontList, &fonts, nullptr);
  ASSERT_NE(fonts, nullptr);
  XmFontContext context;
  ASSERT_TRUE(XmFontListInitFontContext(&context, fonts));
  XmStringCharSet charset = nullptr;
  XFontStruct *font = nullptr;
  ASSERT_TRUE(XmFontListGetNextFont(context, &charset, &font));
  XmFontListFreeFontContext(context);
  XtFree(charset);
  unsigned long name = 0;
  ASSERT_TRUE(XGetFontProperty(font, XA_FONT, &name));
  char *fontName = XGetAtomName(Dpy(), name);
  std::string lower(fontName);
  for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(lower.find("-helvetica-medium-r-"), std::string::npos) << fontName;
  EXPECT_NE(lower.find("-120-"), std::string::npos) << fontName;
  XFree(fontName);
  XmFontListFree(fonts);
  std::string shot = Screenshot(window->GetShell(), "main_window_chrome");
  if (!shot.empty()) std::printf("screenshot: %s\n", shot.c_str());
}

// ---- the context menu ----

const MENU_COMMAND kItemOrder[] = {
    CUT, COPY, DELETESELECTION, NOCOMMAND, FINDENTRY, NOCOMMAND, TASKCOMPLETE, TASKINCOMPLETE, NOCOMMAND,
    EDITSELECTION, DUPLICATESELECTION, RESCHEDULESELECTION, PRINTSELECTION, NOCOMMAND, NEWEVENT, NEWNOTE,
    NEWDAYEVENT, NEWTASK, NEWADDRESSBOOKENTRY, NOCOMMAND, POPUPREPLYWILLATT, POPUPREPLYWILLNOT,
    POPUPREPLAYWILLCONFIRM, NOCOMMAND, POPUPSENDMAIL, NOCOMMAND, VIEWDAY, VIEWWEEK, VIEWMONTH, NOCOMMAND,
    ABBOOKMARKENTRY, ABUNBOOKMARKENTRY};

class PopupTest : public ShownChromeTest {
protected:
  void SetUp() override
  {
    ShownChromeTest::SetUp();
    XrmDatabase db = XtDatabase(Dpy());
    XrmPutLineResource(&db, "*cmd_popupReplyWillAtt.popupMenuLabelStringAlt: Keep");
    XrmPutLineResource(&db, "*cmd_popupReplyWillNot.popupMenuLabelStringAlt: Hide");
    XrmPutLineResource(&db, "*cmd_popupReplyWillConfirm.popupMenuLabelStringAlt: Later");
    popup = new CPopupMenu(window->baseWidget(), "CPopupMenu");
  }
  void TearDown() override
  {
    delete popup;
    ShownChromeTest::TearDown();
  }
  /* What the menu shows, in order: commands, 0 for a separator. */
  std::vector<int> Shown()
  {
    std::vector<int> out;
    WidgetList children = nullptr;
    Cardinal count = 0;
    XtVaGetValues(popup->GetMenuWidget(), XmNchildren, &children, XmNnumChildren, &count, nullptr);
    for (Cardinal i = 0; i < count; i++) {
      if (!XtIsManaged(children[i])) continue;
      XtPointer data = nullptr;
      XtVaGetValues(children[i], XmNuserData, &data, nullptr);
      out.push_back(XmIsSeparator(children[i]) ? 0 : static_cast<int>(reinterpret_cast<intptr_t>(data)));
    }
    return out;
  }
  std::string Label(MENU_COMMAND c) { return LabelOf(popup->FindWidget(c)); }
  bool On(MENU_COMMAND c) { return XmToggleButtonGadgetGetState(popup->FindWidget(c)); }
  CPopupMenu *popup = nullptr;
};

TEST_F(PopupTest, OneFixedSetOfItemsInOrder)
{
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(popup->GetMenuWidget(), XmNchildren, &children, XmNnumChildren, &count, nullptr);
  ASSERT_EQ(count, XtNumber(kItemOrder));
  for (Cardinal i = 0; i < count; i++) {
    SCOPED_TRACE(i);
    if (kItemOrder[i] == NOCOMMAND) {
      EXPECT_STREQ(XtName(children[i]), "Separator");
      continue;
    }
    EXPECT_EQ(popup->FindWidget(kItemOrder[i]), children[i]);
  }
  EXPECT_STREQ(XtName(popup->FindWidget(CUT)), "Item25");
  EXPECT_STREQ(XtName(popup->FindWidget(VIEWWEEK)), "ItemWeek View");
  EXPECT_EQ(Label(NEWEVENT), "New Meeting...");
  EXPECT_EQ(popup->FindWidget(EXIT), nullptr);
}

TEST_F(PopupTest, MenusAndTheStatusLineDrawInHelvetica)
{
  // The font the X server loaded for each, never the "fixed" default.
  WidgetList cascades = nullptr;
  Cardinal count = 0;
  ASSERT_NE(window->GetMenuBar(), nullptr);
  XtVaGetValues(window->GetMenuBar(), XmNchildren, &cascades, XmNnumChildren, &count, nullptr);
  ASSERT_GT(count, 0u);
  const struct {
    const char *what;
    Widget w;
  } cases[] = {{"menu bar", cascades[0]},
               {"popup item", popup->FindWidget(NEWEVENT)},
               {"status line", Pane(STATUSTEXT)},
               {"clock", Pane(CURRENTTIME)}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.w, nullptr);
    std::string font = hvtest::LoadedFontName(c.w);
    EXPECT_NE(font.find("-helvetica-"), std::string::npos) << font;
  }
}

TEST_F(PopupTest, ItemSetsFollowTheSelectionAndTheView)
{
  const int S = 0;
  struct Case {
    const char *name;
    CPopupMenu::PopupMenuType type;
    int selection;   // 0 one, 1 several, 2 nothing
    int view;
    std::vector<int> shown;
  } cases[] = {
      {"in-tray, nothing selected: nothing at all", CPopupMenu::kIntray, 2, 0, {}},
      {"agenda, nothing selected", CPopupMenu::kAgenda, 2, 3,
       {NEWEVENT, NEWNOTE, NEWDAYEVENT, NEWTASK, S, VIEWDAY, VIEWWEEK, VIEWMONTH}},
      {"agenda, two day events", CPopupMenu::kAgenda, 1, 4,
       {CUT, COPY, DELETESELECTION, S, DUPLICATESELECTION, PRINTSELECTION, S, NEWEVENT, NEWNOTE, NEWDAYEVENT,
        NEWTASK, S, POPUPREPLYWILLATT, POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM, S, VIEWDAY, VIEWWEEK, VIEWMONTH}},
      {"group agenda, one selected", CPopupMenu::kAgenda, 0, 6,
       {CUT, COPY, DELETESELECTION, S, EDITSELECTION, DUPLICATESELECTION, RESCHEDULESELECTION, PRINTSELECTION, S,
        NEWEVENT, NEWNOTE, NEWDAYEVENT, S, POPUPREPLYWILLATT, POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM, S,
        POPUPSENDMAIL}},
      {"task list in the day view, nothing selected", CPopupMenu::kTasks, 2, 3,
       {NEWEVENT, NEWNOTE, NEWDAYEVENT, NEWTASK, S, VIEWDAY, VIEWWEEK, VIEWMONTH}},
      {"task list in the week view, nothing selected", CPopupMenu::kTasks, 2, 4, {NEWTASK}},
      {"note list in the month view, several", CPopupMenu::kNoteList, 1, 5,
       {CUT, COPY, DELETESELECTION, S, DUPLICATESELECTION, S, NEWEVENT, NEWNOTE, NEWDAYEVENT, S, POPUPREPLYWILLATT,
        POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM, S, VIEWDAY, VIEWWEEK, VIEWMONTH}},
      {"address book, nothing selected", CPopupMenu::kAddressBook, 2, 0, {NEWADDRESSBOOKENTRY}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.selection == 2)
      popup->SetEmpty();
    else
      popup->SetMultipleSelection(c.selection);
    popup->SetCurrentView(c.view);
    popup->SetPopupMenu(c.type);
    popup->SetMenuTask(0, 0, 0);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(PopupTest, TaskItemsOnlyWhenAllowedAndNoStraySeparators)
{
  popup->SetMultipleSelection(0);
  popup->SetCurrentView(4);
  popup->SetPopupMenu(CPopupMenu::kTasks);
  popup->SetManage(1, 1, 1, 0);
  popup->SetMenuTask(1, 1, 0);
  const int S = 0;
  EXPECT_EQ(Shown(), (std::vector<int>{CUT, COPY, DELETESELECTION, S, TASKCOMPLETE, S, EDITSELECTION,
                                       DUPLICATESELECTION, PRINTSELECTION}));
  popup->SetManage(0, 0, 0, 0);
  popup->SetMenuTask(1, 0, 0);
  EXPECT_EQ(Shown(), (std::vector<int>{PRINTSELECTION}));
}

TEST_F(PopupTest, LabelsNameTheSelection)
{
  struct Case {
    const char *name;
    CPopupMenu::PopupMenuType type;
    int several;
    unsigned short kind;
    int rights, replied, attending;
    const char *open, *cut, *reply;
    MENU_COMMAND on;
    bool mail;
  } cases[] = {
      {"one meeting the user may edit", CPopupMenu::kAgenda, 0, CPopupMenu::kMeeting, 4, 1, 1,
       "Edit Meeting...", "Cut Meeting", "Will Attend", POPUPREPLYWILLATT, true},
      {"two day events in the in-tray", CPopupMenu::kIntray, 1, CPopupMenu::kDayEvent, 4, 1, 0, "Edit Entries...",
       "Cut Entries", "Keep", POPUPREPLYWILLNOT, true},
      {"two day events in the agenda", CPopupMenu::kAgenda, 1, CPopupMenu::kDayEvent, 4, 0, 0,
       "Edit Day Events...", "Cut Day Events", "Keep", POPUPREPLAYWILLCONFIRM, true},
      {"a holiday", CPopupMenu::kAgenda, 0, CPopupMenu::kHoliday, 4, 0, 0, "View Holiday...", "Cut Holiday", "Keep",
       POPUPREPLAYWILLCONFIRM, false},
      {"a meeting only to be read", CPopupMenu::kAgenda, 0, CPopupMenu::kMeeting, 2, 0, 0, "View Meeting...",
       "Cut Meeting", "Will Attend", POPUPREPLAYWILLCONFIRM, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    popup->SetMultipleSelection(c.several);
    popup->SetCurrentView(3);
    popup->SetPopupMenu(c.type);
    popup->SetReplyManaged(1);
    popup->LabelForEvent(c.kind, c.rights, c.replied, c.attending, 1, 1);
    EXPECT_EQ(Label(EDITSELECTION), c.open);
    EXPECT_EQ(Label(CUT), c.cut);
    EXPECT_EQ(Label(POPUPREPLYWILLATT), c.reply);
    int on = 0;
    for (MENU_COMMAND r : {POPUPREPLYWILLATT, POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM}) on += On(r) ? 1 : 0;
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(On(c.on));
    EXPECT_EQ(XtIsSensitive(popup->FindWidget(POPUPSENDMAIL)) != 0, c.mail);
  }
}

TEST_F(PopupTest, PostedAtThePointer)
{
  popup->SetMultipleSelection(0);
  popup->SetCurrentView(3);
  popup->SetPopupMenu(CPopupMenu::kAgenda);
  popup->SetReplyManaged(1);
  popup->LabelForEvent(CPopupMenu::kMeeting, 4, 1, 1, 1, 1);
  XButtonEvent event{};
  event.type = ButtonPress;
  event.display = Dpy();
  event.window = XtWindow(window->baseWidget());
  event.button = 3;
  Position x = 0, y = 0;
  XtTranslateCoords(window->baseWidget(), 200, 120, &x, &y);
  event.x_root = x;
  event.y_root = y;
  popup->show(&event);
  Widget shell = XtParent(popup->GetMenuWidget());
  ASSERT_TRUE(RunUntil([shell] { return XtIsRealized(shell) && Viewable(shell); }));
  Position px = 0, py = 0;
  Dimension height = 0;
  XtVaGetValues(shell, XmNx, &px, XmNy, &py, XmNheight, &height, nullptr);
  EXPECT_EQ(px, x);
  // At the pointer, or moved up as far as the screen's bottom edge asks.
  const int screenHeight = HeightOfScreen(XtScreen(shell));
  if (y + height <= screenHeight)
    EXPECT_EQ(py, y);
  else
    EXPECT_TRUE(py < y && py + height <= screenHeight && py + height >= screenHeight - 2);
  std::string shot = Screenshot(window->GetShell(), "context_menu", 120);
  if (!shot.empty()) std::printf("screenshot: %s\n", shot.c_str());
  XtUnmanageChild(popup->GetMenuWidget());
  Flush();
}

}  // namespace
}  // namespace window_chrome_tests
