#include "VRX_IntrayEvent.h"

#include "VRX_CalPrefs.h"
#include "VRX_DataView.h"
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Event_Editor_Mgr.h"
#include "VRX_Except.h"
#include "VRX_FolderListBox.h"
#include "VRX_GenPrefs.h"
#include "VRX_IntrayListBox.h"
#include "VRX_MailHold.h"
#include "VRX_MultiDeleteDialog.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"

namespace {
const char kEventModule[] = "VRX_IntrayEvent";
const char kSeriesModule[] = "VRX_IntrayRepetitiveEvent";
const U16 kTentative = 20130;
const ERRCODE kNoEvent = 78362;   // 0x1321a

bool IsHoliday(U16 c) { return c == 1 || c == 2; }

struct ListHolder {
  HLIST list = nullptr;
  ~ListHolder()
  {
    if (list) MV_ListDestroy(&list);
  }
};

const OVIAPI_EventAttendance &AttOf(VRX_Event *e)
{
  const OVIAPI_EventAttendance *a;
  e->GetPtr(a);
  return *a;
}
const OVIAPI_EventInstance &InstOf(VRX_Event *e)
{
  const OVIAPI_EventInstance *i;
  e->GetPtr(i);
  return *i;
}
const OVIAPI_Event &EventOf(VRX_Event *e)
{
  const OVIAPI_Event *v;
  e->GetPtr(v);
  return *v;
}
}  // namespace

// ---- ordering ----

int VRX_IntrayCoreEventSortFct(const void *a, const void *b, U32)
{
  const VRX_IntrayCoreEvent *x = *static_cast<VRX_IntrayCoreEvent *const *>(a);
  const VRX_IntrayCoreEvent *y = *static_cast<VRX_IntrayCoreEvent *const *>(b);
  const U32 s = x->GetEvent()->GetStartTime(), t = y->GetEvent()->GetStartTime();
  return s < t ? -1 : s > t ? 1 : 0;
}

int VRX_IntrayAttendeeSortFct(const void *a, const void *b, U32)
{
  const VRX_IntrayAttendee *x = *static_cast<VRX_IntrayAttendee *const *>(a);
  const VRX_IntrayAttendee *y = *static_cast<VRX_IntrayAttendee *const *>(b);
  auto order = [](const OVIAPI_EventAttendance &att) { return !att.Confirmed ? 4 : att.Attending ? 0 : 2; };
  const OVIAPI_EventAttendance &p = AttOf(x->GetEvent()), &q = AttOf(y->GetEvent());
  const int d = order(p) - order(q);
  if (d != 0) return d;
  VRX_String n1, n2;
  VRX_GenPrefs::FormatItemName(p.xEvInstAttId.xItemId, x->GetDatabase(), n1);
  VRX_GenPrefs::FormatItemName(q.xEvInstAttId.xItemId, y->GetDatabase(), n2);
  return VRX_String::Cmp(n1.GetText(), n1.GetSize(), n2.GetText(), n2.GetSize());
}

// ---- VRX_IntrayCoreEvent ----

VRX_IntrayCoreEvent::VRX_IntrayCoreEvent(VRX_Database &database, VRX_IntrayEntries &entries, VRX_Event *event,
                                         FOLDER_TYPE type, VRX_FolderSortFct sort, int refKind)
    : VRX_IntrayFolder(database, entries.GetDataView(), entries.GetListBox(), entries.GetIntrayListBox(), type, sort),
      mEntries(entries), mEvent(event), mRefKind(refKind)
{
  mEvent->AddReferences(mRefKind);
}

VRX_IntrayCoreEvent::~VRX_IntrayCoreEvent()
{
  if (mEvent) mEvent->DeleteReferences(mRefKind);
}

void VRX_IntrayCoreEvent::SetEvent(VRX_Event *event)
{
  if (event == mEvent) return;
  event->AddReferences(mRefKind);
  if (mEvent) mEvent->DeleteReferences(mRefKind);
  mEvent = event;
}

