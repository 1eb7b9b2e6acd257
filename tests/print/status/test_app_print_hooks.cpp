/* The application's side of the printing engine, as hvcal installs it: a
** long preparation runs inside a busy-cursor guard, its progress ticks
** reach that guard, and the guard is gone when the work ends. */
#include <gtest/gtest.h>

#include "CPrintEngine.h"
#include "CPrintStatus.h"
#include "VRX_PrintHooks.h"
#include "VRX_TicTac.h"

TEST(AppPrintHooks, ALongPreparationRunsUnderTheBusyCursorGuard)
{
  InstallPrintHooks();
  VRX_PrintHooks &hooks = VRX_PrintHooks::Get();
  ASSERT_EQ(nullptr, VRX_TicTac::Top());
  bool guarded = false;
  const int rc = hooks.RunBusy([&] {
    guarded = VRX_TicTac::Top() != nullptr;
    hooks.BusyTick();
    return 86;
  });
  EXPECT_EQ(86, rc);   // the work's own result
  EXPECT_TRUE(guarded);
  EXPECT_EQ(nullptr, VRX_TicTac::Top());
  hooks.BusyTick();    // outside a run: nothing to tick
  // an exception leaves the guard too
  EXPECT_THROW(hooks.RunBusy([]() -> int { throw 1000; }), int);
  EXPECT_EQ(nullptr, VRX_TicTac::Top());
  VRX_PrintHooks::Install(nullptr);
  CPrintEngine::Install(nullptr);
}
