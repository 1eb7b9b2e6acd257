// The time-grid widget: its widgets and row heights from the loaded font,
// the saved row-height state (a state outside 0-5 is unreadable), larger
// and smaller rows, scrolling and resizing, and the more-events arrows.
#include "grid_env.h"

#include <Xm/ScrollBar.h>

#include "CApplication.h"
#include "CFontTable.h"
#include "CMotifProfile.h"
#include "CWindow.h"

namespace gridtest {
namespace {

struct StateCase {
  const char *name;
  const char *value;
  U16 want;
};
const StateCase kStates[] = {
    {"three", "3", 3}, {"zero", "0", 0}, {"five", "5", 5}, {"letter", "x", 2}, {"empty", "", 2},
    {"six_is_outside", "6", 2}, {"negative", "-1", 2}, {"huge", "40000", 2}, {"trailing_text", "3x", 2},
};

TEST(GridRowHeightState, ProfileValues)
{
  for (const StateCase &c : kStates) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.want, CAgendaView::ParseRowHeightState(c.value));
  }
  EXPECT_EQ(2, CAgendaView::ParseRowHeightState(nullptr));
}

TEST(GridAutoScroll, Rates)
{
  EXPECT_EQ(100u, CAgendaView::AutoScrollInterval(0));
  EXPECT_EQ(100u, CAgendaView::AutoScrollInterval(10));
  EXPECT_EQ(90u, CAgendaView::AutoScrollInterval(20));
  EXPECT_EQ(20u, CAgendaView::AutoScrollInterval(160));
  EXPECT_EQ(20u, CAgendaView::AutoScrollInterval(200));
}

typedef GridTest GridWidget;

TEST_F(GridWidget, WidgetsAndRowHeightsFromTheLoadedFont)
{
  CDayGrid &g = OpenDay();
  EXPECT_STREQ("scrolled_w", XtName(XtParent(g.GetDrawingArea())));
  EXPECT_STREQ("drawing_a", XtName(g.GetDrawingArea()));
  EXPECT_STREQ("agendaEditField", XtName(g.GetEditField()));
  EXPECT_STREQ("scrollbar", XtName(g.GetScrollBar()));
  EXPECT_FALSE(XtIsManaged(g.GetEditField()));
  XFontStruct *f = CApplication::GetApp()->GetFontTable()->FontNameToFontStruct(0);
  ASSERT_NE(nullptr, f);
  const int h = f->ascent + f->descent;
  const float factors[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f};
  for (U16 i = 0; i < 6; i++)
    EXPECT_EQ((U16)(int)(h * factors[i] + 4.0f), g.GetRowHeight(i)) << i;
  EXPECT_EQ(2, g.GetRowHeightState());
  EXPECT_EQ(g.GetRowHeight(2), g.GetCCLView()->GetTransform().GetRowHeight());
  EXPECT_EQ(XTextWidth(f, "12:00 am", 8) + 20, g.GetRowTitleWidth());
  EXPECT_EQ(g.GetRowTitleWidth(), g.GetXIndent());
  int maximum = 0;
  XtVaGetValues(g.GetScrollBar(), XmNmaximum, &maximum, nullptr);
  EXPECT_EQ((int)g.CalcScrollbarMaximum(), maximum);
  EXPECT_EQ(0, g.GetColumnTitleHeight());
  Screenshot(shell, "grid_empty_day");
}

TEST_F(GridWidget, LargerAndSmallerRowsKeepTheTimeAtTheTop)
{
  listtest::Recorder rec;
  CDayGrid &g = OpenDay();
  g.AddListener(&rec);
  VRX_AgendaView &v = *g.GetCCLView();
  const U32 top = v.GetTransform().PixelToTime(g.GetScrollYPixel(), 1);
  for (int i = 0; i < 4; i++)
    g.ListenToMessage(CAgendaView::kMsgLarger, nullptr);
  EXPECT_EQ(5, g.GetRowHeightState());
  EXPECT_EQ(g.GetRowHeight(5), v.GetTransform().GetRowHeight());
  // At state 5 the spacing command is off, the other on; once more changes nothing.
  ASSERT_GE(rec.messages.size(), 2u);
  EXPECT_EQ(18, rec.messages[rec.messages.size() - 2]);
  EXPECT_EQ((void *)0, rec.params[rec.params.size() - 2]);
  EXPECT_EQ(19, rec.messages.back());
  EXPECT_EQ((void *)1, rec.params.back());
  EXPECT_EQ(top, v.GetTransform().PixelToTime(g.GetScrollYPixel(), 1));
  for (int i = 0; i < 7; i++)
    g.ListenToMessage(CAgendaView::kMsgSmaller, nullptr);
  EXPECT_EQ(0, g.GetRowHeightState());
  EXPECT_EQ((void *)1, rec.params[rec.params.size() - 2]);
  EXPECT_EQ((void *)0, rec.params.back());
  g.RemoveListener(&rec);
}

