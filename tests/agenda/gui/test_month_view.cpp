// The month view of the agenda window under Xvfb against the stand-in
// server: this month's grid of six weeks with the seeded week's entries,
// the weekend folded into Friday's cell, the week numbers opening the week
// view, month steps to both ends of the range and the even layout after a
// resize.
#include "agenda_window_fixture.h"
#include "agenda_window_reads.h"

#include <Xm/Label.h>

#include "CAgendaCommands.h"
#include "CCalendar.h"
#include "CColumnTitleView.h"
#include "CMenu.h"
#include "CStatusBar.h"
#include "CMenuCommand.h"
#include "CMonthDay.h"
#include "CMonthFrame.h"
#include "CMonthView.h"
#include "Xi.h"
#include "XmL.h"
#include "VRX_CDate.h"
#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_StringMotif.h"
#include "support/loaded_font.h"
#include "note_rows_check.h"

namespace gridtest {
namespace {

/* A meeting at 10:00 on each day of this week, "Seeded 1" on Monday to
** "Seeded 7" on Sunday, and a daily note on Wednesday. */
std::string MonthSeed()
{
  std::string seed = kServerSeed;
  for (int day = 1; day <= 7; day++)
    seed += "[entry e" + std::to_string(day) + "]\nowner = lee\nday = " + std::to_string(day) +
            "\nstart = 10:00\nduration = 60\ntitle = Seeded " + std::to_string(day) + "\n";
  seed += "[entry n3]\nowner = lee\nday = 3\nstart = 00:00\nduration = 0\nclass = 3\ntitle = Wednesday note\n";
  return seed;
}

std::string LabelOf(Widget w)
{
  XmString s = nullptr;
  XtVaGetValues(w, XmNlabelString, &s, nullptr);
  char *t = s ? static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                                     XmOUTPUT_ALL))
              : nullptr;
  std::string out = t ? t : "";
  XtFree(t);
  XmStringFree(s);
  return out;
}

/* The date picker of SELECTDATE, answered from the main loop once it shows. */
CCalendar *sPicker = nullptr;
int sPickerAnswer = 0;   // 1 today, 0 cancel
void PickerShown(CCalendar *picker)
{
  sPicker = picker;
  XtAppAddTimeOut(App(), 0,
                  [](XtPointer, XtIntervalId *) {
                    if (sPickerAnswer)
                      sPicker->DoToday();
                    else
                      sPicker->DoCancel();
                  },
                  nullptr);
}

class MonthViewTest : public AgendaWindowFixture {
protected:
  bool Up()
  {
    static const std::string seed = MonthSeed();
    return UseServer(seed.c_str());
  }
  CMonthView &View() { return *window->GetMonthFrame()->GetMonthView(); }
  /* The cell of the date, or null. */
  CMonthDay *CellOf(const MV_DATE &d)
  {
    for (U16 r = 0; r < 6; r++)
      for (U16 c = 0; c < 7; c++)
        if (CMonthDay *cell = View().GetCell(r, c))
          if (SameDate(cell->GetDate(), d))
            return cell;
    return nullptr;
  }
  /* This week's day: 1 Monday to 7 Sunday. */
  MV_DATE ThisWeek(int day)
  {
    MV_DATE today;
    GetTodayDate(today);
    VRX_CDate d(today);
    const int dow = d.GetDayOfWeek() == 0 ? 7 : d.GetDayOfWeek();
    MV_DATE out = today;
    MV_DateOffset(&out, (S16)(day - dow));
    return out;
  }
  void Command(MENU_COMMAND c)
  {
    CMenu::ProcessCommand(c, window->baseWidget());
    Flush();
  }
  bool Enabled(MENU_COMMAND c) { return CMenu::IsCommandEnabled(window, c) != 0; }
  std::string MonthStart() { return Text(window->GetCurrentFrame()->GetDateRangeStart()); }

};

