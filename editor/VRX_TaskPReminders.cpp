/* VRX_TaskPReminders: the task's two reminders as counts of units and back. */
#include "VRX_TaskPReminders.h"

#include "VRX_TaskDialog.h"

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS P;

const U32 kYear = 524160, kMonth = 40320, kWeek = 10080, kDay = 1440, kHour = 60;

}  // namespace

U32 VRX_TaskPReminders::ConvertToMins(U32 length, ERemIndex index)
{
  switch (index) {
    case P::eIdxNotSet:
    case P::eIdxMinutes: return length;
    case P::eIdxHours: return length * kHour;
    case P::eIdxDays: return length * kDay;
    case P::eIdxWeeks: return length * kWeek;
    case P::eIdxMonths: return length * kMonth;
    case P::eIdxYears: return length * kYear;
    default: return length;
  }
}

void VRX_TaskPReminders::U32ToUnitLen(U32 minutes, ERemIndex &index, U32 &length)
{
  static const struct {
    U32 minutes;
    ERemIndex index;
  } kUnits[] = {{kYear, P::eIdxYears}, {kMonth, P::eIdxMonths}, {kWeek, P::eIdxWeeks}, {kDay, P::eIdxDays}};
  if (minutes == 0) {
    index = P::eIdxDays;
    length = 0;
    return;
  }
  for (const auto &unit : kUnits) {
    if (minutes % unit.minutes == 0) {
      index = unit.index;
      length = minutes / unit.minutes;
      return;
    }
  }
  if (minutes % kHour != 0) {
    index = P::eIdxMinutes;
    length = minutes;
  } else {
    index = P::eIdxHours;
    length = minutes / kHour;
  }
}

void VRX_TaskPReminders::SetReminder(const OVIAPI_Reminder &reminder, int &on, ERemType &type, ERemIndex &index,
                                     U32 &length)
{
  switch (reminder.ReminderType) {
    case 0: on = 0; type = P::eRemNone; break;
    case 1:
    case 3: on = 1; type = (ERemType)3; break;
    case 8: on = 1; type = P::eRemDailyNote; break;
    default: break;
  }
  U32ToUnitLen(reminder.ReminderLen, index, length);
}

void VRX_TaskPReminders::DefaultsFor(int due, int takeOn)
{
  const P &prefs = *VRX_DefaultEntryPrefs::Get();
  if (due) {
    if (takeOn) mDueOn = prefs.TaskDueReminderOn;
    mDueType = (ERemType)prefs.TaskDueReminder;
    mDueLen = (U32)prefs.TaskDueRemLen;
    mDueIndex = (ERemIndex)prefs.TaskDueRemLenIndex;
  } else {
    if (takeOn) mStartOn = prefs.TaskStartReminderOn;
    mStartType = (ERemType)prefs.TaskStartReminderType;
    mStartLen = (U32)prefs.TaskStartReminderLen;
    mStartIndex = (ERemIndex)prefs.TaskStartRemLenIndex;
  }
}

void VRX_TaskPReminders::PreparePage(VRX_TaskDialog *dialog)
{
  VRX_TaskPageBase::PreparePage(dialog);
  const OVIAPI_Task &task = *dialog->GetTask();
  if (dialog->GetMode() != eTaskNew) {
    SetReminder(task.ReminderMustStart, mStartOn, mStartType, mStartIndex, mStartLen);
    SetReminder(task.ReminderDue, mDueOn, mDueType, mDueIndex, mDueLen);
    if (task.ReminderMustStart.ReminderType == 0) DefaultsFor(0, 0);
    if (task.ReminderDue.ReminderType == 0) DefaultsFor(1, 0);
  } else {
    DefaultsFor(0, 1);
    DefaultsFor(1, 1);
  }
  SetPageData();
}

void VRX_TaskPReminders::PrepareToDisplay()
{
  SetPageData();
  mDialog->RemPageVisited(1);
  if (mDueOn)
    FocusDueReminderField();
  else if (mStartOn)
    FocusStartReminderField();
  else
    mDialog->FocusDescriptionField();
}

int VRX_TaskPReminders::PrepareToHide()
{
  if (mDialog->GetMode() == eTaskView) return 1;
  GetPageData();
  OVIAPI_Task &task = *mDialog->GetTask();
  if (!mDueOn || task.TimeDue == 0) {
    task.ReminderDue.ReminderType = 0;
    task.ReminderDue.ReminderLen = 0;
  } else if (VerifyLimit(mDueLen, mDueIndex)) {
    task.ReminderDue.ReminderType = (U8)mDueType;
    task.ReminderDue.ReminderLen = ConvertToMins(mDueLen, mDueIndex);
  } else {
    SetPageData();
    FocusDueReminderField();
    return 0;
  }
  if (mStartOn && task.TimeMustStart != 0) {
    if (!VerifyLimit(mStartLen, mStartIndex)) {
      SetPageData();
      FocusStartReminderField();
      return 0;
    }
    task.ReminderMustStart.ReminderType = (U8)mStartType;
    task.ReminderMustStart.ReminderLen = ConvertToMins(mStartLen, mStartIndex);
  } else {
    task.ReminderMustStart.ReminderType = 0;
    task.ReminderMustStart.ReminderLen = 0;
  }
  return 1;
}

void VRX_TaskPReminders::SetDefault(int due)
{
  VRX_ENTRY_DEFAULT defaults;
  VRX_DefaultEntryPrefs::GetTaskDefaults(defaults);
  OVIAPI_Reminder reminder;
  reminder.ReminderType = due ? defaults.SecondReminderType : defaults.ReminderType;
  if (reminder.ReminderType == 0) reminder.ReminderType = 3;
  U32 length = due ? defaults.SecondReminderLen : defaults.ReminderLen;
  reminder.ReminderLen = length != 0 ? length : (reminder.ReminderType == 8 ? 1440 : 5);
  if (due)
    SetReminder(reminder, mDueOn, mDueType, mDueIndex, mDueLen);
  else
    SetReminder(reminder, mStartOn, mStartType, mStartIndex, mStartLen);
  SetPageData();
}

void VRX_TaskPReminders::SetDefaultDueReminders() { SetDefault(1); }
void VRX_TaskPReminders::SetDefaultStartReminders() { SetDefault(0); }

void VRX_TaskPReminders::OnDataUpdate()
{
  GetPageData();
  SetPageData();
}
