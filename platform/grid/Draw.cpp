// Font measures and the drawing helpers of cell-draw callbacks.
#include "XmL.h"
#include "GridInt.h"

#include <X11/IntrinsicP.h>

#include <algorithm>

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

void grid::DrawPixmap(Widget w, Pixmap pixmap, Pixmap pixmask, int pixmapWidth, int pixmapHeight, unsigned depth,
                      unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect)
{
  if (!w || !rect || !XtIsRealized(w) || pixmap == None || pixmap == XmUNSPECIFIED_PIXMAP) return;
  if (pixmapWidth <= 0 || pixmapHeight <= 0) return;
  Display *d = XtDisplay(w);
  int x = AlignedX(rect, pixmapWidth, alignment);
  int y = rect->y + ((int)rect->height - pixmapHeight) / 2;
  XRectangle clip = clipRect ? *clipRect : *rect;
  int x1 = std::max<int>({clip.x, rect->x, x}), y1 = std::max<int>({clip.y, rect->y, y});
  int x2 = std::min<int>({clip.x + clip.width, rect->x + rect->width, x + pixmapWidth});
  int y2 = std::min<int>({clip.y + clip.height, rect->y + rect->height, y + pixmapHeight});
  if (x2 <= x1 || y2 <= y1) return;
  bool masked = pixmask != None && pixmask != XmUNSPECIFIED_PIXMAP;
  if (masked) {
    XSetClipMask(d, gc, pixmask);
    XSetClipOrigin(d, gc, x, y);
  } else {
    XRectangle r = {(short)x1, (short)y1, (unsigned short)(x2 - x1), (unsigned short)(y2 - y1)};
    XSetClipRectangles(d, gc, 0, 0, &r, 1, Unsorted);
  }
  if (depth == 1)
    XCopyPlane(d, pixmap, XtWindow(w), gc, x1 - x, y1 - y, x2 - x1, y2 - y1, x1, y1, 1);
  else if ((int)depth == DefaultDepthOfScreen(XtScreen(w)) || depth == w->core.depth)
    XCopyArea(d, pixmap, XtWindow(w), gc, x1 - x, y1 - y, x2 - x1, y2 - y1, x1, y1);
  XSetClipMask(d, gc, None);
  XSetClipOrigin(d, gc, 0, 0);
}
