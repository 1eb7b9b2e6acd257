/* A new user's first hour: the windows the tour opens lay out without a
** word from the toolkit on hvcal's standard error (no form that gives up
** placing its children, no missing resource). */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/stderr_to_file.h"

namespace {

using e2e::Shot;
using e2e::StderrToFile;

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
