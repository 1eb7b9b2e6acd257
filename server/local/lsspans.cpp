/* The attendances that span days, per attendee, in memory (lsspans.h). */
#include "lsspans.h"

#include <string.h>

#include <algorithm>
#include <unordered_map>

namespace {

struct Table {
  U32 serial = 0;       /* of the index file handle; 0 none */
  U16 number = 0;       /* the attendee-by-day index */
  U32 writes = 0;       /* its change count when last in step */
  std::unordered_map<U32, std::vector<LsSpan>> owners;
};

thread_local Table gTable;
thread_local U32 gMade = 0;

U32 owner_of(const U8 *key)
{
  U32 o;
  memcpy(&o, key, 4);
  return o;
}

/* The index's order: key bytes, then the cell reference's bytes. */
bool before(const LsSpan &a, const LsSpan &b)
{
  int c = memcmp(a.key, b.key, sizeof a.key);
  return c < 0 || (c == 0 && memcmp(&a.ref, &b.ref, sizeof a.ref) < 0);
}

bool in_step(HNDXFILE nx)
{
  return gTable.serial && gTable.serial == VRX_NdxFileSerial(nx) &&
         gTable.writes == VRX_NdxChangeCount(nx, gTable.number);
}

void drop() { gTable = Table(); }

}  // namespace

LsSpan LsSpanOf(const OVIAPI_EventAttendance &att, const CellHeader &ref)
{
  LsSpan sp;
  OVIAPI_EventAttendance a = att;
  AttByDayIdKeySet(sp.key, &a);
  sp.ref = ref;
  sp.start = att.StartTime;
  sp.duration = att.Duration;
  return sp;
}

int LsSpanIsDayZero(const U8 *key) { return LsGet16(key + 4) == 0; }

const std::vector<LsSpan> *LsSpansFind(HNDXFILE nx, U16 number, const U8 *item)
{
  if (!in_step(nx) || gTable.number != number) return nullptr;
  auto it = gTable.owners.find(owner_of(item));
  return it == gTable.owners.end() ? nullptr : &it->second;
}

void LsSpansKeep(HNDXFILE nx, U16 number, const U8 *item, std::vector<LsSpan> &&spans)
{
  if (!in_step(nx) || gTable.number != number) {
    drop();
    gTable.serial = VRX_NdxFileSerial(nx);
    gTable.number = number;
    gTable.writes = VRX_NdxChangeCount(nx, number);
  }
  gTable.owners[owner_of(item)] = std::move(spans);
  gMade++;
}

int LsSpansWatch(HNDXFILE nx) { return in_step(nx) ? 1 : 0; }

void LsSpansChanged(HNDXFILE nx, int inStep, ERRCODE rc, const OVIAPI_EventAttendance *oldRec,
                    const CellHeader *oldRef, const OVIAPI_EventAttendance *newRec,
                    const CellHeader *newRef)
{
  if (!gTable.serial || gTable.serial != VRX_NdxFileSerial(nx)) return;
  if (!inStep || rc) {
    drop();
    return;
  }
  if (oldRec && oldRef) {
    LsSpan old = LsSpanOf(*oldRec, *oldRef);
    auto it = LsSpanIsDayZero(old.key) ? gTable.owners.find(owner_of(old.key)) : gTable.owners.end();
    if (it != gTable.owners.end()) {
      std::vector<LsSpan> &v = it->second;
      auto at = std::lower_bound(v.begin(), v.end(), old, before);
      if (at == v.end() || before(old, *at)) {
        /* the table does not hold what the index held: not in step */
        drop();
        return;
      }
      v.erase(at);
    }
  }
  if (newRec && newRef) {
    LsSpan fresh = LsSpanOf(*newRec, *newRef);
    auto it = LsSpanIsDayZero(fresh.key) ? gTable.owners.find(owner_of(fresh.key)) : gTable.owners.end();
    if (it != gTable.owners.end()) {
      std::vector<LsSpan> &v = it->second;
      v.insert(std::lower_bound(v.begin(), v.end(), fresh, before), fresh);
    }
  }
  gTable.writes = VRX_NdxChangeCount(nx, gTable.number);
}

void LsSpansReset(void) { drop(); }

U32 LsSpansMade(void) { return gMade; }
