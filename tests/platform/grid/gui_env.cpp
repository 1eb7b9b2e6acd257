#include <gtest/gtest.h>

#include "gui_env.h"

#include <X11/Shell.h>
#include <X11/StringDefs.h>

#include <X11/IntrinsicP.h>
#include <X11/CompositeP.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace gui {

namespace {

XtAppContext app = nullptr;
Display *display = nullptr;
std::vector<Widget> shells;
Time now = 100000;

class Cleanup : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo &) override
  {
    for (Widget s : shells) XtDestroyWidget(s);
    shells.clear();
    if (app) Flush();
  }
};

void Open()
{
  if (app) return;
  XtToolkitInitialize();
  app = XtCreateApplicationContext();
  // a display serving many test programs may refuse a connection for a
  // while: asked again for up to 30 seconds
  for (int tries = 0; !display && tries < 300; tries++) {
    if (tries > 0) usleep(100000);
    int argc = 1;
    char name[] = "hvplatform";
    char *argv[] = {name, nullptr};
    display = XtOpenDisplay(app, nullptr, "hvplatform", "HvPlatform", nullptr, 0, &argc, argv);
  }
  if (!display) {
    fprintf(stderr, "cannot open the X display\n");
    abort();
  }
  ::testing::UnitTest::GetInstance()->listeners().Append(new Cleanup);
}

}  // namespace

XtAppContext App()
{
  Open();
  return app;
}

Display *Dpy()
{
  Open();
  return display;
}

Widget NewShell(const char *name, int width, int height)
{
  Open();
  Arg args[3];
  XtSetArg(args[0], XtNwidth, width);
  XtSetArg(args[1], XtNheight, height);
  XtSetArg(args[2], XtNallowShellResize, True);
  Widget shell = XtAppCreateShell(name, "HvPlatform", applicationShellWidgetClass, display, args, 3);
  shells.push_back(shell);
  return shell;
}

/* Backing store on every window of the tree: pictures read back stay this
 * test's own even where windows of tests running beside it overlap. */
static void KeepContents(Widget w)
{
  if (XtIsWidget(w) && XtIsRealized(w)) {
    XSetWindowAttributes attrs;
    attrs.backing_store = Always;
    XChangeWindowAttributes(XtDisplay(w), XtWindow(w), CWBackingStore, &attrs);
  }
  if (XtIsComposite(w)) {
    CompositeWidget c = (CompositeWidget)w;
    for (Cardinal i = 0; i < c->composite.num_children; i++) KeepContents(c->composite.children[i]);
  }
  for (Cardinal i = 0; i < w->core.num_popups; i++) KeepContents(w->core.popup_list[i]);
}

void Realize(Widget shell)
{
  XtRealizeWidget(shell);
  KeepContents(shell);
  Flush();
}

void Flush()
{
  for (int round = 0; round < 50; round++) {
    XSync(display, False);
    bool any = false;
    while (XtAppPending(app)) {
      XtAppProcessEvent(app, XtIMAll);
      any = true;
    }
    if (!any) break;
  }
}

Time NextTime()
{
  now += 10000;
  return now;
}

static void Button(Widget w, int type, int x, int y, unsigned button, unsigned state, Time time)
{
  XEvent e = {};
  e.xbutton.type = type;
  e.xbutton.display = display;
  e.xbutton.window = XtWindow(w);
  e.xbutton.root = RootWindowOfScreen(XtScreen(w));
  e.xbutton.time = time ? time : NextTime();
  e.xbutton.x = x;
  e.xbutton.y = y;
  e.xbutton.button = button;
  e.xbutton.state = state;
  e.xbutton.same_screen = True;
  XtDispatchEvent(&e);
}

void Click(Widget w, int x, int y, unsigned button, unsigned state, Time time)
{
  Button(w, ButtonPress, x, y, button, state, time);
  Button(w, ButtonRelease, x, y, button, state | (Button1Mask << (button - 1)), time);
}

void Release(Widget w, int x, int y, unsigned button, unsigned state, Time time)
{
  Button(w, ButtonRelease, x, y, button, state, time);
}

void Key(Widget w, const char *keysym, unsigned state)
{
  XEvent e = {};
  e.xkey.type = KeyPress;
  e.xkey.display = display;
  e.xkey.window = XtWindow(w);
  e.xkey.root = RootWindowOfScreen(XtScreen(w));
  e.xkey.time = NextTime();
  e.xkey.state = state;
  e.xkey.keycode = XKeysymToKeycode(display, XStringToKeysym(keysym));
  e.xkey.same_screen = True;
  XtDispatchEvent(&e);
}

unsigned long PixelAt(Widget w, int x, int y)
{
  XImage *image = XGetImage(display, XtWindow(w), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return ~0UL;
  unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return p;
}

std::vector<unsigned long> Pixels(Widget w, const XRectangle &r)
{
  std::vector<unsigned long> out;
  XImage *image = XGetImage(display, XtWindow(w), r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
  if (!image) return out;
  for (int y = 0; y < r.height; y++)
    for (int x = 0; x < r.width; x++) out.push_back(XGetPixel(image, x, y));
  XDestroyImage(image);
  return out;
}

Pixel Color(const char *name)
{
  XColor c, exact;
  Display *d = Dpy();
  XAllocNamedColor(d, DefaultColormap(d, DefaultScreen(d)), name, &c, &exact);
  return c.pixel;
}

std::string Screenshot(Widget w, const char *name)
{
  const char *dir = getenv("HV_SCREENSHOT_DIR");
  if (!dir || !*dir) return "";
  XWindowAttributes at;
  XGetWindowAttributes(display, XtWindow(w), &at);
  XImage *image = XGetImage(display, XtWindow(w), 0, 0, at.width, at.height, AllPlanes, ZPixmap);
  if (!image) return "";
  std::string ppm = std::string(dir) + "/" + name + ".ppm";
  FILE *f = fopen(ppm.c_str(), "wb");
  if (!f) {
    XDestroyImage(image);
    return "";
  }
  fprintf(f, "P6\n%d %d\n255\n", at.width, at.height);
  for (int y = 0; y < at.height; y++)
    for (int x = 0; x < at.width; x++) {
      unsigned long p = XGetPixel(image, x, y);
      unsigned char rgb[3] = {(unsigned char)((p & image->red_mask) >> 16), (unsigned char)((p & image->green_mask) >> 8),
                              (unsigned char)(p & image->blue_mask)};
      fwrite(rgb, 1, 3, f);
    }
  fclose(f);
  XDestroyImage(image);
  std::string png = std::string(dir) + "/" + name + ".png";
  std::string cmd = "convert '" + ppm + "' '" + png + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) return ppm;
  return png;
}

}  // namespace gui
