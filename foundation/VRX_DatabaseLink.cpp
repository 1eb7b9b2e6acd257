/* The installed database object of the date and time code. */
#include "VRX_DatabaseLink.h"

namespace {

VRX_DatabaseLink *sDatabase = nullptr;   // not owned

}  // namespace

VRX_DatabaseLink::~VRX_DatabaseLink() {
  if (sDatabase == this) sDatabase = nullptr;
}

void VRX_SetDatabaseLink(VRX_DatabaseLink *database) { sDatabase = database; }

VRX_DatabaseLink *VRX_GetDatabaseLink() { return sDatabase; }
