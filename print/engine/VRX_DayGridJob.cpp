/* The day grid: box texts, rows, boxes, the strip and the time labels. */
#include "VRX_DayGridJob.h"

#include <algorithm>

#include <stdio.h>

#include "PR_AgendaRules.h"
#include "VRX_AgendaList.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_PrintingContext.h"
#include "VRX_Strftime.h"

namespace {

const char kModule[] = "VRX_DayGridJob";
const U32 kDayMinutes = 1440;
const U32 kSampleMidnight = 525600;   // local midnight of 1 January 1992

}  // namespace

// ---- the box texts ----

void VRX_TextJobLinkedList::Clear()
{
  for (auto &item : mItems)
    delete item.second;
  mItems.clear();
}

VRX_TextJobLinkedList &VRX_TextJobLinkedList::operator=(const VRX_TextJobLinkedList &other)
{
  if (this == &other)
    return *this;
  Clear();
  for (const auto &item : other.mItems)
    mItems.push_back({item.first, static_cast<VRX_TextJob *>(item.second->CreateCopy())});
  return *this;
}

VRX_DayGridJobLinkedList &VRX_DayGridJobLinkedList::operator=(const VRX_DayGridJobLinkedList &other)
{
  if (this == &other)
    return *this;
  mItems.clear();
  for (const auto &item : other.mItems) {
    VRX_DayGridJob *job = new VRX_DayGridJob(mSharedData);
    *job = *item.second;
    mItems.push_back({item.first, job});
  }
  return *this;
}

// ---- the grid job ----

VRX_DayGridJob::VRX_DayGridJob(VRX_SharedData &cache) : mOverflow(cache), mSharedData(cache) {}

