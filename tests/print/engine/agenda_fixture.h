/* The fixture of the agenda-list, day-grid and text-job tests: a signed-in
** local store in UCT (local minutes are UTC minutes) holding a few fixed
** entries, the database's item cache over it, a printing context on the
** recording device, and alerts counted instead of shown. */
#ifndef HV_TESTS_PRINT_AGENDA_FIXTURE_H
#define HV_TESTS_PRINT_AGENDA_FIXTURE_H

#include "print_support.h"

#include <string.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CMotifProfile.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_TextProfile.h"
#include "VRX_TimeZones.h"
#include "lstcreate.h"
#include "lststore.h"
#include "oviapi2.h"
#include "serverapi.h"

// The data-layer tests' store and sign-in; their helper names of their own
// stay in a namespace apart from this folder's.
namespace dbt {
#include "dbtest.h"
}

#include "VRX_AgendaList.h"
#include "VRX_DayGridJob.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "VRX_TextJob.h"

static const U16 kPrintDay = 12000;                        // a day number
static const U32 kPrintDayStart = (kPrintDay - 1) * 1440u; // its first minute (UCT)
static const U32 kHour = 60;

class AgendaFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    VRX_PrintHooks::Install(&names);
    s.reset(new dbt::SignedIn());
    s->BuildZones();
    cache = s->db.GetSharedData();
    ASSERT_NE(nullptr, cache);
    device.SetSheet(8500, 11000);
    ctx.reset(new VRX_PrintingContext(s->db, *cache));
    request.timeFormat = 1;
    ASSERT_EQ(0, ctx->Initialize(&device, &request, &layout));
    AddPerson(301, "Ann", "Baker");
    AddPerson(302, "Carl", "Dunn");
    AddResource(400, "Room 4");
  }
  void TearDown() override
  {
    ctx.reset();
    s.reset();
    VRX_PrintHooks::Install(nullptr);
    VRX_SetAppHooks(nullptr);
  }

  BaseAccess *Session() { return s->db.GetSession(); }
  const OVIAPI_xItemId &Owner() const { return s->store.owner; }

  void AddPerson(U16 id, const char *given, const char *surname)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = {id, 12};
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.GivenName, given);
    strcpy(it.X400_Name.SurName, surname);
    ASSERT_EQ(0u, LST_ItemAddOrUpdate(Session(), 2, &it));
  }
  void AddResource(U16 id, const char *name)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = {id, 12};
    it.Type = OVIAPI_ITEMTYPE_RESOURCE;
    strcpy(it.ResourceName, name);
    ASSERT_EQ(0u, LST_ItemAddOrUpdate(Session(), 2, &it));
  }

  /* Event id of the owner: one instance from start for duration minutes,
  ** of the class (0 meeting, 1 holiday, 3 note, 4 day event), with the
  ** owner's attendance. */
  OVIAPI_Event StoreEvent(U32 id, U32 start, U32 duration, const char *title, U16 cls = 0, U16 attendees = 1,
                          const char *location = "")
  {
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    OVIAPI_EventAttendance at;
    memset(&ev, 0, sizeof ev);
    memset(&in, 0, sizeof in);
    memset(&at, 0, sizeof at);
    ev.xEventId.EventId = id;
    ev.xEventId.NodeId = 12;
    const OVIAPI_xItemId who = ItemIdxIsNull(&eventOwner) ? Owner() : eventOwner;
    ev.xOwner = who;
    ev.xCreator = who;
    ev.Security = security;
    ev.ClassId = cls;
    ev.ImportanceLevel = 2;
    strcpy(ev.EventTitle, "Event");
    in.xEvInstId.xEventId = ev.xEventId;
    in.xEvInstId.InstId = 1;
    in.StartTime = start;
    in.Duration = duration;
    in.AttendeesCount = attendees;
    strcpy(in.Title, title);
    strcpy(in.Location, location);
    at.xEvInstAttId.xEvInstId = in.xEvInstId;
    at.xEvInstAttId.xItemId = who;
    at.StartTime = start;
    at.Duration = duration;
    at.Confirmed = 1;
    at.Attending = 1;
    at.Reminder.ReminderType = reminder.ReminderType;   // fields only: the padding stays zero
    at.Reminder.ReminderLen = reminder.ReminderLen;
    EXPECT_EQ(0u, LST_EventAddOrUpdate(Session(), LST_MODE_ADD, &ev));
    EXPECT_EQ(0u, LST_InstanceAddOrUpdate(Session(), LST_MODE_ADD, &in));
    EXPECT_EQ(0u, LST_AttendAddOrUpdate(Session(), LST_MODE_ADD, &at));
    return ev;
  }
  /* A further attendee of the one instance of event id. */
  void StoreAttendee(U32 id, U32 start, U32 duration, U16 attendee, U8 confirmed, U8 attending)
  {
    OVIAPI_EventAttendance at;
    memset(&at, 0, sizeof at);
    at.xEvInstAttId.xEvInstId.xEventId.EventId = id;
    at.xEvInstAttId.xEvInstId.xEventId.NodeId = 12;
    at.xEvInstAttId.xEvInstId.InstId = 1;
    at.xEvInstAttId.xItemId = {attendee, 12};
    at.StartTime = start;
    at.Duration = duration;
    at.Confirmed = confirmed;
    at.Attending = attending;
    EXPECT_EQ(0u, LST_AttendAddOrUpdate(Session(), LST_MODE_ADD, &at));
  }
  OVIAPI_Task StoreTask(U32 number, U32 mustStart, U32 due, U8 completion, U8 priority, const char *text)
  {
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    t.xTaskId = {number, 12};
    t.xOwnerId = Owner();
    t.xCreatorId = t.xOwnerId;
    t.Flags = 1;
    t.CompletionWeight = 1;
    snprintf(t.Description, sizeof t.Description, "%s", text);
    t.TimeMustStart = mustStart;
    t.TimeDue = due;
    t.CompletionLevel = completion;
    t.Priority = priority;
    t.ReminderDue.ReminderType = taskReminder.ReminderType;
    t.ReminderDue.ReminderLen = taskReminder.ReminderLen;
    t.Security = security;
    EXPECT_EQ(0u, LST_TaskAddOrUpdate(Session(), LST_MODE_ADD, &t));
    return t;
  }

  /* The cached occurrence of the owner's (or who's) attendance of event id. */
  VRX_Event *Cached(U32 id, const OVIAPI_xItemId *who = nullptr)
  {
    HLIST result = nullptr;
    EXPECT_EQ(0u, cache->Download(who ? who : &Owner(), kPrintDay - 3, kPrintDay + 3, &result, 0));
    OVIAPI_xEvInstAttId aid;
    VRX_Event *ev = nullptr, *found = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &aid, &ev); rc == 0; rc = MV_ListGetNext(result, &aid, &ev))
      if (aid.xEvInstId.xEventId.EventId == id)
        found = ev;
    MV_ListDestroy(&result);
    return found;
  }
  VRX_Task *CachedTask(U32 number)
  {
    HLIST result = nullptr;
    EXPECT_EQ(0u, cache->DownloadAllTasks(&Owner(), &result));
    OVIAPI_xTaskId id;
    VRX_Task *t = nullptr, *found = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &id, &t); rc == 0; rc = MV_ListGetNext(result, &id, &t))
      if (id.TaskId == number)
        found = t;
    MV_ListDestroy(&result);
    return found;
  }

  OVIAPI_xItemId eventOwner = {0, 0};   // StoreEvent's owner and attendee; null: the signed-in owner
  U32 security = 0;                     // and the events' access level
  OVIAPI_Reminder reminder = {0, 0};    // and the attendance's reminder
  OVIAPI_Reminder taskReminder = {0, 0};   // StoreTask's reminder of the due time
  CountingAlerts alerts;
  TestPrintHooks names;
  std::unique_ptr<dbt::SignedIn> s;
  VRX_SharedData *cache = nullptr;
  FakeDevice device;
  VRX_PrintRequest request;
  VRX_PrintLayout layout;
  std::unique_ptr<VRX_PrintingContext> ctx;
};

#endif
