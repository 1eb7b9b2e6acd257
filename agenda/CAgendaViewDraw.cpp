/* The time-grid widget's painting: grid lines, selected cells, entry boxes
** with frame, shadow, fill, icons, wrapped text and handles; invalidation,
** deselection and the cell highlight. */
#include "CAgendaView.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include <Xm/Xm.h>

#include "CColorTable.h"
#include "CIconTable.h"
#include "CRowTitleView.h"
#include "VRX_AgendaFrame.h"
#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_FormatedText.h"
#include "VRX_GenPrefs.h"
#include "VRX_ScheduleColumn.h"
#include "VRX_SharedData.h"

namespace {
Region RectRegion(const XRectangle &r)
{
  Region rg = XCreateRegion();
  XRectangle copy = r;
  XUnionRectWithRegion(&copy, rg, rg);
  return rg;
}

void Append(VRX_String &text, const VRX_String &part)
{
  text += part;
}

void AddSpace(VRX_String &text)
{
  if (text.GetSize() > 0)
    text += ' ';
}

VRX_String Str(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s;
}
}  // namespace

Drawable CAgendaView::Target() const
{
  return mDrawingToPixmap ? mPixmap : XtWindow(mDrawingArea);
}

// ---- rectangles and regions ----

void CAgendaView::CalcEventRect(const VRX_EventRect *rect, XRectangle &box) const
{
  const VRX_Rect &b = rect->GetBounds();
  S32 x = (S32)b.GetLeft() + 1, y = (S32)b.GetTop() + 1;
  S32 w = (S32)(b.GetRight() - b.GetLeft()), h = (S32)(b.GetBottom() - b.GetTop());
  if (w >= 2)
    w -= 2;
  if (h >= 2)
    h -= 2;
  box.x = (short)x;
  box.y = (short)y;
  box.width = (unsigned short)std::max<S32>(w, 2);
  box.height = (unsigned short)std::max<S32>(h, 2);
}

void CAgendaView::CalcHandleRects(const XRectangle &b, XRectangle h[6])
{
  const short x = b.x, y = b.y;
  const int w = b.width, ht = b.height;
  const unsigned short bar = (unsigned short)(w > 8 ? w - 8 : 0);
  h[0] = {(short)(x - 2), (short)(y - 2), 6, 6};
  h[1] = {(short)(x - 2), (short)(y + ht - 5), 6, 6};
  h[2] = {(short)(x + 4), y, bar, 2};
  h[3] = {(short)(x + 4), (short)(y + ht - 3), bar, 2};
  h[4] = {(short)(x + w - 5), (short)(y - 2), 6, 6};
  h[5] = {(short)(x + w - 5), (short)(y + ht - 5), 6, 6};
}

bool CAgendaView::SectRect(const XRectangle &a, const XRectangle &b)
{
  Region ra = RectRegion(a), rb = RectRegion(b), out = XCreateRegion();
  XIntersectRegion(ra, rb, out);
  const bool any = !XEmptyRegion(out);
  XDestroyRegion(ra);
  XDestroyRegion(rb);
  XDestroyRegion(out);
  return any;
}

int CAgendaView::RectInRect(const XRectangle &a, const XRectangle &b)
{
  Region ra = RectRegion(a);
  const int r = XRectInRegion(ra, b.x, b.y, b.width, b.height);
  XDestroyRegion(ra);
  return r == RectangleIn ? 1 : r == RectanglePart ? 2 : 0;
}

XRectangle CAgendaView::IntersectRects(const XRectangle &a, const XRectangle &b)
{
  XRectangle out = {0, 0, 0, 0};
  Region ra = RectRegion(a), rb = RectRegion(b), rc = XCreateRegion();
  XIntersectRegion(ra, rb, rc);
  if (!XEmptyRegion(rc))
    XClipBox(rc, &out);
  XDestroyRegion(ra);
  XDestroyRegion(rb);
  XDestroyRegion(rc);
  return out;
}

