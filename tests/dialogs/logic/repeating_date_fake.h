/* The repeating-dates logic over a fake window: the fields are the page,
** the week-day toggles, lists and frequency choice are kept in memory, the
** alerts are recorded and questions answered as told. */
#ifndef HV_TESTS_DIALOGS_REPEATING_DATE_FAKE_H
#define HV_TESTS_DIALOGS_REPEATING_DATE_FAKE_H

#include <string>
#include <vector>

#include "VRX_RepeatingDateDialog.h"
#include "fake_models.h"

namespace repeattest {

/* Local minutes of 00:00 of the date (month 1-12). */
inline U32 Day(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  MV_DateSet(&d, day, (U16)(month - 1), year);
  U16 id = 1;
  MV_DateGetDayId(&d, &id);
  return (U32)(id - 1) * 1440u;
}

class FakeRepeating : public VRX_RepeatingDateDialog {
public:
  explicit FakeRepeating(VRX_Database &db) : VRX_RepeatingDateDialog(db), dates(1), positions(1) {}
  ~FakeRepeating() override
  {
    if (result) MV_ListDestroy(&result);
  }

  int HandleError(EError e) override
  {
    errors.push_back(e);
    return e == eFewerDates ? answerYes : 0;
  }
  void SetFocusInDailyValue() override { focus.push_back("daily_value"); }
  void SetFocusInWeeklyValue() override { focus.push_back("weekly_value"); }
  void SetFocusInMonthlyDateOnDateValue() override { focus.push_back("onDate_value"); }
  void SetFocusInMonthlyDateOnEveryValue() override { focus.push_back("num_months"); }
  void SetFocusInMonthlyDateOnDayValue() override { focus.push_back("num_monthDays"); }
  void SetFocusInYearlyValue() override { focus.push_back("num_years"); }
  void SetFocusInDateUntil() override { focus.push_back("end_date"); }
  void SetFocusInForValue() override { focus.push_back("for_dateperiod"); }
  void OnHelp() override {}
  void GetPageData() override {}
  void SetPageData() override {}
  void ShowDaily() override { shown = "daily"; }
  void ShowWeekly() override { shown = "weekly"; }
  void ShowMonthlyDate() override { shown = "monthly date"; }
  void ShowMonthlyDay() override { shown = "monthly day"; }
  void ShowYearly() override { shown = "yearly"; }
  void SetNameDayStatus(unsigned short first) override { firstDay = first; }
  VRX_TPopupMenu<unsigned long> *GetFrequencyPopup() override { return &frequency; }
  void SetSelectDayStatus(unsigned short weekday) override { days[weekday] = true; }
  int GetSelectDayStatus(unsigned short position, unsigned short &weekday) override
  {
    weekday = (unsigned short)((firstDay + position) % 7);
    return days[weekday];
  }
  VRX_TListBox<unsigned long> *GetMonthlyDateTable() override { return &dates; }
  VRX_TListBox<unsigned long> *GetMonthlyDayTable() override { return &positions; }
  void AddHolidaysToList(HLIST *list) override
  {
    holidaysAsked++;
    if (serverHolidays) {
      VRX_RepeatingDateDialog::AddHolidaysToList(list);
      return;
    }
    for (U32 h : holidays) {
      MV_DATE d;
      MV_DateSet(&d, 1, 0, 1991);
      MV_DateOffsetFar(&d, (S32)(h / 1440));
      MV_ListAddLast(*list, &d, nullptr);
    }
  }

  /* SetInput and OnInitDialog with the fake's own handle. */
  void Open(U32 start, unsigned short count = 0)
  {
    SetInput(start, &result, count);
    OnInitDialog();
  }
  /* The dates in the handle as "d.m.yyyy". */
  std::vector<std::string> Dates() const
  {
    std::vector<std::string> out;
    if (!result) return out;
    U16 seq = 0;
    MV_DATE d;
    for (ERRCODE rc = MV_ListGetFirst(result, &seq, &d); rc == MV_OK; rc = MV_ListGetNext(result, &seq, &d))
      out.push_back(std::to_string(d.dmy.Day) + "." + std::to_string(d.dmy.Month + 1) + "." +
                    std::to_string(d.dmy.Year));
    return out;
  }
  size_t Count() const
  {
    U32 n = 0;
    if (result) MV_ListGetElemNum(result, &n);
    return n;
  }

  HLIST result = nullptr;
  FakeList<unsigned long> dates, positions;
  FakeMenu<unsigned long> frequency;
  bool days[7] = {false, false, false, false, false, false, false};
  unsigned short firstDay = 0;
  std::vector<EError> errors;
  std::vector<std::string> focus;
  std::string shown;
  int answerYes = 1;
  std::vector<U32> holidays;
  int holidaysAsked = 0;
  bool serverHolidays = false;   // the data layer's holidays, not the list above
};

}  // namespace repeattest

#endif
