// The agenda window under Xvfb against the stand-in server: the day and
// week frames of a signed-in user with the seeded week, switching views,
// the weekend hidden, date steps to both ends of the range, Today and the
// date tool bar.
#include "agenda_window_fixture.h"
#include "agenda_window_reads.h"

#include <Xm/Label.h>

#include <algorithm>

#include "CAgendaCommands.h"
#include "CDayTaskPane.h"
#include "CDayWeekFrames.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "CMonthDay.h"
#include "CNoteView.h"
#include "CToolbar.h"
#include "VRX_CDate.h"
#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_StringMotif.h"

namespace gridtest {
namespace {

/* A meeting at 10:00 on each day of this week, "Seeded 1" on Monday to
** "Seeded 7" on Sunday. */
std::string WeekSeed()
{
  std::string seed = kServerSeed;
  for (int day = 1; day <= 7; day++)
    seed += "[entry e" + std::to_string(day) + "]\nowner = lee\nday = " + std::to_string(day) +
            "\nstart = 10:00\nduration = 60\ntitle = Seeded " + std::to_string(day) + "\n" + "[entry n" +
            std::to_string(day) + "]\nowner = lee\nday = " + std::to_string(day) +
            "\nstart = 00:00\nduration = 0\nclass = 3\ntitle = Note " + std::to_string(day) + "\n";
  return seed;
}

/* The test's stand-in to reach the signed-in item's class. */
struct ItemClass : VRX_Database {
  static void Set(VRX_Database &db, U16 type) { (db.*(&ItemClass::mCurrentItem)).Type = type; }
};

std::string LabelText(Widget w)
{
  XmString s = nullptr;
  XtVaGetValues(w, XmNlabelString, &s, nullptr);
  char *text = s ? static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                                        XmOUTPUT_ALL))
                 : nullptr;
  std::string out = text ? text : "";
  XtFree(text);
  XmStringFree(s);
  return out;
}

class AgendaWindowTest : public AgendaWindowFixture {
protected:
  bool Up()
  {
    static const std::string seed = WeekSeed();
    return UseServer(seed.c_str());
  }
  CAgendaView &View() { return *static_cast<CAgendaView *>(Parts().View()); }
  CAgendaFrameParts &Parts()
  {
    return window->GetViewType() == VRD_VIEW_DAY ? static_cast<CAgendaFrameParts &>(*window->GetDayFrame())
                                                 : static_cast<CAgendaFrameParts &>(*window->GetWeekFrame());
  }
  VRX_EventRect *Seeded(int day)
  {
    return Rect(*View().GetCCLView(), ("Seeded " + std::to_string(day)).c_str());
  }
  void Command(MENU_COMMAND c)
  {
    CMenu::ProcessCommand(c, window->baseWidget());
    Flush();
  }
  bool Enabled(MENU_COMMAND c) { return CMenu::IsCommandEnabled(window, c) != 0; }
  std::string RangeStart() { return Text(window->GetCurrentFrame()->GetDateRangeStart()); }

};

TEST_F(AgendaWindowTest, TheDayViewShowsTodaysSeededMeeting)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  ASSERT_TRUE(w.IsViewingDayFrame());
  EXPECT_NE(Seeded(WeekdayToday()), nullptr);
  EXPECT_EQ(Seeded(WeekdayToday() % 7 + 1), nullptr);
  EXPECT_NE(std::string(w.GetTitle().GetText()).find("Lee"), std::string::npos) << w.GetTitle().GetText();
  // The notes strip lists the day's note, not the meeting.
  CNoteView *notes = w.GetDayFrame()->GetNoteView();
  ASSERT_NE(notes, nullptr);
  ASSERT_EQ(notes->GetListCount(), 1);
  ASSERT_EQ(notes->GetList(0)->CountItems(), 1);
  VRX_String text;
  notes->GetList(0)->GetString(0, text);
  EXPECT_STREQ(text.GetText(), ("Note " + std::to_string(WeekdayToday())).c_str());
  // The date tool bar's label reads the day with its week number.
  EXPECT_NE(LabelText(w.GetCaptionLabel()).find("(week "), std::string::npos);
  Screenshot(w.GetShell(), "agenda_day");
}

