// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CChangePassword.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <stdio.h>

#include <memory>
#include <string>

#include "CAlert.h"
#include "CHelpUtils.h"
#include "CPasswordField.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "VRX_WipeText.h"
#include "apiitem.h"

namespace {
const unsigned short kBlankTitle = 1131;
const unsigned short kChangeHelp = 10013;   // "HIDD_CHANGE_PASSWORD"
const unsigned short kVerifyHelp = 10175;   // "HIDD_VERIFY_CHG_PASSWORD"
const unsigned short kNoPasswordText = 4130, kOldPasswordText = 4131;
const unsigned long kReported = 0x19A04;
const unsigned short kErrorTexts[] = {3571, 4810, 3570, 4670};
const int kMaxPassword = OVI_PSW_MAX_LENGTH;   // the longest the server takes
const char kChanged[] = "Your password has been changed.";
const char kRemoved[] = "Your password has been removed: no password is required to sign in.";

Widget NewLabel(Widget form, const char *name, const VRX_String &text, int top)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text.GetText()));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_END, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top,
                                     XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                                     XmATTACH_POSITION, XmNrightPosition, 38, nullptr);
  XmStringFree(s);
  return w;
}

void SetLabel(Widget label, const VRX_String &text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text.GetText()));
  XtVaSetValues(label, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

/* A password field right of the label's column, at top. */
CPasswordField *NewPasswordField(Widget form, const char *name, int columns, int top, int left)
{
  CPasswordField *field = new CPasswordField(name);
  field->create(form);
  field->set_cpasswordfield_columns(reinterpret_cast<void *>(static_cast<long>(columns)));
  XtVaSetValues(field->GetTextWidget(), XmNmaxLength, kMaxPassword, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset,
                top, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, left, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  field->manage();
  return field;
}

void Focus(CPasswordField *field)
{
  if (field != nullptr && XtIsManaged(field->GetTextWidget()))
    XmProcessTraversal(field->GetTextWidget(), XmTRAVERSE_CURRENT);
}
}  // namespace

// ---- CChangePassword ----

int CChangePassword::Display(Widget parent, int mode)
{
  std::unique_ptr<CChangePassword> dialog(new CChangePassword("CChangePassword", parent, mode));
  return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
}

CChangePassword::CChangePassword(const char *name, Widget parent, int mode)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_ChangePasswdDlog(*VRX_Database::sDB), mNew(nullptr),
      mOld(nullptr), mForm(nullptr), mOldLabel(nullptr), mNewLabel(nullptr), mOK(nullptr), mCancel(nullptr),
      mHelp(nullptr)
{
  create(mShell);
  DisplayOldPasswdLabel(mode);
}

CChangePassword::~CChangePassword()
{
  VRX_WipeText(mVerified);
  delete mNew;
  delete mOld;
}

void CChangePassword::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 420, 140);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Change Password");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mOldLabel = NewLabel(mForm, "s_old", VRX_String().Load(kOldPasswordText), 18);
  mOld = NewPasswordField(mForm, "pwd_old", 35, 12, 40);
  mNewLabel = NewLabel(mForm, "s_new", "New Password:", 58);
  mNew = NewPasswordField(mForm, "pwd_new", 35, 52, 40);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 4, 30, 10,
                               DialogParts::Forward<CChangePassword, &CChangePassword::DoOk>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 37, 63, 10,
                                   DialogParts::Forward<CChangePassword, &CChangePassword::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 96, 10,
                                 DialogParts::Forward<CChangePassword, &CChangePassword::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CChangePassword, &CChangePassword::DoContextHelp>,
                this);
}

void CChangePassword::DisplayOldPasswdLabel(int mode)
{
  OVIAPI_xItemId item = {0, 0};
  int required = 1;   // when the query fails, the old password is asked for
  try {
    NeedPassWord(VRX_ChangePasswdDlog::mDatabase, item, required);
  } catch (int thrown) {
    if (!VRX_Except::IsServiceException(thrown)) throw;
    required = 1;
    item = VRX_ChangePasswdDlog::mDatabase.GetCurrentItemIdx();
    if (VRX_Except::GetServiceError(thrown) != kReported)
      VRX_Except::UnexpectedServiceError(VRX_Except::sLastServiceModule, VRX_Except::sLastServiceLabel,
                                         VRX_Except::GetServiceError(thrown));
  }
  if (!required) {
    SetLabel(mOldLabel, VRX_String().Load(kNoPasswordText));
    XtUnmanageChild(mOld->GetTextWidget());
  } else {
    SetLabel(mOldLabel, VRX_String().Load(kOldPasswordText));
  }
  SetInput(item, required, mode);
}

