/* Rescheduling or duplicating one instance of an entry. */
#include "VRX_OperateOnEntryDialog.h"

#include <string.h>

#include "VRX_Alert.h"
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_DateControl.h"
#include "VRX_Except.h"
#include "VRX_InviteeFilter.h"
#include "VRX_SharedData.h"
#include "VRX_TimeControl.h"
#include "ovicmp.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_OperateOnEntryDialog";
const unsigned long kDay = 1440;

void CheckCache(long label, ERRCODE rc)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

}  // namespace

VRX_OperateOnEntryDialog::VRX_OperateOnEntryDialog(VRX_Database &database)
    : mStart(0), mEnd(0), mDuration(0), mAttendances(nullptr), mDatabase(database), mMode(eMove)
{
  memset(&mInstance, 0, sizeof mInstance);
  memset(&mOldInstance, 0, sizeof mOldInstance);
  memset(&mCopy, 0, sizeof mCopy);
  memset(&mEvent, 0, sizeof mEvent);
}

VRX_OperateOnEntryDialog::~VRX_OperateOnEntryDialog()
{
  if (mAttendances) MV_ListDestroy(&mAttendances);
}

VRX_String VRX_OperateOnEntryDialog::MakeCaption(int mode, unsigned short eventClass)
{
  VRX_String caption, kind;
  caption.Load(mode == eDuplicate ? 22778 : 22779);
  unsigned short kindText = eventClass == 0 ? 22328 : eventClass == 3 ? 22330 : eventClass == 4 ? 22329 : 0;
  if (kindText) {
    kind.Load(kindText);
    caption += " ";
    caption += kind;
  }
  return caption;
}

void VRX_OperateOnEntryDialog::SetInput(const OVIAPI_xInstanceId &instance, EEventOperationMode mode)
{
  if (mAttendances) MV_ListDestroy(&mAttendances);
  mMode = mode;
  mDatabase.LorR_EvInstGetById(instance, &mEvent, &mInstance, &mAttendances);
  mCopy = mInstance;
  mOldInstance = mInstance;
  mDuration = mInstance.Duration;
  mStart = mInstance.StartTime;
  mEnd = mStart + mDuration;
  mStart = UTCToLocal((U32)mStart);
  mEnd = UTCToLocal((U32)mEnd);
  SetPageData();
  mCaption = MakeCaption(mode, mEvent.ClassId);
}

void VRX_OperateOnEntryDialog::GetPageData()
{
  unsigned long date = 0, start = 0, end = 0;
  ReturnDateControl()->GetDate(date);
  ReturnStartTime()->GetTime(start);
  ReturnEndTime()->GetTime(end);
  mStart = LocalToUTC((U32)(date + start));
  mEnd = LocalToUTC((U32)(date + end));
  mDuration = ReturnDuration();
}

void VRX_OperateOnEntryDialog::ShowLocal()
{
  mStart = UTCToLocal((U32)mStart);
  mEnd = UTCToLocal((U32)mEnd);
  SetPageData();
}

void VRX_OperateOnEntryDialog::OnStartTime()
{
  GetPageData();
  mEnd = mStart + mDuration;
  ShowLocal();
}

void VRX_OperateOnEntryDialog::OnEndTime()
{
  GetPageData();
  if (mEnd < mStart) mEnd += kDay;
  mDuration = (mEnd - mStart) % kDay;
  if (mDuration < kMinDuration) {
    mDuration = kMinDuration;
    mEnd = mStart + kMinDuration;
    ShowAlert(eDurationTooShort);
  }
  ShowLocal();
}

void VRX_OperateOnEntryDialog::OnDuration()
{
  GetPageData();
  if (mDuration < kMinDuration) {
    mDuration = kMinDuration;
    ShowAlert(eDurationTooShort);
  }
  mEnd = mStart + mDuration;
  ShowLocal();
}

void VRX_OperateOnEntryDialog::OnSuggestTime()
{
  GetPageData();
  HLIST items = nullptr;
  struct Guard {
    HLIST &list;
    ~Guard()
    {
      if (list) MV_ListDestroy(&list);
    }
  } guard{items};
  ERRCODE rc = ItemListCreate(&items);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 200, rc);
  OVIAPI_xEvInstAttId att;
  for (ERRCODE walk = MV_ListGetFirst(mAttendances, &att, nullptr); walk == MV_OK;
       walk = MV_ListGetNext(mAttendances, &att, nullptr)) {
    OVIAPI_Item none;
    memset(&none, 0, sizeof none);
    rc = MV_ListAddLast(items, &att.xItemId, &none);
    if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 201, rc);
  }
  unsigned long date = 0, duration = mDuration, time = 0;
  ReturnDateControl()->GetDate(date);
  if (DisplaySuggestTimeDialog(items, date, mEnd - mEnd % kDay, duration, time)) {
    mStart = LocalToUTC((U32)(date + time));
    mDuration = duration;
    mEnd = mStart + mDuration;
  }
  ShowLocal();
}

U32 VRX_OperateOnEntryDialog::CountAttendances() const
{
  U32 n = 0;
  if (mAttendances) MV_ListGetElemNum(mAttendances, &n);
  return n;
}

bool VRX_OperateOnEntryDialog::WantsMail(VRX_Database &db, HLIST attendances, long remaining)
{
  bool wanted = remaining >= 2;
  if (!wanted && attendances) {
    OVIAPI_xEvInstAttId first;
    OVIAPI_xItemId me = db.GetCurrentItemIdx();
    if (MV_ListGetFirst(attendances, &first, nullptr) == MV_OK) wanted = !ItemIdxEqual(&first.xItemId, &me);
  }
  return wanted && db.GetState() >= 3 && db.IsOnline() && db.mMailEnabled && VRX_CalPrefs::Get()->MailOnModify;
}

