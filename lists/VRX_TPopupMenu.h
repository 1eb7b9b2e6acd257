/* VRX_TPopupMenu<T>: the option-menu model with a typed value per entry.
**
** Insert and Add store a heap copy of the value as the entry's data pointer
** (the integer 1000 when it cannot be made, and no entry is added); Delete
** frees the copy of its entry, DeleteAll all of them, last first. The
** destructors free nothing: the implementing class frees the entries still
** present. The typed reads apply only to entries inserted with a value; an entry
** without data leaves the value as it was.
** CompareData orders by T's own < and ==.
*/
#ifndef VRX_TPOPUPMENU_H
#define VRX_TPOPUPMENU_H

#include "VRX_HeapCopy.h"
#include "VRX_PopupMenu.h"

template <class T>
class VRX_TPopupMenu : public VRX_PopupMenu {
public:
  VRX_TPopupMenu() {}
  ~VRX_TPopupMenu() override {}

  void Delete(unsigned short entry) override
  {
    void *data = nullptr;
    DoGetData(entry, data);
    delete static_cast<T *>(data);
    DoDelete(entry);
  }
  void GetData(unsigned short entry, void *&data) const override { VRX_PopupMenu::GetData(entry, data); }
  void SetData(unsigned short entry, void *data) override { VRX_PopupMenu::SetData(entry, data); }

  void Insert(unsigned short entry, const VRX_String &text, const T &value)
  {
    VRX_StoreHeapCopy(value, [&](T *copy) { DoInsert(entry, text, copy); });
  }
  unsigned short Add(const VRX_String &text, const T &value)
  {
    return VRX_StoreHeapCopy(value, [&](T *copy) { return DoAdd(text, copy); });
  }
  void Get(unsigned short entry, VRX_String &text, T &value) const
  {
    GetData(entry, value);
    DoGetString(entry, text);
  }
  void GetData(unsigned short entry, T &value) const
  {
    void *data = nullptr;
    DoGetData(entry, data);
    VRX_ReadHeapCopy(data, value);
  }
  /* 1 and the first entry whose value compares equal to value; else 0. */
  int FindData(const T &value, unsigned short &entry) const
  {
    unsigned short n = CountItems();
    T held{};
    for (unsigned short i = 0; i < n; i++) {
      GetData(i, held);
      if (CompareData(value, held) == 0) {
        entry = i;
        return 1;
      }
    }
    return 0;
  }
  static int CompareData(const T &a, const T &b)
  {
    if (a < b) return -1;
    if (a == b) return 0;
    return 1;
  }
};

#endif
