/* The delimited agenda kinds through the dialogs under Xvfb, with the
** writers installed as the running program installs them: the comma row of
** the chooser, OK in the export dialog, and the file it writes. */
#include <gtest/gtest.h>

#include "CExport.h"
#include "CTransferDialog.h"
#include "VRX_ExportKinds.h"
#include "exchange/export/export_env.h"

#include "dialog_env.h"
#include "exchange/export/gui_chooser.h"

namespace gui_delimited_tests {
namespace {

using namespace ctltest;
using namespace exporttest;

CTransferDialog *sChooser = nullptr;

struct DelimitedGui : ::testing::Test {
  DemoNode node;
  Prompts prompts;
  TempDir dir;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
    CTransferDialog::sOnBuilt = [](CTransferDialog *d) { sChooser = d; };
    VRX_ExportKinds::Install();
  }
  void TearDown() override
  {
    CTransferDialog::sOnBuilt = nullptr;
    VRX_ExportWriters::Set(nullptr);
  }
};

TEST_F(DelimitedGui, EachAgendaKindWritesItsFileFromTheDialogs)
{
  // chooser rows: activity by date, by person, tab, comma
  struct Case {
    unsigned short row;
    const char *file;
    const char *begins;
  } cases[] = {
      {3, "demo.csv", "\"Export Item\",\"Date\",\"Start\","},
      {2, "demo.txt", "Export Item\tDate\tStart\t"},
      {1, "person.txt", "User, Demo\n   "},
  };
  for (const Case &c : cases) {
    const std::string file = dir.File(c.file);
    prompts.files = {file};
    prompts.alerts.clear();
    bool dialog = false;
    WhenShown(AppShell(), "Export", [&](Widget shell) {
      EXPECT_TRUE(ClickChooserRow(sChooser, shell, c.row)) << c.row;
      WhenShown(AppShell(), "CExport", [&](Widget export_) { Click(Child(export_, "*btn_ok")); }, &dialog);
      Click(Child(shell, "*btn_Ok"));
    });
    EXPECT_EQ(CExport::Display(AppShell(), nullptr), 1) << c.row;
    EXPECT_TRUE(dialog) << c.row;
    EXPECT_TRUE(prompts.alerts.empty()) << prompts.alerts[0];
    const std::string text = FileText(file);
    EXPECT_EQ(text.substr(0, strlen(c.begins)), c.begins) << text;
  }
}

}  // namespace
}  // namespace gui_delimited_tests
