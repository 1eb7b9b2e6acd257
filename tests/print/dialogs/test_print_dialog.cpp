/* The generic print dialog under Xvfb, driven with XTest: the current
** layout and configuration shown and left current after Cancel, printing
** to a file through the print-to-file dialog (replace question, bad path,
** cancelled choice), printing to a printer through a temporary file, and
** the preview's paper size. */
#include <gtest/gtest.h>

#include "print_gui.h"

#include "CDefaultPrint.h"
#include "CPrintToFile.h"

using namespace printgui;

TEST(PrintDialog, ShowsTheCurrentChoicesAndCancelLeavesTheChangedOnesCurrent)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  pages.InitializeForDailyView(MV_DATE{0, 0, {14, 2, 2023}, {}});
  bool shown = false, chosen = false;
  std::string layout, printer, layoutAfter, printerAfter;
  bool previewOn = false, optionsOn = true, setupOn = true;
  int layoutItems = 0;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
    layout = ComboText(shell, "*cmbLayoutName");
    printer = ComboText(shell, "*cmbPrinterName");
    previewOn = Sensitive(Child(shell, "*btn_preview"));
    optionsOn = Sensitive(Child(shell, "*btn_options"));
    setupOn = Sensitive(Child(shell, "*btn_setup"));
    XtVaGetValues(Child(Child(shell, "*cmbLayoutName"), "*list"), XmNitemCount, &layoutItems, nullptr);
    Screenshot(shell, "print_dialog");
    chosen = Choose(shell, "*cmbLayoutName", 3) && Choose(shell, "*cmbPrinterName", 3);
    layoutAfter = ComboText(shell, "*cmbLayoutName");
    printerAfter = ComboText(shell, "*cmbPrinterName");
    Screenshot(shell, "print_dialog_chosen");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ("Portrait", layout);
  EXPECT_EQ("Default(Letter)", printer);
  EXPECT_TRUE(previewOn);
  EXPECT_FALSE(optionsOn);   // no options dialog in this program yet
  EXPECT_FALSE(setupOn);
  EXPECT_EQ(24, layoutItems);
  EXPECT_TRUE(chosen);
  EXPECT_EQ("Landscape (Trifold)", layoutAfter);
  EXPECT_EQ("File(Letter)", printerAfter);
  EXPECT_TRUE(s.engine.jobs.empty());
  // Cancel still made both current, in memory and in the profile.
  EXPECT_EQ(21042, VRX_PrintingOptions::Current().mId);
  EXPECT_EQ(4172, CPrinterConfig::Current().mId);
  EXPECT_NE(std::string::npos, s.Text().find("PR_LAYOUT = 21042\n"));
  EXPECT_NE(std::string::npos, s.Text().find("PR_CONFIG = 4172\n"));

  shown = false;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
    layout = ComboText(shell, "*cmbLayoutName");
    printer = ComboText(shell, "*cmbPrinterName");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ("Landscape (Trifold)", layout);
  EXPECT_EQ("File(Letter)", printer);
}

TEST(PrintDialog, PrintToFileTakesTheTypedPathAndHandsItToTheEngine)
{
  PrintSetup s("[CONFIG]\nPR_CONFIG = 4172\n");
  VRX_PagesToPrint pages;
  pages.InitializeForDailyView(MV_DATE{0, 0, {14, 2, 2023}, {}});
  const std::string out = s.dir.File("agenda.ps");
  bool shown = false, fileShown = false;
  std::string offered, title;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
    WhenShown(shell, "CPrintToFile", [&](Widget file) {
      Widget text = Child(file, "*fileNameSelect*text");
      if (!text) text = Child(file, "*fileNameSelect*XmText");
      offered = TextOf(text);
      Screenshot(file, "print_to_file");
      TypeInto(text, out.c_str());
      Click(Child(file, "*btn_ok"));
    }, &fileShown);
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, VRX_String("Agenda Ann Smith"), 1);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(fileShown);
  EXPECT_EQ("Agenda Ann Smith.ps", offered);
  ASSERT_EQ(1u, s.engine.jobs.size());
  EXPECT_EQ(out, s.engine.jobs[0].path);
  EXPECT_FALSE(s.engine.jobs[0].existed);   // the engine opens it
  EXPECT_EQ(4172, s.engine.jobs[0].config);
  EXPECT_EQ(21001u, s.engine.jobs[0].kind);
}

