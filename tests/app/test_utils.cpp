/* Label, title and line-end utilities, window-manager positions, depth-1
** pixmaps and the 0-based list operations. */
#include "test_application_env.h"

#include <X11/Xutil.h>
#include <X11/xpm.h>
#include <Xm/Label.h>
#include <Xm/List.h>
#include <Xm/Form.h>

#include "CListUtils.h"
#include "CUtils.h"

namespace utils_tests {
namespace {

class UtilsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    mApp = new CApplication(mSession.Shell(), mSession.Context(), 0, nullptr);
    mForm = XtVaCreateManagedWidget("form", xmFormWidgetClass, mSession.Shell(), nullptr);
    mLabel = XtVaCreateManagedWidget("label", xmLabelWidgetClass, mForm, nullptr);
    mList = XtVaCreateManagedWidget("list", xmListWidgetClass, mForm, XmNselectionPolicy, XmMULTIPLE_SELECT,
                                    nullptr);
  }
  void TearDown() override { delete mApp; }

  std::string Label()
  {
    VRX_String text;
    CUtils::GetLabelString(mLabel, text);
    return text.GetText();
  }
  int Width(const char *text)
  {
    XmFontList fonts = nullptr;
    XtVaGetValues(mLabel, XmNfontList, &fonts, nullptr);
    XmString xms = XmStringCreateLocalized(const_cast<char *>(text));
    int width = static_cast<int>(XmStringWidth(fonts, xms));
    XmStringFree(xms);
    return width;
  }

  TempHome mHome;
  XtSession mSession{CApplication::FallbackResources()};
  CApplication *mApp = nullptr;
  Widget mForm = nullptr, mLabel = nullptr, mList = nullptr;
};

// ---- labels ---------------------------------------------------------------

TEST_F(UtilsTest, LabelTextsGoInAndOut)
{
  CUtils::SetLabelString(mLabel, VRX_String("Monday"));
  EXPECT_EQ(Label(), "Monday");
  CUtils::SetLabelString(mLabel, 4711ul);
  EXPECT_EQ(Label(), "4711");
  EXPECT_EQ(CUtils::HasLabelString(mLabel, VRX_String("4711")), 1);
  EXPECT_EQ(CUtils::HasLabelString(mLabel, VRX_String("4712")), 0);
  CUtils::SetLabelString(mLabel, VRX_String(""));
  EXPECT_EQ(CUtils::HasLabelString(mLabel, VRX_String("")), 0);   // an empty text never matches
  CUtils::SetLabelStringIfRequired(mLabel, VRX_String("Tuesday"));
  EXPECT_EQ(Label(), "Tuesday");
  CUtils::SetLabelString(nullptr, VRX_String("ignored"));          // a null widget is left alone
  CUtils::SetDialogTitle(nullptr, VRX_String("ignored"));
}

TEST_F(UtilsTest, AnUnchangedLabelIsNotSetAgain)
{
  CUtils::SetLabelString(mLabel, VRX_String("Week"));
  XmString before = nullptr;
  XtVaGetValues(mLabel, XmNlabelString, &before, nullptr);
  CUtils::SetLabelStringIfRequired(mLabel, VRX_String("Week"));
  XmString after = nullptr;
  XtVaGetValues(mLabel, XmNlabelString, &after, nullptr);
  EXPECT_TRUE(XmStringCompare(before, after));
  XmStringFree(before);
  XmStringFree(after);
  EXPECT_EQ(Label(), "Week");
}

TEST_F(UtilsTest, WindowTitles)
{
  CUtils::SetWindowTitle(mSession.Shell(), VRX_String("Agenda of Demo User"));
  char *title = nullptr;
  XtVaGetValues(mSession.Shell(), XtNtitle, &title, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title, "Agenda of Demo User");
}

TEST_F(UtilsTest, ALabelNarrowerThanTheWidthIsSetUnchanged)
{
  const char text[] = "Meeting room";
  CUtils::PutDotsAndSet(mLabel, VRX_String(text), static_cast<unsigned short>(Width(text) + 1));
  EXPECT_EQ(Label(), text);
}

TEST_F(UtilsTest, ALabelExactlyAsWideAsTheWidthIsShortened)
{
  const char text[] = "Meeting room";
  CUtils::PutDotsAndSet(mLabel, VRX_String(text), static_cast<unsigned short>(Width(text)));
  std::string shown = Label();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_EQ(text, std::string(text).substr(0, shown.size() - 3) + std::string(text).substr(shown.size() - 3));
  EXPECT_LT(shown.size(), sizeof text - 1 + 3);
}

TEST_F(UtilsTest, ALabelThatFitsTwoCharactersShowsThemWithDots)
{
  // Two characters fit: the cut keeps both and appends the dots.
  CUtils::PutDotsAndSet(mLabel, VRX_String("WWWWWWWW"), static_cast<unsigned short>(Width("WW")));
  EXPECT_EQ(Label(), "WW...");
}