bool CAgendaView::PtInRect(const XPoint &p, const XRectangle &r) const
{
  return p.x >= r.x && p.x < r.x + (int)r.width && p.y >= r.y && p.y < r.y + (int)r.height;
}

void CAgendaView::CellsRect(const U16 c[4], XRectangle &out) const
{
  VRX_Rect r;
  GetCCLView()->ColsAndRowsToRect(c[0], (U16)(c[0] + c[2]), c[1], (U16)(c[1] + c[3]), r);
  r.AsPlatformRect(out);
  out.y = (short)(out.y - GetYOffset());
  if (out.height > 0)
    out.height--;
}

bool CAgendaView::PtInCells(const XPoint &p, const U16 c[4])
{
  if (c[2] == 0 && c[3] == 0)
    return false;
  XRectangle r;
  CellsRect(c, r);
  if (c[2] == mFrame.GetColumnCount() && mBusyTimeView) {
    r.width = (unsigned short)(r.width + r.x);
    r.x = 0;
  }
  return PtInRect(p, r);
}

void CAgendaView::GetLocalEventRgn(const VRX_EventRect *rect, Region region)
{
  XRectangle b;
  CalcEventRect(rect, b);
  b.y = (short)(b.y - GetScrollYPixel());
  if (b.width)
    b.width--;
  if (b.height)
    b.height--;
  XUnionRectWithRegion(&b, region, region);
}

Region CAgendaView::CalcEventMask(U16 first, U16 end)
{
  Region rg = XCreateRegion();
  U16 count = 0;
  VRX_ScheduleColumn **columns = GetSchedColumns(count);
  for (U16 i = first; i < end && i < count; i++)
    for (VRX_EventRect *r : columns[i]->GetMasterList())
      GetLocalEventRgn(r, rg);
  return rg;
}

Region CAgendaView::CalcHighlightMask(U16 first, U16 end)
{
  Region old = CalcEventMask(mSelectedCells[0], (U16)(mSelectedCells[0] + mSelectedCells[2]));
  Region add = CalcEventMask(first, end);
  XUnionRegion(old, add, old);
  XDestroyRegion(add);
  return old;
}

Region CAgendaView::CalcHighlightMask()
{
  return CalcHighlightMask(0, mFrame.GetColumnCount());
}

// ---- painting ----

void CAgendaView::DrawSelf(XRectangle r, S32 yOffset)
{
  if (!mColumnsInitialised || !mDrawingArea || !XtWindow(mDrawingArea) || !mMainGC)
    return;
  OVIAPI_xItemId drawing;
  mFrame.GetItemIdForDrawing(drawing);
  U16 count = 0;
  VRX_ScheduleColumn **columns = GetSchedColumns(count);
  if (!count || !columns || r.width == 0 || r.height == 0)
    return;
  if (mDoubleBuffered) {
    if (!mPixmap || r.width > mLastDrawnRect.width || r.height > mLastDrawnRect.height) {
      if (mPixmap)
        XFreePixmap(mDisplay, mPixmap);
      mPixmap = XCreatePixmap(mDisplay, XtWindow(mDrawingArea), r.width, r.height,
                              DefaultDepth(mDisplay, DefaultScreen(mDisplay)));
      mLastDrawnRect.width = r.width;
      mLastDrawnRect.height = r.height;
    }
    XFillRectangle(mDisplay, mPixmap, mBackgroundGC, 0, 0, r.width, r.height);
    mOriginX = r.x;
    mOriginY = r.y;
    mDrawingToPixmap = 1;
  }
  if (mRowTitleView)
    mRowTitleView->DrawSelf(Target(), r, 0, yOffset, mDrawingToPixmap, mOriginX, mOriginY);
  if (mBusyTimeView)
    mBusyTimeView->DrawSelf(Target(), r, yOffset, mDrawingToPixmap);
  DrawGrid(count, columns, r, yOffset);
  DrawAllEvents(count, columns, r, yOffset, drawing);
  if (mDoubleBuffered) {
    XCopyArea(mDisplay, mPixmap, XtWindow(mDrawingArea), mMainGC, 0, 0, r.width, r.height, r.x, r.y);
    mDrawingToPixmap = 0;
    mOriginX = mOriginY = 0;
    mLastDrawnRect.x = r.x;
    mLastDrawnRect.y = r.y;
  }
}

