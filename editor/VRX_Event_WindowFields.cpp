/* VRX_Event_Window: the handlers of the detail controls and the reply
** choices. */
#include "VRX_Event_Window.h"

#include <cstdio>
#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_WindowScope.h"
#include "ovicmp.h"

using namespace vrx_window;

void VRX_Event_Window::OnTitle()
{
  GetWinData();
  ModifyData(eInfoTitle);
  TellTitleReach();
  SetWinData();
}

void VRX_Event_Window::TellTitleReach()
{
  // The subject goes to the selected dates alone: the others keep theirs.
  const int all = mEditor->GetCountOfEventInstance(), chosen = mEditor->GetCountOfCurSelectEventInstance();
  if (all < 2 || chosen < 1) return;
  char text[96];
  if (chosen < all) {
    snprintf(text, sizeof text, "New subject on %d of %d dates (selected in the list)", chosen, all);
    if (!mTitleReachShown) ShowOrHideListDate(1);
    mTitleReachShown = 1;
  } else if (all == 2) {
    snprintf(text, sizeof text, "New subject on both dates");
  } else {
    snprintf(text, sizeof text, "New subject on all %d dates", all);
  }
  TellOnStatusLine(text);
}

void VRX_Event_Window::OnLocation()
{
  GetWinData();
  ModifyData(eInfoLocation);
  SetWinData();
}

void VRX_Event_Window::OnDate()
{
  GetWinData();
  ModifyData(eInfoStartDate);
  ResetIconConflictEventInstance();
  SetWinData();
}

void VRX_Event_Window::OnStartTime()
{
  SetTimeEmptyMode(0);
  GetWinData();
  mEndTime = (mStartTime + mDuration) % 1440;
  ModifyData(eInfoStartTime);
  ResetIconConflictEventInstance();
  LoadData();
  SetWinData();
}

void VRX_Event_Window::CorrectShortDuration()
{
  HandleError(eErrShortDuration);
  mDuration = kMinDuration;
  mEndTime = (mStartTime + kMinDuration) % 1440;
  SetWinData();
  OnDuration();
}

void VRX_Event_Window::OnDuration()
{
  SetTimeEmptyMode(0);
  GetWinData();
  if (mDuration < kMinDuration) {
    CorrectShortDuration();
    return;
  }
  mEndTime = (mStartTime + mDuration) % 1440;
  ModifyData(eInfoDuration);
  ResetIconConflictEventInstance();
  LoadData();
  SetWinData();
}

void VRX_Event_Window::OnEndTime()
{
  SetTimeEmptyMode(0);
  GetWinData();
  mDuration = mEndTime >= mStartTime ? mEndTime - mStartTime : mEndTime + 1440 - mStartTime;
  if (mDuration < kMinDuration) {
    CorrectShortDuration();
    return;
  }
  ModifyData(eInfoEndTime);
  ResetIconConflictEventInstance();
  LoadData();
  SetWinData();
}

void VRX_Event_Window::OnTentative()
{
  GetWinData();
  ModifyData(eInfoTentative);
  OnListDateSelectionChange();
  SetWinData();
}

void VRX_Event_Window::OnAttendOrKeep()
{
  GetWinData();
  mNotAttend = mUndecided = 0;
  ModifyData(eInfoAttend);
  SetWinData();
}

void VRX_Event_Window::OnNotAttendOrRemove()
{
  GetWinData();
  mAttend = mUndecided = 0;
  ModifyData(eInfoNotAttend);
  SetWinData();
}

void VRX_Event_Window::OnLater()
{
  GetWinData();
  mAttend = mNotAttend = 0;
  mOtherTime = 0;
  ModifyData(eInfoUndecided);
  SetWinData();
}

void VRX_Event_Window::OnOtherTime()
{
  int before = mOtherTime;
  GetWinData();
  if (before == -1) mOtherTime = 0;
  ModifyData(eInfoOtherTime);
  OnListDateSelectionChange();
  SetWinData();
}

void VRX_Event_Window::OnDetail()
{
  GetWinData();
  if (mMode == eEventNew || mMode == eEventModify) mEditor->SetDetailsModified(1);
}

void VRX_Event_Window::OnListDateSelectionChange()
{
  GetListDateSelection();
  LoadData();
}
