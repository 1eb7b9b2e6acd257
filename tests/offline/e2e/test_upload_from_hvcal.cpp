/* The upload in the running hvcal. Off line in this process, on the store
** in demo's settings folder: one meeting moved, one deleted, one created
** with Bob; meanwhile on the server the moved meeting's title changed.
** hvcal signed in on line then asks whether to upload, the upload asks
** about the meeting changed on both sides, and the server holds exactly
** the off-line changes afterwards. Driven through the X server only
** (XTest, widgets by name through Editres). */
#include "hvcal_offline_fixture.h"

#include <algorithm>

#include "VRX_DatabaseLink.h"
#include "apitask.h"

namespace {

class UploadFromHvcal : public HvcalOffline {};

TEST_F(UploadFromHvcal, OfflineChangesReachTheServerThroughTheQuestionAndTheReconcileDialog)
{
  const OVIAPI_xEvendId moved = NewMeeting("Review", kStart, false), gone = NewMeeting("Lunch", kStart + 1440, false);
  MakeStore({moved, gone});
  VRX_LSTFiles files(*hooks);
  Switch sw(db, *hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  ASSERT_EQ(db.GetState(), 3u);
  const OVIAPI_xInstanceId movedInstance = {moved, 1};
  db.EvInstSimpleTimeChg(0, movedInstance, kStart + 120, 60);
  db.EventDelete(gone);
  NewMeeting("Planning", kStart + 2880, true);
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  {
    // meanwhile on the server: the moved meeting's title changed
    OVIAPI_EventInstance inst = HostInstance(moved);
    strcpy(inst.Title, "Review (room changed)");
    db.EvInstWrite(0, inst);
  }
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;

  StartSignedIn();
  if (HasFatalFailure()) return;

  // "Your off-line Agenda has modified Entries..." Yes
  ASSERT_TRUE(WaitMapped("btn1", "CAlert").mapped) << "no upload question; windows " << hvtest::TopLevelTitles(dpy);
  Shot("e2e_offline_upload_question");
  ASSERT_TRUE(Click("btn1", "CAlert"));
  // the program asks before deleting a server record and before
  // overwriting one changed there: its reconcile dialog, Yes each time
  int asked = 0;
  auto done = [&] {
    return child.Exited() ||
           (HostTitles().count("Planning") == 1 && HostTitles().count("Lunch") == 0 &&
            HostInstance(moved).StartTime == kStart + 120);
  };
  hvtest::WaitFor([&] {
    if (done()) return true;
    if (editres->GeometryOf(Find("btn_yes", "CUploadReconcile")).mapped) {
      hvtest::WaitUntilSettled(dpy, main);
      // the off-line and the server's copy, each described
      if (asked < 2) Shot(asked == 0 ? "e2e_offline_upload_reconcile" : "e2e_offline_upload_reconcile_modified");
      if (Click("btn_yes", "CUploadReconcile")) asked++;
      Gone("btn_yes", "CUploadReconcile");
    }
    return false;
  }, 120);
  EXPECT_EQ(asked, 2) << "the deletion and the change on both sides";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;

  const std::map<std::string, int> titles = HostTitles();
  EXPECT_EQ(titles.count("Lunch"), 0u);   // deleted
  EXPECT_EQ(titles.at("Planning"), 1);    // created once
  EXPECT_EQ(HostInstance(moved).StartTime, kStart + 120);
  // Yes: the off-line move; the title changed on the server stays
  EXPECT_STREQ(HostInstance(moved).Title, "Review (room changed)");
  EXPECT_EQ(titles.size(), 2u);
}

TEST_F(UploadFromHvcal, WorkOfflineAndBackFromTheFileMenu)
{
  MakeStore({});
  StartSignedIn();
  if (HasFatalFailure()) return;
  if (WaitMapped("btn_clear", "", 10).mapped) Click("btn_clear", "");
  hvtest::WaitUntilSettled(dpy, main);
  std::vector<unsigned long> online;
  ASSERT_TRUE(hvtest::WaitFor([&] { return !(online = Indicator()).empty(); }, 30)) << "no connection indicator";

  // Go Off-line: the windows come back on the local store
  ASSERT_TRUE(FromFileMenu("cmd_workOffline")) << "no Go Off-line in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (child.Exited()) return true;
    if (!FindMain()) return false;
    const std::vector<unsigned long> now = Indicator();
    return !now.empty() && now != online;
  }, 60)) << "the indicator never showed off line; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  hvtest::WaitUntilSettled(dpy, main);
  Shot("e2e_offline_work_offline");

  // Go On-line: nothing queued, so no question; the server again
  ASSERT_TRUE(FromFileMenu("cmd_workOffline")) << "no Go On-line in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (child.Exited()) return true;
    if (!FindMain()) return false;
    return Indicator() == online;
  }, 60)) << "the indicator never showed on line again; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  EXPECT_FALSE(editres->GeometryOf(Find("btn1", "CAlert")).mapped) << "a question or an error after going on line";
  Shot("e2e_offline_work_online");
}

/* demo's tasks on the server by title. */
std::vector<std::string> HostTasks(BaseAccess *host) { return hvtest::HostTasks(host, kDemo); }

