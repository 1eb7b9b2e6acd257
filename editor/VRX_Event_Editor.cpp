/* VRX_Event_Editor: construction, loading, release, status, default
** records and lookups. */
#include "VRX_Event_Editor.h"

#include <string.h>

#include "VRX_Attachment.h"
#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_EditorCalls.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_EditorScopes.h"
#include "ovicmp.h"
#include "oviapi2.h"

namespace vrx_editor {
const char kModule[] = "VRX_Event_Editor";
}

using namespace vrx_editor;

namespace {

const U32 kInstanceNotInEvent = 78363;

/* Creates one list of the constructor; a failure is shown and remembered. */
void Create(HLIST *list, U32 idSize, U32 dataSize, U32 flags, IDCMPPROCPTR cmp, long label, bool &failed,
            bool always = false)
{
  if (failed && !always) return;
  ERRCODE rc = MV_ListCreate(list, idSize, dataSize, flags, cmp, nullptr);
  if (rc != MV_OK) {
    *list = nullptr;
    failed = true;
    VRX_Except::UnexpectedServiceError(kModule, (int)label, rc);
  }
}

IDCMPPROCPTR InstCmp() { return (IDCMPPROCPTR)&EvInstIdxCmp; }
IDCMPPROCPTR AttCmp() { return (IDCMPPROCPTR)&EvInstAttIdxCmp; }

}  // namespace

int VRX_Event_Editor::CompareTime(const void *a, const void *b, U32)
{
  U32 x = *(const U32 *)a, y = *(const U32 *)b;
  return x < y ? -1 : x > y ? 1 : 0;
}

int VRX_Event_Editor::CompareDate(const void *a, const void *b, U32)
{
  const MV_DATE *x = (const MV_DATE *)a, *y = (const MV_DATE *)b;
  S16 result = 0;
  MV_DateCompare(x, y, &result);
  return result;
}

VRX_Event_Editor::VRX_Event_Editor()
    : mDatabase(VRX_Database::sDB), mSharedData(mDatabase ? mDatabase->GetSharedData() : nullptr),
      mNothingWritten(1), mMode(eEventNew), mEventClass(0), mDetailsModified(0), mHadDetails(0),
      mAttachment(nullptr), mAttachmentModified(0), mAttachmentState(2), mSelectedInstances(nullptr),
      mInstances(nullptr), mAddedInstances(nullptr), mDeletedInstances(nullptr), mModifiedInstances(nullptr),
      mInstanceAttendances(nullptr), mAddedAttendances(nullptr), mDeletedAttendances(nullptr),
      mModifiedAttendances(nullptr), mInstanceTasks(nullptr), mAddedTasks(nullptr), mDeletedTasks(nullptr),
      mModifiedTasks(nullptr), mUnlinkedTasks(nullptr), mTimes(nullptr), mAttendeeCounts(nullptr),
      mDateListActive(0), mWorkingIsAttendee(0), mNextInstId(kFirstTemporaryId), mNextTaskId(kFirstTemporaryId),
      mEventCreated(0), mEventWritten(0), mPostProcessed(0)
{
  memset(&mWorkingId, 0, sizeof mWorkingId);
  mOwnerId = mViewWorkingId = mViewCalendarId = mWorkingId;
  memset(&mInstanceId, 0, sizeof mInstanceId);
  memset(&mLoadedEvent, 0, sizeof mLoadedEvent);
  memset(&mEvent, 0, sizeof mEvent);
  const U32 kInst = sizeof(OVIAPI_xInstanceId), kAtt = sizeof(OVIAPI_xEvInstAttId);
  const U32 kRec = sizeof(OVIAPI_EventInstance), kAttRec = sizeof(OVIAPI_EventAttendance);
  const U32 kUnique = MV_LIST_UNIQUE_SILENT;
  bool failed = false;
  Create(&mSelectedInstances, kInst, sizeof(U16), kUnique, InstCmp(), 370, failed);
  Create(&mAddedInstances, kInst, kRec, kUnique, InstCmp(), 380, failed);
  Create(&mDeletedInstances, kInst, kRec, kUnique, InstCmp(), 390, failed);
  Create(&mModifiedInstances, kInst, kRec, kUnique, InstCmp(), 400, failed);
  Create(&mInstanceAttendances, kInst, sizeof(HLIST), kUnique, InstCmp(), 410, failed);
  Create(&mAddedAttendances, kAtt, kAttRec, kUnique, AttCmp(), 420, failed);
  Create(&mDeletedAttendances, kAtt, kAttRec, kUnique, AttCmp(), 430, failed);
  Create(&mModifiedAttendances, kAtt, kAttRec, kUnique, AttCmp(), 440, failed);
  Create(&mInstanceTasks, kInst, sizeof(HLIST), kUnique, InstCmp(), 450, failed);
  Create(&mAddedTasks, kInst, sizeof(HLIST), kUnique, InstCmp(), 460, failed);
  Create(&mDeletedTasks, kInst, sizeof(HLIST), kUnique, InstCmp(), 470, failed);
  Create(&mModifiedTasks, kInst, sizeof(HLIST), kUnique, InstCmp(), 480, failed);
  Create(&mUnlinkedTasks, kInst, sizeof(HLIST), kUnique, InstCmp(), 490, failed);
  Create(&mTimes, sizeof(U32), kInst, MV_LIST_SORTED, (IDCMPPROCPTR)&CompareTime, 500, failed, true);
  Create(&mAttendeeCounts, sizeof(OVIAPI_xItemId), sizeof(U16), kUnique, nullptr, 505, failed, true);
}

