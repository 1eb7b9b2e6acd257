/* VRX_Event_Editor: the ordered write of the collected changes.
**
** ORDER: creation of a new event (with its dates and the attendees of more
** than half of them), the event record (of a meeting changed, when its
** access, importance or the title its dates share changed), the instances
** (added, removed, modified), the attendances (added, removed, modified),
** the tasks (added, removed, modified, unlinked), the details text, the
** attachment.
**
** INVARIANTS
**   (1) An entry leaves its pending list as soon as the server accepted it
**       (or answered the tolerated "not found" / "exists" code), so a write
**       repeated after a failure sends only what is still pending.
**   (2) A temporary instance id is replaced by the server's in every list
**       as soon as the server made the instance.
**   (3) Any failure, with or without a service code, stops the write and
**       reaches the caller; the editor keeps what was not written.
**   (4) Creation, the event record and the end run once per editor (flags).
*/
#include "VRX_Event_Editor.h"

#include <string.h>

#include "VRX_Attachment.h"
#include "VRX_EditorCalls.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_EditorScopes.h"
#include "ovicmp.h"
#include "oviapi2.h"

using namespace vrx_editor;

namespace {

const U32 kKeyNotFound = 0x1321c;
const U32 kAttendanceExists = 0x13235;

OVIAPI_xEvInstAttId AttId(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item)
{
  OVIAPI_xEvInstAttId att;
  memset(&att, 0, sizeof att);
  att.xEvInstId = instance;
  att.xItemId = item;
  return att;
}

/* Drops an accepted entry from its pending list. */
void Drop(HLIST list, const void *id, long label) { CheckFound(label, MV_ListDeleteFrom(list, id, nullptr)); }

/* Gives every element of an unsorted list a new id (and data) in place,
** keeping the order; change(id, data) returns whether it changed them. */
template <class T, class F>
void UpdateInPlace(HLIST list, long label, F change)
{
  if (!list) return;
  U32 dataSize = 0;
  Check(label, MV_ListGetDataSize(list, &dataSize));
  std::vector<unsigned char> data(dataSize + 1);
  void *pData = dataSize ? data.data() : nullptr;
  T id;
  ERRCODE rc = MV_ListGetFirst(list, &id, pData);
  while (rc == MV_OK) {
    if (change(id, pData)) Check(label, MV_ListUpdateCurrent(list, &id, pData));
    rc = MV_ListGetNext(list, &id, pData);
  }
  if (rc != MV_LIST_EEND) Check(label, rc);
}

/* Copies of the lists that event creation changes before it asks the
** server, put back when the creation fails. */
struct CreationSnapshot {
  HLIST *lists[4];
  HLIST copies[4] = {nullptr, nullptr, nullptr, nullptr};
  bool keep = false;
  CreationSnapshot(HLIST *a, HLIST *b, HLIST *c, HLIST *d) : lists{a, b, c, d}
  {
    for (int i = 0; i < 4; i++) Check(390, MV_ListCopy(&copies[i], *lists[i]));
  }
  ~CreationSnapshot()
  {
    for (int i = 0; i < 4; i++) {
      if (!keep) std::swap(*lists[i], copies[i]);
      if (copies[i]) MV_ListDestroy(&copies[i]);
    }
  }
};

}  // namespace

// ---- the order ----

void VRX_Event_Editor::DoProcessOnServer()
{
  VRX_EditorBusy busy;
  mAnswersTakenBack = 0;
  try {
    WriteStep(385, [&] {
      mNothingWritten = 0;
      PreProcessOnServer();
      ProcessEventOnServer();
      ProcessInstanceOnServer();
      ProcessAttendeeOnServer();
      ProcessTaskOnServer();
      ProcessDetailOnServer();
      ProcessAttachmentOnServer();
      PostProcessOnServer();
    });
  } catch (int thrown) {
    // A failure without a service code is reported here once, a refusal in
    // words; the caller sees the write stop in every case.
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code == 0) VRX_Except::UnexpectedError(kModule, 385);
    if (code == kNotAllowed && mMode == eEventReply) mAnswersTakenBack = TakeBackRefusedAnswers();
    if (code == kNotAllowed) TellRefusal();
    throw;
  }
}

