/* A day at the office on the demo node, each step a test of its own (each
** signs its users in on a fresh node): demo's preferences reach his agenda
** and his event window; his week exported is read by libical's vCalendar
** reader and imported by alice through the review; his agenda downloaded,
** worked on off line after an off-line sign-in and uploaded over a change
** made on the server meanwhile. Driven only through the X server (XTest,
** windows by title, widgets by name through Editres); state read back from
** the widgets, the screen and the server. */
// The server's records before the X headers, which define Status.
#include "e2e/server_agenda.h"

#include "e2e/demo_node_fixture.h"
#include "e2e/london_slot.h"

#include "exchange/export/ical_reader.h"

#include <X11/keysym.h>
#include <string.h>
#include <time.h>

#include <map>
#include <set>

namespace office_day_tests {

using e2e::Agenda;
using e2e::ReadAgenda;
using e2e::SeedText;
using e2e::Shot;
using e2e::Title;

/* The day that many days from today in demo's zone (London), as the short
** date of that order. */
std::string Day(int days, const char *format)
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t now = time(nullptr);
  struct tm t;
  localtime_r(&now, &t);
  t.tm_mday += days;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  const time_t then = mktime(&t);
  localtime_r(&then, &t);
  char text[32];
  strftime(text, sizeof text, format, &t);
  return text;
}

/* The day that many days from today at the local hour in London, as UTC
** minutes from 1991 (the server's instants). */
U32 DayAt(int days, int hour)
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t now = time(nullptr);
  struct tm t;
  localtime_r(&now, &t);
  t.tm_mday += days;
  t.tm_hour = hour;
  t.tm_min = t.tm_sec = 0;
  t.tm_isdst = -1;
  return static_cast<U32>((mktime(&t) - 662688000) / 60);
}

/* The instance's place changed on the server by the user, through a
** session of the test's own. */
ERRCODE ChangeLocation(const hvtest::CalServerNode &server, U16 item, const char *password,
                       OVIAPI_EventInstance instance, const char *location)
{
  BaseAccess *ba = nullptr;
  U16 node = 12;
  ERRCODE rc = SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr);
  if (rc != 0) return rc;
  OVIAPI_xItemId who = {item, 12};
  rc = SchedBaseOpenForItem(ba, &who, password, 0);
  if (rc == 0) {
    strncpy(instance.Location, location, sizeof instance.Location - 1);
    rc = EvInstWrite(ba, 0, &instance);
  }
  SchedBaseClose(&ba);
  return rc;
}

class OfficeDay : public e2e::DemoNodeFixture {
protected:
  e2e::TypedDir typed{"/tmp/hvofficeday"};
  hvtest::HvcalChild aliceChild;
  Window alice = 0;
  Window event = 0;