U16 VRX_IntrayCoreEvent::GetEventClass() const { return EventOf(mEvent).ClassId; }

int VRX_IntrayCoreEvent::GetPermission()
{
  VRX_IntrayUser &user = mEntries.GetUser();
  FocusScope focus(&user);
  return mEvent->GetPermissions(*mSharedData, user.GetxItemId(), user.GetxItemId(), user.GetHolidayRight());
}

// ---- VRX_IntrayEvent ----

int VRX_IntrayEvent::sHandleSelect = 1;
int VRX_IntrayEvent::sHandleDeselect = 1;

VRX_IntrayEvent::VRX_IntrayEvent(VRX_Database &database, VRX_IntrayEntries &entries, VRX_Event *event)
    : VRX_IntrayCoreEvent(database, entries, event, IsHoliday(EventOf(event).ClassId) ? FOLDER_TYPE_LEAF : FOLDER_TYPE_NODE,
                          VRX_IntrayAttendeeSortFct, kRefIntrayEvent),
      mInstanceOfSeries(0), mSeries(nullptr)
{
  DoRefreshText();
}

VRX_IntrayEvent::VRX_IntrayEvent(VRX_Database &database, VRX_IntrayRepetitiveEvent &series, VRX_Event *event)
    : VRX_IntrayCoreEvent(database, series.GetEntries(), event,
                          IsHoliday(EventOf(event).ClassId) ? FOLDER_TYPE_LEAF : FOLDER_TYPE_NODE,
                          VRX_IntrayAttendeeSortFct, kRefIntrayEvent),
      mInstanceOfSeries(1), mSeries(&series)
{
  DoRefreshText();
}

void VRX_IntrayEvent::StopProcessingCommand(FOLDER_COMMAND c)
{
  if (c == FOLDER_CMD_SELECT) sHandleSelect = 0;
  if (c == FOLDER_CMD_DESELECT) sHandleDeselect = 0;
}

void VRX_IntrayEvent::ResumeProcessingCommand(FOLDER_COMMAND c)
{
  if (c == FOLDER_CMD_SELECT) sHandleSelect = 1;
  if (c == FOLDER_CMD_DESELECT) sHandleDeselect = 1;
}

int VRX_IntrayEvent::GetFolderId()
{
  switch (GetEventClass()) {
    case 0: return 5;
    case 1: case 2: return 2;
    case 3: return 4;
    case 4: return 3;
    default: return 5;
  }
}

int VRX_IntrayEvent::CanProcessCommand(FOLDER_COMMAND command)
{
  const bool holiday = IsHoliday(GetEventClass());
  switch (command) {
    case FOLDER_CMD_EDIT: return !holiday && GetPermission() >= 4;
    case FOLDER_CMD_VIEW: return GetPermission() >= 2;
    case FOLDER_CMD_DELETE: return !holiday && GetPermission() >= 4;
    case FOLDER_CMD_FIND_ENTRY: return 1;
    case FOLDER_CMD_DUPLICATE: return !holiday;
    case FOLDER_CMD_SELECT: return sHandleSelect;
    case FOLDER_CMD_DESELECT: return sHandleDeselect;
    case FOLDER_CMD_ACCEPT: case FOLDER_CMD_DECLINE: case FOLDER_CMD_UNANSWERED: return GetPermission() >= 3;
    default: return 0;
  }
}

void VRX_IntrayEvent::DoProcessCommand(FOLDER_COMMAND command)
{
  OVIAPI_xItemId user = GetIntrayUserID();
  const bool reply = command == FOLDER_CMD_ACCEPT || command == FOLDER_CMD_DECLINE || command == FOLDER_CMD_UNANSWERED;
  FocusScope focus(reply ? &mEntries.GetUser() : nullptr);
  ActingScope acting(reply ? &mEntries.GetUser() : nullptr);
  switch (command) {
    case FOLDER_CMD_EDIT: case FOLDER_CMD_VIEW: EditView(); break;
    case FOLDER_CMD_DELETE: Delete(); break;
    case FOLDER_CMD_FIND_ENTRY: FindEntry(); break;
    case FOLDER_CMD_DUPLICATE: mIntrayList.Duplicate(); break;
    case FOLDER_CMD_SELECT: DoSelect(); break;
    case FOLDER_CMD_DESELECT: DoDeselect(); break;
    case FOLDER_CMD_ACCEPT: mEvent->SetReplyTo(1, 1, 1, &user); break;
    case FOLDER_CMD_DECLINE: mEvent->SetReplyTo(1, 0, 1, &user); break;
    case FOLDER_CMD_UNANSWERED: mEvent->SetReplyTo(0, 0, 1, &user); break;
    default: break;
  }
}

