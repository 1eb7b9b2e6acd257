/* CSchedPrefsDlog: the modal dialog "Scheduling Preferences".
**
**   combo_day  btn_applytoall
**   frame  "Normal Hours":   tc_normalStart, tc_normalEnd
**   frame1 "Extended Hours": tc_extendedStart, tc_extendedEnd
**   btn_ok btn_cancel btn_help
**
** Choosing another day checks and keeps the shown one; OK checks the shown
** day, writes the whole record to the user's item on the server, and
** remembers the day shown in "TABS"/"CSchedPrefsDlog". A refusal of the
** server is reported and keeps the dialog open, nothing remembered.
*/
#ifndef CSCHEDPREFSDLOG_H
#define CSCHEDPREFSDLOG_H

#include "VRX_SchedPrefsDlog.h"

#include "BxUIComponent.h"
#include "CComboBoxes.h"
#include "CDialog.h"

class CTimeControl;

class CSchedPrefsDlog : public BxUIComponent, public CDialog, public VRX_SchedPrefsDlog {
public:
  static void Display(Widget parent);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CSchedPrefsDlog *dialog);

  CSchedPrefsDlog(const char *name, Widget parent);
  ~CSchedPrefsDlog() override;

  const char *className() override { return "CSchedPrefsDlog"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void ShowError(U16 stringId) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoApplytoAll(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int GetPageData() override;
  void SetPageData() override;
  U16 GetDay() override;

private:
  CTimeControl *mNormalStartCtl = nullptr, *mNormalEndCtl = nullptr;       // owned
  CTimeControl *mExtendedStartCtl = nullptr, *mExtendedEndCtl = nullptr;   // owned
  CU32ComboBox *mDayCombo = nullptr;                                        // owned
  Widget mForm = nullptr;
  U16 mLastDay = 0;
};

#endif
