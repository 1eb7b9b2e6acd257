/* VRX_SignInDialog: the sign-in steps on line and off line, the search
** for a user, the new local store, and the failure handler of the steps. */
#include "VRX_Database.h"

#include "VRX_SignInDialog.h"

#include <stdio.h>
#include <string.h>

#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_NameCtrl.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_Profile.h"
#include "VRX_TicTac.h"
#include "VRX_WipeText.h"

namespace {
const char kModule[] = "VRX_SignInDialog";
const unsigned long kReported = 0x19A04;      // already told to the user
const unsigned long kNotStoreOwner = 0x13668; // the local store's "not its owner"
const unsigned long kUserIdNotUnique = 0x1320C;
const unsigned long kWrongPassword = 0x1320A, kNotAllowed = 0x13209, kUnknownUser = 0x13205;
const unsigned long kSeveralNodes = 0x1324A, kUnknownName = 0x30003;
const unsigned long kNoBase = 0x13203;        // the server searches its directory only for a signed-in user
enum { kConnectLabel = 100, kLookupLabel = 110, kResourceLabel = 111, kLoginLabel = 120, kNoPasswordLabel = 130,
       kSearchLabel = 300 };

unsigned long CodeOf(int thrown) { return VRX_Except::IsServiceException(thrown) ? VRX_Except::GetServiceError(thrown) : 0; }

/* Closes whatever the attempt opened; the failure record is kept. */
void Disconnect(VRX_Database &db)
{
  const char *module = VRX_Except::sLastServiceModule;
  long label = VRX_Except::sLastServiceLabel;
  unsigned long code = VRX_Except::sLastServiceError;
  try {
    db.HostDisconnect();
  } catch (int) {
  }
  VRX_Except::SetServiceError(module, label, code);
}

/* Names typed as resources: "R:", "RE:", "RES:" after blanks, any case. */
bool TypedAsResource(const VRX_String &name)
{
  VRX_String text = name;
  text.TrimLeft();
  return text.ComparePartialNoCase("R:") == 0 || text.ComparePartialNoCase("RE:") == 0 ||
         text.ComparePartialNoCase("RES:") == 0;
}

void CopyPart(const VRX_String &part, char *field, size_t size)
{
  memset(field, 0, size);
  strncpy(field, part.GetText(), size - 1);
}
}  // namespace

VRX_SignInDialog::VRX_SignInDialog(VRX_Database &database)
    : mDatabase(database), mProfile(database.GetProfile()), mNameCtrl(nullptr), mAttemptsLeft(0),
      mContextChanged(1)
{
}

VRX_SignInDialog::~VRX_SignInDialog() {}

void VRX_SignInDialog::InitDialog(VRX_NameCtrl *nameCtrl)
{
  mNameCtrl = nameCtrl;
  mAttemptsLeft = kAttempts;
  mNameCtrl->InitNameCtrl(3, 1, 1);
  mOfflineEntry.Load(20003);
  VRX_String name;
  if (mProfile != nullptr) {
    mProfile->mSection = "MVSCHED";
    mProfile->GetStr("UserName", name, "");
  }
  SetUserName(name);
  LoadHostList();
  SetPassword("");
  SetEditFocus(name.GetSize() > 0 ? ePassword : eUserName);
}

void VRX_SignInDialog::GetUserName(VRX_String &name) const { mNameCtrl->GetUserName(name); }

void VRX_SignInDialog::SetUserName(const VRX_String &name) { mNameCtrl->SetUserName(name); }

bool VRX_SignInDialog::IsOfflineHost(const VRX_String &server) const
{
  return mOfflineEntry.GetSize() > 0 && server.CompareNoCase(mOfflineEntry.GetText()) == 0;
}

void VRX_SignInDialog::ParseHostNameAndNodeAlias(const VRX_String &text, VRX_String &host, VRX_String &alias)
{
  unsigned long comma = 0;
  if (text.Find(',', comma)) {
    host = text.Left(comma);
    alias = text.Mid(comma + 1);
  } else {
    host = text;
    alias = "";
  }
  host.Trim();
  alias.Trim();
}

