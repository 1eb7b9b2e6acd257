/* The upload conflict dialog under Xvfb: the conflicting entries and the
** attendees of the selected one, a second row selected with the pointer,
** "Ignore Conflicts" refused for a resource until a reschedule is
** confirmed, and "Remove Off-line Entry". The host side is a fake. */
// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include <gtest/gtest.h>

#include <string.h>

#include "CUploadConflict.h"
#include "CUtils.h"
#include "VRX_StringMotif.h"
#include "controls_input.h"
#include "dialog_env.h"
#include "window_helpers.h"

using namespace ctltest;

namespace {

using offlinewin::Label;

const OVIAPI_xItemId kBob = {301, 12}, kRoom = {400, 12};

struct TestConflict : CUploadConflict {
  TestConflict() : CUploadConflict("CUploadConflict", AppShell()) {}
  int reschedules = 0, rescheduleAnswer = 0, deletes = 0;
  int DisplayOperateOnEntryDlg() override
  {
    reschedules++;
    return rescheduleAnswer;
  }
  int VerifyDelete(const OVIAPI_xInstanceId &) override { return 1; }

protected:
  void ReadAttendees(const OVIAPI_xInstanceId &instance, std::vector<Person> &out) override
  {
    // The first entry is Bob's, the second the room's.
    out = {{instance.xEventId.EventId == 10 ? kBob : kRoom,
            instance.xEventId.EventId == 10 ? "Bob Builder" : "Room 1", instance.xEventId.EventId != 10}};
  }
  void DeleteOnHost(const OVIAPI_Event &, const OVIAPI_EventInstance &) override { deletes++; }
  bool FormatStart(U32, VRX_String &text) override
  {
    text = "Monday, March 6, 2023 at 9:00";
    return true;
  }
};

/* The grid of a list box: the base widget itself or the grid below it. */
Widget GridOf(Widget base)
{
  Widget g = base ? Child(base, "*grid") : nullptr;
  return g ? g : base;
}

void Prepare(TestConflict &d, bool resourcesAllowed)
{
  OVIAPI_Event e = {};
  strcpy(e.EventTitle, "Board");
  OVIAPI_EventInstance i = {};
  i.xEvInstId = {{77, 12}, 1};
  std::vector<VRX_UploadConflictDlg::Row> rows = {{{{10, 12}, 1}, "9:00-10:00 Budget"},
                                                  {{{11, 12}, 1}, "9:30-10:30 Room booking"}};
  d.SetInput(e, i, rows, {kBob, kRoom}, resourcesAllowed);
  d.PrepareDialog();
}

TEST(UploadConflictDialog, RowsPeopleAndIgnoreAllowed)
{
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
  TestConflict d;
  Prepare(d, true);
  bool shown = false;
  std::vector<std::string> peopleFirst, peopleSecond;
  std::string entry, time;
  WhenShown(AppShell(), "CUploadConflict", [&](Widget shell) {
    entry = Label(Child(shell, "*data_entry"));
    time = Label(Child(shell, "*data_time"));
    Widget events = GridOf(d.EventsWidget()), people = GridOf(d.PeopleWidget());
    ASSERT_TRUE(events && people);
    peopleFirst = GridTexts(people);
    Screenshot(shell, "offline_upload_conflict");
    int x = 0, y = 0;
    if (RowPoint(events, 1, x, y)) ClickAt(events, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    RunUntil([&] { return d.GetItemListBox().CountItems() == 1 && d.ResourceInConflict(); });
    peopleSecond = GridTexts(people);
    Click(Child(shell, "*btn_ignoreConflicts"));
  }, &shown);
  d.Show(&d);
  EXPECT_TRUE(shown);
  EXPECT_EQ(entry, "Board");
  EXPECT_EQ(time, "Monday, March 6, 2023 at 9:00");
  EXPECT_EQ(peopleFirst, std::vector<std::string>{"Bob Builder"});
  EXPECT_EQ(peopleSecond, std::vector<std::string>{"Room 1"});
  EXPECT_EQ(d.reschedules, 0);
  EXPECT_EQ(d.GetEventListBox().CountItems(), 0);   // ignored: the lists cleared
}

TEST(UploadConflictDialog, ResourceRefusedKeepsTheDialogUntilRemoved)
{
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
  TestConflict d;
  Prepare(d, false);
  bool shown = false, stillOpen = false;
  WhenShown(AppShell(), "CUploadConflict", [&](Widget shell) {
    Widget events = GridOf(d.EventsWidget());
    ASSERT_TRUE(events);
    int x = 0, y = 0;
    if (RowPoint(events, 1, x, y)) ClickAt(events, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    RunUntil([&] { return d.ResourceInConflict(); });
    Click(Child(shell, "*btn_ignoreConflicts"));   // the reschedule is cancelled
    RunUntil([&] { return d.reschedules == 1; });
    Flush();
    stillOpen = Viewable(shell) && d.GetResult() == 0;
    Click(Child(shell, "*btn_removeEntry"));
  }, &shown);
  d.Show(&d);
  EXPECT_TRUE(shown);
  EXPECT_EQ(d.reschedules, 1);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(d.deletes, 1);
}

}  // namespace