void CAgendaView::DrawGrid(U16 count, VRX_ScheduleColumn **columns, const XRectangle &r, S32 yOffset)
{
  const VRX_TimeTransform &t = GetCCLView()->GetTransform();
  const U16 rows = t.GetRowCount();
  const S32 W = GetWidth();
  const Drawable d = Target();
  XRectangle clip = r;
  if (!mDrawingToPixmap) {
    XSetClipRectangles(mDisplay, mHourLineGC, 0, 0, &clip, 1, Unsorted);
    XSetClipRectangles(mDisplay, mGridLineGC, 0, 0, &clip, 1, Unsorted);
  }
  std::vector<XSegment> hours, others;
  for (U16 i = 0; i < count; i++) {
    const VRX_Column &c = columns[i]->GetColumn();
    const short x = (short)(c.GetLeft() + c.GetWidth() - 1 - mOriginX);
    others.push_back({x, (short)(r.y - mOriginY), x, (short)(r.y + r.height - 1 - mOriginY)});
  }
  for (U16 row = 0; row < rows; row++) {
    const S32 y = t.RowToPixel(row) - yOffset;
    if (y < r.y || y > r.y + (S32)r.height)
      continue;
    XSegment s = {(short)(mXIndent + 1 - mOriginX), (short)(y - mOriginY), (short)(W - mOriginX),
                  (short)(y - mOriginY)};
    (t.RowToTime(row) % 60 == 0 ? hours : others).push_back(s);
  }
  if (!others.empty())
    XDrawSegments(mDisplay, d, mGridLineGC, others.data(), (int)others.size());
  if (!hours.empty())
    XDrawSegments(mDisplay, d, mHourLineGC, hours.data(), (int)hours.size());
  if (mSelectedCells[2] > 0 || mSelectedCells[3] > 0) {
    if (!mDrawingToPixmap)
      XSetClipRectangles(mDisplay, mHighlightGC, 0, 0, &clip, 1, Unsorted);
    const U16 last = (U16)(mSelectedCells[0] + mSelectedCells[2] - 1);
    if (last < mFrame.GetColumnsMade()) {
      const VRX_Column &a = mFrame.GetColumn(mSelectedCells[0]), &b = mFrame.GetColumn(last);
      const S32 left = a.GetLeft(), right = b.GetLeft() + b.GetWidth();
      const S32 top = t.RowToPixel(mSelectedCells[1]);
      const U16 endRow = (U16)(mSelectedCells[1] + mSelectedCells[3]);
      const S32 bottom = endRow < rows ? t.RowToPixel(endRow) : t.GetEndPixel();
      if (right > left && bottom - top - 1 > 0)
        XFillRectangle(mDisplay, d, mHighlightGC, left - mOriginX, top - yOffset - mOriginY,
                       (unsigned)(right - left), (unsigned)(bottom - top - 1));
    }
  }
  if (!mDrawingToPixmap) {
    XSetClipMask(mDisplay, mHourLineGC, None);
    XSetClipMask(mDisplay, mGridLineGC, None);
    XSetClipMask(mDisplay, mHighlightGC, None);
  }
}

void CAgendaView::DrawAllEvents(U16 count, VRX_ScheduleColumn **columns, const XRectangle &r, S32 yOffset,
                                const OVIAPI_xItemId &drawing)
{
  const VRX_CAL_PREFS &p = *VRX_CalPrefs::Get();
  for (U16 i = 0; i < count; i++)
    for (VRX_EventRect *e : columns[i]->GetMasterList())
      if (e != mEditRect)
        DrawEvent(e, columns[i]->GetItemId(), drawing, p.ShowIcons, p.ShowLocation, p.ShowTime, p.ShowTitle,
                  p.ShowDetails, r, yOffset);
}