int VRX_Event_Editor::TakeBackRefusedAnswers()
{
  int taken = 0;
  try {
    for (const OVIAPI_xEvInstAttId &att : Ids<OVIAPI_xEvInstAttId>(386, mModifiedAttendances)) {
      // what the server held when the editor read it ...
      OVIAPI_EventAttendance held;
      Check(386, MV_ListGet(mModifiedAttendances, &att, &held));
      // ... or what it holds now, when it tells
      try {
        HLIST server = nullptr;
        VRX_AutoList guard(&server);
        VRX_GetEditorCalls().LorR_EvInstGetById(att.xEvInstId, &server);
        OVIAPI_EventAttendance now;
        if (server && MV_ListGet(server, &att, &now) == MV_OK) held = now;
      } catch (int) {
        // the record read with the editor stands
      }
      HLIST list = nullptr;
      GetListEventAttendFromEventInstance(att.xEvInstId, &list);
      if (list) Check(386, MV_ListChangeData(list, &att, nullptr, &held));
      Drop(mModifiedAttendances, &att, 386);
      taken = 1;
    }
  } catch (int) {
    // an answer not given back stays as the user gave it, for another send
  }
  return taken;
}

void VRX_Event_Editor::TellRefusal()
{
  // [an answer][for another user than the one signed in]
  static const char *const kTexts[2][2] = {
      {"You do not have the right to make this change. The server refused it.",
       "You do not have the right to make this change for %1!s!. The server refused it."},
      {"You do not have the right to answer this entry. The server did not record the answer.",
       "You do not have the right to answer for %1!s!. The server did not record the answer."}};
  const OVIAPI_xItemId me = VRX_GetEditorCalls().GetSignedInItem();
  const bool forAnother = !ItemIdxIsNull(&mWorkingId) && ItemIdxCmp(&mWorkingId, &me) != 0;
  VRX_String name, text;
  if (forAnother) VRX_GetEditorCalls().FormatItemNameForCaption(mWorkingId, name);
  VRX_String format(kTexts[mMode == eEventReply][forAnother]);
  text.Format(&format, name.GetText());
  VRX_GetEditorUi().ShowError(text);
  VRX_Except::ThrowServiceError(kModule, 385, kReported);
}

void VRX_Event_Editor::PreProcessOnServer()
{
  WriteStep(390, [&] {
    if (mEventCreated) return;
    if (mMode == eEventNew) {
      U32 mode = ModeWord();
      CreationSnapshot snapshot(&mAddedAttendances, &mDeletedAttendances, &mAddedInstances, &mModifiedInstances);
      HLIST items = nullptr, dates = nullptr;
      VRX_AutoList itemsGuard(&items), datesGuard(&dates);
      CreateListOfAttendeesId(items);
      unsigned long remote = 0;
      GetCountOfRemoteAttend(items, remote);
      UpdateFlagsInEventInstanceList(remote);
      UpdateAttendCountInEventInstanceList(Count(967, items));
      AddOrDelAttendFromList(items);
      CreateListOfInstancesDate(dates);
      VerifyTitleFromInstance(mEvent);
      VerifyLocationFromInstance();
      VerifyTentativeFromInstance();
      OVIAPI_xEvendId newId;
      memset(&newId, 0, sizeof newId);
      VRX_GetEditorCalls().EventCreate(mode, mEvent, items, dates, newId);
      snapshot.keep = true;
      mEvent.xEventId = newId;
      mEventCreated = 1;
      PreUpdateEvInstIdInAllList(newId);
      memset(&mInstanceId, 0, sizeof mInstanceId);
      mInstanceId.xEventId = newId;
      mInstanceId.InstId = 1;
    }
    mEventCreated = 1;
  });
}

void VRX_Event_Editor::CreateListOfAttendeesId(HLIST &items)
{
  if (!items) Check(990, ItemListCreate(&items));
  double n = GetCountOfEventInstance();
  bool have = false;
  OVIAPI_xItemId best;
  U16 bestCount = 0;
  for (auto &e : Elements<OVIAPI_xItemId, U16>(991, mAttendeeCounts)) {
    if (!have || e.second > bestCount) {
      best = e.first;
      bestCount = e.second;
      have = true;
    }
    if (e.second > 0.5 * n) Check(991, MV_ListAddLast(items, &e.first, nullptr));
  }
  if (Count(992, items) == 0 && have) Check(991, MV_ListAddLast(items, &best, nullptr));
}

