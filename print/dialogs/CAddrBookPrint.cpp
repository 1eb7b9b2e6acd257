// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAddrBookPrint.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include <memory>
#include <new>

#include "CComboBoxes.h"
#include "CRemoteUtils.h"
#include "VRX_PagesToPrint.h"

namespace {

Widget NewToggle(Widget box, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, box, XmNlabelString, s, nullptr);
  XmStringFree(s);
  return w;
}

Widget NewRadioBox(Widget form, const char *name)
{
  Arg args[5];
  XtSetArg(args[0], XmNorientation, XmVERTICAL);
  XtSetArg(args[1], XmNradioAlwaysOne, True);
  XtSetArg(args[2], XmNspacing, 0);
  XtSetArg(args[3], XmNmarginHeight, 0);
  XtSetArg(args[4], XmNmarginWidth, 0);
  return XmCreateRadioBox(form, const_cast<char *>(name), args, 5);
}

}  // namespace

void CAddrBookPrint::Display(Widget parent, VRX_PagesToPrint *pages)
{
  std::unique_ptr<CAddrBookPrint> dialog(new (std::nothrow) CAddrBookPrint("CAddrBookPrint", parent, pages));
  if (!dialog)
    throw 1000;
  dialog->OnInitDialog();
  dialog->Show(dialog.get());
}

void CAddrBookPrint::Display(Widget parent, VRX_PagesToPrint *pages, VRX_String fileName)
{
  std::unique_ptr<CAddrBookPrint> dialog(new (std::nothrow) CAddrBookPrint("CAddrBookPrint", parent, pages));
  if (!dialog)
    throw 1000;
  dialog->OnInitDialog();
  dialog->SetFileName(fileName);
  dialog->Show(dialog.get());
}

CAddrBookPrint::CAddrBookPrint(const char *name, Widget parent, VRX_PagesToPrint *pages)
    : CDefaultPrint(name, parent, pages, 0), VRX_AddrBookPrintDialog(this), mColumns(nullptr), mFrame(nullptr),
      mFrameForm(nullptr), mRadioFields(nullptr), mRadioEntries(nullptr), mAllFields(nullptr),
      mColumnFields(nullptr), mAllEntries(nullptr), mMarkedEntries(nullptr)
{
  create(mShell);
}

CAddrBookPrint::~CAddrBookPrint()
{
  mColumnsMenu = nullptr;
  delete mColumns;
}

void CAddrBookPrint::create(Widget parent)
{
  CDefaultPrint::create(parent);
  set_cdefaultprint_height(330);
  if (mPagesToPrint && mPagesToPrint->mPageKind == 22717) {
    XtVaSetValues(mRadioFields, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                  XmATTACH_NONE, nullptr);
    XtUnmanageChild(mRadioEntries);
  }
  mColumns->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(3));
}

void CAddrBookPrint::create_CDefaultPrint_receptor(Widget area)
{
  mFrame = XtVaCreateManagedWidget("cAddrBookPrint_frame", xmFrameWidgetClass, area, XmNleftAttachment,
                                   XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM,
                                   XmNrightOffset, 10, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget,
                                   mFramePrinter, XmNtopOffset, 6, nullptr);
  XmString title = XmStringCreateLocalized(const_cast<char *>("Print"));
  XtVaCreateManagedWidget("cAddrBookPrint_lblPrint", xmLabelWidgetClass, mFrame, XmNlabelString, title,
                          XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  XmStringFree(title);
  mFrameForm = XtVaCreateManagedWidget("cAddrBookPrint_form", xmFormWidgetClass, mFrame, XmNmarginWidth, 2,
                                       XmNmarginHeight, 0, nullptr);
  mColumns = new CU32ComboBox("combo_columns");
  mColumns->create(mFrameForm);
  XtVaSetValues(mColumns->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment,
                XmATTACH_FORM, XmNtopOffset, 0, nullptr);
  mColumns->set_text_columns(reinterpret_cast<void *>(12));
  mColumns->manage();

  mRadioEntries = NewRadioBox(mFrameForm, "cAddrBookPrint_radioEntries");
  mAllEntries = NewToggle(mRadioEntries, "cAddrBookPrint_btn_allEntries", "All Entries");
  mMarkedEntries = NewToggle(mRadioEntries, "cAddrBookPrint_btn_markedEntries", "Marked Entries");
  // the columns above, the entries choice below at the left, the fields choice at the right
  XtVaSetValues(mRadioEntries, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment,
                XmATTACH_WIDGET, XmNtopWidget, mColumns->baseWidget(), XmNtopOffset, 0, nullptr);
  XtManageChild(mRadioEntries);

  mRadioFields = NewRadioBox(mFrameForm, "cAddrBookPrint_radioFields");
  mAllFields = NewToggle(mRadioFields, "cAddrBookPrint_btn_allFields", "All Fields");
  mColumnFields = NewToggle(mRadioFields, "cAddrBookPrint_btn_columnFields", "Column Fields");
  XtVaSetValues(mRadioFields, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNtopAttachment,
                XmATTACH_WIDGET, XmNtopWidget, mColumns->baseWidget(), XmNtopOffset, 0, nullptr);
  XtManageChild(mRadioFields);
}

void CAddrBookPrint::OnInitDialog()
{
  InitializeDialog();
  VRX_AddrBookPrintDialog::OnInitDialog();
}

// The logic's flags, not the layout's fields of the same names.
void CAddrBookPrint::SetData()
{
  const bool marked = VRX_AddrBookPrintDialog::mMarkedOnly != 0;
  const bool columnFields = VRX_AddrBookPrintDialog::mColumnFieldsOnly != 0;
  XmToggleButtonSetState(mMarkedEntries, marked ? True : False, False);
  XmToggleButtonSetState(mAllEntries, marked ? False : True, False);
  XmToggleButtonSetState(mColumnFields, columnFields ? True : False, False);
  XmToggleButtonSetState(mAllFields, columnFields ? False : True, False);
}

int CAddrBookPrint::GetData()
{
  VRX_AddrBookPrintDialog::mMarkedOnly = XmToggleButtonGetState(mAllEntries) ? 0 : 1;
  VRX_AddrBookPrintDialog::mColumnFieldsOnly = XmToggleButtonGetState(mAllFields) ? 0 : 1;
  return 1;
}

VRX_TPopupMenu<unsigned long> *CAddrBookPrint::GetColumnsPopup() { return mColumns; }

void CAddrBookPrint::doOK(Widget w, XtPointer client, XtPointer call)
{
  if (ReadDialogData())
    CDefaultPrint::doOK(w, client, call);
}

void CAddrBookPrint::DoPreview(Widget w, XtPointer client, XtPointer call)
{
  if (ReadDialogData())
    CDefaultPrint::DoPreview(w, client, call);
}

void CAddrBookPrint::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10270); }
