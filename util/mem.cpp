/* Byte and text primitives: fill, copy, bounded text copy and append,
** compare functions of the lists, scanning at sets of characters. */
#include "morvane/mem.h"

#include <string.h>

void MV_MemSet(void *a, U8 x, U32 size)
{
    if (size > 0)
        memset(a, x, size);
}

void MV_MemCopy(void *a, const void *b, U32 size)
{
    if (size > 0)
        memmove(a, b, size);   /* safe for overlap in either direction */
}

void MV_MemStrnCopy(char *dest, const char *source, U32 count)
{
    if (count == 0)
        return;
    U32 i = 0;
    for (; i + 1 < count && source[i] != '\0'; i++)
        dest[i] = source[i];
    for (; i < count; i++)
        dest[i] = '\0';
}

void MV_MemStrnCat(char *dest, const char *source, U32 count)
{
    U32 len = 0;
    while (len < count && dest[len] != '\0')
        len++;
    if (len == count)
        return;                /* no NUL within the capacity: full */
    MV_MemStrnCopy(dest + len, source, count - len);
}

char *MV_MemStrCopyUntil(char *destptr, const char *srcptr, const char *untilptr)
{
    char *d = destptr;
    while (!MV_MemStrCharIsIn(*srcptr, untilptr))
        *d++ = *srcptr++;
    *d = '\0';
    return destptr;
}

char *MV_MemStrnCopyUntil(char *destptr, const char *srcptr, U32 max, const char *untilptr)
{
    if (max == 0)
        return destptr;
    U32 i = 0;
    for (; i + 1 < max && !MV_MemStrCharIsIn(srcptr[i], untilptr); i++)
        destptr[i] = srcptr[i];
    for (; i < max; i++)
        destptr[i] = '\0';
    return destptr;
}

int MV_MemCmp(const void *a, const void *b, U32 size)
{
    const unsigned char *p = static_cast<const unsigned char *>(a);
    const unsigned char *q = static_cast<const unsigned char *>(b);
    for (U32 i = 0; i < size; i++)
        if (p[i] != q[i])
            return int(p[i]) - int(q[i]);
    return 0;
}

int MV_MemStrnCmp(const void *a, const void *b, U32 size)
{
    const unsigned char *p = static_cast<const unsigned char *>(a);
    const unsigned char *q = static_cast<const unsigned char *>(b);
    for (U32 i = 0; i < size; i++) {
        if (p[i] != q[i])
            return int(p[i]) - int(q[i]);
        if (p[i] == '\0')
            break;
    }
    return 0;
}

int MV_MemS16Cmp(const void *a, const void *b, U32)
{
    S16 x, y;
    memcpy(&x, a, sizeof x);   /* the values may lie unaligned in an element */
    memcpy(&y, b, sizeof y);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int MV_MemS32Cmp(const void *a, const void *b, U32)
{
    S32 x, y;
    memcpy(&x, a, sizeof x);
    memcpy(&y, b, sizeof y);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int MV_MemStrCharIsIn(char c, const char *str)
{
    if (c == '\0')
        return 1;
    for (; *str != '\0'; str++)
        if (*str == c)
            return 1;
    return 0;
}

char *MV_MemStrSkip(const char *ptr, const char *skipchar)
{
    while (*ptr != '\0' && MV_MemStrCharIsIn(*ptr, skipchar))
        ptr++;
    return const_cast<char *>(ptr);
}

char *MV_MemStrSkipTrailling(char *ptr, const char *skipchar)
{
    size_t n = strlen(ptr);
    while (n > 0 && MV_MemStrCharIsIn(ptr[n - 1], skipchar))
        ptr[--n] = '\0';
    return ptr;
}
