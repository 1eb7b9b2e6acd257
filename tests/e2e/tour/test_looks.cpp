/* A new user's first hour on make run's screen, how things look: a spin
** that cannot be used shows greyed arrows, not a dark block; toggles
** without text show indicators of the labelled ones' size; the reply's
** chosen radio button is filled; the week's narrow boxes break a time at
** its dash, never inside its numbers; the day's task pane ends a cut task
** in "..."; the import's question shows whole, under its kind's title; New
** Task's Access Level shows inside its page; the task window's title has one
** blank before its zone. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/london_slot.h"

#include <map>

namespace {

using e2e::Dark;
using e2e::Geometry;
using e2e::Shot;

constexpr const char *kDialogFont = "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1";
constexpr const char *kEventFont = "-*-helvetica-medium-r-*-*-*-100-*-*-*-*-iso8859-*";

class Looks : public e2e::FirstHourFixture {
protected:
  Looks() { screen = "1280x1024x24"; }   // make run's
  /* The side of a toggle's indicator: the first run of columns, inside its
  ** highlight, that holds anything but the toggle's background. */
  int IndicatorSide(const Geometry &toggle)
  {
    Geometry inner = toggle;
    inner.x += 2, inner.y += 2, inner.width -= 4, inner.height -= 4;
    const std::vector<unsigned long> p = Pixels(inner);
    if (p.empty()) return 0;
    std::map<unsigned long, int> count;
    for (unsigned long c : p) count[c]++;
    unsigned long background = p[0];
    for (const auto &c : count)
      if (c.second > count[background]) background = c.first;
    int left = -1, right = -1, top = inner.height, bottom = -1;
    for (int x = 0; x < inner.width; x++) {
      bool any = false;
      for (int y = 0; y < inner.height; y++)
        if (p[(size_t)(y * inner.width + x)] != background) {
          any = true;
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
      if (any) right = x, left = left < 0 ? x : left;
      if (!any && left >= 0) break;
    }
    return left < 0 ? 0 : std::max(right - left + 1, bottom - top + 1);
  }
  /* The share of the area's pixels that are dark, and how many differ from
  ** its corner's colour (the arrows drawn at all). */
  void Ink(const Geometry &g, double &dark, int &drawn)
  {
    const std::vector<unsigned long> p = Pixels(g);
    int n = 0;
    drawn = 0;
    for (unsigned long c : p) n += Dark(c), drawn += c != p[0];
    dark = p.empty() ? 1 : (double)n / (double)p.size();
  }
  /* A spin that cannot be used: greyed arrows, few dark pixels. */
  void ExpectGreyedSpin(Window shell, const std::string &control)
  {
    SCOPED_TRACE(control);
    const Geometry spin = WaitMapped(shell, "scrollBar", control);
    ASSERT_TRUE(spin.mapped) << "no spin";
    double dark = 1;
    int drawn = 0;
    Ink(spin, dark, drawn);
    EXPECT_LT(dark, 0.15) << "a dark block";
    EXPECT_GT(drawn, 20) << "no arrows";
  }
  /* The number of lines greedy wrapping at blanks gives the text in the
  ** font at that width. */
  int Lines(const char *fontName, const std::string &text, int width)
  {
    XFontStruct *font = XLoadQueryFont(dpy, fontName);
    if (!font) return 0;
    int lines = 1, x = 0;
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find(' ', at);
      end = end == std::string::npos ? text.size() : end + 1;
      std::string word = text.substr(at, end - at), ink = word;
      while (!ink.empty() && ink.back() == ' ') ink.pop_back();
      if (x > 0 && x + XTextWidth(font, ink.c_str(), (int)ink.size()) > width) lines++, x = 0;
      x += XTextWidth(font, word.c_str(), (int)word.size());
      at = end;
    }
    XFreeFont(dpy, font);
    return lines;
  }
  /* File > Export Data..., the chooser's OK: the export dialog, settled. */
  bool ShowExport()
  {
    if (!FromMenu(main, "File", "", "cmd_exportData") || !ClickWidget(main, "btn_Ok", "Export")) return false;
    if (!WaitMapped(main, "btn_ok", "CExport").mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    return true;
  }
};

