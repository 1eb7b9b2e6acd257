/* The ordered write on a local store: the calls in the order they reach the
** data layer for a new meeting and for changes to it, and the mended
** faults: accepted entries leave their lists, a failure without a service
** code stops the write, an unlinked new task is never sent, and the writer
** is set before the event record is written. */
#include "editor_fixture.h"

#include <algorithm>

#include "VRX_Attachment.h"

namespace event_editor_write_tests {

namespace {

const U32 kD1 = kDay + 9 * 60, kD2 = kDay + 1440 + 9 * 60;

/* Lee's meeting on D1 and D2 with Ada and Ben on both, one task on D1. */
std::unique_ptr<CEventEditor> ExampleMeeting()
{
  auto ed = NewMeeting({kLee, kAda, kBen}, kD1, 60);
  AddDate(*ed, kD2, 60, {kLee, kAda, kBen});
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  strcpy(task.Description, "Agenda");
  task.xTaskId.NodeId = 12;
  OVIAPI_xInstanceId d1;
  OVIAPI_xInstanceId first = FirstInstance(*ed);
  OVIAPI_EventInstance r;
  ed->GetEventInstanceFromListEventInstance(first, r);
  d1 = first;
  if (r.StartTime != kD1) {
    U32 t;
    MV_ListGetFirst(ed->GetTimes(), &t, &d1);
  }
  task.xEvInstAttId = Att(d1, kLee);
  ed->AddTask(Att(d1, kLee), task, new VRX_String("bring slides"), nullptr);
  return ed;
}

std::vector<OVIAPI_EventInstance> InstancesOf(VRX_Database &db, const OVIAPI_xEvendId &event, HLIST *atts = nullptr)
{
  HLIST list = nullptr;
  db.LorR_EventGetById(event, nullptr, &list, atts);
  std::vector<OVIAPI_EventInstance> out;
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance r;
  for (ERRCODE rc = MV_ListGetFirst(list, &id, &r); rc == 0; rc = MV_ListGetNext(list, &id, &r)) out.push_back(r);
  MV_ListDestroy(&list);
  return out;
}

bool AllServerIds(HLIST list)
{
  OVIAPI_xInstanceId id;
  for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); rc == 0; rc = MV_ListGetNext(list, &id, nullptr))
    if (VRX_Event_Editor::IsTemporary(id) || id.xEventId.EventId == 0) return false;
  return true;
}

}  // namespace

TEST(EditorWrite, ANewMeetingIsCreatedWithItsDatesAttendeesTaskAndDetails)
{
  LocalAgenda s;
  auto ed = ExampleMeeting();
  ed->GetDetails() = "Room 4 at the back";
  ed->SetDetailsModified(1);
  s.installed.calls.Clear();
  try {
    ed->DoProcessOnServer();
  } catch (int) {
    for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
    for (auto &t : s.installed.calls.calls) ADD_FAILURE() << t;
    throw;
  }

  // The second date shows the event's title (the first date's) after the
  // creation: it is written back with its own empty title.
  const std::vector<std::string> expected = {
      "EventCreate", "Refresh event 0", "EvInstWrite", "Refresh instance 1", "TaskCreate", "TaskLinkToEvent", "TaskCommentReplace",
      "Refresh task 0", "EvInstCommentReplace", "Refresh event 1"};
  EXPECT_EQ(s.installed.calls.calls, expected);
  EXPECT_EQ(s.installed.alerts.errors, 0);

  const OVIAPI_xEvendId event = ed->GetEvent().xEventId;
  EXPECT_NE(event.EventId, 0u);
  EXPECT_EQ(ed->GetInstanceId().InstId, 1);
  EXPECT_TRUE(AllServerIds(ed->GetInstances()));
  EXPECT_EQ(CountOf(ed->GetAddedInstances()), 0u);
  EXPECT_EQ(CountOf(ed->GetAddedAttendances()), 0u);
  EXPECT_EQ(CountOf(ed->GetDeletedAttendances()), 0u);
  EXPECT_EQ(TasksIn(ed->GetAddedTasks()), 0u);

  HLIST atts = nullptr;
  auto insts = InstancesOf(s.db, event, &atts);
  ASSERT_EQ(insts.size(), 2u);
  EXPECT_EQ(CountOf(atts), 6u);
  MV_ListDestroy(&atts);
  VRX_String details;
  s.db.LorR_EvInstCommentGet(ed->GetInstanceId(), details);
  EXPECT_STREQ(details.GetText(), "Room 4 at the back");
}

