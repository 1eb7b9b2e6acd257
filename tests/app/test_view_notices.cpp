/* The notices of the frame/view framework: which views hear of a change, in
** which order, under which viewing context, and what a failing view does
** to the walk. */
#include <gtest/gtest.h>

#include <string.h>

#include "test_frame_fixture.h"

namespace view_notices_tests {
namespace {

/* Views a1 (events) and a2 (tasks) of frame A; b1 (events and tasks) and
** b2 (address books) of frame B; c1 (entries and books) of frame C. */
class NoticeTest : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    LogFrame &a = Frame("A", s.store.owner);
    LogFrame &b = Frame("B", other);
    LogFrame &c = Frame("C", s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_ADDRESS_BOOK);
    a1 = &View(a, "a1", 1);
    a2 = &View(a, "a2", 2);
    b1 = &View(b, "b1", 3);
    b2 = &View(b, "b2", 8);
    c1 = &View(c, "c1", 12);
  }
  LogView *a1, *a2, *b1, *b2, *c1;
};

struct FanOutCase {
  const char *name;
  int form;              // 0 view origin, 1 frame origin, 2 frame views
  int origin;            // index of the origin view or frame
  unsigned long mask;
  const char *expected;
};

const FanOutCase kFanOut[] = {
    {"EventsSkipTheOriginAndTaskOnlyViews", 0, 0, 1, "b1:events<a1"},
    {"TasksFromAnotherView", 0, 2, 2, "a2:tasks<b1"},
    {"EventsThenTasksInOneView", 0, 3, 3, "a1:events<b2 a2:tasks<b2 b1:events<b2 b1:tasks<b2"},
    {"EveryBitInItsOrder", 0, 0, 15,
     "a2:tasks<a1 b1:events<a1 b1:tasks<a1 b2:books<a1 c1:entries<a1 c1:books<a1"},
    {"NoMaskNoNotice", 0, 0, 0, ""},
    {"FrameFormSkipsTheFramesViews", 1, 0, 3, "b1:events b1:tasks"},
    {"FrameFormEntriesOnly", 1, 1, 4, "c1:entries"},
    {"FrameFormNoMask", 1, 0, 0, ""},
    {"FrameViewsGetTheirOwnTypes", 2, 1, 0, "b1:events b1:tasks b2:books"},
};

class ViewFanOutTest : public NoticeTest, public ::testing::WithParamInterface<FanOutCase> {
protected:
  void SetUp() override { NoticeTest::SetUp(); }
  void TearDown() override { NoticeTest::TearDown(); }
};

TEST_P(ViewFanOutTest, ReachesTheViewsOfTheMask)
{
  const FanOutCase &c = GetParam();
  LogView *viewList[] = {a1, a2, b1, b2, c1};
  if (c.form == 0)
    VRX_DataView::NotifyModifications(viewList[c.origin], c.mask);
  else if (c.form == 1)
    VRX_DataView::NotifyModifications(frames[c.origin].get(), c.mask);
  else
    VRX_DataView::NotifyFrameViews(frames[c.origin].get());
  EXPECT_EQ(c.expected, log.Joined());
}

INSTANTIATE_TEST_SUITE_P(Masks, ViewFanOutTest, ::testing::ValuesIn(kFanOut),
                         [](const ::testing::TestParamInfo<FanOutCase> &i) { return i.param.name; });

TEST_F(NoticeTest, EachViewIsToldUnderItsFramesContextAndTheOldOneComesBack)
{
  VRX_SharedData *cache = s.db.GetSharedData();
  ASSERT_EQ(0u, cache->SetViewingContext(&s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_MONTH));
  VRX_DataView::NotifyModifications(a1, 1);
  EXPECT_EQ(other.ItemId, b1->seen.ItemId);
  EXPECT_EQ(s.store.owner.ItemId, cache->GetViewedItem().ItemId);
  EXPECT_EQ((U32)VRD_VIEW_MONTH, cache->GetViewType());
}

