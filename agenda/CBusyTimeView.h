/* CBusyTimeView: the busy-time strip of the group view, drawn into the
** time grid's drawing area between the hour titles and the member columns.
**
** It draws the strip's grid lines (grey, colour 1), every merged busy
** period of its busy-time column as a red box (colour 6) with a grey
** outline, and the highlight of the selected rows (XOR of colours 3 and 5)
** without inverting the boxes. The time grid calls DrawSelf for every
** area it paints; the group view gives the column and the transform after
** every rebuild and highlights the rows of its selection.
*/
#ifndef CBUSYTIMEVIEW_H
#define CBUSYTIMEVIEW_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <X11/Intrinsic.h>
#include <X11/Xutil.h>

class BxUIComponent;
class CAgendaWindow;
class CColorTable;
class CFontTable;
class VRX_BusyTimeColumn;
class VRX_TimeTransform;

class CBusyTimeView {
public:
  /* Without a window: the view only paints what it is given. */
  explicit CBusyTimeView(const char *name = "GroupView_busyTimeView", CAgendaWindow *window = nullptr);
  virtual ~CBusyTimeView();
  CBusyTimeView(const CBusyTimeView &) = delete;
  CBusyTimeView &operator=(const CBusyTimeView &) = delete;

  /* The area (window pixels) into target; toPixmap: target is a pixmap at the area's origin. */
  virtual void DrawSelf(Drawable target, const XRectangle &area, S32 yScroll, int toPixmap);
  /* Clears the area: redrawn by the grid's expose (redraw 0) or at once. */
  virtual void Refresh(const XRectangle &area, int unused, S32 yScroll, int redraw);

  void Initialise(BxUIComponent *owner, Widget widget, int x, int width);
  void SetColumnsAndRows(VRX_BusyTimeColumn *column, const VRX_TimeTransform *transform);
  /* Rows first to last - 1 highlighted; only the change is inverted. */
  void HighlightRows(U16 first, U16 last, S32 yScroll);
  void UnhighlightAllRows(S32 yScroll, int redraw);

  int GetX() const { return mX; }
  int GetWidth() const { return mWidth; }
  U32 GetHighlightFirst() const { return mHighlightFirst; }
  U32 GetHighlightLast() const { return mHighlightLast; }
  /* The box of a period's rectangle: inset by a pixel, at least 2 high and wide. */
  static XRectangle CalcBusyTimeRect(long left, long top, long right, long bottom);
  static bool SectRect(const XRectangle &a, const XRectangle &b);

private:
  void DrawGridOnDevice(const XRectangle &area, S32 yScroll);
  /* Calls visit(XRectangle &) with the rectangle, scrolled by yScroll, of
  ** each busy time in the shown range. */
  template <class Visit>
  void ForEachBusyRect(S32 yScroll, Visit visit);
  void DrawBusyTimesOnDevice(const XRectangle &area, S32 yScroll);
  Region CalcHighlightMask(S32 yScroll);
  XRectangle RowsToScreenRect(U32 first, U32 last, S32 yScroll) const;
  void CreateGCs();

  GC mBusyGC, mLineGC, mHighlightGC;
  Widget mWidget;
  [[maybe_unused]] CAgendaWindow *mWindow;
  CColorTable *mColorTable;
  CFontTable *mFontTable;
  VRX_BusyTimeColumn *mBusyTimeColumn;
  const VRX_TimeTransform *mTransform;
  U32 mHighlightFirst, mHighlightLast;
  int mX, mWidth;
  char mColumnsSet;
  char mDrawingToPixmap;
  Drawable mDrawable;
  int mOriginX, mOriginY;
  int mFontHeight;
};

#endif
