// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "COpenGroupOrDesignate.h"

#include <Xm/Form.h>
#include <Xm/ToggleB.h>

#include <memory>

#include "CAlert.h"
#include "CNameCtrl.h"
#include "CRemoteUtils.h"
#include "CSearchMany.h"
#include "CSelectGroup.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "SearchWidgets.h"

CGroupChooserHook *COpenGroupOrDesignate::sGroupChooser = nullptr;

namespace {

const unsigned short kTitles[4] = {4821, 4822, 4823, 4823};
const unsigned short kHelpTopics[4] = {10173, 10261, 10314, 10314};
const unsigned short kOpenOwner = 4745;    // "Open %1's agenda"
const unsigned short kDesignate = 22810;   // "%1!s! (designate)"
const unsigned short kAdd = 22811;         // "Add:"
const unsigned short kLimit = 22455;       // "A maximum of %1!d! people or resources ..."

void SetSet(Widget toggle, int set) { XmToggleButtonSetState(toggle, set ? True : False, False); }

}  // namespace

int COpenGroupOrDesignate::Display(Widget parent, VRX_XItemMap &map, const OVIAPI_xItemId &owner,
                                   ESelGrpAgendaMode mode, int reset, int &groupAgenda)
{
  std::unique_ptr<COpenGroupOrDesignate> dialog(new COpenGroupOrDesignate("COpenGroupOrDesignate", parent));
  dialog->PrepareDialog(map, owner, reset, mode);
  const int result = dialog->Show(dialog.get());
  groupAgenda = dialog->GetIsGroupAgenda();
  return result == kDialogOK ? 1 : 0;
}

COpenGroupOrDesignate::COpenGroupOrDesignate(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_SelGrpAgendaDlog(*VRX_Database::sDB), mNameCtrl(nullptr),
      mList(nullptr), mForm(nullptr), mOK(nullptr), mCancel(nullptr), mHelp(nullptr), mInner(nullptr),
      mTitleRowCol(nullptr), mOpenUser(nullptr), mOpenGroup(nullptr), mDesignate(nullptr), mGroupLabel(nullptr),
      mRemove(nullptr)
{
  create(mShell);
}

COpenGroupOrDesignate::~COpenGroupOrDesignate()
{
  delete mList;
  delete mNameCtrl;
}

void COpenGroupOrDesignate::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 420, 400);
  _w = mForm;
  installDestroyHandler();
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 5, 30, 10,
                               SearchWidgets::Forward<COpenGroupOrDesignate, &COpenGroupOrDesignate::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 37, 63, 10,
                                   SearchWidgets::Forward<COpenGroupOrDesignate, &COpenGroupOrDesignate::DoCancel>,
                                   this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 95, 10,
                                 SearchWidgets::Forward<COpenGroupOrDesignate, &COpenGroupOrDesignate::DoHelp>, this);
  XtVaSetValues(mForm, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback,
                SearchWidgets::Forward<COpenGroupOrDesignate, &COpenGroupOrDesignate::DoContextHelp>, this);

  mTitleRowCol = SearchWidgets::Column(mForm, "titleRowCol", XmVERTICAL);
  XtVaSetValues(mTitleRowCol, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 6, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6, nullptr);
  mOpenUser = SearchWidgets::CheckBox(mTitleRowCol, "btn_OpenUserOrDesignate", "Open user agenda", 1);
  mOpenGroup = SearchWidgets::CheckBox(mTitleRowCol, "btn_OpenGroupView", "Open a Group View with:", 0);
  for (Widget t : {mOpenUser, mOpenGroup}) {
    XtVaSetValues(t, XmNindicatorType, XmONE_OF_MANY, nullptr);
    XtAddCallback(t, XmNvalueChangedCallback,
                  SearchWidgets::Forward<COpenGroupOrDesignate, &COpenGroupOrDesignate::DoSelectType>, this);
  }
  mDesignate = SearchWidgets::Label(mTitleRowCol, "s_designate", "");
  mGroupLabel = SearchWidgets::Label(mTitleRowCol, "s_OpenGroupView", "Open a Group View for:");

  mInner = XtVaCreateManagedWidget("form1", xmFormWidgetClass, mForm, XmNtopAttachment, XmATTACH_WIDGET,
                                   XmNtopWidget, mTitleRowCol, XmNtopOffset, 4, XmNleftAttachment, XmATTACH_FORM,
                                   XmNleftOffset, 6, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6,
                                   XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10,
                                   nullptr);
  mNameCtrl = new CNameAllBtn("nc_add");
  mNameCtrl->create(mInner);
  mNameCtrl->SetMaxLength(255);
  mNameCtrl->InitNameCtrl(VRX_NameCtrl::kUsers | VRX_NameCtrl::kResources | VRX_NameCtrl::kGroups, 0, 0);
  XtVaSetValues(mNameCtrl->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, nullptr);
  mNameCtrl->manage();
  mNameCtrl->AddListener(this);
  mRemove = SearchWidgets::Button(mInner, "btn_remove", "Remove");
  XtVaSetValues(mRemove, XmNwidth, 100, XmNbottomAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                nullptr);
  XtAddCallback(mRemove, XmNactivateCallback,
                SearchWidgets::Forward<COpenGroupOrDesignate, &COpenGroupOrDesignate::DoRemove>, this);
  mList = DialogParts::NewList<OVIAPI_xItemId>("list_people", mInner, mNameCtrl->baseWidget(), 4, mRemove, 4, 0, 1,
                                               LB::kMultipleRows);
  mList->AddListener(this);
  XtSetSensitive(mRemove, False);
}

