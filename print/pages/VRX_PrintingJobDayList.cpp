#include "VRX_PrintingJobDayList.h"

#include "VRX_PrintHooks.h"

#include "PR_PageOptions.h"
#include "VRX_AgendaList.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_PrintingContext.h"
#include "VRX_Strftime.h"

namespace {

/* The format of both lists; the day list adds its own four options. */
VRX_TextFormat ListFormat(const U32 *o, bool dayList)
{
  VRX_TextFormat f;
  f.mTimeColumns = f.mMarkerColumn = f.mStartTime = f.mEndTime = f.mLocation = 1;
  f.mDescriptionLabel = f.mTaskLabel = 1;
  f.mOwner = o[4];
  f.mImportance = o[5];
  f.mAttendees = o[0];
  f.mMaxAttendees = (U16)o[1];
  f.mDescription = o[2];
  f.mMaxDescription = (U16)o[3];
  f.mTaskComment = o[2];
  f.mMaxTaskComment = (U16)o[3];
  if (dayList) {
    f.mEndTime = o[9];
    f.mBoxes = o[10];
    f.mTitleOnOwnLine = o[11];
    f.mKeepFormatting = o[12];
  }
  return f;
}

bool IsEmptyDay(const U32 *o, VRX_OneDayEventList *events, VRX_OneDayEventList *dayEvents,
                VRX_OneDayTaskList *tasks)
{
  bool empty = !events || events->GetCount() == 0;
  if (empty && o[6])
    empty = !dayEvents || dayEvents->GetCount() == 0;
  if (empty && o[7])
    empty = !tasks || tasks->GetCount() == 0;
  return empty;
}

/* The day's entries; separate puts a line break between timed events. */
int AppendDay(VRX_TextJob &text, const U32 *o, U16 day, VRX_OneDayEventList *events,
              VRX_OneDayEventList *dayEvents, VRX_OneDayTaskList *tasks, bool separate)
{
  int rc = 0;
  VRX_Event *ev = nullptr;
  bool first = true;
  if (events)
    for (ERRCODE r = events->GetFirst(&ev); rc == 0 && r == 0; r = events->GetNext(&ev)) {
      if (separate && !first)
        rc = text.mText.Append((U8)0, "\n");
      if (rc == 0)
        rc = text.AppendEvent(ev);
      first = false;
    }
  if (o[6] && dayEvents)
    for (ERRCODE r = dayEvents->GetFirst(&ev); rc == 0 && r == 0; r = dayEvents->GetNext(&ev))
      rc = text.AppendDayEvent(ev, day);
  VRX_Task *task = nullptr;
  if (o[7] && tasks)
    for (ERRCODE r = tasks->GetFirst(&task); rc == 0 && r == 0; r = tasks->GetNext(&task))
      rc = text.AppendTask(task, tasks->GetDayId());
  return rc;
}

/* A day's heading up to its date: a line apart from an earlier day's
** entries, then the date in the format, in bold. */
int AppendDayDate(VRX_TextJob &text, bool apart, U16 day, U16 format)
{
  int rc = text.mText.FirstIndent();
  if (rc == 0 && apart)
    rc = text.mText.Append((U8)0, "\n");
  char date[128] = "";
  DayIdToString(day, format, date, sizeof date);
  if (rc == 0)
    rc = text.mText.Append((U8)2, date);
  return rc;
}

}   // namespace

int PR_PrintTextPage(VRX_PrintingJob *job, VRX_PrintingContext *ctx, VRX_PrintingArea *area, VRX_TextJob *text)
{
  int rc = job->VRX_PrintingJob::Print(ctx, area);
  if (rc == 0)
    rc = area->SetFont(PR_FONT_BODY);
  if (rc == 0)
    rc = area->SetFont(PR_SIZE_MEDIUM);
  if (rc == 0)
    rc = area->SetTopMargin(1);
  if (rc == 0)
    rc = area->SetBottomMargin(1);
  if (rc == 0) {
    rc = text->mText.RemoveHeadingCR();
    if (rc == VRX_FormatedText::kNoWord)
      rc = 0;
  }
  if (rc == 0)
    rc = text->PrintText(ctx, area, CPA_NO_MARGIN);
  if (rc == 0)
    job->SetIsDoneFlag(text->IsDone());
  return rc;
}

/* ---- one user's day list ---- */

