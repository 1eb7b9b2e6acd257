/* hvcal's off-line commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "COffline.h"

void InstallOfflineWiring() { COffline::Install(); }
