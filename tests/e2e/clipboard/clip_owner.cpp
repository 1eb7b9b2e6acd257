/* A program that holds the clipboard for the tests, in one of its ways:
**   answers TEXT   owns CLIPBOARD and gives TEXT as "STRING" at once
**   utf8 TEXT      the same as "UTF8_STRING" only, as xclip does (TEXT in
**                  UTF-8), refusing "STRING"
**   primary TEXT   owns PRIMARY (text selected in a terminal, for the middle
**                  button) and gives TEXT as "STRING" at once
**   slowly TEXT    the same, each answer after the screen's windows were
**                  exposed (a window over the whole screen mapped and gone)
**   never TEXT     owns CLIPBOARD, exposes the screen at each request and
**                  never answers
**   gone TEXT      owns CLIPBOARD and ends at once
**   locked         holds the Motif clipboard's lock and stays
**   stale          takes the Motif clipboard's lock and ends holding it
** Each request is written to the log as a line with its target's name,
** once it is answered; the log's first line, "ready", once the clipboard is
** held. */
#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <Xm/CutPaste.h>
#include <Xm/Xm.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

FILE *sLog = nullptr;

void Log(const char *line)
{
  std::fprintf(sLog, "%s\n", line);
  std::fflush(sLog);
}

/* Every window of the screen exposed: one over all of them, mapped and gone. */
void ExposeScreen(Display *d)
{
  XSetWindowAttributes a = {};
  a.override_redirect = True;
  a.background_pixel = BlackPixel(d, DefaultScreen(d));
  Window cover = XCreateWindow(d, DefaultRootWindow(d), 0, 0, (unsigned)DisplayWidth(d, DefaultScreen(d)),
                               (unsigned)DisplayHeight(d, DefaultScreen(d)), 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(d, cover);
  XSync(d, False);
  XDestroyWindow(d, cover);
  XSync(d, False);
}

void Answer(Display *d, const XSelectionRequestEvent &r, const std::string &text, Atom given)
{
  const Atom targets = XInternAtom(d, "TARGETS", False);
  XSelectionEvent s = {};
  s.type = SelectionNotify;
  s.requestor = r.requestor;
  s.selection = r.selection;
  s.target = r.target;
  s.time = r.time;
  s.property = r.property != None ? r.property : r.target;
  if (r.target == targets) {
    const Atom list[2] = {targets, given};
    XChangeProperty(d, r.requestor, s.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(list), 2);
  } else if (r.target == given) {
    XChangeProperty(d, r.requestor, s.property, given, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(text.data()), (int)text.size());
  } else {
    s.property = None;
  }
  XSendEvent(d, r.requestor, False, 0, reinterpret_cast<XEvent *>(&s));
  XFlush(d);
}

int Own(const std::string &way, const std::string &text)
{
  Display *d = XOpenDisplay(nullptr);
  if (!d) return 2;
  XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });   // a requestor gone before its answer
  const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, way == "primary" ? XA_PRIMARY : XInternAtom(d, "CLIPBOARD", False), w, CurrentTime);
  XSync(d, False);
  Log("ready");
  if (way == "gone") return 0;
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == SelectionClear) return 0;
    if (e.type != SelectionRequest) continue;
    const bool utf8 = way == "utf8";
    if (way != "answers" && way != "primary" && !utf8) ExposeScreen(d);
    if (way != "never") Answer(d, e.xselectionrequest, text, utf8 ? XInternAtom(d, "UTF8_STRING", False) : XA_STRING);
    char *name = XGetAtomName(d, e.xselectionrequest.target);
    Log(name ? name : "?");
    if (name) XFree(name);
  }
}

int Lock(bool stay, int argc, char **argv)
{
  XtAppContext context;
  int xargc = 1;
  Widget shell = XtVaOpenApplication(&context, "ClipOwner", nullptr, 0, &xargc, argv, nullptr,
                                     applicationShellWidgetClass, XtNwidth, 10, XtNheight, 10,
                                     XtNmappedWhenManaged, False, nullptr);
  (void)argc;
  XtRealizeWidget(shell);
  Display *d = XtDisplay(shell);
  if (XmClipboardLock(d, XtWindow(shell)) != ClipboardSuccess) return 3;
  XSync(d, False);
  Log("ready");
  if (!stay) _exit(0);
  for (;;) XtAppProcessEvent(context, XtIMAll);
}

}  // namespace

int main(int argc, char **argv)
{
  if (argc < 3) return 1;
  const std::string way = argv[1];
  sLog = std::fopen(argv[2], "a");
  if (!sLog) return 1;
  if (way == "locked" || way == "stale") return Lock(way == "locked", argc, argv);
  return Own(way, argc > 3 ? argv[3] : "");
}
