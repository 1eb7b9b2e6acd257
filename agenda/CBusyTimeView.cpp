/* The busy-time strip: grid lines, busy boxes and the row highlight. */
#include "CBusyTimeView.h"

#include <algorithm>

#include "CApplication.h"
#include "CColorTable.h"
#include "CFontTable.h"
#include "VRX_BusyTimeColumn.h"
#include "VRX_Column.h"
#include "VRX_Rect.h"
#include "VRX_TimeTransform.h"

CBusyTimeView::CBusyTimeView(const char *, CAgendaWindow *window)
    : mBusyGC(nullptr), mLineGC(nullptr), mHighlightGC(nullptr), mWidget(nullptr), mWindow(window),
      mColorTable(nullptr), mFontTable(nullptr), mBusyTimeColumn(nullptr), mTransform(nullptr), mHighlightFirst(0),
      mHighlightLast(0), mX(0), mWidth(0), mColumnsSet(0), mDrawingToPixmap(0), mDrawable(0), mOriginX(0),
      mOriginY(0), mFontHeight(0)
{
  if (CApplication *app = CApplication::GetApp()) {
    mColorTable = app->GetColorTable();
    mFontTable = app->GetFontTable();
  }
}

CBusyTimeView::~CBusyTimeView()
{
  Display *dpy = mWidget ? XtDisplay(mWidget) : nullptr;
  for (GC gc : {mBusyGC, mLineGC, mHighlightGC})
    if (dpy && gc)
      XFreeGC(dpy, gc);
}

void CBusyTimeView::CreateGCs()
{
  if (mBusyGC || !mWidget || !XtWindow(mWidget))
    return;
  Display *dpy = XtDisplay(mWidget);
  Window win = XtWindow(mWidget);
  auto pixel = [this](U16 n) { return mColorTable ? mColorTable->CColorToPixel(n) : 0; };
  XGCValues v;
  v.graphics_exposures = False;
  v.foreground = pixel(6);
  mBusyGC = XCreateGC(dpy, win, GCForeground | GCGraphicsExposures, &v);
  v.foreground = pixel(1);
  mLineGC = XCreateGC(dpy, win, GCForeground | GCGraphicsExposures, &v);
  v.foreground = pixel(3) ^ pixel(5);
  v.function = GXxor;
  mHighlightGC = XCreateGC(dpy, win, GCForeground | GCFunction | GCGraphicsExposures, &v);
}

void CBusyTimeView::Initialise(BxUIComponent *, Widget widget, int x, int width)
{
  mWidget = widget;
  if (mFontTable)
    if (XFontStruct *f = mFontTable->FontNameToFontStruct(0))
      mFontHeight = f->ascent + f->descent;
  CreateGCs();
  mDrawable = mWidget ? XtWindow(mWidget) : 0;
  mX = x;
  mWidth = width;
  mHighlightFirst = mHighlightLast = 0;
}

void CBusyTimeView::SetColumnsAndRows(VRX_BusyTimeColumn *column, const VRX_TimeTransform *transform)
{
  mBusyTimeColumn = column;
  mTransform = transform;
  mColumnsSet = 1;
}

XRectangle CBusyTimeView::CalcBusyTimeRect(long left, long top, long right, long bottom)
{
  XRectangle r;
  r.x = (short)(left + 1);
  r.y = (short)(top + 1);
  r.width = (unsigned short)std::max<long>(2, right - left - 2);
  r.height = (unsigned short)std::max<long>(2, bottom - top - 2);
  return r;
}

bool CBusyTimeView::SectRect(const XRectangle &a, const XRectangle &b)
{
  return a.x < b.x + (int)b.width && b.x < a.x + (int)a.width && a.y < b.y + (int)b.height &&
         b.y < a.y + (int)a.height;
}

XRectangle CBusyTimeView::RowsToScreenRect(U32 first, U32 last, S32 yScroll) const
{
  XRectangle r = {0, 0, 0, 0};
  if (!mTransform || last <= first)
    return r;
  r.x = (short)mX;
  r.width = (unsigned short)mWidth;
  r.y = (short)(mTransform->RowToPixel((U16)first) - yScroll);
  const S32 bottom = mTransform->RowToPixel((U16)(last - 1)) + mTransform->GetRowHeight() - yScroll;
  r.height = (unsigned short)std::max<S32>(1, bottom - r.y - 1);
  return r;
}

void CBusyTimeView::DrawGridOnDevice(const XRectangle &area, S32 yScroll)
{
  Display *dpy = XtDisplay(mWidget);
  const int ox = mOriginX, oy = mOriginY;
  XDrawLine(dpy, mDrawable, mLineGC, mX + mWidth - ox, area.y - oy, mX + mWidth - ox, area.y + area.height - oy);
  for (U16 r = 0; r < mTransform->GetRowCount(); r++) {
    const int y = mTransform->RowToPixel(r) + mTransform->GetRowHeight() - yScroll;
    if (y < area.y || y > area.y + (int)area.height)
      continue;
    XDrawLine(dpy, mDrawable, mLineGC, mX - ox, y - oy, mX + mWidth - ox, y - oy);
  }
  if (mHighlightLast > mHighlightFirst) {
    XRectangle h = RowsToScreenRect(mHighlightFirst, mHighlightLast, yScroll);
    Region boxes = CalcHighlightMask(yScroll);
    Region rows = XCreateRegion();
    XUnionRectWithRegion(&h, rows, rows);
    XSubtractRegion(rows, boxes, rows);
    XOffsetRegion(rows, -ox, -oy);
    XSetRegion(dpy, mHighlightGC, rows);
    XFillRectangle(dpy, mDrawable, mHighlightGC, h.x - ox, h.y - oy, h.width, h.height);
    XSetClipMask(dpy, mHighlightGC, None);
    XRectangle clip = {(short)(area.x - ox), (short)(area.y - oy), area.width, area.height};
    if (!mDrawingToPixmap)
      XSetClipRectangles(dpy, mHighlightGC, 0, 0, &clip, 1, Unsorted);
    XDestroyRegion(rows);
    XDestroyRegion(boxes);
  }
}