TEST(EditorWrite, AnAttendeeOfOneDateInTwoIsAddedAfterTheCreation)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kBen}, kD1, 60);
  OVIAPI_xInstanceId d2 = AddDate(*ed, kD2, 60, {kLee, kBen, kAda});
  s.installed.calls.Clear();
  ed->DoProcessOnServer();
  const std::vector<std::string> expected = {"EventCreate", "Refresh event 0", "EvInstWrite",
                                             "Refresh instance 1", "EvInstAttAdd", "Refresh attendance 0"};
  EXPECT_EQ(s.installed.calls.calls, expected);
  (void)d2;
  HLIST atts = nullptr;
  InstancesOf(s.db, ed->GetEvent().xEventId, &atts);
  EXPECT_EQ(CountOf(atts), 5u);
  MV_ListDestroy(&atts);
}

TEST(EditorWrite, ChangesToAnExistingMeetingGoInstancesFirstThenAttendances)
{
  LocalAgenda s;
  OVIAPI_xEvendId event;
  {
    auto ed = NewMeeting({kLee, kAda}, kD1, 60);
    AddDate(*ed, kD2, 60, {kLee, kAda});
    ed->DoProcessOnServer();
    event = ed->GetEvent().xEventId;
  }
  OVIAPI_xInstanceId open = {event, 1};
  CEventEditor ed;
  ASSERT_EQ(ed.InitEventEditor(open, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
  // a new date, a moved date, a deleted date, Ada removed from the moved
  // one, Ben added to it, and a new security level
  std::vector<OVIAPI_EventInstance> before = InstancesOf(s.db, event);
  ASSERT_EQ(before.size(), 2u);
  OVIAPI_xInstanceId keep = before[0].xEvInstId, drop = before[1].xEvInstId;
  AddDate(ed, kD2 + 1440, 30, {kLee, kAda});
  OVIAPI_EventInstance moved = before[0];
  moved.StartTime += 60;
  ed.ModifyInstance(keep, moved);
  OVIAPI_EventInstance gone;
  ed.DeleteInstance(drop, gone);
  OVIAPI_EventAttendance rec;
  ed.DeleteAttendee(Att(keep, kAda), rec);
  ed.GetDefaultEventAttend(Att(keep, kBen), rec);
  ed.AddAttendee(Att(keep, kBen), rec);
  ed.GetEvent().Security = 2;
  s.installed.calls.Clear();
  ed.DoProcessOnServer();

  const std::vector<std::string> expected = {
      "EventWrite", "Refresh event 1",
      "EvInstAdd", "Refresh instance 0",
      "Refresh instance 2", "EvInstDelete",
      "EvInstWrite", "Refresh instance 1", "EvInstSimpleTimeChg",
      "EvInstAttAdd", "Refresh attendance 0",
      "Refresh attendance 2", "EvInstAttDelete", "Refresh instance 1"};
  EXPECT_EQ(s.installed.calls.calls, expected);
  EXPECT_TRUE(AllServerIds(ed.GetInstances()));
  HLIST atts = nullptr;
  auto after = InstancesOf(s.db, event, &atts);
  EXPECT_EQ(after.size(), 2u);
  EXPECT_EQ(CountOf(atts), 4u);   // Lee and Ben on the moved date, Lee and Ada on the new one
  MV_ListDestroy(&atts);
}

TEST(EditorWrite, TheLastWriterIsSetBeforeTheEventRecordIsWritten)
{
  LocalAgenda s;
  struct WriterSeen : RecordingCalls {
    OVIAPI_xItemId written = {0, 0};
    void EventWrite(const OVIAPI_Event &e) override
    {
      written = e.LastWriter;
      RecordingCalls::EventWrite(e);
    }
  } calls;
  VRX_SetEditorCalls(&calls);
  const OVIAPI_xEvendId event = WrittenMeeting({kLee}, kD1, 60);
  CEventEditor ed;
  OVIAPI_xInstanceId open = {event, 1};
  ASSERT_EQ(ed.InitEventEditor(open, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
  ed.GetEvent().LastWriter = kAda;   // as an event last written by another user
  ed.GetEvent().ImportanceLevel = 3;
  ed.DoProcessOnServer();
  EXPECT_TRUE(ItemIdxEqual(&calls.written, &kLee));
  VRX_SetEditorCalls(&s.installed.calls);
}

/* A failure part way through a group: only what was not accepted is sent
** again, and a failure without a service code stops the write as well. */
TEST(EditorWrite, AResendAfterAFailureSendsOnlyWhatIsStillPending)
{
  struct Case {
    const char *name;
    unsigned long code;   // 0: a failed allocation, no service code
  } cases[] = {{"with a service code", 0x13001}, {"without a service code", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LocalAgenda s;
    const OVIAPI_xEvendId event = WrittenMeeting({kLee}, kD1, 60);
    CEventEditor ed;
    OVIAPI_xInstanceId open = {event, 1};
    ASSERT_EQ(ed.InitEventEditor(open, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
    for (U32 i = 1; i <= 3; i++) AddDate(ed, kD1 + i * 1440, 60, {kLee});
    for (int t = 0; t < 2; t++) {
      OVIAPI_Task task;
      memset(&task, 0, sizeof task);
      task.xTaskId.NodeId = 12;
      snprintf(task.Description, sizeof task.Description, "task %d", t);
      ed.AddTask(Att(open, kLee), task, new VRX_String, nullptr);
    }
    RecordingCalls &calls = s.installed.calls;
    calls.failName = "EvInstAdd";
    calls.failAt = 3;
    calls.failCode = c.code;
    calls.failThrow = 1000;
    EXPECT_ANY_THROW(ed.DoProcessOnServer());
    EXPECT_GT(s.installed.alerts.errors, 0);
    EXPECT_EQ(CountOf(ed.GetAddedInstances()), 1u);   // the third date is still to be made
    EXPECT_EQ(TasksIn(ed.GetAddedTasks()), 2u);       // the tasks were not reached
    calls.Clear();
    calls.failName = "TaskLinkToEvent";
    calls.failAt = 2;
    EXPECT_ANY_THROW(ed.DoProcessOnServer());
    EXPECT_EQ(CountOf(ed.GetAddedInstances()), 0u);
    EXPECT_EQ(TasksIn(ed.GetAddedTasks()), 1u);
    calls.Clear();
    ed.DoProcessOnServer();
    std::vector<std::string> expected = {"TaskLinkToEvent", "Refresh task 0"};   // created before, only linked now
    EXPECT_EQ(calls.calls, expected);
    EXPECT_EQ(InstancesOf(s.db, event).size(), 4u);
    U32 setId = 0, count = 0;
    OVIAPI_xEvInstAttId att = Att(open, kLee);
    s.db.TaskSelect(0, 0, 0, nullptr, nullptr, &att, nullptr, nullptr, &setId, &count);
    s.db.SetDeleteById(setId, 0);
    EXPECT_EQ(count, 2u);
  }
}

TEST(EditorWrite, AFailedCreationKeepsTheNewEventForAnotherSend)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda}, kD1, 60);
  AddDate(*ed, kD2, 60, {kLee});
  const U32 added = CountOf(ed->GetAddedAttendances());
  s.installed.calls.failName = "EventCreate";
  EXPECT_ANY_THROW(ed->DoProcessOnServer());
  EXPECT_EQ(CountOf(ed->GetAddedAttendances()), added);
  EXPECT_EQ(CountOf(ed->GetDeletedAttendances()), 0u);
  EXPECT_EQ(CountOf(ed->GetAddedInstances()), 2u);
  ed->DoProcessOnServer();
  HLIST atts = nullptr;
  EXPECT_EQ(InstancesOf(s.db, ed->GetEvent().xEventId, &atts).size(), 2u);
  EXPECT_EQ(CountOf(atts), 3u);   // Lee twice, Ada on the first date only
  MV_ListDestroy(&atts);
}

TEST(EditorWrite, ATaskAddedAndUnlinkedInTheSameEditorIsNeverSent)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee}, kD1, 60);
  OVIAPI_xInstanceId d1 = FirstInstance(*ed);
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  task.xTaskId.NodeId = 12;
  ed->AddTask(Att(d1, kLee), task, new VRX_String, nullptr);
  OVIAPI_Task out;
  ed->UnlinkTask(Att(d1, kLee), task.xTaskId, out);
  EXPECT_EQ(TasksIn(ed->GetAddedTasks()), 0u);
  EXPECT_EQ(TasksIn(ed->GetUnlinkedTasks()), 0u);
  s.installed.calls.Clear();
  ed->DoProcessOnServer();
  for (const std::string &call : s.installed.calls.calls) {
    EXPECT_NE(call, "TaskUnlink");
    EXPECT_NE(call, "TaskCreate");
  }
}

TEST(EditorWrite, RepliesAndViewsNeverWriteTheEventRecord)
{
  LocalAgenda s;
  const OVIAPI_xEvendId event = WrittenMeeting({kLee, kAda}, kD1, 60);
  OVIAPI_xInstanceId open = {event, 1};
  CEventEditor ed;
  ASSERT_EQ(ed.InitEventEditor(open, kAda, kLee, kLee, eEventReply, 0, nullptr, 0, 0, nullptr), 1);
  ed.GetEvent().Security = 3;
  OVIAPI_EventAttendance rec;
  ed.GetEventAttendFromEventInstance(Att(open, kLee), rec);
  rec.Attending = 0;
  ed.ModifyAttendee(Att(open, kLee), rec);
  s.installed.calls.Clear();
  ed.DoProcessOnServer();
  const std::vector<std::string> expected = {"EvInstAttWrite", "Refresh attendance 1"};
  EXPECT_EQ(s.installed.calls.calls, expected);
}

TEST(EditorWrite, TheNewEventCarriesTheAttendeesOfMoreThanHalfItsDates)
{
  LocalAgenda s;
  struct Case {
    const char *name;
    std::vector<std::vector<OVIAPI_xItemId>> dates;   // the attendees of each date
    std::vector<OVIAPI_xItemId> expected;
  } cases[] = {
      {"everyone on every date", {{kLee, kAda}, {kLee, kAda}}, {kLee, kAda}},
      {"two of four is not more than half", {{kAda}, {kAda}, {kBen}, {kBen}}, {}},
      {"three of five is", {{kAda}, {kAda}, {kAda}, {kBen}, {kBen}}, {kAda}},
      {"nobody over half: the one with most dates", {{kAda}, {kAda}, {kBen}, {kLee}, {kRoom}}, {kAda}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CEventEditor ed;
    OVIAPI_xInstanceId none;
    memset(&none, 0, sizeof none);
    HLIST first = nullptr;
    ItemListCreate(&first);
    for (auto &w : c.dates[0]) MV_ListAddLast(first, &w, nullptr);
    ASSERT_EQ(ed.InitEventEditor(none, kLee, kLee, kLee, eEventNew, 0, nullptr, kD1, 60, &first), 1);
    MV_ListDestroy(&first);
    for (size_t i = 1; i < c.dates.size(); i++) AddDate(ed, kD1 + (U32)i * 1440, 60, c.dates[i]);
    HLIST items = nullptr;
    ed.CreateListOfAttendeesId(items);
    std::vector<OVIAPI_xItemId> got;
    OVIAPI_xItemId id;
    for (ERRCODE rc = MV_ListGetFirst(items, &id, nullptr); rc == 0; rc = MV_ListGetNext(items, &id, nullptr))
      got.push_back(id);
    MV_ListDestroy(&items);
    if (c.expected.empty()) {
      // two attendees on two dates each: the first of the counts list
      ASSERT_EQ(got.size(), 1u);
      continue;
    }
    ASSERT_EQ(got.size(), c.expected.size());
    for (auto &e : c.expected)
      EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const OVIAPI_xItemId &g) { return ItemIdxEqual(&g, &e); }));
  }
}

