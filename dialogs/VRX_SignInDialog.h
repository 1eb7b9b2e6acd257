/* VRX_SignInDialog: the portable behaviour of the start-up sign-in. It
** signs the user in to a calendar server (host, node, user, password) or
** off line to the local store, keeps the last user name and the server list
** in the profile, and tells start-up whether user, server or store differ
** from the last run. The widgets, alerts and sub-dialogs are the pure
** virtual operations that the Motif dialog supplies.
**
** PROFILE (section "MVSCHED")
**   UserName    the name typed at the last successful sign-in
**   HostServer  "host" or "host, alias" after an on-line sign-in, the
**               off-line entry (string 20003) after an off-line one
**   HostCount   number of server entries (16 bits)
**   Host%hu     entries 1 to HostCount, most recent first
**   No password is ever written there.
**
** CONNECTION (the database's state, see VRX_Database.h)
**   on line:  HostConnect (1), ConnectToNode (2), Login (3)
**   off line: the local store's Connect (2), Login (3)
**   Every failure after the host connection was made disconnects again, so
**   the next OK always starts from state 0.
**
** ATTEMPTS
**   Five failed log-ins in all (on and off line together) while the dialog
**   is open; the fifth cancels the dialog with error 6 or 7.
**
** THE PASSWORD
**   Read from the dialog for one attempt and wiped from memory when the
**   attempt ends; the dialog's field is cleared after a log-in, whether
**   the server took the password or not.
**
** REPORTED FAILURE
**   A failure already told to the user is int 1003 with module
**   "VRX_SignInDialog", a label and code 104964 (0x19A04). Labels: 100
**   connect, 110 user lookup, 111 resource off line, 120 log-in, 130
**   password missing, 300 connect for search.
*/
#ifndef VRX_SIGNINDIALOG_H
#define VRX_SIGNINDIALOG_H

#include "VRX_SignInLocalStore.h"
#include "VRX_String.h"
#include "VRX_TArray.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_NameCtrl;
class VRX_Profile;

class VRX_SignInDialog {
public:
  enum EField { eUserName = 0, ePassword = 1, eServer = 2 };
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
    eNotOwner = 9,            // 22392
    eResourceOffline = 10,    // 22392
    eUserIdNotUnique = 11     // 22839, the user id names several users
  };
  enum { kAttempts = 5 };

  explicit VRX_SignInDialog(VRX_Database &database);
  virtual ~VRX_SignInDialog();
  VRX_SignInDialog(const VRX_SignInDialog &) = delete;
  VRX_SignInDialog &operator=(const VRX_SignInDialog &) = delete;

  virtual void GetPassword(VRX_String &password) = 0;
  virtual void GetServer(VRX_String &server) = 0;
  virtual void GetHostList(VRX_TArray<VRX_String> &hosts) = 0;
  virtual void SetUserName(const VRX_String &name);
  /* The caption of the item ("Given I. Surname", "res:Name, number"). */
  virtual void SetUserCaption(const OVIAPI_Item &item);
  virtual void SetPassword(const VRX_String &password) = 0;
  virtual void SetServer(const VRX_String &server) = 0;
  virtual void SetHostList(const VRX_TArray<VRX_String> &hosts) = 0;
  /* Puts the entry first, removing an equal one. */
  virtual void AddToHostList(const VRX_String &host) = 0;
  virtual void ConfirmDialog() = 0;
  virtual void CancelDialog() = 0;
  virtual void SetEditFocus(EField field) = 0;
  virtual void HandleError(EError error) = 0;
  /* Yes/no question by string id; true for Yes. */
  virtual int AskUser(unsigned long stringId) = 0;
  /* The search dialog; true with the item picked. */
  virtual int DisplaySearchDialog(OVIAPI_xItemId &item) = 0;
  /* The local configuration dialog; true with OK. */
  virtual int DisplayLSTConfigDialog(lsConfig *config) = 0;

  /* Once the widgets exist: the name control, the remembered name and
  ** servers, five attempts, the focus. */
  void InitDialog(VRX_NameCtrl *nameCtrl);
  void OnOK();
  void OnSearch();
  void GetUserName(VRX_String &name) const;
  /* The off-line entry, letter case ignored. */
  bool IsOfflineHost(const VRX_String &server) const;
  /* "host, alias" split at the first comma, both trimmed. */
  static void ParseHostNameAndNodeAlias(const VRX_String &text, VRX_String &host, VRX_String &alias);
  /* "host" or "host, alias". */
  static VRX_String JoinHostAndAlias(const VRX_String &host, const VRX_String &alias);

  int GetContextChanged() const { return mContextChanged; }
  unsigned short GetAttemptsLeft() const { return mAttemptsLeft; }
  const VRX_String &GetOfflineEntry() const { return mOfflineEntry; }

protected:
  void SignInOnline(const VRX_String &server);
  void SignInOffline();
  int ConfigureLSTFiles();
  int ConnectToDatabase(const VRX_String &host, VRX_String &alias, int openNode);
  int RetrieveItemId(OVIAPI_xItemId &item, const VRX_String &host, int offline);
  int AuthenticateUser(const OVIAPI_xItemId &item, const VRX_String &password);
  /* Error 2 (and the reported failure) or 3 for the item's password. */
  void CheckPassword(const OVIAPI_xItemId &item, const VRX_String &password);
  /* A failed log-in: one attempt less; the last one cancels with error. */
  void CountFailedAttempt(EError lastError);
  void SaveSettings();
  void LoadHostList();
  void SaveHostList();
  int SignInContextChanged();
  int HostFieldChanged();
  void SetExtendedHostName(const VRX_String &host, const VRX_String &alias);
  /* The handler of the sign-in steps' int failures (see the header). */
  void HandleStepFailure(int thrown, int connectionOpen, int mayCancel, unsigned long alsoReported);
  [[noreturn]] static void ThrowReported(long label);

  VRX_Database &mDatabase;      // the data layer
  VRX_Profile *mProfile;        // the user's profile, from the database; not owned
  VRX_NameCtrl *mNameCtrl;      // set by InitDialog; not owned
  VRX_String mSavedServer;      // "HostServer" read when the dialog opened
  VRX_String mOfflineEntry;     // string 20003
  unsigned short mAttemptsLeft; // log-ins still allowed
  int mContextChanged;          // 1 until SaveSettings computes it
};

#endif
