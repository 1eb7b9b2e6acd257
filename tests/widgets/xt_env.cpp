#include <gtest/gtest.h>

#include "xt_env.h"

#include "ButtonP.h"

#include <X11/IntrinsicP.h>
#include <X11/CompositeP.h>
#include <X11/keysym.h>
#include <Xm/BulletinB.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace xtest {

namespace {

XtAppContext app = NULL;
Display *display = NULL;
std::vector<Widget> shells;

void WarningHandler(String message)
{
    Warnings::All().push_back(message != NULL ? message : "");
}

void WarningMsgHandler(String, String type, String, String def, String *, Cardinal *)
{
    std::string text = type != NULL ? type : "";
    text += ": ";
    text += def != NULL ? def : "";
    Warnings::All().push_back(text);
}

void Open()
{
    if (app != NULL)
        return;
    XtToolkitInitialize();
    app = XtCreateApplicationContext();
    XtAppSetWarningHandler(app, WarningHandler);
    XtAppSetWarningMsgHandler(app, WarningMsgHandler);
    int argc = 1;
    char name[] = "hv_widgets_tests";
    char *argv[] = {name, NULL};
    display = XtOpenDisplay(app, NULL, "hv_widgets_tests", "HvWidgetsTests", NULL, 0, &argc, argv);
    if (display == NULL) {
        fprintf(stderr, "cannot open the X display (DISPLAY=%s)\n",
                getenv("DISPLAY") ? getenv("DISPLAY") : "");
        abort();
    }
}

/* Destroys the shells a test left behind. */
class ShellCleanup : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        while (!shells.empty())
            DestroyShell(shells.back());
        Warnings::Clear();
    }
};

struct RegisterCleanup {
    RegisterCleanup()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ShellCleanup);
    }
} registerCleanup;

XEvent Base(Widget w, int type)
{
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xany.type = type;
    ev.xany.display = XtDisplay(w);
    ev.xany.window = XtWindow(w);
    return ev;
}

/* A press or release of button over w; a release carries the button's own
 * state bit, as the server sends it. */
XEvent ButtonEvent(Widget w, int type, unsigned button)
{
    XEvent ev = Base(w, type);
    ev.xbutton.button = button;
    if (type == ButtonRelease)
        ev.xbutton.state = Button1Mask << (button - 1);
    ev.xbutton.same_screen = True;
    ev.xbutton.root = DefaultRootWindow(XtDisplay(w));
    return ev;
}

