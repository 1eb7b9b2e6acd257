/* Widget queries: small readers of Xt and Motif records. */
#include "XowP.h"

#include <X11/ShellP.h>
#include <Xm/GadgetP.h>
#include <Xm/PrimitiveP.h>
#include <Xm/ManagerP.h>
#include <Xm/RowColumn.h>
#include <assert.h>
#include <string.h>

extern "C" {

Boolean XowAlive(Widget w)
{
    return w != NULL && !w->core.being_destroyed;
}

Boolean XowBeingDestroyed(Widget w)
{
    assert(w != NULL);
    return w->core.being_destroyed;
}

Widget XowWindowedWidget(Widget w)
{
    assert(XowAlive(w));
    return XmIsGadget(w) ? XtParent(w) : w;
}

Boolean XowIsRealized(Widget w)
{
    assert(w != NULL);
    Widget owner = XmIsGadget(w) ? XtParent(w) : w;
    return owner != NULL && XtWindow(owner) != None;
}

Widget XowClosestWidget(Widget w, WidgetClass wc)
{
    assert(wc != NULL);
    for (; w != NULL; w = XtParent(w))
        if (XtIsSubclass(w, wc))
            return w;
    return NULL;
}

Widget XowChildFindByClass(Widget w, WidgetClass wc)
{
    assert(XowAlive(w) && XtIsComposite(w) && wc != NULL);
    CompositeWidget cw = (CompositeWidget)w;
    for (Cardinal i = 0; i < cw->composite.num_children; i++)
        if (XtClass(cw->composite.children[i]) == wc)
            return cw->composite.children[i];
    return NULL;
}

XtPointer XowUserData(Widget w)
{
    assert(w != NULL);
    if (XmIsPrimitive(w))
        return ((XmPrimitiveWidget)w)->primitive.user_data;
    if (XmIsManager(w))
        return ((XmManagerWidget)w)->manager.user_data;
    XtPointer data = NULL;
    XtVaGetValues(w, XmNuserData, &data, NULL);
    return data;
}

Pixel XowBackground(Widget w)
{
    assert(XowAlive(w));
    return w->core.background_pixel;
}

Pixel XowForeground(Widget w)
{
    assert(XowAlive(w));
    if (XmIsManager(w))
        return ((XmManagerWidget)w)->manager.foreground;
    assert(XmIsPrimitive(w));
    return ((XmPrimitiveWidget)w)->primitive.foreground;
}

Dimension XowWidth(Widget w)
{
    assert(XowAlive(w));
    return w->core.width;
}

Colormap XowColormap(Widget w)
{
    assert(XowAlive(w));
    return w->core.colormap;
}

Cardinal XowDepth(Widget w)
{
    assert(XowAlive(w));
    return w->core.depth;
}

Visual *XowVisual(Widget w)
{
    assert(w != NULL);
    if (w->core.being_destroyed)
        return NULL;
    Widget shell = XowClosestWidget(w, shellWidgetClass);
    assert(XowAlive(shell));
    Visual *visual = ((ShellWidget)shell)->shell.visual;
    /* NULL is CopyFromParent: the shell's screen's visual */
    return visual != NULL ? visual : DefaultVisualOfScreen(XtScreen(shell));
}

Position XowRootX(Widget w)
{
    assert(XowAlive(w));
    Position x = 0, y = 0;
    XtTranslateCoords(w, 0, 0, &x, &y);
    return x;
}

Position XowRootY(Widget w)
{
    assert(XowAlive(w));
    Position x = 0, y = 0;
    XtTranslateCoords(w, 0, 0, &x, &y);
    return y;
}

XmFontList XowXmFontListCopy(Widget w, XmFontList font_list, unsigned char font_type)
{
    if (font_list == NULL)
        font_list = XmeGetDefaultRenderTable(w, font_type);
    return XmFontListCopy(font_list);
}

/* Motif shares compound strings on XmStringCopy; this makes a separate one. */
XmString XowXmStringCopy(Widget, XmString string, const char *default_text)
{
    if (string != NULL) {
        unsigned char *stream = NULL;
        XmCvtXmStringToByteStream(string, &stream);
        XmString copy = stream != NULL ? XmCvtByteStreamToXmString(stream) : XmStringCopy(string);
        XtFree((char *)stream);
        return copy;
    }
    return XmStringCreateLocalized((String)(default_text != NULL ? default_text : ""));
}

Pixel XowSelectPixel(Widget w, Pixel base)
{
    Widget owner = XowWindowedWidget(w);
    Pixel fg, top, bottom, select = base;
    XmGetColors(XtScreen(owner), owner->core.colormap, base, &fg, &top, &bottom, &select);
    return select;
}

void XowMenuPositionXY(Widget menu, Position x, Position y)
{
    assert(XowAlive(menu) && XmIsRowColumn(menu));
    XButtonPressedEvent event;
    memset(&event, 0, sizeof event);
    event.type = ButtonPress;
    event.display = XtDisplay(menu);
    event.x_root = x;
    event.y_root = y;
    XmMenuPosition(menu, &event);
}

void XowExpose(Widget w, XEvent *event, Region region)
{
    assert(XowAlive(w) && XtClass(w)->core_class.expose != NULL);
    (*XtClass(w)->core_class.expose)(w, event, region);
}

void XowResize(Widget w)
{
    assert(XowAlive(w) && XtClass(w)->core_class.resize != NULL);
    (*XtClass(w)->core_class.resize)(w);
}

void XowRectSet(XRectangle *rect, int x, int y, int width, int height)
{
    assert(rect != NULL);
    rect->x = (short)x;
    rect->y = (short)y;
    rect->width = (unsigned short)width;
    rect->height = (unsigned short)height;
}

void XowPointSet(XPoint *point, int x, int y)
{
    assert(point != NULL);
    point->x = (short)x;
    point->y = (short)y;
}

void XowCursorDefine(Widget w, Cursor cursor)
{
    assert(XowAlive(w) && cursor != None);
    Widget owner = XowWindowedWidget(w);
    if (XtWindow(owner) != None)
        XDefineCursor(XtDisplay(owner), XtWindow(owner), cursor);
}

void XowCursorUndefine(Widget w)
{
    assert(XowAlive(w));
    Widget owner = XowWindowedWidget(w);
    if (XtWindow(owner) != None)
        XUndefineCursor(XtDisplay(owner), XtWindow(owner));
}

void XowCursorFollow(Widget w, Cursor old_cursor, Boolean old_on, Cursor new_cursor,
                     Boolean new_on)
{
    if (XtWindow(w) == None)
        return;
    if (new_cursor != old_cursor && new_on && new_cursor != None)
        XowCursorDefine(w, new_cursor);
    if (new_on != old_on) {
        if (old_on && old_cursor != None)
            XowCursorUndefine(w);
        else if (new_on && new_cursor != None)
            XowCursorDefine(w, new_cursor);
    }
}

}  // extern "C"
