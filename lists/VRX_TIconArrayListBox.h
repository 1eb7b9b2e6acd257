/* VRX_TIconArrayListBox<T>: the icon list model whose rows carry one icon
** per column besides the row icon. Columns are numbered from 0; the ids
** live in the implementing class's widget, whose DoSetColumnIconID shows
** one and DoGetColumnIconID reads it back (both do nothing here).
** SwapItems is the icon list model's: column icons stay with their row
** index.
*/
#ifndef VRX_TICONARRAYLISTBOX_H
#define VRX_TICONARRAYLISTBOX_H

#include "VRX_TIconListBox.h"

template <class T>
class VRX_TIconArrayListBox : public VRX_TIconListBox<T> {
public:
  explicit VRX_TIconArrayListBox(int multiSelect) : VRX_TIconListBox<T>(multiSelect) {}
  ~VRX_TIconArrayListBox() override {}

  virtual void DoGetColumnIconID(unsigned short, unsigned short, unsigned short &) const {}
  virtual void DoSetColumnIconID(unsigned short, unsigned short, unsigned short) {}

  void GetColumnIconID(unsigned short row, unsigned short column, unsigned short &iconId) const
  {
    DoGetColumnIconID(row, column, iconId);
  }
  void SetColumnIconID(unsigned short row, unsigned short column, unsigned short iconId)
  {
    DoSetColumnIconID(row, column, iconId);
  }
};

#endif