VRX_String VRX_SignInDialog::JoinHostAndAlias(const VRX_String &host, const VRX_String &alias)
{
  return alias.GetSize() > 0 ? host + ", " + alias : host;
}

void VRX_SignInDialog::OnOK()
{
  VRX_String server;
  GetServer(server);
  if (!IsOfflineHost(server)) {
    SignInOnline(server);
    return;
  }
  int declined = 0;
  if (VRX_SignInLocalStore::Get().VerifyFilesSignOffline(mDatabase, 0, declined))
    SignInOffline();
  else if (!declined && ConfigureLSTFiles())
    SignInOffline();
}

void VRX_SignInDialog::SignInOnline(const VRX_String &server)
{
  VRX_TicTac busy;
  VRX_String name, password;
  VRX_WipeOnExit wipe(password);
  GetUserName(name);
  GetPassword(password);
  if (VRX_NameCtrl::IsStringEmpty(name)) {
    HandleError(eNoUserName);
    SetEditFocus(eUserName);
    return;
  }
  VRX_String text = server;
  text.TrimLeft();
  if (text.GetSize() == 0) {
    HandleError(eNoServer);
    SetEditFocus(eServer);
    return;
  }
  VRX_String host, alias;
  ParseHostNameAndNodeAlias(text, host, alias);
  int open = 0;
  try {
    if (!ConnectToDatabase(host, alias, 0)) ThrowReported(kConnectLabel);
    open = 1;   // from here every failure disconnects
    busy.Next();
    OVIAPI_xItemId item = {0, 0};
    int byUserId = 0;
    try {
      mDatabase.GetXItemIdFromUserID(0, name, item);
      byUserId = 1;
      char node[8];
      snprintf(node, sizeof node, "%hu", item.NodeId);
      alias = node;
    } catch (int thrown) {
      if (CodeOf(thrown) == kUserIdNotUnique) HandleError(eUserIdNotUnique);
      byUserId = 0;   // as if the server had no user ids
    }
    busy.Next();
    mDatabase.ConnectToNode(alias);
    if (!byUserId) {
      if (HostFieldChanged()) {
        mNameCtrl->InvalidateUserName();
        SetExtendedHostName(host, alias);
      }
      if (!RetrieveItemId(item, host, 0)) ThrowReported(kLookupLabel);
    }
    busy.Next();
    CheckPassword(item, password);
    if (!AuthenticateUser(item, password)) {
      CountFailedAttempt(eOnlineAttemptsUsed);
      ThrowReported(kLoginLabel);
    }
    SaveSettings();
    SetPassword("");
    ConfirmDialog();
  } catch (int thrown) {
    HandleStepFailure(thrown, open, 1, 0);
  }
}

void VRX_SignInDialog::SignInOffline()
{
  VRX_TicTac busy;
  VRX_String name, password;
  VRX_WipeOnExit wipe(password);
  GetUserName(name);
  GetPassword(password);
  if (VRX_NameCtrl::IsStringEmpty(name)) {
    HandleError(eNoUserName);
    SetEditFocus(eUserName);
    return;
  }
  int open = 0;
  try {
    VRX_SignInLocalStore::Get().Connect(mDatabase);
    open = 1;
    busy.Next();
    if (HostFieldChanged()) {
      mNameCtrl->InvalidateUserName();
      SetExtendedHostName(mOfflineEntry, "");
    }
    if (TypedAsResource(name)) {
      SetEditFocus(eUserName);
      HandleError(eResourceOffline);
      ThrowReported(kResourceLabel);
    }
    OVIAPI_xItemId item = {0, 0};
    if (!RetrieveItemId(item, mOfflineEntry, 1)) ThrowReported(kLookupLabel);
    CheckPassword(item, password);
    if (!AuthenticateUser(item, password)) {
      CountFailedAttempt(eOfflineAttemptsUsed);
      ThrowReported(kLoginLabel);
    }
    SaveSettings();
    SetPassword("");
    ConfirmDialog();
  } catch (int thrown) {
    HandleStepFailure(thrown, open, 1, kNotStoreOwner);
  }
}

