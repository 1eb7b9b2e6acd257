#include <gtest/gtest.h>

// The private X server; the server records before the X headers (Status).
#include "test_application_env.h"

#include "support/wm_delete.h"
#include "test_window_env.h"

#include <X11/keysym.h>
#include <Xm/Xm.h>
#include <Xm/PushB.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "CWindow.h"
#include "VRX_StringMotif.h"
#include "VRX_TextProfile.h"

namespace wintest {

namespace {

XtAppContext sApp = nullptr;
Display *sDisplay = nullptr;
Widget sShell = nullptr;

std::unique_ptr<PrivateXvfb> sServer;

void Open() {
  if (sApp) return;
  XtToolkitInitialize();
  sApp = XtCreateApplicationContext();
  // a display serving many test programs may refuse a connection for a
  // while: asked again for up to 30 seconds
  for (int tries = 0; !sDisplay && tries < 300; tries++) {
    if (tries > 0) usleep(100000);
    int argc = 1;
    char name[] = "hvcal";
    char *argv[] = {name, nullptr};
    sDisplay = XtOpenDisplay(sApp, nullptr, "hvcal", "HarvelinCalendar", nullptr, 0, &argc, argv);
  }
  if (!sDisplay) {
    fprintf(stderr, "cannot open the X display (DISPLAY=%s)\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
    abort();
  }
  sShell = XtVaAppCreateShell("hvcal", "HarvelinCalendar", applicationShellWidgetClass, sDisplay,
                              XmNwidth, 10, XmNheight, 10, XmNmappedWhenManaged, False, nullptr);
  XtRealizeWidget(sShell);
  VRX_SetApplicationShell(sShell);
  static UnexpectedAlertWatch alerts(sApp);   // the context lives until the end
}

}  // namespace

void UsePrivateServer() {
  if (sApp || sServer) return;
  sServer.reset(new PrivateXvfb("1280x1024x24"));
  if (sServer->Name().empty()) {
    fprintf(stderr, "cannot start Xvfb\n");
    abort();
  }
  setenv("DISPLAY", sServer->Name().c_str(), 1);
}

namespace {

struct Timer {
  std::function<void()> fn;
};

void TimerProc(XtPointer client, XtIntervalId *) {
  Timer *t = static_cast<Timer *>(client);
  t->fn();
  delete t;
}

XEvent Base(Widget w, int type) {
  XEvent ev;
  memset(&ev, 0, sizeof ev);
  ev.xany.type = type;
  ev.xany.display = XtDisplay(w);
  ev.xany.window = XtWindow(w);
  return ev;
}

}  // namespace

Widget AppShell() {
  Open();
  return sShell;
}

XtAppContext App() {
  Open();
  return sApp;
}

Display *Dpy() {
  Open();
  return sDisplay;
}

void Flush() {
  Open();
  XSync(sDisplay, False);
  for (int round = 0; round < 3; round++) {
    while (XtAppPending(sApp)) XtAppProcessEvent(sApp, XtIMAll);
    XSync(sDisplay, False);
  }
}

bool RunUntil(const std::function<bool()> &done) {
  Open();
  for (int i = 0; i < 2000 && !done(); i++) {
    XSync(sDisplay, False);
    if (XtAppPending(sApp))
      XtAppProcessEvent(sApp, XtIMAll);
    else
      usleep(1000);
  }
  return done();
}

void After(unsigned long ms, std::function<void()> fn) {
  XtAppAddTimeOut(App(), ms, TimerProc, new Timer{std::move(fn)});
}

void SendDeleteWindow(Widget shell) { hvtest::SendDeleteWindow(shell); }

void PressKey(Widget w, unsigned long keysym) {
  XEvent ev = Base(w, KeyPress);
  ev.xkey.keycode = XKeysymToKeycode(XtDisplay(w), keysym);
  ev.xkey.same_screen = True;
  ev.xkey.root = DefaultRootWindow(XtDisplay(w));
  XtDispatchEvent(&ev);
}

void GiveFocus(Widget shell) {
  XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent, CurrentTime);
  Flush();
}

void SendFocusIn(Widget shell) {
  XEvent ev = Base(shell, FocusIn);
  ev.xfocus.mode = NotifyNormal;
  ev.xfocus.detail = NotifyNonlinear;
  XtDispatchEvent(&ev);
}

void PressAndRelease(Widget w) {
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, nullptr);
  // where on the screen: a button takes a release over its visible part
  Position rootX = 0, rootY = 0;
  XtTranslateCoords(w, static_cast<Position>(width / 2), static_cast<Position>(height / 2), &rootX, &rootY);
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent ev = Base(w, type);
    ev.xbutton.button = Button1;
    ev.xbutton.x = width / 2;
    ev.xbutton.y = height / 2;
    ev.xbutton.x_root = rootX;
    ev.xbutton.y_root = rootY;
    ev.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    ev.xbutton.same_screen = True;
    ev.xbutton.root = DefaultRootWindow(XtDisplay(w));
    XtDispatchEvent(&ev);
  }
}

