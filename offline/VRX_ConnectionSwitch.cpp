#include "VRX_ConnectionSwitch.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_HeldPassword.h"
#include "VRX_TextProfile.h"
#include "VRX_TimeZones.h"
#include "lstcreate.h"
#include "serverapi.h"

namespace {
const char kModule[] = "VRX_DatabaseLST";
enum { kOfflineHost = 20003 };

VRX_String OfflineHostName()
{
  VRX_String s;
  s.Load(kOfflineHost);
  return s;
}

VRX_String NodeText(U16 node)
{
  char text[8];
  snprintf(text, sizeof text, "%d", (int)node);
  return VRX_String(text);
}

/* The session's zone is the signed-in user's own, on line and off line
** alike: the zone of the user's item (off line its zone number in the
** store's zone file, else the parameter profile's zone of the node, else
** its default). A zone whose rules cannot be built leaves the old one. */
void SetUserSessionZone(VRX_Database &db)
{
  VRX_TimeZones *zones = db.GetTZ();
  if (zones == nullptr || db.GetState() < 3) return;
  try {
    VRX_String zone;
    db.GetItemTimeZone(db.GetCurrentItem(), zone);
    char name[128] = {0};   // padded: the zone lists compare whole ids
    strncpy(name, zone.GetText(), sizeof name - 1);
    if (name[0]) zones->SetSessionTimeZone(name);
  } catch (int) {
    // the zone cannot be built: the old one stays
  }
}

void SaveFailure(const char *&module, long &label, unsigned long &code)
{
  module = VRX_Except::sLastServiceModule;
  label = VRX_Except::sLastServiceLabel;
  code = VRX_Except::sLastServiceError;
}
}  // namespace

VRX_ConnectionSwitch::~VRX_ConnectionSwitch() = default;

void VRX_ConnectionSwitch::ConnectToLST()
{
  mDB.HostConnectLocal(mHooks.DataFileName(0), mHooks.IndexFileName(0));
  try {
    OVIAPI_xItemId owner;
    char host[LST_HOST_SIZE] = {0};
    ERRCODE rc = LST_OwnerGet(mDB.GetSession(), &owner, host, sizeof host);
    if (rc) VRX_Except::ThrowServiceError(kModule, 20, rc);
    VRX_String node = NodeText(owner.NodeId);
    mDB.ConnectToNode(node);
    const VRX_String params = mHooks.ParamFileName(0), zones = mHooks.TZFileName(0);
    mDB.InstallLocalProfiles(new CMotifTextProfile(params.GetText()), new CMotifTextProfile(zones.GetText()));
  } catch (int) {
    const char *module;
    long label;
    unsigned long code;
    SaveFailure(module, label, code);
    try {
      mDB.HostDisconnect();
    } catch (int) {
    }
    VRX_Except::SetServiceError(module, label, code);
    throw;
  }
}

bool VRX_ConnectionSwitch::GetLSTOwner(OVIAPI_xItemId &owner, VRX_String &host)
{
  memset(&owner, 0, sizeof owner);
  host = "";
  char buffer[LST_HOST_SIZE] = {0};
  ERRCODE rc;
  if (mDB.GetState() >= 1 && !mDB.IsOnline() && mDB.GetSession()) {
    rc = LST_OwnerGet(mDB.GetSession(), &owner, buffer, sizeof buffer);
  } else {
    BaseAccess *probe = nullptr;
    const VRX_String data = mHooks.DataFileName(0), index = mHooks.IndexFileName(0);
    rc = ConnectToLst(&probe, 0x80000001, nullptr, nullptr, data.GetText(), index.GetText());
    if (rc == 0) rc = LST_OwnerGet(probe, &owner, buffer, sizeof buffer);
    if (probe) DisconnectFromLst(&probe);
  }
  if (rc) return false;
  host = buffer;
  return true;
}

bool VRX_ConnectionSwitch::IsLSTOwner(const OVIAPI_xItemId &id, const VRX_String &host, int acceptOffline)
{
  OVIAPI_xItemId owner;
  VRX_String ownerHost;
  if (!GetLSTOwner(owner, ownerHost)) return false;
  const VRX_String offline = OfflineHostName();
  if (owner.ItemId == id.ItemId && owner.NodeId == id.NodeId)
    return strcmp(host.GetText(), offline.GetText()) == 0 || strcmp(ownerHost.GetText(), host.GetText()) == 0;
  return strcmp(ownerHost.GetText(), offline.GetText()) == 0 && acceptOffline;
}

void VRX_ConnectionSwitch::ReconnectServer(const VRX_String &host, const OVIAPI_xItemId &user,
                                           const VRX_String &password)
{
  VRX_String node = NodeText(user.NodeId);
  mDB.HostConnect(host, node, 1);
  mDB.Login(user, password);
}

void VRX_ConnectionSwitch::ReconnectStore(const OVIAPI_xItemId &owner, const VRX_String &password)
{
  mDB.HostDisconnect();
  mDB.SetReSignInServerID("");
  ConnectToLST();
  mDB.Login(owner, password);
}

void VRX_ConnectionSwitch::SwitchConnectionState(int toOffline)
{
  const VRX_HeldPassword password(mDB);
  const OVIAPI_xItemId user = mDB.GetCurrentItemId();
  if (toOffline) {
    if (!mFiles.OfferDownloadOnBooksStore() || !mFiles.VerifyLSTFilesOnOffline(0)) return;
    VRX_String host, alias;
    mDB.GetHostAndNodeAlias(host, alias);
    mDB.SetReSignInServerID(host + ", " + alias);
    mDB.HostDisconnect();
    ConnectToLST();
    if (!IsLSTOwner(user, host, 1)) {
      mDB.HostDisconnect();
      ReconnectServer(host, user, password.Text());
      VRX_Except::ThrowServiceError(kModule, kForeignLabel, kForeignStore);
    }
    try {
      OVIAPI_xItemId owner;
      VRX_String ownerHost;
      GetLSTOwner(owner, ownerHost);
      // A store made off line records the placeholder owner: sign it in.
      mDB.Login(strcasecmp(ownerHost.GetText(), OfflineHostName().GetText()) == 0 ? owner : user, password.Text());
    } catch (int) {
      mDB.HostDisconnect();
      if (!ReSignInUser(1)) ReconnectServer(host, user, password.Text());
    }
    SetUserSessionZone(mDB);
    return;
  }
  struct ZoneBack {
    VRX_Database &db;
    ~ZoneBack() { SetUserSessionZone(db); }
  } zoneBack{mDB};
  OVIAPI_xItemId owner;
  VRX_String ownerHost;
  if (!GetLSTOwner(owner, ownerHost)) owner = user;
  mDB.HostDisconnect();
  if (strcasecmp(ownerHost.GetText(), OfflineHostName().GetText()) == 0) {
    if (!ReSignInUser(0)) ReconnectStore(owner, password.Text());
    return;
  }
  try {
    ReconnectServer(ownerHost, user, password.Text());
  } catch (int) {
    if (mDB.GetState() < 1) {
      // The host could not be reached: back on the store, then report it.
      const char *module;
      long label;
      unsigned long code;
      SaveFailure(module, label, code);
      ReconnectStore(owner, password.Text());
      VRX_Except::ThrowServiceError(module, label, code);
    }
    mDB.SetReSignInServerID(ownerHost + ", " + NodeText(user.NodeId));
    try {
      mDB.HostDisconnect();
    } catch (int) {
    }
    if (!ReSignInUser(0)) ReconnectStore(owner, password.Text());
  }
}
