// The title views beside and above a time grid, the more-events arrows,
// a week grid with a move into another day, and the agenda window's
// services to its frames and views.
#include "grid_env.h"

#include <Xm/PushB.h>

#include "VRX_Column.h"
#include "VRX_Event.h"

namespace gridtest {
namespace {

typedef GridTest GridTitles;

TEST_F(GridTitles, RowHighlightRepaintsOnlyTheRowsThatChange)
{
  CDayGrid &g = OpenDay();
  (void)g;
  rowTitles->HighlightRows(2, 6, 0, 0);
  rowTitles->HighlightRows(4, 8, 0, 0);
  EXPECT_EQ((std::vector<U16>{2, 3, 6, 7}), rowTitles->GetLastRepainted());
  EXPECT_EQ(4, rowTitles->GetHighlightFirst());
  EXPECT_EQ(8, rowTitles->GetHighlightEnd());
  rowTitles->UnhighlightAllRows(0, 0);
  EXPECT_EQ(0, rowTitles->GetHighlightEnd());
}

TEST_F(GridTitles, ArrowsPictures)
{
  OpenDay();
  CArrows a("more", form);
  EXPECT_EQ(a.GetPixmap(0, 0), a.GetShownPixmap());
  a.DrawUp(1);
  a.DrawUp(1);
  EXPECT_EQ(a.GetPixmap(1, 0), a.GetShownPixmap());
  a.DrawDown(1);
  EXPECT_EQ(a.GetPixmap(1, 1), a.GetShownPixmap());
  a.DrawUp(0);
  EXPECT_EQ(a.GetPixmap(0, 1), a.GetShownPixmap());
  a.SetVisibility(0);
  EXPECT_FALSE(XtIsManaged(a.GetLabel()));
  a.SetVisibility(1);
  EXPECT_TRUE(XtIsManaged(a.GetLabel()));
  EXPECT_TRUE(a.IsDownShown());
}

TEST_F(GridTitles, WeekTitlesFitTheColumnsAndAClickOpensTheDay)
{
  CWeekGrid &g = OpenWeek();
  ASSERT_EQ(7u, columnTitles->GetTitles().size());
  EXPECT_STREQ("weekView_colTitleView_titleLabel", XtName(columnTitles->GetTitles()[0]));
  EXPECT_TRUE(XtIsSubclass(columnTitles->GetTitles()[0], xmPushButtonWidgetClass));
  EXPECT_LE(columnTitles->GetMode(), 1);   // 760 pixels: a long or short title
  Dimension w = 0;
  Position x = 0;
  XtVaGetValues(columnTitles->GetTitles()[3], XmNwidth, &w, XmNx, &x, nullptr);
  EXPECT_EQ(g.GetFrame().GetColumn(3).GetWidth(), w);
  EXPECT_EQ(g.GetFrame().GetColumn(3).GetLeft(), x);
  // Fewer columns: the surplus titles go.
  columnTitles->SetColumns(5, &g.GetFrame().GetColumn(0), g.GetRowTitleWidth());
  EXPECT_EQ(5u, columnTitles->GetTitles().size());
  columnTitles->SetColumns(7, &g.GetFrame().GetColumn(0), g.GetRowTitleWidth());
  listtest::Recorder rec;
  columnTitles->AddListener(&rec);
  Widget title = columnTitles->GetTitles()[2];
  Dimension tw = 0, th = 0;
  XtVaGetValues(title, XmNwidth, &tw, XmNheight, &th, nullptr);
  ClickAt(title, tw / 2, th / 2);
  ASSERT_FALSE(rec.messages.empty());
  EXPECT_EQ(20, rec.messages.back());
  EXPECT_EQ((void *)2, rec.params.back());
  columnTitles->RemoveListener(&rec);
  // Narrow columns take the shortest titles.
  XtVaSetValues(shell, XmNwidth, 400, nullptr);
  RunUntil([&] { return columnTitles->GetMode() == 2; });
  EXPECT_EQ(2, columnTitles->GetMode());
}

TEST_F(GridTitles, AMoveIntoAnotherDayOfTheWeek)
{
  XtSetMultiClickTime(Dpy(), 5000);
  // Thursday 9 November 2023: the week starts on Monday 6 November.
  Meeting("Review", kDay + 9 * 60, 60);
  Meeting("Clash", kDay + 9 * 60 + 30, 60);
  CWeekGrid &g = OpenWeek();
  VRX_AgendaView &v = *g.GetCCLView();
  g.SetScrollYPixel(v.GetTransform().TimeToPixel(v.GetTransform().GetStartTime() + 8 * 60, 1));
  Flush();
  U16 thursday = 0;
  for (U16 i = 0; i < v.GetSchedColumnCount(); i++)
    if (v.GetSchedColumn(i)->GetStartTime() == kDay)
      thursday = i;
  ASSERT_EQ("Review,Clash", Titles(v.GetSchedColumn(thursday)));
  Screenshot(shell, "grid_week");
  VRX_EventRect *r = Rect(v, "Review");
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  PointerTo(da, b.x + 5, b.y + 10);
  CAgendaView::ForgetLastClick();
  Press();
  g.DoMovingTimer();
  const U16 friday = (U16)(thursday + 1);
  int x, y;
  PointOf(g, friday, kDay + 1440 + 11 * 60, 10, x, y);
  PointerTo(da, x, y + 5);
  EXPECT_EQ(g.GetFrame().GetColumn(friday).GetLeft(), g.GetFeedbackRect().x);
  EXPECT_EQ(g.GetFrame().GetColumn(friday).GetWidth(), g.GetFeedbackRect().width);
  Release();
  XtSetMultiClickTime(Dpy(), 200);
  EXPECT_EQ("Clash", Titles(v.GetSchedColumn(thursday)));
  EXPECT_EQ("Review", Titles(v.GetSchedColumn(friday)));
  VRX_EventRect *moved = Rect(v, "Review");
  ASSERT_NE(nullptr, moved);
  EXPECT_EQ(kDay + 1440 + 11 * 60, moved->GetStart());
}

TEST_F(GridTitles, WindowServices)
{
  CDayGrid &g = OpenDay();
  // The popup is held back while an entry is dragged.
  EXPECT_TRUE(window.CanPopupMenu());
  window.BlockPopup(1);
  EXPECT_FALSE(window.CanPopupMenu());
  window.BlockPopup(0);
  EXPECT_TRUE(window.CanPopupMenu());
  window.SetBarCaptionSelf("no caption label yet");   // nothing happens
  // A press on the grid tells the window the time grid has the focus.
  int x, y;
  PointOf(g, 0, kDay + 9 * 60, 20, x, y);
  g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
  PointOf(g, 0, kDay + 9 * 60, 20, x, y);
  CAgendaView::ForgetLastClick();
  ClickAt(g.GetDrawingArea(), x, y + 5);
  EXPECT_EQ(CAgendaWindow::kFocusTimeGrid, window.GetFocusArea());
  // A new entry from the selected cell: its time, "Untitled", the calendar.
  CWindow::mSelection = &g;
  window.CreateNewEntry(0, 0, CAgendaWindow::kKindMeeting);
  const CAgendaWindow::NewEntryRequest &req = window.GetLastNewEntry();
  EXPECT_EQ(kDay + 9 * 60, req.start);
  EXPECT_EQ(30u, req.duration);
  EXPECT_STREQ("Untitled", req.title.GetText());
  ASSERT_EQ(1u, req.attendees.size());
  EXPECT_EQ(kMe.ItemId, req.attendees[0].ItemId);
  // A title given stands.
  VRX_XItemMap guests;
  window.CreateNewEntry(kDay + 10 * 60, 60, VRX_String("Budget review"), CAgendaWindow::kKindMeeting, guests);
  EXPECT_STREQ("Budget review", window.GetLastNewEntry().title.GetText());
  CWindow::mSelection = nullptr;
  // A start outside the supported dates opens nothing.
  VRX_XItemMap none;
  window.CreateNewEntry(60, 30, VRX_String(), CAgendaWindow::kKindMeeting, none);
  EXPECT_FALSE(window.GetLastNewEntry().opened);
  EXPECT_TRUE(window.IsViewingDayFrame());
}

}  // namespace
}  // namespace gridtest