VRX_Event_Editor::~VRX_Event_Editor()
{
  if (mNothingWritten == 0) VRX_GetEditorCalls().RefreshViews();
  try {
    FlushEventEditor();
  } catch (int) {
    // Shown by FlushEventEditor; a destructor passes nothing on.
  }
  delete mAttachment;
}

// ---- loading ----

int VRX_Event_Editor::InitEventEditor(OVIAPI_xInstanceId &instance, OVIAPI_xItemId owner,
                                      OVIAPI_xItemId viewWorking, OVIAPI_xItemId viewCalendar,
                                      EEventDialogMode mode, U16 eventClass, const VRX_String *title, U32 start,
                                      U32 duration, HLIST *attendees)
{
  VRX_EditorBusy busy;
  HLIST attendances = nullptr;
  VRX_AutoList guard(&attendances);
  try {
    mMode = mode;
    mEventClass = eventClass;
    mOwnerId = owner;
    mViewWorkingId = viewWorking;
    mViewCalendarId = viewCalendar;
    mWorkingId = VRX_GetEditorCalls().GetWorkingItem();
    if (mode == eEventModify || mode == eEventReply || mode == eEventView) {
      mInstanceId = instance;
      VRX_GetEditorCalls().LorR_EventGetById(instance.xEventId, &mEvent, &mInstances, &attendances);
      mEventClass = mEvent.ClassId;
      CreateListEventAttendArray(attendances);
      CreateListEventTaskRecArray(mInstances);
      ERRCODE rc = MV_ListGet(mInstances, &instance, nullptr);
      if (rc == MV_LIST_ENOT_FOUND) rc = kInstanceNotInEvent;
      Check(100, rc);
      mWorkingIsAttendee = CheckIfAttendeeIsPartOfAtLeastOneInstance(mWorkingId);
      if (mEvent.hCmtAccess != 0) {
        VRX_GetEditorCalls().LorR_EvInstCommentGet(mInstanceId, mDetails);
        StrServerToStrPlatform(mDetails);
        mHadDetails = 1;
      } else {
        mHadDetails = 0;
      }
    } else {
      Check(110, MV_ListCreate(&mInstances, sizeof(OVIAPI_xInstanceId), sizeof(OVIAPI_EventInstance),
                               MV_LIST_UNIQUE_SILENT, InstCmp(), nullptr));
      GetDefaultEvent(mEvent);
      OVIAPI_EventInstance record;
      GetDefaultEventInstance(record);
      if (title) {
        strncpy(record.Title, title->GetText(), sizeof record.Title - 1);
        record.Title[sizeof record.Title - 1] = 0;
      }
      if (start != 0) record.StartTime = LocalToUTC(start, 0);
      record.Duration = duration < 5 ? 60 : duration;
      OVIAPI_xInstanceId id = AddInstance(record);
      auto invite = [&](const OVIAPI_xItemId &item) {
        OVIAPI_xEvInstAttId att;
        memset(&att, 0, sizeof att);
        att.xEvInstId = id;
        att.xItemId = item;
        OVIAPI_EventAttendance rec;
        GetDefaultEventAttend(att, rec);
        AddAttendee(att, rec);
      };
      if (attendees && *attendees) {
        for (const OVIAPI_xItemId &item : Ids<OVIAPI_xItemId>(100, *attendees)) invite(item);
      } else {
        invite(mWorkingId);
      }
      if (ItemIdxCmp(&mViewWorkingId, &mViewCalendarId) != 0) invite(mWorkingId);
      mInstanceId = id;
    }
    mAttachment = GetNewAttachment();
    if (mAttachment) {
      if (mode == eEventModify || mode == eEventReply || mode == eEventView) mAttachment->AttachIdxSet(&instance, 0);
      mAttachmentState = mAttachment->IsActive() ? 1 : 2;
    }
    if (GetCountOfEventInstance() >= 2)
      mDateListActive = 1;
    else
      mDateListActive = (mode == eEventNew || mode == eEventModify) ? 1 : 0;
    CreateListTimes(mInstances);
    mLoadedEvent = mEvent;
    return 1;
  } catch (int thrown) {
    VRX_String module = VRX_Except::GetServiceModule(thrown);
    VRX_Except::UnexpectedServiceError(module.GetText(), (int)VRX_Except::GetServiceLabel(thrown),
                                       VRX_Except::GetServiceError(thrown));
    return 0;
  }
}