TEST(PrintDialog, AnExistingFileAsksABadPathEmptiesTheFieldAndCancellingKeepsThePrintDialogOpen)
{
  PrintSetup s("[CONFIG]\nPR_CONFIG = 4173\n");
  VRX_PagesToPrint pages;
  const std::string existing = s.dir.File("old.ps");
  std::ofstream(existing) << "old";
  const std::string bad = s.dir.File("nowhere/x.ps");
  bool shown = false, fileShown = false, stillOpen = false;
  AlertAnswer replace, badPath;
  std::string afterBad;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
    WhenShown(shell, "CPrintToFile", [&](Widget file) {
      Widget text = Child(file, "*fileNameSelect*text");
      TypeInto(text, existing.c_str());
      AnswerNextAlert(replace, "No");
      Click(Child(file, "*btn_ok"));
      RunUntil([&] { return replace.answered > 0; });
      RunUntil([] { return CAlert::GetShownAlert() == nullptr; });
      TypeInto(text, bad.c_str());
      AnswerNextAlert(badPath, "OK");
      Click(Child(file, "*btn_ok"));
      RunUntil([&] { return badPath.answered > 0; });
      RunUntil([] { return CAlert::GetShownAlert() == nullptr; });
      afterBad = TextOf(text);
      Click(Child(file, "*btn_cancel"));
      // Back in the print dialog, which stays open: cancel it.
      WhenShown(AppShell(), "CDefaultPrint", [&](Widget again) {
        stillOpen = true;
        Click(Child(again, "*btn_cancel"));
      });
    }, &fileShown);
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, 1);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(fileShown);
  EXPECT_EQ(1, replace.answered);
  EXPECT_EQ("File \"" + existing + "\" already exists!\nDo you want to replace it?", replace.message);
  EXPECT_EQ(1, badPath.answered);
  EXPECT_EQ("Specified path is bad. Enter a valid path.", badPath.message);
  EXPECT_EQ("", afterBad);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(s.engine.jobs.empty());
  std::ifstream in(existing);
  std::string kept;
  in >> kept;
  EXPECT_EQ("old", kept);
}

TEST(PrintDialog, APrinterConfigurationPrintsAPrivateTemporaryFileThatIsGoneAfterwards)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  bool shown = false;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) { Click(Child(shell, "*btn_ok")); }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, 1);
  ASSERT_TRUE(shown);
  ASSERT_EQ(1u, s.engine.jobs.size());
  const RecordingEngine::Job &job = s.engine.jobs[0];
  EXPECT_EQ(4170, job.config);
  EXPECT_TRUE(job.existed);
  EXPECT_EQ(0600u, job.mode);
  EXPECT_FALSE(CFile::DoesFileExist(job.path.c_str()));
}

TEST(PrintDialog, ALandscapePreviewSwapsWidthAndHeight)
{
  for (S32 layout : {21040, 21042}) {
    PrintSetup s("[PRINTOUT]\nPR_LAYOUT = " + std::to_string(layout) + "\n");
    VRX_PagesToPrint pages;
    bool shown = false;
    WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
      Click(Child(shell, "*btn_preview"));
      RunUntil([&] { return !s.engine.previews.empty() && Sensitive(Child(shell, "*btn_preview")); });
      Click(Child(shell, "*btn_cancel"));
    }, &shown);
    CDefaultPrint::Display(AppShell(), &pages, 1);
    ASSERT_TRUE(shown);
    ASSERT_EQ(1u, s.engine.previews.size()) << layout;
    const RecordingEngine::Preview &p = s.engine.previews[0];
    if (layout == 21042) {
      EXPECT_EQ(11000, p.width);
      EXPECT_EQ(8500, p.height);
      EXPECT_EQ(1, p.landscape);
    } else {
      EXPECT_EQ(8500, p.width);
      EXPECT_EQ(11000, p.height);
      EXPECT_EQ(0, p.landscape);
    }
    EXPECT_TRUE(s.engine.jobs.empty());
  }
}
