/* The page jobs that the running hvcal reaches from its windows: the
** company book's window prints the book as it shows it from File > Print
** with nothing selected, and a book's entries as lines of its list's
** columns, apart; Options > Manage Groups prints the listed groups,
** and its group editor the one group it shows; a title typed with an accent
** under a UTF-8 locale prints as typed. The PostScript each writes is read back by
** Ghostscript's text device. Driven only through the X server (XTest,
** windows by title, widgets by name through Editres). */
#include "e2e/demo_node_fixture.h"
#include "e2e/prints_in_own_folder.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace print_reach_tests {

using e2e::PostScriptFiles;
using e2e::RenderedText;
using e2e::Shot;

class PrintReach : public e2e::DemoNodeFixture {
protected:
  PrintReach() { profileExtra = "[CONFIG]\nPR_CONFIG = 4172\n"; }   // File(Letter)
  void SetUp() override
  {
    DemoNodeFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    // hvcal prints into its working folder: one of the test's own, so that
    // another program printing the same default file name beside it (the
    // other shards run in the build folder) is never taken for ours
    home = std::filesystem::current_path().string();
    cwd = dir.path + "/prints";
    std::filesystem::create_directories(cwd);
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    before = PostScriptFiles(cwd);
  }
  void TearDown() override
  {
    for (const std::string &f : printed) std::filesystem::remove(f);
    if (!home.empty() && chdir(home.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << home;
    DemoNodeFixture::TearDown();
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
  std::string cwd, home;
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

TEST_F(PrintReach, TheBooksOneLineEntriesKeepTheirColumnsApart)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window contacts = OpenBook(1, "Demo's contacts");
  ASSERT_NE(contacts, 0u) << "no window of demo's contacts; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(contacts, "View", "", "cmd_abOpenAllFolders")) << "no Open All Folders";
  hvtest::WaitUntilSettled(dpy, contacts);
  // File > Print, Column Fields: each entry one line of the list's columns
  ASSERT_TRUE(FromMenu(contacts, "File", "", "cmd_print")) << "no Print... in the book window's File menu";
  ASSERT_TRUE(ClickWidget(contacts, "cAddrBookPrint_btn_columnFields", "CAddrBookPrint")) << "no Column Fields";
  const std::string written = PrintToFile(contacts, "CAddrBookPrint", "e2e_book_print_column_fields");
  ASSERT_FALSE(written.empty()) << "no PostScript file in " << cwd;
  const std::string text = RenderedText(written);
  // name, company and phone, a blank between each (the phone's hyphen is
  // ISO Latin-1's minus, which Ghostscript reads as U+2212)
  for (const char *line : {"Doctor, Helen City Clinic 555", "Plumber, Joe Pipes & Co 555", "Tailor, Rita  555"})
    EXPECT_NE(std::string::npos, text.find(line)) << line << " not printed:\n" << text;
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

/* The environment variable set for the test's life. */
struct ScopedEnv {
  std::string name, old;
  bool had;
  ScopedEnv(const char *n, const char *value) : name(n), had(getenv(n) != nullptr)
  {
    if (had) old = getenv(n);
    setenv(n, value, 1);
  }
  ~ScopedEnv()
  {
    if (had) setenv(name.c_str(), old.c_str(), 1);
    else unsetenv(name.c_str());
  }
};

TEST_F(PrintReach, AMeetingTitledWithAnAccentUnderAUtf8LocalePrintsAsTyped)
{
  ScopedEnv locale("LC_ALL", "C.UTF-8");   // the locale of many a desktop
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window";
  const e2e::Geometry field = WaitMapped(event, "edit_title", "CEventWindow");
  ASSERT_TRUE(field.mapped);
  ClickAt(field.x + 20, field.y + field.height / 2);
  Key(XK_End);
  for (int i = 0; i < 30; i++) Key(XK_BackSpace);
  hvtest::TypeKeys(dpy, "caf");
  // the keyboard's e acute on a key of its own, as a French keyboard has it
  int low = 0, high = 0;
  XDisplayKeycodes(dpy, &low, &high);
  KeySym eacute[] = {XK_eacute, XK_Eacute};
  XChangeKeyboardMapping(dpy, high, 2, eacute, 1);
  XSync(dpy, False);
  XTestFakeKeyEvent(dpy, (unsigned)high, True, 0);
  XTestFakeKeyEvent(dpy, (unsigned)high, False, 0);
  XSync(dpy, False);
  hvtest::TypeKeys(dpy, " meeting");
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "e2e_accent_title");
  ASSERT_TRUE(Send(event)) << "the meeting was not saved";
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_print")) << "no Print... in the File menu; windows "
                                                       << hvtest::TopLevelTitles(dpy);
  // the day list: every entry of the day in full, whatever its hour
  ASSERT_TRUE(ClickWidget(main, "tbDayList1", "CAgendaPrint")) << "no agenda print dialog";
  ASSERT_TRUE(ClickWidget(main, "tbDaily1", "CAgendaPrint"));
  const std::string written = PrintToFile(main, "CAgendaPrint", "e2e_accent_print_dialog");
  ASSERT_FALSE(written.empty()) << "no PostScript file in " << cwd;
  // the page's bytes are ISO 8859-1 (its fonts' encoding); Ghostscript's
  // text device writes what it renders as UTF-8
  EXPECT_NE(std::string::npos, e2e::SeedText(written).find("(caf\xe9")) << "not ISO 8859-1 in the file";
  const std::string text = RenderedText(written);
  EXPECT_NE(std::string::npos, text.find("caf\xc3\xa9 meeting")) << text;
  EXPECT_EQ(std::string::npos, text.find("caf\xc3\x83")) << "printed as mojibake:\n" << text;
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

}  // namespace print_reach_tests
