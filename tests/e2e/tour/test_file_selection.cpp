/* A new user's first hour: the file selection dialog that an export asks
** for its file with, opened in a deep directory, shows its Files list
** beside the Directories list at a width that holds file names, and a
** file picked through it is written. */
#include "e2e/tour/first_hour_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using e2e::Shot;

class FileSelection : public e2e::FirstHourFixture {
protected:
  std::string mOldDir;

  /* hvcal started in a directory with a long path, as a user's can be. */
  void StartInDeepDirectory()
  {
    std::string deep = dir.path;
    for (const char *part : {"/projects-of-the-harvelin-company", "/quarterly-planning-meetings", "/exports-for-the-board"}) {
      deep += part;
      mkdir(deep.c_str(), 0700);
    }
    char old[4096];
    if (getcwd(old, sizeof old)) mOldDir = old;
    ASSERT_EQ(chdir(deep.c_str()), 0);
  }
  void TearDown() override
  {
    if (!mOldDir.empty() && chdir(mOldDir.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << mOldDir;
    FirstHourFixture::TearDown();
  }
};

TEST_F(FileSelection, TheFilesListHoldsNamesBesideALongDirectory)
{
  StartInDeepDirectory();
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ChooseFromMenu(main, "File", "", "cmd_exportData")) << "no Export Data... in the File menu";
  ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Export")) << "no chooser";
  const e2e::Geometry exportOk = WaitMapped(main, "btn_ok", "CExport");
  ASSERT_TRUE(exportOk.mapped) << "no export dialog";
  hvtest::WaitUntilSettled(dpy, main);
  ClickAt(exportOk.x + exportOk.width / 2, exportOk.y + exportOk.height / 2);
  const e2e::Geometry files = WaitMapped(main, "ItemsListSW", "CFileSelectDialog");
  const e2e::Geometry dirs = WaitMapped(main, "DirListSW", "CFileSelectDialog");
  ASSERT_TRUE(files.mapped && dirs.mapped) << "no file selection dialog with its two lists";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_file_selection");
  EXPECT_GE(files.width * 3, files.width + dirs.width)
      << "the Files list is " << files.width << " wide beside Directories " << dirs.width;
  EXPECT_GE(files.width, 160) << "the Files list is squeezed";

  // A file typed into the selection is written.
  e2e::TypedDir typed{"/tmp/hvfileselection"};   // a name the keys type
  const std::string file = typed.path + "/week.vcs";
  ASSERT_TRUE(TypeFileName(main, file)) << "no selection to type into";
  EXPECT_TRUE(hvtest::WaitFor([&] { return access(file.c_str(), F_OK) == 0; }, 30)) << "no file written";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