void Cross(Widget w, bool enter) {
  XEvent ev = Base(w, enter ? EnterNotify : LeaveNotify);
  ev.xcrossing.root = DefaultRootWindow(XtDisplay(w));
  ev.xcrossing.mode = NotifyNormal;
  ev.xcrossing.detail = NotifyAncestor;
  ev.xcrossing.same_screen = True;
  ev.xcrossing.focus = True;
  XtDispatchEvent(&ev);
}

void Click(Widget button) {
  XmPushButtonCallbackStruct cbs;
  memset(&cbs, 0, sizeof cbs);
  cbs.reason = XmCR_ACTIVATE;
  XtCallCallbacks(button, XmNactivateCallback, &cbs);
}

std::string TitleOf(Widget shell) {
  char *title = nullptr;
  XtVaGetValues(shell, XmNtitle, &title, nullptr);
  return title ? title : "";
}

std::string Screenshot(Widget shell, const char *name, int extraHeight)
{
  const char *dir = std::getenv("HV_SCREENSHOT_DIR");
  if (!dir || !*dir) return "";
  Display *d = XtDisplay(shell);
  Position x = 0, y = 0;
  XtTranslateCoords(shell, 0, 0, &x, &y);
  Dimension width = 0, height = 0;
  XtVaGetValues(shell, XmNwidth, &width, XmNheight, &height, nullptr);
  int h = height + extraHeight;
  if (y + h > DisplayHeight(d, DefaultScreen(d))) h = DisplayHeight(d, DefaultScreen(d)) - y;
  XImage *image = XGetImage(d, DefaultRootWindow(d), x, y, width, static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!image) return "";
  std::string ppm = std::string(dir) + "/" + name + ".ppm";
  FILE *f = std::fopen(ppm.c_str(), "wb");
  if (!f) {
    XDestroyImage(image);
    return "";
  }
  std::fprintf(f, "P6\n%d %d\n255\n", width, h);
  for (int row = 0; row < h; row++)
    for (int col = 0; col < width; col++) {
      unsigned long p = XGetPixel(image, col, row);
      unsigned char rgb[3] = {static_cast<unsigned char>((p & image->red_mask) >> 16),
                              static_cast<unsigned char>((p & image->green_mask) >> 8),
                              static_cast<unsigned char>(p & image->blue_mask)};
      std::fwrite(rgb, 1, 3, f);
    }
  std::fclose(f);
  XDestroyImage(image);
  std::string png = std::string(dir) + "/" + name + ".png";
  std::string command = "convert '" + ppm + "' '" + png + "' 2>/dev/null";
  return std::system(command.c_str()) == 0 ? png : ppm;
}

std::vector<std::string> ManagedChildNames(Widget w)
{
  std::vector<std::string> out;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(w, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++)
    if (XtIsManaged(children[i])) out.push_back(XtName(children[i]));
  return out;
}

bool Viewable(Widget w)
{
  if (!w || !XtIsRealized(w)) return false;
  XWindowAttributes attributes;
  return XGetWindowAttributes(XtDisplay(w), XtWindow(w), &attributes) && attributes.map_state == IsViewable;
}

std::string LabelOf(Widget w) {
  XmString label = nullptr;
  XtVaGetValues(w, XmNlabelString, &label, nullptr);
  char *text = nullptr;
  std::string out;
  if (label && XmStringGetLtoR(label, const_cast<char *>(XmFONTLIST_DEFAULT_TAG), &text) && text) {
    out = text;
    XtFree(text);
  }
  if (label) XmStringFree(label);
  return out;
}

// ---- the profile ----

class TempProfile::Hooks : public VRX_AppHooks {
public:
  explicit Hooks(VRX_Profile *profile) : mProfile(profile) {}
  int DisplayError(Parent, const VRX_String &, U16, U16) override { return 1; }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
  void RemoveTimers() override {}
  void Quit(int code) override { std::exit(code); }
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return mProfile; }
  U32 GetMinSurnameLength() override { return 0; }

private:
  VRX_Profile *mProfile;
};

TempProfile::TempProfile() {
  char pattern[] = "/tmp/hv_window_XXXXXX";
  char *dir = mkdtemp(pattern);
  EXPECT_NE(dir, nullptr);
  mDir = dir ? dir : "/tmp";
  mProfile = Reopen();
  mHooks = new Hooks(mProfile);
  VRX_SetAppHooks(mHooks);
}

TempProfile::~TempProfile() {
  VRX_SetAppHooks(nullptr);
  delete mHooks;
  delete mProfile;
  unlink(Path().c_str());
  rmdir(mDir.c_str());
}

VRX_Profile *TempProfile::Reopen() const {
  CMotifTextProfile *profile = new CMotifTextProfile(Path().c_str());
  profile->Create();
  return profile;
}

std::string TempProfile::FileText() const {
  std::ifstream in(Path());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- recorded commands ----

RecordingHooks::RecordingHooks() { CWindow::SetHooks(this); }

RecordingHooks::~RecordingHooks() { CWindow::SetHooks(nullptr); }

void RecordingHooks::ProcessCommand(int command, Widget w) {
  commands.push_back(command);
  if (command == kCmdCloseWindow && runCloseWindow) CWindowHooks::ProcessCommand(command, w);
}

}  // namespace wintest
