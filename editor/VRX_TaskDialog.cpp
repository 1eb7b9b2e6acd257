/* VRX_TaskDialog: reading the task in, the creation line and the write on OK. */
#include "VRX_TaskDialog.h"

#include <cstring>

#include "VRX_Attachment.h"
#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_EditorUi.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_TaskPageBase.h"
#include "VRX_TaskPageDetails.h"
#include "morvane/mvdate.h"

namespace {

const char kModule[] = "VRX_TaskDialog";
const long kLabelCreate = 101, kLabelUpdate = 102, kLabelRead = 103;

/* Shows a caught failure once: the recorded service error, or the
** unexpected-error alert for one without a service code. */
void Report(long thrown, long label)
{
  if (VRX_Except::GetServiceError(thrown) != 0)
    VRX_Except::UnexpectedServiceError(VRX_Except::sLastServiceModule, (int)VRX_Except::sLastServiceLabel,
                                       VRX_Except::sLastServiceError);
  else
    VRX_Except::UnexpectedError(kModule, (int)label);
}

}  // namespace

VRX_TaskDialog::VRX_TaskDialog(VRX_Database &database) : mDatabase(database) {}

VRX_TaskDialog::~VRX_TaskDialog() {}

int VRX_TaskDialog::SetInput(ETaskDialogMode mode, OVIAPI_Task *task, int load, U32 start, U32 due)
{
  int result = 1;
  mMode = mode;
  mTask = task;
  mLoad = load;
  if (mTask == nullptr) return 0;
  if (mode == eTaskNew) {
    OVIAPI_xTaskId id = mTask->xTaskId;
    mDatabase.TaskSetToNull(mTask);
    mTask->xTaskId = id;
    U32 now = MV_GetCurrentHostUTCTime();
    mTask->TimeMustStart = start != 0 ? start : now;
    mTask->TimeDue = due != 0 ? due : now;
  } else if (load) {
    OVIAPI_xTaskId id = mTask->xTaskId;
    VRX_SharedData *cache = mDatabase.GetSharedData();
    try {
      mDatabase.TaskGetById(0, &id, mTask);
    } catch (int thrown) {
      Report(thrown, kLabelRead);
      if (cache) cache->GlobalRefresh();
      result = 0;
    }
    try {
      U32 size = 0;
      mDatabase.TaskCommentSizeGet(&id, &size);
      if (size != 0) mDatabase.TaskCommentGetAndRetry(&id, mDetails);
    } catch (int thrown) {
      Report(thrown, kLabelRead);
      if (cache) cache->GlobalRefresh();
      result = 0;
    }
  }
  mAttachment = GetAttachment();
  return result;
}

void VRX_TaskDialog::GetOutput()
{
  VRX_EditorBusy busy;
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (cache) cache->RefreshViews((VRX_DataView *)nullptr, 1);
}

void VRX_TaskDialog::PutDataIntoPage(VRX_TaskPageBase *page)
{
  if (page) page->PrepareToDisplay();
}

int VRX_TaskDialog::GetDataFromPage(VRX_TaskPageBase *page) { return page ? page->PrepareToHide() : 1; }

void VRX_TaskDialog::InitBook()
{
  static const char kCreatedOn[] = "Created on: ";
  MV_DATE date;
  memset(&date, 0, sizeof date);
  VRX_String description;
  if (mMode == eTaskNew) {
    GetTodayDate(date);
    description = "Untitled";
  } else {
    // TimeCreated holds UTC minutes, as the local store writes it.
    UTCTimeToDate(mTask->TimeCreated, date);
    description = mTask->Description;
  }
  VRX_String day;
  VRX_GenPrefs::FormatLongDate(date, day);
  mCreatedText = kCreatedOn;
  mCreatedText += day;
  SetTaskDescription(description);
  SetTaskCreateDate(mCreatedText);
  if (mMode != eTaskView) FocusDescriptionField();
}

void VRX_TaskDialog::ClearPastReminder(U32 time, OVIAPI_Reminder &reminder, U32 todayStart, int &warned)
{
  if (time == 0) {
    reminder.ReminderType = 0;
    reminder.ReminderLen = 0;
    return;
  }
  if (time <= todayStart && reminder.ReminderType != 0) {
    reminder.ReminderType = 0;
    reminder.ReminderLen = 0;
    if (!warned) HandleError(ePastReminders);
    warned = 1;
  }
}

