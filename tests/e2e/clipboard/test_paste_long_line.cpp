/* A line longer than a one-line field holds, pasted into the running hvcal
** as the tester of the event window did: New Mtg from the agenda's tool
** bar, Shift+Insert in Subject and in Location, with another program's
** text (hv_clip_owner, as xclip offers it) and with hvcal's own copy of a
** description. What fits goes in at the cursor, what was typed around it
** stays, the rest is left out with a bell; Send saves what the fields
** showed (Subject 64 characters, Location 32, as the entry keeps them),
** and the meeting opened again shows it. The task list's quick entry, a
** Motif text field, takes 128 characters, the task's description. The
** middle button's PRIMARY of another program's goes into Subject so too,
** and a copy of Subject's text dropped into Location. */
#include "e2e/clipboard/paste_fixture.h"

#include <sys/wait.h>

#include <algorithm>

namespace {

using e2e::Geometry;
using e2e::Shot;

const char *const kTasksTitle = "Tasks for User, Demo - GMT0BST";

struct LongPaste {
  const char *from;   // "other": another program's text; "own": hvcal's copy of the description
  std::string text;   // what the clipboard holds
  const char *shot;
};
void PrintTo(const LongPaste &c, std::ostream *os) { *os << c.from; }

class LongLine : public e2e::PasteFixture {
protected:
  /* Signed in, two days on, the day's top row chosen, New Mtg: the event
  ** window and the day's grid (0 when none came). */
  Window NewMeetingTwoDaysOn(Geometry &grid)
  {
    SignIn();
    if (HasFatalFailure() || !StepDays(main, 2)) return 0;
    grid = WaitMapped(main, "drawing_a", "CDayView");
    const std::vector<int> rows = RowLines(grid);
    if (!grid.mapped || rows.size() < 2) return 0;
    ClickAt(grid.x + 300, grid.y + (rows[0] + rows[1]) / 2);
    hvtest::WaitUntilSettled(dpy, main);
    return NewMeetingWindow();
  }
  /* A double click on the top row of the grid: the meeting's window (its
  ** title the subject), settled; 0 when none comes. */
  Window OpenTopRow(const Geometry &grid, const std::string &subject)
  {
    const std::vector<int> rows = RowLines(grid);
    if (rows.size() < 2) return 0;
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    XTestFakeMotionEvent(dpy, -1, grid.x + 300, grid.y + (rows[0] + rows[1]) / 2, 0);
    for (int i = 0; i < 2; i++) {
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XTestFakeButtonEvent(dpy, 1, False, 0);
    }
    XSync(dpy, False);
    Window event = 0;
    hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, subject.c_str())) != 0; }, 30);
    if (event) hvtest::WaitUntilSettled(dpy, event);
    return event;
  }
  /* demo's instance on the server whose location is that, read until it
  ** comes; false when none does. */
  bool SavedWithLocation(const std::string &location, OVIAPI_EventInstance &found)
  {
    return hvtest::WaitFor([&] {
      const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
      for (const auto &in : agenda.instances)
        if (std::string(in.second.Location, strnlen(in.second.Location, sizeof in.second.Location)) == location) {
          found = in.second;
          return true;
        }
      return false;
    }, 30);
  }
};

class PasteLongLine : public LongLine, public ::testing::WithParamInterface<LongPaste> {};