void VRX_Event_Editor::CreateListTimes(HLIST &instances)
{
  Wrap(110, [&] {
    if (!mTimes) return;
    Check(110, MV_ListDeleteAll(mTimes));
    for (auto &e : Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(110, instances))
      Check(110, MV_ListAddTo(mTimes, &e.second.StartTime, &e.first));
  });
}

void VRX_Event_Editor::FlushEventEditor()
{
  VRX_EditorBusy busy;
  Wrap(100, [&] {
    HLIST *plain[] = {&mSelectedInstances, &mInstances, &mAddedInstances, &mDeletedInstances, &mModifiedInstances};
    for (HLIST *list : plain)
      if (*list) Check(100, MV_ListDestroy(list));
    DestroyListEventAttendArray();
    HLIST *atts[] = {&mAddedAttendances, &mDeletedAttendances, &mModifiedAttendances};
    for (HLIST *list : atts)
      if (*list) Check(100, MV_ListDestroy(list));
    DestroyListEventTaskRecArray();
    DestroyListAddEventTaskArray();
    DestroyListDelEventTaskArray();
    DestroyListModEventTaskArray();
    DestroyListUnLEventTaskArray();
  });
}

// ---- status ----

int VRX_Event_Editor::GetAddStatus()
{
  int result = 0;
  Wrap(606, [&] {
    result = GetCountOfAddEventInstance() != 0 || GetCountOfAddEventAttend() != 0 || Count(606, mAddedTasks) != 0;
  });
  return result;
}

int VRX_Event_Editor::GetModStatus()
{
  int result = 0;
  Wrap(607, [&] {
    result = GetCountOfModEventInstance() != 0 || GetCountOfModEventAttend() != 0 ||
             Count(607, mModifiedTasks) != 0 || Count(607, mUnlinkedTasks) != 0 || mDetailsModified ||
             mAttachmentModified;
  });
  return result;
}

