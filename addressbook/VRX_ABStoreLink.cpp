/* The address-book store's connection at sign-in. */
#include "VRX_ABStoreLink.h"

#include "VRX_Database.h"
#include "VRX_OfflineService.h"

int VRX_ABStoreLink::Connect(VRX_Database &db)
{
  if (db.ABFunctionsEnabled()) return 1;
  // Signed in (state 3) on either connection.
  if (db.GetState() < 3) return 0;
  return VRX_OfflineService::Get().ConnectAddressBooks(db);
}
