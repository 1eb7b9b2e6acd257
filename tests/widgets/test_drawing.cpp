/* Pixmap tests and measuring, outline rectangles, arrows, stipples and the
 * shared buffer, checked pixel by pixel. */
#include <gtest/gtest.h>

#include "LabelP.h"
#include "xt_env.h"

namespace drawing_tests {

using namespace xtest;

namespace {

/* A cleared scratch pixmap and a GC drawing in 1. */
struct Canvas {
    Pixmap pixmap;
    GC     gc;
    int    width, height;
    Canvas(int w, int h) : width(w), height(h)
    {
        pixmap = SolidPixmap(w, h, 0);
        gc = XCreateGC(Dpy(), pixmap, 0, NULL);
        XSetForeground(Dpy(), gc, 1);
    }
    ~Canvas()
    {
        XFreeGC(Dpy(), gc);
        XFreePixmap(Dpy(), pixmap);
    }
    /* Rows of '#' (drawn) and '.' (not drawn). */
    std::string Picture() const
    {
        XImage *image = XGetImage(Dpy(), pixmap, 0, 0, width, height, AllPlanes, ZPixmap);
        std::string out;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++)
                out += XGetPixel(image, x, y) ? '#' : '.';
            out += '\n';
        }
        XDestroyImage(image);
        return out;
    }
};

TEST(PixmapGood, NoneAndUnspecifiedAreNotUsable)
{
    struct {
        Pixmap  pixmap;
        Boolean good;
    } cases[] = {{0, False}, {2, False}, {3, True}, {0x4000001, True}};
    for (auto &c : cases)
        EXPECT_EQ(c.good, XowPixmapGood(c.pixmap)) << c.pixmap;
}

TEST(PixmapExtent, MeasuresUsablePixmapsOnly)
{
    Dimension w = 77, h = 88;
    unsigned int d = 99;
    EXPECT_FALSE(XowPixmapExtent(Dpy(), XmUNSPECIFIED_PIXMAP, &w, &h, &d));
    EXPECT_EQ(77, w);
    EXPECT_EQ(88, h);
    EXPECT_EQ(99u, d);

    Pixmap p = SolidPixmap(16, 9, 0);
    EXPECT_TRUE(XowPixmapExtent(Dpy(), p, &w, &h, &d));
    EXPECT_EQ(16, w);
    EXPECT_EQ(9, h);
    EXPECT_EQ((unsigned)DefaultDepth(Dpy(), DefaultScreen(Dpy())), d);
    EXPECT_TRUE(XowPixmapExtent(Dpy(), p, NULL, NULL, NULL));

    /* a stale id fails quietly and reports zeros */
    XFreePixmap(Dpy(), p);
    EXPECT_FALSE(XowPixmapExtent(Dpy(), p, &w, &h, &d));
    EXPECT_EQ(0, w);
    EXPECT_EQ(0, h);
    EXPECT_EQ(0u, d);
}

TEST(PixmapPrepare, BadPixmapsBecomeUnspecifiedWithAWarning)
{
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "l", NULL, 0);
    Pixmap shallow = XCreatePixmap(Dpy(), DefaultRootWindow(Dpy()), 8, 8, 1);
    Pixmap stale = SolidPixmap(4, 4, 0);
    XFreePixmap(Dpy(), stale);
    Pixmap good = SolidPixmap(12, 5, 0);
    struct Case {
        const char *name;
        Pixmap      pixmap;
        bool        kept;
        const char *warning;
        Dimension   w, h;
    } cases[] = {
        {"good", good, true, NULL, 12, 5},
        {"unspecified", XmUNSPECIFIED_PIXMAP, false, NULL, 0, 0},
        {"depth", shallow, false, "The pixmap needs to have the same depth as the widget.", 0, 0},
        {"stale", stale, false, "Cannot obtain geometry for pixmap.", 0, 0},
    };
    for (const Case &c : cases) {
        Warnings::Clear();
        Pixmap p = c.pixmap;
        Dimension w = 99, h = 99;
        _XowPixmapPrepare(label, &p, &w, &h, "pixmap");
        EXPECT_EQ(c.kept ? c.pixmap : (Pixmap)XmUNSPECIFIED_PIXMAP, p) << c.name;
        EXPECT_EQ(c.w, w) << c.name;
        EXPECT_EQ(c.h, h) << c.name;
        EXPECT_EQ(c.warning ? 1u : 0u, Warnings::Count()) << c.name;
        if (c.warning) {
            EXPECT_EQ(1u, Warnings::Containing(std::string("\n  ") + c.warning)) << c.name;
        }
    }
    XFreePixmap(Dpy(), shallow);
    XFreePixmap(Dpy(), good);
}

