#include "VRX_PrintingJob.h"

#include <stdio.h>
#include <string.h>

#include "VRX_Except.h"
#include "VRX_PrintHooks.h"
#include "VRX_PrintingArea.h"
#include "VRX_PrintingContext.h"
#include "VRX_Strftime.h"
#include "VRX_FormatedText.h"
#include "morvane/mvdate.h"
#include "oviapi2.h"

int VRX_CorePrintingJob::PrepareForPrinting(VRX_PrintingContext *)
{
  mPrepared = 1;
  mOverflow = 0;
  mDone = 0;
  return 0;
}

int VRX_CorePrintingJob::Print(VRX_PrintingContext *, VRX_PrintingArea *)
{
  VRX_Except::UnexpectedError("VRX_PrintingJob", 5000);
  return 1;
}

VRX_CorePrintingJob &VRX_CorePrintingJob::operator=(const VRX_CorePrintingJob &other)
{
  mPrepared = other.mPrepared;
  mOverflow = other.mOverflow;
  mDone = other.mDone;
  return *this;
}

VRX_PrintingJob::VRX_PrintingJob(VRX_SharedData &cache) : mCache(cache), mItemId()
{
  ItemIdxSetNull(&mItemId);
  mTitle.Load(21132);
}

int VRX_PrintingJob::Set(int pageKind, const OVIAPI_xItemId *item, unsigned short day)
{
  if (item)
    mItemId = *item;
  mDayId = day;
  mTitle.Load((unsigned short)pageKind);
  return 0;
}

int VRX_PrintingJob::SetUsers(const std::vector<OVIAPI_xItemId> &) { return 0; }
int VRX_PrintingJob::SetSource(const VRX_PrintRequest &) { return 0; }

int VRX_PrintingJob::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  VRX_CorePrintingJob::PrepareForPrinting(ctx);
  VRX_PrintHooks &hooks = VRX_PrintHooks::Get();
  VRX_Database &db = ctx->GetDatabase();
  if (hooks.GetAPILevel(db) >= 3) {
    OVIAPI_xItemId user = hooks.GetCurrentUser(db);
    hooks.FormatItemNameForPrintout(user, db, mUserName);
  }
  if (!ItemIdxIsNull(&mItemId))
    hooks.FormatItemNameForPrintout(mItemId, db, mOwnerName);
  return 0;
}

int VRX_PrintingJob::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = PrintTopOfPage(ctx, area, 1);
  if (rc == 0)
    rc = PrintBottomOfPage(ctx, area);
  return rc;
}

/* The date 1 January 1991 advanced by days. */
static ERRCODE DateAfterEpoch(long days, MV_DATE *date)
{
  ERRCODE rc = MV_DateSet(date, 1, 0, 1991);
  if (rc == 0)
    rc = MV_DateOffsetFar(date, (S32)days);
  return rc;
}

static U16 WeekShown(MV_DATE *date)
{
  U16 week = 0;
  MV_DateGetWeekOfYear(date, &week);
  return week == 0 ? 53 : week;
}

/* Day number of 1 January of the date's year. */
static U16 YearStart(const MV_DATE *date)
{
  MV_DATE first;
  U16 year = 0, id = 0;
  MV_DateGet(date, nullptr, nullptr, &year);
  if (MV_DateSet(&first, 1, 0, year) == 0)
    MV_DateGetDayId(&first, &id);
  return id;
}

