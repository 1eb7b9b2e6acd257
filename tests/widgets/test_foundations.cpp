/* Representation types, warning texts, callback invocation, child geometry
 * and the sizes of pointer and pixel resources. */
#include <gtest/gtest.h>

#include <Xm/BulletinB.h>
#include <Xm/PushBG.h>
#include <Xm/RowColumn.h>

#include "ButtonP.h"
#include "xt_env.h"

namespace foundations_tests {

using namespace xtest;

namespace {

Widget Board(Widget shell)
{
    Widget board = XtVaCreateManagedWidget("board", xmBulletinBoardWidgetClass, shell,
                                           XmNwidth, 300, XmNheight, 150, NULL);
    return board;
}

struct RepCase {
    const char   *name;
    const char   *type;
    unsigned char value;
    unsigned char def;
    bool          valid;
};

void PrintTo(const RepCase &c, std::ostream *os)
{
    *os << c.name;
}

class RepTypeCheck : public ::testing::TestWithParam<RepCase> {};

TEST_P(RepTypeCheck, ValidatesAndReplaces)
{
    const RepCase &c = GetParam();
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "l", NULL, 0);
    Warnings::Clear();
    unsigned char value = c.value;
    EXPECT_EQ(c.valid, (bool)XowRepTypeCheck(label, (String)c.type, &value, c.def));
    EXPECT_EQ(c.valid ? c.value : c.def, value);
    char text[96];
    snprintf(text, sizeof text, "Illegal value (%d) for rep type XmR%s", c.value, c.type);
    EXPECT_EQ(c.valid ? 0u : 1u, Warnings::Count());
    EXPECT_EQ(c.valid ? 0u : 1u, Warnings::Containing(text));
}

INSTANTIATE_TEST_SUITE_P(
    Types, RepTypeCheck,
    ::testing::Values(RepCase{"ButtonTypeToggle", XowRButtonType, 3, 1, true},
                      RepCase{"ButtonTypeNine", XowRButtonType, 9, 1, false},
                      RepCase{"ButtonTypeFour", XowRButtonType, 4, 1, false},
                      RepCase{"BufferPrivate", XowRBufferType, 2, 1, true},
                      RepCase{"BufferFive", XowRBufferType, 5, 1, false},
                      RepCase{"LayoutPixmapOnly", XowRButtonLayout, 5, 1, true},
                      RepCase{"LayoutSix", XowRButtonLayout, 6, 1, false},
                      RepCase{"LocationWest", XowRLocationType, 7, 6, true},
                      RepCase{"LocationEight", XowRLocationType, 8, 6, false},
                      RepCase{"BoxShadow", XowRBoxType, 2, 0, true},
                      RepCase{"AccentThree", XowRAccentType, 3, 1, false},
                      RepCase{"RulesText", XowRRulesType, 2, 0, true},
                      RepCase{"ShadowEtchedOut", XmRShadowType, XmSHADOW_ETCHED_OUT, 8, true},
                      RepCase{"ShadowNine", XmRShadowType, 99, 8, false}),
    [](const ::testing::TestParamInfo<RepCase> &info) { return std::string(info.param.name); });

TEST(RepTypes, SecondRegistrationIsHarmless)
{
    App();
    XtInitializeWidgetClass(xowPrimitiveWidgetClass);
    XtInitializeWidgetClass(xowLabelWidgetClass);
    XowRegisterRepresentationTypes();
    XowRegisterRepresentationTypes();
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "l", NULL, 0);
    unsigned char value = 2;
    EXPECT_TRUE(XowRepTypeCheck(label, (String)XowRBufferType, &value, 1));
}

TEST(RepTypes, ButtonTypeFromResourceText)
{
    struct Case {
        const char   *text;
        unsigned char expected;
    } cases[] = {{"button_raise", XowBUTTON_RAISE},
                 {"BUTTON_TOGGLE", XowBUTTON_TOGGLE},
                 {"XmBUTTON_NONE", XowBUTTON_NONE}};
    App();
    XtInitializeWidgetClass(xowButtonWidgetClass);
    Widget shell = NewShell();
    Widget board = Board(shell);
    for (const Case &c : cases) {
        Widget b = XtVaCreateWidget("b", xowButtonWidgetClass, board, XtVaTypedArg,
                                    XmNbuttonType, XmRString, c.text, strlen(c.text) + 1, NULL);
        unsigned char type = 99;
        XtVaGetValues(b, XmNbuttonType, &type, NULL);
        EXPECT_EQ(c.expected, type) << c.text;
        XtDestroyWidget(b);
    }
}

