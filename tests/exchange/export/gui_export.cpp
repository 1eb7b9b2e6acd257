/* The chooser, the export dialog and its calendar page under Xvfb against
** the demo node, driven as a person would: the rows of the chooser and the
** kind it remembers, Cancel writing nothing, a double click for OK; the
** calendar page of a first export, the kinds that write events only, a
** whole export through the dialogs whose file libical reads, and the
** period's dates typed, at first and when the dialog is shown again. */
#include <gtest/gtest.h>

#include <time.h>

#include "CExport.h"
#include "CExportCalendar.h"
#include "CTransferDialog.h"
#include "exchange/export/export_env.h"
#include "exchange/export/ical_reader.h"

#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "CDateControl.h"
#include "CDatePeriod.h"
#include "dialog_env.h"
#include "exchange/export/gui_chooser.h"

namespace gui_export_tests {
namespace {

using namespace ctltest;
using namespace exporttest;

CExport *sBuilt = nullptr;

// the list boxes' grids are named "grid" below their places
bool Set(Widget w) { return w && XmToggleButtonGetState(w); }

std::string Description(Widget shell)
{
  char *text = XmTextGetString(Child(shell, "*descriptionText"));
  std::string out = text ? text : "";
  XtFree(text);
  return out;
}

/* The dialog moved to the screen's corner first, all of it on the screen. */
void ShotOf(Widget shell, const char *name)
{
  XMoveWindow(Dpy(), XtWindow(shell), 0, 0);
  Flush();

  Screenshot(shell, name);
}

CTransferDialog *sChooser = nullptr;

struct ExportGui : ::testing::Test {
  DemoNode node;
  Prompts prompts;
  TempDir dir;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
    CTransferDialog::sOnBuilt = [](CTransferDialog *d) { sChooser = d; };
  }
  void TearDown() override { CTransferDialog::sOnBuilt = nullptr; }
  std::string ProfileText() { return FileText(node.server.profilePath); }
};

TEST_F(ExportGui, ChooserRowsAndCancelWritesNothing)
{
  const std::string before = ProfileText();
  bool shown = false;
  std::vector<std::string> rows;
  std::string description;
  WhenShown(AppShell(), "Export", [&](Widget shell) {
    rows = GridTexts(Child(shell, "*rowColumn.grid"));
    description = Description(shell);
    Screenshot(shell, "export_chooser");
    // another row chosen, then Cancel
    EXPECT_TRUE(ClickChooserRow(sChooser, shell, 0));
    Click(Child(shell, "*btn_Cancel"));
  }, &shown);
  VRX_TransferType type;
  type.import = 0;
  EXPECT_EQ(CTransferDialog::Display(AppShell(), node.db.get(), type), 0);
  ASSERT_TRUE(shown);
  EXPECT_EQ(rows, (std::vector<std::string>{"Activity by Date - Text File", "Activity by Person - Text File",
                                            "Tab Delimited Text File for Agendas",
                                            "Comma Delimited Text File for Agendas", "vCalendar File",
                                            "Comma Delimited Text File for Address Books",
                                            "Tab Delimited Text File for Address Books"}));
  EXPECT_EQ(description, "Agenda and tasks in a local .VCS file.");
  EXPECT_EQ(type.kind, 0u);
  EXPECT_EQ(ProfileText(), before) << "Cancel wrote to the profile";
}

TEST_F(ExportGui, DoubleClickOnARowIsOkAndTheKindIsRemembered)
{
  DoubleClicks slow;
  bool shown = false;
  std::string description;
  WhenShown(AppShell(), "Export", [&](Widget shell) {
    Widget list = Child(shell, "*rowColumn.grid");
    int x = 0, y = 0;
    if (!RowPoint(list, 2, x, y)) return;
    ClickAt(list, x, y, 600);
    Flush();
    description = Description(shell);
    ClickAt(list, x, y, 100);
  }, &shown);
  VRX_TransferType type;
  type.import = 0;
  type.path = "kept";
  EXPECT_EQ(CTransferDialog::Display(AppShell(), node.db.get(), type), 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(description, "Agenda data, using tabs as separators in a local text file.");
  EXPECT_EQ(type.kind, 22547u);
  EXPECT_EQ(type.calendarData, 1u);
  EXPECT_EQ(type.addressBookData, 0u);
  EXPECT_STREQ(type.path.GetText(), "kept");
  node.db->GetProfile()->mSection = "EXPORTTYPE";
  EXPECT_EQ(node.db->GetProfile()->GetU32("ExportType", 0), 22547u);
  // the next chooser opens on it
  unsigned short selected = 99;
  WhenShown(AppShell(), "Export", [&](Widget shell) {
    sChooser->List()->GetCurrentSelection(selected);
    Click(Child(shell, "*btn_Ok"));
  });
  VRX_TransferType again;
  again.import = 0;
  EXPECT_EQ(CTransferDialog::Display(AppShell(), node.db.get(), again), 1);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(again.kind, 22547u);
}

/* The page of a first export with an empty profile, and a whole export. */
TEST_F(ExportGui, FirstExportPageThenAWholeExportReadByLibical)
{
  const std::string file = dir.File("demo.vcs");
  prompts.files = {file};
  bool chooser = false, dialog = false;
  bool events = false, tasks = false, all = false, fromOn = true, prevOn = true;
  unsigned short prevCount = 0, prevUnit = 0, nextCount = 0, nextUnit = 0;
  std::vector<std::string> participants;
  WhenShown(AppShell(), "Export", [&](Widget shell) {
    WhenShown(AppShell(), "CExport", [&](Widget export_) {
      CExportCalendar *page = sBuilt->CalendarPage();
      prevCount = page->Previous()->GetValue();
      page->Previous()->GetPeriod(prevUnit, CDatePeriod::kFourUnitsRead);
      nextCount = page->Next()->GetValue();
      page->Next()->GetPeriod(nextUnit, CDatePeriod::kFourUnitsRead);
      events = Set(Child(export_, "*btn_Events"));
      tasks = Set(Child(export_, "*btn_Tasks"));
      all = Set(Child(export_, "*btn_AllEntries"));
      fromOn = Sensitive(Child(export_, "*fromDateCtrl*edit_date"));
      prevOn = Sensitive(Child(export_, "*prevPeriodCtrl*edit_num"));
      participants = GridTexts(Child(export_, "*participantForm.grid"));
      ShotOf(export_, "export_dialog");
      Click(Child(export_, "*btn_ok"));
    }, &dialog);
    Click(Child(shell, "*btn_Ok"));
  }, &chooser);
  CExport::sOnBuilt = [](CExport *d) { sBuilt = d; };
  const int result = CExport::Display(AppShell(), nullptr);
  CExport::sOnBuilt = nullptr;
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(events);
  EXPECT_TRUE(tasks);
  EXPECT_TRUE(all);
  EXPECT_FALSE(fromOn);
  EXPECT_FALSE(prevOn);
  EXPECT_EQ(prevCount, 1);
  EXPECT_EQ(prevUnit, 3);   // years
  EXPECT_EQ(nextCount, 1);
  EXPECT_EQ(nextUnit, 3);
  EXPECT_EQ(participants, std::vector<std::string>{"User, Demo"});
  EXPECT_EQ(result, 1);
  const icaltest::ReadCalendar read = icaltest::ReadVcs(FileText(file));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_GE(read.events.size(), 10u);
  EXPECT_EQ(read.todos, 3);
}

std::string TextOf(Widget text)
{
  char *value = XmTextFieldGetString(text);
  std::string out = value ? value : "";
  XtFree(value);
  return out;
}

/* Clicks the date field's character at pos and types the keys; the text after. */
std::string TypeIntoDate(Widget text, const char *keys, int pos = 0)
{
  Position x = 0, y = 0;
  XmTextFieldPosToXY(text, pos, &x, &y);
  ClickAt(text, x + 2, y - 2, 600);
  Flush();
  Type(keys);
  Flush();
  return TextOf(text);
}

TEST_F(ExportGui, ThePeriodsDatesTakeTypingAtFirstAndWhenTheDialogIsShownAgain)
{
  // The dates keep today's day, so the months typed are months of 31 days
  // (a month that lacks the day is refused); the years, one before and one
  // after this year, hold the demo's weeks whatever today is.
  const time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  const std::string lastYear = std::to_string(local.tm_year + 1900 - 1),
                    nextYear = std::to_string(local.tm_year + 1900 + 1);
  const char *toMonth[] = {"10", "12"}, *fromMonth[] = {"01", "03"};
  prompts.files = {dir.File("week1.vcs"), dir.File("week2.vcs")};
  for (int round = 0; round < 2; round++) {
    bool dialog = false;
    std::string fromBefore, fromAfter, toBefore, toAfter;
    WhenShown(AppShell(), "Export", [&](Widget shell) {
      WhenShown(AppShell(), "CExport", [&](Widget export_) {
        if (round == 0) Click(Child(export_, "*btn_DateRange"));
        Flush();
        Widget from = Child(export_, "*fromDateCtrl*edit_date"), to = Child(export_, "*toDateCtrl*edit_date");
        fromBefore = TextOf(from);
        toBefore = TextOf(to);
        // the first field of each date (the month, by the demo's preferences)
        // the To date first; into the first field, then the year
        toAfter = TypeIntoDate(to, toMonth[round]);
        toAfter = TypeIntoDate(to, nextYear.c_str(), 7);
        fromAfter = TypeIntoDate(from, fromMonth[round]);
        fromAfter = TypeIntoDate(from, lastYear.c_str(), 7);
        if (round == 1) ShotOf(export_, "export_dialog_typed_dates");
        Click(Child(export_, "*btn_ok"));
        Flush();
        // a period that takes nothing keeps the dialog: it goes with Cancel
        if (!prompts.alerts.empty()) Click(Child(export_, "*btn_cancel"));
      }, &dialog);
      Click(Child(shell, "*btn_Ok"));
    });
    CExport::sOnBuilt = [](CExport *d) { sBuilt = d; };
    prompts.alerts.clear();
    EXPECT_EQ(CExport::Display(AppShell(), nullptr), 1) << round;
    CExport::sOnBuilt = nullptr;
    ASSERT_TRUE(dialog) << round;
    EXPECT_EQ(toAfter.substr(0, 2), toMonth[round]) << round << ": " << toBefore << " -> " << toAfter;
    EXPECT_EQ(toAfter.substr(6), nextYear) << round << ": " << toBefore << " -> " << toAfter;
    EXPECT_EQ(fromAfter.substr(0, 2), fromMonth[round]) << round << ": " << fromBefore << " -> " << fromAfter;
    EXPECT_EQ(fromAfter.substr(6), lastYear) << round << ": " << fromBefore << " -> " << fromAfter;
    EXPECT_TRUE(prompts.alerts.empty()) << prompts.alerts[0];
    // the period's entries written: libical reads more than one
    const icaltest::ReadCalendar read = icaltest::ReadVcs(FileText(dir.File(round == 0 ? "week1.vcs" : "week2.vcs")));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_GE(read.events.size(), 2u) << round;
  }
}

TEST_F(ExportGui, KindsThatWriteEventsOnlyForceEventsOnAndTasksOff)
{
  for (unsigned short row : {0, 1, 2, 3}) {
    bool dialog = false, events = false, tasks = true, eventsOn = true, tasksOn = true;
    WhenShown(AppShell(), "Export", [&](Widget shell) {
      EXPECT_TRUE(ClickChooserRow(sChooser, shell, row)) << row;
      WhenShown(AppShell(), "CExport", [&](Widget export_) {
        events = Set(Child(export_, "*btn_Events"));
        tasks = Set(Child(export_, "*btn_Tasks"));
        eventsOn = Sensitive(Child(export_, "*btn_Events"));
        tasksOn = Sensitive(Child(export_, "*btn_Tasks"));
        if (row == 3) ShotOf(export_, "export_dialog_comma");
        // no writer of this kind yet: OK says so and the dialog stays
        Click(Child(export_, "*btn_ok"));
        Flush();
        Click(Child(export_, "*btn_cancel"));
      }, &dialog);
      Click(Child(shell, "*btn_Ok"));
    });
    prompts.alerts.clear();
    EXPECT_EQ(CExport::Display(AppShell(), nullptr), 0) << row;
    ASSERT_TRUE(dialog) << row;
    EXPECT_TRUE(events) << row;
    EXPECT_FALSE(tasks) << row;
    EXPECT_FALSE(eventsOn) << row;
    EXPECT_FALSE(tasksOn) << row;
    ASSERT_EQ(prompts.alerts.size(), 1u) << row;
    EXPECT_NE(prompts.alerts[0].find("cannot be written"), std::string::npos);
    EXPECT_TRUE(prompts.initials.empty()) << "a file was asked for";
  }
}

}  // namespace
}  // namespace gui_export_tests
