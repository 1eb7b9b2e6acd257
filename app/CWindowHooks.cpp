#include "CWindowHooks.h"

#include "CApplication.h"
#include "CWindow.h"
#include "VRX_Profile.h"
#include "VRX_StringMotif.h"

CWindowHooks::CWindowHooks() {}

CWindowHooks::~CWindowHooks() {}

CWindow *CWindowHooks::GetListedWindow(U32 index) const {
  if (index >= mWindows.GetSize()) return nullptr;
  return static_cast<CWindow *>(mWindows[index]);
}

void CWindowHooks::AddWindow(CWindow *window, Widget pane) {
  if (!window) return;
  mWindows.AddListener(window);
  if (pane) mWindows.BroadcastMessage(CWindow::kMsgAddSelfToPane, pane);
  mWindows.BroadcastMessage(CWindow::kMsgAddToMenu, window);
}

void CWindowHooks::RemoveWindow(CWindow *window) {
  if (!window || !mWindows.HasListener(window)) return;
  mWindows.RemoveListener(window);
  mWindows.BroadcastMessage(CWindow::kMsgRemoveFromMenu, window);
}

void CWindowHooks::SetWindowMenuItem(CWindow *window) {
  mWindows.BroadcastMessage(CWindow::kMsgRelabelInMenu, window);
}

void CWindowHooks::ProcessCommand(int command, Widget w) {
  if (command == kCmdExit) {
    Exit();
  } else if (command == kCmdCloseWindow) {
    if (CWindow *window = CWindow::GetWindow(w)) window->DoClose();
  }
}

void CWindowHooks::SetCommandLabel(CWindow *, int, const VRX_String &, int) {}

void CWindowHooks::Exit() {
  if (VRX_Profile *profile = CWindow::GetProfile()) {
    profile->mSection = CWindow::framePosSect;
    profile->PutU16(CWindow::framePosCount, 0);
  }
  mWindows.BroadcastMessage(CWindow::kMsgSaveState, nullptr);
  mWindows.BroadcastMessage(CWindow::kMsgClose, nullptr);
  if (Widget shell = VRX_GetApplicationShell()) XSync(XtDisplay(shell), False);
  CApplication::Quit(CApplication::kExitSuccess);
}
