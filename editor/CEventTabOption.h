/* CEventTabOption: the option page of the event window.
**
**   tab_options            XmForm
**     importance_form      lblImportance "Importance:", combo_importance
**                          (Highest, High, Normal, Low, Lowest)
**     access_form          lblAccess "Access:", combo_access (Personal,
**                          Confidential, Normal, Public)
**     reminder             CHvcalReminder (messages 53-56)
*/
#ifndef CEVENTTABOPTION_H
#define CEVENTTABOPTION_H

#include "VRX_Event_TabOption.h"

#include <X11/Intrinsic.h>

#include "CListener.h"

class CHvcalReminder;
class CU32ComboBox;

class CEventTabOption : public VRX_Event_TabOption, public CListener {
public:
  explicit CEventTabOption(VRX_Event_Window &window);
  ~CEventTabOption() override;

  void create(Widget parent);
  /* The layout of the event class and dialog mode. */
  void InitTab(U16 eventClass, int mode);
  Widget baseWidget() const { return mForm; }
  void ListenToMessage(mID message, void *param) override;
  void GetTabData() override;
  void SetTabData() override;
  void SetFocusInReminderLength() override;

  CHvcalReminder *GetReminder() const { return mReminder; }
  CU32ComboBox *GetImportanceCombo() const { return mImportanceCombo; }
  CU32ComboBox *GetAccessCombo() const { return mAccessCombo; }

private:
  Widget mForm = nullptr, mImportanceForm = nullptr, mAccessForm = nullptr;
  CU32ComboBox *mImportanceCombo = nullptr, *mAccessCombo = nullptr;
  CHvcalReminder *mReminder = nullptr;
  int mIsMeeting = 1;
};

#endif
