/* The upload in the running hvcal. Off line in this process, on the store
** in demo's settings folder: one meeting moved, one deleted, one created
** with Bob; meanwhile on the server the moved meeting's title changed.
** hvcal signed in on line then asks whether to upload, the upload asks
** about the meeting changed on both sides, and the server holds exactly
** the off-line changes afterwards. Driven through the X server only
** (XTest, widgets by name through Editres). */
#include "hvcal_offline_fixture.h"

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

}  // namespace
