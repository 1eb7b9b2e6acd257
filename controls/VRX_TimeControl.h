/* VRX_TimeControl: the portable part of the time control; a time is the
** minutes of the day (hours * 60 + minutes). */
#ifndef VRX_TIMECONTROL_H
#define VRX_TIMECONTROL_H

#include "morvane/defs.h"

class VRX_TimeControl {
public:
  VRX_TimeControl();
  virtual ~VRX_TimeControl();
  virtual void SetEmptyMode(int on) = 0;
  virtual void SetTime(unsigned short minutes) = 0;
  virtual void GetTime(unsigned short &minutes) = 0;
  /* The 16-bit forms, the value cut to 16 bits / widened. */
  virtual void SetTime(unsigned long minutes);
  virtual void GetTime(unsigned long &minutes);
  virtual void SetAutoEmptyModeOnDisable(int on);
  virtual void OnDisableSelf();
  virtual void OnEnableSelf();

protected:
  S32 mAutoEmptyOnDisable;   // 1: disabling empties the control
};

/* VRX_DurationControl: the portable part of the duration control; a
** duration is a length in minutes. */
class VRX_DurationControl {
public:
  virtual ~VRX_DurationControl();
  virtual void SetEmptyMode(int on);
  virtual void SetTime(unsigned short minutes);
  virtual void GetTime(unsigned short &minutes);
  virtual void SetTime(unsigned long minutes);
  virtual void GetTime(unsigned long &minutes);
};

#endif
