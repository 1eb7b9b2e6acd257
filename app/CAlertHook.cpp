/* The foundation's error alerts and questions shown as CAlert alerts. */
#include "CAlert.h"

#include "CApplication.h"
#include "CWindowCore.h"
#include "VRX_AppHooks.h"
#include "VRX_StringMotif.h"

namespace {

class AlertHooks : public VRX_AppHooks {
public:
  explicit AlertHooks(VRX_AppHooks *inner) : mInner(inner) {}
  void SetInner(VRX_AppHooks *inner) { mInner = inner; }

  int DisplayError(Parent parent, const VRX_String &message, U16 titleId, U16 extraButtonId) override {
    VRX_String text(message);
    return CAlert::DisplayError(Shell(parent), text, titleId, extraButtonId);
  }
  int AskQuestion(Parent parent, const VRX_String &question, U16 titleId) override {
    VRX_String text(question);
    return CAlert::AskQuestion(Shell(parent), text, titleId, CAlert::kYes, 0);
  }
  void RemoveTimers() override { mInner->RemoveTimers(); }
  void SessionLost() override { mInner->SessionLost(); }
  void Quit(int code) override { mInner->Quit(code); }
  MVBOOL UseExternalStringsFile() override { return mInner->UseExternalStringsFile(); }
  VRX_ProfileBase *GetUserProfile() override { return mInner->GetUserProfile(); }
  U32 GetMinSurnameLength() override { return mInner->GetMinSurnameLength(); }

private:
  static Widget Shell(Parent parent) {
    return parent == kAppShell ? VRX_GetApplicationShell() : CWindowCore::GetCurrentShell();
  }

  VRX_AppHooks *mInner;   // the hook installed before; not owned
};

AlertHooks *sAlertHooks = nullptr;

}  // namespace

void CAlert::InstallFoundationHook() {
  VRX_AppHooks *current = &VRX_GetAppHooks();
  if (current == sAlertHooks) return;
  if (sAlertHooks)
    sAlertHooks->SetInner(current);   // another hook took over meanwhile: wrap that one
  else
    sAlertHooks = new AlertHooks(current);
  VRX_SetAppHooks(sAlertHooks);
}