TEST_F(GridWidget, RowHeightStateSavedAndReadBack)
{
  // A value outside 0-5 in the profile is taken as unreadable: state 2.
  VRX_Profile *profile = CWindow::GetProfile();
  if (!profile)
    GTEST_SKIP() << "no user profile in this process";
  profile->mSection = CWindow::framePosSect;
  profile->PutStr("Day-AgendaView", "9");
  CDayGrid &g = OpenDay(kDay, 520, 420, "Day");
  EXPECT_EQ(2, g.GetRowHeightState());
  g.ChangeRowHeight(1);
  g.UpdateProfile(CWindow::framePosSect, "Day");
  char value[16] = "";
  profile->mSection = CWindow::framePosSect;
  profile->GetStr("Day-AgendaView", value, sizeof value, "");
  EXPECT_STREQ("3", value);
}

TEST_F(GridWidget, ScrollingClampsAndRepaintsTheStrip)
{
  Meeting("Early", kDay + 7 * 60, 60);
  CDayGrid &g = OpenDay();
  int slider = 0, maximum = 0;
  XtVaGetValues(g.GetScrollBar(), XmNsliderSize, &slider, XmNmaximum, &maximum, nullptr);
  g.SetScrollYPixel(-40);
  EXPECT_EQ(0, g.GetScrollYPixel());
  g.SetScrollYPixel(maximum + 500);
  EXPECT_EQ(maximum - slider, g.GetScrollYPixel());
  // Home and End through the traversal action's keys.
  PointerTo(g.GetDrawingArea(), 200, 100);
  FocusOn(g.GetDrawingArea());
  Key("Home");
  EXPECT_EQ(0, g.GetScrollYPixel());
  Key("Next");
  EXPECT_EQ(slider, g.GetScrollYPixel());
  Key("End");
  EXPECT_EQ(maximum - slider, g.GetScrollYPixel());
  Key("Prior");
  EXPECT_EQ(maximum - 2 * slider > 0 ? maximum - 2 * slider : 0, g.GetScrollYPixel());
  // After a scroll the painting matches a fresh paint of the whole area.
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 6 * 60 + 30, 1));
  Flush();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Early");
  ASSERT_NE(nullptr, r);
  XRectangle b = BoxOf(g, r);
  const unsigned long fill = PixelAt(g.GetDrawingArea(), b.x + b.width / 2, b.y + b.height - 4);
  g.RefreshViews(0, 1);
  Flush();
  EXPECT_EQ(fill, PixelAt(g.GetDrawingArea(), b.x + b.width / 2, b.y + b.height - 4));
}

TEST_F(GridWidget, ResizingWidensTheColumns)
{
  CDayGrid &g = OpenDay();
  const U16 before = g.GetFrame().GetColumn(0).GetWidth();
  XtVaSetValues(shell, XmNwidth, 700, nullptr);
  RunUntil([&] { return g.GetFrame().GetColumn(0).GetWidth() > before; });
  Flush();
  EXPECT_GT(g.GetFrame().GetColumn(0).GetWidth(), before);
  EXPECT_EQ(g.GetWidth(), g.GetFrame().GetColumn(0).GetRight());
  EXPECT_EQ(g.GetXIndent(), g.GetFrame().GetColumn(0).GetLeft());
}

TEST_F(GridWidget, MoreEventsArrowsFollowScrolling)
{
  Meeting("Dawn", kDay + 6 * 60, 30);
  Meeting("Dusk", kDay + 21 * 60, 30);
  CDayGrid &g = OpenDay(kDay, 520, 300);
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 10 * 60, 1));
  Flush();
  EXPECT_TRUE(arrows->IsUpShown());
  EXPECT_TRUE(arrows->IsDownShown());
  EXPECT_EQ(arrows->GetPixmap(1, 1), arrows->GetShownPixmap());
  g.SetScrollYPixel(0);
  EXPECT_FALSE(arrows->IsUpShown());
  EXPECT_EQ(arrows->GetPixmap(0, 1), arrows->GetShownPixmap());
}

}  // namespace
}  // namespace gridtest
