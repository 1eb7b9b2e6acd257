/* The printer setup dialog under Xvfb, driven with XTest: a built-in
** configuration read-only, the 35 papers, New from a built-in, a taken
** name, the limit of 99 user configurations, deleting 2 of 4 moving 4 into
** 2, and OK saving an edited command. */
#include <gtest/gtest.h>

#include "options_gui.h"

#include "CPrinterSetup.h"

using namespace printgui;

namespace {

std::string Configs(int count)
{
  std::string text;
  for (int id = 1; id <= count; id++)
    text += "[UPR" + std::to_string(id) + "]\nUPR_PRINTER_NAME = P" + std::to_string(id) + "\nUPR_COMMAND = lp -d p" +
            std::to_string(id) + "\nUPR_PAPER_ID = 4233\nUPR_DEST = 0\n";
  return text;
}

std::string NameOf(U16 id)
{
  char name[256];
  CPrinterConfig::ReadPrinterConfigNameFromIniFile(id, name, sizeof name);
  return name;
}

}  // namespace

TEST(PrinterSetup, ABuiltInIsReadOnlyAndNewCopiesItUnderTheFirstFreeId)
{
  PrintSetup s("[CONFIG]\nPR_CONFIG = 4171\n");
  bool shown = false;
  std::vector<bool> enabled;
  int papers = 0;
  std::string printer, paper, command, firstPaper, afterNew, taken;
  PromptAnswer name, again;
  AlertAnswer dup;
  bool editable = false;
  WhenShown(AppShell(), "CPrinterSetup", [&](Widget shell) {
    for (const char *w : {"*btn_rename", "*btn_delete", "*radioBox", "*txtCommand", "*cmbPaperSize", "*btn_new",
                          "*cmbPrinterName"})
      enabled.push_back(Sensitive(Child(shell, w)));
    XtVaGetValues(Child(Child(shell, "*cmbPaperSize"), "*list"), XmNitemCount, &papers, nullptr);
    printer = ComboText(shell, "*cmbPrinterName");
    paper = ComboText(shell, "*cmbPaperSize");
    command = TextOf(Child(shell, "*txtCommand"));
    Screenshot(shell, "printer_setup");
    AnswerNextPrompt(name, "Office");
    Click(Child(shell, "*btn_new"));
    RunUntil([&] { return name.answered > 0 && CAskForText::GetShown() == nullptr; });
    afterNew = ComboText(shell, "*cmbPrinterName");
    editable = Sensitive(Child(shell, "*btn_rename")) && Sensitive(Child(shell, "*txtCommand"));
    AnswerNextPrompt(again, "Default(Letter)");
    AnswerNextAlert(dup, "OK");
    Click(Child(shell, "*btn_new"));
    RunUntil([&] { return dup.answered > 0 && CAlert::GetShownAlert() == nullptr; });
    TypeInto(Child(shell, "*txtCommand"), "lp -d office");
    Screenshot(shell, "printer_setup_user");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CPrinterSetup::Display(AppShell());
  ASSERT_TRUE(shown);
  EXPECT_EQ((std::vector<bool>{false, false, false, false, false, true, true}), enabled);
  EXPECT_EQ(35, papers);
  EXPECT_EQ("Default(A4)", printer);
  EXPECT_EQ("A4", paper);
  EXPECT_EQ("lp", command);
  EXPECT_EQ("Untitled", name.offered);
  EXPECT_EQ("Office", afterNew);
  EXPECT_TRUE(editable);
  EXPECT_EQ("Cannot Create!\nThe printer \"Default(Letter)\" already exists", dup.message);
  EXPECT_EQ("Office", NameOf(1));
  EXPECT_EQ("", NameOf(2));
  const std::string text = s.Text();
  EXPECT_NE(std::string::npos, text.find("UPR_COMMAND = lp -d office\n")) << text;
  EXPECT_NE(std::string::npos, text.find("UPR_PAPER_ID = 4233\n"));
  EXPECT_NE(std::string::npos, text.find("PR_CONFIG = 1\n"));
  EXPECT_EQ(1, CPrinterConfig::Current().mId);
}

TEST(PrinterSetup, ThePaperMenuLeavesOutTheDAndESizeSheets)
{
  PrintSetup s;
  bool shown = false;
  std::vector<std::string> papers;
  WhenShown(AppShell(), "CPrinterSetup", [&](Widget shell) {
    Widget list = Child(Child(shell, "*cmbPaperSize"), "*list");
    XmStringTable items = nullptr;
    int n = 0;
    XtVaGetValues(list, XmNitems, &items, XmNitemCount, &n, nullptr);
    for (int i = 0; i < n; i++) {
      char *t = nullptr;
      t = static_cast<char *>(XmStringUnparse(items[i], nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                              XmOUTPUT_ALL));
      papers.push_back(t ? t : "");
      XtFree(t);
    }
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CPrinterSetup::Display(AppShell());
  ASSERT_TRUE(shown);
  ASSERT_EQ(35u, papers.size());
  EXPECT_EQ("10x14", papers.front());
  EXPECT_EQ("C size sheet", papers[5]);
  EXPECT_EQ("Executive", papers[6]);
  EXPECT_EQ("Envelope Monarch", papers.back());
  for (const std::string &p : papers) {
    EXPECT_NE("D size sheet", p);
    EXPECT_NE("E size sheet", p);
  }
}

TEST(PrinterSetup, NinetyNineUserConfigurationsRefuseTheHundredth)
{
  PrintSetup s(Configs(99));
  bool shown = false;
  PromptAnswer name;
  AlertAnswer limit;
  WhenShown(AppShell(), "CPrinterSetup", [&](Widget shell) {
    AnswerNextPrompt(name, "Hundredth");
    AnswerNextAlert(limit, "OK");
    Click(Child(shell, "*btn_new"));
    RunUntil([&] { return limit.answered > 0 && CAlert::GetShownAlert() == nullptr; });
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CPrinterSetup::Display(AppShell());
  ASSERT_TRUE(shown);
  EXPECT_EQ(1, limit.answered);
  EXPECT_EQ("Cannot Create!\nA maximum of 100 printer configurations can be created.", limit.message);
  EXPECT_EQ(std::string::npos, s.Text().find("Hundredth"));
}

TEST(PrinterSetup, DeletingTwoOfFourMovesFourIntoTwo)
{
  PrintSetup s(Configs(4) + "[CONFIG]\nPR_CONFIG = 2\n");
  bool shown = false;
  AlertAnswer sure;
  std::string before, after;
  WhenShown(AppShell(), "CPrinterSetup", [&](Widget shell) {
    before = ComboText(shell, "*cmbPrinterName");
    AnswerNextAlert(sure, "Yes");
    Click(Child(shell, "*btn_delete"));
    RunUntil([&] { return sure.answered > 0 && CAlert::GetShownAlert() == nullptr; });
    after = ComboText(shell, "*cmbPrinterName");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CPrinterSetup::Display(AppShell());
  ASSERT_TRUE(shown);
  EXPECT_EQ("P2", before);
  EXPECT_EQ("Permanently delete the printer \"P2\"", sure.message);
  EXPECT_EQ("Default(Letter)", after);
  EXPECT_EQ("P1", NameOf(1));
  EXPECT_EQ("P4", NameOf(2));
  EXPECT_EQ("P3", NameOf(3));
  EXPECT_EQ("", NameOf(4));
  EXPECT_NE(std::string::npos, s.Text().find("UPR_COMMAND = lp -d p4\n"));
  EXPECT_EQ(CPrinterConfig::kDefaultLetter, CPrinterConfig::Current().mId);
}
