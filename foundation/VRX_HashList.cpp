/* VRX_HashList: buckets of generic lists. */
#include "VRX_HashList.h"

#include "VRX_Except.h"

VRX_HashList::VRX_HashList()
    : mFlags(MV_LIST_PLAIN), mIdSize(0), mDataSize(0), mIdCmp(nullptr), mDataCmp(nullptr),
      mEnumBucket(0), mRestart(1), mCount(0) {
  for (HLIST &b : mBuckets) b = nullptr;
}

VRX_HashList::~VRX_HashList() { DeleteAll(); }

ERRCODE VRX_HashList::Report(ERRCODE rc, int label) const {
  if (rc != MV_OK && rc != MV_LIST_EEND && rc != MV_LIST_ENOT_FOUND)
    VRX_Except::UnexpectedServiceError("VRX_HashList", label, rc);
  return rc;
}

void VRX_HashList::Initialize(U32 idSize, U32 dataSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp,
                              DATACMPPROCPTR dataCmp) {
  mIdSize = idSize;
  mDataSize = dataSize;
  if (mFlags != 0) mFlags = flags;
  mIdCmp = idCmp;
  mDataCmp = dataCmp;
}

void VRX_HashList::DropIfEmpty(U16 bucket) {
  U32 n = 0;
  if (mBuckets[bucket] && MV_ListGetElemNum(mBuckets[bucket], &n) == MV_OK && n == 0)
    MV_ListDestroy(&mBuckets[bucket]);
}

ERRCODE VRX_HashList::Add(U32 key, const void *id, const void *data) {
  HLIST &bucket = mBuckets[key % kBuckets];
  ERRCODE rc = MV_OK;
  if (!bucket) rc = MV_ListCreate(&bucket, mIdSize, mDataSize, mFlags, mIdCmp, mDataCmp);
  if (rc == MV_OK) {
    U32 before = 0, after = 0;
    MV_ListGetElemNum(bucket, &before);
    rc = MV_ListAddTo(bucket, id, data);
    MV_ListGetElemNum(bucket, &after);
    if (rc == MV_OK && after > before) mCount++;
    DropIfEmpty(static_cast<U16>(key % kBuckets));
  }
  return Report(rc, 6000);
}

ERRCODE VRX_HashList::Get(U32 key, const void *id, void *data) {
  HLIST bucket = mBuckets[key % kBuckets];
  if (!bucket) return MV_LIST_ENOT_FOUND;
  return Report(MV_ListGet(bucket, id, data), 6005);
}

ERRCODE VRX_HashList::Delete(U32 key, const void *id, const void *data) {
  U16 b = static_cast<U16>(key % kBuckets);
  if (!mBuckets[b]) return MV_LIST_ENOT_FOUND;
  U32 before = 0, after = 0;
  MV_ListGetElemNum(mBuckets[b], &before);
  ERRCODE rc = MV_ListDeleteFrom(mBuckets[b], id, data);
  MV_ListGetElemNum(mBuckets[b], &after);
  mCount -= before - after;
  DropIfEmpty(b);
  return Report(rc, 6010);
}

ERRCODE VRX_HashList::DeleteCurrent() {
  HLIST bucket = mBuckets[mEnumBucket];
  if (!bucket) return MV_LIST_EEND;
  ERRCODE rc = MV_ListDeleteCurrent(bucket);
  if (rc == MV_OK) mCount--;
  DropIfEmpty(mEnumBucket);   // a missing bucket reads as an ended one
  return Report(rc, 6015);
}

ERRCODE VRX_HashList::DeleteAll() {
  for (HLIST &b : mBuckets)
    if (b) MV_ListDestroy(&b);
  mCount = 0;
  mEnumBucket = 0;
  mRestart = 1;
  return MV_OK;
}

// Walks buckets from the given one on, starting each at its first element,
// until one yields an element.
ERRCODE VRX_HashList::ScanFrom(U16 bucket, void *id, void *data) {
  for (U16 b = bucket; b < kBuckets; b++) {
    mEnumBucket = b;
    if (!mBuckets[b]) continue;
    ERRCODE rc = MV_ListGetFirst(mBuckets[b], id, data);
    if (rc != MV_LIST_EEND) {
      mRestart = 0;
      return rc;
    }
  }
  mRestart = 1;
  return MV_LIST_EEND;
}

ERRCODE VRX_HashList::GetFirst(void *id, void *data) {
  mEnumBucket = 0;
  return Report(ScanFrom(0, id, data), 6020);
}

ERRCODE VRX_HashList::GetNext(void *id, void *data) {
  if (mRestart) return Report(ScanFrom(0, id, data), 6025);
  ERRCODE rc = MV_LIST_EEND;
  if (mBuckets[mEnumBucket]) rc = MV_ListGetNext(mBuckets[mEnumBucket], id, data);
  if (rc == MV_LIST_EEND) {
    if (mEnumBucket + 1 >= kBuckets) {
      mRestart = 1;
      return MV_LIST_EEND;
    }
    rc = ScanFrom(static_cast<U16>(mEnumBucket + 1), id, data);
  }
  return Report(rc, 6025);
}

ERRCODE VRX_HashList::GetFirst(U32 key, void *id, void *data) {
  mEnumBucket = static_cast<U16>(key % kBuckets);
  HLIST bucket = mBuckets[mEnumBucket];
  if (!bucket) return MV_LIST_EEND;
  return Report(MV_ListGetFirst(bucket, id, data), 6030);
}

ERRCODE VRX_HashList::GetNext(U32 key, void *id, void *data) {
  mEnumBucket = static_cast<U16>(key % kBuckets);
  HLIST bucket = mBuckets[mEnumBucket];
  if (!bucket) return MV_LIST_EEND;
  return Report(MV_ListGetNext(bucket, id, data), 6035);
}

ERRCODE VRX_HashList::GetLast(U32 key, void *id, void *data) {
  mEnumBucket = static_cast<U16>(key % kBuckets);
  HLIST bucket = mBuckets[mEnumBucket];
  if (!bucket) return MV_LIST_EEND;
  return Report(MV_ListGetLast(bucket, id, data), 6040);
}

ERRCODE VRX_HashList::GetElemNum(U32 *count) const {
  if (count) *count = mCount;
  return MV_OK;
}
