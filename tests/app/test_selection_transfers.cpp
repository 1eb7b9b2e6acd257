/* A selection handed to another client whose widget is destroyed before
** the client took the value: the transfer ends as the widget goes, the
** client's window is no longer tied to it, and the client's later property
** change reaches nothing freed (the sanitizer build reads freed memory
** there without the guard). A short value and one sent in pieces. */
#include "test_application_env.h"
#include "test_private_shell.h"

#include <X11/Xatom.h>

#include <cstring>
#include <string>

#include "SelectionTransfers.h"

namespace selection_transfers_tests {
namespace {

std::string sValue;
char *sGiven = nullptr;
int sDone = 0;

Boolean Convert(Widget, Atom *, Atom *target, Atom *type, XtPointer *value, unsigned long *length, int *format)
{
  if (*target != XA_STRING) return False;
  char *copy = XtMalloc(static_cast<Cardinal>(sValue.size()));
  memcpy(copy, sValue.data(), sValue.size());
  sGiven = copy;
  *type = XA_STRING;
  *value = copy;
  *length = sValue.size();
  *format = 8;
  return True;
}

/* The owner frees the value itself once the client took it. */
void Done(Widget, Atom *, Atom *)
{
  XtFree(sGiven);
  sGiven = nullptr;
  sDone++;
}

class SelectionTransfersTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mSession.reset(new PrivateShell(mServer.Name()));
    ASSERT_NE(mSession->display(), nullptr);
    InstallSelectionTransferGuard(mSession->display());
    InstallSelectionTransferGuard(mSession->display());   // once only
    mPeer = XOpenDisplay(mServer.Name().c_str());
    ASSERT_NE(mPeer, nullptr);
    mPeerWindow = XCreateSimpleWindow(mPeer, DefaultRootWindow(mPeer), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(mPeer, mPeerWindow, PropertyChangeMask);
    mSelection = XInternAtom(mPeer, "HV_TEST_SELECTION", False);
    mProperty = XInternAtom(mPeer, "HV_TEST_VALUE", False);
    sDone = 0;
  }
  void TearDown() override
  {
    if (mPeer) XCloseDisplay(mPeer);
    mSession.reset();
  }
  /* The program's events handled until none is left after a round trip. */
  void Pump()
  {
    for (int round = 0; round < 3; round++) {
      XSync(mSession->display(), False);
      while (XtAppPending(wintest::App())) XtAppProcessEvent(wintest::App(), XtIMAll);
    }
  }
  /* A widget owning the selection, realized. */
  Widget Owner(const char *name)
  {
    Widget w = XtVaCreateManagedWidget(name, widgetClass, mSession->shell(), XtNwidth, 5, XtNheight, 5, nullptr);
    XtRealizeWidget(w);
    Pump();
    EXPECT_TRUE(XtOwnSelection(w, mSelection, XtLastTimestampProcessed(mSession->display()), Convert, nullptr,
                               Done));
    return w;
  }
  /* The peer asks for the value and sees the program's answer come, the
  ** property not yet deleted; the answer's type (INCR for a long value). */
  Atom AskAndWaitForAnswer()
  {
    XConvertSelection(mPeer, mSelection, XA_STRING, mProperty, mPeerWindow, CurrentTime);
    XFlush(mPeer);
    XEvent e;
    for (int i = 0; i < 500; i++) {
      Pump();
      XSync(mPeer, False);
      if (XCheckTypedWindowEvent(mPeer, mPeerWindow, SelectionNotify, &e)) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(mPeer, mPeerWindow, mProperty, 0, 0, False, AnyPropertyType, &type, &format, &count,
                           &after, &data);
        if (data) XFree(data);
        return type;
      }
    }
    return None;
  }

  PrivateXvfb mServer;
  std::unique_ptr<PrivateShell> mSession;
  Display *mPeer = nullptr;
  Window mPeerWindow = 0;
  Atom mSelection = None, mProperty = None;
};

TEST_F(SelectionTransfersTest, AnOwnerDestroyedBeforeThePeerTookTheValueEndsTheTransfer)
{
  struct Case {
    const char *name;
    size_t length;
    bool pieces;
  } cases[] = {
      {"a short value", 40, false},
      {"a value sent in pieces", 700000, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    sValue.assign(c.length, 'x');
    sDone = 0;
    Widget owner = Owner("owner");
    const Atom type = AskAndWaitForAnswer();
    ASSERT_EQ(type, c.pieces ? XInternAtom(mPeer, "INCR", False) : XA_STRING);
    Display *d = mSession->display();
    ASSERT_EQ(XtWindowToWidget(d, mPeerWindow), owner) << "the peer's window is not tied to the owner";

    // another widget's destroy leaves the transfer alone
    Widget other = XtVaCreateManagedWidget("other", widgetClass, mSession->shell(), XtNwidth, 5, XtNheight, 5, nullptr);
    XtRealizeWidget(other);
    XtDestroyWidget(other);
    Pump();
    EXPECT_EQ(XtWindowToWidget(d, mPeerWindow), owner);
    EXPECT_EQ(sDone, 0);

    XtDestroyWidget(owner);
    Pump();
    EXPECT_EQ(XtWindowToWidget(d, mPeerWindow), nullptr) << "the peer's window still tied to the freed owner";
    EXPECT_EQ(sDone, 1) << "the owner was not told the transfer ended";
    // the peer takes its property now: nothing of the program is used
    XDeleteProperty(mPeer, mPeerWindow, mProperty);
    XChangeProperty(mPeer, mPeerWindow, mProperty, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>("y"), 1);
    XDeleteProperty(mPeer, mPeerWindow, mProperty);
    XSync(mPeer, False);
    Pump();
    EXPECT_EQ(sDone, 1);
    // what the peer had queued is read away before the next case
    XEvent e;
    while (XCheckWindowEvent(mPeer, mPeerWindow, PropertyChangeMask, &e)) {
    }
  }
}

}  // namespace
}  // namespace selection_transfers_tests
