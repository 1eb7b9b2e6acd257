/* VRX_SignInDialog: the remembered user name and server list in the
** profile, and whether the sign-in context changed since the last run. */
#include "VRX_Database.h"

#include "VRX_SignInDialog.h"

#include <stdio.h>

#include "VRX_Profile.h"

namespace {
const char kSection[] = "MVSCHED";

VRX_String HostKey(unsigned short number)
{
  char key[16];
  snprintf(key, sizeof key, "Host%hu", number);
  return key;
}
}  // namespace

void VRX_SignInDialog::LoadHostList()
{
  VRX_TArray<VRX_String> hosts;
  unsigned short count = 0;
  if (mProfile != nullptr) {
    mProfile->mSection = kSection;
    count = mProfile->GetU16("HostCount", 0);
    for (unsigned short i = 1; i <= count && i != 0; i++) {
      VRX_String host;
      mProfile->GetStr(HostKey(i).GetText(), host, "");
      if (host.GetSize() > 0) hosts.Add(host);
    }
  }
  if (count == 0) hosts.Add(mOfflineEntry);
  SetHostList(hosts);
  mSavedServer = "";
  if (mProfile != nullptr) {
    mProfile->mSection = kSection;
    mProfile->GetStr("HostServer", mSavedServer, "");
  }
  if (mSavedServer.GetSize() > 0) SetServer(mSavedServer);
}

void VRX_SignInDialog::SaveHostList()
{
  if (mProfile == nullptr) return;
  VRX_TArray<VRX_String> hosts;
  GetHostList(hosts);
  mProfile->mSection = kSection;
  unsigned short count = 0;
  for (U32 i = 0; i < hosts.GetSize() && count < 0xFFFF; i++) {
    count++;
    mProfile->PutStr(HostKey(count).GetText(), hosts[i]);
  }
  mProfile->PutU16("HostCount", count);
}

void VRX_SignInDialog::SaveSettings()
{
  mContextChanged = SignInContextChanged();
  VRX_String name;
  GetUserName(name);
  mDatabase.SetUserCaption(name);
  VRX_String server = mOfflineEntry;
  if (mDatabase.GetState() >= 3 && mDatabase.IsOnline()) {
    VRX_String host, alias;
    mDatabase.GetHostAndNodeAlias(host, alias);
    server = JoinHostAndAlias(host, alias);
  }
  if (mProfile != nullptr) {
    mProfile->mSection = kSection;
    mProfile->PutStr("UserName", name);
    mProfile->PutStr("HostServer", server);
  }
  AddToHostList(server);
  SaveHostList();
}

int VRX_SignInDialog::SignInContextChanged()
{
  VRX_String savedUser, savedServer;
  if (mProfile != nullptr) {
    mProfile->mSection = kSection;
    mProfile->GetStr("UserName", savedUser, "");
    mProfile->GetStr("HostServer", savedServer, "");
  }
  VRX_String savedHost, savedAlias;
  ParseHostNameAndNodeAlias(savedServer, savedHost, savedAlias);
  VRX_String user, host, alias;
  GetUserName(user);
  if (mDatabase.IsOnline()) {
    mDatabase.GetHostAndNodeAlias(host, alias);
  } else {
    host = mOfflineEntry;
  }
  const bool userDiffers = user.Compare(savedUser.GetText()) != 0;
  const bool hostDiffers = host.Compare(savedHost.GetText()) != 0;
  const bool aliasDiffers = alias.Compare(savedAlias.GetText()) != 0;
  bool changed = userDiffers || hostDiffers || aliasDiffers;
  VRX_SignInLocalStore &store = VRX_SignInLocalStore::Get();
  if (changed && hostDiffers && store.FilesExist(mDatabase)) {
    // A store downloaded from the same server by the same user is no change.
    VRX_String ownerName, ownerServer;
    store.GetOwner(mDatabase, ownerName, ownerServer);
    if (IsOfflineHost(host)) changed = userDiffers || ownerServer.Compare(savedHost.GetText()) != 0 || aliasDiffers;
    if (IsOfflineHost(savedHost)) changed = userDiffers || ownerServer.Compare(host.GetText()) != 0 || aliasDiffers;
  }
  return changed ? 1 : 0;
}

int VRX_SignInDialog::HostFieldChanged()
{
  VRX_String server;
  GetServer(server);
  return server.CompareNoCase(mSavedServer.GetText()) != 0 ? 1 : 0;
}

void VRX_SignInDialog::SetExtendedHostName(const VRX_String &host, const VRX_String &alias)
{
  SetServer(JoinHostAndAlias(host, alias));
}
