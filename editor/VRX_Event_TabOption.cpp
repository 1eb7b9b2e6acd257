#include "VRX_Event_TabOption.h"

#include <cstring>

#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_Window.h"
#include "VRX_Except.h"
#include "VRX_ReminderCtrl.h"
#include "oviapi2.h"

using R = VRX_DEFAULT_ENTRY_PREFS;

namespace {

/* The working user's attendance on the date; false when there is none. */
bool Attendance(VRX_Event_Editor &ed, const OVIAPI_xInstanceId &date, OVIAPI_xEvInstAttId &key,
                OVIAPI_EventAttendance &out)
{
  HLIST list = nullptr;
  ed.GetListEventAttendFromEventInstance(date, &list);
  memset(&key, 0, sizeof key);
  key.xEvInstId = date;
  key.xItemId = ed.GetWorkingId();
  if (list == nullptr) return false;
  ERRCODE rc = MV_ListGet(list, &key, &out);
  if (rc != MV_OK && rc != MV_LIST_ENOT_FOUND) VRX_Except::ThrowServiceError("VRX_Event_TabOption", 101, rc);
  return rc == MV_OK;
}

}  // namespace

VRX_Event_TabOption::VRX_Event_TabOption(VRX_Event_Window &window)
    : mEnabled(0), mReminderOn(0), mRemType(R::eRemNotChosen), mRemLength(0), mRemUnit(R::eIdxNotSet),
      mImportance(2), mAccess(0), mReminderMixed(0), mWindow(window)
{
}

VRX_Event_TabOption::~VRX_Event_TabOption() = default;

void VRX_Event_TabOption::ClearReminder()
{
  mReminderOn = 0;
  mRemType = R::eRemNotChosen;
  mRemLength = 0;
  mRemUnit = R::eIdxNotSet;
}

void VRX_Event_TabOption::LoadData()
{
  VRX_EditorBusy busy;
  VRX_Event_Editor *ed = mWindow.GetEditor();
  if (!ed) return;
  std::vector<OVIAPI_xInstanceId> dates = mWindow.SelectedDates();
  const OVIAPI_xItemId working = ed->GetWorkingId();
  if (dates.size() == 1) {
    OVIAPI_EventAttendance att;
    OVIAPI_xEvInstAttId key;
    if (Attendance(*ed, dates[0], key, att))
      SetReminderInfo(att.Reminder);
    else
      ClearReminder();
    mReminderMixed = 0;
    SetSummaryInfo(ed->GetEvent());
  } else if (dates.size() > 1) {
    int on = 0;
    R::ERemType type = R::eRemNotChosen;
    unsigned long length = 0;
    R::ERemIndex unit = R::eIdxNotSet;
    int same = ed->GetCommunReminderBool(on, 0);
    same &= ed->GetCommunReminderClass(type, 0);
    same &= ed->GetCommunReminderLenght(length, 0);
    same &= ed->GetCommunReminderUnit(unit, 0);
    mReminderOn = on;
    mRemType = type;
    mRemLength = length;
    mRemUnit = unit;
    mReminderMixed = same ? 0 : 1;
    SetSummaryInfo(ed->GetEvent());
  }
  mEnabled = ed->CheckIfAttendeeIsPartOfAllCurInstanceSelection(working) ? 1 : 0;
}

void VRX_Event_TabOption::SetReminderInfo(const OVIAPI_Reminder &reminder)
{
  switch (reminder.ReminderType) {
    case 0: ClearReminder(); return;
    case 1: case 3: mReminderOn = 1; mRemType = (R::ERemType)3; break;
    case 8: mReminderOn = 1; mRemType = R::eRemDailyNote; break;
    default: break;
  }
  if (reminder.ReminderLen != 0) {
    R::ERemIndex unit = R::eIdxNotSet;
    mRemLength = VRX_DefaultEntryPrefs::SetDisplayReminderByIndex(mRemType, unit, reminder.ReminderLen);
    mRemUnit = unit;
  } else {
    mRemLength = 0;
    mRemUnit = R::eIdxMinutes;
  }
  if (mRemType == R::eRemDailyNote && mRemUnit < R::eIdxDays) {
    mRemLength = (mRemLength * VRX_DefaultEntryPrefs::UnitMinutes(mRemUnit)) / VRX_DefaultEntryPrefs::UnitMinutes(R::eIdxDays);
    mRemUnit = R::eIdxDays;
  }
}

