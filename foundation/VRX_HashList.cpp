/* VRX_HashList: buckets of generic lists, and the index beside them. */
#include "VRX_HashList.h"

#include <string.h>

#include <new>

#include "VRX_Except.h"

namespace {
// Lists whose elements are not always added at the head, or are texts.
const MV_LISTFLAG kNotIndexed = MV_LIST_SORTED | MV_LIST_PRIORITY | MV_LIST_STRING_ID | MV_LIST_STRING_DATA;

U32 HashBytes(const void *id, U32 size)
{
  const U8 *p = static_cast<const U8 *>(id);
  U32 h = 2166136261u;   // FNV-1a
  for (U32 i = 0; i < size; i++) h = (h ^ p[i]) * 16777619u;
  return h;
}

U32 ElemNum(HLIST list)
{
  U32 n = 0;
  if (list) MV_ListGetElemNum(list, &n);
  return n;
}
}

VRX_HashList::VRX_HashList()
    : mFlags(MV_LIST_PLAIN), mIdSize(0), mDataSize(0), mIdCmp(nullptr), mDataCmp(nullptr),
      mIdHash(nullptr), mEnumBucket(0), mRestart(1), mCount(0), mIndexed(false), mHaveCur(false) {
  for (HLIST &b : mBuckets) b = nullptr;
}

VRX_HashList::~VRX_HashList() { DeleteAll(); }

ERRCODE VRX_HashList::Report(ERRCODE rc, int label) const {
  if (rc != MV_OK && rc != MV_LIST_EEND && rc != MV_LIST_ENOT_FOUND)
    VRX_Except::UnexpectedServiceError("VRX_HashList", label, rc);
  return rc;
}

void VRX_HashList::Initialize(U32 idSize, U32 dataSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp,
                              DATACMPPROCPTR dataCmp, IDHASHPROCPTR idHash) {
  mIdSize = idSize;
  mDataSize = dataSize;
  if (mFlags != 0) mFlags = flags;
  mIdCmp = idCmp;
  mDataCmp = dataCmp;
  mIdHash = idHash;
  mCurId.assign(idSize, 0);
  mCurData.assign(dataSize, 0);
  mScratch.assign(dataSize, 0);
  IndexDrop();
  mIndexed = !(mFlags & kNotIndexed) && (idHash || !idCmp) && mCount == 0;
}

void VRX_HashList::DropIfEmpty(U16 bucket) {
  U32 n = 0;
  if (mBuckets[bucket] && MV_ListGetElemNum(mBuckets[bucket], &n) == MV_OK && n == 0)
    MV_ListDestroy(&mBuckets[bucket]);
}

// ---- the index ----

VRX_HashList::Slot VRX_HashList::SlotOf(U16 bucket, const void *id) const {
  const U32 h = mIdHash ? mIdHash(id) : HashBytes(id, mIdSize);
  return (static_cast<Slot>(bucket) << 32) | h;
}

// Whether the element equals the id (and, when given, the data), as the
// bucket's own find compares them.
bool VRX_HashList::Matches(U16 bucket, HLISTELE e, const void *id, const void *data) {
  IDPTR eid = nullptr;
  if (MV_ListGetIdPtr(mBuckets[bucket], e, &eid) != MV_OK) return false;
  if (!data || mDataSize == 0) return MV_ListCmpId(mBuckets[bucket], eid, id, nullptr) == 0;
  if (MV_ListGetData(mBuckets[bucket], nullptr, mScratch.data(), e) != MV_OK) return false;
  return MV_ListCmpCell(mBuckets[bucket], id, data, eid, mScratch.data(), nullptr) == 0;
}

// After an add to the bucket: the new element is its head.
void VRX_HashList::IndexAdd(U16 bucket, const void *id, const void *data) {
  HLISTELE prev = nullptr, e = nullptr;
  if (MV_ListFind(mBuckets[bucket], id, data, &prev, &e) != MV_OK || prev || !e) {
    IndexDrop();
    return;
  }
  mChains.Get(SlotOf(bucket, id)).Append(e);
}

void VRX_HashList::IndexDrop() {
  mChains.Release();
  mIndexed = false;
  mHaveCur = false;
}

