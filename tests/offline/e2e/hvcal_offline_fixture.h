/* hvcal run under a private X server against the stand-in server, with
** demo's off-line store in its settings folder: the fixture of the off-line
** end-to-end tests (XTest, widgets by name through Editres). */
#ifndef HV_TESTS_OFFLINE_E2E_HVCAL_OFFLINE_FIXTURE_H
#define HV_TESTS_OFFLINE_E2E_HVCAL_OFFLINE_FIXTURE_H

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "VRX_ConnectionSwitch.h"
#include "apievent.h"
#include "apiinst.h"
#include "apiselect.h"
#include "host_copies.h"
#include "lst_fakes.h"
#include "oviapi33.h"

// Xlib's macros (Status) after the record headers
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/editres_client.h"
#include "e2e/alert_text.h"

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = User\ngiven = Demo\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\ngiven = Bob\n";
const OVIAPI_xItemId kDemo = {300, 12}, kBob = {301, 12};
const U32 kStart = 60000000;   // UTC minutes

struct Switch : VRX_ConnectionSwitch {
  using VRX_ConnectionSwitch::VRX_ConnectionSwitch;
  bool ReSignInUser(int) override { return false; }
};

class HvcalOffline : public ::testing::Test {
protected:
  TempDir dir;
  std::string home = dir.path + "/demo", settings = home + "/.HarvelinCalendar";
  hvtest::CalServerNode server{dir.path, kSeed};
  CountingHooks alerts;
  CMotifProfile profile{server.profilePath.c_str()};
  TestDatabase db{&profile};
  std::unique_ptr<FakeLSTHooks> hooks;
  std::unique_ptr<PrivateXvfb> xvfb;
  Display *dpy = nullptr;
  std::unique_ptr<e2e::EditresClient> editres;
  hvtest::HvcalChild child;
  Window main = 0;

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
    hvtest::WriteSignInProfile(home, server.profilePath, server.host);
    hooks.reset(new FakeLSTHooks(settings));
    db.mData = hooks->Path("OfflineData");
    db.mIndex = hooks->Path("OfflineIndex");
    std::ofstream(hooks->Path("OfflineParameters")) << "[TIMEZONE]\ndefault = UCT\n";
    std::ofstream(hooks->Path("OfflineTimeZones")) << "[UCT]\nindex = 0\n";
    VRX_String node("12");
    db.HostConnect(server.host.c_str(), node, 1);
    db.Login(kDemo, "demo");
  }
  void TearDown() override
  {
    editres.reset();
    if (dpy) XCloseDisplay(dpy);
    try {
      db.HostDisconnect();
    } catch (...) {
    }
    VRX_SetAppHooks(nullptr);   // the hooks are this fixture's
  }

  OVIAPI_xEvendId NewMeeting(const char *title, U32 start, bool withBob)
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strncpy(e.EventTitle, title, sizeof e.EventTitle - 1);
    HLIST atts = withBob ? hvtest::People({kDemo, kBob}) : hvtest::People({kDemo}), times = hvtest::Times({start});
    OVIAPI_xEvendId id = {};
    db.EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    return id;
  }

  /* demo's store on this host with the server's copies of the events, as
  ** a download leaves it. */
  void MakeStore(std::vector<OVIAPI_xEvendId> events)
  {
    ASSERT_EQ(LST_Create(db.mData.c_str(), db.mIndex.c_str()), 0u);
    BaseAccess *ba = nullptr;
    ASSERT_EQ(ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
    ASSERT_EQ(LST_OwnerSet(ba, &kDemo, server.host.c_str()), 0u);
    for (const OVIAPI_xItemId &who : {kDemo, kBob}) {
      OVIAPI_Item person;
      ASSERT_EQ(ItemGetById(db.GetSession(), &who, &person), 0u);
      if (who.ItemId == kDemo.ItemId) {
        strcpy(person.PassWord, "demo");
        person.PassWordRequired = 1;
      }
      ASSERT_EQ(LST_ItemAddOrUpdate(ba, 0, &person), 0u);
    }
    ASSERT_NO_FATAL_FAILURE(hvtest::CopyEvents(db.GetSession(), ba, events));
    ASSERT_EQ(LST_FileStampValid(ba), 0u);
    DisconnectFromLst(&ba);
  }

  /* demo's events on the server by title, with how many there are. */
  std::map<std::string, int> HostTitles() { return hvtest::HostTitles(db.GetSession(), kDemo); }
  OVIAPI_EventInstance HostInstance(const OVIAPI_xEvendId &id)
  {
    OVIAPI_xInstanceId iid = {id, 1};
    OVIAPI_EventInstance inst = {};
    EXPECT_EQ(EvInstGetById(db.GetSession(), &iid, nullptr, &inst, nullptr), 0u);
    return inst;
  }

  void Shot(const char *name) { hvtest::ShotOfScreen(dpy, name); }
  e2e::RemoteWidget Find(const std::string &name, const std::string &under)
  {
    return e2e::FindWidget(*editres, main, name, under);
  }
  e2e::Geometry WaitMapped(const std::string &name, const std::string &under, int seconds = 60)
  {
    e2e::Geometry g;
    hvtest::WaitFor([&] {
      e2e::RemoteWidget w = Find(name, under);
      if (!w.path.empty()) g = editres->GeometryOf(w);
      return (g.ok && g.mapped && g.width > 0) || child.Exited();
    }, seconds);
    return g;
  }
  bool Click(const std::string &name, const std::string &under)
  {
    e2e::Geometry g = WaitMapped(name, under);
    if (!g.mapped) return false;
    XTestFakeMotionEvent(dpy, -1, g.x + g.width / 2, g.y + g.height / 2, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return true;
  }
  bool Gone(const std::string &name, const std::string &under)
  {
    return hvtest::WaitFor([&] { return !editres->GeometryOf(Find(name, under)).mapped; }, 30);
  }
  void StartSignedIn()
  {
    xvfb.reset(new PrivateXvfb("1600x1000x24"));
    ASSERT_FALSE(xvfb->Name().empty());
    dpy = XOpenDisplay(xvfb->Name().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler(hvtest::IgnoreXErrors);
    editres.reset(new e2e::EditresClient(dpy));
    ASSERT_TRUE(hvtest::StartAndSignIn(dpy, child, home, xvfb->Name(), "demo")) << "no sign-in dialog";
    ASSERT_TRUE(FindMain()) << "no agenda window";
  }
  /* The agenda window, found again after the windows were made anew. */
  bool FindMain()
  {
    main = 0;
    return hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (e2e::HoldsAgenda(*editres, w)) main = w;
      return main != 0 || child.Exited();
    }) && main != 0;
  }
  /* The pixels of the status bar's connection indicator; empty when it is
  ** not shown. */
  std::vector<unsigned long> Indicator()
  {
    std::vector<unsigned long> out;
    const e2e::Geometry g = editres->GeometryOf(Find("statusNetwork", ""));
    if (!g.mapped || g.width <= 0) return out;
    XSync(dpy, False);
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), g.x, g.y, (unsigned)g.width, (unsigned)g.height, AllPlanes,
                              ZPixmap);
    if (!image) return out;
    for (int y = 0; y < g.height; y++)
      for (int x = 0; x < g.width; x++) out.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return out;
  }
  /* The text of the alert shown, all of it selected by dragging across its
  ** message and read from the primary selection; empty when none. */
  std::string AlertText()
  {
    if (!WaitMapped("data_message", "CAlert", 30).mapped) return "";
    return e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find("data_message", "CAlert")); });
  }
  /* The text of an alert that holds marker, as soon as one is shown. */
  std::string AlertHolding(const std::string &marker, int seconds = 60)
  {
    std::string text;
    hvtest::WaitFor([&] { return child.Exited() || (text = AlertText()).find(marker) != std::string::npos; }, seconds);
    return text;
  }
  void PressKey(KeySym key)
  {
    const KeyCode code = XKeysymToKeycode(dpy, key);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XSync(dpy, False);
  }
  /* File > the item on the raised agenda window; tried again after Escape
  ** when the menu did not come up. */
  bool FromFileMenu(const std::string &item)
  {
    for (int attempt = 0; attempt < 3; attempt++) {
      XRaiseWindow(dpy, main);
      hvtest::WaitUntilSettled(dpy, main);
      if (TryFileMenu(item)) return true;
      PressKey(XK_Escape);
      PressKey(XK_Escape);
      usleep(300000);
    }
    Shot("e2e_offline_file_menu_failed");
    return false;
  }
  /* File > the item, the button held down through the menu. */
  bool TryFileMenu(const std::string &item)
  {
    const e2e::Geometry file = WaitMapped("File", "menuBar");
    if (!file.mapped) return false;
    XTestFakeMotionEvent(dpy, -1, file.x + file.width / 2, file.y + file.height / 2, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    e2e::Geometry push;
    hvtest::WaitFor([&] { return (push = editres->GeometryOf(Find(item, "menuBar"))).mapped; }, 20);
    if (push.mapped) {
      XTestFakeMotionEvent(dpy, -1, push.x + push.width / 2, push.y + push.height / 2, 0);
      XSync(dpy, False);
      usleep(200000);
    }
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return push.mapped;
  }
};

}  // namespace

#endif
