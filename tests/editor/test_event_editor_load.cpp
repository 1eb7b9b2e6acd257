/* Loading an editor: an existing meeting with several dates, attendances,
** a linked task and details; a new event with its default
** records; a failed load. */
#include "editor_fixture.h"

#include "VRX_Attachment.h"
#include "VRX_DateAndTime.h"
#include "VRX_DefaultEntryPrefs.h"

namespace event_editor_load_tests {

namespace {

const U32 kD1 = kDay + 600, kD2 = kDay + 2 * 1440 + 600;

/* Sets the meeting and daily-note reminders of the default-entry preferences. */
struct Reminders {
  VRX_DEFAULT_ENTRY_PREFS saved = *VRX_DefaultEntryPrefs::Get();
  Reminders(S32 meetingType, S32 meetingLen, S32 noteType, S32 noteLen)
  {
    VRX_DEFAULT_ENTRY_PREFS &p = *VRX_DefaultEntryPrefs::Get();
    p.InvitationReminderOn = meetingType != 0;
    p.InvitationReminderType = meetingType;
    p.InvitationReminderLen = meetingLen;
    p.DailyNoteReminderOn = noteType != 0;
    p.DailyNoteReminderType = noteType;
    p.DailyNoteReminderLen = noteLen;
  }
  ~Reminders() { *VRX_DefaultEntryPrefs::Get() = saved; }
};

OVIAPI_EventAttendance AttendanceOf(VRX_Event_Editor &ed, const OVIAPI_xEvInstAttId &id)
{
  OVIAPI_EventAttendance rec;
  memset(&rec, 0xee, sizeof rec);
  ed.GetEventAttendFromEventInstance(id, rec);
  return rec;
}

U16 CountFor(VRX_Event_Editor &ed, const OVIAPI_xItemId &item)
{
  U16 n = 0;
  MV_ListGet(ed.GetAttendeeCounts(), &item, &n);
  return n;
}

}  // namespace

TEST(EditorLoad, AnExistingMeetingComesWithItsDatesAttendancesTaskAndDetails)
{
  LocalAgenda s;
  OVIAPI_xEvendId event;
  {
    auto ed = NewMeeting({kLee, kAda}, kD1, 60, "Review");
    AddDate(*ed, kD2, 30, {kLee, kAda, kBen}, "Review");
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    task.xTaskId.NodeId = 12;
    strcpy(task.Description, "Minutes");
    U32 t = 0;
    OVIAPI_xInstanceId first;
    MV_ListGetFirst(ed->GetTimes(), &t, &first);   // the date at kD1
    ed->AddTask(Att(first, kLee), task, new VRX_String("send by Friday"), nullptr);
    ed->GetDetails() = "Second floor";
    ed->SetDetailsModified(1);
    ed->DoProcessOnServer();
    event = ed->GetEvent().xEventId;
  }
  HLIST insts = nullptr;
  s.db.LorR_EventGetById(event, nullptr, &insts, nullptr);
  OVIAPI_xInstanceId open;
  OVIAPI_EventInstance rec;
  for (ERRCODE rc = MV_ListGetFirst(insts, &open, &rec); rc == 0; rc = MV_ListGetNext(insts, &open, &rec))
    if (rec.StartTime == kD1) break;
  MV_ListDestroy(&insts);

  CEventEditor ed;
  ASSERT_EQ(ed.InitEventEditor(open, kLee, kLee, kLee, eEventModify, 4, nullptr, 0, 0, nullptr), 1);
  EXPECT_EQ(s.installed.alerts.errors, 0);
  EXPECT_EQ(ed.GetEventClass(), 0) << "the event's own class, not the argument";
  EXPECT_STREQ(ed.GetEvent().EventTitle, "Review");
  EXPECT_EQ(ed.GetCountOfEventInstance(), 2);
  EXPECT_EQ(CountOf(ed.GetTimes()), 2u);
  EXPECT_EQ(CountFor(ed, kLee), 2);
  EXPECT_EQ(CountFor(ed, kAda), 2);
  EXPECT_EQ(CountFor(ed, kBen), 1);
  EXPECT_EQ(ed.WorkingIsAttendee(), 1);
  EXPECT_EQ(ed.IsDateListActive(), 1);
  HLIST atts = nullptr;
  ed.GetListEventAttendFromEventInstance(open, &atts);
  EXPECT_EQ(CountOf(atts), 2u);
  EXPECT_STREQ(ed.GetDetails().GetText(), "Second floor");
  // the linked task with its comment, on the working user's attendance
  HLIST tasks = nullptr;
  ed.GetListEventTaskRecFromEventInstance(open, &tasks);
  ASSERT_EQ(CountOf(tasks), 1u);
  OVIAPI_xTaskId tid;
  VRX_EventTaskRec trec;
  MV_ListGetFirst(tasks, &tid, &trec);
  EXPECT_STREQ(trec.mTask.Description, "Minutes");
  ASSERT_NE(trec.mComment, nullptr);
  EXPECT_STREQ(trec.mComment->GetText(), "send by Friday");
  EXPECT_NE(trec.mAttachment, nullptr);
  // the local store keeps no attachments (see the stand-in server's test)
  ASSERT_NE(ed.GetAttachment(), nullptr);
  EXPECT_EQ(ed.GetAttachmentState(), 2);
  // nothing is pending after loading
  EXPECT_EQ(ed.GetAddStatus(), 0);
  EXPECT_EQ(ed.GetModStatus(), 0);
  EXPECT_EQ(ed.GetDelStatus(), 0);
  EXPECT_EQ(ed.CheckIfEventChanged(), 0);
}

TEST(EditorLoad, ANewMeetingHasTheWorkingUserWithTheDefaultReminder)
{
  LocalAgenda s;
  Reminders reminders(1, 15, 0, 0);
  auto ed = NewMeeting({}, 0, 0);
  EXPECT_EQ(ed->GetMode(), eEventNew);
  EXPECT_EQ(ed->GetCountOfEventInstance(), 1);
  EXPECT_EQ(ed->GetInstanceId().InstId, 32000);
  EXPECT_TRUE(VRX_Event_Editor::IsTemporary(ed->GetInstanceId()));
  OVIAPI_EventInstance r;
  ed->GetEventInstanceFromListEventInstance(ed->GetInstanceId(), r);
  EXPECT_EQ(r.Duration, 60u);
  EXPECT_STREQ(r.Title, "Planning");
  EXPECT_EQ(CountOf(ed->GetAddedAttendances()), 1u);
  OVIAPI_EventAttendance a = AttendanceOf(*ed, Att(ed->GetInstanceId(), kLee));
  EXPECT_EQ(a.Confirmed, 1);
  EXPECT_EQ(a.Attending, 1);
  EXPECT_EQ(a.TimeOk, 1);
  EXPECT_EQ(a.Reminder.ReminderType, 1);
  EXPECT_EQ(a.Reminder.ReminderLen, 15u);
  EXPECT_TRUE(ItemIdxEqual(&ed->GetEvent().xOwner, &kLee));
  EXPECT_TRUE(ItemIdxEqual(&ed->GetEvent().LastWriter, &kLee));
  EXPECT_EQ(ed->GetAttachmentState(), 2);
  EXPECT_EQ(ed->GetAddStatus(), 1);
  EXPECT_EQ(ed->GetNeedMail(), 1);
}

TEST(EditorLoad, ANewEventTakesItsStartDurationTitleAndAttendeesFromTheOpener)
{
  LocalAgenda s;
  struct Case {
    const char *name;
    U32 duration, expected;
  } durations[] = {{"zero", 0, 60}, {"four", 4, 60}, {"five", 5, 5}, {"ninety", 90, 90}};
  for (const Case &c : durations) {
    SCOPED_TRACE(c.name);
    auto ed = NewMeeting({}, kD1, c.duration);
    OVIAPI_EventInstance r;
    ed->GetEventInstanceFromListEventInstance(ed->GetInstanceId(), r);
    EXPECT_EQ(r.Duration, c.expected);
    EXPECT_EQ(r.StartTime, kD1);   // the zone is UTC
  }
  std::string longTitle(80, 'x');
  auto ed = NewMeeting({}, kD1, 60, longTitle.c_str());
  OVIAPI_EventInstance r;
  ed->GetEventInstanceFromListEventInstance(ed->GetInstanceId(), r);
  EXPECT_EQ(strlen(r.Title), 64u);

  // In Ada's calendar, Ben invited: Ben's attendance is all zero, and Lee,
  // who works there, is added with the defaults.
  CEventEditor other;
  HLIST who = nullptr;
  ItemListCreate(&who);
  MV_ListAddLast(who, &kBen, nullptr);
  OVIAPI_xInstanceId none;
  memset(&none, 0, sizeof none);
  ASSERT_EQ(other.InitEventEditor(none, kLee, kLee, kAda, eEventNew, 0, nullptr, kD1, 60, &who), 1);
  MV_ListDestroy(&who);
  EXPECT_EQ(CountOf(other.GetAddedAttendances()), 2u);
  OVIAPI_EventAttendance zero;
  memset(&zero, 0, sizeof zero);
  OVIAPI_EventAttendance ben = AttendanceOf(other, Att(other.GetInstanceId(), kBen));
  EXPECT_EQ(memcmp(&ben, &zero, sizeof zero), 0);
  EXPECT_EQ(AttendanceOf(other, Att(other.GetInstanceId(), kLee)).Confirmed, 1);
}

TEST(EditorLoad, TemporaryNumbersCountUpAndAreNotReused)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kD1, 60);
  OVIAPI_xInstanceId second = AddDate(*ed, kD2, 60, {kLee});
  EXPECT_EQ(second.InstId, 32001);
  OVIAPI_EventInstance gone;
  ed->DeleteInstance(second, gone);
  EXPECT_EQ(AddDate(*ed, kD2, 60, {kLee}).InstId, 32002);
}