void VRX_TaskDialog::FillDefaultReminders()
{
  const VRX_DEFAULT_ENTRY_PREFS &prefs = *VRX_DefaultEntryPrefs::Get();
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemIndex ERemIndex;
  if (mTask->TimeMustStart != 0) {
    mTask->ReminderMustStart.ReminderLen = (U32)VRX_DefaultEntryPrefs::ComputeReminderLenByIndex(
        (ERemIndex)prefs.TaskStartRemLenIndex, (unsigned long)prefs.TaskStartReminderLen);
    mTask->ReminderMustStart.ReminderType = prefs.TaskStartReminderOn ? (U8)prefs.TaskStartReminderType : 0;
  }
  if (mTask->TimeDue != 0) {
    mTask->ReminderDue.ReminderLen = (U32)VRX_DefaultEntryPrefs::ComputeReminderLenByIndex(
        (ERemIndex)prefs.TaskDueRemLenIndex, (unsigned long)prefs.TaskDueRemLen);
    mTask->ReminderDue.ReminderType = prefs.TaskDueReminderOn ? (U8)prefs.TaskDueReminder : 0;
  }
}

void VRX_TaskDialog::WriteNew()
{
  if (!mRemindersVisited) FillDefaultReminders();
  OVIAPI_xTaskId id = mTask->xTaskId;
  mDatabase.TaskCreate(mTask, &id);
  mTask->xTaskId = id;
  if (mDetailsPage) {
    if (mDetailsPage->DescriptionExists()) {
      VRX_String comment;
      mDetailsPage->GetDescription(comment);
      mDatabase.TaskCommentReplace(&id, comment);
    }
    mDetailsPage->UpdateAttachment(&id, 1);
  }
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (cache) cache->Refresh(&id, 0);
}

void VRX_TaskDialog::WriteUpdate()
{
  OVIAPI_xTaskId id = mTask->xTaskId;
  mDatabase.TaskUpdate(mTask);
  if (mDetailsPage) {
    if (mDetailsPage->DescriptionExists()) {
      VRX_String comment;
      mDetailsPage->GetDescription(comment);
      mDatabase.TaskCommentReplace(&id, comment);
    } else {
      mDatabase.TaskCommentRemove(&id);
    }
    VRX_Attachment *attachment = mDetailsPage->Attachment();
    if (attachment && attachment->IsPending())
      mDetailsPage->UpdateAttachment(&id, 1);
    else if (attachment && !mDetailsPage->AttachShown() && mDetailsPage->AttachChanged())
      attachment->Detach();
  }
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (cache) cache->Refresh(&id, 1);
}

int VRX_TaskDialog::OnOK()
{
  VRX_String description;
  GetTaskDescription(description);
  description.CopyToBuffer(mTask->Description, kDescriptionMax + 1);
  mTask->Description[kDescriptionMax] = '\0';

  const U32 todayStart = GetTodayStartTime();
  int warned = 0;
  ClearPastReminder(mTask->TimeMustStart, mTask->ReminderMustStart, todayStart, warned);
  ClearPastReminder(mTask->TimeDue, mTask->ReminderDue, todayStart, warned);

  if (!mLoad) {
    if (mDetailsPage) mDetailsPage->GetDescription(mDetails);
    if (mMode == eTaskNew) mTask->TimeCreated = MV_GetCurrentHostUTCTime();
    return 1;
  }
  if (mMode == eTaskView) return 1;
  const long label = mMode == eTaskNew ? kLabelCreate : kLabelUpdate;
  try {
    if (mMode == eTaskNew)
      WriteNew();
    else
      WriteUpdate();
  } catch (int thrown) {
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code != 0) {
      VRX_Except::UnexpectedServiceError(kModule, (int)label, code);
      VRX_Except::ThrowServiceError(kModule, label, code);
    }
    // Without a service code the task was not saved either: say so.
    VRX_Except::UnexpectedError(kModule, (int)label);
    return 0;
  }
  return 1;
}

int VRX_TaskDialog::Confirm()
{
  try {
    if (!OnOK()) return 0;
    GetOutput();
  } catch (int) {
    // Already shown by OnOK.
    return 0;
  }
  return 1;
}