TEST_F(AgendaWindowTest, TheWeekViewShowsTheSeededWeekAndTheViewsSwitch)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  CDayFrame *day = w.GetDayFrame();
  Command(VIEWWEEK);
  ASSERT_EQ(w.GetViewType(), VRD_VIEW_WEEK);
  ASSERT_NE(w.GetWeekFrame(), nullptr);
  EXPECT_FALSE(w.IsViewingDayFrame());
  EXPECT_EQ(View().GetCCLView()->GetSchedColumnCount(), 7);
  for (int d = 1; d <= 7; d++)
    EXPECT_NE(Seeded(d), nullptr) << d;
  // One note list per day, each with its day's note.
  CNoteView *notes = w.GetWeekFrame()->GetNoteView();
  ASSERT_EQ(notes->GetListCount(), 7);
  for (U16 d = 0; d < 7; d++) {
    ASSERT_EQ(notes->GetList(d)->CountItems(), 1) << d;
    VRX_String text;
    notes->GetList(d)->GetString(0, text);
    EXPECT_STREQ(text.GetText(), ("Note " + std::to_string(d + 1)).c_str());
  }
  EXPECT_FALSE(XtIsManaged(day->baseWidget()));
  Screenshot(w.GetShell(), "agenda_week");
  // Back to the day: the same frame, on the day it showed.
  Command(FORWARD);   // the week moves on
  Command(VIEWDAY);
  EXPECT_EQ(w.GetDayFrame(), day);
  EXPECT_TRUE(w.IsViewingDayFrame());
  EXPECT_NE(Seeded(WeekdayToday()), nullptr);
  // The view on show chosen again changes nothing.
  Command(VIEWDAY);
  EXPECT_TRUE(w.IsViewingDayFrame());
}

TEST_F(AgendaWindowTest, TheWeekendHiddenLeavesFiveDays)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  VRX_CalPrefs::Get()->ShowSaturday = 0;
  VRX_CalPrefs::Get()->ShowSunday = 0;
  Open(VRD_VIEW_WEEK);
  EXPECT_EQ(View().GetCCLView()->GetSchedColumnCount(), 5);
  for (int d = 1; d <= 5; d++)
    EXPECT_NE(Seeded(d), nullptr) << d;
  EXPECT_EQ(Seeded(6), nullptr);
  EXPECT_EQ(Seeded(7), nullptr);
  EXPECT_EQ(window->GetWeekFrame()->GetNoteView()->GetListCount(), 5);
  EXPECT_EQ(window->GetCurrentFrame()->GetTimeSpan(), 10080u);
  Screenshot(window->GetShell(), "agenda_week_no_weekend");
}

TEST_F(AgendaWindowTest, DayStepsReachBothEndsOfTheRange)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  w.SetDate(Date(8, 2, 1991));
  Command(FASTBACK);
  EXPECT_EQ(RangeStart(), "01.02.1991");
  EXPECT_FALSE(Enabled(DATEBACK));
  EXPECT_FALSE(Enabled(FASTBACK));
  EXPECT_TRUE(Enabled(FORWARD));
  EXPECT_TRUE(Enabled(FASTFORWARD));
  Command(DATEBACK);   // refused
  EXPECT_EQ(RangeStart(), "01.02.1991");
  Command(FORWARD);
  EXPECT_EQ(RangeStart(), "02.02.1991");
  EXPECT_TRUE(Enabled(DATEBACK));
  EXPECT_FALSE(Enabled(FASTBACK));

  w.SetDate(Date(23, 11, 2037));
  Command(FASTFORWARD);
  EXPECT_EQ(RangeStart(), "30.11.2037");
  EXPECT_FALSE(Enabled(FORWARD));
  EXPECT_FALSE(Enabled(FASTFORWARD));
  EXPECT_TRUE(Enabled(DATEBACK));
  Command(FORWARD);
  EXPECT_EQ(RangeStart(), "30.11.2037");

  Command(TODAY);
  MV_DATE today;
  GetTodayDate(today);
  EXPECT_EQ(RangeStart(), Text(today));
  EXPECT_NE(Seeded(WeekdayToday()), nullptr);
  EXPECT_TRUE(Enabled(FORWARD) && Enabled(DATEBACK) && Enabled(FASTBACK) && Enabled(FASTFORWARD));
}

