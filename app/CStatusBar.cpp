// The record headers first: Xlib defines Status as a macro.
#include "VRX_Database.h"
#include "VRX_GenPrefs.h"

#include "CStatusBar.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>

#include <sys/time.h>

#include <initializer_list>

#include "CApplication.h"
#include "CColorTable.h"
#include "CCommandHooks.h"
#include "CIconTable.h"
#include "CMenu.h"
#include "CUtils.h"
#include "VRX_DateAndTime.h"

XtIntervalId CStatusBar::sTimerId = 0;

namespace {

const U32 kSignedIn = 3;
const U16 kIconIntray = 201, kIconOnline = 202, kIconOffline = 203, kIconReminder = 204;
const U16 kReminderColor = 7;

bool OnLine()
{
  VRX_Database *db = VRX_Database::sDB;
  return db && db->GetState() >= kSignedIn && db->IsOnline();
}

/* Milliseconds from now to just past the next minute of the wall clock, so
** that the time shown turns with the minute. */
unsigned long ToNextMinute()
{
  struct timeval now;
  if (gettimeofday(&now, nullptr) != 0) return CStatusBar::kClockInterval;
  const unsigned long into = static_cast<unsigned long>(now.tv_sec % 60) * 1000 + now.tv_usec / 1000;
  return CStatusBar::kClockInterval - into + 20;
}

bool IsOwned(Pixmap p) { return p != 0 && p != XmUNSPECIFIED_PIXMAP; }

Widget PaneFrame(const char *name, Widget form)
{
  return XtVaCreateManagedWidget(name, xmFrameWidgetClass, form, XmNshadowType, XmSHADOW_IN,
                                 XmNshadowThickness, 1, nullptr);
}

}  // namespace

CStatusBar::CStatusBar(const char *name)
    : BxUIComponent(name),
      mForm(nullptr),
      mReminder(nullptr), mNetwork(nullptr), mIntray(nullptr), mStatusText(nullptr),
      mEventTime(nullptr), mTime(nullptr), mDate(nullptr),
      mOnlinePixmap(0), mIntrayPixmap(0), mReminderPixmap(0)
{
}

CStatusBar::~CStatusBar() {}   // the indicators' pixmaps go with their labels

void CStatusBar::SetupCallbacks() {}

void CStatusBar::create(Widget parent)
{
  mForm = XtVaCreateWidget(name(), xmFormWidgetClass, parent, XmNwidth, 452, XmNheight, 26, XmNshadowThickness, 1,
                           XmNshadowType, XmSHADOW_OUT, XmNresizable, False, XmNtopAttachment, XmATTACH_FORM,
                           XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                           XmNrightAttachment, XmATTACH_FORM, nullptr);
  _w = mForm;
  installDestroyHandler();

  Widget textFrame = PaneFrame("statusText_frame", mForm);
  Widget reminderFrame = PaneFrame("statusReminder_frame", mForm);
  Widget networkFrame = PaneFrame("statusNetwork_frame", mForm);
  Widget intrayFrame = PaneFrame("statusIntray_frame", mForm);
  Widget eventTimeFrame = PaneFrame("data_eventTime_frame", mForm);
  Widget timeFrame = PaneFrame("data_time_frame", mForm);
  Widget dateFrame = PaneFrame("data_date_frame", mForm);

  mReminder = XtVaCreateManagedWidget("statusReminder", xmLabelWidgetClass, reminderFrame, XmNlabelType, XmPIXMAP,
                                      XmNwidth, 18, XmNheight, 18, XmNshadowThickness, 2, XmNrecomputeSize, False,
                                      nullptr);
  mNetwork = XtVaCreateManagedWidget("statusNetwork", xmLabelWidgetClass, networkFrame, XmNlabelType, XmPIXMAP,
                                     XmNwidth, 36, XmNheight, 18, XmNrecomputeSize, False, nullptr);
  mIntray = XtVaCreateManagedWidget("statusIntray", xmLabelWidgetClass, intrayFrame, XmNlabelType, XmPIXMAP,
                                    XmNwidth, 18, XmNheight, 18, XmNrecomputeSize, False, nullptr);
  mEventTime = XtVaCreateManagedWidget("data_eventTime", xmLabelWidgetClass, eventTimeFrame, nullptr);
  mTime = XtVaCreateManagedWidget("data_time", xmLabelWidgetClass, timeFrame, nullptr);
  mDate = XtVaCreateManagedWidget("data_date", xmLabelWidgetClass, dateFrame, nullptr);
  // Empty until the clock shows the date and time (it may not run).
  CUtils::SetLabelString(mTime, VRX_String(""));
  CUtils::SetLabelString(mDate, VRX_String(""));
  mStatusText = XtVaCreateManagedWidget("statusText", xmLabelWidgetClass, textFrame, XmNalignment,
                                        XmALIGNMENT_BEGINNING, nullptr);

  // From the right: network, reminder, in-tray, time, date, event time,
  // and the status text takes the rest.
  const Widget order[] = {networkFrame, reminderFrame, intrayFrame, timeFrame, dateFrame, eventTimeFrame, textFrame};
  for (size_t i = 0; i < XtNumber(order); i++) {
    XtVaSetValues(order[i], XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNtopOffset, 3,
                  XmNbottomOffset, 3, XmNrightOffset, 3, nullptr);
    if (i == 0)
      XtVaSetValues(order[i], XmNrightAttachment, XmATTACH_FORM, nullptr);
    else
      XtVaSetValues(order[i], XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, order[i - 1], nullptr);
  }
  XtVaSetValues(textFrame, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 3, nullptr);
  Initialise();
}

