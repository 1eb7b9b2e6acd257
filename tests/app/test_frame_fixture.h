/* Frames and views that write what they are told into one log, over a
** database signed in on a real local store. */
#ifndef HV_TESTS_APP_FRAMEFIXTURE_H
#define HV_TESTS_APP_FRAMEFIXTURE_H

#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VRX_DataFrame.h"
#include "VRX_DataNotifier.h"
#include "VRX_DataView.h"
#include "VRX_GenPrefsNotifier.h"
#include "VRX_SharedData.h"
#include "VRX_Event.h"
#include "data/dbtest.h"
#include "lststore.h"

struct NoticeLog {
  std::vector<std::string> lines;
  void Add(const std::string &line) { lines.push_back(line); }
  std::string Joined() const
  {
    std::string out;
    for (const std::string &l : lines)
      out += (out.empty() ? "" : " ") + l;
    return out;
  }
};

class LogFrame : public VRX_DataFrame {
public:
  LogFrame(VRX_Database &db, const char *name, NoticeLog &log, const OVIAPI_xItemId &item,
           VRD_WORK_MODE mode = VRD_WORK_AS_SELF, VRD_VIEW_TYPE type = VRD_VIEW_DAY, int events = 0, int tasks = 0,
           const MV_DATE *date = nullptr)
      : VRX_DataFrame(db, item, mode, type, events, tasks, 1, date), mName(name), mLog(log)
  {
  }
  ~LogFrame() override { DeleteAllDownloadedData(); }

  void CreateViews() override { mLog.Add(mName + ":create"); }
  void InitialiseViews() override { mLog.Add(mName + ":init"); }
  void SetFrameCaption() override
  {
    mCaption = mName.c_str();
    mLog.Add(mName + ":caption");
  }
  int CloseFrame() override
  {
    mLog.Add(mName + ":close");
    return 0;
  }
  void Close() override { mLog.Add(mName + ":closebook"); }
  void DownloadEvents() override
  {
    if (failDownload)
      VRX_Except::ThrowServiceError("test", 1, 0x1500bu);
    VRX_DataFrame::DownloadEvents();
  }

  using VRX_DataFrame::mCanBook;
  using VRX_DataFrame::mCanCreateTask;
  bool failDownload = false;

private:
  std::string mName;
  NoticeLog &mLog;
};

class LogView : public VRX_DataView {
public:
  LogView(LogFrame &frame, const char *name, unsigned long mask, NoticeLog &log)
      : VRX_DataView(frame), mName(name), mLog(log)
  {
    mShowsEvents = (mask & 1) != 0;
    mShowsTasks = (mask & 2) != 0;
    mShowsABEntries = (mask & 4) != 0;
    mShowsAddressBooks = (mask & 8) != 0;
  }

  void OnEventsModified(VRX_DataView *origin) override { Note("events", origin); }
  void OnTasksModified(VRX_DataView *origin) override { Note("tasks", origin); }
  void OnABRecordsModified(VRX_DataView *origin) override { Note("entries", origin); }
  int OnAddrBookModified(VRX_DataView *origin) override
  {
    Note("books", origin);
    return askClose;
  }
  void OnNewDesignate(const OVIAPI_xItemId &item) override { Plain("new" + std::to_string(item.ItemId)); }
  void OnCloseDesignate(const OVIAPI_xItemId &item) override { Plain("gone" + std::to_string(item.ItemId)); }
  void OnEditingEvent(const OVIAPI_xEvendId &, const OVIAPI_xItemId &, const OVIAPI_xItemId &, int) override
  {
    Plain("editing");
  }
  int OnFindEventInAgenda(VRX_Event *, VRD_WORK_MODE) override
  {
    Plain("find");
    return finds;
  }
  void OnGenPrefsChanged(int, int, int, int, int) override { Plain("genprefs"); }
  void OnDownloadReminders() override { Plain("download"); }
  void OnRefreshReminders() override { Plain("reminders"); }
  void OnAddressBookRefresh() override { Plain("books"); }
  void OnGlobalRefresh() override { Plain("refresh"); }
  void OnPreGlobalRefresh() override { Plain("prerefresh"); }
  void OnIntrayPrefsChanged() override { Plain("intray"); }

