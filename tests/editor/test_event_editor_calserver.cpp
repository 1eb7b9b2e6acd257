/* The ordered write against the stand-in calendar server run in this
** process: Alice's meeting with Bob and Carol on two dates, a linked task
** and details, written through the editor and read back whole by a second
** session; then changes to it. The cache is told of each change, and the
** views once the editor goes. */
#include "server_session.h"

#include <algorithm>
#include <map>

#include "CAttachment.h"
#include "VRX_DataNotifier.h"
#include "VRX_DateAndTime.h"
#include "VRX_SharedData.h"
#include "apievent.h"
#include "apisession.h"
#include "apitask.h"
#include "support/calserver_node.h"

namespace event_editor_calserver_tests {

namespace {

/* What a second session signed in as the user reads of the event. */
struct ReadBack {
  OVIAPI_Event event;
  std::vector<OVIAPI_EventInstance> instances;
  std::vector<std::pair<U32, U16>> attendances;   // (start, attendee), sorted
  std::vector<std::string> tasks;                 // descriptions linked to the user's first attendance
  std::string comment;
  ERRCODE rc = 0;
};

ReadBack Read(ServerSession &s, const OVIAPI_xItemId &user, const char *password, const OVIAPI_xEvendId &id)
{
  ReadBack out;
  memset(&out.event, 0, sizeof out.event);
  BaseAccess *ba = nullptr;
  U16 node = 12;
  out.rc = SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, s.server.profilePath.c_str(), "MVSCHED", nullptr);
  if (out.rc == 0) out.rc = SchedBaseOpenForItem(ba, &user, password, 0);
  HLIST insts = nullptr, atts = nullptr;
  if (out.rc == 0) out.rc = EventGetById(ba, &id, &out.event, &insts, &atts);
  std::map<U16, U32> starts;
  OVIAPI_xInstanceId iid;
  OVIAPI_EventInstance inst;
  for (ERRCODE rc = MV_ListGetFirst(insts, &iid, &inst); rc == 0; rc = MV_ListGetNext(insts, &iid, &inst)) {
    out.instances.push_back(inst);
    starts[iid.InstId] = inst.StartTime;
  }
  std::sort(out.instances.begin(), out.instances.end(),
            [](const OVIAPI_EventInstance &a, const OVIAPI_EventInstance &b) { return a.StartTime < b.StartTime; });
  OVIAPI_xEvInstAttId aid;
  OVIAPI_EventAttendance att;
  for (ERRCODE rc = MV_ListGetFirst(atts, &aid, &att); rc == 0; rc = MV_ListGetNext(atts, &aid, &att))
    out.attendances.push_back({starts[aid.xEvInstId.InstId], aid.xItemId.ItemId});
  std::sort(out.attendances.begin(), out.attendances.end());
  if (insts) MV_ListDestroy(&insts);
  if (atts) MV_ListDestroy(&atts);
  if (out.rc == 0 && !out.instances.empty()) {
    OVIAPI_xEvInstAttId mine = Att(out.instances[0].xEvInstId, user);
    U32 setId = 0, count = 0;
    if (TaskSelect(ba, 0, 0, 0, nullptr, nullptr, &mine, nullptr, nullptr, &setId, &count) == 0 && count > 0) {
      HLIST list = nullptr;
      U8 end = 0;
      if (TaskEnum(ba, 1, 0, setId, 20, &list, &end) == 0) {
        OVIAPI_xTaskId tid;
        OVIAPI_Task task;
        for (ERRCODE rc = MV_ListGetFirst(list, &tid, &task); rc == 0; rc = MV_ListGetNext(list, &tid, &task))
          out.tasks.push_back(task.Description);
      }
      if (list) MV_ListDestroy(&list);
    }
  }
  if (ba) SchedBaseClose(&ba);
  return out;
}

OVIAPI_xInstanceId InstanceAt(VRX_Event_Editor &ed, U32 start)
{
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  MV_ListGet(ed.GetTimes(), &start, &id);
  return id;
}

}  // namespace

