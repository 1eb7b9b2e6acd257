/* The suggest-time logic over a fake window: the fields are the page, the
** suggestion list is kept in memory, the alerts are recorded. */
#ifndef HV_TESTS_DIALOGS_SUGGEST_TIME_FAKE_H
#define HV_TESTS_DIALOGS_SUGGEST_TIME_FAKE_H

#include <vector>

#include "VRX_SuggestTimeDlog.h"
#include "fake_models.h"

namespace suggesttest {

class FakeSuggest : public VRX_SuggestTimeDlog {
public:
  explicit FakeSuggest(VRX_Database &db) : VRX_SuggestTimeDlog(db) {}
  void FocusTimeCtrlBetween() override { focused++; }
  void HandleError(EError e) override { errors.push_back(e); }
  void GetPageData() override {}
  void SetPageData() override {}
  VRX_TListBox<unsigned long> *GetDateTable() override { return &table; }
  void ShowSuggestionRangeError() override { rangeErrors++; }
  ERRCODE FindFreeTimesInDay(HLIST attendees, unsigned long dayStart, unsigned long dayEnd, unsigned long duration,
                             unsigned long most, HLIST result, unsigned long &count, HLIST *conflicts) override
  {
    days++;
    return VRX_SuggestTimeDlog::FindFreeTimesInDay(attendees, dayStart, dayEnd, duration, most, result, count,
                                                   conflicts);
  }
  /* The rows' local starts, as minutes after the given midnight. */
  std::vector<long> Starts(unsigned long midnight) const
  {
    std::vector<long> out;
    for (const FakeRow &r : table.rows) out.push_back((long)*static_cast<unsigned long *>(r.data) - (long)midnight);
    return out;
  }

  FakeList<unsigned long> table;
  std::vector<EError> errors;
  int focused = 0, rangeErrors = 0, days = 0;
};

}  // namespace suggesttest

#endif
