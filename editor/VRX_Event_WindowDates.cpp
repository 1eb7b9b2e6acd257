/* VRX_Event_Window: the rows of the date list with their icons, adding
** dates one by one and by repetition. */
#include "VRX_Event_Window.h"
#include "VRX_ReplyIcons.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_WindowScope.h"
#include "VRX_GenPrefs.h"
#include "morvane/mvdate.h"
#include "ovicmp.h"

using namespace vrx_window;

namespace {

const U16 kAtText = 21214;          // " at "
const U16 kToText = 20118;          // " to "
const U16 kTentativeText = 21215;   // "(T)"

void AppendLongDate(U32 local, VRX_String &out)
{
  MV_DATE date;
  memset(&date, 0, sizeof date);
  LocalTimeToDate(local, date);
  VRX_String text;
  VRX_GenPrefs::FormatLongDate(date, text);
  out += text;
}

void AppendTime(U32 utc, VRX_String &out)
{
  VRX_String text;
  VRX_GenPrefs::FormatTime(utc, text);
  out += text;
}

void AppendString(U16 id, VRX_String &out)
{
  VRX_String text;
  text.Load(id);
  out += text;
}

}  // namespace

U32 VRX_Event_Window::MaxDates() const
{
  return mDatabase ? mDatabase->mMaxRecur : (U32)kDefaultMaxDates;
}

VRX_String &VRX_Event_Window::FormatEventInstance(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                                                  VRX_String &out)
{
  if (mEditor)
    out = mEditor->ShownTitle(instance).c_str();
  else
    out = instance.Title[0] ? instance.Title : event.EventTitle;
  if (instance.AppFlags1 & 1) {
    out += " ";
    AppendString(kTentativeText, out);
  }
  out += " ";
  AppendLongDate(UTCToLocal(instance.StartTime), out);
  if (event.ClassId == 0) {
    AppendString(kAtText, out);
    AppendTime(instance.StartTime, out);
  }
  return out;
}

VRX_String &VRX_Event_Window::FormatStartTime(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                                              VRX_String &out)
{
  out = "";
  AppendLongDate(UTCToLocal(instance.StartTime), out);
  if (event.ClassId == 0) {
    AppendString(kAtText, out);
    AppendTime(instance.StartTime, out);
    AppendString(kToText, out);
    AppendTime(instance.StartTime + instance.Duration, out);
  }
  return out;
}

void VRX_Event_Window::FillInstanceList()
{
  VRX_EditorBusy busy;
  UpdatesSuspended<VRX_Event_Window> suspended(*this);
  HLIST instances = mEditor->GetInstances();
  mEditor->CreateListTimes(instances);
  DeleteAllDateRows();
  HLIST times = mEditor->GetTimes();
  if (!times) return;
  const OVIAPI_xItemId &me = mEditor->GetWorkingId();
  // Read the ids first: reading a record may walk the editor's lists.
  std::vector<OVIAPI_xInstanceId> ids;
  U32 start = 0;
  OVIAPI_xInstanceId id;
  for (ERRCODE rc = MV_ListGetFirst(times, &start, &id); rc == MV_OK; rc = MV_ListGetNext(times, &start, &id))
    ids.push_back(id);
  for (const OVIAPI_xInstanceId &date : ids) {
    OVIAPI_EventInstance inst;
    mEditor->GetEventInstanceFromListEventInstance(date, inst);
    int attends = mEditor->CheckIfAttendeeIsPartOfInstance(me, date);
    VRX_String text;
    int row = (int)AddDateRow(FormatEventInstance(mEditor->GetEvent(), inst, text), date);
    if (attends) {
      OVIAPI_EventAttendance att;
      mEditor->GetEventAttendFromEventInstance(AttendanceKey(date, me), att);
      SetIconReminderEventInstance(row, att);
      SetIconReplyEventInstance(row, att);
      SetIconConflictEventInstance(row, UndeterminedIcon());
    } else {
      ClearIconEventInstance(row);
    }
  }
}

