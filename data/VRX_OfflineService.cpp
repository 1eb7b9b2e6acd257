#include "VRX_OfflineService.h"

#include <string.h>

#include "VRX_Database.h"
#include "VRX_OfflinePrefs.h"

namespace {
VRX_OfflineService sDefault;
VRX_OfflineService *sInstalled = nullptr;
}  // namespace

VRX_OfflineService::~VRX_OfflineService() = default;

void VRX_OfflineService::Install(VRX_OfflineService *service) { sInstalled = service; }

VRX_OfflineService &VRX_OfflineService::Get() { return sInstalled ? *sInstalled : sDefault; }

int VRX_OfflineService::ChangeOfflinePath(VRX_Database &, const VRX_String &newDirectory, int)
{
  return strcmp(newDirectory.GetText(), VRX_OfflinePrefs::Get()->OfflinePath) == 0 ? 1 : 0;
}

int VRX_OfflineService::IsLSTFileOwner(VRX_Database &, const VRX_String &, VRX_String &owner, VRX_String &host)
{
  owner = "";
  host = "";
  return 1;
}

int VRX_OfflineService::ConnectAddressBooks(VRX_Database &db)
{
  if (db.ABFunctionsEnabled()) return 1;
  if (db.GetState() < 3 || db.IsOnline()) return 0;
  db.HostConnectABFromLST();
  return db.ABFunctionsEnabled();
}
