/* The import under Xvfb against the demo node, driven as a person would:
** Import Data's chooser, the file (answered by the test), the import
** dialog's calendar page as a first import shows it, OK, and the review:
** Add, Reject, the entry's details and the last Add; the entries added are
** then in the demo agenda, the rejected one is not. Cancel of the review
** makes nothing. The warning of entries left out is an alert the user
** closes. */
#include <gtest/gtest.h>

#include <fstream>

// The records before the X headers, which define Status.
#include "exchange/import/import_env.h"

#include "CDatePeriod.h"
#include "CImport.h"
#include "CImportCalendar.h"
#include "CScrolledText.h"
#include "CUtils.h"
#include "dialog_env.h"
#include "exchange/import/gui_widgets.h"

#include <X11/keysym.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

namespace gui_import_tests {
namespace {

using namespace ctltest;
using namespace importtest;

bool Set(Widget w) { return w && XmToggleButtonGetState(w); }

std::string LabelOf(Widget w)
{
  VRX_String text;
  if (w) CUtils::GetLabelString(w, text);
  return text.GetText();
}

std::string TextOf(Widget w)
{
  if (w == nullptr) return "(no text widget)";
  char *text = XmTextGetString(w);
  std::string out = text ? text : "";
  XtFree(text);
  return out;
}

const std::string kFile = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:Gui-Kickoff",
                               "DTSTART:20270301T090000Z", "DTEND:20270301T100000Z", "LOCATION:Room 4",
                               "CLASS:PUBLIC", "PRIORITY:1", "DESCRIPTION:Bring the plan", "END:VEVENT",
                               "BEGIN:VEVENT", "SUMMARY:Gui-Rejected", "DTSTART:20270302T090000Z",
                               "DTEND:20270302T100000Z", "END:VEVENT", "BEGIN:VTODO", "SUMMARY:Gui-Task",
                               "PRIORITY:12", "END:VTODO", "END:VCALENDAR"});

struct ImportGui : ::testing::Test {
  DemoNode node;
  Prompts prompts;
  TempDir dir;
  std::string file;
  VRX_XItemMap agendas;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
    file = dir.File("three.vcs");
    std::ofstream(file, std::ios::binary) << kFile;
    agendas.Add(node.db->GetCurrentItemId(), node.db->GetCurrentItem());
  }
};

TEST_F(ImportGui, AFileImportedThroughTheDialogAndItsReview)
{
  prompts.files = {file};
  bool chooser = false, dialog = false, review = false, details = false;
  bool events = false, tasks = false, all = false, fromOn = true, prevOn = true, pageShown = false;
  unsigned short prevCount = 0, prevUnit = 0, nextCount = 0, nextUnit = 0;
  static CImport *sBuilt;
  CImport::sOnBuilt = [](CImport *d) { sBuilt = d; };
  std::vector<std::string> fractions, titles;
  std::string dateCaption, endDateShown = "?", location, occurrences, comments, todoPriority;
  WhenShown(AppShell(), "Import", [&](Widget shell) {
    WhenShown(AppShell(), "CImport", [&](Widget import) {
      events = Set(Child(import, "*btn_Events"));
      tasks = Set(Child(import, "*btn_Tasks"));
      all = Set(Child(import, "*btn_AllEntries"));
      fromOn = Sensitive(Child(import, "*fromDateCtrl*edit_date"));
      prevOn = Sensitive(Child(import, "*prevPeriodCtrl*edit_num"));
      pageShown = Managed(Child(import, "*importCalendarPage"));
      CImportCalendar *calendar = sBuilt->CalendarPage();
      prevCount = calendar->Previous()->GetValue();
      calendar->Previous()->GetPeriod(prevUnit, CDatePeriod::kFourUnitsRead);
      nextCount = calendar->Next()->GetValue();
      calendar->Next()->GetPeriod(nextUnit, CDatePeriod::kFourUnitsRead);
      ShotOf(import, "import_dialog");
      WhenShown(import, "CImportVCalDialog", [&](Widget r) {
        Widget fraction = Child(r, "*s_fraction"), title = Child(r, "*data_title");
        auto page = [&] {
          fractions.push_back(LabelOf(fraction));
          titles.push_back(LabelOf(title));
        };
        page();
        dateCaption = LabelOf(Child(r, "*s_startDate"));
        endDateShown = Managed(Child(r, "*data_endDate")) ? "shown" : "hidden";
        location = LabelOf(Child(r, "*data_location"));
        ShotOf(r, "import_review");
        // the details of the first entry
        WhenShown(r, "CImportVCalInfoDlg", [&](Widget info) {
          occurrences = TextOf(Child(info, "*data_occurences*text"));
          comments = TextOf(Child(info, "*data_comments*text"));
          ShotOf(info, "import_details");
          Click(Child(info, "*pushButton"));
        }, &details);
        Click(Child(r, "*btn_view"));
        RunUntil([&] { return details; });
        Click(Child(r, "*btn_add"));
        RunUntil([&] { return LabelOf(fraction) == "(1/2)"; });
        page();
        Click(Child(r, "*btn_reject"));
        RunUntil([&] { return LabelOf(fraction) == "(1/1)"; });
        page();
        todoPriority = LabelOf(Child(r, "*data_importance"));
        Click(Child(r, "*btn_add"));
      }, &review);
      Click(Child(import, "*btn_ok"));
    }, &dialog);
    Click(Child(shell, "*btn_Ok"));
  }, &chooser);
  const int result = CImport::Display(AppShell(), agendas, nullptr);
  CImport::sOnBuilt = nullptr;
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(review);
  EXPECT_TRUE(details);
  EXPECT_TRUE(events);
  EXPECT_TRUE(tasks);
  EXPECT_TRUE(all);
  EXPECT_FALSE(fromOn);
  EXPECT_FALSE(prevOn);
  EXPECT_TRUE(pageShown);
  // "Previous" 1 year and "To The Next" 1 year
  EXPECT_EQ(prevCount, 1);
  EXPECT_EQ(prevUnit, 3);
  EXPECT_EQ(nextCount, 1);
  EXPECT_EQ(nextUnit, 3);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(fractions, (std::vector<std::string>{"(1/3)", "(1/2)", "(1/1)"}));
  EXPECT_EQ(titles, (std::vector<std::string>{"Gui-Kickoff", "Gui-Rejected", "Gui-Task"}));
  EXPECT_EQ(dateCaption, "Date: ");
  EXPECT_EQ(endDateShown, "hidden");
  EXPECT_EQ(location, "Room 4");
  EXPECT_EQ(todoPriority, "C");
  EXPECT_EQ(occurrences.rfind("Gui-Kickoff    ", 0), 0u) << occurrences;
  EXPECT_NE(comments.find("Bring the plan"), std::string::npos) << comments;
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(Titles(Seen(node, exporttest::kDemo, "Gui-")), std::vector<std::string>{"Gui-Kickoff"});
  // the page's settings were saved
  node.db->GetProfile()->mSection = "IMPORTCALOPTIONS";
  EXPECT_EQ(node.db->GetProfile()->GetBOOL("ImportCalEvents", MV_FALSE), MV_TRUE);
}

