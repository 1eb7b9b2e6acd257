/* CHvcalReminder: the one-line reminder control of the event editor's
** options: "btn_display", the type combo, the length field, the unit combo
** and "s_beforehand". The toggle greys out the two combos and the field
** only. GetData gives the type the combo shows, toggle on or off.
*/
#ifndef CHVCALREMINDER_H
#define CHVCALREMINDER_H

#include "CReminderControl.h"

class CHvcalReminder : public CReminderControl {
public:
  explicit CHvcalReminder(const char *name) : CReminderControl(name) {}
  ~CHvcalReminder() override {}
  const char *className() override { return "CHvcalReminder"; }
  void create(Widget parent) override;
  void SetFocusInReminderLength() override;

protected:
  void ShowOnState(int on) override { SetSensitive((char)on); }
  ERemType TypeWhenOff(ERemType shown) override { return shown; }
};

#endif
