/* VRX_Event_Window: sending, closing, deleting dates and the window title. */
#include "VRX_Event_Window.h"

#include <cstring>

#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_WindowScope.h"
#include "VRX_SharedData.h"
#include "ovicmp.h"

using namespace vrx_window;


int VRX_Event_Window::ResourceCheck()
{
  OwnedList items;
  Check(100, ItemListCreate(&items.list));
  HLIST all = mEditor->GetInstances();
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance inst;
  for (ERRCODE rc = MV_ListGetFirst(all, &id, &inst); rc == MV_OK; rc = MV_ListGetNext(all, &id, &inst)) {
    mEditor->GetListxItemIdFromEventInstance(id, &items.list);
    if (CheckResourceConflicts(id, items.list, inst.StartTime, inst.Duration)) return 1;
  }
  return 0;
}

int VRX_Event_Window::HasSameDates()
{
  bool meeting = IsMeeting();
  std::vector<U32> seen;
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance inst;
  HLIST all = mEditor->GetInstances();
  for (ERRCODE rc = MV_ListGetFirst(all, &id, &inst); rc == MV_OK; rc = MV_ListGetNext(all, &id, &inst)) {
    U32 key = meeting ? inst.StartTime : UTCToLocal(inst.StartTime) / 1440;
    for (U32 other : seen)
      if (other == key) return 1;
    seen.push_back(key);
  }
  return 0;
}

void VRX_Event_Window::ShowPastReminderWarning()
{
  if (!mPastInstanceWarned && !mPastReminderWarned) HandleError(eErrPastReminder);
  mPastInstanceWarned = mPastReminderWarned = 1;
}

void VRX_Event_Window::ShowPastInstanceWarning()
{
  if (!mPastInstanceWarned && !mPastReminderWarned && (mMode == eEventNew || mMode == eEventModify))
    HandleError(eErrPastDate);
  mPastInstanceWarned = mPastReminderWarned = 1;
}

void VRX_Event_Window::MailInputs(int &action, int &preference)
{
  action = 3;
  preference = 0;
  if (mMode == eEventNew) {
    action = 0;
    preference = VRX_CalPrefs::Get()->MailOnCreate;
  } else if (mMode == eEventModify) {
    preference = VRX_CalPrefs::Get()->MailOnModify;
  }
}

void VRX_Event_Window::OfferMail(int action)
{
  OwnedList others;
  Check(110, ItemListCreate(&others.list));
  mEditor->GetListxItemIdFromAllEventInstanceExceptMe(&others.list);
  U32 n = 0;
  Check(110, MV_ListGetElemNum(others.list, &n));
  if (n > 0) DisplayAskMailToAttendees(mEditor->GetEventClass(), action);
}

int VRX_Event_Window::OnSend()
{
  VRX_EditorBusy busy;
  int result = 1;
  Wrap(1000, [&] {
    bool editing = mMode == eEventNew || mMode == eEventModify;
    if (editing && IsMeeting() && mDatabase->mResourceConflicts == 0 && ResourceCheck()) {
      result = 0;
      HandleError(eErrResourceConflict);
    }
    if (result && editing && ItemIdxCmp(&mEditor->GetEvent().xOwner, &mDatabase->GetCurrentItemId()) != 0 &&
        !mDatabase->GetSharedData()->CanCreateEventOfSecurityType(mEditor->GetEvent().Security)) {
      HandleError(eErrAccessLevel);
      result = 0;
    }
    if (result && editing && HasSameDates()) {
      HandleError(eErrSameDate);
      result = 0;
    }
    if (!result) return;
    if (mEditor->CheckForPastReminder()) ShowPastReminderWarning();
    else if (mEditor->CheckForPastInstance()) ShowPastInstanceWarning();
    int needMail = mEditor->GetNeedMail();
    int action = 0, preference = 0;
    MailInputs(action, preference);
    try {
      mEditor->DoProcessOnServer();
    } catch (int) {
      // a refused reply shows the answers the server holds
      if (mEditor->AnswersTakenBack()) LoadData();
      throw;
    }
    U16 eventClass = mEditor->GetEventClass();
    if (mDatabase->mMailEnabled && preference && needMail && eventClass != 1 && eventClass != 2)
      OfferMail(action);
  });
  return result;
}