TEST_F(NoticeTest, RemoteFailuresCloseEachFrameOnceAfterTheWalk)
{
  a1->action = ThrowRemote;
  a2->action = ThrowRemote;
  VRX_DataView::NotifyModifications((VRX_DataFrame *)nullptr, 3);
  // a1 and a2 failed: frame A closes once, after b1 was told.
  EXPECT_EQ("b1:events b1:tasks A:close", log.Joined());
}

TEST_F(NoticeTest, RemoteFailuresOfTwoFramesCloseTheLastCollectedFirst)
{
  a1->action = ThrowRemote;
  b1->action = ThrowRemote;
  VRX_DataView::NotifyGlobalRefresh();
  EXPECT_EQ("a2:refresh b2:refresh c1:refresh B:close A:close", log.Joined());
}

TEST_F(NoticeTest, AnyOtherFailureStopsTheWalkAndReachesTheCaller)
{
  VRX_SharedData *cache = s.db.GetSharedData();
  ASSERT_EQ(0u, cache->SetViewingContext(&s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_MONTH));
  a2->action = ThrowRemote;   // collected, but never closed: the walk fails later
  b1->action = [] { throw 1002; };
  Failure f = Catch([] { VRX_DataView::NotifyModifications((VRX_DataFrame *)nullptr, 3); });
  EXPECT_EQ(1002, f.thrown);
  EXPECT_EQ("a1:events", log.Joined());
  EXPECT_EQ(s.store.owner.ItemId, cache->GetViewedItem().ItemId);
}

