/* The new-entries watcher against the stand-in server: the indicator
** follows the invitations, one alert for fresh ones (also when a check
** starts while the alert is up), none with the alert off, the indicator off
** once the last one is answered; a failed check keeps the reference time
** and a throw releases the guard. Checks are called, never waited for. */
#include <gtest/gtest.h>

#include "intray_session.h"

#include "VRX_CalPrefs.h"
#include "VRX_Event.h"
#include "VRX_NewEntries.h"
#include "VRX_SharedData.h"

namespace {

/* The view with its server calls made to fail or throw on demand. */
struct TestView : VRX_NewEntriesView {
  int failFind = 0, throwClock = 0;
  explicit TestView(VRX_NewEntriesFrame &f) : VRX_NewEntriesView(f) {}
  ERRCODE FindNewEntries(int *found, U32 since) override
  {
    if (failFind) {
      failFind--;
      *found = 0;
      return 0x13001;
    }
    return VRX_NewEntriesView::FindNewEntries(found, since);
  }
  U32 GetServerTime() override
  {
    if (throwClock) {
      throwClock--;
      throw 1003;
    }
    return VRX_NewEntriesView::GetServerTime();
  }
};

/* The frame with the indicator and the alert recorded. */
struct Watcher : VRX_NewEntriesFrame {
  std::vector<int> status;
  int alerts = 0;
  bool checkDuringAlert = false;
  Watcher(VRX_Database &db, const OVIAPI_xItemId &me) : VRX_NewEntriesFrame(db, me) {}
  void CreateViews() override { mView = new TestView(*this); }
  void SetIntrayStatus(int on) override { status.push_back(on); }
  void DoDisplayNewEntriesAlert() override
  {
    alerts++;
    if (checkDuringAlert) VRX_NewEntriesView::CheckNow();   // a refresh while the alert is up
  }
  TestView &View() { return *static_cast<TestView *>(GetView()); }
};

struct WatchSession : IntraySession {
  VRX_CAL_PREFS saved = *VRX_CalPrefs::Get();
  WatchSession(int popupWarn)
  {
    VRX_CalPrefs::Get()->PopupWarn = popupWarn;
    VRX_CalPrefs::Get()->NewEntriesRefTime = 0;
  }
  ~WatchSession() { *VRX_CalPrefs::Get() = saved; }
};

TEST(NewEntriesWatcher, OneAlertForFreshInvitationsAndTheIndicatorFollows)
{
  WatchSession s(1);
  NEED_SERVER(s);
  s.SignIn(kBob, "builder");
  Watcher w(*s.db, kBob);
  w.Initialise();
  w.CheckNow();
  EXPECT_EQ(std::vector<int>{0}, w.status) << "nothing waits yet";
  EXPECT_EQ(0, w.alerts);

  s.SignIn(kAlice, "wonder");
  s.Meeting("Budget review", s.start, {kAlice, kBob});
  s.SignIn(kBob, "builder");
  VRX_CalPrefs::Get()->NewEntriesRefTime = 0;
  Watcher fresh(*s.db, kBob);   // a new run: its reference time from the profile
  fresh.checkDuringAlert = true;
  fresh.Initialise();
  fresh.CheckNow();
  EXPECT_EQ(1, fresh.alerts) << "one alert, also with a check started while it is up";
  EXPECT_EQ(std::vector<int>({1, 1}), fresh.status);
  EXPECT_NE(0u, fresh.View().GetReferenceTime()) << "moved on and saved";
  EXPECT_EQ(fresh.View().GetReferenceTime(), VRX_CalPrefs::Get()->NewEntriesRefTime);
  fresh.CheckNow();
  EXPECT_EQ(1, fresh.alerts) << "the next check stays silent";
  EXPECT_EQ(1, fresh.View().GetIndicator());

  // Answering the last waiting invitation turns the indicator off at the notice.
  HLIST found = nullptr;
  OVIAPI_xItemId bob = kBob;
  ASSERT_EQ(0u, s.db->GetSharedData()->DownloadNewEvents(&bob, GetTodayStartTime() - 10080, 0xFFFFFFFFu, &found));
  OVIAPI_xEvInstAttId key;
  VRX_Event *ev = nullptr;
  ASSERT_EQ(0u, MV_ListGetFirst(found, &key, &ev));
  MV_ListDestroy(&found);
  EXPECT_EQ(0u, ev->SetReplyTo(1, 1, 1, &bob));
  EXPECT_EQ(0, fresh.status.back());
  EXPECT_EQ(0, fresh.View().GetIndicator());
}

/* The server's creation stamp and the reference time are both server
** seconds: an invitation made since the saved time alerts, one made before
** it does not. */
TEST(NewEntriesWatcher, TheReferenceTimeAndTheCreationAreComparedInServerSeconds)
{
  WatchSession s(1);
  NEED_SERVER(s);
  s.SignIn(kAlice, "wonder");
  const U32 before = s.db->GetHostUTCTimeInSeconds();
  s.Meeting("Launch", s.start, {kAlice, kBob});
  s.SignIn(kBob, "builder");
  struct Case {
    const char *name;
    U32 reference;
    int alerts;
  } cases[] = {{"saved before the invitation", before, 1}, {"saved an hour after it", before + 3600, 0}};
  for (const Case &c : cases) {
    VRX_CalPrefs::Get()->NewEntriesRefTime = c.reference;
    Watcher w(*s.db, kBob);
    w.Initialise();
    w.CheckNow();
    EXPECT_EQ(c.alerts, w.alerts) << c.name;
  }
}

TEST(NewEntriesWatcher, AlertOffShowsNothingButTheIndicator)
{
  WatchSession s(0);
  NEED_SERVER(s);
  s.Meeting("Budget review", s.start, {kAlice, kBob});
  s.SignIn(kBob, "builder");
  Watcher w(*s.db, kBob);
  w.Initialise();
  w.CheckNow();
  w.CheckNow();
  EXPECT_EQ(0, w.alerts);
  EXPECT_EQ(std::vector<int>({1, 1}), w.status);
}

TEST(NewEntriesWatcher, AFailedCheckKeepsTheReferenceTimeAndAThrowReleasesTheGuard)
{
  WatchSession s(1);
  NEED_SERVER(s);
  s.Meeting("Budget review", s.start, {kAlice, kBob});
  s.SignIn(kBob, "builder");
  Watcher w(*s.db, kBob);
  w.Initialise();
  w.View().failFind = 1;
  w.CheckNow();
  EXPECT_EQ(0, w.alerts);
  EXPECT_EQ(0u, w.View().GetReferenceTime()) << "not moved past invitations it could not read";
  EXPECT_EQ(0u, VRX_CalPrefs::Get()->NewEntriesRefTime);

  w.View().throwClock = 1;
  EXPECT_THROW(w.CheckNow(), int);
  EXPECT_EQ(1, w.alerts);
  EXPECT_EQ(0u, w.View().GetReferenceTime());

  // The guard was released: the next check runs in full (and, having
  // alerted already for these invitations, stays silent).
  w.CheckNow();
  EXPECT_NE(0u, w.View().GetReferenceTime());
}

TEST(NewEntriesWatcher, WithoutAViewCheckNowDoesNothing)
{
  WatchSession s(1);
  NEED_SERVER(s);
  struct NoView : Watcher {
    using Watcher::Watcher;
    void CreateViews() override {}
  } w(*s.db, kAlice);
  w.Initialise();
  w.CheckNow();
  EXPECT_TRUE(w.status.empty());
}

}  // namespace
