/* The time labels of a time grid's rows. */
#include "CRowTitleView.h"

#include <algorithm>

#include "CApplication.h"
#include "CColorTable.h"
#include "CFontTable.h"
#include "VRX_GenPrefs.h"
#include "VRX_TimeTransform.h"

CRowTitleView::CRowTitleView(const char *, CAgendaWindow *window)
    : mWidget(nullptr), mTransform(nullptr), mFirst(0), mEnd(0), mFrameGC(nullptr), mGC9(nullptr), mGC8(nullptr),
      mGC7(nullptr), mGC10(nullptr), mTextGC(nullptr), mLineHeight(0), mWidth(0), mColorTable(nullptr),
      mFontTable(nullptr), mFont(nullptr), mWindow(window), mToPixmap(0), mDrawable(0), mOriginX(0), mOriginY(0),
      mDisplay(nullptr)
{
  if (CApplication *app = CApplication::GetApp()) {
    mColorTable = app->GetColorTable();
    mFontTable = app->GetFontTable();
  }
}

CRowTitleView::~CRowTitleView()
{
  GC *gcs[] = {&mFrameGC, &mGC9, &mGC8, &mGC7, &mGC10, &mTextGC};
  for (GC *gc : gcs)
    if (*gc && mDisplay)
      XFreeGC(mDisplay, *gc);
}

void CRowTitleView::Initialise(void *, Widget widget, S32 width)
{
  mWidget = widget;
  mWidth = width;
  if (mFontTable)
    mFont = mFontTable->FontNameToFontStruct(CFontTable::kHeadingFont);
  if (mFrameGC || !widget || !XtWindow(widget) || !mColorTable)
    return;
  mDisplay = XtDisplay(widget);
  Window w = XtWindow(widget);
  XGCValues v;
  v.foreground = mColorTable->CColorToPixel(1);
  v.background = mColorTable->CColorToPixel(0);
  v.graphics_exposures = True;
  mFrameGC = XCreateGC(mDisplay, w, GCForeground | GCBackground | GCGraphicsExposures, &v);
  GC *gcs[] = {&mGC9, &mGC8, &mGC7, &mGC10, &mTextGC};
  const U16 ids[] = {9, 8, 7, 10, 11};
  for (int i = 0; i < 5; i++) {
    v.foreground = mColorTable->CColorToPixel(ids[i]);
    *gcs[i] = XCreateGC(mDisplay, w, GCForeground | GCGraphicsExposures, &v);
  }
  if (mFont) {
    XSetFont(mDisplay, mTextGC, mFont->fid);
    mLineHeight = mFont->ascent + mFont->descent;
  }
}

void CRowTitleView::DrawSelf(Drawable target, const XRectangle &area, S32 clipTop, S32 yOffset, int toPixmap,
                             S32 originX, S32 originY)
{
  if (!mTransform || !mFrameGC || area.x >= mWidth)
    return;
  mDrawable = target;
  mToPixmap = toPixmap;
  mOriginX = toPixmap ? originX : 0;
  mOriginY = toPixmap ? originY : 0;
  GC gcs[] = {mFrameGC, mGC9, mGC8, mGC7, mGC10, mTextGC};
  if (!toPixmap) {
    XRectangle clip = area;
    if (clipTop > clip.y) {
      clip.height = (unsigned short)std::max<S32>(0, (S32)clip.height - (clipTop - clip.y));
      clip.y = (short)clipTop;
    }
    for (GC gc : gcs)
      XSetClipRectangles(mDisplay, gc, 0, 0, &clip, 1, Unsorted);
  }
  const U16 first = mTransform->PixelToRow(area.y + yOffset, 1);
  const U16 last = mTransform->PixelToRow(area.y + yOffset + area.height, 1);
  const S32 h = mTransform->GetRowHeight();
  S32 y = mTransform->RowToPixel(first);
  VRX_String text;
  for (U16 row = first; row <= last; row++, y += h)
    DrawRow(row >= mFirst && row < mEnd, row, y - yOffset, h, text);
  if (!toPixmap)
    for (GC gc : gcs)
      XSetClipMask(mDisplay, gc, None);
  mToPixmap = 0;
  mOriginX = mOriginY = 0;
}

