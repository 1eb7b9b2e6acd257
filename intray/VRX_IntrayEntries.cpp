#include "VRX_IntrayEntries.h"

#include "VRX_AutoContext.h"
#include "VRX_DataView.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_FolderListBox.h"
#include "VRX_IntrayEvent.h"
#include "VRX_IntrayListBox.h"
#include "VRX_NewEntries.h"
#include "VRX_SharedData.h"
#include "morvane/list.h"
#include "oviapi2.h"

namespace {
const char kModule[] = "VRX_IntrayEntries";
const U32 kOpen = 0xFFFFFFFFu;

/* A folder's look-back (before) and look-ahead (after) in minutes; kOpen: no bound. */
void Window(INTRAY_ENTRIES_TYPE type, const VRX_INTRAY_PREFS &p, U32 &before, U32 &after)
{
  switch (type) {
    case INTRAY_NEW: before = 10080, after = kOpen; return;
    case INTRAY_ACCEPTED: before = 1, after = p.AcceptShowCustom ? p.AcceptMinutes : kOpen; return;
    case INTRAY_REFUSED: before = 1, after = p.DeclineShowCustom ? p.DeclineMinutes : kOpen; return;
    case INTRAY_SENT_OUT:
      before = p.SentShowCustom ? p.SentFromMinutes : 0;
      after = p.SentShowCustom ? p.SentToMinutes : kOpen;
      return;
  }
  before = 0, after = kOpen;
}

struct ListHolder {
  HLIST list = nullptr;
  ~ListHolder()
  {
    if (list) MV_ListDestroy(&list);
  }
};
}  // namespace

VRX_IntrayEntries::VRX_IntrayEntries(VRX_Database &database, VRX_IntrayUser &user, INTRAY_ENTRIES_TYPE type)
    : VRX_IntrayFolder(database, user.GetDataView(), user.GetListBox(), user.GetIntrayListBox(), FOLDER_TYPE_NODE,
                       VRX_IntrayCoreEventSortFct),
      mUser(user), mPrefs(VRX_IntrayPrefs::Get()), mType(type)
{
  DoRefreshText();
}

int VRX_IntrayEntries::CanProcessCommand(FOLDER_COMMAND command)
{
  return command == FOLDER_CMD_SELECT || command == FOLDER_CMD_DESELECT;
}

VRX_Folder *VRX_IntrayEntries::CreateCopy()
{
  VRX_IntrayEntries *copy = new VRX_IntrayEntries(mDatabase, mUser, mType);
  static_cast<VRX_Folder &>(*copy) = *this;
  return copy;
}

void VRX_IntrayEntries::DoRefreshText()
{
  EmptyText();
  AppendIcon(CFT_FOLDER);
  AppendString(" ", 0, 0);
  AppendResourceString(mType, 2, 0);
}

void VRX_IntrayEntries::GetSearchStartAndEndTime(U32 *start, U32 *end) const
{
  U32 before, after;
  Window(mType, *mPrefs, before, after);
  SearchWindow(GetTodayStartTime(), before, after, *start, *end);
}

void VRX_IntrayEntries::SearchWindow(U32 today, U32 before, U32 after, U32 &start, U32 &end)
{
  // a bound that leaves the supported dates is open (out untouched)
  start = before == kOpen ? today : 0;
  if (before != kOpen) MoveByDaysOfMinutes(today, before, true, start);
  end = kOpen;
  if (after <= kOpen - kMinutesPerDay) MoveByDaysOfMinutes(today, after + kMinutesPerDay, false, end);
}

int VRX_IntrayEntries::ShouldBeAnImmediateDescendant(VRX_Event *event)
{
  U32 start, end;
  GetSearchStartAndEndTime(&start, &end);
  const U32 s = event->GetStartTime();
  if (!(end >= s && s + event->GetDuration() >= start)) return 0;
  const OVIAPI_xItemId &user = mUser.GetxItemId();
  const bool attendee = event->IsAttendee(&user) != 0, owner = event->IsOwner(&user) != 0;
  const OVIAPI_EventAttendance *a;
  const OVIAPI_EventInstance *in;
  event->GetPtr(a);
  event->GetPtr(in);
  bool member = false;
  switch (mType) {
    case INTRAY_SENT_OUT: member = owner && !(in->AttendeesCount == 1 && attendee); break;
    case INTRAY_ACCEPTED: member = attendee && a->Confirmed && a->Attending && !owner; break;
    case INTRAY_REFUSED: member = attendee && a->Confirmed && !a->Attending && !owner; break;
    case INTRAY_NEW: member = attendee && !a->Confirmed && !owner; break;
  }
  if (!member || !mSharedData) return 0;
  FocusScope focus(&mUser);
  unsigned short view = 0, modify = 0;
  event->GetAccessRights(*mSharedData, &view, &modify);
  return view == 3;
}

int VRX_IntrayEntries::AddEvent(VRX_Event *event)
{
  OVIAPI_xEvendId id;
  event->Get(&id);
  if (mDatabase.EventIsMultiInst(id)) {
    AddChild(new VRX_IntrayRepetitiveEvent(mDatabase, *this, event));
    return 1;
  }
  AddChild(new VRX_IntrayEvent(mDatabase, *this, event));
  return 0;
}