TEST_F(AgendaWindowTest, WeekStepsReachBothEndsOfTheRange)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_WEEK);
  w.SetDate(Date(26, 11, 2037));   // a Thursday: the week from Monday 23
  w.SetForwareBackBtnSensitive();
  EXPECT_EQ(RangeStart(), "23.11.2037");
  EXPECT_TRUE(Enabled(FORWARD));    // 30 November is still valid
  EXPECT_FALSE(Enabled(FASTFORWARD));
  Command(FORWARD);
  EXPECT_EQ(RangeStart(), "30.11.2037");
  EXPECT_FALSE(Enabled(FORWARD));   // 7 December is not
  EXPECT_TRUE(Enabled(DATEBACK));
  EXPECT_TRUE(Enabled(FASTBACK));
  Command(FORWARD);
  EXPECT_EQ(RangeStart(), "30.11.2037");
  Command(FASTBACK);
  EXPECT_EQ(RangeStart(), "02.11.2037");
  Command(DATEBACK);
  EXPECT_EQ(RangeStart(), "26.10.2037");
  EXPECT_TRUE(Enabled(FORWARD));

  w.SetDate(Date(6, 2, 1991));   // the week from Monday 4 February
  w.SetForwareBackBtnSensitive();
  EXPECT_EQ(RangeStart(), "04.02.1991");
  // Back tests the day before the week, which is valid; the frame then
  // refuses the week's step.
  EXPECT_TRUE(Enabled(DATEBACK));
  EXPECT_FALSE(Enabled(FASTBACK));
  Command(DATEBACK);
  EXPECT_EQ(RangeStart(), "04.02.1991");
  Command(FASTFORWARD);
  EXPECT_EQ(RangeStart(), "04.03.1991");
  Command(FORWARD);
  EXPECT_EQ(RangeStart(), "11.03.1991");
  EXPECT_TRUE(Enabled(DATEBACK));
}

TEST_F(AgendaWindowTest, TheDateToolbarHidesAndShowsWithItsLabel)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  Widget frame = w.GetNavigationToolbarFrame();
  ASSERT_NE(frame, nullptr);
  Widget item = XtNameToWidget(w.GetMenuBar(), "*cmd_toggleNavigationToolbar");
  EXPECT_TRUE(XtIsManaged(frame));
  Command(TOGGLENAVIGATIONTOOLBAR);
  EXPECT_FALSE(XtIsManaged(frame));
  if (item) {
    EXPECT_EQ(LabelText(item), "Show Date Toolbar");
  }
  Command(TOGGLENAVIGATIONTOOLBAR);
  EXPECT_TRUE(XtIsManaged(frame));
  if (item) {
    EXPECT_EQ(LabelText(item), "Hide Date Toolbar");
  }
  // The label follows the day shown.
  std::string before = LabelText(w.GetCaptionLabel());
  Command(FORWARD);
  EXPECT_NE(LabelText(w.GetCaptionLabel()), before);
}

// Not signed in as a person, the window hides the frame it opens on, which
// is not the day frame when it opens on the week view.
TEST_F(AgendaWindowTest, NotAPersonTheWindowOnTheWeekViewHidesTheWeekFrame)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  ItemClass::Set(Db(), 1);
  CAgendaWindow &w = Open(VRD_VIEW_WEEK);
  ItemClass::Set(Db(), 2);
  EXPECT_EQ(w.GetDayFrame(), nullptr);
  ASSERT_NE(w.GetWeekFrame(), nullptr);
  EXPECT_FALSE(XtIsManaged(w.GetWeekFrame()->baseWidget()));
  EXPECT_FALSE(XtIsManaged(w.GetNavigationToolbarFrame()));
  EXPECT_FALSE(Enabled(NEWEVENT));
  EXPECT_FALSE(Enabled(INCREASESPACING));
}

