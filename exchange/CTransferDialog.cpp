#include "CTransferDialog.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/Separator.h>
#include <Xm/Text.h>

#include <memory>

#include "CAlert.h"
#include "CApplication.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Database.h"

void (*CTransferDialog::sOnBuilt)(CTransferDialog *) = nullptr;

namespace {

const U16 kBlankTitle = 1131;
const U16 kNeedData = 22608;
const U16 kImportHelp = 10139;
const U16 kExportHelp = 10123;

template <void (CTransferDialog::*Handler)()>
void Call(Widget, XtPointer client, XtPointer)
{
  try {
    (static_cast<CTransferDialog *>(client)->*Handler)();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

}  // namespace

int CTransferDialog::Display(Widget parent, VRX_Database *db, VRX_TransferType &type)
{
  if (db == nullptr) return 0;
  std::unique_ptr<CTransferDialog> dialog(
      new CTransferDialog(type.import ? "Import" : "Export", parent, *db, type));
  if (sOnBuilt) sOnBuilt(dialog.get());
  int result = 0;
  if (dialog->Show(dialog.get()) == kDialogOK) {
    result = 1;
    dialog->SaveSettingsToProfile();
    dialog->GetOutput(type);
  }
  return result;
}

CTransferDialog::CTransferDialog(const char *name, Widget parent, VRX_Database &db, VRX_TransferType &type)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_TransferDialog(db)
{
  create(mShell);
  SetTransferMode(type);
}

CTransferDialog::~CTransferDialog() { delete mList; }

void CTransferDialog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 380, 340);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String(name()));
  CUtils::SetWindowTitle(parent, VRX_String(name()));

  mOk = DialogParts::NewButton(mForm, "btn_Ok", "OK", 5, 30, 10, Call<&CTransferDialog::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_Cancel", "Cancel", 37, 63, 10, Call<&CTransferDialog::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 95, 10, Call<&CTransferDialog::DoHelp>, this);
  Widget separator = XtVaCreateManagedWidget("separator", xmSeparatorWidgetClass, mForm, XmNleftAttachment,
                                             XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment,
                                             XmATTACH_WIDGET, XmNbottomWidget, mOk, XmNbottomOffset, 10, nullptr);
  // label, list and description: the list takes the height left
  Widget rows = XtVaCreateManagedWidget("rowColumn", xmFormWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                        XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                        XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNbottomAttachment,
                                        XmATTACH_WIDGET, XmNbottomWidget, separator, XmNbottomOffset, 6, nullptr);
  Widget label = XtVaCreateManagedWidget("s_TransferType", xmLabelWidgetClass, rows, XmNalignment,
                                         XmALIGNMENT_BEGINNING, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment,
                                         XmATTACH_FORM, nullptr);
  CUtils::SetLabelString(label, VRX_String("Transfer Type"));
  mDescription = XtVaCreateManagedWidget("descriptionText", xmTextWidgetClass, rows, XmNeditMode, XmMULTI_LINE_EDIT,
                                         XmNeditable, False, XmNcursorPositionVisible, False, XmNwordWrap, True,
                                         XmNrows, 3, XmNtraversalOn, False, XmNleftAttachment, XmATTACH_FORM,
                                         XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                                         nullptr);
  mList = new TListBox<unsigned long>("exportTypeList");
  mList->create(rows);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, label, XmNtopOffset, 4,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mDescription, XmNbottomOffset, 6, nullptr);
  mList->Initialize();
  mList->SetSelectionPolicy(LB::kBrowse);
  mList->AddListener(this);
  XtVaSetValues(mForm, XmNdefaultButton, mOk, XmNcancelButton, mCancel, nullptr);
}

void CTransferDialog::SetInput(VRX_TransferType &type)
{
  unsigned short row = 0;
  if (mList && mList->FindData(type.kind, row)) mRow = row;
}

void CTransferDialog::HandleError(int)
{
  CAlert::DisplayWarning(mShell, kNeedData, kBlankTitle);
}

void CTransferDialog::ShowDescription()
{
  int calendar = 0;
  U32 description = 0;
  GetOptions(calendar, description);
  VRX_String text;
  if (description) text.Load(static_cast<unsigned short>(description));
  XmTextSetInsertionPosition(mDescription, 0);
  XmTextSetString(mDescription, const_cast<char *>(text.GetText()));
}

int CTransferDialog::Show(BxUIComponent *content)
{
  PrepareShow(content);
  mList->AdjustAfterResize();   // the column over the width the list has now
  mList->SetCurrentSelection(mList->CountItems() > mRow ? mRow : 0);
  ShowDescription();
  return RunModal(content);
}

void CTransferDialog::ListenToMessage(mID message, void *param)
{
  if (message == 21) {
    ShowDescription();
    return;
  }
  if (message == 25) {
    XtCallActionProc(mOk, const_cast<char *>("ArmAndActivate"), nullptr, nullptr, 0);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CTransferDialog::DoHelp() { CRemoteUtils::ShowHelp(mShell, mImportMode ? kImportHelp : kExportHelp); }

void CTransferDialog::DoCancel() { SetResult(kDialogCancel); }

void CTransferDialog::DoOK()
{
  if (OnOK()) SetResult(kDialogOK);
}
