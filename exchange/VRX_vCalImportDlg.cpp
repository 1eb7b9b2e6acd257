#include "VRX_vCalImportDlg.h"

#include <stdlib.h>
#include <string.h>

#include "VRX_DateAndTime.h"
#include "VRX_GenPrefs.h"
#include "VRX_ImportVCalendar.h"
#include "VRX_TicTac.h"
#include "vcalintext.h"

namespace {

VRX_String Text(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

VRX_String LongDate(U32 utc)
{
  MV_DATE date;
  VRX_String out;
  if (UTCTimeToDate(utc, date) == MV_OK) VRX_GenPrefs::FormatLongDate(date, out);
  return out;
}

VRX_String ShortDate(U32 utc)
{
  MV_DATE date;
  VRX_String out;
  if (UTCTimeToDate(utc, date) == MV_OK) VRX_GenPrefs::FormatShortDate(date, out);
  return out;
}

VRX_String Time(U32 utc)
{
  VRX_String out;
  VRX_GenPrefs::FormatTime(utc, out);
  return out;
}

const U16 kNone = 21211;

}  // namespace

VRX_vCalImportDlg::VRX_vCalImportDlg() { memset(&mParam, 0, sizeof(mParam)); }

VRX_vCalImportDlg::~VRX_vCalImportDlg() { Release(); }

void VRX_vCalImportDlg::Release()
{
  if (mDecoded) VRX_ImportVCalendar::FreeEventParam(mParam);
  memset(&mParam, 0, sizeof(mParam));
  mDecoded = false;
}

void VRX_vCalImportDlg::Decode()
{
  Release();
  if (mInput == nullptr) return;
  if (mCurrent.kind == 1)
    mInput->GetTodoParam(mCurrent.index, mParam);
  else
    mInput->GetEventParam(mCurrent.index, mParam);
  mDecoded = true;
}

void VRX_vCalImportDlg::SetInput(VRX_ImportVCalendar *engine)
{
  mInput = engine;
  mEntries.clear();
  if (engine == nullptr) return;
  for (U32 i = 0; i < engine->GetEventCount(); i++)
    mEntries.push_back({0, i, 0, static_cast<U32>(engine->IsEventSelected(i) ? 1 : 0)});
  for (U32 i = 0; i < engine->GetTaskCount(); i++)
    mEntries.push_back({1, i, 0, static_cast<U32>(engine->IsTaskSelected(i) ? 1 : 0)});
  mRemaining = engine->CountSelectedEvents() + engine->CountSelectedTasks();
  mPosition = 1;
  for (size_t i = 0; i < mEntries.size(); i++)
    if (mEntries[i].undecided) {
      mAt = i;
      mCurrent = mEntries[i];
      break;
    }
  Decode();
  FillData();
  SetPageData();
}

void VRX_vCalImportDlg::GetNext()
{
  if (mEntries.empty() || mRemaining == 0) return;
  size_t at = mAt;
  do {
    at = (at + 1) % mEntries.size();
  } while (!mEntries[at].undecided && at != mAt);
  if (!mEntries[at].undecided) return;
  mAt = at;
  mCurrent = mEntries[at];
  Decode();
}

void VRX_vCalImportDlg::GetPrevious()
{
  if (mEntries.empty() || mRemaining == 0) return;
  size_t at = mAt;
  do {
    at = at == 0 ? mEntries.size() - 1 : at - 1;
  } while (!mEntries[at].undecided && at != mAt);
  if (!mEntries[at].undecided) return;
  mAt = at;
  mCurrent = mEntries[at];
  Decode();
}

void VRX_vCalImportDlg::OnRight()
{
  if (mRemaining == 0) return;
  mPosition = mPosition == mRemaining ? 1 : mPosition + 1;
  GetNext();
  FillData();
  SetPageData();
}

void VRX_vCalImportDlg::OnLeft()
{
  if (mRemaining == 0) return;
  mPosition = mPosition == 1 ? mRemaining : mPosition - 1;
  GetPrevious();
  FillData();
  SetPageData();
}

void VRX_vCalImportDlg::Decide(U32 decision)
{
  if (mRemaining == 0 || mEntries.empty()) return;
  mRemaining--;
  if (mRemaining < mPosition) mPosition = 1;
  mCurrent.decision = decision;
  mCurrent.undecided = 0;
  mEntries[mAt] = mCurrent;
  if (mRemaining == 0) {
    OnDone();
    CloseDialog();
    return;
  }
  GetNext();
  FillData();
  SetPageData();
}

void VRX_vCalImportDlg::OnAdd() { Decide(1); }

void VRX_vCalImportDlg::OnReject() { Decide(0); }

void VRX_vCalImportDlg::OnAddAll()
{
  while (mRemaining > 0) OnAdd();
}

void VRX_vCalImportDlg::OnDone()
{
  if (mInput == nullptr) return;
  VRX_TicTac busy;
  busy.StartNow();
  for (const ReviewEntry &e : mEntries) {
    if (e.kind == 1)
      mInput->SelectTask(e.index, static_cast<int>(e.decision));
    else
      mInput->SelectEvent(e.index, static_cast<int>(e.decision));
  }
}

void VRX_vCalImportDlg::FillData()
{
  for (VRX_String *s : {&mTitle, &mStartDate, &mStartDateLabel, &mStartTime, &mStartTimeLabel, &mEndDate,
                        &mEndDateLabel, &mEndTime, &mEndTimeLabel, &mLocation, &mLocationLabel, &mImportanceLabel,
                        &mImportance, &mAccessLabel, &mAccess})
    *s = "";
  const VRX_String format("(%1!d!/%2!d!)");
  mFraction.Format(&format, static_cast<int>(mPosition), static_cast<int>(mRemaining));
  const VCAL_PROPERTY_FLAGS &f = mParam.Pflag;
  const bool event = mCurrent.kind != 1;
  if (f.vFlag_Summary && mParam.Summary) mTitle = mParam.Summary;
  if (f.vFlag_Dtstart) {
    mStartDate = LongDate(mParam.Dtstart);
    mStartTime = Time(mParam.Dtstart);
  }
  mLocation = f.vFlag_Location && mParam.Location ? VRX_String(mParam.Location) : Text(21223);
  mAccessLabel = Text(22305);
  if (!f.vFlag_Class) {
    mAccess = Text(20127);
  } else {
    static const U16 kEvent[] = {20127, 20126, 20125, 20128};
    static const U16 kTodo[] = {20127, 20128, 20125, 20126};
    mAccess = Text(mParam.Class < 4 ? (event ? kEvent : kTodo)[mParam.Class] : kNone);
  }
  if (event) {
    mImportanceLabel = Text(22306);
    static const U16 kImportance[] = {20120, 20121, 20122, 20123, 20124};
    mImportance = Text(f.vFlag_Priority && mParam.Priority < 5 ? kImportance[mParam.Priority] : kNone);
    if (f.vFlag_Dtend) {
      mEndDate = LongDate(mParam.Dtend);
      mEndTime = Time(mParam.Dtend);
    }
    mLocationLabel = Text(21083) + ": ";
    if (mParam.Categories != 0) {
      mStartTimeLabel = mEndTimeLabel = mStartTime = mEndTime = mImportanceLabel = mLocationLabel = "";
    } else {
      mStartTimeLabel = Text(22361);
      mEndTimeLabel = Text(22362);
    }
    if (strcmp(mStartDate.GetText(), mEndDate.GetText()) == 0 || mParam.Categories == 1 || mParam.Categories == 2) {
      mEndDateLabel = mEndDate = "";
      mStartDateLabel = Text(22308);
    } else {
      mEndDateLabel = Text(22365);
      mStartDateLabel = Text(22364);
    }
  } else {
    mImportanceLabel = Text(21404) + ": ";
    if (!f.vFlag_Priority) {
      mImportance = Text(kNone);
    } else {
      const U32 p = mParam.Priority;
      const char c = p <= 9 ? static_cast<char>('0' + p) : static_cast<char>(p + 55);
      mImportance = VRX_String(&c, 1);
    }
    if (f.vFlag_Due) {
      mEndDate = LongDate(mParam.Due);
      mEndTime = Time(mParam.Due);
    }
    mEndTimeLabel = Text(22363);
    mEndDateLabel = Text(22366);
    mStartDateLabel = Text(22364);
    mStartTimeLabel = Text(22361);
    if (!f.vFlag_Dtstart) mStartDate = mStartTime = Text(kNone);
    if (!f.vFlag_Due) mEndDate = mEndTime = Text(kNone);
    mLocationLabel = mLocation = "";
  }
}

void VRX_vCalImportDlg::FormatEventOccurenceLine(const OVIAPI_TimePlace &occurrence, VRX_String &out)
{
  const U32 start = occurrence.StartTime;
  const U32 end = occurrence.StartTime + occurrence.Duration;
  out += mTitle;
  out += "    ";
  out += ShortDate(start);
  if (mParam.Categories == 0) {
    out += Text(21214);
    out += Time(start);
    out += " ";
    out += Text(22302);
    if (strcmp(ShortDate(end).GetText(), ShortDate(start).GetText()) != 0) {
      out += ShortDate(end);
      out += Text(21214);
    }
    out += Time(end);
  }
  out += GetNewlineString();
}

void VRX_vCalImportDlg::FormatTaskOccurenceLine(VRX_String &out)
{
  out = mTitle;
  out += "     ";
  out += Text(21405) + ": ";
  if (mParam.Pflag.vFlag_Dtstart) {
    out += ShortDate(mParam.Dtstart);
    out += Text(21214);
    out += mStartTime;
  } else {
    out += mStartDate;
  }
  out += "    ";
  out += Text(21406) + ": ";
  if (mParam.Pflag.vFlag_Due) {
    out += ShortDate(mParam.Due);
    out += Text(21214);
    out += mEndTime;
  } else {
    out += mEndDate;
  }
  out += GetNewlineString();
}

void VRX_vCalImportDlg::OnView()
{
  VRX_String occurrences, description;
  char *built = nullptr;
  if (mCurrent.kind != 1) {
    OVIAPI_TimePlace one;
    memset(&one, 0, sizeof(one));
    one.StartTime = mParam.Dtstart;
    one.Duration = mParam.Dtend > mParam.Dtstart ? mParam.Dtend - mParam.Dtstart : 0;
    FormatEventOccurenceLine(one, occurrences);
    GetAllEventComment(&mParam, "", &built);
    if (mParam.Categories == 1)
      description = Text(21091);
    else if (built)
      description = built;
  } else {
    GetAllTodoComment(&mParam, "", &built);
    if (built) description = built;
    FormatTaskOccurenceLine(occurrences);
  }
  free(built);
  DisplayInfoDlg(occurrences, description);
}
