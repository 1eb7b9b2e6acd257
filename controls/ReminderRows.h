/* The one table between the rows of the entry combo boxes and the values
** they stand for, rows counted from 0: reminder type and unit, importance,
** access level and task priority. Every control, editor page and
** preference page showing these values fills its combo in this order.
**
** Type combo: row 0 a pop-up window (text 4060), row 1 a daily note (4061).
** Unit combo: minutes to years (4009-4014) for a pop-up, days to years
** (4011-4014) for a daily note, which has no minutes or hours.
** Importance: "Highest", "High", "Normal", "Low", "Lowest" (levels 0-4).
** Access: "Personal", "Confidential", "Normal", "Public" (levels 2, 3, 0, 1
** of the defaults and of tasks; events number theirs apart).
** Priority: "1" to "9", then "A" to "Z" (priorities 1-35).
*/
#ifndef REMINDERROWS_H
#define REMINDERROWS_H

#include "VRX_DefaultEntryPrefs.h"
#include "VRX_PopupMenu.h"

/* Types 0, 1 and 3 select row 0, types 8 and -1 row 1; any other type
** clears the selection. */
void ReminderSetType(VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ERemType type);
/* Row 1 gives 8, any other row 1; no selection -1. 1 when a row is chosen. */
int ReminderGetType(const VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ERemType &type);
/* The row of index (2 for an index outside 0-5), less 2 for type 8. A
** daily note has no minutes or hours: such a unit is refused (0, the
** selection cleared); 1 when a row is selected. */
int ReminderSetPeriod(VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ERemType type,
                       VRX_DefaultEntryPrefs::ERemIndex index);
/* No selection gives -1; otherwise the row, plus 2 for type 8; above 5
** gives 2. */
void ReminderGetPeriod(const VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ERemType type,
                       VRX_DefaultEntryPrefs::ERemIndex &index);
/* Levels 0-4 are rows 0-4; any other level row 0. */
void ImportanceSetLevel(VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::EImportance level);
/* Rows 0-4 are levels 0-4, any other row 0; no selection -1 (and 0 back). */
int ImportanceGetLevel(const VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::EImportance &level);
/* 0 row 2, 1 row 3, 2 row 0, 3 row 1; any other level row 0. */
void SecuritySetLevel(VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ESecurity level);
/* Row 0 gives 2, 1 3, 2 0, 3 1, any other row 2; no selection -1 (0 back). */
int SecurityGetLevel(const VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ESecurity &level);
/* The row of a priority (1 is "1", 10 "A", 35 "Z"); 0 and above 35 row 0. */
unsigned short PriorityRow(unsigned short priority);
/* The priority of a row: row + 1. */
unsigned short PriorityOfRow(unsigned short row);
/* The text of a priority's row: "1"-"9", "A"-"Z". */
char PriorityText(unsigned short priority);

/* The unit index of a type's first unit row: days for type 8, else minutes. */
VRX_DefaultEntryPrefs::ERemIndex ReminderFirstUnit(VRX_DefaultEntryPrefs::ERemType type);

/* The six units of the reminder logic (entry = unit index) over a unit
** combo filled for either type: the combo's entries are the last of the
** six, so a combo of four rows starts at days. Entries the combo does not
** hold cannot be selected, enabled or read. */
class ReminderUnitMenu : public VRX_PopupMenu {
public:
  explicit ReminderUnitMenu(VRX_PopupMenu &combo) : mCombo(combo) {}
  ~ReminderUnitMenu() override {}

  unsigned short CountItems() const override { return 6; }
  void Enable() override { mCombo.Enable(); }
  void Disable() override { mCombo.Disable(); }
  void EnablePopUpItem(short entry) override;
  void DisablePopUpItem(short entry) override;
  int GetCurrentSelection(unsigned short &entry) const override;
  void SetCurrentSelection(unsigned short entry) override;
  void ClearCurrentSelection() override { mCombo.ClearCurrentSelection(); }
  void DoGetString(unsigned short entry, VRX_String &text) const override;
  void DoGetData(unsigned short entry, void *&data) const override;
  void DoSetString(unsigned short, const VRX_String &) override {}
  void DoSetData(unsigned short, void *) override {}
  void DoInsert(unsigned short, const VRX_String &, void *) override {}
  void DoDelete(unsigned short) override {}

private:
  /* The combo's entry of a unit; false when the combo does not hold it. */
  bool ComboEntry(unsigned short entry, unsigned short &comboEntry) const;
  unsigned short Offset() const;

  VRX_PopupMenu &mCombo;
};

#endif