int VRX_Event_Window::HasUnsentChanges()
{
  return mEditor && (mEditor->GetAddStatus() || mEditor->GetModStatus() || mEditor->GetDelStatus()) ? 1 : 0;
}

int VRX_Event_Window::OnClose()
{
  VRX_EditorBusy busy;
  if (!HasUnsentChanges()) return 1;
  int answer = 0;
  switch (mMode) {
  case eEventNew:
    answer = HandleError(eErrAskSchedule);
    break;
  case eEventModify:
    answer = HandleError(eErrAskUpdate);
    break;
  case eEventReply:
    answer = HandleError(mEditor->CheckIfReplyChanged() ? eErrAskReply : eErrAskUpdate);
    break;
  default:
    break;
  }
  if (answer == 0) {
    if (mEditor->CheckIfAttendeeListIsEmpty()) {
      HandleError(eErrInstanceWithoutAttendee);
      return 0;
    }
    return OnSend();
  }
  return answer == 1 ? 1 : 0;
}

void VRX_Event_Window::OnDelete()
{
  VRX_EditorBusy busy;
  U32 rows = GetDateRowCount();
  std::vector<U32> selected = GetSelectedDateRows();
  if (mMode == eEventModify) {
    ShowOrHideListDate(1);
    if (HandleError(selected.size() < rows ? eErrAskDeleteSome : eErrAskDeleteAll) != 1) return;
  }
  GetWinData();
  StopUpdateDateTable();
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    OVIAPI_xInstanceId id = GetDateRowInstance(*it);
    DeleteDateRow(*it);
    OVIAPI_EventInstance gone;
    mEditor->DeleteInstance(id, gone);
  }
  StartUpdateDateTable();
  if (GetDateRowCount() > 0) {
    OnListDateSelectionChange();
  } else if (mMode != eEventNew) {
    OnSend();
  }
}

void VRX_Event_Window::OnDates()
{
  ShowOrHideListDate(GetStateOfDateTable() ? 0 : 1);
}

int VRX_Event_Window::IsUntitled() const
{
  VRX_String untitled;
  untitled.Load(21132);
  return mTitle.Compare("") == 0 || mTitle.Compare(untitled.GetText()) == 0 ? 1 : 0;
}

VRX_String &VRX_Event_Window::CreateWindowTitle(VRX_String &out)
{
  U16 eventClass = mEditor ? mEditor->GetEventClass() : 0;
  bool holiday = eventClass == 1 || eventClass == 2;
  if (IsUntitled()) {
    static const unsigned short modeWords[] = {22324, 22325, 22327, 22326};   // New, Edit, Reply, View
    unsigned short classWord = 22328;                                         // Meeting
    if (eventClass == 3) classWord = 22330;
    else if (eventClass == 4) classWord = 22329;
    else if (holiday) classWord = 4795;
    if (holiday && (mMode == eEventNew || mMode == eEventModify)) return out;
    VRX_String modeText, classText, format("%1!s! %2!s!");
    modeText.Load(modeWords[mMode & 3]);
    classText.Load(classWord);
    out.Format(&format, modeText.GetText(), classText.GetText());
    return out;
  }
  if (mMode == eEventNew || mMode == eEventModify) {
    out = mTitle;
  } else if (holiday) {
    VRX_String format("Holiday - %1!s!");
    out.Format(&format, mTitle.GetText());
  } else if (mMode == eEventReply) {
    VRX_String format("RE: %1!s!");
    out.Format(&format, mTitle.GetText());
  } else {
    out = mTitle;
  }
  return out;
}
