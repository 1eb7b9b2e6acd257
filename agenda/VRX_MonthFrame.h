/* VRX_MonthFrame: the portable logic of the agenda's month frame.
**
** It shows one calendar month as six week rows of shown days, starting with
** the week that holds the first of the month; one column per shown weekday
** (7, 6 or 5 after the weekend preferences). The range start and end it
** answers are the month's first and last day; the frame date and the
** downloaded day range are the six weeks shown. Steps are by one month
** (small) or six (large), kept to the months February 1991 to November
** 2037. The rows are pixel records of the grid (position and size only).
**
** FAILURES
**   Date routines throw 1003 with module "VRX_MonthFrame": 100 constructor
**   copy, 110 copy of the month start, 111 a month step, 120 caption.
**   Allocating the rows throws 1000.
*/
#ifndef VRX_MONTHFRAME_H
#define VRX_MONTHFRAME_H

#include <vector>

#include "VRX_AgendaFrame.h"

class VRX_MonthFrame : public VRX_AgendaFrame {
public:
  enum { kRows = 6, kSmallStep = 1, kLargeStep = 6 };

  VRX_MonthFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, const MV_DATE *date);
  ~VRX_MonthFrame() override;

  /* The month reached by the step lies within February 1991 to November 2037. */
  bool CanDecrementDate(int large) override;
  bool CanIncrementDate(int large) override;
  bool CanIncreaseTimeSlot() override { return false; }
  bool CanDecreaseTimeSlot() override { return false; }
  /* Printing is set up by the print set-up, not part of this program yet. */
  /* A monthly page of the month shown. */
  void SetupPrinting(VRX_PagesToPrint &pages) override;
  U32 GetTimeSpan() override;
  const MV_DATE &GetDateRangeStart() override { return mMonthStart; }
  const MV_DATE &GetDateRangeEnd() override { return mMonthEnd; }
  /* The month and year. */
  void GetFrameCaptionSuffix(VRX_String &text) override;
  void SetDateSelf(const MV_DATE &date) override { SetFirstMonthDate(date); }
  /* count months forward or back from the month start. */
  void OffsetDateSelf(S16 count, int forward) override;
  void SetBarCaption() override;
  /* The month of the date: its range, the six weeks shown, the columns. */
  virtual void SetFirstMonthDate(const MV_DATE &date);

  // ---- rows ----
  void InitRows(S32 start, U32 total);
  /* total / rows pixels each, the first total % rows rows a pixel more. */
  void ResizeRows(S32 start, U32 total);
  /* The row's size; the later rows move by the difference. */
  void ResizeRow(U16 row, U32 size);
  void GetRowInfo(S32 &start, U32 &total) const;
  void DeleteRows();
  U16 GetRowCount() const { return mNumRows; }
  U16 GetRowsMade() const { return (U16)mRows.size(); }
  VRX_Column &GetRow(U16 index) { return mRows[index]; }
  const MV_DATE &GetMonthStart() const { return mMonthStart; }
  const MV_DATE &GetMonthEnd() const { return mMonthEnd; }
  /* Year * 12 + month (0-11) of the date. */
  static S32 MonthIndex(const MV_DATE &date) { return (S32)date.dmy.Year * 12 + date.dmy.Month; }

protected:
  U16 mNumRows;                  // 0 until a month is set, then 6
  std::vector<VRX_Column> mRows;
  MV_DATE mMonthStart;
  MV_DATE mMonthEnd;
};

#endif