TEST_P(PasteLongLine, WhatFitsGoesInAtTheCursorWithABellAndTheEntryKeepsWhatTheFieldShowed)
{
  const LongPaste &c = GetParam();
  e2e::Bells bells(display);
  // two days on, its top row chosen, then New Mtg
  Geometry grid;
  const Window event = NewMeetingTwoDaysOn(grid);
  if (HasFatalFailure()) return;
  ASSERT_NE(event, 0u) << "no event window; windows " << hvtest::TopLevelTitles(dpy);

  if (std::string(c.from) == "own") {
    owner.reset();
    ASSERT_TRUE(ClickEnd(event, "text", "scrolled_details"));
    TypeText(c.text.c_str());
    ASSERT_EQ(FieldText(event, "text", "scrolled_details", true), c.text);
    ASSERT_TRUE(FromMenu(event, "Edit", "", "cmd_copy"));
  } else {
    Offer("answers", c.text);
    if (HasFatalFailure()) return;
  }

  // Subject: typed, then the paste at its end: 64 characters in all
  ASSERT_TRUE(Retype(event, "edit_title", "CEventWindow", "Talk "));
  size_t rung = bells.Rung();
  ASSERT_NO_FATAL_FAILURE(PasteFromOwner(event));
  const std::string subject = "Talk " + c.text.substr(0, 59);
  EXPECT_EQ(FieldText(event, "edit_title", "CEventWindow"), subject);
  EXPECT_TRUE(hvtest::WaitFor([&] { return bells.Rung() > rung; }, 20)) << "no bell for what was left out";

  // Location: "Hall B" typed, Edit > Paste Text between the blank and
  // "B": 32 characters
  ASSERT_TRUE(Retype(event, "edit_location", "CEventWindow", "Hall B"));
  Key(XK_Left);
  rung = bells.Rung();
  ASSERT_NO_FATAL_FAILURE(PasteFromOwner(event, false, true));
  const std::string location = "Hall " + c.text.substr(0, 26) + "B";
  EXPECT_EQ(FieldText(event, "edit_location", "CEventWindow"), location);
  EXPECT_TRUE(hvtest::WaitFor([&] { return bells.Rung() > rung; }, 20)) << "no bell for what was left out";
  Shot(dpy, c.shot);

  // saved as shown
  ASSERT_TRUE(Send(event)) << "the event window stayed";
  OVIAPI_EventInstance saved;
  ASSERT_TRUE(SavedWithLocation(location, saved)) << "no meeting of that location on the server";
  EXPECT_EQ(std::string(saved.Title, strnlen(saved.Title, sizeof saved.Title)), subject);

  // opened again: the fields as they were
  const Window again = OpenTopRow(grid, subject);
  ASSERT_NE(again, 0u) << "the meeting did not open; windows " << hvtest::TopLevelTitles(dpy);
  EXPECT_EQ(FieldText(again, "edit_title", "CEventWindow"), subject);
  EXPECT_EQ(FieldText(again, "edit_location", "CEventWindow"), location);
  Shot(dpy, (std::string(c.shot) + "_reopened").c_str());
  ASSERT_TRUE(FromMenu(again, "File", "", "cmd_closeWindow")) << "no File > Close";
  ASSERT_TRUE(hvtest::WaitFor([&] {
    ClickIfShown(again, "btn2", "CAlert");   // nothing changed: no question expected
    XWindowAttributes at;
    return !XGetWindowAttributes(dpy, again, &at) || at.map_state != IsViewable;
  }, 30)) << "the meeting's window stayed";

  // the task list's quick entry (a Motif text field): "Buy " typed, the
  // paste, Return: a task of 128 characters
  ASSERT_TRUE(FromMenu(main, "File", "Open Tasks", "cmd_openTasks"));
  ASSERT_TRUE(TypeName(main, "COpenAgenda", "demo")) << "no dialog of whose tasks";
  Window tasks = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (tasks = hvtest::FindTopLevel(dpy, kTasksTitle)) != 0; }, 30))
      << "no task list; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, tasks);
  ASSERT_TRUE(ClickEnd(tasks, "title", "CTaskWindow"));
  TypeText("Buy ");
  rung = bells.Rung();
  ASSERT_NO_FATAL_FAILURE(PasteFromOwner(tasks));
  const std::string task = "Buy " + c.text.substr(0, 124);
  EXPECT_EQ(FieldText(tasks, "title", "CTaskWindow"), task);
  EXPECT_TRUE(hvtest::WaitFor([&] { return bells.Rung() > rung; }, 20)) << "no bell for what was left out";
  Shot(dpy, (std::string(c.shot) + "_task").c_str());
  Key(XK_Return);
  std::vector<std::string> descriptions;
  EXPECT_TRUE(hvtest::WaitFor([&] {
    descriptions = e2e::ReadTaskDescriptions(*server, 300, "demo");
    return std::find(descriptions.begin(), descriptions.end(), task) != descriptions.end();
  }, 30)) << "no task of that description on the server";
  ASSERT_TRUE(FromMenu(tasks, "File", "", "cmd_closeWindow")) << "no File > Close";
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, kTasksTitle) == 0; }, 30))
      << "the task list stayed";

  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
}

INSTANTIATE_TEST_SUITE_P(Copies, PasteLongLine,
                         ::testing::Values(LongPaste{"other", std::string(140, 'Q'), "clipboard_paste_long_other"},
                                           LongPaste{"own", std::string(130, 'R'), "clipboard_paste_long_own"}),
                         [](const ::testing::TestParamInfo<LongPaste> &info) {
                           return std::string(info.param.from) == "own" ? "HvcalsOwnCopy" : "AnotherProgramsText";
                         });

