// The node's holiday in the agenda views under Xvfb against the stand-in
// server: filed under the node's holiday owner, it shows in the notes strip
// of the day and the week views and is the holiday of its month cell.
#include "agenda_window_fixture.h"
#include "agenda_window_reads.h"

#include <string.h>

#include "CDayWeekFrames.h"
#include "CMenu.h"
#include "CMonthDay.h"
#include "CMonthFrame.h"
#include "CMonthView.h"
#include "CNoteView.h"
#include "VRX_CDate.h"
#include "VRX_DateAndTime.h"
#include "XmL.h"
#include "note_rows_check.h"

namespace gridtest {
namespace {

const char kHolidayTitle[] = "Founders day";

/* A holiday of the node today, and a meeting of lee's to tell it from. */
std::string HolidaySeed()
{
  const std::string day = std::to_string(WeekdayToday());
  return std::string(kServerSeed) + "[holiday h]\nday = " + day + "\ntitle = " + kHolidayTitle +
         "\n[entry m]\nowner = lee\nday = " + day + "\nstart = 10:00\nduration = 60\ntitle = Standing\n";
}

class HolidayViewsTest : public AgendaWindowFixture {
protected:
  bool Up()
  {
    static const std::string seed = HolidaySeed();
    return UseServer(seed.c_str());
  }
  void Command(MENU_COMMAND c)
  {
    CMenu::ProcessCommand(c, window->baseWidget());
    Flush();
  }
};

TEST_F(HolidayViewsTest, TheNodesHolidayShowsInTheDayWeekAndMonthViews)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  ASSERT_TRUE(w.IsViewingDayFrame());
  CNoteView *day = w.GetDayFrame()->GetNoteView();
  ASSERT_NE(day, nullptr);
  ASSERT_EQ(day->GetListCount(), 1);
  EXPECT_EQ(Rows(day->GetList(0)), kHolidayTitle);
  Screenshot(w.GetShell(), "agenda_day_holiday");

  Command(VIEWWEEK);
  ASSERT_NE(w.GetWeekFrame(), nullptr);
  CNoteView *week = w.GetWeekFrame()->GetNoteView();
  ASSERT_EQ(week->GetListCount(), 7);
  for (U16 d = 0; d < 7; d++)
    EXPECT_EQ(Rows(week->GetList(d)), d + 1 == WeekdayToday() ? kHolidayTitle : "") << d;
  Screenshot(w.GetShell(), "agenda_week_holiday");

  Command(VIEWMONTH);
  ASSERT_NE(w.GetMonthFrame(), nullptr);
  CMonthView &month = *w.GetMonthFrame()->GetMonthView();
  MV_DATE today;
  GetTodayDate(today);
  int holidays = 0;
  for (U16 r = 0; r < 6; r++)
    for (U16 c = 0; c < 7; c++) {
      CMonthDay *cell = month.GetCell(r, c);
      ASSERT_NE(cell, nullptr);
      if (cell->GetHoliday() == nullptr)
        continue;
      holidays++;
      EXPECT_TRUE(SameDate(cell->GetDate(), today));
      EXPECT_NE(Rows(cell->GetList()).find(kHolidayTitle), std::string::npos) << Rows(cell->GetList());
    }
  EXPECT_EQ(holidays, 1);
  Screenshot(w.GetShell(), "agenda_month_holiday");
}

// The month's cells find the rows of their entries, the holiday's among
// them, after the first fill and after a forced refresh.
TEST_F(HolidayViewsTest, TheMonthsCellsFindTheRowOfEachEntryTheHolidaysIncluded)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_MONTH);
  ASSERT_NE(w.GetMonthFrame(), nullptr);
  CMonthView &month = *w.GetMonthFrame()->GetMonthView();
  for (int pass = 0; pass < 2; pass++) {
    int holidays = 0;
    for (U16 r = 0; r < 6; r++)
      for (U16 c = 0; c < 7; c++) {
        CMonthDay *cell = month.GetCell(r, c);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(RowFaults(*cell->GetList(), {}), "") << pass << " " << r << " " << c;
        if (VRX_Event *holiday = cell->GetHoliday()) {
          holidays++;
          OVIAPI_xInstanceId id;
          holiday->Get(&id);
          const std::vector<unsigned short> rows = cell->GetList()->RowsOf(id);
          ASSERT_EQ(rows.size(), 1u);
          VRX_String text;
          cell->GetList()->GetString(rows[0], text);
          EXPECT_EQ(std::string(text.GetText()), kHolidayTitle);
        }
      }
    EXPECT_EQ(holidays, 1) << pass;
    month.GlobalRefresh(1);
    Flush();
  }
}

