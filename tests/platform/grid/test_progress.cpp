// The progress widget: value limits and the bar it draws.
#include <gtest/gtest.h>

#include "XmL.h"
#include "gui_env.h"

#include <Xm/Frame.h>

namespace {

class ProgressTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    shell = gui::NewShell("progress", 200, 20);
    bar = XtVaCreateManagedWidget("Progress", xmlProgressWidgetClass, shell, XmNwidth, 200, XmNheight, 20,
                                  XmNshowPercentage, False, XmNbackground, gui::Color("white"), XmNforeground,
                                  gui::Color("blue"), XmNshadowThickness, 0, XmNhighlightThickness, 0, nullptr);
    gui::Realize(shell);
  }
  int Value(const char *name)
  {
    int v = -1;
    XtVaGetValues(bar, name, &v, nullptr);
    return v;
  }
  Widget shell = nullptr, bar = nullptr;
};

TEST_F(ProgressTest, ValuesStayWithinTheCompleteValue)
{
  struct Case {
    const char *name;
    int complete, value;
    int wantComplete, wantValue;
  } cases[] = {
      {"plain", 200, 50, 200, 50},
      {"complete 0 becomes 1", 0, 0, 1, 0},
      {"value above complete", 10, 30, 10, 10},
      {"negative value", 10, -4, 10, 0},
  };
  for (const Case &c : cases) {
    XtVaSetValues(bar, XmNcompleteValue, c.complete, XmNvalue, c.value, nullptr);
    EXPECT_EQ(Value(XmNcompleteValue), c.wantComplete) << c.name;
    EXPECT_EQ(Value(XmNvalue), c.wantValue) << c.name;
  }
  Boolean show = True;
  XtVaGetValues(bar, XmNshowPercentage, &show, nullptr);
  EXPECT_FALSE(show);
}

TEST_F(ProgressTest, BarIsFilledToTheValue)
{
  XtVaSetValues(bar, XmNcompleteValue, 100, XmNvalue, 50, nullptr);
  gui::Flush();
  EXPECT_EQ(gui::PixelAt(bar, 40, 10), gui::Color("blue"));
  EXPECT_EQ(gui::PixelAt(bar, 160, 10), gui::Color("white"));
  XtVaSetValues(bar, XmNvalue, 100, XmNshowPercentage, True, nullptr);
  gui::Flush();
  EXPECT_EQ(gui::PixelAt(bar, 190, 3), gui::Color("blue"));
}

}  // namespace
