#include "VRX_PrintingJobDaily.h"

#include <stdio.h>
#include <string.h>

#include "PR_PageDays.h"
#include "PR_PageOptions.h"
#include "VRX_AgendaList.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_PrintHooks.h"
#include "VRX_PrintingContext.h"
#include "VRX_Strftime.h"
#include "VRX_Task.h"

namespace {

int Ok(ERRCODE rc) { return rc == kAgendaEndOfList ? 0 : (int)rc; }

}   // namespace

std::vector<PR_DAYPART> PR_DayColumnParts(U32 id)
{
  const PR_DAYPART S = PR_PART_SCHEDULE, L = PR_PART_DAYLIST, T = PR_PART_TASKS, E = PR_PART_DAYEVENTS,
                   C = PR_PART_CALENDAR, N = PR_PART_NOTEPAD;
  switch (id) {
  case 21023: case 21024: return {S};
  case 21025: return {L};
  case 21026: return {T};
  case 21027: return {E};
  case 21028: return {C};
  case 21029: return {N};
  case 21015: return {L, T};
  case 21016: return {L, E};
  case 21017: return {L, N};
  case 21018: return {C, L};
  case 21019: return {T, E, N};
  case 21020: return {C, T, N};
  case 21021: return {C, E, N};
  case 21022: return {C, T, E, N};
  case 21030: return {T, E};
  case 21031: return {T, N};
  case 21032: return {C, E};
  case 21033: return {C, T};
  case 21034: return {C, T, E};
  case 21035: return {C, N};
  case 21036: return {E, N};
  default: return {};
  }
}