void VRX_IntrayEvent::DoExpand()
{
  mEntries.GetUser().FocusOnView();
  OVIAPI_xInstanceId id;
  mEvent->Get(&id);
  ListHolder all;
  ERRCODE rc = mSharedData->DownloadAttendees(&id, &all.list);
  if (rc != 0) VRX_Except::ThrowServiceError(kEventModule, 100, rc);
  OVIAPI_xEvInstAttId key;
  VRX_Event *att = nullptr;
  for (rc = all.list ? MV_ListGetFirst(all.list, &key, &att) : MV_LIST_EEND; rc == 0;
       rc = MV_ListGetNext(all.list, &key, &att))
    AddAttendee(att);
  if (rc != MV_LIST_EEND) VRX_Except::ThrowServiceError(kEventModule, 200, rc);
  rc = mSharedData->RefreshViews(&mDataView, 1);
  if (rc != 0) VRX_Except::ThrowServiceError(kEventModule, 250, rc);
}

void VRX_IntrayEvent::AddAttendee(VRX_Event *attendance) { AddChild(new VRX_IntrayAttendee(mDatabase, *this, attendance)); }

void VRX_IntrayEvent::DoRefreshText()
{
  const OVIAPI_Event &e = EventOf(mEvent);
  const OVIAPI_EventInstance &in = InstOf(mEvent);
  const OVIAPI_EventAttendance &a = AttOf(mEvent);
  EmptyText();
  try {
    FirstIndent();
    switch (e.ClassId) {
      case 0: AppendIcon(CFT_MEETING); break;
      case 4: AppendIcon(CFT_DAY_EVENT); break;
      case 3: AppendIcon(CFT_DAILY_NOTE); break;
      case 1: case 2: AppendIcon(CFT_HOLIDAY); break;
      default: VRX_Except::UnexpectedError(kEventModule, 100); break;
    }
    if (a.Reminder.ReminderType) AppendIcon(CFT_REMINDER);
    if (!mInstanceOfSeries) {
      if (e.hCmtAccess) AppendIcon(CFT_DETAILS);
      if (e.AttachedFile.hFileAccess) AppendIcon(CFT_ATTACHMENT);
    }
    AppendString(" ", 0, 0);
    if (in.AppFlags1 & 1) {
      AppendResourceString(kTentative, 0, 0);
      AppendString(" ", 0, 0);
    }
    AppendString(in.Title[0] ? in.Title : e.EventTitle, 0, CFT_TRIM_END);
    AppendString(" ", 0, 0);
  } catch (int) {
    VRX_Except::ThrowServiceError(kEventModule, 500, VRX_Except::sLastServiceError);
  }
  try {
    NextIndent();
    if (!IsHoliday(e.ClassId)) {
      AppendUserName(e.xOwner, 0, CFT_TRIM_END);
      AppendString(" ", 0, 0);
    }
  } catch (int) {
    VRX_Except::ThrowServiceError(kEventModule, 600, VRX_Except::sLastServiceError);
  }
  try {
    NextIndent();
    AppendDate(in.StartTime, 0, CFT_TRIM_END);
    if (e.ClassId == 0) {
      AppendString(" ", 0, 0);
      AppendTimeRange(in.StartTime, in.StartTime + in.Duration, 0, CFT_TRIM_END);
    }
  } catch (int) {
    VRX_Except::ThrowServiceError(kEventModule, 700, VRX_Except::sLastServiceError);
  }
  FirstIndent();
}

