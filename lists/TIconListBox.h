/* TIconListBox<T>: the grid list box that every Motif list box of the
** client owns (see TIconListBoxCore for what it does). T is the value type
** of the owning model; it changes nothing here but makes each instantiation
** keep its own remembered release and resource defaults.
*/
#ifndef TICONLISTBOX_H
#define TICONLISTBOX_H

#include "TIconListBoxCore.h"

template <class T>
class TIconListBox : public TIconListBoxCore {
public:
  explicit TIconListBox(const char *name) : TIconListBoxCore(name, SharedOf()) {}
  ~TIconListBox() override {}

  /* The release remembered for double clicks outside the cells, shared by
  ** every list box of this instantiation. */
  static Shared &SharedOf()
  {
    static Shared shared = {0, 0, 0, 0, NewAppDefaultTable()};
    return shared;
  }
};

#endif
