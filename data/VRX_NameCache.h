/* VRX_NameCache: a bounded memo of formatted item names.
**
** Two indexes over the same elements: the hash table (key -> element) and a
** recency list running from the most recently used element (mMru) to the
** least recently used one (mLru). Every element is in both or in neither.
** Adding past the maximum drops the least recently used element; a read
** moves the element it finds to the most recent end.
**
** The key of an item is its node id in the high 16 bits and its item
** number in the low 16 bits.
*/
#ifndef VRX_NAMECACHE_H
#define VRX_NAMECACHE_H

#include "CutHTable.h"
#include "VRX_String.h"
#include "ovitypes.h"

class VRX_NameCacheElement {
public:
  VRX_NameCacheElement(U32 key, const VRX_String &name);
  virtual ~VRX_NameCacheElement();
  VRX_NameCacheElement(const VRX_NameCacheElement &) = delete;
  VRX_NameCacheElement &operator=(const VRX_NameCacheElement &) = delete;

  VRX_String *mName;               // owned copy of the name
  U32 mKey;                        // HashItemID of the item
  VRX_NameCacheElement *mNext;     // towards the least recently used end
  VRX_NameCacheElement *mPrev;     // towards the most recently used end
};

class VRX_NameCache : public CutHashTable {
public:
  /* At most maxEntries names (0 keeps none). */
  explicit VRX_NameCache(unsigned long maxEntries);
  /* Flushes first. */
  virtual ~VRX_NameCache();

  static U32 HashItemID(const OVIAPI_xItemId &item)
  {
    return ((U32)item.NodeId << 16) | (U32)(item.ItemId & 0xFFFF);
  }

  /* Adds the name as the most recent (an entry of the same item is
  ** replaced); the least recently used name goes when the cache is then
  ** over its maximum. */
  void AddName(const OVIAPI_xItemId &item, const VRX_String &name);
  /* 1 with the name (which becomes the most recent), 0 when absent. */
  int GetName(const OVIAPI_xItemId &item, VRX_String &name);
  /* 1 when it was there and is gone, 0 when absent. */
  int RemoveName(const OVIAPI_xItemId &item);
  void FlushCache();

  U32 GetCount() const { return mCount; }
  U32 GetMaximum() const { return mMaxEntries; }

private:
  void Unlink(VRX_NameCacheElement *element);
  void LinkFirst(VRX_NameCacheElement *element);

  U32 mMaxEntries;                 // largest number of names kept
  U32 mCount;                      // names held now
  VRX_NameCacheElement *mMru;      // most recently used, or null
  VRX_NameCacheElement *mLru;      // least recently used, or null
};

#endif
