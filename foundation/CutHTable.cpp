/* CutHashTable: doubling hash table with lazy moves. */
#include "CutHTable.h"

#include <cstdlib>
#include <cstring>

namespace {

U32 SignificantBits(U32 n) {
  U32 bits = 0;
  while (n) {
    bits++;
    n >>= 1;
  }
  return bits;
}

CutHashNode **NewTable(U32 buckets) {
  CutHashNode **t = static_cast<CutHashNode **>(std::calloc(buckets, sizeof(CutHashNode *)));
  if (!t) throw 1000;
  return t;
}

}  // namespace

CutHashTable::CutHashTable()
    : mBuckets(0), mLimit(0), mItems(0), mBits(0), mLowBits(0), mTable(nullptr), mMisses(0) {
  InitTable(16, 50);
}

CutHashTable::CutHashTable(U32 expected, U32 bucketLimit)
    : mBuckets(0), mLimit(0), mItems(0), mBits(0), mLowBits(0), mTable(nullptr), mMisses(0) {
  InitTable(expected, bucketLimit);
}

CutHashTable::~CutHashTable() {
  RemoveAll();
  std::free(mTable);
}

void CutHashTable::InitTable(U32 expected, U32 bucketLimit) {
  RemoveAll();
  U32 bits = SignificantBits(expected);
  if (bits > 30) bits = 30;
  CutHashNode **table = NewTable(1u << bits);
  std::free(mTable);
  mTable = table;
  mBits = mLowBits = bits;
  mBuckets = 1u << bits;
  mLimit = bucketLimit ? bucketLimit : 1;
  mItems = 0;
  mMisses = 0;
}

U32 CutHashTable::GetChainLength(U32 bucket) const {
  U32 n = 0;
  if (bucket < mBuckets)
    for (CutHashNode *p = mTable[bucket]; p; p = p->next) n++;
  return n;
}

bool CutHashTable::RehashBucket(U32 bucket) {
  bool moved = false;
  CutHashNode **link = &mTable[bucket];
  while (*link) {
    CutHashNode *node = *link;
    U32 target = node->key & Mask(mBits);
    if (target != bucket) {
      *link = node->next;
      node->next = mTable[target];
      mTable[target] = node;
      moved = true;
    } else {
      link = &node->next;
    }
  }
  return moved;
}

void CutHashTable::FullReHash() {
  for (U32 b = 0; b < mBuckets; b++) RehashBucket(b);
}

void CutHashTable::Insert(CutHashNode *node) {
  U32 bucket = node->key & Mask(mBits);
  if (GetChainLength(bucket) == mLimit) {
    if (mBuckets < mItems && mBits < 30) {
      CutHashNode **table = NewTable(mBuckets * 2);
      std::memcpy(table, mTable, mBuckets * sizeof(CutHashNode *));
      std::free(mTable);
      mTable = table;
      mBuckets *= 2;
      mBits++;
      if (!RehashBucket(bucket)) mLimit = mLimit + mLimit / 2;
      bucket = node->key & Mask(mBits);
    } else {
      FullReHash();
    }
  }
  node->next = mTable[bucket];
  mTable[bucket] = node;
}

void CutHashTable::Add(U32 key, void *value) {
  CutHashNode *node = static_cast<CutHashNode *>(std::malloc(sizeof(CutHashNode)));
  if (!node) throw 1000;
  node->key = key;
  node->value = value;
  node->next = nullptr;
  Insert(node);
  mItems++;
}

CutHashNode *CutHashTable::Find(U32 key, CutHashNode ***linkOut, U32 *bitsOut) {
  mMisses = 0;
  for (U32 bits = mBits + 1; bits-- > mLowBits;) {
    // A bucket under fewer bits is searched once, even when it is also the
    // bucket under more bits.
    if (bits < mBits && (key & Mask(bits)) == (key & Mask(bits + 1))) continue;
    CutHashNode **link = &mTable[key & Mask(bits)];
    for (; *link; link = &(*link)->next) {
      if ((*link)->key == key) {
        *linkOut = link;
        *bitsOut = bits;
        return *link;
      }
      mMisses++;
    }
  }
  return nullptr;
}

int CutHashTable::Lookup(U32 key, void *&value) {
  CutHashNode **link;
  U32 bits;
  CutHashNode *node = Find(key, &link, &bits);
  if (!node) return 0;
  value = node->value;
  if (bits < mBits) {        // found under fewer bits: move it to its bucket now
    *link = node->next;
    Insert(node);
  }
  return 1;
}

void CutHashTable::SetAt(U32 key, void *value) {
  CutHashNode **link;
  U32 bits;
  CutHashNode *node = Find(key, &link, &bits);
  if (!node) {
    Add(key, value);
    return;
  }
  node->value = value;
  if (bits < mBits) {
    *link = node->next;
    Insert(node);
  }
}

int CutHashTable::RemoveKey(U32 key) {
  CutHashNode **link;
  U32 bits;
  CutHashNode *node = Find(key, &link, &bits);
  if (!node) return 0;
  *link = node->next;
  std::free(node);
  mItems--;
  return 1;
}

void CutHashTable::RemoveAll() {
  if (!mTable) return;
  for (U32 b = 0; b < mBuckets; b++) {
    CutHashNode *p = mTable[b];
    while (p) {
      CutHashNode *next = p->next;
      std::free(p);
      p = next;
    }
    mTable[b] = nullptr;
  }
  mItems = 0;
}
