/* The printing engine's shared types: the font and pen selectors, the font
** metrics of a device and the sheet metric of a print layout.
**
** Units: sheet coordinates are thousandths of an inch from the sheet's
** top-left corner, y downwards. A layout stores its sheet metric in
** hundredths of an inch; VRX_DeviceContext::InitializeCoordinateSystem
** rewrites a copy into thousandths and sheet positions.
*/
#ifndef PR_TYPES_H
#define PR_TYPES_H

#include "morvane/defs.h"

enum PR_FONTNAME : S32 { PR_FONT_BODY = 0, PR_FONT_HEADLINE = 1 };
enum PR_FONTSTYLE : S32 { PR_STYLE_REGULAR = 0, PR_STYLE_ITALIC = 1, PR_STYLE_BOLD = 2 };
enum PR_SIZE : S32 { PR_SIZE_SMALL = 0, PR_SIZE_MEDIUM = 1, PR_SIZE_LARGE = 2 };
enum PR_PENSTYLE : S32 { PR_PEN_SOLID = 0, PR_PEN_DASHED = 1 };

/* One font at one size class, thousandths of an inch. */
struct PR_FontMetric {
  S32 height;    // line height
  S32 ascent;    // above the baseline
  S32 descent;   // below the baseline, positive
  S32 extra;     // left 0 by both devices
};
static_assert(sizeof(PR_FontMetric) == 16, "four 32-bit values");

/* [family][style][size class]. */
struct PR_FontMetrics {
  PR_FontMetric m[2][3][3];
};

/* How logical pages sit on a sheet, lengths in hundredths of an inch; the
** print layouts store it, the engine reads it by entry:
**    0 separator lines between logical pages (non-zero: drawn); 0 in every
**      built-in layout, kept in "PR_FUTURUSE"
**    1 orientation, 1 portrait, 2 landscape
**    2, 3 paper width and height (0: the device's sheet)
**    4, 5 logical pages across and down
**    6-9 top, bottom, right, left margin of the sheet
**   10-13 top, bottom, right, left inset of every logical page */
struct PR_SheetMetric {
  S32 Reserved;
  S32 Orientation;
  S32 PaperWidth;
  S32 PaperHeight;
  S32 PagesAcross;
  S32 PagesDown;
  S32 TopMargin, BottomMargin, RightMargin, LeftMargin;
  S32 TopInternal, BottomInternal, RightInternal, LeftInternal;

  S32 &operator[](int i) { return this->*Entry(i); }
  S32 operator[](int i) const { return this->*Entry(i); }

private:
  static S32 PR_SheetMetric::*Entry(int i)
  {
    static S32 PR_SheetMetric::*const kEntries[14] = {
        &PR_SheetMetric::Reserved,    &PR_SheetMetric::Orientation,    &PR_SheetMetric::PaperWidth,
        &PR_SheetMetric::PaperHeight, &PR_SheetMetric::PagesAcross,    &PR_SheetMetric::PagesDown,
        &PR_SheetMetric::TopMargin,   &PR_SheetMetric::BottomMargin,   &PR_SheetMetric::RightMargin,
        &PR_SheetMetric::LeftMargin,  &PR_SheetMetric::TopInternal,    &PR_SheetMetric::BottomInternal,
        &PR_SheetMetric::RightInternal, &PR_SheetMetric::LeftInternal};
    return kEntries[i < 0 || i > 13 ? 0 : i];
  }
};
static_assert(sizeof(PR_SheetMetric) == 56, "fourteen 32-bit values");

#endif
