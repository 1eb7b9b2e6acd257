/* Outline rectangles, filled arrows and checkerboard stipples. */
#include "XowP.h"

#include <assert.h>

namespace {
XSegment *segments = NULL;      /* reused between calls, grown as needed */
unsigned  segmentCapacity = 0;
XPoint    arrowPoints[3];
}  // namespace

extern "C" {

/* 4 x thickness segments in one request: all top, then bottom, left, right. */
void XowDrawRectangle(Display *display, Drawable drawable, GC gc, int x, int y,
                      unsigned int width, unsigned int height, unsigned int thickness)
{
    assert(display != NULL && drawable != None && gc != NULL);
    if (thickness == 0 || width == 0 || height == 0)
        return;
    unsigned count = 4 * thickness;
    if (count > segmentCapacity) {
        segments = (XSegment *)XtRealloc((char *)segments, count * sizeof(XSegment));
        segmentCapacity = count;
    }
    int w = (int)width, h = (int)height, t = (int)thickness;
    XSegment *top = segments, *bottom = segments + t, *left = segments + 2 * t,
             *right = segments + 3 * t;
    for (int i = 0; i < t; i++) {
        top[i] = {(short)x, (short)(y + i), (short)(x + w - 1), (short)(y + i)};
        bottom[i] = {(short)x, (short)(y + h - 1 - i), (short)(x + w - 1), (short)(y + h - 1 - i)};
        left[i] = {(short)(x + i), (short)(y + t), (short)(x + i), (short)(y + h - t - 1)};
        right[i] = {(short)(x + w - 1 - i), (short)(y + t), (short)(x + w - 1 - i),
                    (short)(y + h - t - 1)};
    }
    XDrawSegments(display, drawable, gc, segments, (int)count);
}

void XowDrawArrow(Display *display, Drawable drawable, GC gc, int x, int y,
                  unsigned int width, unsigned int height, unsigned char direction)
{
    assert(display != NULL && drawable != None && gc != NULL);
    if (width == 0 || height == 0)
        return;
    int w = (int)width, h = (int)height;
    switch (direction) {
    case XmARROW_UP:
        XowPointSet(&arrowPoints[0], x, y + h);
        XowPointSet(&arrowPoints[1], x + w, y + h);
        XowPointSet(&arrowPoints[2], x + w / 2, y);
        break;
    case XmARROW_DOWN:
        XowPointSet(&arrowPoints[0], x, y);
        XowPointSet(&arrowPoints[1], x + w / 2, y + h);
        XowPointSet(&arrowPoints[2], x + w, y);
        break;
    case XmARROW_LEFT:
        XowPointSet(&arrowPoints[0], x + w, y);
        XowPointSet(&arrowPoints[1], x + w, y + h);
        XowPointSet(&arrowPoints[2], x, y + h / 2);
        break;
    case XmARROW_RIGHT:
        XowPointSet(&arrowPoints[0], x, y);
        XowPointSet(&arrowPoints[1], x, y + h);
        XowPointSet(&arrowPoints[2], x + w, y + h / 2);
        break;
    default:
        return;
    }
    XFillPolygon(display, drawable, gc, arrowPoints, 3, Convex, CoordModeOrigin);
}

void XowStippleRectangle(Display *display, Drawable drawable, GC gc, int x, int y,
                         unsigned int width, unsigned int height, unsigned int step)
{
    assert(display != NULL && drawable != None && gc != NULL);
    assert(width > 0 && height > 0 && step > 1 && step % 2 == 0);
    int s = (int)step, half = s / 2, w = (int)width, h = (int)height;
    for (int px = x; px <= x + w; px += s)
        for (int py = y; py <= y + h; py += s)
            XFillRectangle(display, drawable, gc, px, py, half, half);
    for (int px = x + half; px <= x + w - half; px += s)
        for (int py = y + half; py <= y + h - half; py += s)
            XFillRectangle(display, drawable, gc, px, py, half, half);
}

}  // extern "C"