// The tool bar's time-slot buttons step the agenda preferences' slot through
// 5, 10, 15, 20, 30 and 60 minutes, each end leaving its button insensitive.
TEST_F(AgendaWindowTest, TheTimeSlotCommandsStepTheSlotToEitherEnd)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  const S32 before = VRX_CalPrefs::Get()->TimeIncrement;
  std::vector<S32> up, down;
  for (int i = 0; i < 8 && Enabled(TIMEEXPAND); i++) {
    Command(TIMEEXPAND);
    up.push_back(VRX_CalPrefs::Get()->TimeIncrement);
  }
  EXPECT_EQ(60, VRX_CalPrefs::Get()->TimeIncrement);
  EXPECT_FALSE(Enabled(TIMEEXPAND));
  EXPECT_TRUE(Enabled(TIMECOMPRESS));
  for (int i = 0; i < 8 && Enabled(TIMECOMPRESS); i++) {
    Command(TIMECOMPRESS);
    down.push_back(VRX_CalPrefs::Get()->TimeIncrement);
  }
  EXPECT_EQ(std::vector<S32>({30, 20, 15, 10, 5}), down);
  EXPECT_FALSE(Enabled(TIMECOMPRESS));
  EXPECT_TRUE(Enabled(TIMEEXPAND));
  EXPECT_FALSE(up.empty()) << "the slot started at " << before;
  VRX_CAL_PREFS prefs = *VRX_CalPrefs::Get();
  prefs.TimeIncrement = before;
  VRX_CalPrefs::Update(Db(), prefs);
}

/* A task pane that records what the day frame asks of it. */
struct RecordingPane : CDayTaskPane {
  std::vector<U16> &days;
  int &initialised;
  RecordingPane(std::vector<U16> &d, int &i) : days(d), initialised(i) {}
  void Initialise(CWindow *) override { initialised++; }
  void ShowDaily(U16 day) override { days.push_back(day); }
  void AddListener(CListener *) override {}
};

struct RecordingPanes : CDayTaskPaneHook {
  std::vector<U16> made, shown;
  int initialised = 0;
  Widget parent = nullptr;
  CDayTaskPane *NewDayTaskPane(VRX_DataFrame &, Widget, Widget p, U16 day) override
  {
    made.push_back(day);
    parent = p;
    return new RecordingPane(shown, initialised);
  }
};

U16 TodayId()
{
  MV_DATE today;
  GetTodayDate(today);
  U16 day = 0;
  MV_DateGetDayId(&today, &day);
  return day;
}


TEST_F(AgendaWindowTest, TheDayFramesTaskPaneFollowsTheDay)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  RecordingPanes panes;
  SetDayTaskPaneHook(&panes);
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  SetDayTaskPaneHook(nullptr);
  ASSERT_EQ(panes.made, std::vector<U16>{TodayId()});
  EXPECT_EQ(panes.initialised, 1);
  ASSERT_NE(panes.parent, nullptr);
  EXPECT_STREQ(XtName(panes.parent), "taskForm");
  Dimension width = 0;
  XtVaGetValues(panes.parent, XmNwidth, &width, nullptr);
  EXPECT_EQ(width, 150) << "the pane's default width";
  ASSERT_FALSE(panes.shown.empty());
  EXPECT_EQ(panes.shown.back(), TodayId());
  Command(FORWARD);
  EXPECT_EQ(panes.shown.back(), TodayId() + 1) << "the next day's tasks";
  int notes = 0, tasks = 0;
  w.GetDayFrame()->GetUserData(notes, tasks);
  EXPECT_EQ(tasks, 150);
  Screenshot(w.GetShell(), "agenda_day_task_pane");
}

TEST_F(AgendaWindowTest, ADoubleClickOnAListsEmptyPlaceMakesAnEntryOnItsDay)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  const MV_DATE day = Date(14, 1, 2027);
  U32 midnight = 0, todayMidnight = 0;
  ASSERT_EQ(DateToLocalTime(day, midnight), MV_OK);
  MV_DATE today;
  ASSERT_EQ(GetTodayDate(today), MV_OK);
  ASSERT_EQ(DateToLocalTime(today, todayMidnight), MV_OK);
  CNoteListBox strip("stripList");
  CMonthDayList cell("grid(2,3)", nullptr);
  struct Case {
    const char *name;
    CNoteListBox *list;
    U16 kind;
    bool atTimeOfDay;
  } cases[] = {
      {"a list of the notes strip: a daily note at the day's start", &strip, CAgendaWindow::kKindDailyNote, false},
      {"a day cell of the month: a meeting at the present time of day", &cell, CAgendaWindow::kKindMeeting, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.list->SetDate(day);
    const U32 before = MV_FastGetCurrentHostLocalTime() - todayMidnight;
    w.ListenToMessage(10, c.list);
    const U32 after = MV_FastGetCurrentHostLocalTime() - todayMidnight;
    Flush();
    EXPECT_EQ(w.GetLastNewEntry().kind, c.kind);
    const U32 start = w.GetLastNewEntry().start;
    if (c.atTimeOfDay) {
      EXPECT_GE(start, midnight + before);
      EXPECT_LE(start, midnight + after);
    } else {
      EXPECT_EQ(start, midnight);
    }
  }
  window->DoClose();
  window = nullptr;
  Flush();
}

