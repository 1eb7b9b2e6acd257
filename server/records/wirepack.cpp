/* Packing records between their native and wire forms. */
#include "wirestruct.h"
#include "wireparse.h"
#include "morvane/errlog.h"

#include <stdint.h>
#include <string.h>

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

ERRCODE Pack(U32 count, U32 unit, U32 align, const void *native, void *wire)
{
  ERRCODE rc = checkUnit("Pack", unit, align, native);
  if (rc) return rc;
  const U8 *n = static_cast<const U8 *>(native);
  U8 *w = static_cast<U8 *>(wire);
  if (unit == 1) {
    memcpy(w, n, count);
    return MV_OK;
  }
  for (U32 i = 0; i < count; i++, n += unit, w += unit) {
    if (unit == 2) {
      U16 v;
      memcpy(&v, n, 2);
      w[0] = (U8)(v >> 8);
      w[1] = (U8)v;
    } else {
      U32 v;
      memcpy(&v, n, 4);
      w[0] = (U8)(v >> 24);
      w[1] = (U8)(v >> 16);
      w[2] = (U8)(v >> 8);
      w[3] = (U8)v;
    }
  }
  return MV_OK;
}

ERRCODE Unpack(U32 count, U32 unit, U32 align, void *native, const void *wire)
{
  ERRCODE rc = checkUnit("Unpack", unit, align, native);
  if (rc) return rc;
  U8 *n = static_cast<U8 *>(native);
  const U8 *w = static_cast<const U8 *>(wire);
  if (unit == 1) {
    memcpy(n, w, count);
    return MV_OK;
  }
  for (U32 i = 0; i < count; i++, n += unit, w += unit) {
    if (unit == 2) {
      U16 v = (U16)((w[0] << 8) | w[1]);
      memcpy(n, &v, 2);
    } else {
      U32 v = ((U32)w[0] << 24) | ((U32)w[1] << 16) | ((U32)w[2] << 8) | (U32)w[3];
      memcpy(n, &v, 4);
    }
  }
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
}

ERRCODE Packer(const char *compiled, void *native, void *wire, int direction)
{
  if (direction != STRUCT_DIR_PACK && direction != STRUCT_DIR_UNPACK)
    return fail(STRUCT_E_DIRECTION, "Packer: bad packit argument");
  if (!compiled || !native || !wire) return fail(STRUCT_E_DIRECTION, "Packer: bad packit argument");
  U32 align = recordAlign(compiled);
  if (!align) return fail(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
  if ((uintptr_t)native % align) return fail(STRUCT_E_ALIGN, "Packer: bad alignment");

  U8 *base = static_cast<U8 *>(native);
  U8 *w = static_cast<U8 *>(wire);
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
        ERRCODE rc = direction == STRUCT_DIR_PACK ? Pack(count, s, s, base + nat, w + off)
                                                  : Unpack(count, s, s, base + nat, w + off);
        if (rc) return fail(rc, direction == STRUCT_DIR_PACK ? "Packer: Pack" : "Packer: Unpack");
        off += count * s;
      }
      nat += count * s;
      count = 1;
      star = false;
      p++;
    } else if (c == '(') {
      groupAlign = wireUnitSize(p[1]);
      if (!groupAlign || p[2] != ')' || p[3] != '{')
        return fail(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
      p += 3;
    } else if (c == '{') {
      if (!groupAlign) return fail(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
      if (depth >= STRUCT_MAX_DEPTH) return fail(STRUCT_E_STACK, "Packer: stack overflow");
      stack[depth++] = PackFrame{p + 1, count, groupAlign, starred};
      starred = star || starred;
      nat = wireRoundUp(nat, groupAlign);
      groupAlign = 0;
      count = 1;
      star = false;
      p++;
    } else if (c == '}') {
      if (depth == 0) return fail(STRUCT_E_MISSING_OPEN, "Checker: missing {");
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
      if (!count) return fail(STRUCT_E_COUNT, "Checker: incomplete [#]");
    } else {
      return fail(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
    }
  }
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