  /* Runs before each notice is logged; may throw. */
  std::function<void()> action;
  /* The item cache's viewed item seen by the last notice. */
  OVIAPI_xItemId seen = {0, 0};
  int askClose = 0;
  int finds = 0;

private:
  void Note(const char *what, VRX_DataView *origin)
  {
    if (VRX_SharedData *cache = GetFrame().GetSharedData())
      seen = cache->GetViewedItem();
    if (action)
      action();
    const LogView *o = dynamic_cast<LogView *>(origin);
    mLog.Add(mName + ":" + what + (o ? "<" + o->mName : std::string()));
  }
  void Plain(const std::string &what)
  {
    if (VRX_SharedData *cache = GetFrame().GetSharedData())
      seen = cache->GetViewedItem();
    if (action)
      action();
    mLog.Add(mName + ":" + what);
  }

  std::string mName;
  NoticeLog &mLog;
};

/* A database signed in on a store; views and frames made by the tests. */
class FrameTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_DataView::InstallDataNotifier();
    s.BuildZones();   // UCT: local days are UTC days
  }
  void TearDown() override
  {
    views.clear();
    frames.clear();
    VRX_SetDataNotifier(nullptr);
    VRX_SetPrefsNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }

  LogFrame &Frame(const char *name, const OVIAPI_xItemId &item, VRD_WORK_MODE mode = VRD_WORK_AS_SELF,
                  VRD_VIEW_TYPE type = VRD_VIEW_DAY)
  {
    frames.emplace_back(new LogFrame(s.db, name, log, item, mode, type));
    return *frames.back();
  }
  LogView &View(LogFrame &frame, const char *name, unsigned long mask)
  {
    views.emplace_back(new LogView(frame, name, mask, log));
    return *views.back();
  }
  /* An occurrence of the owner's event id with the class; stored in the
  ** local store too when store is set. */
  VRX_Event *CachedEvent(U32 id, U16 eventClass, bool store = false)
  {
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
    ev.ClassId = eventClass;
    strcpy(ev.EventTitle, "Event");
    in.xEvInstId.xEventId = ev.xEventId;
    in.xEvInstId.InstId = 1;
    in.StartTime = 17000u * 1440u + 600;
    in.Duration = 60;
    in.AttendeesCount = 1;
    at.xEvInstAttId.xEvInstId = in.xEvInstId;
    at.xEvInstAttId.xItemId = s.store.owner;
    at.StartTime = in.StartTime;
    at.Duration = 60;
    if (store) {
      BaseAccess *ba = s.db.GetSession();
      EXPECT_EQ(0u, LST_EventAddOrUpdate(ba, LST_MODE_ADD, &ev));
      EXPECT_EQ(0u, LST_InstanceAddOrUpdate(ba, LST_MODE_ADD, &in));
      EXPECT_EQ(0u, LST_AttendAddOrUpdate(ba, LST_MODE_ADD, &at));
    }
    VRX_Event *out = nullptr;
    EXPECT_EQ(0u, s.db.GetSharedData()->AddOrUpdate(&ev, &in, &at, &out, 0, 0));
    s.db.GetSharedData()->ClearModificationLists(0xF);
    return out;
  }
  /* A remote-node failure as the data layer throws it. */
  static void ThrowRemote() { VRX_Except::ThrowServiceError("test", 1, 0x132A4); }

  CountingHooks hooks;
  SignedIn s;
  NoticeLog log;
  OVIAPI_xItemId other = {301, 12};
  std::vector<std::unique_ptr<LogFrame>> frames;   // destroyed after the views
  std::vector<std::unique_ptr<LogView>> views;
};

#endif
