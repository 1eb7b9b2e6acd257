/* The button's state machine driven by synthetic events, its refusals and
 * pixmap checks, and the preferred size of each layout. */
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "TabP.h"
#include "xt_env.h"

namespace button_tests {

using namespace xtest;

namespace {

std::string journal;
void Note(Widget, XtPointer name, XtPointer call)
{
    XowButtonCallbackStruct *cb = (XowButtonCallbackStruct *)call;
    if (!journal.empty())
        journal += ' ';
    journal += (const char *)name;
    journal += "(" + std::to_string(cb->reason) + (cb->armed ? ",a" : "") +
               (cb->raised ? ",r" : "") + ")";
}

void Listen(Widget b)
{
    XtAddCallback(b, XmNarmCallback, Note, (XtPointer) "arm");
    XtAddCallback(b, XmNactivateCallback, Note, (XtPointer) "activate");
    XtAddCallback(b, XmNdisarmCallback, Note, (XtPointer) "disarm");
    XtAddCallback(b, XmNraiseCallback, Note, (XtPointer) "raise");
    XtAddCallback(b, XmNlowerCallback, Note, (XtPointer) "lower");
    XtAddCallback(b, XmNbutton3DownCallback, Note, (XtPointer) "b3down");
    XtAddCallback(b, XmNbutton3UpCallback, Note, (XtPointer) "b3up");
}

/* Steps: E enter, L leave, P press 1, R release 1, S space, 3 press and
 * release button 3.  After each step the armed state is noted as a or -. */
std::string Drive(Widget b, const char *steps)
{
    std::string looks;
    for (const char *s = steps; *s; s++) {
        switch (*s) {
        case 'E': Enter(b); break;
        case 'L': Leave(b); break;
        case 'P': Press(b, 1); break;
        case 'R': Release(b, 1); break;
        case 'S': Key(b, XK_space); break;
        case '3': Press(b, 3); Release(b, 3); break;
        }
        looks += XowBut(b).armed ? 'a' : '-';
    }
    return looks;
}

struct MachineCase {
    const char   *name;
    WidgetClass  *cls;
    unsigned char type;
    Boolean       emulate;
    Boolean       armedFirst;   /* toggles only: the application's state */
    const char   *steps;
    const char   *callbacks;
    const char   *looks;
};

void PrintTo(const MachineCase &c, std::ostream *os) { *os << c.name; }

class ButtonMachine : public ::testing::TestWithParam<MachineCase> {};

TEST_P(ButtonMachine, CallbacksAndLooks)
{
    const MachineCase &c = GetParam();
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget b = XtVaCreateManagedWidget("b", *c.cls, board, XmNbuttonType, c.type,
                                       XmNemulateMotif, c.emulate, NULL);
    if (c.armedFirst)
        XtVaSetValues(b, XmNarmed, True, NULL);
    Listen(b);
    Realize(shell);
    Flush();
    journal.clear();
    EXPECT_EQ(c.looks, Drive(b, c.steps));
    EXPECT_EQ(c.callbacks, journal);
    EXPECT_FALSE(XowBut(b).clicking);
}

WidgetClass *button = &xowButtonWidgetClass;
WidgetClass *tab = &xowTabWidgetClass;

INSTANTIATE_TEST_SUITE_P(
    States, ButtonMachine,
    ::testing::Values(
        MachineCase{"PushClick", button, XowBUTTON_PUSH, True, False, "EPR",
                    "arm(11,a) activate(10,a) disarm(12)", "-a-"},
        MachineCase{"PushLeaveReenterRelease", button, XowBUTTON_PUSH, True, False, "EPLER",
                    "arm(11,a) activate(10) disarm(12)", "-a---"},
        MachineCase{"PushLeaveReenterReleaseNoEmulation", button, XowBUTTON_PUSH, False, False,
                    "EPLER", "arm(11,a) activate(10,a) disarm(12)", "-a-a-"},
        MachineCase{"PushReleaseOutside", button, XowBUTTON_PUSH, True, False, "EPLR",
                    "arm(11,a) disarm(12)", "-a--"},
        MachineCase{"ToggleClickUnarmed", button, XowBUTTON_TOGGLE, True, False, "EPR",
                    "raise(1060,r) disarm(12,r) activate(10,r)", "---"},
        MachineCase{"ToggleClickArmed", button, XowBUTTON_TOGGLE, True, True, "EPRL",
                    "raise(1060,a,r) arm(11,a,r) activate(10,a,r) lower(1056,a)", "aaaa"},
        MachineCase{"ToggleArmedLosesLookWithoutEmulation", button, XowBUTTON_TOGGLE, False,
                    True, "EL", "raise(1060,a,r) lower(1056)", "a-"},
        MachineCase{"RaiseEnterLeave", button, XowBUTTON_RAISE, True, False, "EL",
                    "raise(1060,r) lower(1056)", "--"},
        MachineCase{"RaiseClick", button, XowBUTTON_RAISE, True, False, "EPRL",
                    "raise(1060,r) arm(11,a,r) activate(10,a,r) disarm(12,r) lower(1056)",
                    "-a--"},
        MachineCase{"NoneKindClick", button, XowBUTTON_NONE, True, False, "EPR",
                    "arm(11,a) activate(10,a) disarm(12)", "-a-"},
        MachineCase{"TabRaisesSilently", tab, XowBUTTON_PUSH, True, False, "EL", "", "--"},
        MachineCase{"SpaceOutside", button, XowBUTTON_PUSH, True, False, "S",
                    "arm(11,a) disarm(12)", "-"},
        MachineCase{"SpaceInside", button, XowBUTTON_PUSH, True, False, "ES",
                    "arm(11,a) activate(10,a) disarm(12)", "--"},
        MachineCase{"ButtonThree", button, XowBUTTON_PUSH, True, False, "E3",
                    "b3down(1047) b3up(1048)", "--"},
        MachineCase{"SecondPressWhileClicking", button, XowBUTTON_PUSH, True, False, "EPPR",
                    "arm(11,a) activate(10,a) disarm(12)", "-aa-"}),
    [](const ::testing::TestParamInfo<MachineCase> &i) { return std::string(i.param.name); });

TEST(ButtonMachine, InsensitiveButtonsIgnoreEverything)
{
    struct {
        const char *name;
        Boolean     sensitive, pretend;
    } cases[] = {{"core", False, True}, {"pretend", True, False}};
    for (auto &c : cases) {
        Widget shell = NewShell();
        Widget board = Board(shell);
        Widget b = XtVaCreateManagedWidget("b", xowButtonWidgetClass, board, XmNbuttonType,
                                           XowBUTTON_RAISE, XmNsensitive, c.sensitive,
                                           XmNpretendSensitive, c.pretend, NULL);
        Listen(b);
        Realize(shell);
        Flush();
        journal.clear();
        EXPECT_EQ("-----", Drive(b, "EPRLS")) << c.name;
        EXPECT_EQ("", journal) << c.name;
        EXPECT_FALSE(XowBut(b).raised) << c.name;
        DestroyShell(shell);
    }
}

TEST(ButtonMachine, LosingSensitivityClearsRaisedAndRegainingRaisesAgain)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget b = XtVaCreateManagedWidget("b", xowButtonWidgetClass, board, XmNbuttonType,
                                       XowBUTTON_RAISE, NULL);
    Realize(shell);
    Flush();
    Enter(b);
    Press(b);
    ASSERT_TRUE(XowBut(b).raised);
    ASSERT_TRUE(XowBut(b).armed);
    XtSetSensitive(b, False);
    EXPECT_FALSE(XowBut(b).raised);
    EXPECT_FALSE(XowBut(b).armed);
    EXPECT_FALSE(XowBut(b).clicking);
    XtSetSensitive(b, True);
    EXPECT_TRUE(XowBut(b).raised);
    EXPECT_FALSE(XowBut(b).armed);
}

TEST(ButtonRefusals, ArmedAndRaisedBelongToTheirKinds)
{
    struct {
        const char   *name;
        unsigned char type;
        const char   *resource;
        const char   *warning;
    } cases[] = {
        {"armedOnPush", XowBUTTON_PUSH, XmNarmed,
         "XmNarmed can only be set for XmBUTTON_TOGGLE XmNbuttonType."},
        {"armedOnRaise", XowBUTTON_RAISE, XmNarmed,
         "XmNarmed can only be set for XmBUTTON_TOGGLE XmNbuttonType."},
        {"raisedOnPush", XowBUTTON_PUSH, XmNraised,
         "XmNraised can only be set for XmBUTTON_RAISE XmNbuttonType."},
        {"raisedOnNone", XowBUTTON_NONE, XmNraised,
         "XmNraised can only be set for XmBUTTON_RAISE XmNbuttonType."},
        {"armedOnToggle", XowBUTTON_TOGGLE, XmNarmed, NULL},
        {"raisedOnRaise", XowBUTTON_RAISE, XmNraised, NULL},
    };
    for (auto &c : cases) {
        Widget shell = NewShell();
        Widget b = XtVaCreateWidget("b", xowButtonWidgetClass, shell, XmNbuttonType, c.type, NULL);
        Warnings::Clear();
        XtVaSetValues(b, c.resource, True, XmNspacing, 9, NULL);
        Boolean value = False;
        XtVaGetValues(b, c.resource, &value, NULL);
        EXPECT_EQ(c.warning == NULL, (bool)value) << c.name;
        EXPECT_EQ(c.warning ? 1u : 0u, Warnings::Count()) << c.name;
        if (c.warning) {
            EXPECT_EQ(1u, Warnings::Containing(std::string("\n  ") + c.warning)) << c.name;
        }
        EXPECT_EQ(9, XowBut(b).spacing) << c.name;   /* the rest of the request is applied */
        DestroyShell(shell);
    }
}

TEST(ButtonPixmaps, StatePixmapsMustMatchThePixmap)
{
    Pixmap p16 = SolidPixmap(16, 16, 0x0000ff);
    Pixmap p12 = SolidPixmap(12, 16, 0x00ff00);
    struct {
        const char *name;
        const char *resource;
        Pixmap      base;
        Pixmap      state;
        const char *warning;
    } cases[] = {
        {"armedSize", XmNarmedPixmap, p16, p12, "XmNarmedPixmap dimensions do not XmNpixmap."},
        {"raisedSize", XmNraisedPixmap, p16, p12, "XmNraisedPixmap dimensions do not XmNpixmap."},
        {"insensitiveSize", XmNinsensitivePixmap, p16, p12,
         "XmNinsensitivePixmap dimensions do not XmNpixmap."},
        {"armedNoBase", XmNarmedPixmap, XmUNSPECIFIED_PIXMAP, p16,
         "Cannot use XmNarmedPixmap since XmNpixmap is bad."},
        {"raisedNoBase", XmNraisedPixmap, XmUNSPECIFIED_PIXMAP, p16,
         "Cannot use XmNraisedPixmap since XmNpixmap is bad."},
        {"insensitiveNoBase", XmNinsensitivePixmap, XmUNSPECIFIED_PIXMAP, p16,
         "Cannot use XmNinsensitivePixmap since XmNpixmap is bad."},
        {"armedMatches", XmNarmedPixmap, p16, p16, NULL},
    };
    for (auto &c : cases) {
        Widget shell = NewShell();
        Warnings::Clear();
        Widget b = XtVaCreateWidget("b", xowButtonWidgetClass, shell, XmNpixmap, c.base,
                                    c.resource, c.state, NULL);
        Pixmap kept = 0;
        XtVaGetValues(b, c.resource, &kept, NULL);
        EXPECT_EQ(c.warning ? (Pixmap)XmUNSPECIFIED_PIXMAP : c.state, kept) << c.name;
        EXPECT_EQ(c.warning ? 1u : 0u, Warnings::Count()) << c.name;
        if (c.warning) {
            EXPECT_EQ(1u, Warnings::Containing(std::string("\n  ") + c.warning)) << c.name;
        }
        DestroyShell(shell);
    }
    XFreePixmap(Dpy(), p16);
    XFreePixmap(Dpy(), p12);
}

TEST(ButtonPixmaps, ArmedButtonWithoutArmedPixmapMovesThePixmap)
{
    Pixmap blue = SolidPixmap(8, 8, 0x0000ff);
    Pixmap green = SolidPixmap(6, 8, 0x00ff00);
    Widget shell = NewShell();
    Widget board = Board(shell);
    Warnings::Clear();
    Widget b = XtVaCreateManagedWidget(
        "b", xowButtonWidgetClass, board, XmNpixmap, blue, XmNarmedPixmap, green,
        XmNbuttonLayout, XowBUTTON_PIXMAP_ONLY, XmNarmOffset, 3, XmNshadowThickness, 0,
        XmNusePreferredWidth, False, XmNusePreferredHeight, False, XmNwidth, 20, XmNheight, 20,
        NULL);
    EXPECT_EQ(1u, Warnings::Count());
    Realize(shell);
    Flush();
    XRectangle r = XowBut(b).pixmap_rect;
    EXPECT_EQ(0x0000ffUL, PixelAt(XtWindow(b), r.x, r.y));
    Enter(b);
    Press(b);
    Flush();
    EXPECT_NE(0x0000ffUL, PixelAt(XtWindow(b), r.x, r.y));
    EXPECT_EQ(0x0000ffUL, PixelAt(XtWindow(b), r.x + 3, r.y + 3));
    EXPECT_EQ(0x0000ffUL, PixelAt(XtWindow(b), r.x + 3 + 7, r.y + 3 + 7));
    Release(b);
    Flush();
    EXPECT_EQ(0x0000ffUL, PixelAt(XtWindow(b), r.x, r.y));
    XFreePixmap(Dpy(), blue);
    XFreePixmap(Dpy(), green);
}

TEST(ButtonDrawing, RaisedBorderWithoutShadow)
{
    Widget shell = NewShell();
    Widget board = Board(shell);
    Widget b = XtVaCreateManagedWidget("Flat", xowButtonWidgetClass, board, XmNbuttonType,
                                       XowBUTTON_RAISE, XmNshadowThickness, 0,
                                       XmNhighlightColor, 0xff00ff, XmNbackground, 0x808080,
                                       XmNraiseBorderThickness, 1, NULL);
    Realize(shell);
    Flush();
    Window win = XtWindow(b);
    EXPECT_NE(0xff00ffUL, PixelAt(win, 0, 0));
    Enter(b);
    Flush();
    EXPECT_EQ(0xff00ffUL, PixelAt(win, 0, 0));
    EXPECT_EQ(0xff00ffUL, PixelAt(win, b->core.width - 1, b->core.height - 1));
    EXPECT_EQ(0x808080UL, PixelAt(win, 1, 1));   /* no shadow inside the border */
    Leave(b);
    Flush();
    EXPECT_NE(0xff00ffUL, PixelAt(win, 0, 0));
}

/* Preferred sizes: frame 1 (shadow), raise border 1 on each side, spacing 4. */
struct LayoutCase {
    const char   *name;
    unsigned char layout;
};

class ButtonLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ButtonLayout, PreferredSizeAndPlaces)
{
    Pixmap p = SolidPixmap(16, 10, 0);
    Widget shell = NewShell();
    XmString text = XmStringCreateLocalized((String) "Go");
    Widget b = XtVaCreateWidget("b", xowButtonWidgetClass, shell, XmNlabelString, text,
                                XmNpixmap, p, XmNbuttonType, XowBUTTON_RAISE, XmNbuttonLayout,
                                GetParam().layout, NULL);
    XmStringFree(text);
    int lw = XowLab(b).label_rect.width, lh = XowLab(b).label_rect.height;
    ASSERT_GT(lw, 0);
    int base = 2 * 1 + 2 * 1;   /* shadow both sides + raise border both sides */
    int w = base, h = base;
    switch (GetParam().layout) {
    case XowBUTTON_LABEL_ONLY: w += lw; h += lh; break;
    case XowBUTTON_LABEL_ON_BOTTOM:
    case XowBUTTON_LABEL_ON_TOP: w += std::max(16, lw); h += 10 + lh + 4; break;
    case XowBUTTON_LABEL_ON_LEFT:
    case XowBUTTON_LABEL_ON_RIGHT: w += 16 + lw + 4; h += std::max(10, lh); break;
    case XowBUTTON_PIXMAP_ONLY: w += 16; h += 10; break;
    }
    EXPECT_EQ(w, XowPrim(b).preferred_width);
    EXPECT_EQ(h, XowPrim(b).preferred_height);
    XRectangle l = XowLab(b).label_rect, r = XowBut(b).pixmap_rect;
    int W = b->core.width, H = b->core.height, edge = 1 + 1;   /* shadow + raise border */
    switch (GetParam().layout) {
    case XowBUTTON_LABEL_ON_BOTTOM:
        EXPECT_EQ(edge, r.y);
        EXPECT_EQ(H - edge - lh, l.y);
        break;
    case XowBUTTON_LABEL_ON_TOP:
        EXPECT_EQ(edge, l.y);
        EXPECT_EQ(H - edge - 10, r.y);
        break;
    case XowBUTTON_LABEL_ON_LEFT:
        EXPECT_EQ(edge, l.x);
        EXPECT_EQ(W - edge - 16, r.x);
        break;
    case XowBUTTON_LABEL_ON_RIGHT:
        EXPECT_EQ(edge, r.x);
        EXPECT_EQ(W - edge - lw, l.x);
        break;
    default:
        EXPECT_EQ((W - 16) / 2, r.x);
        break;
    }
    XFreePixmap(Dpy(), p);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ButtonLayout,
    ::testing::Values(LayoutCase{"LabelOnly", XowBUTTON_LABEL_ONLY},
                      LayoutCase{"LabelOnBottom", XowBUTTON_LABEL_ON_BOTTOM},
                      LayoutCase{"LabelOnLeft", XowBUTTON_LABEL_ON_LEFT},
                      LayoutCase{"LabelOnRight", XowBUTTON_LABEL_ON_RIGHT},
                      LayoutCase{"LabelOnTop", XowBUTTON_LABEL_ON_TOP},
                      LayoutCase{"PixmapOnly", XowBUTTON_PIXMAP_ONLY}),
    [](const ::testing::TestParamInfo<LayoutCase> &i) { return std::string(i.param.name); });

TEST(ButtonDefaults, KindsLayoutsAndFills)
{
    Widget shell = NewShell();
    Widget b = XtVaCreateWidget("b", xowButtonWidgetClass, shell, XmNbuttonType, (XtArgVal)9,
                                XmNbuttonLayout, (XtArgVal)17, XmNbackground, (Pixel)0x336699, NULL);
    EXPECT_EQ(XowBUTTON_PUSH, XowBut(b).button_type);
    EXPECT_EQ(XowBUTTON_LABEL_ON_BOTTOM, XowBut(b).button_layout);
    EXPECT_EQ(0x336699UL, XowBut(b).raise_background);
    EXPECT_EQ(0x336699UL, XowBut(b).arm_background);
    Widget filled = XtVaCreateWidget("f", xowButtonWidgetClass, shell, XmNfillOnRaise, True,
                                     XmNfillOnArm, True, XmNbackground, (Pixel)0x336699, NULL);
    EXPECT_EQ(XowSelectPixel(filled, 0x336699), XowBut(filled).raise_background);
    EXPECT_EQ(XowSelectPixel(filled, XowBut(filled).raise_background),
              XowBut(filled).arm_background);
}

}  // namespace

}  // namespace button_tests
