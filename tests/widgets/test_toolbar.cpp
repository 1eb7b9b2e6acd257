/* Tool bars: row and column layout with margins, spacing, forced sizes and
 * separators, settings pushed down to the children, and the raised border. */
#include <gtest/gtest.h>

#include <Xm/PushB.h>
#include <Xm/Separator.h>

#include "PrimitiveP.h"
#include "ToolBarP.h"
#include "xt_env.h"

namespace toolbar_tests {

using namespace xtest;

namespace {

Widget Bar(Widget parent, unsigned char orientation = XmHORIZONTAL)
{
    return XtVaCreateManagedWidget("bar", xowToolBarWidgetClass, parent, XmNorientation,
                                   orientation, XmNshadowThickness, 0, NULL);
}

TEST(ToolBar, ForcedWidthsInARow)
{
    Widget shell = NewShell();
    Widget bar = Bar(Board(shell, 500, 300));
    Widget a = SizedButton(bar, "a", 40, 20);
    Widget b = SizedButton(bar, "b", 60, 20);
    Realize(shell);
    EXPECT_EQ(2 + 2 + (60 + 1) + (60 + 1), XowMgr(bar).preferred_width);
    EXPECT_EQ(126, bar->core.width);
    EXPECT_EQ(2 + 2 + 20, bar->core.height);
    EXPECT_EQ(2, a->core.x);
    EXPECT_EQ(63, b->core.x);
    EXPECT_EQ(60, a->core.width);
    EXPECT_EQ(60, b->core.width);
    EXPECT_EQ(20, a->core.height);   /* forced to the rectangle's height */
    EXPECT_EQ(2, a->core.y);
}

TEST(ToolBar, OwnWidthsWithoutForcing)
{
    Widget shell = NewShell();
    Widget bar = XtVaCreateManagedWidget("bar", xowToolBarWidgetClass, Board(shell, 500, 300),
                                         XmNshadowThickness, 0, XmNforceWidth, False,
                                         XmNforceHeight, False, XmNspacing, 3, NULL);
    Widget a = SizedButton(bar, "a", 40, 20);
    Widget b = SizedButton(bar, "b", 60, 30);
    Realize(shell);
    EXPECT_EQ(2 + 2 + (40 + 3) + (60 + 3), bar->core.width);
    EXPECT_EQ(2, a->core.x);
    EXPECT_EQ(2 + 43, b->core.x);
    EXPECT_EQ(40, a->core.width);
    EXPECT_EQ((bar->core.height - 20) / 2, a->core.y);   /* centred across */
    EXPECT_EQ(30, b->core.height);
}

TEST(ToolBar, SeparatorIsAPercentageAcross)
{
    Widget shell = NewShell();
    Widget bar = Bar(Board(shell, 500, 300));
    Widget a = SizedButton(bar, "a", 40, 26);   /* bar height 2 + 2 + 26 = 30 */
    Widget sep = XtVaCreateManagedWidget("sep", xmSeparatorWidgetClass, bar, NULL);
    Widget b = SizedButton(bar, "b", 40, 26);
    Realize(shell);
    ASSERT_EQ(30, bar->core.height);
    EXPECT_EQ(15, sep->core.height);
    EXPECT_EQ(7, sep->core.y);
    EXPECT_EQ(4, sep->core.width);
    EXPECT_EQ(a->core.x + 40 + 1, sep->core.x);
    EXPECT_EQ(sep->core.x + 4 + 1, b->core.x);
    EXPECT_EQ(2 + 2 + 41 + 5 + 41, bar->core.width);
    unsigned char type = 0;
    XtVaGetValues(sep, XmNseparatorType, &type, NULL);
    EXPECT_EQ(XmSHADOW_ETCHED_IN, type);
}

TEST(ToolBar, ZeroSeparatorWidthUnmanagesSeparators)
{
    Widget shell = NewShell();
    Widget bar = Bar(Board(shell, 500, 300));
    SizedButton(bar, "a", 40, 26);
    Widget sep = XtVaCreateManagedWidget("sep", xmSeparatorWidgetClass, bar, NULL);
    Widget label = XtVaCreateManagedWidget("lsep", xowLabelWidgetClass, bar, NULL);
    SizedButton(bar, "b", 40, 26);
    Realize(shell);
    XtVaSetValues(bar, XmNseparatorWidth, 0, NULL);
    XowManagerLayout(bar);
    EXPECT_FALSE(sep->core.managed);
    EXPECT_FALSE(label->core.managed);
    EXPECT_EQ(2 + 2 + 41 + 41, XowMgr(bar).preferred_width);
}

TEST(ToolBar, MotifPushButtonCountsAsASeparator)
{
    Widget shell = NewShell();
    Widget bar = Bar(Board(shell, 500, 300));
    SizedButton(bar, "a", 40, 26);
    Widget motif = XtVaCreateManagedWidget("motif", xmPushButtonWidgetClass, bar, NULL);
    Realize(shell);
    EXPECT_EQ(4, motif->core.width);
    EXPECT_EQ(bar->core.height * 50 / 100, motif->core.height);
}

TEST(ToolBar, ChildSettingsArePushedDown)
{
    Widget shell = NewShell();
    Widget bar = Bar(Board(shell, 500, 300));
    Widget button = SizedButton(bar, "button", 40, 26);
    Widget label = XtVaCreateManagedWidget("label", xowLabelWidgetClass, bar, NULL);
    Boolean upw = True;
    XtVaGetValues(button, XmNusePreferredWidth, &upw, NULL);
    Realize(shell);
    EXPECT_FALSE(upw);   /* from "childUsePreferredWidth" at insertion */
    unsigned char shadow = 0;
    XtVaGetValues(label, XmNshadowType, &shadow, NULL);
    EXPECT_EQ(XmSHADOW_ETCHED_IN, shadow);

    XtVaSetValues(bar, XmNbuttonLayout, XowBUTTON_LABEL_ON_RIGHT, XmNchildUsePreferredWidth,
                  True, XmNseparatorType, XmSHADOW_ETCHED_OUT, NULL);
    unsigned char layout = 0;
    XtVaGetValues(button, XmNbuttonLayout, &layout, NULL);
    EXPECT_EQ(XowBUTTON_LABEL_ON_RIGHT, layout);
    Boolean buttonUpw = False, labelUpw = False;
    XtVaGetValues(button, XmNusePreferredWidth, &buttonUpw, NULL);
    XtVaGetValues(label, XmNusePreferredWidth, &labelUpw, NULL);
    EXPECT_TRUE(buttonUpw);
    EXPECT_TRUE(labelUpw);
    XtVaGetValues(label, XmNshadowType, &shadow, NULL);
    EXPECT_EQ(XmSHADOW_ETCHED_OUT, shadow);
}

TEST(ToolBar, LongerLabelGrowsTheBar)
{
    Widget shell = NewShell();
    Widget bar = Bar(Board(shell, 500, 300));
    XtVaSetValues(bar, XmNchildUsePreferredWidth, True, NULL);
    XmString shortText = XmStringCreateLocalized((String) "Day");
    Widget a = XtVaCreateManagedWidget("a", xowButtonWidgetClass, bar, XmNlabelString, shortText,
                                       XmNbuttonLayout, XowBUTTON_LABEL_ONLY, XmNbuttonType,
                                       XowBUTTON_RAISE, NULL);
    XmStringFree(shortText);
    SizedButton(bar, "b", 20, 20);
    Realize(shell);
    Dimension before = bar->core.width;
    XmString longText = XmStringCreateLocalized((String) "Day and night");
    XtVaSetValues(a, XmNlabelString, longText, NULL);
    XmStringFree(longText);
    Dimension wide = XowPrim(a).preferred_width;
    EXPECT_GT(bar->core.width, before);
    EXPECT_EQ(wide, XowMgr(bar).max_child_width);
    EXPECT_EQ(2 + 2 + 2 * (wide + 1), bar->core.width);
    EXPECT_EQ(wide, a->core.width);
}

TEST(ToolBar, Column)
{
    Widget shell = NewShell();
    Widget bar = Bar(Board(shell, 500, 300), XmVERTICAL);
    Widget a = SizedButton(bar, "a", 40, 20);
    Widget sep = XtVaCreateManagedWidget("sep", xmSeparatorWidgetClass, bar, NULL);
    Widget b = SizedButton(bar, "b", 30, 24);
    Realize(shell);
    EXPECT_EQ(2 + 2 + 40, bar->core.width);
    EXPECT_EQ(2 + 2 + (24 + 1) + (4 + 1) + (24 + 1), bar->core.height);
    EXPECT_EQ(2, a->core.y);
    EXPECT_EQ(24, a->core.height);
    EXPECT_EQ(40, b->core.width);
    EXPECT_EQ(2 + 25, sep->core.y);
    EXPECT_EQ(44 * 50 / 100, sep->core.width);
    EXPECT_EQ(2 + 25 + 5, b->core.y);
}

TEST(ToolBar, RaisedBorder)
{
    struct {
        int  thickness;
        bool shadow;   /* inner shadow of type out after a half-thickness frame */
    } cases[] = {{4, true}, {3, false}};
    for (auto &c : cases) {
        Widget shell = NewShell();
        Widget bar = XtVaCreateManagedWidget(
            "bar", xowToolBarWidgetClass, Board(shell, 500, 300), XmNraised, True, XmNraiseBorderThickness,
            c.thickness, XmNhighlightColor, 0xff00ff, XmNtopShadowColor, 0x00ffff,
            XmNshadowThickness, 0, NULL);
        SizedButton(bar, "a", 40, 20);
        Realize(shell);
        Window win = XtWindow(bar);
        int frame = c.shadow ? c.thickness / 2 : c.thickness;
        for (int i = 0; i < frame; i++)
            EXPECT_EQ(0xff00ffUL, PixelAt(win, i, i)) << c.thickness << " at " << i;
        if (c.shadow) {
            EXPECT_EQ(0x00ffffUL, PixelAt(win, frame, frame + 5)) << c.thickness;
        } else {
            EXPECT_NE(0xff00ffUL, PixelAt(win, frame, frame + 5)) << c.thickness;
        }
        EXPECT_EQ(2 + 2 + 2 * c.thickness + 41, bar->core.width) << c.thickness;
        DestroyShell(shell);
    }
}

}  // namespace

}  // namespace toolbar_tests
