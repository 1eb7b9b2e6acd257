#include "VRX_ReminderCtrl.h"

#include "VRX_Alert.h"
#include "VRX_Database.h"
#include "VRX_PopupMenu.h"
#include "VRX_ProfileBase.h"

#include <cstdint>

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS R;

const U32 kDefaultLimitDays = VRX_Database::kDefaultMaxRemLeadTimeDays;
const U16 kLimitText = 22825;
const U16 kDefaultLength = 5;
const U16 kPopupRow = 1;
const U16 kDailyNoteRow = 2;
const U16 kMinutesRow = 1;
const U16 kDaysRow = 3;

/* Minutes of a unit in the check; an unknown unit counts as one minute. */
uint64_t CheckMinutes(R::ERemIndex index)
{
  U32 minutes = VRX_DefaultEntryPrefs::UnitMinutes(index);
  return minutes ? minutes : 1;
}

/* The largest unit that divides the minutes exactly; 0 counts as years. */
R::ERemIndex LargestWholeUnit(U32 minutes)
{
  for (int i = R::eIdxYears; i > R::eIdxMinutes; --i)
    if (minutes % VRX_DefaultEntryPrefs::UnitMinutes((R::ERemIndex)i) == 0)
      return (R::ERemIndex)i;
  return R::eIdxMinutes;
}

/* Both directions of the type menu: pop-up types on row 1, daily notes on
** row 2. */
U16 TypeRowOf(U8 type)
{
  return type == R::eRemDailyNote ? kDailyNoteRow : kPopupRow;
}

void ShowLimitAlert()
{
  VRX_Alert::ShowAlert(VRX_Alert::eError, kLimitText, 0);
}

}  // namespace

void (*VRX_ReminderCtrl::sShowLimitAlert)() = ShowLimitAlert;

VRX_ReminderCtrl::VRX_ReminderCtrl()
    : mPeriodRow(0), mTypeRow(0), mLength(0), mChecked(0), mEnabled(1), mReminder(),
      mPeriodPopup(nullptr), mTypePopup(nullptr), mCheckBox(nullptr), mValueField(nullptr),
      mTypeCaption(nullptr), mForCaption(nullptr), mBeforeStartCaption(nullptr), mIdle(1)
{
  mReminder.ReminderType = 0;
  mReminder.ReminderLen = 0;
}

VRX_ReminderCtrl::~VRX_ReminderCtrl() {}

// ---- the lead-time limit ----

U32 VRX_ReminderCtrl::LimitDays(VRX_ProfileBase *profile)
{
  if (!profile) return kDefaultLimitDays;
  const char *saved = profile->mSection;
  profile->mSection = "LIMITS";
  U32 days = profile->GetU32("maxremleadtime", kDefaultLimitDays);
  profile->mSection = saved;
  return days;
}

int VRX_ReminderCtrl::VerifyReminderLimits(VRX_ProfileBase *profile, U32 &length, ERemIndex &index)
{
  const uint64_t limit = (uint64_t)LimitDays(profile) * 1440;
  // In 64 bits: a long length in a large unit must not wrap below the limit.
  if ((uint64_t)length * CheckMinutes(index) <= limit) return 1;
  sShowLimitAlert();
  if (index < R::eIdxMinutes || index > R::eIdxYears) index = R::eIdxMinutes;
  length = (U32)(limit / CheckMinutes(index));
  while (length == 0 && index > R::eIdxMinutes) {
    index = (ERemIndex)(index - 1);
    length = (U32)(limit / CheckMinutes(index));
  }
  return 0;
}

int VRX_ReminderCtrl::VerifyReminderLimits(VRX_ProfileBase *profile, OVIAPI_Reminder &reminder)
{
  ERemIndex index = LargestWholeUnit(reminder.ReminderLen);
  U32 count = reminder.ReminderLen / VRX_DefaultEntryPrefs::UnitMinutes(index);
  if (VerifyReminderLimits(profile, count, index)) return 1;
  reminder.ReminderLen = count * (U32)CheckMinutes(index);
  return 0;
}

