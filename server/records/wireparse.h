/* Internal: reading the tokens of a compiled layout. */
#ifndef WIREPARSE_H
#define WIREPARSE_H

#include "morvane/defs.h"

static inline U32 wireUnitSize(char c)
{
  switch (c) {
  case 'B': return 1;
  case 'S': return 2;
  case 'L': return 4;
  default:  return 0;
  }
}

static inline char wireAlignLetter(U32 align)
{
  return align >= 4 ? 'L' : align == 2 ? 'S' : 'B';
}

static inline U32 wireRoundUp(U32 value, U32 align)
{
  return align > 1 ? (value + align - 1) / align * align : value;
}

/* Reads "[digits]" at *p of a compiled layout (no spaces); returns the
** count and moves *p behind the "]", or returns 0 for a malformed count. */
static inline U32 wireReadCount(const char **p)
{
  const char *s = *p;
  if (*s != '[') return 0;
  s++;
  U32 n = 0;
  int digits = 0;
  while (*s >= '0' && *s <= '9') {
    n = n * 10 + (U32)(*s - '0');
    if (n > 65535u) return 0;
    s++;
    digits++;
  }
  if (!digits || *s != ']') return 0;
  *p = s + 1;
  return n;
}

#endif
