/* TIconListBoxCore: the look of the agenda's note lists. */
#include "TIconListBoxCore.h"

#include <Xm/Xm.h>
#include <X11/StringDefs.h>

#include "CApplication.h"
#include "CIconTable.h"

namespace {

const char kModule[] = "TIconListBox";

}  // namespace

void TIconListBoxCore::InitialiseNoteList(unsigned short iconColumns, int titleRow, int border, int keepBackground)
{
  if (mGrid == nullptr) return;
  SetSelectionPolicy(reinterpret_cast<void *>(static_cast<unsigned long>(XmSELECT_SINGLE_ROW)));
  if (mGrid == nullptr) return;
  XtVaSetValues(mGrid, XmNshadowRegions, 0, XtNborderWidth, 0, XmNscrollBarMargin, 0, XmNcolumns, iconColumns + 1,
                XmNhighlightThickness, 0, nullptr);

  XmFontList fontList = nullptr;
  XtVaGetValues(mGrid, XmNfontList, &fontList, nullptr);
  short width = 0, height = 0;
  XmLFontListGetDimensions(fontList, &width, &height, True);
  // A font too small to leave a row keeps the grid's own row height.
  if (height > kRowHeightLessFont)
    XtVaSetValues(mGrid, XmNcellDefaults, True, XmNrowHeight, (int)(height - kRowHeightLessFont), nullptr);

  // No icon columns: no range (an empty range would reach every column).
  if (iconColumns > 0)
    XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcolumnRangeStart, 0, XmNcolumnRangeEnd, iconColumns - 1,
                  XmNcellType, XmPIXMAP_CELL, XmNcolumnSizePolicy, XmCONSTANT, nullptr);

  if (!keepBackground) XtVaSetValues(mGrid, XtNbackground, ColorPixel(1), nullptr);
  if (mHorizScrollBar != nullptr)
    XtVaSetValues(mHorizScrollBar, XtNheight, 1, XtNbackground, mContentsBackground, XmNtroughColor,
                  mContentsBackground, XtNborderWidth, 0, XmNhighlightThickness, 0, nullptr);
  if (mVertScrollBar != nullptr)
    XtVaSetValues(mVertScrollBar, XtNbackground, mContentsBackground, XmNtroughColor, mContentsBackground, XtNwidth,
                  1, XtNborderWidth, 0, XmNhighlightThickness, 0, nullptr);

  if (titleRow) {
    AddTitleRows(1, 1);
    XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, XmNcellType, XmSTRING_CELL,
                  XmNcellColumnSpan, 1, nullptr);
  }
  if (border) XtVaSetValues(mGrid, XtNborderWidth, 1, nullptr);
  XtAddCallback(mGrid, XmNcellDrawCallback, DoCellDrawCallback, this);
}

void TIconListBoxCore::ViewFocus(int focused)
{
  if (mGrid == nullptr) return;
  Pixel title = mTitleBackground, trough = mFocusTrough;
  int width = kFocusedBarWidth;
  if (!focused) {
    ClearCurrentSelection();
    if (mGrid == nullptr) return;   // a listener of the deselection ended the list
    title = trough = mContentsBackground;
    width = 1;
  }
  XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, -1, XmNshadowRegions, focused ? 7 : 0, nullptr);
  XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, -1, XmNcellBackground, title, nullptr);
  if (mVertScrollBar != nullptr)
    XtVaSetValues(mVertScrollBar, XtNwidth, width, XtNx, (int)mGridWidth - width + 2, XtNbackground,
                  mContentsBackground, XmNtroughColor, trough, nullptr);
  if (!focused) XmLGridRedrawAll(mGrid);
}

void TIconListBoxCore::SetContentsBackground(unsigned long pixel)
{
  mContentsBackground = pixel;
  if (mGrid == nullptr) return;
  XtVaSetValues(mGrid, XmNrowType, XmALL_TYPES, XmNcellDefaults, True, XmNshadowRegions, 0, nullptr);
  XtVaSetValues(mGrid, XmNrowType, XmALL_TYPES, XmNcellDefaults, True, XmNcellBackground, (Pixel)pixel, nullptr);
  XtVaSetValues(mGrid, XmNrowType, XmALL_TYPES, XmNcellDefaults, True, XmNcellTopBorderColor, (Pixel)pixel, nullptr);
  XtVaSetValues(mGrid, XmNrowType, XmALL_TYPES, XmNcellDefaults, True, XmNcellBottomBorderColor, (Pixel)pixel,
                nullptr);
  // The defaults reach new cells only; the rows already there change too.
  XtVaSetValues(mGrid, XmNrowType, XmCONTENT, XmNrow, -1, XmNcolumn, -1, XmNcellBackground, (Pixel)pixel,
                XmNcellTopBorderColor, (Pixel)pixel, XmNcellBottomBorderColor, (Pixel)pixel, nullptr);
  XtVaSetValues(mGrid, XmNblankBackground, (Pixel)pixel, XtNbackground, (Pixel)pixel, XmNshadowRegions, 0, nullptr);
}

unsigned short TIconListBoxCore::CountColumns() const
{
  return static_cast<unsigned short>(mGrid != nullptr ? XmLGridGetColumnCount(mGrid) : 0);
}

void TIconListBoxCore::DrawTitleCorner(XmLGridCallbackStruct *cb)
{
  if (cb == nullptr || cb->rowType != XmHEADING || cb->column + 1 != CountColumns()) return;
  if (mVertScrollBar == nullptr || !XtIsManaged(mVertScrollBar) || !XtIsRealized(mGrid)) return;
  if (mIconTable == nullptr || cb->drawInfo == nullptr || cb->clipRect == nullptr) return;
  int x = (int)mGridWidth - 15;
  Pixmap pixmap = XmUNSPECIFIED_PIXMAP, mask = XmUNSPECIFIED_PIXMAP;
  mIconTable->IconNameToTransPixmap(kTitleCornerIcon, pixmap, mask);
  if (pixmap == XmUNSPECIFIED_PIXMAP || pixmap == None) return;
  Display *dpy = XtDisplay(mGrid);
  Window win = XtWindow(mGrid);
  GC gc = cb->drawInfo->gc;
  XClearArea(dpy, win, x, cb->clipRect->y, 16, cb->clipRect->height, False);
  XSetClipMask(dpy, gc, mask == XmUNSPECIFIED_PIXMAP ? None : mask);
  XSetClipOrigin(dpy, gc, x, 2);
  XCopyArea(dpy, pixmap, win, gc, 0, 0, 16, 16, x, 2);
  XSetClipMask(dpy, gc, None);
  XSetClipOrigin(dpy, gc, 0, 0);
}

void TIconListBoxCore::DoCellDrawCallback(Widget, XtPointer client, XtPointer call)
{
  try {
    static_cast<TIconListBoxCore *>(client)->DrawTitleCorner(static_cast<XmLGridCallbackStruct *>(call));
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}