/* Moss lets Lee see the times of his entries only: in Moss's month that
** Lee opens, Moss's meeting comes without its title (the server sends
** none), and selecting it shows its time and "You are not authorized to
** view this entry" in the status bar. */
TEST_F(MonthViewTest, AnotherUsersMeetingSeenByItsTimeOnly)
{
  static const std::string seed =
      std::string(kServerSeed) + "[entry m]\nowner = moss\nday = 3\nstart = 11:00\nduration = 30\ntitle = Moss secret\n";
  if (!UseServer(seed.c_str()))
    GTEST_SKIP() << "no stand-in server";
  ServerBackend &server = static_cast<ServerBackend &>(*backend);
  server.SignIn(kMoss, "moss");
  OVIAPI_ItemSecurity times;
  memset(&times, 0, sizeof times);
  times.Key.xGrantor = kMoss;
  times.Key.xGrantee = kMe;
  times.Key.Type = 1;
  times.Field1 = 0x55;
  server.Db().SecurityCreate(times);
  server.SignIn(kMe, "secret");
  VRX_CalPrefs::Get()->WeekStart = 1;
  CWindowRequest request = {VRD_VIEW_DAY, kMoss, VRD_WORK_AS_SELF, 0, 1, {0, 0, 760, 560}, -1, -1, nullptr};
  window = static_cast<CAgendaWindow *>(CommandHooks().NewWindow(request));
  ASSERT_NE(window, nullptr);
  Flush();
  CAgendaWindow &w = *window;
  Command(VIEWMONTH);
  ASSERT_EQ(w.GetViewType(), VRD_VIEW_MONTH);
  CMonthDay *wednesday = CellOf(ThisWeek(3));
  ASSERT_NE(wednesday, nullptr);
  RunUntil([&] { return wednesday->GetList()->CountItems() > 0; });
  ASSERT_GT(wednesday->GetList()->CountItems(), 0);
  EXPECT_EQ(Rows(wednesday->GetList()).find("Moss secret"), std::string::npos) << Rows(wednesday->GetList());
  wednesday->GetList()->SetCurrentSelection(0);
  wednesday->ListenToMessage(21, wednesday->GetList());
  ASSERT_NE(w.GetStatusBar(), nullptr);
  const std::string status = LabelOf(w.GetStatusBar()->GetWidget(STATUSTEXT));
  EXPECT_NE(status.find("You are not authorized to view this entry"), std::string::npos) << status;
  EXPECT_NE(status.find("11:00"), std::string::npos) << status;
  EXPECT_EQ(status.find("Moss secret"), std::string::npos) << status;
  Screenshot(w.GetShell(), "agenda_month_times_only");
}

