#include "VRX_TimeControl.h"

VRX_TimeControl::VRX_TimeControl() : mAutoEmptyOnDisable(0) { SetAutoEmptyModeOnDisable(1); }

VRX_TimeControl::~VRX_TimeControl() {}

void VRX_TimeControl::SetTime(unsigned long minutes) { SetTime(static_cast<unsigned short>(minutes)); }

void VRX_TimeControl::GetTime(unsigned long &minutes)
{
  unsigned short m = 0;
  GetTime(m);
  minutes = m;
}

void VRX_TimeControl::SetAutoEmptyModeOnDisable(int on) { mAutoEmptyOnDisable = on; }

void VRX_TimeControl::OnDisableSelf()
{
  if (mAutoEmptyOnDisable) SetEmptyMode(1);
}

void VRX_TimeControl::OnEnableSelf()
{
  if (mAutoEmptyOnDisable) SetEmptyMode(0);
}

VRX_DurationControl::~VRX_DurationControl() {}
void VRX_DurationControl::SetEmptyMode(int) {}
void VRX_DurationControl::SetTime(unsigned short) {}
void VRX_DurationControl::GetTime(unsigned short &) {}
void VRX_DurationControl::SetTime(unsigned long minutes) { SetTime(static_cast<unsigned short>(minutes)); }

void VRX_DurationControl::GetTime(unsigned long &minutes)
{
  unsigned short m = 0;
  GetTime(m);
  minutes = m;
}