int VRX_Event_Window::DateRowOf(const OVIAPI_xInstanceId &instance)
{
  U32 rows = GetDateRowCount();
  for (U32 row = 0; row < rows; row++) {
    OVIAPI_xInstanceId id = GetDateRowInstance(row);
    if (EvInstIdxCmp(&id, &instance, sizeof id) == 0) return (int)row;
  }
  return -1;
}

void VRX_Event_Window::ClearIconEventInstance(int row)
{
  if (!mEditor->IsDateListActive() || row < 0) return;
  SetDateRowIcon((U32)row, kColumnReply, kIconNone);
  SetDateRowIcon((U32)row, kColumnOtherTime, kIconNone);
  SetDateRowIcon((U32)row, kColumnReminder, kIconNone);
  SetDateRowIcon((U32)row, kColumnConflict, UndeterminedIcon());
}

void VRX_Event_Window::SetIconReminderEventInstance(int row, const OVIAPI_EventAttendance &a)
{
  if (!mEditor->IsDateListActive() || row < 0) return;
  SetDateRowIcon((U32)row, kColumnReminder, a.Reminder.ReminderType != 0 ? kIconReminder : kIconNone);
}

void VRX_Event_Window::SetIconReplyEventInstance(int row, const OVIAPI_EventAttendance &a)
{
  if (!mEditor->IsDateListActive() || row < 0) return;
  unsigned short reply = 0, otherTime = 0;
  VRX_ReplyIcons(a, reply, otherTime);
  SetDateRowIcon((U32)row, kColumnReply, reply);
  SetDateRowIcon((U32)row, kColumnOtherTime, otherTime);
}

void VRX_Event_Window::SetIconConflictEventInstance(int row, int icon)
{
  if (!mEditor->IsDateListActive() || row < 0) return;
  SetDateRowIcon((U32)row, kColumnConflict, icon);
}

void VRX_Event_Window::ResetIconConflictEventInstance()
{
  if (!mEditor->IsDateListActive()) return;
  UpdatesSuspended<VRX_Event_Window> suspended(*this);
  for (const OVIAPI_xInstanceId &id : SelectedDates()) SetIconConflictEventInstance(DateRowOf(id), UndeterminedIcon());
}

int VRX_Event_Window::AddDate(U32 day)
{
  // The editor's dates count: a batch adds them before the rows are rebuilt.
  if ((U32)mEditor->GetCountOfEventInstance() >= MaxDates()) {
    HandleError(eErrTooManyDates);
    return 0;
  }
  OVIAPI_EventInstance model;
  HLIST modelAttendances = nullptr;
  OVIAPI_xInstanceId modelId;
  U32 first = 0;
  HLIST times = mEditor->GetTimes();
  bool haveModel = times && MV_ListGetFirst(times, &first, &modelId) == MV_OK;
  if (haveModel) {
    mEditor->GetEventInstanceFromListEventInstance(modelId, model);
    mEditor->GetListEventAttendFromEventInstance(modelId, &modelAttendances);
    if (!modelAttendances) Check(380, MV_LIST_EEND);
  } else {
    mEditor->GetDefaultEventInstance(model);
    if (mDirectTitle) mDirectTitle->CopyToBuffer(model.Title, sizeof model.Title);
    model.StartTime = LocalToUTC(mDefaultStart);
    if (mDefaultDuration) model.Duration = mDefaultDuration;
  }
  U32 start = LocalToUTC(day + UTCToLocal(model.StartTime) % 1440);
  if (mEditor->CheckIfDateAndTimeExiste(start)) {
    HandleError(eErrDateExists);
    return 0;
  }
  OVIAPI_EventInstance record;
  memset(&record, 0, sizeof record);
  const std::string title = mEditor->ShownTitle(model);
  memcpy(record.Title, title.data(), std::min(title.size(), sizeof record.Title - 1));
  memcpy(record.Location, model.Location, sizeof record.Location);
  record.StartTime = start;
  record.Duration = model.Duration;
  OVIAPI_xInstanceId id = mEditor->AddInstance(record);

  const OVIAPI_xItemId &me = mEditor->GetWorkingId();
  bool added = false;
  if (modelAttendances) {
    OVIAPI_xEvInstAttId attId;
    OVIAPI_EventAttendance att;
    for (ERRCODE rc = MV_ListGetFirst(modelAttendances, &attId, &att); rc == MV_OK;
         rc = MV_ListGetNext(modelAttendances, &attId, &att)) {
      attId.xEvInstId = id;
      att.xEvInstAttId = attId;
      if (ItemIdxCmp(&attId.xItemId, &me) == 0) {
        mEditor->GetDefaultEventAttend(attId, att);
      } else {
        att.Confirmed = 0;
        att.Attending = 0;
        att.TimeOk = 1;
      }
      mEditor->AddAttendee(attId, att);
      added = true;
    }
  }
  if (!added) {
    OVIAPI_xEvInstAttId attId = AttendanceKey(id, me);
    OVIAPI_EventAttendance att;
    mEditor->GetDefaultEventAttend(attId, att);
    mEditor->AddAttendee(attId, att);
  }
  return 1;
}

