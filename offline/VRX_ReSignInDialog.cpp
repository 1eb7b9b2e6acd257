#include "VRX_ReSignInDialog.h"

#include <string.h>

#include <string>

#include "VRX_Database.h"
#include "VRX_Download.h"
#include "VRX_Except.h"
#include "VRX_LSTFiles.h"
#include "VRX_Profile.h"

namespace {
const char kModule[] = "VRX_ReSignInDialog";
const unsigned long kReported = 0x19a04, kNotOwner = 0x13668, kNoUser = 0x13205, kBadPassword = 0x13209,
                    kBadPassword2 = 0x1320a;
enum { kOfflineText = 20003, kNewerVersion = 22842 };

VRX_String Trimmed(const char *text, size_t length)
{
  while (length && (*text == ' ' || *text == '\t')) text++, length--;
  while (length && (text[length - 1] == ' ' || text[length - 1] == '\t')) length--;
  return VRX_String(std::string(text, length).c_str());
}

VRX_String OfflineText()
{
  VRX_String s;
  s.Load(kOfflineText);
  return s;
}
}  // namespace

VRX_ReSignInDialog::VRX_ReSignInDialog(VRX_Database &database) : mDatabase(database) {}
VRX_ReSignInDialog::~VRX_ReSignInDialog() {}

void VRX_ReSignInDialog::Reported(long label) { VRX_Except::ThrowServiceError(kModule, label, kReported); }

void VRX_ReSignInDialog::ParseHostNameAndNodeAlias(const VRX_String &text, VRX_String &host, VRX_String &alias)
{
  const char *t = text.GetText() ? text.GetText() : "";
  const char *comma = strchr(t, ',');
  if (comma == nullptr) {
    host = Trimmed(t, strlen(t));
    alias = "";
    return;
  }
  host = Trimmed(t, (size_t)(comma - t));
  alias = Trimmed(comma + 1, strlen(comma + 1));
}

int VRX_ReSignInDialog::InitDialog(int offline, int addressBook)
{
  int ok = 1;
  const VRX_String offlineText = OfflineText();
  VRX_String identity;
  mDatabase.GetReSignInServerID(identity);
  if (identity.GetSize() == 0 && mDatabase.GetState() >= 3 && !mDatabase.IsOnline()) identity = offlineText;
  if (addressBook && strcmp(identity.GetText() ? identity.GetText() : "", offlineText.GetText()) == 0) {
    mDatabase.HostConnectABFromLST();
    return 0;
  }
  if (!CheckCanGoOffline()) {
    if (addressBook) Reported(666);
    return 1;
  }
  mProfile = mDatabase.GetProfile();
  mOffline = offline;
  mAddressBook = addressBook;
  VRX_String caption = identity;
  if (offline) {
    caption = offlineText;
  } else if (addressBook) {
    caption = offlineText;
    ok = ABPasswordsDontMatch();
  } else if (identity.GetSize() == 0 && mProfile) {
    mProfile->mSection = "MVSCHED";
    mProfile->GetStr("HostServer", caption, "");
    mProfile->mSection = nullptr;
  }
  SetServerCaption(caption);
  mAttempts = kAttempts;
  if (ok) FocusPassword();
  if (!addressBook) {
    try {
      mDatabase.HostDisconnect();
    } catch (int) {
    }
  }
  if (ok) UpdateButtons();
  if (!ok && addressBook) {
    mUseSavedPassword = 1;
    SignInOffline();
  }
  return ok;
}

int VRX_ReSignInDialog::ABPasswordsDontMatch()
{
  char saved[256] = {0};
  mDatabase.GetLoginPassword(saved);
  VRX_String password(saved);
  memset(saved, 0, sizeof saved);
  int differs = 0;
  try {
    mDatabase.HostConnectAB();
    mDatabase.LoginAB(mDatabase.GetCurrentItemId(), password);
    SetPassword(password);
  } catch (int) {
    SetPassword("");
    differs = 1;
  }
  try {
    mDatabase.HostDisconnectAB();
  } catch (int) {
  }
  password.SetSize(password.GetSize(), '\0');
  return differs;
}

void VRX_ReSignInDialog::OnOK()
{
  const VRX_String caption = GetServerCaption();
  if (!mOffline && !mAddressBook) {
    SignInOnline(caption);
  } else {
    SignInOffline();
  }
}

int VRX_ReSignInDialog::AuthenticateUser(const VRX_String &password)
{
  try {
    if (mAddressBook) {
      mDatabase.LoginAB(mDatabase.GetCurrentItemId(), password);
    } else {
      mDatabase.Login(mDatabase.GetCurrentItemId(), password);
    }
    return 1;
  } catch (int thrown) {
    if (!VRX_Except::IsServiceException(thrown)) throw;
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code == kBadPassword || code == kBadPassword2) {
      HandleError(eWrongPassword);
    } else if (code == kNoUser) {
      HandleError(eUnknownUser);
    } else {
      throw;
    }
    FocusPassword();
    return 0;
  }
}

