/* CSignIn: the modal sign-in dialog of start-up (and of the re-sign-in)
** over VRX_SignInDialog.
**
**   form "CSignIn", title "Harvelin Calendar Sign-In"
**     fields          s_user "User Name:"      edit_name (CNameSignIn, 30 columns, 67 characters)
**                     s_password "Password:"   edit_password (CPasswordField, 30 columns, 15)
**                     s_serverName "Server Name:"  combo_server (editable, 30 columns, 64)
**     btn_ok (insensitive until a name and a server are there), btn_cancel,
**     btn_help in a column at the right; s_logo (icon 214) at the bottom
**
** OK is sensitive exactly while the name is not blank and the server text
** not empty; the name control's Search button while the server text is
** neither empty nor the off-line entry.
*/
#ifndef CSIGNIN_H
#define CSIGNIN_H

#include "BxUIComponent.h"
#include "CComboBoxes.h"
#include "CDialog.h"
#include "VRX_SignInDialog.h"

class CNameSignIn;
class CPasswordField;

class CSignIn : public BxUIComponent, public CDialog, public VRX_SignInDialog {
public:
  /* 1 when the user signed in (contextChanged then set), 0 when cancelled. */
  static int Display(Widget parent, int &contextChanged);

  CSignIn(const char *name, Widget parent);
  ~CSignIn() override;

  const char *className() override { return "CSignIn"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void AfterManageInitialise() override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);

  int DisplaySearchDialog(OVIAPI_xItemId &item) override;
  int DisplayLSTConfigDialog(lsConfig *config) override;
  void GetPassword(VRX_String &password) override;
  void GetServer(VRX_String &server) override;
  void GetHostList(VRX_TArray<VRX_String> &hosts) override;
  virtual int FileExists(const VRX_String &path);
  void SetPassword(const VRX_String &password) override;
  void SetServer(const VRX_String &server) override;
  void SetHostList(const VRX_TArray<VRX_String> &hosts) override;
  void AddToHostList(const VRX_String &host) override;
  void ConfirmDialog() override;
  void CancelDialog() override;
  void SetEditFocus(EField field) override;
  void HandleError(EError error) override;
  int AskUser(unsigned long stringId) override;

  int IsSignedIn() const { return mSignedIn; }

protected:
  /* OK and Search follow the name and the server text. */
  void UpdateButtons();

  CNameSignIn *mNameCtrl;         // owned
  CPasswordField *mPassword;      // owned
  CU32ComboBox *mServerCombo;     // owned
  Widget mForm;
  Widget mFields;
  Widget mServerLabel, mPasswordLabel, mUserLabel;
  Widget mHelp, mCancel, mOK;
  Widget mLogo;
  int mSignedIn;                  // 1 after a successful sign-in
  Pixmap mLogoPixmap;             // 0 when not made; freed here
};

#endif
