#include "VRX_ABStoreKeep.h"

#include "VRX_Database.h"
#include "VRX_OfflineService.h"

VRX_ABStoreKeep::VRX_ABStoreKeep(VRX_Database &db) : mDB(db), mHad(db.ABFunctionsEnabled() != 0) {}

int VRX_ABStoreKeep::Restore()
{
  // Signed out on the way: the books went with the sign-in, told apart.
  if (!mHad || mDB.ABFunctionsEnabled() || mDB.GetState() < 3) return 1;
  try {
    VRX_OfflineService::Get().ConnectAddressBooks(mDB);
  } catch (...) {
  }
  return mDB.ABFunctionsEnabled() ? 1 : 0;
}
