/* VRX_ABSubRec: the short form of an address-book entry kept by the item
** cache, reference counted like the cached task (module "VRX_ABSubRec",
** label 200 when destroyed while held). The record comes first. */
#ifndef VRX_ABSUBREC_H
#define VRX_ABSUBREC_H

#include "oviabook.h"

class VRX_ABSubRec {
public:
  OVIAPI_AddressBookSubEntry mEntry;   // the server record
  U32 mModification = 0;               // the cache's modification bits
  S16 mRefCount = 0;                   // number of holders

  VRX_ABSubRec() : mEntry() {}
  ~VRX_ABSubRec();
  VRX_ABSubRec(const VRX_ABSubRec &) = delete;
  VRX_ABSubRec &operator=(const VRX_ABSubRec &) = delete;

  void AddReference() { mRefCount++; }
  /* May destroy the object: do not touch it afterwards. */
  void DeleteReference();

  void Get(OVIAPI_xFHId &id) const { id = mEntry.xFHId; }
  void Get(OVIAPI_AddressBookSubEntry &entry) const { entry = mEntry; }
  /* The cached record itself. */
  void Get(OVIAPI_AddressBookSubEntry **entry) { *entry = &mEntry; }
};

#endif