void VRX_Event_Window::OnRepeating()
{
  GetWinData();
  OVIAPI_xInstanceId first = FirstSelectedDate(150);
  OVIAPI_EventInstance inst;
  mEditor->GetEventInstanceFromListEventInstance(first, inst);
  OwnedList dates;
  if (DisplayRepeatingDialog(UTCToLocal(inst.StartTime), &dates.list, GetDateRowCount()) && dates.list) {
    ProcessRepeatingList(dates.list);
    ShowOrHideListDate(1);
  }
  SetWinData();
}

void VRX_Event_Window::ProcessRepeatingList(HLIST dates)
{
  VRX_EditorBusy busy;
  U32 idSize = 0, dataSize = 0;
  Check(150, MV_ListGetIdSize(dates, &idSize));
  Check(150, MV_ListGetDataSize(dates, &dataSize));
  // A list of another shape is refused rather than read past its elements.
  if (idSize > 16 || dataSize != sizeof(MV_DATE)) Check(150, MV_LIST_EEND);
  unsigned char seq[16];
  MV_DATE date;
  auto dayStart = [&]() {
    U16 day = 1;
    Check(150, MV_DateGetDayId(&date, &day));
    return (U32)(day - 1) * 1440u;
  };
  U32 rows = GetDateRowCount(), i = 0;
  ERRCODE rc = MV_ListGetFirst(dates, seq, &date);
  for (; rc == MV_OK && i < rows; rc = MV_ListGetNext(dates, seq, &date), i++) {
    OVIAPI_xInstanceId id = GetDateRowInstance(i);
    OVIAPI_EventInstance inst;
    mEditor->GetEventInstanceFromListEventInstance(id, inst);
    inst.StartTime = LocalToUTC(dayStart() + UTCToLocal(inst.StartTime) % 1440);
    mEditor->ModifyInstance(id, inst);
  }
  // One refusal for the limit is enough: the later dates would repeat it.
  for (; rc == MV_OK; rc = MV_ListGetNext(dates, seq, &date))
    if (!AddDate(dayStart()) && (U32)mEditor->GetCountOfEventInstance() >= MaxDates()) break;
  while (i < rows) {
    OVIAPI_xInstanceId id = GetDateRowInstance(i);
    DeleteDateRow(i);
    rows--;
    OVIAPI_EventInstance gone;
    mEditor->DeleteInstance(id, gone);
  }
  FillInstanceList();
  SelectAllEventInstance(1);
  OnListDateSelectionChange();
}