int VRX_IntrayEvent::DoRefreshEvent(VRX_Event *event, U32 mod, int &remove)
{
  remove = 0;
  OVIAPI_xInstanceId mine, theirs;
  mEvent->Get(&mine);
  event->Get(&theirs);
  if (EvInstIdxCmp(&mine, &theirs) != 0) return 0;
  const OVIAPI_xItemId &user = GetIntrayUserID();
  const bool usersAttendance = event->IsAttendee(&user) != 0;
  VRX_IntrayEntries &folder = mEntries;
  if (mod & (kModEventDeleted | kModInstanceDeleted)) {
    remove = 1;
  } else if (usersAttendance && !folder.ShouldBeAnImmediateDescendant(event)) {
    remove = 1;
  } else if (event == mEvent && (mod & kModAttendanceDeleted) && folder.IsSentOut()) {
    OVIAPI_xItemId owner = user;
    VRX_Event *fresh = nullptr;
    if (mSharedData->DownloadOwnedAttendee(&theirs, &owner, &fresh) == 0 && fresh) {
      SetEvent(fresh);
      RefreshText();
    } else {
      remove = 1;
      VRX_Except::UnexpectedError(kEventModule, 750);
    }
  } else if ((mod & kModAdded) && usersAttendance) {
    SetEvent(event);
    RefreshText();
  } else if (mod & (kModInstanceTitle | kModTime | kModComment | kModAttachment | kModReminder | kModFlagByte)) {
    RefreshText();
  }
  const OVIAPI_EventAttendance &a = AttOf(event);
  if (!remove && mExpanded && (a.xEvInstAttId.xItemId.ItemId || a.xEvInstAttId.xItemId.NodeId)) {
    if (!RefreshChildren(event, mod) && !(mod & kModAttendanceDeleted)) AddAttendee(event);
  }
  if (!remove && folder.IsSentOut() && mChildCount == 1 && mFirstChild) {
    VRX_Event *only = static_cast<VRX_IntrayAttendee *>(mFirstChild)->GetEvent();
    if (only->IsAttendee(&user)) remove = 1;
  }
  return 1;
}

VRX_Folder *VRX_IntrayEvent::CreateCopy()
{
  VRX_IntrayEvent *copy = mSeries ? new VRX_IntrayEvent(mDatabase, *mSeries, mEvent)
                                  : new VRX_IntrayEvent(mDatabase, mEntries, mEvent);
  static_cast<VRX_Folder &>(*copy) = *this;
  return copy;
}

void VRX_IntrayEvent::EditView()
{
  VRX_IntrayUser &user = mEntries.GetUser();
  FocusScope focus(&user);
  int perm = GetPermission();
  if (perm < 2) return;
  if (IsHoliday(GetEventClass()) && perm == 4) perm = 3;
  VRX_Event_Editor_Mgr *editors = VRX_Event_Editor_Mgr::s_Event_Editor_Mgr;
  if (!editors) return;
  OVIAPI_xInstanceId id;
  mEvent->Get(&id);
  editors->Display(&mDatabase, id, EventOf(mEvent).xOwner, user.GetxItemId(), user.GetxItemId(),
                   (VRD_EVENTPERMS)perm, nullptr, 0, 0, 0, nullptr);
}

void VRX_IntrayEvent::FindEntry() { mEntries.GetUser().FindEntry(mEvent); }

