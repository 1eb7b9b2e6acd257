/* CStatusBar: the strip along the bottom of a main window.
**
**   <name>                      form, the base widget
**     statusText_frame          statusText       status-line text (103)
**     data_eventTime_frame      data_eventTime   EVENTTIME
**     data_date_frame           data_date        CURRENTDATE, long date
**     data_time_frame           data_time        CURRENTTIME
**     statusIntray_frame        statusIntray     INTRAYSTATUS  icon 201
**     statusReminder_frame      statusReminder   REMINDERSTATUS icon 204
**     statusNetwork_frame       statusNetwork    ONLINESTATUS  icon 202/203
**
** The panes are the widgets of their commands: texts arrive as labels (71),
** the indicators as sensitivity (70) for every status bar whatever window
** the message names. One clock for the process sends the date and time to
** every window as each minute of the wall clock begins.
*/
#ifndef CSTATUSBAR_H
#define CSTATUSBAR_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CBaseMenu.h"

class CStatusBar : public BxUIComponent, public CBaseMenu {
public:
  enum { kClockInterval = 60000 };

  explicit CStatusBar(const char *name);
  ~CStatusBar() override;
  const char *className() override { return "CStatusBar"; }

  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void SetupCallbacks() override;
  void Initialise() override;
  Widget GetWidget(MENU_COMMAND command) override;

  void SetOnlineStatus(int on);
  void SetReminderStatus(int on);
  void SetIntrayStatus(int on);

  /* Removes the clock, then shows the date and time at once and arms it. */
  static void RestartTimers();
  static void RemoveTimers();
  static void RefreshTimeDisplay(XtPointer client, XtIntervalId *id);
  static XtIntervalId TimerId() { return sTimerId; }

private:
  void SetIndicator(Widget label, Pixmap &current, Pixmap next);

  Widget mForm;
  Widget mReminder, mNetwork, mIntray, mStatusText, mEventTime, mTime, mDate;
  Pixmap mOnlinePixmap, mIntrayPixmap, mReminderPixmap;   // freed with their labels; 0 or 2: none
  static XtIntervalId sTimerId;
};

#endif
