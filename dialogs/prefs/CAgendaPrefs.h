/* CAgendaPrefs: the modal tabbed dialog "Agenda Preferences" with the
** pages Display ("tab_display") and Notification ("tab_notify") over a
** working copy of the agenda preferences. OK validates the current page
** and stores the copy; a refusal of the store is reported and the dialog
** stays open. The command "AGENDAPREFS" opens it (Install).
**
**   form "Agenda Preferences"
**     tabStack: tab_display, tab_notify
**     btn_ok btn_cancel btn_help
*/
#ifndef CAGENDAPREFS_H
#define CAGENDAPREFS_H

#include "VRX_CalPrefsDlog.h"

#include "BxUIComponent.h"
#include "CMenuCommand.h"
#include "CTabbedDialog.h"

class CNumberField;
class CTimeControl;
class CU32ComboBox;

/* The Display page. */
class CAgendaPrefsDisplay : public BxUIComponent, public VRX_CPPageDisplay {
public:
  explicit CAgendaPrefsDisplay(const char *name);
  ~CAgendaPrefsDisplay() override;
  const char *className() override { return "CAgendaPrefsDisplay"; }
  virtual void create(Widget parent);
  virtual void DoMeetingIcons(Widget w, XtPointer client, XtPointer call);

protected:
  int GetToggle(EToggle toggle) override;
  void SetToggle(EToggle toggle, int on) override;
  void SetIconChoiceSensitive(int on) override;
  void GetTimes(U16 &start, U16 &end) override;
  void SetTimes(U16 start, U16 end) override;
  int GetRow(ECombo combo, unsigned short &row) override;
  void SetRow(ECombo combo, unsigned short row) override;
  void ShowError(const VRX_String &message) override;

private:
  CU32ComboBox *Combo(ECombo combo) const;

  CU32ComboBox *mWeekStart = nullptr;   // owned, as are the four below
  CTimeControl *mStart = nullptr, *mEnd = nullptr;
  CU32ComboBox *mInterval = nullptr, *mColorCode = nullptr;
  Widget mToggles[eToggleCount] = {};
  Widget mRadioBox = nullptr;
};

/* The Notification page. */
class CAgendaPrefsNotify : public BxUIComponent, public VRX_CPPageNotification {
public:
  explicit CAgendaPrefsNotify(const char *name);
  ~CAgendaPrefsNotify() override;
  const char *className() override { return "CAgendaPrefsNotify"; }
  virtual void create(Widget parent);
  void FocusCheckNewField() override;
  virtual void DoSetSensitive(Widget w, XtPointer client, XtPointer call);

protected:
  int GetToggle(EToggle toggle) override;
  void SetToggle(EToggle toggle, int on) override;
  unsigned long GetInterval() override;
  void SetInterval(U16 minutes) override;
  void SetIntervalSensitive(int on) override;
  void ShowError(const VRX_String &message) override;

private:
  CNumberField *mInterval = nullptr;   // owned
  Widget mToggles[6] = {};
  Widget mSentFrame = nullptr;
};

class CAgendaPrefs : public BxUIComponent, public CTabDialog, public VRX_CalPrefsDlog {
public:
  /* 1 when the dialog ended with OK (the preferences stored). */
  static int Display(Widget parent);
  /* The handler of "AGENDAPREFS". */
  static void Install();
  static int Run(MENU_COMMAND command, Widget w, Widget shell);

  CAgendaPrefs(const char *name, Widget parent);
  ~CAgendaPrefs() override;
  const char *className() override { return "CAgendaPrefs"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  VRX_CPPageBase *GetTabClass(Widget page);

  CAgendaPrefsDisplay *DisplayPage() const { return mDisplay; }
  CAgendaPrefsNotify *NotifyPage() const { return mNotify; }

private:
  CAgendaPrefsDisplay *mDisplay = nullptr;   // owned
  CAgendaPrefsNotify *mNotify = nullptr;     // owned
  Widget mForm = nullptr, mTabStack = nullptr;
  bool mPagesBound = false;
};

#endif
