/* The cached address-book entry. */
#include "VRX_ABSubRec.h"

#include <stddef.h>

#include "VRX_Except.h"

static_assert(offsetof(VRX_ABSubRec, mEntry) == 0, "the record comes first");

VRX_ABSubRec::~VRX_ABSubRec()
{
  if (mRefCount > 0)
    VRX_Except::UnexpectedError("VRX_ABSubRec", 200);
}

void VRX_ABSubRec::DeleteReference()
{
  if (--mRefCount < 1)
    delete this;
}
