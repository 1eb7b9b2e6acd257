// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSearchMany.h"

#include <Xm/Form.h>

#include <memory>

#include "CUtils.h"
#include "LBSelectionPolicy.h"
#include "SearchWidgets.h"
#include "Xi.h"

int CSearchMany::Display(Widget parent, VRX_XItemMap &selected, int signInMode, unsigned short kinds, int scopeFlag)
{
  std::unique_ptr<CSearchMany> dialog(new CSearchMany("CSearchMany", parent, selected, kinds, signInMode, scopeFlag));
  return dialog->Run() == kDialogOK ? 1 : 0;
}

CSearchMany::CSearchMany(const char *name, Widget parent, VRX_XItemMap &selected, unsigned short kinds,
                         int signInMode, int scopeFlag)
    : CSearchBase(name, parent, 0, 0, kinds, signInMode, scopeFlag), mSelectTable(nullptr), mButtonBox(nullptr),
      mAdd(nullptr), mAddAll(nullptr), mRemove(nullptr), mSelectedCaption(nullptr)
{
  create(mShell);
  SetInput(kChooseMany, kinds, signInMode, scopeFlag, selected);
}

CSearchMany::~CSearchMany()
{
  delete mSelectTable;
  mSelectTable = nullptr;
}

void CSearchMany::create_CSearchBase_receptor()
{
  XtVaSetValues(mForm, XmNwidth, 700, nullptr);
  mButtonBox = XiCreateButtonBox(mForm, const_cast<char *>("cSearchMany_buttonBox"), nullptr, 0);
  XtVaSetValues(mButtonBox, XmNorientation, XmVERTICAL, XmNwidth, 100, XmNheight, 91, XmNtopAttachment,
                XmATTACH_WIDGET, XmNtopWidget, mFoundCaption, XmNtopOffset, 30, XmNleftAttachment, XmATTACH_POSITION,
                XmNleftPosition, 41, XmNrightAttachment, XmATTACH_POSITION, XmNrightPosition, 59, nullptr);
  mAdd = SearchWidgets::Button(mButtonBox, "cSearchMany_btn_add", ">> Add");
  mAddAll = SearchWidgets::Button(mButtonBox, "cSearchMany_btn_addAll", ">> Add All");
  mRemove = SearchWidgets::Button(mButtonBox, "cSearchMany_btn_remove", "Remove <<");
  XtAddCallback(mAdd, XmNactivateCallback, SearchWidgets::Forward<CSearchMany, &CSearchMany::DoAdd>, this);
  XtAddCallback(mAddAll, XmNactivateCallback, SearchWidgets::Forward<CSearchMany, &CSearchMany::DoAddAll>, this);
  XtAddCallback(mRemove, XmNactivateCallback, SearchWidgets::Forward<CSearchMany, &CSearchMany::DoRemove>, this);
  for (Widget b : {mAdd, mAddAll, mRemove, mOK}) XtSetSensitive(b, False);
  XtManageChild(mButtonBox);

  mSelectedCaption = SearchWidgets::Label(mForm, "cSearchMany_data_selected", "Selected:");
  XtVaSetValues(mSelectedCaption, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, mFoundCaption,
                XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 60, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 6, nullptr);
  XtVaSetValues(mFoundTable->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mFoundCaption,
                XmNtopOffset, 2, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 6, XmNrightAttachment,
                XmATTACH_POSITION, XmNrightPosition, 40, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK,
                XmNbottomOffset, 10, nullptr);
  mSelectTable = new TListBox<OVIAPI_xItemId>("list_select");
  mSelectTable->create(mForm);
  mSelectTable->manage();
  XtVaSetValues(mSelectTable->baseWidget(), XmNwidth, 229, XmNheight, 128, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, mSelectedCaption, XmNtopOffset, 2, XmNleftAttachment, XmATTACH_POSITION,
                XmNleftPosition, 60, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10, nullptr);
  mSelectTable->Initialize();
  mSelectTable->AddListener(this);
  mFoundTable->SetSelectionPolicy(LB::kMultipleRows);
  mSelectTable->SetSelectionPolicy(LB::kMultipleRows);
}

void CSearchMany::ListenToMessage(mID message, void *param)
{
  if (mFoundTable && param == static_cast<void *>(mFoundTable)) {
    if (message == 21 || message == 22) {
      const unsigned short n = mFoundTable->CountSelected();
      XtSetSensitive(mAdd, n > 0 ? True : False);
      XtSetSensitive(mInformation, n == 1 ? True : False);
      UpdatePrintButton();
      return;
    }
    if (message == 25) {
      SearchWidgets::Activate(mAdd);
      return;
    }
  } else if (mSelectTable && param == static_cast<void *>(mSelectTable)) {
    if (message == 21 || message == 22) {
      UpdateSelectedButtons();
      return;
    }
    if (message == 25) {
      SearchWidgets::Activate(mRemove);
      return;
    }
  }
  CTabDialog::ListenToMessage(message, param);
}

void CSearchMany::UpdateSelectedButtons()
{
  XtSetSensitive(mRemove, mSelectTable->HasSelection() ? True : False);
  XtSetSensitive(mOK, mSelectTable->CountItems() > 0 ? True : False);
  UpdatePrintButton();
}

void CSearchMany::DoAdd(Widget, XtPointer, XtPointer)
{
  OnAdd();
  UpdateSelectedButtons();
}

void CSearchMany::DoAddAll(Widget, XtPointer, XtPointer)
{
  OnAddAll();
  UpdateSelectedButtons();
}

void CSearchMany::DoRemove(Widget, XtPointer, XtPointer)
{
  OnRemove();
  UpdateSelectedButtons();
}

void CSearchMany::DoPrint(Widget, XtPointer, XtPointer)
{
  if (mSelectTable) PrintTable(*mSelectTable);
}

void CSearchMany::ResizeDialog()
{
  CSearchBase::ResizeDialog();
  if (mSelectTable) mSelectTable->AdjustAfterResize();
}

void CSearchMany::UpdatePrintButton()
{
  if (mPrint && mSelectTable) XtSetSensitive(mPrint, sPrintHook && mSelectTable->CountItems() > 0 ? True : False);
}

VRX_TListBox<OVIAPI_xItemId> *CSearchMany::GetTableWithFocus()
{
  if (mSelectTable && mSelectTable->HasFocus()) return mSelectTable;
  return CSearchBase::GetTableWithFocus();
}

void CSearchMany::SetFoundCaption(const VRX_String &text)
{
  CSearchBase::SetFoundCaption(text);
  if (mAddAll) XtSetSensitive(mAddAll, mFoundTable->CountItems() > 0 ? True : False);
}

void CSearchMany::UpdateInfoButton()
{
  if (mInformation && mFoundTable) XtSetSensitive(mInformation, mFoundTable->CountSelected() == 1 ? True : False);
}

void CSearchMany::SetSelectedCaption(const VRX_String &text) { CUtils::SetLabelString(mSelectedCaption, text); }
