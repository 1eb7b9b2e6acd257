/* The tab's face: segments of pixmaps placed along the tab, the raised set,
 * and the two orientations. */
#include <gtest/gtest.h>

#include <Xm/BulletinB.h>

#include "TabP.h"
#include "xt_env.h"

namespace tab_tests {

using namespace xtest;

namespace {

struct Faces {
    Pixmap top, bottom, middle, left, right, across, raisedMiddle;
    Faces()
    {
        top = SolidPixmap(6, 5, 0x110000);
        bottom = SolidPixmap(6, 5, 0x220000);
        middle = SolidPixmap(6, 8, 0x330000);
        left = SolidPixmap(5, 6, 0x440000);
        right = SolidPixmap(5, 6, 0x550000);
        across = SolidPixmap(8, 6, 0x660000);
        raisedMiddle = SolidPixmap(6, 8, 0x770000);
    }
    ~Faces()
    {
        for (Pixmap p : {top, bottom, middle, left, right, across, raisedMiddle})
            XFreePixmap(Dpy(), p);
    }
};

Widget MakeTab(Widget parent, const Faces &f, int width, int height)
{
    return XtVaCreateWidget(
        "Tab0", xowTabWidgetClass, parent, XmNwidth, width, XmNheight, height,
        XmNusePreferredWidth, False, XmNusePreferredHeight, False, XmNbuttonLayout,
        XowBUTTON_PIXMAP_ONLY, XmNbuttonType, XowBUTTON_PUSH, XmNtopPixmap, f.top,
        XmNbottomPixmap, f.bottom, XmNverticalPixmap, f.middle, XmNleftPixmap, f.left,
        XmNrightPixmap, f.right, XmNhorizontalPixmap, f.across, XmNverticalRaisedPixmap,
        f.raisedMiddle, NULL);
}

std::string Describe(Widget tab)
{
    XowTabSegment segments[64];
    int n = _XowTabFaceSegments(tab, segments, 64);
    static const char *names[] = {"bottom", "horizontal", "left", "right", "top", "vertical"};
    std::string out;
    for (int i = 0; i < n && i < 64; i++) {
        char buf[96];
        snprintf(buf, sizeof buf, "%s%s@%d,%d:%dx%d", out.empty() ? "" : " ",
                 names[segments[i].segment], segments[i].x, segments[i].y, segments[i].width,
                 segments[i].height);
        out += buf;
    }
    return out;
}

TEST(TabFace, VerticalSegmentsOfAFortyPixelTab)
{
    Faces f;
    Widget shell = NewShell();
    Widget tab = MakeTab(shell, f, 10, 40);
    EXPECT_EQ("vertical@2,6:6x8 vertical@2,14:6x8 vertical@2,22:6x8 vertical@2,30:6x8 "
              "vertical@2,38:6x1 top@2,1:6x5 bottom@2,34:6x5",
              Describe(tab));
}

TEST(TabFace, RaisedUsesRaisedSegmentsWhereUsable)
{
    Faces f;
    Widget shell = NewShell();
    Widget tab = MakeTab(shell, f, 10, 24);
    XowTabSegment segments[16];
    XowBut(tab).raised = True;
    int n = _XowTabFaceSegments(tab, segments, 16);
    ASSERT_EQ(5, n);   /* middles at 6, 14 and 22 (cut to 1), top, bottom */
    EXPECT_EQ(f.raisedMiddle, segments[0].pixmap);
    EXPECT_EQ(f.raisedMiddle, segments[2].pixmap);
    EXPECT_EQ(1, segments[2].height);
    EXPECT_EQ(f.top, segments[3].pixmap);      /* no raised top: the ordinary one */
    EXPECT_EQ(f.bottom, segments[4].pixmap);
}

TEST(TabFace, TabShorterThanItsCapsHasNoMiddle)
{
    Faces f;
    Widget shell = NewShell();
    Widget tab = MakeTab(shell, f, 10, 6);
    EXPECT_EQ("top@2,1:6x5 bottom@2,0:6x5", Describe(tab));
}

TEST(TabFace, HorizontalAfterOrientationChange)
{
    Faces f;
    Widget shell = NewShell();
    Widget tab = MakeTab(shell, f, 30, 10);
    XtVaSetValues(tab, XmNorientation, XmHORIZONTAL, NULL);
    EXPECT_EQ("horizontal@6,2:8x6 horizontal@14,2:8x6 horizontal@22,2:7x6 left@1,2:5x6 "
              "right@24,2:5x6",
              Describe(tab));
    XtVaSetValues(tab, XmNorientation, 0, NULL);
    EXPECT_EQ("", Describe(tab));
}

TEST(TabFace, DrawnIntoTheWindow)
{
    Faces f;
    Widget shell = NewShell();
    Widget board = XtVaCreateManagedWidget("board", xmBulletinBoardWidgetClass, shell,
                                           XmNmarginWidth, 0, XmNmarginHeight, 0, NULL);
    Widget tab = MakeTab(board, f, 10, 40);
    XtManageChild(tab);
    Realize(shell);
    Flush();
    Window win = XtWindow(tab);
    EXPECT_EQ(0x110000UL, PixelAt(win, 4, 3));
    EXPECT_EQ(0x330000UL, PixelAt(win, 4, 20));
    EXPECT_EQ(0x220000UL, PixelAt(win, 4, 36));
    Enter(tab);
    Flush();
    EXPECT_TRUE(XowBut(tab).raised);
    EXPECT_EQ(0x770000UL, PixelAt(win, 4, 20));
    Leave(tab);
    Flush();
    EXPECT_EQ(0x330000UL, PixelAt(win, 4, 20));
}

TEST(TabFace, BadSegmentsAreDroppedWithAWarning)
{
    Pixmap shallow = XCreatePixmap(Dpy(), DefaultRootWindow(Dpy()), 6, 5, 1);
    Widget shell = NewShell();
    Warnings::Clear();
    Widget tab = XtVaCreateWidget("t", xowTabWidgetClass, shell, XmNtopPixmap, shallow, NULL);
    EXPECT_EQ(1u, Warnings::Containing("The pixmap needs to have the same depth as the widget."));
    EXPECT_EQ((Pixmap)XmUNSPECIFIED_PIXMAP, XowTabP(tab).pixmaps[XowTAB_TOP]);
    XFreePixmap(Dpy(), shallow);
}

}  // namespace

}  // namespace tab_tests
