/* The current time as the server sees it, and the host's clocks. */
#include "VRX_DateAndTime.h"

#include <ctime>

#include "VRX_DatabaseLink.h"

namespace {

S32 sHostTimeOffset = 0;             // server clock minus host clock, seconds
bool sHostTimeOffsetKnown = false;   // set by the first server request

}  // namespace

U32 SystemTimeToHostTime() {
  return static_cast<U32>(static_cast<unsigned long long>(time(nullptr)) - kSecondsFrom1970To1991);
}

S32 MV_CalcCurrentHostLocalTimeOffset() {
  VRX_DatabaseLink *database = VRX_GetDatabaseLink();
  if (!database) return 0;   // no server yet: nothing is stored
  U32 server = database->GetHostUTCTimeInSeconds();
  sHostTimeOffset = static_cast<S32>(server - SystemTimeToHostTime());
  sHostTimeOffsetKnown = true;
  return sHostTimeOffset;
}

U32 MV_GetCurrentHostUTCTime() {
  if (!sHostTimeOffsetKnown) MV_CalcCurrentHostLocalTimeOffset();
  U32 seconds = SystemTimeToHostTime() + static_cast<U32>(sHostTimeOffset);
  return seconds / 60u;
}

U32 MV_FastGetCurrentHostLocalTime() { return UTCToLocal(MV_GetCurrentHostUTCTime()); }

U32 MV_GetCurrentHostLocalTime() {
  VRX_DatabaseLink *database = VRX_GetDatabaseLink();
  U32 seconds = database ? database->GetHostUTCTimeInSeconds() : SystemTimeToHostTime();
  return UTCToLocal(seconds / 60u);
}

U32 MV_GetPCTimeInSeconds() { return static_cast<U32>(clock() / 1000000); }

void MV_ResetHostTimeOffset() {
  sHostTimeOffset = 0;
  sHostTimeOffsetKnown = false;
}
