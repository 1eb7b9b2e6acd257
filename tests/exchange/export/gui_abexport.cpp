/* The delimited address-book export through the dialogs under Xvfb over a
** local store, driven as a person would: Export Data's chooser on the comma
** address-book row, the "Address Book" page with the saved field list, a
** field added through "Add" and its menu, a row moved up, the buttons'
** states, OK; the file then holds the book's lines. */
#include <gtest/gtest.h>

#include <fstream>

// The records before the X headers, which define Status.
#include "exchange/export/export_env.h"
#include "dbtest.h"

#include "CExport.h"
#include "CExportAddressBook.h"
#include "CTransferDialog.h"
#include "TIconStringArrayLB.h"
#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ExportKinds.h"
#include "VRX_Profile.h"
#include "dialog_env.h"
#include "exchange/export/gui_chooser.h"

#include <Xm/PushB.h>

namespace gui_abexport_tests {
namespace {

using namespace ctltest;
using namespace exporttest;

bool Managed(Widget w) { return w && XtIsManaged(w); }

CTransferDialog *sChooser = nullptr;
CExport *sBuilt = nullptr;

bool ClickListRow(CExportAddressBook *page, unsigned short row)
{
  Widget grid = page->List()->baseWidget();
  int x = 0, y = 0;
  if (!RowPoint(grid, row, x, y)) return false;
  PointerTo(grid, -3, -3);
  ClickAt(grid, x, y, 600);
  return RunUntil([&] { return page->ListSelection() == std::vector<U16>{row}; });
}

struct ABExportGui : ::testing::Test {
  CountingHooks hooks;
  SignedIn s;
  Prompts prompts;
  OVIAPI_xAddressBookId made = {0, 0};
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_ExportKinds::Install();
    s.BuildZones();
    s.db.HostConnectABFromLST();
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "Contacts");
    b.Security = 2;
    b.xOwner = s.store.owner;
    s.db.AddressBookCreate(0, b, made);
    Add("Adams", "Ann", "Acme, Inc.");
    Add("Baker", "Bob", nullptr);
    // the fields saved by an earlier export: the names only
    VRX_Profile *profile = s.db.GetProfile();
    profile->mSection = "EXPORTABOPTIONS";
    profile->PutU32("ExportABId", made.ABId);
    profile->PutU32("ExportABNodeId", made.NodeId);
    profile->PutU16("ExportABFieldsNumLines", 1);
    profile->PutStr("ExportABFields1", "25002 25001 ");
    CTransferDialog::sOnBuilt = [](CTransferDialog *d) { sChooser = d; };
    CExport::sOnBuilt = [](CExport *d) { sBuilt = d; };
  }
  void TearDown() override
  {
    CTransferDialog::sOnBuilt = nullptr;
    CExport::sOnBuilt = nullptr;
    VRX_SetAppHooks(nullptr);
  }
  void Add(const char *last, const char *first, const char *company)
  {
    std::vector<char *> texts(VRX_ABRec::GetNumABFields(), nullptr);
    texts[VRX_ABRec::FieldIdToArrayIndex(25001) - 1] = const_cast<char *>(last);
    texts[VRX_ABRec::FieldIdToArrayIndex(25002) - 1] = const_cast<char *>(first);
    texts[VRX_ABRec::FieldIdToArrayIndex(25052) - 1] = const_cast<char *>(company);
    VRX_ABRec entry(made, s.store.owner, s.db, texts.data());
  }
};

