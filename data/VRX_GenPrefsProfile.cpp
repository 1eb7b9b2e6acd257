/* Shared pieces of the preference stores. */
#include "VRX_GenPrefsProfile.h"

namespace vrx_prefs {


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
