/* Shared helpers of the editor tests: a recorder of the editor's data-layer
** calls that can make one of them fail, a signed-in local store with a few
** people, and small builders of ids and records. */
#ifndef HV_TESTS_EDITOR_FIXTURE_H
#define HV_TESTS_EDITOR_FIXTURE_H

#include "dbtest.h"

#include <string>
#include <vector>

#include "CEventEditor.h"
#include "VRX_EditorCalls.h"
#include "VRX_EditorUi.h"
#include "lstcreate.h"
#include "ovicmp.h"
#include "oviapi2.h"

/* Records the write calls and the cache notices, then makes them (the
** default calls); failName fails its failAt-th call with 1003 and failCode,
** or, with failCode 0, throws failThrow without a service code. */
struct RecordingCalls : VRX_EditorCalls {
  std::vector<std::string> calls;
  std::string failName;
  int failAt = 1;
  unsigned long failCode = 0x13001;
  int failThrow = 1000;
  bool record = true;

  void Note(const std::string &name)
  {
    if (record) calls.push_back(name);
    if (!failName.empty() && name == failName && --failAt == 0) {
      failName.clear();
      if (failCode != 0) VRX_Except::ThrowServiceError("VRX_Database", 1, failCode);
      VRX_Except::sLastServiceError = 0;
      throw failThrow;
    }
  }
  void Clear() { calls.clear(); }

  void EventCreate(U32 mode, OVIAPI_Event &e, HLIST a, HLIST d, OVIAPI_xEvendId &id) override
  {
    Note("EventCreate");
    VRX_EditorCalls::EventCreate(mode, e, a, d, id);
  }
  void EventWrite(const OVIAPI_Event &e) override
  {
    Note("EventWrite");
    VRX_EditorCalls::EventWrite(e);
  }
  void EvInstAdd(U32 m, const OVIAPI_xEvendId &e, const OVIAPI_EventInstance &i, HLIST a,
                 OVIAPI_xInstanceId &id) override
  {
    Note("EvInstAdd");
    VRX_EditorCalls::EvInstAdd(m, e, i, a, id);
  }
  void LorR_EvInstCreateCopy(const OVIAPI_xInstanceId &f, OVIAPI_xInstanceId &t, U32 now) override
  {
    Note("LorR_EvInstCreateCopy");
    VRX_EditorCalls::LorR_EvInstCreateCopy(f, t, now);
  }
  void EvInstWrite(const OVIAPI_EventInstance &i) override
  {
    Note("EvInstWrite");
    VRX_EditorCalls::EvInstWrite(i);
  }
  void EvInstSimpleTimeChg(const OVIAPI_xInstanceId &i, U32 s, U32 d) override
  {
    Note("EvInstSimpleTimeChg");
    VRX_EditorCalls::EvInstSimpleTimeChg(i, s, d);
  }
  void EvInstDelete(const OVIAPI_xEvendId &e, U16 n) override
  {
    Note("EvInstDelete");
    VRX_EditorCalls::EvInstDelete(e, n);
  }
  void EvInstAttAdd(U32 m, const OVIAPI_xInstanceId &i, const OVIAPI_xItemId &item) override
  {
    Note("EvInstAttAdd");
    VRX_EditorCalls::EvInstAttAdd(m, i, item);
  }
  void EvInstAttDelete(const OVIAPI_xEvendId &e, U16 n, const OVIAPI_xItemId &item) override
  {
    Note("EvInstAttDelete");
    VRX_EditorCalls::EvInstAttDelete(e, n, item);
  }
  void EvInstAttWrite(const OVIAPI_EventAttendance &a) override
  {
    Note("EvInstAttWrite");
    VRX_EditorCalls::EvInstAttWrite(a);
  }
  void EvInstCommentReplace(const OVIAPI_xInstanceId &i, const VRX_String &t) override
  {
    Note("EvInstCommentReplace");
    VRX_EditorCalls::EvInstCommentReplace(i, t);
  }
  void EvInstCommentRemove(const OVIAPI_xInstanceId &i) override
  {
    Note("EvInstCommentRemove");
    VRX_EditorCalls::EvInstCommentRemove(i);
  }
  void TaskCreate(OVIAPI_Task &t, OVIAPI_xTaskId &id) override
  {
    Note("TaskCreate");
    VRX_EditorCalls::TaskCreate(t, id);
  }
  void TaskUpdate(OVIAPI_Task &t) override
  {
    Note("TaskUpdate");
    VRX_EditorCalls::TaskUpdate(t);
  }
  void TaskDeleteById(const OVIAPI_xTaskId &id) override
  {
    Note("TaskDeleteById");
    VRX_EditorCalls::TaskDeleteById(id);
  }
  void TaskLinkToEvent(const OVIAPI_xTaskId &t, const OVIAPI_xEvInstAttId &a) override
  {
    Note(EvInstAttIdxIsNull(&a) ? "TaskUnlink" : "TaskLinkToEvent");
    VRX_EditorCalls::TaskLinkToEvent(t, a);
  }
  void TaskCommentReplace(const OVIAPI_xTaskId &id, const VRX_String &t) override
  {
    Note("TaskCommentReplace");
    VRX_EditorCalls::TaskCommentReplace(id, t);
  }
  void TaskCommentRemove(const OVIAPI_xTaskId &id) override
  {
    Note("TaskCommentRemove");
    VRX_EditorCalls::TaskCommentRemove(id);
  }
  void EvInstAttachReplace(const OVIAPI_xInstanceId &id, const OVIAPI_File &f, const char *p,
                           VRX_TRANSMIT_PROGRESS cb) override
  {
    Note("EvInstAttachReplace");
    VRX_EditorCalls::EvInstAttachReplace(id, f, p, cb);
  }
  void EvInstAttachRemove(const OVIAPI_xInstanceId &id) override
  {
    Note("EvInstAttachRemove");
    VRX_EditorCalls::EvInstAttachRemove(id);
  }
  void Refresh(const OVIAPI_xEvendId &id, U32 code) override
  {
    Note("Refresh event " + std::to_string(code));
    VRX_EditorCalls::Refresh(id, code);
  }
  void Refresh(const OVIAPI_xInstanceId &id, U32 code) override
  {
    Note("Refresh instance " + std::to_string(code));
    VRX_EditorCalls::Refresh(id, code);
  }
  void Refresh(const OVIAPI_xEvInstAttId &id, U32 code) override
  {
    Note("Refresh attendance " + std::to_string(code));
    VRX_EditorCalls::Refresh(id, code);
  }
  void Refresh(const OVIAPI_xTaskId &id, U32 code) override
  {
    Note("Refresh task " + std::to_string(code));
    VRX_EditorCalls::Refresh(id, code);
  }
};

