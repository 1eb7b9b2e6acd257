/* The chooser that File > Import Data opens first: its selected row read
** from the screen, and the comma row for address books (the second)
** chosen with one click. */
#ifndef HV_TESTS_E2E_IMPORT_CHOOSER_H
#define HV_TESTS_E2E_IMPORT_CHOOSER_H

#include "e2e/editres_client.h"
#include "support/hvcal_sign_in.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace e2e {

/* The first run of dark pixels down the grid near its right edge, right
** of the rows' texts (a selected row): its top within the grid and its
** height; height 0 for none. */
inline void ChooserSelectedBand(Display *dpy, const Geometry &grid, int &top, int &height)
{
  top = -1;
  height = 0;
  XSync(dpy, False);
  XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), grid.x + grid.width - 12, grid.y, 1,
                            (unsigned)grid.height, AllPlanes, ZPixmap);
  if (!image) return;
  for (int y = 0; y < grid.height; y++) {
    const bool dark = (XGetPixel(image, 0, y) & 0xFFFFFF) < 0x303030;
    if (dark && top < 0) top = y;
    if (!dark && top >= 0) {
      height = y - top;
      break;
    }
  }
  XDestroyImage(image);
}

/* The comma row chosen in the chooser's grid: the first row's selection
** waited for (the rows are as high as it from the grid's top), the second
** row pressed a double click's time after the pointer came there (one
** click), then its selection waited for. The failure's words, empty when
** it is chosen. */
inline std::string ChooseCommaRow(Display *dpy, const Geometry &grid)
{
  int top = -1, height = 0;
  if (!hvtest::WaitFor([&] {
        ChooserSelectedBand(dpy, grid, top, height);
        return height > 4;
      }, 20))
    return "no row selected in the chooser";
  XTestFakeMotionEvent(dpy, -1, grid.x + grid.width / 2, grid.y + height + height / 2, 0);
  XTestFakeButtonEvent(dpy, 1, True, 600);
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XSync(dpy, False);
  if (!hvtest::WaitFor([&] {
        ChooserSelectedBand(dpy, grid, top, height);
        return top == height;
      }, 20))
    return "the comma row was not selected";
  return "";
}

}  // namespace e2e

#endif