TEST_F(Looks, SpinsThatCannotBeUsedAreGreyedAndTogglesWithoutTextReadable)
{
  SignIn();
  if (HasFatalFailure()) return;
  // the export over the whole agenda: its period's spins unused
  ASSERT_TRUE(ShowExport()) << "no export dialog";
  Shot(dpy, "tour_looks_export");
  ExpectGreyedSpin(main, "fromDateCtrl");
  ExpectGreyedSpin(main, "toDateCtrl");
  const int labelled = IndicatorSide(WaitMapped(main, "btn_Events", "CExport"));
  EXPECT_GE(labelled, 9) << "no indicator beside Events";
  for (const char *radio : {"btn_AllEntries", "btn_DateRange", "btn_Relative"}) {
    SCOPED_TRACE(radio);
    EXPECT_GE(IndicatorSide(WaitMapped(main, radio, "CExport")), labelled - 1) << "smaller than Events'";
  }
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CExport"));
  ASSERT_TRUE(Gone(main, "btn_cancel", "CExport"));

  // an entry's Personal tab: dates not set, their spins unused
  const Window company = CompanyBook();
  ASSERT_NE(company, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(ClickAnna(company)) << "no entry list";
  ASSERT_TRUE(FromMenu(company, "File", "", "cmd_editSelection")) << "no Edit Selection";
  const Geometry tabs = WaitMapped(company, "tabStack", "CAddBookEntryDlg");
  ASSERT_TRUE(tabs.mapped) << "no entry dialog";
  hvtest::WaitUntilSettled(dpy, company);
  ClickAt(tabs.x + 150, tabs.y + 13);   // Personal, third of the row
  ASSERT_TRUE(WaitMapped(company, "btn_extraDate1", "CAddBookEntryDlg").mapped) << "no Personal tab";
  hvtest::WaitUntilSettled(dpy, company);
  Shot(dpy, "tour_looks_personal");
  for (const char *date : {"date_birthday", "date_extra1", "date_extra2"})
    ExpectGreyedSpin(company, std::string("CAddBookEntryDlg.tabStack.tab_personal.frame_importantDates.form_importantDates.") +
                                  date);
  const int birthday = IndicatorSide(WaitMapped(company, "btn_birthday", "CAddBookEntryDlg"));
  EXPECT_GE(birthday, 9) << "no indicator beside Birthday";
  for (const char *custom : {"btn_extraDate1", "btn_extraDate2"}) {
    SCOPED_TRACE(custom);
    EXPECT_GE(IndicatorSide(WaitMapped(company, custom, "CAddBookEntryDlg")), birthday - 1) << "smaller than Birthday's";
  }
  ASSERT_TRUE(ClickWidget(company, "btn_cancel", "CAddBookEntryDlg"));
  ASSERT_TRUE(Gone(company, "btn_cancel", "CAddBookEntryDlg"));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(Looks, NewTaskGreysItsUnsetDatesSpinAndShowsItsAccessLevelWhole)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window task = ToolBarWindow("NewTask", "New Task");
  ASSERT_NE(task, 0u) << "no New Task window";
  Shot(dpy, "tour_looks_new_task");
  ExpectGreyedSpin(task, "date_completed");   // no completion date
  const Geometry page = WaitMapped(task, "tab_general", "CTaskDialog");
  const Geometry arrow = WaitMapped(task, "arrow", "combo_accessLevel");
  ASSERT_TRUE(page.mapped && arrow.mapped) << "no Access Level";
  EXPECT_LE(arrow.x + arrow.width, page.x + page.width) << "Access Level's arrow is cut by its page";
  ASSERT_TRUE(ClickWidget(task, "btn_cancel", "CTaskDialog"));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(Looks, TheTaskWindowsTitleHasOneBlankAndTheDaysTaskPaneEndsACutTaskInDots)
{
  SignIn();
  if (HasFatalFailure()) return;
  // the tool bar's Tasks, the user's own
  ASSERT_TRUE(ClickWidget(main, "Task", "MainToolbar"));
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "COpenAgenda")) << "no choice of whose tasks";
  Window tasks = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (e2e::Title(dpy, w).rfind("Tasks for ", 0) == 0) tasks = w;
    return tasks != 0;
  }, 30)) << "no task window: " << hvtest::TopLevelTitles(dpy);
  const std::string title = e2e::Title(dpy, tasks);
  EXPECT_EQ(title.find("  "), std::string::npos) << "\"" << title << "\"";
  EXPECT_NE(title.find("Demo - "), std::string::npos) << "\"" << title << "\"";

  // the day view's task pane, narrower than "Write the release notes"
  XRaiseWindow(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "DayView", "MainToolbar"));
  const Geometry pane = WaitMapped(main, "TaskTree", "CDayFrame");
  ASSERT_TRUE(pane.mapped) << "no task pane";
  std::vector<std::vector<unsigned long>> bands;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (bands = Bands(pane)).size() >= 3; }, 30)) << "no tasks in the pane";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_looks_task_pane");
  bands = Bands(pane);
  const int width = pane.width - 6;   // as Bands reads it, inside 3 pixels
  // "(50%) Check Bob's expenses" is cut (and "Write the release notes", its
  // dots at the pane's edge)
  int dotted = 0;
  for (const std::vector<unsigned long> &row : bands)
    dotted += e2e::EndsInDots(e2e::InkRuns(row, width), (int)(row.size() / (size_t)width));
  EXPECT_GE(dotted, 1) << "the cut tasks do not end in \"...\"";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(Looks, TheReplysChosenRadioButtonIsFilled)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window intray = OpenInTray();
  ASSERT_NE(intray, 0u) << "no in-tray";
  const Geometry tree = WaitMapped(intray, "IntrayTree");
  ASSERT_TRUE(tree.mapped);
  // the first waiting invitation, Budget check (under the user and New Entries)
  XTestFakeMotionEvent(dpy, -1, tree.x + 200, tree.y + 45, 0);
  for (int i = 0; i < 2; i++) {
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
  }
  XSync(dpy, False);
  Window reply = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (reply = hvtest::FindTopLevel(dpy, "RE: Budget check")) != 0; }, 30))
      << "no reply window: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, reply);
  ASSERT_TRUE(ClickWidget(reply, "btn_attend")) << "no I will attend";
  hvtest::WaitUntilSettled(dpy, reply);
  Shot(dpy, "tour_looks_reply");
  auto centre = [&](const char *name) {
    Geometry g = WaitMapped(reply, name);
    const int side = IndicatorSide(g);
    // the indicator's middle, right of the highlight
    Geometry middle;
    middle.x = g.x + 2 + side / 2 - 1, middle.y = g.y + g.height / 2 - 1, middle.width = 3, middle.height = 3;
    int dark = 0;
    for (unsigned long c : Pixels(middle)) dark += Dark(c);
    return dark;
  };
  EXPECT_GE(centre("btn_attend"), 5) << "the chosen radio button is not filled";
  EXPECT_EQ(centre("btn_notAttend"), 0) << "the other one looks chosen";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(Looks, TheImportsSemicolonQuestionShowsWholeUnderItsKindsTitle)
{
  SignIn();
  if (HasFatalFailure()) return;
  // a file name whose question the alert's message, at its own 324 pixels,
  // counts a line shorter than at the 318 it is given (its margins 5 each)
  const e2e::TypedDir files("/tmp/hvlooks");
  std::string path;
  const std::string head = "Each record of the file ",
                    tail = " holds one field, and semicolons separate its parts.  Read the file with semicolons as "
                           "separators?";
  for (int n = 1; n < 120 && path.empty(); n++) {
    const std::string p = files.path + "/" + std::string((size_t)n, 'a') + ".csv";
    if (Lines(kDialogFont, head + p + tail, 314) < Lines(kDialogFont, head + p + tail, 308)) path = p;
  }
  ASSERT_FALSE(path.empty()) << "no file name wraps so";
  std::ofstream(path) << "Last Name;First Name;Company\nMuller;Hans;Acme\nONeil;Sean;Beta\n";
  const Window company = OpenBook(0, "Harvelin Company");
  ASSERT_NE(company, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(company, "File", "", "cmd_importData")) << "no Import Data";
  const Geometry grid = WaitMapped(company, "grid", "Import");
  ASSERT_TRUE(grid.mapped) << "no transfer chooser";
  hvtest::WaitUntilSettled(dpy, company);
  ClickAt(grid.x + grid.width / 2, grid.y + 10 + 20 * 1);   // comma delimited, as the user takes it
  hvtest::WaitUntilSettled(dpy, company);
  ASSERT_TRUE(ClickWidget(company, "btn_Ok", "Import"));
  ASSERT_TRUE(TypeFileName(company, path)) << "no file selection dialog";
  Window question = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (question = hvtest::FindAlertShell(dpy)) != 0; }, 30))
      << "no question: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, question);
  Shot(dpy, "tour_looks_semicolon_question");
  EXPECT_EQ(e2e::Title(dpy, question), "Question");
  const Geometry message = WaitMapped(question, "data_message", "CAlert");
  ASSERT_TRUE(message.mapped);
  EXPECT_TRUE(Shows(message, kDialogFont, "separators?")) << "the question is cut";
  ASSERT_TRUE(ClickWidget(question, "btn2", "CAlert"));   // No
  ASSERT_TRUE(ClickWidget(company, "btn_cancel", "CImport"));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(Looks, TheWeeksNarrowBoxesBreakATimeAfterItsDashNeverInsideIt)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(TwentyFourHourClock()) << "no 24-hour clock from General Preferences";
  hvtest::WaitUntilSettled(dpy, main);
  // three meetings side by side two days on (or on the next Monday: the
  // week view shows Monday to Friday), in the night (the week's grid starts
  // at its first entry): boxes a third of the day wide
  const Geometry day = DayViewDaysOn(e2e::WeekdayDaysOn(2));
  ASSERT_TRUE(day.mapped) << "no day view";
  for (const char *title : {"a", "b", "c"}) {
    SCOPED_TRACE(title);
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    const Window event = NewMeetingOnTopRow(day);
    ASSERT_NE(event, 0u) << "no event window";
    ASSERT_TRUE(TypeTime(event, "time_start", "00:30")) << "no start time";
    ASSERT_TRUE(TypeTime(event, "time_end", "01:45")) << "no end time";
    hvtest::WaitUntilSettled(dpy, event);
    ASSERT_TRUE(SendMeeting(event, title)) << "the meeting was not sent";
    ASSERT_NE(ServerStart(title), 0u) << "the meeting is not on the server";
  }
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewWeek"));
  const Geometry week = WaitMapped(main, "drawing_a", "CWeekView");
  ASSERT_TRUE(week.mapped) << "no week view";
  bool whole = false;
  hvtest::WaitFor([&] { return whole = Shows(week, kEventFont, "01:45"); }, 20);
  Shot(dpy, "tour_looks_week_times");
  EXPECT_FALSE(Shows(week, kEventFont, "00:30-01:45")) << "the boxes are wide enough for the whole time";
  EXPECT_TRUE(whole) << "no box shows 01:45 whole: the time broke inside a number";
  EXPECT_TRUE(Shows(week, kEventFont, "00:30-")) << "no box shows 00:30 whole, its dash after it";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