void VRX_Event_Editor::AddOrDelAttendFromList(HLIST &items)
{
  std::vector<OVIAPI_xItemId> who = Ids<OVIAPI_xItemId>(991, items);
  for (const OVIAPI_xInstanceId &inst : Ids<OVIAPI_xInstanceId>(991, mInstances))
    for (const OVIAPI_xItemId &item : who) {
      OVIAPI_xEvInstAttId att = AttId(inst, item);
      if (MV_ListDeleteFrom(mAddedAttendances, &att, nullptr) == MV_LIST_ENOT_FOUND)
        Check(991, MV_ListAddTo(mDeletedAttendances, &att, nullptr));
    }
}

void VRX_Event_Editor::CreateListOfInstancesDate(HLIST &dates)
{
  if (!dates) Check(992, TimeAndMiscListCreate(&dates));
  for (auto &e : Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(993, mInstances)) {
    OVIAPI_TimeAndMisc date = {e.second.StartTime, e.second.Duration, 0};
    Check(993, MV_ListAddLast(dates, &date, nullptr));
    CheckFound(994, MV_ListDeleteFrom(mAddedInstances, &e.first, nullptr));
  }
}

void VRX_Event_Editor::ProcessEventOnServer()
{
  WriteStep(400, [&] {
    if (mEventWritten) return;
    if (mMode == eEventNew) {
      VRX_GetEditorCalls().Refresh(mEvent.xEventId, 0);
    } else if (mMode == eEventModify && (TitleEventFromInstances() | CheckIfEventChanged())) {
      // The writer is part of the record the server keeps: set it first.
      OVIAPI_xItemId me = VRX_GetEditorCalls().GetSignedInItem();
      if (ItemIdxCmp(&mEvent.LastWriter, &me) != 0) mEvent.LastWriter = me;
      VRX_GetEditorCalls().EventWrite(mEvent);
      VRX_GetEditorCalls().Refresh(mEvent.xEventId, 1);
    }
    mEventWritten = 1;
  });
}

// ---- instances ----

void VRX_Event_Editor::PreProcessInstanceOnServer()
{
  WriteStep(405, [] {});
}

void VRX_Event_Editor::ProcessInstanceOnServer()
{
  WriteStep(410, [&] {
    PreProcessInstanceOnServer();
    AddedInstanceOnServer();
    RemovedInstanceOnServer();
    ModifiedInstanceOnServer();
  });
}

void VRX_Event_Editor::AddedInstanceOnServer()
{
  WriteStep(460, [&] {
    if (GetCountOfAddEventInstance() == 0) return;
    U32 mode = ModeWord();
    for (const OVIAPI_xInstanceId &id : Ids<OVIAPI_xInstanceId>(1000, mAddedInstances)) {
      OVIAPI_xInstanceId newId;
      memset(&newId, 0, sizeof newId);
      bool made = false;
      WriteItem(450, kKeyNotFound, [&] {
        OVIAPI_EventInstance rec;
        Check(1000, MV_ListGet(mInstances, &id, &rec));
        if (VRX_GetEditorCalls().ServerVersionIsLessThan260()) {
          newId = EvInstAdd_RapperFunc(rec);
          made = true;
          rec.xEvInstId = id;
          Check(1003, MV_ListChangeData(mInstances, &id, nullptr, &rec));
        } else {
          HLIST items = nullptr;
          Check(1005, ItemListCreate(&items));
          VRX_AutoList guard(&items);
          GetListxItemIdFromEventInstance(id, &items);
          std::vector<OVIAPI_xItemId> who = Ids<OVIAPI_xItemId>(1006, items);
          VRX_GetEditorCalls().EvInstAdd(mode, id.xEventId, rec, items, newId);
          made = true;
          // The server made these attendances with the instance.
          for (const OVIAPI_xItemId &item : who) {
            OVIAPI_xEvInstAttId att = AttId(id, item);
            CheckFound(1006, MV_ListDeleteFrom(mAddedAttendances, &att, nullptr));
          }
          unsigned long remote = 0;
          GetCountOfRemoteAttend(items, remote);
          rec.Flags = (U32)remote;
          rec.AttendeesCount = Count(1007, items);
          Check(900, MV_ListChangeData(mInstances, &id, nullptr, &rec));
        }
        VRX_GetEditorCalls().Refresh(newId, 0);
      });
      Drop(mAddedInstances, &id, 1010);
      if (made) UpdateEvInstIdInAllList(id, newId);
    }
  });
}

