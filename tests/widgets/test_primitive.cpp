/* The primitive base: abstract class, size model, read-only resources,
 * enter/leave handling and redrawing of a buffered background. */
#include <gtest/gtest.h>

#include "LabelP.h"
#include "xt_env.h"

namespace primitive_tests {

using namespace xtest;

namespace {

std::vector<int> reasons;
void RecordReason(Widget, XtPointer, XtPointer call)
{
    reasons.push_back(((XmAnyCallbackStruct *)call)->reason);
}

TEST(Primitive, AbstractClassIsNotRealized)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget prim = XtCreateWidget("abstract", xowPrimitiveWidgetClass, board, NULL, 0);
    Warnings::Clear();
    Realize(shell);
    EXPECT_EQ(None, XtWindow(prim));
    ASSERT_EQ(1u, Warnings::Count());
    EXPECT_EQ(1u, Warnings::Containing(
                      "\n  XowPrimitive is an abstract class and cannot be instanciated."));
    // Xt files the refused widget under the window None and never takes it
    // out: its shell lives on, so no later look-up meets freed memory.
    KeepShell(shell);
    EXPECT_EQ(1u, Warnings::Containing("Widget Name:   abstract\n"));
    EXPECT_EQ(1u, Warnings::Containing("\n  Filename:      Primitive.cpp\n  Line Number:   "));
}

TEST(Primitive, ZeroPreferredSizeBecomesTwo)
{
    Widget shell = NewShell();
    Widget prim = XtVaCreateWidget("p", xowPrimitiveWidgetClass, shell, XmNmarginLeft, 0,
                                   XmNmarginRight, 0, XmNmarginTop, 0, XmNmarginBottom, 0,
                                   XmNshadowThickness, 0, XmNhighlightThickness, 0, NULL);
    Dimension pw = 0, ph = 0;
    XtVaGetValues(prim, XmNpreferredWidth, &pw, XmNpreferredHeight, &ph, NULL);
    EXPECT_EQ(2, pw);
    EXPECT_EQ(2, ph);
    EXPECT_EQ(2, prim->core.width);
    EXPECT_EQ(2, prim->core.height);
}

TEST(Primitive, PreferredSizeCountsFrameAndMargins)
{
    Widget shell = NewShell();
    Widget prim = XtVaCreateWidget("p", xowPrimitiveWidgetClass, shell, XmNmarginLeft, 3,
                                   XmNmarginRight, 4, XmNmarginTop, 5, XmNmarginBottom, 6,
                                   XmNshadowThickness, 2, XmNhighlightThickness, 1, NULL);
    EXPECT_EQ(3 + 4 + 2 * 3, XowPrim(prim).preferred_width);
    EXPECT_EQ(5 + 6 + 2 * 3, XowPrim(prim).preferred_height);
    XRectangle r = XowPrim(prim).rect;
    EXPECT_EQ(3 + 3, r.x);
    EXPECT_EQ(3 + 5, r.y);
    EXPECT_EQ(0, r.width);
    EXPECT_EQ(0, r.height);
}

struct ResizeCase {
    const char *name;
    Boolean     usePreferred;
    bool        keepsParentsWidth;
};

class PrimitiveResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(PrimitiveResize, ParentResize)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget label = XtVaCreateManagedWidget("label", xowLabelWidgetClass, board,
                                           XmNusePreferredWidth, GetParam().usePreferred, NULL);
    XtAddCallback(label, XmNresizeCallback, RecordReason, NULL);
    reasons.clear();
    Dimension preferred = XowPrim(label).preferred_width;
    XtResizeWidget(label, preferred + 50, label->core.height, 0);
    EXPECT_EQ(GetParam().keepsParentsWidth ? preferred + 50 : preferred, label->core.width);
    EXPECT_EQ(std::vector<int>{XmCR_RESIZE}, reasons);
}

INSTANTIATE_TEST_SUITE_P(UsePreferredWidth, PrimitiveResize,
                         ::testing::Values(ResizeCase{"On", True, false},
                                           ResizeCase{"Off", False, true}),
                         [](const ::testing::TestParamInfo<ResizeCase> &i) {
                             return std::string(i.param.name);
                         });

TEST(Primitive, SettingWidthFollowsUsePreferredWidth)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget fixed = XtVaCreateManagedWidget("fixed", xowLabelWidgetClass, board, NULL);
    Dimension before = fixed->core.width;
    XtVaSetValues(fixed, XmNwidth, before + 40, NULL);
    EXPECT_EQ(before, fixed->core.width);

    Widget free = XtVaCreateManagedWidget("free", xowLabelWidgetClass, board,
                                          XmNusePreferredWidth, False, NULL);
    XtVaSetValues(free, XmNwidth, 150, NULL);
    EXPECT_EQ(150, free->core.width);
    XowPrimitivePart *p = &XowPrim(free);
    int frame = XowPrimH(free) + XowPrimS(free);
    EXPECT_EQ(150 - 2 * frame - p->margin_left - p->margin_right, p->rect.width);

    /* turning the flag back on returns to the preferred width */
    XtVaSetValues(free, XmNusePreferredWidth, True, NULL);
    EXPECT_EQ(p->preferred_width, free->core.width);
}

