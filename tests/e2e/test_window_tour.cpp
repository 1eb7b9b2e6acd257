/* What a new user meets in the running hvcal on the demo node: the group
** window opened from File > Open Agenda > Group Agenda prints to a file
** through its own File > Print...; on a 1024x768 screen the event window
** of a new meeting fits the screen with its whole tool bar. Driven only
** through the X server (XTest, windows by title, widgets by name through
** Editres). */
#include "e2e/demo_node_fixture.h"
#include "e2e/prints_in_own_folder.h"

#include <X11/keysym.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace window_tour_tests {

using e2e::PostScriptFiles;
using e2e::Shot;

std::string FileText(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WindowTour : public e2e::DemoNodeFixture {
protected:
  /* The top-level window's frame on the root. */
  e2e::Geometry ShellGeometry(Window w)
  {
    e2e::Geometry g;
    XWindowAttributes at;
    if (!XGetWindowAttributes(dpy, w, &at)) return g;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &g.x, &g.y, &child);
    g.width = at.width;
    g.height = at.height;
    g.ok = true;
    g.mapped = at.map_state == IsViewable;
    return g;
  }
};

TEST_F(WindowTour, TheGroupWindowsFilePrintWritesItsPageToAFile)
{
  const e2e::WorkingFolder folder(dir.path + "/prints");   // the other tests print beside theirs
  profileExtra = "[CONFIG]\nPR_CONFIG = 4172\n";   // File(Letter)
  SignIn();
  if (HasFatalFailure()) return;
  const std::vector<Window> before = hvtest::MainWindows(dpy);
  ASSERT_TRUE(ChooseFromMenu(main, "File", "Open Agenda", "cmd_groupAgenda"));
  ASSERT_TRUE(TypeName(main, "COpenGroupOrDesignate", "alice")) << "no group view dialog";
  Shot(dpy, "e2e_group_dialog");
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "COpenGroupOrDesignate"));
  Window group = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (std::find(before.begin(), before.end(), w) == before.end() && Find(w, "CGroupWindow").path.size()) group = w;
    return group != 0 || child.Exited();
  }, 30)) << "no group window";
  ASSERT_NE(group, 0u) << "hvcal ended with status " << child.status;
  XRaiseWindow(dpy, group);
  hvtest::WaitUntilSettled(dpy, group);
  Shot(dpy, "e2e_group_window");

  const std::string &cwd = folder.path;
  const std::vector<std::string> old = PostScriptFiles(cwd);
  ASSERT_TRUE(ChooseFromMenu(group, "File", "", "cmd_print"));
  ASSERT_TRUE(WaitMapped(group, "btn_ok", "CAgendaPrint").mapped) << "no agenda print dialog from the group window";
  hvtest::WaitUntilSettled(dpy, group);
  Shot(dpy, "e2e_group_print_dialog");
  ASSERT_TRUE(ClickWidget(group, "btn_ok", "CAgendaPrint"));
  ASSERT_TRUE(ClickWidget(group, "btn_ok", "CPrintToFile")) << "no print-to-file dialog";
  std::string written;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (const std::string &f : PostScriptFiles(cwd))
      if (std::find(old.begin(), old.end(), f) == old.end()) written = f;
    return !written.empty() && FileText(written).find("%%Trailer") != std::string::npos;
  }, 30)) << "no PostScript file in " << cwd;
  hvtest::WaitUntilSettled(dpy, group);
  Shot(dpy, "e2e_group_print_status");
  ClickWidget(group, "btn_ok", "CPrintStatus");
  const std::string ps = FileText(written);
  std::filesystem::remove(written);
  EXPECT_NE(ps.find("(Group daily page) S"), std::string::npos) << "no group page in the file";
  EXPECT_NE(ps.find("Liddell"), std::string::npos) << "alice's column is not printed";
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

class SmallScreenTour : public WindowTour {
protected:
  SmallScreenTour() { screen = "1024x768x24"; }
};

TEST_F(SmallScreenTour, ANewMeetingsWindowFitsTheScreenWithItsWholeToolBar)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window";
  Shot(dpy, "e2e_event_window_1024x768");
  const e2e::Geometry shell = ShellGeometry(event);
  ASSERT_TRUE(shell.ok);
  EXPECT_LE(shell.height, 768);
  EXPECT_LE(shell.width, 1024);
  EXPECT_GE(shell.y, 0);
  EXPECT_LE(shell.y + shell.height, 768) << "the window runs off the screen's foot";
  // Every button of the tool bar inside the window and the screen.
  const e2e::Geometry bar = WaitMapped(event, "MainToolbar");
  ASSERT_TRUE(bar.mapped) << "no tool bar";
  EXPECT_LE(bar.x + bar.width, shell.x + shell.width) << "the tool bar is cut";
  int buttons = 0;
  for (const e2e::RemoteWidget &w : editres->Tree(event)) {
    if (w.fullName.find("CEventWindow.toolboxForm.toolBox.toolBarFrame.toolBarForm.MainToolbar.") == std::string::npos)
      continue;
    const e2e::Geometry g = editres->GeometryOf(w);
    if (!g.mapped || g.width <= 0) continue;
    buttons++;
    EXPECT_LE(g.x + g.width, bar.x + bar.width) << w.fullName << " is cut";
    EXPECT_LE(g.x + g.width, 1024) << w.fullName << " is off the screen";
  }
  EXPECT_GE(buttons, 4);
  // the details pane at the window's foot is on the screen too
  const e2e::Geometry details = WaitMapped(event, "scrolled_details");
  ASSERT_TRUE(details.mapped);
  EXPECT_LE(details.y + details.height, 768);
  ASSERT_FALSE(child.Exited());
}

}  // namespace window_tour_tests
