/* A new user's first hour, without a window manager and under twm: the
** questions and alerts open over the window they belong to, and the Print
** dialog over the agenda window at every opening, wherever the user left
** that window; a date field's warning over its window, and the question
** of going off line, asked while the windows are closed for the switch,
** where they were or in the screen's middle. */
#include "e2e/london_slot.h"
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <cstdlib>

namespace {

using e2e::Geometry;
using e2e::Shot;

class DialogPlaces : public e2e::FirstHourFixture {
protected:
  /* The window's place on the screen (its own, not a frame's). */
  Geometry PlaceOf(Window w)
  {
    Geometry g;
    XWindowAttributes at = {};
    Window under = 0;
    if (!XGetWindowAttributes(dpy, w, &at)) return g;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &g.x, &g.y, &under);
    g.ok = true, g.mapped = at.map_state == IsViewable, g.width = at.width, g.height = at.height;
    return g;
  }
  /* The dialog centred over its window, as Motif places a dialog over its
  ** parent: the centres a quarter of the window's size apart at most. */
  void ExpectOver(const Geometry &dialog, Window owner, const std::string &what)
  {
    const Geometry o = PlaceOf(owner);
    const int cx = dialog.x + dialog.width / 2, cy = dialog.y + dialog.height / 2;
    EXPECT_TRUE(dialog.mapped && std::abs(cx - (o.x + o.width / 2)) <= o.width / 4 &&
                std::abs(cy - (o.y + o.height / 2)) <= o.height / 4)
        << what << " opened at " << dialog.x << "," << dialog.y << " " << dialog.width << "x" << dialog.height
        << ", its window at " << o.x << "," << o.y << " " << o.width << "x" << o.height;
  }
  /* The dialog centred over its window: the centres a tenth of the
  ** window's size apart at most (a dialog placed over a part of the
  ** window, as Motif places one over its parent widget, stands further
  ** off). */
  void ExpectCentredOver(const Geometry &dialog, const Geometry &o, const std::string &what)
  {
    const int cx = dialog.x + dialog.width / 2, cy = dialog.y + dialog.height / 2;
    EXPECT_TRUE(dialog.mapped && std::abs(cx - (o.x + o.width / 2)) <= o.width / 10 &&
                std::abs(cy - (o.y + o.height / 2)) <= o.height / 10)
        << what << " opened at " << dialog.x << "," << dialog.y << " " << dialog.width << "x" << dialog.height
        << ", its window at " << o.x << "," << o.y << " " << o.width << "x" << o.height;
  }
  /* The agenda window moved away from the screen's corner, as a user
  ** leaves it. */
  void MoveMain(int x, int y)
  {
    XMoveWindow(dpy, main, x, y);
    XSync(dpy, False);
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* The pointer rests off hvcal's windows and the keyboard focus is on the
  ** root window, as it falls without a window manager once the window
  ** that had it is gone: no window of hvcal is told it has the focus
  ** before the next command. */
  void FocusOffHvcal()
  {
    XTestFakeMotionEvent(dpy, -1, 4, DisplayHeight(dpy, DefaultScreen(dpy)) - 4, 0);
    XSetInputFocus(dpy, DefaultRootWindow(dpy), RevertToPointerRoot, CurrentTime);
    XSync(dpy, False);
  }
  /* The alert shown now, settled; 0 when none comes. */
  Window WaitAlert()
  {
    Window alert = 0;
    hvtest::WaitFor([&] { return (alert = hvtest::FindAlertShell(dpy)) != 0 && PlaceOf(alert).mapped; }, 30);
    if (alert) hvtest::WaitUntilSettled(dpy, alert);
    return alert;
  }
  /* Delete on demo's daily note and its question, answered No; the tool
  ** bar's Print three times, each closed with Cancel and the
  ** window moved; File > Export... and its error of a folder that does not
  ** exist; File > Download for Off-line Work... and its question, answered
  ** No. */
  void DialogsOverTheirWindows(const char *shot);
  /* A new meeting's window at the screen's left edge, a date of no such
  ** day typed whole into its date: the warning, over the event window. */
  void DateWarningOverItsWindow(const char *shot);
  /* The agenda window moved, File > Go Off-line with a store of the
  ** address books only: the question whether to download, answered No,
  ** over where the windows were or centred on the screen. */
  void OffLineQuestionOverWhereTheWindowsWere(const char *shot);
};

void DialogPlaces::DateWarningOverItsWindow(const char *shot)
{
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no new meeting's window: " << hvtest::TopLevelTitles(dpy);
  XMoveWindow(dpy, event, 0, 200);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, event);
  ASSERT_TRUE(hvtest::WaitFor([&] { return PlaceOf(event).x < 40; }, 20)) << "the event window stayed right";
  const Geometry date = WaitMapped(event, "edit_date", "date");
  ASSERT_TRUE(date.mapped) << "no date in the event window";
  ClickAt(date.x + 8, date.y + date.height / 2);
  hvtest::WaitUntilSettled(dpy, event);
  hvtest::TypeKeys(dpy, "02-30-2031");
  const Window warning = WaitAlert();
  ASSERT_NE(warning, 0u) << (Shot(dpy, (std::string(shot) + "_none").c_str()), "no warning of the date: ")
                         << hvtest::TopLevelTitles(dpy);
  Shot(dpy, shot);
  ExpectCentredOver(PlaceOf(warning), PlaceOf(event), "the date's warning");
  ASSERT_TRUE(ClickWidget(warning, "btn1", "CAlert"));   // OK
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindAlertShell(dpy) == 0; }, 20)) << "the warning stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

