// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSearchOne.h"

#include <Xm/Form.h>
#include <Xm/Text.h>

#include <memory>

#include "SearchWidgets.h"

int CSearchOne::Display(Widget parent, OVIAPI_xItemId &chosen, int signInMode, int scopeFlag, unsigned short kinds)
{
  std::unique_ptr<CSearchOne> dialog(
      new CSearchOne("CSearchOne", parent, kChooseOne, 0, kinds, signInMode, scopeFlag));
  if (dialog->Run() != kDialogOK) return 0;
  dialog->GetOutput(chosen);
  return 1;
}

int CSearchOne::Display(Widget parent, int signInMode, int scopeFlag, unsigned short kinds)
{
  std::unique_ptr<CSearchOne> dialog(new CSearchOne("CSearchOne", parent, kBrowse, 1, kinds, signInMode, scopeFlag));
  return dialog->Run();
}

CSearchOne::CSearchOne(const char *name, Widget parent, unsigned long helpContext, int browseOnly,
                       unsigned short kinds, int signInMode, int scopeFlag)
    : CSearchBase(name, parent, 1, browseOnly, kinds, signInMode, scopeFlag), mSelected(nullptr)
{
  create(mShell);
  SetInput(helpContext, kinds, signInMode, scopeFlag);
}

CSearchOne::~CSearchOne() {}

void CSearchOne::create_CSearchBase_receptor()
{
  mSelected = XtVaCreateManagedWidget(
      "cSearchOne_data_selected", xmTextWidgetClass, mForm, XmNeditable, False, XmNcursorPositionVisible, False,
      XmNtraversalOn, False, XmNshadowThickness, 0, XmNvalue, "Selected:", XmNwidth, 591, XmNleftAttachment,
      XmATTACH_FORM, XmNleftOffset, 6, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6, XmNbottomAttachment,
      XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 8, nullptr);
  XtVaSetValues(mFoundTable->baseWidget(), XmNwidth, 590, XmNheight, 100, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, mFoundCaption, XmNtopOffset, 2, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 6,
                XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6, XmNbottomAttachment, XmATTACH_WIDGET,
                XmNbottomWidget, mSelected, XmNbottomOffset, 4, nullptr);
  if (!mBrowseOnly) XtSetSensitive(mOK, False);
  // Before sign-in there is nothing to print on.
  if (mDB.GetState() < 3) {
    XtUnmanageChild(mPrint);
    XtSetSensitive(mOK, False);
  }
}

void CSearchOne::ListenToMessage(mID message, void *param)
{
  if (mFoundTable && param == static_cast<void *>(mFoundTable) && message == 25) {
    SearchWidgets::Activate(mBrowseOnly ? mInformation : mOK);
    return;
  }
  CSearchBase::ListenToMessage(message, param);
}

void CSearchOne::UpdatePrintButton()
{
  if (mDB.GetState() < 3 || mFoundTable == nullptr) return;
  XtSetSensitive(mPrint, sPrintHook && mFoundTable->CountItems() > 0 ? True : False);
}

void CSearchOne::SetSelectedCaption(const VRX_String &text)
{
  if (mSelected == nullptr) return;
  XmTextSetString(mSelected, const_cast<char *>(text.GetText()));
  XmTextSetInsertionPosition(mSelected, 0);
}

void CSearchOne::UpdateInfoButton()
{
  if (mInformation == nullptr) return;
  const Boolean row = GetTableWithFocus() != nullptr;
  XtSetSensitive(mInformation, row);
  XtSetSensitive(mOK, mBrowseOnly ? True : row);
}
