/* The month frame's widgets and what the agenda window asks of it. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CMonthFrame.h"

#include <Xm/Form.h>

#include "CAgendaWindow.h"
#include "CMonthView.h"

namespace {
// The view's cells are made over this size before the window is laid out.
const U32 kFirstWidth = 700, kFirstHeight = 480;
}

CMonthFrame::CMonthFrame(const char *name, Widget parent, CAgendaWindow *window, const OVIAPI_xItemId &item,
                         VRD_WORK_MODE mode, const MV_DATE &date, const VRX_String &profileName)
    : BxUIComponent(name), VRX_MonthFrame(window->GetDatabaseRef(), item, mode, &date), mWindow(window),
      mForm(nullptr), mProfileName(profileName)
{
  mProfileName += "-MonthFrame";
  create(parent);
}

CMonthFrame::~CMonthFrame() { mView.reset(); }

void CMonthFrame::create(Widget parent)
{
  mForm = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNresizePolicy, XmRESIZE_GROW, XmNmarginWidth, 0,
                           XmNmarginHeight, 0, XmNuserData, static_cast<XtPointer>(this), nullptr);
  _w = mForm;
  installDestroyHandler();
}

void CMonthFrame::manage()
{
  BxUIComponent::manage();
  if (mView)
    mView->OnManage(1);
}

void CMonthFrame::unmanage()
{
  BxUIComponent::unmanage();
  if (mView)
    mView->OnManage(0);
}

void CMonthFrame::CreateViews()
{
  mView.reset(new CMonthView(mForm, mWindow, *this));
  mView->manage();
}

void CMonthFrame::InitialiseViews()
{
  Dimension w = 0, h = 0;
  XtVaGetValues(mView->GetGridWindow(), XmNwidth, &w, XmNheight, &h, nullptr);
  InitColumns(0, w > 100 ? w : kFirstWidth);
  InitRows(0, h > 100 ? h : kFirstHeight);
  mView->Initialise();
  SetBarCaption();
}

void CMonthFrame::SetUpGrid()
{
  mView->RestoreGrid(1);
  mView->OnManage(1);
  // The refresh that spends the skip after Initialise.
  mView->GlobalRefresh(0);
}

void CMonthFrame::RestoreGrid() { mView->RestoreGrid(1); }

void CMonthFrame::SetFrameCaption()
{
  VRX_MonthFrame::SetFrameCaption();
  mWindow->SetFrameTitle(this, mCaption, 18016);
}

void CMonthFrame::SetBarCaptionSelf(const VRX_String &caption)
{
  if (mWindow->GetCurrentFrame() == static_cast<VRX_AgendaFrame *>(this))
    mWindow->SetBarCaptionSelf(caption);
  if (mView)
    mView->SetWeekTitleCaptions();
}

int CMonthFrame::CloseFrame()
{
  mWindow->DeleteLater();   // not inside the walk or callback that failed
  return 1;
}