void VRX_IntrayEvent::Delete()
{
  VRX_IntrayUser &user = mEntries.GetUser();
  OVIAPI_xInstanceId id;
  mEvent->Get(&id);
  VRX_XEvInstSet chosen;
  {
    FocusScope focus(&user);
    unsigned short view = 0, modify = 0;
    mEvent->GetAccessRights(*mSharedData, &view, &modify);
    if (modify != 1) return;
    if (!user.AreYouSureYouWantToDeleteMsg(id, &chosen)) return;
  }
  const OVIAPI_EventInstance &in = InstOf(mEvent);
  const OVIAPI_Event &e = EventOf(mEvent);
  const bool others = in.AttendeesCount >= 2 || (in.AttendeesCount == 1 && !mEvent->IsAttendee(&e.xOwner));
  VRX_MailHold hold(mDatabase);   // posted only once the delete has succeeded
  if (mDatabase.mMailEnabled && VRX_CalPrefs::Get()->MailOnDelete && others)
    user.MailAttendees(1, e.ClassId, chosen);
  {
    FocusScope focus(&user);
    ActingScope acting(&user);
    VRX_MultiDeleteDialog::DeleteInstSet(mDatabase, chosen);
  }
  hold.Release();
}

void VRX_IntrayEvent::DoSelect()
{
  DeselectAllOtherIntrayEntryFolders();
  DeselectAllAttendees();
  if (!mSeries) return;
  if (mListBox.FolderIsSelected(mSeries)) return;
  for (VRX_Folder *c = mSeries->GetFirstChild(); c; c = c->GetNextSibling())
    if (c != this && !mListBox.FolderIsSelected(c)) return;
  mListBox.SelectTheFolder(1, mSeries, 0);
}

void VRX_IntrayEvent::DoDeselect()
{
  if (!mSeries || !mListBox.FolderIsSelected(mSeries)) return;
  VRX_IntrayRepetitiveEvent::StopProcessingCommand(FOLDER_CMD_DESELECT);
  mListBox.SelectTheFolder(0, mSeries, 0);
  VRX_IntrayRepetitiveEvent::ResumeProcessingCommand(FOLDER_CMD_DESELECT);
}

// ---- VRX_IntrayRepetitiveEvent ----

int VRX_IntrayRepetitiveEvent::sHandleSelect = 1;
int VRX_IntrayRepetitiveEvent::sHandleDeselect = 1;

VRX_IntrayRepetitiveEvent::VRX_IntrayRepetitiveEvent(VRX_Database &database, VRX_IntrayEntries &entries,
                                                     VRX_Event *event)
    : VRX_IntrayCoreEvent(database, entries, event, FOLDER_TYPE_NODE, VRX_IntrayCoreEventSortFct,
                          kRefIntrayRepeating)
{
  DoRefreshText();
}

void VRX_IntrayRepetitiveEvent::StopProcessingCommand(FOLDER_COMMAND c)
{
  if (c == FOLDER_CMD_SELECT) sHandleSelect = 0;
  if (c == FOLDER_CMD_DESELECT) sHandleDeselect = 0;
}

void VRX_IntrayRepetitiveEvent::ResumeProcessingCommand(FOLDER_COMMAND c)
{
  if (c == FOLDER_CMD_SELECT) sHandleSelect = 1;
  if (c == FOLDER_CMD_DESELECT) sHandleDeselect = 1;
}

int VRX_IntrayRepetitiveEvent::CanProcessCommand(FOLDER_COMMAND command)
{
  switch (command) {
    case FOLDER_CMD_DELETE: {
      FocusScope focus(&mEntries.GetUser());
      unsigned short view = 0, modify = 0;
      mEvent->GetAccessRights(*mSharedData, &view, &modify);
      return modify == 1;
    }
    case FOLDER_CMD_SELECT: return sHandleSelect;
    case FOLDER_CMD_DESELECT: return sHandleDeselect;
    case FOLDER_CMD_ACCEPT: case FOLDER_CMD_DECLINE: case FOLDER_CMD_UNANSWERED:
      for (VRX_Folder *c = mFirstChild; c; c = c->GetNextSibling())
        if (!c->CanProcessCommand(command)) return 0;
      return 1;
    default: return 0;
  }
}

ERRCODE VRX_IntrayRepetitiveEvent::DownloadInstances(HLIST *list)
{
  OVIAPI_xEvendId event;
  mEvent->Get(&event);
  OVIAPI_xItemId user = GetIntrayUserID();
  return mEntries.IsSentOut() ? mSharedData->DownloadOwnedInstances(&event, &user, list)
                              : mSharedData->DownloadInstances(&event, &user, list);
}

