/* Xow widget library: widget queries, pixmap, cursor and drawing helpers.
 *
 * Plain functions over Xt and Motif records; a broken precondition (NULL or
 * dying widget where a live one is needed) is a programming error and is
 * asserted.
 */
#ifndef XOW_UTIL_H
#define XOW_UTIL_H

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Widget queries ---- */
Boolean     XowAlive(Widget w);                 /* not NULL and not being destroyed */
Boolean     XowBeingDestroyed(Widget w);
Widget      XowWindowedWidget(Widget w);        /* a gadget's parent, else w */
Boolean     XowIsRealized(Widget w);
Widget      XowClosestWidget(Widget w, WidgetClass wc);
Widget      XowChildFindByClass(Widget w, WidgetClass wc); /* exact class only */
XtPointer   XowUserData(Widget w);
Pixel       XowBackground(Widget w);
Pixel       XowForeground(Widget w);
Dimension   XowWidth(Widget w);
Colormap    XowColormap(Widget w);
Cardinal    XowDepth(Widget w);
Visual     *XowVisual(Widget w);
Position    XowRootX(Widget w);
Position    XowRootY(Widget w);
XmFontList  XowXmFontListCopy(Widget w, XmFontList font_list, unsigned char font_type);
XmString    XowXmStringCopy(Widget w, XmString string, const char *default_text);
Pixel       XowSelectPixel(Widget w, Pixel base);
void        XowMenuPositionXY(Widget menu, Position x, Position y);
void        XowExpose(Widget w, XEvent *event, Region region);
void        XowResize(Widget w);
void        XowRectSet(XRectangle *rect, int x, int y, int width, int height);
void        XowPointSet(XPoint *point, int x, int y);

/* ---- Pixmaps ---- */
Boolean XowPixmapGood(Pixmap pixmap);           /* neither None nor unspecified */
Boolean XowPixmapExtent(Display *display, Pixmap pixmap, Dimension *width,
                        Dimension *height, unsigned int *depth);
Pixmap  XowInsensitiveTile(Screen *screen, int depth, Pixel foreground, Pixel background);

/* ---- Cursors ---- */
void XowCursorDefine(Widget w, Cursor cursor);
void XowCursorUndefine(Widget w);
/* A set-values change of a cursor resource and its on-switch, applied to the
 * window of w (nothing before w has one). */
void XowCursorFollow(Widget w, Cursor old_cursor, Boolean old_on, Cursor new_cursor,
                     Boolean new_on);

/* ---- Drawing ---- */
void XowDrawRectangle(Display *display, Drawable drawable, GC gc, int x, int y,
                      unsigned int width, unsigned int height, unsigned int thickness);
void XowDrawArrow(Display *display, Drawable drawable, GC gc, int x, int y,
                  unsigned int width, unsigned int height, unsigned char direction);
void XowStippleRectangle(Display *display, Drawable drawable, GC gc, int x, int y,
                         unsigned int width, unsigned int height, unsigned int step);

/* ---- Graphics contexts (shared Xt cache; release with XtReleaseGC) ---- */
GC XowAllocateStringGc(Widget w, XmFontList font_list, Pixel foreground,
                       Pixel background, Boolean sensitive);
GC XowAllocateColorGc(Widget w, Pixel color, Pixel background, Boolean sensitive);
GC XowAllocateTileGc(Widget w, Pixmap tile);
GC XowAllocateTransparentGc(Widget w);

#ifdef __cplusplus
}
#endif

#endif
