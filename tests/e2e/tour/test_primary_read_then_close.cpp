/* A window's field read by another program through PRIMARY (its text
** selected in hvcal, the selection converted by the test's own client),
** then the window closed at once by the window manager's close under twm,
** twice: the window goes each time, hvcal goes on past the toolkit's
** selection time-out (short here) and ends well, nothing on its standard
** error (where the sanitizer build reports a freed widget used). */
#include "e2e/meeting_by_session.h"
#include "e2e/tour/exit_asks_fixture.h"
#include "e2e/tour/stderr_to_file.h"

#include <sys/stat.h>

#include <fstream>

namespace primary_read_then_close_tests {

const char kMeeting[] = "Budget review";

class PrimaryReadThenClose : public e2e::ExitAsksFixture {
protected:
  std::unique_ptr<PrivateTwm> twm;

  void SetUp() override
  {
    e2e::ExitAsksFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    twm.reset(new PrivateTwm(dpy, display, dir.path, "Button3 = : title : f.delete\n"));
    ASSERT_TRUE(twm->Ready()) << "twm did not start: " << e2e::SeedText(dir.path + "/twm.log");
    // the toolkit's wait for a client to take a value: over within the test
    const std::string home = dir.path + "/demo";
    mkdir(home.c_str(), 0700);
    std::ofstream(home + "/.Xdefaults") << "*selectionTimeout: 200\n";
  }
  /* The meeting opened by a double click in the day view that many days
  ** on, its subject read, the window closed by its title's third button. */
  void ReadThenClose(int days)
  {
    ASSERT_TRUE(DoubleClickDaysOn(main, days, 11));
    Window event = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, kMeeting)) != 0; }, 30));
    hvtest::WaitUntilSettled(dpy, event);
    ASSERT_EQ(FieldText(event, "edit_title", "CEventWindow"), kMeeting);
    CloseByTitle(event);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || !Viewable(event); }, 30)) << "the window stayed";
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
};

TEST_F(PrimaryReadThenClose, TheWindowClosedRightAfterTheReadGoesAndHvcalGoesOn)
{
  ASSERT_TRUE(e2e::MakeDemosMeeting(*server, kMeeting, e2e::TomorrowAt(11), {}));
  e2e::StderrToFile err(dir.path + "/hvcal.err");
  SignIn();
  if (HasFatalFailure()) return;
  ReadThenClose(1);
  if (HasFatalFailure()) return;
  Shot(dpy, "tour_primary_read_then_closed");
  ReadThenClose(0);
  if (HasFatalFailure()) return;
  AltQ();
  WaitExitedWell(main);
  EXPECT_EQ(err.Text(), "");
}

}  // namespace primary_read_then_close_tests