TEST_F(NoticeTest, WithoutTheRemoteGuardARemoteFailureStopsTheWalk)
{
  a1->action = ThrowRemote;
  Failure f = Catch([] { VRX_DataView::NotifyNewDesignate(OVIAPI_xItemId{5, 12}); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("", log.Joined());
}

TEST_F(NoticeTest, ABookViewAsksItsAddressBookFrameToClose)
{
  c1->askClose = 1;
  b2->askClose = 1;   // frame B is an agenda frame: left alone
  VRX_DataView::NotifyModifications((VRX_DataView *)nullptr, 8);
  EXPECT_EQ("b2:books c1:books C:closebook", log.Joined());
}

TEST_F(NoticeTest, EditingNoticeNeedsAnEvent)
{
  OVIAPI_xEvendId none;
  memset(&none, 0, sizeof none);
  OVIAPI_xEvendId event = none;
  event.EventId = 7;
  event.NodeId = 12;
  VRX_DataView::NotifyEditingEvent(none, s.store.owner, other, 1);
  EXPECT_EQ("", log.Joined());
  VRX_DataView::NotifyEditingEvent(event, s.store.owner, other, 1);
  EXPECT_EQ("a1:editing a2:editing b1:editing b2:editing c1:editing", log.Joined());
}

TEST_F(NoticeTest, FindStopsAtTheFirstViewThatFindsTheEntry)
{
  EXPECT_EQ(0, VRX_DataView::NotifyFindEventInAgenda(nullptr, VRD_WORK_AS_SELF));
  EXPECT_EQ("a1:find a2:find b1:find b2:find c1:find", log.Joined());
  log.lines.clear();
  a2->finds = 2;
  b2->finds = 1;
  EXPECT_EQ(2, VRX_DataView::NotifyFindEventInAgenda(nullptr, VRD_WORK_AS_SELF));
  EXPECT_EQ("a1:find a2:find", log.Joined());
}

TEST_F(NoticeTest, TheItemCacheReachesTheViewsThroughTheNotifier)
{
  VRX_SharedData *cache = s.db.GetSharedData();
  OVIAPI_Event ev;
  OVIAPI_EventInstance in;
  OVIAPI_EventAttendance at;
  memset(&ev, 0, sizeof ev);
  memset(&in, 0, sizeof in);
  memset(&at, 0, sizeof at);
  ev.xEventId.EventId = 1;
  ev.xEventId.NodeId = 12;
  ev.xOwner = s.store.owner;
  in.xEvInstId.xEventId = ev.xEventId;
  in.xEvInstId.InstId = 1;
  at.xEvInstAttId.xEvInstId = in.xEvInstId;
  at.xEvInstAttId.xItemId = s.store.owner;
  VRX_Event *made = nullptr;
  ASSERT_EQ(0u, cache->AddOrUpdate(&ev, &in, &at, &made, 0, 0));
  ASSERT_EQ(0u, cache->RefreshViews(b1, 1));
  EXPECT_EQ("a1:events<b1", log.Joined());
}

TEST_F(NoticeTest, ThePreferenceStoresReachTheViewsThroughTheirNotifier)
{
  ASSERT_NE(nullptr, VRX_GetPrefsNotifier());
  VRX_GetPrefsNotifier()->NotifyIntrayPrefsChanged();
  VRX_GetPrefsNotifier()->NotifyGenPrefsChanged(0, 0, 1, 0, 0);
  EXPECT_EQ("a1:intray a2:intray b1:intray b2:intray c1:intray a1:genprefs a2:genprefs b1:genprefs b2:genprefs "
            "c1:genprefs",
            log.Joined());
}

TEST_F(NoticeTest, ViewsAreNotToldOnceTheyAreGone)
{
  views.erase(views.begin());   // a1
  VRX_DataView::NotifyIntrayPrefsChanged();
  EXPECT_EQ("a2:intray b1:intray b2:intray c1:intray", log.Joined());
  EXPECT_EQ(4u, VRX_DataView::GetViews().size());
}

// ---- the guards of the other notices ----

struct GuardCase {
  const char *name;
  void (*notify)();
  bool context;   // told under the view's frame's viewing context
  bool remote;    // a remote-node failure closes the frame instead of failing
};

const OVIAPI_xEvendId kEvent = {7, 12};
const OVIAPI_xItemId kItem = {5, 12};

const GuardCase kGuards[] = {
    {"GenPrefs", [] { VRX_DataView::NotifyGenPrefsChanged(1, 0, 0, 0, 0); }, true, false},
    {"IntrayPrefs", [] { VRX_DataView::NotifyIntrayPrefsChanged(); }, false, false},
    {"CloseDesignate", [] { VRX_DataView::NotifyCloseDesignate(kItem); }, false, true},
    {"NewDesignate", [] { VRX_DataView::NotifyNewDesignate(kItem); }, false, false},
    {"DownloadReminders", [] { VRX_DataView::NotifyDownloadReminders(); }, false, true},
    {"RefreshReminders", [] { VRX_DataView::NotifyRefreshReminders(); }, false, false},
    {"PreGlobalRefresh", [] { VRX_DataView::NotifyPreGlobalRefresh(); }, true, true},
    {"GlobalRefresh", [] { VRX_DataView::NotifyGlobalRefresh(); }, true, true},
    {"AddressBookRefresh", [] { VRX_DataView::NotifyAddressBookRefresh(); }, true, false},
    {"EditingEvent", [] { VRX_DataView::NotifyEditingEvent(kEvent, kItem, kItem, 1); }, false, false},
};

class ViewGuardTest : public FrameTest, public ::testing::WithParamInterface<GuardCase> {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    ASSERT_EQ(0u, s.db.GetSharedData()->SetViewingContext(&s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_MONTH));
  }
  void TearDown() override { FrameTest::TearDown(); }
};

TEST_P(ViewGuardTest, ContextAndRemoteFailures)
{
  LogView &v = View(Frame("B", other), "b", 0);
  GetParam().notify();
  EXPECT_EQ(GetParam().context ? other.ItemId : s.store.owner.ItemId, v.seen.ItemId);

  log.lines.clear();
  v.action = ThrowRemote;
  Failure f = Catch(GetParam().notify);
  EXPECT_EQ(GetParam().remote ? 0 : 1003, f.thrown);
  EXPECT_EQ(GetParam().remote ? "B:close" : "", log.Joined());
  EXPECT_EQ(s.store.owner.ItemId, s.db.GetSharedData()->GetViewedItem().ItemId);
}

INSTANTIATE_TEST_SUITE_P(Notices, ViewGuardTest, ::testing::ValuesIn(kGuards),
                         [](const ::testing::TestParamInfo<GuardCase> &i) { return i.param.name; });

// ---- designate notices ----

TEST_F(FrameTest, DesignateFramesOnOneItemAnnounceTheFirstAndTheLast)
{
  LogFrame &watcher = Frame("W", s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_REMINDERS);
  View(watcher, "w", 0);
  frames.emplace_back(new LogFrame(s.db, "D1", log, other, VRD_WORK_AS_DESIGNATE));
  frames.back()->RegisterDesignate();
  frames.emplace_back(new LogFrame(s.db, "D2", log, other, VRD_WORK_AS_DESIGNATE, VRD_VIEW_WEEK));
  frames.back()->RegisterDesignate();
  EXPECT_EQ("w:new301", log.Joined());
  frames.erase(frames.begin() + 1);
  EXPECT_EQ("w:new301", log.Joined());
  frames.pop_back();
  EXPECT_EQ("w:new301 w:gone301", log.Joined());
}

TEST_F(FrameTest, TaskWindowsNeverCountAsDesignateFrames)
{
  LogFrame &watcher = Frame("W", s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_REMINDERS);
  View(watcher, "w", 0);
  frames.emplace_back(new LogFrame(s.db, "T", log, other, VRD_WORK_AS_DESIGNATE, VRD_VIEW_TASKS));
  frames.back()->RegisterDesignate();
  frames.pop_back();
  EXPECT_EQ("", log.Joined());
}

TEST_F(FrameTest, AFrameOfAnotherModeKeepsTheDesignateOpen)
{
  LogFrame &watcher = Frame("W", s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_REMINDERS);
  View(watcher, "w", 0);
  Frame("S", other);   // the same calendar, viewed for oneself
  frames.emplace_back(new LogFrame(s.db, "D", log, other, VRD_WORK_AS_DESIGNATE));
  frames.back()->RegisterDesignate();   // two frames on the item: no notice
  frames.pop_back();                    // one left: no notice either
  EXPECT_EQ("", log.Joined());
}

// ---- frame notices ----

TEST_F(FrameTest, CaptionsFollowTimeZoneUserAndDateFormats)
{
  Frame("A", s.store.owner);
  Frame("B", other);
  VRX_DataFrame::NotifyTimeZoneChanged("UCT");
  VRX_DataFrame::NotifyUserInfoChanged(s.store.owner);
  EXPECT_EQ("A:caption B:caption A:caption B:caption", log.Joined());
  log.lines.clear();
  VRX_DataView::NotifyGenPrefsChanged(1, 1, 0, 0, 1);
  for (VRX_DataFrame *f : VRX_DataFrame::GetFrames())
    f->OnGenPrefsChanged(1, 1, 0, 0, 1);
  EXPECT_EQ("", log.Joined());
  frames[0]->OnGenPrefsChanged(0, 0, 1, 0, 0);
  frames[1]->OnGenPrefsChanged(0, 0, 0, 1, 0);
  EXPECT_EQ("A:caption B:caption", log.Joined());
}

TEST_F(FrameTest, TheFrameAndViewListsFollowConstructionAndDestruction)
{
  LogFrame &a = Frame("A", s.store.owner);
  LogFrame &b = Frame("B", other);
  View(b, "b1", 1);
  View(a, "a1", 1);
  ASSERT_EQ(2u, VRX_DataFrame::GetFrames().size());
  EXPECT_EQ(&a, VRX_DataFrame::GetFrames()[0]);
  EXPECT_EQ(&b, &VRX_DataView::GetViews()[0]->GetFrame());
  views.clear();
  frames.clear();
  EXPECT_TRUE(VRX_DataFrame::GetFrames().empty());
  EXPECT_TRUE(VRX_DataView::GetViews().empty());
}

}  // namespace
}  // namespace view_notices_tests
