/* The default application hook: alerts on stderr until the application
** installs its own. */
#include "VRX_AppHooks.h"

#include <cstdio>
#include <cstdlib>

#include "VRX_String.h"

namespace {

class DefaultHooks : public VRX_AppHooks {
public:
  int DisplayError(Parent, const VRX_String &message, U16, U16) override {
    std::fprintf(stderr, "%s\n", message.GetText());
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &question, U16) override {
    std::fprintf(stderr, "%s\n", question.GetText());
    return 1;
  }
  void RemoveTimers() override {}
  void Quit(int code) override { std::exit(code); }
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

DefaultHooks sDefault;
VRX_AppHooks *sHooks = nullptr;

}  // namespace

VRX_AppHooks::~VRX_AppHooks() {}

void VRX_SetAppHooks(VRX_AppHooks *hooks) { sHooks = hooks; }

VRX_AppHooks &VRX_GetAppHooks() { return sHooks ? *sHooks : sDefault; }
