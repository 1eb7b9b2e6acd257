#include "CReminderControl.h"

#include <Xm/Xm.h>

#include "CUtils.h"

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS R;

const unsigned short kPopupText = 4060, kDailyNoteText = 4061;
const unsigned short kMinutesText = 4009, kDaysText = 4011, kYearsText = 4014;
const unsigned long kMaxCount = 1000;

}  // namespace

CReminderControl::CReminderControl(const char *name)
    : BxUIComponent(name), mDisplayToggle(new C3stageToggleButton("btn_display")),
      mTypeCombo(new CU32ComboBox("combo_type")), mLengthField(new CNumberField("edit_num")),
      mPeriodCombo(new CU32ComboBox("combo_period")), mUnitMenu(*mPeriodCombo), mCurrentType(R::eRemDailyNote)
{
}

CReminderControl::~CReminderControl()
{
  delete mDisplayToggle;
  delete mTypeCombo;
  delete mLengthField;
  delete mPeriodCombo;
}

void CReminderControl::CreateToggle(Widget parent)
{
  mDisplayToggle->create(parent);
  mDisplayToggle->manage();
  mDisplayToggle->AddListener(this);
}

void CReminderControl::CreateTypeCombo(Widget parent, int columns)
{
  mTypeCombo->create(parent);
  mTypeCombo->set_text_columns(reinterpret_cast<void *>(columns));
  mTypeCombo->manage();
  mTypeCombo->AddListener(this);
}

void CReminderControl::CreateLengthField(Widget parent, int maxLength)
{
  mLengthField->create(parent);
  set_ctextfield_columns(mLengthField, 3);
  if (maxLength > 0) set_ctextfield_maxLength(mLengthField, maxLength);
  mLengthField->manage();
  mLengthField->AddListener(this);
}

void CReminderControl::CreatePeriodCombo(Widget parent, int columns)
{
  mPeriodCombo->create(parent);
  mPeriodCombo->set_text_columns(reinterpret_cast<void *>(columns));
  mPeriodCombo->manage();
  mPeriodCombo->AddListener(this);
}

void CReminderControl::FinishCreate()
{
  mTypeCombo->Initialize(kPopupText, kDailyNoteText);
  mCurrentType = R::eRemDailyNote;
  FillUnits(mCurrentType);
  ReminderSetType(*mTypeCombo, mCurrentType);
  ReminderSetPeriod(*mPeriodCombo, mCurrentType, R::eIdxDays);
  mLengthField->SetValue(1);
  mDisplayToggle->SetState(0);
}

void CReminderControl::FillUnits(ERemType type)
{
  mCurrentType = type;
  mPeriodCombo->DeleteAll();
  if (type == R::eRemPopup || type == 3) {
    mPeriodCombo->Initialize(kMinutesText, kYearsText);
    mPeriodCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(6));
  } else if (type == R::eRemDailyNote) {
    mPeriodCombo->Initialize(kDaysText, kYearsText);
    mPeriodCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(4));
  }
}

void CReminderControl::ChangeType()
{
  ERemIndex index = R::eIdxNotSet;
  ReminderGetPeriod(*mPeriodCombo, mCurrentType, index);
  ERemType type = R::eRemNotChosen;
  if (!ReminderGetType(*mTypeCombo, type)) {
    type = R::eRemDailyNote;
    index = R::eIdxMinutes;
  }
  if (type == mCurrentType) return;
  FillUnits(type);
  if (type == R::eRemDailyNote && index < R::eIdxDays) index = R::eIdxDays;
  ReminderSetPeriod(*mPeriodCombo, mCurrentType, index);
}

void CReminderControl::SetData(int on, ERemType type, unsigned long length, ERemIndex index)
{
  mDisplayToggle->SetState(on ? 1 : 0);
  ShowOnState(on ? 1 : 0);
  if (index == R::eIdxNotSet) {
    length = VRX_DefaultEntryPrefs::SetDisplayReminderByIndex(type, index, length);
  } else if (type == R::eRemDailyNote && index >= R::eIdxMinutes && index < R::eIdxDays) {
    // A daily note has no minutes or hours: whole days, never later than asked.
    unsigned long minutes = length * VRX_DefaultEntryPrefs::UnitMinutes(index);
    length = (minutes + 1439) / 1440;
    index = R::eIdxDays;
  }
  mLengthField->SetValue((unsigned short)(length >= kMaxCount ? 1 : length));
  ReminderSetType(*mTypeCombo, type);
  ChangeType();
  ReminderSetPeriod(*mPeriodCombo, type, index);
}

void CReminderControl::GetData(int &on, ERemType &type, unsigned long &length, ERemIndex &index)
{
  on = mDisplayToggle->GetState() != 0 ? 1 : 0;
  ReminderGetType(*mTypeCombo, type);
  if (!on) type = TypeWhenOff(type);
  // The unit as the combo holds it, whatever type is given back.
  ReminderGetPeriod(*mPeriodCombo, mCurrentType, index);
  length = mLengthField->GetValue();
}

void CReminderControl::SetRemCtrlWidgets(OVIAPI_Reminder reminder)
{
  ERemType units = reminder.ReminderType == R::eRemDailyNote && reminder.ReminderLen % 1440 == 0 ? R::eRemDailyNote
                                                                                                 : R::eRemPopup;
  if (units != mCurrentType) FillUnits(units);
  VRX_ReminderCtrl::SetRemCtrlWidgets(reminder);
}

void CReminderControl::SetSensitive(char sensitive)
{
  mTypeCombo->SetSensitive(sensitive, 0);
  mPeriodCombo->SetSensitive(sensitive, 0);
  mLengthField->SetSensitive(sensitive);
}

void CReminderControl::Enable(char enable)
{
  mDisplayToggle->SetSensitive(enable);
  SetSensitive(enable);
}

void CReminderControl::SetToggleButtonString(const VRX_String &text)
{
  CUtils::SetLabelString(mDisplayToggle->baseWidget(), text);
}

void CReminderControl::ListenToMessage(mID message, void *param)
{
  if (message == TComboBoxCore::kMsgValueChanged) {
    if (param == mTypeCombo) {
      ChangeType();
      BroadcastMessage(kMsgTypeChanged, this);
    } else if (param == mPeriodCombo) {
      BroadcastMessage(kMsgUnitChanged, this);
    } else if (param == mLengthField) {
      BroadcastMessage(kMsgLengthChanged, this);
    }
  } else if (message == C3stageToggleButton::kMsgClicked && param == mDisplayToggle) {
    ShowOnState(mDisplayToggle->GetState() != 0 ? 1 : 0);
    BroadcastMessage(kMsgToggled, this);
  }
}
