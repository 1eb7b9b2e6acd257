/* The bounded name memo: hash table plus recency list. */
#include "VRX_NameCache.h"

VRX_NameCacheElement::VRX_NameCacheElement(U32 key, const VRX_String &name)
    : mName(new VRX_String(name)), mKey(key), mNext(nullptr), mPrev(nullptr)
{
}

VRX_NameCacheElement::~VRX_NameCacheElement() { delete mName; }

VRX_NameCache::VRX_NameCache(unsigned long maxEntries)
    : CutHashTable((U32)(maxEntries / 3 ? maxEntries / 3 : 1), 3), mMaxEntries((U32)maxEntries), mCount(0),
      mMru(nullptr), mLru(nullptr)
{
}

VRX_NameCache::~VRX_NameCache() { FlushCache(); }

void VRX_NameCache::Unlink(VRX_NameCacheElement *e)
{
  if (e->mPrev)
    e->mPrev->mNext = e->mNext;
  else
    mMru = e->mNext;
  if (e->mNext)
    e->mNext->mPrev = e->mPrev;
  else
    mLru = e->mPrev;
  e->mNext = e->mPrev = nullptr;
}

void VRX_NameCache::LinkFirst(VRX_NameCacheElement *e)
{
  e->mPrev = nullptr;
  e->mNext = mMru;
  if (mMru)
    mMru->mPrev = e;
  mMru = e;
  if (!mLru)
    mLru = e;
}

void VRX_NameCache::AddName(const OVIAPI_xItemId &item, const VRX_String &name)
{
  // A second add of one key would leave the table pointing at an element
  // the list no longer keeps; the older one goes first.
  RemoveName(item);
  VRX_NameCacheElement *e = new VRX_NameCacheElement(HashItemID(item), name);
  LinkFirst(e);
  Add(e->mKey, e);
  mCount++;
  if (mCount > mMaxEntries && mLru) {
    VRX_NameCacheElement *old = mLru;
    RemoveKey(old->mKey);
    Unlink(old);
    delete old;
    mCount--;
  }
}

int VRX_NameCache::GetName(const OVIAPI_xItemId &item, VRX_String &name)
{
  void *found = nullptr;
  if (!Lookup(HashItemID(item), found) || !found)
    return 0;
  VRX_NameCacheElement *e = static_cast<VRX_NameCacheElement *>(found);
  name = *e->mName;
  Unlink(e);
  LinkFirst(e);
  return 1;
}

int VRX_NameCache::RemoveName(const OVIAPI_xItemId &item)
{
  const U32 key = HashItemID(item);
  void *found = nullptr;
  if (!Lookup(key, found) || !found)
    return 0;
  VRX_NameCacheElement *e = static_cast<VRX_NameCacheElement *>(found);
  RemoveKey(key);
  Unlink(e);
  delete e;
  mCount--;
  return 1;
}

void VRX_NameCache::FlushCache()
{
  RemoveAll();
  VRX_NameCacheElement *e = mMru;
  while (e) {
    VRX_NameCacheElement *next = e->mNext;
    delete e;
    e = next;
  }
  mMru = mLru = nullptr;
  mCount = 0;
}