int VRX_Event_Editor::GetDelStatus()
{
  int result = 0;
  Wrap(608, [&] {
    result = GetCountOfDelEventInstance() != 0 || GetCountOfDelEventAttend() != 0 || Count(608, mDeletedTasks) != 0;
  });
  return result;
}

int VRX_Event_Editor::GetNeedMail()
{
  switch (mMode) {
  case eEventNew:
    return GetAddStatus();
  case eEventModify: {
    int result = GetAddStatus() || GetModStatus() || GetDelStatus();
    if (result && GetCountOfAddEventAttend() == 1) {
      OVIAPI_xEvInstAttId first;
      Check(1134, MV_ListGetFirst(mAddedAttendances, &first, nullptr));
      if (ItemIdxCmp(&first.xItemId, &mWorkingId) == 0) result = 0;
    }
    return result;
  }
  case eEventReply:
  case eEventView:
    return 0;
  }
  return 1;
}

// ---- default records ----

void VRX_Event_Editor::GetDefaultEvent(OVIAPI_Event &event)
{
  VRX_GetEditorCalls().EventSetNull(event);
  memset(&event.xEventId, 0, sizeof event.xEventId);
  event.xOwner = mWorkingId;
  event.xCreator = event.LastWriter = VRX_GetEditorCalls().GetSignedInItem();
  event.CreationTime = event.WritenTime = MV_GetCurrentHostLocalTime();
  event.ClassId = mEventClass;
  VRX_ENTRY_DEFAULT defaults;
  memset(&defaults, 0, sizeof defaults);
  if (mEventClass == 0) {
    VRX_DefaultEntryPrefs::GetEventDefaults(defaults);
    event.Security = defaults.SecurityFlags;
    event.ImportanceLevel = defaults.Importance;
  } else if (mEventClass == 4 || mEventClass == 3) {
    if (mEventClass == 4)
      VRX_DefaultEntryPrefs::GetDayEventDefaults(defaults);
    else
      VRX_DefaultEntryPrefs::GetDailyNoteDefaults(defaults);
    event.Security = defaults.SecurityFlags;
  }
}

void VRX_Event_Editor::GetDefaultEventInstance(OVIAPI_EventInstance &instance)
{
  memset(&instance, 0, sizeof instance);
  instance.StartTime = MV_GetCurrentHostUTCTime();
  instance.Duration = VRX_CalPrefs::GetDefaultDuration();
}

void VRX_Event_Editor::GetDefaultEventAttend(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &attendance)
{
  memset(&attendance, 0, sizeof attendance);
  if (mDeletedAttendances && MV_ListGet(mDeletedAttendances, &id, &attendance) == MV_OK) return;
  memset(&attendance, 0, sizeof attendance);
  if (ItemIdxCmp(&id.xItemId, &mWorkingId) != 0) return;
  attendance.xEvInstAttId = id;
  GetDefaultReminder(attendance.Reminder);
  attendance.Confirmed = attendance.Attending = attendance.TimeOk = 1;
}

void VRX_Event_Editor::GetDefaultReminder(OVIAPI_Reminder &reminder)
{
  memset(&reminder, 0, sizeof reminder);
  VRX_ENTRY_DEFAULT defaults;
  memset(&defaults, 0, sizeof defaults);
  if (mEventClass == 0)
    VRX_DefaultEntryPrefs::GetEventDefaults(defaults);
  else if (mEventClass == 4)
    VRX_DefaultEntryPrefs::GetDayEventDefaults(defaults);
  else if (mEventClass == 3)
    VRX_DefaultEntryPrefs::GetDailyNoteDefaults(defaults);
  else
    return;
  // The preferences keep the lead time in minutes already.
  reminder.ReminderType = defaults.ReminderType;
  reminder.ReminderLen = reminder.ReminderType == 0 ? 0 : defaults.ReminderLen;
}

// ---- lookups ----

