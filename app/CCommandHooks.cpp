#include "CCommandHooks.h"

#include "CMenu.h"
#include "CRemoteUtils.h"
#include "CStatusBar.h"

CCommandHooks::~CCommandHooks() {}

int CCommandHooks::CanMakeWindow(VRD_VIEW_TYPE) { return 0; }
CWindow *CCommandHooks::NewWindow(const CWindowRequest &) { return nullptr; }
int CCommandHooks::IsAnyAgendaViewingDayFrame() { return 0; }
void CCommandHooks::SetAgendaDate(CWindow *, const MV_DATE &) {}
VRX_DataFrame *CCommandHooks::NewReminderFrame(VRX_Database &, const OVIAPI_xItemId &) { return nullptr; }
VRX_DataFrame *CCommandHooks::NewNewEntriesFrame(VRX_Database &, const OVIAPI_xItemId &) { return nullptr; }
void CCommandHooks::RestartReminderTimer(VRX_DataFrame *) {}
void CCommandHooks::KillReminderTimer(VRX_DataFrame *) {}
void CCommandHooks::CreateTask(Widget, U32, U32) {}
void CCommandHooks::CheckNewEntries() {}
void CCommandHooks::RemoveStatusBarTimers() { CStatusBar::RemoveTimers(); }
void CCommandHooks::ClearTooltip() { CMenu::TooltipClear(NOCOMMAND, nullptr); }
void CCommandHooks::ShowHelp(Widget shell, U32 helpId)
{
  if (helpId <= 0xFFFF) CRemoteUtils::ShowHelp(shell, static_cast<unsigned short>(helpId));
}
bool CCommandHooks::WriteTasks(VRX_TArray<VRX_Task *> &, VRX_String &) { return false; }
bool CCommandHooks::WriteEvent(VRX_Event *, VRX_String &) { return false; }
bool CCommandHooks::WriteABEntries(VRX_TArray<OVIAPI_xFHId> &, VRX_String &) { return false; }
int CCommandHooks::CanDecreaseTimeSlot() { return 1; }
int CCommandHooks::CanIncreaseTimeSlot() { return 1; }
int CCommandHooks::CanSwitchConnection() { return 0; }
void CCommandHooks::SwitchConnectionState(VRX_Database &, int) {}
void CCommandHooks::GetLSTOwner(VRX_Database &, OVIAPI_xItemId &owner, VRX_String &text1, VRX_String &text2)
{
  owner = {0, 0};
  text1 = "";
  text2 = "";
}
void CCommandHooks::DownloadLSTOnExit(VRX_Database &) {}
