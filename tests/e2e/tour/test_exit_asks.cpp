/* A new user's first hour: what was typed in a window and not saved is
** asked for before every window closes, as the window's own close asks:
** File > Exit (Alt+Q) in the agenda window, the window manager's close of
** the last window under twm, File > Go Off-line. Declining the off-line
** download then keeps the month the agenda window showed. */
#include "e2e/tour/exit_asks_fixture.h"

#include <regex>

namespace exit_asks_tests {

using e2e::Geometry;
using e2e::Shot;
using e2e::Answer;
using e2e::kYes;
using e2e::kNo;
using e2e::kCancel;
using e2e::AnswerName;
using e2e::kDemo;

/* The subject typed (small letters: typed without Shift). */
std::string Subject(Answer a) { return a == kYes ? "typed then yes" : a == kNo ? "typed then no" : "typed then cancel"; }

/* The month and year a window's title names, empty when none. */
std::string TitleMonth(const std::string &title)
{
  static const std::regex month("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]* [0-9]{4}");
  std::smatch m;
  return std::regex_search(title, m, month) ? m.str() : std::string();
}

class ExitAsks : public e2e::ExitAsksFixture {};

class ExitAnswers : public ExitAsks, public ::testing::WithParamInterface<Answer> {};

TEST_P(ExitAnswers, AnUnscheduledMeetingIsAskedForOnExitAndTheAnswerHolds)
{
  const Answer answer = GetParam();
  const std::string subject = Subject(answer);
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = TypedMeeting(subject.c_str());
  ASSERT_NE(event, 0u) << "no new meeting typed: " << hvtest::TopLevelTitles(dpy);
  AltQ();
  ASSERT_TRUE(Asked(event)) << (Shot(dpy, "tour_exit_asks_nothing"), "not asked; hvcal status ") << child.status;
  Shot(dpy, (std::string("tour_exit_asks_unscheduled_") + AnswerName(answer)).c_str());
  Reply(event, answer);
  if (HasFatalFailure()) return;
  if (answer == kCancel) {
    StillOpen(event, subject.c_str());
    if (HasFatalFailure()) return;
    EXPECT_TRUE(FindMainNow()) << "the agenda window went: " << hvtest::TopLevelTitles(dpy);
    EXPECT_FALSE(OnServer(subject.c_str()));
    return;
  }
  WaitExitedWell(event);
  EXPECT_EQ(OnServer(subject.c_str()), answer == kYes) << "after " << AnswerName(answer);
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, ExitAnswers, ::testing::Values(kYes, kNo, kCancel),
                         [](const ::testing::TestParamInfo<Answer> &info) { return AnswerName(info.param); });

TEST_F(ExitAsks, AChangedMeetingIsAskedForOnExitAndYesUpdatesIt)
{
  ASSERT_TRUE(e2e::MakeDemosMeeting(*server, "Budget review", e2e::TomorrowAt(11), {}));
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(DoubleClickDaysOn(main, 1, 11));
  Window event = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, "Budget review")) != 0; }, 30))
      << "the meeting did not open: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, event);
  ASSERT_TRUE(TypeInto(event, "edit_title", "CEventWindow", "budget moved"));
  AltQ();
  ASSERT_TRUE(Asked(event)) << (Shot(dpy, "tour_exit_asks_nothing"), "not asked; hvcal status ") << child.status;
  Shot(dpy, "tour_exit_asks_changed");
  Reply(event, kYes);
  if (HasFatalFailure()) return;
  WaitExitedWell(event);
  EXPECT_TRUE(EntryOnServer("budget moved"));
  EXPECT_FALSE(EntryOnServer("Budget review"));
}

TEST_F(ExitAsks, AChangedBookEntryIsSavedOnExit)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window book = CompanyBook(true);
  ASSERT_NE(book, 0u) << "no company book with its details: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(ClickAnna(book)) << "no entry list";
  ASSERT_TRUE(TypeInto(book, "edit_email", "CAddrBookView", "anna.abbott")) << "no e-mail field on the form";
  Shot(dpy, "tour_exit_asks_book_entry");
  AltQ();
  WaitExitedWell(book);
  // the books live in his store
  const std::string settings = dir.path + "/demo/.HarvelinCalendar/";
  e2e::StoreSession store(settings + "OfflineData", settings + "OfflineIndex", kDemo, "demo");
  ASSERT_EQ(store.rc, 0u) << "demo's store made at his sign-in";
  std::map<std::string, OVIAPI_xAddressBookId> books = store.Books();
  ASSERT_EQ(books.count("Harvelin Company"), 1u);
  const std::multimap<std::string, OVIAPI_AddressBookEntry> entries = store.Entries(books["Harvelin Company"]);
  ASSERT_EQ(entries.count("Abbott"), 1u);
  EXPECT_STREQ(entries.find("Abbott")->second.EMAddress1, "anna.abbott");
}

