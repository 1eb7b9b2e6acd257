#include "VRX_PrintingJobMonthly.h"

#include "VRX_PrintHooks.h"

#include <stdio.h>
#include <string.h>

#include "PR_DayCells.h"
#include "PR_PageDays.h"
#include "PR_PageOptions.h"
#include "VRX_AgendaList.h"
#include "VRX_Except.h"
#include "VRX_PrintingContext.h"

static const char kModule[] = "VRX_PrintingJobMonthly";

VRX_PrintingJobMonthly::VRX_PrintingJobMonthly(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mOverflowText(cache), mSharedData(cache)
{
  for (VRX_TextJob *&t : mDayTexts)
    t = new VRX_TextJob(cache);
}

VRX_PrintingJobMonthly::~VRX_PrintingJobMonthly()
{
  for (VRX_TextJob *t : mDayTexts)
    delete t;
}

VRX_PrintingJobMonthly &VRX_PrintingJobMonthly::operator=(const VRX_PrintingJobMonthly &other)
{
  for (int i = 0; i < kDayTexts; i++)
    if (mDayTexts[i] && other.mDayTexts[i])
      *mDayTexts[i] = *other.mDayTexts[i];
  mOverflowText = other.mOverflowText;
  memcpy(mOptions, other.mOptions, sizeof mOptions);
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobMonthly::CreateCopy()
{
  VRX_PrintingJobMonthly *copy = new VRX_PrintingJobMonthly(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobMonthly::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  VRX_PrintHooks &hooks = VRX_PrintHooks::Get();
  const int result = hooks.RunBusy([&] {
    VRX_AgendaList list(mSharedData);
    int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
    memcpy(mOptions, PR_RunOptions(ctx).mMonthOptions, sizeof mOptions);
    if (rc == 0)
      rc = (int)list.Initialize();
    if (rc == 0)
      rc = (int)list.LoadDays(3, &mItemId, mDayId, (U16)(mDayId + 31));
    VRX_TextFormat format;
    format.mStartTime = mOptions[0];
    format.mEndTime = mOptions[1];
    format.mBoldTimes = 1;
    for (int k = 1; rc == 0 && k < kDayTexts; k++) {
      hooks.BusyTick();
      rc = mDayTexts[k]->PrepareTextForPrinting(ctx, &format);
    }
    if (rc == 0)
      rc = PR_FillDayTexts(list, mDayId, 1, mDayTexts, kDayTexts);
    VRX_TextFormat marker;
    marker.mMarkerColumn = 1;
    if (rc == 0)
      rc = mOverflowText.PrepareTextForPrinting(ctx, &marker);
    return rc;
  });
  if (result != 0)
    VRX_Except::UnexpectedServiceError(kModule, 100, (unsigned long)result);
  return result;
}

int VRX_PrintingJobMonthly::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = 0;
  if (IsOverflow()) {
    rc = PrintOverflow(ctx, area, &mOverflowText.mText);
  } else {
    rc = PrintMonth(ctx, area);
    // without overflow pages the rest is dropped: not gathered either
    if (rc == 0 && IsOverflow() && mOptions[3])
      rc = PrepareOverflowForPrinting(ctx);
  }
  SetIsDoneFlag(rc == 0 && IsOverflow() && mOptions[3] ? 0 : 1);
  return rc;
}

int VRX_PrintingJobMonthly::PrintMonth(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = PrintTopOfPage(ctx, area, 3);
  if (rc == 0)
    rc = PrintBottomOfPage(ctx, area);
  if (rc == 0)
    rc = area->SetBottomMargin(2);
  const bool workDays = mOptions[2] != 0;
  const long columns = workDays ? 5 : 7, w = 1000 / columns;
  MV_DATE date;
  U16 month = 0, year = 0;
  PR_MonthGrid grid = {};
  if (rc == 0)
    rc = (int)PR_DateOfDay(mDayId, &date);
  if (rc == 0)
    rc = (int)MV_DateGet(&date, nullptr, &month, &year);
  if (rc == 0)
    rc = (int)PR_ComputeMonthGrid(month, year, (U16)ctx->GetFirstDayOfWeek(), workDays, &grid);
  if (rc != 0)
    return rc;
  const long h = 1000 / grid.rows;
  rc = PR_DrawWeekdayRow(area, grid.start, columns, w, h, workDays, kModule);
  U16 first = 0, days = 0;
  MV_DATE f;
  if (rc == 0)
    rc = (int)MV_DateSet(&f, 1, month, year);
  if (rc == 0)
    rc = (int)MV_DateGetDayId(&f, &first);
  if (rc == 0)
    rc = (int)MV_DateGetNumDaysInMonth(month, year, &days);
  U16 d = grid.start;
  for (long r = 0; rc == 0 && r < grid.rows; r++)
    for (long j = 0; rc == 0 && j < columns; j++) {
      const bool inMonth = d >= first && d < first + days;
      VRX_PrintingArea cell;
      if (cell.Set(area, j * w, r * h, w, h) != 0) {
        VRX_Except::UnexpectedError(kModule, 200);
      } else {
        char label[8] = "";
        if (inMonth)
          snprintf(label, sizeof label, "%i", d - first + 1);
        int overflow = 0;
        rc = PR_DrawDayCell(ctx, &cell, label, inMonth ? mDayTexts[d - first + 1] : nullptr, &overflow);
        if (overflow)
          SetIsOverflowFlag(1);
      }
      d++;
      if (workDays && PR_WeekdayOfDay(d) == 6)
        d = (U16)(d + 2);
    }
  return rc;
}

int VRX_PrintingJobMonthly::PrepareOverflowForPrinting(VRX_PrintingContext *)
{
  MV_DATE date;
  U16 month = 0, year = 0, days = 0;
  int rc = (int)PR_DateOfDay(mDayId, &date);
  if (rc == 0)
    rc = (int)MV_DateGet(&date, nullptr, &month, &year);
  if (rc == 0)
    rc = (int)MV_DateGetNumDaysInMonth(month, year, &days);
  const bool workDays = mOptions[2] != 0;
  for (int k = 1; rc == 0 && k <= days && k < kDayTexts; k++) {
    const U16 day = (U16)(mDayId + k - 1);
    if (!mDayTexts[k]->IsOverflow() || (workDays && PR_IsWeekend(PR_WeekdayOfDay(day))))
      continue;
    rc = PR_BeginDayBlock(mOverflowText.mText, day);
    if (rc == 0)
      rc = mOverflowText.mText.Append(&mDayTexts[k]->mText);
    if (rc == 0)
      rc = PR_EndBlock(mOverflowText.mText);
  }
  return rc;
}