  /* A double click on the grid's top row opens the event window of a new
  ** meeting: the picture of its date field. */
  std::vector<unsigned long> NewMeetingDate(const e2e::Geometry &grid, const std::vector<int> &rows)
  {
    XTestFakeMotionEvent(dpy, -1, grid.x + 300, grid.y + (rows[0] + rows[1]) / 2, 0);
    for (int i = 0; i < 2; i++) {
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XTestFakeButtonEvent(dpy, 1, False, 0);
    }
    XSync(dpy, False);
    event = 0;
    if (!hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, "New Meeting")) != 0; }, 30)) return {};
    hvtest::WaitUntilSettled(dpy, event);
    const e2e::Geometry date = WaitMapped(event, "edit_date", "date");
    if (!date.mapped) return {};
    usleep(300000);
    return Pixels(date);
  }

  /* A new meeting from a double click at y in the day grid: the title
  ** typed over "Untitled", alice added by name when asked, Send (and no
  ** mail to the attendees); true once the event window is gone. */
  bool NewMeetingAt(const e2e::Geometry &grid, int y, const char *title, bool withAlice)
  {
    XTestFakeMotionEvent(dpy, -1, grid.x + 300, y, 0);
    for (int i = 0; i < 2; i++) {
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XTestFakeButtonEvent(dpy, 1, False, 0);
    }
    XSync(dpy, False);
    Window w = 0;
    if (!hvtest::WaitFor([&] { return (w = hvtest::FindTopLevel(dpy, "New Meeting")) != 0; }, 30)) return false;
    hvtest::WaitUntilSettled(dpy, w);
    const e2e::Geometry field = WaitMapped(w, "edit_title", "CEventWindow");
    if (!field.mapped) return false;
    ClickAt(field.x + 20, field.y + field.height / 2);
    Key(XK_End);
    for (int i = 0; i < 20; i++) Key(XK_BackSpace);
    hvtest::TypeKeys(dpy, title);
    if (withAlice) {
      if (!TypeInto(w, "nc_edit_name", "tab_attendee", "alice")) return false;
      Key(XK_Return);
      hvtest::WaitUntilSettled(dpy, w);
    }
    return Send(w);
  }
  /* Whether an entry is drawn at y of the grid: not the empty grid's white. */
  bool DrawnAt(const e2e::Geometry &grid, int y)
  {
    const std::vector<unsigned long> p = Strip(grid.x + 300, y, 1);
    return !p.empty() && p[0] != 0xFFFFFF;
  }
  /* The agenda window tall enough that its day grid shows the afternoon. */
  void TallMain()
  {
    XWindowAttributes at;
    if (!XGetWindowAttributes(dpy, main, &at)) return;
    XMoveResizeWindow(dpy, main, 0, 0, at.width, 980);
    XSync(dpy, False);
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* Edit > Preferences > General..., the Date and Time tab, the short
  ** date's order chosen, OK; true once the dialog is gone. */
  bool ChooseDateOrder(const char *order, const char *shot)
  {
    if (!ChooseFromMenu(main, "Edit", "Preferences", "cmd_generalPrefs")) return false;
    const e2e::Geometry tabs = WaitMapped(main, "tabstack", "CGenPrefs");
    if (!tabs.mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    // the second tab, "Date and Time", right of "Name"
    ClickAt(tabs.x + 150, tabs.y + 12);
    hvtest::WaitUntilSettled(dpy, main);
    if (!ClickWidget(main, order, "CGenPrefs")) return false;
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, shot);
    if (!ClickWidget(main, "btn_ok", "CGenPrefs")) return false;
    return Gone(main, "btn_ok", "CGenPrefs");
  }
  /* Edit > Preferences > Agenda..., the hour of the day's start typed over,
  ** OK; true once the dialog is gone. */
  bool ChooseDayStart(const char *hour, const char *shot)
  {
    if (!ChooseFromMenu(main, "Edit", "Preferences", "cmd_agendaPrefs")) return false;
    const e2e::Geometry start = WaitMapped(main, "edit_time", "tc_startTime");
    if (!start.mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(start.x + start.width / 2, start.y + start.height / 2);
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(start.x + 10, start.y + start.height / 2);
    hvtest::TypeKeys(dpy, hour);
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, shot);
    if (!ClickWidget(main, "btn_ok", "Agenda Preferences")) return false;
    return Gone(main, "btn_ok", "Agenda Preferences");
  }
};