U32 VRX_IntrayRepetitiveEvent::DoExpand(EXPAND_MODE mode, VRX_Event **representative)
{
  if (representative) *representative = nullptr;
  mEntries.GetUser().FocusOnView();
  ListHolder all;
  ERRCODE rc = DownloadInstances(&all.list);
  if (rc != 0 && rc != kNoEvent) VRX_Except::ThrowServiceError(kSeriesModule, 150, rc);
  U32 count = 0;
  if (rc == 0) {
    OVIAPI_xEvInstAttId key;
    VRX_Event *ev = nullptr;
    for (rc = all.list ? MV_ListGetFirst(all.list, &key, &ev) : MV_LIST_EEND; rc == 0;
         rc = MV_ListGetNext(all.list, &key, &ev)) {
      if (!mEntries.ShouldBeAnImmediateDescendant(ev)) continue;
      count++;
      if (mode == kAddChildren) AddEvent(ev);
      if (representative) *representative = ev;
    }
  }
  if (rc == kNoEvent && mode == kCountOnly) return 0;
  if (rc != MV_LIST_EEND) VRX_Except::ThrowServiceError(kSeriesModule, 200, rc);
  return count;
}

void VRX_IntrayRepetitiveEvent::DoExpand()
{
  DoExpand(kAddChildren, nullptr);
  const ERRCODE rc = mSharedData->RefreshViews(&mDataView, 1);
  if (rc != 0) VRX_Except::ThrowServiceError(kSeriesModule, 100, rc);
}

void VRX_IntrayRepetitiveEvent::DoPostExpand()
{
  if (!mListBox.FolderIsSelected(this)) return;
  for (VRX_Folder *c = mFirstChild; c; c = c->GetNextSibling()) mListBox.SelectTheFolder(1, c, 0);
}

void VRX_IntrayRepetitiveEvent::AddEvent(VRX_Event *event) { AddChild(new VRX_IntrayEvent(mDatabase, *this, event)); }

void VRX_IntrayRepetitiveEvent::GetChildEventList(HLIST &list)
{
  ERRCODE rc = DownloadInstances(&list);
  if (rc != 0 && rc != kNoEvent) VRX_Except::ThrowServiceError(kSeriesModule, 150, rc);
  if (rc == kNoEvent || !list) VRX_Except::ThrowServiceError(kSeriesModule, 200, kNoEvent);
  OVIAPI_xEvInstAttId key;
  VRX_Event *ev = nullptr;
  for (rc = MV_ListGetFirst(list, &key, &ev); rc == 0;) {
    if (!mEntries.ShouldBeAnImmediateDescendant(ev)) {
      MV_ListDeleteCurrent(list);
      rc = MV_ListGetFirst(list, &key, &ev);
      // Restart after a deletion: the kept ones are referenced below.
      continue;
    }
    rc = MV_ListGetNext(list, &key, &ev);
  }
  if (rc != MV_LIST_EEND) VRX_Except::ThrowServiceError(kSeriesModule, 200, rc);
  for (rc = MV_ListGetFirst(list, &key, &ev); rc == 0; rc = MV_ListGetNext(list, &key, &ev))
    ev->AddReferences(kRefIntrayRepeating);
}

void VRX_IntrayRepetitiveEvent::DoProcessCommand(FOLDER_COMMAND command)
{
  switch (command) {
    case FOLDER_CMD_SELECT: DoSelect(); return;
    case FOLDER_CMD_DESELECT: DoDeselect(); return;
    case FOLDER_CMD_ACCEPT: case FOLDER_CMD_DECLINE: case FOLDER_CMD_UNANSWERED: break;
    default: return;
  }
  const int confirmed = command == FOLDER_CMD_UNANSWERED ? 0 : 1;
  const int attending = command == FOLDER_CMD_ACCEPT ? 1 : 0;
  FocusScope focus(&mEntries.GetUser());
  ActingScope acting(&mEntries.GetUser());
  OVIAPI_xEvendId event;
  mEvent->Get(&event);
  OVIAPI_xItemId attendee = AttOf(mEvent).xEvInstAttId.xItemId;
  ListHolder all;
  ERRCODE rc = mSharedData->DownloadInstances(&event, &attendee, &all.list);
  if (rc != 0) return;
  OVIAPI_xEvInstAttId key;
  VRX_Event *ev = nullptr;
  for (rc = all.list ? MV_ListGetFirst(all.list, &key, &ev) : MV_LIST_EEND; rc == 0;
       rc = MV_ListGetNext(all.list, &key, &ev))
    ev->SetReplyTo(confirmed, attending, 0, &attendee);
  if (rc == MV_LIST_EEND) mSharedData->RefreshViews(nullptr, 1);
}

