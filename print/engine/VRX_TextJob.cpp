/* The text job: events, day events and tasks as styled words. */
#include "VRX_TextJob.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "VRX_AutoList.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_PrintingContext.h"
#include "VRX_SharedData.h"
#include "VRX_Strftime.h"
#include "VRX_Task.h"
#include "morvane/list.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_TextJob";
const U32 kDayMinutes = 1440;

VRX_String Text(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

U16 LocalDay(U32 utc)
{
  return static_cast<U16>(UTCToLocal(utc) / kDayMinutes + 1);
}

/* The UTC minute at which local day n (1 = 1 January 1991) begins. */
U32 DayStartUTC(U16 day)
{
  return LocalToUTC(LocalDayIdToLocalTime(static_cast<U16>(day - 1)), 0);
}

}  // namespace

VRX_TextJob::VRX_TextJob(VRX_SharedData &cache) : mSharedData(cache) {}

VRX_TextJob &VRX_TextJob::operator=(const VRX_TextJob &other)
{
  if (this == &other)
    return *this;
  mFormat = other.mFormat;
  mTimeFormat = other.mTimeFormat;
  mContext = other.mContext;
  mText = other.mText;
  VRX_CorePrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_TextJob::CreateCopy()
{
  VRX_TextJob *copy = new VRX_TextJob(mSharedData);
  *copy = *this;
  return copy;
}

void VRX_TextJob::FormatTime(unsigned long local, char *buffer, unsigned int size) const
{
  LocalTimeFormat(static_cast<U32>(local), mTimeFormat ? "%H:%M" : "%I:%M%p", buffer, size);
}

std::string VRX_TextJob::TimeText(U32 utc) const
{
  char buffer[40];
  FormatTime(mLocal(utc), buffer, sizeof buffer);
  return buffer;
}

std::string VRX_TextJob::DateText(U32 utc) const
{
  char buffer[40];
  DayIdToString(LocalDay(utc), 20103, buffer, sizeof buffer);
  return buffer;
}

int VRX_TextJob::PrepareTextForPrinting(VRX_PrintingContext *ctx, const VRX_TextFormat *format)
{
  mTimeFormat = ctx ? static_cast<U32>(ctx->GetTimeFormat()) : mTimeFormat;
  mLocal.Reset();
  VRX_CorePrintingJob::PrepareForPrinting(ctx);
  if (format)
    mFormat = *format;
  std::string column;
  if (mFormat.mTimeColumns) {
    char sample[80];
    FormatTime(526355, sample, sizeof sample);   // 12:35 in the afternoon
    column += sample;
  }
  if (mFormat.mDateInColumns)
    column += "23 Sep, 1995 A";
  column += "AA";
  const char *level0 = mFormat.mMarkerColumn ? "AAA" : "";
  const char *h = "HHHHHHHH";
  S32 rc = mText.Create(level0, column.c_str(), column.c_str(), column.c_str(), h, h, h, h);
  mContext = ctx;
  return rc;
}

int VRX_TextJob::PrintText(VRX_PrintingContext *, VRX_PrintingArea *area, CPA_MARGINS margins)
{
  int rc = area->DrawText(&mText, margins);
  int empty = 1;
  mText.IsEmpty(&empty);
  SetIsDoneFlag(empty ? 1 : 0);
  SetIsOverflowFlag(empty ? 0 : 1);
  return rc;
}

int VRX_TextJob::Label(U16 id, U8 style, const char *after)
{
  VRX_String label = Text(id);
  std::string text = label.GetText() ? label.GetText() : "";
  text += after;
  return mText.Append(style, text.c_str());
}

// ---- pieces ----

int VRX_TextJob::AppendStartTime(VRX_Event *event, U8 style)
{
  return mText.Append(style, TimeText(event->GetStartTime()).c_str());
}

int VRX_TextJob::AppendEndTime(VRX_Event *event, U8 style)
{
  return mText.Append(style, TimeText(event->GetEndTime()).c_str());
}

int VRX_TextJob::AppendStartAndEndTimes(VRX_Event *event, U32 start, U32 end, U8 style)
{
  int rc = 0;
  if (start)
    rc = AppendStartTime(event, style);
  if (rc == 0 && end) {
    rc = start ? mText.Append(" - ") : mText.Append(style, " - ");
    if (rc == 0)
      rc = AppendEndTime(event, style);
  }
  return rc;
}

int VRX_TextJob::AppendEventTitle(VRX_Event *event, U8 style)
{
  const OVIAPI_EventInstance *instance;
  const OVIAPI_Event *record;
  event->GetPtr(instance);
  event->GetPtr(record);
  int rc = 0;
  mText.Append(style, "");
  if (instance->AppFlags1 & 1)
    rc = mText.Append(style, "(tentative) ");
  if (rc == 0 && instance->Title[0])
    rc = mText.Append(style, instance->Title, CFT_TRIM_END);
  else if (rc == 0 && record->EventTitle[0])
    rc = mText.Append(style, record->EventTitle, CFT_TRIM_END);
  return rc;
}

int VRX_TextJob::AppendLocation(VRX_Event *event, U32 label)
{
  const OVIAPI_EventInstance *instance;
  event->GetPtr(instance);
  if (!instance->Location[0])
    return 0;
  int rc = mText.Append(" ");
  if (rc == 0 && (label & kLabelInline))
    rc = Label(kStrLocation, kStyleItalic, ": ");
  else if (rc == 0 && (label & kLabelShort))
    rc = Label(kStrLoc, kStyleItalic, ": ");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, instance->Location, CFT_TRIM_END);
  return rc;
}

