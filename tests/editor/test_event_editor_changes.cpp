/* The change lists as named cases over a meeting already on a local store
** (Lee and Ada on two dates, a linked task), and the checks that precede a
** send. */
#include "editor_fixture.h"

#include <functional>

namespace event_editor_changes_tests {

namespace {

const U32 kD1 = kDay + 600, kD2 = kDay + 1440 + 600;

struct Lists {
  U32 addedInst, deletedInst, modifiedInst, addedAtt, deletedAtt, modifiedAtt, addedTasks, deletedTasks,
      modifiedTasks, unlinkedTasks;
  bool operator==(const Lists &o) const { return memcmp(this, &o, sizeof o) == 0; }
};

std::ostream &operator<<(std::ostream &os, const Lists &l)
{
  return os << "inst +" << l.addedInst << " -" << l.deletedInst << " ~" << l.modifiedInst << " att +" << l.addedAtt
            << " -" << l.deletedAtt << " ~" << l.modifiedAtt << " tasks +" << l.addedTasks << " -" << l.deletedTasks
            << " ~" << l.modifiedTasks << " unlinked " << l.unlinkedTasks;
}

Lists ListsOf(VRX_Event_Editor &ed)
{
  return {CountOf(ed.GetAddedInstances()),   CountOf(ed.GetDeletedInstances()), CountOf(ed.GetModifiedInstances()),
          CountOf(ed.GetAddedAttendances()), CountOf(ed.GetDeletedAttendances()),
          CountOf(ed.GetModifiedAttendances()), TasksIn(ed.GetAddedTasks()), TasksIn(ed.GetDeletedTasks()),
          TasksIn(ed.GetModifiedTasks()),    TasksIn(ed.GetUnlinkedTasks())};
}

/* An editor opened on the first date of the stored meeting. */
struct Opened {
  CEventEditor ed;
  OVIAPI_xInstanceId d1, d2;
  OVIAPI_xTaskId task;
  explicit Opened(const OVIAPI_xEvendId &event)
  {
    HLIST insts = nullptr;
    VRX_Database::sDB->LorR_EventGetById(event, nullptr, &insts, nullptr);
    OVIAPI_xInstanceId id;
    OVIAPI_EventInstance r;
    for (ERRCODE rc = MV_ListGetFirst(insts, &id, &r); rc == 0; rc = MV_ListGetNext(insts, &id, &r))
      (r.StartTime == kD1 ? d1 : d2) = id;
    MV_ListDestroy(&insts);
    EXPECT_EQ(ed.InitEventEditor(d1, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
    HLIST tasks = nullptr;
    ed.GetListEventTaskRecFromEventInstance(d1, &tasks);
    VRX_EventTaskRec rec;
    memset(&task, 0, sizeof task);
    MV_ListGetFirst(tasks, &task, &rec);
  }
};

OVIAPI_xEvendId StoredMeeting()
{
  auto ed = NewMeeting({kLee, kAda}, kD1, 60, "Sync");
  AddDate(*ed, kD2, 60, {kLee, kAda}, "Sync");
  U32 t = 0;
  OVIAPI_xInstanceId first;
  MV_ListGetFirst(ed->GetTimes(), &t, &first);
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  task.xTaskId.NodeId = 12;
  strcpy(task.Description, "Notes");
  ed->AddTask(Att(first, kLee), task, new VRX_String, nullptr);
  ed->DoProcessOnServer();
  return ed->GetEvent().xEventId;
}

OVIAPI_Task NewTask()
{
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  task.xTaskId.NodeId = 12;
  return task;
}

}  // namespace

TEST(EditorChanges, EachChangeMovesRecordsBetweenTheLists)
{
  LocalAgenda s;
  const OVIAPI_xEvendId event = StoredMeeting();
  struct Case {
    const char *name;
    std::function<void(Opened &)> change;
    Lists expected;
  } cases[] = {
      {"add then delete a date",
       [](Opened &o) {
         OVIAPI_xInstanceId id = AddDate(o.ed, kD2 + 1440, 60, {kLee, kBen});
         OVIAPI_EventInstance gone;
         o.ed.DeleteInstance(id, gone);
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"delete then re-add a server attendance",
       [](Opened &o) {
         OVIAPI_EventAttendance rec, again;
         o.ed.DeleteAttendee(Att(o.d1, kAda), rec);
         memset(&again, 0, sizeof again);
         again.Observer = 1;
         o.ed.AddAttendee(Att(o.d1, kAda), again);
         EXPECT_EQ(memcmp(&again, &rec, sizeof rec), 0) << "the deleted record comes back";
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"unlink a task added in this editor",
       [](Opened &o) {
         OVIAPI_Task task = NewTask(), out;
         o.ed.AddTask(Att(o.d1, kLee), task, new VRX_String, nullptr);
         o.ed.UnlinkTask(Att(o.d1, kLee), task.xTaskId, out);
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"unlink a server task",
       [](Opened &o) {
         OVIAPI_Task out;
         o.ed.UnlinkTask(Att(o.d1, kLee), o.task, out);
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"add, modify and delete a task",
       [](Opened &o) {
         OVIAPI_Task task = NewTask(), out;
         o.ed.AddTask(Att(o.d1, kLee), task, new VRX_String, nullptr);
         task.Priority = 3;
         o.ed.ModifyTask(Att(o.d1, kLee), task.xTaskId, task, new VRX_String("x"), nullptr);
         o.ed.DeleteTask(Att(o.d1, kLee), task.xTaskId, out);
         EXPECT_EQ(out.Priority, 3);
         EXPECT_EQ(o.ed.GetAddStatus(), 1) << "the emptied list stays";
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"modify then delete a server task",
       [](Opened &o) {
         OVIAPI_Task task, out;
         HLIST tasks = nullptr;
         o.ed.GetListEventTaskRecFromEventInstance(o.d1, &tasks);
         VRX_EventTaskRec rec;
         MV_ListGet(tasks, &o.task, &rec);
         task = rec.mTask;
         task.Priority = 2;
         o.ed.ModifyTask(Att(o.d1, kLee), o.task, task, rec.mComment, rec.mAttachment);
         EXPECT_EQ(TasksIn(o.ed.GetModifiedTasks()), 1u);
         o.ed.DeleteTask(Att(o.d1, kLee), o.task, out);
       },
       {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"modify a date twice, the second time back",
       [](Opened &o) {
         OVIAPI_EventInstance r, back;
         o.ed.GetEventInstanceFromListEventInstance(o.d2, r);
         back = r;
         r.Duration = 90;
         o.ed.ModifyInstance(o.d2, r);
         o.ed.ModifyInstance(o.d2, back);
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"delete a server date whose attendance was modified",
       [](Opened &o) {
         OVIAPI_EventAttendance a, gone;
         o.ed.GetEventAttendFromEventInstance(Att(o.d2, kLee), a);
         a.Reminder.ReminderType = 1;
         a.Reminder.ReminderLen = 10;
         o.ed.ModifyAttendee(Att(o.d2, kLee), a);
         OVIAPI_EventInstance r;
         o.ed.DeleteInstance(o.d2, r);
         (void)gone;
       },
       {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"add an attendance twice",
       [](Opened &o) {
         OVIAPI_EventAttendance rec;
         memset(&rec, 0, sizeof rec);
         o.ed.AddAttendee(Att(o.d1, kBen), rec);
         o.ed.AddAttendee(Att(o.d1, kBen), rec);
         U16 n = 0;
         MV_ListGet(o.ed.GetAttendeeCounts(), &kBen, &n);
         EXPECT_EQ(n, 1);
       },
       {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"add then delete an attendance",
       [](Opened &o) {
         OVIAPI_EventAttendance rec;
         memset(&rec, 0, sizeof rec);
         o.ed.AddAttendee(Att(o.d2, kBen), rec);
         o.ed.DeleteAttendee(Att(o.d2, kBen), rec);
         U16 n = 0;
         EXPECT_NE(MV_ListGet(o.ed.GetAttendeeCounts(), &kBen, &n), 0u) << "the count is gone";
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Opened o(event);
    c.change(o);
    EXPECT_EQ(ListsOf(o.ed), c.expected);
  }
  EXPECT_EQ(s.installed.alerts.errors, 0);
}

TEST(EditorChanges, OverlappingDatesAreFoundWithBothEndsCounting)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kDay + 600, 60);   // 10:00 to 11:00
  AddDate(*ed, kDay + 660, 60, {kLee});       // 11:00 to 12:00
  U32 at = 0;
  EXPECT_EQ(ed->CheckForDuplicateDateAndTime(at), 1);
  EXPECT_EQ(at, kDay + 660);
  auto apart = NewMeeting({}, kDay + 600, 60);
  AddDate(*apart, kDay + 661, 60, {kLee});
  EXPECT_EQ(apart->CheckForDuplicateDateAndTime(at), 0);
  EXPECT_EQ(ed->CheckIfDateAndTimeExiste(kDay + 660), 1);
  EXPECT_EQ(ed->CheckIfDateAndTimeExiste(kDay + 661), 0);
}

TEST(EditorChanges, PastDatesAndRemindersAreMeasuredOnTheServerClock)
{
  LocalAgenda s;
  struct Clock : RecordingCalls {
    U32 now = kDay + 540;   // 09:00 UTC
    U32 GetCurrentUTCTime() override { return now; }
  } clock;
  VRX_SetEditorCalls(&clock);
  auto meeting = NewMeeting({kLee, kAda}, kDay + 539, 60);
  EXPECT_EQ(meeting->CheckForPastInstance(), 1);
  auto later = NewMeeting({}, kDay + 540, 60);
  EXPECT_EQ(later->CheckForPastInstance(), 0);
  CEventEditor dayEvent;
  OVIAPI_xInstanceId none;
  memset(&none, 0, sizeof none);
  ASSERT_EQ(dayEvent.InitEventEditor(none, kLee, kLee, kLee, eEventNew, 4, nullptr, kDay, 1440, nullptr), 1);
  EXPECT_EQ(dayEvent.CheckForPastInstance(), 0) << "a day event starting today is not past";

  // Only the working user's reminders of past dates, and only when set.
  OVIAPI_xInstanceId id = meeting->GetInstanceId();
  for (auto who : {kLee, kAda}) {
    OVIAPI_EventAttendance a;
    meeting->GetEventAttendFromEventInstance(Att(id, who), a);
    a.Reminder.ReminderType = 1;
    a.Reminder.ReminderLen = 30;
    meeting->ModifyAttendee(Att(id, who), a);
  }
  EXPECT_EQ(meeting->CheckForPastReminder(), 1);
  OVIAPI_EventAttendance lee, ada;
  meeting->GetEventAttendFromEventInstance(Att(id, kLee), lee);
  meeting->GetEventAttendFromEventInstance(Att(id, kAda), ada);
  EXPECT_EQ(lee.Reminder.ReminderType, 0);
  EXPECT_EQ(lee.Reminder.ReminderLen, 0u);
  EXPECT_EQ(ada.Reminder.ReminderType, 1);
  EXPECT_EQ(meeting->CheckForPastReminder(), 0);
  VRX_SetEditorCalls(&s.installed.calls);
}

TEST(EditorChanges, TheReplyChangesOnlyWithConfirmedAttendingOrTime)
{
  LocalAgenda s;
  const OVIAPI_xEvendId event = StoredMeeting();
  Opened o(event);
  OVIAPI_EventAttendance a;
  o.ed.GetEventAttendFromEventInstance(Att(o.d1, kLee), a);
  a.Reminder.ReminderType = 1;
  o.ed.ModifyAttendee(Att(o.d1, kLee), a);
  EXPECT_EQ(o.ed.CheckIfReplyChanged(), 0) << "a reminder is not a reply";
  a.Attending = 0;
  o.ed.ModifyAttendee(Att(o.d1, kLee), a);
  EXPECT_EQ(o.ed.CheckIfReplyChanged(), 1);
  EXPECT_EQ(o.ed.GetNeedMail(), 1);
}

TEST(EditorChanges, OnlyTheWorkingUsersOwnNewAttendanceNeedsNoMail)
{
  LocalAgenda s;
  const OVIAPI_xEvendId event = StoredMeeting();
  Opened o(event);
  OVIAPI_EventAttendance rec;
  OVIAPI_xInstanceId extra = AddDate(o.ed, kD2 + 1440, 60, {kLee});
  (void)extra;
  EXPECT_EQ(o.ed.GetCountOfAddEventAttend(), 1);
  EXPECT_EQ(o.ed.GetNeedMail(), 0);
  memset(&rec, 0, sizeof rec);
  o.ed.AddAttendee(Att(o.d1, kBen), rec);
  EXPECT_EQ(o.ed.GetNeedMail(), 1);
}

TEST(EditorChanges, ABookedRoomFillsAnEmptyLocationAndTakesItsNameAway)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kD1, 60);
  OVIAPI_xInstanceId id = ed->GetInstanceId();
  ed->SetLocationWithResource(VRX_Event_Editor::eResourceAdded, kRoom, id);
  OVIAPI_EventInstance r;
  ed->GetEventInstanceFromListEventInstance(id, r);
  VRX_String name;
  VRX_GetEditorCalls().FormatItemName(kRoom, name);
  EXPECT_STREQ(r.Location, name.GetText());
  EXPECT_NE(r.Location[0], 0);
  ed->SetLocationWithResource(VRX_Event_Editor::eResourceAdded, kAda, id);   // a person: nothing
  ed->SetLocationWithResource(VRX_Event_Editor::eResourceRemoved, kRoom, id);
  ed->GetEventInstanceFromListEventInstance(id, r);
  EXPECT_STREQ(r.Location, "");
  strcpy(r.Location, "Garden");
  ed->ModifyInstance(id, r);
  ed->SetLocationWithResource(VRX_Event_Editor::eResourceAdded, kRoom, id);
  ed->SetLocationWithResource(VRX_Event_Editor::eResourceRemoved, kRoom, id);
  ed->GetEventInstanceFromListEventInstance(id, r);
  EXPECT_STREQ(r.Location, "Garden");
}

TEST(EditorChanges, BeforeCreationDatesAreHarmonisedWithWhatTheServerMakes)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kD1, 60, "Early");
  OVIAPI_xInstanceId later = AddDate(*ed, kD2, 60, {kLee}, "Late");
  OVIAPI_xInstanceId early = ed->GetInstanceId();
  for (auto id : {early, later}) {
    OVIAPI_EventInstance r;
    ed->GetEventInstanceFromListEventInstance(id, r);
    strcpy(r.Location, "Hall");
    r.AppFlags1 |= 1;
    ed->ModifyInstance(id, r);
  }
  HLIST mods = ed->GetModifiedInstances();
  MV_ListDeleteAll(mods);
  OVIAPI_Event e = ed->GetEvent();
  ed->VerifyTitleFromInstance(e);
  EXPECT_STREQ(e.EventTitle, "Early");
  OVIAPI_EventInstance entry;
  ASSERT_EQ(MV_ListGet(mods, &later, &entry), 0u);
  EXPECT_STREQ(entry.Title, "Early");
  EXPECT_NE(MV_ListGet(mods, &early, &entry), 0u) << "the earliest date keeps its title";
  ed->VerifyLocationFromInstance();
  for (auto id : {early, later}) {
    ASSERT_EQ(MV_ListGet(mods, &id, &entry), 0u);
    EXPECT_STREQ(entry.Location, "");
  }
  ed->VerifyTentativeFromInstance();
  for (auto id : {early, later}) {
    ASSERT_EQ(MV_ListGet(mods, &id, &entry), 0u);
    EXPECT_EQ(entry.AppFlags1 & 1, 0);
    OVIAPI_EventInstance own;
    ed->GetEventInstanceFromListEventInstance(id, own);
    EXPECT_NE(EventInstanceCmp(&own, &entry), 0) << "written after the creation";
  }
}

}  // namespace event_editor_changes_tests
