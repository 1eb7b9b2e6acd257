/* An application shell of the test's toolkit session on a private X
** server, installed as the program's for the test's length, so that
** windows, focus and typed keys meet no other test. */
#ifndef HV_TESTS_APP_PRIVATESHELL_H
#define HV_TESTS_APP_PRIVATESHELL_H

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CApplication.h"
#include "test_window_env.h"

class PrivateShell {
public:
  explicit PrivateShell(const std::string &name)
  {
    int argc = 1;
    char program[] = "hvcal";
    char *argv[] = {program, nullptr};
    mDisplay = XtOpenDisplay(wintest::App(), name.c_str(), "hvcal", "HarvelinCalendar", nullptr, 0, &argc, argv);
    if (mDisplay == nullptr) return;
    mShell = XtVaAppCreateShell("hvcal", "HarvelinCalendar", applicationShellWidgetClass, mDisplay, XtNwidth, 10,
                                XtNheight, 10, XtNmappedWhenManaged, False, nullptr);
    XtRealizeWidget(mShell);
    XSync(mDisplay, False);
    mOld = CApplication::mAppShell;
    CApplication::mAppShell = mShell;
  }
  ~PrivateShell()
  {
    if (mDisplay == nullptr) return;
    CApplication::mAppShell = mOld;
    XtDestroyWidget(mShell);
    wintest::Flush();
    XtCloseDisplay(mDisplay);
  }
  Display *display() const { return mDisplay; }
  Widget shell() const { return mShell; }

  /* The popup shell top shown and given the keyboard focus; false when it
  ** does not come up. */
  bool PopUpFocused(Widget top)
  {
    XtPopup(top, XtGrabNone);
    if (!wintest::RunUntil([&] {
          XWindowAttributes at;
          return XGetWindowAttributes(mDisplay, XtWindow(top), &at) && at.map_state == IsViewable;
        }))
      return false;
    XSetInputFocus(mDisplay, XtWindow(top), RevertToParent, CurrentTime);
    XSync(mDisplay, False);
    wintest::Flush();
    return true;
  }

  /* Types the text with XTest into the focus; every key is handled on
  ** return. */
  void Type(const std::string &text)
  {
    for (char c : text) {
      std::string name(1, c);
      KeySym keysym = c == '.' ? XK_period : c == ' ' ? XK_space : XStringToKeysym(name.c_str());
      KeyCode code = XKeysymToKeycode(mDisplay, keysym);
      XTestFakeKeyEvent(mDisplay, code, True, CurrentTime);
      XTestFakeKeyEvent(mDisplay, code, False, CurrentTime);
      XSync(mDisplay, False);
      wintest::Flush();
    }
  }
  void Key(KeySym keysym)
  {
    KeyCode code = XKeysymToKeycode(mDisplay, keysym);
    XTestFakeKeyEvent(mDisplay, code, True, CurrentTime);
    XTestFakeKeyEvent(mDisplay, code, False, CurrentTime);
    XSync(mDisplay, False);
    wintest::Flush();
  }
  /* Saves the window as a PPM picture in $HV_SCREENSHOT_DIR when it is set. */
  static void Screenshot(Widget shell, const char *name)
  {
    const char *dir = std::getenv("HV_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') return;
    Display *d = XtDisplay(shell);
    XSync(d, False);
    wintest::Flush();
    XWindowAttributes at;
    if (!XGetWindowAttributes(d, XtWindow(shell), &at)) return;
    XImage *image = XGetImage(d, XtWindow(shell), 0, 0, at.width, at.height, AllPlanes, ZPixmap);
    if (image == nullptr) return;
    std::string path = std::string(dir) + "/" + name + ".ppm";
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
      std::fprintf(f, "P6\n%d %d\n255\n", at.width, at.height);
      for (int y = 0; y < at.height; y++)
        for (int x = 0; x < at.width; x++) {
          unsigned long p = XGetPixel(image, x, y);
          unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
          std::fwrite(rgb, 1, 3, f);
        }
      std::fclose(f);
    }
    XDestroyImage(image);
  }

private:
  Display *mDisplay = nullptr;
  Widget mShell = nullptr;
  Widget mOld = nullptr;
};

#endif
