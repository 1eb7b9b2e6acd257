/* The heap copies of typed values that the typed list and option-menu
** models keep behind their untyped data pointers. */
#ifndef VRX_HEAPCOPY_H
#define VRX_HEAPCOPY_H

#include <new>

/* A copy of value made with T's copy constructor; the integer 1000 when it
** cannot be allocated. */
template <class T>
T *VRX_HeapCopy(const T &value)
{
  T *copy = new (std::nothrow) T(value);
  if (copy == nullptr) throw 1000;
  return copy;
}

/* Hands a heap copy of value to store (which keeps it) and answers what
** store answers; the copy goes again when store throws. */
template <class T, class Store>
auto VRX_StoreHeapCopy(const T &value, Store store) -> decltype(store(static_cast<T *>(nullptr)))
{
  T *copy = VRX_HeapCopy(value);
  try {
    return store(copy);
  } catch (...) {
    delete copy;
    throw;
  }
}

/* Reads the copy behind data into value; no data leaves value as it was. */
template <class T>
void VRX_ReadHeapCopy(const void *data, T &value)
{
  if (data != nullptr) value = *static_cast<const T *>(data);
}

#endif