void VRX_IntrayEntries::DoExpand()
{
  mUser.FocusOnView();
  OVIAPI_xItemId user = mUser.GetxItemId();
  U32 start, end;
  GetSearchStartAndEndTime(&start, &end);
  ListHolder found;
  ERRCODE rc = 0;
  int label = 100;
  switch (mType) {
    case INTRAY_NEW: rc = mSharedData->DownloadNewEvents(&user, start, end, &found.list), label = 100; break;
    case INTRAY_ACCEPTED: rc = mSharedData->DownloadAcceptedEvents(&user, start, end, &found.list), label = 200; break;
    case INTRAY_SENT_OUT: rc = mSharedData->DownloadSentOutEvents(&user, start, end, &found.list), label = 300; break;
    case INTRAY_REFUSED: rc = mSharedData->DownloadRefusedEvents(&user, start, end, &found.list), label = 400; break;
  }
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, label, rc);
  ListHolder series;
  rc = MV_ListCreate(&series.list, sizeof(OVIAPI_xEvendId), 0, 1, EventIdxCmp, nullptr);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, 450, rc);
  OVIAPI_xEvInstAttId key;
  VRX_Event *event = nullptr;
  for (rc = found.list ? MV_ListGetFirst(found.list, &key, &event) : MV_LIST_EEND; rc == 0;
       rc = MV_ListGetNext(found.list, &key, &event)) {
    OVIAPI_xEvendId id;
    event->Get(&id);
    if (MV_ListGet(series.list, &id, nullptr) == 0) continue;
    if (ShouldBeAnImmediateDescendant(event) && AddEvent(event)) MV_ListAddTo(series.list, &id, nullptr);
  }
  if (rc != MV_LIST_EEND) VRX_Except::ThrowServiceError(kModule, 450, rc);
  rc = mSharedData->RefreshViews(&mDataView, 1);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, 500, rc);
}

int VRX_IntrayEntries::DoRefreshEvent(VRX_Event *event, U32 modification, int &remove)
{
  remove = 0;
  const OVIAPI_xItemId &user = mUser.GetxItemId();
  int claimed = 0;
  if (!IsSentOut() || event->IsOwner(&user)) claimed = RefreshChildren(event, modification);
  if (!claimed && mExpanded && !(modification & kModDeleted) && ShouldBeAnImmediateDescendant(event)) {
    AddEvent(event);
    claimed = 1;
  }
  return claimed;
}

int VRX_IntrayEntries::CanBeDropped(int kind, const OVIAPI_xItemId &attendee) const
{
  if (IsSentOut()) return 0;
  if (kind != 1 && kind != 3 && kind != 4 && kind != 5 && kind != 6) return 0;
  return ItemIdxEqual(&attendee, &mUser.GetxItemId());
}

ERRCODE VRX_IntrayEntries::DropReply(int kind, VRX_Event *dragged)
{
  OVIAPI_EventAttendance att;
  dragged->Get(&att);
  if (!CanBeDropped(kind, att.xEvInstAttId.xItemId)) {
    VRX_Except::UnexpectedError(kModule, 1050);
    VRX_NewEntriesView::CheckNow();
    return 0;
  }
  VRX_AutoContext context(mDatabase, mUser.GetxItemId(), mUser.GetWorkMode(), VRD_VIEW_INTRAY);
  ActingScope acting(&mUser);
  const U8 confirmed = IsNew() ? 0 : 1, attending = IsAccepted() ? 1 : 0;
  ERRCODE failed = 0;
  try {
    if (kind == 3) {
      att.Confirmed = confirmed;
      att.Attending = attending;
      mDatabase.EvInstAttWrite(0, att);
      mSharedData->Refresh(&att.xEvInstAttId, 1);
    } else {
      OVIAPI_xEvendId event;
      dragged->Get(&event);
      OVIAPI_xItemId who = att.xEvInstAttId.xItemId;
      ListHolder all;
      ERRCODE rc = mSharedData->DownloadInstances(&event, &who, &all.list);
      OVIAPI_xEvInstAttId key;
      VRX_Event *ev = nullptr;
      for (rc = rc == 0 && all.list ? MV_ListGetFirst(all.list, &key, &ev) : rc; rc == 0;
           rc = MV_ListGetNext(all.list, &key, &ev)) {
        OVIAPI_EventAttendance a;
        ev->Get(&a);
        const bool pick = kind == 1 || (kind == 4 && !a.Confirmed) || (kind == 5 && a.Attending) ||
                          (kind == 6 && !a.Attending);
        if (!pick) continue;
        a.Confirmed = confirmed;
        a.Attending = attending;
        if (IsNew()) a.TimeOk = 1;
        mDatabase.EvInstAttWrite(0, a);
        mSharedData->Refresh(&a.xEvInstAttId, 1);
      }
      if (rc != MV_LIST_EEND) failed = rc;
    }
  } catch (int) {
    failed = VRX_Except::sLastServiceError ? VRX_Except::sLastServiceError : 1;
  }
  mSharedData->RefreshViews(nullptr, 1);
  GetIntrayListBox().TellAnswersFailed(failed, kModule, 1040);
  VRX_NewEntriesView::CheckNow();
  return failed;
}
