// What Xlib's cache of a GC's values knows: a clip is taken off only when
// one is set (every XSetClipMask is a request), a colour set only when it
// changes (each call locks the display).
#include "GridInt.h"

#include <X11/Xlibint.h>

bool grid::GcClipped(GC gc) { return gc->rects || gc->values.clip_mask != None; }

void grid::Unclip(Display *d, GC gc)
{
  if (GcClipped(gc)) XSetClipMask(d, gc, None);
}

void grid::Foreground(Display *d, GC gc, Pixel pixel)
{
  if (gc->values.foreground != pixel) XSetForeground(d, gc, pixel);
}

void grid::Background(Display *d, GC gc, Pixel pixel)
{
  if (gc->values.background != pixel) XSetBackground(d, gc, pixel);
}
