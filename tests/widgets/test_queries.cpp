/* Widget queries: closest ancestors, children by class, gadgets' windows,
 * colours and compound-string copies. */
#include <gtest/gtest.h>

#include <Xm/PushBG.h>
#include <Xm/RowColumn.h>

#include "ButtonP.h"
#include "xt_env.h"

namespace queries_tests {

using namespace xtest;

namespace {

TEST(Queries, ClosestWidgetWalksUp)
{
    Widget shell = NewShell();
    Widget rc = XtVaCreateManagedWidget("rc", xmRowColumnWidgetClass, shell, NULL);
    Widget button = XowCreateButton(rc, (String) "b", NULL, 0);
    EXPECT_EQ(button, XowClosestWidget(button, xowButtonWidgetClass));
    EXPECT_EQ(button, XowClosestWidget(button, xowLabelWidgetClass));
    EXPECT_EQ(rc, XowClosestWidget(button, xmRowColumnWidgetClass));
    EXPECT_EQ(shell, XowClosestWidget(button, shellWidgetClass));
    EXPECT_EQ(nullptr, XowClosestWidget(button, xowTabWidgetClass));
    EXPECT_EQ(nullptr, XowClosestWidget(NULL, xowTabWidgetClass));
}

TEST(Queries, ChildFindByClassIgnoresSubclasses)
{
    Widget shell = NewShell();
    Widget rc = XtVaCreateManagedWidget("rc", xmRowColumnWidgetClass, shell, NULL);
    XowCreateButton(rc, (String) "b", NULL, 0);
    EXPECT_EQ(nullptr, XowChildFindByClass(rc, xowLabelWidgetClass));
    Widget label = XowCreateLabel(rc, (String) "l", NULL, 0);
    EXPECT_EQ(label, XowChildFindByClass(rc, xowLabelWidgetClass));
}

TEST(Queries, GadgetsAnswerForTheirParentsWindow)
{
    Widget shell = NewShell();
    Widget rc = XtVaCreateManagedWidget("rc", xmRowColumnWidgetClass, shell, NULL);
    Widget gadget = XtVaCreateManagedWidget("g", xmPushButtonGadgetClass, rc, NULL);
    EXPECT_EQ(rc, XowWindowedWidget(gadget));
    EXPECT_FALSE(XowIsRealized(gadget));
    Realize(shell);
    EXPECT_TRUE(XowIsRealized(gadget));
    EXPECT_EQ(rc, XowWindowedWidget(gadget));
    EXPECT_EQ(rc, XowWindowedWidget(rc));
}

TEST(Queries, ColoursSizesAndUserData)
{
    Widget shell = NewShell();
    Widget rc = XtVaCreateManagedWidget("rc", xmRowColumnWidgetClass, shell, XmNforeground,
                                        (Pixel)0x010203, XmNbackground, (Pixel)0x405060, NULL);
    int anchor;
    Widget label = XtVaCreateWidget("l", xowLabelWidgetClass, rc, XmNforeground, (Pixel)0x0a0b0c,
                                    XmNuserData, &anchor, NULL);
    Widget gadget = XtVaCreateManagedWidget("g", xmPushButtonGadgetClass, rc, XmNuserData,
                                            &anchor, NULL);
    EXPECT_EQ(0x010203UL, XowForeground(rc));
    EXPECT_EQ(0x405060UL, XowBackground(rc));
    EXPECT_EQ(0x0a0b0cUL, XowForeground(label));
    EXPECT_EQ((XtPointer)&anchor, XowUserData(label));
    EXPECT_EQ((XtPointer)&anchor, XowUserData(gadget));
    EXPECT_EQ(label->core.width, XowWidth(label));
    EXPECT_EQ(label->core.depth, XowDepth(label));
    EXPECT_EQ(label->core.colormap, XowColormap(label));
    EXPECT_NE(nullptr, XowVisual(label));
}

TEST(Queries, StringCopiesAreNewAndEqual)
{
    Widget shell = NewShell();
    XmString fallback = XowXmStringCopy(shell, NULL, "Default text");
    XmString expected = XmStringCreateLocalized((String) "Default text");
    EXPECT_TRUE(XmStringCompare(expected, fallback));
    XmString copy = XowXmStringCopy(shell, expected, "ignored");
    EXPECT_NE(expected, copy);
    EXPECT_TRUE(XmStringCompare(expected, copy));
    XmStringFree(fallback);
    XmStringFree(expected);
    XmStringFree(copy);
}

TEST(Queries, RootCoordinatesAndRectangles)
{
    Widget shell = NewShell();
    XtVaSetValues(shell, XmNx, 0, XmNy, 0, NULL);
    Widget rc = XtVaCreateManagedWidget("rc", xmRowColumnWidgetClass, shell, NULL);
    Realize(shell);
    Flush();
    Position sx = 0, sy = 0;
    XtTranslateCoords(rc, 0, 0, &sx, &sy);
    EXPECT_EQ(sx, XowRootX(rc));
    EXPECT_EQ(sy, XowRootY(rc));
    XRectangle r;
    XowRectSet(&r, -3, 4, 50, 60);
    EXPECT_EQ(-3, r.x);
    EXPECT_EQ(60, r.height);
    XPoint p;
    XowPointSet(&p, 7, -8);
    EXPECT_EQ(-8, p.y);
}

}  // namespace

}  // namespace queries_tests