int VRX_TextJob::AppendComment(VRX_Event *event, unsigned long largest, U32 label)
{
  const OVIAPI_Event *record;
  event->GetPtr(record);
  if (record->hCmtAccess == 0)
    return 0;
  unsigned long size = 0;
  char *text = event->GetComment(mSharedData, largest, &size);
  int rc = 0;
  if (text && text[0]) {
    rc = mText.Append(" ");
    if (rc == 0 && (label & kLabelInline)) {
      rc = Label(kStrDescription, kStyleItalic, ": ");
    } else if (rc == 0 && (label & kLabelHeading)) {
      rc = Label(kStrDescription, kStyleBold, "\n");
      mText.NextIndent();
    } else if (rc == 0 && (label & kLabelShort)) {
      rc = Label(kStrDesc, kStyleItalic, ": ");
    }
    if (rc == 0 && (label & kLabelHeading)) {
      rc = mText.Append(kStyleRegular, text, CFT_TRIM_END);
      mText.PrevIndent();
      if (rc == 0)
        rc = mText.Append("\n\n");
    } else if (rc == 0) {
      rc = mText.Append(kStyleRegular, text, mFormat.mKeepFormatting ? CFT_TRIM_END : CFT_TRIM_END | CFT_ONE_LINE);
    }
  } else if (text && largest < size) {
    char count[24];
    snprintf(count, sizeof count, "%lu ", size);
    rc = mText.Append(" ");
    if (rc == 0)
      rc = Label(kStrDescriptionSize, kStyleItalic, ": ");
    if (rc == 0)
      rc = mText.Append(count);
    if (rc == 0)
      rc = mText.Append(Text(kStrCharacters));
  }
  free(text);
  return rc;
}

int VRX_TextJob::AppendComment(VRX_Task *task, unsigned long largest, U32 label)
{
  if (task->mTask.Comment == 0)
    return 0;
  unsigned long size = 0;
  char *text = task->GetComment(mSharedData, largest, &size);
  int rc = 0;
  if (text && text[0]) {
    rc = mText.Append(" ");
    if (rc == 0 && (label & kLabelInline)) {
      rc = Label(kStrComment, kStyleItalic, ": ");
    } else if (rc == 0 && (label & kLabelHeading)) {
      rc = Label(kStrComment, kStyleBold, "\n");
      mText.NextIndent();
    } else if (rc == 0 && (label & kLabelShort)) {
      rc = Label(kStrDesc, kStyleItalic, ": ");
    }
    if (rc == 0 && (label & kLabelHeading)) {
      rc = mText.Append(kStyleRegular, text, CFT_TRIM_END);
      mText.PrevIndent();
      if (rc == 0)
        rc = mText.Append("\n\n");
    } else if (rc == 0) {
      rc = mText.Append(kStyleRegular, text, CFT_TRIM_END | CFT_ONE_LINE);
    }
  } else if (text && largest < size) {
    char count[24];
    snprintf(count, sizeof count, "%lu ", size);
    rc = mText.Append(" ");
    if (rc == 0)
      rc = Label(kStrCommentSize, kStyleItalic, ": ");
    if (rc == 0)
      rc = mText.Append(count);
    if (rc == 0)
      rc = mText.Append(Text(kStrCharacters));
  }
  free(text);
  return rc;
}

