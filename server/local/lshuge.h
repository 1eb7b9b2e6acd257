/* Large caches of the store in huge pages where the system gives them on
** request: a cache far larger than the processor's address translation
** reach costs a table walk on nearly every random read otherwise. */
#ifndef LSHUGE_H
#define LSHUGE_H

#include <stddef.h>
#include <stdint.h>
#include <sys/mman.h>

/* Advice only: the whole pages inside [p, p + bytes); nothing changes
** where the system declines. */
inline void LsAdviseHugePages(void *p, size_t bytes)
{
#ifdef MADV_HUGEPAGE
  const uintptr_t page = 4096, start = ((uintptr_t)p + page - 1) & ~(page - 1);
  const uintptr_t end = ((uintptr_t)p + bytes) & ~(page - 1);
  if (p && end > start + (2u << 20)) madvise((void *)start, end - start, MADV_HUGEPAGE);
#else
  (void)p;
  (void)bytes;
#endif
}

#endif