OVIAPI_xInstanceId VRX_Event_Editor::EvInstAdd_RapperFunc(OVIAPI_EventInstance &record)
{
  OVIAPI_xInstanceId temporary = record.xEvInstId;
  U32 now = VRX_GetEditorCalls().GetCurrentUTCTime();
  VRX_GetEditorCalls().LorR_EvInstCreateCopy(mInstanceId, record.xEvInstId, now);
  OVIAPI_xInstanceId newId = record.xEvInstId;
  OVIAPI_xEvInstAttId mine = AttId(temporary, mWorkingId);
  if (MV_ListDeleteFrom(mAddedAttendances, &mine, nullptr) == MV_LIST_ENOT_FOUND)
    Check(1160, MV_ListAddTo(mDeletedAttendances, &mine, nullptr));
  HLIST copied = nullptr;
  VRX_AutoList guard(&copied);
  VRX_GetEditorCalls().LorR_EvInstGetById(newId, &copied);
  OVIAPI_xEvInstAttId mineNew = AttId(newId, mWorkingId);
  U32 present = 0;
  if (copied) Check(1160, MV_ListMember(copied, &mineNew, nullptr, &present));
  if (present == 0) {
    VRX_GetEditorCalls().EvInstAttAdd(0, newId, mWorkingId);
    VRX_GetEditorCalls().Refresh(mineNew, 0);
  } else {
    Check(1160, MV_ListDeleteFrom(copied, &mineNew, nullptr));
  }
  for (const OVIAPI_xEvInstAttId &att : Ids<OVIAPI_xEvInstAttId>(1160, copied)) {
    VRX_GetEditorCalls().Refresh(att, 2);
    VRX_GetEditorCalls().EvInstAttDelete(mEvent.xEventId, att.xEvInstId.InstId, att.xItemId);
  }
  record.AttendeesCount = 1;
  record.xEvInstId = newId;
  VRX_GetEditorCalls().EvInstWrite(record);
  VRX_GetEditorCalls().EvInstSimpleTimeChg(newId, record.StartTime, record.Duration);
  return newId;
}

void VRX_Event_Editor::RemovedInstanceOnServer()
{
  WriteStep(480, [&] {
    if (GetCountOfDelEventInstance() == 0) return;
    for (const OVIAPI_xInstanceId &id : Ids<OVIAPI_xInstanceId>(1020, mDeletedInstances)) {
      WriteItem(470, kKeyNotFound, [&] {
        VRX_GetEditorCalls().Refresh(id, 2);
        VRX_GetEditorCalls().EvInstDelete(id.xEventId, id.InstId);
      });
      Drop(mDeletedInstances, &id, 1020);
    }
  });
}

void VRX_Event_Editor::ModifiedInstanceOnServer()
{
  WriteStep(500, [&] {
    if (GetCountOfModEventInstance() == 0) return;
    for (auto &e : Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(1040, mModifiedInstances)) {
      WriteItem(490, 0, [&] {
        OVIAPI_EventInstance cur;
        Check(1040, MV_ListGet(mInstances, &e.first, &cur));
        if (EventInstanceCmp(&cur, &e.second) == 0) return;
        VRX_GetEditorCalls().EvInstWrite(cur);
        VRX_GetEditorCalls().Refresh(e.first, 1);
        if (cur.StartTime != e.second.StartTime || cur.Duration != e.second.Duration)
          VRX_GetEditorCalls().EvInstSimpleTimeChg(cur.xEvInstId, cur.StartTime, cur.Duration);
      });
      Drop(mModifiedInstances, &e.first, 1050);
    }
  });
}

// ---- attendances ----

void VRX_Event_Editor::PreProcessAttendeeOnServer()
{
  WriteStep(415, [] {});
}

void VRX_Event_Editor::ProcessAttendeeOnServer()
{
  WriteStep(420, [&] {
    PreProcessAttendeeOnServer();
    AddedAttendeeOnServer();
    RemovedAttendeeOnServer();
    ModifiedAttendeeOnServer();
  });
}

