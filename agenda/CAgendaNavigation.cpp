/* The agenda window's navigation tool bar and its date steps. */
#include "CAgendaWindow.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include "CArrows.h"
#include "CCalendar.h"
#include "CCommandHooks.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "CMonthFrame.h"
#include "CToolbar.h"
#include "VRX_AgendaFrame.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "morvane/mvdate.h"

namespace {

/* The date a step of days from the first day lands on is valid. */
bool DaysValid(const MV_DATE &from, S16 days)
{
  MV_DATE d = from;
  return MV_DateOffset(&d, days) == MV_OK && MV_DateValid(d);
}

}  // namespace

void CAgendaWindow::CreateAgendaToolbar()
{
  Widget form = CreateDateToolbar();
  if (!form)
    return;
  mToolbarFrame = GetDateToolbarFrame();
  mArrows = new CArrows("CArrowsBox", form);
  mArrows->manage();
  Widget bar = GetDateToolbar()->baseWidget();
  mCaptionLabel = XtVaCreateManagedWidget("agendaTextCaption", xmLabelWidgetClass, form, XmNshadowThickness, 0,
                                          nullptr);
  XtVaSetValues(mArrows->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 5, XmNrightOffset, 5, nullptr);
  XtVaSetValues(bar, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mArrows->baseWidget(), XmNleftOffset, 5,
                XmNrightOffset, 5, nullptr);
  XtVaSetValues(mCaptionLabel, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, bar, XmNrightAttachment, XmATTACH_FORM,
                XmNleftOffset, 5, XmNrightOffset, 5, XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
  VRX_String label;
  label.Load(4753);
  CMenu::SetCommandLabel(this, TOGGLENAVIGATIONTOOLBAR, label, 3);
}

void CAgendaWindow::ChangeNavigationToolbarVisibility()
{
  if (!mToolbarFrame)
    return;
  const bool shown = XtIsManaged(mToolbarFrame);
  if (shown)
    XtUnmanageChild(mToolbarFrame);
  else
    XtManageChild(mToolbarFrame);
  VRX_String label;
  label.Load(shown ? 4754 : 4753);
  CMenu::SetCommandLabel(this, TOGGLENAVIGATIONTOOLBAR, label, 3);
}

void CAgendaWindow::BumpDate(int forward, int large)
{
  if (!mCurrentFrame)
    return;
  if (forward)
    mCurrentFrame->BumpDateForward(large);
  else
    mCurrentFrame->BumpDateBackward(large);
  SetForwareBackBtnSensitive();
}

void CAgendaWindow::ShowToday()
{
  MV_DATE today;
  ERRCODE rc = GetTodayDate(today);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError("CAgendaWindow", 110, rc);
  SetDate(today);
  SetForwareBackBtnSensitive();
}

MV_DATE CAgendaWindow::WithinRange(MV_DATE date, long label)
{
  if (MV_DateValid(date))
    return date;
  MV_DATE last, first;
  ERRCODE rc = MV_DateSet(&last, 30, 10, 2037);
  if (rc == MV_OK)
    rc = MV_DateSet(&first, 1, 1, 1991);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError("CAgendaWindow", label, rc);
  S16 cmp = 0;
  MV_DateCompare(&date, &last, &cmp);
  return cmp > 0 ? last : first;
}

void CAgendaWindow::SelectDate()
{
  if (!mCurrentFrame)
    return;
  MV_DATE date = WithinRange(mCurrentFrame->GetFocusDate(), 100);
  if (CCalendar::Display(baseWidget(), &date, 1))
    mCurrentFrame->SetDate(date);
  SetForwareBackBtnSensitive();
}

void CAgendaWindow::RestoreGrid()
{
  if (mMonthFrameParts && mCurrentFrame == static_cast<VRX_AgendaFrame *>(mMonthFrameParts))
    mMonthFrameParts->RestoreGrid();
}

void CAgendaWindow::SetForwareBackBtnSensitive()
{
  if (!mCurrentFrame)
    return;
  const MV_DATE &first = mCurrentFrame->GetDateRangeStart();
  bool forward, back, fastBack, fastForward;
  switch (mViewType) {
  case VRD_VIEW_DAY:
    forward = DaysValid(first, 1), back = DaysValid(first, -1);
    fastBack = DaysValid(first, -7), fastForward = DaysValid(first, 7);
    break;
  case VRD_VIEW_WEEK:
    forward = DaysValid(first, 7), back = DaysValid(first, -1);
    fastBack = DaysValid(first, -22), fastForward = DaysValid(first, 27);
    break;
  case VRD_VIEW_MONTH:
    // The frame's own month checks, so a button is sensitive exactly when its step is made.
    forward = mCurrentFrame->CanIncrementDate(0), back = mCurrentFrame->CanDecrementDate(0);
    fastBack = mCurrentFrame->CanDecrementDate(1), fastForward = mCurrentFrame->CanIncrementDate(1);
    break;
  default:
    return;
  }
  CMenu::SetCommandStatus(this, FORWARD, forward);
  CMenu::SetCommandStatus(this, DATEBACK, back);
  CMenu::SetCommandStatus(this, FASTBACK, fastBack);
  CMenu::SetCommandStatus(this, FASTFORWARD, fastForward);
}

void CAgendaWindow::HelpAgendaToolbar()
{
  const U32 topic = mViewType == VRD_VIEW_DAY || mViewType == 6 ? 10022
                  : mViewType == VRD_VIEW_WEEK ? 10242 : mViewType == VRD_VIEW_MONTH ? 10155 : 0;
  if (topic)
    CMenu::GetHooks().ShowHelp(GetShell(), topic);
}
