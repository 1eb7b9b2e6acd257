/* VRX_TicTac: the nesting busy-cursor guard. */
#include "VRX_TicTac.h"

#include "CApplication.h"

VRX_TicTac *VRX_TicTac::sTopTicTac = nullptr;
int VRX_TicTac::sVisible = 1;

VRX_TicTac::VRX_TicTac(int noAutoStop) : mPrevious(sTopTicTac), mAutoStop(noAutoStop == 0 ? 1 : 0)
{
  sTopTicTac = this;
}

VRX_TicTac::~VRX_TicTac()
{
  if (mAutoStop) Stop();
  sTopTicTac = mPrevious;
}

void VRX_TicTac::SetBusyCursor(int busy)
{
  CApplication *app = CApplication::GetApp();
  if (app == nullptr || !sVisible || mPrevious != nullptr) return;
  if (busy)
    app->SetBusyCursor();
  else
    app->SetDefaultCursor();
}
