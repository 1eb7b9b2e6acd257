#include "VRX_UploadReplay.h"

#include <string.h>

#include "VRX_Except.h"
#include "VRX_LSTHooks.h"
#include "VRX_String.h"
#include "VRX_Upload.h"
#include "oviapi33.h"

namespace {
const char kModule[] = "VRX_DatabaseLST";

void DestroyList(HLIST &list)
{
  if (list) MV_ListDestroy(&list);
  list = nullptr;
}
}  // namespace

VRX_UploadApply::~VRX_UploadApply() = default;

void VRX_UploadReplay::LoadCounts()
{
  mEventQueueCount = mTaskQueueCount = mInstanceQueueCount = 0;
  ERRCODE rc = LST_QAPI_EventQueueSizeGet(mStore, &mEventQueueCount);
  if (rc) VRX_Except::ThrowServiceError(kModule, 6, rc);
  if ((rc = LST_QAPI_TaskQueueSizeGet(mStore, &mTaskQueueCount))) VRX_Except::ThrowServiceError(kModule, 7, rc);
  if ((rc = LST_QAPI_EvInstQueueSizeGet(mStore, &mInstanceQueueCount))) VRX_Except::ThrowServiceError(kModule, 8, rc);
}

bool VRX_UploadReplay::CheckQueued(VRX_LSTHooks &hooks)
{
  LoadCounts();
  if (AnyQueued()) return true;
  hooks.Warn((U16)21411);
  return false;
}

bool VRX_UploadReplay::QueueEventGet(LST_QAPI_EVENT &entry)
{
  bool haveFirst = false;
  LST_QAPI_EVENT first;
  for (U32 mode = 1;; mode = 2) {
    LST_QAPI_EVENT e;
    U8 end = 0;
    ERRCODE rc = LST_QAPI_EventEnum(mStore, 0, mode, &e, nullptr, &end);
    if (rc) {
      VRX_Except::UnexpectedServiceError(kModule, mode == 1 ? 210 : 211, rc);
      break;
    }
    if (end) break;
    if (!haveFirst) {
      first = e;
      haveFirst = true;
    }
    if (e.OpCode & LST_QOP_EVENT_DEL) {
      entry = e;
      return true;
    }
  }
  if (haveFirst) entry = first;
  return haveFirst;
}

bool VRX_UploadReplay::QueueEvInstGet(LST_QAPI_EVINST &entry, HLIST &attendances)
{
  DestroyList(attendances);
  // Best so far: 3 a deletion, 2 a time change, 1 any entry.
  int rank = 0;
  for (U32 mode = 1; rank < 3; mode = 2) {
    LST_QAPI_EVINST e;
    HLIST atts = nullptr;
    U8 end = 0;
    ERRCODE rc = LST_QAPI_EvInstEnum(mStore, 0, mode, &e, nullptr, &atts, &end);
    if (rc || end) {
      DestroyList(atts);
      if (rc) VRX_Except::UnexpectedServiceError(kModule, mode == 1 ? 212 : 213, rc);
      break;
    }
    const int r = (e.OpCode & LST_QOP_EVINST_DEL) ? 3 : (e.OpCode & LST_QOP_EVINST_TIME) ? 2 : 1;
    if (r > rank) {
      rank = r;
      entry = e;
      DestroyList(attendances);
      attendances = atts;
    } else {
      DestroyList(atts);
    }
  }
  return rank > 0;
}

bool VRX_UploadReplay::QueueTaskGet(LST_QAPI_TASK &entry)
{
  bool haveFirst = false;
  LST_QAPI_TASK first;
  for (U32 mode = 1;; mode = 2) {
    LST_QAPI_TASK e;
    U8 end = 0;
    ERRCODE rc = LST_QAPI_TaskEnum(mStore, 0, mode, &e, nullptr, &end);
    if (rc) {
      VRX_Except::UnexpectedServiceError(kModule, mode == 1 ? 215 : 216, rc);
      break;
    }
    if (end) break;
    if (!haveFirst) {
      first = e;
      haveFirst = true;
    }
    if (e.OpCode & LST_QOP_TASK_DEL) {
      entry = e;
      return true;
    }
  }
  if (haveFirst) entry = first;
  return haveFirst;
}

bool VRX_UploadReplay::UploadRecord(VRX_Upload &upload)
{
  upload.mRecordsToDo = mEventQueueCount + mInstanceQueueCount + mTaskQueueCount;
  upload.mRecordsDone = 0;
  upload.DisplayProgressDialog(kCancelQuestion);
  HLIST attendances = nullptr;
  struct Guard {
    HLIST &list;
    ~Guard() { DestroyList(list); }   // also when a failure that ends the connection passes
  } guard{attendances};
  bool whole = true;
  while (AnyQueued() && !upload.IsCancelled()) {
    VRX_UploadApply::EOutcome outcome = VRX_UploadApply::kApplied;
    bool found = false;
    ERRCODE rc = 0;
    long label = 0;
    U32 *counter = nullptr;
    if (mEventQueueCount) {
      upload.mStepText.Load(kCaptionMeetings);
      upload.mStep = 0;
      upload.InitBars();
      LST_QAPI_EVENT e;
      if ((found = QueueEventGet(e))) {
        outcome = mApply.ApplyEvent(e);
        if (outcome != VRX_UploadApply::kKept) rc = LST_QAPI_EventDeleteFrom(mStore, 0, &e), label = 250;
      }
      counter = &mEventQueueCount;
    } else if (mInstanceQueueCount) {
      upload.mStepText.Load(kCaptionMeetings);
      upload.mStep = 1;
      upload.InitBars();
      LST_QAPI_EVINST e;
      if ((found = QueueEvInstGet(e, attendances))) {
        outcome = mApply.ApplyEvInst(e, attendances);
        if (outcome != VRX_UploadApply::kKept) rc = LST_QAPI_EvInstDeleteFrom(mStore, 0, &e), label = 251;
      }
      counter = &mInstanceQueueCount;
    } else {
      upload.mStepText.Load(kCaptionTasks);
      upload.mStep = 2;
      upload.InitBars();
      LST_QAPI_TASK e;
      if ((found = QueueTaskGet(e))) {
        outcome = mApply.ApplyTask(e);
        if (outcome != VRX_UploadApply::kKept) rc = LST_QAPI_TaskDeleteFrom(mStore, 0, &e), label = 252;
      }
      counter = &mTaskQueueCount;
    }
    if (found && outcome == VRX_UploadApply::kKept) {
      whole = false;   // this entry and the later ones wait for the next upload
      break;
    }
    if (rc) {
      DestroyList(attendances);
      VRX_Except::ThrowServiceError(kModule, label, rc);
    }
    (*counter)--;
    upload.mRecordsDone++;
    upload.UpdateBars();
  }
  DestroyList(attendances);
  return whole && !upload.IsCancelled();
}
