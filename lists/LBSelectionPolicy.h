/* The selection policy a dialog gives a Motif list box. The list box maps
** it onto the grid's policies and sets the model's multiple-selection flag
** only for kMultipleRows. (The GUI-builder setter set_list_selectionPolicy
** takes Motif's list policies instead: 0 single, 1 multiple, 2 extended,
** 3 browse.) */
#ifndef LBSELECTIONPOLICY_H
#define LBSELECTIONPOLICY_H

#include "XmL.h"

namespace LB {

enum SelectionPolicy { kNone = 0, kSingleRow = 1, kBrowse = 2, kMultipleRows = 3 };

/* The grid's policy for a list-box policy; none for an unknown value. */
inline unsigned long GridPolicy(SelectionPolicy policy)
{
  switch (policy) {
    case kSingleRow: return XmSELECT_SINGLE_ROW;
    case kBrowse: return XmSELECT_BROWSE_ROW;
    case kMultipleRows: return XmSELECT_MULTIPLE_ROW;
    default: return XmSELECT_NONE;
  }
}

}  // namespace LB

#endif
