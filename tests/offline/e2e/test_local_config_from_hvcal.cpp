/* The local configuration in the running hvcal: a user with no off-line
** store signs in off line, passes the about-server dialog, confirms the
** local configuration dialog and works off line on the new store, whose
** parameter file names the chosen zone. Driven through the X server only
** (XTest, widgets by name through Editres). */
#include "hvcal_offline_fixture.h"

#include <iterator>

namespace {

class LocalConfigFromHvcal : public HvcalOffline {
protected:
  /* The viewable top-level window holding the widget, or 0. */
  Window Holding(const std::string &name)
  {
    Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(dpy, root, &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; i++) {
        XWindowAttributes at;
        if (!XGetWindowAttributes(dpy, children[i], &at) || at.map_state != IsViewable) continue;
        if (!e2e::FindWidget(*editres, children[i], name).path.empty()) found = children[i];
      }
      if (children) XFree(children);
    }
    return found;
  }
  bool ClickIn(Window w, const std::string &name, const std::string &under)
  {
    const e2e::Geometry g = editres->GeometryOf(e2e::FindWidget(*editres, w, name, under));
    if (!g.mapped) return false;
    XTestFakeMotionEvent(dpy, -1, g.x + g.width / 2, g.y + g.height / 2, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return true;
  }
  /* A field's text removed as a person would: the caret at its end, then
  ** backspaces. */
  bool Clear(Window w, const std::string &name)
  {
    const e2e::Geometry g = editres->GeometryOf(e2e::FindWidget(*editres, w, name));
    if (!g.mapped) return false;
    XTestFakeMotionEvent(dpy, -1, g.x + g.width - 40, g.y + g.height / 2, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    usleep(200000);
    PressKey(XK_End);
    for (int i = 0; i < 40; i++) PressKey(XK_BackSpace);
    return true;
  }
};

TEST_F(LocalConfigFromHvcal, SigningInOfflineWithoutAStoreConfiguresOneAndWorksOnIt)
{
  // a user who never worked off line: no off-line file at all
  unlink(hooks->Path("OfflineParameters").c_str());
  unlink(hooks->Path("OfflineTimeZones").c_str());
  ASSERT_FALSE(hooks->FileExists(hooks->Path("OfflineData").c_str()));
  xvfb.reset(new PrivateXvfb("1600x1000x24"));
  ASSERT_FALSE(xvfb->Name().empty());
  dpy = XOpenDisplay(xvfb->Name().c_str());
  ASSERT_NE(dpy, nullptr);
  XSetErrorHandler(hvtest::IgnoreXErrors);
  editres.reset(new e2e::EditresClient(dpy));
  child.Start(hvtest::HvcalPath(), home, xvfb->Name());
  const Window signIn = hvtest::SignInDialog(dpy, child);
  ASSERT_NE(signIn, 0u) << "no sign-in dialog";
  hvtest::WaitUntilSettled(dpy, signIn);
  ASSERT_TRUE(Clear(signIn, "combo_server")) << "no server field";
  hvtest::TypeKeys(dpy, "off-line");   // the off-line entry, in any case
  ASSERT_TRUE(Clear(signIn, "edit_name")) << "no user name field";
  hvtest::SignInThroughDialog(dpy, signIn, "alice liddell", "");

  // the about-server dialog first, then the local configuration
  Window about = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (about = Holding("btn_go")) != 0; }, 60))
      << "no about-server dialog; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_NE(about, 0u);
  hvtest::WaitUntilSettled(dpy, about);
  Shot("e2e_local_config_about");
  // the dialogs are children of the sign-in's shell: their buttons are
  // found under their own forms
  ASSERT_TRUE(ClickIn(about, "btn_ok", "CAboutServerDialog"));
  Window config = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (config = Holding("edit_lastName")) != 0; }, 60))
      << "no local configuration dialog; windows " << hvtest::TopLevelTitles(dpy)
      << (Shot("e2e_local_config_failed"), "");
  ASSERT_NE(config, 0u);
  hvtest::WaitUntilSettled(dpy, config);
  Shot("e2e_local_config");
  ASSERT_TRUE(ClickIn(config, "btn_ok", "CLocalConfig"));

  ASSERT_TRUE(FindMain()) << "no agenda window off line; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  hvtest::WaitUntilSettled(dpy, main);
  Shot("e2e_local_config_offline");
  EXPECT_TRUE(hooks->FileExists(hooks->Path("OfflineData").c_str()));
  std::ifstream in(hooks->Path("OfflineParameters"));
  const std::string params((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(params.find("default = EST5EDT"), std::string::npos) << params;
  EXPECT_NE(params.find("S = liddell"), std::string::npos) << params;
  std::ifstream zones(hooks->Path("OfflineTimeZones"));
  const std::string table((std::istreambuf_iterator<char>(zones)), {});
  EXPECT_NE(table.find("[KST]\n"), std::string::npos);
}

}  // namespace