void VRX_Event_Editor::AddedAttendeeOnServer()
{
  WriteStep(520, [&] {
    if (GetCountOfAddEventAttend() == 0) return;
    U32 mode = ModeWord();
    for (const OVIAPI_xEvInstAttId &att : Ids<OVIAPI_xEvInstAttId>(1070, mAddedAttendances)) {
      WriteItem(510, kAttendanceExists, [&] {
        VRX_GetEditorCalls().EvInstAttAdd(mode, att.xEvInstId, att.xItemId);
        VRX_GetEditorCalls().Refresh(att, 0);
      });
      Drop(mAddedAttendances, &att, 1070);
    }
  });
}

void VRX_Event_Editor::RemovedAttendeeOnServer()
{
  WriteStep(540, [&] {
    if (GetCountOfDelEventAttend() == 0) return;
    for (const OVIAPI_xEvInstAttId &att : Ids<OVIAPI_xEvInstAttId>(1090, mDeletedAttendances)) {
      WriteItem(530, kKeyNotFound, [&] {
        VRX_GetEditorCalls().Refresh(att, 2);
        VRX_GetEditorCalls().EvInstAttDelete(mEvent.xEventId, att.xEvInstId.InstId, att.xItemId);
        VRX_GetEditorCalls().Refresh(att.xEvInstId, 1);
      });
      Drop(mDeletedAttendances, &att, 1090);
    }
  });
}

void VRX_Event_Editor::ModifiedAttendeeOnServer()
{
  WriteStep(560, [&] {
    if (GetCountOfModEventAttend() == 0) return;
    for (const OVIAPI_xEvInstAttId &att : Ids<OVIAPI_xEvInstAttId>(1110, mModifiedAttendances)) {
      WriteItem(550, 0, [&] {
        HLIST list = nullptr;
        GetListEventAttendFromEventInstance(att.xEvInstId, &list);
        OVIAPI_EventAttendance rec;
        Check(1110, MV_ListGet(list, &att, &rec));
        OVIAPI_EventInstance inst;
        Check(1120, MV_ListGet(mInstances, &att.xEvInstId, &inst));
        rec.StartTime = inst.StartTime;
        rec.Duration = inst.Duration;
        // An attendance made in the editor is known by its list id only.
        rec.xEvInstAttId = att;
        VRX_GetEditorCalls().EvInstAttWrite(rec);
        VRX_GetEditorCalls().Refresh(att, 1);
      });
      Drop(mModifiedAttendances, &att, 1130);
    }
  });
}

// ---- tasks ----

void VRX_Event_Editor::ProcessTaskOnServer()
{
  WriteStep(430, [&] {
    AddedTaskOnServer();
    RemovedTaskOnServer();
    ModifiedTaskOnServer();
    UnlinkedTaskOnServer();
  });
}

void VRX_Event_Editor::AddedTaskOnServer()
{
  WriteStep(570, [&] {
    for (auto &inst : Elements<OVIAPI_xInstanceId, HLIST>(1130, mAddedTasks)) {
      for (auto &t : Elements<OVIAPI_xTaskId, OVIAPI_Task>(1130, inst.second)) {
        OVIAPI_xTaskId newId;
        memset(&newId, 0, sizeof newId);
        bool created = false;
        for (auto &c : mCreatedTasks)
          if (TaskIdxEqual(&c.first, &t.first)) {
            newId = c.second;
            created = true;
          }
        if (!created) {
          // The task names the attendance under its server id, never under
          // the temporary one it may have been given in the editor.
          t.second.xEvInstAttId = AttId(inst.first, mWorkingId);
          VRX_GetEditorCalls().TaskCreate(t.second, newId);
          mCreatedTasks.push_back({t.first, newId});
        }
        t.second.xTaskId = newId;
        VRX_GetEditorCalls().TaskLinkToEvent(newId, AttId(inst.first, mWorkingId));
        HLIST records = nullptr;
        GetListEventTaskRecFromEventInstance(inst.first, &records);
        VRX_EventTaskRec rec;
        if (records && CheckFound(1130, MV_ListGet(records, &t.first, &rec))) {
          if (rec.mComment && rec.mComment->GetSize() != 0)
            VRX_GetEditorCalls().TaskCommentReplace(newId, *rec.mComment);
          if (rec.mAttachment) {
            rec.mAttachment->AttachIdxSet(&newId, 1);
            if (rec.mAttachment->IsPending()) rec.mAttachment->Attach();
          }
        }
        VRX_GetEditorCalls().Refresh(newId, 0);
        Drop(inst.second, &t.first, 1130);
        for (size_t i = 0; i < mCreatedTasks.size(); i++)
          if (TaskIdxEqual(&mCreatedTasks[i].first, &t.first)) mCreatedTasks.erase(mCreatedTasks.begin() + i--);
      }
    }
  });
}

