/* VRX_TListBox<T>: the list model with a typed value per row.
**
** Every row inserted through Insert or Add holds, as its data pointer, a
** heap copy of a T; the typed operations read and write that copy in place.
** The model owns the copies: Delete frees the copy of its row, DeleteAll
** frees all through Delete. The destructors free nothing: the implementing
** class frees the data of the rows still present when it goes. The typed
** reads apply only to rows inserted with a typed value (a row without data
** leaves the value as it was; typed writes to it do nothing). A copy that
** cannot be allocated throws the integer 1000 and adds no row.
*/
#ifndef VRX_TLISTBOX_H
#define VRX_TLISTBOX_H

#include "VRX_HeapCopy.h"
#include "VRX_ListBox.h"

template <class T>
class VRX_TListBox : public VRX_ListBox {
public:
  explicit VRX_TListBox(int multiSelect) : VRX_ListBox(multiSelect) {}
  ~VRX_TListBox() override {}

  void Delete(unsigned short row) override
  {
    void *data = nullptr;
    DoGetData(row, data);
    delete static_cast<T *>(data);
    DoDelete(row);
  }

  /* Exchanges the values and the texts of a and b; the selected states stay. */
  void SwapItems(unsigned short a, unsigned short b) override
  {
    T va, vb;
    GetData(a, va);
    GetData(b, vb);
    SetData(a, vb);
    SetData(b, va);
    VRX_String ta, tb;
    GetString(a, ta);
    GetString(b, tb);
    SetString(a, tb);
    SetString(b, ta);
  }

  virtual void Get(unsigned short row, VRX_String &text, T &value) const
  {
    GetData(row, value);
    DoGetString(row, text);
  }
  virtual void GetData(unsigned short row, T &value) const
  {
    void *data = nullptr;
    DoGetData(row, data);
    VRX_ReadHeapCopy(data, value);
  }
  virtual void Set(unsigned short row, const VRX_String &text, const T &value)
  {
    SetData(row, value);
    DoSetString(row, text);
  }
  /* Assigns to the row's copy in place; the data pointer stays. */
  virtual void SetData(unsigned short row, const T &value)
  {
    void *data = nullptr;
    DoGetData(row, data);
    if (data != nullptr) *static_cast<T *>(data) = value;
  }
  virtual void Insert(unsigned short row, const VRX_String &text, const T &value)
  {
    VRX_StoreHeapCopy(value, [&](T *copy) { DoInsert(row, text, copy); });
  }
  virtual unsigned short Add(const VRX_String &text, const T &value)
  {
    return VRX_StoreHeapCopy(value, [&](T *copy) { return DoAdd(text, copy); });
  }
  virtual void GetData(unsigned short row, void *&data) const { VRX_ListBox::GetData(row, data); }
  /* Replaces the row's pointer; the former copy is not freed. */
  virtual void SetData(unsigned short row, void *data) { VRX_ListBox::SetData(row, data); }

  /* 1 and the first row whose value equals value; else 0. */
  int FindData(const T &value, unsigned short &row) const
  {
    unsigned short n = CountItems();
    T held{};
    for (unsigned short i = 0; i < n; i++) {
      GetData(i, held);
      if (held == value) {
        row = i;
        return 1;
      }
    }
    return 0;
  }
};

#endif
