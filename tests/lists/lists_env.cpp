#include <gtest/gtest.h>

// The records before the X headers, which define Status.
#include "app/test_application_env.h"
#include "lists_env.h"

#include <Xm/Form.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "XmL.h"
#include "support/window_png.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <vector>

namespace listtest {

namespace {

struct Session {
  PrivateXvfb server;
  std::unique_ptr<XtSession> xt;
  std::unique_ptr<CApplication> app;

  Session()
  {
    if (server.Name().empty()) {
      fprintf(stderr, "cannot start Xvfb\n");
      abort();
    }
    setenv("DISPLAY", server.Name().c_str(), 1);
    xt.reset(new XtSession(CApplication::FallbackResources()));
    if (xt->Shell() == nullptr) {
      fprintf(stderr, "cannot open %s\n", server.Name().c_str());
      abort();
    }
    app.reset(new CApplication(xt->Shell(), xt->Context(), 0, nullptr));
    // The clipboard's actions, which the text-field translations name.
    static XtActionsRec clipboard[] = {{(char *)"ClipboardTextCut", NoAction},
                                       {(char *)"ClipboardTextCopy", NoAction},
                                       {(char *)"ClipboardTextPaste", NoAction}};
    XtAppAddActions(xt->Context(), clipboard, XtNumber(clipboard));
  }
  static void NoAction(Widget, XEvent *, String *, Cardinal *) {}
  ~Session()
  {
    app.reset();
    xt.reset();
  }
};

std::vector<Widget> shells;

class Cleanup : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo &) override
  {
    while (!shells.empty()) {
      Widget s = shells.back();
      shells.pop_back();
      XtDestroyWidget(s);
    }
    Flush();
  }
};

Session &S()
{
  static Session session;   // made on first use, ended at exit
  static bool cleaning = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Cleanup);
    return true;
  }();
  (void)cleaning;
  return session;
}

}  // namespace

XtAppContext App() { return S().xt->Context(); }
Display *Dpy() { return S().xt->GetDisplay(); }
Widget AppShell() { return S().xt->Shell(); }

Widget NewShell(const char *name, int width, int height)
{
  Widget shell = XtVaCreatePopupShell(name, topLevelShellWidgetClass, AppShell(), XtNwidth, width, XtNheight,
                                      height, XtNx, 0, XtNy, 0, nullptr);
  shells.push_back(shell);
  // a shell the test destroys itself leaves the list, so it goes once
  XtAddCallback(
      shell, XtNdestroyCallback,
      [](Widget w, XtPointer, XtPointer) { shells.erase(std::remove(shells.begin(), shells.end(), w), shells.end()); },
      nullptr);
  return shell;
}

Widget NewForm(const char *shellName, int width, int height)
{
  return XtVaCreateManagedWidget("form", xmFormWidgetClass, NewShell(shellName, width, height), nullptr);
}

void Flush()
{
  Display *dpy = Dpy();
  for (int round = 0; round < 50; round++) {
    XSync(dpy, False);
    bool any = false;
    while (XtAppPending(App())) {
      XtAppProcessEvent(App(), XtIMAll);
      any = true;
    }
    if (!any) break;
  }
}

bool RunUntil(const std::function<bool()> &done) { return S().xt->ProcessUntil(done); }

void Show(Widget shell)
{
  XtRealizeWidget(shell);
  XtPopup(shell, XtGrabNone);
  RunUntil([shell] {
    XWindowAttributes at;
    return XGetWindowAttributes(Dpy(), XtWindow(shell), &at) && at.map_state == IsViewable;
  });
  Flush();
}

void PointerTo(Widget w, int x, int y)
{
  Display *dpy = Dpy();
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(dpy, XtWindow(w), DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(dpy, -1, rx, ry, 0);
  Flush();
}

void ClickHere(unsigned button, unsigned long delayMs)
{
  Display *dpy = Dpy();
  XTestFakeButtonEvent(dpy, button, True, delayMs);
  XTestFakeButtonEvent(dpy, button, False, 0);
  Flush();
}

void ClickAt(Widget w, int x, int y, unsigned long delayMs)
{
  PointerTo(w, x, y);
  ClickHere(1, delayMs);
}

bool CellPoint(Widget grid, unsigned char rowType, int row, int column, int &x, int &y)
{
  Dimension width = 0, height = 0;
  XtVaGetValues(grid, XtNwidth, &width, XtNheight, &height, nullptr);
  for (int yy = 1; yy < height; yy++)
    for (int xx = 1; xx < width; xx += 2) {
      unsigned char rt, ct;
      int r, c;
      if (XmLGridXYToRowColumn(grid, xx, yy, &rt, &r, &ct, &c) == 0 && rt == rowType && r == row && c == column) {
        x = xx + 3;
        y = yy + 3;
        return true;
      }
    }
  return false;
}

int GridColumnWidth(Widget grid, int column)
{
  Dimension w = 0;
  XtVaGetValues(grid, XmNcolumnPtr, XmLGridGetColumn(grid, XmCONTENT, column), XmNcolumnWidth, &w, nullptr);
  return w;
}

std::string Screenshot(Widget w, const char *name)
{
  const char *dir = getenv("HV_SCREENSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return "";
  Flush();
  std::string path = std::string(dir) + "/" + name + ".png";
  return hvtest::WriteWindowPng(Dpy(), XtWindow(w), path) ? path : "";
}

}  // namespace listtest
