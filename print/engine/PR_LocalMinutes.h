/* PR_LocalMinutes: UTC minutes to local ones for the many times of one
** printout, most of them on a few days. The offset of the last UTC day is
** kept when its first and last minute have the same one (no change of
** the zone's rules inside it); other times are converted one by one.
** Reset before a run: the zone may have changed since the last one. */
#ifndef PR_LOCALMINUTES_H
#define PR_LOCALMINUTES_H

#include "morvane/defs.h"

class PR_LocalMinutes {
public:
  U32 operator()(U32 utc);
  void Reset() { mDay = kNone; }

private:
  static const U32 kNone = 0xFFFFFFFFu;
  U32 mDay = kNone;    // the UTC day (its first minute) of mOffset
  long mOffset = 0;    // local minus UTC minutes over that day
};

#endif
