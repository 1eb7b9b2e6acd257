/* The cascade button: arrow placement, read-only resources, the menu's
 * shell title and posting after the delay. */
#include <gtest/gtest.h>

#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include "CascadeP.h"
#include "xt_env.h"

namespace cascade_tests {

using namespace xtest;

namespace {

struct ArrowCase {
    const char   *name;
    unsigned char location;
    int           x, y;
};

void PrintTo(const ArrowCase &c, std::ostream *os) { *os << c.name; }

class CascadeArrow : public ::testing::TestWithParam<ArrowCase> {};

/* A 16x16 pixmap laid out at (10, 4) and the default 5x3 arrow. */
TEST_P(CascadeArrow, PlacedAgainstThePixmap)
{
    Pixmap p = SolidPixmap(16, 16, 0);
    Widget shell = NewShell();
    Widget c = XtVaCreateWidget("c", xowCascadeWidgetClass, shell, XmNpixmap, p,
                                XmNbuttonLayout, XowBUTTON_PIXMAP_ONLY, XmNusePreferredWidth,
                                False, XmNusePreferredHeight, False, XmNwidth, 36, XmNheight, 24,
                                XmNcascadeArrowLocation, GetParam().location, NULL);
    ASSERT_EQ(10, XowBut(c).pixmap_rect.x);
    ASSERT_EQ(4, XowBut(c).pixmap_rect.y);
    EXPECT_EQ(GetParam().x, XowCas(c).arrow_rect.x);
    EXPECT_EQ(GetParam().y, XowCas(c).arrow_rect.y);
    EXPECT_EQ(5, XowCas(c).arrow_rect.width);
    EXPECT_EQ(3, XowCas(c).arrow_rect.height);
    XFreePixmap(Dpy(), p);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, CascadeArrow,
    ::testing::Values(ArrowCase{"SouthWestDefault", XowLOCATION_SOUTH_WEST, 21, 17},
                      ArrowCase{"East", XowLOCATION_EAST, 5, 10},
                      ArrowCase{"North", XowLOCATION_NORTH, 15, 4},
                      ArrowCase{"NorthEast", XowLOCATION_NORTH_EAST, 5, 4},
                      ArrowCase{"NorthWest", XowLOCATION_NORTH_WEST, 21, 4},
                      ArrowCase{"South", XowLOCATION_SOUTH, 15, 17},
                      ArrowCase{"SouthEast", XowLOCATION_SOUTH_EAST, 5, 17},
                      ArrowCase{"West", XowLOCATION_WEST, 21, 10}),
    [](const ::testing::TestParamInfo<ArrowCase> &i) { return std::string(i.param.name); });

/* The title a torn-off menu's window shows. */
std::string TearOffTitle(Widget cascade)
{
    XmString title = NULL;
    XtVaGetValues(XowCas(cascade).sub_menu_id, XmNtearOffTitle, &title, NULL);
    char *text = NULL;
    if (title == NULL || !XmStringGetLtoR(title, (XmStringCharSet)XmFONTLIST_DEFAULT_TAG, &text))
        return "<none>";
    std::string out = text;
    XtFree(text);
    return out;
}

TEST(Cascade, DefaultsAndMenu)
{
    Widget shell = NewShell();
    Widget c = XtVaCreateWidget("Views", xowCascadeWidgetClass, shell, NULL);
    Widget menu = NULL;
    int delay = 0;
    unsigned char location = 0, direction = 0;
    XtVaGetValues(c, XmNsubMenuId, &menu, XmNmappingDelay, &delay, XmNcascadeArrowLocation,
                  &location, XmNcascadeArrowDirection, &direction, NULL);
    ASSERT_NE(nullptr, menu);
    EXPECT_TRUE(XmIsRowColumn(menu));
    EXPECT_STREQ("PopupMenu", XtName(menu));
    EXPECT_EQ(250, delay);
    EXPECT_EQ(XowLOCATION_SOUTH_WEST, location);
    EXPECT_EQ(XmARROW_DOWN, direction);
    EXPECT_EQ("Views", TearOffTitle(c));
}

TEST(Cascade, ReadOnlyResourcesArePutBack)
{
    struct {
        const char *resource;
        const char *warning;
    } cases[] = {{XmNsubMenuId, "XmNsubMenuId is a read-only resource."},
                 {XmNpoppedUp, "XmNpoppedUp is a read-only resource."},
                 {XmNtorn, "XmNtorn is a read-only resource."}};
    for (auto &rc : cases) {
        Widget shell = NewShell();
        Widget c = XtVaCreateWidget("c", xowCascadeWidgetClass, shell, NULL);
        Widget menu = XowCas(c).sub_menu_id;
        Warnings::Clear();
        XtVaSetValues(c, rc.resource, 1, NULL);
        EXPECT_EQ(1u, Warnings::Containing(std::string("\n  ") + rc.warning)) << rc.resource;
        EXPECT_EQ(menu, XowCas(c).sub_menu_id);
        EXPECT_FALSE(XowCas(c).popped_up);
        EXPECT_FALSE(XowCas(c).torn);
        DestroyShell(shell);
    }
}

TEST(Cascade, ShellTitleFollowsTheResource)
{
    Widget shell = NewShell();
    Widget c = XtVaCreateWidget("c", xowCascadeWidgetClass, shell, XmNtornShellTitle, "Views",
                                NULL);
    struct {
        const char *given;
        const char *title;
    } steps[] = {{"Tools", "Tools"}, {NULL, " "}};
    for (auto &s : steps) {
        XtVaSetValues(c, XmNtornShellTitle, s.given, NULL);
        EXPECT_EQ(s.title, TearOffTitle(c));
    }
    unsigned char model = 0;
    XtVaSetValues(c, XmNtearOffEnabled, True, NULL);
    XtVaGetValues(XowCas(c).sub_menu_id, XmNtearOffModel, &model, NULL);
    EXPECT_EQ(XmTEAR_OFF_ENABLED, model);
}

std::vector<int> seen;
void Seen(Widget, XtPointer, XtPointer call)
{
    seen.push_back(((XmAnyCallbackStruct *)call)->reason);
}

struct Posting {
    Widget shell, cascade, menu;
    Posting(int delay, bool withItem = true)
    {
        shell = NewShell();
        Widget board = Board(shell);
        cascade = XtVaCreateManagedWidget("c", xowCascadeWidgetClass, board, XmNmappingDelay,
                                          delay, NULL);
        menu = XowCas(cascade).sub_menu_id;
        if (withItem)
            XtVaCreateManagedWidget("Item", xmPushButtonWidgetClass, menu, NULL);
        XtAddCallback(cascade, XmNcascadingCallback, Seen, NULL);
        XtAddCallback(cascade, XmNpopupCallback, Seen, NULL);
        XtAddCallback(cascade, XmNpopdownCallback, Seen, NULL);
        XtAddCallback(cascade, XmNactivateCallback, Seen, NULL);
        Realize(shell);
        Flush();
        seen.clear();
    }
};

void Wait(int ms)
{
    bool done = false;
    XtAppAddTimeOut(App(), ms, [](XtPointer p, XtIntervalId *) { *(bool *)p = true; }, &done);
    while (!done)
        XtAppProcessEvent(App(), XtIMAll);
    Flush();
}

TEST(CascadePosting, QuickClickActivatesWithoutPosting)
{
    Posting p(250);
    Enter(p.cascade);
    Press(p.cascade);
    Release(p.cascade);
    Wait(300);
    EXPECT_EQ((std::vector<int>{XmCR_CASCADING, XmCR_ACTIVATE}), seen);
    EXPECT_FALSE(XowCas(p.cascade).popped_up);
}

TEST(CascadePosting, EmptyMenuIsNeverPosted)
{
    Posting p(0, false);
    Enter(p.cascade);
    Press(p.cascade);
    Flush();
    EXPECT_EQ(std::vector<int>{XmCR_CASCADING}, seen);
    EXPECT_FALSE(XowCas(p.cascade).popped_up);
    EXPECT_EQ(0u, XowCas(p.cascade).delay_timer);
}

TEST(CascadePosting, HoldingPostsBelowAndClosingDisarms)
{
    Posting p(0);
    Enter(p.cascade);
    Press(p.cascade);
    Flush();
    ASSERT_TRUE(XowCas(p.cascade).popped_up);
    EXPECT_EQ((std::vector<int>{XmCR_CASCADING, XowCR_POPUP}), seen);
    Widget menuShell = XtParent(p.menu);
    EXPECT_EQ(XowRootY(p.cascade) + p.cascade->core.height, menuShell->core.y);

    /* arming again while posted does nothing */
    seen.clear();
    XtCallActionProc(p.cascade, "Arm", NULL, NULL, 0);
    EXPECT_TRUE(seen.empty());

    XtUnmanageChild(p.menu);
    Flush();
    EXPECT_FALSE(XowCas(p.cascade).popped_up);
    EXPECT_EQ(std::vector<int>{XowCR_POPDOWN}, seen);
    EXPECT_FALSE(XowBut(p.cascade).armed);
}

}  // namespace

}  // namespace cascade_tests
