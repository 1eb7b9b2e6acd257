/* Minute timers and the nesting busy-cursor guard. */
#include "test_application_env.h"

#include "CTimer.h"
#include "VRX_TicTac.h"

namespace timer_tests {
namespace {

int sFired = 0;
void CountFiring(CTimer *) { sFired++; }

class TimerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    sFired = 0;
    ASSERT_NE(mSession.Shell(), nullptr) << "the display took no connection";
    mApp = new CApplication(mSession.Shell(), mSession.Context(), 0, nullptr);
  }
  void TearDown() override { delete mApp; }

  // Runs the loop over the time-outs due now, a bounded number of rounds.
  void Drain() { mSession.ProcessUntil([] { return false; }, 200); }

  TempHome mHome;
  XtSession mSession{CApplication::FallbackResources()};
  CApplication *mApp = nullptr;
};

TEST(TimerInterval, MinutesBecomeMilliseconds)
{
  EXPECT_EQ(CTimer(120, CountFiring).GetInterval(), 7200000u);
  EXPECT_EQ(CTimer(65535, CountFiring).GetInterval(), 3932100000u);
  EXPECT_EQ(CTimer(0, CountFiring).GetInterval(), 0u);
}

TEST(TimerInterval, NothingStartsWithoutTheApplication)
{
  CTimer timer(1, CountFiring);
  EXPECT_EQ(timer.StartTimer(), 0);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, AStartedTimerFiresOnceAndStops)
{
  CTimer timer(0, CountFiring);
  EXPECT_EQ(timer.StartTimer(), 1);
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_TRUE(mSession.ProcessUntil([] { return sFired > 0; }));
  Drain();
  EXPECT_EQ(sFired, 1);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.KillTimer(), 0);
  EXPECT_EQ(timer.RestartTimer(), 0);   // fired: not restarted
  Drain();
  EXPECT_EQ(sFired, 1);
}

TEST_F(TimerTest, RestartOfATimerNeverStartedDoesNothing)
{
  CTimer timer(0, CountFiring);
  EXPECT_EQ(timer.RestartTimer(), 0);
  EXPECT_FALSE(timer.IsRunning());
  Drain();
  EXPECT_EQ(sFired, 0);
}

TEST_F(TimerTest, RestartOfARunningTimerKeepsOneTimeOut)
{
  CTimer timer(0, CountFiring);
  ASSERT_EQ(timer.StartTimer(), 1);
  EXPECT_EQ(timer.RestartTimer(), 1);
  EXPECT_EQ(timer.StartTimer(), 1);   // a second start replaces the pending one
  EXPECT_TRUE(mSession.ProcessUntil([] { return sFired > 0; }));
  Drain();
  EXPECT_EQ(sFired, 1);
}

TEST_F(TimerTest, KillStopsAPendingTimer)
{
  CTimer timer(0, CountFiring);
  ASSERT_EQ(timer.StartTimer(), 1);
  EXPECT_EQ(timer.KillTimer(), 1);
  EXPECT_EQ(timer.KillTimer(), 0);
  Drain();
  EXPECT_EQ(sFired, 0);
}

TEST_F(TimerTest, DestroyingARunningTimerRemovesItsTimeOut)
{
  {
    CTimer timer(0, CountFiring);
    ASSERT_EQ(timer.StartTimer(), 1);
  }
  Drain();
  EXPECT_EQ(sFired, 0);
}

TEST_F(TimerTest, TheProcedureMayStartTheNextPeriod)
{
  static int runs;
  runs = 0;
  CTimer timer(0, [](CTimer *t) {
    if (++runs < 3) t->StartTimer();
  });
  ASSERT_EQ(timer.StartTimer(), 1);
  EXPECT_TRUE(mSession.ProcessUntil([] { return runs == 3; }));
  Drain();
  EXPECT_EQ(runs, 3);
}

// ---- the busy-cursor guard ------------------------------------------------

class TicTacTest : public TimerTest {
protected:
  void SetUp() override
  {
    TimerTest::SetUp();
    if (HasFatalFailure()) return;
    VRX_TicTac::Initialise();
    VRX_TicTac::Visible(1);
    mApp->AddListener(&mRecorder);
  }
  void TearDown() override
  {
    VRX_TicTac::Visible(1);
    TimerTest::TearDown();
  }
  BroadcastRecorder mRecorder;
};

TEST_F(TicTacTest, OnlyTheOutermostGuardChangesTheCursor)
{
  {
    VRX_TicTac outer(0);
    outer.Start();
    EXPECT_EQ(mRecorder.mMessages, (std::vector<mID>{48}));
    {
      VRX_TicTac inner(0);
      inner.Start();
      inner.Next();
      inner.Stop();
      EXPECT_EQ(VRX_TicTac::Top(), &inner);
    }
    EXPECT_EQ(VRX_TicTac::Top(), &outer);
    EXPECT_EQ(mRecorder.mMessages, (std::vector<mID>{48}));
  }
  EXPECT_EQ(mRecorder.mMessages, (std::vector<mID>{48, 49}));
  EXPECT_EQ(mRecorder.mParams[0], nullptr);
  EXPECT_EQ(VRX_TicTac::Top(), nullptr);
}

TEST_F(TicTacTest, AGuardWithoutAutoStopLeavesTheCursorBusy)
{
  {
    VRX_TicTac guard(1);
    guard.StartNow();
  }
  EXPECT_EQ(mRecorder.mMessages, (std::vector<mID>{48}));
  EXPECT_EQ(VRX_TicTac::Top(), nullptr);
}

TEST_F(TicTacTest, AnExceptionLeavingTheScopeRestoresTheCursor)
{
  try {
    VRX_TicTac guard;
    guard.Start();
    throw 1003;
  } catch (int) {
  }
  EXPECT_EQ(mRecorder.mMessages, (std::vector<mID>{48, 49}));
  EXPECT_EQ(VRX_TicTac::Top(), nullptr);
}

TEST_F(TicTacTest, NoGuardChangesTheCursorWhileHidden)
{
  VRX_TicTac::Visible(0);
  {
    VRX_TicTac guard;
    guard.Start();
  }
  EXPECT_TRUE(mRecorder.mMessages.empty());
}

TEST_F(TicTacTest, GuardsCannotBeMadeOnTheHeap)
{
  EXPECT_EQ(new VRX_TicTac(0), nullptr);
  EXPECT_EQ(VRX_TicTac::Top(), nullptr);
}

TEST(TicTacWithoutApplication, StartAndStopDoNothing)
{
  ASSERT_EQ(CApplication::GetApp(), nullptr);
  VRX_TicTac::Initialise();
  VRX_TicTac guard;
  guard.Start();
  guard.Stop();
  EXPECT_EQ(VRX_TicTac::Top(), &guard);
}

}  // namespace
}  // namespace timer_tests