// Keeps a copy of what an enumeration step returned, for DeleteCurrent.
ERRCODE VRX_HashList::Step(ERRCODE rc, const void *id, const void *data) {
  mHaveCur = mIndexed && rc == MV_OK;
  if (mHaveCur) {
    if (id != mCurId.data()) memcpy(mCurId.data(), id, mIdSize);
    if (mDataSize && data != mCurData.data()) memcpy(mCurData.data(), data, mDataSize);
  }
  return rc;
}

// ---- changes ----

ERRCODE VRX_HashList::Add(U32 key, const void *id, const void *data) {
  const U16 b = static_cast<U16>(key % kBuckets);
  HLIST &bucket = mBuckets[b];
  ERRCODE rc = MV_OK;
  if (!bucket) rc = MV_ListCreate(&bucket, mIdSize, mDataSize, mFlags, mIdCmp, mDataCmp);
  if (rc == MV_OK) {
    const U32 before = ElemNum(bucket);
    rc = MV_ListAddTo(bucket, id, data);
    if (rc == MV_OK && ElemNum(bucket) > before) {
      mCount++;
      if (mIndexed) {
        try {
          IndexAdd(b, id, data);
        } catch (const std::bad_alloc &) {
          IndexDrop();
        }
      }
    }
    DropIfEmpty(b);
  }
  return Report(rc, 6000);
}

ERRCODE VRX_HashList::Get(U32 key, const void *id, void *data) {
  const U16 b = static_cast<U16>(key % kBuckets);
  if (!mBuckets[b]) return MV_LIST_ENOT_FOUND;
  if (mIndexed) {
    const Chain *c = mChains.Find(SlotOf(b, id));
    if (!c) return MV_LIST_ENOT_FOUND;
    for (size_t i = c->Size(); i-- > 0;)
      if (Matches(b, c->At(i), id, nullptr))
        return Report(MV_ListGetData(mBuckets[b], nullptr, data, c->At(i)), 6005);
    return MV_LIST_ENOT_FOUND;
  }
  return Report(MV_ListGet(mBuckets[b], id, data), 6005);
}

void VRX_HashList::Prefetch(U32 key, const void *id) const {
  if (mIndexed) mChains.Prefetch(SlotOf(static_cast<U16>(key % kBuckets), id));
}

void VRX_HashList::Reserve(U32 n) {
  if (!mIndexed) return;
  try {
    mChains.Reserve(n);
  } catch (const std::bad_alloc &) {
    // the table is as it was: it grows as the adds come
  }
}

ERRCODE VRX_HashList::Delete(U32 key, const void *id, const void *data) {
  const U16 b = static_cast<U16>(key % kBuckets);
  if (!mBuckets[b]) return MV_LIST_ENOT_FOUND;
  // The chain's elements that go, counted while they still exist.
  size_t going = 0;
  const Slot slot = SlotOf(b, id);
  Chain *c = nullptr;
  if (mIndexed) {
    c = mChains.Find(slot);
    if (!c) return MV_LIST_ENOT_FOUND;   // nothing to walk for
    for (size_t i = c->Size(); i-- > 0;)
      if (Matches(b, c->At(i), id, data)) {
        c->Remove(i);
        going++;
      }
  }
  const U32 before = ElemNum(mBuckets[b]);
  ERRCODE rc = MV_ListDeleteFrom(mBuckets[b], id, data);
  const U32 removed = before - ElemNum(mBuckets[b]);
  mCount -= removed;
  if (mIndexed) {
    if (removed != going)
      IndexDrop();
    else if (c->Size() == 0)
      mChains.Erase(slot);
  }
  DropIfEmpty(b);
  return Report(rc, 6010);
}

