/* VRX_Array: a growable array of fixed-size elements, raw bytes; the typed
** template VRX_TArray constructs and destroys the elements.
**
** The index 0x7fffffff means the end (insert) or the last elements (remove).
** Growth: an insert that does not fit allocates capacity + max(growth step,
** missing room). Shrinking: removing at least a growth step's worth of
** elements reallocates to exactly the remaining count; removing everything
** frees the storage. Elements are moved with memmove, so element types must
** be relocatable bytewise (the counted string and pointers are). DoGetAt of an
** index outside the array gives null; inserts and removes clip to the array.
** A failed allocation throws 1000.
*/
#ifndef VRX_ARRAY_H
#define VRX_ARRAY_H

#include "morvane/defs.h"

class VRX_Array {
public:
  enum : U32 { kLast = 0x7fffffffu };

  VRX_Array();
  VRX_Array(U32 elemSize, U32 initialCount);   // count elements, uninitialised
  VRX_Array(const VRX_Array &other);           // a byte copy of the elements
  VRX_Array &operator=(const VRX_Array &other);
  ~VRX_Array();

  void *DoGetAt(U32 index) const;
  void DoSetAt(U32 index, const void *source);
  U32 DoInsertAt(U32 index, U32 n);            // opens a gap; returns the index used
  U32 DoRemoveAt(U32 index, U32 n);            // closes a gap; returns the index used
  void DoRemoveAll();
  void DoSetQuantum(U16 growBy) { mGrowBy = growBy ? growBy : 1; }

  U32 GetCount() const { return mCount; }
  U32 GetCapacity() const { return mCapacity; }
  U32 GetElemSize() const { return mElemSize; }

protected:
  void SetElemSize(U32 elemSize) { mElemSize = elemSize; }

private:
  char *mData;        // owned element storage
  U32 mCapacity;      // elements allocated
  U32 mCount;         // elements in use
  U16 mGrowBy;        // growth step, default 4
  U32 mElemSize;      // bytes per element
};

#endif