/* The text and background of a cell's title at the column. */
std::string TitleAt(CMonthDay &cell, int column, Pixel &background)
{
  Widget grid = cell.GetList()->GetGridList()->GetGrid();
  XmString s = nullptr;
  background = 0;
  XtVaGetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, column, XmNcellString, &s, XmNcellBackground,
                &background, nullptr);
  std::string text;
  if (s) {
    // Any tag: the titles are in fonts of their own.
    if (char *t = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL)) {
      text = t;
      XtFree(t);
    }
    XmStringFree(s);
  }
  return text;
}

// The holiday's name stands in its cell's title through refreshes and month
// steps, on the background of the day's number beside it; no other cell
// has one.
TEST_F(HolidayViewsTest, TheHolidaysTitleFollowsItsCellThroughRefreshesAndMonthSteps)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_MONTH);
  ASSERT_NE(w.GetMonthFrame(), nullptr);
  CMonthView &month = *w.GetMonthFrame()->GetMonthView();
  const char *steps[] = {"opened", "refreshed", "refreshed again", "a month on", "a month back", "refreshed"};
  for (const char *step : steps) {
    if (!strcmp(step, "a month on"))
      Command(FORWARD);
    else if (!strcmp(step, "a month back"))
      Command(DATEBACK);
    else if (strcmp(step, "opened"))
      month.GlobalRefresh(1);
    Flush();
    int titled = 0, holidays = 0;
    for (U16 r = 0; r < 6; r++)
      for (U16 c = 0; c < 7; c++) {
        CMonthDay *cell = month.GetCell(r, c);
        ASSERT_NE(cell, nullptr);
        Pixel holidayBackground = 0, dayBackground = 0;
        const std::string title = TitleAt(*cell, 2, holidayBackground);
        TitleAt(*cell, 0, dayBackground);
        EXPECT_EQ(title, cell->GetHoliday() ? kHolidayTitle : "") << step << " " << r << " " << c;
        EXPECT_EQ(holidayBackground, dayBackground) << step << " " << r << " " << c;
        titled += title.empty() ? 0 : 1;
        holidays += cell->GetHoliday() ? 1 : 0;
      }
    EXPECT_EQ(titled, holidays) << step;
    if (strcmp(step, "a month on")) {   // the next month's weeks may reach today or not
      EXPECT_EQ(holidays, 1) << step;
    }
  }
  // A title set again as it stands after the cell's background changed
  // takes the new background.
  CMonthDay &cell = *month.GetCell(0, 0);
  Display *display = XtDisplay(cell.GetList()->GetGridList()->GetGrid());
  const Pixel black = BlackPixel(display, DefaultScreen(display)), white = WhitePixel(display, DefaultScreen(display));
  for (Pixel background : {black, white, black}) {
    cell.GetList()->SetBackground(background);
    cell.GetList()->SetTitle(2, VRX_String("Fair"), white, "NORMAL");
    Pixel shown = 0;
    EXPECT_EQ(TitleAt(cell, 2, shown), "Fair");
    EXPECT_EQ(shown, background);
  }
}

}  // namespace
}  // namespace gridtest
