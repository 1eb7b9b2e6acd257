/* The page jobs that the running hvcal reaches from its windows: the
** company book's window prints the book as it shows it from File > Print
** with nothing selected; Options > Manage Groups prints the listed groups,
** and its group editor the one group it shows. The PostScript each writes is read back by
** Ghostscript's text device. Driven only through the X server (XTest,
** windows by title, widgets by name through Editres). */
#include "e2e/demo_node_fixture.h"

#include <X11/keysym.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using e2e::Shot;

std::vector<std::string> PostScriptFiles(const std::string &dir)
{
  std::vector<std::string> out;
  for (const auto &e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".ps") out.push_back(e.path().string());
  return out;
}

/* The text of the PostScript file as Ghostscript renders it. */
std::string RenderedText(const std::string &path)
{
  const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- '" + path + "' 2>&1";
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

class PrintReach : public e2e::DemoNodeFixture {
protected:
  PrintReach() { profileExtra = "[CONFIG]\nPR_CONFIG = 4172\n"; }   // File(Letter)
  void SetUp() override
  {
    DemoNodeFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    cwd = std::filesystem::current_path().string();
    before = PostScriptFiles(cwd);
  }
  void TearDown() override
  {
    for (const std::string &f : printed) std::filesystem::remove(f);
    DemoNodeFixture::TearDown();
  }
  /* File > Address Book > Open..., the chooser's row, OK: the book's window. */
  Window OpenBook(int row, const char *title)
  {
    if (!FromMenu(main, "File", "Address Book", "cmd_openAddressBook")) return 0;
    const e2e::Geometry grid = WaitMapped(main, "grid", "CChooseAdBook");
    if (!grid.mapped) return 0;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(grid.x + grid.width / 2, grid.y + 10 + 20 * row);
    hvtest::WaitUntilSettled(dpy, main);
    if (!ClickWidget(main, "btn_ok", "CChooseAdBook")) return 0;
    Window w = 0;
    hvtest::WaitFor([&] { return (w = hvtest::FindTopLevel(dpy, title)) != 0; }, 30);
    if (w) hvtest::WaitUntilSettled(dpy, w);
    return w;
  }
  /* OK of the print dialog, then of the print-to-file dialog: the whole
  ** file written; empty when none comes. */
  std::string PrintToFile(Window shell, const char *dialog, const char *shot)
  {
    if (!WaitMapped(shell, "btn_ok", dialog).mapped) return "";
    hvtest::WaitUntilSettled(dpy, shell);
    Shot(dpy, shot);
    if (!ClickWidget(shell, "btn_ok", dialog)) return "";
    if (!ClickWidget(shell, "btn_ok", "CPrintToFile")) return "";
    std::string written;
    hvtest::WaitFor([&] {
      for (const std::string &f : PostScriptFiles(cwd))
        if (std::find(before.begin(), before.end(), f) == before.end()) written = f;
      return !written.empty() && e2e::SeedText(written).find("%%Trailer") != std::string::npos;
    }, 30);
    if (WaitMapped(shell, "btn_ok", "CPrintStatus").mapped) ClickWidget(shell, "btn_ok", "CPrintStatus");
    if (!written.empty()) printed.push_back(written);
    before.push_back(written);
    return written;
  }
  std::string cwd;
  std::vector<std::string> before, printed;
};

TEST_F(PrintReach, TheBookWindowsFilePrintPrintsTheBookAsItShowsIt)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window company = OpenBook(0, "Harvelin Company");
  ASSERT_NE(company, 0u) << "no window of the company book; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(company, "View", "", "cmd_abOpenAllFolders")) << "no Open All Folders";
  hvtest::WaitUntilSettled(dpy, company);
  // nothing selected: File > Print is the book's list
  ASSERT_TRUE(FromMenu(company, "File", "", "cmd_print")) << "no Print... in the book window's File menu";
  const std::string written = PrintToFile(company, "CAddrBookPrint", "e2e_book_print_dialog");
  ASSERT_FALSE(written.empty()) << "no PostScript file in " << cwd;
  const std::string text = RenderedText(written);
  EXPECT_NE(std::string::npos, text.find("Address Book View Page")) << text;
  EXPECT_EQ(std::string::npos, text.find("Address Book Entries")) << text;
  for (const char *name : {"ABC", "Abbott, Anna", "Baker, Clara"})
    EXPECT_NE(std::string::npos, text.find(name)) << name << " not printed:\n" << text;
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

TEST_F(PrintReach, ManageGroupsPrintsTheGroupListAndItsEditorTheOneGroup)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "Options", "", "cmd_manageGroups")) << "no Manage Groups...";
  const e2e::Geometry list = WaitMapped(main, "grid", "CManageGroups");
  ASSERT_TRUE(list.mapped) << "no Manage Groups dialog";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_manage_groups");
  ASSERT_TRUE(ClickWidget(main, "btn_print", "CManageGroups"));
  const std::string groups = PrintToFile(main, "CDefaultPrint", "e2e_manage_groups_print");
  ASSERT_FALSE(groups.empty()) << "no PostScript of the group list in " << cwd;
  const std::string listText = RenderedText(groups);
  for (const char *shown : {"Group list", "Calendar team", "Members count"})
    EXPECT_NE(std::string::npos, listText.find(shown)) << shown << " not printed:\n" << listText;
  // the next print may take the same default file name
  std::filesystem::remove(groups);
  before.erase(std::remove(before.begin(), before.end(), groups), before.end());

  // the group's editor prints the one group as it shows it
  ClickAt(list.x + list.width / 2, list.y + 8);
  ASSERT_TRUE(ClickWidget(main, "btn_edit", "CManageGroups"));
  ASSERT_TRUE(WaitMapped(main, "btn_print", "CManageGroupsEditor").mapped) << "no group editor";
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "btn_print", "CManageGroupsEditor"));
  const std::string one = PrintToFile(main, "CDefaultPrint", "e2e_group_editor_print");
  ASSERT_FALSE(one.empty()) << "no PostScript of the group in " << cwd;
  const std::string groupText = RenderedText(one);
  for (const char *shown : {"One group", "Calendar team", "Public", "Members count: 5", "Liddell"})
    EXPECT_NE(std::string::npos, groupText.find(shown)) << shown << " not printed:\n" << groupText;
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CManageGroupsEditor"));
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CManageGroups"));
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

}  // namespace