int VRX_TextJob::AppendLinkedTask(VRX_Event *event, U32 label)
{
  OVIAPI_xEvInstAttId id;
  event->Get(&id);
  HLIST tasks = nullptr;
  VRX_AutoList guard(&tasks);
  ERRCODE rc = mSharedData.DownloadLinkedTasks(&id, &tasks);
  if (rc != 0)
    return static_cast<int>(rc);
  U32 count = 0;
  if (tasks)
    MV_ListGetElemNum(tasks, &count);
  if (count == 0)
    return 0;
  if (label & kLabelInline) {
    rc = Label(kStrLinkedTasks, kStyleItalic, ": ");
  } else if (label & kLabelHeading) {
    rc = Label(kStrLinkedTasks, kStyleBold, "\n");
    mText.NextIndent();
  }
  OVIAPI_xTaskId taskId;
  VRX_Task *task = nullptr;
  for (ERRCODE walk = MV_ListGetFirst(tasks, &taskId, &task); rc == 0 && walk == 0;
       walk = MV_ListGetNext(tasks, &taskId, &task)) {
    const U32 columns = mFormat.mTimeColumns;
    mFormat.mTimeColumns = 0;
    rc = AppendTask(task, 0);
    mFormat.mTimeColumns = columns;
  }
  if (rc == 0)
    rc = mText.Append("\n");
  return static_cast<int>(rc);
}

int VRX_TextJob::AppendImportanceLevel(VRX_Event *event)
{
  const U16 level = event->GetImportanceLevel();
  if (level == 2)
    return 0;
  int rc = mText.Append(kStyleItalic, " (");
  if (rc == 0)
    rc = mText.Append(level <= 4 ? Text(static_cast<U16>(kStrImportanceHighest + level)) : VRX_String(""));
  if (rc == 0)
    rc = mText.Append(")");
  return rc;
}

int VRX_TextJob::AppendItemName(const OVIAPI_xItemId *id)
{
  if (!mContext)
    return 0;
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  mContext->GetDatabase().GetItemById(*id, item);
  return AppendItemName(&item);
}

int VRX_TextJob::AppendItemName(const OVIAPI_Item *item)
{
  char name[215];
  name[0] = '\0';
  VRX_Database *db = mContext ? &mContext->GetDatabase() : &mSharedData.GetDatabase();
  if (item->Type == OVIAPI_ITEMTYPE_RESOURCE) {
    db->FormatItem(*item, "%re", name, sizeof name);
  } else {
    OVIAPI_xItemId sysop = db->GetSysopIdx();
    if (ItemIdxEqual(&sysop, &item->ItemKey)) {
      VRX_String s = Text(kStrSysop);
      snprintf(name, sizeof name, "%s", s.GetText() ? s.GetText() : "");
    } else {
      db->FormatItem(*item, "%gn %sn", name, sizeof name);
    }
  }
  const char *start = name;
  while (*start == ' ')   // no given name: no blank before the surname
    start++;
  return mText.Append(start);
}

int VRX_TextJob::AppendOwnerName(VRX_Event *event, const OVIAPI_xItemId *leaveOut)
{
  const OVIAPI_Event *record;
  event->GetPtr(record);
  if (leaveOut && ItemIdxCmp(&record->xOwner, leaveOut) == 0)
    return 0;
  int rc = mText.Append(" ");
  if (rc == 0)
    rc = Label(kStrOwner, kStyleItalic, ": ");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "");
  if (rc == 0)
    rc = AppendItemName(&record->xOwner);
  if (rc == 0)
    rc = mText.Append(".");
  return rc;
}

int VRX_TextJob::AppendAttendees(U16 titleId, const std::vector<std::string> &names, U32 label)
{
  if (names.empty())
    return 0;
  int rc = mText.Append(" ");
  if (rc == 0 && (label & kLabelInline)) {
    rc = Label(titleId, kStyleItalic, ": ");
  } else if (rc == 0 && (label & kLabelHeading)) {
    rc = Label(titleId, kStyleBold, "\n");
    mText.NextIndent();
  }
  for (size_t i = 0; rc == 0 && i < names.size(); i++) {
    rc = mText.Append(kStyleRegular, names[i].c_str());
    if (rc == 0)
      rc = mText.Append(i + 1 < names.size() ? ", " : ".");
  }
  if (rc == 0 && (label & kLabelHeading)) {
    rc = mText.Append("\n\n");
    mText.PrevIndent();
  }
  return rc;
}

