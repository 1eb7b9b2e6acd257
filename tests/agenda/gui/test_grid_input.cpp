// The time grid painted and driven with XTest: entry boxes with their
// colours, shadow, text and handles; the press rules (handles, body, double
// click within 10 pixels); cells and entries selected with the mouse and
// Tab; tooltips; the borrowed entries dropped when a refresh removes them.
#include "grid_env.h"

#include <Xm/Label.h>
#include <Xm/Text.h>

#include "CApplication.h"
#include "CColorTable.h"
#include "VRX_AgendaServices.h"
#include "VRX_Event.h"

namespace gridtest {
namespace {

/* Records what the grid asks of the event editor. */
struct EditorServices : VRX_AgendaServices {
  bool OpenEventEditor(VRX_Database &, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId &,
                       const OVIAPI_xItemId &, const OVIAPI_xItemId &, S32, const VRX_String *title, U16, U32, U32,
                       VRX_XItemMap *) override
  {
    opened++;
    lastTitle = title ? title->GetText() : "";
    existing = instance != nullptr;
    return true;
  }
  int opened = 0;
  bool existing = false;
  std::string lastTitle;
};

struct HandleCase {
  const char *name;
  int dx, dy;   // from the box's top-left corner; the box is 100 x 60
  int want;
};
const HandleCase kHandles[] = {
    {"two_above_top", 10, -2, CAgendaView::kAreaTopHandle},
    {"three_above_top", 10, -3, CAgendaView::kAreaNone},
    {"top_line", 10, 0, CAgendaView::kAreaTopHandle},
    {"four_below_top_is_body", 10, 4, CAgendaView::kAreaNone},
    {"last_line", 10, 60, CAgendaView::kAreaBottomHandle},
    {"five_above_last", 10, 55, CAgendaView::kAreaBottomHandle},
    {"six_above_last", 10, 54, CAgendaView::kAreaNone},
    {"two_left", -2, 0, CAgendaView::kAreaTopHandle},
    {"three_left", -3, 0, CAgendaView::kAreaNone},
    {"two_right", 102, 0, CAgendaView::kAreaTopHandle},
    {"three_right", 103, 0, CAgendaView::kAreaNone},
};

TEST(GridPressRules, HandleZones)
{
  const XRectangle box = {20, 40, 100, 60};
  for (const HandleCase &c : kHandles) {
    SCOPED_TRACE(c.name);
    XPoint p = {(short)(box.x + c.dx), (short)(box.y + c.dy)};
    EXPECT_EQ(c.want, CAgendaView::PointInHandle(p, box));
  }
  XRectangle h[6];
  CAgendaView::CalcHandleRects(box, h);
  EXPECT_EQ(18, h[0].x);
  EXPECT_EQ(38, h[0].y);
  EXPECT_EQ(95, h[1].y);
  EXPECT_EQ(24, h[2].x);
  EXPECT_EQ(92, h[2].width);
  EXPECT_EQ(97, h[3].y);
  EXPECT_EQ(115, h[4].x);
  EXPECT_EQ(6, h[5].width);
}

class GridInput : public GridTest {
protected:
  void SetUp() override
  {
    GridTest::SetUp();
    VRX_SetAgendaServices(&editor);
    XtSetMultiClickTime(Dpy(), 5000);   // the timers are run by the tests
  }
  void TearDown() override
  {
    XtSetMultiClickTime(Dpy(), 200);
    GridTest::TearDown();
  }
  /* Clicks the middle of the entry's box, pausing first. */
  void ClickBody(CAgendaView &g, VRX_EventRect *r)
  {
    XRectangle b = BoxOf(g, r);
    CAgendaView::ForgetLastClick();
    ClickAt(g.GetDrawingArea(), b.x + b.width / 2, b.y + b.height / 2);
  }
  EditorServices editor;
};

TEST_F(GridInput, EntryBoxesArePaintedWithTheirColoursShadowTextAndHandles)
{
  Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  ASSERT_NE(nullptr, r);
  CColorTable &colors = *CApplication::GetApp()->GetColorTable();
  OVIAPI_xItemId drawing;
  g.GetFrame().GetItemIdForDrawing(drawing);
  Pixel fill, frame, text;
  colors.EventColorToPixels(VRX_EventRect::GetEventColor(r, g.GetItemColorBy(), drawing), 0, fill, frame, text);
  Widget da = g.GetDrawingArea();
  XRectangle b = BoxOf(g, r);
  EXPECT_EQ(frame, PixelAt(da, b.x, b.y));
  EXPECT_EQ(frame, PixelAt(da, b.x + b.width - 2, b.y + b.height - 2));
  EXPECT_EQ(fill, PixelAt(da, b.x + b.width - 5, b.y + b.height - 5));
  EXPECT_EQ(colors.CColorToPixel(1), PixelAt(da, b.x + b.width - 1, b.y + b.height - 1));   // shadow
  // Some pixel of the first text line is in the text colour.
  bool textSeen = false;
  for (int x = b.x + 4; x < b.x + 60 && !textSeen; x++)
    for (int y = b.y + 4; y < b.y + 16 && !textSeen; y++)
      textSeen = PixelAt(da, x, y) == text;
  EXPECT_TRUE(textSeen);
  // Selected: six handles in the colour of editable entries.
  ClickBody(g, r);
  EXPECT_EQ(r, g.GetSelectedEventRect());
  EXPECT_EQ(colors.CColorToPixel(12), PixelAt(da, b.x + b.width - 1, b.y + b.height - 1));
  EXPECT_EQ(colors.CColorToPixel(12), PixelAt(da, b.x - 2, b.y - 2));
  EXPECT_EQ(colors.CColorToPixel(12), PixelAt(da, b.x + b.width / 2, b.y + 1));   // top bar
}

TEST_F(GridInput, OverlappingEntriesShareTheColumn)
{
  Meeting("Planning", kDay + 9 * 60, 120, {kMe, kMoss});
  Meeting("Review", kDay + 10 * 60, 60);
  Meeting("Lunch", kDay + 12 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *a = Rect(*g.GetCCLView(), "Planning"), *b = Rect(*g.GetCCLView(), "Review");
  ASSERT_TRUE(a && b);
  EXPECT_LT(a->GetBounds().GetRight(), b->GetBounds().GetRight());
  EXPECT_LE(a->GetBounds().GetRight(), b->GetBounds().GetLeft() + 1);
  ClickBody(g, b);
  Screenshot(shell, "grid_day_overlapping");
}

TEST_F(GridInput, PressesOnHandlesAndBody)
{
  Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  ASSERT_NE(nullptr, r);
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  // Two pixels above the top edge: the top handle, the stretching timer.
  PointerTo(da, b.x + 20, b.y - 2);
  CAgendaView::ForgetLastClick();
  Press();
  EXPECT_EQ(r, g.GetSelectedEventRect());
  EXPECT_NE(0u, g.GetTimer(2));
  EXPECT_EQ(0u, g.GetTimer(1));
  Release();
  EXPECT_EQ(0u, g.GetTimer(2));   // a release before the time cancels it
  // Four pixels below the top edge: the body, the moving timer.
  PointerTo(da, b.x + 20, b.y + 4);
  CAgendaView::ForgetLastClick();
  Press();
  EXPECT_NE(0u, g.GetTimer(1));
  EXPECT_NE(0u, g.GetTimer(3));   // a second press on the selected entry: the edit timer
  Release();
  // The entry's last line: the bottom handle.
  PointerTo(da, b.x + 20, b.y + b.height);
  CAgendaView::ForgetLastClick();
  Press();
  EXPECT_NE(0u, g.GetTimer(2));
  Release();
}

TEST_F(GridInput, DoubleClickWithinTenPixelsOpensTheEntry)
{
  Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  CAgendaView::ForgetLastClick();
  ClickAt(da, b.x + 10, b.y + 10);
  ClickAt(da, b.x + 21, b.y + 10, 10);   // 11 pixels aside: a single click
  EXPECT_EQ(0, editor.opened);
  ClickAt(da, b.x + 31, b.y + 10, 10);   // 10 pixels from the last: a double click
  EXPECT_EQ(1, editor.opened);
  EXPECT_TRUE(editor.existing);
  ClickAt(da, b.x + 31, b.y + 10, 10);   // a third quick press starts anew
  EXPECT_EQ(1, editor.opened);
}

TEST_F(GridInput, CellsSelectedByDraggingAndTabWalksTheEntries)
{
  Meeting("First", kDay + 9 * 60, 30);
  Meeting("Second", kDay + 11 * 60, 30);
  CDayGrid &g = OpenDay();
  VRX_AgendaView &v = *g.GetCCLView();
  g.SetScrollYPixel(v.GetTransform().TimeToPixel(kDay + 13 * 60, 1));
  Flush();
  listtest::Recorder rec;
  g.AddListener(&rec);
  Widget da = g.GetDrawingArea();
  int x, y;
  PointOf(g, 0, kDay + 14 * 60 + 5, 40, x, y);
  PointerTo(da, x, y);
  CAgendaView::ForgetLastClick();
  Press();
  EXPECT_TRUE(g.IsAutoScrollArmed());
  int x2, y2;
  PointOf(g, 0, kDay + 15 * 60 + 35, 40, x2, y2);
  PointerTo(da, x2, y2);
  Release();
  const U16 *cells = g.GetSelectedCells();
  EXPECT_EQ(0, cells[0]);
  EXPECT_EQ(v.GetTransform().TimeToRow(kDay + 14 * 60), cells[1]);
  EXPECT_EQ(4, cells[3]);   // 14:00 to 16:00 in half hours
  EXPECT_EQ(1, g.mSlotSelected);
  ASSERT_FALSE(rec.messages.empty());
  EXPECT_EQ(21, rec.messages.back());
  EXPECT_EQ(v.GetTransform().TimeToRow(kDay + 14 * 60), rowTitles->GetHighlightFirst());
  EXPECT_EQ(v.GetTransform().TimeToRow(kDay + 16 * 60), rowTitles->GetHighlightEnd());
  // The highlight is the selection colour.
  CColorTable &colors = *CApplication::GetApp()->GetColorTable();
  EXPECT_EQ(colors.CColorToPixel(3), PixelAt(da, x + 30, y + 6));

  FocusOn(da);
  PointerTo(da, x, y);
  Key("Tab");
  EXPECT_EQ(Rect(v, "First"), g.GetSelectedEventRect());
  EXPECT_EQ(0, g.GetSelectedCells()[3]);
  Key("Tab");
  EXPECT_EQ(Rect(v, "Second"), g.GetSelectedEventRect());
  Key("Tab");   // wraps
  EXPECT_EQ(Rect(v, "First"), g.GetSelectedEventRect());
  Key("Tab", false, true);
  EXPECT_EQ(Rect(v, "Second"), g.GetSelectedEventRect());
  g.RemoveListener(&rec);
}

TEST_F(GridInput, TooltipShowsTitleAndTimeAndGoesWithThePointer)
{
  Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  PointerTo(da, b.x + 20, b.y + 20);
  EXPECT_EQ(r, g.GetHoverRect());
  EXPECT_NE(0u, g.GetTimer(4));
  EXPECT_EQ(g.GetCursor(CAgendaView::kCursorMove), g.GetCurrentCursor());
  g.DoTooltipTimer();
  Flush();
  ASSERT_NE(nullptr, g.GetTooltipShell());
  Widget label = XtNameToWidget(g.GetTooltipShell(), "tipLabel");
  ASSERT_NE(nullptr, label);
  XmString s = nullptr;
  XtVaGetValues(label, XmNlabelString, &s, nullptr);
  char *text = nullptr;
  XmStringGetLtoR(s, XmFONTLIST_DEFAULT_TAG, &text);
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(0, std::string(text).find("Standup "));
  XtFree(text);
  XmStringFree(s);
  int x, y;
  PointOf(g, 0, kDay + 11 * 60 + 30, 40, x, y);
  PointerTo(da, x, y);
  EXPECT_EQ(nullptr, g.GetTooltipShell());
  EXPECT_EQ(nullptr, g.GetHoverRect());
  EXPECT_EQ(g.GetCursor(CAgendaView::kCursorCells), g.GetCurrentCursor());
}

TEST_F(GridInput, CursorsAreMadeWhenThePointerFirstNeedsThem)
{
  Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  Widget da = g.GetDrawingArea();
  // Shown and drawn without a cursor of its own.
  EXPECT_EQ(0, g.CountCursorsMade());
  XRectangle b = BoxOf(g, Rect(*g.GetCCLView(), "Standup"));
  PointerTo(da, b.x + 20, b.y + 20);
  const Cursor move = g.GetCurrentCursor();
  EXPECT_NE(0u, move);
  EXPECT_EQ(1, g.CountCursorsMade());
  int x, y;
  PointOf(g, 0, kDay + 11 * 60 + 30, 40, x, y);
  PointerTo(da, x, y);
  const Cursor cells = g.GetCurrentCursor();
  EXPECT_NE(0u, cells);
  EXPECT_NE(move, cells);
  EXPECT_EQ(2, g.CountCursorsMade());
  // Made once: the entry's cursor again is the same one.
  PointerTo(da, b.x + 20, b.y + 20);
  EXPECT_EQ(move, g.GetCurrentCursor());
  EXPECT_EQ(move, g.GetCursor(CAgendaView::kCursorMove));
  EXPECT_EQ(2, g.CountCursorsMade());
  EXPECT_EQ(0u, g.GetCursor(CAgendaView::kCursorCount));
}

TEST_F(GridInput, DraggingCellsAboveTheViewReachesTheFirstRow)
{
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  Widget da = g.GetDrawingArea();
  int x, y;
  PointOf(g, 0, kDay + 9 * 60 + 5, 30, x, y);
  PointerTo(da, x, y);
  CAgendaView::ForgetLastClick();
  Press();
  PointerTo(da, x, -10);
  EXPECT_EQ(0, g.GetSelectedCells()[1]);
  EXPECT_EQ(g.GetCCLView()->GetTransform().TimeToRow(kDay + 9 * 60) + 1, g.GetSelectedCells()[3]);
  Release();
}

TEST_F(GridInput, ATooltipNearTheScreenEdgesStaysOnTheScreen)
{
  Meeting("All day workshop with a long title", kDay + 8 * 60, 10 * 60);
  CDayGrid &g = OpenDay(kDay, 790, 590);
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  Widget da = g.GetDrawingArea();
  Dimension w = 0, h = 0;
  XtVaGetValues(da, XmNwidth, &w, XmNheight, &h, nullptr);
  PointerTo(da, w - 12, h - 12);
  ASSERT_NE(nullptr, g.GetHoverRect());
  g.DoTooltipTimer();
  Flush();
  ASSERT_NE(nullptr, g.GetTooltipShell());
  Position tx = 0, ty = 0;
  Dimension tw = 0, th = 0;
  XtVaGetValues(g.GetTooltipShell(), XmNx, &tx, XmNy, &ty, XmNwidth, &tw, XmNheight, &th, nullptr);
  Window child;
  int px = 0, py = 0;
  XTranslateCoordinates(Dpy(), XtWindow(da), DefaultRootWindow(Dpy()), w - 12, h - 12, &px, &py, &child);
  const int sw = DisplayWidth(Dpy(), DefaultScreen(Dpy())), sh = DisplayHeight(Dpy(), DefaultScreen(Dpy()));
  EXPECT_EQ(sw - tw, tx);          // shifted left to fit
  EXPECT_EQ(py - th - 5, ty);      // above the pointer
  EXPECT_LE(tx + tw, sw);
  EXPECT_LT(ty + th, sh);
  Screenshot(shell, "grid_tooltip");
}

TEST_F(GridInput, ARefreshDropsTheEntriesTheTimersWouldUse)
{
  OVIAPI_xEvendId id = Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  PointerTo(da, b.x + 20, b.y + 20);
  Press();
  Release();
  CAgendaView::ForgetLastClick();
  Press();   // a second press on the selected entry: the edit timer outlives the release
  Release();
  ASSERT_EQ(r, g.GetSelectedEventRect());
  ASSERT_EQ(r, g.GetHoverRect());
  ASSERT_NE(0u, g.GetTimer(3));
  ASSERT_NE(0u, g.GetTimer(4));
  // The entry is deleted behind the grid's back and the cache refreshed.
  Db().EventDelete(id);
  Db().GetSharedData()->EventOpCodeUpdate(&id, 1, 0x60002);
  Db().GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
  EXPECT_EQ(nullptr, Rect(*g.GetCCLView(), "Standup"));
  EXPECT_EQ(nullptr, g.GetSelectedEventRect());
  EXPECT_EQ(nullptr, g.GetHoverRect());
  EXPECT_TRUE(g.GetSelectedRects().empty());
  EXPECT_EQ(0u, g.GetTimer(1));
  EXPECT_EQ(0u, g.GetTimer(3));
  EXPECT_EQ(0u, g.GetTimer(4));
  g.DoTooltipTimer();   // nothing to show, nothing touched
  g.DoOpenEditFieldTimer();
  EXPECT_EQ(nullptr, g.GetTooltipShell());
  EXPECT_FALSE(g.IsEditFieldOpen());
}

}  // namespace
}  // namespace gridtest
