/* VRX_TaskPageGeneral: the record's dates, completion, priority and access
** level to the page and back, with the checks on leaving it. */
#include "VRX_TaskPageGeneral.h"

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "VRX_TaskDialog.h"

namespace {

const char kModule[] = "VRX_TaskPageGeneral";

void FromRecord(U32 utc, U32 now, int &has, U32 &date, U32 *time)
{
  has = utc != 0;
  U32 local = has ? UTCToLocal(utc) : now;
  date = local - local % 1440;
  if (time) *time = local % 1440;
}

}  // namespace

U32 VRX_TaskPageGeneral::AccessLevelBit(S32 level)
{
  switch (level) {
    case 0: return 0x40000;
    case 1: return 0x200000;
    case 2: return 0x80000;
    case 3: return 0x100000;
    default: return 0;
  }
}

U16 VRX_TaskPageGeneral::RoundPercent(U16 percent)
{
  U16 rest = percent % 5;
  return rest <= 2 ? (U16)(percent - rest) : (U16)(percent + 5 - rest);
}

void VRX_TaskPageGeneral::PreparePage(VRX_TaskDialog *dialog)
{
  VRX_TaskPageBase::PreparePage(dialog);
  OVIAPI_Task &task = *dialog->GetTask();
  const U32 now = MV_FastGetCurrentHostLocalTime();
  if (dialog->GetMode() != eTaskNew) {
    FromRecord(task.TimeDue, now, mHasDue, mDueDate, &mDueTime);
    FromRecord(task.TimeMustStart, now, mHasStart, mStartDate, &mStartTime);
    FromRecord(task.TimeStarted, now, mHasCompletion, mCompletionDate, nullptr);
    if (task.Priority >= 36) task.Priority = 0;
    mPriority = task.Priority;
    mAccessLevel = task.Security == 0 || task.Security == 1 || task.Security == 3 ? (S32)task.Security : 2;
    mPercent = mPrevPercent = task.CompletionLevel;
    return;
  }
  int unused = 0;
  FromRecord(task.TimeDue, now, unused, mDueDate, &mDueTime);
  FromRecord(task.TimeMustStart, now, unused, mStartDate, &mStartTime);
  mHasDue = mHasStart = 1;
  mHasCompletion = 0;
  mCompletionDate = mDueDate;
  mPercent = mPrevPercent = 0;
  const VRX_DEFAULT_ENTRY_PREFS &prefs = *VRX_DefaultEntryPrefs::Get();
  mPriority = prefs.TaskPriorityLevel;
  mAccessLevel = prefs.TaskSecurityLevel;
  SetPageData();
}

void VRX_TaskPageGeneral::PrepareToDisplay()
{
  SetPageData();
  if (mDialog->GetMode() == eTaskView) return;
  if (mHasDue)
    FocusDueDate();
  else if (mHasStart)
    FocusStartDate();
  else if (mHasCompletion)
    FocusCompletionDate();
  else
    mDialog->FocusDescriptionField();
}

void VRX_TaskPageGeneral::OnScaleMoved(U16 percent) { OnChangePercentComplete(RoundPercent(percent)); }

void VRX_TaskPageGeneral::OnChangePercentComplete(U16 percent)
{
  GetPageData();
  mPrevPercent = mPercent;   // what the scale showed
  mPercent = percent;
  if (percent == 100) {
    mHasCompletion = 1;
    const U32 now = MV_FastGetCurrentHostLocalTime();
    mCompletionDate = now - now % 1440;
    FocusCompletionDate();
  } else {
    mHasCompletion = 0;
  }
  SetPageData();
}

void VRX_TaskPageGeneral::OnCompletionCheck()
{
  U16 before = mPercent;
  GetPageData();
  if (mHasCompletion) {
    mPrevPercent = before;
    mPercent = 100;
  } else {
    mPercent = mPrevPercent == 100 ? 0 : mPrevPercent;
  }
  SetPageData();
}

void VRX_TaskPageGeneral::OnDataUpdate()
{
  GetPageData();
  SetPageData();
}

int VRX_TaskPageGeneral::AccessLevelAllowed()
{
  VRX_Database &db = mDialog->Database();
  VRX_SharedData *cache = db.GetSharedData();
  if (cache == nullptr) return 1;
  OVIAPI_xItemId viewed = {0, 0};
  U32 workMode = 0, viewType = 0;
  ERRCODE rc = cache->GetViewingContext(&viewed, &workMode, &viewType);
  if (rc != 0) {
    VRX_Except::UnexpectedServiceError(kModule, 110, rc);
    return -1;
  }
  if (workMode != 2 || mDialog->GetMode() == eTaskView) return 1;
  const U32 bit = AccessLevelBit(mAccessLevel);
  if (bit == 0) return 0;
  OVIAPI_xItemId self = db.GetCurrentItemIdx();
  OVIAPI_ItemSecurity rights;
  if (db.SecurityGet(0, &viewed, &self, 2, rights) && (rights.Field1 & bit) != 0) return 0;
  return 1;
}

int VRX_TaskPageGeneral::PrepareToHide()
{
  if (!GetPageData()) return 0;
  int result = 1;
  int allowed = AccessLevelAllowed();
  if (allowed < 0) return 0;
  if (allowed == 0) {
    result = 0;
    mDialog->HandleError(VRX_TaskDialog::eAccessLevelRefused);
  }
  OVIAPI_Task &task = *mDialog->GetTask();
  if (mDialog->GetMode() != eTaskView) {
    task.TimeMustStart = mHasStart ? LocalToUTC(mStartDate + mStartTime) : 0;
    task.TimeDue = mHasDue ? LocalToUTC(mDueDate + mDueTime) : 0;
    if (result && mHasStart && task.TimeDue < task.TimeMustStart)
      result = mDialog->HandleError(VRX_TaskDialog::eDueBeforeStart);
    task.TimeStarted = mHasCompletion ? LocalToUTC(mCompletionDate) : 0;
    if (result && mHasStart && mHasCompletion && mCompletionDate < mStartDate)
      result = mDialog->HandleError(VRX_TaskDialog::eCompletionBeforeStart);
    task.TimeSpent = MV_GetCurrentHostUTCTime() - task.TimeMustStart;
    task.TimeAllocated = task.TimeDue - task.TimeMustStart;
    task.CompletionLevel = (U8)mPercent;
  }
  task.Priority = (U8)mPriority;
  if (mAccessLevel == -1 || mAccessLevel == 0)
    task.Security = 0;
  else if (mAccessLevel >= 1 && mAccessLevel <= 3)
    task.Security = (U32)mAccessLevel;
  return result;
}
