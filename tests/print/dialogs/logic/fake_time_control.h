/* A time control that keeps the minutes of the day it is set to (24:00
** shown as 0:00). */
#ifndef HV_TESTS_PRINT_DIALOGS_LOGIC_FAKE_TIME_CONTROL_H
#define HV_TESTS_PRINT_DIALOGS_LOGIC_FAKE_TIME_CONTROL_H

#include "VRX_TimeControl.h"

struct FakeTime : VRX_TimeControl {
  unsigned short shown = 0;
  void SetEmptyMode(int) override {}
  void SetTime(unsigned short minutes) override { shown = minutes % 1440; }
  void GetTime(unsigned short &minutes) override { minutes = shown; }
  using VRX_TimeControl::GetTime;
  using VRX_TimeControl::SetTime;
};

#endif
