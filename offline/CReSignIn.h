/* CReSignIn: the re-sign-in dialog in the running program.
**
**   dialog shell, form "CReSignIn" (title: the signed-in user's caption)
**     s_serverDescriptor "Server:"     cap_server (the identity, read only)
**     s_password "Password:"           edit_password (20 columns, hidden)
**     btn_ok  btn_cancel  btn_help */
#ifndef CRESIGNIN_H
#define CRESIGNIN_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_ReSignInDialog.h"

class CPasswordField;

class CReSignIn : public BxUIComponent, public CDialog, public VRX_ReSignInDialog {
public:
  CReSignIn(const char *name, Widget parent);
  ~CReSignIn() override;

  /* 1 when the user is signed in again (or nothing had to be done). */
  static int Display(Widget parent, int offline, int addressBook);

  const char *className() override { return "CReSignIn"; }
  virtual void create(Widget parent);

  int DisplayLSTConfigDialog(lsConfig *config) override;
  void ConfirmDialog() override { SetResult(kDialogOK); }
  void CancelDialog() override { SetResult(kDialogCancel); }
  void SetPassword(const VRX_String &password) override;
  VRX_String GetPassword() override;
  void HandleError(EError error) override;
  int DoDownload(const VRX_DownloadFlags &flags) override;
  void SetServerCaption(const VRX_String &text) override;
  VRX_String GetServerCaption() override { return mCaption; }
  void FocusPassword() override;
  void ConnectStore() override;
  int CheckCanGoOffline() override;
  void ShowServiceError(const char *module, long label, unsigned long code) override;
  void ShowConnectError(unsigned long code) override;
  int AskReconcileOrDownload() override;
  int WarnDownloadFirst() override;
  int StoreQueueWaiting() override;
  ERRCODE StoreIntegrity() override;
  void ShowError(U16 textId) override;
  void AfterManageInitialise() override { FocusPassword(); }

private:
  void DoOK(Widget, XtPointer, XtPointer);
  void DoCancel(Widget, XtPointer, XtPointer) { CancelDialog(); }
  void DoHelp(Widget, XtPointer, XtPointer);

  Widget mForm = nullptr, mServerLabel = nullptr, mServer = nullptr, mPasswordLabel = nullptr, mOK = nullptr,
         mCancel = nullptr, mHelp = nullptr;
  CPasswordField *mPassword = nullptr;
  VRX_String mCaption;
};

#endif