TEST_F(MonthViewTest, TheMonthViewShowsSixWeeksWithTheSeededEntries)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  VRX_CalPrefs::Get()->WeekStart = 1;
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  EXPECT_TRUE(Enabled(VIEWMONTH));
  Command(VIEWMONTH);
  ASSERT_EQ(w.GetViewType(), VRD_VIEW_MONTH);
  ASSERT_NE(w.GetMonthFrame(), nullptr);
  EXPECT_FALSE(XtIsManaged(w.GetDayFrame()->baseWidget()));
  EXPECT_TRUE(Enabled(RESTOREGRID));
  EXPECT_TRUE(Enabled(SELECTDATE));
  EXPECT_FALSE(Enabled(INCREASESPACING));
  CMonthView &v = View();
  for (U16 r = 0; r < 6; r++)
    for (U16 c = 0; c < 7; c++)
      ASSERT_NE(v.GetCell(r, c), nullptr) << r << "," << c;
  EXPECT_EQ(v.GetWeekButtons().size(), 6u);
  // The cells share the grid window evenly, in order, without gaps.
  RunUntil([&] { return v.GetCell(5, 6)->GetRect().y > 300; });
  const XRectangle a = v.GetCell(0, 0)->GetRect(), b = v.GetCell(1, 1)->GetRect();
  EXPECT_EQ(a.x + a.width, b.x);
  EXPECT_EQ(a.y + a.height, b.y);
  EXPECT_GE(a.width, 30);
  // This week's meetings and the note, each in its day's cell.
  for (int d = 1; d <= 7; d++) {
    CMonthDay *cell = CellOf(ThisWeek(d));
    if (!cell)
      continue;   // a day of the week in another month's grid
    EXPECT_NE(Rows(cell->GetList()).find("Seeded " + std::to_string(d)), std::string::npos)
        << d << ": " << Rows(cell->GetList());
  }
  if (CMonthDay *wednesday = CellOf(ThisWeek(3))) {
    EXPECT_NE(Rows(wednesday->GetList()).find("Wednesday note"), std::string::npos);
  }
  MV_DATE today;
  GetTodayDate(today);
  ASSERT_NE(CellOf(today), nullptr);
  EXPECT_TRUE(CellOf(today)->IsToday());
  // A meeting selected in a cell shows its time and title in the status bar.
  CMonthDay *day = CellOf(today);
  ASSERT_GT(day->GetList()->CountItems(), 0);
  day->GetList()->SetCurrentSelection(0);
  day->ListenToMessage(21, day->GetList());
  ASSERT_NE(w.GetStatusBar(), nullptr);
  const std::string status = LabelOf(w.GetStatusBar()->GetWidget(STATUSTEXT));
  EXPECT_NE(status.find("Seeded "), std::string::npos) << status;
  EXPECT_NE(status.find("10:00"), std::string::npos) << status;
  // The cell's entries and the status line in Helvetica, never "fixed".
  const std::string cellFont = hvtest::LoadedFontName(day->GetList()->GetGridList()->GetGrid());
  EXPECT_NE(cellFont.find("-helvetica-"), std::string::npos) << cellFont;
  const std::string statusFont = hvtest::LoadedFontName(w.GetStatusBar()->GetWidget(STATUSTEXT));
  EXPECT_NE(statusFont.find("-helvetica-"), std::string::npos) << statusFont;
  // The day names over the columns, Monday first.
  ASSERT_EQ(v.GetTitleView()->GetTitles().size(), 7u);
  EXPECT_STREQ(w.GetCurrentFrame()->GetColumn(0).GetTitle().GetText(), "Monday");
  Screenshot(w.GetShell(), "agenda_month");
  // Back to the day view and to the same month frame again.
  CMonthFrame *month = w.GetMonthFrame();
  Command(VIEWDAY);
  EXPECT_TRUE(w.IsViewingDayFrame());
  Command(VIEWMONTH);
  EXPECT_EQ(w.GetMonthFrame(), month);
  EXPECT_TRUE(XtIsManaged(month->baseWidget()));
}

/* The messages a list sends its listeners. */
struct MessageLog : CListener {
  void ListenToMessage(mID message, void *) override { messages.push_back((int)message); }
  std::vector<int> messages;
};

// A forced refresh empties each cell and fills it again: a selected row is
// told of as deselected, the emptied list says so once, every row and its
// title come back, and nothing stays selected.
TEST_F(MonthViewTest, ARefreshTellsOfTheSelectedRowAndTheEmptiedListOnce)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_MONTH);
  MV_DATE today;
  GetTodayDate(today);
  CMonthDay *day = CellOf(today);
  ASSERT_NE(day, nullptr);
  CMonthDayList &list = *day->GetList();
  ASSERT_GT(list.CountItems(), 0);
  const std::string rows = Rows(&list);
  for (int selected : {-1, 0, (int)list.CountItems() - 1}) {
    if (selected >= 0)
      list.SetCurrentSelection((unsigned short)selected);
    MessageLog log;
    list.AddListener(&log);
    View().GlobalRefresh(1);
    Flush();
    const std::vector<int> told = selected >= 0 ? std::vector<int>{22, 26} : std::vector<int>{26};
    EXPECT_EQ(log.messages, told) << selected;
    EXPECT_EQ(Rows(&list), rows) << selected;
    EXPECT_EQ(list.CountSelected(), 0) << selected;
    EXPECT_EQ(RowFaults(list, {}), "") << selected;
  }
}