TEST(EditorCalServer, ANewMeetingWrittenThroughTheEditorReadsBackWhole)
{
  ServerSession s;
  NEED_SERVER(s);

  OVIAPI_xEvendId event;
  {
    std::unique_ptr<CEventEditor> ed(new CEventEditor);
    HLIST who = nullptr;
    ItemListCreate(&who);
    for (auto w : {kAlice, kBob, kCarol}) MV_ListAddLast(who, &w, nullptr);
    OVIAPI_xInstanceId none;
    memset(&none, 0, sizeof none);
    VRX_String title("Budget review");
    ASSERT_EQ(ed->InitEventEditor(none, kAlice, kAlice, kAlice, eEventNew, 0, &title, UTCToLocal(kD1), 90, &who),
              1);
    MV_ListDestroy(&who);
    AddDate(*ed, kD2, 90, {kAlice, kBob, kCarol}, "Budget review");
    OVIAPI_xInstanceId d1 = InstanceAt(*ed, kD1);
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    task.xTaskId.NodeId = 12;
    strcpy(task.Description, "Print the figures");
    ed->AddTask(Att(d1, kAlice), task, new VRX_String("two copies"), nullptr);
    ed->GetDetails() = "Bring last year's numbers";
    ed->SetDetailsModified(1);
    s.installed.calls.Clear();
    ed->DoProcessOnServer();
    EXPECT_EQ(s.installed.alerts.errors, 0);
    for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
    const std::vector<std::string> expected = {"EventCreate", "Refresh event 0", "TaskCreate", "TaskLinkToEvent",
                                               "TaskCommentReplace", "Refresh task 0", "EvInstCommentReplace",
                                               "Refresh event 1"};
    EXPECT_EQ(s.installed.calls.calls, expected);
    event = ed->GetEvent().xEventId;
    // every temporary id is replaced by the server's
    OVIAPI_xInstanceId id;
    for (ERRCODE rc = MV_ListGetFirst(ed->GetInstances(), &id, nullptr); rc == 0;
         rc = MV_ListGetNext(ed->GetInstances(), &id, nullptr)) {
      EXPECT_FALSE(VRX_Event_Editor::IsTemporary(id));
      EXPECT_TRUE(EventIdxEqual(&id.xEventId, &event));
    }
    s.notices.masks.clear();
  }
  // the editor's end tells the views of the events and the task
  ASSERT_FALSE(s.notices.masks.empty());
  EXPECT_NE(s.notices.masks.back() & VRD_DATA_EVENTS, 0u);

  ReadBack back = Read(s, kAlice, "wonder", event);
  ASSERT_EQ(back.rc, 0u);
  EXPECT_STREQ(back.event.EventTitle, "Budget review");
  ASSERT_EQ(back.instances.size(), 2u);
  EXPECT_EQ(back.instances[0].StartTime, kD1);
  EXPECT_EQ(back.instances[1].StartTime, kD2);
  EXPECT_EQ(back.instances[0].Duration, 90u);
  const std::vector<std::pair<U32, U16>> atts = {{kD1, 300}, {kD1, 301}, {kD1, 302},
                                                 {kD2, 300}, {kD2, 301}, {kD2, 302}};
  EXPECT_EQ(back.attendances, atts);
  EXPECT_EQ(back.tasks, std::vector<std::string>{"Print the figures"});

  ReadBack bob = Read(s, kBob, "builder", event);
  ASSERT_EQ(bob.rc, 0u);
  EXPECT_EQ(bob.instances.size(), 2u);
}

