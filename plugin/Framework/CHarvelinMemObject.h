/* The base of the framework's objects: they live in the browser's memory. A
** failed allocation gives a null object, not an exception. */
#ifndef CHARVELINMEMOBJECT_H
#define CHARVELINMEMOBJECT_H

#include <stddef.h>

#include "npapi.h"

class CHarvelinMemObject {
public:
  static void *operator new(size_t size) noexcept { return NPN_MemAlloc(static_cast<uint32_t>(size)); }
  static void operator delete(void *p) noexcept
  {
    if (p != nullptr) NPN_MemFree(p);
  }
};

#endif