TEST_F(ImportGui, EntriesLeftOutAreToldInAWarningTheUserCloses)
{
  // the program's own prompts, as the running program has them
  VRX_ImportPrompts::Set(nullptr);
  std::string message;
  bool shown = false;
  WhenShown(AppShell(), "*CAlert", [&](Widget alert) {
    if (Widget text = Child(alert, "*data_message")) {
      char *t = XmTextGetString(text);
      message = t ? t : "";
      XtFree(t);
    }
    ShotOf(alert, "import_left_out_warning");
    Click(Child(alert, "*btn1"));
  }, &shown);
  VRX_ImportPrompts::Get().Warn(VRX_String("1 entry of the file was not imported:\n"
                                           "Error, line 14: end date and time is missing; can't create VEVENT\n"));
  VRX_ImportPrompts::Set(&prompts);
  ASSERT_TRUE(shown);
  EXPECT_NE(message.find("1 entry of the file was not imported"), std::string::npos) << message;
  EXPECT_NE(message.find("line 14"), std::string::npos) << message;
}

TEST_F(ImportGui, CancelOfTheReviewMakesNothingAndClosesTheDialog)
{
  prompts.files = {file};
  bool review = false;
  WhenShown(AppShell(), "Import", [&](Widget shell) {
    WhenShown(AppShell(), "CImport", [&](Widget import) {
      WhenShown(import, "CImportVCalDialog", [&](Widget r) { Click(Child(r, "*btn_cancel")); }, &review);
      Click(Child(import, "*btn_ok"));
    });
    Click(Child(shell, "*btn_Ok"));
  });
  EXPECT_EQ(CImport::Display(AppShell(), agendas, nullptr), 1);
  EXPECT_TRUE(review);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_TRUE(Seen(node, exporttest::kDemo, "Gui-").empty());
}

TEST_F(ImportGui, ARelativePeriodWithACountOf0TurnsOkOff)
{
  prompts.files = {file};
  bool dialog = false, okBefore = false, okAfter = true, prevOn = false;
  WhenShown(AppShell(), "Import", [&](Widget shell) {
    WhenShown(AppShell(), "CImport", [&](Widget import) {
      okBefore = Sensitive(Child(import, "*btn_ok"));
      Click(Child(import, "*btn_Relative"));
      RunUntil([&] { return Sensitive(Child(import, "*prevPeriodCtrl*edit_num")); });
      prevOn = Sensitive(Child(import, "*prevPeriodCtrl*edit_num"));
      Widget count = Child(import, "*prevPeriodCtrl*edit_num");
      Click(count);
      PressKey(XK_BackSpace);
      PressKey(XK_BackSpace);
      PressKey(XK_BackSpace);
      Type("0");
      RunUntil([&] { return !Sensitive(Child(import, "*btn_ok")); });
      okAfter = Sensitive(Child(import, "*btn_ok"));
      ShotOf(import, "import_dialog_relative");
      Click(Child(import, "*btn_cancel"));
    }, &dialog);
    Click(Child(shell, "*btn_Ok"));
  });
  EXPECT_EQ(CImport::Display(AppShell(), agendas, nullptr), 0);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(okBefore);
  EXPECT_TRUE(prevOn);
  EXPECT_FALSE(okAfter);
  // Cancel saves nothing
  node.db->GetProfile()->mSection = "IMPORTCALOPTIONS";
  EXPECT_EQ(node.db->GetProfile()->GetBOOL("ImportRelRange", MV_FALSE), MV_FALSE);
}

}  // namespace
}  // namespace gui_import_tests
