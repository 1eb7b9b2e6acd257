/* VRX_DateControl: the portable part of the date control.
**
** Converts between the program's date forms and the control's date, which
** the toolkit class holds (DoGetDate, DoSetDate). The verify flag chooses
** the range: 1 the standard range (1 February 1991 to 30 November 2037),
** 0 the extended range from 1 February 1901. A time in minutes is the local
** minute at which the day begins: (day number - 1) * 1440, 1 January 1991
** being day 1.
**
** Failures record module "VRX_DateControl", a label and the library code
** and throw 1003: 200 today, 401 the base date, 402 the move by days, 501
** SetDate (day, month, year), 601 GetDate (minutes), 602 SetDate (server
** date). A date the control's range refuses throws from DoSetDate.
*/
#ifndef VRX_DATECONTROL_H
#define VRX_DATECONTROL_H

#include "morvane/defs.h"
#include "morvane/mvdate.h"
#include "ovirecs.h"

class VRX_DateControl {
public:
  VRX_DateControl();
  virtual ~VRX_DateControl();

  /* Empty mode on disable / off on enable, when the auto flag is set. */
  virtual void OnDisableSelf();
  virtual void OnEnableSelf();
  virtual void SetAutoEmptyModeOnDisable(int on);
  virtual void SetEmptyMode(int on) = 0;
  virtual void DoGetDate(MV_DATE &date) = 0;
  virtual void DoSetDate(const MV_DATE &date) = 0;

  void GetDate(MV_DATE &date) { DoGetDate(date); }
  void SetDate(const MV_DATE &date) { DoSetDate(date); }
  void GetDate(OVIAPI_Date &date);
  void SetDate(const OVIAPI_Date &date);
  /* day, month 0-11, year. */
  void SetDate(U16 day, U16 month, U16 year);
  /* Today. */
  void SetDate();
  void GetDate(unsigned long &minutes);
  void SetDate(unsigned long minutes);
  void SetFromLocalTime(unsigned long minutes) { SetDate(minutes); }
  void GetLocalTime(unsigned long &minutes) { GetDate(minutes); }

  int IsStandardRange() const { return mVerify; }

protected:
  S32 mVerify;            // 1 standard range, 0 extended range
  S32 mAutoEmptyOnDisable;   // 1: disabling empties the control
};

#endif
