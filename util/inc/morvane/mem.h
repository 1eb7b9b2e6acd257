/* Byte and text primitives of the utility library.
**
** Fill, copy, bounded text copy and append, the compare functions that the
** generic lists use for ids and data, and the scanning routines that cut
** texts at sets of delimiter characters. They allocate nothing and report
** nothing. A "set" (untilptr, skipchar, str) is a NUL-terminated text whose
** characters are its members; the NUL itself always counts as a member. */
#ifndef MORVANE_MEM_H
#define MORVANE_MEM_H

#include "defs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Sets size bytes at a to the byte x. */
void MV_MemSet(void *a, U8 x, U32 size);

/* Copies size bytes from b to a; overlapping ranges are handled. */
void MV_MemCopy(void *a, const void *b, U32 size);

/* Bounded copy that always terminates: at most count - 1 characters of
** source, then NULs up to count bytes (exactly count bytes are written).
** count 0 writes nothing. */
void MV_MemStrnCopy(char *dest, const char *source, U32 count);

/* Appends source to the text in dest; count is the capacity of dest with
** its NUL. A dest without a NUL among its count bytes is left alone; else
** the rest of the buffer is filled as by MV_MemStrnCopy. */
void MV_MemStrnCat(char *dest, const char *source, U32 count);

/* Copies srcptr up to the first character in the set untilptr (or its end),
** then a NUL. Unbounded. Returns destptr. */
char *MV_MemStrCopyUntil(char *destptr, const char *srcptr, const char *untilptr);

/* Copies at most max - 1 characters of srcptr, stopping before the first
** character in the set untilptr, and fills up to max bytes with NULs.
** max 0 writes nothing. Returns destptr. */
char *MV_MemStrnCopyUntil(char *destptr, const char *srcptr, U32 max, const char *untilptr);

/* Compare functions with the signature of the list compare functions:
** (first, second, size in bytes), negative, 0 or positive. */

/* Bytes as unsigned values over size; the difference of the first unequal
** pair (first minus second), or 0 (also for size 0). */
int MV_MemCmp(const void *a, const void *b, U32 size);

/* As MV_MemCmp, but also stops after a NUL of a: bounded text compare. */
int MV_MemStrnCmp(const void *a, const void *b, U32 size);

/* The one signed 16-bit (32-bit) value at a against the one at b: -1, 0 or 1.
** size is ignored. */
int MV_MemS16Cmp(const void *a, const void *b, U32 size);
int MV_MemS32Cmp(const void *a, const void *b, U32 size);

/* 1 when c is NUL or a member of the set str, else 0. */
int MV_MemStrCharIsIn(char c, const char *str);

/* Address of the first character of ptr that is not in the set skipchar
** (its terminating NUL at the latest). */
char *MV_MemStrSkip(const char *ptr, const char *skipchar);

/* Overwrites with NULs the characters at the end of ptr that are in the set
** skipchar, back to the first one that is not. Returns ptr. */
char *MV_MemStrSkipTrailling(char *ptr, const char *skipchar);

#ifdef __cplusplus
}
#endif

#endif