VRX_PrintingJobDaily::VRX_PrintingJobDaily(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mGrid(cache), mDayList(cache), mDayEvents(cache), mTasks(cache),
      mOverflowText(cache), mSharedData(cache)
{
}

VRX_PrintingJobDaily::~VRX_PrintingJobDaily() = default;

VRX_PrintingJobDaily &VRX_PrintingJobDaily::operator=(const VRX_PrintingJobDaily &other)
{
  mGrid = other.mGrid;
  mDayList = other.mDayList;
  mDayEvents = other.mDayEvents;
  mTasks = other.mTasks;
  mOverflowText = other.mOverflowText;
  memcpy(mDayOptions, other.mDayOptions, sizeof mDayOptions);
  memcpy(mDayListOptions, other.mDayListOptions, sizeof mDayListOptions);
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobDaily::CreateCopy()
{
  VRX_PrintingJobDaily *copy = new VRX_PrintingJobDaily(mSharedData);
  *copy = *this;
  return copy;
}

void VRX_PrintingJobDaily::CopyOptions(VRX_PrintingContext *ctx)
{
  const VRX_PrintingOptions &o = PR_RunOptions(ctx);
  memcpy(mDayOptions, o.mDayOptions, sizeof mDayOptions);
  memcpy(mDayListOptions, o.mDayListOptions, sizeof mDayListOptions);
}

int VRX_PrintingJobDaily::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  VRX_AgendaList list(mSharedData);
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  CopyOptions(ctx);
  if (rc == 0)
    rc = (int)list.Initialize();
  OVIAPI_xItemId user;
  U16 day = 0;
  GetxItemId(&user);
  GetDayId(&day);
  if (rc == 0)
    rc = (int)list.LoadDays(7, &user, day, day);
  VRX_Agenda *agenda = nullptr;
  VRX_OneDayEventList *events = nullptr, *dayEvents = nullptr;
  VRX_OneDayTaskList *tasks = nullptr;
  if (rc == 0 && list.GetFirst(&agenda) == 0)
    rc = Ok(agenda->GetFirstDay(&events, &dayEvents, &tasks));

  bool strip = false;
  for (int i = 0; i < 3; i++)
    strip = strip || mDayOptions[i] == kPR_ScheduleWithStrip;
  VRX_TextFormat grid;
  grid.mStartTime = mDayOptions[5];
  grid.mEndTime = mDayOptions[6];
  grid.mLocation = mDayOptions[7];
  grid.mDescription = mDayOptions[8];
  grid.mMaxDescription = 65535;
  if (rc == 0)
    rc = mGrid.PrepareGridForPrinting(ctx, events, strip ? dayEvents : nullptr, mDayOptions[3], mDayOptions[4],
                                      &grid);

  VRX_TextFormat dl;
  dl.mStartTime = dl.mEndTime = dl.mBoldTimes = dl.mLocation = dl.mDescriptionLabel = dl.mTaskLabel = 1;
  dl.mAttendees = mDayListOptions[0];
  dl.mMaxAttendees = (U16)mDayListOptions[1];
  dl.mDescription = mDayListOptions[2];
  dl.mMaxDescription = (U16)mDayListOptions[3];
  dl.mOwner = mDayListOptions[4];
  dl.mImportance = mDayListOptions[5];
  dl.mTaskComment = mDayListOptions[2];
  dl.mMaxTaskComment = (U16)mDayListOptions[3];
  if (rc == 0)
    rc = mDayList.PrepareTextForPrinting(ctx, &dl);
  VRX_Event *ev = nullptr;
  if (events)
    for (ERRCODE r = events->GetFirst(&ev); rc == 0 && r == 0; r = events->GetNext(&ev))
      rc = mDayList.AppendEvent(ev);

  if (rc == 0)
    rc = mDayEvents.PrepareTextForPrinting(ctx, nullptr);
  if (rc == 0 && dayEvents)
    rc = Ok(dayEvents->SortByTitle());
  if (dayEvents)
    for (ERRCODE r = dayEvents->GetFirst(&ev); rc == 0 && r == 0; r = dayEvents->GetNext(&ev))
      rc = mDayEvents.AppendDayEvent(ev, day);

  if (rc == 0)
    rc = mTasks.PrepareTextForPrinting(ctx, nullptr);
  const U32 end = LocalToUTC(LocalDayIdToLocalTime(day));
  VRX_Task *task = nullptr;
  if (tasks)
    for (ERRCODE r = tasks->GetFirst(&task); rc == 0 && r == 0; r = tasks->GetNext(&task)) {
      int mustStart = 0, due = 0;
      rc = task->IsUpcoming(end, mustStart, due) ? mDayEvents.AppendTask(task, day) : mTasks.AppendTask(task, day);
    }

  VRX_TextFormat marker;
  marker.mMarkerColumn = 1;
  if (rc == 0)
    rc = mOverflowText.PrepareTextForPrinting(ctx, &marker);
  return rc;
}

int VRX_PrintingJobDaily::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = IsOverflow() ? PrintOverflow(ctx, area, &mOverflowText.mText) : PrintDay(ctx, area);
  SetIsDoneFlag(rc == 0 && IsOverflow() && mDayOptions[10] ? 0 : 1);
  return rc;
}

int VRX_PrintingJobDaily::PrintDay(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = VRX_PrintingJob::Print(ctx, area);
  if (rc == 0)
    area->SetBottomMargin(1);
  U16 columns = 0;
  for (int i = 0; i < 3; i++)
    columns += mDayOptions[i] != kPR_NoColumn;
  U16 c = 0;
  for (int i = 0; rc == 0 && i < 3; i++) {
    if (mDayOptions[i] == kPR_NoColumn)
      continue;
    std::vector<PR_DAYPART> parts = PR_DayColumnParts(mDayOptions[i]);
    const U16 rows = (U16)parts.size();
    for (U16 k = 0; rc == 0 && k < rows; k++)
      switch (parts[k]) {
      case PR_PART_SCHEDULE: rc = PrintDayGrid(ctx, area, c, columns, k, rows); break;
      case PR_PART_DAYLIST: rc = PrintMeetingList(ctx, area, c, columns, k, rows, &mDayList); break;
      case PR_PART_TASKS: rc = PrintTasks(ctx, area, c, columns, k, rows, &mTasks); break;
      case PR_PART_DAYEVENTS: rc = PrintDayEvents(ctx, area, c, columns, k, rows, &mDayEvents); break;
      case PR_PART_CALENDAR: rc = PrintCalendar(ctx, area, c, columns, k, rows, nullptr); break;
      case PR_PART_NOTEPAD: rc = PrintNotePad(ctx, area, c, columns, k, rows); break;
      }
    c++;
  }
  int empty = 1;
  mOverflowText.mText.IsEmpty(&empty);
  SetIsOverflowFlag(empty ? 0 : 1);
  return rc;
}

