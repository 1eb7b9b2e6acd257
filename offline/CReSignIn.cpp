// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include "CReSignIn.h"

#include <memory>

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include "CAlert.h"
#include "CApplication.h"
#include "CDatabase.h"
#include "CLocalConfig.h"
#include "CMotifDownload.h"
#include "COffline.h"
#include "CPasswordField.h"
#include "CSignIn.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_LSTFiles.h"
#include "VRX_OfflinePrefs.h"

namespace {
enum { kBlankTitle = 1131, kOwnerMessage = 22392, kReconcileQuestion = 22799, kDownloadFirst = 22802 };
const unsigned short kErrorTexts[] = {3012, 3013, 3020, 2736, 3021, 3018, 22833, 22834, 1182, kOwnerMessage};

Widget NewLabel(Widget parent, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_END, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNwidth,
                                     90, nullptr);
  XmStringFree(s);
  return w;
}

bool StandAlone(const OVIAPI_xItemId &id) { return id.ItemId == 256 && id.NodeId == 1; }
}  // namespace

CReSignIn::CReSignIn(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 0), VRX_ReSignInDialog(*VRX_Database::sDB)
{
  create(mShell);
}

CReSignIn::~CReSignIn() { delete mPassword; }

void CReSignIn::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 420, 130);
  _w = mForm;
  installDestroyHandler();
  VRX_String title;
  VRX_ReSignInDialog::mDatabase.GetUserCaption(title);
  if (title.GetSize()) {
    DialogParts::SetTitle(mForm, title);
    CUtils::SetWindowTitle(parent, title);
  }
  mServerLabel = NewLabel(mForm, "s_serverDescriptor", "Server:");
  XtVaSetValues(mServerLabel, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 14, nullptr);
  mServer = XtVaCreateManagedWidget("cap_server", xmLabelWidgetClass, mForm, XmNalignment, XmALIGNMENT_BEGINNING,
                                    XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, mServerLabel,
                                    XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mServerLabel, XmNleftOffset,
                                    8, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mPassword = new CPasswordField("edit_password");
  mPassword->create(mForm);
  mPassword->set_cpasswordfield_columns(reinterpret_cast<void *>(20));
  mPassword->manage();
  XtVaSetValues(mPassword->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mServerLabel,
                XmNtopOffset, 12, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 108, nullptr);
  mPasswordLabel = NewLabel(mForm, "s_password", "Password:");
  XtVaSetValues(mPasswordLabel, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, mPassword->baseWidget(),
                XmNbottomAttachment, XmATTACH_OPPOSITE_WIDGET, XmNbottomWidget, mPassword->baseWidget(), nullptr);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 6, 30, 10, DialogParts::Forward<CReSignIn, &CReSignIn::DoOK>,
                               this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 38, 62, 10,
                                   DialogParts::Forward<CReSignIn, &CReSignIn::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 94, 10,
                                 DialogParts::Forward<CReSignIn, &CReSignIn::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
}

int CReSignIn::Display(Widget parent, int offline, int addressBook)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  const bool standAlone = StandAlone(db->GetCurrentItemId());
  VRX_String saved;
  db->GetReSignInServerID(saved);
  std::unique_ptr<CReSignIn> dialog(new CReSignIn("CReSignIn", parent));
  if (!addressBook && ((saved.GetSize() == 0 && !offline) || standAlone)) {
    int changed = 0;
    if (CSignIn::Display(parent, changed) != 1) return 0;
    XSync(XtDisplay(dialog->mShell), True);
    if (standAlone && !StandAlone(db->GetCurrentItemId())) changed = 1;
    dialog.reset();
    if (changed) {
      std::unique_ptr<CReSignIn> again(new CReSignIn("CReSignIn", parent));
      return again->ConnectFromStandAlone();
    }
    return Display(parent, 1, 1);
  }
  CDatabase *program = dynamic_cast<CDatabase *>(db);
  if (!standAlone && program && program->DoesDataFileExist()) {
    OVIAPI_xItemId owner = {0, 0};
    VRX_String name, host;
    COffline::GetLSTOwner(*db, owner, name, host);
    if (StandAlone(owner)) return dialog->ConnectFromStandAlone();
  }
  if (dialog->InitDialog(offline, addressBook) == 0) return 1;
  return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
}

