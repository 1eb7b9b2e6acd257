/* A frame over a signed-in local store: its days, its rights, the
** download of its calendar's events and the notices that follow. */
#include <gtest/gtest.h>

#include <algorithm>

#include <stdio.h>
#include <string.h>

#include "VRX_DateAndTime.h"
#include "lststore.h"
#include "oviapi28.h"
#include "test_frame_fixture.h"

namespace frame_download_tests {
namespace {

class FrameDownloadTest : public FrameTest {
protected:
  void SetUp() override
  {
    FrameTest::SetUp();
    ASSERT_EQ(0u, MV_DateSet(&date, 15, 5, 2024));   // 15 June 2024
    ASSERT_EQ(0u, MV_DateGetDayId(&date, &day));
  }

  /* One instance of the owner's event id at minute start of day d. */
  void Store(U32 id, U16 d, U32 start, const char *title)
  {
    BaseAccess *ba = s.db.GetSession();
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    OVIAPI_EventAttendance at;
    memset(&ev, 0, sizeof ev);
    memset(&in, 0, sizeof in);
    memset(&at, 0, sizeof at);
    ev.xEventId.EventId = id;
    ev.xEventId.NodeId = 12;
    ev.xOwner = s.store.owner;
    ev.xCreator = s.store.owner;
    strcpy(ev.EventTitle, title);
    in.xEvInstId.xEventId = ev.xEventId;
    in.xEvInstId.InstId = 1;
    in.StartTime = (d - 1) * 1440u + start;
    in.Duration = 60;
    in.AttendeesCount = 1;
    strcpy(in.Title, title);
    at.xEvInstAttId.xEvInstId = in.xEvInstId;
    at.xEvInstAttId.xItemId = s.store.owner;
    at.StartTime = in.StartTime;
    at.Duration = 60;
    at.Confirmed = 1;
    at.Attending = 1;
    ASSERT_EQ(0u, LST_EventAddOrUpdate(ba, LST_MODE_ADD, &ev));
    ASSERT_EQ(0u, LST_InstanceAddOrUpdate(ba, LST_MODE_ADD, &in));
    ASSERT_EQ(0u, LST_AttendAddOrUpdate(ba, LST_MODE_ADD, &at));
  }

  LogFrame &DayFrame(const char *name)
  {
    frames.emplace_back(new LogFrame(s.db, name, log, s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_DAY, 1, 1, &date));
    return *frames.back();
  }

  /* The day frame's view "mine" and a view "theirs" in another frame of
  ** the owner; the day frame initialised. */
  LogView &ViewsInTwoFrames(LogFrame &f)
  {
    LogView &mine = View(f, "mine", 1);
    View(Frame("G", s.store.owner), "theirs", 1);
    f.Initialise();
    return mine;
  }

  /* Event ids in the frame's map. */
  static std::vector<U32> EventIds(LogFrame &f)
  {
    std::vector<U32> ids;
    OVIAPI_xEvInstAttId id;
    VRX_Event *ev = nullptr;
    for (bool more = f.GetEvents().GetFirst(id, ev); more; more = f.GetEvents().GetNext(id, ev))
      ids.push_back(id.xEvInstId.xEventId.EventId);
    return ids;
  }

