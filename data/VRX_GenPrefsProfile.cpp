/* Shared pieces of the preference stores. */
#include "VRX_GenPrefsProfile.h"

namespace vrx_prefs {

namespace {
/* The profile is a protected member of the database; the stores read it
** through a member pointer formed in a derived class. */
typedef VRX_Profile *VRX_Database::*ProfileMember;
struct ProfileAccess : VRX_Database {
  static ProfileMember Member() { return &ProfileAccess::mProfile; }
};
}

VRX_Profile *ProfileOf(VRX_Database &db) { return db.*ProfileAccess::Member(); }

U32 PeriodMinutes(S32 period)
{
  switch (period) {
  case 0:
    return 1440;
  case 1:
    return 10080;
  case 2:
    return 40320;
  case 3:
    return 525600;
  default:
    return 0;
  }
}

}  // namespace vrx_prefs