TEST(EditorWrite, TheBusyCursorIsShownOnceAroundLoadingAndWriting)
{
  LocalAgenda s;
  struct Busy : VRX_EditorUi {
    std::vector<int> changes;
    void SetBusy(int busy) override { changes.push_back(busy); }
  } ui;
  VRX_SetEditorUi(&ui);
  {
    auto ed = NewMeeting({kLee, kAda}, kD1, 60);
    AddDate(*ed, kD2, 60, {kLee});
    ed->DoProcessOnServer();
  }
  VRX_SetEditorUi(nullptr);
  // loading, writing and the release each once; the nested steps not
  EXPECT_EQ(ui.changes, (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

TEST(EditorWrite, EmptiedDetailsAreRemovedOnlyWhenThereWereAny)
{
  struct Case {
    const char *name;
    const char *stored;   // the details before, "" none
    std::vector<std::string> expected;
  } cases[] = {
      {"had details", "Old text", {"EvInstCommentRemove", "Refresh event 1"}},
      {"had none", "", {"Refresh event 1"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LocalAgenda s;
    OVIAPI_xEvendId event;
    {
      auto ed = NewMeeting({kLee}, kD1, 60);
      ed->GetDetails() = c.stored;
      ed->SetDetailsModified(1);
      ed->DoProcessOnServer();
      event = ed->GetEvent().xEventId;
    }
    CEventEditor ed;
    OVIAPI_xInstanceId open = {event, 1};
    ASSERT_EQ(ed.InitEventEditor(open, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
    EXPECT_STREQ(ed.GetDetails().GetText(), c.stored);
    ed.GetDetails() = "";
    ed.SetDetailsModified(1);
    s.installed.calls.Clear();
    ed.DoProcessOnServer();
    EXPECT_EQ(s.installed.calls.calls, c.expected);
  }
}

/* A refusal of the server is told once, in words that say whose answer or
** change it was, and passes on as already told; any other failure of a
** call is still shown by each scope it leaves. A refused answer is given
** back the record the server holds and is no change any more; a change
** refused, or an answer that failed otherwise, is kept for another send. */
TEST(EditorWrite, ARefusalIsToldOnceInWordsAndPassesOnAsTold)
{
  struct ActingCalls : RecordingCalls {
    OVIAPI_xItemId working = kLee;
    OVIAPI_xItemId GetWorkingItem() override { return working; }
    void FormatItemNameForCaption(const OVIAPI_xItemId &id, VRX_String &name) override
    {
      name = ItemIdxEqual(&id, &kBen) ? "Ben Baker" : "someone else";
    }
  };
  const unsigned long kNotAllowed = 0x13209, kReported = 0x19A04;
  struct Case {
    const char *name;
    EEventDialogMode mode;
    OVIAPI_xItemId working;   // whose agenda the editor was opened in
    unsigned long code;       // the failure of the write
    int alerts;
    const char *text;         // the first alert's, or null
    unsigned long passedOn;   // the code the caller sees
    bool kept;                // the answer or change still to send
  } cases[] = {
      {"a designate's answer", eEventReply, kBen, kNotAllowed, 1,
       "You do not have the right to answer for Ben Baker. The server did not record the answer.", kReported, false},
      {"one's own answer", eEventReply, kLee, kNotAllowed, 1,
       "You do not have the right to answer this entry. The server did not record the answer.", kReported, false},
      {"a designate's change", eEventModify, kBen, kNotAllowed, 1,
       "You do not have the right to make this change for Ben Baker. The server refused it.", kReported, true},
      {"one's own change", eEventModify, kLee, kNotAllowed, 1,
       "You do not have the right to make this change. The server refused it.", kReported, true},
      {"another failure: every scope of the write shows it", eEventReply, kBen, 0x13001, 4, nullptr, 0x13001,
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LocalAgenda s;
    const OVIAPI_xEvendId event = WrittenMeeting({kLee, kBen}, kD1, 60);
    ActingCalls calls;
    calls.working = c.working;
    VRX_SetEditorCalls(&calls);
    CEventEditor ed;
    OVIAPI_xInstanceId open = {event, 1};
    ASSERT_EQ(ed.InitEventEditor(open, kLee, c.working, c.working, c.mode, 0, nullptr, 0, 0, nullptr), 1);
    OVIAPI_EventAttendance before;
    ed.GetEventAttendFromEventInstance(Att(open, kBen), before);
    if (c.mode == eEventReply) {
      OVIAPI_EventAttendance rec = before;
      rec.Confirmed = 1;
      rec.Attending = 1;
      ed.ModifyAttendee(Att(open, kBen), rec);
      calls.failName = "EvInstAttWrite";
    } else {
      ed.GetEvent().ImportanceLevel = 3;
      calls.failName = "EventWrite";
    }
    calls.failCode = c.code;
    const Failure f = Catch([&] { ed.DoProcessOnServer(); });
    VRX_SetEditorCalls(&s.installed.calls);
    EXPECT_EQ(f.thrown, 1003);
    EXPECT_EQ(f.code, c.passedOn);
    ASSERT_EQ(s.installed.alerts.errors, c.alerts);
    if (c.text) {
      EXPECT_EQ(s.installed.alerts.texts[0], c.text);
    }
    if (c.mode == eEventReply) {
      EXPECT_EQ(CountOf(ed.GetModifiedAttendances()), c.kept ? 1u : 0u);
      OVIAPI_EventAttendance shown;
      ed.GetEventAttendFromEventInstance(Att(open, kBen), shown);
      EXPECT_EQ(shown.Attending == before.Attending && shown.Confirmed == before.Confirmed, !c.kept)
          << "the answer shown: attending " << (int)shown.Attending << ", confirmed " << (int)shown.Confirmed;
      EXPECT_EQ(ed.CheckIfReplyChanged() != 0, c.kept);
      EXPECT_EQ(ed.AnswersTakenBack() != 0, !c.kept);
    } else {
      EXPECT_EQ(ed.GetEvent().ImportanceLevel, 3) << "the change is kept for another send";
    }
  }
}

}  // namespace event_editor_write_tests
