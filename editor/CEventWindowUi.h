/* CEventWindowUi: the editor hooks that open and raise the Motif event
** window (under the parent shell given). The program's hook object derives
** from it for the other entries. */
#ifndef CEVENTWINDOWUI_H
#define CEVENTWINDOWUI_H

#include "VRX_EditorUi.h"

#include <X11/Intrinsic.h>

class CEventWindowUi : public VRX_EditorUi {
public:
  /* Null parent: the application shell. */
  explicit CEventWindowUi(Widget parent = nullptr) : mParent(parent) {}
  void OpenEventWindow(const VRX_EventWindowRequest &request) override;
  void RaiseEventWindow(VRX_Event_Window *window, const OVIAPI_xInstanceId &instance) override;

private:
  Widget mParent;
};

#endif