void CChangePassword::AfterManageInitialise()
{
  CPasswordField *first = XtIsManaged(mOld->GetTextWidget()) ? mOld : mNew;
  XtVaSetValues(mForm, XmNinitialFocus, first->GetTextWidget(), nullptr);
  Focus(first);
}

void CChangePassword::DoOk(Widget, XtPointer, XtPointer)
{
  VRX_WipeText(mVerified);
  if (!CPasswordVerify::Display(mForm, mVerified)) return;
  OnOK();
  VRX_WipeText(mVerified);
  if (VRX_ChangePasswdDlog::GetResult() == 0) {
    mNew->ClearPasswordField();
    return;
  }
  VRX_String done(VRX_ChangePasswdDlog::IsPasswordRequired() ? kChanged : kRemoved);
  CAlert::DisplayInformation(mForm, done, kBlankTitle);
  SetResult(kDialogOK);
}

void CChangePassword::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CChangePassword::DoHelp(Widget, XtPointer, XtPointer) { CHelpUtils::ShowHelp(kChangeHelp); }
void CChangePassword::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void CChangePassword::HandleError(EError error)
{
  const unsigned index = static_cast<unsigned>(error);
  if (index >= sizeof kErrorTexts / sizeof kErrorTexts[0]) return;
  VRX_String message;
  message.Load(kErrorTexts[index]);
  if (error == eNewRefused) {
    // what the server asks of a new password
    char rule[96];
    snprintf(rule, sizeof rule, ".\nA new password has %u to %u characters.", OVI_PSW_MIN_LENGTH, OVI_PSW_MAX_LENGTH);
    message = (std::string(message.GetText()) + rule).c_str();
  }
  CAlert::DisplayError(mForm, message, kBlankTitle, 0);
  if (error == eVerifyDiffers || error == eSameAsOld) mNew->ClearPasswordField();
  if (error == eOldIncorrect) mOld->ClearPasswordField();
}

void CChangePassword::GetOldPassword(VRX_String &password)
{
  password = "";
  if (XtIsManaged(mOld->GetTextWidget())) mOld->GetDescriptor(password);
}

void CChangePassword::GetNewPassword(VRX_String &password) { mNew->GetDescriptor(password); }

void CChangePassword::SetEditFocus(EField field) { Focus(field == eOldPassword ? mOld : mNew); }

int CChangePassword::GetReEnterPassword(VRX_String &password)
{
  password = mVerified;
  return 1;
}

// ---- CPasswordVerify ----

int CPasswordVerify::Display(Widget parent, VRX_String &password)
{
  std::unique_ptr<CPasswordVerify> dialog(new CPasswordVerify("CPasswordVerify", parent));
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  dialog->mPassword->GetDescriptor(password);
  return 1;
}

CPasswordVerify::CPasswordVerify(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 0), mPassword(nullptr), mForm(nullptr), mLabel(nullptr),
      mOK(nullptr), mCancel(nullptr)
{
  create(mShell);
}

CPasswordVerify::~CPasswordVerify() { delete mPassword; }

void CPasswordVerify::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 400, 120);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Verify change in password");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Please re-enter password to verify change"));
  mLabel = XtVaCreateManagedWidget("s_verify_password", xmLabelWidgetClass, mForm, XmNlabelString, s,
                                   XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                                   XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  XmStringFree(s);
  mPassword = NewPasswordField(mForm, "password", 40, 36, 0);
  XtVaSetValues(mPassword->GetTextWidget(), XmNleftOffset, 10, nullptr);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 15, 42, 10,
                               DialogParts::Forward<CPasswordVerify, &CPasswordVerify::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 58, 85, 10,
                                   DialogParts::Forward<CPasswordVerify, &CPasswordVerify::DoCancel>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, XmNinitialFocus,
                mPassword->GetTextWidget(), nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CPasswordVerify, &CPasswordVerify::DoContextHelp>,
                this);
}

void CPasswordVerify::AfterManageInitialise() { Focus(mPassword); }
void CPasswordVerify::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CPasswordVerify::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CPasswordVerify::DoContextHelp(Widget, XtPointer, XtPointer) { CHelpUtils::ShowHelp(kVerifyHelp); }
