/* Graphics contexts from Xt's shared cache for the primitive family. */
#include "XowP.h"

namespace {

/* Foreground and background, no exposure events, and when insensitive the
 * tile that greys what is drawn; answers the mask of the values set. */
XtGCMask ColorValues(Widget w, Pixel foreground, Pixel background, Boolean sensitive,
                     XGCValues *values)
{
    XtGCMask mask = GCForeground | GCBackground | GCGraphicsExposures;
    values->foreground = foreground;
    values->background = background;
    values->graphics_exposures = False;
    if (!sensitive) {
        values->fill_style = FillTiled;
        values->tile = XowInsensitiveTile(XtScreen(w), w->core.depth, foreground, background);
        mask |= GCFillStyle | GCTile;
    }
    return mask;
}

}  // namespace

extern "C" {

GC XowAllocateStringGc(Widget w, XmFontList font_list, Pixel foreground, Pixel background,
                       Boolean sensitive)
{
    XGCValues values;
    XtGCMask mask = ColorValues(w, foreground, background, sensitive, &values);
    XFontStruct *font = NULL;
    if (font_list != NULL && XmeRenderTableGetDefaultFont(font_list, &font) && font != NULL) {
        values.font = font->fid;
        mask |= GCFont;
    }
    return XtAllocateGC(w, w->core.depth, mask, &values, 0, 0);
}

GC XowAllocateColorGc(Widget w, Pixel color, Pixel background, Boolean sensitive)
{
    XGCValues values;
    XtGCMask mask = ColorValues(w, color, background, sensitive, &values);
    return XtGetGC(w, mask, &values);
}

GC XowAllocateTileGc(Widget w, Pixmap tile)
{
    XGCValues values;
    XtGCMask mask = GCGraphicsExposures;
    values.graphics_exposures = False;
    if (XowPixmapGood(tile)) {
        values.fill_style = FillTiled;
        values.tile = tile;
        mask |= GCFillStyle | GCTile;
    }
    return XtGetGC(w, mask, &values);
}

GC XowAllocateTransparentGc(Widget w)
{
    XGCValues values;
    values.graphics_exposures = False;
    return XtAllocateGC(w, w->core.depth, GCGraphicsExposures, &values,
                        GCClipXOrigin | GCClipYOrigin | GCClipMask, 0);
}

}  // extern "C"
