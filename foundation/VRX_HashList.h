/* VRX_HashList: fifty generic lists addressed by key modulo 50.
**
** A bucket exists only while it holds elements: it is created on the first
** add and destroyed when its last element goes. The count is kept by the
** class's own add and delete. Not found (0x15090) from Get and the end of an
** enumeration (0x15020) are returned silently; any other failure is shown in
** the unexpected-service-error alert (module "VRX_HashList") and returned.
**
** Beside the buckets an index answers Get and finds what Delete removes
** without walking a bucket. It maps (bucket, hash of the id) to a chain: the
** handles of the bucket's elements with that id hash, oldest first. The hash
** is the one given to Initialize, which must give equal values for ids the
** id compare finds equal; without one, ids compared byte by byte (no id
** compare) are hashed over their bytes, and other lists have no index.
** Lists whose adds or look-ups place elements anywhere but at the head
** (MV_LIST_SORTED, MV_LIST_PRIORITY), text ids or data, and lists that hold
** elements when Initialize is called have no index either.
**
** Invariants while indexed:
**   (1) every element of bucket b with id hash h is in chain (b, h) once,
**       and the chain holds nothing else;
**   (2) a chain keeps the order in which its elements were added, which is
**       the reverse of their order in the bucket, so its newest element
**       equal to an id is the bucket's first one;
**   (3) a chain exists only while it holds elements.
** Should a chain ever fail to follow its bucket (no memory, or a deletion
** of the current element among copies that cannot be told apart), the
** index is dropped and look-ups walk the buckets again.
**
** The buckets themselves, and every walk over them, are as without the
** index: the same lists, the same order, the same enumeration positions.
*/
#ifndef VRX_HASHLIST_H
#define VRX_HASHLIST_H

#include <vector>

#include "VRX_ChainTable.h"
#include "morvane/list.h"

/* Hash of an id: equal for ids the list's id compare finds equal. */
typedef U32 (*IDHASHPROCPTR)(const void *id);

class VRX_HashList {
public:
  enum { kBuckets = 50 };

  VRX_HashList();
  ~VRX_HashList();
  VRX_HashList(const VRX_HashList &) = delete;
  VRX_HashList &operator=(const VRX_HashList &) = delete;

  /** Sizes, flags and compares of the buckets; idHash (optional) lets the
      index serve lists whose ids are compared by idCmp. */
  void Initialize(U32 idSize, U32 dataSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp,
                  DATACMPPROCPTR dataCmp, IDHASHPROCPTR idHash = nullptr);
  ERRCODE Add(U32 key, const void *id, const void *data);
  ERRCODE Get(U32 key, const void *id, void *data);
  ERRCODE Delete(U32 key, const void *id, const void *data);
  ERRCODE DeleteCurrent();                 // in the bucket of the last enumeration
  ERRCODE DeleteAll();
  // Over all buckets
  ERRCODE GetFirst(void *id, void *data);
  ERRCODE GetNext(void *id, void *data);
  // Within the key's bucket
  ERRCODE GetFirst(U32 key, void *id, void *data);
  ERRCODE GetNext(U32 key, void *id, void *data);
  ERRCODE GetLast(U32 key, void *id, void *data);
  ERRCODE GetElemNum(U32 *count) const;
  /** Asks the processor for what a Get, Add or Delete of the id will read
      first (the index's cell); nothing changes. */
  void Prefetch(U32 key, const void *id) const;
  /** Makes the index hold n ids without growing again (an add of many);
      nothing else changes, and nothing when memory is short. */
  void Reserve(U32 n);
  bool HasBucket(U32 key) const { return mBuckets[key % kBuckets] != nullptr; }
  /** Whether look-ups go through the index (false: bucket walks). */
  bool IsIndexed() const { return mIndexed; }

private:
  typedef VRX_ChainTable::Slot Slot;   // bucket << 32 | id hash
  typedef VRX_ChainTable::Chain Chain;

  ERRCODE Report(ERRCODE rc, int label) const;
  ERRCODE ScanFrom(U16 bucket, void *id, void *data);
  void DropIfEmpty(U16 bucket);
  // The index
  Slot SlotOf(U16 bucket, const void *id) const;
  bool Matches(U16 bucket, HLISTELE e, const void *id, const void *data);
  void IndexAdd(U16 bucket, const void *id, const void *data);
  void IndexDrop();
  ERRCODE Step(ERRCODE rc, const void *id, const void *data);
  // Output buffers of a step: the caller's, else the index's own copies.
  void *IdOut(void *id) { return id || !mIndexed ? id : mCurId.data(); }
  void *DataOut(void *data) { return data || !mIndexed || mDataSize == 0 ? data : mCurData.data(); }

  HLIST mBuckets[kBuckets];   // owned; null while empty
  MV_LISTFLAG mFlags;         // flags of new buckets
  U32 mIdSize;
  U32 mDataSize;
  IDCMPPROCPTR mIdCmp;
  DATACMPPROCPTR mDataCmp;
  IDHASHPROCPTR mIdHash;      // null: the bytes of the id (when indexed)
  U16 mEnumBucket;            // bucket being enumerated
  S32 mRestart;               // 1: the next all-bucket step starts a bucket afresh
  U32 mCount;                 // number of elements

  bool mIndexed;                            // the chains follow the buckets
  VRX_ChainTable mChains;                   // (bucket, id hash) -> the bucket's elements
  std::vector<U8> mCurId;                   // the element the last enumeration step
  std::vector<U8> mCurData;                 //   returned, in bucket mEnumBucket
  std::vector<U8> mScratch;                 // data of an element being compared
  bool mHaveCur;                            // mCurId/mCurData hold it
};

#endif