void VRX_Event_Editor::RemovedTaskOnServer()
{
  WriteStep(580, [&] {
    for (auto &inst : Elements<OVIAPI_xInstanceId, HLIST>(1130, mDeletedTasks))
      for (const OVIAPI_xTaskId &id : Ids<OVIAPI_xTaskId>(1130, inst.second)) {
        VRX_GetEditorCalls().Refresh(id, 2);
        VRX_GetEditorCalls().TaskDeleteById(id);
        Drop(inst.second, &id, 1130);
      }
  });
}

void VRX_Event_Editor::ModifiedTaskOnServer()
{
  WriteStep(590, [&] {
    for (auto &inst : Elements<OVIAPI_xInstanceId, HLIST>(1130, mModifiedTasks))
      for (auto &t : Elements<OVIAPI_xTaskId, OVIAPI_Task>(1130, inst.second)) {
        VRX_GetEditorCalls().TaskUpdate(t.second);
        HLIST records = nullptr;
        GetListEventTaskRecFromEventInstance(inst.first, &records);
        VRX_EventTaskRec rec;
        if (records && CheckFound(1130, MV_ListGet(records, &t.first, &rec))) {
          if (rec.mComment && rec.mComment->GetSize() != 0)
            VRX_GetEditorCalls().TaskCommentReplace(t.first, *rec.mComment);
          else
            VRX_GetEditorCalls().TaskCommentRemove(t.first);
          if (rec.mAttachment && rec.mAttachment->IsPending()) {
            rec.mAttachment->Attach();
          } else if (rec.mAttachment && !rec.mAttachment->IsActive()) {
            OVIAPI_Task stored;
            VRX_GetEditorCalls().TaskGetById(t.first, stored);
            if (stored.AttachedFile.hFileAccess != 0) VRX_GetEditorCalls().TaskAttachRemove(t.first);
          }
        }
        VRX_GetEditorCalls().Refresh(t.first, 1);
        Drop(inst.second, &t.first, 1130);
      }
  });
}

void VRX_Event_Editor::UnlinkedTaskOnServer()
{
  WriteStep(600, [&] {
    for (auto &inst : Elements<OVIAPI_xInstanceId, HLIST>(1130, mUnlinkedTasks))
      for (const OVIAPI_xTaskId &id : Ids<OVIAPI_xTaskId>(1130, inst.second)) {
        VRX_GetEditorCalls().TaskLinkToEvent(id, EvInstAttIdxGetNull());
        VRX_GetEditorCalls().Refresh(id, 1);
        Drop(inst.second, &id, 1130);
      }
  });
}

// ---- details, attachment, end ----

void VRX_Event_Editor::ProcessDetailOnServer()
{
  WriteStep(435, [&] {
    if (!mDetailsModified) return;
    if (mDetails.GetSize() != 0) {
      StrPlatformToStrServer(mDetails);
      VRX_GetEditorCalls().EvInstCommentReplace(mInstanceId, mDetails);
      StrServerToStrPlatform(mDetails);
    } else if (mHadDetails) {
      VRX_GetEditorCalls().EvInstCommentRemove(mInstanceId);
    }
    VRX_GetEditorCalls().Refresh(mEvent.xEventId, 1);
  });
}

void VRX_Event_Editor::ProcessAttachmentOnServer()
{
  WriteStep(437, [&] {
    if (!mAttachmentModified || !mAttachment) return;
    if (mAttachment->IsPending()) {
      mAttachment->AttachIdxSet(&mInstanceId, 1);
      mAttachment->Attach();
    } else if (mAttachmentState == 2 && mMode != eEventNew) {
      mAttachment->Detach();
    }
    VRX_GetEditorCalls().Refresh(mEvent.xEventId, 1);
  });
}

void VRX_Event_Editor::PostProcessOnServer()
{
  WriteStep(440, [&] {
    if (!mPostProcessed) mPostProcessed = 1;
  });
}

// ---- replacing instance ids ----

