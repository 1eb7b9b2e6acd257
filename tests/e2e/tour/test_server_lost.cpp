/* A new user's first hour: the server stopped in the middle of the
** session, the next week asked for: the alert says the connection is lost
** and the session will end; the server started again meanwhile, OK: the
** session's windows close, the sign-in dialog comes again, and signed in
** anew the agenda goes on to the next week. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/alert_text.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class ServerLost : public e2e::FirstHourFixture {
protected:
  /* The tool bar's Forward: in the week view, the next week. */
  bool NextWeek(Window shell) { return ClickWidget(shell, "Forward", "AgendaToolbar"); }
  /* The server stopped and the next week asked for: the alert that comes. */
  void ServerGoes(Window &alert)
  {
    server->Stop();
    ASSERT_TRUE(NextWeek(main));
    alert = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (alert = hvtest::FindAlertShell(dpy)) != 0; }, 60))
        << "no alert; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_NE(alert, 0u) << "hvcal ended with status " << child.status;
  }
  /* The server gone and its alert, the server started again, OK, and demo
  ** signed in anew through the dialog that comes; the agenda window found
  ** again. */
  void LoseTheSession(const char *shot)
  {
    Window alert = 0;
    ASSERT_NO_FATAL_FAILURE(ServerGoes(alert));
    ASSERT_TRUE(server->Start()) << "the server did not start again";
    ASSERT_TRUE(ClickWidget(alert, "btn1", "CAlert")) << "no OK in the alert";
    const Window signIn = hvtest::SignInDialog(dpy, child);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog after the alert; hvcal ended with status " << child.status;
    hvtest::WaitUntilSettled(dpy, signIn);
    ASSERT_TRUE(ClearSignInField(signIn, "edit_name")) << "no user name field";
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    ASSERT_TRUE(FindMain()) << (Shot(dpy, shot), "no agenda window after the sign-in; windows ")
                            << hvtest::TopLevelTitles(dpy);
    ClickIfShown(main, "btn_clear", "");
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    ASSERT_TRUE(WaitMapped(main, "drawing_a", "CWeekView").mapped) << "no week view";
  }
  /* The server gone and its alert, OK; in the sign-in dialog that comes
  ** demo first fails once (the server still stopped, or a wrong password
  ** with the server started again), the dialog's alert OK, then signs in
  ** with the server up; the agenda window found again. */
  void LoseTheSessionAndFailASignIn(bool serverStillDown, const char *shot)
  {
    Window alert = 0;
    ASSERT_NO_FATAL_FAILURE(ServerGoes(alert));
    if (!serverStillDown) {
      ASSERT_TRUE(server->Start()) << "the server did not start again";
    }
    ASSERT_TRUE(ClickWidget(alert, "btn1", "CAlert")) << "no OK in the alert";
    Window signIn = hvtest::SignInDialog(dpy, child);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog after the alert; hvcal ended with status " << child.status;
    hvtest::WaitUntilSettled(dpy, signIn);
    ASSERT_TRUE(ClearSignInField(signIn, "edit_name")) << "no user name field";
    hvtest::SignInThroughDialog(dpy, signIn, "demo", serverStillDown ? "demo" : "wrong");
    Window failed = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (failed = hvtest::FindAlertShell(dpy)) != 0; }, 60))
        << "the sign-in did not fail; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_NE(failed, 0u) << "hvcal ended with status " << child.status;
    hvtest::WaitUntilSettled(dpy, failed);
    Shot(dpy, shot);
    ASSERT_TRUE(ClickWidget(failed, "btn1", "CAlert")) << "no OK in the sign-in's alert";
    ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindAlertShell(dpy) == 0; }, 20));
    if (serverStillDown) {
      ASSERT_TRUE(server->Start()) << "the server did not start again";
    }
    signIn = hvtest::SignInDialog(dpy, child);
    ASSERT_NE(signIn, 0u) << "the sign-in dialog went; hvcal ended with status " << child.status;
    hvtest::WaitUntilSettled(dpy, signIn);
    ASSERT_TRUE(ClearSignInField(signIn, "edit_name")) << "no user name field";
    ASSERT_TRUE(ClearSignInField(signIn, "edit_password")) << "no password field";
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    ASSERT_TRUE(FindMain()) << "no agenda window after the sign-in; windows " << hvtest::TopLevelTitles(dpy);
    ClickIfShown(main, "btn_clear", "");
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    ASSERT_TRUE(WaitMapped(main, "drawing_a", "CWeekView").mapped) << "no week view";
  }
  /* The items of File > Address Book that the agenda window offers, each
  ** waited for a while. */
  std::vector<std::string> BookItemsOffered()
  {
    std::vector<std::string> offered;
    for (const char *item : {"cmd_openAddressBook", "cmd_newAddressBook", "cmd_editAddressBook", "cmd_deleteAddressBook"})
      if (OfferedWhen(1, main, "File", "Address Book", item) == 1) offered.push_back(item);
    return offered;
  }
};