/* Installs the recorder and the counting alert hook while it lives. */
struct Installed {
  RecordingCalls calls;
  CountingHooks alerts;
  Installed()
  {
    VRX_SetEditorCalls(&calls);
    VRX_SetAppHooks(&alerts);
  }
  ~Installed()
  {
    VRX_SetEditorCalls(nullptr);
    VRX_SetAppHooks(nullptr);
  }
};

const OVIAPI_xItemId kLee = {300, 12}, kAda = {301, 12}, kBen = {302, 12}, kRoom = {310, 12};
const U32 kDay = 12000u * 1440u;   // a UTC day start in 2023, far in the past

inline OVIAPI_xEvInstAttId Att(const OVIAPI_xInstanceId &inst, const OVIAPI_xItemId &item)
{
  OVIAPI_xEvInstAttId a;
  memset(&a, 0, sizeof a);
  a.xEvInstId = inst;
  a.xItemId = item;
  return a;
}

inline U32 CountOf(HLIST list)
{
  U32 n = 0;
  if (list) MV_ListGetElemNum(list, &n);
  return n;
}

/* The number of tasks in the per-instance lists of a task array. */
inline U32 TasksIn(HLIST array)
{
  U32 n = 0;
  OVIAPI_xInstanceId id;
  HLIST inner = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(array, &id, &inner); rc == 0; rc = MV_ListGetNext(array, &id, &inner))
    n += CountOf(inner);
  return n;
}

/* A signed-in local store of node 12 (owner Lee) with Ada, Ben and a room;
** the time zone is UTC. */
struct LocalAgenda : SignedIn {
  Installed installed;
  LocalAgenda()
  {
    BuildZones();
    AddItem(kAda, OVIAPI_ITEMTYPE_PERSON, "Ada", "");
    AddItem(kBen, OVIAPI_ITEMTYPE_PERSON, "Ben", "");
    AddItem(kRoom, OVIAPI_ITEMTYPE_RESOURCE, "", "Boardroom");
  }
  void AddItem(OVIAPI_xItemId id, U16 type, const char *sur, const char *resource)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = id;
    it.Type = type;
    strcpy(it.X400_Name.SurName, sur);
    strcpy(it.ResourceName, resource);
    if (LST_ItemAddOrUpdate(db.GetSession(), 2, &it) != 0) abort();
  }
};

/* A new meeting editor of Lee with the items to invite (none: Lee alone). */
inline std::unique_ptr<CEventEditor> NewMeeting(std::vector<OVIAPI_xItemId> who, U32 localStart, U32 duration,
                                                const char *title = "Planning")
{
  std::unique_ptr<CEventEditor> ed(new CEventEditor);
  HLIST items = nullptr;
  if (!who.empty()) {
    ItemListCreate(&items);
    for (auto &w : who) MV_ListAddLast(items, &w, nullptr);
  }
  OVIAPI_xInstanceId none;
  memset(&none, 0, sizeof none);
  VRX_String text(title);
  int ok = ed->InitEventEditor(none, kLee, kLee, kLee, eEventNew, 0, &text, localStart, duration,
                               items ? &items : nullptr);
  if (items) MV_ListDestroy(&items);
  EXPECT_EQ(ok, 1);
  return ed;
}

/* The event of a new meeting written by an editor that is gone again. */
inline OVIAPI_xEvendId WrittenMeeting(std::vector<OVIAPI_xItemId> who, U32 localStart, U32 duration,
                                      const char *title = "Planning")
{
  auto ed = NewMeeting(who, localStart, duration, title);
  ed->DoProcessOnServer();
  return ed->GetEvent().xEventId;
}

/* Adds one more date to an editor with the attendees. */
inline OVIAPI_xInstanceId AddDate(VRX_Event_Editor &ed, U32 utcStart, U32 duration, std::vector<OVIAPI_xItemId> who,
                                  const char *title = "")
{
  OVIAPI_EventInstance r;
  ed.GetDefaultEventInstance(r);
  strncpy(r.Title, title, sizeof r.Title - 1);
  r.StartTime = utcStart;
  r.Duration = duration;
  OVIAPI_xInstanceId id = ed.AddInstance(r);
  for (auto &w : who) {
    OVIAPI_xEvInstAttId a = Att(id, w);
    OVIAPI_EventAttendance rec;
    ed.GetDefaultEventAttend(a, rec);
    ed.AddAttendee(a, rec);
  }
  return id;
}

inline OVIAPI_xInstanceId FirstInstance(VRX_Event_Editor &ed)
{
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance r;
  MV_ListGetFirst(ed.GetInstances(), &id, &r);
  return id;
}

#endif
