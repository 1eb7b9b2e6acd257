/* Packing records between their native and wire forms. */
#include "wirestruct.h"
#include "wireparse.h"
#include "morvane/errlog.h"

#include <stdint.h>
#include <string.h>

#include <string>
#include <unordered_map>
#include <vector>

static ERRCODE fail(ERRCODE rc, const char *text)
{
  WriteErrLog(STRUCT_LOG_PACKER, rc, text);
  return rc;
}

static ERRCODE checkUnit(const char *who, U32 unit, U32 align, const void *native)
{
  if (unit != 1 && unit != 2 && unit != 4)
    return fail(STRUCT_E_UNIT, who[0] == 'P' ? "Pack: bad unit argument" : "Unpack: bad unit argument");
  if (align != 1 && align != 2 && align != 4)
    return fail(STRUCT_E_UNIT, who[0] == 'P' ? "Pack: bad align argument" : "Unpack: bad align argument");
  if ((uintptr_t)native % align)
    return fail(STRUCT_E_ALIGN, who[0] == 'P' ? "Pack: bad alignment" : "Unpack: bad alignment");
  return MV_OK;
}

/* count numbers of unit bytes, most significant byte first on the wire. */
static void packUnits(U32 count, U32 unit, const U8 *n, U8 *w)
{
  if (unit == 1) {
    memcpy(w, n, count);
  } else if (unit == 2) {
    for (U32 i = 0; i < count; i++, n += 2, w += 2) {
      U16 v;
      memcpy(&v, n, 2);
      w[0] = (U8)(v >> 8);
      w[1] = (U8)v;
    }
  } else {
    for (U32 i = 0; i < count; i++, n += 4, w += 4) {
      U32 v;
      memcpy(&v, n, 4);
      w[0] = (U8)(v >> 24);
      w[1] = (U8)(v >> 16);
      w[2] = (U8)(v >> 8);
      w[3] = (U8)v;
    }
  }
}

static void unpackUnits(U32 count, U32 unit, U8 *n, const U8 *w)
{
  if (unit == 1) {
    memcpy(n, w, count);
  } else if (unit == 2) {
    for (U32 i = 0; i < count; i++, n += 2, w += 2) {
      U16 v = (U16)((w[0] << 8) | w[1]);
      memcpy(n, &v, 2);
    }
  } else {
    for (U32 i = 0; i < count; i++, n += 4, w += 4) {
      U32 v = ((U32)w[0] << 24) | ((U32)w[1] << 16) | ((U32)w[2] << 8) | (U32)w[3];
      memcpy(n, &v, 4);
    }
  }
}

ERRCODE Pack(U32 count, U32 unit, U32 align, const void *native, void *wire)
{
  ERRCODE rc = checkUnit("Pack", unit, align, native);
  if (rc) return rc;
  packUnits(count, unit, static_cast<const U8 *>(native), static_cast<U8 *>(wire));
  return MV_OK;
}

ERRCODE Unpack(U32 count, U32 unit, U32 align, void *native, const void *wire)
{
  ERRCODE rc = checkUnit("Unpack", unit, align, native);
  if (rc) return rc;
  unpackUnits(count, unit, static_cast<U8 *>(native), static_cast<const U8 *>(wire));
  return MV_OK;
}

/* Alignment of a compiled record: the letter of its outermost group, or
** the size of its single unit. */
static U32 recordAlign(const char *p)
{
  while (*p == '*' || *p == '[') {
    if (*p == '*') {
      p++;
    } else if (!wireReadCount(&p)) {
      return 0;
    }
  }
  if (*p == '(') return wireUnitSize(p[1]);
  return wireUnitSize(*p);
}

