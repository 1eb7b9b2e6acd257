/* CListUtils: a plain Motif list driven with the program's list-box
** operations. Positions in and out are 0-based (Motif's are 1-based); items
** are VRX_String texts. Selections made here never call the list's
** callbacks. Static, stateless.
*/
#ifndef CLISTUTILS_H
#define CLISTUTILS_H

#include <X11/Intrinsic.h>

#include "VRX_String.h"
#include "morvane/defs.h"

class CListUtils {
public:
  static unsigned short CountItems(Widget list);
  static void DoGetString(Widget list, unsigned short position, VRX_String &out);
  static void DoSetString(Widget list, unsigned short position, const VRX_String &text);
  /* 1 and the position when an item has the text, else 0. */
  static int Find(Widget list, const VRX_String &text, unsigned short &position);
  /* Find, and select the item; 0 and position 0 when absent. */
  static int Select(Widget list, const VRX_String &text, unsigned short &position);
  static int HasSelection(Widget list);
  /* 1 and the first selected position, or 0. */
  static int GetCurrentSelection(Widget list, unsigned short &position);
  /* The selected positions in a new array (delete[] it) with their count;
  ** null and 0 when none is selected. A failed allocation throws 1000. */
  static unsigned short *GetSelection(Widget list, unsigned short &count);
  static void SetCurrentSelection(Widget list, unsigned short position);
  static void SetCurrentSelection(Widget list, const VRX_String &text);
  static void ClearCurrentSelection(Widget list);
  static int DoGetSelected(Widget list, unsigned short position);
  static void DoSetSelected(Widget list, int select, unsigned short position);
  static void SelectAll(Widget list, int select);
  /* select: exactly first..last selected; else first..last deselected. */
  static void SelectRange(Widget list, int select, unsigned short first, unsigned short last);
  static void DoInsert(Widget list, unsigned short position, const VRX_String &text);
  /* Appends; answers the new item's position. */
  static unsigned short DoAdd(Widget list, const VRX_String &text);
  static unsigned short DoDelete(Widget list, unsigned short position);
  static unsigned short DoDelete(Widget list, const VRX_String &text);
  static void DeleteAll(Widget list);
  /* Appends the string-table texts of the ids first..last. */
  static void Initialize(Widget list, unsigned short firstId, unsigned short lastId);
};

#endif
