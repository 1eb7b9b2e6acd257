/* The three selection-policy encodings of the lists, mapped here and only
** here:
**   LB::SelectionPolicy, which a dialog gives a Motif list box: 0 none,
**     1 single row, 2 browse, 3 multiple rows; the model's multiple-
**     selection flag is set only for 3;
**   Motif's list policies, which the GUI-builder setter
**     set_list_selectionPolicy takes: 0 single, 1 multiple, 2 extended,
**     3 browse;
**   the grid's policies, which both become: 1 none, 2 single row,
**     3 browse row, 4 multiple rows. */
#ifndef LBSELECTIONPOLICY_H
#define LBSELECTIONPOLICY_H

#include "XmL.h"

namespace LB {

// A fixed type: a dialog may hand any int, which counts as none.
enum SelectionPolicy : int { kNone = 0, kSingleRow = 1, kBrowse = 2, kMultipleRows = 3 };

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

/* Whether the model selects several rows under a list-box policy. */
inline int IsMultiple(SelectionPolicy policy) { return policy == kMultipleRows; }

/* The grid's policy for a Motif list policy; none for an unknown value. */
inline unsigned long GridPolicyOfMotif(unsigned long motif)
{
  switch (motif) {
    case 0: return XmSELECT_SINGLE_ROW;
    case 1:
    case 2: return XmSELECT_MULTIPLE_ROW;
    case 3: return XmSELECT_BROWSE_ROW;
    default: return XmSELECT_NONE;
  }
}

}  // namespace LB

#endif
