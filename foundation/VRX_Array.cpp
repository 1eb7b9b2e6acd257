/* VRX_Array: raw growable storage. */
#include "VRX_Array.h"

#include <cstdlib>
#include <cstring>

namespace {

char *AllocElems(U32 n, U32 size) {
  if (n == 0 || size == 0) return nullptr;
  size_t bytes = static_cast<size_t>(n) * size;
  char *p = static_cast<char *>(std::malloc(bytes));
  if (!p) throw 1000;
  return p;
}

}  // namespace

VRX_Array::VRX_Array() : mData(nullptr), mCapacity(0), mCount(0), mGrowBy(4), mElemSize(0) {}

VRX_Array::VRX_Array(U32 elemSize, U32 initialCount)
    : mData(nullptr), mCapacity(0), mCount(0), mGrowBy(4), mElemSize(elemSize) {
  mData = AllocElems(initialCount, elemSize);
  if (mData) mCapacity = mCount = initialCount;
}

VRX_Array::VRX_Array(const VRX_Array &other)
    : mData(nullptr), mCapacity(0), mCount(0), mGrowBy(other.mGrowBy), mElemSize(other.mElemSize) {
  mData = AllocElems(other.mCapacity, mElemSize);
  if (mData) {
    mCapacity = other.mCapacity;
    mCount = other.mCount;
    std::memcpy(mData, other.mData, static_cast<size_t>(mCount) * mElemSize);
  }
}

VRX_Array &VRX_Array::operator=(const VRX_Array &other) {
  if (other.mData == mData) return *this;
  char *data = AllocElems(other.mCapacity, other.mElemSize);
  if (data) std::memcpy(data, other.mData, static_cast<size_t>(other.mCount) * other.mElemSize);
  std::free(mData);
  mData = data;
  mElemSize = other.mElemSize;
  mGrowBy = other.mGrowBy;
  mCapacity = data ? other.mCapacity : 0;
  mCount = data ? other.mCount : 0;
  return *this;
}

VRX_Array::~VRX_Array() { std::free(mData); }

void *VRX_Array::DoGetAt(U32 index) const {
  if (index >= mCount || !mData) return nullptr;
  return mData + static_cast<size_t>(index) * mElemSize;
}

void VRX_Array::DoSetAt(U32 index, const void *source) {
  void *slot = DoGetAt(index);
  if (slot && source) std::memmove(slot, source, mElemSize);
}

U32 VRX_Array::DoInsertAt(U32 index, U32 n) {
  if (index > mCount) index = mCount;               // also kLast
  if (n == 0) return index;
  if (n > kLast - mCount) throw 1000;               // would not be addressable
  size_t es = mElemSize;
  if (es == 0) {
    mCount += n;
    return index;
  }
  if (mCount + n > mCapacity) {
    U32 missing = mCount + n - mCapacity;
    U32 capacity = mCapacity + (missing > mGrowBy ? missing : mGrowBy);
    char *data = AllocElems(capacity, mElemSize);
    if (mData) {
      std::memcpy(data, mData, index * es);
      std::memcpy(data + (index + n) * es, mData + index * es, (mCount - index) * es);
    }
    std::free(mData);
    mData = data;
    mCapacity = capacity;
  } else {
    std::memmove(mData + (index + n) * es, mData + index * es, (mCount - index) * es);
  }
  mCount += n;
  return index;
}

U32 VRX_Array::DoRemoveAt(U32 index, U32 n) {
  if (index == kLast && mCount >= n) index = mCount - n;
  if (index >= mCount) return index;
  if (n > mCount - index) n = mCount - index;
  if (n == 0) return index;
  size_t es = mElemSize;
  U32 remaining = mCount - n;
  if (remaining == 0) {
    std::free(mData);
    mData = nullptr;
    mCapacity = 0;
  } else if (n >= mGrowBy) {
    char *data = AllocElems(remaining, mElemSize);
    std::memcpy(data, mData, index * es);
    std::memcpy(data + index * es, mData + (index + n) * es, (mCount - index - n) * es);
    std::free(mData);
    mData = data;
    mCapacity = remaining;
  } else {
    std::memmove(mData + index * es, mData + (index + n) * es, (mCount - index - n) * es);
  }
  mCount = remaining;
  return index;
}

void VRX_Array::DoRemoveAll() {
  std::free(mData);
  mData = nullptr;
  mCapacity = 0;
  mCount = 0;
}