void CStatusBar::Initialise()
{
  CBaseMenu::Initialise();
  CUtils::SetLabelString(mEventTime, VRX_String(""));
  CUtils::SetLabelString(mStatusText, VRX_String(""));
  SetReminderStatus(CMenu::GetReminderStatus());
  SetOnlineStatus(OnLine() ? 1 : 0);
  RestartTimers();
  // The watcher sets this bar's in-tray indicator.
  CMenu::GetHooks().CheckNewEntries();
}

Widget CStatusBar::GetWidget(MENU_COMMAND command)
{
  switch (command) {
    case STATUSTEXT: return mStatusText;
    case EVENTTIME: return mEventTime;
    case CURRENTDATE: return mDate;
    case CURRENTTIME: return mTime;
    case INTRAYSTATUS: return mIntray;
    case REMINDERSTATUS: return mReminder;
    case ONLINESTATUS: return mNetwork;
    default: return nullptr;
  }
}

void CStatusBar::SetIndicator(Widget label, Pixmap &current, Pixmap next)
{
  if (!label) {
    if (IsOwned(next) && mForm) XFreePixmap(XtDisplay(mForm), next);
    return;
  }
  XtVaSetValues(label, XmNlabelPixmap, next, nullptr);
  CUtils::FreePixmapNow(label, current);
  CUtils::FreePixmapWithWidget(label, next);
  current = next;
}

void CStatusBar::SetOnlineStatus(int on)
{
  CApplication *app = CApplication::GetApp();
  if (!mNetwork || !app || !app->GetIconTable()) return;
  Pixel background = 0;
  XtVaGetValues(mForm, XmNbackground, &background, nullptr);
  SetIndicator(mNetwork, mOnlinePixmap,
               app->GetIconTable()->IconNameToOpaquePixmap(on ? kIconOnline : kIconOffline, background));
}

void CStatusBar::SetReminderStatus(int on)
{
  CApplication *app = CApplication::GetApp();
  if (!mReminder) return;
  Pixmap next = XmUNSPECIFIED_PIXMAP;
  if (on && app && app->GetIconTable() && app->GetColorTable())
    next = app->GetIconTable()->IconNameToOpaquePixmap(kIconReminder,
                                                       app->GetColorTable()->CColorToPixel(kReminderColor));
  SetIndicator(mReminder, mReminderPixmap, next);
}

void CStatusBar::SetIntrayStatus(int on)
{
  CApplication *app = CApplication::GetApp();
  if (!mIntray) return;
  Pixmap next = XmUNSPECIFIED_PIXMAP;
  if (on && app && app->GetIconTable()) {
    Pixel background = 0;
    XtVaGetValues(mIntray, XmNbackground, &background, nullptr);
    next = app->GetIconTable()->IconNameToOpaquePixmap(kIconIntray, background);
  }
  SetIndicator(mIntray, mIntrayPixmap, next);
}

void CStatusBar::ListenToMessage(mID message, void *param)
{
  CommandStateRecord *record = static_cast<CommandStateRecord *>(param);
  if (record == nullptr) return;
  if (message == CMenu::kMsgSetStatus) {
    switch (record->command) {
      case ONLINESTATUS: SetOnlineStatus(record->enabled); return;
      case REMINDERSTATUS: SetReminderStatus(record->enabled); return;
      case INTRAYSTATUS: SetIntrayStatus(record->enabled); return;
      default: break;
    }
  }
  CBaseMenu::ListenToMessage(message, param);
}

void CStatusBar::RemoveTimers()
{
  if (sTimerId) XtRemoveTimeOut(sTimerId);
  sTimerId = 0;
}

void CStatusBar::RestartTimers()
{
  RemoveTimers();
  RefreshTimeDisplay(nullptr, nullptr);
}

void CStatusBar::RefreshTimeDisplay(XtPointer, XtIntervalId *)
{
  sTimerId = 0;
  MV_DATE date;
  VRX_String text, time;
  try {
    // Without a session's time zone there is no local time: the clock
    // stops as on a failed conversion.
    const U32 now = MV_FastGetCurrentHostLocalTime();
    if (LocalTimeToDate(now, date) != 0) return;
    VRX_GenPrefs::FormatLongDate(date, text);
    VRX_GenPrefs::FormatLocalTime(now, time);
  } catch (int) {
    return;
  }
  CMenu::SetCommandLabel(nullptr, CURRENTDATE, text, CMenu::kTargetBoth);
  CMenu::SetCommandLabel(nullptr, CURRENTTIME, time, CMenu::kTargetBoth);
  CApplication *app = CApplication::GetApp();
  XtAppContext context = app ? app->GetAppContext() : nullptr;
  if (!context && CApplication::GetAppShell()) context = XtWidgetToApplicationContext(CApplication::GetAppShell());
  if (context) sTimerId = XtAppAddTimeOut(context, ToNextMinute(), RefreshTimeDisplay, nullptr);
}
