/* The Motif name control under Xvfb, typed into through XTest: the check
** button's sensitivity, Return running the check against the stand-in
** server (the chooser, the canonical text, the messages), the empty-name
** alert, the report-only form and the tool bar's buttons. */
#include <gtest/gtest.h>

#include "calserver_session.h"
#include "name_ctrl_fake.h"

#include <X11/keysym.h>
#include <Xm/TextF.h>

#include "CApplication.h"
#include "CNameCtrl.h"
#include "Xi.h"
#include "dialog_env.h"

namespace name_ctrl_tests {

using namespace ctltest;
using namespace nametest;

namespace {

/* The alerts counted instead of shown, for the test's length. */
struct QuietAlerts {
  CountingHooks hooks;
  // The toolkit set-up first: the application installs its own hooks.
  Widget shell = AppShell();
  VRX_AppHooks *previous = &VRX_GetAppHooks();
  QuietAlerts() { VRX_SetAppHooks(&hooks); }
  ~QuietAlerts() { VRX_SetAppHooks(previous); }
};

/* A control of the class in a shell of its own, listened to. */
template <class Control>
struct Placed {
  Widget app = AppShell();   // the application object before the control
  Control ctrl;
  Recorder recorder;
  Widget shell;
  explicit Placed(const char *name) : ctrl(name)
  {
    Widget form = NewForm("NameCtrlShell", 420, 60);
    shell = XtParent(form);
    ctrl.create(form);
    XtVaSetValues(ctrl.baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                  XmNtopAttachment, XmATTACH_FORM, nullptr);
    ctrl.manage();
    ctrl.AddListener(&recorder);
    // No tips: one left over a button would take the next click.
    XtVaSetValues(W("toolbar"), XmNpopupLabelEnabled, False, nullptr);
    Show(shell);
  }
  /* The messages without those of the focus (38, 39), which follow the pointer. */
  Messages Said() const
  {
    Messages out;
    for (mID m : recorder.messages)
      if (m != 38 && m != 39) out.push_back(m);
    return out;
  }
  Widget W(const char *path) { return Child(ctrl.baseWidget(), path); }
  std::string Text()
  {
    char *s = XmTextFieldGetString(ctrl.GetTextWidget());
    std::string out = s ? s : "";
    XtFree(s);
    return out;
  }
  /* Types into the text after a click on it. */
  void TypeIn(const char *text)
  {
    Click(ctrl.GetTextWidget());
    Type(text);
  }
};

TEST(NameCtrl, WidgetsByNameAndTheCheckButtonFollowsTheText)
{
  Offline off;
  QuietAlerts quiet;
  Placed<CNameAllBtn> p("nc_people");
  ASSERT_NE(p.W("nc_edit_name"), nullptr);
  Widget check = p.W("toolbar.btn_checkMark");
  ASSERT_NE(check, nullptr);
  EXPECT_NE(p.W("toolbar.btn_groups"), nullptr);
  EXPECT_NE(p.W("toolbar.btn_search"), nullptr);
  EXPECT_FALSE(XtIsSensitive(check));
  p.TypeIn(" ");
  EXPECT_TRUE(XtIsSensitive(check));
  EXPECT_EQ(p.Said().back(), 27);
  // A blank name: the alert, then the field is emptied.
  p.recorder.Clear();
  Click(check);
  ASSERT_EQ(quiet.hooks.texts.size(), 1u);
  EXPECT_EQ(quiet.hooks.texts[0], "A user name must be specified.");
  EXPECT_EQ(p.Text(), "");
  EXPECT_FALSE(XtIsSensitive(check));
  EXPECT_EQ(p.Said().back(), 35);

  p.recorder.Clear();
  Click(p.W("toolbar.btn_search"));
  Click(p.W("toolbar.btn_groups"));
  EXPECT_EQ(p.Said(), (Messages{33, 34}));
  for (void *param : p.recorder.params) EXPECT_EQ(param, static_cast<void *>(&p.ctrl));
}

TEST(NameCtrl, ReturnResolvesThroughTheChooserAgainstTheServer)
{
  CalServerSession s;
  SKIP_WITHOUT_SERVER(s);
  QuietAlerts quiet;
  std::unique_ptr<DoubleClicks> doubleClicks(new DoubleClicks);
  Placed<CNameAllBtn> p("nc_people");
  p.TypeIn("smith");
  p.recorder.Clear();
  bool shown = false;
  std::vector<std::string> rows;
  WhenShown(AppShell(), "CSelectItem", [&](Widget shell) {
    Widget grid = Child(shell, "*grid");
    Screenshot(shell, "controls_name_chooser");
    // The rows sort by name: Jane before John.
    int x = 0, y = 0;
    if (!RowPoint(grid, 0, x, y)) return;
    ClickAt(grid, x, y);
    ClickAt(grid, x, y);
  }, &shown);
  PressKey(XK_Return);
  doubleClicks.reset();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(quiet.hooks.texts.empty());
  EXPECT_EQ(p.Text(), "Jane Smith");
  // The write of the canonical text, the resolved name, the check.
  EXPECT_EQ(p.Said(), (Messages{27, 36, 35}));
  EXPECT_TRUE(p.ctrl.IsResolved());
  OVIAPI_xItemId item = {};
  EXPECT_EQ(p.ctrl.GetXItemId(item), 1);
  EXPECT_EQ(item.ItemId, 302);
  Screenshot(p.shell, "controls_name_ctrl");

  // One match: written back at once; a group by its qualifier.
  s.NewGroup("Sales team");
  p.ctrl.SetEditField("grp:sales");
  p.recorder.Clear();
  Click(p.W("toolbar.btn_checkMark"));
  EXPECT_EQ(p.Text(), "GRP:Sales team");
  EXPECT_EQ(p.Said(), (Messages{27, 36, 35}));
  OVIAPI_xGroupId group = {};
  EXPECT_EQ(p.ctrl.GetXGroupId(group), 1);

  // Nothing found: the alert, the text kept.
  p.ctrl.SetEditField("nobody");
  p.ctrl.InitNameCtrl(3, 0, 0);
  p.recorder.Clear();
  Click(p.W("toolbar.btn_checkMark"));
  EXPECT_EQ(p.Said(), (Messages{35}));
  ASSERT_EQ(quiet.hooks.texts.size(), 1u);
  EXPECT_EQ(quiet.hooks.texts[0], "The user name supplied is not known on this server.");
  EXPECT_EQ(p.Text(), "nobody");
}

TEST(NameCtrl, ReportOnlyFormMakesNoSearch)
{
  Offline off;   // never connected: a search would fail
  QuietAlerts quiet;
  Placed<CEntryCtrl> p("title");
  EXPECT_EQ(p.W("toolbar.btn_search"), nullptr);
  p.TypeIn("Budget review");
  p.recorder.Clear();
  PressKey(XK_Return);
  EXPECT_EQ(p.Said(), (Messages{35}));
  EXPECT_TRUE(quiet.hooks.texts.empty());
  EXPECT_EQ(p.Text(), "Budget review");
}

TEST(NameCtrl, WithoutACheckButtonReturnDoesNothing)
{
  Offline off;
  QuietAlerts quiet;
  Placed<CNameSignIn> p("edit_name");
  ASSERT_NE(p.W("nc_nocheck_edit_name"), nullptr);
  EXPECT_EQ(p.W("toolbar.btn_checkMark"), nullptr);
  p.TypeIn("smith");
  p.recorder.Clear();
  PressKey(XK_Return);
  for (mID m : p.recorder.messages) EXPECT_NE(m, 35);
  EXPECT_TRUE(quiet.hooks.texts.empty());
}

TEST(NameCtrl, ToolbarOffsetFromTheIconSizes)
{
  Offline off;
  AppShell();
  CApplication *app = CApplication::GetApp();
  const S32 large = app->largeIconButtonSize;
  struct {
    S32 large, small;
    int offset;
  } rows[] = {{42, 26, 8}, {26, 26, 0}, {27, 26, 0}};
  for (auto &r : rows) {
    app->largeIconButtonSize = r.large;
    const S32 small = app->smallIconButtonSize;
    app->smallIconButtonSize = r.small;
    {
      Placed<CNameSearch> p("nc_members");
      int offset = -1;
      XtVaGetValues(p.W("toolbar"), XmNtopOffset, &offset, nullptr);
      EXPECT_EQ(offset, r.offset) << r.large << " " << r.small;
    }
    app->smallIconButtonSize = small;
  }
  app->largeIconButtonSize = large;
}

}  // namespace

}  // namespace name_ctrl_tests
