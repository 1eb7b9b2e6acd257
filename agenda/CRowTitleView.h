/* CRowTitleView: the time labels beside a time grid, painted in a strip at
** the left of the grid widget's own window: one flat box per row, the row's
** start time as text 5 pixels from the left, the rows of the selection
** highlighted. It follows the grid's transform and scroll offset.
**
** Colours are application colours: frame 1 on 0, boxes outlined in 8 and
** filled in 7 (10 when highlighted), bevels in the frame colour and 9; the
** text context (11) carries font 0 of the font table.
*/
#ifndef CROWTITLEVIEW_H
#define CROWTITLEVIEW_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <X11/Intrinsic.h>

#include <vector>

#include "VRX_String.h"
#include "morvane/defs.h"

class CAgendaWindow;
class CColorTable;
class CFontTable;
class VRX_TimeTransform;

class CRowTitleView {
public:
  CRowTitleView(const char *name, CAgendaWindow *window);
  virtual ~CRowTitleView();
  CRowTitleView(const CRowTitleView &) = delete;
  CRowTitleView &operator=(const CRowTitleView &) = delete;

  /* The widget painted on and the strip width; the first call makes the
  ** graphics contexts on the widget's window. */
  void Initialise(void *parentComponent, Widget widget, S32 width);
  void SetTransform(VRX_TimeTransform *transform) { mTransform = transform; }
  /* Paints the rows the area covers (window pixels; origin subtracted when
  ** painting to a pixmap). */
  void DrawSelf(Drawable target, const XRectangle &area, S32 clipTop, S32 yOffset, int toPixmap, S32 originX = 0,
                S32 originY = 0);
  /* Repaints the rows whose highlight changes and keeps the new range [first, end). */
  void HighlightRows(U16 first, U16 end, S32 clipTop, S32 yOffset);
  void UnhighlightAllRows(S32 yOffset, int repaint);
  void DrawRow(int highlighted, U16 row, S32 y, S32 height, VRX_String &text);
  void DrawFlatBox(const XRectangle &r, int highlighted);
  void DrawShadowedBox(const XRectangle &r, int pressed);

  U16 GetHighlightFirst() const { return mFirst; }
  U16 GetHighlightEnd() const { return mEnd; }
  S32 GetWidth() const { return mWidth; }
  S32 GetLineHeight() const { return mLineHeight; }
  /* Rows repainted by the last HighlightRows, in order (tests). */
  const std::vector<U16> &GetLastRepainted() const { return mRepainted; }

private:
  Widget mWidget;
  VRX_TimeTransform *mTransform;   // borrowed
  U16 mFirst, mEnd;                // highlighted rows, half-open
  GC mFrameGC, mGC9, mGC8, mGC7, mGC10, mTextGC;
  S32 mLineHeight;                 // ascent + descent of the text font
  S32 mWidth;                      // strip width
  CColorTable *mColorTable;
  CFontTable *mFontTable;
  XFontStruct *mFont;              // font 0
  [[maybe_unused]] CAgendaWindow *mWindow;
  S32 mToPixmap;
  Drawable mDrawable;
  S32 mOriginX, mOriginY;
  Display *mDisplay;
  std::vector<U16> mRepainted;
};

#endif
