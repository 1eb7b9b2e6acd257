/* A new user's first hour: the windows the tour opens lay out without a
** word from the toolkit on hvcal's standard error (no form that gives up
** placing its children, no missing resource). */
#include "e2e/tour/first_hour_fixture.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using e2e::Shot;

/* The test's standard error, which hvcal inherits, sent to a file while
** the object lives. */
class StderrToFile {
public:
  explicit StderrToFile(const std::string &path) : mPath(path)
  {
    fflush(stderr);
    mSaved = dup(2);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  ~StderrToFile()
  {
    fflush(stderr);
    dup2(mSaved, 2);
    close(mSaved);
  }
  std::string Text() const { return e2e::SeedText(mPath); }

private:
  std::string mPath;
  int mSaved = -1;
};

class QuietStderr : public e2e::FirstHourFixture {};

TEST_F(QuietStderr, OpeningTheBooksAndTheirEntriesWritesNoToolkitWarning)
{
  StderrToFile err(dir.path + "/hvcal.err");
  SignIn();
  if (HasFatalFailure()) return;
  const Window company = OpenBook(0, "Harvelin Company");
  ASSERT_NE(company, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, company);
  ASSERT_TRUE(FromMenu(company, "File", "New", "cmd_newAddressBookEntry")) << "no New > Address Book Entry";
  Window entry = 0;
  hvtest::WaitFor([&] { return (entry = hvtest::FindTopLevel(dpy, "New Address Book Entry")) != 0; }, 30);
  ASSERT_NE(entry, 0u) << "no entry dialog: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, entry);
  Shot(dpy, "tour_book_quiet");
  ASSERT_TRUE(ClickWidget(entry, "btn_cancel", "CAddBookEntryDlg"));
  hvtest::WaitFor([&] { XWindowAttributes at; return !XGetWindowAttributes(dpy, entry, &at) || at.map_state != IsViewable; }, 20);
  ExitHvcal();
  const std::string text = err.Text();
  EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
}

}  // namespace