void CAgendaView::DrawEvent(VRX_EventRect *rect, const OVIAPI_xItemId &columnItem, const OVIAPI_xItemId &drawing,
                            int showIcons, int showLocation, int showTime, int showTitle, int showDetails,
                            const XRectangle &r, S32 yOffset)
{
  XRectangle B;
  CalcEventRect(rect, B);
  B.y = (short)(B.y - yOffset);
  if (!SectRect(B, r))
    return;
  const XRectangle whole = B;
  VRX_Event *event = rect->GetEvent();
  const int open = event ? IsOpenInWindow(rect) : 0;
  (void)columnItem;
  const U16 code = VRX_EventRect::GetEventColor(rect, GetItemColorBy(), drawing);
  Pixel fill = 0, frame = 0, text = 0;
  U16 fillI = 0, frameI = 0, textI = 0;
  mColorTable->EventColorToPixels(code, (char)open, fill, frame, text);
  mColorTable->CColorToIndexValues(code, (char)open, fillI, frameI, textI);
  if (fillI >= mItemGCs.size() || frameI >= mItemGCs.size() || textI >= mItemGCs.size())
    return;
  const int clip = !mDrawingToPixmap && RectInRect(B, r) == 2;
  XRectangle cr = r;
  const Drawable d = Target();
  const int ox = mOriginX, oy = mOriginY;
  if (clip) {
    XSetClipRectangles(mDisplay, mItemGCs[frameI], 0, 0, &cr, 1, Unsorted);
    XSetClipRectangles(mDisplay, mItemGCs[fillI], 0, 0, &cr, 1, Unsorted);
  }
  XDrawRectangle(mDisplay, d, mItemGCs[frameI], B.x - ox, B.y - oy, B.width >= 2 ? B.width - 2 : 0,
                 B.height >= 2 ? B.height - 2 : 0);
  XDrawLine(mDisplay, d, mHourLineGC, B.x + B.width - 1 - ox, B.y + 3 - oy, B.x + B.width - 1 - ox,
            B.y + B.height - 1 - oy);
  XDrawLine(mDisplay, d, mHourLineGC, B.x + 3 - ox, B.y + B.height - 1 - oy, B.x + B.width - 1 - ox,
            B.y + B.height - 1 - oy);
  if (B.width >= 3 && B.height >= 3) {
    if (open)
      XSetFillStyle(mDisplay, mItemGCs[fillI], FillStippled);
    XFillRectangle(mDisplay, d, mItemGCs[fillI], B.x + 1 - ox, B.y + 1 - oy, B.width - 3, B.height - 3);
    if (open)
      XSetFillStyle(mDisplay, mItemGCs[fillI], FillSolid);
  }
  B.x = (short)(B.x + 2);
  B.y = (short)(B.y + 2);
  if (B.width >= 4)
    B.width = (unsigned short)(B.width - 4);
  if (B.height >= 4)
    B.height = (unsigned short)(B.height - 4);
  S32 leftW = 0, rightW = 0, iconH = 0;
  const int timeOnly = rect->IsTimeOnlyViewable();
  if (showIcons && B.width >= 20 && B.height >= 20 && event) {
    XSetBackground(mDisplay, mMainGC, fill);
    DrawEventIcons(event, r, B, clip, leftW, rightW, iconH, fill, fillI, timeOnly);
  }
  VRX_String str;
  if (!timeOnly && showTitle) {
    AddSpace(str);
    Append(str, rect->GetTitle());
  }
  if (!timeOnly && showLocation && rect->GetLocation().GetSize() > 0) {
    AddSpace(str);
    VRX_String loc = Str(20176);
    loc.FindAndReplace("%1", 0, rect->GetLocation().GetText());
    Append(str, loc);
  }
  if (showTime) {
    AddSpace(str);
    VRX_String range;
    VRX_GenPrefs::FormatTimeRange(LocalToUTC(rect->GetStart()), LocalToUTC(rect->GetEnd()), range);
    Append(str, range);
  }
  if (!timeOnly) {
    AddSpace(str);
    if (event) {
      const OVIAPI_EventInstance *inst = nullptr;
      event->GetPtr(inst);
      if (inst && (inst->AppFlags1 & 1))
        Append(str, Str(20130));
    }
  }
  if (!timeOnly && showDetails) {
    AddSpace(str);
    if (event && mFrame.GetSharedData()) {
      unsigned long size = 0;
      char *comment = event->GetComment(*mFrame.GetSharedData(), 0xffffffffUL, &size);
      if (comment && *comment) {
        std::string c = comment;
        if (c.size() > 512)
          c = c.substr(0, 511) + "...";
        VRX_String part = Str(22468);
        part.FindAndReplace("%1", 0, c.c_str());
        Append(str, part);
      }
      free(comment);
    }
  }
  if (B.height >= 5) {
    B.height = (unsigned short)(B.height - 4);
    B.y = (short)(B.y + 2);
  }
  if (B.width >= 5) {
    B.width = (unsigned short)(B.width - 4);
    B.x = (short)(B.x + 2);
  }
  DrawEventText(r, B, clip, str, textI, leftW, rightW, iconH, 0);
  if (rect->IsSelected())
    DrawEventHandles(rect, r, whole, clip);
  if (clip) {
    XSetClipMask(mDisplay, mItemGCs[frameI], None);
    XSetClipMask(mDisplay, mItemGCs[fillI], None);
  }
}

