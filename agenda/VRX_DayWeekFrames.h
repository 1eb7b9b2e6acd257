/* VRX_DayFrame and VRX_WeekFrame: the portable logic of the agenda's day
** and week frames.
**
** The day frame shows one day (steps 1 and 7 days); the week frame the
** configured week around its date, 7, 6 or 5 columns after the weekend
** preferences (steps 7 and 28 days), the focus date staying the date set.
**
** FAILURES
**   Date routines throw 1003 with module "VRX_DayFrame" (110 copy, 111 day
**   number, 120 constructor copy) or "VRX_WeekFrame" (100 constructor copy,
**   140/141 caption suffix). SetupPrinting describes a daily page of the day
**   or a weekly page of the week shown.
*/
#ifndef VRX_DAYWEEKFRAMES_H
#define VRX_DAYWEEKFRAMES_H

#include "VRX_AgendaFrame.h"

class VRX_DayFrame : public VRX_AgendaFrame {
public:
  VRX_DayFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, const MV_DATE *date);
  void SetDayDate(const MV_DATE &date);
  void SetDateSelf(const MV_DATE &date) override { SetDayDate(date); }
  /* The day in the short date format. */
  void GetFrameCaptionSuffix(VRX_String &text) override;
  void SetupPrinting(VRX_PagesToPrint &pages) override;
};

class VRX_WeekFrame : public VRX_AgendaFrame {
public:
  VRX_WeekFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, const MV_DATE *date);
  void SetFirstWeekDate(const MV_DATE &date);
  void SetDateSelf(const MV_DATE &date) override { SetFirstWeekDate(date); }
  U32 GetTimeSpan() override { return 10080; }
  /* "<start> to <end, year>". */
  void GetFrameCaptionSuffix(VRX_String &text) override;
  /* "<long week-to date><long date> (week <n>)". */
  void SetBarCaption() override;
  void SetupPrinting(VRX_PagesToPrint &pages) override;
};

#endif
