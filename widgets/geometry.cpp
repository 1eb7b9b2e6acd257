/* Geometry of children placed by the library's managers.  A library
 * primitive would otherwise snap back to its preferred size in its resize
 * procedure, so its use-preferred flags are cleared around the call. */
#include "ManagerP.h"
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

bool IsLibraryManager(Widget w)
{
    return XtIsSubclass(w, xowManagerWidgetClass);
}

/* XtConfigureWidget with the widget's use-preferred pair cleared meanwhile. */
void ConfigureFree(Widget w, Boolean *usePrefWidth, Boolean *usePrefHeight, int x, int y,
                   int width, int height)
{
    Boolean savedWidth = *usePrefWidth, savedHeight = *usePrefHeight;
    *usePrefWidth = *usePrefHeight = False;
    XtConfigureWidget(w, (Position)x, (Position)y, (Dimension)width, (Dimension)height,
                      w->core.border_width);
    *usePrefWidth = savedWidth;
    *usePrefHeight = savedHeight;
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
        ConfigureFree(w, &p->use_preferred_width, &p->use_preferred_height, x, y, width, height);
        return;
    }
    if (IsLibraryManager(w)) {
        XowManagerPart *m = &XowMgr(w);
        ConfigureFree(w, &m->use_preferred_width, &m->use_preferred_height, x, y, width, height);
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
    if (IsLibraryPrimitive(w) || IsLibraryManager(w))
        XtMoveWidget(w, (Position)x, (Position)y);
    else
        _XmMoveObject(w, (Position)x, (Position)y);
}

}  // extern "C"