void CAgendaView::DrawEventIcons(VRX_Event *event, const XRectangle &r, XRectangle &box, int clip, S32 &leftWidth,
                                 S32 &rightWidth, S32 &rowHeight, Pixel fill, U16 fillIndex, int timeOnly)
{
  XRectangle A = box;
  XRectangle cr = r;
  if (clip)
    XSetClipRectangles(mDisplay, mMainGC, 0, 0, &cr, 1, Unsorted);
  rowHeight = 0;
  auto icon = [&](U16 id, int fromRight) {
    Pixmap pm = 0, mask = 0;
    U16 index = 0;
    mIconTable->IconNameToTransPixmap(id, pm, mask, index);
    if (pm)
      DrawOneEventIcon(pm, mask, 1, fromRight, A, rowHeight, fill, fillIndex, index);
  };
  if (timeOnly) {
    icon(1097, 0);
  } else {
    const OVIAPI_Event *ev = nullptr;
    const OVIAPI_EventInstance *inst = nullptr;
    const OVIAPI_EventAttendance *att = nullptr;
    event->GetPtr(ev);
    event->GetPtr(inst);
    event->GetPtr(att);
    if (!event->OwnerIsOnlyAttendee() && att)
      icon(!att->Confirmed ? 1047 : att->Attending ? 1045 : 1046, 1);
    const bool many = inst && inst->AttendeesCount >= 2;
    const bool details = ev && ev->hCmtAccess != 0;
    const bool file = ev && ev->AttachedFile.hFileAccess != 0;
    const bool reminder = event->IsReminderOn() != 0;
    if (!VRX_CalPrefs::Get()->ShowMultipleIcons) {
      if (many || details || file || reminder)
        icon(238, 0);
    } else {
      if (many)
        icon(1041, 0);
      if (details)
        icon(1043, 0);
      if (file)
        icon(1048, 0);
      if (reminder)
        icon(1044, 0);
    }
  }
  leftWidth = A.x - box.x;
  rightWidth = (S32)box.width - (S32)A.width - leftWidth;
  if (clip)
    XSetClipMask(mDisplay, mMainGC, None);
}

