// The stretch container: its child fills it and a drag on an edge reports
// the new geometry.
#include <gtest/gtest.h>

#include "Xi.h"
#include "XmL.h"
#include "gui_env.h"

#include <X11/IntrinsicP.h>

#include <Xm/BulletinB.h>

#include <vector>

namespace {

void Resized(Widget, XtPointer client, XtPointer call)
{
  static_cast<std::vector<XiStretchCallbackStruct> *>(client)->push_back(*static_cast<XiStretchCallbackStruct *>(call));
}

class StretchTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    shell = gui::NewShell("month", 400, 300);
    board = XtVaCreateManagedWidget("board", xmBulletinBoardWidgetClass, shell, XmNmarginWidth, 0, XmNmarginHeight,
                                    0, XmNresizePolicy, XmRESIZE_NONE, nullptr);
    Arg a[5];
    XtSetArg(a[0], XmNx, 40);
    XtSetArg(a[1], XmNy, 30);
    XtSetArg(a[2], XmNwidth, 100);
    XtSetArg(a[3], XmNheight, 80);
    XtSetArg(a[4], XmNborderWidth, 0);
    stretch = XiCreateStretch(board, (char *)"cell", a, 5);
    XtAddCallback(stretch, XmNresizeCallback, Resized, &calls);
    grid = XtVaCreateManagedWidget("grid(0,0)", xmlGridWidgetClass, stretch, XmNcolumns, 1, nullptr);
    XtManageChild(stretch);
    gui::Realize(shell);
  }
  void Drag(int x, int y, int dx, int dy)
  {
    XEvent e = {};
    e.xbutton.type = ButtonPress;
    e.xbutton.display = gui::Dpy();
    e.xbutton.window = XtWindow(stretch);
    e.xbutton.button = 1;
    e.xbutton.time = gui::NextTime();
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.x_root = 500 + x;
    e.xbutton.y_root = 500 + y;
    XtDispatchEvent(&e);
    e.xbutton.type = ButtonRelease;
    e.xbutton.state = Button1Mask;
    e.xbutton.x += dx;
    e.xbutton.y += dy;
    e.xbutton.x_root += dx;
    e.xbutton.y_root += dy;
    XtDispatchEvent(&e);
    gui::Flush();
  }
  Widget shell = nullptr, board = nullptr, stretch = nullptr, grid = nullptr;
  std::vector<XiStretchCallbackStruct> calls;
};

TEST_F(StretchTest, ChildFillsTheContainerInsideTheMargin)
{
  Dimension margin = 0;
  XtVaGetValues(stretch, XmNstretchMargin, &margin, nullptr);
  EXPECT_EQ(grid->core.x, margin);
  EXPECT_EQ(grid->core.width, 100 - 2 * margin);
  EXPECT_EQ(grid->core.height, 80 - 2 * margin);
}

TEST_F(StretchTest, DraggingAnEdgeReportsTheNewGeometry)
{
  struct Case {
    const char *name;
    int x, y, dx, dy;
    bool resized;
    Position wx, wy;
    Dimension ww, wh;
  } cases[] = {
      {"right edge wider", 99, 40, 30, 5, true, 40, 30, 130, 80},
      {"bottom edge lower", 60, 79, 0, -20, true, 40, 30, 130, 60},
      {"left edge moves x", 0, 30, -10, 0, true, 30, 30, 140, 60},
      {"top left corner", 0, 0, 5, 5, true, 35, 35, 135, 55},
      {"below the minimum", 134, 20, -200, 0, true, 35, 35, 10, 55},
  };
  for (const Case &c : cases) {
    calls.clear();
    Drag(c.x, c.y, c.dx, c.dy);
    ASSERT_EQ(calls.size(), 1u) << c.name;
    const XiStretchCallbackStruct &cb = calls[0];
    EXPECT_EQ(cb.reason, XiCR_STRETCH_RESIZE) << c.name;
    EXPECT_EQ((bool)cb.resized, c.resized) << c.name;
    EXPECT_EQ(cb.x, c.wx) << c.name;
    EXPECT_EQ(cb.y, c.wy) << c.name;
    EXPECT_EQ(cb.width, c.ww) << c.name;
    EXPECT_EQ(cb.height, c.wh) << c.name;
  }
}

TEST_F(StretchTest, PressInsideReportsNothing)
{
  // The middle belongs to the child; a press on the container off the edges starts no resize.
  Drag(50, 40, 10, 10);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
