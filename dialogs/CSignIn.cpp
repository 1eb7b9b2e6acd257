// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSignIn.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <sys/stat.h>

#include <memory>

#include "CAlert.h"
#include "CHelpUtils.h"
#include "CNameCtrl.h"
#include "CPasswordField.h"
#include "CPlaceholderText.h"
#include "CSearchOneLink.h"
#include "CUtils.h"
#include "DialogLogo.h"
#include "DialogParts.h"
#include "VRX_NameCtrl.h"
#include "VRX_WipeText.h"

namespace {
const unsigned short kBlankTitle = 1131;
const unsigned short kHelpTopic = 10215;   // "HIDD_SIGN_IN"
const unsigned short kOwnerMessage = 22392;

// The message of each EError, in order.
const unsigned short kErrorTexts[] = {3012, 3013, 3020, 2736, 3021, 3018, 22833, 22834, 1182,
                                      kOwnerMessage, kOwnerMessage, 22839};

Widget NewLabel(Widget parent, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_END, nullptr);
  XmStringFree(s);
  return w;
}

/* A button of the right-hand column, 100 x 30, below above (or at the top). */
Widget NewColumnButton(Widget form, const char *name, const char *label, Widget above, XtCallbackProc callback,
                       XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(label));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, form, XmNlabelString, s, XmNwidth, 100,
                                     XmNheight, 30, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  XmStringFree(s);
  if (above)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 6, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  XtAddCallback(w, XmNactivateCallback, callback, client);
  return w;
}

/* A label left of its control, the row below the previous one. */
void PlaceRow(Widget label, Widget control, Widget above)
{
  if (above)
    XtVaSetValues(control, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 8, nullptr);
  else
    XtVaSetValues(control, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4, nullptr);
  XtVaSetValues(control, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 110, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 4, nullptr);
  XtVaSetValues(label, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, control, XmNbottomAttachment,
                XmATTACH_OPPOSITE_WIDGET, XmNbottomWidget, control, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, control, XmNrightOffset, 6, nullptr);
}
}  // namespace

int CSignIn::Display(Widget parent, int &contextChanged)
{
  std::unique_ptr<CSignIn> dialog(new CSignIn("CSignIn", parent));
  Widget shell = dialog->mShell;
  XtRealizeWidget(shell);
  XtWidgetGeometry size;
  size.request_mode = 0;
  XtQueryGeometry(dialog->mForm, nullptr, &size);
  const int width = (size.request_mode & CWWidth) ? size.width : 0;
  const int height = (size.request_mode & CWHeight) ? size.height : 0;
  Screen *screen = XtScreen(shell);
  const int x = (WidthOfScreen(screen) - width) / 2, y = (HeightOfScreen(screen) - height) / 2;
  XtVaSetValues(dialog->mForm, XmNdefaultPosition, False, nullptr);
  XtVaSetValues(shell, XmNx, x > 0 ? x : 0, XmNy, y > 0 ? y : 0, nullptr);
  const int result = dialog->Show(dialog.get()) == kDialogOK ? dialog->mSignedIn : 0;
  if (result == 1) contextChanged = dialog->GetContextChanged();
  return result;
}

