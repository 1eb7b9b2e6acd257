/* VRX_String::Load: texts by id from the built-in table or, when the user's
** resources ask for it, from an external strings file. */
#include "VRX_StringTable.h"

#include <cstdio>
#include <cstring>

#include "VRX_String.h"
#include "morvane/strfile.h"

namespace {

MV_LDSTR_HTENTRY *stringHashTable = nullptr;   // index over the built-in table
U32 hashTableSize = 0;                         // slots of stringHashTable
MV_LDSTR sFile;                                // external strings file
MVBOOL sFileOpen = MV_FALSE;                   // sFile is open and usable

const U32 kExternalMax = 255;                  // longest external text read

}  // namespace

void VRX_StringTableBuildIndex() {
  if (stringHashTable) return;
  // Smallest power of two from 2 that leaves at least one slot empty, so a
  // search for an absent id always ends.
  U32 size = 2;
  while (size < defaultStringCount + 1) size <<= 1;
  MV_LDSTR_HTENTRY *table = nullptr;
  if (MV_LdStrHTCreate(size, &table) != MV_OK || !table) throw 1000;
  for (U32 i = 0; i < defaultStringCount; i++) {
    if (MV_LdStrHTAdd(i, defaultStringIDS[i], 0, table, size) != MV_OK)
      std::fprintf(stderr, "tried to insert more than one icon into same hash table slot (item %d) \n",
                   static_cast<int>(defaultStringIDS[i]));
  }
  stringHashTable = table;
  hashTableSize = size;
}

ERRCODE VRX_StringTableOpenExternal(const char *path) {
  VRX_StringTableCloseExternal();
  std::memset(&sFile, 0, sizeof sFile);
  ERRCODE rc = MV_LdStrOpen(&sFile, path, 0, MV_LDSTR_READ);
  if (rc != MV_OK) return rc;                   // the failed record holds nothing
  sFileOpen = MV_TRUE;
  return MV_OK;
}

ERRCODE VRX_StringTableCloseExternal() {
  if (!sFileOpen) return MV_OK;
  sFileOpen = MV_FALSE;
  return MV_LdStrClose(&sFile);
}

MVBOOL VRX_StringTableUsesExternal() { return sFileOpen; }

VRX_String &VRX_String::Load(unsigned short id) {
  if (sFileOpen) {
    char buffer[kExternalMax + 1];
    if (MV_LdStrLoad(&sFile, id, buffer, nullptr, kExternalMax) == MV_OK) {
      buffer[kExternalMax] = 0;
      *this = buffer;
    } else {
      Cleanup();
    }
    return *this;
  }
  if (!stringHashTable) VRX_StringTableBuildIndex();
  MV_LDSTR_HTENTRY entry;
  if (id != 0 && MV_LdStrHTFind(id, &entry, stringHashTable, hashTableSize) == MV_OK &&
      entry.value < defaultStringCount) {
    *this = defaultStringValues[entry.value];
  } else {
    Cleanup();
  }
  return *this;
}
