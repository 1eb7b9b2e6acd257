/* VRX_ChainTable: the id index of VRX_HashList, chains of element handles
** by slot (bucket and id hash) in one open-addressed table.
**
** A look-up reads one cell of a flat array (linear probing from the slot's
** mixed hash) instead of a hash map's bucket array, node and neighbours, and
** an insertion allocates nothing while the slot's chain holds one element
** (a slot's chain is one handle in the cell; more go to a list of their own).
** Deletion shifts the cells that follow back into the gap, so there are no
** tombstones. The table grows to keep at most half of its cells in use.
** Find and Get hand out chains that stay where they are until the next Get
** of an absent slot, Erase, Clear or Release. */
#ifndef VRX_CHAINTABLE_H
#define VRX_CHAINTABLE_H

#include <stddef.h>

#include <memory>
#include <vector>

#include "morvane/list.h"

class VRX_ChainTable {
public:
  typedef unsigned long long Slot;

  struct Chain {                  // oldest first: first, then rest
    HLISTELE first = nullptr;
    std::unique_ptr<std::vector<HLISTELE>> rest;   // only for more than one
    size_t Size() const { return first ? 1 + (rest ? rest->size() : 0) : 0; }
    HLISTELE At(size_t i) const { return i == 0 ? first : (*rest)[i - 1]; }
    void Append(HLISTELE e);
    void Remove(size_t i);
  };

  Chain *Find(Slot slot);
  // Asks the processor for the slot's home cell ahead of a Find or Get.
  void Prefetch(Slot slot) const
  {
    if (!mCells.empty()) __builtin_prefetch(&mCells[Home(slot)]);
  }
  Chain &Get(Slot slot);          // an empty chain added when absent
  void Erase(Slot slot);
  // Grows at once to hold n slots without growing again: one table made
  // for an add of many (a download) instead of each doubling rehashed.
  void Reserve(size_t n);
  // Empties the table and keeps its cells: a table filled again to its
  // former size (the modifications of each refresh) does not grow again.
  void Clear();
  // Empties the table and frees its cells.
  void Release();
  size_t Size() const { return mUsed; }

private:
  static constexpr Slot kFree = ~0ull;   // no slot: bucket numbers stay small
  struct Cell {                      // 24 bytes: a look-up reads one line
    Slot slot = kFree;
    Chain chain;
    bool Used() const { return slot != kFree; }
  };
  size_t Home(Slot slot) const;
  size_t Locate(Slot slot) const;   // its cell, or the empty cell ending its probe
  void Grow() { Rebuild(mCells.empty() ? 64 : 2 * mCells.size()); }
  void Rebuild(size_t size);         // a power of two of cells, the slots kept

  std::vector<Cell> mCells;          // a power of two of them, or none
  size_t mUsed = 0;
  unsigned mShift = 64;              // 64 - log2(cells)
};

#endif