void CRowTitleView::DrawRow(int highlighted, U16 row, S32 y, S32 height, VRX_String &text)
{
  VRX_GenPrefs::FormatLocalTime(mTransform->RowToTime(row), text);
  XRectangle box = {0, (short)y, (unsigned short)mWidth, (unsigned short)height};
  DrawFlatBox(box, highlighted);
  if (mFont)
    XDrawString(mDisplay, mDrawable, mTextGC, 5 - mOriginX, y + mLineHeight + (height - mLineHeight) / 2 - mOriginY,
                text.GetText(), (int)text.GetSize());
}

void CRowTitleView::DrawFlatBox(const XRectangle &r, int highlighted)
{
  const int x = r.x - mOriginX, y = r.y - mOriginY;
  XDrawRectangle(mDisplay, mDrawable, mGC8, x, y, r.width, r.height);
  if (r.width > 1 && r.height > 1)
    XFillRectangle(mDisplay, mDrawable, highlighted ? mGC10 : mGC7, x + 1, y + 1, r.width - 1, r.height - 1);
}

void CRowTitleView::DrawShadowedBox(const XRectangle &r, int pressed)
{
  const int x = r.x - mOriginX, y = r.y - mOriginY, w = r.width, h = r.height;
  GC light = pressed ? mGC9 : mFrameGC, dark = pressed ? mFrameGC : mGC9;
  XSegment tl[] = {{(short)x, (short)y, (short)(x + w - 1), (short)y},
                   {(short)x, (short)(y + 1), (short)(x + w - 2), (short)(y + 1)},
                   {(short)x, (short)y, (short)x, (short)(y + h - 1)},
                   {(short)(x + 1), (short)y, (short)(x + 1), (short)(y + h - 2)}};
  XSegment br[] = {{(short)x, (short)(y + h - 1), (short)(x + w - 1), (short)(y + h - 1)},
                   {(short)(x + 1), (short)(y + h - 2), (short)(x + w - 1), (short)(y + h - 2)},
                   {(short)(x + w - 1), (short)y, (short)(x + w - 1), (short)(y + h - 1)},
                   {(short)(x + w - 2), (short)(y + 1), (short)(x + w - 2), (short)(y + h - 1)}};
  XDrawSegments(mDisplay, mDrawable, light, tl, 4);
  XDrawSegments(mDisplay, mDrawable, dark, br, 4);
  if (w > 4 && h > 4)
    XFillRectangle(mDisplay, mDrawable, pressed ? mGC7 : mGC8, x + 2, y + 2, w - 4, h - 4);
}

void CRowTitleView::HighlightRows(U16 first, U16 end, S32 clipTop, S32 yOffset)
{
  mRepainted.clear();
  const U16 from = std::min(mFirst, first), to = std::max(mEnd, end);
  const bool canPaint = mTransform && mFrameGC && mWidget && XtWindow(mWidget);
  for (U16 row = from; row < to; row++) {
    const bool was = row >= mFirst && row < mEnd, now = row >= first && row < end;
    if (was == now)
      continue;
    mRepainted.push_back(row);
    if (!canPaint)
      continue;
    mDrawable = XtWindow(mWidget);
    const S32 h = mTransform->GetRowHeight(), y = mTransform->RowToPixel(row) - yOffset;
    if (clipTop && y < clipTop) {
      XRectangle clip = {0, (short)clipTop, (unsigned short)mWidth, (unsigned short)std::max<S32>(0, y + h - clipTop)};
      XSetClipRectangles(mDisplay, mGC7, 0, 0, &clip, 1, Unsorted);
      XSetClipRectangles(mDisplay, mGC8, 0, 0, &clip, 1, Unsorted);
      XSetClipRectangles(mDisplay, mGC10, 0, 0, &clip, 1, Unsorted);
      XSetClipRectangles(mDisplay, mTextGC, 0, 0, &clip, 1, Unsorted);
    }
    VRX_String text;
    DrawRow(now, row, y, h, text);
    if (clipTop && y < clipTop) {
      XSetClipMask(mDisplay, mGC7, None);
      XSetClipMask(mDisplay, mGC8, None);
      XSetClipMask(mDisplay, mGC10, None);
      XSetClipMask(mDisplay, mTextGC, None);
    }
  }
  mFirst = first;
  mEnd = end;
}

void CRowTitleView::UnhighlightAllRows(S32 yOffset, int repaint)
{
  if (repaint)
    HighlightRows(0, 0, 0, yOffset);
  else
    mFirst = mEnd = 0;
}
