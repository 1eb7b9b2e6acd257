/* Context-help mode on a private X server: the command grabs the pointer
** with the question-arrow cursor; a click (XTest, from a second connection
** that waits for the pointer's new shape) on a tool-bar button opens that
** command's help topic in the help viewer (a fake viewer records the
** "MC_CardMessage"); a click on a widget without help callbacks reaches
** those of its window; a widget in no window starts no help mode. */
// The record headers first: Xlib defines Status as a macro.
#include "test_application_env.h"
#include "test_private_shell.h"
#include "test_remote_peer.h"

#include <gtest/gtest.h>

#include <X11/cursorfont.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <Xm/Xm.h>

#include <poll.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CApplication.h"
#include "CHelpUtils.h"
#include "CMenu.h"
#include "CStatusBar.h"
#include "CToolbar.h"
#include "CWindow.h"
#include "test_window_env.h"

namespace context_help_tests {
namespace {

/* The cursor shown, as pixels with its size and hot spot. */
struct PointerImage {
  int width = 0, height = 0, xhot = 0, yhot = 0;
  std::vector<unsigned long> pixels;
  bool operator==(const PointerImage &o) const
  {
    return width == o.width && height == o.height && xhot == o.xhot && yhot == o.yhot && pixels == o.pixels;
  }
};

PointerImage ShownCursor(Display *d)
{
  PointerImage shape;
  XFixesCursorImage *image = XFixesGetCursorImage(d);
  if (!image) return shape;
  shape.width = image->width;
  shape.height = image->height;
  shape.xhot = image->xhot;
  shape.yhot = image->yhot;
  shape.pixels.assign(image->pixels, image->pixels + image->width * image->height);
  XFree(image);
  return shape;
}

/* A person in context-help mode: when the pointer takes another shape (the
** program's grab, told by the server without touching the pointer), the
** shape is read and a click is made at x, y of the screen. */
class Clicker {
public:
  Clicker(const std::string &server, int x, int y) : mServer(server), mX(x), mY(y) {}
  /* Returns once the server tells this side of every change of shape. */
  bool Start()
  {
    mThread = std::thread([this] { Run(); });
    std::unique_lock<std::mutex> lock(mMutex);
    return mReady.wait_for(lock, std::chrono::seconds(10), [this] { return mListening || mDone; }) && mListening;
  }
  void Join()
  {
    if (mThread.joinable()) mThread.join();
  }
  bool sawGrab = false;
  PointerImage cursor;

private:
  void Run()
  {
    Display *d = XOpenDisplay(mServer.c_str());
    int events = 0, errors = 0;
    if (d && XFixesQueryExtension(d, &events, &errors)) {
      XFixesSelectCursorInput(d, DefaultRootWindow(d), XFixesDisplayCursorNotifyMask);
      XSync(d, False);
      Signal(true);
      // Bounded: the grab comes as soon as the command runs.
      for (int waited = 0; waited < 200 && !sawGrab; waited++) {
        pollfd fd = {ConnectionNumber(d), POLLIN, 0};
        if (XPending(d) == 0) poll(&fd, 1, 50);
        while (XPending(d) > 0) {
          XEvent event;
          XNextEvent(d, &event);
          if (event.type == events + XFixesCursorNotify) sawGrab = true;
        }
      }
      if (sawGrab) {
        cursor = ShownCursor(d);
        XTestFakeMotionEvent(d, DefaultScreen(d), mX, mY, CurrentTime);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XSync(d, False);
      }
    }
    Signal(false);
    if (d) XCloseDisplay(d);
  }
  void Signal(bool listening)
  {
    std::lock_guard<std::mutex> lock(mMutex);
    if (listening)
      mListening = true;
    else
      mDone = true;
    mReady.notify_all();
  }
  std::string mServer;
  int mX, mY;
  std::thread mThread;
  std::mutex mMutex;
  std::condition_variable mReady;
  bool mListening = false, mDone = false;
};

class ContextHelpTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mSession.reset(new PrivateShell(mServer.Name()));
    ASSERT_NE(mSession->display(), nullptr);
    XrmDatabase db = XtDatabase(mSession->display());
    for (String *line = CApplication::FallbackResources(); *line; line++) XrmPutLineResource(&db, *line);
    CWindow::AddAppActions(wintest::App());
    ASSERT_NE(CHelpUtils::Initialise(), nullptr);
    CHelpUtils::SetLaunchPause(0);

    mWindow = new CWindow("HelpWindow");
    mWindow->Initialise(0, {30, 30, 700, 300});
    mWindow->create(mSession->shell());
    XtAddCallback(mWindow->baseWidget(), XmNhelpCallback, WindowHelp, this);
    mWindow->Show();
    ASSERT_TRUE(wintest::RunUntil([this] { return wintest::Viewable(mWindow->GetShell()); }));
    XSync(mSession->display(), False);
    wintest::Flush();
  }
  void TearDown() override
  {
    delete mWindow;
    CHelpUtils::Terminate();
    CHelpUtils::SetLaunchPause(2000);
    mSession.reset();
  }
  static void WindowHelp(Widget, XtPointer client, XtPointer call)
  {
    ContextHelpTest *self = static_cast<ContextHelpTest *>(client);
    XmAnyCallbackStruct *cb = static_cast<XmAnyCallbackStruct *>(call);
    self->mWindowHelp.push_back(cb->reason);
    self->mHelpEvents.push_back(cb->event ? cb->event->type : 0);
  }

