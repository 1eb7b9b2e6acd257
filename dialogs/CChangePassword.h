/* CChangePassword: the modal change-password dialog over
** VRX_ChangePasswdDlog, and CPasswordVerify, which asks for the new
** password once more.
**
**   form "CChangePassword", title "Change Password"
**     s_old    "Old Password:" or "No password currently required."
**     pwd_old  (CPasswordField, 15 characters; hidden without a password)
**     s_new "New Password:"   pwd_new (CPasswordField, 15 characters)
**     btn_ok (default) btn_cancel btn_help
**   form "CPasswordVerify", title "Verify change in password"
**     s_verify_password "Please re-enter password to verify change"
**     password (CPasswordField, 40 columns, 15 characters)
**     btn_ok (default) btn_cancel
*/
#ifndef CCHANGEPASSWORD_H
#define CCHANGEPASSWORD_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_ChangePasswdDlog.h"

class CPasswordField;

class CChangePassword : public BxUIComponent, public CDialog, public VRX_ChangePasswdDlog {
public:
  /* 1 when the password was changed (OK), else 0. */
  static int Display(Widget parent, int mode);

  CChangePassword(const char *name, Widget parent, int mode);
  ~CChangePassword() override;

  const char *className() override { return "CChangePassword"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DisplayOldPasswdLabel(int mode);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void HandleError(EError error) override;
  void GetOldPassword(VRX_String &password) override;
  void GetNewPassword(VRX_String &password) override;
  void SetEditFocus(EField field) override;
  int GetReEnterPassword(VRX_String &password) override;
  void AfterManageInitialise() override;

protected:
  CPasswordField *mNew;     // owned
  CPasswordField *mOld;     // owned
  Widget mForm, mOldLabel, mNewLabel, mOK, mCancel, mHelp;
  VRX_String mVerified;     // the text typed into the verify dialog; wiped after use
};

class CPasswordVerify : public BxUIComponent, public CDialog {
public:
  /* 1 with OK, the typed text in password; else 0. */
  static int Display(Widget parent, VRX_String &password);

  CPasswordVerify(const char *name, Widget parent);
  ~CPasswordVerify() override;

  const char *className() override { return "CPasswordVerify"; }
  virtual void create(Widget parent);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void AfterManageInitialise() override;

protected:
  CPasswordField *mPassword;   // owned
  Widget mForm, mLabel, mOK, mCancel;
};

#endif
