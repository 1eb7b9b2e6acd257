/* CReminderControl: what the two reminder controls share: the on/off
** toggle "btn_display", the type combo "combo_type", the length field
** "edit_num" and the unit combo "combo_period", their values and messages.
** CReminder and CHvcalReminder lay them out.
**
** The type combo holds "in a pop-up window" and "as a daily note"; the unit
** combo minutes to years for a pop-up, days to years for a daily note (see
** ReminderRows.h). After create: a daily note of 1 day, toggle off.
**
** Messages, each with the control as data: 53 the toggle was clicked, 54
** the type, 55 the unit, 56 the length changed.
**
** As a VRX_ReminderCtrl the control hands over the two combos (the unit
** combo as the logic's six units), the toggle and the length field, and no
** captions.
*/
#ifndef CREMINDERCONTROL_H
#define CREMINDERCONTROL_H

// The server records before the X headers, which define Status.
#include "VRX_ReminderCtrl.h"

#include "BxUIComponent.h"
#include "C3stageToggleButton.h"
#include "CComboBoxes.h"
#include "CListener.h"
#include "CNumberField.h"
#include "ReminderRows.h"

class CReminderControl : public BxUIComponent, public VRX_ReminderCtrl, public CListener, public CBroadcaster {
public:
  enum { kMsgToggled = 53, kMsgTypeChanged = 54, kMsgUnitChanged = 55, kMsgLengthChanged = 56 };

  ~CReminderControl() override;
  virtual void create(Widget parent) = 0;
  void ListenToMessage(mID message, void *param) override;

  /* index -1: length is a number of minutes, shown in its largest unit. */
  virtual void SetData(int on, ERemType type, unsigned long length, ERemIndex index);
  /* The unit is read as the unit combo is filled, whatever type is given. */
  virtual void GetData(int &on, ERemType &type, unsigned long &length, ERemIndex &index);
  /* The two combo boxes and the length field. */
  virtual void SetSensitive(char sensitive);
  /* The toggle, then SetSensitive. */
  virtual void Enable(char enable);
  using VRX_ReminderCtrl::Enable;
  virtual void SetToggleButtonString(const VRX_String &text);
  /* The focus to the length field, its whole text selected. */
  virtual void SetFocusInReminderLength() = 0;
  /* Refills the unit combo when the type combo's type differs from the one
  ** it is filled for, keeping the unit shown where it can. */
  virtual void ChangeType();

  VRX_PopupMenu *GetReminderPeriodPopUp() override { return &mUnitMenu; }
  VRX_PopupMenu *GetReminderTypePopUp() override { return mTypeCombo; }
  VRX_CheckBoxOrRadioButton *GetReminderCheckBox() override { return mDisplayToggle; }
  VRX_EditField *GetReminderValueField() override { return mLengthField; }
  VRX_Caption *GetTypeCaption() override { return nullptr; }
  VRX_Caption *GetForCaption() override { return nullptr; }
  VRX_Caption *GetBeforeStartCaption() override { return nullptr; }
  /* Fills the unit combo for the record first: days to years only for a
  ** daily note of whole days, so that every record shows as it is. */
  void SetRemCtrlWidgets(OVIAPI_Reminder reminder) override;

  C3stageToggleButton *GetDisplayToggle() const { return mDisplayToggle; }
  CU32ComboBox *GetTypeCombo() const { return mTypeCombo; }
  CNumberField *GetLengthField() const { return mLengthField; }
  CU32ComboBox *GetPeriodCombo() const { return mPeriodCombo; }
  ERemType GetCurrentType() const { return mCurrentType; }

protected:
  explicit CReminderControl(const char *name);

  /* The four components under their parents, listened to. */
  void CreateToggle(Widget parent);
  void CreateTypeCombo(Widget parent, int columns);
  void CreateLengthField(Widget parent, int maxLength);
  void CreatePeriodCombo(Widget parent, int columns);
  /* The combos filled and the first value shown. */
  void FinishCreate();
  /* The toggle's state applied to the rest of the control. */
  virtual void ShowOnState(int on) = 0;
  /* The type GetData gives with the toggle off. */
  virtual ERemType TypeWhenOff(ERemType shown) = 0;
  /* Empties the unit combo and fills it for type. */
  void FillUnits(ERemType type);

  C3stageToggleButton *mDisplayToggle;   // "btn_display", owned
  CU32ComboBox *mTypeCombo;              // "combo_type", owned
  CNumberField *mLengthField;            // "edit_num", owned
  CU32ComboBox *mPeriodCombo;            // "combo_period", owned
  ReminderUnitMenu mUnitMenu;            // over mPeriodCombo's model
  ERemType mCurrentType;                 // the type the unit combo is filled for
};

#endif