void CReSignIn::DoOK(Widget, XtPointer, XtPointer)
{
  try {
    OnOK();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CReSignIn", thrown);
    CancelDialog();
  }
}

void CReSignIn::DoHelp(Widget, XtPointer, XtPointer)
{
  CAlert::DisplayInformation(mShell, 10268, kBlankTitle);
}

void CReSignIn::SetServerCaption(const VRX_String &text)
{
  mCaption = text;
  XmString s = XmStringCreateLocalized(const_cast<char *>(text.GetText() ? text.GetText() : ""));
  XtVaSetValues(mServer, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

void CReSignIn::SetPassword(const VRX_String &password)
{
  if (password.GetSize() == 0) {
    mPassword->ClearPasswordField();
  } else {
    mPassword->SetPassword(password);
  }
}

VRX_String CReSignIn::GetPassword()
{
  VRX_String out;
  mPassword->GetDescriptor(out);
  return out;
}

void CReSignIn::FocusPassword()
{
  if (mPassword && mPassword->GetTextWidget()) XmProcessTraversal(mPassword->GetTextWidget(), XmTRAVERSE_CURRENT);
}

void CReSignIn::HandleError(EError error)
{
  const unsigned idx = (unsigned)error;
  if (idx >= sizeof kErrorTexts / sizeof kErrorTexts[0]) return;
  if (error == eNoPasswordRequired) {
    CAlert::DisplayInformation(mShell, kErrorTexts[idx], kBlankTitle);
    return;
  }
  if (error == eNotOwner) {
    OVIAPI_xItemId owner = {0, 0};
    VRX_String name, host, message;
    COffline::GetLSTOwner(VRX_ReSignInDialog::mDatabase, owner, name, host);
    message.Format(kOwnerMessage, name.GetText(), host.GetText());
    CAlert::DisplayError(mShell, message, kBlankTitle, 0);
    return;
  }
  CAlert::DisplayError(mShell, kErrorTexts[idx], kBlankTitle, 0);
}

int CReSignIn::DoDownload(const VRX_DownloadFlags &flags) { return CMotifDownload::Display(mShell, flags); }

int CReSignIn::DisplayLSTConfigDialog(lsConfig *config)
{
  CDatabase *db = dynamic_cast<CDatabase *>(&(VRX_ReSignInDialog::mDatabase));
  if (config == nullptr || db == nullptr) return 0;
  return CLocalConfig::Display(mShell, db, *config, db->ReturnTZFileName(0), db->ReturnParamFileName(0));
}

void CReSignIn::ConnectStore() { COffline::ConnectToLST(VRX_ReSignInDialog::mDatabase); }

int CReSignIn::CheckCanGoOffline()
{
  try {
    return COffline::CheckCanGoOffline(VRX_ReSignInDialog::mDatabase);
  } catch (int) {
    return 0;
  }
}

void CReSignIn::ShowServiceError(const char *module, long label, unsigned long code)
{
  VRX_Except::UnexpectedServiceError(module, (int)label, code);
}

void CReSignIn::ShowConnectError(unsigned long code) { VRX_Error::DisplayConnectError(code); }

int CReSignIn::AskReconcileOrDownload()
{
  VRX_String message, reconcile("Reconcile"), cancel("Cancel"), download("Download only"), title(" ");
  message.Load(kReconcileQuestion);
  const int r = CAlert::DisplayAlert(mShell, &title, &message, &reconcile, &cancel, &download, CAlert::kIconQuestion,
                                     1, 1);
  return r == CAlert::kResultButton1 ? 1 : r == CAlert::kResultButton3 ? 3 : 2;
}

int CReSignIn::WarnDownloadFirst()
{
  CAlert::DisplayWarning(mShell, kDownloadFirst, kBlankTitle);
  return 1;
}

int CReSignIn::StoreQueueWaiting()
{
  try {
    return COffline::OfflineChangesWaiting(VRX_ReSignInDialog::mDatabase);
  } catch (int) {
    return 0;
  }
}

ERRCODE CReSignIn::StoreIntegrity() { return COffline::StoreIntegrity(VRX_ReSignInDialog::mDatabase); }

void CReSignIn::ShowError(U16 textId) { CAlert::DisplayError(mShell, textId, kBlankTitle, 0); }