int VRX_PrintingJobDaily::SetArea(VRX_PrintingArea *parent, VRX_PrintingArea *out, U16 column, U16 columns,
                                  U16 row, U16 rows)
{
  if (columns == 0 || rows == 0)
    return 1;
  long fw = parent->RelativeX(parent->GetCurrentFontHeight());
  long fh = parent->RelativeY(parent->GetCurrentFontHeight());
  long W = 1000 / columns, H = 1000 / rows;
  long w = column + 1 == columns ? W : W - fw / 2;
  long h = row + 1 == rows ? H : H - fh / 2;
  return out->Set(parent, column * W, row * H, w, h);
}

int VRX_PrintingJobDaily::PrintDayGrid(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns,
                                       U16 row, U16 rows)
{
  VRX_PrintingArea part;
  int rc = SetArea(area, &part, column, columns, row, rows);
  if (rc == 0)
    rc = mGrid.PrintTimes(ctx, &part, PR_SIZE_MEDIUM);
  char title[30] = "";
  DayIdToString(mDayId, (U16)20102, title, sizeof title);
  if (rc == 0)
    rc = mGrid.PrintGrid(ctx, &part, title, PR_SIZE_MEDIUM, PR_SIZE_MEDIUM, mDayOptions[9] ? 1 : 0);
  if (rc == 0 && mGrid.IsOverflow()) {
    rc = PR_BeginTitledBlock(mOverflowText.mText, title);
    if (rc == 0)
      rc = mGrid.AppendOverflowTo(&mOverflowText);
    if (rc == 0)
      rc = PR_EndBlock(mOverflowText.mText);
  }
  return rc;
}

int VRX_PrintingJobDaily::PrintNotePad(VRX_PrintingContext *, VRX_PrintingArea *area, U16 column, U16 columns,
                                       U16 row, U16 rows)
{
  VRX_PrintingArea part;
  int rc = SetArea(area, &part, column, columns, row, rows);
  if (rc != 0)
    return rc;
  long gap = part.RelativeY(2 * area->GetCurrentFontHeight());
  part.SetPen(PR_SIZE_SMALL);
  rc = part.DrawRectangle(0, 0, 1000, 1000);
  VRX_String title;
  title.Load(21029);
  if (rc == 0)
    rc = part.DrawTitle(title.GetText(), 1, PR_SIZE_MEDIUM, PR_SIZE_SMALL);
  if (gap <= 0)
    return rc;
  long n = 1000 / gap;
  if (n <= 0)
    return rc;
  long step = 1000 / n;
  for (long y = step; rc == 0 && step > 0 && y < 1000; y += step)
    rc = part.DrawLine(0, y, 1000, 0);
  return rc;
}

int VRX_PrintingJobDaily::PrintMeetingList(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column,
                                           U16 columns, U16 row, U16 rows, VRX_TextJob *text)
{
  VRX_String title;
  DayIdToString(mDayId, (U16)20102, title);
  title = title.Left(40);
  return Print(ctx, area, column, columns, row, rows, text, title);
}

int VRX_PrintingJobDaily::PrintTasks(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns,
                                     U16 row, U16 rows, VRX_TextJob *text)
{
  VRX_String title;
  title.Load(21026);
  return Print(ctx, area, column, columns, row, rows, text, title);
}

int VRX_PrintingJobDaily::PrintDayEvents(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column,
                                         U16 columns, U16 row, U16 rows, VRX_TextJob *text)
{
  VRX_String title;
  title.Load(21027);
  return Print(ctx, area, column, columns, row, rows, text, title);
}