void VRX_SignInDialog::OnSearch()
{
  VRX_TicTac busy;
  VRX_String server;
  GetServer(server);
  if (IsOfflineHost(server)) {
    HandleError(eSearchOffline);
    SetEditFocus(eServer);
    return;
  }
  if (server.GetSize() == 0) {
    HandleError(eNoServer);
    SetEditFocus(eServer);
    return;
  }
  VRX_String host, alias;
  ParseHostNameAndNodeAlias(server, host, alias);
  int open = 0;
  try {
    if (!ConnectToDatabase(host, alias, 1)) ThrowReported(kSearchLabel);
    open = 1;
    if (HostFieldChanged()) {
      mNameCtrl->InvalidateUserName();
      SetExtendedHostName(host, alias);
    }
    OVIAPI_xItemId item = {0, 0};
    if (DisplaySearchDialog(item)) {
      OVIAPI_Item record;
      memset(&record, 0, sizeof record);
      mDatabase.GetItemById(item, record);
      mNameCtrl->SetFormattedUserName(record);
      SetUserCaption(record);
    }
    open = 0;
    mDatabase.HostDisconnect();
  } catch (int thrown) {
    HandleStepFailure(thrown, open, 0, 0);
  }
}

int VRX_SignInDialog::ConnectToDatabase(const VRX_String &host, VRX_String &alias, int openNode)
{
  try {
    mDatabase.HostConnect(host, alias, openNode);
    return 1;
  } catch (int thrown) {
    const unsigned long code = CodeOf(thrown);
    // The connect may fail after the session was opened: close it.
    if (mDatabase.GetState() != 0) Disconnect(mDatabase);
    if (code != 1) {
      if (code != kSeveralNodes && code != kReported) VRX_Error::DisplayConnectError(code);
      if (HostFieldChanged()) SetExtendedHostName(host, alias);
    }
    SetEditFocus(eServer);
    return 0;
  }
}

int VRX_SignInDialog::RetrieveItemId(OVIAPI_xItemId &item, const VRX_String &host, int offline)
{
  try {
    if (!mNameCtrl->GetXItemId(item)) return 0;
    if (!offline) return 1;
    OVIAPI_Item record;
    memset(&record, 0, sizeof record);
    mDatabase.GetItemById(item, record);
    if (record.Type == OVIAPI_ITEMTYPE_RESOURCE) {
      HandleError(eResourceOffline);
      SetEditFocus(eUserName);
      ThrowReported(kResourceLabel);
    }
    const int owner = VRX_SignInLocalStore::Get().IsOwner(mDatabase, item, host, 1);
    if (!owner) HandleError(eNotOwner);
    SetEditFocus(eUserName);
    return owner;
  } catch (int thrown) {
    const unsigned long code = CodeOf(thrown);
    if (!offline && code == kNoBase) {
      // The name is no user id and cannot be looked up before signing in.
      HandleError(eUnknownUser);
      SetEditFocus(eUserName);
      return 0;
    }
    if (!VRX_Except::IsServiceException(thrown) || !VRX_Error::IsNameCtrlError(code)) throw;
    if (offline && code == kUnknownName)
      HandleError(eNotOwner);
    else
      VRX_Error::DisplayNameCtrlError(code);
    SetEditFocus(eUserName);
    return 0;
  }
}

void VRX_SignInDialog::CheckPassword(const OVIAPI_xItemId &item, const VRX_String &password)
{
  const int required = mDatabase.IsPasswordRequired(item);
  if (required && password.GetSize() == 0) {
    HandleError(ePasswordRequired);
    SetEditFocus(ePassword);
    ThrowReported(kNoPasswordLabel);
  }
  if (!required && password.GetSize() > 0) HandleError(eNoPasswordRequired);
}

