/* The request thread of the download: requests run in order and only while
** the connection is lent, the one under way is finished before Reclaim
** returns, a failure stops the rest, and what was never started never runs. */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "VRX_RequestThread.h"

namespace {

/* A door a request waits at until the test opens it. */
struct Door {
  std::mutex lock;
  std::condition_variable changed;
  bool open = false, reached = false;
  void Pass()
  {
    std::unique_lock<std::mutex> held(lock);
    reached = true;
    changed.notify_all();
    changed.wait(held, [this] { return open; });
  }
  bool Reached()
  {
    std::unique_lock<std::mutex> held(lock);
    return changed.wait_for(held, std::chrono::seconds(20), [this] { return reached; });
  }
  void Open()
  {
    std::lock_guard<std::mutex> held(lock);
    open = true;
    changed.notify_all();
  }
};

TEST(RequestThread, RunsItsRequestsInOrderOnlyWhileTheConnectionIsLent)
{
  VRX_RequestThread thread;
  std::vector<int> order;   // written by the thread, read once it has answered
  std::thread::id caller = std::this_thread::get_id(), ranOn;
  for (int i = 0; i < 3; i++)
    thread.Add([&, i] {
      order.push_back(i);
      ranOn = std::this_thread::get_id();
      return true;
    });
  EXPECT_EQ(thread.Waiting(), 3u) << "not lent: nothing starts";
  EXPECT_EQ(thread.Done(), 0u);
  EXPECT_TRUE(thread.Wait(3)) << "waiting lends the connection meanwhile";
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_NE(ranOn, caller);
  EXPECT_EQ(thread.Waiting(), 0u);
  // counted again from nothing once cleared
  thread.Clear();
  EXPECT_EQ(thread.Done(), 0u);
  thread.Add([&] {
    order.push_back(3);
    return true;
  });
  {
    VRX_RequestThread::Lent lent(thread);
    EXPECT_TRUE(thread.Wait(1));
  }
  EXPECT_EQ(order.back(), 3);
  EXPECT_FALSE(thread.Wait(2)) << "a request never queued is not waited for";
}

TEST(RequestThread, ReclaimReturnsOnlyOnceTheRequestUnderWayHasEnded)
{
  VRX_RequestThread thread;
  Door door;
  std::atomic<bool> ended(false), secondRan(false);
  thread.Add([&] {
    door.Pass();
    ended = true;
    return true;
  });
  thread.Add([&] {
    secondRan = true;
    return true;
  });
  thread.Lend();
  ASSERT_TRUE(door.Reached());
  std::thread opener([&] { door.Open(); });
  thread.Reclaim();
  EXPECT_TRUE(ended) << "the connection came back with a request on it";
  opener.join();
  // the second may have started before the reclaim; if not, it waits for the next lending
  if (!secondRan) {
    EXPECT_EQ(thread.Waiting(), 1u);
    EXPECT_TRUE(thread.Wait(2));
  }
  EXPECT_TRUE(secondRan);
}

TEST(RequestThread, HeldRequestsStartOnlyWhenWaitedForAndThenOnTheCallersThread)
{
  VRX_RequestThread thread;
  thread.SetHeld(true);
  std::vector<std::thread::id> ranOn;
  for (int i = 0; i < 3; i++)
    thread.Add([&] {
      ranOn.push_back(std::this_thread::get_id());
      return true;
    });
  VRX_RequestThread::Lent lent(thread);
  EXPECT_TRUE(thread.Wait(1));
  ASSERT_EQ(ranOn.size(), 1u);
  EXPECT_EQ(ranOn[0], std::this_thread::get_id());
  EXPECT_EQ(thread.Waiting(), 2u) << "lent but held: the rest wait";
  thread.SetHeld(false);
  EXPECT_TRUE(thread.Wait(3));
  ASSERT_EQ(ranOn.size(), 3u);
  EXPECT_NE(ranOn[2], std::this_thread::get_id());
}

TEST(RequestThread, AFailedRequestStopsTheOnesAfterIt)
{
  struct Case {
    const char *name;
    bool throws;
  };
  for (const Case &c : {Case{"answers false", false}, Case{"throws", true}}) {
    SCOPED_TRACE(c.name);
    VRX_RequestThread thread;
    int ran = 0;
    thread.Add([&] { return ++ran > 0; });
    thread.Add([&] {
      ++ran;
      if (c.throws) throw 1003;
      return false;
    });
    thread.Add([&] { return ++ran > 0; });
    EXPECT_FALSE(thread.Wait(3));
    EXPECT_EQ(thread.Done(), 2u);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(thread.Waiting(), 1u);
  }
}

TEST(RequestThread, InlineRequestsRunInAddAndWhatWasNeverStartedNeverRuns)
{
  std::atomic<int> ran(0);
  {
    VRX_RequestThread thread;
    thread.SetInline(true);
    std::thread::id ranOn;
    thread.Add([&] {
      ranOn = std::this_thread::get_id();
      return ++ran > 0;
    });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(thread.Done(), 1u);
    EXPECT_TRUE(thread.Wait(1));
  }
  std::atomic<int> dropped(0), kept(0);
  {
    VRX_RequestThread thread;
    for (int i = 0; i < 4; i++) thread.Add([&] { return ++dropped > 0; });
    thread.Clear();
    EXPECT_EQ(thread.Waiting(), 0u);
    thread.Add([&] { return ++kept > 0; });
    EXPECT_TRUE(thread.Wait(1));
    for (int i = 0; i < 2; i++) thread.Add([&] { return ++dropped > 0; });
  }   // the thread ends without starting what was still queued
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(kept, 1);
}

}  // namespace