TEST_F(ExitAsks, GoOffLineAsksForAnUnscheduledMeetingAndYesSavesItFirst)
{
  SignIn();
  if (HasFatalFailure()) return;
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
  const Window event = TypedMeeting("typed before off line");
  ASSERT_NE(event, 0u) << "no new meeting typed: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go Off-line in the File menu";
  ASSERT_TRUE(Asked(event)) << (Shot(dpy, "tour_exit_asks_nothing"), "not asked: ") << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "tour_exit_asks_off_line");
  Reply(event, kYes);
  if (HasFatalFailure()) return;
  // a start that passed while the test typed is told in a warning of one
  // button, OK in its middle (no Editres question to a window on its way
  // out: its answer may never come)
  EXPECT_TRUE(hvtest::WaitFor([&] {
    if (OnServer("typed before off line")) return true;
    if (Window warning = hvtest::FindTopLevel(dpy, "Warning")) {
      XWindowAttributes at;
      if (XGetWindowAttributes(dpy, warning, &at)) hvtest::ClickIn(dpy, warning, at.width / 2, at.height - 30);
    }
    return false;
  }, 30)) << "not saved";
  // then the download it offers, No
  // the windows rebuilt, on line still
  DeclineDownloadAndWaitForAgenda(event);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(hvtest::WaitFor([&] { return Indicator() == online; }, 30)) << "not on line";
}

/* twm managing the windows, its close on the third button of a title bar. */
class ExitAsksUnderTwm : public e2e::UnderTwm<ExitAsks> {
protected:
  ExitAsksUnderTwm() { twmExtra = "Button3 = : title : f.delete\n"; }
};

TEST_F(ExitAsksUnderTwm, TheCloseOfTheLastWindowAsksForTheUnscheduledMeeting)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = TypedMeeting("typed under twm");
  ASSERT_NE(event, 0u) << "no new meeting typed: " << hvtest::TopLevelTitles(dpy);
  // the in-tray and the agenda closed by the window manager: the meeting's
  // window is the last
  for (Window w : hvtest::MainWindows(dpy))
    if (w != event && w != main) {
      CloseByTitle(w);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(hvtest::WaitFor([&] { return !Viewable(w); }, 30))
          << (Shot(dpy, "tour_exit_asks_twm_stayed"), e2e::Title(dpy, w)) << " stayed";
    }
  CloseByTitle(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !Viewable(main) || child.Exited(); }, 30)) << "the agenda stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  ASSERT_TRUE(Viewable(event));
  CloseByTitle(event);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Asked(event)) << (Shot(dpy, "tour_exit_asks_nothing"), "not asked; hvcal status ") << child.status;
  Shot(dpy, "tour_exit_asks_under_twm");
  // Cancel: hvcal goes on with the window as typed; then Yes saves it
  Reply(event, kCancel);
  if (HasFatalFailure()) return;
  StillOpen(event, "typed under twm");
  if (HasFatalFailure()) return;
  CloseByTitle(event);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Asked(event)) << "not asked the second time; hvcal status " << child.status;
  Reply(event, kYes);
  if (HasFatalFailure()) return;
  WaitExitedWell(event);
  EXPECT_TRUE(OnServer("typed under twm"));
}

class OffLineDeclined : public ExitAsks {};

TEST_F(OffLineDeclined, DecliningTheDownloadKeepsTheMonthAndTheViewShown)
{
  SignIn();
  if (HasFatalFailure()) return;
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewMonth")) << "no Month in the View menu";
  ASSERT_TRUE(WaitMapped(main, "CMonthView").mapped) << "no month view";
  std::string today;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !TitleMonth(today = e2e::Title(dpy, main)).empty(); }, 30)) << today;
  std::string shown;
  for (int i = 0; i < 2; i++) {
    const std::string before = e2e::Title(dpy, main);
    ASSERT_TRUE(ClickWidget(main, "Forward", "AgendaToolbar"));
    ASSERT_TRUE(hvtest::WaitFor([&] { return (shown = e2e::Title(dpy, main)) != before; }, 30)) << before;
  }
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_NE(TitleMonth(shown), "") << shown;
  ASSERT_NE(TitleMonth(shown), TitleMonth(today)) << "the month view opened on " << today;
  Shot(dpy, "tour_off_line_declined_before");
  // File > Go Off-line, No to the download
  const Window old = main;
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_workOffline")) << "no Go Off-line in the File menu";
  const Window offer = DownloadOffer(old);
  ASSERT_NE(offer, 0u) << "no download offer; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, offer);
  Shot(dpy, "tour_off_line_declined_offer");
  DeclineOffer(offer);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return child.Exited() || (FindMainNow() && main != old && WaitMapped(main, "CMonthView").mapped);
  }, 120)) << (Shot(dpy, "tour_off_line_declined_after"), "no month view again; windows ")
           << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_off_line_declined_after");
  EXPECT_EQ(TitleMonth(e2e::Title(dpy, main)), TitleMonth(shown))
      << "before the switch " << shown << "; after it " << e2e::Title(dpy, main);
}

}  // namespace exit_asks_tests