void VRX_IntrayRepetitiveEvent::DoRefreshText()
{
  const OVIAPI_Event &e = EventOf(mEvent);
  const OVIAPI_EventInstance &in = InstOf(mEvent);
  EmptyText();
  try {
    FirstIndent();
    switch (e.ClassId) {
      case 4: AppendIcon(CFT_REPEAT_DAY_EVENT); break;
      case 3: AppendIcon(CFT_REPEAT_DAILY_NOTE); break;
      case 1: case 2: AppendIcon(CFT_REPEAT_ENTRY); AppendIcon(CFT_HOLIDAY); break;
      default: AppendIcon(CFT_REPEAT_ENTRY); break;
    }
    if (e.hCmtAccess) AppendIcon(CFT_DETAILS);
    if (e.AttachedFile.hFileAccess) AppendIcon(CFT_ATTACHMENT);
    AppendString(" ", 0, 0);
    AppendString(in.Title[0] ? in.Title : e.EventTitle, 0, CFT_TRIM_END);
    AppendString(" ", 0, 0);
  } catch (int) {
    VRX_Except::ThrowServiceError(kSeriesModule, 500, VRX_Except::sLastServiceError);
  }
  try {
    NextIndent();
    AppendUserName(e.xOwner, 0, CFT_TRIM_END);
  } catch (int) {
    VRX_Except::ThrowServiceError(kSeriesModule, 600, VRX_Except::sLastServiceError);
  }
  FirstIndent();
}

int VRX_IntrayRepetitiveEvent::DoRefreshEvent(VRX_Event *event, U32 mod, int &remove)
{
  remove = 0;
  OVIAPI_xEvendId mine, theirs;
  mEvent->Get(&mine);
  event->Get(&theirs);
  if (EventIdxCmp(&mine, &theirs) != 0) return 0;
  if (mod & kModEventDeleted) {
    remove = 1;
    return 1;
  }
  if (mod & (kModInstanceTitle | kModComment | kModAttachment)) RefreshText();
  if (event == mEvent && (mod & (kModInstanceDeleted | kModAttendanceDeleted))) {
    VRX_Event *next = nullptr;
    const U32 n = DoExpand(kCountOnly, &next);
    if (n == 0)
      remove = 1;
    else if (!next)
      VRX_Except::UnexpectedError(kSeriesModule, 750);
    else
      SetEvent(next);
    return 1;
  }
  if (!mExpanded) {
    if ((mod & (kModEventDeleted | kModInstanceDeleted | kModAttendance)) && DoExpand(kCountOnly, nullptr) == 0)
      remove = 1;
    return 1;
  }
  if (!RefreshChildren(event, mod) && !(mod & kModDeleted) && mEntries.ShouldBeAnImmediateDescendant(event)) {
    AddEvent(event);
    return 1;
  }
  if (mChildCount == 0) remove = 1;
  return 1;
}

VRX_Folder *VRX_IntrayRepetitiveEvent::CreateCopy()
{
  VRX_IntrayRepetitiveEvent *copy = new VRX_IntrayRepetitiveEvent(mDatabase, mEntries, mEvent);
  static_cast<VRX_Folder &>(*copy) = *this;
  return copy;
}

