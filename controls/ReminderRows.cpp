#include "ReminderRows.h"

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS R;
typedef VRX_DefaultEntryPrefs::ERemType RemType;
typedef VRX_DefaultEntryPrefs::ERemIndex RemIndex;

const unsigned short kUnits = 6;

}  // namespace

void ReminderSetType(VRX_PopupMenu &combo, RemType type)
{
  switch ((int)type) {
  case R::eRemNone:
  case R::eRemPopup:
  case 3:   // taken as a pop-up
    combo.SetCurrentSelection(0);
    break;
  case R::eRemDailyNote:
  case R::eRemNotChosen:
    combo.SetCurrentSelection(1);
    break;
  default:
    combo.ClearCurrentSelection();
    break;
  }
}

int ReminderGetType(const VRX_PopupMenu &combo, RemType &type)
{
  unsigned short row = 0;
  if (!combo.GetCurrentSelection(row)) {
    type = R::eRemNotChosen;
    return 0;
  }
  type = row == 1 ? R::eRemDailyNote : R::eRemPopup;
  return 1;
}

RemIndex ReminderFirstUnit(RemType type) { return type == R::eRemDailyNote ? R::eIdxDays : R::eIdxMinutes; }

int ReminderSetPeriod(VRX_PopupMenu &combo, RemType type, RemIndex index)
{
  int row = index >= R::eIdxMinutes && index <= R::eIdxYears ? (int)index : (int)R::eIdxDays;
  row -= (int)ReminderFirstUnit(type);
  if (row < 0 || row >= (int)combo.CountItems()) {
    combo.ClearCurrentSelection();
    return 0;
  }
  combo.SetCurrentSelection((unsigned short)row);
  return 1;
}

void ImportanceSetLevel(VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::EImportance level)
{
  combo.SetCurrentSelection(level >= 0 && level <= 4 ? (unsigned short)level : 0);
}

int ImportanceGetLevel(const VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::EImportance &level)
{
  unsigned short row = 0;
  if (!combo.GetCurrentSelection(row)) {
    level = (VRX_DefaultEntryPrefs::EImportance)-1;
    return 0;
  }
  level = (VRX_DefaultEntryPrefs::EImportance)(row <= 4 ? row : 0);
  return 1;
}

namespace {
// access level of each row: "Personal", "Confidential", "Normal", "Public"
const S32 kLevelOfRow[] = {R::eSecPersonal, R::eSecConfidential, R::eSecNormal, R::eSecPublic};
const char kPriorityTexts[] = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}  // namespace

void SecuritySetLevel(VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ESecurity level)
{
  unsigned short row = 0;
  for (unsigned short r = 0; r < 4; r++)
    if (kLevelOfRow[r] == (S32)level) row = r;
  combo.SetCurrentSelection(row);
}

int SecurityGetLevel(const VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ESecurity &level)
{
  unsigned short row = 0;
  if (!combo.GetCurrentSelection(row)) {
    level = (VRX_DefaultEntryPrefs::ESecurity)-1;
    return 0;
  }
  level = (VRX_DefaultEntryPrefs::ESecurity)(row < 4 ? kLevelOfRow[row] : R::eSecPersonal);
  return 1;
}

unsigned short PriorityRow(unsigned short priority)
{
  return priority >= 1 && priority <= 35 ? (unsigned short)(priority - 1) : 0;
}

unsigned short PriorityOfRow(unsigned short row) { return (unsigned short)(row + 1); }

char PriorityText(unsigned short priority) { return kPriorityTexts[PriorityRow(priority)]; }

void ReminderGetPeriod(const VRX_PopupMenu &combo, RemType type, RemIndex &index)
{
  unsigned short row = 0;
  if (!combo.GetCurrentSelection(row)) {
    index = R::eIdxNotSet;
    return;
  }
  int value = row + (int)ReminderFirstUnit(type);
  index = value > R::eIdxYears ? R::eIdxDays : (RemIndex)value;
}

// ---- the six units over the combo ----

unsigned short ReminderUnitMenu::Offset() const
{
  unsigned short count = mCombo.CountItems();
  return count < kUnits ? (unsigned short)(kUnits - count) : 0;
}

bool ReminderUnitMenu::ComboEntry(unsigned short entry, unsigned short &comboEntry) const
{
  unsigned short offset = Offset();
  if (entry < offset || entry >= kUnits) return false;
  comboEntry = (unsigned short)(entry - offset);
  return true;
}

void ReminderUnitMenu::EnablePopUpItem(short entry)
{
  unsigned short e = 0;
  if (entry >= 0 && ComboEntry((unsigned short)entry, e)) mCombo.EnablePopUpItem((short)e);
}

void ReminderUnitMenu::DisablePopUpItem(short entry)
{
  unsigned short e = 0;
  if (entry >= 0 && ComboEntry((unsigned short)entry, e)) mCombo.DisablePopUpItem((short)e);
}

int ReminderUnitMenu::GetCurrentSelection(unsigned short &entry) const
{
  unsigned short e = 0;
  if (!mCombo.GetCurrentSelection(e)) return 0;
  entry = (unsigned short)(e + Offset());
  return 1;
}

void ReminderUnitMenu::SetCurrentSelection(unsigned short entry)
{
  unsigned short e = 0;
  if (ComboEntry(entry, e))
    mCombo.SetCurrentSelection(e);
  else
    mCombo.ClearCurrentSelection();
}

void ReminderUnitMenu::DoGetString(unsigned short entry, VRX_String &text) const
{
  unsigned short e = 0;
  if (ComboEntry(entry, e))
    mCombo.GetString(e, text);
  else
    text = "";
}

void ReminderUnitMenu::DoGetData(unsigned short entry, void *&data) const
{
  unsigned short e = 0;
  data = nullptr;
  if (ComboEntry(entry, e)) mCombo.GetData(e, data);
}