TEST(EditorLoad, ADailyNoteWithoutAReminderTypeHasNoLeadTime)
{
  LocalAgenda s;
  Reminders reminders(1, 15, 0, 2880);
  CEventEditor ed;
  OVIAPI_xInstanceId none;
  memset(&none, 0, sizeof none);
  ASSERT_EQ(ed.InitEventEditor(none, kLee, kLee, kLee, eEventNew, 3, nullptr, kD1, 60, nullptr), 1);
  OVIAPI_EventAttendance a = AttendanceOf(ed, Att(ed.GetInstanceId(), kLee));
  EXPECT_EQ(a.Reminder.ReminderType, 0);
  EXPECT_EQ(a.Reminder.ReminderLen, 0u);
}

TEST(EditorLoad, OpeningAnInstanceTheEventNoLongerHasFailsWithOneAlert)
{
  LocalAgenda s;
  const OVIAPI_xEvendId event = WrittenMeeting({kLee}, kD1, 60);
  CEventEditor ed;
  OVIAPI_xInstanceId missing = {event, 9};
  s.installed.alerts.errors = 0;
  s.installed.alerts.texts.clear();
  EXPECT_EQ(ed.InitEventEditor(missing, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 0);
  ASSERT_EQ(s.installed.alerts.errors, 1);
  EXPECT_EQ(VRX_Except::sLastServiceLabel, 100);
  EXPECT_EQ(VRX_Except::sLastServiceError, 78363u);
}

}  // namespace event_editor_load_tests