void CAgendaView::DrawOneEventIcon(Pixmap pixmap, Pixmap mask, int draw, int fromRight, XRectangle &A,
                                   S32 &rowHeight, Pixel fill, U16 fillIndex, U16 iconIndex)
{
  Window root;
  int gx, gy;
  unsigned w = 0, h = 0, bw, depth = 0;
  if (!XGetGeometry(mDisplay, pixmap, &root, &gx, &gy, &w, &h, &bw, &depth))
    return;
  if (A.width < w)
    return;
  rowHeight = 16;
  int x;
  if (!fromRight) {
    x = A.x;
    A.x = (short)(A.x + w);
  } else {
    x = A.x + A.width - (int)w;
  }
  A.width = (unsigned short)(A.width - w);
  if (draw) {
    Pixmap composed = GetCachedIcon(pixmap, mask, fill, w, h, depth, iconIndex, fillIndex);
    if (composed)
      XCopyArea(mDisplay, composed, Target(), mMainGC, 0, 0, w, h, x - mOriginX,
                A.y + (h < 16 ? 16 - (int)h : 0) - mOriginY);
  }
}

Pixmap CAgendaView::GetCachedIcon(Pixmap pixmap, Pixmap mask, Pixel fill, unsigned w, unsigned h, unsigned depth,
                                  U16 iconIndex, U16 fillIndex)
{
  const size_t colors = mColorTable->NumberColors();
  if (mIconCache.empty())
    mIconCache.assign(colors * mIconTable->NumberIcons(), 0);
  const size_t k = (size_t)iconIndex * colors + fillIndex;
  if (k >= mIconCache.size())
    return 0;
  if (!mIconCache[k]) {
    Pixmap p = XCreatePixmap(mDisplay, XtWindow(mDrawingArea), w, h, depth);
    XGCValues v;
    XGetGCValues(mDisplay, mMainGC, GCForeground, &v);
    XSetClipMask(mDisplay, mMainGC, None);
    XSetForeground(mDisplay, mMainGC, fill);
    XFillRectangle(mDisplay, p, mMainGC, 0, 0, w, h);
    XSetForeground(mDisplay, mMainGC, v.foreground);
    if (mask) {
      XSetClipOrigin(mDisplay, mMainGC, 0, 0);
      XSetClipMask(mDisplay, mMainGC, mask);
    }
    XCopyArea(mDisplay, pixmap, p, mMainGC, 0, 0, w, h, 0, 0);
    XSetClipMask(mDisplay, mMainGC, None);
    mIconCache[k] = p;
  }
  return mIconCache[k];
}

void CAgendaView::DrawEventText(const XRectangle &r, XRectangle T, int clip, VRX_String &str, U16 textIndex,
                                S32 leftWidth, S32 rightWidth, S32 rowHeight, S32 leftMargin)
{
  if (!mAgendaFont || str.GetSize() == 0)
    return;
  const int a = mAgendaFont->ascent, dsc = mAgendaFont->descent, lh = a + dsc;
  S32 y, lineX = T.x, lineW = T.width;
  if (rowHeight == 0) {
    y = T.y + a;
  } else {
    y = lh < rowHeight ? T.y + rowHeight - dsc : T.y + a;
    if ((S32)T.width < leftMargin + leftWidth + rightWidth) {
      y = T.y + rowHeight + a;
    } else {
      lineX = T.x + leftWidth;
      lineW = (S32)T.width - leftWidth - rightWidth;
    }
  }
  VRX_FormatedText words;
  words.Create("HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH");
  words.Append(str.GetText());
  GC gc = mItemGCs[textIndex];
  XRectangle cr = r;
  if (clip)
    XSetClipRectangles(mDisplay, gc, 0, 0, &cr, 1, Unsorted);
  S32 x = lineX, remaining = lineW;
  cft_word w;
  const S32 bottom = T.y + T.height;
  while (words.GetFirstWord(&w) == 0 && y <= bottom) {
    std::string word = w.text;
    S32 width = XTextWidth(mAgendaFont, word.c_str(), (int)word.size());
    if (width > remaining) {
      while (!word.empty() && (word.back() == ' ' || word.back() == '\t'))
        word.pop_back();
      width = XTextWidth(mAgendaFont, word.c_str(), (int)word.size());
    }
    // Only a word wider than a full line is broken, between its letters or
    // after a dash, never inside a number ("16:30-17:45" breaks after the
    // dash); one that only misses the first line beside the icons goes to
    // the next line.
    if (width > (S32)T.width && word.size() > 1) {
      // A number wider than a full line, or a first letter that is (narrow
      // boxes of a full day): the text stops here.
      if (XTextWidth(mAgendaFont, word.c_str(), 1) > (S32)T.width || words.SplitCurrentWordAtBreaks() != 0)
        break;
      continue;
    }
    if (width > remaining && x != lineX) {
      x = lineX = T.x;
      lineW = remaining = T.width;
      y += lh;
      continue;
    }
    if (width > remaining) {
      // Too wide for the first line beside the icons: on to a full line; a
      // single letter wider than a full line: the text stops here.
      if (lineW < (S32)T.width) {
        x = lineX = T.x;
        lineW = remaining = T.width;
        y += lh;
        continue;
      }
      break;
    }
    XDrawString(mDisplay, Target(), gc, x - mOriginX, y - mOriginY, word.c_str(), (int)word.size());
    x += width;
    remaining -= width;
    words.DeleteFirstWord();
    if (w.lineBreaks) {
      if (bottom < y + lh) {
        words.Empty();
        words.Append("...]");
      } else {
        x = lineX = T.x;
        lineW = remaining = T.width;
        y += lh;
      }
    }
  }
  if (clip)
    XSetClipMask(mDisplay, gc, None);
}

