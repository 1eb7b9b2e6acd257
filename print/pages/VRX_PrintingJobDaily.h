/* VRX_PrintingJobDaily: the daily page of one user's day, in up to three
** columns whose parts (day schedule, day list, tasks, day events, small
** month calendars, note pad) the layout's daily options choose; what the
** text parts cannot show goes to overflow pages.
** VRX_PrintingJobCalendar: a page covered with small month calendars; its
** day is a local day index (0 = 1 January 1991), not a day number.
*/
#ifndef VRX_PRINTINGJOBDAILY_H
#define VRX_PRINTINGJOBDAILY_H

#include <vector>

#include "VRX_DayGridJob.h"
#include "VRX_PrintingOptions.h"
#include "VRX_TextJob.h"
#include "morvane/mvdate.h"

/* The parts of a daily column. */
enum PR_DAYPART { PR_PART_SCHEDULE, PR_PART_DAYLIST, PR_PART_TASKS, PR_PART_DAYEVENTS, PR_PART_CALENDAR,
                  PR_PART_NOTEPAD };
/* The parts of a column content id, top to bottom; empty for 21037 and for
** ids outside the table (which still take a column). */
std::vector<PR_DAYPART> PR_DayColumnParts(U32 id);
constexpr U32 kPR_NoColumn = 21037;
constexpr U32 kPR_ScheduleWithStrip = 21024;

class VRX_PrintingJobDaily : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobDaily(VRX_SharedData &cache);
  ~VRX_PrintingJobDaily() override;
  VRX_PrintingJobDaily &operator=(const VRX_PrintingJobDaily &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  int PrintDay(VRX_PrintingContext *ctx, VRX_PrintingArea *area);

  /* The area of the row-th of rows parts in the column-th of columns. */
  static int SetArea(VRX_PrintingArea *parent, VRX_PrintingArea *out, U16 column, U16 columns, U16 row, U16 rows);
  int PrintDayGrid(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns, U16 row, U16 rows);
  int PrintNotePad(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns, U16 row, U16 rows);
  int PrintMeetingList(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns, U16 row,
                       U16 rows, VRX_TextJob *text);
  int PrintTasks(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns, U16 row, U16 rows,
                 VRX_TextJob *text);
  int PrintDayEvents(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns, U16 row,
                     U16 rows, VRX_TextJob *text);
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns, U16 row, U16 rows,
            VRX_TextJob *text, const VRX_String &title);
  /* Small calendars; without a first month, today's (or the one before). */
  int PrintCalendar(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns, U16 row, U16 rows,
                    MV_DATE *first);
  int PrintOneMonthCalendar(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 month, U16 year);

  // for the tests
  VRX_DayGridJob &GetGrid() { return mGrid; }
  VRX_TextJob &GetDayListText() { return mDayList; }
  VRX_TextJob &GetDayEventText() { return mDayEvents; }
  VRX_TextJob &GetTaskText() { return mTasks; }
  VRX_TextJob &GetOverflowText() { return mOverflowText; }

protected:
  VRX_PrintingJobDaily(const VRX_PrintingJobDaily &) = delete;
  void CopyOptions(VRX_PrintingContext *ctx);

  VRX_DayGridJob mGrid;
  VRX_TextJob mDayList;
  VRX_TextJob mDayEvents;
  VRX_TextJob mTasks;
  VRX_TextJob mOverflowText;
  VRX_SharedData &mSharedData;
  U32 mDayOptions[VRX_PrintingOptions::kDayCount] = {};
  U32 mDayListOptions[VRX_PrintingOptions::kDayListCount] = {};
};

class VRX_PrintingJobCalendar : public VRX_PrintingJobDaily {
public:
  explicit VRX_PrintingJobCalendar(VRX_SharedData &cache);
  ~VRX_PrintingJobCalendar() override;
  VRX_PrintingJobCalendar &operator=(const VRX_PrintingJobCalendar &other);
  VRX_CorePrintingJob *CreateCopy() override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;

private:
  VRX_SharedData &mCalendarData;
};

#endif