int VRX_ReminderCtrl::VerifyReminderLimits(VRX_Database &db, U32 &length, ERemIndex &index)
{
  return VerifyReminderLimits(db.GetServerProfile(), length, index);
}

int VRX_ReminderCtrl::VerifyReminderLimits(VRX_Database &db, OVIAPI_Reminder &reminder)
{
  return VerifyReminderLimits(db.GetServerProfile(), reminder);
}

// ---- the widget model ----

U16 VRX_ReminderCtrl::Row(VRX_PopupMenu *menu) const
{
  unsigned short entry = 0;
  return menu->GetCurrentSelection(entry) ? (U16)(entry + 1) : 0;
}

U32 VRX_ReminderCtrl::FieldLength()
{
  long value = mValueField->GetEditValue();
  return value > 0 ? (U32)value : 0;
}

void VRX_ReminderCtrl::SelectRow(VRX_PopupMenu *menu, U16 row)
{
  if (row == 0)
    menu->ClearCurrentSelection();
  else
    menu->SetCurrentSelection((unsigned short)(row - 1));
}

void VRX_ReminderCtrl::AllowShortUnits(int allow)
{
  for (short entry = 0; entry < 2; ++entry) {
    if (allow)
      mPeriodPopup->EnablePopUpItem(entry);
    else
      mPeriodPopup->DisablePopUpItem(entry);
  }
}

void VRX_ReminderCtrl::EnableCaptions(int enable)
{
  VRX_Caption *captions[] = {mTypeCaption, mForCaption, mBeforeStartCaption};
  for (VRX_Caption *c : captions) {
    if (!c) continue;
    if (enable)
      c->Enable();
    else
      c->Disable();
  }
}

void VRX_ReminderCtrl::EnableEditing(int enable)
{
  if (enable) {
    mPeriodPopup->Enable();
    mTypePopup->Enable();
    mValueField->Enable();
  } else {
    mPeriodPopup->Disable();
    mTypePopup->Disable();
    mValueField->Disable();
  }
}

int VRX_ReminderCtrl::SetReminder(OVIAPI_Reminder reminder)
{
  if (!mPeriodPopup) mPeriodPopup = GetReminderPeriodPopUp();
  if (!mTypePopup) mTypePopup = GetReminderTypePopUp();
  if (!mCheckBox) mCheckBox = GetReminderCheckBox();
  if (!mValueField) mValueField = GetReminderValueField();
  if (!mTypeCaption) mTypeCaption = GetTypeCaption();
  if (!mForCaption) mForCaption = GetForCaption();
  if (!mBeforeStartCaption) mBeforeStartCaption = GetBeforeStartCaption();
  SetRemCtrlWidgets(reminder);
  return 1;
}

void VRX_ReminderCtrl::SetRemCtrlWidgets(OVIAPI_Reminder reminder)
{
  mReminder = reminder;
  mCheckBox->Enable();
  if (reminder.ReminderType != 0) {
    EnableEditing(1);
    mCheckBox->SetCheckValue(1);
    mChecked = 1;
    mTypeRow = TypeRowOf(reminder.ReminderType);
    if (reminder.ReminderLen == 0) {
      mPeriodRow = kMinutesRow;
      mLength = kDefaultLength;
    } else {
      ERemIndex index = LargestWholeUnit(reminder.ReminderLen);
      mPeriodRow = (U16)(index + 1);
      mLength = reminder.ReminderLen / VRX_DefaultEntryPrefs::UnitMinutes(index);
    }
  } else {
    mCheckBox->SetCheckValue(0);
    mChecked = 0;
    mTypeRow = kDailyNoteRow;
    mPeriodRow = kMinutesRow;
    mLength = kDefaultLength;
  }
  if (mChecked == 1) {
    AllowShortUnits(mTypeRow != kDailyNoteRow);
    SelectRow(mPeriodPopup, mPeriodRow);
    SelectRow(mTypePopup, mTypeRow);
    mValueField->SetEditValue(mLength);
    EnableEditing(1);
    EnableCaptions(1);
  } else {
    EnableEditing(0);
    EnableCaptions(0);
  }
}

