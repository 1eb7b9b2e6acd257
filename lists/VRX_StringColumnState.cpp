/* The per-text-column arrays: all-or-nothing allocation and growth. */
#include "VRX_StringColumnState.h"

#include <cstring>
#include <new>

namespace {

/* count entries copied from the first kept of old; new entries unset. */
template <class E>
E *Copied(const E *old, U16 kept, U16 count)
{
  E *fresh = new (std::nothrow) E[count > 0 ? count : 1];
  if (fresh == nullptr) return nullptr;
  if (old != nullptr && kept > 0) memcpy(fresh, old, sizeof(E) * kept);
  return fresh;
}

}  // namespace

VRX_StringColumnState::VRX_StringColumnState() : mPositions(nullptr), mValues(), mReserved(), mCount(0) {}

VRX_StringColumnState::~VRX_StringColumnState() { Release(); }

void VRX_StringColumnState::Release()
{
  delete[] mPositions;
  mPositions = nullptr;
  for (S32 *&a : mValues) delete[] a, a = nullptr;
  for (S32 *&a : mReserved) delete[] a, a = nullptr;
  mCount = 0;
}

void VRX_StringColumnState::Create(U16 count)
{
  Release();
  U16 *positions = Copied<U16>(nullptr, 0, count);
  S32 *arrays[kValueArrays + kReservedArrays] = {};
  bool ok = positions != nullptr;
  for (S32 *&a : arrays)
    if (ok) ok = (a = Copied<S32>(nullptr, 0, count)) != nullptr;
  if (!ok) {
    delete[] positions;
    for (S32 *a : arrays) delete[] a;
    throw 1000;
  }
  mPositions = positions;
  for (int i = 0; i < kValueArrays; i++) mValues[i] = arrays[i];
  for (int i = 0; i < kReservedArrays; i++) mReserved[i] = arrays[kValueArrays + i];
  mCount = count;
  for (U16 c = 0; c < count; c++) {
    SetSearch(c, 0, 0, 0);
    for (S32 *a : mReserved) a[c] = 0;
  }
}

void VRX_StringColumnState::Grow()
{
  U16 count = static_cast<U16>(mCount + 1);
  U16 *positions = Copied(mPositions, mCount, count);
  S32 *arrays[kValueArrays + kReservedArrays] = {};
  bool ok = positions != nullptr;
  for (int i = 0; i < kValueArrays + kReservedArrays && ok; i++) {
    const S32 *old = i < kValueArrays ? mValues[i] : mReserved[i - kValueArrays];
    ok = (arrays[i] = Copied(old, mCount, count)) != nullptr;
  }
  if (!ok) {
    delete[] positions;
    for (S32 *a : arrays) delete[] a;
    throw 1000;
  }
  delete[] mPositions;
  mPositions = positions;
  for (int i = 0; i < kValueArrays; i++) delete[] mValues[i], mValues[i] = arrays[i];
  for (int i = 0; i < kReservedArrays; i++) delete[] mReserved[i], mReserved[i] = arrays[kValueArrays + i];
  mCount = count;
  // Nothing reads the new column's entries before they are set; zero them anyway.
  SetSearch(static_cast<U16>(count - 1), 0, 0, 0);
  for (S32 *a : mReserved) a[count - 1] = 0;
}

void VRX_StringColumnState::ResetSearch()
{
  for (U16 c = 0; c < mCount; c++) SetSearch(c, 0, 0, 0);
}

void VRX_StringColumnState::SetSearch(U16 column, U16 position, S32 first, S32 second)
{
  mPositions[column] = position;
  mValues[0][column] = first;
  mValues[1][column] = second;
}
