/* The address-book print dialog under Xvfb, driven with XTest: a fresh
** layout's choices shown, the choices stored in the layout by Preview and
** OK, the entries choice hidden for selected entries, and Cancel. */
#include <gtest/gtest.h>

#include "print_gui.h"

#include <Xm/ToggleB.h>

#include "CAddrBookPrint.h"

using namespace printgui;

namespace {

bool On(Widget shell, const char *toggle) { return XmToggleButtonGetState(Child(shell, toggle)) == True; }

bool Managed(Widget shell, const char *name)
{
  Widget w = Child(shell, name);
  return w && XtIsManaged(w);
}

}  // namespace

TEST(AddrBookPrintDialog, AFreshLayoutShowsOneColumnAllEntriesAndColumnFields)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  pages.InitializeForAddrBookView(nullptr, nullptr, nullptr);
  bool shown = false, allEntries = false, marked = true, allFields = true, columnFields = false, entries = false;
  std::string columns, title;
  int items = 0;
  WhenShown(AppShell(), "CAddrBookPrint", [&](Widget shell) {
    columns = ComboText(shell, "*combo_columns");
    XtVaGetValues(Child(Child(shell, "*combo_columns"), "*list"), XmNitemCount, &items, nullptr);
    allEntries = On(shell, "*cAddrBookPrint_btn_allEntries");
    marked = On(shell, "*cAddrBookPrint_btn_markedEntries");
    allFields = On(shell, "*cAddrBookPrint_btn_allFields");
    columnFields = On(shell, "*cAddrBookPrint_btn_columnFields");
    entries = Managed(shell, "*cAddrBookPrint_radioEntries");
    char *t = nullptr;
    XtVaGetValues(shell, XmNtitle, &t, nullptr);
    title = t ? t : "";
    Screenshot(shell, "addrbook_print_dialog");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CAddrBookPrint::Display(AppShell(), &pages, VRX_String("Business Contacts"));
  ASSERT_TRUE(shown);
  EXPECT_EQ("1 column", columns);
  EXPECT_EQ(3, items);
  EXPECT_TRUE(allEntries);
  EXPECT_FALSE(marked);
  EXPECT_FALSE(allFields);
  EXPECT_TRUE(columnFields);
  EXPECT_TRUE(entries);
  EXPECT_EQ("Print Dialog", title);
  EXPECT_TRUE(s.engine.jobs.empty());
  EXPECT_TRUE(s.engine.previews.empty());
}

TEST(AddrBookPrintDialog, ThreeColumnsAllFieldsAndMarkedAreStoredBeforeThePreview)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  pages.InitializeForAddrBookView(nullptr, nullptr, nullptr);
  bool shown = false, chosen = false;
  WhenShown(AppShell(), "CAddrBookPrint", [&](Widget shell) {
    chosen = Choose(shell, "*combo_columns", 3);
    Click(Child(shell, "*cAddrBookPrint_btn_allFields"));
    Click(Child(shell, "*cAddrBookPrint_btn_markedEntries"));
    RunUntil([&] { return On(shell, "*cAddrBookPrint_btn_markedEntries") && On(shell, "*cAddrBookPrint_btn_allFields"); });
    Screenshot(shell, "addrbook_print_dialog_chosen");
    Click(Child(shell, "*btn_preview"));
    RunUntil([&] { return !s.engine.previews.empty() && Sensitive(Child(shell, "*btn_preview")); });
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CAddrBookPrint::Display(AppShell(), &pages);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(chosen);
  ASSERT_EQ(1u, s.engine.previews.size());
  EXPECT_EQ(3u, s.engine.previews[0].columns);
  EXPECT_EQ(1u, s.engine.previews[0].markedOnly);
  EXPECT_EQ(0u, s.engine.previews[0].columnFieldsOnly);
}

TEST(AddrBookPrintDialog, SelectedEntriesHideTheEntriesChoiceAndOkPrintsWithTheChoices)
{
  PrintSetup s("[CONFIG]\nPR_CONFIG = 4172\n");   // the file configuration
  VRX_PagesToPrint pages;
  pages.InitializeForAddrBookEntries(nullptr, nullptr);
  bool shown = false, entries = true;
  Position fieldsX = 0;
  const std::string out = s.dir.File("entries.ps");
  WhenShown(AppShell(), "CAddrBookPrint", [&](Widget shell) {
    entries = Managed(shell, "*cAddrBookPrint_radioEntries");
    XtVaGetValues(Child(shell, "*cAddrBookPrint_radioFields"), XmNx, &fieldsX, nullptr);
    Screenshot(shell, "addrbook_print_dialog_entries");
    Choose(shell, "*combo_columns", 2);
    WhenShown(shell, "CPrintToFile", [&](Widget file) {
      Widget text = Child(file, "*fileNameSelect*text");
      if (!text) text = Child(file, "*fileNameSelect*XmText");
      TypeInto(text, out.c_str());
      Click(Child(file, "*btn_ok"));
    });
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CAddrBookPrint::Display(AppShell(), &pages);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(entries);
  EXPECT_EQ(10, fieldsX);   // the fields choice at the form's left edge
  ASSERT_EQ(1u, s.engine.jobs.size());
  EXPECT_EQ(22717u, s.engine.jobs[0].kind);
  EXPECT_EQ(2u, s.engine.jobs[0].columns);
  EXPECT_EQ(0u, s.engine.jobs[0].markedOnly);   // what the hidden toggles held from the layout
  EXPECT_EQ(1u, s.engine.jobs[0].columnFieldsOnly);
}