TEST_F(MonthViewTest, TheHiddenWeekendGoesToFridaysCell)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  VRX_CalPrefs::Get()->WeekStart = 1;
  VRX_CalPrefs::Get()->ShowSaturday = 0;
  VRX_CalPrefs::Get()->ShowSunday = 0;
  CAgendaWindow &w = Open(VRD_VIEW_MONTH);
  ASSERT_EQ(w.GetViewType(), VRD_VIEW_MONTH);
  EXPECT_EQ(w.GetCurrentFrame()->GetColumnCount(), 5);
  EXPECT_EQ(View().GetCell(0, 5), nullptr);
  CMonthDay *friday = CellOf(ThisWeek(5));
  if (!friday)
    GTEST_SKIP() << "this week's Friday is in another month's grid";
  const std::string rows = Rows(friday->GetList());
  EXPECT_NE(rows.find("Seeded 5"), std::string::npos) << rows;
  EXPECT_NE(rows.find("Seeded 6"), std::string::npos) << rows;
  EXPECT_NE(rows.find("Seeded 7"), std::string::npos) << rows;
  // Week numbers still go on by seven days a row.
  const std::vector<Widget> &weeks = View().GetWeekButtons();
  ASSERT_EQ(weeks.size(), 6u);
  for (U16 r = 0; r < 6; r++) {
    MV_DATE d = View().GetCell(r, 0)->GetDate();
    EXPECT_EQ(LabelOf(weeks[r]), std::to_string(GetWeekNumber(d))) << r;
  }
  Screenshot(w.GetShell(), "agenda_month_no_weekend");
}

TEST_F(MonthViewTest, AResizedCellChangesItsColumnAndRow)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  VRX_CalPrefs::Get()->WeekStart = 1;
  CAgendaWindow &w = Open(VRD_VIEW_MONTH);
  CMonthView &v = View();
  CMonthDay *cell = v.GetCell(2, 3);
  ASSERT_TRUE(RunUntil([&] { return cell->GetRect().width > 60; }));
  const XRectangle before = cell->GetRect();
  const XRectangle right = v.GetCell(2, 4)->GetRect(), below = v.GetCell(3, 3)->GetRect();
  const int areaWidth = v.GetAreaWidth();
  // The user drags the right edge 40 pixels out (the container reports its new geometry).
  XiStretchCallbackStruct cb;
  memset(&cb, 0, sizeof cb);
  cb.reason = XiCR_STRETCH_RESIZE;
  cb.resized = True;
  cb.x = (Position)(before.x + 5);
  cb.y = (Position)(before.y + 5);
  cb.width = (Dimension)(before.width - 10 + 40);
  cb.height = (Dimension)(before.height - 10);
  XtCallCallbacks(cell->GetStretch(), XmNresizeCallback, &cb);
  Flush();
  EXPECT_EQ(cell->GetRect().width, before.width + 40);
  EXPECT_EQ(v.GetCell(0, 3)->GetRect().width, before.width + 40);   // the whole column
  EXPECT_EQ(v.GetCell(2, 4)->GetRect().x, right.x + 40);            // the next column moves
  EXPECT_EQ(v.GetCell(3, 3)->GetRect().height, below.height);       // rows unchanged
  EXPECT_EQ(v.GetAreaWidth(), areaWidth + 40);                      // the grid scrolls
  EXPECT_EQ(w.GetCurrentFrame()->GetColumn(3).GetWidth(), before.width + 40);
  // A cell is never laid out below 30 pixels.
  XRectangle tiny = {before.x, before.y, 10, 10};
  cell->SetGeometry(tiny);
  EXPECT_EQ(cell->GetRect().width, 30);
  EXPECT_EQ(cell->GetRect().height, 30);
  // The restore-grid command lays everything out evenly again.
  Command(RESTOREGRID);
  EXPECT_EQ(cell->GetRect().width, v.GetCell(2, 2)->GetRect().width);
  EXPECT_EQ(v.GetAreaWidth(), areaWidth);
}

