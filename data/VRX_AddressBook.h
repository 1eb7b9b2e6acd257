/* VRX_AddressBook: an address book kept by the item cache, reference
** counted like the cached task (module "VRX_AddressBook", label 200 when
** destroyed while held). The record comes first. */
#ifndef VRX_ADDRESSBOOK_H
#define VRX_ADDRESSBOOK_H

#include "oviabook.h"

class VRX_AddressBook {
public:
  OVIAPI_AddressBook mBook;   // the server record
  U32 mModification = 0;      // the cache's modification bits
  S16 mRefCount = 0;          // number of holders

  VRX_AddressBook() : mBook() {}
  ~VRX_AddressBook();
  VRX_AddressBook(const VRX_AddressBook &) = delete;
  VRX_AddressBook &operator=(const VRX_AddressBook &) = delete;

  void AddReference() { mRefCount++; }
  /* May destroy the object: do not touch it afterwards. */
  void DeleteReference();

  void GetPtr(const OVIAPI_AddressBook *&out) const { out = &mBook; }
  void Get(OVIAPI_xAddressBookId &id) const { id = mBook.xABId; }
  void Get(OVIAPI_AddressBook &book) const { book = mBook; }
  int IsPublic() const { return mBook.Security == 1; }
  OVIAPI_xAddressBookId ID() const { return mBook.xABId; }
};

#endif