int VRX_TextJob::GetAttendeeStrLists(VRX_Event *event, const OVIAPI_xItemId *leaveOut,
                                     std::vector<std::string> &attending, std::vector<std::string> &unconfirmed,
                                     std::vector<std::string> &notAttending, std::vector<std::string> &resources)
{
  HLIST list = nullptr;
  VRX_AutoList guard(&list);
  ERRCODE rc = event->GetAttendeeList(mSharedData, &list);
  if (rc != 0)
    return static_cast<int>(rc);
  VRX_Database &db = mContext ? mContext->GetDatabase() : mSharedData.GetDatabase();
  OVIAPI_xEvInstAttId id;
  OVIAPI_EventAttendance at;
  for (ERRCODE walk = MV_ListGetFirst(list, &id, &at); walk == 0; walk = MV_ListGetNext(list, &id, &at)) {
    const OVIAPI_xItemId &who = at.xEvInstAttId.xItemId;
    if (!leaveOut || ItemIdxIsNull(&who) || ItemIdxCmp(leaveOut, &who) == 0)
      continue;
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    db.GetItemById(who, item);
    char name[275];
    name[0] = '\0';
    if (item.Type == OVIAPI_ITEMTYPE_PERSON) {
      db.FormatItem(item, "%gn %sn", name, 215);
      if (!at.Confirmed)
        unconfirmed.push_back(name);
      else if (at.Attending)
        attending.push_back(name);
      else
        notAttending.push_back(name);
    } else if (item.Type == OVIAPI_ITEMTYPE_RESOURCE) {
      db.FormatItem(item, "%re", name, 215);
      std::string text = name;
      if (!at.Confirmed) {
        text += " (?)";
      } else if (!at.Attending) {
        VRX_String refused = Text(kStrRefused);
        text += "(";
        text += refused.GetText() ? refused.GetText() : "";
        text += ")";
      }
      resources.push_back(text);
    }
  }
  for (std::vector<std::string> *v : {&attending, &unconfirmed, &notAttending, &resources})
    std::stable_sort(v->begin(), v->end());
  return 0;
}

int VRX_TextJob::AttendeesPart(VRX_Event *event, U32 label, int levelBack)
{
  const OVIAPI_EventInstance *instance;
  const OVIAPI_EventAttendance *attendance;
  event->GetPtr(instance);
  event->GetPtr(attendance);
  if (mFormat.mMaxAttendees < instance->AttendeesCount) {
    char count[16];
    snprintf(count, sizeof count, "%u.", static_cast<unsigned>(instance->AttendeesCount));
    int rc = mText.Append(" ");
    if (rc == 0)
      rc = Label(kStrAttendeesCount, kStyleItalic, ": ");
    if (rc == 0)
      rc = mText.Append(kStyleRegular, count);
    // the one-event printout: the count ends its block as the lists do
    if (rc == 0 && (label & kLabelHeading))
      rc = mText.Append("\n\n");
    return rc;
  }
  std::vector<std::string> lists[4];
  int rc = GetAttendeeStrLists(event, &attendance->xEvInstAttId.xItemId, lists[0], lists[1], lists[2], lists[3]);
  if (rc == 0 && levelBack)
    mText.FirstIndent();
  const U16 titles[4] = {kStrAttending, kStrUnconfirmed, kStrNotAttending, kStrResources};
  for (int i = 0; rc == 0 && i < 4; i++)
    rc = AppendAttendees(titles[i], lists[i], label);
  return rc;
}

// ---- task pieces ----

int VRX_TextJob::AppendTaskDueTimeAndDate(const OVIAPI_Task &task, unsigned short day)
{
  if (task.TimeDue == 0 || task.CompletionLevel == 100)
    return 0;
  const U16 dueDay = LocalDay(task.TimeDue);
  U16 label;
  std::string text;
  if (day < dueDay) {
    label = kStrDue;
    text = DateText(task.TimeDue);
  } else if (day > dueDay) {
    label = kStrOverdue;
  } else {
    label = kStrDueToday;
    text = TimeText(task.TimeDue);
  }
  int rc = mText.Append(" ");
  if (rc == 0)
    rc = Label(label, kStyleItalic, "");
  if (rc == 0 && !text.empty()) {
    rc = mText.Append(" ");
    if (rc == 0)
      rc = mText.Append(kStyleRegular, text.c_str());
  }
  if (rc == 0)
    rc = mText.Append(".");
  return rc;
}

int VRX_TextJob::AppendTaskDueTimeAndDate(const OVIAPI_Task &task)
{
  if (task.TimeDue == 0)
    return 0;
  int rc = mText.Append(" ");
  if (rc == 0)
    rc = Label(kStrDue, kStyleItalic, ": ");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, DateText(task.TimeDue).c_str());
  if (rc == 0)
    rc = mText.Append(" @ ");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, TimeText(task.TimeDue).c_str());
  if (rc == 0)
    rc = mText.Append(".");
  return rc;
}