void COpenGroupOrDesignate::PrepareDialog(VRX_XItemMap &map, const OVIAPI_xItemId &owner, int reset,
                                          ESelGrpAgendaMode mode)
{
  VRX_SelGrpAgendaDlog::PrepareDialog(map, owner, reset, mode);
  const int m = mode >= eActAsDesignate && mode <= eModifyGroupAsDesignate ? mode : eModifyGroup;
  if (m == eActAsDesignate) {
    XtUnmanageChild(mDesignate);
    XtUnmanageChild(mGroupLabel);
    XmToggleButtonSetState(mOpenUser, True, True);   // with notification: the single agenda
  } else {
    XtUnmanageChild(mOpenUser);
    XtUnmanageChild(mOpenGroup);
    if (m != eModifyGroupAsDesignate) XtUnmanageChild(mDesignate);
    if (m != eOpenGroupView) {
      VRX_String add;
      add.Load(kAdd);
      CUtils::SetLabelString(mGroupLabel, add);
    }
    if (m == eModifyGroupAsDesignate) {
      VRX_String designate;
      designate.Format(kDesignate, mOwnerName.GetText());
      CUtils::SetLabelString(mDesignate, designate);
    }
  }
  VRX_String title, open;
  title.Load(kTitles[m]);
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(mShell, title);
  open.Format(kOpenOwner, mOwnerName.GetText());
  CUtils::SetLabelString(mOpenUser, open);
  UpdateButtons();
}

void COpenGroupOrDesignate::UpdateButtons()
{
  const Boolean selected = mList->HasSelection() ? True : False;
  XtSetSensitive(mRemove, selected && mIsGroupAgenda ? True : False);
  XtSetSensitive(mOK, selected || !mIsGroupAgenda ? True : False);
}

void COpenGroupOrDesignate::ListenToMessage(mID message, void *param)
{
  if (param == static_cast<void *>(mNameCtrl) || param == static_cast<CNameCtrl *>(mNameCtrl)) {
    if (message == 36) {
      OnNameCtrl();
      mNameCtrl->ClearUserName();
      return;
    }
    if (message == 33) {
      OnSearch();
      return;
    }
    if (message == 34) {
      OnGroup();
      return;
    }
  }
  if (param == static_cast<void *>(mList)) {
    if (message == 21 || message == 22) {
      UpdateButtons();
      return;
    }
    if (message == 26) {
      XtSetSensitive(mRemove, False);
      XtSetSensitive(mOK, False);
      return;
    }
    if (message == 25) {
      SearchWidgets::Activate(mRemove);
      return;
    }
  }
  CDialog::ListenToMessage(message, param);
}

void COpenGroupOrDesignate::DoSelectType(Widget w, XtPointer, XtPointer)
{
  if (!XmToggleButtonGetState(w)) {
    SetSet(w, 1);   // one of the two is always set
    return;
  }
  if (w == mOpenUser) {
    SetSet(mOpenGroup, 0);
    OnSingleRadioButton();
  } else {
    SetSet(mOpenUser, 0);
    OnGroupRadioButton();
  }
  UpdateButtons();
}

void COpenGroupOrDesignate::DoRemove(Widget, XtPointer, XtPointer)
{
  OnDelete();
  UpdateButtons();
}

void COpenGroupOrDesignate::GetUserData()
{
  mNameCtrl->GetXId(mFoundItemId, mFoundGroupId, mFoundIsGroup);
}

int COpenGroupOrDesignate::DisplaySearchDialog(VRX_XItemMap &picked)
{
  return CSearchMany::Display(mShell, picked, 0, 7, 1);
}

int COpenGroupOrDesignate::DisplayGroupDialog(OVIAPI_xGroupId &group)
{
  if (sGroupChooser) return sGroupChooser->ChooseGroup(mShell, group);
  return CSelectGroup::Display(mShell, group) ? 1 : 0;
}

void COpenGroupOrDesignate::HandleError(EError)
{
  VRX_String text;
  text.Format(kLimit, (int)mDB.mGroupViewMax);
  CAlert::DisplayError(mShell, text, 1131, 0);
}

void COpenGroupOrDesignate::SetFocusOnNameCtrl()
{
  if (mNameCtrl) mNameCtrl->FocusOnEditField();
}

void COpenGroupOrDesignate::ResizeDialog()
{
  if (mList) mList->AdjustAfterResize();
}

void COpenGroupOrDesignate::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void COpenGroupOrDesignate::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void COpenGroupOrDesignate::DoHelp(Widget, XtPointer, XtPointer)
{
  const unsigned short topic = mMode >= eActAsDesignate && mMode <= eModifyGroupAsDesignate ? kHelpTopics[mMode] : 0;
  CRemoteUtils::ShowHelp(mForm, topic);
}

void COpenGroupOrDesignate::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void COpenGroupOrDesignate::EnableNameControl() { mNameCtrl->SetSensitive(1); }
void COpenGroupOrDesignate::DisableNameControl() { mNameCtrl->SetSensitive(0); }
void COpenGroupOrDesignate::EnableRemoveButton() { XtSetSensitive(mRemove, True); }
void COpenGroupOrDesignate::DisableRemoveButton() { XtSetSensitive(mRemove, False); }
void COpenGroupOrDesignate::EnableTable() { mList->SetSensitive(1); }
void COpenGroupOrDesignate::DisableTable() { mList->SetSensitive(0); }
