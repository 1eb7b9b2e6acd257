/* The UTC period of a transfer's calendar settings, shared by the export
** and the import. */
#include "VRX_DateAndTime.h"
#include "VRX_TransferSettings.h"

namespace {

void Move(U32 &time, U32 units, S16 count)
{
  switch (units) {
    case 0: ChangeTimeByDays(time, count); break;
    case 1: ChangeTimeByWeeks(time, count); break;
    case 2: ChangeTimeByMonths(time, count); break;
    case 3: ChangeTimeByYears(time, count); break;
    default: break;
  }
}

}  // namespace

bool TransferPeriod(const VRX_TransferCalSettings &s, U32 today, U32 &from, U32 &to)
{
  if (s.absoluteRange) {
    const U32 last = s.to + 1439;   // local minutes: the last day's last minute
    if (last < s.from) return false;
    from = LocalToUTC(s.from, 0);
    to = LocalToUTC(last, 0);
    return true;
  }
  if (s.relativeRange) {
    from = to = today;
    Move(from, s.previousUnits, static_cast<S16>(-static_cast<S16>(static_cast<U16>(s.previousCount))));
    Move(to, s.nextUnits, static_cast<S16>(static_cast<U16>(s.nextCount)));
    to = LocalDayLastMinute(to);
    return true;
  }
  from = kTransferAllFrom;
  to = kTransferAllTo;
  return true;
}
