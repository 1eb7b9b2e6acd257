/* VRX_ReSignInDialog: signing in again without the whole start-up sign-in,
** when the user goes back to the server from off-line work (or onto the
** store): the server identity is shown, the password typed; five wrong
** passwords in one dialog end it. The address-book mode reopens the
** address-book store instead of the calendar connection.
**
** The platform class shows it and implements the pure members. */
#ifndef VRX_RESIGNINDIALOG_H
#define VRX_RESIGNINDIALOG_H

#include "VRX_String.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_Profile;
struct VRX_DownloadFlags;
struct lsConfig;

class VRX_ReSignInDialog {
public:
  enum EError {
    eNoUserName = 0,          // 3012
    eNoServer = 1,            // 3013
    ePasswordRequired = 2,    // 3020
    eNoPasswordRequired = 3,  // 2736, information
    eWrongPassword = 4,       // 3021
    eUnknownUser = 5,         // 3018
    eOnlineAttemptsUsed = 6,  // 22833
    eOfflineAttemptsUsed = 7, // 22834
    eSearchOffline = 8,       // 1182
    eNotOwner = 9             // 22392
  };
  enum { kAttempts = 5 };

  explicit VRX_ReSignInDialog(VRX_Database &database);
  virtual ~VRX_ReSignInDialog();
  VRX_ReSignInDialog(const VRX_ReSignInDialog &) = delete;
  VRX_ReSignInDialog &operator=(const VRX_ReSignInDialog &) = delete;

  /* 0 when the re-sign-in finished without the dialog, 1 when it is to be
  ** shown. */
  int InitDialog(int offline, int addressBook);
  /* OK: signs in with the typed password. */
  void OnOK();
  /* Leaving a store made without a server: 1 when the switch may go on. */
  int ConnectFromStandAlone();
  static void ParseHostNameAndNodeAlias(const VRX_String &text, VRX_String &host, VRX_String &alias);
  U16 AttemptsLeft() const { return mAttempts; }

  virtual int DisplayLSTConfigDialog(lsConfig *config) = 0;
  virtual void UpdateButtons() {}
  virtual void ConfirmDialog() = 0;
  virtual void CancelDialog() = 0;
  virtual void SetPassword(const VRX_String &password) = 0;
  virtual VRX_String GetPassword() = 0;
  virtual void HandleError(EError error) = 0;
  virtual int DoDownload(const VRX_DownloadFlags &flags) = 0;
  // ---- what the platform adds ----
  virtual void SetServerCaption(const VRX_String &text) = 0;
  virtual VRX_String GetServerCaption() = 0;
  virtual void FocusPassword() {}
  /* Opens the local store as the calendar connection (signed in later). */
  virtual void ConnectStore() = 0;
  virtual int CheckCanGoOffline() = 0;
  /* The code of a failure already shown goes no further. */
  virtual void ShowServiceError(const char *module, long label, unsigned long code) = 0;
  virtual void ShowConnectError(unsigned long code) = 0;
  /* The three-button question of a stand-alone store with queued changes:
  ** 1 Reconcile, 2 Cancel, 3 Download only. */
  virtual int AskReconcileOrDownload() = 0;
  /* The warning before the first download; true when acknowledged. */
  virtual int WarnDownloadFirst() = 0;
  virtual int StoreQueueWaiting() = 0;
  virtual ERRCODE StoreIntegrity() = 0;
  virtual void ShowError(U16 textId) = 0;

protected:
  void SignInOnline(const VRX_String &caption);
  void SignInOffline();
  /* 1 signed in; 0 a wrong password (shown, the attempt counted). */
  int AuthenticateUser(const VRX_String &password);
  void SaveSettings();
  /* The password checked (a wrong one counts an attempt; the last one used
  ** ends the dialog with the error), the settings saved, the dialog done. */
  void Finish(const VRX_String &password, EError attemptsUsed);
  /* A failure of a sign-in shown unless reported already (or, with
  ** notOwnerShown, the store's owner mismatch, which was shown); other
  ** throws go on. */
  void ReportFailure(int thrown, bool notOwnerShown);
  int ABPasswordsDontMatch();
  [[noreturn]] void Reported(long label);

  VRX_Database &mDatabase;
  VRX_Profile *mProfile = nullptr;
  U16 mAttempts = kAttempts;
  int mOffline = 0;
  int mAddressBook = 0;
  int mUseSavedPassword = 0;
};

#endif
