/* The sign-in dialog's Search through the installed chooser, under Xvfb
** against the stand-in server: insensitive while the server field is
** empty, then the single-result search over people and resources, whose
** Cancel leaves the name field as it was. */
#include <gtest/gtest.h>

#include "dialogs/search_env.h"

#include <Xm/Xm.h>
#include <X11/StringDefs.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "CSearchOneChooser.h"
#include "CSignIn.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace search_one_chooser_tests {

using namespace ctltest;
using namespace searchtest;

namespace {

void ClickSoon(Widget w)
{
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XtNwidth, &width, XtNheight, &height, nullptr);
  PointerTo(w, width / 2, height / 2);
  XTestFakeButtonEvent(Dpy(), 1, True, 0);
  XTestFakeButtonEvent(Dpy(), 1, False, 0);
  XFlush(Dpy());
}

void ClearAndType(Widget text, const char *keys)
{
  Click(text);
  PressKey(XK_End);
  for (int i = 0; i < 40; i++) PressKey(XK_BackSpace);
  Type(keys);
}

TEST(SearchOneChooser, TheSignInSearchOpensTheSearch)
{
  Session s(0);
  SKIP_WITHOUT_SERVER(s);
  s.db->HostDisconnect();
  CSearchOneChooser::Install();
  bool shown = false, searchShown = false, emptyServer = true, withServer = false, printShown = true, pageShown = false;
  std::string name;
  WhenShown(AppShell(), "CSignIn", [&](Widget shell) {
    Widget search = Child(shell, "*edit_name*btn_search");
    ClearAndType(Child(shell, "*combo_server*text"), "");
    emptyServer = search && XtIsSensitive(search);
    ClearAndType(Child(shell, "*combo_server*text"), (s.server.host + ", 12").c_str());
    withServer = search && XtIsSensitive(search);
    WhenShown(Child(shell, "CSignIn"), "CSearchOne", [&](Widget found) {
      printShown = XtIsManaged(Child(found, "*btn_print"));
      pageShown = Child(found, "*CSearchPeople*btn_search") != nullptr;
      Screenshot(found, "dialogs_sign_in_search");
      Click(Child(found, "*btn_cancel"));
      WhenShown(AppShell(), "CSignIn", [&](Widget again) {
        name = entrytest::TextOf(Child(again, "*edit_name*nc_nocheck_edit_name"));
        Click(Child(again, "*btn_cancel"));
      });
    }, &searchShown);
    if (withServer) ClickSoon(search);
    else Click(Child(shell, "*btn_cancel"));
  }, &shown);
  int changed = 7;
  EXPECT_EQ(CSignIn::Display(AppShell(), changed), 0);
  CSearchOneLink::Install(nullptr);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(emptyServer);
  EXPECT_TRUE(withServer);
  ASSERT_TRUE(searchShown);
  EXPECT_FALSE(printShown);
  EXPECT_TRUE(pageShown);
  EXPECT_EQ(name, "");
}

}  // namespace

}  // namespace search_one_chooser_tests