TEST_F(OfficeDay, DayFirstDatesAndASevenOClockStartReachTheAgendaAndTheEventWindow)
{
  SignIn();
  if (HasFatalFailure()) return;
  // two days on, or three when that day's number is its month's (1 January
  // reads the same in either order)
  const int on = Day(2, "%d") == Day(2, "%m") ? 3 : 2;
  const e2e::Geometry grid = DayViewDaysOn(on);
  ASSERT_TRUE(grid.mapped) << "no day view";
  // the day the view shows, also when the test runs past midnight
  const U32 earlyStart = DayAt(on, 7);
  // half hours from 08:00 at the top, the day's date month first
  const std::vector<int> before = RowLines(grid);
  ASSERT_GE(before.size(), 6u);
  ASSERT_GT(before[1] - before[0], 8);
  const std::vector<unsigned long> eight = Label(grid, before[0], before[1]);
  EXPECT_NE(Title(dpy, main).find(Day(on, "%m-%d-%y")), std::string::npos) << Title(dpy, main);
  const std::vector<unsigned long> monthFirst = NewMeetingDate(grid, before);
  ASSERT_FALSE(monthFirst.empty()) << "no event window";
  ASSERT_TRUE(ChooseFromMenu(event, "File", "", "cmd_closeWindow"));
  // not to be scheduled: No
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return ClickIfShown(event, "btn2", "CAlert") || ClickIfShown(main, "btn2", "CAlert");
  }, 20)) << "no question before the close";
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "New Meeting") == 0; }, 20))
      << (Shot(dpy, "e2e_office_event_stayed"), "the event window stayed");

  ASSERT_TRUE(ChooseDateOrder("sl_short_dmy", "e2e_office_general_prefs")) << "the general preferences refused";
  ASSERT_TRUE(ChooseDayStart("07", "e2e_office_agenda_prefs")) << "the agenda preferences refused";

  // the title reads the day day first; 8:00's label stands two rows lower
  EXPECT_TRUE(hvtest::WaitFor([&] { return Title(dpy, main).find(Day(on, "%d-%m-%y")) != std::string::npos; }, 20))
      << Title(dpy, main);
  std::vector<int> after;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    after = RowLines(grid);
    return after.size() >= 6 && Label(grid, after[2], after[3]) == eight;
  }, 20)) << (Shot(dpy, "e2e_office_not_seven"), "no 8:00 two rows below the top");
  EXPECT_NE(Label(grid, after[0], after[1]), eight);
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_office_day_at_seven");

  // a new meeting from a double click on the top row: its date drawn in
  // the other order, and kept at 07:00 of that day
  const std::vector<unsigned long> dayFirst = NewMeetingDate(grid, after);
  ASSERT_FALSE(dayFirst.empty()) << "no event window";
  EXPECT_NE(dayFirst, monthFirst) << "the event window's date is drawn as before";
  Shot(dpy, "e2e_office_event_window");
  const e2e::Geometry title = WaitMapped(event, "edit_title", "CEventWindow");
  ASSERT_TRUE(title.mapped);
  ClickAt(title.x + 20, title.y + title.height / 2);
  Key(XK_End);
  for (int i = 0; i < 20; i++) Key(XK_BackSpace);   // "Untitled" goes
  hvtest::TypeKeys(dpy, "early start");
  ASSERT_TRUE(ClickWidget(event, "Send", "CEventWindow"));
  std::multimap<std::string, U32> starts;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    ClickIfShown(main, "btn2", "CAlert") || ClickIfShown(event, "btn2", "CAlert");   // no mail
    starts = ReadAgenda(*server, 300, "demo").starts;
    return starts.count("early start") > 0;
  }, 30)) << "the meeting is not on the server";
  EXPECT_EQ(starts.find("early start")->second, earlyStart);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(OfficeDay, DemosWeekExportedIsReadByLibicalAndImportedByAliceThroughTheReview)
{
  // demo exported the week from today last time: the page opens on it
  SignInUser("demo", child, main, e2e::kExportWeekFromToday);
  if (HasFatalFailure()) return;
  const std::string file = typed.path + "/week.vcs";
  ExportWeek(main, file);
  if (HasFatalFailure()) return;

  // what libical reads is demo's agenda of the week on the server
  const icaltest::ReadCalendar read = icaltest::ReadVcs(SeedText(file));
  ASSERT_TRUE(read.ok) << read.error << "\n" << SeedText(file);
  std::multiset<std::string> exported;
  for (const icaltest::ReadEvent &e : read.events) exported.insert(e.summary);
  ASSERT_FALSE(exported.empty());
  EXPECT_EQ(exported.count("Call the printer vendor"), 1u);   // his own, due ten minutes after the seeding
  const time_t now = time(nullptr);
  for (const icaltest::ReadEvent &e : read.events) {
    EXPECT_GE(e.start, now - now % 86400 - 86400) << e.summary;
    EXPECT_LT(e.start, now + 8 * 86400) << e.summary;
  }

  // alice imports it: File > Import Data..., the file, the import dialog,
  // the review's Add All
  SignInUser("alice", aliceChild, alice);
  if (HasFatalFailure()) return;
  XMoveWindow(dpy, alice, 500, 0);
  XRaiseWindow(dpy, alice);
  hvtest::WaitUntilSettled(dpy, alice);
  const std::multiset<std::string> hersBefore = ReadAgenda(*server, 301, "alice").titles;
  ASSERT_TRUE(ChooseFromMenu(alice, "File", "", "cmd_importData")) << "no Import Data... in the File menu";
  ASSERT_TRUE(ClickWidget(alice, "btn_Ok", "Import")) << "no chooser";
  ASSERT_TRUE(TypeFileName(alice, file)) << "no file selection dialog";
  ASSERT_TRUE(ClickWidget(alice, "btn_ok", "CImport")) << "no import dialog";
  const e2e::Geometry all = WaitMapped(alice, "btn_addAll", "CImportVCalDialog");
  ASSERT_TRUE(all.mapped) << "no review";
  hvtest::WaitUntilSettled(dpy, alice);
  usleep(300000);
  Shot(dpy, "e2e_office_import_review");
  ClickAt(all.x + all.width / 2, all.y + all.height / 2);
  EXPECT_TRUE(Gone(alice, "btn_addAll", "CImportVCalDialog")) << "the review stayed";
  EXPECT_TRUE(Gone(alice, "btn_ok", "CImport")) << "the import dialog stayed";

  // every exported entry is in her agenda once more than before, but the
  // node's holiday (when the week reaches it): she attends it already, so
  // no entry of her own repeats it
  const std::string holiday = "Company holiday";
  const size_t made = exported.size() - exported.count(holiday);
  std::multiset<std::string> hers;
  EXPECT_TRUE(hvtest::WaitFor([&] {
    hers = ReadAgenda(*server, 301, "alice").titles;
    return hers.size() >= hersBefore.size() + made;
  }, 30)) << hers.size() << " entries, " << hersBefore.size() << " before";
  for (const std::string &t : exported) {
    if (t != holiday) {
      EXPECT_EQ(hers.count(t), hersBefore.count(t) + exported.count(t)) << t;
    }
  }
  EXPECT_EQ(hers.size(), hersBefore.size() + made);
  EXPECT_EQ(hers.count(holiday) + hers.count("(Holiday) " + holiday), 0u);
  ASSERT_TRUE(ChooseFromMenu(alice, "View", "", "cmd_viewWeek"));
  hvtest::WaitUntilSettled(dpy, alice);
  usleep(500000);
  Shot(dpy, "e2e_office_imported_week");
  ASSERT_FALSE(child.Exited()) << "demo's hvcal ended with status " << child.status;
  ASSERT_FALSE(aliceChild.Exited()) << "alice's hvcal ended with status " << aliceChild.status;
}