void Dispatch(XEvent &ev)
{
    XtDispatchEvent(&ev);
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

std::vector<std::string> &Warnings::All()
{
    static std::vector<std::string> all;
    return all;
}

size_t Warnings::Containing(const std::string &fragment)
{
    size_t n = 0;
    for (const std::string &w : All())
        if (w.find(fragment) != std::string::npos)
            n++;
    return n;
}

Widget NewShell(const char *name)
{
    Open();
    Arg args[2];
    XtSetArg(args[0], XmNwidth, 400);
    XtSetArg(args[1], XmNheight, 200);
    Widget shell = XtAppCreateShell(name, "HvWidgetsTests", applicationShellWidgetClass, display,
                                    args, 2);
    shells.push_back(shell);
    return shell;
}

static void ForgetShell(Widget shell)
{
    for (size_t i = 0; i < shells.size(); i++)
        if (shells[i] == shell) {
            shells.erase(shells.begin() + (long)i);
            break;
        }
}

void DestroyShell(Widget shell)
{
    ForgetShell(shell);
    XtDestroyWidget(shell);
    Flush();
}

void KeepShell(Widget shell)
{
    ForgetShell(shell);
    XtUnmapWidget(shell);
}

void KeepContents(Widget w)
{
    if (XtIsWidget(w) && XtWindow(w) != None) {
        XSetWindowAttributes attrs;
        attrs.backing_store = Always;
        XChangeWindowAttributes(XtDisplay(w), XtWindow(w), CWBackingStore, &attrs);
    }
    if (XtIsComposite(w)) {
        CompositeWidget cw = (CompositeWidget)w;
        for (Cardinal i = 0; i < cw->composite.num_children; i++)
            KeepContents(cw->composite.children[i]);
    }
}

Widget Board(Widget shell, Dimension width, Dimension height)
{
    return XtVaCreateManagedWidget("board", xmBulletinBoardWidgetClass, shell, XmNwidth, width,
                                   XmNheight, height, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                   XmNresizePolicy, XmRESIZE_NONE, NULL);
}

void Realize(Widget shell)
{
    XtSetMappedWhenManaged(shell, False);
    XtRealizeWidget(shell);
    KeepContents(shell);
    XtMapWidget(shell);
    Flush();
}

void Flush()
{
    XSync(display, False);
    while (XtAppPending(app) & (XtIMXEvent | XtIMTimer))
        XtAppProcessEvent(app, XtIMXEvent | XtIMTimer);
}

void Enter(Widget w)
{
    XEvent ev = Base(w, EnterNotify);
    ev.xcrossing.mode = NotifyNormal;
    ev.xcrossing.detail = NotifyAncestor;
    ev.xcrossing.focus = True;
    ev.xcrossing.same_screen = True;
    Dispatch(ev);
}

void Leave(Widget w)
{
    XEvent ev = Base(w, LeaveNotify);
    ev.xcrossing.mode = NotifyNormal;
    ev.xcrossing.detail = NotifyAncestor;
    ev.xcrossing.same_screen = True;
    Dispatch(ev);
}

void Press(Widget w, unsigned button, int x, int y)
{
    XEvent ev = ButtonEvent(w, ButtonPress, button);
    ev.xbutton.x = x;
    ev.xbutton.y = y;
    Dispatch(ev);
}

void Release(Widget w, unsigned button, int x, int y)
{
    XEvent ev = ButtonEvent(w, ButtonRelease, button);
    ev.xbutton.x = x;
    ev.xbutton.y = y;
    Dispatch(ev);
}

void PressAt(Widget w, unsigned button, int root_y)
{
    XEvent ev = ButtonEvent(w, ButtonPress, button);
    ev.xbutton.y_root = root_y;
    Dispatch(ev);
}

void ReleaseAt(Widget w, unsigned button, int root_y)
{
    XEvent ev = ButtonEvent(w, ButtonRelease, button);
    ev.xbutton.y_root = root_y;
    Dispatch(ev);
}

void Motion(Widget w, int root_y, unsigned state)
{
    XEvent ev = Base(w, MotionNotify);
    ev.xmotion.state = state;
    ev.xmotion.y_root = root_y;
    ev.xmotion.same_screen = True;
    ev.xmotion.root = DefaultRootWindow(XtDisplay(w));
    Dispatch(ev);
}

void Key(Widget w, KeySym keysym)
{
    XEvent ev = Base(w, KeyPress);
    ev.xkey.keycode = XKeysymToKeycode(XtDisplay(w), keysym);
    ev.xkey.same_screen = True;
    ev.xkey.root = DefaultRootWindow(XtDisplay(w));
    Dispatch(ev);
}

unsigned long PixelAt(Drawable d, int x, int y)
{
    XImage *image = XGetImage(display, d, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == NULL)
        return ~0UL;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

Pixmap SolidPixmap(unsigned width, unsigned height, unsigned long pixel)
{
    Open();
    int screen = DefaultScreen(display);
    Pixmap p = XCreatePixmap(display, RootWindow(display, screen), width, height,
                             DefaultDepth(display, screen));
    GC gc = XCreateGC(display, p, 0, NULL);
    XSetForeground(display, gc, pixel);
    XFillRectangle(display, p, gc, 0, 0, width, height);
    XFreeGC(display, gc);
    return p;
}

Widget SizedButton(Widget parent, const char *name, int w, int h)
{
    Pixmap p = SolidPixmap(w - 2, h - 2, 0x4080c0);
    return XtVaCreateManagedWidget(name, xowButtonWidgetClass, parent, XmNpixmap, p,
                                   XmNbuttonLayout, XowBUTTON_PIXMAP_ONLY, NULL);
}

XmString Str(const char *text)
{
    return XmStringCreateLocalized((String)text);
}

bool WritePpm(Window window, const std::string &path)
{
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(display, window, &attrs))
        return false;
    XImage *image =
        XGetImage(display, window, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    if (image == NULL)
        return false;
    FILE *f = fopen(path.c_str(), "wb");
    if (f == NULL) {
        XDestroyImage(image);
        return false;
    }
    fprintf(f, "P6\n%d %d\n255\n", attrs.width, attrs.height);
    for (int y = 0; y < attrs.height; y++)
        for (int x = 0; x < attrs.width; x++) {
            unsigned long p = XGetPixel(image, x, y);
            unsigned char rgb[3] = {(unsigned char)((p & image->red_mask) >> 16),
                                    (unsigned char)((p & image->green_mask) >> 8),
                                    (unsigned char)(p & image->blue_mask)};
            fwrite(rgb, 1, 3, f);
        }
    fclose(f);
    XDestroyImage(image);
    return true;
}

}  // namespace xtest