ERRCODE VRX_HashList::DeleteCurrent() {
  HLIST bucket = mBuckets[mEnumBucket];
  if (!bucket) return MV_LIST_EEND;
  // The current element is the one the last step returned: the only
  // element of its chain with that content, or the index cannot tell.
  Chain *c = nullptr;
  Slot slot = 0;
  size_t at = 0, same = 0;
  if (mIndexed && mHaveCur) {
    slot = SlotOf(mEnumBucket, mCurId.data());
    c = mChains.Find(slot);
    if (c)
      for (size_t i = 0; i < c->Size(); i++)
        if (Matches(mEnumBucket, c->At(i), mCurId.data(), mDataSize ? mCurData.data() : nullptr)) {
          at = i;
          same++;
        }
  }
  ERRCODE rc = MV_ListDeleteCurrent(bucket);
  if (rc == MV_OK) {
    mCount--;
    if (mIndexed && same == 1) {
      c->Remove(at);
      if (c->Size() == 0) mChains.Erase(slot);
    } else if (mIndexed) {
      IndexDrop();
    }
    mHaveCur = false;
  }
  DropIfEmpty(mEnumBucket);   // a missing bucket reads as an ended one
  return Report(rc, 6015);
}

ERRCODE VRX_HashList::DeleteAll() {
  for (HLIST &b : mBuckets)
    if (b) MV_ListDestroy(&b);
  mChains.Clear();
  mCount = 0;
  mEnumBucket = 0;
  mRestart = 1;
  mHaveCur = false;
  return MV_OK;
}

// ---- enumeration ----

// Walks buckets from the given one on, starting each at its first element,
// until one yields an element.
ERRCODE VRX_HashList::ScanFrom(U16 bucket, void *id, void *data) {
  for (U16 b = bucket; b < kBuckets; b++) {
    mEnumBucket = b;
    if (!mBuckets[b]) continue;
    ERRCODE rc = Step(MV_ListGetFirst(mBuckets[b], IdOut(id), DataOut(data)), IdOut(id), DataOut(data));
    if (rc != MV_LIST_EEND) {
      mRestart = 0;
      return rc;
    }
  }
  mRestart = 1;
  mHaveCur = false;
  return MV_LIST_EEND;
}

ERRCODE VRX_HashList::GetFirst(void *id, void *data) {
  mEnumBucket = 0;
  return Report(ScanFrom(0, id, data), 6020);
}

ERRCODE VRX_HashList::GetNext(void *id, void *data) {
  if (mRestart) return Report(ScanFrom(0, id, data), 6025);
  ERRCODE rc = MV_LIST_EEND;
  if (mBuckets[mEnumBucket])
    rc = Step(MV_ListGetNext(mBuckets[mEnumBucket], IdOut(id), DataOut(data)), IdOut(id), DataOut(data));
  if (rc == MV_LIST_EEND) {
    if (mEnumBucket + 1 >= kBuckets) {
      mRestart = 1;
      mHaveCur = false;
      return MV_LIST_EEND;
    }
    rc = ScanFrom(static_cast<U16>(mEnumBucket + 1), id, data);
  }
  return Report(rc, 6025);
}

ERRCODE VRX_HashList::GetFirst(U32 key, void *id, void *data) {
  mEnumBucket = static_cast<U16>(key % kBuckets);
  mHaveCur = false;
  HLIST bucket = mBuckets[mEnumBucket];
  if (!bucket) return MV_LIST_EEND;
  return Report(Step(MV_ListGetFirst(bucket, IdOut(id), DataOut(data)), IdOut(id), DataOut(data)), 6030);
}

ERRCODE VRX_HashList::GetNext(U32 key, void *id, void *data) {
  mEnumBucket = static_cast<U16>(key % kBuckets);
  mHaveCur = false;
  HLIST bucket = mBuckets[mEnumBucket];
  if (!bucket) return MV_LIST_EEND;
  return Report(Step(MV_ListGetNext(bucket, IdOut(id), DataOut(data)), IdOut(id), DataOut(data)), 6035);
}

ERRCODE VRX_HashList::GetLast(U32 key, void *id, void *data) {
  mEnumBucket = static_cast<U16>(key % kBuckets);
  mHaveCur = false;
  HLIST bucket = mBuckets[mEnumBucket];
  if (!bucket) return MV_LIST_EEND;
  return Report(Step(MV_ListGetLast(bucket, IdOut(id), DataOut(data)), IdOut(id), DataOut(data)), 6040);
}

ERRCODE VRX_HashList::GetElemNum(U32 *count) const {
  if (count) *count = mCount;
  return MV_OK;
}
