/* Extended-range dates and the date classes.
**
** The MV_DateExt routines are the date routines of mvdate.h with day numbers
** counted from 1 January 1901 = 1 (unsigned 16 bits, so up to 4 June 2080);
** unlike those they store a date of any year.
** 1 January 1991 is extended day 32873; the 32872 days between are whole
** weeks, so weekdays come out the same in both numberings. A cached day
** number (InfoFlags value 4) belongs to the numbering that computed it:
** clear InfoFlags before handing a record to the other family.
**
** CX_Date1991 wraps an MV_DATE on the 1991 routines, CX_Date1901 on the
** extended ones. Every failure stores the module ("cxDate91", "cxDate01"),
** a call-site label and the code (the library's, or 1 for the classes' own
** range checks) in CX_Except and throws the int 1003.
**
** Day counts: count 1 is 1 January of the base year, and the day-count
** getters return the same numbering, so Get after Set gives the count back.
*/
#ifndef MORVANE_CXDATE_H
#define MORVANE_CXDATE_H

#include "defs.h"
#include "errdef.h"
#include "list.h"
#include "mvdate.h"

#define MV_DATEEXT_1991 32873u   /* extended day number of 1 January 1991 */

ERRCODE MV_DateExtSet(MV_DATE *pDate, U16 day, U16 month, U16 year);
ERRCODE MV_DateExtGet(const MV_DATE *pDate, U16 *pDay, U16 *pMonth, U16 *pYear);
ERRCODE MV_DateExtCopy(MV_DATE *pDest, const MV_DATE *pSrc);
ERRCODE MV_DateExtCompare(const MV_DATE *pA, const MV_DATE *pB, S16 *pResult);
ERRCODE MV_DateExtIdentical(const MV_DATE *pA, const MV_DATE *pB, int *pSame);
ERRCODE MV_DateExtLeapYear(U16 year, int *pLeap);
ERRCODE MV_DateExtGetNumDaysInMonth(U16 month, U16 year, U16 *pDays);
ERRCODE MV_DateExtGetNumDaysInYear(U16 year, U16 *pDays);
/* Day number from 1 January 1901 = 1, cached in the record. */
ERRCODE MV_DateExtGetDayId(MV_DATE *pDate, U16 *pDayId);
ERRCODE MV_DateExtGetDayOfWeek(MV_DATE *pDate, U16 *pDayOfWeek);
ERRCODE MV_DateExtGetWeekOfMonth(MV_DATE *pDate, U16 *pWeek);
ERRCODE MV_DateExtGetWeekOfYear(MV_DATE *pDate, U16 *pWeek);
ERRCODE MV_DateExtOffset(MV_DATE *pDate, S16 days);
ERRCODE MV_DateExtOffsetFar(MV_DATE *pDate, S32 days);
ERRCODE MV_DateExtTomorrow(MV_DATE *pDate);
ERRCODE MV_DateExtYesterday(MV_DATE *pDate);
ERRCODE MV_DateExtNextMonth(MV_DATE *pDate);
ERRCODE MV_DateExtPrevMonth(MV_DATE *pDate);
ERRCODE MV_DateExtSetToFirstDayOfMonth(MV_DATE *pDate);
ERRCODE MV_DateExtSetToLastDayOfMonth(MV_DATE *pDate);
ERRCODE MV_DateExtCompute(const MV_DATE *pSrc, U16 count, U16 unit, MV_DATE *pDest);
ERRCODE MV_DateExtListOfWeekDaysCreate(HLIST *hListPtr, U32 dataSize);
/* MV_DateExtGenRecur: see mvrecur.h */

/* Day counts of the classes; distinct types so that both can be overloaded. */
enum CX_DaysSince1991 : U16 {};
enum CX_DaysSince1901 : U16 {};

/* The last failure of a date class (thrown as the int 1003). */
class CX_Except {
public:
  static const char *sLastServiceModule;     /* "cxDate91" or "cxDate01" */
  static long sLastServiceLabel;             /* call-site label */
  static unsigned long sLastServiceError;    /* library code, or 1 */

  static const char *GetModule(int) { return sLastServiceModule; }
  static long GetLabel(int) { return sLastServiceLabel; }
  static unsigned long GetError(int) { return sLastServiceError; }
};

struct CX_DateFamily;   /* the routines and base year of one class */

