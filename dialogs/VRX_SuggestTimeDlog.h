/* VRX_SuggestTimeDlog: the logic of the suggest-time dialog.
**
** Given the attendees of a meeting (a list of OVIAPI_xItemId ids, read,
** never changed or freed), a range of days, a duration and a daily hour
** window, it lists the free times all attendees share: one row per free
** interval, at its start, with the interval's whole length. Each day is
** downloaded through the item cache (all attendees at once) and swept over
** sorted markers (time, 1 start / 2 end): a sentinel busy interval before
** the window and one after it, then each meeting (class 0) of the day. At
** equal times starts sort before ends, so meetings that overlap or only
** touch leave no gap between them. Daily notes, day events and holidays
** block nothing. Nothing is suggested before the minute to come: a day's
** window starts no earlier, and a day whose window is over is skipped.
**
** Dates are local minute counts of a day's 00:00, window bounds minutes
** after midnight, busy times UTC. Each day's window is converted on its
** own, so it follows that day's standard or daylight time. The hour window
** is, in this order: the explicit between window (its two ends in either
** order, every day), else each weekday's normal hours, else its extended
** hours, from the scheduling preferences.
**
** The window supplies the page transfer, the alerts, the focus and the
** suggestion list (rows: caption, local start minute).
*/
#ifndef VRX_SUGGESTTIMEDLOG_H
#define VRX_SUGGESTTIMEDLOG_H

#include "morvane/list.h"

#include "VRX_TListBox.h"

class VRX_Database;

class VRX_SuggestTimeDlog {
public:
  enum EError { DurationTooShort = 0, NoSuggestions = 1 };
  enum { kMinDuration = 5, kMaxSuggestions = 15, kMarkerStart = 1, kMarkerEnd = 2 };

  explicit VRX_SuggestTimeDlog(VRX_Database &database);
  virtual ~VRX_SuggestTimeDlog();

  /* Stores the input; the between window back to 480-1080; the selection
  ** at the start date, 480; then SetPageData. */
  void SetInput(HLIST *attendees, unsigned long start, unsigned long end, unsigned long duration);
  int OnInitDialog() { return 1; }
  void OnDestroy() {}
  /* GetPageData, then the selected date and time and the duration. */
  void GetOutput(unsigned long &date, unsigned long &time, unsigned long &duration);

  virtual void FocusTimeCtrlBetween() = 0;
  virtual void HandleError(EError error) = 0;
  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;
  virtual VRX_TListBox<unsigned long> *GetDateTable() = 0;

  virtual void OnOK() { Reread(); }
  /* The search: fills the suggestion list and selects its first row. */
  virtual void OnGenerateList();
  virtual void OnStartDate() { Reread(); }
  virtual void OnEndDate() { Reread(); }
  virtual void OnRadioBetween();
  virtual void OnStartTime() { Reread(); }
  virtual void OnEndTime() { Reread(); }
  virtual void OnDuration();
  virtual void OnRadioNormal() { Reread(); }
  virtual void OnRadioExtend() { Reread(); }
  virtual void OnNbSuggestion() { Reread(); }
  virtual void OnSelchange();
  virtual void OnDblclkSuggestList();
  virtual void OnSelectDate() { Reread(); }
  virtual void OnSelectTime() { Reread(); }
  /* Adds (start, 1) and (end, 2) to the markers; the code of the first
  ** failure, reported with label 120 or 130. */
  virtual ERRCODE AddTimeSegment(HLIST markers, unsigned long start, unsigned long end);
  /* One day's sweep between dayStart and dayEnd (UTC): appends at most
  ** most free times (start, length) to result; count receives how many. */
  virtual ERRCODE FindFreeTimesInDay(HLIST attendees, unsigned long dayStart, unsigned long dayEnd,
                                     unsigned long duration, unsigned long most, HLIST result, unsigned long &count,
                                     HLIST *conflicts = nullptr);
  /* The day loop from..to (local midnights, to exclusive). */
  virtual ERRCODE FindFreeTimes(HLIST attendees, const unsigned long starts[7], const unsigned long ends[7],
                                unsigned long from, unsigned long to, unsigned long duration, HLIST result,
                                unsigned long unusedCount = 0, HLIST *unusedConflicts = nullptr);
  /* The error alert of a maximum outside 1-15 (text 22819). */
  virtual void ShowSuggestionRangeError();

  /* The first minute a suggestion may start at (UTC): the next whole
  ** minute. Tests set it to search as of another moment. */
  static U32 (*sFirstFreeMinute)();
  /* 1 when *a is later than *b, -1 when earlier, 0 when equal. */
  static int OviapiTimeCmp(const void *a, const void *b, U32 size);
  /* The length of a free time: "2 hour(s)", "45 min(s)", "1 h: 30". */
  static VRX_String FormatLength(unsigned long minutes);

  VRX_Database &mDatabase;
  unsigned long mStartDate;
  unsigned long mEndDate;
  int mBetween;
  unsigned long mBetweenStart;
  unsigned long mBetweenEnd;
  unsigned long mDuration;
  int mNormalHours;
  int mExtendedHours;
  unsigned long mMaxSuggestions;
  unsigned long mSelectedDate;
  unsigned long mSelectedTime;
  HLIST *mAttendees;

protected:
  void Reread()
  {
    GetPageData();
    SetPageData();
  }
};

#endif
