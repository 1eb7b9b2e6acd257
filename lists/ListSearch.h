/* The searches that the list and option-menu models share, and the sorted
** insertion of the grid list box and the combo box. Entries are reached
** through the caller's accessors; indices are 16-bit, counted from 0.
*/
#ifndef LISTSEARCH_H
#define LISTSEARCH_H

#include <functional>

#include "VRX_String.h"

/* Orders two entries' data: negative, 0 or positive, the new entry's first. */
typedef int (*TListCompareProc)(char *, char *, unsigned long);

typedef std::function<void(unsigned short, VRX_String &)> ListTextOf;
typedef std::function<void *(unsigned short)> ListDataOf;

/* 1 and the first of n entries whose text equals text, letter case ignored;
** with partial, whose whole text begins text (an empty one always does).
** 0 and index untouched when none does. */
int ListFindText(unsigned short n, const ListTextOf &textOf, const VRX_String &text, int partial,
                 unsigned short &index);

/* The index before which a new entry keeps n sorted entries in order, after
** every entry that compares equal: by compare on the data when it is set,
** else by the texts with case ignored. A binary search over signed 16-bit
** positions, so for at most 32767 entries. */
unsigned short ListSortedPosition(unsigned short n, const VRX_String &text, void *data, TListCompareProc compare,
                                  const ListTextOf &textOf, const ListDataOf &dataOf);

#endif