void CAgendaView::DrawEventHandles(VRX_EventRect *rect, const XRectangle &r, const XRectangle &box, int clip)
{
  XRectangle h[6];
  CalcHandleRects(box, h);
  for (XRectangle &one : h) {
    one.x = (short)(one.x - mOriginX);
    one.y = (short)(one.y - mOriginY);
  }
  GC gc = rect->IsDirectlyEditable() ? mHandleGC : mReadOnlyHandleGC;
  XRectangle cr = r;
  if (clip)
    XSetClipRectangles(mDisplay, gc, 0, 0, &cr, 1, Unsorted);
  XFillRectangles(mDisplay, Target(), gc, h, 6);
  if (clip)
    XSetClipMask(mDisplay, gc, None);
}

// ---- invalidation ----

void CAgendaView::InvalEvent(const VRX_EventRect *rect)
{
  if (!rect || !mDrawingArea || !XtWindow(mDrawingArea))
    return;
  XRectangle b;
  CalcEventRect(rect, b);
  XRectangle m = {(short)(b.x - 2), (short)(b.y - GetYOffset() - 2), (unsigned short)(b.width + 4),
                  (unsigned short)(b.height + 4)};
  Dimension W = 0, H = 0;
  XtVaGetValues(mDrawingArea, XmNwidth, &W, XmNheight, &H, nullptr);
  XRectangle grid = {(short)mXIndent, 0, (unsigned short)(W > mXIndent ? W - mXIndent : 0), H};
  XRectangle i = IntersectRects(m, grid);
  if (i.width && i.height)
    XClearArea(mDisplay, XtWindow(mDrawingArea), i.x, i.y, i.width, i.height, True);
}

void CAgendaView::InvalSchedColumn(const VRX_ScheduleColumn *column)
{
  if (!column || !mDrawingArea || !XtWindow(mDrawingArea) || !GetCCLView())
    return;
  VRX_Rect rr;
  GetCCLView()->SchedColToRect(column, rr);
  XRectangle c;
  rr.AsPlatformRect(c);
  c.y = (short)(c.y - GetYOffset());
  Dimension W = 0, H = 0;
  XtVaGetValues(mDrawingArea, XmNwidth, &W, XmNheight, &H, nullptr);
  XRectangle grid = {(short)mXIndent, 0, (unsigned short)(W > mXIndent ? W - mXIndent : 0), H};
  XRectangle i = IntersectRects(c, grid);
  if (!i.width || !i.height)
    return;
  if (mNewRectRemoved) {
    XClearArea(mDisplay, XtWindow(mDrawingArea), i.x, i.y, i.width, i.height, False);
    DrawSelf(i, GetYOffset());
    mNewRectRemoved = 0;
  } else {
    XClearArea(mDisplay, XtWindow(mDrawingArea), i.x, i.y, i.width, i.height, True);
  }
}

