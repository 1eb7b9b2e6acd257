// Font measures and the drawing helpers of cell-draw callbacks.
#include "XmL.h"
#include "GridInt.h"

#include <X11/IntrinsicP.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

void XmLFontListGetDimensions(XmFontList fontList, short *width, short *height, Boolean useAverageWidth)
{
  short w = 0, h = 0;
  if (fontList) {
    static const char sample[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    XmString one = XmStringCreateLocalized(const_cast<char *>(useAverageWidth ? sample : "W"));
    Dimension sw = 0, sh = 0;
    XmStringExtent(fontList, one, &sw, &sh);
    XmStringFree(one);
    w = (short)(useAverageWidth ? (sw + (sizeof sample - 1) / 2) / (sizeof sample - 1) : sw);
    h = (short)sh;
  }
  if (width) *width = w;
  if (height) *height = h;
}

static int AlignedX(const XRectangle *rect, int width, unsigned char alignment)
{
  if (alignment == XmALIGNMENT_CENTER) return rect->x + (rect->width - width) / 2;
  if (alignment == XmALIGNMENT_RIGHT) return rect->x + rect->width - width;
  return rect->x;
}

void XmLStringDraw(Widget w, XmString string, XmStringDirection dir, XmFontList fontList, unsigned char alignment,
                   GC gc, XRectangle *rect, XRectangle *clipRect)
{
  if (!w || !string || !fontList || !rect || !XtIsRealized(w) || XmStringEmpty(string)) return;
  Dimension sw = 0, sh = 0;
  XmStringExtent(fontList, string, &sw, &sh);
  XmLStringDrawExtent(w, string, dir, fontList, alignment, gc, rect, clipRect, sw, sh);
}

void XmLStringDrawExtent(Widget w, XmString string, XmStringDirection dir, XmFontList fontList,
                         unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect, Dimension width,
                         Dimension height)
{
  // Nothing shows of a string without width.
  if (!w || !string || !fontList || !rect || !XtIsRealized(w) || width == 0) return;
  int y = rect->y + ((int)rect->height - (int)height) / 2;
  unsigned char motifAlign = alignment == XmALIGNMENT_CENTER ? XmALIGNMENT_CENTER
                             : alignment == XmALIGNMENT_RIGHT ? XmALIGNMENT_END
                                                              : XmALIGNMENT_BEGINNING;
  XRectangle clip = clipRect ? *clipRect : *rect;
  int x1 = std::max<int>(clip.x, rect->x), y1 = std::max<int>(clip.y, rect->y);
  int x2 = std::min<int>(clip.x + clip.width, rect->x + rect->width);
  int y2 = std::min<int>(clip.y + clip.height, rect->y + rect->height);
  if (x2 <= x1 || y2 <= y1) return;
  clip.x = (short)x1;
  clip.y = (short)y1;
  clip.width = (unsigned short)(x2 - x1);
  clip.height = (unsigned short)(y2 - y1);
  XmStringDraw(XtDisplay(w), XtWindow(w), fontList, string, gc, rect->x, (Position)y, rect->width, motifAlign,
               dir == XmSTRING_DIRECTION_R_TO_L ? XmSTRING_DIRECTION_R_TO_L : XmSTRING_DIRECTION_L_TO_R, &clip);
}

namespace {
// The sizes of the pixmaps drawn last: the rows of a tree show the same few
// icons, and asking the server each time is a round trip a row.
// Xlib does not hand out a freed id again until a connection has used up its
// ids, so an id names one pixmap.
struct KnownSize {
  Display *display;
  Pixmap pixmap;
  unsigned width, height, depth;
};
KnownSize sizes[16];
unsigned nextSize;
}  // namespace

bool grid::PixmapSize(Display *d, Pixmap pixmap, unsigned &width, unsigned &height, unsigned &depth)
{
  for (const KnownSize &s : sizes)
    if (s.pixmap == pixmap && s.display == d) {
      width = s.width, height = s.height, depth = s.depth;
      return true;
    }
  Window root;
  int px, py;
  unsigned border;
  if (!XGetGeometry(d, pixmap, &root, &px, &py, &width, &height, &border, &depth)) return false;
  sizes[nextSize++ % (sizeof sizes / sizeof sizes[0])] = KnownSize{d, pixmap, width, height, depth};
  return true;
}

void XmLPixmapDraw(Widget w, Pixmap pixmap, Pixmap pixmask, int pixmapWidth, int pixmapHeight,
                   unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect)
{
  if (!w || !rect || !XtIsRealized(w) || pixmap == None || pixmap == XmUNSPECIFIED_PIXMAP) return;
  unsigned pw, ph, depth;
  if (!grid::PixmapSize(XtDisplay(w), pixmap, pw, ph, depth)) return;
  if (pixmapWidth <= 0) pixmapWidth = (int)pw;
  if (pixmapHeight <= 0) pixmapHeight = (int)ph;
  pixmapWidth = std::min<int>(pixmapWidth, (int)pw);
  pixmapHeight = std::min<int>(pixmapHeight, (int)ph);
  grid::DrawPixmap(w, pixmap, pixmask, pixmapWidth, pixmapHeight, depth, alignment, gc, rect, clipRect);
}

namespace {

/* Where a picture of the size aligned in rect lands and the part of it
** inside rect and the clip; false when none is. */
struct Placed {
  int x, y, x1, y1, x2, y2;
};
bool Place(int width, int height, unsigned char alignment, const XRectangle *rect, const XRectangle *clipRect,
           Placed &p)
{
  p.x = AlignedX(rect, width, alignment);
  p.y = rect->y + ((int)rect->height - height) / 2;
  XRectangle clip = clipRect ? *clipRect : *rect;
  p.x1 = std::max<int>({clip.x, rect->x, p.x}), p.y1 = std::max<int>({clip.y, rect->y, p.y});
  p.x2 = std::min<int>({clip.x + clip.width, rect->x + rect->width, p.x + width});
  p.y2 = std::min<int>({clip.y + clip.height, rect->y + rect->height, p.y + height});
  return p.x2 > p.x1 && p.y2 > p.y1;
}

/* The placed part of the picture copied: the part copied is the clip. */
void CopyPart(Widget w, Pixmap pixmap, unsigned depth, GC gc, const Placed &p)
{
  Display *d = XtDisplay(w);
  if (depth == 1)
    XCopyPlane(d, pixmap, XtWindow(w), gc, p.x1 - p.x, p.y1 - p.y, p.x2 - p.x1, p.y2 - p.y1, p.x1, p.y1, 1);
  else if ((int)depth == DefaultDepthOfScreen(XtScreen(w)) || depth == w->core.depth)
    XCopyArea(d, pixmap, XtWindow(w), gc, p.x1 - p.x, p.y1 - p.y, p.x2 - p.x1, p.y2 - p.y1, p.x1, p.y1);
}

bool Masked(Pixmap mask) { return mask != None && mask != XmUNSPECIFIED_PIXMAP; }

}  // namespace

void grid::DrawPixmap(Widget w, Pixmap pixmap, Pixmap pixmask, int pixmapWidth, int pixmapHeight, unsigned depth,
                      unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect)
{
  if (!w || !rect || !XtIsRealized(w) || pixmap == None || pixmap == XmUNSPECIFIED_PIXMAP) return;
  if (pixmapWidth <= 0 || pixmapHeight <= 0) return;
  Display *d = XtDisplay(w);
  Placed p;
  if (!Place(pixmapWidth, pixmapHeight, alignment, rect, clipRect, p)) return;
  if (Masked(pixmask)) {
    XSetClipMask(d, gc, pixmask);
    XSetClipOrigin(d, gc, p.x, p.y);
  } else {
    Unclip(d, gc);
  }
  CopyPart(w, pixmap, depth, gc, p);
  Unclip(d, gc);
  XSetClipOrigin(d, gc, 0, 0);
}

namespace {

const size_t kIconsKept = 32;

/* The picture through its mask on bg as a pixmap of the window's depth. */
Pixmap MakeIconOn(Widget w, const GridCell &c, Pixel bg, GC gc)
{
  Display *d = XtDisplay(w);
  Pixmap drawn = XCreatePixmap(d, XtWindow(w), c.pixWidth, c.pixHeight, w->core.depth);
  XGCValues saved;
  XGetGCValues(d, gc, GCForeground | GCBackground, &saved);
  const bool clipped = grid::GcClipped(gc);
  if (clipped) XSetClipMask(d, gc, None);
  XSetForeground(d, gc, bg);
  XFillRectangle(d, drawn, gc, 0, 0, c.pixWidth, c.pixHeight);
  XSetForeground(d, gc, saved.foreground);
  XSetBackground(d, gc, saved.background);
  XSetClipMask(d, gc, c.mask);
  XSetClipOrigin(d, gc, 0, 0);
  if (c.pixDepth == 1) XCopyPlane(d, c.pixmap, drawn, gc, 0, 0, c.pixWidth, c.pixHeight, 0, 0, 1);
  else XCopyArea(d, c.pixmap, drawn, gc, 0, 0, c.pixWidth, c.pixHeight, 0, 0);
  XSetClipMask(d, gc, None);
  return drawn;
}

}  // namespace

void grid::DrawPixmapOn(Widget w, const GridCell &c, Pixel bg, unsigned char alignment, GC gc, XRectangle *rect,
                        XRectangle *clipRect)
{
  if (!Masked(c.mask)) {
    Placed p;
    if (Place(c.pixWidth, c.pixHeight, alignment, rect, clipRect, p)) CopyPart(w, c.pixmap, c.pixDepth, gc, p);
    return;
  }
  Placed p;
  if (!Place(c.pixWidth, c.pixHeight, alignment, rect, clipRect, p)) return;
  XGCValues v;
  XGetGCValues(XtDisplay(w), gc, GCForeground, &v);
  const Pixel fg = c.pixDepth == 1 ? v.foreground : 0;
  std::vector<IconOnBackground> &icons = M(w).icons;
  Pixmap drawn = None;
  for (size_t i = 0; i < icons.size(); i++) {
    const IconOnBackground &k = icons[i];
    if (k.pixmap == c.pixmap && k.mask == c.mask && k.background == bg && k.foreground == fg) {
      drawn = k.drawn;
      break;
    }
  }
  if (drawn == None) {
    // A clip the GC holds is set again after the picture is made.
    std::vector<XRectangle> clip;
    if (GcClipped(gc) && clipRect) clip.push_back(*clipRect);
    drawn = MakeIconOn(w, c, bg, gc);
    if (!clip.empty()) XSetClipRectangles(XtDisplay(w), gc, 0, 0, clip.data(), 1, Unsorted);
    if (icons.size() >= kIconsKept) {
      XFreePixmap(XtDisplay(w), icons.front().drawn);
      icons.erase(icons.begin());
    }
    icons.push_back(IconOnBackground{c.pixmap, c.mask, fg, bg, drawn});
  }
  CopyPart(w, drawn, w->core.depth, gc, p);
}

void grid::FreeIcons(Widget w)
{
  for (const IconOnBackground &k : M(w).icons) XFreePixmap(XtDisplay(w), k.drawn);
  M(w).icons.clear();
}

void grid::AxisLine(Display *d, Drawable win, GC gc, int x1, int y1, int x2, int y2)
{
  if (x1 == x2 || y1 == y2)
    XFillRectangle(d, win, gc, std::min(x1, x2), std::min(y1, y2), (unsigned)std::abs(x2 - x1) + 1,
                   (unsigned)std::abs(y2 - y1) + 1);
  else
    XDrawLine(d, win, gc, x1, y1, x2, y2);
}
