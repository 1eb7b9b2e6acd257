#include "VRX_ImportPrompts.h"

#include <X11/Intrinsic.h>

#include "CAlert.h"
#include "CFileSelectDlog.h"
#include "CStatusNotice.h"
#include "CWindowCore.h"

namespace {

const U16 kBlankTitle = 1131;

class ProgramPrompts : public VRX_ImportPrompts {
public:
  bool ChooseFile(const VRX_String &initial, VRX_String &chosen) override
  {
    Widget shell = CWindowCore::GetCurrentShell();
    VRX_String start(initial);
    if (!CFileSelectDlog::Display(shell, FSD_SELECT_FILE, chosen, initial.GetSize() ? &start : nullptr))
      return false;
    // the dialog is gone before anything else is shown
    if (shell) XSync(XtDisplay(shell), False);
    return true;
  }
  void Error(const VRX_String &message) override
  {
    VRX_String text(message);
    CAlert::DisplayError(CWindowCore::GetCurrentShell(), text, kBlankTitle, 0);
  }
};

ProgramPrompts sProgram;
VRX_ImportPrompts *sPrompts = nullptr;

}  // namespace

void VRX_ImportPrompts::Warn(const VRX_String &message)
{
  VRX_String text(message);
  CAlert::DisplayWarning(CWindowCore::GetCurrentShell(), text, kBlankTitle);
}

bool VRX_ImportPrompts::Ask(const VRX_String &question)
{
  VRX_String text(question);
  return CAlert::AskQuestion(CWindowCore::GetCurrentShell(), text, kBlankTitle, CAlert::kYes, 0) == 0;
}

void VRX_ImportPrompts::Done(const VRX_String &message) { CStatusNotice::Tell(message); }

VRX_ImportPrompts &VRX_ImportPrompts::Get() { return sPrompts ? *sPrompts : sProgram; }

void VRX_ImportPrompts::Set(VRX_ImportPrompts *prompts) { sPrompts = prompts; }

void VRX_ImportPrompts::ErrorOf(unsigned short id)
{
  VRX_String text;
  text.Load(id);
  Get().Error(text);
}