// ---- deselecting ----

void CAgendaView::DeselectAllEvents(VRX_EventRect *keep, int redraw)
{
  if (mMoving)
    return;
  CloseEditField(0, 1, 0, 0);
  mCanDelete = mCanDuplicate = mCanOpen = mCanPrint = mCanReschedule = 0;
  if (redraw) {
    std::vector<VRX_EventRect *> kept;
    for (VRX_EventRect *e : mSelectedRects) {
      if (e == keep) {
        kept.push_back(e);
        continue;
      }
      e->SetSelected(0);
      XRectangle b;
      CalcEventRect(e, b);
      XRectangle m = {(short)(b.x - 2), (short)(b.y - GetYOffset() - 2), (unsigned short)(b.width + 4),
                      (unsigned short)(b.height + 4)};
      if (mDrawingArea && XtWindow(mDrawingArea)) {
        XClearArea(mDisplay, XtWindow(mDrawingArea), m.x, m.y, m.width, m.height, False);
        DrawSelf(m, GetYOffset());
      }
    }
    mSelectedRects.swap(kept);
  } else {
    mSelectedRects.clear();
  }
  mSelectedRect = nullptr;
}

void CAgendaView::DeselectAllCells(int redraw)
{
  DeselectCells(redraw);
  if (mRowTitleView)
    mRowTitleView->UnhighlightAllRows(GetYOffset(), redraw);
}

void CAgendaView::DeselectEverything(int redraw)
{
  DeselectAllEvents(nullptr, redraw);
  DeselectAllCells(redraw);
  BroadcastMessage(kMsgSelectionGone, nullptr);
}

// ---- cell highlight ----

void CAgendaView::HighlightCells(const U16 cells[4], Region mask)
{
  if (!mDrawingArea || !XtWindow(mDrawingArea) || !mHighlightGC || !GetCCLView()) {
    std::memcpy(mSelectedCells, cells, sizeof mSelectedCells);
    return;
  }
  Region before = XCreateRegion(), after = XCreateRegion();
  XRectangle r;
  if (mSelectedCells[2] > 0 || mSelectedCells[3] > 0) {
    CellsRect(mSelectedCells, r);
    XUnionRectWithRegion(&r, before, before);
  }
  if (cells[2] > 0 || cells[3] > 0) {
    CellsRect(cells, r);
    XUnionRectWithRegion(&r, after, after);
  }
  Region changed = XCreateRegion();
  XXorRegion(after, before, changed);
  if (mask && !XEmptyRegion(mask))
    XSubtractRegion(changed, mask, changed);
  if (!XEmptyRegion(changed)) {
    XRectangle box;
    XClipBox(changed, &box);
    XSetRegion(mDisplay, mHighlightGC, changed);
    XFillRectangle(mDisplay, XtWindow(mDrawingArea), mHighlightGC, box.x, box.y, box.width, box.height);
    XSetClipMask(mDisplay, mHighlightGC, None);
  }
  XDestroyRegion(before);
  XDestroyRegion(after);
  XDestroyRegion(changed);
  std::memcpy(mSelectedCells, cells, sizeof mSelectedCells);
}

void CAgendaView::HighlightCells(const U16 cells[4])
{
  Region m = CalcHighlightMask(cells[0], (U16)(cells[0] + cells[2]));
  HighlightCells(cells, m);
  XDestroyRegion(m);
}

void CAgendaView::HighlightAllCells(const U16 cells[4], Region mask)
{
  HighlightCells(cells, mask);
  if (mRowTitleView)
    mRowTitleView->HighlightRows(cells[1], (U16)(cells[1] + cells[3]), 0, GetYOffset());
}

void CAgendaView::HighlightRows(U16 first, U16 last, Region mask)
{
  const U16 cells[4] = {0, first, mFrame.GetColumnCount(), (U16)(last - first + 1)};
  HighlightAllCells(cells, mask);
}