TEST_F(MonthViewTest, AWeekNumberOpensItsWeek)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  VRX_CalPrefs::Get()->WeekStart = 1;
  CAgendaWindow &w = Open(VRD_VIEW_MONTH);
  Widget button = View().GetWeekButtons()[2];
  MV_DATE expected = View().GetCell(2, 0)->GetDate();
  ASSERT_TRUE(RunUntil([&] { return XtIsRealized(button) && XtIsManaged(button); }));
  ClickAt(button, 3, 3);
  ASSERT_TRUE(RunUntil([&] { return w.GetViewType() == VRD_VIEW_WEEK; }));
  EXPECT_EQ(Text(w.GetCurrentFrame()->GetDateRangeStart()), Text(expected));
}

TEST_F(MonthViewTest, MonthStepsReachBothEndsOfTheRange)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  VRX_CalPrefs::Get()->WeekStart = 1;
  CAgendaWindow &w = Open(VRD_VIEW_MONTH);
  w.SetDate(Date(20, 10, 2037));
  w.SetForwareBackBtnSensitive();
  EXPECT_EQ(MonthStart(), "01.10.2037");
  EXPECT_TRUE(Enabled(FORWARD));
  EXPECT_FALSE(Enabled(FASTFORWARD));
  Command(FORWARD);
  EXPECT_EQ(MonthStart(), "01.11.2037");
  // Its grid starts on 26 October; December 2037 stays out of reach.
  EXPECT_EQ(Text(w.GetCurrentFrame()->GetRangeStart()), "26.10.2037");
  EXPECT_FALSE(Enabled(FORWARD));
  Command(FORWARD);
  EXPECT_EQ(MonthStart(), "01.11.2037");
  EXPECT_EQ(Text(View().GetCell(0, 0)->GetDate()), "26.10.2037");
  // The cells after November 2037 take nothing.
  EXPECT_FALSE(XtIsSensitive(View().GetCell(5, 6)->baseWidget()));
  EXPECT_TRUE(XtIsSensitive(View().GetCell(1, 0)->baseWidget()));
  Command(FASTBACK);
  EXPECT_EQ(MonthStart(), "01.05.2037");

  // February 1991 is reached even when its grid starts in January.
  VRX_CalPrefs::Get()->WeekStart = 0;
  w.SetDate(Date(3, 3, 1991));
  w.SetForwareBackBtnSensitive();
  EXPECT_TRUE(Enabled(DATEBACK));
  Command(DATEBACK);
  EXPECT_EQ(MonthStart(), "01.02.1991");
  EXPECT_FALSE(Enabled(DATEBACK));
  EXPECT_FALSE(Enabled(FASTBACK));
  Command(FASTFORWARD);
  EXPECT_EQ(MonthStart(), "01.08.1991");
  EXPECT_TRUE(Enabled(FASTBACK));
  const std::string caption = LabelOf(w.GetCaptionLabel());
  EXPECT_NE(caption.find("91"), std::string::npos) << caption;
}

/* The picker's day cell (row, column) clicked through XTest from the main
** loop once it shows; the day it stands for kept. */
int sClickedDay = 0;
void PickerShownClickDay(CCalendar *picker)
{
  sPicker = picker;
  XtAppAddTimeOut(App(), 0,
                  [](XtPointer, XtIntervalId *) {
                    Widget grid = sPicker->GetGrid();
                    RunUntil([grid] { return XtIsRealized(grid) && XtIsManaged(grid); });
                    Flush();
                    Dimension width = 0, height = 0;
                    XtVaGetValues(grid, XmNwidth, &width, XmNheight, &height, nullptr);
                    for (int y = 1; y < height; y += 2)
                      for (int x = 1; x < width; x += 2) {
                        unsigned char rt = 0, ct = 0;
                        int r = -1, c = -1;
                        if (XmLGridXYToRowColumn(grid, x, y, &rt, &r, &ct, &c) < 0 || r != 3 || c != 3) continue;
                        sClickedDay = 7 * 3 + 3 - 7 - sPicker->GetLayout().firstCell + 1;
                        ClickAt(grid, x + 4, y + 4);
                        return;
                      }
                    sPicker->DoCancel();
                  },
                  nullptr);
}

