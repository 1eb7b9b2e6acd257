/* The manager base, seen through the tool bar: preferred size and its
 * floor, geometry requests of children, components, refusals, read-only
 * resources and the apply helper. */
#include <gtest/gtest.h>

#include <Xm/PushB.h>
#include <Xm/TextF.h>

#include "ToolBarP.h"
#include "ToolBoxP.h"
#include "xt_env.h"

namespace manager_tests {

using namespace xtest;

namespace {

TEST(Manager, AbstractClassIsNotRealized)
{
    Widget shell = NewShell();
    Widget board = Board(shell, 400, 200);
    Widget m = XtCreateWidget("abstract", xowManagerWidgetClass, board, NULL, 0);
    Warnings::Clear();
    Realize(shell);
    EXPECT_EQ(None, XtWindow(m));
    EXPECT_EQ(1u, Warnings::Count());
    EXPECT_EQ(1u, Warnings::Containing(
                      "\n  XowManager is an abstract class and cannot be instanciated."));
    // Xt files the refused widget under the window None and never takes it
    // out: its shell lives on, so no later look-up meets freed memory.
    KeepShell(shell);
}

TEST(Manager, KeepsItsPreferredSize)
{
    Widget shell = NewShell();
    Widget board = Board(shell, 400, 200);
    Widget bar = XtVaCreateManagedWidget("bar", xowToolBarWidgetClass, board, NULL);
    SizedButton(bar, "a", 40, 20);
    Realize(shell);
    EXPECT_EQ(XowMgr(bar).preferred_width, bar->core.width);
    EXPECT_EQ(XowMgr(bar).preferred_height, bar->core.height);
    Dimension before = bar->core.width;
    XtVaSetValues(bar, XmNwidth, before + 77, NULL);
    EXPECT_EQ(before, bar->core.width);

    XtVaSetValues(bar, XmNusePreferredWidth, False, NULL);
    XtVaSetValues(bar, XmNwidth, 250, NULL);
    EXPECT_EQ(250, bar->core.width);
}

TEST(Manager, MinimumSizeIsAFloor)
{
    struct {
        int minimum;
        int expected;
    } cases[] = {{0, 2}, {1, 2}, {2, 2}, {10, 10}};
    for (auto &c : cases) {
        Widget shell = NewShell();
        Widget bar = XtVaCreateWidget("bar", xowToolBarWidgetClass, shell, XmNmarginLeft, 0,
                                      XmNmarginRight, 0, XmNmarginTop, 0, XmNmarginBottom, 0,
                                      XtNminWidth, c.minimum, XtNminHeight, c.minimum, NULL);
        EXPECT_EQ(c.expected, XowMgr(bar).preferred_width) << c.minimum;
        EXPECT_EQ(c.expected, XowMgr(bar).preferred_height) << c.minimum;
        DestroyShell(shell);
    }
}

TEST(ManagerGeometry, ChildRequests)
{
    Widget shell = NewShell();
    Widget board = Board(shell, 400, 200);
    Widget bar = XtVaCreateManagedWidget("bar", xowToolBarWidgetClass, board, NULL);
    Widget small = SizedButton(bar, "small", 40, 20);
    SizedButton(bar, "big", 60, 20);
    Realize(shell);
    Position x0 = small->core.x;
    Dimension barWidth = bar->core.width;

    struct {
        const char      *name;
        XtGeometryMask   mode;
        int              x, width;
        XtGeometryResult answer;
    } cases[] = {
        {"moveOnly", CWX | CWY, 99, 0, XtGeometryNo},
        {"narrowerThanTheWidest", CWWidth, 0, 50, XtGeometryNo},
        {"widerThanTheWidest", CWWidth, 0, 80, XtGeometryYes},
    };
    for (auto &c : cases) {
        XtWidgetGeometry request, reply;
        request.request_mode = c.mode;
        request.x = (Position)c.x;
        request.y = 0;
        request.width = (Dimension)c.width;
        EXPECT_EQ(c.answer, XtMakeGeometryRequest(small, &request, &reply)) << c.name;
        if (c.answer == XtGeometryNo) {
            EXPECT_EQ(x0, small->core.x) << c.name;
            EXPECT_EQ(barWidth, bar->core.width) << c.name;
        }
    }
    /* granted: both buttons forced to the new widest width */
    EXPECT_EQ(80, XowMgr(bar).max_child_width);
    EXPECT_EQ(2 + 2 + 2 * (80 + 1), bar->core.width);
}

TEST(Manager, RefusedChildStaysOut)
{
    Widget shell = NewShell();
    Widget bar = XtVaCreateWidget("bar", xowToolBarWidgetClass, shell, NULL);
    Warnings::Clear();
    XtVaCreateWidget("entry", xmTextFieldWidgetClass, bar, NULL);
    EXPECT_EQ(1u, Warnings::Containing("\n  Cannot accept new child 'entry'."));
    EXPECT_EQ(0u, ((CompositeWidget)bar)->composite.num_children);
}

TEST(Manager, ReadOnlyResourcesArePutBack)
{
    struct {
        const char *resource;
        const char *warning;
    } cases[] = {{XmNpreferredHeight, "XmNpreferredHeight is a read-only resource."},
                 {XmNpreferredWidth, "XmNpreferredWidth is a read-only resource."},
                 {XmNmaxChildWidth, "XmNmaxChildWidth is a read-only resource."},
                 {XmNmaxChildHeight, "XmNmaxChildHeight is a read-only resource."},
                 {XmNnumPopupChildren, "XmNnumPopupChildren is a read-only resource."}};
    for (auto &c : cases) {
        Widget shell = NewShell();
        Widget bar = XtVaCreateWidget("bar", xowToolBarWidgetClass, shell, NULL);
        XowManagerPart before = XowMgr(bar);
        Warnings::Clear();
        XtVaSetValues(bar, c.resource, 33, NULL);
        EXPECT_EQ(1u, Warnings::Containing(std::string("\n  ") + c.warning)) << c.resource;
        EXPECT_EQ(before.preferred_width, XowMgr(bar).preferred_width);
        EXPECT_EQ(before.preferred_height, XowMgr(bar).preferred_height);
        EXPECT_EQ(before.max_child_width, XowMgr(bar).max_child_width);
        EXPECT_EQ(before.max_child_height, XowMgr(bar).max_child_height);
        EXPECT_EQ(0u, bar->core.num_popups);
        DestroyShell(shell);
    }
}

TEST(Manager, NotAManagerWarns)
{
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "plain", NULL, 0);
    Warnings::Clear();
    XowManagerApply(label, [](Widget, Widget, XtPointer) { FAIL(); }, NULL, False);
    Dimension maxW = 99;
    _XowManagerChildrenInfo(label, &maxW, NULL, NULL, NULL, NULL, NULL);
    EXPECT_EQ(99, maxW);
    EXPECT_EQ(2u, Warnings::Containing("\n  Widget is not an XowManager"));
}

std::vector<int> reasons;
void Reason(Widget, XtPointer, XtPointer call)
{
    reasons.push_back(((XmAnyCallbackStruct *)call)->reason);
}

TEST(Manager, ChildrenInfoAndCallbacks)
{
    Widget shell = NewShell();
    Widget board = Board(shell, 400, 200);
    Widget bar = XtVaCreateManagedWidget("bar", xowToolBarWidgetClass, board, NULL);
    XtAddCallback(bar, XmNchangeManagedCallback, Reason, NULL);
    XtAddCallback(bar, XmNresizeCallback, Reason, NULL);
    reasons.clear();
    SizedButton(bar, "a", 40, 20);
    Widget b = SizedButton(bar, "b", 30, 26);
    Widget hidden = XtVaCreateWidget("hidden", xowButtonWidgetClass, bar, NULL);
    (void)hidden;
    Realize(shell);   /* Xt reports the managed set once the manager is realized */
    Dimension maxW, maxH, totalW, totalH;
    Cardinal managed, components;
    _XowManagerChildrenInfo(bar, &maxW, &maxH, &totalW, &totalH, &managed, &components);
    EXPECT_EQ(40, maxW);
    EXPECT_EQ(26, maxH);
    EXPECT_EQ(70, totalW);
    EXPECT_EQ(46, totalH);
    EXPECT_EQ(2u, managed);
    EXPECT_EQ(0u, components);
    EXPECT_GE(std::count(reasons.begin(), reasons.end(), (int)XowCR_CHANGE_MANAGED), 1);
    EXPECT_GE(std::count(reasons.begin(), reasons.end(), (int)XmCR_RESIZE), 1);
    reasons.clear();
    XtUnmanageChild(b);
    EXPECT_EQ(1, std::count(reasons.begin(), reasons.end(), (int)XowCR_CHANGE_MANAGED));
    XtManageChild(b);

    /* sensitivity reaches the children */
    XtSetSensitive(bar, False);
    EXPECT_FALSE(XtIsSensitive(b));
    XtSetSensitive(bar, True);
    EXPECT_TRUE(XtIsSensitive(b));
}

TEST(Manager, ComponentsOfTheToolBox)
{
    Widget shell = NewShell();
    Widget board = Board(shell, 400, 200);
    Widget box = XtVaCreateManagedWidget("box", xowToolBoxWidgetClass, board, NULL);
    for (const char *name : {"one", "two"})
        XtVaCreateManagedWidget(name, xowToolBarWidgetClass, box, NULL);
    Cardinal managed = 0, components = 0;
    _XowManagerChildrenInfo(box, NULL, NULL, NULL, NULL, &managed, &components);
    EXPECT_EQ(2u, managed);
    EXPECT_EQ(2u, components);
    EXPECT_TRUE(_XowIsComponent(XowBox(box).tabs[0]));
    EXPECT_FALSE(_XowIsComponent(XowBox(box).items[0]));
    XtVaSetValues(box, XmNforeground, 0x123456, NULL);
    EXPECT_EQ(0x123456UL, XowForeground(box));
}

TEST(Manager, ApplySkipsComponentsAndLaysOutOnce)
{
    Widget shell = NewShell();
    Widget board = Board(shell, 400, 200);
    Widget box = XtVaCreateManagedWidget("box", xowToolBoxWidgetClass, board, NULL);
    XtVaCreateManagedWidget("one", xowToolBarWidgetClass, box, NULL);
    XtVaCreateWidget("two", xowToolBarWidgetClass, box, NULL);
    XtAddCallback(box, XmNresizeCallback, Reason, NULL);
    static std::vector<std::string> visited;
    visited.clear();
    reasons.clear();
    XowManagerApply(box, [](Widget, Widget c, XtPointer) { visited.push_back(XtName(c)); }, NULL,
                    False);
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), visited);
    EXPECT_EQ(std::vector<int>{XmCR_RESIZE}, reasons);
    visited.clear();
    XowManagerApply(box, [](Widget, Widget c, XtPointer) { visited.push_back(XtName(c)); }, NULL,
                    True);
    EXPECT_EQ(std::vector<std::string>{"one"}, visited);
    EXPECT_FALSE(XowMgr(box).ignore_configure);
}

}  // namespace

}  // namespace manager_tests