void VRX_Event_TabOption::GetReminderInfo(OVIAPI_Reminder &reminder)
{
  if (mReminderOn != 1) {
    reminder.ReminderType = 0;
    reminder.ReminderLen = 0;
    return;
  }
  reminder.ReminderType = (U8)mRemType;
  // Longer than the server allows: shortened (the check has told the user),
  // and the page and every selected date take the shortened length.
  U32 length = mRemLength > 0xFFFFFFFFul ? 0xFFFFFFFFu : (U32)mRemLength;
  R::ERemIndex index = mRemUnit;
  if (VRX_Database::sDB && !VRX_ReminderCtrl::VerifyReminderLimits(*VRX_Database::sDB, length, index)) {
    mRemLength = length;
    mRemUnit = index;
    ModifyData();
    SetTabData();
  }
  U32 unit = VRX_DefaultEntryPrefs::UnitMinutes(mRemUnit);
  reminder.ReminderLen = (U32)(unit ? mRemLength * unit : mRemLength);
}

void VRX_Event_TabOption::SetSummaryInfo(const OVIAPI_Event &event)
{
  mImportance = event.ImportanceLevel;
  mAccess = event.Security;
}

void VRX_Event_TabOption::GetSummaryInfo(OVIAPI_Event &event)
{
  event.ImportanceLevel = (U16)(mImportance < 0 ? 2 : mImportance);
  event.Security = mAccess;
}

void VRX_Event_TabOption::ModifyData()
{
  VRX_EditorBusy busy;
  VRX_Event_Editor *ed = mWindow.GetEditor();
  if (!ed) return;
  std::vector<OVIAPI_xInstanceId> dates = mWindow.SelectedDates();
  if (dates.empty()) return;
  mWindow.StopUpdateDateTable();
  GetSummaryInfo(ed->GetEvent());
  for (const OVIAPI_xInstanceId &date : dates) {
    OVIAPI_xEvInstAttId key;
    OVIAPI_EventAttendance att;
    if (!Attendance(*ed, date, key, att)) continue;
    // A mixed reminder belongs to no date: each keeps its own.
    if (!mReminderMixed) GetReminderInfo(att.Reminder);
    ed->ModifyAttendee(key, att);
    int row = mWindow.DateRowOf(date);
    if (row >= 0) mWindow.SetIconReminderEventInstance(row, att);
  }
  mWindow.StartUpdateDateTable();
}

void VRX_Event_TabOption::ReminderChanged()
{
  mReminderMixed = 0;
  ModifyData();
  SetTabData();
}

void VRX_Event_TabOption::OnReminder()
{
  GetTabData();
  if (mReminderOn != 1) {
    ClearReminder();
  } else if (VRX_Event_Editor *ed = mWindow.GetEditor()) {
    OVIAPI_Reminder def;
    memset(&def, 0, sizeof def);
    ed->GetDefaultReminder(def);
    if (def.ReminderType == 0) def.ReminderType = 1;
    U32 least = def.ReminderType == 8 ? 1440 : 5;
    if (def.ReminderLen < least) def.ReminderLen = least;
    SetReminderInfo(def);
  }
  ReminderChanged();
  if (mReminderOn == 1) SetFocusInReminderLength();
}

void VRX_Event_TabOption::OnReminderClass()
{
  GetTabData();
  if (mRemType == R::eRemDailyNote && mRemUnit < R::eIdxDays) mRemUnit = R::eIdxDays;
  ReminderChanged();
}

void VRX_Event_TabOption::OnReminderLength()
{
  GetTabData();
  ReminderChanged();
}

void VRX_Event_TabOption::OnReminderUnit()
{
  GetTabData();
  ReminderChanged();
}

void VRX_Event_TabOption::OnImportance()
{
  GetTabData();
  ModifyData();
  SetTabData();
}

void VRX_Event_TabOption::OnAccess()
{
  GetTabData();
  ModifyData();
  SetTabData();
}

void VRX_Event_TabOption::TabSwitch()
{
  LoadData();
  SetTabData();
  if (mReminderOn == 1) SetFocusInReminderLength();
}