int VRX_ReminderCtrl::GetReminder(OVIAPI_Reminder &reminder)
{
  if (mCheckBox->GetCheckValue() == 0) {
    reminder = mReminder;
    return 0;
  }
  U32 length = FieldLength();
  U16 typeRow = Row(mTypePopup);
  U8 type;
  if (typeRow == kDailyNoteRow)
    type = R::eRemDailyNote;
  else if (typeRow == kPopupRow && mReminder.ReminderType != R::eRemDailyNote && mReminder.ReminderType != 0)
    type = mReminder.ReminderType;  // a pop-up type reads back as it was shown
  else
    type = R::eRemPopup;
  U16 periodRow = Row(mPeriodPopup);
  U32 unit = periodRow >= 1 && periodRow <= 6 ? VRX_DefaultEntryPrefs::UnitMinutes((ERemIndex)(periodRow - 1)) : 1;
  reminder.ReminderType = type;
  reminder.ReminderLen = length * unit;
  return reminder.ReminderType != mReminder.ReminderType && reminder.ReminderLen != mReminder.ReminderLen;
}

void VRX_ReminderCtrl::OnReminderControl()
{
  if (mIdle == 0) return;
  mIdle = 0;
  int state = mCheckBox->GetCheckValue() ? 1 : 0;
  if (state != mChecked) {
    mChecked = state;
    if (!state) {
      mPeriodRow = Row(mPeriodPopup);
      SelectRow(mPeriodPopup, 0);
      mPeriodPopup->Disable();
      mTypeRow = Row(mTypePopup);
      SelectRow(mTypePopup, 0);
      mTypePopup->Disable();
      mLength = FieldLength();
      mValueField->SetDescriptor(VRX_String(""));
      mValueField->Disable();
      EnableCaptions(0);
      mIdle = 1;
      return;
    }
    EnableEditing(1);
    int restored = mPeriodRow != 0 && mTypeRow != 0 && mLength != 0;
    if (restored) {
      SelectRow(mTypePopup, mTypeRow);
      SelectRow(mPeriodPopup, mPeriodRow);
      mValueField->SetEditValue(mLength);
      AllowShortUnits(mTypeRow != kDailyNoteRow);
    }
    EnableCaptions(1);
    if (restored) {
      mIdle = 1;
      return;
    }
  }
  U16 typeRow = Row(mTypePopup);
  if (typeRow == mTypeRow) {
    U16 periodRow = Row(mPeriodPopup);
    if (periodRow == mPeriodRow) {
      mLength = FieldLength();
    } else {
      mPeriodRow = periodRow;
    }
  } else {
    mTypeRow = typeRow;
    if (typeRow == kDailyNoteRow) {
      if (Row(mPeriodPopup) < kDaysRow) {
        mValueField->SetEditValue(kDefaultLength);
        SelectRow(mPeriodPopup, kDaysRow);
      }
      AllowShortUnits(0);
    } else {
      AllowShortUnits(1);
    }
  }
  mIdle = 1;
}

void VRX_ReminderCtrl::ClearReminder()
{
  mCheckBox->Enable();
  mCheckBox->SetCheckValue(0);
  OnReminderControl();
}

void VRX_ReminderCtrl::Enable()
{
  if (mEnabled != 0) return;
  mEnabled = 1;
  SetRemCtrlWidgets(mReminder);
}

void VRX_ReminderCtrl::Disable()
{
  if (mEnabled != 1) return;
  ClearReminder();
  mCheckBox->Disable();
  mEnabled = 0;
}

int VRX_ReminderCtrl::CompliesWithServerLimits(VRX_Database &db)
{
  return CompliesWithServerLimits(db.GetServerProfile());
}

int VRX_ReminderCtrl::CompliesWithServerLimits(VRX_ProfileBase *serverProfile)
{
  if (mIdle == 0) return 1;
  U16 row = Row(mPeriodPopup);
  ERemIndex index = row >= 1 && row <= 6 ? (ERemIndex)(row - 1) : R::eIdxMinutes;
  U32 length = FieldLength();
  int ok = VerifyReminderLimits(serverProfile, length, index);
  if (!ok) {
    mValueField->SetEditValue(length);
    SelectRow(mPeriodPopup, (U16)(index + 1));
  }
  return ok;
}
