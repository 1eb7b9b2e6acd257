/* A selection handed to another client whose widget is destroyed before
** the client took the value: the transfer ends as the widget goes, the
** client's window is no longer tied to it, and the client's later property
** change reaches nothing freed (the sanitizer build reads freed memory
** there without the guard). A short value and one sent in pieces; the
** owner's shell destroyed; a MULTIPLE request; a text field's PRIMARY; a
** widget of the program's own that asked. */
#include "test_application_env.h"
#include "test_private_shell.h"

#include <X11/Xatom.h>
#include <Xm/TextF.h>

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
  Atom AskAndWaitForAnswer(Atom target = XA_STRING, Atom into = None)
  {
    if (into == None) into = mProperty;
    XConvertSelection(mPeer, mSelection, target, into, mPeerWindow, CurrentTime);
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
        XGetWindowProperty(mPeer, mPeerWindow, into, 0, 0, False, AnyPropertyType, &type, &format, &count,
                           &after, &data);
        if (data) XFree(data);
        return type;
      }
    }
    return None;
  }
  /* What the peer's property holds, left there. */
  std::string PeerValue()
  {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string value;
    if (XGetWindowProperty(mPeer, mPeerWindow, mProperty, 0, 1 << 16, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data)
      value.assign(reinterpret_cast<char *>(data), count);
    if (data) XFree(data);
    return value;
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

/* The toolkit's time-outs of the transfers made now: short. */
class ShortTimeout {
public:
  explicit ShortTimeout(unsigned long ms) : mOld(XtAppGetSelectionTimeout(wintest::App()))
  {
    XtAppSetSelectionTimeout(wintest::App(), ms);
  }
  ~ShortTimeout() { XtAppSetSelectionTimeout(wintest::App(), mOld); }

private:
  unsigned long mOld;
};

/* Events and timers handled until a timer set after the toolkit's own
** time-outs, thrice as long, has fired. */
void PumpPast(unsigned long ms)
{
  bool fired = false;
  XtAppAddTimeOut(wintest::App(), ms * 3, [](XtPointer p, XtIntervalId *) { *static_cast<bool *>(p) = true; },
                  &fired);
  while (!fired) XtAppProcessEvent(wintest::App(), XtIMAll);
}

constexpr unsigned long kTimeout = 100;   // ms

/* A widget going away (itself, or its shell) while the peer has not taken
** the value: the transfer ends then, and the toolkit's time-out of it, come
** later, uses nothing freed (the sanitizer build reads freed memory there
** when the transfer was left behind). A MULTIPLE request's pair is a
** transfer of its own, in the pair's property. */
TEST_F(SelectionTransfersTest, AWidgetGoingAwayEndsItsTransfersBeforeTheirTimeOut)
{
  struct Case {
    const char *name;
    bool multiple;
    bool shell;   // the owner's shell destroyed, not the owner
  } cases[] = {
      {"its shell destroyed", false, true},
      {"asked through MULTIPLE", true, false},
      {"asked through MULTIPLE, its shell destroyed", true, true},
  };
  ShortTimeout shortTimeout(kTimeout);
  Display *d = mSession->display();
  const Atom multiple = XInternAtom(mPeer, "MULTIPLE", False), pairs = XInternAtom(mPeer, "HV_TEST_PAIRS", False);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    sValue = std::string("the value, ") + c.name;
    sDone = 0;
    Widget popup = XtVaCreatePopupShell("popup", topLevelShellWidgetClass, mSession->shell(), XtNwidth, 20,
                                        XtNheight, 20, nullptr);
    Widget owner = XtVaCreateManagedWidget("owner", widgetClass, popup, XtNwidth, 5, XtNheight, 5, nullptr);
    XtPopup(popup, XtGrabNone);
    Pump();
    ASSERT_TRUE(XtOwnSelection(owner, mSelection, XtLastTimestampProcessed(d), Convert, nullptr, Done));
    if (c.multiple) {
      const Atom pair[2] = {XA_STRING, mProperty};
      XChangeProperty(mPeer, mPeerWindow, pairs, XInternAtom(mPeer, "ATOM_PAIR", False), 32, PropModeReplace,
                      reinterpret_cast<const unsigned char *>(pair), 2);
      ASSERT_EQ(AskAndWaitForAnswer(multiple, pairs), XInternAtom(mPeer, "ATOM_PAIR", False));
    } else {
      ASSERT_EQ(AskAndWaitForAnswer(), XA_STRING);
    }
    EXPECT_EQ(PeerValue(), sValue) << "the value the peer was given";
    ASSERT_EQ(XtWindowToWidget(d, mPeerWindow), owner) << "the peer's window is not tied to the owner";

    XtDestroyWidget(c.shell ? popup : owner);
    Pump();
    EXPECT_EQ(XtWindowToWidget(d, mPeerWindow), nullptr) << "the peer's window still tied to the freed owner";
    EXPECT_EQ(sDone, 1) << "the owner was not told the transfer ended";
    PumpPast(kTimeout);
    EXPECT_EQ(sDone, 1);
    EXPECT_EQ(PeerValue(), sValue) << "the value the peer was given";
    if (!c.shell) XtDestroyWidget(popup);
    XDeleteProperty(mPeer, mPeerWindow, mProperty);
    XSync(mPeer, False);
    Pump();
    XEvent e;
    while (XCheckWindowEvent(mPeer, mPeerWindow, PropertyChangeMask, &e)) {
    }
  }
}

/* A text field's PRIMARY as another program reads it (the field's text
** selected, converted by the peer, the property left), then the field's
** window closed: nothing of the field is used after, past the time-out. */
TEST_F(SelectionTransfersTest, ATextFieldsPrimaryReadThenItsWindowClosed)
{
  ShortTimeout shortTimeout(kTimeout);
  Display *d = mSession->display();
  Widget popup = XtVaCreatePopupShell("popup", topLevelShellWidgetClass, mSession->shell(), XtNwidth, 200,
                                      XtNheight, 40, nullptr);
  Widget field = XtVaCreateManagedWidget("field", xmTextFieldWidgetClass, popup, XmNvalue, "call the printer",
                                         nullptr);
  XtPopup(popup, XtGrabNone);
  Pump();
  XmTextFieldSetSelection(field, 0, 16, XtLastTimestampProcessed(d));
  Pump();
  ASSERT_EQ(XGetSelectionOwner(mPeer, XA_PRIMARY), XtWindow(field));
  mSelection = XA_PRIMARY;
  ASSERT_EQ(AskAndWaitForAnswer(), XA_STRING);
  EXPECT_EQ(PeerValue(), "call the printer");
  XtDestroyWidget(popup);
  Pump();
  EXPECT_EQ(XtWindowToWidget(d, mPeerWindow), nullptr);
  PumpPast(kTimeout);
  EXPECT_EQ(XGetSelectionOwner(mPeer, XA_PRIMARY), None);
}

/* A widget of the program's own that asked for the selection into its
** window (the toolkit waits on that widget) destroyed before it took the
** value: the transfer ends as it goes, and the time-out, come later, uses
** nothing freed. A short value and one sent in pieces. */
TEST_F(SelectionTransfersTest, AnAskingWidgetOfOursDestroyedEndsTheTransfer)
{
  struct Case {
    const char *name;
    size_t length;
  } cases[] = {
      {"a short value", 40},
      {"a value sent in pieces", 700000},
  };
  ShortTimeout shortTimeout(kTimeout);
  Display *d = mSession->display();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    sValue.assign(c.length, 'x');
    sDone = 0;
    Widget owner = Owner("owner");
    Widget asker = XtVaCreateManagedWidget("asker", widgetClass, mSession->shell(), XtNwidth, 5, XtNheight, 5,
                                           nullptr);
    XtRealizeWidget(asker);
    XSelectInput(d, XtWindow(asker), PropertyChangeMask);
    Pump();
    XConvertSelection(d, mSelection, XA_STRING, mProperty, XtWindow(asker), CurrentTime);
    Atom type = None;
    for (int i = 0; i < 500 && type == None; i++) {
      Pump();
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char *data = nullptr;
      XGetWindowProperty(d, XtWindow(asker), mProperty, 0, 0, False, AnyPropertyType, &type, &format, &count, &after,
                         &data);
      if (data) XFree(data);
    }
    ASSERT_EQ(type, c.length > 1000 ? XInternAtom(d, "INCR", False) : XA_STRING);
    EXPECT_EQ(sDone, 0);
    XtDestroyWidget(asker);
    Pump();
    EXPECT_EQ(sDone, 1) << "the owner was not told the transfer ended";
    PumpPast(kTimeout);
    EXPECT_EQ(sDone, 1);
    XtDestroyWidget(owner);
    Pump();
  }
}

}  // namespace
}  // namespace selection_transfers_tests
