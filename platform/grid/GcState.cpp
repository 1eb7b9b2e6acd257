// What Xlib's cache of a GC's values knows of its clip, so that a clip is
// taken off only when one is set: every XSetClipMask is a request.
#include "GridInt.h"

#include <X11/Xlibint.h>

bool grid::GcClipped(GC gc) { return gc->rects || gc->values.clip_mask != None; }

void grid::Unclip(Display *d, GC gc)
{
  if (GcClipped(gc)) XSetClipMask(d, gc, None);
}