  /* Runs the help mode from the window's menu item, clicking the middle of
  ** target; whether the pointer was grabbed. */
  bool ClickForHelp(Widget target, Clicker *&used)
  {
    Dimension width = 0, height = 0;
    XtVaGetValues(target, XmNwidth, &width, XmNheight, &height, nullptr);
    Position x = 0, y = 0;
    XtTranslateCoords(target, static_cast<Position>(width / 2), static_cast<Position>(height / 2), &x, &y);
    mClicker.reset(new Clicker(mServer.Name(), x, y));
    used = mClicker.get();
    if (!mClicker->Start()) {
      mClicker->Join();
      return false;
    }
    CMenu::ProcessCommand(CONTEXTHELPMODE, mWindow->GetMenu() ? mWindow->baseWidget() : nullptr);
    mClicker->Join();
    XSync(mSession->display(), False);
    wintest::Flush();
    return mClicker->sawGrab;
  }
  std::string Expected(Display *viewer, const std::string &command)
  {
    std::string m = std::to_string(XInternAtom(viewer, "MC_ID", False));
    m.push_back('\0');
    m += std::to_string(XInternAtom(viewer, "XtApplication", False));
    m.push_back('\0');
    m += "0";
    m.push_back('\0');
    m += "0";
    m.push_back('\0');
    m += command;
    m.push_back('\0');
    return m;
  }

  PrivateXvfb mServer;
  std::unique_ptr<PrivateShell> mSession;
  std::unique_ptr<Clicker> mClicker;
  CWindow *mWindow = nullptr;
  std::vector<int> mWindowHelp, mHelpEvents;
};

TEST_F(ContextHelpTest, AClickOnAToolbarButtonOpensItsCommandsTopic)
{
  remotetest::FakeViewer viewer(mServer.Name(), XtWindow(CHelpUtils::sShell));
  ASSERT_TRUE(CMenu::IsCommandAvailable(CONTEXTHELPMODE));
  Clicker *clicker = nullptr;
  // The in-tray button, insensitive without a session: help all the same.
  ASSERT_TRUE(ClickForHelp(mWindow->GetToolbar()->GetWidget(OPENINTRAY), clicker));
  ASSERT_EQ(viewer.Messages().size(), 1u);
  EXPECT_EQ(viewer.Messages().back(), Expected(viewer.display(), "HelpGo \"HIDR_INTRAY\""));
  EXPECT_TRUE(mWindowHelp.empty());

  // The pointer showed the question arrow meanwhile.
  Display *d = mSession->display();
  Cursor arrow = XCreateFontCursor(d, XC_question_arrow);
  XDefineCursor(d, XtWindow(mWindow->GetShell()), arrow);
  Position x = 0, y = 0;
  XtTranslateCoords(mWindow->baseWidget(), 5, 5, &x, &y);
  XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, x, y);
  XSync(d, False);
  PointerImage expected = ShownCursor(d);
  XUndefineCursor(d, XtWindow(mWindow->GetShell()));
  XFreeCursor(d, arrow);
  EXPECT_GT(expected.width, 0);
  EXPECT_EQ(clicker->cursor, expected);
}

TEST_F(ContextHelpTest, AWidgetWithoutHelpCallbacksReachesItsWindows)
{
  remotetest::FakeViewer viewer(mServer.Name(), XtWindow(CHelpUtils::sShell));
  Clicker *clicker = nullptr;
  ASSERT_TRUE(ClickForHelp(mWindow->GetStatusBar()->GetWidget(STATUSTEXT), clicker));
  EXPECT_EQ(mWindowHelp, std::vector<int>{XmCR_HELP});
  ASSERT_EQ(mHelpEvents.size(), 1u);
  EXPECT_TRUE(mHelpEvents[0] == ButtonPress || mHelpEvents[0] == ButtonRelease);
  EXPECT_TRUE(viewer.Messages().empty());
}

TEST_F(ContextHelpTest, AWidgetInNoWindowStartsNoHelpMode)
{
  CMenu::ProcessCommand(CONTEXTHELPMODE, mSession->shell());
  CMenu::ProcessCommand(CONTEXTHELPMODE, nullptr);
  // The pointer is free: another client can take it.
  Display *d = XOpenDisplay(mServer.Name().c_str());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(XGrabPointer(d, DefaultRootWindow(d), False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime),
            GrabSuccess);
  XCloseDisplay(d);
  EXPECT_TRUE(mWindowHelp.empty());
}

}  // namespace
}  // namespace context_help_tests
