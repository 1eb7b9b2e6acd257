/* CutHashTable: an integer-keyed hash table that grows by doubling and moves
** entries lazily.
**
** A key's bucket under b bits is key AND (2^b - 1). When a chain reaches the
** bucket limit and there are fewer buckets than items, the table doubles:
** the old chains keep their places, only the full bucket is rehashed, and a
** node still sitting in its bucket under fewer bits is moved when a look-up
** finds it there. Look-ups therefore search under the current bits and then
** under every smaller number down to the bits at construction. Values are not
** owned. Add does not check for an existing key (the node nearer the chain
** head wins).
*/
#ifndef CUTHTABLE_H
#define CUTHTABLE_H

#include "morvane/defs.h"

struct CutHashNode {
  U32 key;
  void *value;          // not owned
  CutHashNode *next;    // next node of the chain
};

class CutHashTable {
public:
  CutHashTable();                                  // 16 expected items, limit 50
  CutHashTable(U32 expected, U32 bucketLimit);
  ~CutHashTable();
  CutHashTable(const CutHashTable &) = delete;
  CutHashTable &operator=(const CutHashTable &) = delete;

  void InitTable(U32 expected, U32 bucketLimit);   // drops every item first
  void Add(U32 key, void *value);
  void SetAt(U32 key, void *value);                // replaces or adds
  int Lookup(U32 key, void *&value);               // 1 found, 0 not
  int RemoveKey(U32 key);                          // 1 removed, 0 not found
  void RemoveAll();
  void FullReHash();                               // every node to its bucket under the current bits

  U32 GetHashTableSize() const { return mBuckets; }
  U32 GetItemCount() const { return mItems; }
  U32 Misses() const { return mMisses; }
  U32 GetBucketLimit() const { return mLimit; }
  U32 GetChainLength(U32 bucket) const;

private:
  U32 Mask(U32 bits) const { return bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1u); }
  void Insert(CutHashNode *node);
  bool RehashBucket(U32 bucket);                   // true when a node moved
  CutHashNode *Find(U32 key, CutHashNode ***link, U32 *bits);

  U32 mBuckets;          // number of buckets, a power of two
  U32 mLimit;            // chain length at which a bucket is full
  U32 mItems;            // number of nodes
  U32 mBits;             // current hash bits
  U32 mLowBits;          // lowest hash bits still searched
  CutHashNode **mTable;  // owned chain heads
  U32 mMisses;           // nodes of other keys passed by the last look-up
};

#endif
