/* Pixmap tests and measuring, the insensitive tile, and the shared
 * off-screen buffer of buffered primitives.
 *
 * The shared buffer only grows: it is as large as the largest buffered
 * widget seen in each direction (30x20, 50x10, 40x40 give 30x20, 50x20,
 * 50x40) and is replaced when a widget of another depth asks for it.
 * It lives until the process ends. */
#include "XowP.h"

#include <assert.h>

namespace {
Pixmap       bufferPixmap = XowUNSPECIFIED_PIXMAP;
unsigned int bufferDepth = 0;
Dimension    bufferWidth = 0;
Dimension    bufferHeight = 0;

int IgnoreError(Display *, XErrorEvent *)
{
    return 0;
}
}  // namespace

extern "C" {

Boolean XowPixmapGood(Pixmap pixmap)
{
    return pixmap != None && pixmap != XowUNSPECIFIED_PIXMAP;
}

Boolean XowPixmapExtent(Display *display, Pixmap pixmap, Dimension *width, Dimension *height,
                        unsigned int *depth)
{
    assert(display != NULL);
    if (!XowPixmapGood(pixmap))
        return False;
    Window root;
    int x, y;
    unsigned int w = 0, h = 0, border = 0, d = 0;
    /* A stale pixmap id is an ordinary failure here, not a fatal X error. */
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    Status ok = XGetGeometry(display, pixmap, &root, &x, &y, &w, &h, &border, &d);
    XSetErrorHandler(previous);
    if (!ok)
        w = h = d = 0;
    if (width != NULL)
        *width = (Dimension)w;
    if (height != NULL)
        *height = (Dimension)h;
    if (depth != NULL)
        *depth = d;
    return ok ? True : False;
}

void _XowPixmapPrepare(Widget w, Pixmap *pixmap, Dimension *width, Dimension *height,
                       const char *resource_name)
{
    assert(XowAlive(w) && pixmap != NULL);
    Dimension pw = 0, ph = 0;
    unsigned int depth = 0;
    if (XowPixmapGood(*pixmap)) {
        if (!XowPixmapExtent(XtDisplay(w), *pixmap, &pw, &ph, &depth)) {
            pw = ph = 0;
            *pixmap = XowUNSPECIFIED_PIXMAP;
            XowWARN_ARG(w, "Cannot obtain geometry for pixmap.", resource_name);
        } else if (depth != w->core.depth) {
            pw = ph = 0;
            *pixmap = XowUNSPECIFIED_PIXMAP;
            XowWARN_ARG(w, "The pixmap needs to have the same depth as the widget.",
                        resource_name);
        }
    }
    if (width != NULL)
        *width = pw;
    if (height != NULL)
        *height = ph;
}

Pixmap XowInsensitiveTile(Screen *screen, int depth, Pixel foreground, Pixel background)
{
    return XmGetPixmapByDepth(screen, (char *)"50_foreground", foreground, background, depth);
}

Pixmap _XowPixmapBufferAllocate(Widget w)
{
    assert(w != NULL);
    Display *dpy = XtDisplay(w);
    if (XowPixmapGood(bufferPixmap) && bufferDepth == w->core.depth &&
        bufferWidth >= w->core.width && bufferHeight >= w->core.height)
        return bufferPixmap;

    Dimension width = w->core.width, height = w->core.height;
    if (XowPixmapGood(bufferPixmap)) {
        if (bufferWidth > width)
            width = bufferWidth;
        if (bufferHeight > height)
            height = bufferHeight;
        XFreePixmap(dpy, bufferPixmap);
    }
    if (width == 0)
        width = 1;
    if (height == 0)
        height = 1;
    bufferPixmap = XCreatePixmap(dpy, DefaultRootWindow(dpy), width, height, w->core.depth);
    bufferDepth = w->core.depth;
    bufferWidth = width;
    bufferHeight = height;
    return bufferPixmap;
}

Pixmap _XowPixmapBufferAccess(void)
{
    return bufferPixmap;
}

}  // extern "C"