void VRX_OperateOnEntryDialog::ShowResourceConflictAlert() { VRX_Alert::ShowAlert(VRX_Alert::eInformation, 22837, 0); }

void VRX_OperateOnEntryDialog::StripConflictingResources(HLIST invitees, VRX_XItemMap &conflicting)
{
  conflicting.DeleteAll();
  if (mDatabase.mResourceConflicts) return;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (ERRCODE walk = MV_ListGetFirst(invitees, &id, &item); walk == MV_OK;
       walk = MV_ListGetNext(invitees, &id, &item)) {
    if (item.Type != OVIAPI_ITEMTYPE_RESOURCE) continue;
    U32 count = 0;
    try {
      VRX_XItemMap one;
      one.Add(id, item);
      VRX_AutoSet set(mDatabase.GetSession());
      mDatabase.AttendSelect(0, 0, 0, (U32)mStart, (U32)mEnd, one, set, count);
    } catch (int) {
      continue;   // the resource stays
    }
    if (count > 1) {   // the copy itself is one of them
      conflicting.Add(id, item);
      MV_ListDeleteCurrent(invitees);
    }
  }
}

void VRX_OperateOnEntryDialog::DeleteCopy(OVIAPI_xInstanceId copy)
{
  mDatabase.GetSharedData()->Refresh(&copy, 2);
  mDatabase.EvInstDelete(copy.xEventId, copy.InstId);
}

int VRX_OperateOnEntryDialog::FinishCopy(const OVIAPI_xInstanceId &copy)
{
  int result = 1;
  OVIAPI_xInstanceId id = copy;
  mCopy.xEvInstId = copy;
  mCopy.StartTime = (U32)mStart;
  mCopy.Duration = (U32)mDuration;
  if (mCopy.StartTime != mOldInstance.StartTime || mCopy.Duration != mOldInstance.Duration)
    result = mDatabase.MoveOK(&id, (U32)mStart, (U32)mDuration, 1);
  if (!result) {
    DeleteCopy(copy);
    return 0;
  }

  VRX_XEvAttMap attendances;
  OVIAPI_EventInstance scratch;
  mDatabase.LorR_EvInstGetById(copy, nullptr, scratch, attendances);
  VRX_XItemMap invitees, refused, conflicting;
  OVIAPI_xEvInstAttId att;
  OVIAPI_EventAttendance record;
  for (bool ok = attendances.GetFirst(att, record); ok; ok = attendances.GetNext(att, record)) {
    OVIAPI_Item item;
    try {
      mDatabase.GetItemById(att.xItemId, item);
    } catch (int) {
      continue;   // left on the copy unchecked
    }
    invitees.Add(att.xItemId, item);
  }
  VRX_UnableToInviteDialog::FilterDisallowedInvitees(mDatabase, invitees, refused);
  StripConflictingResources(invitees.DoGetList(), conflicting);
  if (conflicting.GetSize() > 0) ShowResourceConflictAlert();
  if (refused.GetSize() > 0) ShowCantBookList(refused);
  if (conflicting.GetSize() > 0) refused.DoMerge(conflicting);
  OVIAPI_xItemId who;
  OVIAPI_Item item;
  for (bool ok = refused.GetFirst(who, item); ok; ok = refused.GetNext(who, item))
    mDatabase.EvInstAttDelete(copy.xEventId, copy.InstId, who);
  mDatabase.EvInstSimpleTimeChg(0, copy, mCopy.StartTime, mCopy.Duration);
  CheckCache(300, mDatabase.GetSharedData()->Refresh(&id, 0));
  if (WantsMail(mDatabase, mAttendances, (long)CountAttendances() - (long)refused.GetSize()))
    MailToAttendees(mEvent.ClassId);
  return 1;
}

int VRX_OperateOnEntryDialog::OnOK()
{
  GetPageData();
  int result = 1;
  if (mMode == eDuplicate) {
    OVIAPI_xInstanceId copy;
    memset(&copy, 0, sizeof copy);
    mDatabase.LorR_EvInstCreateCopy(kCopyFlags, mInstance.xEvInstId, copy, (U32)mStart);
    try {
      CheckCache(301, mDatabase.GetSharedData()->Refresh(&copy, 0));
      result = FinishCopy(copy);
    } catch (int) {
      // The copy still carries every attendee of the source: take it back.
      try {
        DeleteCopy(copy);
      } catch (int) {
      }
      throw;
    }
  } else {
    mInstance.StartTime = (U32)mStart;
    mInstance.Duration = (U32)mDuration;
    if (mInstance.StartTime != mOldInstance.StartTime || mInstance.Duration != mOldInstance.Duration) {
      PrefaceMove();
      OVIAPI_xInstanceId id = mInstance.xEvInstId;
      if (mDatabase.MoveOK(&id, (U32)mStart, (U32)mDuration, 0)) {
        mDatabase.EvInstSimpleTimeChg(0, mInstance.xEvInstId, (U32)mStart, (U32)mDuration);
        if (WantsMail(mDatabase, mAttendances, (long)CountAttendances())) MailToAttendees(mEvent.ClassId);
      }
    }
    OVIAPI_xInstanceId id = mInstance.xEvInstId;
    CheckCache(302, mDatabase.GetSharedData()->Refresh(&id, 1));
  }
  mDatabase.GetSharedData()->RefreshViews(nullptr, 1);
  return result;
}