TEST_F(ServerLost, AfterTheAlertTheSessionEndsAndASecondSignInGoesOn)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickWidget(main, "WeekView", "MainToolbar"));
  ASSERT_TRUE(WaitMapped(main, "drawing_a", "CWeekView").mapped) << "no week view";
  hvtest::WaitUntilSettled(dpy, main);

  // the server goes; the next week asks it for the week's entries
  Window alert = 0;
  ASSERT_NO_FATAL_FAILURE(ServerGoes(alert));
  hvtest::WaitUntilSettled(dpy, alert);
  Shot(dpy, "tour_server_lost_alert");
  const std::string text =
      e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find(alert, "data_message", "CAlert")); });
  EXPECT_NE(text.find("The connection to the server has been lost."), std::string::npos) << text;
  EXPECT_NE(text.find("This session will be terminated!"), std::string::npos) << text;

  // started again meanwhile; OK
  ASSERT_TRUE(server->Start()) << "the server did not start again";
  ASSERT_TRUE(ClickWidget(alert, "btn1", "CAlert")) << "no OK in the alert";
  const Window signIn = hvtest::SignInDialog(dpy, child);
  ASSERT_NE(signIn, 0u) << "no sign-in dialog after the alert; hvcal ended with status " << child.status;
  hvtest::WaitUntilSettled(dpy, signIn);
  Shot(dpy, "tour_server_lost_sign_in");
  EXPECT_TRUE(hvtest::MainWindows(dpy).empty()) << "the session's windows stayed: " << hvtest::TopLevelTitles(dpy);

  // signed in anew (the dialog remembers the name): the agenda window comes
  // back and goes on to the next week
  ASSERT_TRUE(ClearSignInField(signIn, "edit_name")) << "no user name field";
  hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
  ASSERT_TRUE(FindMain()) << (Shot(dpy, "tour_server_lost_second_sign_in_failed"), "no agenda window after the second sign-in; windows ")
                          << hvtest::TopLevelTitles(dpy);
  ClickIfShown(main, "btn_clear", "");   // the vendor call's reminder, if it rings again
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(WaitMapped(main, "drawing_a", "CWeekView").mapped) << "no week view";
  // the week's title names its days: another week, another title
  const std::string week = e2e::Title(dpy, main);
  ASSERT_TRUE(NextWeek(main));
  EXPECT_TRUE(hvtest::WaitFor([&] { return e2e::Title(dpy, main) != week; }, 30))
      << "the agenda did not go on: " << week;
  EXPECT_EQ(hvtest::FindAlertShell(dpy), 0u) << "an alert again: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_server_lost_signed_in_again");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(ServerLost, TwoLostSessionsLeaveTheAddressBookCommandsAsTheFirstSignInOffered)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickWidget(main, "WeekView", "MainToolbar"));
  ASSERT_TRUE(WaitMapped(main, "drawing_a", "CWeekView").mapped) << "no week view";
  const std::vector<std::string> all = {"cmd_openAddressBook", "cmd_newAddressBook", "cmd_editAddressBook",
                                        "cmd_deleteAddressBook"};
  ASSERT_EQ(BookItemsOffered(), all) << "not offered at the first sign-in";
  for (int session = 2; session <= 3; session++) {
    // his contacts open when the server goes (the next session opens them again)
    if (hvtest::FindTopLevel(dpy, "Demo's contacts") == 0) {
      ASSERT_NE(OpenBook(1, "Demo's contacts"), 0u) << "no window of his contacts; windows " << hvtest::TopLevelTitles(dpy);
    }
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    ASSERT_NO_FATAL_FAILURE(LoseTheSession("tour_server_lost_twice_no_window"));
    if (session == 3) {
      ASSERT_TRUE(ClickWidget(main, "File", "menuBar"));
      ASSERT_TRUE(hvtest::WaitFor([&] { return editres->GeometryOf(Find(main, "Address Book", "menuBar")).mapped; }, 20));
      const Geometry books = editres->GeometryOf(Find(main, "Address Book", "menuBar"));
      ClickAt(books.x + books.width / 2, books.y + books.height / 2);
      hvtest::WaitFor([&] { return editres->GeometryOf(Find(main, "cmd_openAddressBook", "menuBar")).mapped; }, 20);
      hvtest::WaitUntilSettled(dpy, main);
      Shot(dpy, "tour_server_lost_twice_books");
      for (int i = 0; i < 3; i++) Key(XK_Escape);
    }
    EXPECT_EQ(BookItemsOffered(), all) << "after lost session " << session - 1;
  }
  // and a book opens
  const Window book = OpenBook(1, "Demo's contacts");
  EXPECT_NE(book, 0u) << "no window of his contacts; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(ServerLost, LostSessionsAfterASwitchAndFailedSignInsLeaveTheAddressBookCommandsOffered)
{
  SignIn();
  if (HasFatalFailure()) return;
  const std::vector<std::string> all = {"cmd_openAddressBook", "cmd_newAddressBook", "cmd_editAddressBook",
                                        "cmd_deleteAddressBook"};
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";
  ASSERT_EQ(BookItemsOffered(), all) << "not offered at the first sign-in";

  // off line through the download, and on line again: the books follow
  GoOffLineWithDownload(online, "tour_server_lost_download_offer");
  if (HasFatalFailure()) return;
  hvtest::WaitUntilSettled(dpy, main);
  EXPECT_EQ(BookItemsOffered(), all) << "off line";
  ASSERT_NO_FATAL_FAILURE(GoOnLine(online));
  ClickIfShown(main, "btn_clear", "");
  EXPECT_EQ(BookItemsOffered(), all) << "on line again";

  // two sessions lost, his contacts open each time; the first sign-in after
  // each fails (a wrong password, then the server not back yet)
  const struct {
    bool serverStillDown;
    const char *shot;
  } losses[] = {{false, "tour_server_lost_wrong_password"}, {true, "tour_server_lost_still_down"}};
  for (const auto &loss : losses) {
    ASSERT_TRUE(ClickWidget(main, "WeekView", "MainToolbar"));
    ASSERT_TRUE(WaitMapped(main, "drawing_a", "CWeekView").mapped) << "no week view";
    if (hvtest::FindTopLevel(dpy, "Demo's contacts") == 0) {
      ASSERT_NE(OpenBook(1, "Demo's contacts"), 0u) << "no window of his contacts; windows " << hvtest::TopLevelTitles(dpy);
    }
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    ASSERT_NO_FATAL_FAILURE(LoseTheSessionAndFailASignIn(loss.serverStillDown, loss.shot));
    EXPECT_EQ(BookItemsOffered(), all) << "after " << loss.shot;
  }
  Shot(dpy, "tour_server_lost_books_after_failed_sign_ins");
  const Window book = OpenBook(1, "Demo's contacts");
  EXPECT_NE(book, 0u) << "no window of his contacts; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