TEST(EditorCalServer, ChangesToAnExistingMeetingReadBackInASecondSession)
{
  ServerSession s;
  NEED_SERVER(s);
  const OVIAPI_xEvendId event = WrittenMeeting({kAlice, kBob}, UTCToLocal(kD1), 60, "Standup");
  {
    CEventEditor ed;
    OVIAPI_xInstanceId open = {event, 1};
    ASSERT_EQ(ed.InitEventEditor(open, kAlice, kAlice, kAlice, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(ed.GetCountOfEventInstance(), 1);
    // a second date for Alice and Carol, Bob leaves the first, a later start
    OVIAPI_xInstanceId d2 = AddDate(ed, kD2, 45, {kAlice, kCarol});
    OVIAPI_EventAttendance rec;
    ed.DeleteAttendee(Att(open, kBob), rec);
    OVIAPI_EventInstance r;
    ed.GetEventInstanceFromListEventInstance(open, r);
    r.StartTime += 30;
    strcpy(r.Location, "Room 2");
    ed.ModifyInstance(open, r);
    ed.GetEvent().ImportanceLevel = 2;
    ed.DoProcessOnServer();
    EXPECT_EQ(s.installed.alerts.errors, 0);
    for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
    EXPECT_FALSE(VRX_Event_Editor::IsTemporary(FirstInstance(ed)));
    (void)d2;
  }
  ReadBack back = Read(s, kAlice, "wonder", event);
  ASSERT_EQ(back.rc, 0u);
  EXPECT_EQ(back.event.ImportanceLevel, 2);
  EXPECT_TRUE(ItemIdxEqual(&back.event.LastWriter, &kAlice));
  ASSERT_EQ(back.instances.size(), 2u);
  EXPECT_EQ(back.instances[0].StartTime, kD1 + 30);
  EXPECT_STREQ(back.instances[0].Location, "Room 2");
  EXPECT_EQ(back.instances[1].StartTime, kD2);
  EXPECT_EQ(back.instances[1].Duration, 45u);
  const std::vector<std::pair<U32, U16>> atts = {{kD1 + 30, 300}, {kD2, 300}, {kD2, 302}};
  EXPECT_EQ(back.attendances, atts);
}

namespace {

/* The user picks the path given; questions are answered Yes. */
struct PickFile : VRX_EditorUi {
  std::string path;
  int asked = 0;
  int SelectFile(int, const VRX_String &, const VRX_String *, VRX_String &out) override
  {
    out = path.c_str();
    return 1;
  }
  int AskYesNo(const VRX_String &) override
  {
    asked++;
    return 1;
  }
};

}  // namespace

TEST(EditorCalServer, AnAttachedFileIsUploadedWithTheMeetingSavedAndRemoved)
{
  ServerSession s;
  NEED_SERVER(s);
  PickFile ui;
  ui.path = s.dir.File("minutes.txt");
  std::ofstream(ui.path) << "Minutes of the last meeting\n";
  VRX_SetEditorUi(&ui);
  OVIAPI_xEvendId event;
  {
    auto ed = NewMeeting({kAlice, kBob}, UTCToLocal(kD1), 60, "Retro");
    ASSERT_EQ(ed->AddAttachment(), 1);
    EXPECT_EQ(ed->GetAttachmentState(), 1);
    s.installed.calls.Clear();
    ed->DoProcessOnServer();
    const std::vector<std::string> expected = {"EventCreate", "Refresh event 0", "EvInstAttachReplace",
                                               "Refresh event 1"};
    EXPECT_EQ(s.installed.calls.calls, expected);
    event = ed->GetEvent().xEventId;
  }
  EXPECT_EQ(s.installed.alerts.errors, 0);
  for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
  // The stand-in server keeps the file by instance (not in the event
  // record): it is read back through the instance.
  OVIAPI_xInstanceId open = {event, 1};
  U32 size = 0;
  VRX_GetEditorCalls().LorR_EvInstAttachSizeGet(open, size);
  EXPECT_EQ(size, 28u);
  CAttachment copy;
  copy.AttachIdxSet(&open, 1);
  ui.path = s.dir.File("copy.txt");
  ASSERT_EQ(copy.SelectFilePut(), 1);
  ASSERT_EQ(copy.Save(), 1);
  std::ifstream in(ui.path);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "Minutes of the last meeting");
  // removed in an editor, the server's file goes with the next write
  CEventEditor ed;
  ASSERT_EQ(ed.InitEventEditor(open, kAlice, kAlice, kAlice, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
  ed.DeleteAttachment();
  s.installed.calls.Clear();
  ed.DoProcessOnServer();
  const std::vector<std::string> removed = {"EvInstAttachRemove", "Refresh event 1"};
  EXPECT_EQ(s.installed.calls.calls, removed);
  size = 99;
  Failure gone = Catch([&] { VRX_GetEditorCalls().LorR_EvInstAttachSizeGet(open, size); });
  EXPECT_TRUE(gone.thrown == 1003 || size == 0) << size;
  VRX_SetEditorUi(nullptr);
}

TEST(EditorCalServer, OnAnOlderServerAnAddedDateIsACopyOfTheOpenedOne)
{
  ServerSession s;
  NEED_SERVER(s);
  const OVIAPI_xEvendId event = WrittenMeeting({kAlice, kBob}, UTCToLocal(kD1), 60, "Weekly");
  s.db->SetServerVersion("A.02.59");
  {
    CEventEditor ed;
    OVIAPI_xInstanceId open = {event, 1};
    ASSERT_EQ(ed.InitEventEditor(open, kAlice, kAlice, kAlice, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
    AddDate(ed, kD2, 30, {kAlice, kCarol}, "Weekly");
    s.installed.calls.Clear();
    ed.DoProcessOnServer();
    for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
    // the copy brings Bob, who is removed; Carol is added afterwards
    const std::vector<std::string> expected = {
        "LorR_EvInstCreateCopy", "Refresh attendance 2", "EvInstAttDelete", "EvInstWrite", "EvInstSimpleTimeChg",
        "Refresh instance 0",    "EvInstAttAdd",         "Refresh attendance 0"};
    EXPECT_EQ(s.installed.calls.calls, expected);
    EXPECT_FALSE(VRX_Event_Editor::IsTemporary(FirstInstance(ed)));
  }
  ReadBack back = Read(s, kAlice, "wonder", event);
  ASSERT_EQ(back.rc, 0u);
  ASSERT_EQ(back.instances.size(), 2u);
  EXPECT_EQ(back.instances[1].StartTime, kD2);
  EXPECT_EQ(back.instances[1].Duration, 30u);
  const std::vector<std::pair<U32, U16>> atts = {{kD1, 300}, {kD1, 301}, {kD2, 300}, {kD2, 302}};
  EXPECT_EQ(back.attendances, atts);
}

}  // namespace event_editor_calserver_tests