int VRX_TextJob::AppendTaskMustStartTimeAndDate(const OVIAPI_Task &task)
{
  if (task.TimeMustStart == 0)
    return 0;
  int rc = mText.Append(" ");
  if (rc == 0)
    rc = Label(kStrStart, kStyleItalic, ": ");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, DateText(task.TimeMustStart).c_str());
  if (rc == 0)
    rc = mText.Append(" @ ");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, TimeText(task.TimeMustStart).c_str());
  if (rc == 0)
    rc = mText.Append(".");
  return rc;
}

int VRX_TextJob::AppendTaskDueDate(const OVIAPI_Task &task)
{
  return task.TimeDue ? mText.Append(kStyleRegular, DateText(task.TimeDue).c_str()) : 0;
}

int VRX_TextJob::AppendTaskMustStartDate(const OVIAPI_Task &task)
{
  return task.TimeMustStart ? mText.Append(kStyleRegular, DateText(task.TimeMustStart).c_str()) : 0;
}

int VRX_TextJob::AppendTaskCompletionDate(const OVIAPI_Task &task, int withLabel)
{
  if (task.TimeStarted == 0)
    return 0;
  int rc = 0;
  if (withLabel) {
    rc = mText.Append(" ");
    if (rc == 0)
      rc = Label(kStrCompleted, kStyleItalic, ": ");
  }
  if (rc == 0)
    rc = mText.Append(kStyleRegular, DateText(task.TimeStarted).c_str(), withLabel ? CFT_TRIM_END : 0);
  return rc;
}

int VRX_TextJob::AppendTaskPriority(const OVIAPI_Task &task)
{
  const U8 p = task.Priority;
  const char text[2] = {static_cast<char>(p <= 9 ? '0' + p : p + 55), '\0'};
  return mText.Append(text);
}

int VRX_TextJob::AppendBox(int ticked)
{
  return mText.AppendSymbol(ticked ? CFT_CHECKBOX_TICKED : CFT_CHECKBOX_EMPTY);
}

// ---- entries ----

int VRX_TextJob::AppendEvent(VRX_Event *event)
{
  unsigned short view = 0;
  int rc = static_cast<int>(event->GetAccessRights(mSharedData, &view, nullptr));
  if (rc != 0 || (view != 1 && view != 3))
    return rc;
  const U8 timeStyle = mFormat.mBoldTimes ? kStyleBold : kStyleRegular;
  if (mFormat.mTimeColumns) {
    mText.FirstIndent();
    mText.NextIndent();
    if (mFormat.mStartTime)
      rc = AppendStartTime(event, timeStyle);
    mText.NextIndent();
    if (rc == 0 && mFormat.mEndTime) {
      rc = AppendEndTime(event, timeStyle);
      mText.NextIndent();
    }
    if (rc == 0 && mFormat.mBoxes && !mFormat.mTitleOnOwnLine && view == 3)
      rc = mText.AppendSymbol(CFT_PRINT_MARK_1);
  } else {
    rc = AppendStartAndEndTimes(event, mFormat.mStartTime, mFormat.mEndTime, timeStyle);
    if (rc == 0 && (mFormat.mStartTime || mFormat.mEndTime))
      rc = mText.Append(" ");
  }
  if (rc != 0)
    return rc;
  if (view == 1)
    return mText.Append(kStyleRegular, "\n");

  const OVIAPI_EventInstance *instance;
  const OVIAPI_EventAttendance *attendance;
  event->GetPtr(instance);
  event->GetPtr(attendance);
  rc = AppendEventTitle(event, event->GetImportanceLevel() == 0 ? kStyleBold : kStyleRegular);
  if (rc == 0 && mFormat.mTitleOnOwnLine) {
    rc = mText.Append("\n");
    if (rc == 0 && mFormat.mBoxes)
      rc = mText.AppendSymbol(CFT_PRINT_MARK_1);
  }
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "");
  if (rc == 0 && mFormat.mImportance)
    rc = AppendImportanceLevel(event);
  if (rc == 0 && instance->Location[0] && mFormat.mLocation)
    rc = AppendLocation(event, kLabelInline);
  if (rc == 0 && mFormat.mDescription)
    rc = AppendComment(event, mFormat.mMaxDescription, mFormat.mDescriptionLabel ? kLabelInline : kLabelNone);
  if (rc == 0 && mFormat.mOwner)
    rc = AppendOwnerName(event, &attendance->xEvInstAttId.xItemId);
  if (rc == 0 && mFormat.mAttendees)
    rc = AttendeesPart(event, kLabelInline, 0);
  if (rc == 0 && mFormat.mBoxes)
    rc = mText.AppendSymbol(CFT_PRINT_MARK_2);
  if (rc == 0)
    rc = mText.Append("\n");
  return rc;
}

