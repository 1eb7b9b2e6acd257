/* The day and week frames' dates and captions. */
#include "VRX_DayWeekFrames.h"

#include <stdio.h>

#include "VRX_CDate.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_PagesToPrint.h"
#include "VRX_GenPrefs.h"
#include "VRX_Strftime.h"

namespace {
void Check(const char *module, long label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(module, label, rc);
}
const char kDay[] = "VRX_DayFrame";
const char kWeek[] = "VRX_WeekFrame";
}  // namespace

// ---- day ----

VRX_DayFrame::VRX_DayFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                           const MV_DATE *date)
    : VRX_AgendaFrame(database, item, mode, VRD_VIEW_DAY, 1, 1, 1, 7, date)
{
  MV_DATE start;
  Check(kDay, 120, MV_DateCopy(&start, &mRangeStart));
  SetDayDate(start);
}

void VRX_DayFrame::SetDayDate(const MV_DATE &date)
{
  MV_DATE copy = date;
  Check(kDay, 110, MV_DateCopy(&mRangeStart, &copy));
  U16 id = 0;
  Check(kDay, 111, MV_DateGetDayId(&mRangeStart, &id));
  mFirstDay = id;
  Check(kDay, 110, MV_DateCopy(&mRangeEnd, &mRangeStart));
  mLastDay = mFirstDay;
  mColumnCount = 1;
  Check(kDay, 110, MV_DateCopy(&mDates[0], &copy));
  FocusOnDate(nullptr);
}

void VRX_DayFrame::GetFrameCaptionSuffix(VRX_String &text) { VRX_GenPrefs::FormatShortDate(mRangeStart, text); }

void VRX_DayFrame::SetupPrinting(VRX_PagesToPrint &pages) { pages.InitializeForDailyView(mRangeStart); }

// ---- week ----

VRX_WeekFrame::VRX_WeekFrame(VRX_Database &database, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                             const MV_DATE *date)
    : VRX_AgendaFrame(database, item, mode, VRD_VIEW_WEEK, 1, 1, 7, 28, date)
{
  MV_DATE start;
  Check(kWeek, 100, MV_DateCopy(&start, &mRangeStart));
  SetFirstWeekDate(start);
}

void VRX_WeekFrame::SetFirstWeekDate(const MV_DATE &date)
{
  MV_DATE given = date;
  VRX_CDate d(given);
  ConfigureWeek(d);
  d.SetToFirstDayOfWeek();
  d.GetDate(mRangeStart);
  d.GetDate(mDates[1]);
  mFirstDay = d.GetDayId();
  d.SetToLastDayOfWeek();
  d.GetDate(mRangeEnd);
  mLastDay = d.GetDayId();
  mColumnCount = d.GetNumDaysInWeek();
  FocusOnDate(&given);
}

void VRX_WeekFrame::GetFrameCaptionSuffix(VRX_String &text)
{
  VRX_String end;
  Check(kWeek, 140, MVDateToString(mRangeStart, (U16)20114, text));
  Check(kWeek, 141, MVDateToString(mRangeEnd, (U16)20115, end));
  text += end;
}

void VRX_WeekFrame::SetBarCaption()
{
  VRX_String text, end, week;
  VRX_GenPrefs::FormatLongWeekToDate(mRangeStart, text);
  VRX_GenPrefs::FormatLongDate(mRangeEnd, end);
  text += end;
  text += " (";
  text += week.Load(21137);
  char number[16];
  snprintf(number, sizeof number, " %i)", (int)GetWeekNumber(mRangeStart));
  text += number;
  SetBarCaptionSelf(text);
}

void VRX_WeekFrame::SetupPrinting(VRX_PagesToPrint &pages)
{
  // A week reaching past the last supported day prints the week that ends
  // on that day.
  MV_DATE start = mRangeStart, end = mRangeEnd, last;
  U16 endId = 0, lastId = 0;
  MV_DateSet(&last, 30, 10, 2037);
  MV_DateGetDayId(&last, &lastId);
  if (MV_DateGetDayId(&end, &endId) != 0 || endId > lastId) {
    start = last;
    MV_DateOffset(&start, -4);
    if (ShowsSunday())
      MV_DateOffset(&start, -2);
    else if (ShowsSaturday())
      MV_DateOffset(&start, -1);
  }
  pages.InitializeForWeeklyView(start, ShowsSaturday(), ShowsSunday());
}
