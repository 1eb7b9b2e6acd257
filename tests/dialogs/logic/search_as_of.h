/* The suggest-time search as of a given moment while the guard lives, so
** that a search of a day gone by still finds its free times. */
#ifndef HV_TESTS_DIALOGS_SEARCH_AS_OF_H
#define HV_TESTS_DIALOGS_SEARCH_AS_OF_H

#include "VRX_SuggestTimeDlog.h"

namespace suggesttest {

class SearchAsOf {
public:
  /* utc: the first minute a suggestion may start at. */
  explicit SearchAsOf(U32 utc) : mSaved(VRX_SuggestTimeDlog::sFirstFreeMinute)
  {
    sAt = utc;
    VRX_SuggestTimeDlog::sFirstFreeMinute = [] { return sAt; };
  }
  ~SearchAsOf() { VRX_SuggestTimeDlog::sFirstFreeMinute = mSaved; }
  SearchAsOf(const SearchAsOf &) = delete;
  SearchAsOf &operator=(const SearchAsOf &) = delete;

private:
  static inline U32 sAt = 0;
  U32 (*mSaved)();
};

}  // namespace suggesttest

#endif