TEST_F(UtilsTest, LineFeedsBecomeSpacesInShortenedLabels)
{
  CUtils::PutDotsAndSet(mLabel, VRX_String("one\ntwo"), 1000);
  EXPECT_EQ(Label(), "one two");
}

TEST_F(UtilsTest, AnEmptyLabelIsSetForAnyWidth)
{
  CUtils::SetLabelString(mLabel, VRX_String("old"));
  CUtils::PutDotsAndSet(mLabel, VRX_String(""), 10);
  EXPECT_EQ(Label(), "");
  CUtils::SetLabelString(mLabel, VRX_String("old"));
  CUtils::PutDotsAndSet(mLabel, VRX_String(""), 0);
  EXPECT_EQ(Label(), "");
}

// ---- line ends ------------------------------------------------------------

TEST(LineEnds, ConversionsToTheToolkitsLineFeeds)
{
  const struct {
    const char *name, *in, *out;
  } cases[] = {
      {"crlf", "one\r\ntwo\r\n", "one\ntwo\n"},
      {"lfcr", "one\n\rtwo\n\r", "one\ntwo\n"},
      {"lone cr", "one\rtwo\r", "one\ntwo\n"},
      {"no cr", "one\ntwo", "one\ntwo"},
      {"empty", "", ""},
  };
  for (const auto &c : cases) {
    VRX_String text(c.in);
    CUtils::StrConvertToMotif(text);
    EXPECT_STREQ(text.GetText(), c.out) << c.name;
  }
  VRX_String text("a\nb\n");
  CUtils::StrConvertMotifToWin(text);
  EXPECT_STREQ(text.GetText(), "a\r\nb\r\n");
}

// ---- depth-1 pixmaps ------------------------------------------------------

TEST_F(UtilsTest, DepthOnePixmapsFromData)
{
  static const char *const cross[] = {"4 4 2 1", ". c #000000", "  c None", ".  .", " .. ", " .. ", ".  ."};
  Pixmap pixmap = 0, mask = 0;
  EXPECT_EQ(CUtils::Depth1PixmapFromData(mSession.GetDisplay(), const_cast<char **>(cross), &pixmap, &mask),
            XpmSuccess);
  Window root;
  int x, y;
  unsigned int w, h, border, depth = 0;
  ASSERT_TRUE(XGetGeometry(mSession.GetDisplay(), pixmap, &root, &x, &y, &w, &h, &border, &depth));
  EXPECT_EQ(depth, 1u);
  EXPECT_EQ(w, 4u);
  XFreePixmap(mSession.GetDisplay(), pixmap);
  if (mask) XFreePixmap(mSession.GetDisplay(), mask);

  static const char *const broken[] = {"not an image"};
  EXPECT_NE(CUtils::Depth1PixmapFromData(mSession.GetDisplay(), const_cast<char **>(broken), &pixmap, &mask),
            XpmSuccess);
  EXPECT_EQ(pixmap, static_cast<Pixmap>(XmUNSPECIFIED_PIXMAP));
  EXPECT_EQ(mask, static_cast<Pixmap>(XmUNSPECIFIED_PIXMAP));
}

// ---- window-manager positions ---------------------------------------------

TEST_F(UtilsTest, PositionsUnderAReparentingWindowManager)
{
  Display *display = mSession.GetDisplay();
  Widget shell = XtVaCreatePopupShell("placed", topLevelShellWidgetClass, mSession.Shell(), XtNwidth, 50,
                                      XtNheight, 40, XtNx, 0, XtNy, 0, nullptr);
  XtVaCreateManagedWidget("inside", xmFormWidgetClass, shell, XtNwidth, 50, XtNheight, 40, nullptr);
  XtRealizeWidget(shell);
  // Play the window manager: a frame at (100, 50) holding the window at (7, 20).
  Window frame = XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 50, 80, 80, 0, 0, 0);
  XReparentWindow(display, XtWindow(shell), frame, 7, 20);
  XSync(display, False);

  const struct {
    int gravity;
    short x, y;
  } cases[] = {{NorthWestGravity, 100, 50}, {NorthGravity, 107, 50}, {CenterGravity, 107, 70},
               {EastGravity, 107, 70},      {SouthEastGravity, 100, 50}, {WestGravity, 100, 70}};
  for (const auto &c : cases) {
    XSizeHints hints = {};
    hints.flags = PWinGravity;
    hints.win_gravity = c.gravity;
    XSetWMNormalHints(display, XtWindow(shell), &hints);
    XSync(display, False);
    short x = -1, y = -1;
    CUtils::GetWmPos(shell, &x, &y);
    EXPECT_EQ(x, c.x) << "gravity " << c.gravity;
    EXPECT_EQ(y, c.y) << "gravity " << c.gravity;
  }
  XReparentWindow(display, XtWindow(shell), DefaultRootWindow(display), 0, 0);
  XDestroyWindow(display, frame);
  XtDestroyWidget(shell);
}

