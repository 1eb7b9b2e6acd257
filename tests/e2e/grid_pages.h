/* The time grid of a day or week view brought into view a page at a time.
** The view opens on the day's first entry, a night hour when one rings
** then (the seeded vendor call, ten minutes after the seeding), so that an
** afternoon's entry may stand below the grid and a morning's above it:
** a test that reads an entry pages through the grid, whatever hour the
** view opened on. */
#ifndef HV_TESTS_E2E_GRID_PAGES_H
#define HV_TESTS_E2E_GRID_PAGES_H

#include "e2e/editres_client.h"
#include "support/hvcal_sign_in.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace e2e {

/* The view's scroll bar (the view's class: "CDayView", "CWeekView") once
** it is shown; not mapped when it does not come. */
inline Geometry GridScrollBar(EditresClient &editres, Window shell, const char *view)
{
  Geometry bar;
  hvtest::WaitFor([&] {
    bar = editres.GeometryOf(FindWidget(editres, shell, "scrollbar", view));
    return bar.mapped && bar.height > 0;
  }, 30);
  return bar;
}

/* Clicks just inside the bar's trough, past the arrow at its top (up) or
** its foot: a page up or down each, none when the slider is there. */
inline void PageGrid(Display *dpy, Window shell, const Geometry &bar, bool up, int pages = 1)
{
  const int y = up ? bar.y + bar.width + 2 : bar.y + bar.height - bar.width - 3;
  XTestFakeMotionEvent(dpy, -1, bar.x + bar.width / 2, y, 0);
  for (int page = 0; page < pages; page++) {
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
  }
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, shell);
}

/* The grid scrolled to its top (up) or its end: a page of the bar is two
** of the grid's rows, and 30 pages are more than a day's rows. False
** without a scroll bar. */
inline bool ScrollGridToEdge(Display *dpy, EditresClient &editres, Window shell, const char *view, bool up)
{
  const Geometry bar = GridScrollBar(editres, shell, view);
  if (!bar.mapped) return false;
  PageGrid(dpy, shell, bar, up, 30);
  return true;
}

/* The grid's top shown, then four rows further at a time (fewer than any
** grid shows), until found() holds for the grid as it is shown; false
** when it holds at no place down to the day's end. */
template <class Found>
bool PageThroughGrid(Display *dpy, EditresClient &editres, Window shell, const char *view, Found found)
{
  if (!ScrollGridToEdge(dpy, editres, shell, view, true)) return false;
  const Geometry bar = GridScrollBar(editres, shell, view);
  for (int step = 0; step < 15; step++) {
    if (found()) return true;
    PageGrid(dpy, shell, bar, false, 2);
  }
  return found();
}

}  // namespace e2e

#endif
