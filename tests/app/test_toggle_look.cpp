/* Toggles made without resources of their own (as the print and export
** dialogs make them) show their state under the built-in resource lines:
** a check box draws a tick, a radio button a round filled in the highlight
** colour, both dark against the dialogs' grey. */
#include "test_application_env.h"

#include <X11/Xutil.h>
#include <Xm/Display.h>
#include <Xm/Form.h>
#include <Xm/ToggleB.h>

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
    XtPopup(mShell, XtGrabNone);
    Display *dpy = mSession.GetDisplay();
    ASSERT_TRUE(mSession.ProcessUntil([&] {
      XWindowAttributes at;
      return XtIsRealized(mToggles[3]) && XGetWindowAttributes(dpy, XtWindow(mToggles[3]), &at) &&
             at.map_state == IsViewable;
    }));
    // the exposures drawn
    mSession.ProcessUntil([] { return false; }, 400);
  }
  void TearDown() override
  {
    if (mShell) XtDestroyWidget(mShell);
  }
  /* The near-black pixels of a toggle's window. */
  int DarkPixels(Widget toggle)
  {
    Display *dpy = mSession.GetDisplay();
    XWindowAttributes at;
    if (!XGetWindowAttributes(dpy, XtWindow(toggle), &at)) return -1;
    XImage *image = XGetImage(dpy, XtWindow(toggle), 0, 0, (unsigned)at.width, (unsigned)at.height, AllPlanes,
                              ZPixmap);
    if (!image) return -1;
    int dark = 0;
    for (int y = 0; y < at.height; y++)
      for (int x = 0; x < at.width; x++) {
        const unsigned long c = XGetPixel(image, x, y) & 0xffffff;
        dark += ((c >> 16) & 0xff) < 0x40 && ((c >> 8) & 0xff) < 0x40 && (c & 0xff) < 0x40;
      }
    XDestroyImage(image);
    return dark;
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

TEST_F(ToggleLookTest, TickedAndUntickedDifferPlainly)
{
  // the same label on each: the difference is the indicator's
  EXPECT_GE(DarkPixels(mToggles[1]) - DarkPixels(mToggles[0]), 8) << "check box";
  EXPECT_GE(DarkPixels(mToggles[3]) - DarkPixels(mToggles[2]), 8) << "radio button";
}

}  // namespace