TEST(DrawRectangle, ThicknessTwoOnTenBySix)
{
    Canvas c(12, 8);
    XowDrawRectangle(Dpy(), c.pixmap, c.gc, 0, 0, 10, 6, 2);
    EXPECT_EQ("##########..\n"
              "##########..\n"
              "##......##..\n"
              "##......##..\n"
              "##########..\n"
              "##########..\n"
              "............\n"
              "............\n",
              c.Picture());
}

TEST(DrawRectangle, ZeroSizesDrawNothing)
{
    Canvas c(6, 6);
    XowDrawRectangle(Dpy(), c.pixmap, c.gc, 0, 0, 5, 5, 0);
    XowDrawRectangle(Dpy(), c.pixmap, c.gc, 0, 0, 0, 5, 1);
    XowDrawRectangle(Dpy(), c.pixmap, c.gc, 0, 0, 5, 0, 1);
    EXPECT_EQ(std::string(6, '.') + "\n", c.Picture().substr(0, 7));
    EXPECT_EQ(std::string::npos, c.Picture().find('#'));
}

TEST(DrawArrow, DownwardTriangle)
{
    Canvas c(7, 5);
    XowDrawArrow(Dpy(), c.pixmap, c.gc, 0, 0, 5, 3, XmARROW_DOWN);
    std::string pic = c.Picture();
    /* (0,0) (2,3) (5,0): the top row is filled, the point is below the middle */
    EXPECT_EQ("#####..", pic.substr(0, 7));
    EXPECT_EQ('#', pic[1 * 8 + 2]);
    EXPECT_EQ('.', pic[2 * 8 + 0]);
    EXPECT_EQ('.', pic[2 * 8 + 4]);
    EXPECT_EQ(std::string(7, '.'), pic.substr(4 * 8, 7));
}

TEST(DrawArrow, UnknownDirectionOrEmptyDrawsNothing)
{
    Canvas c(6, 6);
    XowDrawArrow(Dpy(), c.pixmap, c.gc, 0, 0, 5, 3, 7);
    XowDrawArrow(Dpy(), c.pixmap, c.gc, 0, 0, 0, 3, XmARROW_UP);
    EXPECT_EQ(std::string::npos, c.Picture().find('#'));
}

TEST(StippleRectangle, StepTwoCheckerboard)
{
    Canvas c(6, 6);
    XowStippleRectangle(Dpy(), c.pixmap, c.gc, 0, 0, 4, 4, 2);
    EXPECT_EQ("#.#.#.\n"
              ".#.#..\n"
              "#.#.#.\n"
              ".#.#..\n"
              "#.#.#.\n"
              "......\n",
              c.Picture());
}

TEST(SharedBuffer, GrowsToTheLargestSizeAndIsReused)
{
    Widget shell = NewShell();
    Dimension bw = 0, bh = 0;
    Pixmap before = _XowPixmapBufferAccess();
    if (XowPixmapGood(before))
        XowPixmapExtent(Dpy(), before, &bw, &bh, NULL);
    auto make = [&](int w, int h) {
        return XtVaCreateWidget("b", xowLabelWidgetClass, shell, XmNbufferType, XowBUFFER_SHARED,
                                XmNusePreferredWidth, False, XmNusePreferredHeight, False,
                                XmNwidth, w, XmNheight, h, NULL);
    };
    struct Step {
        int w, h;          /* widget size beyond the current buffer */
        int bw, bh;        /* expected buffer size beyond it */
        bool replaced;
    } steps[] = {{30, 20, 30, 20, true}, {50, 10, 50, 20, true}, {40, 40, 50, 40, true},
                 {10, 10, 50, 40, false}};
    Pixmap last = before;
    for (const Step &s : steps) {
        make(bw + s.w, bh + s.h);
        Pixmap now = _XowPixmapBufferAccess();
        Dimension w = 0, h = 0;
        ASSERT_TRUE(XowPixmapExtent(Dpy(), now, &w, &h, NULL));
        EXPECT_EQ(bw + s.bw, w);
        EXPECT_EQ(bh + s.bh, h);
        EXPECT_EQ(s.replaced, now != last);
        last = now;
    }
}

}  // namespace

}  // namespace drawing_tests
