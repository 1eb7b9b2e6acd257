/* VRX_Event_Window: life cycle, loading the fields and writing them into
** the selected dates. */
#include "VRX_Event_Window.h"

#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_EditorCalls.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_Editor_Mgr.h"
#include "VRX_Event_TabAttendee.h"
#include "VRX_Except.h"
#include "VRX_Event_WindowScope.h"
#include "VRX_GenPrefs.h"

namespace vrx_window {
const char kModule[] = "VRX_Event_Window";
}
using namespace vrx_window;

VRX_Event_Window::VRX_Event_Window()
    : mStartDate(MV_FastGetCurrentHostLocalTime()), mStartTime(mStartDate % 1440), mDuration(60),
      mEndTime(mStartTime + 60), mAttend(1), mNotAttend(0), mUndecided(0), mOtherTime(0), mTentative(0),
      mDatabase(VRX_Database::sDB), mMode(eEventModify), mEditor(nullptr), mDirectTitle(nullptr),
      mDefaultStart(0), mDefaultDuration(0), mForEventOwner(0), mPastInstanceWarned(0), mPastReminderWarned(0),
      mRegistered(0), mTitleReachShown(0)
{
  memset(&mEventId, 0, sizeof mEventId);
  memset(&mOwnerId, 0, sizeof mOwnerId);
  memset(&mViewWorkingId, 0, sizeof mViewWorkingId);
  memset(&mViewCalendarId, 0, sizeof mViewCalendarId);
}

VRX_Event_Window::~VRX_Event_Window() = default;

void VRX_Event_Window::SetInput(VRX_Event_Editor *editor, const OVIAPI_xInstanceId &instance, OVIAPI_xItemId owner,
                                OVIAPI_xItemId viewWorking, OVIAPI_xItemId viewCalendar, EEventDialogMode mode,
                                int forEventOwner, const VRX_String *directTitle, U32 defaultStart,
                                U32 defaultDuration)
{
  VRX_EditorBusy busy;
  mEditor = editor;
  mEventId = instance.xEventId;
  mOwnerId = owner;
  mViewWorkingId = viewWorking;
  mViewCalendarId = viewCalendar;
  mMode = mode;
  mForEventOwner = forEventOwner;
  mDirectTitle = directTitle;
  mDefaultStart = defaultStart;
  mDefaultDuration = defaultDuration < kMinDuration ? 60 : defaultDuration;
  if (mEditor) mEditor->SetDateListActive(1);
  if (VRX_Event_Editor_Mgr::s_Event_Editor_Mgr)
    mRegistered = VRX_Event_Editor_Mgr::s_Event_Editor_Mgr->AddToList(mEventId, mOwnerId, mViewWorkingId,
                                                                       mViewCalendarId, this);
}

void VRX_Event_Window::InitWindow()
{
  VRX_EditorBusy busy;
  try {
    OVIAPI_xInstanceId opened = mEditor->GetInstanceId();
    if (mDirectTitle && mMode != eEventNew) mEditor->SetTitleFromDirectEdit(*mDirectTitle);
    FillInstanceList();
    SelectAllEventInstance(0);
    SelectEventInstance(opened, 1);
    OnListDateSelectionChange();
    SwitchToTabAttendee();
  } catch (int thrown) {
    VRX_Except::UnexpectedException("", 0, thrown);
  }
}

void VRX_Event_Window::GetOutput()
{
  VRX_EditorBusy busy;
  if (mRegistered && VRX_Event_Editor_Mgr::s_Event_Editor_Mgr)
    VRX_Event_Editor_Mgr::s_Event_Editor_Mgr->DeleteFromList(mEventId, mOwnerId, mViewWorkingId, mViewCalendarId);
  mRegistered = 0;
}

std::vector<OVIAPI_xInstanceId> VRX_Event_Window::SelectedDates()
{
  std::vector<OVIAPI_xInstanceId> out;
  OVIAPI_xInstanceId id;
  U16 row = 0;
  HLIST list = mEditor->GetSelectedInstances();
  if (!list) return out;
  for (ERRCODE rc = MV_ListGetFirst(list, &id, &row); rc == MV_OK; rc = MV_ListGetNext(list, &id, &row))
    out.push_back(id);
  return out;
}

