/* A grid test that opens agenda windows of kMe through the agenda's own
** command hooks, on a node seeded by the test. */
#ifndef HV_TESTS_AGENDA_GUI_AGENDA_WINDOW_FIXTURE_H
#define HV_TESTS_AGENDA_GUI_AGENDA_WINDOW_FIXTURE_H

#include <string>

#include "grid_env.h"

#include "CAgendaCommands.h"
#include "CAgendaWindow.h"
#include "CMenu.h"
#include "CPopupOwner.h"
#include "VRX_StringMotif.h"

namespace gridtest {

class AgendaWindowFixture : public GridTest {
protected:
  void SetUp() override
  {
    GridTest::SetUp();
    VRX_SetApplicationShell(AppShell());
    CMenu::SetHooks(&CommandHooks());
    BeforeCommands();
    CAgendaCommands::Install();
  }
  void TearDown() override
  {
    if (window)
      window->DoClose();
    window = nullptr;
    Flush();
    CPopupOwner::SetHooks(nullptr);
    CMenu::SetHooks(nullptr);
    GridTest::TearDown();
  }
  /* What the commands find installed (the agenda services). */
  virtual void BeforeCommands() {}
  /* The command hooks the windows are made by (a test's may record more). */
  virtual CAgendaCommandHooks &CommandHooks() { return hooks; }
  CAgendaWindow &Open(VRD_VIEW_TYPE type)
  {
    CWindowRequest request = {type, kMe, VRD_WORK_AS_SELF, 0, 1, {0, 0, 760, 560}, -1, -1, nullptr};
    window = static_cast<CAgendaWindow *>(CommandHooks().NewWindow(request));
    EXPECT_NE(window, nullptr);
    Flush();
    return *window;
  }

  CAgendaCommandHooks hooks;
  CAgendaWindow *window = nullptr;
};

}  // namespace gridtest

#endif
