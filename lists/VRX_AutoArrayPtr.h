/* VRX_AutoArrayPtr<T>: the owner of one heap array of plain values (made
** with new[]), or of none. Taking a new array frees the previous one first;
** the destructor frees the array held. Callers pass it by reference as the
** receiver of a freshly allocated array, such as the selected rows of a list.
*/
#ifndef VRX_AUTOARRAYPTR_H
#define VRX_AUTOARRAYPTR_H

template <class T>
class VRX_AutoArrayPtr {
public:
  VRX_AutoArrayPtr() : mArray(nullptr) {}
  explicit VRX_AutoArrayPtr(T *array) : mArray(array) {}
  ~VRX_AutoArrayPtr() { delete[] mArray; }
  VRX_AutoArrayPtr(const VRX_AutoArrayPtr &) = delete;
  VRX_AutoArrayPtr &operator=(const VRX_AutoArrayPtr &) = delete;

  VRX_AutoArrayPtr &operator=(T *array)
  {
    if (array != mArray) {
      delete[] mArray;
      mArray = array;
    }
    return *this;
  }

  T *Get() const { return mArray; }
  T &operator[](unsigned long index) const { return mArray[index]; }
  operator T *() const { return mArray; }
  /* Gives the array up without freeing it. */
  T *Release()
  {
    T *array = mArray;
    mArray = nullptr;
    return array;
  }

private:
  T *mArray;   // owned, or null
};

#endif
