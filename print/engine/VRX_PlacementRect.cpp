#include "VRX_PlacementRect.h"

#include <algorithm>
#include <array>

#include "VRX_Except.h"

namespace {
const char kModule[] = "VRX_PlacementRect";
}

void VRX_PlacementRect::Place()
{
  if (mLeft < mRight && mCount != 0)
    mRight = mLeft + (mRight - mLeft) / mCount;
  else
    VRX_Except::UnexpectedError(kModule, 200);
  if (mLeft >= mRight) VRX_Except::UnexpectedError(kModule, 300);
}

void VRX_PlacementRect::Push(const VRX_PlacementRect &other, int keepLeft)
{
  if (mLeft < other.mLeft && keepLeft)
    mRight = other.mLeft;
  else
    mLeft = other.mRight;
}

int VRX_PlacementRect::IsConflicting(U32 start, U32 end) const
{
  return (mStart >= start && mStart < end) || (start >= mStart && start < mEnd);
}

int VRX_PlacementRect::IsPlacementConflicting(U32 left, U32 right) const
{
  return (mLeft >= left && mLeft < right) || (left >= mLeft && left < mRight);
}

int VRX_PlacementRect::AreConflicting(const VRX_PlacementRect &other) const
{
  return IsConflicting(other.mStart, other.mEnd) && IsPlacementConflicting(other.mLeft, other.mRight);
}

VRX_PlacementRectList::~VRX_PlacementRectList() { DeleteAll(); }

ERRCODE VRX_PlacementRectList::Initialize() { return 0; }

ERRCODE VRX_PlacementRectList::AddRect(U32 start, U32 end, void *owner)
{
  if (end - start > static_cast<U32>(kMaxMinutes)) {
    VRX_Except::UnexpectedError(kModule, 400);
    return 0;
  }
  VRX_PlacementRect *box = new VRX_PlacementRect;
  box->mLeft = mArea.mLeft;
  box->mRight = mArea.mRight;
  box->mStart = start;
  box->mEnd = end;
  box->mOwner = owner;
  mBoxes.insert(mBoxes.begin(), box);
  return 0;
}

U16 VRX_PlacementRectList::GetConflictCount(const VRX_PlacementRect &box) const
{
  U16 n = 0;
  for (const VRX_PlacementRect *x : mBoxes)
    if (x->AreConflicting(box)) n++;
  return n;
}

U16 VRX_PlacementRectList::GetPlaceCount(const VRX_PlacementRect &box) const
{
  if (box.mEnd <= box.mStart) return 0;
  std::array<U8, 1440> minutes{};
  U8 depth = 0;
  for (const VRX_PlacementRect *x : mBoxes) {
    if (!x->AreConflicting(box)) continue;
    for (U32 m = box.mStart; m < box.mEnd; m++) {
      if (m < x->mStart || m > x->mEnd) continue;
      U8 &c = minutes[m % 1440];
      if (c < 255) c++;   // the counters stop at 255
      depth = std::max(depth, c);
    }
  }
  return depth;
}

void VRX_PlacementRectList::PlaceRect(std::vector<VRX_PlacementRect *> &pending, VRX_PlacementRect *box)
{
  // A box is re-placed until it conflicts with none of the boxes still to place;
  // every pass narrows or moves those, so the number of passes is bounded.
  for (size_t pass = 0; pass <= pending.size() * 1001 + 1; pass++) {
    const VRX_PlacementRect saved = *box;
    box->Place();
    const VRX_PlacementRect placed = *box;
    bool moved = false;
    for (VRX_PlacementRect *x : pending) {
      if (x == box || !x->AreConflicting(placed)) continue;
      U32 leftSpace = 0, rightSpace = 1;
      moved = true;
      if (x->mLeft < placed.mLeft) {
        VRX_PlacementRect leftPart = *x, rightPart = *x;
        leftPart.mRight = placed.mLeft;
        rightPart.mLeft = placed.mRight;
        const U16 leftDepth = GetPlaceCount(leftPart), rightDepth = GetPlaceCount(rightPart);
        leftSpace = leftDepth ? (placed.mLeft - x->mLeft) / leftDepth : placed.mLeft - x->mLeft;
        if (rightDepth >= 2) rightSpace = (x->mRight - placed.mRight) / rightDepth;
      }
      x->Push(placed, leftSpace >= rightSpace);
      x->mCount = GetPlaceCount(*x);
    }
    if (!moved) return;
    *box = saved;
    box->mCount = GetPlaceCount(*box);
  }
}

ERRCODE VRX_PlacementRectList::CalculatePlacement(const VRX_PlacementRect &area)
{
  mArea = area;
  for (VRX_PlacementRect *box : mBoxes) {
    box->mLeft = area.mLeft;
    box->mRight = area.mRight;
  }
  struct Pair {
    U32 conflicts, length;
    VRX_PlacementRect *box;
  };
  std::vector<Pair> pairs;
  pairs.reserve(mBoxes.size());
  for (VRX_PlacementRect *box : mBoxes) {
    const U16 conflicts = GetConflictCount(*box);
    box->mCount = GetPlaceCount(*box);
    pairs.push_back({conflicts, (box->mEnd - box->mStart) & 0xFFFFu, box});
  }
  // More conflicts first, then the longer box; equal keys keep the list's order.
  std::stable_sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) {
    if (a.conflicts != b.conflicts) return a.conflicts > b.conflicts;
    return a.length > b.length;
  });
  std::vector<VRX_PlacementRect *> pending;
  for (const Pair &p : pairs) pending.push_back(p.box);
  while (!pending.empty()) {
    PlaceRect(pending, pending.front());
    pending.erase(pending.begin());
  }
  return 0;
}

ERRCODE VRX_PlacementRectList::GetFirst(VRX_PlacementRect &out)
{
  mWalk = 0;
  return GetNext(out);
}

ERRCODE VRX_PlacementRectList::GetNext(VRX_PlacementRect &out)
{
  if (mWalk >= mBoxes.size()) return kEndOfList;
  out = *mBoxes[mWalk++];
  return 0;
}

void VRX_PlacementRectList::DeleteAll()
{
  for (VRX_PlacementRect *box : mBoxes) delete box;
  mBoxes.clear();
  mWalk = 0;
}
