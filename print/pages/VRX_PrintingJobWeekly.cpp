#include "VRX_PrintingJobWeekly.h"

#include <string.h>

#include "PR_PageDays.h"
#include "PR_PageOptions.h"
#include "VRX_AgendaList.h"
#include "VRX_PrintingContext.h"
#include "VRX_Strftime.h"

VRX_PrintingJobWeekly::VRX_PrintingJobWeekly(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mOverflowText(cache), mSharedData(cache)
{
  for (VRX_DayGridJob *&g : mGrids)
    g = new VRX_DayGridJob(cache);
}

VRX_PrintingJobWeekly::~VRX_PrintingJobWeekly()
{
  for (VRX_DayGridJob *g : mGrids)
    delete g;
}

VRX_PrintingJobWeekly &VRX_PrintingJobWeekly::operator=(const VRX_PrintingJobWeekly &other)
{
  for (int i = 0; i < 7; i++)
    if (mGrids[i] && other.mGrids[i])
      *mGrids[i] = *other.mGrids[i];
  mOverflowText = other.mOverflowText;
  memcpy(mWeekOptions, other.mWeekOptions, sizeof mWeekOptions);
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobWeekly::CreateCopy()
{
  VRX_PrintingJobWeekly *copy = new VRX_PrintingJobWeekly(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobWeekly::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  VRX_AgendaList list(mSharedData);
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  memcpy(mWeekOptions, PR_RunOptions(ctx).mWeekOptions, sizeof mWeekOptions);
  if (rc == 0)
    rc = (int)list.Initialize();
  if (rc == 0)
    rc = (int)list.LoadDays(3, &mItemId, mDayId, (U16)(mDayId + 7));
  VRX_Agenda *agenda = nullptr;
  const bool haveAgenda = rc == 0 && list.GetFirst(&agenda) == 0;
  for (int i = 0; rc == 0 && i < 7; i++) {
    VRX_OneDayEventList *events = nullptr, *dayEvents = nullptr;
    if (haveAgenda) {
      ERRCODE r = i == 0 ? agenda->GetFirstDay(&events, &dayEvents, nullptr)
                         : agenda->GetNextDay(&events, &dayEvents, nullptr);
      if (r != 0 && r != kAgendaEndOfList)
        rc = (int)r;
    }
    VRX_TextFormat format;
    format.mStartTime = mWeekOptions[3];
    format.mEndTime = mWeekOptions[4];
    format.mLocation = mWeekOptions[5];
    format.mDescription = mWeekOptions[6];
    format.mMaxDescription = 65535;
    if (rc == 0)
      rc = mGrids[i]->PrepareGridForPrinting(ctx, events, mWeekOptions[9] ? dayEvents : nullptr, mWeekOptions[0],
                                             mWeekOptions[1], &format);
  }
  VRX_TextFormat marker;
  marker.mMarkerColumn = 1;
  if (rc == 0)
    rc = mOverflowText.PrepareTextForPrinting(ctx, &marker);
  return rc;
}

int VRX_PrintingJobWeekly::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = 0;
  if (IsOverflow()) {
    rc = PrintOverflow(ctx, area, &mOverflowText.mText);
  } else {
    rc = PrintWeek(ctx, area);
    if (rc == 0 && IsOverflow())
      rc = PrepareOverflowForPrinting(ctx);
  }
  SetIsDoneFlag(rc == 0 && IsOverflow() && mWeekOptions[8] ? 0 : 1);
  return rc;
}

int VRX_PrintingJobWeekly::PrintWeek(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = VRX_PrintingJob::Print(ctx, area);
  if (rc == 0)
    rc = area->SetBottomMargin(2);
  const bool workDays = mWeekOptions[2] != 0;
  const long columns = workDays ? 5 : 7, w = 1000 / columns;
  if (rc == 0)
    rc = mGrids[0]->PrintTimes(ctx, area, PR_SIZE_MEDIUM);
  SetIsDoneFlag(1);
  long k = 0;
  for (int i = 0; rc == 0 && i < 7; i++) {
    const U16 day = (U16)(mDayId + i);
    if (workDays && PR_IsWeekend(PR_WeekdayOfDay(day)))
      continue;
    if (k >= columns)
      break;
    VRX_PrintingArea column(area, k * w, 0, w, 1000);
    char title[30] = "";
    DayIdToString(day, (U16)20105, title, sizeof title);
    rc = mGrids[i]->PrintGrid(ctx, &column, title, PR_SIZE_MEDIUM, PR_SIZE_SMALL, mWeekOptions[7] ? 1 : 0);
    if (rc == 0 && mGrids[i]->IsOverflow()) {
      SetIsDoneFlag(0);
      SetIsOverflowFlag(1);
    }
    k++;
  }
  return rc;
}

int VRX_PrintingJobWeekly::PrepareOverflowForPrinting(VRX_PrintingContext *)
{
  int rc = 0;
  for (int i = 0; rc == 0 && i < 7; i++) {
    if (!mGrids[i]->IsOverflow())
      continue;
    rc = PR_BeginDayBlock(mOverflowText.mText, (U16)(mDayId + i));
    if (rc == 0)
      rc = mGrids[i]->AppendOverflowTo(&mOverflowText);
    if (rc == 0)
      rc = PR_EndBlock(mOverflowText.mText);
  }
  return rc;
}
