// The record headers first: Xlib defines Status as a macro.
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_Except.h"

#include "CNewEntriesFrame.h"

#include "CAlert.h"
#include "CApplication.h"
#include "CMenu.h"
#include "CTimerMinute.h"
#include "CWindowCore.h"

namespace {
const char kAlertText[] = "New entries have been added to your Agenda.  Please check the In-tray.";
}

CNewEntriesFrame::CNewEntriesFrame(VRX_Database &database, const OVIAPI_xItemId &owner)
    : VRX_NewEntriesFrame(database, owner), mTimerId(0), mInterval(0)
{
}

CNewEntriesFrame::~CNewEntriesFrame() { KillTimer(); }

void CNewEntriesFrame::SetIntrayStatus(int on) { CMenu::SetCommandStatus(INTRAYSTATUS, on ? 1 : 0); }

void CNewEntriesFrame::DoDisplayNewEntriesAlert()
{
  struct Hold {
    VRX_Database &db;
    explicit Hold(VRX_Database &d) : db(d) { db.EnablePopupReminders(0); }
    ~Hold() { db.EnablePopupReminders(1); }
  } hold(GetDatabase());
  VRX_String message(kAlertText), title(" ");
  CAlert::DisplayInformation(CWindowCore::GetCurrentShell(), message, title);
}

void CNewEntriesFrame::SetTimeOut() { mInterval = (unsigned long)VRX_CalPrefs::Get()->CheckInterval * CTimerMinute::Milliseconds(); }

bool CNewEntriesFrame::StartTimer()
{
  SetTimeOut();
  KillTimer();
  CApplication *app = CApplication::GetApp();
  if (!app || mInterval == 0) return false;
  mTimerId = XtAppAddTimeOut(app->GetAppContext(), mInterval, DoNewEntriesTimerCallback, this);
  return mTimerId != 0;
}

int CNewEntriesFrame::KillTimer()
{
  if (!mTimerId) return 0;
  XtRemoveTimeOut(mTimerId);
  mTimerId = 0;
  return 1;
}

int CNewEntriesFrame::RestartTimer() { return KillTimer() ? (StartTimer() ? 1 : 0) : 0; }

void CNewEntriesFrame::DoNewEntriesTimerCallback(XtPointer client, XtIntervalId *)
{
  if (!client) return;
  auto *frame = static_cast<CNewEntriesFrame *>(client);
  frame->mTimerId = 0;
  try {
    frame->DoNewEntriesTimer();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CNewEntriesFrame", thrown);
  }
}

void CNewEntriesFrame::DoNewEntriesTimer()
{
  CApplication *app = CApplication::GetApp();
  if (app && mInterval) mTimerId = XtAppAddTimeOut(app->GetAppContext(), mInterval, DoNewEntriesTimerCallback, this);
}