void VRX_Event_Window::GetListDateSelection()
{
  HLIST list = mEditor->GetSelectedInstances();
  Check(330, MV_ListDeleteAll(list));
  for (U32 row : GetSelectedDateRows()) {
    OVIAPI_xInstanceId id = GetDateRowInstance(row);
    U16 r = (U16)row;
    Check(340, MV_ListAddLast(list, &id, &r));
  }
}

void VRX_Event_Window::LoadData()
{
  VRX_EditorBusy busy;
  Wrap(1070, [&] {
    std::vector<OVIAPI_xInstanceId> dates = SelectedDates();
    if (dates.empty()) return;
    const OVIAPI_xItemId &me = mEditor->GetWorkingId();
    if (dates.size() == 1) {
      OVIAPI_EventInstance inst;
      mEditor->GetEventInstanceFromListEventInstance(dates[0], inst);
      SetData(mEditor->GetEvent(), inst);
      if (mMode == eEventNew || mMode == eEventModify) SetTimeEmptyMode(0);
      if (mEditor->CheckIfAttendeeIsPartOfInstance(me, dates[0])) {
        OVIAPI_EventAttendance att;
        mEditor->GetEventAttendFromEventInstance(AttendanceKey(dates[0], me), att);
        SetReplyInfo(att);
      } else {
        mAttend = mNotAttend = mUndecided = mOtherTime = 0;
      }
      return;
    }
    mEditor->GetCommunTitleString(mTitle, 0);
    mEditor->GetCommunLocationString(mLocation, 0);
    unsigned long v = 0;
    int common = 1;
    // The texts of common values are made by the controls that show them.
    auto take = [&](int found, U32 &field, VRX_String &text) {
      if (found) {
        field = (U32)v;
      } else {
        text = "";
        common = 0;
      }
    };
    take(mEditor->GetCommunLocalStartDate(v, 0), mStartDate, mStartDateText);
    common = 1;
    take(mEditor->GetCommunLocalStartTime(v, 0), mStartTime, mStartTimeText);
    take(mEditor->GetCommunDurationTime(v, 0), mDuration, mDurationText);
    take(mEditor->GetCommunLocalEndTime(v, 0), mEndTime, mEndTimeText);
    if ((mMode == eEventNew || mMode == eEventModify) && IsMeeting()) SetTimeEmptyMode(common ? 0 : 1);
    mWhenText = "";
    if (!mEditor->GetCommunReplyStatusBool(mAttend, mNotAttend, mUndecided, 0))
      mAttend = mNotAttend = mUndecided = -1;
    if (!mEditor->GetCommunReplyOtherTimeBool(mOtherTime, 0)) mOtherTime = -1;
    if (!mEditor->GetCommunTentativeBool(mTentative, 0)) mTentative = -1;
  });
}

void VRX_Event_Window::SetData(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance)
{
  VRX_Database &db = *mDatabase;
  if (event.ClassId != 2) VRX_GenPrefs::FormatItemName(event.xOwner, db, mOwnerName);
  OVIAPI_xItemId none;
  memset(&none, 0, sizeof none);
  if (memcmp(&event.xCreator, &none, sizeof none) != 0) VRX_GenPrefs::FormatItemName(event.xCreator, db, mCreatorName);
  if (memcmp(&mViewWorkingId, &none, sizeof none) != 0)
    VRX_GenPrefs::FormatItemName(mViewWorkingId, db, mViewWorkingName);
  mReplyForText = "Reply For: ";
  mReplyForText += mViewWorkingName;
  mTitle = mEditor->ShownTitle(instance).c_str();
  mLocation = instance.Location;
  VRX_GenPrefs::FormatItemName(mEditor->GetEvent().xOwner, db, mEventOwnerName);
  mStartDate = UTCToLocal(instance.StartTime);
  mStartTime = mStartDate % 1440;
  mDuration = instance.Duration;
  mEndTime = mStartTime + mDuration;
  mTentative = instance.AppFlags1 & 1;
  FormatStartTime(event, instance, mWhenText);
}