VRX_PrintingJobDayList::VRX_PrintingJobDayList(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mText(cache), mSharedData(cache)
{
}

VRX_PrintingJobDayList::~VRX_PrintingJobDayList() = default;

VRX_PrintingJobDayList &VRX_PrintingJobDayList::operator=(const VRX_PrintingJobDayList &other)
{
  mText = other.mText;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobDayList::CreateCopy()
{
  VRX_PrintingJobDayList *copy = new VRX_PrintingJobDayList(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobDayList::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  VRX_PrintHooks &hooks = VRX_PrintHooks::Get();
  const int result = hooks.RunBusy([&] {
    VRX_AgendaList list(mSharedData);
    int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
    const U32 *o = PR_RunOptions(ctx).mDayListOptions;
    VRX_TextFormat format = ListFormat(o, true);
    if (rc == 0)
      rc = mText.PrepareTextForPrinting(ctx, &format);
    if (rc == 0)
      rc = (int)list.Initialize();
    const U16 first = (U16)(ctx->GetDayFrom() + 1), last = (U16)(ctx->GetDayTo() + 1);
    if (rc == 0)
      rc = (int)list.LoadDays(7, &mItemId, first, last);
    VRX_Agenda *agenda = nullptr;
    bool heading = false;
    if (rc == 0 && list.GetFirst(&agenda) == 0) {
      VRX_OneDayEventList *events = nullptr, *dayEvents = nullptr;
      VRX_OneDayTaskList *tasks = nullptr;
      for (ERRCODE r = agenda->GetFirstDay(&events, &dayEvents, &tasks); rc == 0 && r == 0;
           r = agenda->GetNextDay(&events, &dayEvents, &tasks)) {
        hooks.BusyTick();
        const U16 n = events ? events->GetDayId() : 0;
        if (!IsEmptyDay(o, events, dayEvents, tasks) || o[8]) {
          rc = AppendDayDate(mText, heading, n, (U16)20100);
          if (rc == 0)
            rc = mText.mText.Append((U8)0, "\n\n");
          heading = true;
        }
        if (rc == 0)
          rc = AppendDay(mText, o, n, events, dayEvents, tasks, true);
      }
    }
    return rc;
  });
  if (result != 0)
    VRX_Except::UnexpectedServiceError("VRX_PrintingJobDayList", 100, (unsigned long)result);
  return result;
}

int VRX_PrintingJobDayList::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintTextPage(this, ctx, area, &mText);
}

/* ---- the group day list ---- */

VRX_PrintingJobCombinedDayList::VRX_PrintingJobCombinedDayList(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mText(cache), mSharedData(cache)
{
}

VRX_PrintingJobCombinedDayList::~VRX_PrintingJobCombinedDayList() = default;

VRX_PrintingJobCombinedDayList &VRX_PrintingJobCombinedDayList::operator=(const VRX_PrintingJobCombinedDayList &other)
{
  mUsers = other.mUsers;
  mText = other.mText;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobCombinedDayList::CreateCopy()
{
  VRX_PrintingJobCombinedDayList *copy = new VRX_PrintingJobCombinedDayList(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobCombinedDayList::SetUsers(const std::vector<OVIAPI_xItemId> &users)
{
  mUsers = users;
  return 0;
}

int VRX_PrintingJobCombinedDayList::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  const U32 *o = PR_RunOptions(ctx).mDayListOptions;
  VRX_TextFormat format = ListFormat(o, false);
  if (rc == 0)
    rc = mText.PrepareTextForPrinting(ctx, &format);
  bool heading = false;
  for (long d = ctx->GetDayFrom(); rc == 0 && !mUsers.empty() && d <= ctx->GetDayTo(); d++) {
    const U16 n = (U16)(d + 1);
    VRX_AgendaList list(mSharedData);
    rc = (int)list.Initialize();
    if (rc == 0)
      rc = (int)list.LoadDays(7, mUsers, n, n);
    VRX_Agenda *agenda = nullptr;
    for (ERRCODE r = rc == 0 ? list.GetFirst(&agenda) : kAgendaEndOfList; rc == 0 && r == 0;
         r = list.GetNext(&agenda)) {
      VRX_OneDayEventList *events = nullptr, *dayEvents = nullptr;
      VRX_OneDayTaskList *tasks = nullptr;
      ERRCODE g = agenda->GetFirstDay(&events, &dayEvents, &tasks);
      if (g != 0 && g != kAgendaEndOfList) {
        rc = (int)g;
        break;
      }
      OVIAPI_xItemId owner;
      agenda->GetOwnerId(&owner);
      if (!IsEmptyDay(o, events, dayEvents, tasks) || o[8]) {
        rc = AppendDayDate(mText, heading, n, (U16)20102);
        if (rc == 0)
          rc = mText.mText.Append((U8)2, ",  ");
        if (rc == 0)
          rc = mText.AppendItemName(&owner);
        if (rc == 0)
          rc = mText.mText.Append((U8)0, "\n");
        heading = true;
      }
      if (rc == 0)
        rc = AppendDay(mText, o, n, events, dayEvents, tasks, false);
    }
  }
  return rc;
}

int VRX_PrintingJobCombinedDayList::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintTextPage(this, ctx, area, &mText);
}
