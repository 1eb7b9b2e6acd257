/* VRX_HashList: fifty generic lists addressed by key modulo 50.
**
** A bucket exists only while it holds elements: it is created on the first
** add and destroyed when its last element goes. The count is kept by the
** class's own add and delete. Not found (0x15090) from Get and the end of an
** enumeration (0x15020) are returned silently; any other failure is shown in
** the unexpected-service-error alert (module "VRX_HashList") and returned.
*/
#ifndef VRX_HASHLIST_H
#define VRX_HASHLIST_H

#include "morvane/list.h"

class VRX_HashList {
public:
  enum { kBuckets = 50 };

  VRX_HashList();
  ~VRX_HashList();
  VRX_HashList(const VRX_HashList &) = delete;
  VRX_HashList &operator=(const VRX_HashList &) = delete;

  void Initialize(U32 idSize, U32 dataSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp,
                  DATACMPPROCPTR dataCmp);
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
  bool HasBucket(U32 key) const { return mBuckets[key % kBuckets] != nullptr; }

private:
  ERRCODE Report(ERRCODE rc, int label) const;
  ERRCODE ScanFrom(U16 bucket, void *id, void *data);
  void DropIfEmpty(U16 bucket);

  HLIST mBuckets[kBuckets];   // owned; null while empty
  MV_LISTFLAG mFlags;         // flags of new buckets
  U32 mIdSize;
  U32 mDataSize;
  IDCMPPROCPTR mIdCmp;
  DATACMPPROCPTR mDataCmp;
  U16 mEnumBucket;            // bucket being enumerated
  S32 mRestart;               // 1: the next all-bucket step starts a bucket afresh
  U32 mCount;                 // number of elements
};

#endif
