/* PR_SheetMetric: how logical pages sit on a sheet, lengths in hundredths
** of an inch. The print layouts store it; the printing engine reads it. */
#ifndef PR_SHEETMETRIC_H
#define PR_SHEETMETRIC_H

#include "morvane/defs.h"

struct PR_SheetMetric {
  S32 Reserved;          // 0 in every built-in layout; kept in "PR_FUTURUSE"
  S32 Orientation;       // 1 portrait, 2 landscape
  S32 PaperWidth;        // the paper the layout is made for; 0 x 0 none
  S32 PaperHeight;
  S32 PagesAcross;       // logical pages across and down one sheet
  S32 PagesDown;
  S32 TopMargin, BottomMargin, RightMargin, LeftMargin;
  S32 TopInternal, BottomInternal, RightInternal, LeftInternal;   // around each logical page
};
static_assert(sizeof(PR_SheetMetric) == 14 * 4, "fourteen 32-bit numbers");

#endif