int VRX_PrintingJob::PrintTopOfPage(VRX_PrintingContext *ctx, VRX_PrintingArea *area, unsigned short kind)
{
  if (kind == 0)
    return area->DrawTopOfPage("", mTitle.GetText(), "", nullptr, nullptr);

  char date[64] = "";
  char numbers[40] = "";
  VRX_String l2, r2;
  l2.Load(21137);
  r2.Load(21136);
  MV_DATE d, next;
  U16 dNumber = 0;
  // the job's own day, counted from 1 in its year (31 December is day 365
  // or 366, not day 0 of the year after); its week is that of the day
  // after it, so a week that starts on Sunday is numbered by its Monday's
  // week. A failing date text leaves it empty; the header is drawn all
  // the same.
  if (DateAfterEpoch(mDayId > 0 ? mDayId - 1 : 0, &d) == 0 && MV_DateGetDayId(&d, &dNumber) == 0 &&
      DateAfterEpoch(mDayId, &next) == 0) {
    int a = dNumber - YearStart(&d) + 1;
    if (kind == 3) {
      U16 month = 0, year = 0, n = 0;
      MV_DateGet(&d, nullptr, &month, &year);
      MV_DateGetNumDaysInMonth(month, year, &n);
      MV_DATE e = d;
      MV_DateSetToLastDayOfMonth(&e);
      DayIdToString(mDayId, (U16)20104, date, sizeof date);
      snprintf(numbers, sizeof numbers, " %i-%i", WeekShown(&next), WeekShown(&e));
      l2 += numbers;
      snprintf(numbers, sizeof numbers, " %i-%i", a, a + n - 1);
      r2 += numbers;
    } else if (kind == 4) {
      const VRX_PrintLayout *layout = nullptr;
      ctx->GetOptions(layout);
      int w = layout ? layout->weeksPerMultiWeekPage : 1;
      MV_DATE e;   // the page's last day
      DateAfterEpoch((long)dNumber - 1 + 7 * w - 1, &e);
      DayIdToString(mDayId, (U16)20103, date, sizeof date);
      snprintf(numbers, sizeof numbers, " %i-%i", WeekShown(&next), WeekShown(&e));
      l2 += numbers;
      snprintf(numbers, sizeof numbers, " %i-%i", a, a + 7 * w - 1);
      r2 += numbers;
    } else {
      DayIdToString(mDayId, (U16)20103, date, sizeof date);
      snprintf(numbers, sizeof numbers, " %i", WeekShown(&next));
      l2 += numbers;
      snprintf(numbers, sizeof numbers, " %i", a);
      r2 += numbers;
    }
  }
  return area->DrawTopOfPage(mTitle.GetText(), mOwnerName.GetText(), date, l2.GetText(), r2.GetText());
}

int VRX_PrintingJob::PrintBottomOfPage(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  VRX_PrintHooks &hooks = VRX_PrintHooks::Get();
  VRX_String footer;
  if (hooks.GetAPILevel(ctx->GetDatabase()) >= 3) {
    U32 now = hooks.GetCurrentLocalTime();
    char date[30] = "";
    LocalTimeFormat(now, (U16)20103, date, sizeof date);
    int large = area->GetDeviceContext()->GetPageSize() > 0;
    if (large) {
      footer.Load(21096);
      footer += " ";
    }
    footer += mUserName;
    footer += " (";
    footer += date;
    if (large) {
      VRX_String time;
      hooks.FormatTime(now, time);
      footer += " @ ";
      footer += time;
    }
    footer += ")";
  }
  return area->DrawBottomOfPage(footer.GetText() ? footer.GetText() : "", mPageNumber);
}

int VRX_PrintingJob::PrintOverflow(VRX_PrintingContext *ctx, VRX_PrintingArea *area, VRX_FormatedText *text)
{
  VRX_String title;
  title.Load(21008);
  int rc = area->DrawTopOfPage(title.GetText(), mOwnerName.GetText(), title.GetText(), nullptr, nullptr);
  if (rc == 0)
    rc = PrintBottomOfPage(ctx, area);
  if (rc != 0)
    return rc;
  area->SetTopMargin(0);
  area->SetBottomMargin(1);
  area->SetFont(PR_FONT_BODY);
  area->SetFont(PR_SIZE_MEDIUM);
  area->SetPen(PR_SIZE_SMALL);
  long g = 2 * area->RelativeX(area->GetCurrentFontHeight());
  VRX_PrintingArea left(area, 0, 0, 500 - g, 1000);
  rc = left.DrawText(text, CPA_NO_MARGIN);
  int empty = 0;
  if (rc == 0)
    rc = text->IsEmpty(&empty);
  if (rc == 0 && !empty) {
    VRX_PrintingArea right(area, 500 + g, 0, 500 - g, 1000);
    rc = right.DrawText(text, CPA_NO_MARGIN);
    if (rc == 0)
      rc = text->IsEmpty(&empty);
  }
  if (rc == 0 && empty) {
    mOverflow = 0;
    mDone = 0;
  }
  return rc;
}

VRX_PrintingJob &VRX_PrintingJob::operator=(const VRX_PrintingJob &other)
{
  mItemId = other.mItemId;
  mDayId = other.mDayId;
  mTitle = other.mTitle;
  mPageNumber = other.mPageNumber;
  mUserName = other.mUserName;
  mOwnerName = other.mOwnerName;
  VRX_CorePrintingJob::operator=(other);
  return *this;
}