TEST(RepTypes, ButtonTypeConverterStoresOneByte)
{
    Widget shell = NewShell();
    Widget b = XowCreateButton(shell, (String) "b", NULL, 0);
    unsigned char cells[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    XrmValue from, to;
    from.addr = (XPointer) "button_toggle";
    from.size = sizeof("button_toggle");
    to.addr = (XPointer)&cells[1];
    to.size = 1;
    ASSERT_TRUE(XtConvertAndStore(b, XmRString, &from, XowRButtonTypeResource, &to));
    EXPECT_EQ(1u, to.size);
    EXPECT_EQ(0xAA, cells[0]);
    EXPECT_EQ(XowBUTTON_TOGGLE, cells[1]);
    EXPECT_EQ(0xAA, cells[2]);
}

/* Pointer, pixel and cursor resources keep all their bytes on a 64-bit build. */
TEST(ResourceSizes, WideValuesSurviveSetAndGet)
{
    Widget shell = NewShell();
    Widget b = XowCreateButton(shell, (String) "b", NULL, 0);
    const Pixel wide = (Pixel)0x100000005UL;
    int anchor = 0;
    XtPointer pointer = (XtPointer)&anchor;
    XtVaSetValues(b, XmNraiseBackground, wide, XmNarmBackground, wide + 1,
                  XmNraiseForeground, wide + 2, XmNinstancePointer, pointer, XmNcursor,
                  (Cursor)0x100000007UL, NULL);
    Pixel rb = 0, ab = 0, rf = 0;
    XtPointer ip = NULL;
    Cursor cursor = 0;
    XtVaGetValues(b, XmNraiseBackground, &rb, XmNarmBackground, &ab, XmNraiseForeground, &rf,
                  XmNinstancePointer, &ip, XmNcursor, &cursor, NULL);
    EXPECT_EQ(wide, rb);
    EXPECT_EQ(wide + 1, ab);
    EXPECT_EQ(wide + 2, rf);
    EXPECT_EQ(pointer, ip);
    EXPECT_EQ((Cursor)0x100000007UL, cursor);
}

TEST(ResourceDefaults, RaiseForegroundCopiesForeground)
{
    Widget shell = NewShell();
    Widget b = XtVaCreateWidget("b", xowButtonWidgetClass, shell, XmNforeground, 0x123456, NULL);
    Pixel rf = 0;
    XtVaGetValues(b, XmNraiseForeground, &rf, NULL);
    EXPECT_EQ(0x123456UL, rf);
}

/* ---- Warning text ---- */

std::string Expected(const char *file, const char *line, const char *name, const char *cls,
                     const std::string &window, const char *message)
{
    char buf[1024];
    snprintf(buf, sizeof buf,
             "\n  Filename:      %s\n  Line Number:   %s\n  Widget Name:   %s"
             "\n  Widget Class:  %s\n  Widget Window: %s\n  %s",
             file, line, name, cls, window.c_str(), message);
    return buf;
}

TEST(WarningText, UnrealizedWidget)
{
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "lbl", NULL, 0);
    Warnings::Clear();
    _XowExtraWarning(label, "Something is wrong.", "Label.c", 412);
    ASSERT_EQ(1u, Warnings::Count());
    EXPECT_EQ("\n  Filename:      Label.c\n  Line Number:   412\n  Widget Name:   lbl\n"
              "  Widget Class:  XowLabel\n  Widget Window: unrealized\n  Something is wrong.",
              Warnings::All()[0]);
}

TEST(WarningText, UnknownFileAndLine)
{
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "lbl", NULL, 0);
    Warnings::Clear();
    _XowExtraWarning(label, "m", NULL, 0);
    ASSERT_EQ(1u, Warnings::Count());
    EXPECT_EQ(Expected("unknown", "unknown", "lbl", "XowLabel", "unrealized", "m"),
              Warnings::All()[0]);
}

TEST(WarningText, RealizedWidgetAndGadget)
{
    Widget shell = NewShell();
    Widget rc = XtVaCreateManagedWidget("rc", xmRowColumnWidgetClass, shell, NULL);
    Widget label = XowCreateLabel(rc, (String) "lbl", NULL, 0);
    Widget gadget = XtVaCreateManagedWidget("gad", xmPushButtonGadgetClass, rc, NULL);
    XtManageChild(label);
    Realize(shell);
    Warnings::Clear();

    _XowExtraWarning(label, "own", "f", 1);
    _XowExtraWarning(gadget, "gadget", "g", 2);
    ASSERT_EQ(2u, Warnings::Count());
    char own[32], parents[48];
    snprintf(own, sizeof own, "0x%x", (unsigned)XtWindow(label));
    snprintf(parents, sizeof parents, "0x%x (parent's)", (unsigned)XtWindow(rc));
    EXPECT_EQ(Expected("f", "1", "lbl", "XowLabel", own, "own"), Warnings::All()[0]);
    EXPECT_EQ(Expected("g", "2", "gad", "XmPushButtonGadget", parents, "gadget"),
              Warnings::All()[1]);
}