TEST_F(ABExportGui, ABooksFieldsChosenOnThePageAreWrittenToTheFile)
{
  const std::string path = s.store.dir.File("contacts.csv");
  prompts.files = {path};
  bool chooser = false, dialog = false;
  std::vector<std::string> rows, before, after;
  bool calendarShown = true, pageShown = false, upOnTop = true, downOnTop = false, deleteOnTop = false;
  bool upAtRest = true, itemOff = false, okOn = false;
  WhenShown(AppShell(), "Export", [&](Widget shell) {
    rows = GridTexts(Child(shell, "*rowColumn.grid"));
    EXPECT_TRUE(ClickChooserRow(sChooser, shell, 5));
    WhenShown(AppShell(), "CExport", [&](Widget export_) {
      CExportAddressBook *page = sBuilt->AddressBookPage();
      calendarShown = Managed(Child(export_, "*exportCalendarPage"));
      pageShown = Managed(Child(export_, "*exportAddressBookPage"));
      Widget grid = page->List()->baseWidget();
      RunUntil([&] { return page->ListRows() == 2; });
      before = GridTexts(grid, 0);
      upAtRest = Sensitive(Child(export_, "*exportAddressBookPage*btn_Up"));
      // the last name up to the top
      EXPECT_TRUE(ClickListRow(page, 1));
      Click(Child(export_, "*exportAddressBookPage*btn_Up"));
      RunUntil([&] { return page->ListRowField(0) == 25001; });
      upOnTop = Sensitive(Child(export_, "*exportAddressBookPage*btn_Up"));
      downOnTop = Sensitive(Child(export_, "*exportAddressBookPage*btn_Down"));
      deleteOnTop = Sensitive(Child(export_, "*exportAddressBookPage*btn_Delete"));
      // the company through the Add menu, after the selection is cleared
      page->List()->SelectAll(0);
      page->UpdateButtons();
      Widget menu = page->Menu();
      Click(Child(export_, "*exportAddressBookPage*btn_OpenAdd"));
      RunUntil([&] { return XtIsManaged(menu) && XtIsRealized(menu); });
      Widget company = page->MenuItem(25052);
      XtCallCallbacks(company, XmNactivateCallback, nullptr);
      XtUnmanageChild(menu);
      RunUntil([&] { return page->ListRows() == 3; });
      itemOff = !Sensitive(company);
      after = GridTexts(grid, 0);
      okOn = Sensitive(Child(export_, "*btn_ok"));
      XMoveWindow(Dpy(), XtWindow(export_), 0, 0);
      Flush();
      Screenshot(export_, "export_address_book");
      Click(Child(export_, "*btn_ok"));
    }, &dialog);
    Click(Child(shell, "*btn_Ok"));
  }, &chooser);
  const int result = CExport::Display(AppShell(), &made);
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(rows.size(), 7u);
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[5], "Comma Delimited Text File for Address Books");
  EXPECT_FALSE(calendarShown);
  EXPECT_TRUE(pageShown);
  VRX_String last, first, company;
  VRX_ABRec::GetFieldName(25001, last, 1);
  VRX_ABRec::GetFieldName(25002, first, 1);
  VRX_ABRec::GetFieldName(25052, company, 1);
  EXPECT_EQ(before, (std::vector<std::string>{first.GetText(), last.GetText()}));
  EXPECT_FALSE(upAtRest) << "nothing selected";
  EXPECT_FALSE(upOnTop);
  EXPECT_TRUE(downOnTop);
  EXPECT_TRUE(deleteOnTop);
  EXPECT_TRUE(itemOff) << "a field in the list is off in the menu";
  EXPECT_EQ(after, (std::vector<std::string>{last.GetText(), first.GetText(), company.GetText()}));
  EXPECT_TRUE(okOn);
  EXPECT_EQ(result, 1);
  // one line an entry, in the store's order of the entries' numbers (drawn
  // from the system's random source, so either may come first)
  const std::string text = FileText(path);
  EXPECT_TRUE(text == "Adams,Ann,\"Acme, Inc.\"\nBaker,Bob,\n" || text == "Baker,Bob,\nAdams,Ann,\"Acme, Inc.\"\n")
      << text;
  EXPECT_TRUE(prompts.alerts.empty());
  // the choice is remembered
  VRX_Profile *profile = s.db.GetProfile();
  profile->mSection = "EXPORTABOPTIONS";
  EXPECT_EQ(profile->GetU16("ExportABFieldsNumLines", 0), 1u);
  char line[256] = "";
  profile->GetStr("ExportABFields1", line, sizeof line, "");
  EXPECT_STREQ(line, "25001 25002 25052 ");
}

}  // namespace
}  // namespace gui_abexport_tests
