/* VRX_MonthDay: one day of the month grid, portable part.
**
** A cell has its date, the UTC minutes it covers (from its day's start to
** the start of the next shown day, so a Friday before a hidden weekend
** covers the weekend too), whether the date is today, in the shown month
** or on a weekend, the day's holiday (held with reference kind 9) and its
** note list, which the Motif cell makes and owns. SetIsInMonth,
** SetIsOnWeekend and SetMonthDayToday take effect at the next SetDate.
*/
#ifndef VRX_MONTHDAY_H
#define VRX_MONTHDAY_H

#include "ovirecs.h"

#include "morvane/mvdate.h"

class VRX_AgendaFrame;
class VRX_Event;
class VRX_NoteListBox;

class VRX_MonthDay {
public:
  enum { kHolidayReference = 9 };

  explicit VRX_MonthDay(const MV_DATE &date);
  /* Releases the holiday. */
  virtual ~VRX_MonthDay();
  VRX_MonthDay(const VRX_MonthDay &) = delete;
  VRX_MonthDay &operator=(const VRX_MonthDay &) = delete;

  /* The note list on the frame: meetings shown, the reply filters given. */
  virtual void Initialise(VRX_AgendaFrame &frame, int showDeclined, int showUnconfirmed,
                          const OVIAPI_xItemId &item);
  /* The date and the range it covers; the list gets the date and the range. */
  virtual void SetDate(const MV_DATE &date, U32 start, U32 end);
  virtual void SetMonthDayToday(int today) { mToday = today; }
  /* The old holiday released, the new one (or null) kept. */
  virtual void SetHoliday(VRX_Event *holiday);
  /* The first holiday row of the list, or none. */
  virtual void FindHoliday();
  void SetIsInMonth(int inMonth) { mInMonth = inMonth; }
  void SetIsOnWeekend(int weekend) { mOnWeekend = weekend; }

  const MV_DATE &GetDate() const { return mDate; }
  U32 GetStart() const { return mStart; }
  U32 GetEnd() const { return mEnd; }
  int IsInMonth() const { return mInMonth; }
  int IsOnWeekend() const { return mOnWeekend; }
  int IsToday() const { return mToday; }
  VRX_Event *GetHoliday() const { return mHoliday; }
  VRX_NoteListBox *GetNoteList() const { return mNoteList; }
  /* A time within the cell's range. */
  bool Covers(U32 utc) const { return mStart <= utc && utc < mEnd; }

protected:
  MV_DATE mDate;
  U32 mStart;              // UTC minutes of the day's local start
  U32 mEnd;                // UTC minutes of the next shown day's start
  int mInMonth;
  int mOnWeekend;
  int mToday;
  VRX_Event *mHoliday;     // referenced, or null
  VRX_NoteListBox *mNoteList;   // set by the Motif cell
};

#endif
