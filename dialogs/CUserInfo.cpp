// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CUserInfo.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CScrolledText.h"
#include "CTextField.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "SearchWidgets.h"

namespace {

const unsigned short kHelpTopic = 10236;   // "HIDD_USERINFO"
const int kLabelWidth = 100;

struct FieldRow {
  const char *rowName, *labelName, *label, *fieldName;
  int columns;
};
// The widths are the record's (VRX_UserInfoDialog::kWidths).
const FieldRow kNames[3] = {
    {"rowColumn6", "s_lastName", "Last Name", "edit_lastName", 40},
    {"rowColumn7", "s_firstName", "First Name", "edit_firstName", 16},
    {"rowColumn8", "s_initials", "Initials", "edit_initials", 5},
};
const FieldRow kNumbers[4] = {
    {"rowColumn1", "s_employeeNum", "Employee No.", "edit_employeeNum", 10},
    {"rowColumn2", "s_phone", "Phone Number", "edit_phone", 20},
    {"rowColumn3", "s_extension", "Extension", "edit_extension", 5},
    {"rowColumn4", "s_fax", "Fax Number", "edit_fax", 20},
};

}  // namespace

void CUserInfo::Display(Widget parent, const OVIAPI_Item &item)
{
  std::unique_ptr<CUserInfo> dialog(new CUserInfo("CUserInfo", parent, item));
  dialog->Show(dialog.get());
}

CUserInfo::CUserInfo(const char *name, Widget parent, const OVIAPI_Item &item)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_UserInfoDialog(*VRX_Database::sDB, item), mFields{},
      mAddress(nullptr), mForm(nullptr), mOK(nullptr), mCancel(nullptr), mHelp(nullptr)
{
  create(mShell);
  InitDialog(item);
}

CUserInfo::~CUserInfo()
{
  for (CTextField *f : mFields) delete f;
  delete mAddress;
}

void CUserInfo::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 600, 500);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("User Information");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(mShell, title);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 10, SearchWidgets::Forward<CUserInfo, &CUserInfo::DoOK>,
                               this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 10,
                                   SearchWidgets::Forward<CUserInfo, &CUserInfo::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 10,
                                 SearchWidgets::Forward<CUserInfo, &CUserInfo::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, SearchWidgets::Forward<CUserInfo, &CUserInfo::DoContextHelp>, this);

  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                         XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 8,
                                         XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 8, nullptr);
  Widget names = SearchWidgets::Column(frame, "rowColumn5", XmVERTICAL);
  for (int i = 0; i < 3; i++)
    SearchWidgets::LabelledField(names, kNames[i].rowName, kNames[i].labelName, kNames[i].label, kLabelWidth,
                                 mFields[i], kNames[i].fieldName, kWidths[i], kNames[i].columns);
  Widget numbers = SearchWidgets::Column(mForm, "rowColumn", XmVERTICAL);
  XtVaSetValues(numbers, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, frame, XmNtopOffset, 6, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 8, nullptr);
  for (int i = 0; i < 4; i++)
    SearchWidgets::LabelledField(numbers, kNumbers[i].rowName, kNumbers[i].labelName, kNumbers[i].label,
                                 kLabelWidth, mFields[3 + i], kNumbers[i].fieldName, kWidths[3 + i],
                                 kNumbers[i].columns);
  // The job title takes the record's 32 characters.
  Widget job = SearchWidgets::LabelledField(mForm, "rowColumn9", "s_jobTitle", "Job Title", kLabelWidth, mFields[7],
                                            "edit_jobTitle", kWidths[7], 60);
  XtVaSetValues(job, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, numbers, XmNtopOffset, 4, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 8, nullptr);
  Widget addressLabel = SearchWidgets::Label(mForm, "s_address", "Office Mailing Address");
  XtVaSetValues(addressLabel, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, job, XmNtopOffset, 6,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  mAddress = new CScrolledText("edit_address");
  mAddress->create(mForm);
  set_cscrolledtext_height(mAddress, 80);
  set_text_rows(mAddress, 4);
  XtVaSetValues(mAddress->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, addressLabel,
                XmNtopOffset, 2, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 8, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 8, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK,
                XmNbottomOffset, 10, nullptr);
  XtVaSetValues(mAddress->GetTextWidget(), XmNmaxLength, (int)kWidths[8], nullptr);
  mAddress->manage();

  // Editable only for the signed-in user's own record.
  if (!mEditable) XtUnmanageChild(mCancel);
  for (CTextField *f : mFields) f->SetModifiable(mEditable);
  mAddress->SetModifiable(mEditable);
}

void CUserInfo::SetData()
{
  VRX_String *texts[8] = {&mLastName, &mFirstName, &mInitials, &mEmployeeNo, &mPhone, &mExtension, &mFax, &mJobTitle};
  for (int i = 0; i < 8; i++)
    if (mFields[i]) mFields[i]->SetString(*texts[i]);
  if (mAddress) mAddress->SetString(mOfficeAddress);
}

void CUserInfo::GetData()
{
  VRX_String *texts[8] = {&mLastName, &mFirstName, &mInitials, &mEmployeeNo, &mPhone, &mExtension, &mFax, &mJobTitle};
  for (int i = 0; i < 8; i++)
    if (mFields[i]) mFields[i]->GetString(*texts[i]);
  if (mAddress) mAddress->GetString(mOfficeAddress);
}

void CUserInfo::DoOK(Widget, XtPointer, XtPointer)
{
  if (OnOK()) SetResult(kDialogOK);
}

void CUserInfo::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CUserInfo::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mForm, kHelpTopic); }
void CUserInfo::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
