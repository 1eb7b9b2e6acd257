/* The agenda window's services to its frames and views. */
#include "CAgendaWindow.h"

#include "CAgendaObject.h"
#include "CUtils.h"
#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_DateAndTime.h"

void CAgendaWindow::CreateNewEntry(U32 start, U32 duration, const VRX_String &title, U16 kind,
                                   VRX_XItemMap &attendees)
{
  VRX_String text = title;
  CAgendaObject *selection = GetSelection();
  if (selection && selection->mSlotSelected) {
    unsigned long s = start, d = duration;
    selection->GetEventParameters(s, d, text, attendees);
    start = (U32)s;
    duration = (U32)d;
  }
  if (start == 0 && mCurrentFrame) {
    MV_DATE date;
    U32 local = 0;
    mCurrentFrame->GetEventDateAndTimeIfNeeded(date, local);
    start = local;
  }
  // A title given (or the selection's) stands; else "Untitled".
  if (text.GetSize() == 0) text.Load(21132);
  mLastNewEntry.start = start;
  mLastNewEntry.duration = duration;
  mLastNewEntry.title = text;
  mLastNewEntry.kind = kind;
  mLastNewEntry.attendees.clear();
  mLastNewEntry.opened = false;
  OVIAPI_xItemId id;
  OVIAPI_Item record;
  for (bool ok = attendees.GetFirst(id, record); ok; ok = attendees.GetNext(id, record))
    mLastNewEntry.attendees.push_back(id);
  MV_DATE date;
  if (!mCurrentFrame || LocalTimeToDate(start, date) != MV_OK || !MV_DateValid(date))
    return;
  const OVIAPI_xItemId &working = mCurrentFrame->GetWorkingItemId();
  mLastNewEntry.opened = VRX_GetAgendaServices().OpenEventEditor(mCurrentFrame->GetDatabase(), nullptr, working,
                                                                 working, mCurrentFrame->GetItemId(), 5, &text,
                                                                 kind, start, duration, &attendees);
}

void CAgendaWindow::CreateNewEntry(U32 start, U32 duration, U16 kind)
{
  VRX_XItemMap attendees;
  if (mCurrentFrame) {
    OVIAPI_Item none;
    memset(&none, 0, sizeof none);
    attendees.Add(mCurrentFrame->GetItemId(), none);
  }
  CreateNewEntry(start, duration, VRX_String(), kind, attendees);
}

void CAgendaWindow::UpdateFocus(int area)
{
  if (area == mFocusArea && mViewType != VRD_VIEW_MONTH) {
    mFocusArea = area;
    return;
  }
  ItemSelected(GetSelection());
  mFocusArea = area;
}

void CAgendaWindow::SetContextItemId(const OVIAPI_xItemId &) {}

void CAgendaWindow::SetBarCaptionSelf(const VRX_String &caption)
{
  if (!mCaptionLabel)
    return;
  CUtils::SetLabelString(mCaptionLabel, caption);
  // a longer date widens the smallest size (false before the frame exists)
  SetMinimumSize(kMinimumFrameWidth, kMinimumFrameHeight);
}

std::vector<Widget> CAgendaWindow::WholeWidgets() { return {mCaptionLabel}; }

CAgendaWindow *CAgendaWindow::GetAgendaWindow(Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  return window ? window->AsAgendaWindow() : nullptr;
}
