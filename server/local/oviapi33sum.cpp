/* Record checksums carried by the queue: chained CRC-32 over fixed byte
** ranges of the stored record (padding and the fields the upload does not
** compare are left out). The ranges are part of the stored format. */
#include "oviapi33.h"

#include "morvane/cksum.h"

namespace {

struct Range { U16 offset, length; };

template <size_t N> U32 chain(const void *rec, const Range (&ranges)[N])
{
  U32 sum = 0xFFFFFFFFu;
  const U8 *p = (const U8 *)rec;
  for (const Range &r : ranges) sum = MV_CksumArray32(sum, p + r.offset, r.length);
  return sum;
}

const Range kEvent[] = {
  {0, 4}, {4, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}, {16, 4}, {20, 4}, {24, 4}, {28, 2},
  {30, 2}, {32, 4}, {36, 4}, {40, 2}, {42, 2}, {44, 2}, {48, 4}, {52, 2}, {54, 1}, {55, 1},
  {44, 2}, {336, 65},
};
const Range kInstance[] = {
  {0, 4}, {4, 4}, {8, 2}, {12, 2}, {16, 2}, {18, 1}, {19, 1}, {20, 4}, {24, 4}, {28, 4},
  {36, 33}, {69, 65},
};
const Range kAttendance[] = {
  {0, 4}, {4, 2}, {8, 2}, {12, 2}, {14, 2}, {24, 2}, {26, 2}, {32, 4}, {36, 4}, {40, 1},
  {44, 4}, {52, 4}, {56, 1}, {57, 1}, {58, 1}, {59, 1}, {61, 1},
};
const Range kTask[] = {
  {0, 4},   {4, 2},   {8, 2},   {10, 2},  {12, 2},  {14, 2},  {16, 2},  {18, 2},  {20, 2},
  {22, 2},  {24, 4},  {28, 2},  {32, 4},  {36, 2},  {40, 4},  {44, 4},  {48, 4},  {52, 4},
  {56, 2},  {58, 1},  {60, 4},  {64, 4},  {68, 2},  {80, 4},  {88, 4},  {92, 1},  {96, 4},
  {100, 129}, {360, 4}, {364, 129}, {496, 4}, {500, 4}, {504, 4}, {508, 4}, {512, 1},
  {516, 4}, {520, 4}, {524, 1}, {528, 4}, {532, 4}, {536, 1}, {540, 4}, {544, 1}, {545, 1},
  {546, 1}, {548, 4}, {552, 4}, {556, 2}, {560, 2}, {564, 2}, {566, 2},
};

U32 put(U32 v, U32 *sum)
{
  if (sum) *sum = v;
  return v;
}

}  // namespace

U32 Eventcksum32(const OVIAPI_Event *rec, U32 *sum) { return put(chain(rec, kEvent), sum); }
U32 EvInstcksum32(const OVIAPI_EventInstance *rec, U32 *sum) { return put(chain(rec, kInstance), sum); }
U32 EvInstAttcksum32(const OVIAPI_EventAttendance *rec, U32 *sum)
{
  return put(chain(rec, kAttendance), sum);
}
U32 Taskcksum32(const OVIAPI_Task *rec, U32 *sum) { return put(chain(rec, kTask), sum); }
U32 ABEntrycksum32(const OVIAPI_AddressBookEntry *rec, U32 *sum)
{
  return put(MV_CksumArray32(0xFFFFFFFFu, rec, sizeof *rec), sum);
}
U32 Itemcksum32(const OVIAPI_Item *rec, U32 *sum)
{
  return put(MV_CksumArray32(0xFFFFFFFFu, rec, sizeof *rec), sum);
}
