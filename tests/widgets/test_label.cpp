/* Labels: default string, copies on get values, alignment, shortening and
 * the etched look of an insensitive label. */
#include <gtest/gtest.h>

#include "LabelP.h"
#include "xt_env.h"

namespace label_tests {

using namespace xtest;

namespace {

TEST(Label, ShowsItsNameWithoutAString)
{
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "Agenda", NULL, 0);
    XmString name = Str("Agenda");
    XmString got = NULL;
    XtVaGetValues(label, XmNlabelString, &got, NULL);
    EXPECT_TRUE(XmStringCompare(name, got));
    XmStringFree(name);
    XmStringFree(got);
}

TEST(Label, ReadingTheStringGivesSeparateCopies)
{
    Widget shell = NewShell();
    XmString text = Str("Tasks");
    Widget label = XtVaCreateWidget("l", xowLabelWidgetClass, shell, XmNlabelString, text, NULL);
    XmString a = NULL, b = NULL;
    XtVaGetValues(label, XmNlabelString, &a, NULL);
    XtVaGetValues(label, XmNlabelString, &b, NULL);
    EXPECT_NE(a, b);
    EXPECT_NE(XowLab(label).label_string, a);
    EXPECT_TRUE(XmStringCompare(text, a));
    XmStringFree(a);
    XmStringFree(b);
    EXPECT_TRUE(XmStringCompare(text, XowLab(label).label_string));
    XmStringFree(text);

    XmFontList fl = NULL;
    XtVaGetValues(label, XmNfontList, &fl, NULL);
    ASSERT_NE(nullptr, fl);
    XmFontListFree(fl);
}

TEST(Label, PreferredSizeIsStringPlusFrame)
{
    Widget shell = NewShell();
    XmString text = Str("Week view");
    Widget label = XtVaCreateWidget("l", xowLabelWidgetClass, shell, XmNlabelString, text,
                                    XmNshadowThickness, 2, XmNmarginLeft, 3, XmNmarginRight, 4,
                                    XmNmarginTop, 1, XmNmarginBottom, 0, NULL);
    Dimension w = 0, h = 0;
    XmStringExtent(XowLab(label).font_list, text, &w, &h);
    ASSERT_GT(w, 0);
    EXPECT_EQ(w, XowLab(label).label_rect.width);
    EXPECT_EQ(w + 2 * 2 + 3 + 4, XowPrim(label).preferred_width);
    EXPECT_EQ(h + 2 * 2 + 1 + 0, XowPrim(label).preferred_height);
    XmStringFree(text);
}

struct AlignCase {
    const char   *name;
    unsigned char alignment;
};

class LabelAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(LabelAlignment, PlacesTheString)
{
    Widget shell = NewShell();
    XmString text = Str("Day");
    Widget label = XtVaCreateWidget("l", xowLabelWidgetClass, shell, XmNlabelString, text,
                                    XmNlabelAlignment, GetParam().alignment, XmNusePreferredWidth,
                                    False, XmNwidth, 120, NULL);
    XmStringFree(text);
    XRectangle l = XowLab(label).label_rect;
    int frame = XowPrimH(label) + XowPrimS(label);
    int expected = 0;
    switch (GetParam().alignment) {
    case XmALIGNMENT_BEGINNING: expected = frame + XowPrim(label).margin_left; break;
    case XmALIGNMENT_CENTER: expected = (120 - l.width) / 2; break;
    default: expected = 120 - l.width - (frame + XowPrim(label).margin_right); break;
    }
    EXPECT_EQ(expected, l.x);
    EXPECT_EQ((label->core.height - l.height) / 2, l.y);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignment,
                         ::testing::Values(AlignCase{"Beginning", XmALIGNMENT_BEGINNING},
                                           AlignCase{"Center", XmALIGNMENT_CENTER},
                                           AlignCase{"End", XmALIGNMENT_END}),
                         [](const ::testing::TestParamInfo<AlignCase> &i) {
                             return std::string(i.param.name);
                         });

TEST(Label, AlignmentChangeLaysTheStringOutAgain)
{
    Widget shell = NewShell();
    XmString text = Str("Day");
    Widget label = XtVaCreateWidget("l", xowLabelWidgetClass, shell, XmNlabelString, text,
                                    XmNusePreferredWidth, False, XmNwidth, 120, NULL);
    XmStringFree(text);
    int centred = XowLab(label).label_rect.x;
    XtVaSetValues(label, XmNlabelAlignment, XmALIGNMENT_BEGINNING, NULL);
    EXPECT_EQ(XowPrim(label).rect.x, XowLab(label).label_rect.x);
    EXPECT_NE(centred, XowLab(label).label_rect.x);
}

TEST(Label, WideCentredStringStartsLeftOfTheEdge)
{
    Widget shell = NewShell();
    XmString text = Str("A rather long label text");
    Widget label = XtVaCreateWidget("l", xowLabelWidgetClass, shell, XmNlabelString, text,
                                    XmNusePreferredWidth, False, XmNwidth, 20, NULL);
    XmStringFree(text);
    XRectangle l = XowLab(label).label_rect;
    ASSERT_GT(l.width, 20);
    EXPECT_LT(l.x, 0);
    EXPECT_EQ((20 - (int)l.width) / 2, l.x);
}

TEST(Label, InvalidAlignmentFallsBackToCentre)
{
    Widget shell = NewShell();
    Widget label = XtVaCreateWidget("l", xowLabelWidgetClass, shell, XmNlabelAlignment, 9,
                                    XmNlabelDirection, 7, NULL);
    EXPECT_EQ(XmALIGNMENT_CENTER, XowLab(label).label_alignment);
    EXPECT_EQ(XmSTRING_DIRECTION_L_TO_R, XowLab(label).label_direction);
}

/* ---- shortening ---- */

int truncations = 0;
Dimension lastMaximum = 0;
XmString Shorten(char *, XmStringCharSet, XmFontList, Dimension max_width)
{
    truncations++;
    lastMaximum = max_width;
    return XmStringCreateLocalized((String) "A...");
}

Widget RealizedLabel(Widget shell, int width, Boolean truncate, XowTruncateProc proc,
                     Boolean sensitive = True)
{
    Widget board = Board(shell);
    XmString text = Str("Appointments");
    Widget label = XtVaCreateManagedWidget(
        "l", xowLabelWidgetClass, board, XmNlabelString, text, XmNusePreferredWidth, False,
        XmNwidth, width, XmNtruncateLabel, truncate, XmNtruncateProc, proc, XmNsensitive,
        sensitive, NULL);
    XmStringFree(text);
    Realize(shell);
    Flush();
    return label;
}

TEST(LabelTruncate, NotCalledWhenTheStringFits)
{
    truncations = 0;
    Widget shell = NewShell();
    RealizedLabel(shell, 250, True, Shorten);
    EXPECT_EQ(0, truncations);
}

TEST(LabelTruncate, CalledWithTheRoomLeft)
{
    struct {
        Boolean sensitive;
        int     less;   /* one pixel kept for the etched shadow */
    } cases[] = {{True, 0}, {False, 1}};
    for (auto &c : cases) {
        truncations = 0;
        Widget shell = NewShell();
        Widget label = RealizedLabel(shell, 30, True, Shorten, c.sensitive);
        EXPECT_GT(truncations, 0);
        EXPECT_EQ(XowPrim(label).rect.width - c.less, lastMaximum);
        DestroyShell(shell);
    }
}

TEST(LabelTruncate, MissingProcedureWarns)
{
    Widget shell = NewShell();
    Warnings::Clear();
    RealizedLabel(shell, 30, True, NULL);
    EXPECT_GT(Warnings::Containing(
                  "\n  If XmNtruncateLabel is true, XmNtruncateProc cannot be NULL."),
              0u);
}

/* ---- etched look ---- */

size_t CountPixels(Window window, unsigned long pixel)
{
    XWindowAttributes a;
    XGetWindowAttributes(Dpy(), window, &a);
    XImage *image = XGetImage(Dpy(), window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    size_t n = 0;
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++)
            if (XGetPixel(image, x, y) == pixel)
                n++;
    XDestroyImage(image);
    return n;
}

TEST(LabelEtched, TopShadowColourDrawsOnlyWhenInsensitive)
{
    struct {
        const char *name;
        Boolean     sensitive;
        Boolean     pretend;
        bool        etched;
    } cases[] = {{"sensitive", True, True, false},
                 {"insensitive", False, True, true},
                 {"pretending", True, False, true}};
    for (auto &c : cases) {
        Widget shell = NewShell();
        Widget board = Board(shell);
        Widget label = XtVaCreateManagedWidget("Etched", xowLabelWidgetClass, board,
                                               XmNshadowThickness, 0, XmNsensitive, c.sensitive,
                                               XmNpretendSensitive, c.pretend, NULL);
        Realize(shell);
        Flush();
        XtVaSetValues(label, XmNtopShadowColor, 0x00ff00, NULL);
        Flush();
        EXPECT_EQ(c.etched, CountPixels(XtWindow(label), 0x00ff00) > 0) << c.name;
        DestroyShell(shell);
    }
}

}  // namespace

}  // namespace label_tests