namespace {
struct PackFrame {
  const char *start;   /* first token inside the group */
  U32  remaining;      /* passes still to walk, this one included */
  U32  align;
  bool starred;        /* starred state of the enclosing level */
};

/* Walks a compiled layout, handing each packed field (not starred) to
** field(native offset, wire offset, count, unit), which answers 0 to go on.
** A malformed layout's error is logged when asked and returned. */
template <typename Field>
ERRCODE walkFields(const char *compiled, bool log, Field field)
{
  auto bad = [log](ERRCODE rc, const char *text) { return log ? fail(rc, text) : rc; };
  PackFrame stack[STRUCT_MAX_DEPTH];
  int depth = 0;
  U32 nat = 0, off = 0, count = 1, groupAlign = 0;
  bool starred = false, star = false;
  const char *p = compiled;
  while (*p) {
    char c = *p;
    if (U32 s = wireUnitSize(c)) {
      nat = wireRoundUp(nat, s);
      if (!(star || starred)) {
        if (ERRCODE rc = field(nat, off, count, s)) return rc;
        off += count * s;
      }
      nat += count * s;
      count = 1;
      star = false;
      p++;
    } else if (c == '(') {
      groupAlign = wireUnitSize(p[1]);
      if (!groupAlign || p[2] != ')' || p[3] != '{')
        return bad(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
      p += 3;
    } else if (c == '{') {
      if (!groupAlign) return bad(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
      if (depth >= STRUCT_MAX_DEPTH) return bad(STRUCT_E_STACK, "Packer: stack overflow");
      stack[depth++] = PackFrame{p + 1, count, groupAlign, starred};
      starred = star || starred;
      nat = wireRoundUp(nat, groupAlign);
      groupAlign = 0;
      count = 1;
      star = false;
      p++;
    } else if (c == '}') {
      if (depth == 0) return bad(STRUCT_E_MISSING_OPEN, "Checker: missing {");
      PackFrame &f = stack[depth - 1];
      nat = wireRoundUp(nat, f.align);
      if (--f.remaining > 0) {
        p = f.start;
        continue;
      }
      starred = f.starred;
      depth--;
      p++;
    } else if (c == '*') {
      star = true;
      p++;
    } else if (c == '[') {
      count = wireReadCount(&p);
      if (!count) return bad(STRUCT_E_COUNT, "Checker: incomplete [#]");
    } else {
      return bad(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
    }
  }
  return MV_OK;
}
}  // namespace

ERRCODE PackerWalk(const char *compiled, void *native, void *wire, int direction)
{
  if (direction != STRUCT_DIR_PACK && direction != STRUCT_DIR_UNPACK)
    return fail(STRUCT_E_DIRECTION, "Packer: bad packit argument");
  if (!compiled || !native || !wire) return fail(STRUCT_E_DIRECTION, "Packer: bad packit argument");
  U32 align = recordAlign(compiled);
  if (!align) return fail(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
  if ((uintptr_t)native % align) return fail(STRUCT_E_ALIGN, "Packer: bad alignment");

  U8 *base = static_cast<U8 *>(native);
  U8 *w = static_cast<U8 *>(wire);
  return walkFields(compiled, true, [&](U32 nat, U32 off, U32 count, U32 s) -> ERRCODE {
    ERRCODE rc = direction == STRUCT_DIR_PACK ? Pack(count, s, s, base + nat, w + off)
                                              : Unpack(count, s, s, base + nat, w + off);
    return rc ? fail(rc, direction == STRUCT_DIR_PACK ? "Packer: Pack" : "Packer: Unpack") : MV_OK;
  });
}

/* The packer's plan of a compiled layout: its packed fields as runs of
** one unit, the runs that follow one another in both forms joined. Made
** once a thread and layout by the walk PackerWalk packs by. */
namespace {
struct PackRun {
  U32 nat, wire, count, unit;
};
struct PackPlan {
  std::string layout;   // the layout the plan was made of (an address may be reused)
  std::vector<PackRun> runs;
};

bool MakePlan(const char *compiled, PackPlan &plan)
{
  plan.layout = compiled;
  plan.runs.clear();
  return walkFields(compiled, false, [&plan](U32 nat, U32 off, U32 count, U32 s) -> ERRCODE {
    PackRun *last = plan.runs.empty() ? nullptr : &plan.runs.back();
    if (last && last->unit == s && last->nat + last->count * s == nat && last->wire + last->count * s == off)
      last->count += count;
    else
      plan.runs.push_back(PackRun{nat, off, count, s});
    return MV_OK;
  }) == MV_OK;
}

/* The plans of the layouts this thread packs, a few at most. */
const PackPlan *PlanOf(const char *compiled)
{
  enum { kPlans = 64 };
  thread_local std::unordered_map<const char *, PackPlan> plans;
  auto it = plans.find(compiled);
  if (it != plans.end() && it->second.layout == compiled) return &it->second;
  if (it == plans.end() && plans.size() >= kPlans) plans.clear();
  PackPlan &plan = plans[compiled];
  if (!MakePlan(compiled, plan)) {
    plans.erase(compiled);
    return nullptr;
  }
  return &plan;
}

}  // namespace

/* A record on a 4-byte boundary has every field on its own boundary: its
** plan packs it. Anything else, a malformed layout among them, goes the
** walk, which says what is wrong. */
ERRCODE Packer(const char *compiled, void *native, void *wire, int direction)
{
  if ((direction != STRUCT_DIR_PACK && direction != STRUCT_DIR_UNPACK) || !compiled || !native || !wire ||
      (uintptr_t)native % 4 || !recordAlign(compiled))
    return PackerWalk(compiled, native, wire, direction);
  const PackPlan *plan = PlanOf(compiled);
  if (!plan) return PackerWalk(compiled, native, wire, direction);
  U8 *base = static_cast<U8 *>(native);
  U8 *w = static_cast<U8 *>(wire);
  if (direction == STRUCT_DIR_PACK)
    for (const PackRun &r : plan->runs) packUnits(r.count, r.unit, base + r.nat, w + r.wire);
  else
    for (const PackRun &r : plan->runs) unpackUnits(r.count, r.unit, base + r.nat, w + r.wire);
  return MV_OK;
}

ERRCODE PackerChecked(const StructDesc *desc, void *native, U32 nativeSize, void *wire,
                      U32 wireSize, int direction)
{
  if (!desc || !desc->Layout) return fail(STRUCT_E_SDP_NULL, "Packer: no structure");
  if (direction != STRUCT_DIR_PACK && direction != STRUCT_DIR_UNPACK)
    return fail(STRUCT_E_DIRECTION, "Packer: bad packit argument");
  if (nativeSize < desc->NativeSize)
    return fail(STRUCT_E_NATIVE_SIZE, "Packer: record buffer too small");
  if (direction == STRUCT_DIR_UNPACK ? wireSize != desc->WireSize : wireSize < desc->WireSize)
    return fail(STRUCT_E_WIRE_SIZE, "Packer: wire data of wrong size");
  return Packer(desc->Layout, native, wire, direction);
}