TEST_F(AgendaWindowTest, AFrameThatFailsLeavesTheWindowToItsCallerAndClosesItAfter)
{
  // The window deleted itself inside the call that asked for the frame, and
  // the caller (a message showing a day, a command of its own menu) went on
  // with the freed window.
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  CAgendaWindow &w = Open(VRD_VIEW_DAY);
  const U32 before = CWindow::GetWindowCount();
  const MV_DATE date = w.GetCurrentFrame()->GetFocusDate();
  w.ChangeView(VRD_VIEW_MULTIPLE_AGENDAS);   // a view of a window of its own: refused
  EXPECT_EQ(w.GetCurrentFrame(), nullptr);
  w.SetDate(date);
  const std::vector<CAgendaWindow *> &open = CAgendaWindow::GetAgendaWindows();
  EXPECT_EQ(std::find(open.begin(), open.end(), &w), open.end());
  EXPECT_EQ(CWindow::GetWindowCount(), before);
  window = nullptr;   // it closes itself
  EXPECT_TRUE(RunUntil([&] { return CWindow::GetWindowCount() == before - 1; }));
}

TEST_F(AgendaWindowTest, NewMeetingTakesTheTimeSlotClickedInTheGrid)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  for (VRD_VIEW_TYPE type : {VRD_VIEW_DAY, VRD_VIEW_WEEK}) {
    SCOPED_TRACE(type == VRD_VIEW_DAY ? "day" : "week");
    CAgendaWindow &w = Open(type);
    CAgendaView &view = View();
    VRX_AgendaView &v = *view.GetCCLView();
    // The week's last column, the day's only one.
    const U16 column = (U16)(type == VRD_VIEW_DAY ? 0 : v.GetSchedColumnCount() - 1);
    VRX_ScheduleColumn *c = v.GetSchedColumn(column);
    ASSERT_NE(c, nullptr);
    MV_DATE first = window->GetCurrentFrame()->GetDateRangeStart();
    U32 midnight = 0;
    DateToLocalTime(first, midnight);
    midnight += c->GetDayOffset();
    const U32 slot = midnight + 14 * 60;   // an empty half hour
    view.SetScrollYPixel(c->TimeToPixel(midnight + 13 * 60, 1));
    Flush();
    const VRX_Column &frameColumn = view.GetFrame().GetColumn(column);
    const int x = frameColumn.GetLeft() + frameColumn.GetWidth() / 2;
    const int y = c->TimeToPixel(slot, 1) - view.GetYOffset() + 5;
    CAgendaView::ForgetLastClick();
    ClickAt(view.GetDrawingArea(), x, y);
    Flush();
    // New Mtg clicked on the tool bar: the clicked slot, not the default time.
    Widget button = w.GetToolbar() ? w.GetToolbar()->GetWidget(NEWEVENT) : nullptr;
    ASSERT_NE(button, nullptr);
    ClickAt(button, 10, 10);
    Flush();
    EXPECT_EQ(w.GetLastNewEntry().start, slot);
    EXPECT_EQ(w.GetLastNewEntry().duration, (U32)VRX_CalPrefs::Get()->TimeIncrement);
    // And from the menu, after another slot is clicked.
    const int y2 = c->TimeToPixel(slot + 60, 1) - view.GetYOffset() + 5;
    CAgendaView::ForgetLastClick();
    ClickAt(view.GetDrawingArea(), x, y2);
    Flush();
    Command(NEWEVENT);
    EXPECT_EQ(w.GetLastNewEntry().start, slot + 60);
    window->DoClose();
    window = nullptr;
    Flush();
  }
}

}  // namespace
}  // namespace gridtest
