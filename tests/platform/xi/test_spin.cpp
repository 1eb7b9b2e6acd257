// The spin: a scroll bar of arrows that, insensitive, shows its arrows
// greyed instead of the scroll bar's dark stippled block.
#include <gtest/gtest.h>

#include "Xi.h"
#include "gui_env.h"

#include <Xm/RowColumn.h>
#include <Xm/ScrollBar.h>

namespace {

/* The share of the widget's pixels darker than the grey of the dialogs'
** shadows, and how many pixels differ from its corner's. */
void Ink(Widget w, double &dark, int &drawn)
{
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, nullptr);
  const std::vector<unsigned long> p = gui::Pixels(w, XRectangle{0, 0, width, height});
  int n = 0;
  drawn = 0;
  for (unsigned long c : p) {
    n += ((c >> 16) & 0xff) < 0x60 && ((c >> 8) & 0xff) < 0x60 && (c & 0xff) < 0x60;
    drawn += c != p[0];
  }
  dark = p.empty() ? 1 : (double)n / (double)p.size();
}

TEST(Spin, InsensitiveItShowsGreyedArrowsAndSensitiveAgainTheScrollBars)
{
  Widget shell = gui::NewShell("spin", 120, 40);
  Widget row = XtVaCreateManagedWidget("row", xmRowColumnWidgetClass, shell, XmNorientation, XmHORIZONTAL, nullptr);
  Widget spins[2];
  for (Widget &s : spins) {
    s = XtVaCreateManagedWidget("scrollBar", xiSpinWidgetClass, row, XmNminimum, -50, XmNmaximum, 50,
                                XmNprocessingDirection, XmMAX_ON_TOP, XmNwidth, 25, XmNheight, 28, nullptr);
    XmScrollBarSetValues(s, 0, 1, 1, 1, False);
  }
  XtVaSetValues(spins[0], XmNbackground, gui::Color("#C0C0C0"), nullptr);
  XtVaSetValues(spins[1], XmNbackground, gui::Color("#C0C0C0"), nullptr);
  gui::Realize(shell);
  EXPECT_TRUE(XtIsSubclass(spins[0], xmScrollBarWidgetClass));
  XtSetSensitive(row, False);
  gui::Flush();
  gui::Screenshot(shell, "xi_spin_insensitive");
  double dark = 1;
  int drawn = 0;
  Ink(spins[0], dark, drawn);
  EXPECT_LT(dark, 0.15) << "a dark block";
  EXPECT_GT(drawn, 20) << "no arrows";
  // sensitive again: the scroll bar draws itself, as the other one now
  XtSetSensitive(row, True);
  gui::Flush();
  double again = 1, other = 1;
  int drawnAgain = 0, drawnOther = 0;
  Ink(spins[0], again, drawnAgain);
  Ink(spins[1], other, drawnOther);
  EXPECT_EQ(again, other);
  EXPECT_EQ(drawnAgain, drawnOther);
}

}  // namespace
