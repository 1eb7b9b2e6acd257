/* Geometry of children placed by the library's managers.  A library
 * primitive would otherwise snap back to its preferred size in its resize
 * procedure, so its use-preferred flags are cleared around the call. */
#include "PrimitiveP.h"

#include <assert.h>

extern "C" {
/* Motif's object move, which handles gadgets. */
void _XmMoveObject(Widget w, Position x, Position y);
}

namespace {

bool IsLibraryPrimitive(Widget w)
{
    return XtIsSubclass(w, xowPrimitiveWidgetClass);
}

}  // namespace

extern "C" {

void _XowConfigureWidget(Widget w, int x, int y, int width, int height)
{
    assert(XowAlive(w));
    if (width == 0 || height == 0)
        return;
    if (x == w->core.x && y == w->core.y && width == w->core.width && height == w->core.height)
        return;
    if (IsLibraryPrimitive(w)) {
        XowPrimitivePart *p = &XowPrim(w);
        Boolean usePrefWidth = p->use_preferred_width;
        Boolean usePrefHeight = p->use_preferred_height;
        p->use_preferred_width = p->use_preferred_height = False;
        XtConfigureWidget(w, (Position)x, (Position)y, (Dimension)width, (Dimension)height,
                          w->core.border_width);
        p->use_preferred_width = usePrefWidth;
        p->use_preferred_height = usePrefHeight;
        return;
    }
    XmeConfigureObject(w, (Position)x, (Position)y, (Dimension)width, (Dimension)height,
                       w->core.border_width);
}

void _XowResizeWidget(Widget w, int width, int height)
{
    assert(XowAlive(w));
    if (width == 0 || height == 0)
        return;
    if (width == w->core.width && height == w->core.height)
        return;
    _XowConfigureWidget(w, w->core.x, w->core.y, width, height);
}

void _XowMoveWidget(Widget w, int x, int y)
{
    assert(XowAlive(w));
    if (x == w->core.x && y == w->core.y)
        return;
    if (IsLibraryPrimitive(w))
        XtMoveWidget(w, (Position)x, (Position)y);
    else
        _XmMoveObject(w, (Position)x, (Position)y);
}

}  // extern "C"
