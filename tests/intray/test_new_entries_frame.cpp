/* Under Xvfb against the stand-in server: the watcher's Motif frame lights
** the in-tray indicator of a window's status bar while an invitation
** waits, and its timer, driven by calling it, only re-arms itself. */
#include <gtest/gtest.h>

#include "logic/intray_session.h"

#include "CIntrayListBox.h"
#include "CIntrayWindow.h"
#include "VRX_IntrayFolder.h"
#include "CNewEntriesFrame.h"
#include "CStatusBar.h"
#include "VRX_CalPrefs.h"
#include "VRX_Event.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_StringMotif.h"
#include "dialog_env.h"

using namespace ctltest;

namespace {

Pixmap IndicatorOf(CWindow &window)
{
  Widget label = window.GetStatusBar() ? window.GetStatusBar()->GetWidget(INTRAYSTATUS) : nullptr;
  Pixmap p = XmUNSPECIFIED_PIXMAP;
  if (label) XtVaGetValues(label, XmNlabelPixmap, &p, nullptr);
  return p;
}

TEST(NewEntriesFrame, TheIndicatorFollowsTheInvitationsAndTheTimerOnlyReArms)
{
  IntraySession s;
  NEED_SERVER(s);
  AppShell();
  VRX_SetApplicationShell(AppShell());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  const VRX_CAL_PREFS saved = *VRX_CalPrefs::Get();
  VRX_CalPrefs::Get()->PopupWarn = 0;   // the indicator alone: no modal alert
  VRX_CalPrefs::Get()->CheckInterval = 5;
  s.Meeting("Budget review", s.start, {kAlice, kBob});
  s.SignIn(kBob, "builder");
  CIntrayWindow *window = new CIntrayWindow("CIntrayWindow", 0, 1, XRectangle{0, 0, 700, 300});
  Flush();
  EXPECT_EQ((Pixmap)XmUNSPECIFIED_PIXMAP, IndicatorOf(*window)) << "no watcher yet";
  {
    CNewEntriesFrame frame(*s.db, kBob);
    frame.Initialise();
    frame.CheckNow();
    Flush();
    EXPECT_NE((Pixmap)XmUNSPECIFIED_PIXMAP, IndicatorOf(*window)) << "an invitation waits";

    // The timer: off until started, then every interval, each tick arming the next.
    EXPECT_FALSE(frame.IsTimerArmed());
    EXPECT_EQ(0, frame.RestartTimer()) << "a timer that is not armed stays off";
    EXPECT_FALSE(frame.IsTimerArmed());
    EXPECT_TRUE(frame.StartTimer());
    EXPECT_EQ(5u * 60000u, frame.GetInterval());
    frame.DoNewEntriesTimer();
    EXPECT_TRUE(frame.IsTimerArmed());
    EXPECT_EQ(1, frame.KillTimer());
    EXPECT_EQ(0, frame.KillTimer());

    // Accepting it in the in-tray turns the indicator off at the notice.
    CIntrayListBox *list = window->GetList();
    VRX_Folder *entry = list->GetRoot()->GetFirstChild()->GetFirstChild()->GetFirstChild();
    ASSERT_NE(nullptr, entry);
    list->SelectTheFolder(1, entry, 0);
    list->QuickReplySelection(1, 1);
    Flush();
    EXPECT_EQ((Pixmap)XmUNSPECIFIED_PIXMAP, IndicatorOf(*window)) << "nothing waits any more";
  }
  window->DoClose();
  Flush();
  *VRX_CalPrefs::Get() = saved;
}

}  // namespace
