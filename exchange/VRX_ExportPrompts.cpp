#include "VRX_ExportPrompts.h"

#include <X11/Intrinsic.h>

#include "CAlert.h"
#include "CFileSelectDlog.h"
#include "CStatusNotice.h"
#include "CWindowCore.h"
#include "VRX_Alert.h"

namespace {

const U16 kBlankTitle = 1131;

class ProgramPrompts : public VRX_ExportPrompts {
public:
  bool ChooseFile(const VRX_String &initial, VRX_String &chosen) override
  {
    Widget shell = CWindowCore::GetCurrentShell();
    if (!CFileSelectDlog::Display(shell, FSD_SAVE_AS, chosen, &initial)) return false;
    // the dialog is gone before anything else is shown
    if (shell) {
      XFlush(XtDisplay(shell));
      XSync(XtDisplay(shell), False);
    }
    return true;
  }
  bool Error(const VRX_String &message) override
  {
    VRX_String text(message);
    return CAlert::DisplayError(CWindowCore::GetCurrentShell(), text, kBlankTitle, 0) == 0;
  }
  bool Ask(const VRX_String &message) override
  {
    VRX_String text(message);
    return CAlert::AskQuestion(CWindowCore::GetCurrentShell(), text, kBlankTitle, CAlert::kYes, 0) == 0;
  }
  void Alert(int type, const VRX_String &message) override
  {
    VRX_String text(message);
    VRX_Alert::ShowAlert(static_cast<VRX_Alert::EType>(type), text, kBlankTitle);
  }
  void Done(const VRX_String &message) override { CStatusNotice::Tell(message); }
};

ProgramPrompts sProgram;
VRX_ExportPrompts *sPrompts = nullptr;

}  // namespace

VRX_ExportPrompts &VRX_ExportPrompts::Get() { return sPrompts ? *sPrompts : sProgram; }

void VRX_ExportPrompts::Set(VRX_ExportPrompts *prompts) { sPrompts = prompts; }