struct ReadOnlyCase {
    const char *name;
    const char *resource;
    const char *warning;
};

class PrimitiveReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(PrimitiveReadOnly, PutBackWithWarning)
{
    const ReadOnlyCase &c = GetParam();
    Widget shell = NewShell();
    Widget label = XtVaCreateWidget("label", xowLabelWidgetClass, shell, NULL);
    XowPrimitivePart before = XowPrim(label);
    Warnings::Clear();
    XtVaSetValues(label, c.resource, 1, NULL);
    ASSERT_EQ(1u, Warnings::Count());
    EXPECT_EQ(1u, Warnings::Containing(std::string("\n  ") + c.warning));
    XowPrimitivePart after = XowPrim(label);
    EXPECT_EQ(before.buffer_type, after.buffer_type);
    EXPECT_EQ(before.pointer_inside, after.pointer_inside);
    EXPECT_EQ(before.preferred_width, after.preferred_width);
    EXPECT_EQ(before.preferred_height, after.preferred_height);
    EXPECT_EQ(0u, label->core.num_popups);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, PrimitiveReadOnly,
    ::testing::Values(
        ReadOnlyCase{"BufferType", XmNbufferType, "Cannot change XmNbufferType after initialization."},
        ReadOnlyCase{"PointerInside", XmNpointerInside, "XmNpointerInside is a read-only resource."},
        ReadOnlyCase{"PreferredWidth", XmNpreferredWidth, "XmNpreferredWidth is a read-only resource."},
        ReadOnlyCase{"PreferredHeight", XmNpreferredHeight,
                     "XmNpreferredHeight is a read-only resource."},
        ReadOnlyCase{"NumPopupChildren", XmNnumPopupChildren,
                     "XmNnumPopupChildren is a read-only resource."}),
    [](const ::testing::TestParamInfo<ReadOnlyCase> &i) { return std::string(i.param.name); });

struct Realized {
    Widget shell, board, label;
    explicit Realized(Boolean pretend = True)
    {
        shell = NewShell();
        board = Board(shell);
        label = XtVaCreateManagedWidget("label", xowLabelWidgetClass, board,
                                        XmNpretendSensitive, pretend, NULL);
        XtAddCallback(label, XmNenterCallback, RecordReason, NULL);
        XtAddCallback(label, XmNleaveCallback, RecordReason, NULL);
        Realize(shell);
        Flush();
        reasons.clear();
    }
};

TEST(PrimitiveActions, EnterAndLeaveCallReasons)
{
    Realized r;
    Enter(r.label);
    EXPECT_TRUE(XowPrim(r.label).pointer_inside);
    Leave(r.label);
    EXPECT_FALSE(XowPrim(r.label).pointer_inside);
    EXPECT_EQ((std::vector<int>{XowCR_ENTER, XowCR_LEAVE}), reasons);
}

TEST(PrimitiveActions, LeaveWithoutEnterDoesNothing)
{
    Realized r;
    Leave(r.label);
    EXPECT_TRUE(reasons.empty());
}

TEST(PrimitiveActions, PretendInsensitiveTracksPointerOnly)
{
    Realized r(False);
    Enter(r.label);
    EXPECT_TRUE(XowPrim(r.label).pointer_inside);
    Leave(r.label);
    EXPECT_FALSE(XowPrim(r.label).pointer_inside);
    EXPECT_TRUE(reasons.empty());
}

TEST(PrimitiveDrawing, NewBackgroundOfABufferedWidgetIsDrawn)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    XmString blank = XmStringCreateLocalized((String) " ");
    Widget label = XtVaCreateManagedWidget(
        "label", xowLabelWidgetClass, board, XmNlabelString, blank, XmNusePreferredWidth, False,
        XmNusePreferredHeight, False, XmNwidth, 60, XmNheight, 30, XmNshadowThickness, 0, NULL);
    XmStringFree(blank);
    Realize(shell);
    Flush();
    XtVaSetValues(label, XmNbackground, 0xff0000, NULL);
    Flush();
    EXPECT_EQ(0xff0000UL, PixelAt(XtWindow(label), 5, 5));
    EXPECT_EQ(0xff0000UL, PixelAt(XtWindow(label), 55, 25));
}

}  // namespace

}  // namespace primitive_tests