void DialogPlaces::OffLineQuestionOverWhereTheWindowsWere(const char *shot)
{
  MoveMain(560, 260);
  const Geometry was = PlaceOf(main);
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go Off-line in the File menu";
  const Window question = WaitAlert();
  ASSERT_NE(question, 0u) << "no question before going off line: " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, shot);
  Geometry screen;
  screen.width = DisplayWidth(dpy, DefaultScreen(dpy)), screen.height = DisplayHeight(dpy, DefaultScreen(dpy));
  const Geometry q = PlaceOf(question);
  const int cx = q.x + q.width / 2, cy = q.y + q.height / 2;
  const bool overWindows = std::abs(cx - (was.x + was.width / 2)) <= was.width / 4 &&
                           std::abs(cy - (was.y + was.height / 2)) <= was.height / 4;
  if (!overWindows) ExpectCentredOver(q, screen, "the question, not over where the windows were,");
  ASSERT_TRUE(ClickWidget(question, "btn2", "CAlert"));   // No
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || FindMainNow(); }, 60))
      << "no agenda window again: " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

void DialogPlaces::DialogsOverTheirWindows(const char *shot)
{
  MoveMain(560, 260);
  // the day of demo's daily note, the seeding week's Wednesday (from its
  // Monday, the date's weekday counted as e2e::LondonDate counts it)
  ASSERT_TRUE(StepDays(main, 2 - (int)((e2e::LondonDate(seeded) + 3) % 7)));
  FocusOffHvcal();
  // the daily note chosen in the notes strip, the Delete key: its question
  const Geometry notes = WaitMapped(main, "grid", "CNoteView");
  ASSERT_TRUE(notes.mapped) << "no notes strip";
  ClickAt(notes.x + notes.width / 3, notes.y + 8);
  hvtest::WaitUntilSettled(dpy, main);
  Key(XK_Delete);
  const Window question = WaitAlert();
  ASSERT_NE(question, 0u) << "no question before the note is deleted: " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, (std::string(shot) + "_delete_question").c_str());
  ExpectOver(PlaceOf(question), main, "the note's question");
  ASSERT_TRUE(ClickWidget(question, "btn2", "CAlert"));   // No
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindAlertShell(dpy) == 0; }, 20)) << "the question stayed";
  FocusOffHvcal();

  for (int opening = 1; opening <= 3; opening++) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    ASSERT_TRUE(ClickWidget(main, "Print", "MainToolbar")) << "no Print in the tool bar";
    const Geometry print = WaitMapped(main, "CAgendaPrint");
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, (std::string(shot) + "_print" + std::to_string(opening)).c_str());
    ExpectOver(editres->GeometryOf(Find(main, "CAgendaPrint")), main, "the Print dialog");
    ASSERT_TRUE(print.mapped) << "no print dialog";
    ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CAgendaPrint"));
    ASSERT_TRUE(Gone(main, "btn_cancel", "CAgendaPrint")) << "the print dialog stayed";
    // the user moves the window between the openings
    MoveMain(560 - 120 * (opening % 2), 260 + 60 * opening);
    FocusOffHvcal();
  }

  // File > Export... to a folder that does not exist: the error comes once
  // the file selection dialog is gone
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_exportData")) << "no Export... in the File menu";
  ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Export")) << "no chooser";
  ASSERT_TRUE(hvtest::WaitFor([&] { return editres->GeometryOf(Find(main, "grid", "participantForm")).mapped; }, 20));
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CExport")) << "no export dialog";
  ASSERT_TRUE(TypeFileName(main, "/tmp/hvnofolder/week.vcs")) << "no file selection dialog";
  const Window error = WaitAlert();
  ASSERT_NE(error, 0u) << "no error of the folder: " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, (std::string(shot) + "_error").c_str());
  ExpectOver(PlaceOf(error), main, "the export's error");
  ASSERT_TRUE(ClickWidget(error, "btn1", "CAlert"));   // OK
  // Escape in the file selection dialog's selection: its Cancel
  ASSERT_TRUE(ClickWidget(main, "Text", "CFileSelectDialog")) << "no file selection dialog again";
  Key(XK_Escape);
  ASSERT_TRUE(Gone(main, "Text", "CFileSelectDialog")) << "the file selection dialog stayed";
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CExport"));
  ASSERT_TRUE(Gone(main, "btn_cancel", "CExport")) << "the export dialog stayed";
  FocusOffHvcal();

  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_downloadDatabase")) << "no Download in the File menu";
  const Window download = WaitAlert();
  ASSERT_NE(download, 0u) << "no question before the download: " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, (std::string(shot) + "_question").c_str());
  ExpectOver(PlaceOf(download), main, "the download's question");
  ASSERT_TRUE(ClickWidget(download, "btn2", "CAlert"));   // No
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindAlertShell(dpy) == 0; }, 20)) << "the question stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(DialogPlaces, AlertsAndThePrintDialogOpenOverTheirWindow)
{
  SignIn();
  if (HasFatalFailure()) return;
  DialogsOverTheirWindows("tour_places_nowm");
}