TEST_F(OfficeDay, OffLineWorkUploadedAfterTheConflictKeepsDemosVersionWithoutADuplicate)
{
  SignIn();
  if (HasFatalFailure()) return;
  TallMain();
  // tomorrow's day view: half hours from 08:00 (London), a meeting with
  // alice at 10:00 UTC (the seed keeps 10:00 to 12:00 UTC free for
  // everybody: in summer an hour later in London)
  const U32 at10 = e2e::LondonDayAtUtc(1, 10), at11 = e2e::LondonDayAtUtc(1, 11);
  const int row10 = e2e::InLondon(at10).row, row11 = e2e::InLondon(at11).row,
            row12 = e2e::InLondon(e2e::LondonDayAtUtc(1, 12)).row;
  e2e::Geometry grid = DayViewDaysOn(1);
  ASSERT_TRUE(grid.mapped) << "no day view";
  std::vector<int> rows = RowLines(grid);
  ASSERT_GE(rows.size(), static_cast<size_t>(row12 + 6));
  auto middle = [&](int row) { return grid.y + (rows[row] + rows[row + 1]) / 2; };
  ASSERT_TRUE(NewMeetingAt(grid, middle(row10), "review with alice", true)) << "the meeting was not made";
  ASSERT_TRUE(hvtest::WaitFor([&] { return ReadAgenda(*server, 300, "demo").titles.count("review with alice") == 1; },
                              30)) << "the meeting is not on the server";
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";

  // Go Off-line: no store yet, so the download is offered: Yes
  GoOffLineWithDownload(online, "e2e_office_download_offer");
  if (HasFatalFailure()) return;
  const std::vector<unsigned long> offline = Indicator();

  // signed in again off line: the server field's off-line entry
  ExitHvcal();
  if (HasFatalFailure()) return;
  SignInOffLine();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || Indicator() == offline; }, 60)) << "not off line";
  hvtest::WaitFor([&] { return ClickIfShown(main, "btn_clear", ""); }, 5);   // the reminder, if it rings again
  XRaiseWindow(dpy, main);
  TallMain();

  // off line: the meeting moved to 11:00 UTC
  grid = DayViewDaysOn(1);
  ASSERT_TRUE(grid.mapped);
  rows = RowLines(grid);
  ASSERT_GE(rows.size(), static_cast<size_t>(row12 + 6));
  ASSERT_TRUE(hvtest::WaitFor([&] { return DrawnAt(grid, middle(row10)); }, 20)) << "the meeting is not in the store";
  const int row = rows[1] - rows[0];
  ASSERT_TRUE(Drag(grid.x + 300, middle(row10), middle(row11), row)) << "no feedback of the move";
  // the move offers a message to the attendees: Cancel
  if (WaitMapped(main, "btn_cancel", "CMailMessage").mapped) ClickWidget(main, "btn_cancel", "CMailMessage");
  ASSERT_TRUE(hvtest::WaitFor([&] { return DrawnAt(grid, middle(row11)) && !DrawnAt(grid, middle(row10)); }, 20))
      << (Shot(dpy, "e2e_office_not_moved"), "the meeting did not move");
  hvtest::WaitUntilSettled(dpy, main);
  // and a meeting made off line, its subject typed, on the first empty row
  // from 12:00 UTC (a seeded lunch may stand there)
  int free = row12;
  while (free < row12 + 4 && DrawnAt(grid, middle(free))) free++;
  ASSERT_LT(free, row12 + 4) << "no empty row in the afternoon";
  ASSERT_TRUE(NewMeetingAt(grid, middle(free), "written off line", false)) << "no meeting made off line";
  ASSERT_TRUE(hvtest::WaitFor([&] { return DrawnAt(grid, middle(free)); }, 20)) << "the new meeting is not drawn";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_office_offline_day");
  Agenda onServer = ReadAgenda(*server, 300, "demo");
  EXPECT_EQ(onServer.titles.count("written off line"), 0u) << "off line wrote to the server";
  ASSERT_EQ(onServer.instances.count("review with alice"), 1u);
  EXPECT_EQ(onServer.starts.find("review with alice")->second, at10);

  // meanwhile the meeting's place changes on the server: alice may not
  // write demo's meeting, so it is changed through a session as demo
  const OVIAPI_EventInstance kept = onServer.instances.find("review with alice")->second;
  EXPECT_NE(ChangeLocation(*server, 301, "alice", kept, "room two"), 0u) << "alice wrote demo's meeting";
  ASSERT_EQ(ChangeLocation(*server, 300, "demo", kept, "room two"), 0u);

  // Go On-line: upload? Yes; the meeting changed on both sides: his version
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go On-line in the File menu";
  // hvcal's main windows are closed while it switches: the question's
  // shell is titled by its kind, the dialogs of the upload their own
  Window question = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return child.Exited() || (question = hvtest::FindAlertShell(dpy)) != 0;
  }, 60)) << "no upload question; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_NE(question, 0u);
  hvtest::WaitUntilSettled(dpy, question);
  Shot(dpy, "e2e_office_upload_question");
  ASSERT_TRUE(ClickWidget(question, "btn1", "CAlert")) << "no Yes in the question";
  auto shown = [&](const char *name, const char *under) -> Window {
    std::vector<Window> shells = hvtest::MainWindows(dpy);
    for (const char *title : {" ", "Upload Reconciliation", "Upload Conflict(s) Found..."})
      if (Window w = hvtest::FindTopLevel(dpy, title)) shells.push_back(w);
    for (Window w : shells)
      if (editres->GeometryOf(Find(w, name, under)).mapped) return w;
    return 0;
  };
  auto reconcile = [&] { return shown("btn_yes", "CUploadReconcile"); };
  int timeConflicts = 0;
  int asked = 0;
  hvtest::WaitFor([&] {
    if (child.Exited()) return true;
    const Agenda now = ReadAgenda(*server, 300, "demo");
    if (asked > 0 && now.starts.count("review with alice") == 1 &&
        now.starts.find("review with alice")->second == at11)
      return true;
    if (const Window w = reconcile()) {
      hvtest::WaitUntilSettled(dpy, w);
      if (asked == 0) Shot(dpy, "e2e_office_upload_conflict");
      if (ClickWidget(w, "btn_yes", "CUploadReconcile")) asked++;
      Gone(w, "btn_yes", "CUploadReconcile");
    }
    // a time check finding a conflict after the upload (none is expected)
    if (const Window w = shown("btn_ignoreConflicts", "CUploadConflict")) {
      if (timeConflicts == 0) Shot(dpy, "e2e_office_upload_time_conflict");
      if (ClickWidget(w, "btn_ignoreConflicts", "CUploadConflict")) timeConflicts++;
      Gone(w, "btn_ignoreConflicts", "CUploadConflict");
    }
    return false;
  }, 120);
  // and the program comes back on line with its windows
  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (const Window w = shown("btn_ignoreConflicts", "CUploadConflict")) {
      ClickWidget(w, "btn_ignoreConflicts", "CUploadConflict");
      timeConflicts++;
      Gone(w, "btn_ignoreConflicts", "CUploadConflict");
    }
    return child.Exited() || (FindMainNow() && Indicator() == online);
  }, 60)) << (Shot(dpy, "e2e_office_not_online"), hvtest::TopLevelTitles(dpy));
  EXPECT_EQ(timeConflicts, 0) << "the moved meeting listed against its own server copy";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  EXPECT_EQ(asked, 1) << "the change on both sides";
  const Agenda after = ReadAgenda(*server, 300, "demo");
  EXPECT_EQ(after.titles.count("review with alice"), 1u) << "a duplicate of the moved meeting";
  EXPECT_EQ(after.titles.count("written off line"), 1u) << "the meeting made off line, by its subject";
  ASSERT_EQ(after.starts.count("review with alice"), 1u);
  EXPECT_EQ(after.starts.find("review with alice")->second, at11);
  // his version is his move: the place, changed only on the server, stays
  EXPECT_STREQ(after.instances.find("review with alice")->second.Location, "room two");
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_office_uploaded");
}

}  // namespace office_day_tests
