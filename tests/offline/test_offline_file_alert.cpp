/* The off-line file alert under Xvfb: view mode 0 offers Overwrite,
** Browse and Cancel; view mode 1 keeps OK insensitive until an existing
** directory is typed. */
#include <gtest/gtest.h>

// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include <Xm/Text.h>

#include <fstream>
#include <memory>

#include "CAlert.h"
#include "COfflineFileAlert.h"
#include "VRX_StringMotif.h"
#include "controls_input.h"
#include "dbtest.h"
#include "dialog_env.h"

using namespace ctltest;

namespace {

int Sensitive(Widget w) { return XtIsSensitive(w) ? 1 : 0; }

TEST(OfflineFileAlert, AnotherOwnersStoreOffersOverwriteBrowseAndCancel)
{
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
  VRX_String path("/tmp/elsewhere/"), message("The current off-line database belongs to Bob, on calhost.\n"
                                              "Would you like to continue and replace it?");
  bool seen = false;
  WhenShown(AppShell(), "COfflineFileAlert", [&](Widget s) {
    EXPECT_FALSE(XtIsManaged(Child(s, "*btn_ok")));
    EXPECT_FALSE(Viewable(Child(s, "*cFileSelectionField")));
    EXPECT_TRUE(XtIsManaged(Child(s, "*btn_browse")));
    Screenshot(s, "offline_file_alert_owner");
    Click(Child(s, "*btn_overwrite"));
  }, &seen);
  EXPECT_EQ(COfflineFileAlert::Display(AppShell(), path, message, 0), 1);
  EXPECT_TRUE(seen);
  EXPECT_STREQ(path.GetText(), "/tmp/elsewhere/");
}

TEST(OfflineFileAlert, AnUnwritableDirectoryWaitsForAnExistingOne)
{
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
  TempDir other;
  VRX_String path("/proc/"), message("The directory \"/proc/\" is not writeable or contains unwriteable offline "
                                     "files. Please choose another directory.");
  int okBefore = -1, okMissing = -1, okExisting = -1;
  WhenShown(AppShell(), "COfflineFileAlert", [&](Widget s) {
    Widget ok = Child(s, "*btn_ok");
    EXPECT_FALSE(XtIsManaged(Child(s, "*btn_overwrite")));
    okBefore = Sensitive(ok);
    WidgetList kids = nullptr;
    Cardinal n = 0;
    // the field's text: the first text widget below it
    std::function<Widget(Widget)> findText = [&](Widget w) -> Widget {
      if (XmIsText(w)) return w;
      if (!XtIsComposite(w)) return (Widget) nullptr;
      XtVaGetValues(w, XmNchildren, &kids, XmNnumChildren, &n, nullptr);
      std::vector<Widget> children(kids, kids + n);
      for (Widget c : children)
        if (Widget t = findText(c)) return t;
      return (Widget) nullptr;
    };
    Widget text = findText(Child(s, "*cFileSelectionField"));
    ASSERT_NE(text, nullptr);
    XmTextSetString(text, const_cast<char *>((other.path + "/missing").c_str()));
    okMissing = Sensitive(ok);
    XmTextSetString(text, const_cast<char *>(other.path.c_str()));
    okExisting = Sensitive(ok);
    Screenshot(s, "offline_file_alert_directory");
    Click(ok);
  });
  EXPECT_EQ(COfflineFileAlert::Display(AppShell(), path, message, 1), 2);
  EXPECT_EQ(okBefore, 0);
  EXPECT_EQ(okMissing, 0);
  EXPECT_EQ(okExisting, 1);
  EXPECT_EQ(std::string(path.GetText()).find(other.path), 0u);
}

}  // namespace