TEST_F(UploadFromHvcal, AChangeTheServerRefusesIsToldInWordsAndTheTasksBehindItReachTheServer)
{
  // Bob's meeting with demo, in demo's store as a download leaves it
  OVIAPI_xEvendId budget = {};
  const OVIAPI_xInstanceId instance = [&] {
    TestDatabase bob(&profile);
    VRX_String node("12");
    bob.HostConnect(server.host.c_str(), node, 1);
    bob.Login(kBob, "builder");
    OVIAPI_Event e;
    bob.EventSetNull(&e);
    strcpy(e.EventTitle, "Budget");
    e.Security = 3;   // public: still seen by whom Bob takes off it
    HLIST atts = hvtest::People({kBob, kDemo}), times = hvtest::Times({kStart});
    bob.EventCreate(0, &e, atts, times, nullptr, nullptr, &budget, nullptr);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    bob.HostDisconnect();
    return OVIAPI_xInstanceId{budget, 1};
  }();
  VRX_SetDatabaseLink(&db);   // Bob's session was the last made
  ASSERT_NE(budget.EventId, 0u);
  MakeStore({budget});
  VRX_LSTFiles files(*hooks);
  Switch sw(db, *hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  // off line: demo sets a reminder on Bob's meeting, then makes two tasks
  const OVIAPI_xEvInstAttId mine = {instance, kDemo};
  OVIAPI_EventAttendance att;
  ASSERT_EQ(EvInstAttGetById(db.GetSession(), &mine, nullptr, nullptr, &att), 0u);
  att.Reminder.ReminderType = 1;
  att.Reminder.ReminderLen = 60;
  db.EvInstAttWrite(0, att);
  for (const char *title : {"Agenda notes", "Figures"}) {
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    t.xOwnerId = t.xCreatorId = kDemo;
    t.Flags = 1;
    t.CompletionWeight = 1;
    t.TimeDue = kStart + 1440;
    strcpy(t.Description, title);
    OVIAPI_xTaskId id = {0, 0};
    db.TaskCreate(&t, &id);
  }
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  {
    // meanwhile Bob takes demo off his meeting
    TestDatabase bob(&profile);
    VRX_String node("12");
    bob.HostConnect(server.host.c_str(), node, 1);
    bob.Login(kBob, "builder");
    ASSERT_EQ(EventDeleteById(bob.GetSession(), 0, &budget, &instance.InstId, &kDemo), 0u);
    bob.HostDisconnect();
  }
  VRX_SetDatabaseLink(&db);
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;

  StartSignedIn();
  if (HasFatalFailure()) return;
  // "Your off-line Agenda has modified Entries..." Yes
  ASSERT_TRUE(WaitMapped("btn1", "CAlert").mapped) << "no upload question; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(Click("btn1", "CAlert"));
  // the refusal, in words
  const std::string text = AlertHolding("Why: ");
  Shot("e2e_offline_upload_refused");
  EXPECT_NE(text.find("The server refused a change made off line; it was taken out of the upload."), std::string::npos)
      << text;
  EXPECT_NE(text.find("Entry: Budget, "), std::string::npos) << text;
  EXPECT_NE(text.find("Refused: adding an attendee to the meeting's date"), std::string::npos) << text;
  EXPECT_NE(text.find("Why: the server does not allow it"), std::string::npos) << text;
  EXPECT_EQ(text.find("Service error"), std::string::npos) << text;
  ASSERT_TRUE(Click("btn1", "CAlert"));
  // the rest of the queue goes on: both tasks reach the server, nothing more is said
  const std::vector<std::string> both = {"Agenda notes", "Figures"};
  EXPECT_TRUE(hvtest::WaitFor([&] { return child.Exited() || HostTasks(db.GetSession()) == both; }, 60))
      << HostTasks(db.GetSession()).size() << " tasks on the server";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Upload Status") == 0; }, 60));
  hvtest::WaitUntilSettled(dpy, main);
  EXPECT_FALSE(editres->GeometryOf(Find("btn1", "CAlert")).mapped) << "another message: " << AlertText();
}

TEST_F(UploadFromHvcal, AServerStoppedMidUploadEndsItAndTheSessionAndOffersTheSignInAgain)
{
  const OVIAPI_xEvendId review = NewMeeting("Review", kStart, false), lunch = NewMeeting("Lunch", kStart + 1440, false);
  MakeStore({review, lunch});
  VRX_LSTFiles files(*hooks);
  Switch sw(db, *hooks, files);
  ASSERT_NO_FATAL_FAILURE(hvtest::MovedOfflineAndOnTheServer(db, sw, review, lunch, kStart));
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;

  StartSignedIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitMapped("btn1", "CAlert").mapped) << "no upload question; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(Click("btn1", "CAlert"));
  ASSERT_TRUE(WaitMapped("btn_yes", "CUploadReconcile").mapped) << "no reconcile question";
  // the server stops while the user reads the question; then Yes
  server.Stop();
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(Click("btn_yes", "CUploadReconcile"));
  const std::string text = AlertHolding("terminated");
  Shot("e2e_offline_upload_connection_lost");
  EXPECT_NE(text.find("The connection to the server has been lost."), std::string::npos) << text;
  ASSERT_TRUE(Click("btn1", "CAlert"));
  // the upload ends there and the session with it, as the alert said: its
  // windows go, no other message, the sign-in is offered again
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || hvtest::FindTopLevel(dpy, "Upload Status") == 0; }, 60))
      << "the upload's window stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Harvelin Calendar Sign-In") != 0; }, 60))
      << "no sign-in; windows " << hvtest::TopLevelTitles(dpy);
  EXPECT_FALSE(editres->GeometryOf(Find("btn1", "CAlert")).mapped) << "another message: " << AlertText();
  EXPECT_EQ(hvtest::FindTopLevel(dpy, "Upload Status"), 0u) << "windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  Shot("e2e_offline_upload_after_connection_lost");
}

}  // namespace
