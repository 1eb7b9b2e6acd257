/* A local store with the signed-in user and a few other people stored,
** for the off-line event, selection and task tests. */
#ifndef EVSTORE_FIXTURE_H
#define EVSTORE_FIXTURE_H

#include "local_test_support.h"
#include "local_session.h"

#include <string.h>
#include <deque>
#include <vector>

#include "baseaccess.h"
#include "lstcreate.h"
#include "lstset.h"
#include "oviapi2.h"
#include "oviapi28.h"
#include "oviapi33.h"
#include "ovicmp.h"
#include "lstevcreate.h"

namespace evstore {
constexpr U16 kNode = 7;
constexpr U16 kMe = 300;
constexpr U16 kBob = 301;
constexpr U16 kAnn = 302;
constexpr U16 kRoom = 400;   /* a resource */
inline OVIAPI_TimeAndMisc At(U32 start, U32 duration, U32 misc = 0)
{
  OVIAPI_TimeAndMisc t = {start, duration, misc};
  return t;
}
}  // namespace evstore

class EvStore : public ::testing::Test {
protected:
  static constexpr U16 kNode = evstore::kNode;
  static constexpr U16 kMe = evstore::kMe;
  static constexpr U16 kBob = evstore::kBob;
  static constexpr U16 kAnn = evstore::kAnn;
  static constexpr U16 kRoom = evstore::kRoom;