TEST_F(DialogPlaces, ADateFieldsWarningOpensOverItsWindow)
{
  SignIn();
  if (HasFatalFailure()) return;
  DateWarningOverItsWindow("tour_places_nowm_date_warning");
}

TEST_F(DialogPlaces, TheOffLineQuestionOpensWhereTheWindowsWere)
{
  SignIn();
  if (HasFatalFailure()) return;
  OffLineQuestionOverWhereTheWindowsWere("tour_places_nowm_offline_question");
}

class DialogPlacesUnderTwm : public e2e::UnderTwm<DialogPlaces> {};

TEST_F(DialogPlacesUnderTwm, ADateFieldsWarningOpensOverItsWindow)
{
  SignIn();
  if (HasFatalFailure()) return;
  DateWarningOverItsWindow("tour_places_twm_date_warning");
  EXPECT_TRUE(twm->Running()) << "twm ended";
}

TEST_F(DialogPlacesUnderTwm, TheOffLineQuestionOpensWhereTheWindowsWere)
{
  SignIn();
  if (HasFatalFailure()) return;
  OffLineQuestionOverWhereTheWindowsWere("tour_places_twm_offline_question");
  EXPECT_TRUE(twm->Running()) << "twm ended";
}

TEST_F(DialogPlacesUnderTwm, AlertsAndThePrintDialogOpenOverTheirWindow)
{
  SignIn();
  if (HasFatalFailure()) return;
  DialogsOverTheirWindows("tour_places_twm");
  EXPECT_TRUE(twm->Running()) << "twm ended";
}

}  // namespace