int VRX_PrintingJobDaily::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column, U16 columns,
                                U16 row, U16 rows, VRX_TextJob *text, const VRX_String &title)
{
  VRX_PrintingArea part;
  int rc = SetArea(area, &part, column, columns, row, rows);
  if (rc != 0)
    return rc;
  part.SetPen(PR_SIZE_SMALL);
  rc = part.DrawRectangle(0, 0, 1000, 1000);
  if (rc == 0)
    rc = part.DrawTitle(title.GetText() ? title.GetText() : "", 1, PR_SIZE_MEDIUM, PR_SIZE_SMALL);
  if (rc == 0)
    rc = part.SetFont(PR_FONT_BODY);
  if (rc == 0)
    rc = part.SetFont(PR_SIZE_MEDIUM);
  part.SetNumbers(CPA_WHOLE_NUMBERS);
  if (rc == 0)
    rc = text->PrintText(ctx, &part, CPA_INNER_MARGIN);
  if (rc == 0 && text->IsOverflow()) {
    rc = part.DrawOverflowSign();
    if (rc == 0)
      rc = PR_BeginTitledBlock(mOverflowText.mText, title.GetText());
    if (rc == 0)
      rc = mOverflowText.mText.Append(&text->mText);
    if (rc == 0)
      rc = PR_EndBlock(mOverflowText.mText);
    // the rest now lives in the overflow text
    if (rc == 0)
      text->mText.Empty();
  }
  return rc;
}

int VRX_PrintingJobDaily::PrintCalendar(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 column,
                                        U16 columns, U16 row, U16 rows, MV_DATE *first)
{
  VRX_PrintingArea part;
  int rc = SetArea(area, &part, column, columns, row, rows);
  if (rc != 0)
    return rc;
  part.SetPen(PR_SIZE_SMALL);
  rc = part.DrawRectangle(0, 0, 1000, 1000);
  if (rc == 0)
    rc = part.SetFont(PR_FONT_HEADLINE, PR_STYLE_REGULAR, PR_SIZE_SMALL);
  if (rc != 0)
    return rc;
  long hb = 21 * part.RelativeY(part.GetCurrentFontHeight()) / 2;
  long wb = 8 * part.GetStringLength("222", 3);
  if (hb <= 0)
    hb = 1;
  if (wb <= 0)
    wb = 1;
  long across = 1000 / wb, down = 1000 / hb;
  long left = (wb / 8 - across * wb + 1000) / 2, top = (hb / 7 - down * hb + 1000) / 2;
  U16 month = 0, year = 0;
  MV_DATE d;
  if (first) {
    rc = (int)MV_DateGet(first, nullptr, &month, &year);
  } else {
    rc = (int)LocalTimeToDate(VRX_PrintHooks::Get().GetCurrentLocalTime(), d);
    if (rc == 0)
      rc = (int)MV_DateGet(&d, nullptr, &month, &year);
    if (rc == 0 && across * down >= 3) {
      if (month == 0) {
        month = 11;
        year--;
      } else {
        month--;
      }
    }
  }
  if (rc == 0)
    rc = (int)MV_DateSet(&d, 1, month, year);
  for (long r = 0; rc == 0 && r < down; r++)
    for (long c = 0; rc == 0 && c < across; c++) {
      VRX_PrintingArea block(&part, c * wb + left, r * hb + top, wb, hb);
      U16 m = 0, y = 0, n = 0;
      rc = (int)MV_DateGet(&d, nullptr, &m, &y);
      if (rc == 0)
        rc = PrintOneMonthCalendar(ctx, &block, m, y);
      if (rc == 0)
        rc = (int)MV_DateGetNumDaysInMonth(m, y, &n);
      if (rc == 0)
        rc = (int)MV_DateOffset(&d, (S16)n);
    }
  return rc;
}