  void SetUp() override
  {
    dataPath = dir.file("OfflineData");
    indexPath = dir.file("OfflineIndex");
    ASSERT_EQ(LST_Create(dataPath.c_str(), indexPath.c_str()), 0u);
    ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, dataPath, indexPath));
    s.CurrentItemId = kMe;
    s.CurrentNodeId = kNode;
    StoreItem(kMe, 2);
    StoreItem(kBob, 2);
    StoreItem(kAnn, 2);
    StoreItem(kRoom, 1);
  }
  void TearDown() override
  {
    for (HLIST &l : handles)
      if (l) MV_ListDestroy(&l);
    CloseLocalSession(s);
  }

  void StoreItem(U16 id, U16 type, U8 reminderType = 0, U32 reminderLen = 0)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = Item(id);
    it.Type = type;
    it.DefaultReminder.ReminderType = reminderType;
    it.DefaultReminder.ReminderLen = reminderLen;
    strcpy(it.X400_Name.SurName, "Person");
    ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &it), 0u);
  }
  void SignInAs(U16 id) { s.CurrentItemId = id; }

  static OVIAPI_xItemId Item(U16 id, U16 node = kNode)
  {
    OVIAPI_xItemId i;
    ItemIdxSet(&i, node, id);
    return i;
  }
  static OVIAPI_xEvendId EventId(OVIAPI_EVENTID id)
  {
    OVIAPI_xEvendId e;
    memset(&e, 0, sizeof e);
    EventIdxSet(&e, kNode, id);
    return e;
  }
  static OVIAPI_xInstanceId InstId(const OVIAPI_xEvendId &ev, U16 inst)
  {
    OVIAPI_xInstanceId i;
    memset(&i, 0, sizeof i);
    i.xEventId = ev;
    i.InstId = inst;
    return i;
  }
  static OVIAPI_xEvInstAttId AttId(const OVIAPI_xInstanceId &inst, U16 item)
  {
    OVIAPI_xEvInstAttId a;
    memset(&a, 0, sizeof a);
    a.xEvInstId = inst;
    a.xItemId = Item(item);
    return a;
  }

  /* A list handle owned by the fixture (holds no list yet). */
  HLIST &NewList()
  {
    handles.push_back(nullptr);
    return handles.back();
  }
  HLIST ItemIds(std::vector<U16> ids)
  {
    HLIST l = nullptr;
    EXPECT_EQ(MV_ListCreate(&l, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr), 0u);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
      OVIAPI_xItemId id = Item(*it);
      EXPECT_EQ(MV_ListAddTo(l, &id, nullptr), 0u);
    }
    owned.push_back(l);
    return l;
  }
  /* Time elements given in this order (the list yields them in order). */
  HLIST Times(std::vector<OVIAPI_TimeAndMisc> times)
  {
    HLIST l = nullptr;
    EXPECT_EQ(TimeAndMiscListCreate(&l), 0u);
    for (auto it = times.rbegin(); it != times.rend(); ++it) EXPECT_EQ(MV_ListAddTo(l, &*it, nullptr), 0u);
    owned.push_back(l);
    return l;
  }
  static OVIAPI_TimeAndMisc At(U32 start, U32 duration, U32 misc = 0)
  {
    return evstore::At(start, duration, misc);
  }
  static OVIAPI_Event NewEvent(U16 cls = 0, const char *title = "Review")
  {
    OVIAPI_Event e;
    memset(&e, 0, sizeof e);
    e.ClassId = cls;
    e.TimeType = 1;
    strcpy(e.EventTitle, title);
    return e;
  }
  /* Creates an event as the signed-in user; returns its id. */
  OVIAPI_xEvendId Create(std::vector<U16> attendees, std::vector<OVIAPI_TimeAndMisc> times,
                         U16 cls = 0, const char *comment = nullptr)
  {
    OVIAPI_Event e = NewEvent(cls);
    OVIAPI_xEvendId id;
    EXPECT_EQ(LST_EventCreate(&s, 0, 0, &e, ItemIds(attendees), Times(times), comment, nullptr,
                              &id), 0u);
    return id;
  }
  /* An event as a download leaves it: stored, nothing queued. */
  OVIAPI_xEvendId StoreEvent(OVIAPI_EVENTID number, U16 owner, std::vector<U16> attendees,
                             std::vector<OVIAPI_TimeAndMisc> times, U16 cls = 0, U32 security = 0)
  {
    OVIAPI_Event e = NewEvent(cls);
    e.xEventId = EventId(number);
    e.xOwner = e.xCreator = Item(owner);
    e.Security = security;
    EXPECT_EQ(LST_EventAddOrUpdate(&s, 2, &e), 0u);
    U16 n = 0;
    for (const OVIAPI_TimeAndMisc &tm : times) {
      OVIAPI_EventInstance i;
      memset(&i, 0, sizeof i);
      i.xEvInstId = InstId(e.xEventId, ++n);
      i.StartTime = tm.StartTime;
      i.Duration = tm.Duration;
      i.AppFlags1 = (U8)(tm.Misc & 1);
      i.AttendeesCount = (U32)attendees.size();
      EXPECT_EQ(LST_InstanceAddOrUpdate(&s, 2, &i), 0u);
      for (U16 a : attendees) {
        OVIAPI_EventAttendance att;
        memset(&att, 0, sizeof att);
        att.xEvInstAttId = AttId(i.xEvInstId, a);
        att.StartTime = tm.StartTime;
        att.Duration = tm.Duration;
        att.NotifyType = a == owner ? 0 : 1;
        att.TimeOk = 1;
        att.Confirmed = att.Attending = a == owner ? 1 : 0;
        EXPECT_EQ(LST_AttendAddOrUpdate(&s, 2, &att), 0u);
      }
    }
    return e.xEventId;
  }
  OVIAPI_EventInstance Inst(const OVIAPI_xInstanceId &id)
  {
    OVIAPI_EventInstance i;
    memset(&i, 0, sizeof i);
    EXPECT_EQ(LST_EventInstanceRecGetById(&s, &id, &i), 0u);
    return i;
  }
  OVIAPI_EventAttendance Att(const OVIAPI_xEvInstAttId &id)
  {
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    EXPECT_EQ(LST_EvInstAttGetById(&s, &id, nullptr, nullptr, &a), 0u);
    return a;
  }
  OVIAPI_Event Ev(const OVIAPI_xEvendId &id)
  {
    OVIAPI_Event e;
    memset(&e, 0, sizeof e);
    EXPECT_EQ(LST_EventRecGetById(&s, &id, &e), 0u);
    return e;
  }
  /* The queued op code of an event (0 when none is queued). */
  U32 EventOp(const OVIAPI_xEvendId &id, U32 *sum = nullptr)
  {
    LST_QAPI_EVENT q;
    memset(&q, 0, sizeof q);
    if (LST_QAPI_EventGet(&s, 0, &id, &q)) return 0;
    if (sum) *sum = q.CheckSum;
    return q.OpCode;
  }

  ~EvStore() override
  {
    for (HLIST l : owned)
      if (l) MV_ListDestroy(&l);
  }

  TempDir dir;
  std::string dataPath, indexPath;
  BaseAccess s;
  std::deque<HLIST> handles;
  std::vector<HLIST> owned;
};

#endif