/* The middle button in Subject with another program's PRIMARY selection
** of 140 characters: 59 go in after "Talk ", with a bell, and Send saves
** what the field showed. */
TEST_F(LongLine, TheMiddleButtonsPrimaryPutsInWhatFitsWithABell)
{
  e2e::Bells bells(display);
  Geometry grid;
  const Window event = NewMeetingTwoDaysOn(grid);
  if (HasFatalFailure()) return;
  ASSERT_NE(event, 0u) << "no event window; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(Retype(event, "edit_location", "CEventWindow", "Hall P"));
  ASSERT_TRUE(Retype(event, "edit_title", "CEventWindow", "Talk "));
  const std::string line(140, 'Q');
  Offer("primary", line);
  if (HasFatalFailure()) return;
  const size_t rung = bells.Rung();
  ASSERT_TRUE(ClickEnd(event, "edit_title", "CEventWindow"));
  ASSERT_NO_FATAL_FAILURE(PasteFromOwner(event, true));
  const std::string subject = "Talk " + line.substr(0, 59);
  EXPECT_EQ(FieldText(event, "edit_title", "CEventWindow"), subject);
  EXPECT_TRUE(hvtest::WaitFor([&] { return bells.Rung() > rung; }, 20)) << "no bell for what was left out";
  Shot(dpy, "clipboard_paste_long_primary");
  ASSERT_TRUE(Send(event)) << "the event window stayed";
  OVIAPI_EventInstance saved;
  ASSERT_TRUE(SavedWithLocation("Hall P", saved)) << "no meeting of that location on the server";
  EXPECT_EQ(std::string(saved.Title, strnlen(saved.Title, sizeof saved.Title)), subject);
  ExitHvcal();
}

/* A drop of Subject's 40 characters at the end of Location's "Hall ",
** with Control (a copy) or without (a move). */
struct LongDrop {
  bool copy;
  int goesIn;        // of the 40 characters, how many Location takes
  const char *shot;
};
void PrintTo(const LongDrop &c, std::ostream *os) { *os << (c.copy ? "copy" : "move"); }

class DropLongLine : public LongLine, public ::testing::WithParamInterface<LongDrop> {};

/* 40 characters of Subject's selected and dragged with the middle button
** to the end of Location's "Hall ": a copy puts in 27, a move (which
** deletes its source whole) nothing, with a bell; Subject keeps its text,
** and Send saves what the fields showed. */
TEST_P(DropLongLine, WhatFitsGoesInWithABellAndNothingIsLost)
{
  const LongDrop &c = GetParam();
  e2e::Bells bells(display);
  Geometry grid;
  const Window event = NewMeetingTwoDaysOn(grid);
  if (HasFatalFailure()) return;
  ASSERT_NE(event, 0u) << "no event window; windows " << hvtest::TopLevelTitles(dpy);
  const std::string line(40, 'R');
  ASSERT_TRUE(Retype(event, "edit_location", "CEventWindow", "Hall "));
  ASSERT_TRUE(Retype(event, "edit_title", "CEventWindow", line.c_str()));
  Key(XK_Home);
  Chord({XK_Shift_L}, XK_End);
  const Geometry from = WaitMapped(event, "edit_title", "CEventWindow");
  const Geometry to = WaitMapped(event, "edit_location", "CEventWindow");
  ASSERT_TRUE(from.mapped && to.mapped);
  const size_t rung = bells.Rung();
  const int x = from.x + 40, y = from.y + from.height / 2, x2 = to.x + to.width - 6, y2 = to.y + to.height / 2;
  const KeyCode control = XKeysymToKeycode(dpy, XK_Control_L);
  if (c.copy) XTestFakeKeyEvent(dpy, control, True, 0);
  XTestFakeMotionEvent(dpy, -1, x, y, 0);
  XTestFakeButtonEvent(dpy, 2, True, 0);
  for (int i = 1; i <= 20; i++) XTestFakeMotionEvent(dpy, -1, x + (x2 - x) * i / 20, y + (y2 - y) * i / 20, 20);
  for (int i = 0; i < 4; i++) XTestFakeMotionEvent(dpy, -1, x2 + (i + 1) % 2, y2, 20);
  XTestFakeButtonEvent(dpy, 2, False, 50);
  if (c.copy) XTestFakeKeyEvent(dpy, control, False, 0);
  XSync(dpy, False);
  EXPECT_TRUE(hvtest::WaitFor([&] { return bells.Rung() > rung; }, 20)) << "no bell for what was left out";
  const std::string location = "Hall " + line.substr(0, (size_t)c.goesIn);
  EXPECT_TRUE(hvtest::WaitFor([&] { return FieldText(event, "edit_location", "CEventWindow") == location; }, 30))
      << "Location " << FieldText(event, "edit_location", "CEventWindow");
  EXPECT_EQ(FieldText(event, "edit_title", "CEventWindow"), line);
  Shot(dpy, c.shot);
  ASSERT_TRUE(Send(event)) << "the event window stayed";
  OVIAPI_EventInstance saved;
  ASSERT_TRUE(SavedWithLocation(location, saved)) << "no meeting of that location on the server";
  EXPECT_EQ(std::string(saved.Title, strnlen(saved.Title, sizeof saved.Title)), line);
  ExitHvcal();
}

INSTANTIATE_TEST_SUITE_P(Drops, DropLongLine,
                         ::testing::Values(LongDrop{true, 27, "clipboard_drop_long_copy"},
                                           LongDrop{false, 0, "clipboard_drop_long_move"}),
                         [](const ::testing::TestParamInfo<LongDrop> &info) {
                           return info.param.copy ? "Copy" : "Move";
                         });

}  // namespace