int VRX_TextJob::AppendEventLongFormat(VRX_Event *event)
{
  unsigned short view = 0;
  int rc = static_cast<int>(event->GetAccessRights(mSharedData, &view, nullptr));
  if (rc != 0 || (view != 1 && view != 3))
    return rc;
  mText.FirstIndent();
  rc = Label(kStrTitleAndLocation, kStyleBold, "");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "\n");
  mText.NextIndent();
  if (rc != 0 || view == 1)
    return rc == 0 ? mText.Append(kStyleRegular, "\n") : rc;

  const OVIAPI_Event *record;
  const OVIAPI_EventInstance *instance;
  const OVIAPI_EventAttendance *attendance;
  event->GetPtr(record);
  event->GetPtr(instance);
  event->GetPtr(attendance);
  const U16 cls = record->ClassId;
  const bool holiday = cls == 1 || cls == 2;
  if (cls == 4)
    rc = Label(kStrDayEvent, kStyleItalic, ": ");
  else if (holiday)
    rc = Label(kStrHoliday, kStyleItalic, ": ");
  else if (cls == 3)
    rc = Label(kStrNote, kStyleItalic, ": ");
  if (rc == 0)
    rc = AppendEventTitle(event, kStyleRegular);
  if (rc == 0)
    rc = mText.Append(kStyleRegular, " ");
  if (rc == 0 && instance->Location[0])
    rc = AppendLocation(event, kLabelInline);
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "\n\n");

  mText.FirstIndent();
  if (rc == 0)
    rc = Label(kStrDateAndTime, kStyleBold, "");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "\n");
  mText.NextIndent();
  if (rc == 0) {
    char date[128];
    DayIdToString(LocalDay(instance->StartTime), 20100, date, sizeof date);
    rc = mText.Append(kStyleRegular, date);
    if (rc == 0)
      rc = mText.Append(". ");
  }
  if (rc == 0 && cls == 0) {
    rc = AppendStartAndEndTimes(event, mFormat.mStartTime, mFormat.mEndTime, kStyleRegular);
    if (rc == 0)
      rc = mText.Append(".");
  }
  if (rc == 0)
    rc = mText.Append("\n\n");
  if (rc == 0 && record->hCmtAccess) {
    mText.FirstIndent();
    rc = AppendComment(event, 65535, kLabelHeading);
  }
  if (rc == 0 && !holiday)
    rc = AttendeesPart(event, kLabelHeading, 1);
  if (rc == 0 && mFormat.mLinkedTasks) {
    mText.FirstIndent();
    rc = AppendLinkedTask(event, kLabelHeading);
  }
  mText.FirstIndent();
  if (rc == 0)
    rc = Label(kStrInformation, kStyleBold, "");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "\n");
  mText.NextIndent();
  if (rc == 0 && !holiday) {
    rc = AppendOwnerName(event, &attendance->xEvInstAttId.xItemId);
    if (rc == 0)
      rc = mText.Append(" ");
  }
  if (rc == 0 && cls != 3) {
    const U16 level = record->ImportanceLevel;
    rc = Label(kStrImportanceLevel, kStyleItalic, ": ");
    if (rc == 0)
      rc = mText.Append(level <= 4 ? Text(static_cast<U16>(kStrImportanceHighest + level)) : VRX_String(""));
    if (rc == 0)
      rc = mText.Append(" ");
  }
  if (rc == 0) {
    static const U16 levels[5] = {kStrEventNormal, kStrEventConfidential, kStrEventPersonal, kStrEventPublic,
                                  kStrSecret};
    rc = Label(kStrAccessLevel, kStyleItalic, ": ");
    if (rc == 0)
      rc = mText.Append(record->Security <= 4 ? Text(levels[record->Security]) : VRX_String(""));
  }
  return rc;
}

