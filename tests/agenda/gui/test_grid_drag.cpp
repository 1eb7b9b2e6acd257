// Drag-move and stretch written to the stand-in server, the auto-scroll
// rates of a cell selection dragged out of the view, and a title typed into
// an empty cell creating an entry.
#include "grid_env.h"

#include <Xm/Text.h>

#include "VRX_Event.h"

namespace gridtest {
namespace {

class GridDrag : public GridTest {
protected:
  void SetUp() override
  {
    GridTest::SetUp();
    XtSetMultiClickTime(Dpy(), 5000);   // the gesture timers are run by the tests
    if (!UseServer())
      GTEST_SKIP() << "no stand-in server on this host";
  }
  void TearDown() override
  {
    XtSetMultiClickTime(Dpy(), 200);
    GridTest::TearDown();
  }
  bool Stored(const OVIAPI_xEvendId &id, OVIAPI_EventInstance &instance)
  {
    OVIAPI_Event event;
    VRX_XEvInstMap instances;
    VRX_XEvAttMap attendances;
    try {
      Db().LorR_EventGetById(id, &event, instances, attendances);
    } catch (int) {
      return false;
    }
    OVIAPI_xInstanceId first;
    return instances.GetFirst(first, instance);
  }
};

TEST_F(GridDrag, AMoveIsWrittenToTheServer)
{
  OVIAPI_xEvendId id = Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  ASSERT_NE(nullptr, r);
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  PointerTo(da, b.x + 20, b.y + 10);
  CAgendaView::ForgetLastClick();
  CAgendaView::ForgetLastClick();
  Press();
  ASSERT_NE(0u, g.GetTimer(1));
  g.DoMovingTimer();
  EXPECT_TRUE(g.IsMoving());
  EXPECT_EQ(std::vector<int>{1}, window.blocks);
  // The pointer 90 minutes lower: the start snaps to the half hour.
  int x, y;
  PointOf(g, 0, kDay + 10 * 60 + 40, 20, x, y);
  PointerTo(da, x, y + 10);
  EXPECT_EQ(kDay + 10 * 60 + 30, g.GetNewStart());
  EXPECT_EQ(60u, g.GetNewDuration());
  EXPECT_GT(g.GetFeedbackRect().height, 0);
  Screenshot(shell, "grid_drag_in_progress");
  Release();
  EXPECT_FALSE(g.IsMoving());
  EXPECT_EQ(0, window.blocks.back());
  OVIAPI_EventInstance instance;
  ASSERT_TRUE(Stored(id, instance));
  EXPECT_EQ(LocalToUTC(kDay + 10 * 60 + 30), instance.StartTime);
  EXPECT_EQ(60u, instance.Duration);
  VRX_EventRect *moved = Rect(*g.GetCCLView(), "Standup");
  ASSERT_NE(nullptr, moved);
  EXPECT_EQ(kDay + 10 * 60 + 30, moved->GetStart());
}

TEST_F(GridDrag, DroppedWhereItWasWritesNothing)
{
  OVIAPI_xEvendId id = Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  PointerTo(da, b.x + 20, b.y + 10);
  CAgendaView::ForgetLastClick();
  CAgendaView::ForgetLastClick();
  Press();
  g.DoMovingTimer();
  PointerTo(da, b.x + 21, b.y + 11);
  Release();
  OVIAPI_EventInstance instance;
  ASSERT_TRUE(Stored(id, instance));
  EXPECT_EQ(LocalToUTC(kDay + 9 * 60), instance.StartTime);
}

TEST_F(GridDrag, AStretchOfTheBottomHandleIsWrittenToTheServer)
{
  OVIAPI_xEvendId id = Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenDay();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  PointerTo(da, b.x + 20, b.y + b.height - 1);
  CAgendaView::ForgetLastClick();
  CAgendaView::ForgetLastClick();
  Press();
  ASSERT_NE(0u, g.GetTimer(2));
  g.DoStretchingTimer();
  EXPECT_TRUE(g.IsStretching());
  // Up past the start: one slot long at least.
  int x, y;
  PointOf(g, 0, kDay + 8 * 60, 20, x, y);
  PointerTo(da, x, y + 2);
  EXPECT_EQ(kDay + 9 * 60, g.GetNewStart());
  EXPECT_EQ(30u, g.GetNewDuration());
  // Down to 11:10 with Ctrl: five-minute steps.
  PointOf(g, 0, kDay + 11 * 60 + 10, 20, x, y);
  XTestFakeKeyEvent(Dpy(), XKeysymToKeycode(Dpy(), XK_Control_L), True, 0);
  PointerTo(da, x, y + 1);
  XTestFakeKeyEvent(Dpy(), XKeysymToKeycode(Dpy(), XK_Control_L), False, 0);
  Flush();
  EXPECT_EQ(130u, g.GetNewDuration());
  PointOf(g, 0, kDay + 11 * 60 + 10, 20, x, y);
  PointerTo(da, x, y + 1);   // without Ctrl the half-hour grid: 11:00
  EXPECT_EQ(120u, g.GetNewDuration());
  Release();
  OVIAPI_EventInstance instance;
  ASSERT_TRUE(Stored(id, instance));
  EXPECT_EQ(LocalToUTC(kDay + 9 * 60), instance.StartTime);
  EXPECT_EQ(120u, instance.Duration);
}

TEST_F(GridDrag, AutoScrollRatesBelowTheView)
{
  CDayGrid &g = OpenDay(kDay, 520, 300);
  const S32 row = g.GetCCLView()->GetTransform().GetRowHeight();
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  Widget da = g.GetDrawingArea();
  int x, y;
  PointOf(g, 0, kDay + 9 * 60, 30, x, y);
  PointerTo(da, x, y);
  CAgendaView::ForgetLastClick();
  CAgendaView::ForgetLastClick();
  Press();
  ASSERT_TRUE(g.IsAutoScrollArmed());
  EXPECT_NE(0u, g.GetTimer(0));
  const int height = g.CalcSliderSize();
  PointerTo(da, x, height + 10);
  int before = g.GetScrollYPixel();
  g.DoScrollTimer();
  Flush();
  EXPECT_EQ(100u, g.GetLastScrollInterval());
  EXPECT_EQ(before + row, g.GetScrollYPixel());
  PointerTo(da, x, height + 200);
  before = g.GetScrollYPixel();
  g.DoScrollTimer();
  Flush();
  EXPECT_EQ(20u, g.GetLastScrollInterval());
  EXPECT_EQ(before + row, g.GetScrollYPixel());
  // The selection grew with the scroll, from the pressed row down.
  EXPECT_GT(g.GetSelectedCells()[3], 1);
  // At the bottom of the day it stops.
  g.SetScrollYPixel(1 << 20);
  const int last = g.GetScrollYPixel();
  g.DoScrollTimer();
  EXPECT_EQ(last, g.GetScrollYPixel());
  Release();
  EXPECT_EQ(0u, g.GetTimer(0));
  EXPECT_FALSE(g.IsAutoScrollArmed());
}

TEST_F(GridDrag, ATitleTypedIntoAnEmptyCellCreatesAnEntry)
{
  CDayGrid &g = OpenDay();
  VRX_AgendaView &v = *g.GetCCLView();
  g.SetScrollYPixel(v.GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  Widget da = g.GetDrawingArea();
  int x, y;
  PointOf(g, 0, kDay + 10 * 60 + 10, 30, x, y);
  FocusOn(da);
  CAgendaView::ForgetLastClick();
  CAgendaView::ForgetLastClick();
  ClickAt(da, x, y);
  ASSERT_EQ(1, g.GetSelectedCells()[3]);
  Key("braceleft", false, true);   // "{" does not start a title
  EXPECT_FALSE(g.IsEditFieldOpen());
  Key("l");
  ASSERT_TRUE(g.IsEditFieldOpen());
  EXPECT_TRUE(XtIsManaged(g.GetEditField()));
  char *text = XmTextGetString(g.GetEditField());
  EXPECT_STREQ("l", text);
  XtFree(text);
  for (const char *k : {"u", "n", "c", "h"})
    Key(k);
  Screenshot(shell, "grid_typing_title");
  Key("Return");
  EXPECT_FALSE(g.IsEditFieldOpen());
  VRX_EventRect *r = Rect(v, "lunch");
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(kDay + 10 * 60, r->GetStart());
  EXPECT_EQ(30u, r->GetDuration());
  ASSERT_NE(nullptr, r->GetEvent());
  OVIAPI_xEvendId id;
  r->GetEvent()->Get(&id);
  OVIAPI_EventInstance instance;
  ASSERT_TRUE(Stored(id, instance));
  EXPECT_EQ(LocalToUTC(kDay + 10 * 60), instance.StartTime);
}

TEST_F(GridDrag, EscapeWhileTypingLeavesNoEntry)
{
  CDayGrid &g = OpenDay();
  VRX_AgendaView &v = *g.GetCCLView();
  g.SetScrollYPixel(v.GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  Flush();
  Widget da = g.GetDrawingArea();
  int x, y;
  PointOf(g, 0, kDay + 10 * 60 + 10, 30, x, y);
  FocusOn(da);
  CAgendaView::ForgetLastClick();
  CAgendaView::ForgetLastClick();
  ClickAt(da, x, y);
  Key("x");
  ASSERT_TRUE(g.IsEditFieldOpen());
  ASSERT_NE(nullptr, g.GetEditRect());
  Key("Escape");
  EXPECT_FALSE(g.IsEditFieldOpen());
  EXPECT_EQ(nullptr, g.GetEditRect());
  EXPECT_EQ("", Titles(v.GetSchedColumn(0)));
}

}  // namespace
}  // namespace gridtest
