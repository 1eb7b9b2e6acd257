/* The holidays dialog under Xvfb: holidays put in as if read, the title
** trimmed as typed with the add buttons following it, Delete following the
** selection, a column title sorting; the Manage Holidays command against
** the stand-in server adding a holiday with Return and deleting it. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/where_is_env.h"

#include <Xm/Xm.h>
#include <string.h>

#include <X11/keysym.h>

#include "CHolidays.h"
#include "CMenu.h"
#include "CSmallDialogCommands.h"
#include "VRX_GenPrefs.h"
#include "XmL.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace holidays_tests {

using namespace ctltest;
using namespace whereis;

namespace {

/* The point of a content row of a grid with a title row. */
bool ContentRowPoint(Widget grid, int row, int &x, int &y)
{
  for (int yy = 1; grid && yy < 400; yy++) {
    unsigned char rt = 0, ct = 0;
    int r = -1, c = -1;
    if (XmLGridXYToRowColumn(grid, x, yy, &rt, &r, &ct, &c) == 0 && rt == XmCONTENT && r == row) {
      y = yy + 3;
      return true;
    }
  }
  return false;
}

class SeededHolidays : public CHolidays {
public:
  explicit SeededHolidays(Widget parent) : CHolidays("CHolidays", parent) {}
  void Put(U32 eventId, const char *title, U32 utc)
  {
    OVIAPI_Event event;
    memset(&event, 0, sizeof event);
    event.xEventId = OVIAPI_xEvendId{eventId, 12};
    event.ClassId = 2;
    strncpy(event.EventTitle, title, sizeof event.EventTitle - 1);
    OVIAPI_EventInstance instance;
    memset(&instance, 0, sizeof instance);
    instance.xEvInstId.xEventId = event.xEventId;
    instance.xEvInstId.InstId = 1;
    instance.StartTime = utc;
    mEvents.Add(event.xEventId, event);
    mInstances.Add(instance.xEvInstId, instance);
  }
  std::string Row(unsigned short row)
  {
    VRX_String text;
    mHolidayList->GetColumnString(row, 1, text);
    return text.GetText();
  }
};

TEST(Holidays, TitleTrimmedButtonsFollowAndTitlesSort)
{
  Node node;
  if (!node.up) GTEST_SKIP() << "no stand-in server on this host's name";
  node.SignIn(710, "wonder");
  VRX_GenPrefs::CalcShortDateFormat(*VRX_GenPrefs::Get());
  std::unique_ptr<SeededHolidays> dialog(new SeededHolidays(AppShell()));
  dialog->Put(1, "new year", LocalToUTC(Midnight(1, 0, 2027)));
  dialog->Put(2, "Christmas", LocalToUTC(Midnight(25, 11, 2026)));
  dialog->SortList();
  bool shown = false, addAtFirst = true, addWithText = false, deleteAtFirst = true, deleteWithRow = false;
  std::string typed, first, date;
  WhenShown(AppShell(), "CHolidays", [&](Widget shell) {
    date = entrytest::TextOf(Child(shell, "*dc_date*edit_date"));
    addAtFirst = XtIsSensitive(Child(shell, "*btn_checkMark"));
    deleteAtFirst = XtIsSensitive(Child(shell, "*btn_delete"));
    Widget title = Child(shell, "*edit_holidays");
    entrytest::FocusOn(title);
    entrytest::Type(title, "  easter");
    typed = entrytest::TextOf(title);
    addWithText = XtIsSensitive(Child(shell, "*btn_checkMark"));
    Widget grid = dialog->GetHolidayList() ? static_cast<TIconStringArrayLB<OVIAPI_EventInstance> *>(
                                                 dialog->GetHolidayList())->baseWidget()
                                           : nullptr;
    int x = 20, y = 0;
    if (ContentRowPoint(grid, 0, x, y)) ClickAt(grid, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    deleteWithRow = XtIsSensitive(Child(shell, "*btn_delete"));
    first = dialog->Row(0);
    Screenshot(shell, "dialogs_holidays");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  dialog->Show(dialog.get());
  ASSERT_TRUE(shown);
  EXPECT_FALSE(addAtFirst);
  EXPECT_FALSE(deleteAtFirst);
  EXPECT_EQ(typed, "easter");   // no leading blanks
  EXPECT_TRUE(addWithText);
  EXPECT_TRUE(deleteWithRow);
  EXPECT_EQ(first, "Christmas");   // December 2026 before January 2027
  // The date with its separators, even before any preference was read.
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[5], '-');
}

int GridRows(Widget shell)
{
  int rows = -1;
  if (Widget grid = Child(shell, "*grid")) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

// alice holds the holiday right: the command opens the dialog, Return in
// the title adds the holiday on the server, Delete asks and removes it.
TEST(Holidays, TheCommandAddsAndDeletesOnTheServer)
{
  Node node;
  if (!node.up) GTEST_SKIP() << "no stand-in server on this host's name";
  node.SignIn(710, "wonder");
  VRX_GenPrefs::CalcShortDateFormat(*VRX_GenPrefs::Get());
  CSmallDialogCommands::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(HOLIDAYS));
  bool shown = false, asked = false;
  int rowsAtStart = -1, rowsAdded = -1, rowsDeleted = -1;
  std::string added;
  WhenShown(AppShell(), "CHolidays", [&](Widget shell) {
    rowsAtStart = GridRows(shell);
    Widget title = Child(shell, "*edit_holidays");
    entrytest::FocusOn(title);
    entrytest::Type(title, "Founders");
    entrytest::TypeKeysym(title, XK_Return);
    RunUntil([&] { return GridRows(shell) == 1; });
    rowsAdded = GridRows(shell);
    added = entrytest::TextOf(title);
    Screenshot(shell, "dialogs_holidays_added");
    WhenShown(shell, "*CAlert", [&](Widget alert) {
      asked = true;
      Click(Child(alert, "*btn1"));   // Yes
      WhenShown(AppShell(), "CHolidays", [&](Widget again) {
        RunUntil([&] { return GridRows(again) == 0; });
        rowsDeleted = GridRows(again);
        Click(Child(again, "*btn_ok"));
      });
    });
    Click(Child(shell, "*btn_delete"));
  }, &shown);
  CMenu::ProcessCommand(HOLIDAYS, AppShell());
  CMenu::SetCommandHandler(HOLIDAYS, nullptr);
  CMenu::SetCommandHandler(MANAGEGROUPS, nullptr);
  CMenu::SetCommandHandler(WHEREIS, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(rowsAtStart, 0);
  EXPECT_EQ(rowsAdded, 1);
  EXPECT_EQ(added, "");   // the title field emptied after the add
  EXPECT_TRUE(asked);
  EXPECT_EQ(rowsDeleted, 0);
  // and the server keeps none
  std::unique_ptr<SeededHolidays> check(new SeededHolidays(AppShell()));
  check->InitDialog();
  EXPECT_EQ(check->CountHolidays(), 0u);
}

}  // namespace

}  // namespace holidays_tests
