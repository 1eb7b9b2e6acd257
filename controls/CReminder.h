/* CReminder: the boxed reminder control of the task dialog and of the
** default-entry preference pages. The toggle "btn_display" sits over the
** etched "frame", whose row "rowColumn" holds, left to right, "s_type" over
** the type combo, "s_for" over the length field (3 digits), the unit combo
** and "s_relationship". The toggle greys the whole frame out. With the
** toggle off GetData gives type 0.
*/
#ifndef CREMINDER_H
#define CREMINDER_H

#include "CReminderControl.h"

class CReminder : public CReminderControl {
public:
  explicit CReminder(const char *name) : CReminderControl(name) {}
  ~CReminder() override {}
  void widgetDestroyed() override;
  const char *className() override { return "CReminder"; }
  void create(Widget parent) override;
  void SetFocusInReminderLength() override;
  /* The text of the string id as the label "s_relationship". */
  virtual void SetBeforeString(unsigned short textId);
  /* The frame made sensitive or not. */
  virtual void HasReminder(char on);

  Widget GetFrame() const { return mFrame; }

protected:
  void ShowOnState(int on) override { HasReminder((char)on); }
  ERemType TypeWhenOff(ERemType) override { return VRX_DEFAULT_ENTRY_PREFS::eRemNone; }

private:
  Widget mFrame = nullptr;           // "frame"
  Widget mRelationLabel = nullptr;   // "s_relationship"
};

#endif
