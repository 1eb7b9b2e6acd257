/* The cached address book. */
#include "VRX_AddressBook.h"

#include <stddef.h>

#include "VRX_Except.h"

static_assert(offsetof(VRX_AddressBook, mBook) == 0, "the record comes first");

VRX_AddressBook::~VRX_AddressBook()
{
  if (mRefCount > 0)
    VRX_Except::UnexpectedError("VRX_AddressBook", 200);
}

void VRX_AddressBook::DeleteReference()
{
  if (--mRefCount < 1)
    delete this;
}