/* As a user does it: the tool bar's Select Date in the day view, a click
** on a day. The picker runs inside the tool-bar button's callback and goes
** there; its widgets are freed after that callback (the optimised build
** once crashed here, Motif reading a freed combo box of the picker). */
TEST_F(MonthViewTest, TheToolBarsSelectDateTakesAClickedDay)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  w.SetDate(Date(15, 6, 2030));
  Widget button = XtNameToWidget(w.baseWidget(), "*Calendar");
  if (!button) button = XtNameToWidget(w.mShell, "*Calendar");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(RunUntil([&] { return XtIsRealized(button) && XtIsManaged(button) && XtIsSensitive(button); }));
  CCalendar::sShownHook = PickerShownClickDay;
  sClickedDay = 0;
  ClickAt(button, 5, 5);
  auto shown = [&] { return Text(w.GetCurrentFrame()->GetDateRangeStart()); };
  EXPECT_TRUE(RunUntil([&] { return sClickedDay > 0 && shown() == Text(Date(static_cast<U16>(sClickedDay), 6, 2030)); }));
  CCalendar::sShownHook = nullptr;
  ASSERT_GT(sClickedDay, 0);
  EXPECT_NE(sClickedDay, 15);
  EXPECT_EQ(shown(), Text(Date(static_cast<U16>(sClickedDay), 6, 2030)));
  // and the window goes on: the picker again, cancelled
  CCalendar::sShownHook = PickerShown;
  sPickerAnswer = 0;
  ClickAt(button, 5, 5);
  Flush();
  CCalendar::sShownHook = nullptr;
  EXPECT_EQ(shown(), Text(Date(static_cast<U16>(sClickedDay), 6, 2030)));
}

TEST_F(MonthViewTest, SelectDateShowsTheMonthChosen)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_MONTH);
  w.SetDate(Date(15, 6, 2030));
  CCalendar::sShownHook = PickerShown;
  sPickerAnswer = 0;   // cancelled: nothing changes
  Command(SELECTDATE);
  EXPECT_EQ(MonthStart(), "01.06.2030");
  sPickerAnswer = 1;   // today
  Command(SELECTDATE);
  CCalendar::sShownHook = nullptr;
  MV_DATE today;
  GetTodayDate(today);
  MV_DATE first = today;
  first.dmy.Day = 1;
  EXPECT_EQ(MonthStart(), Text(first));
  ASSERT_NE(CellOf(today), nullptr);
  EXPECT_TRUE(CellOf(today)->IsToday());
}

TEST_F(MonthViewTest, AResizedWindowLaysTheGridOutEvenly)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_MONTH);
  CMonthView &v = View();
  const int before = v.GetCell(0, 0)->GetRect().width;
  XtVaSetValues(w.GetShell(), XmNwidth, 600, XmNheight, 500, nullptr);
  ASSERT_TRUE(RunUntil([&] { return v.GetCell(0, 0)->GetRect().width < before; }));
  const XRectangle first = v.GetCell(0, 0)->GetRect(), last = v.GetCell(5, 6)->GetRect();
  EXPECT_EQ(last.x + last.width, v.GetAreaWidth());
  EXPECT_LE(abs((int)first.width - (int)last.width), 6);
  // Too small for 30 pixels a column: the grid keeps 30 and scrolls.
  XtVaSetValues(w.GetShell(), XmNwidth, 200, nullptr);
  ASSERT_TRUE(RunUntil([&] { return v.GetCell(0, 0)->GetRect().width == 30; }));
  EXPECT_EQ(v.GetAreaWidth(), 7 * 30);
  Command(RESTOREGRID);
  EXPECT_EQ(v.GetCell(0, 0)->GetRect().width, 30);
}

}  // namespace
}  // namespace gridtest
