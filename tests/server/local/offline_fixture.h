/* A local store in a private directory with a session working on it, and
** builders of the records the off-line tests store. */
#ifndef OFFLINE_FIXTURE_H
#define OFFLINE_FIXTURE_H

#include "local_test_support.h"
#include "local_session.h"

#include <signal.h>
#include <string.h>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "baseaccess.h"
#include "lstcreate.h"
#include "lstset.h"
#include "oviapi2.h"

class OffLineStore : public ::testing::Test {
protected:
  static constexpr U16 kNode = 7;
  static constexpr U16 kUser = 300;

  void SetUp() override
  {
    dataPath = dir.file("OfflineData");
    indexPath = dir.file("OfflineIndex");
    ASSERT_EQ(LST_Create(dataPath.c_str(), indexPath.c_str()), 0u);
    ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, dataPath, indexPath));
    s.CurrentItemId = kUser;
    s.CurrentNodeId = kNode;
  }
  void TearDown() override
  {
    CloseLocalSession(s);
  }

  /* Number of keys of the index with this code. */
  U32 Keys(U16 code)
  {
    U16 number = 0;
    EXPECT_EQ(IndexGet(s.nxfh, code, &number), 0u);
    EXPECT_EQ(VRX_NdxOpen(s.nxfh, number), 0u);
    U32 n = 0;
    EXPECT_EQ(VRX_NdxGetNumKeys(s.nxfh, &n), 0u);
    return n;
  }

  static OVIAPI_xEvendId EventId(OVIAPI_EVENTID id)
  {
    OVIAPI_xEvendId e;
    memset(&e, 0, sizeof e);
    EventIdxSet(&e, kNode, id);
    return e;
  }
  static OVIAPI_xInstanceId InstId(OVIAPI_EVENTID ev, U16 inst)
  {
    OVIAPI_xInstanceId i;
    memset(&i, 0, sizeof i);
    EvInstIdxSet(&i, kNode, ev, inst);
    return i;
  }
  static OVIAPI_xItemId Item(U16 id, U16 node = kNode)
  {
    OVIAPI_xItemId i;
    ItemIdxSet(&i, node, id);
    return i;
  }
  static OVIAPI_xEvInstAttId AttId(OVIAPI_EVENTID ev, U16 inst, U16 item)
  {
    OVIAPI_xEvInstAttId a;
    memset(&a, 0, sizeof a);
    EvInstAttIdxSet(&a, kNode, ev, inst, Item(item));
    return a;
  }
  static OVIAPI_Event Event(OVIAPI_EVENTID id, const char *title = "Meeting")
  {
    OVIAPI_Event e;
    memset(&e, 0, sizeof e);
    e.xEventId = EventId(id);
    e.xOwner = Item(kUser);
    e.xCreator = Item(kUser);
    strcpy(e.EventTitle, title);
    return e;
  }
  static OVIAPI_EventInstance Instance(OVIAPI_EVENTID ev, U16 inst, U32 attendees = 1)
  {
    OVIAPI_EventInstance i;
    memset(&i, 0, sizeof i);
    i.xEvInstId = InstId(ev, inst);
    i.StartTime = 1000000u + inst * 1440u;
    i.Duration = 60;
    i.AttendeesCount = attendees;
    strcpy(i.Title, "Meeting");
    return i;
  }
  static OVIAPI_EventAttendance Attendance(OVIAPI_EVENTID ev, U16 inst, U16 item)
  {
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    a.xEvInstAttId = AttId(ev, inst, item);
    a.StartTime = 1000000u + inst * 1440u;
    a.Duration = 60;
    a.Attending = 1;
    return a;
  }
  static OVIAPI_Task Task(OVIAPI_TASKID id)
  {
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    TaskIdxSet(&t.xTaskId, kNode, id);
    t.xOwnerId = Item(kUser);
    strcpy(t.Description, "Report");
    return t;
  }

  /* An event with instances 1..n, each attended by the listed items. */
  void StoreEvent(OVIAPI_EVENTID id, U16 instances, std::vector<U16> attendees,
                  U32 comment = 0)
  {
    OVIAPI_Event e = Event(id);
    e.hCmtAccess = comment;
    ASSERT_EQ(LST_EventAddOrUpdate(&s, 2, &e), 0u);
    for (U16 i = 1; i <= instances; i++) {
      OVIAPI_EventInstance inst = Instance(id, i, (U32)attendees.size());
      ASSERT_EQ(LST_InstanceAddOrUpdate(&s, 2, &inst), 0u);
      for (U16 a : attendees) {
        OVIAPI_EventAttendance att = Attendance(id, i, a);
        ASSERT_EQ(LST_AttendAddOrUpdate(&s, 2, &att), 0u);
      }
    }
  }

  /* Makes the data file larger than the index file with a few long
  ** streams, so that a size limit at the data file's end hits only new
  ** data cells. */
  void GrowDataFile()
  {
    for (U32 i = 1; i <= 4; i++) {
      U32 sid = 0x7000 + i;
      ASSERT_EQ(LST_StreamAddOrUpdate(&s, 2, &sid, std::string(32000, 'x').c_str()), 0u);
    }
    ASSERT_GT(FileSize(dataPath), FileSize(indexPath) + 8192);
  }

  /* While it lives, no file of the process grows beyond the data file's
  ** present size: the disk is full for new cells. */
  class FullDisk {
  public:
    explicit FullDisk(const std::string &data)
    {
      getrlimit(RLIMIT_FSIZE, &old_);
      handler_ = signal(SIGXFSZ, SIG_IGN);
      struct rlimit l = old_;
      l.rlim_cur = (rlim_t)FileSize(data);
      setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FullDisk()
    {
      setrlimit(RLIMIT_FSIZE, &old_);
      signal(SIGXFSZ, handler_);
    }
  private:
    struct rlimit old_;
    void (*handler_)(int);
  };

  TempDir dir;
  std::string dataPath, indexPath;
  BaseAccess s;
};

#endif
