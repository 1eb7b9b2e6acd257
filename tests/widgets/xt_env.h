/* Shared Xt set-up of the widget tests: one application context on the
 * test display, captured toolkit warnings, a fresh shell per test and
 * synthetic events dispatched through the translation manager. */
#ifndef HV_TESTS_WIDGETS_XT_ENV_H
#define HV_TESTS_WIDGETS_XT_ENV_H

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#include <string>
#include <vector>

namespace xtest {

XtAppContext App();
Display *Dpy();

/* Warnings issued since the last Clear(). Motif's message warnings are
 * recorded as "<type>: <default text>". */
struct Warnings {
    static std::vector<std::string> &All();
    static void Clear() { All().clear(); }
    static size_t Count() { return All().size(); }
    /* Number of warnings whose text contains the fragment. */
    static size_t Containing(const std::string &fragment);
};

/* A new top-level shell; destroyed by DestroyShell or at the test's end. */
Widget NewShell(const char *name = "shell");
void DestroyShell(Widget shell);
/* Takes the shell off the end-of-test clean-up and unmaps it: it stays until
** the process ends. */
void KeepShell(Widget shell);

/* A managed bulletin board of the given size in shell, without margins,
 * that never resizes: the parent most tests place their widgets in. */
Widget Board(Widget shell, Dimension width = 300, Dimension height = 150);

/* Realizes the shell with backing store on every window, so that windows
 * of tests running beside this one on the display never spoil the
 * pictures read back; then maps it and runs the pending events. */
void Realize(Widget shell);

/* Runs pending events until the queue is empty (after an XSync). */
void Flush();

/* Synthetic events on a realized widget, dispatched as the server would. */
void Enter(Widget w);
void Leave(Widget w);
void Press(Widget w, unsigned button = 1, int x = 1, int y = 1);
void Release(Widget w, unsigned button = 1, int x = 1, int y = 1);
void Key(Widget w, KeySym keysym);
void Motion(Widget w, int root_y, unsigned state = Button1Mask);
void PressAt(Widget w, unsigned button, int root_y);
void ReleaseAt(Widget w, unsigned button, int root_y);

/* Pixel value of the window (or pixmap) at x, y. */
unsigned long PixelAt(Drawable d, int x, int y);

/* A solid pixmap of the display's default depth. */
Pixmap SolidPixmap(unsigned width, unsigned height, unsigned long pixel);

/* A pixmap-only push button whose preferred size is (w, h): shadow 1 around it. */
Widget SizedButton(Widget parent, const char *name, int w, int h);

/* A compound string of the text in the locale's charset (the caller frees it). */
XmString Str(const char *text);

/* Writes the window's picture as a binary PPM file; false on failure. */
bool WritePpm(Window window, const std::string &path);

}  // namespace xtest

#endif
