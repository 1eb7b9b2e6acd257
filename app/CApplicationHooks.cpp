/* What the foundation needs of the application: its alerts, the removal of
** the timers, the exit, the strings-file flag, the profile and the minimum
** surname length of a people search. */
#include "CAppHooks.h"
#include "CApplication.h"
#include <cstdio>

#include "VRX_String.h"
#include "CMotifProfile.h"
#include "VRX_AppHooks.h"

namespace {

class ApplicationFoundationHooks : public VRX_AppHooks {
public:
  // The alerts are CAlert's (CAlert::InstallFoundationHook wraps this hook);
  // these answer only before it is installed.
  int DisplayError(Parent, const VRX_String &message, U16, U16) override
  {
    std::fprintf(stderr, "%s\n", message.GetText());
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &question, U16) override
  {
    std::fprintf(stderr, "%s\n", question.GetText());
    return 1;
  }
  void RemoveTimers() override { CApplication::GetStartupHooks().RemoveTimers(); }
  void SessionLost() override { CApplication::SessionLost(); }
  void Quit(int code) override { CApplication::Quit(code); }
  MVBOOL UseExternalStringsFile() override
  {
    CApplication *app = CApplication::GetApp();
    return app != nullptr && app->useExternalStringsFile ? MV_TRUE : MV_FALSE;
  }
  VRX_ProfileBase *GetUserProfile() override
  {
    CApplication *app = CApplication::GetApp();
    return app != nullptr ? app->GetProfile() : nullptr;
  }
  U32 GetMinSurnameLength() override { return 0; }
};

}  // namespace

VRX_AppHooks *NewApplicationFoundationHooks()
{
  static ApplicationFoundationHooks hooks;
  return &hooks;
}
