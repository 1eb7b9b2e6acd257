/* TListBox<T>: the one-column list box of the dialogs: the typed list model
** made concrete over one grid list box (see TGridListBox): a row's text is
** that of grid column 0.
**
** Generated code constructs it with the resource name, then create
** (parent), manage, set_list_selectionPolicy, places the base widget, then
** Initialize and AddListener.
*/
#ifndef TLISTBOX_H
#define TLISTBOX_H

#include "TGridListBox.h"
#include "VRX_TListBox.h"

template <class T>
class TListBox : public TGridListBox<VRX_TListBox<T>, T> {
public:
  explicit TListBox(const char *name) : TGridListBox<VRX_TListBox<T>, T>(name) {}
  ~TListBox() override {}

  /* One string column over the whole width. */
  void Initialize()
  {
    int width = 100;
    this->mGridList->Initialise(1, &width);
  }
  void AdjustAfterResize()
  {
    int width = 100;
    this->mGridList->AdjustAfterResize(1, &width);
  }

protected:
  unsigned short TextColumn() const override { return 0; }
};

#endif
