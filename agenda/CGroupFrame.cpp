/* The group frame's widgets, views and the change of group. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CGroupFrame.h"

#include <Xm/Form.h>

#include "CAgendaWindow.h"
#include "CBusyTimeView.h"
#include "CColumnTitleView.h"
#include "COpenGroupOrDesignate.h"
#include "CGroupView.h"
#include "CRowTitleView.h"
#include "CShowUsers.h"
#include "VRX_InviteeFilter.h"

CGroupFrame::CGroupFrame(const char *name, Widget parent, CAgendaWindow *window, const VRX_XItemMap &members,
                         const OVIAPI_xItemId &owner, VRD_WORK_MODE mode)
    : BxUIComponent(name), VRX_GroupFrame(window->GetDatabaseRef(), owner, members, mode, nullptr), mForm(nullptr),
      mWindow(window)
{
  create(parent);
}

CGroupFrame::~CGroupFrame()
{
  mView.reset();
  mTitleView.reset();
  mRowTitleView.reset();
  mBusyTimeView.reset();
}

void CGroupFrame::create(Widget parent)
{
  mForm = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNmarginWidth, 0, XmNmarginHeight, 0,
                           XmNresizePolicy, XmRESIZE_GROW, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment,
                           XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                           XmNuserData, static_cast<XtPointer>(this), nullptr);
  _w = mForm;
  installDestroyHandler();
  mTitleView.reset(new CColumnTitleView("groupView_colTitleView", mForm, mWindow, 1));
  XtVaSetValues(mTitleView->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, nullptr);
  mView.reset(new CGroupView(mForm, mWindow, *this));
  XtVaSetValues(mView->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mTitleView->baseWidget(),
                XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_FORM, nullptr);
  mWindow->AddListener(mView.get());
  mView->AddListener(mWindow);
  mView->manage();
}

void CGroupFrame::InitialiseViews()
{
  mRowTitleView.reset(new CRowTitleView("GroupView_rowTitleView", mWindow));
  mBusyTimeView.reset(new CBusyTimeView("GroupView_busyTimeView", mWindow));
  const S32 rowTitles = mView->GetRowTitleWidth();
  InitColumns(rowTitles + CGroupView::kBusyWidth, 100, rowTitles, CGroupView::kBusyWidth);
  static_cast<VRX_AgendaView &>(*mView).Initialise(0, 20);
  SetBarCaption();
}

void CGroupFrame::SetUpGrid()
{
  mView->SetUpGroup(mTitleView.get(), mRowTitleView.get(), mBusyTimeView.get(), mWindow->GetArrows());
  // The refresh that spends the skip after Initialise, then the cache's notices.
  mView->GetCCLView()->RefreshAgendaView(0);
  if (VRX_SharedData *cache = GetDatabase().GetSharedData())
    cache->RefreshViews((VRX_DataView *)nullptr, 0);
}

void CGroupFrame::SetFrameCaption()
{
  VRX_GroupFrame::SetFrameCaption();
  mWindow->SetFrameTitle(this, mCaption, 18012);
}

void CGroupFrame::SetBarCaptionSelf(const VRX_String &caption) { mWindow->SetBarCaptionSelf(caption); }

int CGroupFrame::CloseFrame()
{
  mWindow->DeleteLater();   // not inside the walk or callback that failed
  return 1;
}

void CGroupFrame::ChangeGroup()
{
  VRX_XItemMap chosen(mMembers);
  int groupAgenda = 0;
  const VRX_SelGrpAgendaDlog::ESelGrpAgendaMode mode = mWorkMode == VRD_WORK_AS_SELF
                                                        ? VRX_SelGrpAgendaDlog::eModifyGroup
                                                        : VRX_SelGrpAgendaDlog::eModifyGroupAsDesignate;
  if (!COpenGroupOrDesignate::Display(mWindow->baseWidget(), chosen, mWorkingItemId, mode, 0, groupAgenda))
    return;
  VRX_XItemMap refused;
  VRX_UnableToInviteDialog::FilterDisallowedInvitees(mDatabase, chosen, refused, mWorkingItemId);
  if (refused.GetSize() > 0)
    CShowUsers::Display(mWindow->baseWidget(), refused, 22312, 22313);
  if (chosen.GetSize() == 0)
    return;
  mView->ChangeGroup(chosen, InMapOrder(chosen));
}
