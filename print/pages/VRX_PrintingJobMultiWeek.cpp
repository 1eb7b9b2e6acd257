#include "VRX_PrintingJobMultiWeek.h"

#include "VRX_PrintHooks.h"

#include <stdio.h>
#include <string.h>

#include "PR_DayCells.h"
#include "PR_PageDays.h"
#include "PR_PageOptions.h"
#include "VRX_AgendaList.h"
#include "VRX_Except.h"
#include "VRX_PrintingContext.h"

static const char kModule[] = "VRX_PrintingJobMultiWeek";

VRX_PrintingJobMultiWeek::VRX_PrintingJobMultiWeek(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mOverflowText(cache), mSharedData(cache)
{
  for (VRX_TextJob *&t : mDayTexts)
    t = new VRX_TextJob(cache);
}

VRX_PrintingJobMultiWeek::~VRX_PrintingJobMultiWeek()
{
  for (VRX_TextJob *t : mDayTexts)
    delete t;
}

VRX_PrintingJobMultiWeek &VRX_PrintingJobMultiWeek::operator=(const VRX_PrintingJobMultiWeek &other)
{
  for (int i = 0; i < kDayTexts; i++)
    if (mDayTexts[i] && other.mDayTexts[i])
      *mDayTexts[i] = *other.mDayTexts[i];
  mOverflowText = other.mOverflowText;
  memcpy(mOptions, other.mOptions, sizeof mOptions);
  mStart = other.mStart;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobMultiWeek::CreateCopy()
{
  VRX_PrintingJobMultiWeek *copy = new VRX_PrintingJobMultiWeek(mSharedData);
  *copy = *this;
  return copy;
}

U16 VRX_PrintingJobMultiWeek::GetWeeks() const
{
  U32 w = mOptions[4] & 0xFFFF;
  return (U16)(w < 1 ? 1 : w > 5 ? 5 : w);
}

int VRX_PrintingJobMultiWeek::GetStartDay(unsigned short *day, VRX_PrintingContext *ctx)
{
  *day = PR_MultiWeekStartDay(mDayId, (U16)ctx->GetFirstDayOfWeek(), mOptions[2] != 0);
  return 0;
}

int VRX_PrintingJobMultiWeek::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  VRX_PrintHooks &hooks = VRX_PrintHooks::Get();
  const int result = hooks.RunBusy([&] {
    VRX_AgendaList list(mSharedData);
    int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
    memcpy(mOptions, PR_RunOptions(ctx).mMultiWeekOptions, sizeof mOptions);
    if (rc == 0)
      rc = (int)list.Initialize();
    if (rc == 0)
      rc = GetStartDay(&mStart, ctx);
    if (rc == 0)
      rc = (int)list.LoadDays(3, &mItemId, mStart, (U16)(mStart + 7 * GetWeeks()));
    VRX_TextFormat format;
    format.mStartTime = mOptions[0];
    format.mEndTime = mOptions[1];
    format.mBoldTimes = 1;
    for (int k = 0; rc == 0 && k < kDayTexts; k++) {
      hooks.BusyTick();
      rc = mDayTexts[k]->PrepareTextForPrinting(ctx, &format);
    }
    if (rc == 0)
      rc = PR_FillDayTexts(list, mStart, 0, mDayTexts, kDayTexts);
    format.mMarkerColumn = 1;
    if (rc == 0)
      rc = mOverflowText.PrepareTextForPrinting(ctx, &format);
    return rc;
  });
  if (result != 0)
    VRX_Except::UnexpectedServiceError(kModule, 100, (unsigned long)result);
  return result;
}

int VRX_PrintingJobMultiWeek::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = 0;
  if (IsOverflow()) {
    rc = PrintOverflow(ctx, area, &mOverflowText.mText);
  } else {
    rc = PrintWeeks(ctx, area);
    // without overflow pages the rest is dropped: not gathered either
    if (rc == 0 && IsOverflow() && mOptions[3])
      rc = PrepareOverflowForPrinting(ctx);
  }
  SetIsDoneFlag(rc == 0 && IsOverflow() && mOptions[3] ? 0 : 1);
  return rc;
}

int VRX_PrintingJobMultiWeek::PrintWeeks(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = PrintTopOfPage(ctx, area, 4);
  if (rc == 0)
    rc = PrintBottomOfPage(ctx, area);
  if (rc == 0)
    rc = area->SetBottomMargin(2);
  const bool workDays = mOptions[2] != 0;
  const long columns = workDays ? 5 : 7, w = 1000 / columns;
  const U16 weeks = GetWeeks();
  const long h = 1000 / weeks;
  if (rc == 0)
    rc = PR_DrawWeekdayRow(area, mStart, columns, w, h, workDays, kModule);
  U16 n = mStart;
  int k = 0;
  for (long r = 0; rc == 0 && r < weeks; r++)
    for (long j = 0; rc == 0 && j < columns; j++) {
      if (workDays) {
        U16 wd = PR_WeekdayOfDay(n);
        int skip = wd == 6 ? 2 : wd == 0 ? 1 : 0;
        n = (U16)(n + skip);
        k += skip;
      }
      VRX_PrintingArea cell;
      if (cell.Set(area, j * w, r * h, w, h) != 0) {
        VRX_Except::UnexpectedError(kModule, 200);
      } else {
        MV_DATE date;
        U16 dom = 0;
        if (PR_DateOfDay(n, &date) == 0)
          MV_DateGet(&date, &dom, nullptr, nullptr);
        char label[8] = "";
        snprintf(label, sizeof label, "%i", dom);
        int overflow = 0;
        rc = PR_DrawDayCell(ctx, &cell, label, k < 35 ? mDayTexts[k] : nullptr, &overflow);
        if (overflow)
          SetIsOverflowFlag(1);
      }
      n++;
      k++;
    }
  return rc;
}

int VRX_PrintingJobMultiWeek::PrepareOverflowForPrinting(VRX_PrintingContext *)
{
  const bool workDays = mOptions[2] != 0;
  int rc = 0;
  for (int k = 0; rc == 0 && k < 35; k++) {
    const U16 day = (U16)(mStart + k);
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