int VRX_TextJob::AppendDayEvent(VRX_Event *event, unsigned short day)
{
  unsigned short view = 0;
  int rc = static_cast<int>(event->GetAccessRights(mSharedData, &view, nullptr));
  if (rc != 0 || view != 3)
    return rc;
  const OVIAPI_Event *record;
  const OVIAPI_EventInstance *instance;
  const OVIAPI_EventAttendance *attendance;
  event->GetPtr(record);
  event->GetPtr(instance);
  event->GetPtr(attendance);
  if (mFormat.mTimeColumns) {
    mText.FirstIndent();
    mText.NextIndent();
  }
  if (mFormat.mDayEventLabel) {
    U16 label = 0;
    if (event->IsUpcoming(DayStartUTC(day)))
      label = kStrUpcoming;
    else if (record->ClassId == 4)
      label = kStrDayEvent;
    else if (record->ClassId == 1 || record->ClassId == 2)
      label = kStrHoliday;
    else if (record->ClassId == 3)
      label = kStrNote;
    else
      VRX_Except::UnexpectedError(kModule, 100);
    rc = label ? Label(label, kStyleItalic, ":") : mText.Append(kStyleItalic, ":");
  }
  if (rc == 0 && mFormat.mTimeColumns) {
    mText.NextIndent();
    if (mFormat.mEndTime)
      mText.NextIndent();
  } else if (rc == 0) {
    rc = mText.Append(" ");
  }
  if (rc == 0)
    rc = AppendEventTitle(event, kStyleRegular);
  if (rc == 0 && instance->Location[0]) {
    rc = mText.Append(" ");
    if (rc == 0)
      rc = Label(kStrLocation, kStyleItalic, ": ");
    if (rc == 0)
      rc = mText.Append(kStyleRegular, instance->Location, CFT_TRIM_END);
  }
  if (rc == 0 && mFormat.mDescription)
    rc = AppendComment(event, mFormat.mMaxDescription, kLabelInline);
  if (rc == 0 && mFormat.mOwner && record->ClassId != 1 && record->ClassId != 2)
    rc = AppendOwnerName(event, &attendance->xEvInstAttId.xItemId);
  if (rc == 0)
    rc = mText.Append("\n");
  return rc;
}

int VRX_TextJob::AppendTask(VRX_Task *task, unsigned short day)
{
  unsigned short view = 0;
  int rc = static_cast<int>(task->GetAccessRights(mSharedData, &view, nullptr));
  if (rc != 0 || view != 3)
    return rc;
  const OVIAPI_Task &t = task->mTask;
  mText.FirstIndent();
  mText.NextIndent();
  int mustStart = 0, due = 0;
  if (day != 0 && task->IsUpcoming(DayStartUTC(day), mustStart, due)) {
    if (mFormat.mDayEventLabel || mFormat.mTaskLabel)
      rc = Label(kStrUpcoming, kStyleItalic, ":");
    if (mFormat.mTimeColumns) {
      mText.NextIndent();
      mText.NextIndent();
    } else if (rc == 0 && (mFormat.mDayEventLabel || mFormat.mTaskLabel)) {
      rc = mText.Append(" ");
    }
    if (rc == 0)
      rc = mText.Append(kStyleRegular, t.Description, CFT_TRIM_END);
    if (rc == 0)
      rc = AppendTaskDueTimeAndDate(t, day);
    if (rc == 0)
      rc = mText.Append("\n");
    return rc;
  }
  if (mFormat.mTaskLabel)
    rc = Label(kStrTask, kStyleItalic, ":");
  if (mFormat.mTimeColumns) {
    mText.NextIndent();
    if (mFormat.mEndTime)
      mText.NextIndent();
  } else if (rc == 0 && mFormat.mTaskLabel) {
    rc = mText.Append(" ");
  }
  if (rc == 0)
    rc = AppendBox(t.CompletionLevel == 100);
  if (rc == 0)
    rc = mText.Append(kStyleRegular, " ");
  if (rc == 0)
    rc = AppendTaskPriority(t);
  if (rc == 0)
    rc = mText.Append("-");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, t.Description, CFT_TRIM_END);
  if (rc == 0)
    rc = AppendTaskDueTimeAndDate(t, day);
  if (rc == 0 && mFormat.mTaskComment)
    rc = AppendComment(task, mFormat.mMaxTaskComment, kLabelInline);
  if (rc == 0)
    rc = mText.Append("\n");
  return rc;
}

int VRX_TextJob::AppendTask(VRX_Task *task)
{
  unsigned short view = 0;
  int rc = static_cast<int>(task->GetAccessRights(mSharedData, &view, nullptr));
  if (rc != 0 || view != 3)
    return rc;
  const OVIAPI_Task &t = task->mTask;
  mText.FirstIndent();
  mText.NextIndent();
  if (mFormat.mStartDateColumn) {
    rc = AppendTaskMustStartDate(t);
    mText.NextIndent();
  }
  if (rc == 0 && mFormat.mDueDateColumn) {
    rc = AppendTaskDueDate(t);
    mText.NextIndent();
  }
  if (rc == 0 && mFormat.mCompletionDateColumn) {
    rc = AppendTaskCompletionDate(t, 0);
    mText.NextIndent();
  }
  if (rc == 0)
    rc = AppendBox(t.CompletionLevel == 100);
  if (rc == 0)
    rc = mText.Append(kStyleRegular, " ");
  if (rc == 0)
    rc = AppendTaskPriority(t);
  if (rc == 0)
    rc = mText.Append("- ");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, t.Description, CFT_TRIM_END);
  if (rc == 0 && t.CompletionLevel != 0 && t.CompletionLevel != 100) {
    char level[16];
    snprintf(level, sizeof level, " (%u%%) ", static_cast<unsigned>(t.CompletionLevel));
    rc = mText.Append(kStyleRegular, level);
  }
  if (rc == 0 && mFormat.mTaskComment)
    rc = AppendComment(task, mFormat.mMaxTaskComment, kLabelInline);
  if (rc == 0)
    rc = mText.Append("\n");
  return rc;
}

