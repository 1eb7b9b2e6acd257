/* The rows of the reminder controls' two combo boxes and the reminder
** values they stand for, rows counted from 0.
**
** Type combo: row 0 a pop-up window (text 4060), row 1 a daily note (4061).
** Unit combo: minutes to years (4009-4014) for a pop-up, days to years
** (4011-4014) for a daily note, which has no minutes or hours.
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
/* The row of index (2 for an index outside 0-5), less 2 for type 8; a
** daily note's minutes or hours show as days. */
void ReminderSetPeriod(VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ERemType type,
                       VRX_DefaultEntryPrefs::ERemIndex index);
/* No selection gives -1; otherwise the row, plus 2 for type 8; above 5
** gives 2. */
void ReminderGetPeriod(const VRX_PopupMenu &combo, VRX_DefaultEntryPrefs::ERemType type,
                       VRX_DefaultEntryPrefs::ERemIndex &index);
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
