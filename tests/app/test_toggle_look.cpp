/* Toggles made without resources of their own (as the print and export
** dialogs make them) show their state under the built-in resource lines:
** Motif's toggle visuals are on (a check box draws a tick), and a radio
** button is filled in the highlight colour, not in a shade of the grey.
** The pictures are compared by the end-to-end tests, on a display of
** their own. */
#include "test_application_env.h"

#include <Xm/Display.h>
#include <Xm/Form.h>
#include <Xm/ToggleB.h>

namespace toggle_look_tests {
namespace {

class ToggleLookTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_NE(mSession.Shell(), nullptr);
    mShell = XtVaCreatePopupShell("toggles", topLevelShellWidgetClass, mSession.Shell(), XmNwidth, 200, XmNheight,
                                  120, nullptr);
    Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, mShell, nullptr);
    const char *names[] = {"box_off", "box_on", "radio_off", "radio_on"};
    XmString label = XmStringCreateLocalized(const_cast<char *>("Weekly"));
    for (int i = 0; i < 4; i++)
      mToggles[i] = XtVaCreateManagedWidget(names[i], xmToggleButtonWidgetClass, form, XmNlabelString, label,
                                            XmNindicatorType, i < 2 ? XmN_OF_MANY : XmONE_OF_MANY, XmNset,
                                            (i % 2) ? True : False, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset,
                                            4 + 28 * i, XmNleftAttachment, XmATTACH_FORM, nullptr);
    XmStringFree(label);
  }
  void TearDown() override
  {
    if (mShell) XtDestroyWidget(mShell);
  }
  TempHome mHome;
  XtSession mSession{CApplication::FallbackResources()};
  Widget mShell = nullptr;
  Widget mToggles[4] = {};
};

TEST_F(ToggleLookTest, TheBuiltInLinesTurnOnMotifsToggleVisuals)
{
  Boolean visual = False, colour = False;
  XtVaGetValues(XmGetXmDisplay(mSession.GetDisplay()), XmNenableToggleVisual, &visual, XmNenableToggleColor,
                &colour, nullptr);
  EXPECT_TRUE(visual);
  EXPECT_TRUE(colour);
  // the radio button's fill is the highlight colour, not a shade of the grey
  Pixel select = 0, highlight = 1, background = 0;
  XtVaGetValues(mToggles[3], XmNselectColor, &select, XmNhighlightColor, &highlight, XmNbackground, &background,
                nullptr);
  EXPECT_EQ(select, highlight);
  EXPECT_NE(select, background);
}

}  // namespace
}  // namespace toggle_look_tests