template <class Visit>
void CBusyTimeView::ForEachBusyRect(S32 yScroll, Visit visit)
{
  VRX_Rect p;
  const U32 from = mTransform->GetStartTime(), to = mTransform->GetEndTime();
  for (bool ok = mBusyTimeColumn->GetFirstBusyTime(from, to, p); ok;
       ok = mBusyTimeColumn->GetNextBusyTime(from, to, p)) {
    XRectangle r = CalcBusyTimeRect(mX, p.GetTop(), mX + mWidth, p.GetBottom());
    r.y = (short)(r.y - yScroll);
    visit(r);
  }
}

void CBusyTimeView::DrawBusyTimesOnDevice(const XRectangle &area, S32 yScroll)
{
  if (!mBusyTimeColumn)
    return;
  Display *dpy = XtDisplay(mWidget);
  ForEachBusyRect(yScroll, [&](XRectangle &r) {
    if (!SectRect(r, area))
      return;
    const int x = r.x - mOriginX, y = r.y - mOriginY;
    XDrawRectangle(dpy, mDrawable, mLineGC, x, y, r.width, r.height - 1);
    if (r.width > 1 && r.height > 2)
      XFillRectangle(dpy, mDrawable, mBusyGC, x + 1, y + 1, r.width - 1, r.height - 2);
  });
}

Region CBusyTimeView::CalcHighlightMask(S32 yScroll)
{
  Region mask = XCreateRegion();
  if (!mBusyTimeColumn || !mTransform)
    return mask;
  ForEachBusyRect(yScroll, [&](XRectangle &r) {
    r.height = (unsigned short)std::max(1, r.height - 1);
    XUnionRectWithRegion(&r, mask, mask);
  });
  return mask;
}

void CBusyTimeView::DrawSelf(Drawable target, const XRectangle &area, S32 yScroll, int toPixmap)
{
  if (!mWidget || !mTransform || mTransform->GetRowCount() == 0 || !target)
    return;
  CreateGCs();
  if (!mBusyGC)
    return;
  Display *dpy = XtDisplay(mWidget);
  mDrawable = target;
  if (toPixmap) {
    mDrawingToPixmap = 1;
    mOriginX = area.x;
    mOriginY = area.y;
  } else {
    mOriginX = mOriginY = 0;
    XRectangle clip = area;
    for (GC gc : {mBusyGC, mLineGC, mHighlightGC})
      XSetClipRectangles(dpy, gc, 0, 0, &clip, 1, Unsorted);
  }
  DrawGridOnDevice(area, yScroll);
  DrawBusyTimesOnDevice(area, yScroll);
  for (GC gc : {mBusyGC, mLineGC, mHighlightGC})
    XSetClipMask(dpy, gc, None);
  mDrawingToPixmap = 0;
  mDrawable = XtWindow(mWidget);
  mOriginX = mOriginY = 0;
}

void CBusyTimeView::Refresh(const XRectangle &area, int, S32 yScroll, int redraw)
{
  if (!mWidget || !XtWindow(mWidget))
    return;
  XClearArea(XtDisplay(mWidget), XtWindow(mWidget), area.x, area.y, area.width, area.height, redraw ? False : True);
  if (redraw)
    DrawSelf(XtWindow(mWidget), area, yScroll, 0);
}

void CBusyTimeView::HighlightRows(U16 first, U16 last, S32 yScroll)
{
  if (!mWidget || !XtWindow(mWidget) || !mTransform) {
    mHighlightFirst = first, mHighlightLast = last;
    return;
  }
  CreateGCs();
  Display *dpy = XtDisplay(mWidget);
  Region old = XCreateRegion(), now = XCreateRegion();
  if (mHighlightLast > mHighlightFirst) {
    XRectangle r = RowsToScreenRect(mHighlightFirst, mHighlightLast, yScroll);
    XUnionRectWithRegion(&r, old, old);
  }
  if (last > first) {
    XRectangle r = RowsToScreenRect(first, last, yScroll);
    XUnionRectWithRegion(&r, now, now);
  }
  Region changed = XCreateRegion();
  XXorRegion(now, old, changed);
  Region boxes = CalcHighlightMask(yScroll);
  XSubtractRegion(changed, boxes, changed);
  if (!XEmptyRegion(changed)) {
    XRectangle box;
    XClipBox(changed, &box);
    XSetRegion(dpy, mHighlightGC, changed);
    XFillRectangle(dpy, XtWindow(mWidget), mHighlightGC, box.x, box.y, box.width, box.height);
    XSetClipMask(dpy, mHighlightGC, None);
  }
  for (Region r : {old, now, changed, boxes})
    XDestroyRegion(r);
  mHighlightFirst = first;
  mHighlightLast = last;
}

void CBusyTimeView::UnhighlightAllRows(S32 yScroll, int redraw)
{
  if (redraw)
    HighlightRows(0, 0, yScroll);
  else
    mHighlightFirst = mHighlightLast = 0;
}