void VRX_Event_Editor::PreUpdateEvInstIdInAllList(OVIAPI_xEvendId &event)
{
  HLIST server = nullptr;
  VRX_AutoList guard(&server);
  VRX_GetEditorCalls().LorR_EventGetById(event, nullptr, &server, nullptr);
  CreateListTimes(mInstances);
  for (auto &e : Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(1162, server)) {
    OVIAPI_xInstanceId mine;
    if (MV_ListGet(mTimes, &e.second.StartTime, &mine) == MV_OK) UpdateEvInstIdInAllList(mine, e.first);
  }
}

void VRX_Event_Editor::UpdateEvInstIdInAllList(const OVIAPI_xInstanceId &oldId, const OVIAPI_xInstanceId &newId)
{
  if (EvInstIdxCmp(&oldId, &newId) == 0) return;
  OVIAPI_xInstanceId from = oldId, to = newId;   // the arguments may live in the lists changed
  UpdateEvInstIdInAllInstanceList(from, to);
  UpdateEvInstIdInAllAttendList(from, to);
  UpdateEvInstIdInAllTaskList(from, to);
}

void VRX_Event_Editor::UpdateEvInstIdInAllInstanceList(const OVIAPI_xInstanceId &oldId,
                                                       const OVIAPI_xInstanceId &newId)
{
  OVIAPI_EventInstance rec;
  Check(1162, MV_ListGet(mInstances, &oldId, &rec));
  Check(1164, MV_ListDeleteFrom(mInstances, &oldId, nullptr));
  rec.xEvInstId = newId;
  Check(1166, MV_ListAddTo(mInstances, &newId, &rec));
  HLIST lists[] = {mAddedInstances, mDeletedInstances, mModifiedInstances};
  for (HLIST list : lists)
    UpdateInPlace<OVIAPI_xInstanceId>(list, 1167, [&](OVIAPI_xInstanceId &id, void *data) {
      if (EvInstIdxCmp(&id, &oldId) != 0) return false;
      id = newId;
      if (data) ((OVIAPI_EventInstance *)data)->xEvInstId = newId;
      return true;
    });
}

void VRX_Event_Editor::UpdateEvInstIdInAllAttendList(const OVIAPI_xInstanceId &oldId,
                                                     const OVIAPI_xInstanceId &newId)
{
  HLIST list = nullptr;
  if (CheckFound(1170, MV_ListGet(mInstanceAttendances, &oldId, &list))) {
    Check(1180, MV_ListDeleteFrom(mInstanceAttendances, &oldId, nullptr));
    ERRCODE rc = MV_ListAddTo(mInstanceAttendances, &newId, &list);
    if (rc != MV_OK && list) MV_ListDestroy(&list);
    Check(1190, rc);
    UpdateInPlace<OVIAPI_xEvInstAttId>(list, 1200, [&](OVIAPI_xEvInstAttId &id, void *data) {
      id.xEvInstId = newId;
      ((OVIAPI_EventAttendance *)data)->xEvInstAttId = id;
      return true;
    });
  }
  struct { HLIST list; long label; bool records; } changes[] = {
      {mAddedAttendances, 1210, false}, {mDeletedAttendances, 1220, true}, {mModifiedAttendances, 1230, true}};
  for (auto &c : changes)
    UpdateInPlace<OVIAPI_xEvInstAttId>(c.list, c.label, [&](OVIAPI_xEvInstAttId &id, void *data) {
      if (EvInstIdxCmp(&id.xEvInstId, &oldId) != 0) return false;
      id.xEvInstId = newId;
      if (c.records && data) ((OVIAPI_EventAttendance *)data)->xEvInstAttId.xEvInstId = newId;
      return true;
    });
}

void VRX_Event_Editor::UpdateEvInstIdInAllTaskList(const OVIAPI_xInstanceId &oldId, const OVIAPI_xInstanceId &newId)
{
  WriteStep(605, [&] {
    HLIST arrays[] = {mInstanceTasks, mAddedTasks};
    for (HLIST array : arrays) {
      HLIST list = nullptr;
      if (!array || !CheckFound(1131, MV_ListGet(array, &oldId, &list))) continue;
      Check(1132, MV_ListDeleteFrom(array, &oldId, nullptr));
      Check(1133, MV_ListAddTo(array, &newId, &list));
    }
  });
}
