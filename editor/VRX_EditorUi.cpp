/* The default editor hooks: no window, nothing chosen, errors to the alert. */
#include "VRX_EditorUi.h"

#include "VRX_AppHooks.h"

namespace {

const U16 kBlankTitle = 1131;   // a single space

VRX_EditorUi sDefault;
VRX_EditorUi *sInstalled = nullptr;

}  // namespace

VRX_EditorUi::~VRX_EditorUi() {}

void VRX_SetEditorUi(VRX_EditorUi *ui) { sInstalled = ui; }
VRX_EditorUi &VRX_GetEditorUi() { return sInstalled ? *sInstalled : sDefault; }

void VRX_EditorUi::OpenEventWindow(const VRX_EventWindowRequest &) {}
void VRX_EditorUi::RaiseEventWindow(VRX_Event_Window *, const OVIAPI_xInstanceId &) {}
void VRX_EditorUi::NotifyEditingEvent(const OVIAPI_xEvendId &, const OVIAPI_xItemId &, const OVIAPI_xItemId &, int) {}
int VRX_EditorUi::SelectFile(int, const VRX_String &, const VRX_String *, VRX_String &) { return 0; }
int VRX_EditorUi::AskYesNo(const VRX_String &question)
{
  return VRX_GetAppHooks().AskQuestion(VRX_AppHooks::kCurrentShell, question, kBlankTitle) == 0 ? 1 : 0;
}
void VRX_EditorUi::ShowError(const VRX_String &message)
{
  VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, message, kBlankTitle, 0);
}
void VRX_EditorUi::StartProgress(const VRX_String &) {}
void VRX_EditorUi::SetProgress(U32) {}
void VRX_EditorUi::StopProgress() {}
void VRX_EditorUi::SetBusy(int) {}

int VRX_EditorBusy::sDepth = 0;

VRX_EditorBusy::VRX_EditorBusy()
{
  if (sDepth++ == 0) VRX_GetEditorUi().SetBusy(1);
}

VRX_EditorBusy::~VRX_EditorBusy()
{
  if (--sDepth == 0) VRX_GetEditorUi().SetBusy(0);
}