VRX_DayGridJob &VRX_DayGridJob::operator=(const VRX_DayGridJob &other)
{
  if (this == &other)
    return *this;
  mBoxTexts = other.mBoxTexts;
  mOverflow = other.mOverflow;
  mGridStart = other.mGridStart;
  mGridEnd = other.mGridEnd;
  mStrip = other.mStrip;
  VRX_CorePrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_DayGridJob::CreateCopy()
{
  VRX_DayGridJob *copy = new VRX_DayGridJob(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_DayGridJob::PrepareGridForPrinting(VRX_PrintingContext *ctx, VRX_OneDayEventList *events,
                                           VRX_OneDayEventList *dayEvents, U32 gridStart, U32 gridEnd,
                                           const VRX_TextFormat *format)
{
  int rc = VRX_CorePrintingJob::PrepareForPrinting(ctx);
  VRX_TextFormat boxFormat;
  if (format)
    boxFormat = *format;
  const U32 wantStart = boxFormat.mStartTime, wantEnd = boxFormat.mEndTime;
  boxFormat.mStartTime = 0;
  boxFormat.mEndTime = 0;
  mStrip = dayEvents ? 1 : 0;
  if (rc == 0 && mStrip) {
    VRX_TextFormat stripFormat;
    stripFormat.mStartTime = 1;
    stripFormat.mBoldTimes = 1;
    rc = mOverflow.PrepareTextForPrinting(ctx, &stripFormat);
  }
  mGridStart = gridStart;
  mGridEnd = gridEnd;
  mBoxTexts.Create();
  const U16 day = events ? events->GetDayId() : 0;
  VRX_Event *event = nullptr;
  std::vector<VRX_Event *> outside;   // the events outside the printed hours
  U32 left = 0, right = 0;
  ERRCODE walk = rc == 0 && events ? events->GetFirst(&event, &left, &right) : kAgendaEndOfList;
  for (; rc == 0 && walk == 0; walk = events->GetNext(&event, &left, &right)) {
    unsigned short view = 0;
    rc = static_cast<int>(event->GetAccessRights(mSharedData, &view, nullptr));
    if (rc != 0)
      break;
    const U32 s = UTCToLocal(event->GetStartTime());
    const U32 e = UTCToLocal(event->GetEndTime());
    const U16 startDay = static_cast<U16>(s / kDayMinutes + 1);
    U16 endDay = static_cast<U16>(e / kDayMinutes + 1);
    S32 sMin = static_cast<S32>(s % kDayMinutes), eMin = static_cast<S32>(e % kDayMinutes);
    // A meeting that ends at the midnight after the day ends with it.
    if (endDay == day + 1 && eMin == 0 && e > s) {
      endDay = day;
      eMin = kDayMinutes;
    }
    const bool startsBefore = startDay < day, endsAfter = endDay > day;
    const S32 gs = static_cast<S32>(gridStart), ge = static_cast<S32>(gridEnd);
    if (mStrip && ((eMin < gs && !endsAfter) || (sMin > ge && !startsBefore))) {
      outside.push_back(event);
      continue;
    }
    if (view != 1 && view != 3)
      continue;
    VRX_TextJob *text = new VRX_TextJob(mSharedData);
    rc = text->PrepareTextForPrinting(ctx, &boxFormat);
    if (rc == 0 && !wantStart && (sMin < gs || startsBefore)) {
      rc = text->AppendStartAndEndTimes(event, 1, wantEnd, 0);
      if (rc == 0)
        rc = text->mText.Append("  ");
    } else if (rc == 0 && (wantStart || wantEnd)) {
      rc = text->AppendStartAndEndTimes(event, wantStart, wantEnd, 0);
      if (rc == 0)
        rc = text->mText.Append("  ");
    }
    if (rc == 0)
      rc = text->AppendEvent(event);
    if (rc == 0 && !wantEnd && (eMin > ge || endsAfter)) {
      text->mText.MoveAppendedWordsToReadList();
      text->mText.RemoveTrailingCR();
      rc = text->mText.Append(" (");
      if (rc == 0)
        rc = text->AppendEndTime(event, 0);
      if (rc == 0)
        rc = text->mText.Append(")");
    }
    CDGJ_text_id key = {left, right, startsBefore ? gs - 1 : sMin, endsAfter ? ge + 1 : eMin};
    mBoxTexts.AddFirst(key, text);
  }
  if (rc == 0 && walk != kAgendaEndOfList && walk != 0)
    rc = static_cast<int>(walk);
  // the layout's walk is in no time order: the strip lists them by time
  std::stable_sort(outside.begin(), outside.end(), [](VRX_Event *a, VRX_Event *b) {
    return VRX_EventTimeCmpFct(&a, &b, sizeof(VRX_Event *)) < 0;
  });
  for (size_t i = 0; rc == 0 && i < outside.size(); i++)
    rc = mOverflow.AppendEvent(outside[i]);
  if (rc == 0 && mStrip) {
    VRX_Event *dayEvent = nullptr;
    for (ERRCODE w = dayEvents->GetFirst(&dayEvent); rc == 0 && w == 0; w = dayEvents->GetNext(&dayEvent))
      rc = mOverflow.AppendDayEvent(dayEvent, dayEvents->GetDayId());
  }
  if (rc != 0)
    VRX_Except::UnexpectedServiceError(kModule, 100, static_cast<unsigned long>(rc));
  return rc;
}

int VRX_DayGridJob::GetGridUnits(VRX_PrintingArea *area, U32 *minutesPerRow, U32 *minutesPerMajor, S32 *rowHeight)
{
  area->SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, PR_SIZE_LARGE);
  const S32 h = static_cast<S32>(area->RelativeY(area->GetCurrentFontHeight()));
  U32 perRow, perMajor;
  S32 height;
  PR_GridUnits(mGridStart, mGridEnd, h, perRow, perMajor, height);
  if (minutesPerRow)
    *minutesPerRow = perRow;
  if (minutesPerMajor)
    *minutesPerMajor = perMajor;
  if (rowHeight)
    *rowHeight = height;
  return 0;
}

int VRX_DayGridJob::DrawBox(VRX_PrintingContext *ctx, VRX_PrintingArea *grid, CDGJ_text_id key, VRX_TextJob *text,
                            U32 perRow, S32 rowHeight, int gray)
{
  const S32 gs = static_cast<S32>(mGridStart), ge = static_cast<S32>(mGridEnd);
  bool clippedTop = false, clippedBottom = false;
  if (key.start < gs && gs < key.end) {
    key.start = gs;
    clippedTop = true;
  }
  if (key.start < ge && ge < key.end) {
    key.end = ge;
    clippedBottom = true;
  }
  if (key.start < gs || key.end > ge)
    return 0;
  const long y = static_cast<long>(rowHeight) * (key.start - gs) / static_cast<long>(perRow);
  long h = static_cast<long>(rowHeight) * (key.end - key.start) / static_cast<long>(perRow);
  if (key.end == key.start)
    h = rowHeight;   // a meeting of no length: one row, so its title shows
  if (key.right <= key.left) {
    VRX_Except::UnexpectedError(kModule, 150);
    return 0;
  }
  VRX_PrintingArea box(grid, static_cast<long>(key.left), y, static_cast<long>(key.right - key.left), h);
  // A box's thick frame on the grid's own edge stays inside the grid's frame.
  const VRX_DeviceContext *dc = grid->GetDeviceContext();
  const long in = (dc->GetPenWidth(PR_SIZE_LARGE) - dc->GetPenWidth(PR_SIZE_MEDIUM)) / 2;
  box.Inset(key.left == 0 ? in : 0, y == 0 ? in : 0, key.right >= 1000 ? in : 0, y + h >= 1000 ? in : 0);
  int rc = box.SetPen(PR_SIZE_LARGE);
  if (rc == 0)
    rc = gray ? box.DrawGrayRectangle(0, 0, 1000, 1000) : box.DrawWhiteRectangle(0, 0, 1000, 1000);
  if (rc == 0 && !clippedTop && !clippedBottom) {
    rc = box.DrawRectangle(0, 0, 1000, 1000);
  } else if (rc == 0) {
    rc = box.DrawLine(0, 0, 0, 1000);
    if (rc == 0)
      rc = box.DrawLine(1000, 0, 0, 1000);
    if (rc == 0 && !clippedBottom)
      rc = box.DrawLine(0, 1000, 1000, 0);
    if (rc == 0 && !clippedTop)
      rc = box.DrawLine(0, 0, 1000, 0);
    for (int edge = 0; rc == 0 && edge < 2; edge++) {
      const bool clipped = edge == 0 ? clippedBottom : clippedTop;
      const long ey = edge == 0 ? 1000 : 0;
      if (!clipped)
        continue;
      box.SetPen(PR_PEN_DASHED);
      box.SetPen(PR_SIZE_MEDIUM);
      rc = box.DrawLine(0, ey, 1000, 0);
      box.SetPen(PR_SIZE_SMALL);
      box.SetPen(PR_PEN_SOLID);
      if (rc == 0)
        rc = box.DrawLine(0, ey, 1000, 0);
    }
    box.SetPen(PR_PEN_SOLID);
  }
  box.SetNumbers(CPA_WHOLE_NUMBERS);
  if (rc == 0)
    rc = text->PrintText(ctx, &box, CPA_INNER_MARGIN);
  return rc;
}

int VRX_DayGridJob::PrintGrid(VRX_PrintingContext *ctx, VRX_PrintingArea *area, const char *title,
                              PR_SIZE titleSize, PR_SIZE textSize, int gray)
{
  int rc = area->DrawTitle(title, 1, titleSize, PR_SIZE_SMALL);
  VRX_PrintingArea grid(area, 0, 0, 1000, mStrip ? 875 : 1000);
  if (rc == 0 && mStrip) {
    VRX_PrintingArea strip(area, 0, 875, 1000, 125);
    strip.SetNumbers(CPA_WHOLE_NUMBERS);
    rc = strip.SetPen(PR_SIZE_MEDIUM);
    if (rc == 0)
      rc = strip.SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, textSize);
    if (rc == 0)
      rc = strip.DrawRectangle(0, 0, 1000, 1000);
    if (rc == 0)
      rc = mOverflow.PrintText(ctx, &strip, CPA_INNER_MARGIN);
    if (rc == 0 && !mOverflow.IsDone())
      rc = strip.DrawOverflowSign();
  }
  U32 perRow = 15, perMajor = 60;
  S32 rowHeight = 1000;
  if (rc == 0)
    rc = GetGridUnits(&grid, &perRow, &perMajor, &rowHeight);
  if (rc == 0)
    rc = grid.SetPen(PR_SIZE_MEDIUM);
  if (rc == 0)
    rc = grid.SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, textSize);
  if (rc == 0)
    rc = grid.DrawRectangle(0, 0, 1000, 1000);
  long y = rowHeight;
  for (U32 m = mGridStart + perRow; rc == 0 && y < 999; y += rowHeight, m += perRow) {
    rc = grid.SetPen(m % perMajor == 0 ? PR_SIZE_MEDIUM : PR_SIZE_SMALL);
    if (rc == 0)
      rc = grid.DrawLine(0, y, 1000, 0);
  }
  for (size_t i = 0; rc == 0 && i < mBoxTexts.mItems.size(); i++)
    rc = DrawBox(ctx, &grid, mBoxTexts.mItems[i].first, mBoxTexts.mItems[i].second, perRow, rowHeight, gray);
  if (rc != 0 || !mStrip) {
    SetIsDoneFlag(1);
    SetIsOverflowFlag(0);
  } else {
    SetIsDoneFlag(mOverflow.IsDone());
    SetIsOverflowFlag(mOverflow.IsOverflow());
  }
  return rc;
}