void VRX_Event_Editor::GetEventInstanceFromListEventInstance(const OVIAPI_xInstanceId &id, OVIAPI_EventInstance &out)
{
  Wrap(200, [&] { Check(200, MV_ListGet(mInstances, &id, &out)); });
}

void VRX_Event_Editor::GetEventAttendFromEventInstance(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &out)
{
  Wrap(210, [&] {
    HLIST list = nullptr;
    Check(210, MV_ListGet(mInstanceAttendances, &id.xEvInstId, &list));
    Check(210, MV_ListGet(list, &id, &out));
  });
}

void VRX_Event_Editor::GetListEventAttendFromEventInstance(const OVIAPI_xInstanceId &id, HLIST *out)
{
  *out = nullptr;
  Wrap(220, [&] {
    if (!CheckFound(220, MV_ListGet(mInstanceAttendances, &id, out))) *out = nullptr;
  });
}

void VRX_Event_Editor::GetListEventTaskRecFromEventInstance(const OVIAPI_xInstanceId &id, HLIST *out)
{
  *out = nullptr;
  Wrap(230, [&] {
    if (!CheckFound(230, MV_ListGet(mInstanceTasks, &id, out))) *out = nullptr;
  });
}

namespace {

/* Adds the attendee items of one instance's list to out, each once. */
void AddItemsOf(HLIST attendances, HLIST out, long label)
{
  for (const OVIAPI_xEvInstAttId &att : Ids<OVIAPI_xEvInstAttId>(label, attendances)) {
    U32 present = 0;
    Check(label, MV_ListMember(out, &att.xItemId, nullptr, &present));
    if (present == 0) Check(label, MV_ListAddTo(out, &att.xItemId, nullptr));
  }
}

}  // namespace

void VRX_Event_Editor::GetListxItemIdFromEventInstance(const OVIAPI_xInstanceId &id, HLIST *out)
{
  if (!out || !*out) return;
  Wrap(240, [&] {
    Check(240, MV_ListDeleteAll(*out));
    HLIST list = nullptr;
    GetListEventAttendFromEventInstance(id, &list);
    if (list) AddItemsOf(list, *out, 240);
  });
}

void VRX_Event_Editor::GetListxItemIdFromAllEventInstance(HLIST *out)
{
  if (!out || !*out) return;
  Wrap(250, [&] {
    Check(250, MV_ListDeleteAll(*out));
    for (auto &e : Elements<OVIAPI_xInstanceId, HLIST>(250, mInstanceAttendances)) AddItemsOf(e.second, *out, 250);
  });
}

void VRX_Event_Editor::GetListxItemIdFromAllEventInstanceExceptMe(HLIST *out)
{
  if (!out || !*out) return;
  Wrap(251, [&] {
    GetListxItemIdFromAllEventInstance(out);
    OVIAPI_xItemId me = VRX_GetEditorCalls().GetSignedInItem();
    CheckFound(251, MV_ListDeleteFrom(*out, &me, nullptr));
  });
}

void VRX_Event_Editor::GetListxItemIdFromCurSelEventInstance(HLIST *out)
{
  if (!out || !*out) return;
  Wrap(260, [&] {
    Check(260, MV_ListDeleteAll(*out));
    if (GetCountOfCurSelectEventInstance() == 0) return;
    for (const OVIAPI_xInstanceId &id : Ids<OVIAPI_xInstanceId>(260, mSelectedInstances)) {
      HLIST list = nullptr;
      GetListEventAttendFromEventInstance(id, &list);
      if (list) AddItemsOf(list, *out, 260);
    }
  });
}

U32 VRX_Event_Editor::GetNextUnuseInstId() { return mNextInstId++; }
U32 VRX_Event_Editor::GetNextUnuseTaskId() { return mNextTaskId++; }

U32 VRX_Event_Editor::ModeWord() { return VRX_GetEditorCalls().ServerVersionIsAtLeast253() ? 0x80000000u : 0u; }
