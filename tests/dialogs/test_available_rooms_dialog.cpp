/* The "Available Resources" dialog under Xvfb against the stand-in server:
** the free rooms listed with the first selected, OK insensitive once the
** selection is taken away, a double click acting as OK with the rooms
** chosen; Cancel leaving the result alone; every room booked: the alert
** and no dialog. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"

#include "CAvailableRoomsDialog.h"
#include "VRX_GenPrefs.h"
#include "entry_dialog_env.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace available_rooms_dialog_tests {

using namespace entrygui;
using namespace entrytest;

namespace {

const U32 kMon = Day(6, 3, 2023);

struct Dates {
  HLIST list = nullptr;
  Dates(U32 localStart, U32 minutes)
  {
    MV_ListCreate(&list, sizeof(OVIAPI_xInstanceId), 2 * sizeof(U32), 0, nullptr, nullptr);
    OVIAPI_xInstanceId id = {{0, 0}, 32000};
    U32 span[2] = {LocalToUTC(localStart), minutes};
    MV_ListAddLast(list, &id, span);
  }
  ~Dates() { MV_ListDestroy(&list); }
};

std::vector<U32> Ids(HLIST list)
{
  std::vector<U32> out;
  OVIAPI_xItemId id;
  for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); rc == MV_OK; rc = MV_ListGetNext(list, &id, nullptr))
    out.push_back(id.ItemId);
  return out;
}

}  // namespace

TEST(AvailableRoomsDialog, TheFreeRoomsAreOfferedAndADoubleClickTakesThem)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  VRX_Database::sDB = s.db.get();
  Dates dates(kMon + 600, 60);
  bool shown = false, okAtFirst = false, okWithout = true, help = true;
  std::vector<std::string> rows;
  WhenShown(AppShell(), "CAvailableRoomsDialog", [&](Widget shell) {
    Widget grid = Child(shell, "*grid");
    rows = GridTexts(grid);
    okAtFirst = Sensitive(Child(shell, "*btn_ok"));
    help = Sensitive(Child(shell, "*btn_help"));
    Screenshot(shell, "dialogs_available_rooms");
    int x = 0, y = 0;
    // Row 0 starts selected: a click with Ctrl takes it away.
    KeyCode control = XKeysymToKeycode(Dpy(), XK_Control_L);
    XTestFakeKeyEvent(Dpy(), control, True, 0);
    if (RowPoint(grid, 0, x, y)) ClickAt(grid, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    XTestFakeKeyEvent(Dpy(), control, False, 0);
    RunUntil([&] { return !Sensitive(Child(shell, "*btn_ok")); });
    okWithout = Sensitive(Child(shell, "*btn_ok"));
    DoubleClicks twice;
    if (RowPoint(grid, 1, x, y)) {
      ClickAt(grid, x, y);
      ClickAt(grid, x, y);
    }
  }, &shown);
  HLIST result = nullptr;
  EXPECT_EQ(CAvailableRoomsDialog::Display(AppShell(), dates.list, result), 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_TRUE(okAtFirst);
  EXPECT_FALSE(help) << "a Help button without a topic is greyed";
  EXPECT_FALSE(okWithout);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Ids(result), std::vector<U32>({401}));
  MV_ListDestroy(&result);
}

TEST(AvailableRoomsDialog, CancelLeavesTheResultAlone)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_Database::sDB = s.db.get();
  Dates dates(kMon + 600, 60);
  WhenShown(AppShell(), "CAvailableRoomsDialog", [&](Widget shell) { Click(Child(shell, "*btn_cancel")); });
  HLIST result = nullptr;
  EXPECT_EQ(CAvailableRoomsDialog::Display(AppShell(), dates.list, result), 0);
  EXPECT_EQ(result, nullptr);
}

TEST(AvailableRoomsDialog, EveryRoomBookedIsSaidAndNoDialogShown)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_Database::sDB = s.db.get();
  s.NewEntry("Budget", kMon + 600, 60, {kAlice, kRoom1, kRoom2});
  Dates dates(kMon + 630, 30);
  AlertAnswer none;
  AnswerNextAlert(none, "OK");
  HLIST result = nullptr;
  EXPECT_EQ(CAvailableRoomsDialog::Display(AppShell(), dates.list, result), 0);
  EXPECT_EQ(none.message, "There are no available resources at the selected time(s).");
  EXPECT_EQ(result, nullptr);
}

}  // namespace available_rooms_dialog_tests