CSignIn::CSignIn(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_SignInDialog(*VRX_Database::sDB), mNameCtrl(nullptr),
      mPassword(nullptr), mServerCombo(nullptr), mForm(nullptr), mFields(nullptr), mServerLabel(nullptr),
      mPasswordLabel(nullptr), mUserLabel(nullptr), mHelp(nullptr), mCancel(nullptr), mOK(nullptr),
      mLogo(nullptr), mSignedIn(0), mLogoPixmap(0)
{
  create(mShell);
  InitDialog(mNameCtrl);
  mServerCombo->AddListener(this);
  mNameCtrl->AddListener(this);
  UpdateButtons();
}

CSignIn::~CSignIn()
{
  FreeDialogLogo(mForm, mLogoPixmap);
  delete mNameCtrl;
  delete mPassword;
  delete mServerCombo;
}

void CSignIn::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 500, 220);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Harvelin Calendar Sign-In");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);

  mOK = NewColumnButton(mForm, "btn_ok", "OK", nullptr, DialogParts::Forward<CSignIn, &CSignIn::DoOK>, this);
  XtSetSensitive(mOK, False);
  mCancel =
      NewColumnButton(mForm, "btn_cancel", "Cancel", mOK, DialogParts::Forward<CSignIn, &CSignIn::DoCancel>, this);
  mHelp = NewColumnButton(mForm, "btn_help", "Help", mCancel, DialogParts::Forward<CSignIn, &CSignIn::DoHelp>,
                          this);

  mFields = XtVaCreateWidget("fields", xmFormWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                    XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                    XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mOK, XmNrightOffset, 10,
                                    XmNheight, 135, XmNresizePolicy, XmRESIZE_NONE, nullptr);
  mNameCtrl = new CNameSignIn("edit_name");
  mNameCtrl->create(mFields);
  mNameCtrl->SetColumns(reinterpret_cast<void *>(30));
  mNameCtrl->SetMaxLength(67);
  mNameCtrl->manage();
  mUserLabel = NewLabel(mFields, "s_user", "User Name:");
  PlaceRow(mUserLabel, mNameCtrl->baseWidget(), nullptr);

  // Tab goes down the fields as they stand, user name, password, server:
  // the name's Search button is for the pointer.
  if (Widget buttons = XtNameToWidget(mNameCtrl->baseWidget(), "toolbar"))
    XtVaSetValues(buttons, XmNtraversalOn, False, nullptr);

  mPassword = new CPasswordField("edit_password");
  mPassword->create(mFields);
  mPassword->set_cpasswordfield_columns(reinterpret_cast<void *>(30));
  XtVaSetValues(mPassword->GetTextWidget(), XmNmaxLength, 15, nullptr);
  mPassword->manage();
  mPasswordLabel = NewLabel(mFields, "s_password", "Password:");
  PlaceRow(mPasswordLabel, mPassword->baseWidget(), mNameCtrl->baseWidget());

  mServerCombo = new CU32ComboBox("combo_server");
  mServerCombo->create(mFields);
  mServerCombo->set_tcombobox_useTextField(reinterpret_cast<void *>(1));
  mServerCombo->set_tcombobox_editable(reinterpret_cast<void *>(1));
  mServerCombo->SetModifiable(1);
  mServerCombo->set_text_columns(reinterpret_cast<void *>(30));
  mServerCombo->set_text_maxLength(reinterpret_cast<void *>(64));
  mServerCombo->manage();
  mServerCombo->SetSensitive(0, 1);
  mServerLabel = NewLabel(mFields, "s_serverName", "Server Name:");
  PlaceRow(mServerLabel, mServerCombo->baseWidget(), mPassword->baseWidget());
  XtManageChild(mFields);

  mLogo = XtVaCreateManagedWidget("s_logo", xmLabelWidgetClass, mForm, XmNtopAttachment, XmATTACH_WIDGET,
                                  XmNtopWidget, mFields, XmNtopOffset, 8, XmNbottomAttachment, XmATTACH_FORM,
                                  XmNbottomOffset, 2, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 2,
                                  XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 2, nullptr);
  mLogoPixmap = ShowDialogLogo(mLogo);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CSignIn, &CSignIn::DoContextHelp>, this);
}

void CSignIn::UpdateButtons()
{
  VRX_String name, server;
  GetUserName(name);
  GetServer(server);
  XtSetSensitive(mOK, !VRX_NameCtrl::IsStringEmpty(name) && server.GetSize() > 0);
  mNameCtrl->SetSensitiveSearch(server.GetSize() > 0 && !IsOfflineHost(server) && CSearchOneLink::IsInstalled());
}

void CSignIn::ListenToMessage(mID message, void *param)
{
  if (message == 27 && (param == mNameCtrl || param == mServerCombo)) {
    UpdateButtons();
    return;
  }
  if (message == 33 && param == mNameCtrl) {
    OnSearch();
    VRX_String server;
    GetServer(server);
    SetServer(server);
    return;
  }
  if (message == 36 && param == mNameCtrl) return;
  CDialog::ListenToMessage(message, param);
}

void CSignIn::AfterManageInitialise()
{
  VRX_String name;
  GetUserName(name);
  if (name.GetSize() == 0) return;
  SetEditFocus(ePassword);
  // The remembered name, selected, is replaced by a name typed over it.
  CPlaceholderText::Mark(mNameCtrl->GetTextWidget());
  CPlaceholderText::SelectWhole(mNameCtrl->GetTextWidget());
}

