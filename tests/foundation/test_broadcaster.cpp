// Broadcaster and listener: order, duplicates, flags and detaching.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CListener.h"

namespace {

std::vector<std::string> heard;

class Named : public CListener {
public:
  explicit Named(const char *n) : name(n) {}
  void ListenToMessage(mID message, void *param) override {
    heard.push_back(name + ":" + std::to_string(message));
    if (onHear) onHear(param);
  }
  std::string name;
  void (*onHear)(void *) = nullptr;
};

class BroadcastTest : public ::testing::Test {
protected:
  void SetUp() override { heard.clear(); }
};

TEST_F(BroadcastTest, LastRegisteredHearsFirst) {
  CBroadcaster b;
  Named a("A"), bb("B"), c("C");
  b.AddListener(&a);
  b.AddListener(&bb);
  b.AddListener(&c);
  b.BroadcastMessage(21, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"C:21", "B:21", "A:21"}));
}

TEST_F(BroadcastTest, SameListenerTwiceRegistersOnce) {
  CBroadcaster b;
  Named a("A");
  b.AddListener(&a);
  b.AddListener(&a);
  EXPECT_EQ(b.GetSize(), 1u);
  b.BroadcastMessage(1, nullptr);
  EXPECT_EQ(heard.size(), 1u);
  b.RemoveListener(&a);
  EXPECT_EQ(b.GetSize(), 0u);
  EXPECT_FALSE(a.HasBroadcaster(&b));
  b.BroadcastMessage(2, nullptr);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BroadcastTest, FlagsSilence) {
  CBroadcaster b;
  Named a("A"), c("C");
  b.AddListener(&a);
  b.AddListener(&c);
  c.StopListening();
  b.BroadcastMessage(5, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:5"}));
  b.StopBroadcasting();
  b.BroadcastMessage(6, nullptr);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BroadcastTest, ParameterPassesThrough) {
  CBroadcaster b;
  Named a("A");
  static void *got = nullptr;
  a.onHear = [](void *p) { got = p; };
  b.AddListener(&a);
  int x;
  b.BroadcastMessage(25, &x);
  EXPECT_EQ(got, &x);
}

TEST_F(BroadcastTest, DestroyedBroadcasterIsForgottenByItsListeners) {
  Named a("A"), c("C");
  {
    CBroadcaster b;
    b.AddListener(&a);
    b.AddListener(&c);
    EXPECT_TRUE(a.HasBroadcaster(&b));
  }
  // The listeners' destructors now have nothing to detach from (ASan would
  // catch a call into the destroyed broadcaster).
  EXPECT_FALSE(a.HasBroadcaster(nullptr));
}

TEST_F(BroadcastTest, DestroyedListenerIsRemoved) {
  CBroadcaster b;
  Named a("A");
  {
    Named gone("G");
    b.AddListener(&gone);
    b.AddListener(&a);
  }
  EXPECT_EQ(b.GetSize(), 1u);
  b.BroadcastMessage(3, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:3"}));
}

TEST_F(BroadcastTest, CopyHasNoListeners) {
  CBroadcaster b;
  Named a("A");
  b.AddListener(&a);
  b.StopBroadcasting();
  CBroadcaster copy(b);
  EXPECT_EQ(copy.GetSize(), 0u);
  EXPECT_FALSE(copy.IsBroadcasting());
}

// A listener that removes itself while hearing a message does not make the
// broadcast skip the earlier-registered ones.
CBroadcaster *sBroadcaster = nullptr;
Named *sSelf = nullptr;

TEST_F(BroadcastTest, ListenerMayRemoveItselfDuringABroadcast) {
  CBroadcaster b;
  Named a("A"), mid("M"), c("C");
  sBroadcaster = &b;
  sSelf = &mid;
  mid.onHear = [](void *) { sBroadcaster->RemoveListener(sSelf); };
  b.AddListener(&a);
  b.AddListener(&mid);
  b.AddListener(&c);
  b.BroadcastMessage(9, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"C:9", "M:9", "A:9"}));
  heard.clear();
  b.BroadcastMessage(10, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"C:10", "A:10"}));
}

}  // namespace