  MV_DATE date;
  U16 day = 0;
};

TEST_F(FrameDownloadTest, AFrameWithoutADateCoversToday)
{
  LogFrame &f = Frame("T", s.store.owner);
  MV_DATE today;
  U16 todayId = 0;
  ASSERT_EQ(0u, GetTodayDate(today));
  ASSERT_EQ(0u, MV_DateGetDayId(&today, &todayId));
  EXPECT_EQ(todayId, f.GetFirstDay());
  EXPECT_EQ(todayId, f.GetLastDay());
  EXPECT_TRUE(f.GetCaption().GetSize() == 0);
  // Working for oneself: the working item is the signed-in user.
  LogFrame &d = Frame("D", other);
  EXPECT_EQ(s.store.owner.ItemId, d.GetWorkingItemId().ItemId);
  LogFrame &g = Frame("G", other, VRD_WORK_AS_DESIGNATE);
  EXPECT_EQ(other.ItemId, g.GetWorkingItemId().ItemId);
}

TEST_F(FrameDownloadTest, InitialiseDownloadsTheDaysEventsInItsSteps)
{
  Store(1, day, 600, "Morning");
  Store(2, day + 1, 600, "Next day");
  Store(3, day - 1, 600, "Day before");
  LogFrame &f = DayFrame("F");
  EXPECT_EQ(day, f.GetFirstDay());
  f.Initialise();
  EXPECT_EQ("F:create F:init F:caption", log.Joined());
  EXPECT_EQ(std::vector<U32>{1}, EventIds(f));
  EXPECT_EQ(1, f.CanBook());   // the user's own agenda
  EXPECT_EQ(1, f.CanCreateTask());
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(FrameDownloadTest, ADownloadWithNoticesReachesTheFramesViewsThenTheOthers)
{
  Store(1, day, 600, "Morning");
  LogFrame &f = DayFrame("F");
  LogView &mine = ViewsInTwoFrames(f);
  log.lines.clear();
  // The view keeps what it shows, so the cache does not collect it.
  OVIAPI_xEvInstAttId id;
  VRX_Event *shown = nullptr;
  ASSERT_TRUE(mine.GetFrame().GetEvents().GetFirst(id, shown));
  shown->AddReferences(kRefEventRect);
  f.Download(1);
  // The frame's own views first (no origin), then the cache's notice of the
  // new occurrence to the views of the other frames.
  EXPECT_EQ("mine:events theirs:events", log.Joined());
  EXPECT_EQ(1u, f.GetEvents().GetSize());

  // Nothing changed since: only the frame's own views hear of it.
  log.lines.clear();
  f.Download(1);
  EXPECT_EQ("mine:events", log.Joined());
  shown->DeleteReferences(kRefEventRect);
}

/* An entry the server deleted since the frame's last download (another
** user deleted it): the new download reads it again by itself and tells
** every view that it is deleted, so that none keeps it on screen. */
TEST_F(FrameDownloadTest, AnEntryGoneFromTheServerSinceTheLastDownloadIsToldAsDeleted)
{
  Store(1, day, 600, "Deleted meanwhile");
  Store(2, day, 700, "Stays");
  LogFrame &f = DayFrame("F");
  LogView &mine = ViewsInTwoFrames(f);
  // the views keep what they show, so the cache does not collect it
  std::vector<VRX_Event *> shown;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  for (bool more = f.GetEvents().GetFirst(id, ev); more; more = f.GetEvents().GetNext(id, ev)) {
    ev->AddReferences(kRefEventRect);
    shown.push_back(ev);
  }
  ASSERT_EQ(2u, shown.size());
  s.db.GetSharedData()->ClearModificationLists(0xF);   // the first download's told
  OVIAPI_xEvendId gone = {1, 12};
  ASSERT_EQ(0u, LST_EventDeleteById(s.db.GetSession(), 0, &gone, nullptr, nullptr));
  // what the frame's own view is told of, as the agenda's views read it
  std::vector<std::pair<U32, unsigned long>> told;
  mine.action = [&] {
    unsigned long code = 0;
    VRX_Event *changed = nullptr;
    VRX_SharedData *cache = s.db.GetSharedData();
    for (ERRCODE rc = cache->GetFirstModification(&code, &changed, 0); rc == 0 && changed;
         rc = cache->GetNextModification(&code, &changed, 0)) {
      OVIAPI_xEvendId e;
      changed->Get(&e);
      told.push_back({e.EventId, code});
      if (code & 0x2) {   // the view drops what it showed of a deleted one
        changed->DeleteReferences(kRefEventRect);
        shown.erase(std::find(shown.begin(), shown.end(), changed));
      }
    }
  };
  log.lines.clear();
  f.Download(1);
  EXPECT_EQ(std::vector<U32>{2}, EventIds(f));
  EXPECT_EQ((std::vector<std::pair<U32, unsigned long>>{{1, 0x2}}), told);
  EXPECT_EQ("mine:events theirs:events", log.Joined()) << "the other frame's view is told too";
  EXPECT_EQ(0, hooks.errors) << (hooks.texts.empty() ? "" : hooks.texts[0]);
  for (VRX_Event *e : shown) e->DeleteReferences(kRefEventRect);
}

TEST_F(FrameDownloadTest, ADayFrameDownloadsTheTasksOfItsDay)
{
  const U32 today = GetTodayStartTime();
  auto task = [&](U32 number, U32 mustStart, U32 due, U16 owner) {
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    t.xTaskId = {number, 12};
    t.xOwnerId = {owner, 12};
    t.xCreatorId = t.xOwnerId;
    t.Flags = 1;
    t.CompletionWeight = 1;
    snprintf(t.Description, sizeof t.Description, "Task %u", (unsigned)number);
    t.TimeMustStart = mustStart;
    t.TimeDue = due;
    ASSERT_EQ(0u, LST_TaskAddOrUpdate(s.db.GetSession(), LST_MODE_ADD, &t));
  };
  task(1, 0, today + 600, 300);                                  // due today
  task(2, 0, today + 600, 301);                                  // another user's
  task(3, today + 10 * 1440, today + 20 * 1440 + 600, 300);     // starts in ten days
  frames.emplace_back(new LogFrame(s.db, "F", log, s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_DAY, 1, 1));
  LogFrame &f = *frames.back();
  f.Initialise();
  std::vector<U32> ids;
  OVIAPI_xTaskId id;
  VRX_Task *t = nullptr;
  for (bool more = f.GetTasks().GetFirst(id, t); more; more = f.GetTasks().GetNext(id, t))
    ids.push_back(id.TaskId);
  EXPECT_EQ(std::vector<U32>{1}, ids);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(FrameDownloadTest, TasksOfAnotherNodeAreKeptAsTheyWere)
{
  const OVIAPI_xItemId remote = {400, 13};
  frames.emplace_back(new LogFrame(s.db, "R", log, remote, VRD_WORK_AS_SELF, VRD_VIEW_DAY, 0, 1));
  LogFrame &f = *frames.back();
  const OVIAPI_xTaskId kept = {9, 13};
  f.GetTasks().Add(kept, nullptr);
  f.DownloadTasks();
  ASSERT_EQ(1u, f.GetTasks().GetSize());
  EXPECT_TRUE(f.GetTasks().Contains(kept));
}

TEST_F(FrameDownloadTest, AFailedFirstDownloadStillFinishesTheFrameWithoutRights)
{
  LogFrame &f = DayFrame("F");
  f.failDownload = true;
  Failure fail = Catch([&] { f.Initialise(); });
  EXPECT_EQ(1003, fail.thrown);
  EXPECT_EQ("F:create F:init F:caption", log.Joined());
  EXPECT_EQ(0, f.CanBook());
  EXPECT_EQ(0, f.CanCreateTask());
}

TEST_F(FrameDownloadTest, ActivatingMakesTheFrameTheViewingContext)
{
  LogFrame &f = Frame("F", s.store.owner, VRD_WORK_AS_SELF, VRD_VIEW_WEEK);
  f.ActivateFrame();
  VRX_SharedData *cache = s.db.GetSharedData();
  EXPECT_EQ(s.store.owner.ItemId, cache->GetViewedItem().ItemId);
  EXPECT_EQ((U32)VRD_VIEW_WEEK, cache->GetViewType());
}

}  // namespace
}  // namespace frame_download_tests
