/* Moving or copying one instance of a date-only entry. */
#include "VRX_OperateOnNoteDialog.h"

#include <string.h>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_DateControl.h"
#include "VRX_Except.h"
#include "VRX_InviteeFilter.h"
#include "VRX_OperateOnEntryDialog.h"
#include "VRX_SharedData.h"

namespace {

const char kModule[] = "VRX_OperateOnNoteDialog";

void CheckCache(long label, ERRCODE rc)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

}  // namespace

VRX_OperateOnNoteDialog::VRX_OperateOnNoteDialog(VRX_Database &database)
    : mDate(0), mAttendances(nullptr), mDatabase(database), mMode(eMove)
{
  memset(&mInstance, 0, sizeof mInstance);
  memset(&mOldInstance, 0, sizeof mOldInstance);
  memset(&mCopy, 0, sizeof mCopy);
  memset(&mEvent, 0, sizeof mEvent);
}

VRX_OperateOnNoteDialog::~VRX_OperateOnNoteDialog()
{
  if (mAttendances) MV_ListDestroy(&mAttendances);
}

void VRX_OperateOnNoteDialog::SetInput(const OVIAPI_xInstanceId &instance, EEventOperationMode mode)
{
  if (mAttendances) MV_ListDestroy(&mAttendances);
  mMode = mode;
  mDatabase.LorR_EvInstGetById(instance, &mEvent, &mInstance, &mAttendances);
  mCopy = mInstance;
  mOldInstance = mInstance;
  mDate = UTCToLocal(mInstance.StartTime);
  SetPageData();
  mCaption = VRX_OperateOnEntryDialog::MakeCaption(mode, mEvent.ClassId);
}

void VRX_OperateOnNoteDialog::GetPageData()
{
  unsigned long date = 0;
  ReturnDateControl()->GetDate(date);
  mDate = LocalToUTC((U32)date);
}

void VRX_OperateOnNoteDialog::MailIfWanted(long remaining)
{
  if (mEvent.ClassId == 1 || mEvent.ClassId == 2) return;   // holidays are never mailed
  if (VRX_OperateOnEntryDialog::WantsMail(mDatabase, mAttendances, remaining)) MailToAttendees(mEvent.ClassId);
}

void VRX_OperateOnNoteDialog::FinishCopy(const OVIAPI_xInstanceId &copy)
{
  VRX_XEvAttMap attendances;
  mDatabase.LorR_EvInstGetById(copy, nullptr, mCopy, attendances);
  VRX_XItemMap invitees, refused;
  OVIAPI_xEvInstAttId att;
  OVIAPI_EventAttendance record;
  OVIAPI_Item none;
  memset(&none, 0, sizeof none);
  for (bool ok = attendances.GetFirst(att, record); ok; ok = attendances.GetNext(att, record))
    invitees.Add(att.xItemId, none);
  VRX_UnableToInviteDialog::FilterDisallowedInvitees(mDatabase, invitees, refused);
  if (refused.GetSize() > 0) ShowCantBookList(refused);
  OVIAPI_xItemId who;
  OVIAPI_Item item;
  for (bool ok = refused.GetFirst(who, item); ok; ok = refused.GetNext(who, item))
    mDatabase.EvInstAttDelete(copy.xEventId, copy.InstId, who);
  mDatabase.EvInstSimpleTimeChg(0, copy, mCopy.StartTime, mCopy.Duration);
  U32 count = 0;
  if (mAttendances) MV_ListGetElemNum(mAttendances, &count);
  MailIfWanted((long)count - (long)refused.GetSize());
}

int VRX_OperateOnNoteDialog::OnOK()
{
  GetPageData();
  if (mMode == eCopy) {
    mCopy.StartTime = (U32)mDate;
    OVIAPI_xInstanceId copy;
    memset(&copy, 0, sizeof copy);
    mDatabase.LorR_EvInstCreateCopy(kCopyFlags, mInstance.xEvInstId, copy, (U32)mDate);
    try {
      FinishCopy(copy);
    } catch (int) {
      // The copy still carries every attendee of the source: take it back.
      try {
        mDatabase.GetSharedData()->Refresh(&copy, 2);
        mDatabase.EvInstDelete(copy.xEventId, copy.InstId);
      } catch (int) {
      }
      throw;
    }
    CheckCache(300, mDatabase.GetSharedData()->Refresh(&copy, 0));
  } else {
    mInstance.StartTime = (U32)mDate;
    if (mInstance.StartTime != mOldInstance.StartTime) {
      PrefaceMove();
      mDatabase.EvInstSimpleTimeChg(0, mInstance.xEvInstId, (U32)mDate, mInstance.Duration);
      U32 count = 0;
      if (mAttendances) MV_ListGetElemNum(mAttendances, &count);
      MailIfWanted((long)count);
    }
    OVIAPI_xInstanceId id = mInstance.xEvInstId;
    CheckCache(301, mDatabase.GetSharedData()->Refresh(&id, 1));
  }
  mDatabase.GetSharedData()->RefreshViews(nullptr, 1);
  return 1;
}
