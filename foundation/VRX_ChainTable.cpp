/* VRX_ChainTable: open addressing with linear probing and backward-shift
** deletion. */
#include "VRX_ChainTable.h"

#include <stdint.h>
#include <sys/mman.h>

#include <utility>

namespace {
// Large tables in huge pages where the system gives them on request: a
// look-up is one random read, and a table of many megabytes would cost an
// address-translation walk on nearly every one of them.
void AdviseHugePages(void *p, size_t bytes)
{
#ifdef MADV_HUGEPAGE
  const uintptr_t page = 4096, start = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
  if (end > start + (2u << 20)) madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
#else
  (void)p;
  (void)bytes;
#endif
}
}

void VRX_ChainTable::Chain::Append(HLISTELE e)
{
  if (!first) {
    first = e;
    return;
  }
  if (!rest) rest.reset(new std::vector<HLISTELE>);
  rest->push_back(e);
}

void VRX_ChainTable::Chain::Remove(size_t i)
{
  const bool more = rest && !rest->empty();
  if (i == 0) {
    first = more ? rest->front() : nullptr;
    if (more) rest->erase(rest->begin());
  } else {
    rest->erase(rest->begin() + static_cast<long>(i - 1));
  }
  if (rest && rest->empty()) rest.reset();
}

size_t VRX_ChainTable::Home(Slot slot) const
{
  // Fibonacci mixing: bucket and id hash both reach the top bits
  return static_cast<size_t>((slot * 0x9E3779B97F4A7C15ull) >> mShift);
}

size_t VRX_ChainTable::Locate(Slot slot) const
{
  const size_t mask = mCells.size() - 1;
  size_t i = Home(slot);
  while (mCells[i].Used() && mCells[i].slot != slot) i = (i + 1) & mask;
  return i;
}

VRX_ChainTable::Chain *VRX_ChainTable::Find(Slot slot)
{
  if (mCells.empty()) return nullptr;
  Cell &c = mCells[Locate(slot)];
  return c.Used() ? &c.chain : nullptr;
}

VRX_ChainTable::Chain &VRX_ChainTable::Get(Slot slot)
{
  if (!mCells.empty()) {
    Cell &c = mCells[Locate(slot)];
    if (c.Used()) return c.chain;
  }
  if (2 * (mUsed + 1) > mCells.size()) Grow();
  Cell &c = mCells[Locate(slot)];
  c.slot = slot;
  mUsed++;
  return c.chain;
}

void VRX_ChainTable::Erase(Slot slot)
{
  if (mCells.empty()) return;
  const size_t mask = mCells.size() - 1;
  size_t gap = Locate(slot);
  if (!mCells[gap].Used()) return;
  // each following cell of the run moves into the gap unless its home lies
  // (cyclically) after the gap and at or before the cell itself
  for (size_t j = (gap + 1) & mask; mCells[j].Used(); j = (j + 1) & mask) {
    const size_t home = Home(mCells[j].slot);
    const bool stays = gap <= j ? (home > gap && home <= j) : (home > gap || home <= j);
    if (stays) continue;
    mCells[gap].slot = mCells[j].slot;
    mCells[gap].chain = std::move(mCells[j].chain);
    gap = j;
  }
  mCells[gap].slot = kFree;
  mCells[gap].chain = Chain();
  mUsed--;
}

void VRX_ChainTable::Clear()
{
  if (mUsed)
    for (Cell &c : mCells) {
      c.slot = kFree;
      c.chain = Chain();
    }
  mUsed = 0;
}

void VRX_ChainTable::Release()
{
  mCells.clear();
  mCells.shrink_to_fit();
  mUsed = 0;
  mShift = 64;
}

void VRX_ChainTable::Reserve(size_t n)
{
  size_t size = mCells.empty() ? 64 : mCells.size();
  while (size < 2 * n) size *= 2;
  if (size > mCells.size()) Rebuild(size);
}

void VRX_ChainTable::Rebuild(size_t size)
{
  std::vector<Cell> old;
  old.reserve(size);             // may throw: the table is unchanged then
  AdviseHugePages(old.data(), size * sizeof(Cell));
  old.resize(size);
  old.swap(mCells);
  unsigned bits = 0;
  while ((size_t(1) << bits) < size) bits++;
  mShift = 64 - bits;
  for (Cell &c : old) {
    if (!c.Used()) continue;
    Cell &to = mCells[Locate(c.slot)];
    to.slot = c.slot;
    to.chain = std::move(c.chain);
  }
}