int VRX_DayGridJob::PrintTimes(VRX_PrintingContext *ctx, VRX_PrintingArea *area, PR_SIZE titleSize)
{
  const bool twelve = ctx->GetTimeFormat() == 0;
  const PR_SIZE labelSize = twelve ? PR_SIZE_MEDIUM : PR_SIZE_LARGE;
  const char *hourFormat = twelve ? "%I%p " : "%H ";
  int rc = area->SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, labelSize);
  char text[20];
  long w = 0;
  if (rc == 0) {
    LocalTimeFormat(kSampleMidnight, twelve ? "%I%p  " : "%H  ", text, sizeof text);
    rc = area->SetLeftMargin(text, 0, &w);
  }
  VRX_PrintingArea copy = *area;
  if (rc == 0)
    rc = copy.DrawTitle("", 0, titleSize, PR_SIZE_MEDIUM);
  if (rc == 0 && mStrip) {
    VRX_PrintingArea narrowed(&copy, 0, 0, 1000, 875);
    copy = narrowed;
  }
  U32 perRow = 15, perMajor = 60;
  S32 rowHeight = 1000;
  if (rc == 0)
    rc = GetGridUnits(&copy, &perRow, &perMajor, &rowHeight);
  if (rowHeight <= 0)
    rowHeight = 1000;
  U32 m = mGridStart;
  for (long y = 0; rc == 0 && y < 1001; y += rowHeight, m += perRow) {
    const bool major = m % perMajor == 0;
    rc = major ? copy.SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, labelSize)
               : copy.SetFont(PR_FONT_HEADLINE, PR_STYLE_REGULAR, PR_SIZE_SMALL);
    if (rc != 0)
      break;
    // Centred on its line even at the grid's top and bottom: a label moved
    // inside the copy there would stand on the next row's label.
    const long h = copy.GetCurrentFontHeight(), middle = copy.AbsoluteY(y);
    VRX_PrintingArea label(&copy, -2 * w, 0, 2 * w, 0);
    label.SetRect(label.Left(), middle - h / 2, label.Right(), middle - h / 2 + h);
    if (major || m % 60 == 0)
      LocalTimeFormat(m + kSampleMidnight, hourFormat, text, sizeof text);
    else
      snprintf(text, sizeof text, "%u ", m % 60);
    rc = label.DrawTextLine(text, CPA_RIGHT, CPA_NO_MARGIN);
  }
  return rc;
}

int VRX_DayGridJob::AppendOverflowTo(VRX_TextJob *target)
{
  SetIsOverflowFlag(0);
  SetIsDoneFlag(1);
  int rc = target->mText.Append(&mOverflow.mText);
  mOverflow.mText.Empty();
  return rc;
}
