/* The window base's hooks as the command system fills them: the window list
** is the command system's sWindows, commands go to CMenu::ProcessCommand. */
#include "CMenu.h"

#include "CWindow.h"
#include "CWindowHooks.h"

namespace {

class CMenuWindowHooks : public CWindowHooks {
public:
  CBroadcaster &List() { return mWindows; }
  void AddWindow(CWindow *window, Widget pane) override { CMenu::AddWindow(window, pane); }
  void RemoveWindow(CWindow *window) override { CMenu::RemoveWindow(window); }
  void SetWindowMenuItem(CWindow *window) override { CMenu::SetWindowMenuItem(window); }
  void ProcessCommand(int command, Widget w) override
  {
    CMenu::ProcessCommand(static_cast<MENU_COMMAND>(command), w);
  }
  void SetCommandLabel(CWindow *window, int command, const VRX_String &label, int mask) override
  {
    VRX_String text = label;
    CMenu::SetCommandLabel(window, static_cast<MENU_COMMAND>(command), text, mask);
  }

protected:
  void Exit() override { CMenu::Exit(); }
};

CMenuWindowHooks &Hooks()
{
  static CMenuWindowHooks sHooks;
  return sHooks;
}

}  // namespace

CBroadcaster &CMenu::Windows() { return Hooks().List(); }

CWindowHooks &CMenu::WindowHooks() { return Hooks(); }