void VRX_ReSignInDialog::Finish(const VRX_String &password, EError attemptsUsed)
{
  if (!AuthenticateUser(password)) {
    if (--mAttempts == 0) {
      HandleError(attemptsUsed);
      CancelDialog();
    }
    Reported(120);
  }
  SaveSettings();
  ConfirmDialog();
}

void VRX_ReSignInDialog::ReportFailure(int thrown, bool notOwnerShown)
{
  if (!VRX_Except::IsServiceException(thrown)) throw thrown;
  const unsigned long code = VRX_Except::GetServiceError(thrown);
  if (code != kReported && !(notOwnerShown && code == kNotOwner)) {
    ShowServiceError(VRX_Except::sLastServiceModule, VRX_Except::sLastServiceLabel, code);
    CancelDialog();
  }
}

void VRX_ReSignInDialog::SignInOnline(const VRX_String &caption)
{
  const VRX_String password = GetPassword();
  VRX_String host, alias;
  ParseHostNameAndNodeAlias(caption, host, alias);
  bool connected = false;
  try {
    try {
      if (mAddressBook) {
        mDatabase.HostConnectAB();
      } else {
        try {
          mDatabase.HostDisconnect();
        } catch (int) {
        }
        mDatabase.HostConnect(host, alias, 1);
      }
      connected = true;
    } catch (int thrown) {
      if (!VRX_Except::IsServiceException(thrown)) throw;
      const unsigned long code = VRX_Except::GetServiceError(thrown);
      if (code != 1) ShowConnectError(code);
      Reported(100);
    }
    const OVIAPI_xItemId me = mDatabase.GetCurrentItemId();
    const int required = mDatabase.IsPasswordRequired(me);
    if (required && password.GetSize() == 0) {
      HandleError(ePasswordRequired);
      FocusPassword();
      Reported(130);
    }
    if (!required && password.GetSize() != 0) HandleError(eNoPasswordRequired);
    Finish(password, eOnlineAttemptsUsed);
  } catch (int thrown) {
    ReportFailure(thrown, false);
    if (connected && !mAddressBook) {
      try {
        mDatabase.HostDisconnect();
      } catch (int) {
      }
    }
  }
}

void VRX_ReSignInDialog::SignInOffline()
{
  VRX_String password;
  if (mUseSavedPassword) {
    char saved[256] = {0};
    mDatabase.GetLoginPassword(saved);
    password = saved;
    memset(saved, 0, sizeof saved);
  } else {
    password = GetPassword();
  }
  bool connected = false;
  try {
    if (mAddressBook) {
      mDatabase.HostConnectAB();
    } else {
      ConnectStore();
    }
    connected = true;
    Finish(password, eOfflineAttemptsUsed);
  } catch (int thrown) {
    ReportFailure(thrown, true);
    if (connected) {
      try {
        if (mAddressBook) {
          mDatabase.HostDisconnectAB();
        } else {
          mDatabase.HostDisconnect();
        }
      } catch (int) {
      }
    }
  }
  password.SetSize(password.GetSize(), '\0');
}

void VRX_ReSignInDialog::SaveSettings()
{
  if (mAddressBook || mProfile == nullptr) return;
  VRX_String value;
  if (mDatabase.GetState() >= 3 && mDatabase.IsOnline()) {
    VRX_String host, alias;
    mDatabase.GetHostAndNodeAlias(host, alias);
    value = host;
    if (alias.GetSize()) value += ", " + alias;
  } else {
    value = OfflineText();
  }
  mProfile->mSection = "MVSCHED";
  mProfile->PutStr("HostServer", value);
  mProfile->mSection = nullptr;
}

int VRX_ReSignInDialog::ConnectFromStandAlone()
{
  VRX_DownloadFlags flags = {0, 1, 0, 0};
  const ERRCODE integrity = StoreIntegrity();
  if (VRX_LSTFiles::IsDataFileTooNewVersionError(integrity)) {
    ShowError(kNewerVersion);
    return 0;
  }
  if (StoreQueueWaiting()) {
    const int answer = AskReconcileOrDownload();
    if (answer == 2) return 0;
    if (answer == 1) flags.mUploadQueue = 1;
    if (answer == 3) flags.mAskAboutQueue = 0;
    return DoDownload(flags);
  }
  if (mDatabase.GetState() >= 3 && mDatabase.GetCurrentItem().Type == 2)
    return WarnDownloadFirst() ? DoDownload(flags) : 0;
  return 1;
}