/* A date from 1991 on. Months are 0-11. */
class CX_Date1991 {
public:
  CX_Date1991();                                   /* 1 February 1991 */
  explicit CX_Date1991(CX_DaysSince1991 count);    /* count 1-32767 */
  CX_Date1991(U16 day, U16 month, U16 year);       /* year from 1991 */
  CX_Date1991(const CX_Date1991 &other) = default;
  CX_Date1991 &operator=(const CX_Date1991 &other);

  virtual ~CX_Date1991();
  virtual void Set(CX_DaysSince1991 count);
  /* Refused unless IsDateValid. */
  virtual void Set(U16 day, U16 month, U16 year);
  virtual void SetToFirstDayOfMonth();
  virtual void SetToLastDayOfMonth();
  virtual void Tomorrow();
  virtual void Yesterday();
  virtual void Offset(S16 days);
  /* Moves by months (either way), the day clamped, stored through Set. */
  virtual void OffsetMonth(S16 months);
  /* Moves by years, the day clamped, stored through Set. */
  virtual void OffsetYear(S16 years);
  virtual void Get(CX_DaysSince1991 *count) const;
  virtual void Get(U16 *day, U16 *month, U16 *year) const;
  /* The same day, month and year, cache flags cleared. */
  virtual void Get(MV_DATE *date) const;
  virtual U16 GetDayOfWeek() const;
  virtual U16 GetWeekOfMonth() const;
  virtual U16 GetNumDaysInMonth() const;
  virtual U16 GetNumDaysInYear() const;
  /* Base year to 2037, not January of the base year nor December 2037. */
  virtual bool IsDateValid(U16 day, U16 month, U16 year) const;

  bool operator==(const CX_Date1991 &o) const;
  bool operator!=(const CX_Date1991 &o) const;
  bool operator>(const CX_Date1991 &o) const;
  bool operator<(const CX_Date1991 &o) const;
  bool operator>=(const CX_Date1991 &o) const;
  bool operator<=(const CX_Date1991 &o) const;

protected:
  [[noreturn]] static void Fail(const CX_DateFamily &f, long label, unsigned long code);
  void DoSetCount(const CX_DateFamily &f, U16 count, U16 baseYear, long label);
  void DoSet(const CX_DateFamily &f, U16 day, U16 month, U16 year);
  void DoMove(const CX_DateFamily &f, ERRCODE (*move)(MV_DATE *), long label);
  void DoOffset(const CX_DateFamily &f, S16 days);
  void DoGetDate(const CX_DateFamily &f, MV_DATE *date) const;
  U16 DoQuery(const CX_DateFamily &f, ERRCODE (*query)(MV_DATE *, U16 *), long label) const;
  U16 DoMonthLength(const CX_DateFamily &f, long label) const;
  U16 DoYearLength(const CX_DateFamily &f, long label) const;
  bool DoIsDateValid(const CX_DateFamily &f, U16 day, U16 month, U16 year) const;
  S16 Compare(const CX_Date1991 &o, long label) const;

  MV_DATE mDate;
};

/* A date from 1901 on, on the extended routines. */
class CX_Date1901 : public CX_Date1991 {
public:
  CX_Date1901();                                   /* 1 February 1901 */
  explicit CX_Date1901(CX_DaysSince1901 count);    /* count 1-32767 */
  CX_Date1901(U16 day, U16 month, U16 year);       /* year from 1901 */
  CX_Date1901(const CX_Date1901 &other) = default;
  CX_Date1901 &operator=(const CX_Date1901 &other) = default;
  ~CX_Date1901() override;

  /* Count since 1991: count 1 is 1 January 1991. */
  void Set(CX_DaysSince1991 count) override;
  void Set(CX_DaysSince1901 count);
  void Set(U16 day, U16 month, U16 year) override;
  void SetToFirstDayOfMonth() override;
  void SetToLastDayOfMonth() override;
  void Tomorrow() override;
  void Yesterday() override;
  void Offset(S16 days) override;
  /* Count since 1991; a date before 1991 is refused. */
  void Get(CX_DaysSince1991 *count) const override;
  void Get(CX_DaysSince1901 *count) const;
  void Get(U16 *day, U16 *month, U16 *year) const override;
  void Get(MV_DATE *date) const override;
  U16 GetDayOfWeek() const override;
  U16 GetWeekOfMonth() const override;
  U16 GetNumDaysInMonth() const override;
  U16 GetNumDaysInYear() const override;
  bool IsDateValid(U16 day, U16 month, U16 year) const override;
};

#endif