int VRX_SignInDialog::AuthenticateUser(const OVIAPI_xItemId &item, const VRX_String &password)
{
  try {
    mDatabase.Login(item, password);
    return 1;
  } catch (int thrown) {
    const unsigned long code = CodeOf(thrown);
    if (code == kWrongPassword || code == kNotAllowed) {
      HandleError(eWrongPassword);
      SetEditFocus(ePassword);
      return 0;
    }
    if (code == kUnknownUser) {
      HandleError(eUnknownUser);
      SetEditFocus(eUserName);
      return 0;
    }
    throw;
  }
}

void VRX_SignInDialog::CountFailedAttempt(EError lastError)
{
  SetPassword("");   // used: the next attempt is typed afresh
  if (mAttemptsLeft > 0) mAttemptsLeft--;
  if (mAttemptsLeft > 0) return;
  HandleError(lastError);
  CancelDialog();
}

void VRX_SignInDialog::HandleStepFailure(int thrown, int connectionOpen, int mayCancel, unsigned long alsoReported)
{
  if (!VRX_Except::IsServiceException(thrown)) {
    if (connectionOpen) Disconnect(mDatabase);
    throw thrown;
  }
  const unsigned long code = VRX_Except::GetServiceError(thrown);
  const bool reported = code == kReported || (alsoReported != 0 && code == alsoReported);
  bool fatal = false;
  if (!reported) {
    try {
      VRX_Except::UnexpectedServiceError(VRX_Except::sLastServiceModule, VRX_Except::sLastServiceLabel, code);
    } catch (int) {
      fatal = true;   // a lost connection: shown once, thrown again below
    }
  }
  if (connectionOpen) Disconnect(mDatabase);
  if (fatal) throw 1003;
  if (!reported && mayCancel) CancelDialog();
}

void VRX_SignInDialog::ThrowReported(long label) { VRX_Except::ThrowServiceError(kModule, label, kReported); }

int VRX_SignInDialog::ConfigureLSTFiles()
{
  lsConfig config;
  const VRX_LST_PREFS *prefs = VRX_OfflinePrefs::Get();
  config.path = prefs->OfflinePath;
  VRX_String name;
  GetUserName(name);
  name.Trim();
  VRX_String given, initials, surname;
  unsigned long first = 0, last = 0;
  if (name.Find(' ', first) && name.ReverseFind(' ', last)) {
    given = name.Left(first);
    surname = name.Mid(last + 1);
    if (last > first) initials = name.Mid(first + 1, last - first - 1);
    initials.Trim();
  } else {
    given = name;
  }
  CopyPart(surname, config.name.SurName, sizeof config.name.SurName);
  CopyPart(given, config.name.GivenName, sizeof config.name.GivenName);
  CopyPart(initials, config.name.Initials, sizeof config.name.Initials);
  if (!DisplayLSTConfigDialog(&config)) return 0;
  VRX_TicTac busy;
  VRX_NameCtrl::RestoreCarets(config.name.GivenName);
  VRX_NameCtrl::RestoreCarets(config.name.Initials);
  VRX_NameCtrl::RestoreCarets(config.name.SurName);
  VRX_String typed;
  typed = VRX_String(config.name.GivenName) + " " + config.name.Initials + " " + config.name.SurName;
  SetUserName(typed);
  VRX_SignInLocalStore &store = VRX_SignInLocalStore::Get();
  store.ConfigureAndConnect(mDatabase, config);
  return store.CheckCanGoOffline(mDatabase);
}

void VRX_SignInDialog::SetUserCaption(const OVIAPI_Item &item)
{
  VRX_String caption;
  if (item.Type == OVIAPI_ITEMTYPE_PERSON) {
    if (item.X400_Name.GivenName[0]) caption = caption + item.X400_Name.GivenName + " ";
    if (item.X400_Name.Initials[0]) caption = caption + item.X400_Name.Initials + ". ";
    caption += item.X400_Name.SurName;
  } else {
    caption = VRX_String("res:") + item.ResourceName;
    if (item.ResourceNo[0]) caption = caption + ", " + item.ResourceNo;
  }
  mDatabase.SetUserCaption(caption);
}