void VRX_Event_Window::ModifyData(EInfoType what)
{
  VRX_EditorBusy busy;
  Wrap(1080, [&] {
    std::vector<OVIAPI_xInstanceId> dates = SelectedDates();
    if (dates.empty()) return;
    StopUpdateDateTable();
    const OVIAPI_xItemId &me = mEditor->GetWorkingId();
    for (const OVIAPI_xInstanceId &id : dates) {
      OVIAPI_EventInstance inst;
      mEditor->GetEventInstanceFromListEventInstance(id, inst);
      OVIAPI_EventAttendance att;
      memset(&att, 0, sizeof att);
      OVIAPI_xEvInstAttId attId = AttendanceKey(id, me);
      int attends = mEditor->CheckIfAttendeeIsPartOfInstance(me, id);
      if (attends) mEditor->GetEventAttendFromEventInstance(attId, att);
      GetData(mEditor->GetEvent(), inst, att, what);
      if (mMode == eEventNew || mMode == eEventModify) {
        mEditor->ModifyInstance(id, inst);
      } else if (attends) {
        if (mNotAttend == 1) {
          att.Reminder.ReminderType = 0;
          att.Reminder.ReminderLen = 0;
        }
        mEditor->ModifyAttendee(attId, att);
        if (mAttendeeTab) mAttendeeTab->SetIconReplyEventAttend(-1, att);
      }
    }
    FillInstanceList();
    StartUpdateDateTable();
    SelectAllEventInstance(0);
    for (const OVIAPI_xInstanceId &id : dates) SelectEventInstance(id, 1);
    GetListDateSelection();   // the rows may have moved with the times
  });
}

void VRX_Event_Window::GetData(OVIAPI_Event &event, OVIAPI_EventInstance &instance,
                               OVIAPI_EventAttendance &attendance, EInfoType what)
{
  switch (what) {
  case eInfoTitle:
    if (VRX_GetEditorCalls().ServerVersionIsAtLeast253()) {
      mTitle.CopyToBuffer(instance.Title, sizeof instance.Title);
      event.EventTitle[0] = 0;
    } else {
      mTitle.CopyToBuffer(event.EventTitle, sizeof event.EventTitle);
    }
    break;
  case eInfoLocation:
    if (VRX_GetEditorCalls().ServerVersionIsAtLeast253()) mLocation.CopyToBuffer(instance.Location, sizeof instance.Location);
    break;
  case eInfoTentative:
    instance.AppFlags1 = (U8)((instance.AppFlags1 & ~1u) | (mTentative ? 1u : 0u));
    break;
  case eInfoAttend:
  case eInfoNotAttend:
  case eInfoUndecided:
  case eInfoOtherTime:
    GetReplyInfo(attendance);
    break;
  default:
    break;
  }
  if (what == eInfoStartDate || what == eInfoStartTime || what == eInfoSuggested) {
    if (mEditor->GetCountOfCurSelectEventInstance() < 2)
      instance.StartTime = LocalToUTC(mStartDate - mStartDate % 1440 + mStartTime);
    else if (what == eInfoStartTime)
      instance.StartTime = LocalToUTC(UTCToLocal(instance.StartTime) / 1440 * 1440 + mStartTime);
  }
  if (what == eInfoDuration || what == eInfoEndTime || what == eInfoSuggested) instance.Duration = mDuration;
}

void VRX_Event_Window::GetReplyInfo(OVIAPI_EventAttendance &a)
{
  if (mAttend == 1) {
    a.Attending = 1;
    a.Confirmed = 1;
  } else if (mNotAttend == 1) {
    a.Attending = 0;
    a.Confirmed = 1;
  } else if (mUndecided == 1) {
    a.Attending = 0;
    a.Confirmed = 0;
  }
  if (mOtherTime == 0) a.TimeOk = 1;
  else if (mOtherTime == 1) a.TimeOk = a.Confirmed ? 0 : 1;
}

void VRX_Event_Window::SetReplyInfo(const OVIAPI_EventAttendance &a)
{
  mAttend = mNotAttend = mUndecided = 0;
  if (a.Attending == 1 && a.Confirmed == 1) mAttend = 1;
  else if (a.Attending == 0 && a.Confirmed == 1) mNotAttend = 1;
  else if (a.Attending == 0 && a.Confirmed == 0) mUndecided = 1;
  mOtherTime = a.TimeOk != 1 ? 1 : 0;
}

void VRX_Event_Window::OnSelectGroup()
{
  SwitchToTabAttendee();
  if (mAttendeeTab) mAttendeeTab->OnGroup();
}