// ---- lists ----------------------------------------------------------------

TEST_F(UtilsTest, ListItemsAreAddressedFromZero)
{
  EXPECT_EQ(CListUtils::DoAdd(mList, VRX_String("alpha")), 0);
  EXPECT_EQ(CListUtils::DoAdd(mList, VRX_String("gamma")), 1);
  CListUtils::DoInsert(mList, 1, VRX_String("beta"));
  EXPECT_EQ(CListUtils::CountItems(mList), 3);
  VRX_String text;
  CListUtils::DoGetString(mList, 1, text);
  EXPECT_STREQ(text.GetText(), "beta");
  CListUtils::DoSetString(mList, 2, VRX_String("delta"));
  CListUtils::DoGetString(mList, 2, text);
  EXPECT_STREQ(text.GetText(), "delta");
  unsigned short position = 99;
  EXPECT_EQ(CListUtils::Find(mList, VRX_String("delta"), position), 1);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(CListUtils::Find(mList, VRX_String("omega"), position), 0);
  EXPECT_EQ(CListUtils::DoDelete(mList, 0), 2);
  EXPECT_EQ(CListUtils::DoDelete(mList, VRX_String("delta")), 1);
  EXPECT_EQ(CListUtils::DoDelete(mList, VRX_String("omega")), 1);   // absent: nothing deleted
  CListUtils::DeleteAll(mList);
  EXPECT_EQ(CListUtils::CountItems(mList), 0);
}

TEST_F(UtilsTest, ListSelections)
{
  for (const char *t : {"a", "b", "c", "d"}) CListUtils::DoAdd(mList, VRX_String(t));
  unsigned short position = 99;
  EXPECT_EQ(CListUtils::HasSelection(mList), 0);
  EXPECT_EQ(CListUtils::GetCurrentSelection(mList, position), 0);
  unsigned short count = 7;
  EXPECT_EQ(CListUtils::GetSelection(mList, count), nullptr);
  EXPECT_EQ(count, 0);

  EXPECT_EQ(CListUtils::Select(mList, VRX_String("c"), position), 1);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(CListUtils::Select(mList, VRX_String("zz"), position), 0);
  EXPECT_EQ(position, 0);
  CListUtils::SetCurrentSelection(mList, 1);
  CListUtils::SetCurrentSelection(mList, 1);   // already selected: stays selected
  EXPECT_EQ(CListUtils::DoGetSelected(mList, 1), 1);
  unsigned short *selected = CListUtils::GetSelection(mList, count);
  ASSERT_NE(selected, nullptr);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(selected[0], 1);
  EXPECT_EQ(selected[1], 2);
  delete[] selected;
  EXPECT_EQ(CListUtils::GetCurrentSelection(mList, position), 1);
  EXPECT_EQ(position, 1);

  CListUtils::SelectRange(mList, 1, 2, 3);   // exactly c and d
  EXPECT_EQ(CListUtils::DoGetSelected(mList, 1), 0);
  EXPECT_EQ(CListUtils::DoGetSelected(mList, 2), 1);
  EXPECT_EQ(CListUtils::DoGetSelected(mList, 3), 1);
  CListUtils::SelectRange(mList, 0, 3, 3);
  EXPECT_EQ(CListUtils::DoGetSelected(mList, 3), 0);
  CListUtils::DoSetSelected(mList, 0, 2);
  EXPECT_EQ(CListUtils::HasSelection(mList), 0);
  CListUtils::SelectAll(mList, 1);
  selected = CListUtils::GetSelection(mList, count);
  EXPECT_EQ(count, 4);
  delete[] selected;
  CListUtils::SelectAll(mList, 0);
  EXPECT_EQ(CListUtils::HasSelection(mList), 0);
  CListUtils::SetCurrentSelection(mList, VRX_String("d"));
  EXPECT_EQ(CListUtils::DoGetSelected(mList, 3), 1);
  CListUtils::ClearCurrentSelection(mList);
  EXPECT_EQ(CListUtils::HasSelection(mList), 0);
}

TEST_F(UtilsTest, SelectAllOnAnEmptyListChangesNothing)
{
  CListUtils::SelectAll(mList, 1);
  EXPECT_EQ(CListUtils::CountItems(mList), 0);
  EXPECT_EQ(CListUtils::HasSelection(mList), 0);
}

TEST_F(UtilsTest, ListsFilledFromTheStringTable)
{
  CListUtils::Initialize(mList, 4140, 4141);
  ASSERT_EQ(CListUtils::CountItems(mList), 2);
  VRX_String text;
  CListUtils::DoGetString(mList, 0, text);
  EXPECT_STREQ(text.GetText(), "OK");
  CListUtils::DoGetString(mList, 1, text);
  EXPECT_STREQ(text.GetText(), "Cancel");
}

}  // namespace
}  // namespace utils_tests