TEST(WarningText, ArgumentIsFormattedIn)
{
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "lbl", NULL, 0);
    Warnings::Clear();
    _XowArgumentWarning(label, "Cannot accept new child '%s'.", "text", "m.c", 7);
    ASSERT_EQ(1u, Warnings::Count());
    EXPECT_EQ(Expected("m.c", "7", "lbl", "XowLabel", "unrealized",
                       "Cannot accept new child 'text'."),
              Warnings::All()[0]);
}

/* ---- Callback invocation ---- */

int calls = 0;
int lastReason = 0;
void Record(Widget, XtPointer, XtPointer call)
{
    calls++;
    lastReason = ((XmAnyCallbackStruct *)call)->reason;
}

void InvokeWhileDying(Widget w, XtPointer, XtPointer)
{
    _XowInvokeCallbacks(w, XowPrim(w).enter_callback, 77, NULL, True);
}

TEST(InvokeCallbacks, CallsWithReasonAndSkipsDyingOrNull)
{
    Widget shell = NewShell();
    Widget label = XowCreateLabel(shell, (String) "lbl", NULL, 0);
    XtAddCallback(label, XmNenterCallback, Record, NULL);
    XtCallbackList list = XowPrim(label).enter_callback;
    calls = 0;
    _XowInvokeCallbacks(label, list, 1052, NULL, False);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(1052, lastReason);
    _XowInvokeCallbacks(NULL, list, 1, NULL, False);
    _XowInvokeCallbacks(label, NULL, 1, NULL, False);
    EXPECT_EQ(1, calls);

    XtAddCallback(label, XmNdestroyCallback, InvokeWhileDying, NULL);
    XtDestroyWidget(label);
    EXPECT_EQ(1, calls);
}

/* ---- Child geometry ---- */

TEST(ChildGeometry, ZeroSizeLeavesWidgetAlone)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget label = XtVaCreateManagedWidget("lbl", xowLabelWidgetClass, board, NULL);
    Position x0 = label->core.x, y0 = label->core.y;
    Dimension w0 = label->core.width, h0 = label->core.height;
    _XowConfigureWidget(label, 50, 60, 0, 20);
    _XowConfigureWidget(label, 50, 60, 20, 0);
    _XowResizeWidget(label, 0, 9);
    EXPECT_EQ(x0, label->core.x);
    EXPECT_EQ(y0, label->core.y);
    EXPECT_EQ(w0, label->core.width);
    EXPECT_EQ(h0, label->core.height);
}

int resizes = 0;
void CountResize(Widget, XtPointer, XtPointer) { resizes++; }

TEST(ChildGeometry, PreferredSizeFlagsDoNotOverrideTheManager)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget label = XtVaCreateManagedWidget("lbl", xowLabelWidgetClass, board, NULL);
    XtAddCallback(label, XmNresizeCallback, CountResize, NULL);
    resizes = 0;
    _XowConfigureWidget(label, 5, 6, 123, 45);
    EXPECT_EQ(5, label->core.x);
    EXPECT_EQ(6, label->core.y);
    EXPECT_EQ(123, label->core.width);
    EXPECT_EQ(45, label->core.height);
    EXPECT_EQ(1, resizes);
    Boolean upw = False, uph = False;
    XtVaGetValues(label, XmNusePreferredWidth, &upw, XmNusePreferredHeight, &uph, NULL);
    EXPECT_TRUE(upw);
    EXPECT_TRUE(uph);

    _XowConfigureWidget(label, 5, 6, 123, 45);   /* unchanged geometry: no new resize */
    EXPECT_EQ(1, resizes);
    _XowResizeWidget(label, 80, 45);
    EXPECT_EQ(80, label->core.width);
    EXPECT_EQ(5, label->core.x);
    _XowMoveWidget(label, 30, 40);
    EXPECT_EQ(30, label->core.x);
    EXPECT_EQ(40, label->core.y);
    EXPECT_EQ(80, label->core.width);
}

TEST(ChildGeometry, MotifChildrenAndGadgets)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget gadget = XtVaCreateManagedWidget("g", xmPushButtonGadgetClass, board, NULL);
    _XowConfigureWidget(gadget, 7, 8, 60, 25);
    EXPECT_EQ(7, gadget->core.x);
    EXPECT_EQ(60, gadget->core.width);
    _XowMoveWidget(gadget, 11, 12);
    EXPECT_EQ(11, gadget->core.x);
    EXPECT_EQ(12, gadget->core.y);
}

}  // namespace

}  // namespace foundations_tests
