/* VRX_AgendaFrame: the portable frame behind every agenda window (day,
** week, month and group frames derive from it).
**
** To the data frame it adds the screen columns with their pixel geometry,
** date steps (small and large, in days) kept within 1 February 1991 to
** 30 November 2037, the frame and bar captions, the date and time of a new
** entry, the span of a new task and the time-slot size command.
**
** The derived frame sets its dates (SetDateSelf), the number of columns,
** the caption suffix and shows the bar caption (SetBarCaptionSelf).
**
** FAILURES
**   Date routines record module "VRX_AgendaFrame", the label and the code
**   and throw 1003: 100-103 construction and OffsetDateSelf (100 copy, 101
**   step), 120 CanDecrementDate, 130 CanIncrementDate, 140/141 and 150/151
**   GetEventDateAndTimeIfNeeded, 160 SetBarCaption, 170 CalculateNewTaskTimes.
**   Allocating the columns throws 1000.
*/
#ifndef VRX_AGENDAFRAME_H
#define VRX_AGENDAFRAME_H

#include <vector>

#include "VRX_Column.h"
#include "VRX_DataFrame.h"

class VRX_CDate;
class VRX_PagesToPrint;

class VRX_AgendaFrame : public VRX_DataFrame {
public:
  /* date null: today; a further date null: today. */
  VRX_AgendaFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, VRD_VIEW_TYPE viewType,
                  int downloadEvents, int downloadTasks, S16 smallStep, S16 largeStep, const MV_DATE *date,
                  const MV_DATE *date1 = nullptr, const MV_DATE *date2 = nullptr, const MV_DATE *date3 = nullptr);
  ~VRX_AgendaFrame() override;

  /* The holiday right of the working item, then the base's Initialise. */
  void Initialise() override;
  /* The agenda item's caption name, " (designate)" or " (view)", the
  ** suffix and the time-zone suffix. */
  void SetFrameCaption() override;

  virtual bool CanDecrementDate(int large);
  virtual bool CanIncrementDate(int large);
  virtual bool CanIncreaseTimeSlot();
  virtual bool CanDecreaseTimeSlot();
  virtual void SetupPrinting(VRX_PagesToPrint &pages) = 0;
  /* Minutes the frame shows from its date: one day here. */
  virtual U32 GetTimeSpan();
  virtual const MV_DATE &GetDateRangeStart();
  virtual const MV_DATE &GetDateRangeEnd();
  virtual void SetDate(const MV_DATE &date);
  virtual void OffsetDate(S16 days, int forward);
  virtual void BumpDateForward(int large);
  virtual void BumpDateBackward(int large);
  /* The width shared out over the columns, the first ones a pixel wider. */
  virtual void ResizeColumns(S32 left, U32 width);
  virtual bool IsDayFrameOnTop();
  virtual bool IsTodayWithinDateRange();
  /* Today and now when today is shown, else the first day shown at the
  ** start of that weekday's working hours (local minutes). */
  virtual void GetEventDateAndTimeIfNeeded(MV_DATE &date, U32 &localTime);
  virtual void GetFrameCaptionSuffix(VRX_String &text) = 0;
  virtual void SetDateSelf(const MV_DATE &date) = 0;
  virtual void OffsetDateSelf(S16 days, int forward);
  /* "<long date> (week <n>)" handed to SetBarCaptionSelf. */
  virtual void SetBarCaption();
  virtual void SetBarCaptionSelf(const VRX_String &text) = 0;

  // ---- columns ----
  void InitColumns(S32 left, U32 width);
  void GetColumnInfo(S32 &left, U32 &width) const;
  void ResizeColumn(U16 index, U16 width);
  void DeleteColumns();
  U16 GetColumnCount() const { return mColumnCount; }
  void SetColumnCount(U16 count) { mColumnCount = count; }
  VRX_Column &GetColumn(U16 index) { return mColumns[index]; }
  U16 GetColumnsMade() const { return (U16)mColumns.size(); }

  // ---- dates ----
  /* The focus date (null: the range start); whether it is a valid date. */
  int FocusOnDate(const MV_DATE *date);
  const MV_DATE &GetFocusDate() const { return mFocusDate; }
  int IsFocusDateValid() const { return mFocusDateValid; }
  const MV_DATE &GetFurtherDate(int index) const { return mDates[index]; }
  S16 GetSmallStep() const { return mSmallStep; }
  S16 GetLargeStep() const { return mLargeStep; }
  U16 GetFirstDayOfWeek() const { return mFirstDayOfWeek; }
  /* Takes the week start and the shown weekend days of the agenda
  ** preferences; 1 when they changed: the date range is then redone and
  ** every view of the frame told (OnShownDaysChanged). */
  int ReadWeekPrefs();
  int ShowsSaturday() const { return mShowSaturday; }
  int ShowsSunday() const { return mShowSunday; }
  /* The date stepping over the days the frame does not show, its week
  ** starting on the frame's first day. */
  void ConfigureWeek(VRX_CDate &date) const;
  int GetHolidayRight() const { return mHolidayRight; }
  void GetItemIdForDrawing(OVIAPI_xItemId &item) const { item = mWorkingItemId; }
  /* UTC minutes of a new task: from the earlier of today and the focus
  ** date at the day start to the later at the day end. */
  void CalculateNewTaskTimes(U32 &start, U32 &end);
  /* The same for today, the UTC start of today's local day, and a day
  ** grid from startDay to endDay (local minutes of a day). */
  static void NewTaskTimes(U32 today, const MV_DATE &focus, U32 startDay, U32 endDay, U32 &start, U32 &end);

  // ---- the time-slot command ("TIMEEXPAND", "TIMECOMPRESS") ----
  static bool stCanIncreaseTimeSlot();
  static bool stCanDecreaseTimeSlot();
  /* The next larger (smaller) slot of 5, 10, 15, 20, 30, 60 stored and
  ** announced; 1 when it changed. Nothing without a database. */
  static int IncreaseTimeSlot(VRX_Database *db);
  static int DecreaseTimeSlot(VRX_Database *db);

protected:
  /* Lays the columns side by side from start over total pixels, the
  ** first total % n one pixel wider. */
  static void SpreadColumns(std::vector<VRX_Column> &columns, S32 start, U32 total);

  S16 mSmallStep;                  // days of a small step
  S16 mLargeStep;                  // days of a large step
  S16 mLastDayId;                  // 30 November 2037
  S16 mFirstDayId;                 // 1 February 1991
  U16 mColumnCount;                // set by the derived frame
  std::vector<VRX_Column> mColumns;  // made by InitColumns
  MV_DATE mDates[3];               // for the derived frame; today when not given
  S32 mShowSaturday;               // read through ConfigureWeek
  S32 mShowSunday;
  U16 mFirstDayOfWeek;             // 0 Sunday, validated
  MV_DATE mFocusDate;
  S32 mFocusDateValid;
  S32 mHolidayRight;               // the working item may edit holidays

private:
  static int StepTimeSlot(VRX_Database *db, int increase);
};

#endif