void CSignIn::DoHelp(Widget, XtPointer, XtPointer) { CHelpUtils::ShowHelp(kHelpTopic); }
void CSignIn::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
void CSignIn::DoCancel(Widget, XtPointer, XtPointer) { CancelDialog(); }

void CSignIn::DoOK(Widget, XtPointer, XtPointer)
{
  OnOK();
  if (mResult != 0) return;   // signed in or cancelled: the widgets stay as they are
  VRX_String server;
  GetServer(server);
  SetServer(server);
}

int CSignIn::DisplaySearchDialog(OVIAPI_xItemId &item)
{
  return CSearchOneLink::Display(mForm, item, 1, 1, 3);
}

int CSignIn::DisplayLSTConfigDialog(lsConfig *config)
{
  return config != nullptr && VRX_SignInLocalStore::Get().DisplayConfigDialog(mForm, VRX_SignInDialog::mDatabase, *config);
}

void CSignIn::GetPassword(VRX_String &password) { mPassword->GetDescriptor(password); }

void CSignIn::GetServer(VRX_String &server)
{
  server = "";
  if (mServerCombo) mServerCombo->GetValue(server);
}

void CSignIn::GetHostList(VRX_TArray<VRX_String> &hosts) { mServerCombo->GetMenuContents(hosts); }

int CSignIn::FileExists(const VRX_String &path)
{
  struct stat st;
  return stat(path.GetText(), &st) == 0;
}

void CSignIn::SetPassword(const VRX_String &password)
{
  if (password.GetSize() == 0)
    mPassword->ClearPasswordField();
  else
    mPassword->SetPassword(password);
}

void CSignIn::SetServer(const VRX_String &server)
{
  mServerCombo->SetCurrentSelection(server);
  UpdateButtons();
}

void CSignIn::SetHostList(const VRX_TArray<VRX_String> &hosts)
{
  for (U32 i = 0; i < hosts.GetSize(); i++) mServerCombo->Add(hosts[i], 0ul);
  mServerCombo->SetSensitive(mServerCombo->CountItems() > 0, 1);
  if (mServerCombo->CountItems() > 0) mServerCombo->SetCurrentSelection(static_cast<unsigned short>(0));
}

void CSignIn::AddToHostList(const VRX_String &host)
{
  unsigned short index = 0;
  if (mServerCombo->Find(host, index)) mServerCombo->Delete(index);
  mServerCombo->Insert(0, host, 0ul);
  mServerCombo->SetSensitive(1, 1);
}

void CSignIn::ConfirmDialog()
{
  mSignedIn = 1;
  SetResult(kDialogOK);
}

void CSignIn::CancelDialog() { SetResult(kDialogCancel); }

void CSignIn::SetEditFocus(EField field)
{
  Widget target = field == eUserName ? mNameCtrl->GetTextWidget()
                  : field == ePassword ? mPassword->GetTextWidget()
                                       : mServerCombo->GetTextWidget();
  if (target == nullptr) return;
  // Before the dialog shows, traversal does not hold: the focus comes once
  // it is mapped (an initial focus of the managers would turn the Tab order
  // round to begin at the field).
  FocusWhenShown(target);
  if (field == eUserName) mNameCtrl->FocusOnEditField();
  if (field == ePassword) mPassword->SetSelection(0, 15);
}

void CSignIn::HandleError(EError error)
{
  const unsigned index = static_cast<unsigned>(error);
  if (index >= sizeof kErrorTexts / sizeof kErrorTexts[0]) return;
  VRX_String message;
  if (error == eNotOwner || error == eResourceOffline) {
    VRX_String owner, server;
    VRX_SignInLocalStore::Get().GetOwner(VRX_SignInDialog::mDatabase, owner, server);
    VRX_String format;
    format.Load(kOwnerMessage);
    message.Format(&format, owner.GetText(), server.GetText());
  } else {
    message.Load(kErrorTexts[index]);
  }
  if (error == eNoPasswordRequired)
    CAlert::DisplayInformation(mForm, message, kBlankTitle);
  else
    CAlert::DisplayError(mForm, message, kBlankTitle, 0);
}

int CSignIn::AskUser(unsigned long stringId)
{
  return CAlert::AskQuestion(mForm, static_cast<U16>(stringId), kBlankTitle, CAlert::kYes, 0) == 0;
}