int VRX_PrintingJobDaily::PrintOneMonthCalendar(VRX_PrintingContext *ctx, VRX_PrintingArea *area, U16 month,
                                                U16 year)
{
  MV_DATE first, today;
  U16 firstId = 0, days = 0, todayId = 0;
  const U16 wd = (U16)(ctx->GetFirstDayOfWeek() % 7);
  int rc = (int)MV_DateSet(&first, 1, month, year);
  if (rc == 0)
    rc = (int)MV_DateGetDayId(&first, &firstId);
  if (rc == 0)
    rc = (int)MV_DateGetNumDaysInMonth(month, year, &days);
  if (rc == 0 && LocalTimeToDate(VRX_PrintHooks::Get().GetCurrentLocalTime(), today) == 0)
    MV_DateGetDayId(&today, &todayId);
  if (rc != 0)
    return rc;
  U16 start = firstId, steps = 0;
  while (PR_WeekdayOfDay(start) != wd) {
    start--;
    steps++;
  }
  const long rows = (days + steps - 1) / 7 + 1;
  long h = 3 * area->RelativeY(area->GetCurrentFontHeight()) / 2;
  long w = area->GetStringLength("222", 3);
  {
    VRX_PrintingArea title(area, 0, 0, 7 * w, h);
    title.SetFont(PR_STYLE_BOLD);
    rc = title.DrawGrayRectangle(0, 0, 1000, 1000);
    char text[50] = "";
    DayIdToString(firstId, (U16)20104, text, sizeof text);
    if (rc == 0)
      rc = title.DrawTextLine(text, CPA_CENTER, CPA_NO_MARGIN);
  }
  if (rc == 0)
    rc = area->SetTopMargin(3);
  for (int i = 0; rc == 0 && i < 7; i++) {
    VRX_PrintingArea cell(area, i * w, 0, w, h);
    char name[50] = "";
    DayIdToString((U16)(start + i), "%a", name, sizeof name);
    name[1] = 0;
    rc = cell.DrawLine(0, 1000, 1000, 0);
    if (rc == 0)
      rc = cell.DrawTextLine(name, CPA_CENTER, CPA_NO_MARGIN);
  }
  if (rc == 0)
    rc = area->SetTopMargin(3);
  U16 n = start;
  for (long r = 0; rc == 0 && r < rows; r++)
    for (long c = 0; rc == 0 && c < 7; c++, n++) {
      VRX_PrintingArea cell(area, c * w, r * h, w, h);
      const bool inMonth = n >= firstId && n < firstId + days;
      if (inMonth && n == todayId)
        rc = cell.DrawGrayRectangle(0, 0, 1000, 1000);
      char text[8] = "";
      if (inMonth)
        snprintf(text, sizeof text, "%i", n - firstId + 1);
      if (rc == 0 && inMonth)
        rc = cell.DrawTextLine(text, CPA_CENTER, CPA_NO_MARGIN);
    }
  return rc;
}

/* ---- the calendar page ---- */

VRX_PrintingJobCalendar::VRX_PrintingJobCalendar(VRX_SharedData &cache)
    : VRX_PrintingJobDaily(cache), mCalendarData(cache)
{
}

VRX_PrintingJobCalendar::~VRX_PrintingJobCalendar() = default;

VRX_PrintingJobCalendar &VRX_PrintingJobCalendar::operator=(const VRX_PrintingJobCalendar &other)
{
  VRX_PrintingJobDaily::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobCalendar::CreateCopy()
{
  VRX_PrintingJobCalendar *copy = new VRX_PrintingJobCalendar(mCalendarData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobCalendar::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  return VRX_PrintingJob::PrepareForPrinting(ctx);
}

int VRX_PrintingJobCalendar::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = PrintTopOfPage(ctx, area, 0);
  if (rc == 0)
    rc = PrintBottomOfPage(ctx, area);
  if (rc == 0)
    area->SetBottomMargin(1);
  MV_DATE date;
  if (rc == 0)
    rc = (int)LocalTimeToDate(LocalDayIdToLocalTime(mDayId), date);
  if (rc == 0)
    rc = PrintCalendar(ctx, area, 0, 1, 0, 1, &date);
  SetIsDoneFlag(1);
  return rc;
}
