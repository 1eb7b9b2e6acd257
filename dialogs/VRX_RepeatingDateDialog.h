/* VRX_RepeatingDateDialog: the logic of the repeating-dates dialog.
**
** Holds a repetition rule (a frequency with its step and chosen days, a
** start date, an end given as a date or as a period from the start, and
** whether Saturdays, Sundays and holidays may carry a date), sets it up
** from the entry's start, checks it on OK and expands it with
** MV_DateGenRecur into the caller's list handle: 16-bit sequence ids from
** 1, MV_DATE data, ascending. The caller destroys whatever list its handle
** holds when done, after Cancel too; an OK refused leaves its list in the
** handle and the next attempt destroys it before it expands again.
**
** Dates are local minutes of a day's 00:00 (what the date controls give).
** No rule is kept between openings. The window supplies the pure
** operations (controls, alerts, focus); toolkit calls stay there.
**
** Frequencies (rows of the choice): 0 daily, 1 weekly, 2 monthly on
** date(s), 3 monthly on day(s), 4 yearly. Period units: 0 days, 1 weeks,
** 2 months (28 days), 3 years (364 days). Month-day rows r: day r + 1;
** weekday-position rows: (occurrence - 1) * 7 + weekday, 28-34 the last.
*/
#ifndef VRX_REPEATINGDATEDIALOG_H
#define VRX_REPEATINGDATEDIALOG_H

#include "morvane/list.h"
#include "morvane/mvdate.h"
#include "morvane/mvrecur.h"

#include "VRX_TListBox.h"
#include "VRX_TPopupMenu.h"

class VRX_Database;

class VRX_RepeatingDateDialog {
public:
  enum EError {
    eStartAfterEnd = 0,     // 4407
    eEndPastMaxYear = 1,    // 4408
    eTooManyDates = 2,      // 4406
    eNoDates = 3,           // 4536
    eBadMonthDay = 4,       // 4530
    eNoDayChosen = 5,       // 4409
    eFewerDates = 6         // 22494, a question: true for Yes
  };
  enum EFrequency { kDaily = 0, kWeekly = 1, kMonthlyDate = 2, kMonthlyDay = 3, kYearly = 4 };
  enum { kMonthDays = 31, kPositions = 35, kFirstMonthDayText = 21145, kFirstPositionText = 21176,
         kFirstFrequencyText = 4540, kLastFrequencyText = 4544, kHelpTopic = 10325 };

  explicit VRX_RepeatingDateDialog(VRX_Database &database);
  virtual ~VRX_RepeatingDateDialog();

  /* start: local minutes of the entry's first date; list: the caller's
  ** empty handle; count: the dates the entry has now. Every field to its
  ** default; the code of the date conversion (0 on success). */
  virtual ERRCODE SetInput(unsigned long start, HLIST *list, unsigned short count);
  /* Stores in *out the list that the caller's handle holds. */
  virtual void GetOutput(HLIST *out);
  virtual int HandleError(EError error) = 0;
  virtual void SetFocusInDailyValue() = 0;
  virtual void SetFocusInWeeklyValue() = 0;
  virtual void SetFocusInMonthlyDateOnDateValue() = 0;
  virtual void SetFocusInMonthlyDateOnEveryValue() = 0;
  virtual void SetFocusInMonthlyDateOnDayValue() = 0;
  virtual void SetFocusInYearlyValue() = 0;
  virtual void SetFocusInDateUntil() = 0;
  virtual void SetFocusInForValue() = 0;
  /* Fills the two lists from the start date and shows the daily form. */
  virtual int OnInitDialog();
  /* Checks and expands the rule; true lets the dialog close with OK. */
  virtual int OnOK();
  virtual void OnCancel() {}
  virtual void OnHelp() = 0;
  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;
  virtual void ShowDaily() = 0;
  virtual void ShowWeekly() = 0;
  virtual void ShowMonthlyDate() = 0;
  virtual void ShowMonthlyDay() = 0;
  virtual void ShowYearly() = 0;
  virtual void ShowListSelectionMonthlyDate() {}
  virtual void ShowListSelectionMonthlyDay() {}
  virtual void SetNameDayStatus(unsigned short firstDayOfWeek) = 0;
  virtual VRX_TPopupMenu<unsigned long> *GetFrequencyPopup() = 0;
  virtual void SetSelectDayStatus(unsigned short weekday) = 0;
  virtual int GetSelectDayStatus(unsigned short position, unsigned short &weekday) = 0;
  virtual VRX_TListBox<unsigned long> *GetMonthlyDateTable() = 0;
  virtual VRX_TListBox<unsigned long> *GetMonthlyDayTable() = 0;
  virtual void OnFrequency();

