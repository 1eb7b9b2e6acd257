/* VRX_CDate: the date that the calendar views walk through.
**
** A date with a week configuration: the first day of the week and whether
** Saturday and Sunday are shown. Day steps skip the hidden weekend days and
** a week is as long as the days shown (7, 6 or 5), so a five-day week moves
** from Friday to Monday and a week step moves five shown days. Month steps
** clamp the day at every single step: 31 January + 2 months gives 28 March.
**
** Invariant: the first day of the week is a shown day.
**
** A failing date routine shows the unexpected-service-error alert (module
** "VRX_DateAndTime" and the operation's label), records the failure as the
** last service error and throws 1003; a day step records and throws
** without the alert (label 820). The date is unchanged after a failure.
*/
#ifndef VRX_CDATE_H
#define VRX_CDATE_H

#include "morvane/defs.h"
#include "morvane/mvdate.h"

class VRX_CDate {
public:
  /* The date with the default week: first day Sunday, both weekend days shown. */
  VRX_CDate(const MV_DATE &date);
  VRX_CDate(const VRX_CDate &other);
  ~VRX_CDate() {}

  VRX_CDate &operator=(const VRX_CDate &other);

  /* Also resets the week to first day Sunday with both weekend days shown. */
  void SetDate(const MV_DATE &date);
  /* firstDay 0 (Sunday) to 6. Refused, with the unexpected-error alert and
  ** the configuration unchanged: Sunday first but hidden (throws 1000),
  ** Saturday first but hidden (1000), firstDay 7 or more (1002). */
  void ConfigureWeek(U16 firstDay, bool showSaturday, bool showSunday);

  void GetDate(MV_DATE &out) const;
  U16 GetDayId() const;                  // day number, 1 January 1991 = 1
  U16 GetDayOfWeek() const;              // 0 = Sunday
  U32 GetLocalTime() const;              // local minutes of the start of the day
  U16 GetNumDaysInWeek() const;          // 7, 6 or 5
  U16 GetFirstDayOfWeek() const { return mFirstDayOfWeek; }
  bool ShowsSaturday() const { return mShowSaturday != 0; }
  bool ShowsSunday() const { return mShowSunday != 0; }

  /* One shown day forward / back; from a hidden day too at least one day. */
  VRX_CDate &operator++();
  VRX_CDate &operator--();
  /* n shown days forward (n > 0) or back (n < 0). */
  VRX_CDate &operator+=(S32 n);
  VRX_CDate &operator-=(S32 n);

  /* Back to the nearest first day of the week on or before the date
  ** (calendar days, hidden ones included). */
  void SetToFirstDayOfWeek();
  /* The last shown day of the date's week. */
  void SetToLastDayOfWeek();
  void SetToFirstDayOfMonth();
  void SetToLastDayOfMonth();
  /* n weeks of shown days. */
  void IncrementWeeks(S16 n);
  /* n months forward or back, the day clamped at each month. */
  void IncrementMonths(S16 n);

  operator const MV_DATE &() const { return mDate; }

private:
  void DoOffsetDate(ERRCODE (*step)(MV_DATE *));
  void Move(S32 n);   // n shown days; the date unchanged when a step fails
  bool IsHidden(U16 weekday) const;

  MV_DATE mDate;          // the date
  U16 mFirstDayOfWeek;    // 0 = Sunday .. 6 = Saturday, always a shown day
  int mShowSaturday;      // non-zero: Saturday is shown
  int mShowSunday;        // non-zero: Sunday is shown
};

#endif
