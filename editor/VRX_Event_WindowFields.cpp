/* VRX_Event_Window: the handlers of the detail controls and the reply
** choices, and adding a date. */
#include "VRX_Event_Window.h"

#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_WindowScope.h"
#include "ovicmp.h"

using namespace vrx_window;

void VRX_Event_Window::OnTitle()
{
  GetWinData();
  ModifyData(eInfoTitle);
  SetWinData();
}

void VRX_Event_Window::OnLocation()
{
  GetWinData();
  ModifyData(eInfoLocation);
  SetWinData();
}

void VRX_Event_Window::OnDate()
{
  GetWinData();
  ModifyData(eInfoStartDate);
  ResetIconConflictEventInstance();
  SetWinData();
}

void VRX_Event_Window::OnStartTime()
{
  SetTimeEmptyMode(0);
  GetWinData();
  mEndTime = (mStartTime + mDuration) % 1440;
  ModifyData(eInfoStartTime);
  ResetIconConflictEventInstance();
  LoadData();
  SetWinData();
}

void VRX_Event_Window::CorrectShortDuration()
{
  HandleError(eErrShortDuration);
  mDuration = kMinDuration;
  mEndTime = (mStartTime + kMinDuration) % 1440;
  SetWinData();
  OnDuration();
}

void VRX_Event_Window::OnDuration()
{
  SetTimeEmptyMode(0);
  GetWinData();
  if (mDuration < kMinDuration) {
    CorrectShortDuration();
    return;
  }
  mEndTime = (mStartTime + mDuration) % 1440;
  ModifyData(eInfoDuration);
  ResetIconConflictEventInstance();
  LoadData();
  SetWinData();
}

void VRX_Event_Window::OnEndTime()
{
  SetTimeEmptyMode(0);
  GetWinData();
  mDuration = mEndTime >= mStartTime ? mEndTime - mStartTime : mEndTime + 1440 - mStartTime;
  if (mDuration < kMinDuration) {
    CorrectShortDuration();
    return;
  }
  ModifyData(eInfoEndTime);
  ResetIconConflictEventInstance();
  LoadData();
  SetWinData();
}

void VRX_Event_Window::OnTentative()
{
  GetWinData();
  ModifyData(eInfoTentative);
  OnListDateSelectionChange();
  SetWinData();
}

void VRX_Event_Window::OnAttendOrKeep()
{
  GetWinData();
  mNotAttend = mUndecided = 0;
  ModifyData(eInfoAttend);
  SetWinData();
}

void VRX_Event_Window::OnNotAttendOrRemove()
{
  GetWinData();
  mAttend = mUndecided = 0;
  ModifyData(eInfoNotAttend);
  SetWinData();
}

void VRX_Event_Window::OnLater()
{
  GetWinData();
  mAttend = mNotAttend = 0;
  mOtherTime = 0;
  ModifyData(eInfoUndecided);
  SetWinData();
}

void VRX_Event_Window::OnOtherTime()
{
  int before = mOtherTime;
  GetWinData();
  if (before == -1) mOtherTime = 0;
  ModifyData(eInfoOtherTime);
  OnListDateSelectionChange();
  SetWinData();
}

void VRX_Event_Window::OnDetail()
{
  GetWinData();
  if (mMode == eEventNew || mMode == eEventModify) mEditor->SetDetailsModified(1);
}

void VRX_Event_Window::OnListDateSelectionChange()
{
  GetListDateSelection();
  LoadData();
}

int VRX_Event_Window::AddDate(U32 day)
{
  U32 limit = mDatabase ? mDatabase->mMaxRecur : (U32)kDefaultMaxDates;
  if (GetDateRowCount() >= limit) {
    HandleError(eErrTooManyDates);
    return 0;
  }
  OVIAPI_EventInstance model;
  HLIST modelAttendances = nullptr;
  OVIAPI_xInstanceId modelId;
  U32 first = 0;
  HLIST times = mEditor->GetTimes();
  bool haveModel = times && MV_ListGetFirst(times, &first, &modelId) == MV_OK;
  if (haveModel) {
    mEditor->GetEventInstanceFromListEventInstance(modelId, model);
    mEditor->GetListEventAttendFromEventInstance(modelId, &modelAttendances);
  } else {
    mEditor->GetDefaultEventInstance(model);
    if (mDirectTitle) mDirectTitle->CopyToBuffer(model.Title, sizeof model.Title);
    model.StartTime = LocalToUTC(mDefaultStart);
    if (mDefaultDuration) model.Duration = mDefaultDuration;
  }
  U32 start = LocalToUTC(day + UTCToLocal(model.StartTime) % 1440);
  if (mEditor->CheckIfDateAndTimeExiste(start)) {
    HandleError(eErrDateExists);
    return 0;
  }
  OVIAPI_EventInstance record;
  memset(&record, 0, sizeof record);
  memcpy(record.Title, model.Title[0] ? model.Title : mEditor->GetEvent().EventTitle, sizeof record.Title);
  record.Title[sizeof record.Title - 1] = 0;
  memcpy(record.Location, model.Location, sizeof record.Location);
  record.StartTime = start;
  record.Duration = model.Duration;
  OVIAPI_xInstanceId id = mEditor->AddInstance(record);

  const OVIAPI_xItemId &me = mEditor->GetWorkingId();
  bool added = false;
  if (modelAttendances) {
    OVIAPI_xEvInstAttId attId;
    OVIAPI_EventAttendance att;
    for (ERRCODE rc = MV_ListGetFirst(modelAttendances, &attId, &att); rc == MV_OK;
         rc = MV_ListGetNext(modelAttendances, &attId, &att)) {
      attId.xEvInstId = id;
      att.xEvInstAttId = attId;
      if (ItemIdxCmp(&attId.xItemId, &me) == 0) {
        mEditor->GetDefaultEventAttend(attId, att);
      } else {
        att.Confirmed = 0;
        att.Attending = 0;
        att.TimeOk = 1;
      }
      mEditor->AddAttendee(attId, att);
      added = true;
    }
  }
  if (!added) {
    OVIAPI_xEvInstAttId attId = AttendanceKey(id, me);
    OVIAPI_EventAttendance att;
    mEditor->GetDefaultEventAttend(attId, att);
    mEditor->AddAttendee(attId, att);
  }
  return 1;
}