  // The change handlers: each reads the controls and writes them back.
  virtual void OnDailyEvery() { Reread(); }
  virtual void OnDailyEveryValue();
  virtual void OnDailyEveryValueEdit() { Reread(); }
  virtual void OnWeeklyEvery() { Reread(); }
  virtual void OnWeeklyEveryValue();
  virtual void OnWeeklyEveryValueEdit() { Reread(); }
  virtual void OnWeeklyDay1() { Reread(); }
  virtual void OnWeeklyDay2() { Reread(); }
  virtual void OnWeeklyDay3() { Reread(); }
  virtual void OnWeeklyDay4() { Reread(); }
  virtual void OnWeeklyDay5() { Reread(); }
  virtual void OnWeeklyDay6() { Reread(); }
  virtual void OnWeeklyDay7() { Reread(); }
  virtual void OnMonthlyDateOnDate();
  virtual void OnMonthlyDateOnDateValueEdit();
  virtual void OnMonthlyDateOnList();
  virtual void OnMonthlyDateList() { Reread(); }
  virtual void OnMonthlyDateEveryEdit() { Reread(); }
  virtual void OnMonthlyDayList() { Reread(); }
  virtual void OnMonthlyDayEveryValueEdit() { Reread(); }
  virtual void OnYearlyEvery() { Reread(); }
  virtual void OnYearlyEveryValue();
  virtual void OnYearlyEveryValueEdit() { Reread(); }
  virtual void OnDateStart() { Reread(); }
  virtual void OnUntilRadio();
  virtual void OnDateUntil() { Reread(); }
  virtual void OnForRadio();
  virtual void OnForValue() { Reread(); }
  virtual void OnForUnit() { Reread(); }
  virtual void OnSaturday() { Reread(); }
  virtual void OnSunday() { Reread(); }
  virtual void OnHoliday() { Reread(); }

  /* The chosen days of the frequency (16-bit ids, no data) in a new list;
  ** false after the message when none is chosen or the list fails. */
  virtual int GetListOfOnEvery(HLIST *list);
  /* Adds the dates of the node's holidays (the events of item 6). */
  virtual void AddHolidaysToList(HLIST *list);
  /* Removes from dates every date that holidays holds. */
  virtual void RemoveHolidaysToList(HLIST *dates, HLIST *holidays);
  virtual void OnDestroy() {}

  /* Reports a failed library call of this module and goes on. */
  static void ReportLibraryError(int label, ERRCODE code);

  U16 mFrequency;
  int mDailyEveryDay, mDailyEveryN;
  U32 mDailyStep;
  int mWeeklyEveryWeek, mWeeklyEveryN;
  U32 mWeeklyStep;
  U16 mStartWeekday;
  int mMonthOnDay, mMonthOnList;
  U32 mMonthDay, mMonthDateStep;
  U16 mStartDayRow;
  U32 mMonthWeekdayStep;
  U16 mStartPositionRow;
  int mYearlyEveryYear, mYearlyEveryN;
  U32 mYearlyStep;
  U32 mStart;
  int mUseUntil;
  U32 mUntil;
  int mUseFor;
  U32 mForValue;
  U16 mForUnit;
  int mIncludeSundays, mIncludeSaturdays, mIncludeHolidays;
  HLIST *mDateList;       // the caller's handle; the result is built in it
  U16 mPreviousCount;     // how many dates the entry has now
  VRX_Database &mDatabase;

protected:
  void Reread()
  {
    GetPageData();
    SetPageData();
  }
  /* The body of OnOK under its exception guard. */
  int CheckAndExpand();
  /* The day's date from a local minute count (1 January 1991 + days). */
  static ERRCODE DayToDate(U32 minutes, MV_DATE &date);
  MV_DATE mStartDate;     // the date SetInput was given
};

#endif
