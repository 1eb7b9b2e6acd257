/* VRX_TArray<T>: the typed array over VRX_Array. Elements are constructed in
** place by copy and destroyed with DestroyElem (a counted string frees its
** text, a pointer needs nothing). T must be relocatable bytewise. */
#ifndef VRX_TARRAY_H
#define VRX_TARRAY_H

#include <new>

#include "VRX_Array.h"

template <class T>
class VRX_TArray : public VRX_Array {
public:
  VRX_TArray() : VRX_Array(sizeof(T), 0) {}
  VRX_TArray(const VRX_TArray &other) : VRX_Array(sizeof(T), 0) { CopyFrom(other); }
  VRX_TArray &operator=(const VRX_TArray &other) {
    if (&other != this) {
      RemoveAll();
      CopyFrom(other);
    }
    return *this;
  }
  ~VRX_TArray() { RemoveAll(); }

  U32 GetSize() const { return GetCount(); }
  T &operator[](U32 index) const { return *static_cast<T *>(DoGetAt(index)); }
  T &GetAt(U32 index) const { return (*this)[index]; }
  void SetAt(U32 index, const T &value) { (*this)[index] = value; }

  /* Opens a gap at index (kLast: the end) and stores count copies of value;
  ** returns the index used. */
  U32 InsertAt(U32 index, const T &value, U32 count = 1) {
    T copy(value);                       // value may live in this array
    U32 at = DoInsertAt(index, count);
    for (U32 i = 0; i < count; i++) new (DoGetAt(at + i)) T(copy);
    return at;
  }
  U32 Add(const T &value) { return InsertAt(kLast, value); }

  /* Destroys count elements from index and closes the gap. */
  void RemoveAt(U32 index, U32 count = 1) {
    if (index == kLast && GetCount() >= count) index = GetCount() - count;
    if (index >= GetCount()) return;
    if (count > GetCount() - index) count = GetCount() - index;
    for (U32 i = count; i > 0; i--) DestroyElem(&(*this)[index + i - 1]);
    DoRemoveAt(index, count);
  }

  /* Destroys every element, last first, and frees the storage. */
  void RemoveAll() {
    for (U32 i = GetCount(); i > 0; i--) DestroyElem(&(*this)[i - 1]);
    DoRemoveAll();
  }

  static void DestroyElem(T *elem) { elem->~T(); }

private:
  void CopyFrom(const VRX_TArray &other) {
    for (U32 i = 0; i < other.GetCount(); i++) InsertAt(kLast, other[i]);
  }
};

#endif
