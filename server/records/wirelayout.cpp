/* Layout strings: checking, compiling and sizing. */
#include "wirestruct.h"
#include "wireparse.h"
#include "morvane/errlog.h"

#include <stdlib.h>
#include <stdint.h>
#include <string.h>

static ERRCODE fail(ERRCODE rc, const char *text)
{
  WriteErrLog(STRUCT_LOG_PACKER, rc, text);
  return rc;
}

static const char *skipSpaces(const char *p)
{
  while (*p == ' ') p++;
  return p;
}

static bool startsElement(char c) { return wireUnitSize(c) || c == '{'; }

ERRCODE Checker(const char *layout)
{
  if (!layout) return fail(STRUCT_E_NOT_STRUCT, "Checker: not a structure");
  int depth = 0;
  int outer = 0;                         /* elements at the outermost level */
  const char *p = skipSpaces(layout);
  while (*p) {
    char c = *p;
    if (wireUnitSize(c) || c == '{') {
      if (depth == 0 && ++outer > 1) return fail(STRUCT_E_NOT_STRUCT, "Checker: not a structure");
      if (c == '{') depth++;
      p++;
    } else if (c == '}') {
      if (depth == 0) return fail(STRUCT_E_MISSING_OPEN, "Checker: missing {");
      depth--;
      p++;
    } else if (c == '*') {
      p = skipSpaces(p + 1);
      if (!startsElement(*p)) return fail(STRUCT_E_AFTER_STAR, "Checker: bad char after *");
      continue;
    } else if (c == '[') {
      p = skipSpaces(p + 1);
      U32 n = 0;
      int digits = 0;
      while (*p >= '0' && *p <= '9') {
        n = n * 10 + (U32)(*p - '0');
        if (n > STRUCT_MAX_COUNT) return fail(STRUCT_E_COUNT, "Checker: incomplete [#]");
        p++;
        digits++;
      }
      p = skipSpaces(p);
      if (!digits || *p != ']' || n == 0) return fail(STRUCT_E_COUNT, "Checker: incomplete [#]");
      p = skipSpaces(p + 1);
      if (!startsElement(*p) && *p != '*')
        return fail(STRUCT_E_AFTER_COUNT, "Checker: bad char after [#]");
      continue;
    } else {
      return fail(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
    }
    p = skipSpaces(p);
  }
  if (depth > 0) return fail(STRUCT_E_MISSING_CLOSE, "Checker: missing }");
  if (outer == 0) return fail(STRUCT_E_NOT_STRUCT, "Checker: not a structure");
  return MV_OK;
}

ERRCODE Aligner(const char *layout, char **compiled)
{
  if (!compiled) return fail(STRUCT_E_MALLOC, "Aligner: malloc");
  *compiled = nullptr;
  if (!layout) return fail(STRUCT_E_NOT_STRUCT, "Checker: not a structure");

  /* First pass: the alignment of every group, numbered by its "{". */
  U32 groupAlign[STRUCT_MAX_GROUPS];
  int stack[STRUCT_MAX_DEPTH];
  int depth = 0, groups = 0;
  size_t chars = 0;
  for (const char *p = layout; *p; p++) {
    char c = *p;
    if (c == ' ') continue;
    chars++;
    if (c == '{') {
      if (groups >= STRUCT_MAX_GROUPS) return fail(STRUCT_E_ARRAY, "Aligner: array overflow");
      if (depth >= STRUCT_MAX_DEPTH) return fail(STRUCT_E_STACK, "Aligner: stack overflow");
      groupAlign[groups] = 1;
      stack[depth++] = groups++;
    } else if (c == '}') {
      if (depth == 0) return fail(STRUCT_E_MISSING_OPEN, "Checker: missing {");
      U32 inner = groupAlign[stack[--depth]];
      if (depth > 0 && inner > groupAlign[stack[depth - 1]]) groupAlign[stack[depth - 1]] = inner;
    } else if (U32 s = wireUnitSize(c)) {
      if (depth > 0 && s > groupAlign[stack[depth - 1]]) groupAlign[stack[depth - 1]] = s;
    }
  }
  if (depth != 0) return fail(STRUCT_E_MISSING_CLOSE, "Checker: missing }");

  /* Second pass: write the compiled form. */
  char *out = static_cast<char *>(malloc(chars + 3u * (size_t)groups + 1));
  if (!out) return fail(STRUCT_E_MALLOC, "Aligner: malloc");
  char *q = out;
  int group = 0;
  for (const char *p = layout; *p; p++) {
    if (*p == ' ') continue;
    if (*p == '{') {
      *q++ = '(';
      *q++ = wireAlignLetter(groupAlign[group++]);
      *q++ = ')';
    }
    *q++ = *p;
  }
  *q = '\0';
  *compiled = out;
  return MV_OK;
}

namespace {
struct SizeFrame {
  uint64_t  native;   /* offset of the enclosing level at the "{" */
  uint64_t  wire;
  U32  align;
  U32  count;
  bool starred;  /* starred state of the enclosing level */
  bool group;    /* this group is starred */
};
}

ERRCODE Spaceof(const char *compiled, U32 *align, U32 *wireSize, U32 *nativeSize)
{
  if (align) *align = 0;
  if (wireSize) *wireSize = 0;
  if (nativeSize) *nativeSize = 0;
  if (!compiled) return fail(STRUCT_E_NOT_STRUCT, "Checker: not a structure");

  SizeFrame stack[STRUCT_MAX_DEPTH];
  int depth = 0;
  uint64_t native = 0, wire = 0;
  U32 al = 1, count = 1;
  bool starred = false, star = false;
  const char *p = compiled;
  while (*p) {
    char c = *p;
    if (U32 s = wireUnitSize(c)) {
      bool off = star || starred;
      if (s > al) al = s;
      native = wireRoundUp((U32)native, s) + (uint64_t)count * s;
      if (!off) wire += (uint64_t)count * s;
      count = 1;
      star = false;
      p++;
    } else if (c == '(') {
      if (!wireUnitSize(p[1]) || p[2] != ')' || p[3] != '{')
        return fail(STRUCT_E_UNEXPECTED, "Checker: unexpected character");
      p += 3;                           /* the "{" follows */
      continue;
    } else if (c == '{') {
      if (depth >= STRUCT_MAX_DEPTH) return fail(STRUCT_E_STACK, "Spaceof: stack overflow");
      stack[depth++] = SizeFrame{native, wire, al, count, starred, star || starred};
      starred = star || starred;
      native = 0;
      wire = 0;
      al = 1;
      count = 1;
      star = false;
      p++;
    } else if (c == '}') {
      if (depth == 0) return fail(STRUCT_E_MISSING_OPEN, "Checker: missing {");
      const SizeFrame &f = stack[--depth];
      uint64_t size = wireRoundUp((U32)native, al);
      uint64_t outer = wireRoundUp((U32)f.native, al) + (uint64_t)f.count * size;
      wire = f.wire + (f.group ? 0 : (uint64_t)f.count * wire);
      native = outer;
      if (f.align > al) al = f.align;
      starred = f.starred;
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
    if (native > STRUCT_MAX_SIZE || wire > STRUCT_MAX_SIZE)
      return fail(STRUCT_E_TOO_LARGE, "Spaceof: record too large");
  }
  if (depth != 0) return fail(STRUCT_E_MISSING_CLOSE, "Checker: missing }");
  if (align) *align = al;
  if (wireSize) *wireSize = (U32)wire;
  if (nativeSize) *nativeSize = (U32)native;
  return MV_OK;
}