void VRX_IntrayRepetitiveEvent::DoSelect()
{
  DeselectAllOtherIntrayEntryFolders();
  DeselectAllAttendees();
  VRX_IntrayEvent::StopProcessingCommand(FOLDER_CMD_SELECT);
  for (VRX_Folder *c = mFirstChild; c; c = c->GetNextSibling()) mListBox.SelectTheFolder(1, c, 0);
  VRX_IntrayEvent::ResumeProcessingCommand(FOLDER_CMD_SELECT);
}

void VRX_IntrayRepetitiveEvent::DoDeselect()
{
  VRX_IntrayEvent::StopProcessingCommand(FOLDER_CMD_DESELECT);
  for (VRX_Folder *c = mFirstChild; c; c = c->GetNextSibling()) mListBox.SelectTheFolder(0, c, 0);
  VRX_IntrayEvent::ResumeProcessingCommand(FOLDER_CMD_DESELECT);
}

// ---- VRX_IntrayAttendee ----

VRX_IntrayAttendee::VRX_IntrayAttendee(VRX_Database &database, VRX_IntrayEvent &event, VRX_Event *attendance)
    : VRX_IntrayFolder(database, event.GetDataView(), event.GetListBox(), event.GetIntrayListBox(), FOLDER_TYPE_LEAF,
                       nullptr),
      mEventNode(event), mAttendance(attendance)
{
  mAttendance->AddReferences(kRefIntrayAttendee);
  DoRefreshText();
}

VRX_IntrayAttendee::~VRX_IntrayAttendee() { mAttendance->DeleteReferences(kRefIntrayAttendee); }

int VRX_IntrayAttendee::CanProcessCommand(FOLDER_COMMAND command)
{
  switch (command) {
    case FOLDER_CMD_OPEN_ATTENDANCE: {
      const OVIAPI_xItemId &user = mEventNode.GetIntrayUserID();
      return mAttendance->IsAttendee(&user) != 0;
    }
    case FOLDER_CMD_SELECT: return 1;
    case FOLDER_CMD_ACCEPT: case FOLDER_CMD_DECLINE: case FOLDER_CMD_UNANSWERED:
      return mEventNode.CanProcessCommand(command);
    default: return 0;
  }
}

void VRX_IntrayAttendee::ProcessCommand(FOLDER_COMMAND command)
{
  if (command == FOLDER_CMD_ACCEPT || command == FOLDER_CMD_DECLINE || command == FOLDER_CMD_UNANSWERED) {
    mEventNode.ProcessCommand(command);
    return;
  }
  VRX_Folder::ProcessCommand(command);
}

void VRX_IntrayAttendee::DoProcessCommand(FOLDER_COMMAND command)
{
  if (command == FOLDER_CMD_OPEN_ATTENDANCE) mEventNode.EditView();
}

void VRX_IntrayAttendee::DoRefreshText()
{
  const OVIAPI_EventAttendance &a = AttOf(mAttendance);
  EmptyText();
  AppendIcon(!a.Confirmed ? CFT_REPLY_UNANSWERED : a.Attending ? CFT_REPLY_ACCEPTED : CFT_REPLY_DECLINED);
  if (!a.TimeOk) AppendIcon(CFT_REPLY_CONFLICT);
  AppendString(" ", 0, 0);
  const OVIAPI_xItemId &user = mEventNode.GetIntrayUserID();
  AppendUserName(a.xEvInstAttId.xItemId, ItemIdxEqual(&user, &a.xEvInstAttId.xItemId) ? 2 : 0, 0);
}

int VRX_IntrayAttendee::DoRefreshEvent(VRX_Event *event, U32 mod, int &remove)
{
  remove = 0;
  if (event != mAttendance) return 0;
  if (mod & kModAttendanceDeleted)
    remove = 1;
  else if (mod & kModAttendance)
    RefreshText();
  return 1;
}

VRX_Folder *VRX_IntrayAttendee::CreateCopy()
{
  VRX_IntrayAttendee *copy = new VRX_IntrayAttendee(mDatabase, mEventNode, mAttendance);
  static_cast<VRX_Folder &>(*copy) = *this;
  return copy;
}
