/* Text search and sorted insertion over accessors. */
#include "ListSearch.h"

int ListFindText(unsigned short n, const ListTextOf &textOf, const VRX_String &text, int partial,
                 unsigned short &index)
{
  VRX_String entry;
  for (unsigned short i = 0; i < n; i++) {
    textOf(i, entry);
    // Partial: as many characters of the given text as the entry has.
    int result = partial ? text.ComparePartialNoCase(entry.GetText()) : entry.CompareNoCase(text.GetText());
    if (result == 0) {
      index = i;
      return 1;
    }
  }
  return 0;
}

unsigned short ListSortedPosition(unsigned short n, const VRX_String &text, void *data, TListCompareProc compare,
                                  const ListTextOf &textOf, const ListDataOf &dataOf)
{
  if (n == 0) return 0;
  short low = 0, high = static_cast<short>(n - 1), mid = 0;
  VRX_String entry;
  while (high >= low) {
    mid = static_cast<short>((low + high) / 2);
    int result;
    if (compare != nullptr) {
      result = compare(static_cast<char *>(data), static_cast<char *>(dataOf(static_cast<unsigned short>(mid))), 0);
    } else {
      textOf(static_cast<unsigned short>(mid), entry);
      result = text.CompareNoCase(entry.GetText());
    }
    if (result >= 0) {
      low = static_cast<short>(mid + 1);
      mid = low;
    } else {
      high = static_cast<short>(mid - 1);
    }
  }
  return static_cast<unsigned short>(mid);
}
