/* CReminderWindow: the one modeless window that shows the ringing alarms
** of the reminder frame (no menu bar, not in the Window menus).
**
** Widget tree under the window's "frame":
**   "combo_unit" snooze units, "num_length" snooze length, "snooze_icon",
**   "btn_snooze", "btn_next", "lblAlarmNumber", "txtAlarmNumber",
**   "btn_help", "btn_clearAll", "btn_clear", "lblDescription" and the
**   etched "frame" with "form1": "lblStartDate" "txtStartDate",
**   "lblStartTime" "txtStartTime", "lblEndDate" "txtEndDate", "lblEndTime"
**   "txtEndTime", "lblLocation" "s_location", "lblDetails" "s_details",
**   "data_title" and "rem_icon".
*/
#ifndef CREMINDERWINDOW_H
#define CREMINDERWINDOW_H

#include "VRX_ReminderDlog.h"

#include "CListener.h"
#include "CWindow.h"

class CNumberField;
class CReminderFrame;
class CU32ComboBox;

class CReminderWindow : public CWindow, public VRX_ReminderDlog {
public:
  CReminderWindow(const char *name, CReminderFrame *frame);
  ~CReminderWindow() override;

  /* Shows the alarms (the first one), rings and raises; builds the window
  ** when there is none. */
  static void Display(HLIST *alarms, U32 *snoozeCountdown, CReminderFrame *frame);
  /* Deletes the window of a frame that goes away. */
  static void Forget(CReminderFrame *frame);
  static CReminderWindow *GetWindow() { return sReminderWindow; }

  const char *className() override { return "CReminderWindow"; }
  void create(Widget parent) override;
  void ListenToMessage(mID message, void *data) override;
  CReminderWindow *AsReminderWindow() override { return this; }
  void FocusInEvent() override;

  void DoSnooze();
  void DoNext();
  void DoHelp();
  void DoClearAll();
  void DoClear();
  /* Ends the window once its button's callback has returned. */
  void Close();

  void GetData() override;
  void SetData() override;
  void CleanUpAndClose() override;
  void BeepSound() override;

  Widget Child(const char *name) const;

private:
  void Build(Widget parent);
  Widget Label(const char *name, const char *text);
  void ShowKindIcon(U16 kind);

  static CReminderWindow *sReminderWindow;
  static unsigned long sSnoozeTime;

  CReminderFrame *mFrame;
  CU32ComboBox *mUnit = nullptr;
  CNumberField *mLength = nullptr;
  Widget mContent = nullptr;
  Widget mInner = nullptr;
  Pixmap mKindPixmaps[6] = {0, 0, 0, 0, 0, 0};   // by kind, made on first use
  Pixmap mSnoozePixmap = 0;
  bool mShowing = false;   // SetData runs: the fields' own messages are not the user's
};

#endif