int VRX_TextJob::AppendTaskLongFormat(VRX_Task *task)
{
  unsigned short view = 0;
  int rc = static_cast<int>(task->GetAccessRights(mSharedData, &view, nullptr));
  if (rc != 0 || view != 3)
    return rc;
  const OVIAPI_Task &t = task->mTask;
  mText.FirstIndent();
  rc = Label(kStrDescription, kStyleBold, "");
  mText.NextIndent();
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "\n");
  if (rc == 0)
    rc = AppendBox(t.CompletionLevel == 100);
  if (rc == 0)
    rc = mText.Append(kStyleRegular, " ");
  if (rc == 0)
    rc = AppendTaskPriority(t);
  if (rc == 0)
    rc = mText.Append("-");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, t.Description, CFT_TRIM_END);
  if (rc == 0)
    rc = mText.Append("\n\n");
  if (rc == 0 && (t.TimeStarted || t.TimeDue || t.TimeMustStart)) {
    mText.FirstIndent();
    rc = Label(kStrDates, kStyleBold, "");
    mText.NextIndent();
    if (rc == 0)
      rc = mText.Append("\n");
    if (rc == 0)
      rc = AppendTaskMustStartTimeAndDate(t);
    if (rc == 0 && t.TimeMustStart)
      rc = mText.Append("\n");
    if (rc == 0)
      rc = AppendTaskDueTimeAndDate(t);
    if (rc == 0 && t.TimeDue)
      rc = mText.Append("\n");
    if (rc == 0)
      rc = AppendTaskCompletionDate(t, 1);
    if (rc == 0 && t.TimeStarted)
      rc = mText.Append("\n");
    if (rc == 0)
      rc = mText.Append("\n");
  }
  mText.FirstIndent();
  if (rc == 0)
    rc = AppendComment(task, 65535, kLabelHeading);
  mText.FirstIndent();
  if (rc == 0)
    rc = Label(kStrInformation, kStyleBold, "");
  mText.NextIndent();
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "\n");
  if (rc == 0) {
    char level[16];
    snprintf(level, sizeof level, "%u%%", static_cast<unsigned>(t.CompletionLevel));
    rc = Label(kStrCompleted, kStyleItalic, ": ");
    if (rc == 0)
      rc = mText.Append(kStyleRegular, level, CFT_TRIM_END);
    if (rc == 0)
      rc = mText.Append(" ");
  }
  if (rc == 0)
    rc = Label(kStrPriority, kStyleItalic, ": ");
  if (rc == 0)
    rc = AppendTaskPriority(t);
  if (rc == 0)
    rc = mText.Append(".\n");
  if (rc == 0)
    rc = Label(kStrOwner, kStyleItalic, ": ");
  if (rc == 0)
    rc = mText.Append(kStyleRegular, "");
  if (rc == 0)
    rc = AppendItemName(&t.xOwnerId);
  if (rc == 0)
    rc = mText.Append(". ");
  if (rc == 0) {
    static const U16 levels[5] = {kStrEventNormal, kStrEventPublic, kStrEventPersonal, kStrEventConfidential,
                                  kStrSecret};
    rc = Label(kStrAccessLevel, kStyleItalic, ": ");
    if (rc == 0)
      rc = mText.Append(t.Security <= 4 ? Text(levels[t.Security]) : VRX_String(""));
  }
  return rc;
}

std::string VRX_TextJob::Dump() const
{
  VRX_FormatedText copy = mText;
  copy.MoveAppendedWordsToReadList();
  std::string out;
  int style = -1;
  cft_word w;
  for (S32 rc = copy.GetFirstWord(&w); rc == 0; rc = copy.GetNextWord(&w)) {
    if (w.style == 3) {
      out += "{S" + std::to_string(w.symbol) + "}";
    } else {
      if (w.style != style)
        out += "{" + std::to_string(w.style) + "}";
      style = w.style;
      out += w.text;
    }
    out.append(w.lineBreaks, '\n');
  }
  return out;
}
