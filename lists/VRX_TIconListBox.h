/* VRX_TIconListBox<T>: the typed list model whose rows carry one icon each.
**
** Icons are 16-bit ids of the application's icon table. The model keeps
** none: the implementing class shows the id of a row in the row's icon
** cell (DoSetIconID) and reads it back (DoGetIconID). Both primitives do
** nothing here, so a class that does not supply DoGetIconID leaves the
** caller's variable of GetIconID as it was.
**
** SwapItems exchanges the values, the texts and the row icons of two rows;
** the selected states stay with their row index.
*/
#ifndef VRX_TICONLISTBOX_H
#define VRX_TICONLISTBOX_H

#include "VRX_TListBox.h"

template <class T>
class VRX_TIconListBox : public VRX_TListBox<T> {
public:
  explicit VRX_TIconListBox(int multiSelect) : VRX_TListBox<T>(multiSelect) {}
  ~VRX_TIconListBox() override {}

  using VRX_TListBox<T>::Get;
  using VRX_TListBox<T>::Set;
  using VRX_TListBox<T>::Insert;
  using VRX_TListBox<T>::Add;

  void SwapItems(unsigned short a, unsigned short b) override
  {
    VRX_TListBox<T>::SwapItems(a, b);
    unsigned short iconA = 0, iconB = 0;
    GetIconID(a, iconA);
    GetIconID(b, iconB);
    SetIconID(a, iconB);
    SetIconID(b, iconA);
  }

  /* The typed Insert, then the row's icon. */
  virtual void Insert(unsigned short row, const VRX_String &text, const T &value, unsigned short iconId)
  {
    this->Insert(row, text, value);
    SetIconID(row, iconId);
  }
  /* The typed Add, then the icon of the row it answered (the sorted place
  ** when the implementing class sorts); answers that row. */
  virtual unsigned short Add(const VRX_String &text, const T &value, unsigned short iconId)
  {
    unsigned short row = this->Add(text, value);
    SetIconID(row, iconId);
    return row;
  }
  virtual void DoGetIconID(unsigned short, unsigned short &) const {}
  virtual void DoSetIconID(unsigned short, unsigned short) {}

  void GetIconID(unsigned short row, unsigned short &iconId) const { DoGetIconID(row, iconId); }
  void SetIconID(unsigned short row, unsigned short iconId) { DoSetIconID(row, iconId); }
};

#endif
