/* Xt set-up shared by the platform GUI tests: one application context on
 * the test display, a fresh shell per test, synthetic input dispatched as
 * the server would, and pictures read back from windows. */
#ifndef HV_TESTS_PLATFORM_GUI_ENV_H
#define HV_TESTS_PLATFORM_GUI_ENV_H

#include <X11/Intrinsic.h>

#include <string>
#include <vector>

namespace gui {

XtAppContext App();
Display *Dpy();

/* A top-level shell destroyed at the end of the test; fallback resource
 * lines may be given before the first call. */
Widget NewShell(const char *name = "shell", int width = 300, int height = 200);
void Realize(Widget shell);
/* Runs every pending event and work procedure. */
void Flush();

void Click(Widget w, int x, int y, unsigned button = 1, unsigned state = 0, Time time = 0);
void Release(Widget w, int x, int y, unsigned button = 1, unsigned state = 0, Time time = 0);
void Key(Widget w, const char *keysym, unsigned state = 0);
/* Next synthetic time stamp, far enough from the last one to be no double click. */
Time NextTime();

unsigned long PixelAt(Widget w, int x, int y);
/* The pixels of a rectangle of the widget's window, row by row. */
std::vector<unsigned long> Pixels(Widget w, const XRectangle &r);
Pixel Color(const char *name);
/* Writes the window as a PNG under $HV_SCREENSHOT_DIR when that is set
 * (through a PPM and convert); returns the path or "". */
std::string Screenshot(Widget w, const char *name);

}  // namespace gui

#endif
