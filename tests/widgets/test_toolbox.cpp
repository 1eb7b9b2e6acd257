/* The tool box: stacking, collapsing and expanding by the tabs, dragging
 * with its step sizes and callbacks, positions, removal, the form layout
 * and a picture of two tool bars with one collapsed. */
#include <gtest/gtest.h>

#include <Xm/BulletinB.h>
#include <Xm/DrawingA.h>
#include <Xm/Form.h>

#include <cstdlib>

#include "ToolBarP.h"
#include "ToolBoxP.h"
#include "xt_env.h"

namespace toolbox_tests {

using namespace xtest;

namespace {

std::string journal;
void NoteItem(Widget, XtPointer, XtPointer call)
{
    auto *cb = (XowToolBoxCallbackStruct *)call;
    journal += (journal.empty() ? "" : " ") + std::to_string(cb->reason) + ":" +
               XtName(cb->item) + "@" + std::to_string(cb->index);
}
void NoteSwap(Widget, XtPointer, XtPointer call)
{
    auto *cb = (XowToolBoxSwapCallbackStruct *)call;
    journal += (journal.empty() ? "" : " ") + std::to_string(cb->reason) + ":" +
               XtName(cb->item) + "<>" + XtName(cb->swapped) + " " +
               std::to_string(cb->from_index) + "->" + std::to_string(cb->to_index) +
               (cb->event ? " ev" : "");
}

/* A tool box in a board with n open items 30 high. */
struct Box {
    Widget shell, board, box;
    std::vector<Widget> items;
    explicit Box(int n, int width = 300)
    {
        shell = NewShell();
        board = XtVaCreateManagedWidget("board", xmBulletinBoardWidgetClass, shell, XmNwidth, 400,
                                        XmNheight, 300, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                        XmNresizePolicy, XmRESIZE_NONE, NULL);
        box = XtVaCreateManagedWidget("box", xowToolBoxWidgetClass, board, XmNusePreferredWidth,
                                      False, XmNwidth, width, XmNmarginLeft, 0, XmNmarginRight, 0,
                                      XmNmarginTop, 0, XmNmarginBottom, 0, NULL);
        for (const char *cb : {XmNnewItemCallback, XmNcollapseCallback, XmNexpandCallback,
                               XmNsnapCallback})
            XtAddCallback(box, cb, NoteItem, NULL);
        XtAddCallback(box, XmNswapCallback, NoteSwap, NULL);
        static const char *names[] = {"first", "second", "third", "fourth"};
        for (int i = 0; i < n; i++)
            items.push_back(XtVaCreateManagedWidget(
                names[i], xowToolBarWidgetClass, box, XmNusePreferredWidth, False,
                XmNusePreferredHeight, False, XmNwidth, 100, XmNheight, 30, NULL));
        Realize(shell);
        journal.clear();
    }
    Widget Tab(int i) { return XowBox(box).tabs[i]; }
    void Click(Widget tab)
    {
        Enter(tab);
        PressAt(tab, 1, 100);
        ReleaseAt(tab, 1, 100);
        Leave(tab);
        Flush();
    }
};

TEST(ToolBox, StacksOpenItems)
{
    Box b(3);
    EXPECT_EQ("", journal);
    EXPECT_EQ(90, XowMgr(b.box).preferred_height);
    EXPECT_EQ(90, b.box->core.height);
    for (int i = 0; i < 3; i++) {
        Widget item = b.items[i], tab = b.Tab(i);
        EXPECT_EQ(10, item->core.x) << i;
        EXPECT_EQ(30 * i, item->core.y) << i;
        EXPECT_EQ(290, item->core.width) << i;
        EXPECT_EQ(0, tab->core.x) << i;
        EXPECT_EQ(30 * i, tab->core.y) << i;
        EXPECT_EQ(10, tab->core.width) << i;
        EXPECT_EQ(30, tab->core.height) << i;
        EXPECT_EQ(XmVERTICAL, XowTabP(tab).orientation) << i;
        EXPECT_EQ(i, XowCons(item).position_index) << i;
        EXPECT_EQ(i, XowToolBoxIndexOfItem(b.box, item));
        EXPECT_EQ(i, XowToolBoxIndexOfTab(b.box, tab));
        EXPECT_EQ(item, XowToolBoxItemOfIndex(b.box, i));
    }
    EXPECT_STREQ("Tab0", XtName(b.Tab(0)));
    EXPECT_STREQ("Tab2", XtName(b.Tab(2)));
    EXPECT_EQ(nullptr, XowToolBoxItemOfIndex(b.box, 3));
    EXPECT_EQ(nullptr, XowToolBoxItemOfIndex(b.box, -1));
    EXPECT_TRUE(XowToolBoxIsNeeded(b.box));
}

TEST(ToolBox, PreferredWidthHoldsItemsAndTabs)
{
    Widget shell = NewShell();
    Widget board = XtVaCreateManagedWidget("board", xmBulletinBoardWidgetClass, shell, XmNwidth,
                                           400, XmNheight, 300, XmNresizePolicy, XmRESIZE_NONE,
                                           NULL);
    Widget box = XtVaCreateManagedWidget("box", xowToolBoxWidgetClass, board, NULL);
    Widget bar = XtVaCreateManagedWidget("bar", xowToolBarWidgetClass, box, XmNusePreferredWidth,
                                         False, XmNwidth, 100, NULL);
    Realize(shell);
    for (int round = 0; round < 3; round++) {
        EXPECT_EQ(100, bar->core.width) << round;
        EXPECT_EQ(2 + 10 + 100 + 2, box->core.width) << round;
        XowManagerLayout(box);
    }
}

TEST(ToolBox, NewItemCallbacks)
{
    Box b(1);
    Widget extra = XtVaCreateManagedWidget("extra", xowToolBarWidgetClass, b.box, NULL);
    EXPECT_EQ("1071:extra@1", journal);
    EXPECT_EQ(extra, XowToolBoxItemOfIndex(b.box, 1));
}

TEST(ToolBox, TabClicksCollapseAndExpand)
{
    Box b(3);
    b.Click(b.Tab(1));
    EXPECT_EQ("1066:second@1", journal);
    EXPECT_FALSE(XowToolBoxStateOfItem(b.box, b.items[1]));
    EXPECT_TRUE(b.items[1]->core.managed);
    EXPECT_FALSE(b.items[1]->core.mapped_when_managed);
    Widget tab = b.Tab(1);
    EXPECT_EQ(XmHORIZONTAL, XowTabP(tab).orientation);
    EXPECT_EQ(30, tab->core.width);
    EXPECT_EQ(10, tab->core.height);
    EXPECT_EQ(0, tab->core.x);
    EXPECT_EQ(70, XowMgr(b.box).preferred_height);
    EXPECT_EQ(70, b.box->core.height);
    EXPECT_EQ(60, tab->core.y);
    EXPECT_EQ(30, b.items[2]->core.y);

    journal.clear();
    b.Click(b.Tab(1));
    EXPECT_EQ("1070:second@1", journal);
    EXPECT_TRUE(XowToolBoxStateOfItem(b.box, b.items[1]));
    EXPECT_TRUE(b.items[1]->core.mapped_when_managed);
    EXPECT_EQ(90, b.box->core.height);
    EXPECT_EQ(60, b.items[2]->core.y);
}

TEST(ToolBox, DraggedTabDoesNotToggle)
{
    Box b(2);
    Widget tab = b.Tab(0);
    Enter(tab);
    PressAt(tab, 1, 100);
    Motion(tab, 100);      /* pointer moved over the tab while pressed */
    ReleaseAt(tab, 1, 100);
    Flush();
    EXPECT_TRUE(XowToolBoxStateOfItem(b.box, b.items[0]));
    EXPECT_EQ(std::string::npos, journal.find("1066"));
    EXPECT_FALSE(XowBox(b.box).tab_moved);   /* the swallowed activation cleared it */
}

TEST(ToolBox, OneOpenItemDoesNotDrag)
{
    Box b(2);
    XowToolBoxSetItemState(b.box, b.items[1], False);
    journal.clear();
    PressAt(b.items[0], 1, 100);
    EXPECT_FALSE(XowBox(b.box).dragging);
    Motion(b.items[0], 140);
    EXPECT_EQ(0, b.items[0]->core.y);
    ReleaseAt(b.items[0], 1, 140);
    EXPECT_EQ(0, b.items[0]->core.y);
    EXPECT_EQ("", journal);
}

TEST(ToolBox, DragStepsSwapAndStops)
{
    Box b(2);
    Widget first = b.items[0], second = b.items[1];
    PressAt(first, 1, 100);
    ASSERT_TRUE(XowBox(b.box).dragging);
    struct {
        int  firstY, secondY;
        bool swapped;
    } steps[] = {{10, 30, false}, {20, 0, true}, {30, 0, false}};
    for (auto &s : steps) {
        Motion(first, 140);
        EXPECT_EQ(s.firstY, first->core.y);
        EXPECT_EQ(s.firstY, XowBox(b.box).tabs[XowToolBoxIndexOfItem(b.box, first)]->core.y);
        EXPECT_EQ(s.secondY, second->core.y);
    }
    EXPECT_EQ("1073:first<>second 0->1 ev", journal);
    EXPECT_EQ(1, XowToolBoxIndexOfItem(b.box, first));
    EXPECT_EQ(1, XowCons(first).position_index);
    EXPECT_EQ(0, XowCons(second).position_index);
    journal.clear();
    ReleaseAt(first, 1, 140);
    EXPECT_FALSE(XowBox(b.box).dragging);
    EXPECT_EQ("", journal);   /* already in its slot: no snap */
    EXPECT_EQ(30, first->core.y);
    EXPECT_EQ(0, second->core.y);
}

TEST(ToolBox, ReleaseBetweenSlotsSnaps)
{
    Box b(3);
    Widget first = b.items[0];
    PressAt(first, 1, 100);
    Motion(first, 105);   /* 5 down: no swap yet */
    EXPECT_EQ(5, first->core.y);
    ReleaseAt(first, 1, 105);
    EXPECT_EQ("1072:first@0", journal);
    EXPECT_EQ(0, first->core.y);
}

TEST(ToolBox, SetItemPositionMovesTheItemGiven)
{
    Box b(4);
    XowToolBoxSetItemPosition(b.box, b.items[0], -1);
    std::vector<std::string> order;
    for (int i = 0; i < 4; i++)
        order.push_back(XtName(XowToolBoxItemOfIndex(b.box, i)));
    EXPECT_EQ((std::vector<std::string>{"second", "third", "fourth", "first"}), order);
    EXPECT_EQ("1073:first<>fourth 0->3", journal);
    EXPECT_EQ(3, XowCons(b.items[0]).position_index);
    EXPECT_EQ(90, b.items[0]->core.y);
    EXPECT_EQ(0, b.items[1]->core.y);

    journal.clear();
    XowToolBoxSetItemPosition(b.box, b.items[0], 1);
    order.clear();
    for (int i = 0; i < 4; i++)
        order.push_back(XtName(XowToolBoxItemOfIndex(b.box, i)));
    EXPECT_EQ((std::vector<std::string>{"second", "first", "third", "fourth"}), order);
    EXPECT_EQ("1073:first<>third 3->1", journal);

    journal.clear();
    XowToolBoxSetItemPosition(b.box, b.items[0], 1);   /* already there */
    EXPECT_EQ("", journal);
}

TEST(ToolBox, PositionIndexConstraint)
{
    Box b(3);
    Warnings::Clear();
    XtVaSetValues(b.items[0], XmNpositionIndex, 5, NULL);
    EXPECT_EQ(0, XowCons(b.items[0]).position_index);
    EXPECT_EQ(1u, Warnings::Containing("\n  XmNpositionIndex out of range for first"));

    XtVaSetValues(b.items[0], XmNpositionIndex, 2, NULL);
    EXPECT_EQ(b.items[0], XowToolBoxItemOfIndex(b.box, 2));
    EXPECT_EQ(b.items[2], XowToolBoxItemOfIndex(b.box, 0));
    EXPECT_EQ(2, XowCons(b.items[0]).position_index);
    EXPECT_EQ(60, b.items[0]->core.y);
    EXPECT_EQ(0, b.items[2]->core.y);
}

TEST(ToolBox, RemovingTheMiddleItem)
{
    Box b(3);
    XowToolBoxSetItemState(b.box, b.items[2], False);
    Widget lastTab = b.Tab(2);
    XtDestroyWidget(b.items[1]);
    Flush();
    ASSERT_EQ(2u, XowBox(b.box).item_count);
    EXPECT_EQ(b.items[2], XowToolBoxItemOfIndex(b.box, 1));
    EXPECT_EQ(lastTab, b.Tab(1));
    EXPECT_FALSE(XowToolBoxStateOfItem(b.box, b.items[2]));
    EXPECT_TRUE(XowToolBoxStateOfItem(b.box, b.items[0]));
    EXPECT_EQ(1, XowCons(b.items[2]).position_index);
    Cardinal managed = 0, components = 0;
    _XowManagerChildrenInfo(b.box, NULL, NULL, NULL, NULL, &managed, &components);
    EXPECT_EQ(2u, managed);
    EXPECT_EQ(2u, components);
}

TEST(ToolBox, StatesThroughTheFunctions)
{
    Box b(2);
    Boolean *states = XowToolBoxGetItemStates(b.box);
    ASSERT_NE(nullptr, states);
    EXPECT_TRUE(states[0] && states[1]);
    XtFree((char *)states);
    XowToolBoxToggleItemState(b.box, b.items[0]);
    EXPECT_FALSE(XowToolBoxStateOfItem(b.box, b.items[0]));
    XowToolBoxSetItemState(b.box, b.items[0], False);
    EXPECT_FALSE(XowToolBoxStateOfItem(b.box, b.items[0]));
    XowToolBoxSetItemState(b.box, b.items[0], True);
    EXPECT_TRUE(XowToolBoxStateOfItem(b.box, b.items[0]));
    EXPECT_FALSE(XowToolBoxStateOfItem(b.box, b.board));
    EXPECT_EQ("", journal);   /* the functions call no callbacks */

    Box empty(0);
    EXPECT_EQ(nullptr, XowToolBoxGetItemStates(empty.box));
    EXPECT_FALSE(XowToolBoxIsNeeded(empty.box));
}

TEST(ToolBox, ReadOnlyResources)
{
    Box b(1);
    struct {
        const char *resource;
        const char *warning;
    } cases[] = {{XmNitemCount, "XmNitemCount is a read-only resource."},
                 {XmNtabs, "XmNtabs is a read-only resource."},
                 {XmNdragDescendants, "XmNdragDescendants is a read-only resource."},
                 {XmNnumDragDescendants, "XmNnumDragDescendants is a read-only resource."}};
    WidgetList tabs = XowBox(b.box).tabs;
    for (auto &c : cases) {
        Warnings::Clear();
        XtVaSetValues(b.box, c.resource, 7, NULL);
        EXPECT_EQ(1u, Warnings::Containing(std::string("\n  ") + c.warning)) << c.resource;
    }
    EXPECT_EQ(1u, XowBox(b.box).item_count);
    EXPECT_EQ(tabs, XowBox(b.box).tabs);
    EXPECT_EQ(nullptr, XowBox(b.box).drag_descendants);
}

TEST(ToolBox, DragDescendantsStartDrags)
{
    Box b(2);
    Widget inner = XtVaCreateManagedWidget("inner", xowLabelWidgetClass, b.items[1], NULL);
    Realize(b.shell);
    XowToolBoxAddDragDescendant(b.box, inner);
    Cardinal n = 0;
    WidgetList list = NULL;
    XtVaGetValues(b.box, XmNnumDragDescendants, &n, XmNdragDescendants, &list, NULL);
    ASSERT_EQ(1u, n);
    EXPECT_EQ(inner, list[0]);
    PressAt(inner, 1, 100);
    EXPECT_TRUE(XowBox(b.box).dragging);
    Motion(inner, 90);
    EXPECT_EQ(20, b.items[1]->core.y);   /* the item holding it moves up by one step */
    ReleaseAt(inner, 1, 90);
    EXPECT_FALSE(XowBox(b.box).dragging);
    XowToolBoxRemoveDragDescendant(b.box, inner);
    XtVaGetValues(b.box, XmNnumDragDescendants, &n, NULL);
    EXPECT_EQ(1u, n);
}

TEST(ToolBox, LiveButtonsNeverDrag)
{
    Box b(2);
    Widget button = XtVaCreateManagedWidget("b", xowButtonWidgetClass, b.items[0], NULL);
    Realize(b.shell);
    XowToolBoxAddDragDescendant(b.box, button);
    PressAt(button, 1, 100);
    EXPECT_FALSE(XowBox(b.box).dragging);
    ReleaseAt(button, 1, 100);
}

TEST(ToolBox, PixmapsReachTheTabs)
{
    Box b(2);
    Pixmap p = SolidPixmap(6, 6, 0x556677);
    XtVaSetValues(b.box, XmNverticalPixmap, p, NULL);
    EXPECT_EQ(p, XowTabP(b.Tab(0)).pixmaps[XowTAB_VERTICAL]);
    EXPECT_EQ(p, XowTabP(b.Tab(1)).pixmaps[XowTAB_VERTICAL]);
    XFreePixmap(Dpy(), p);
}

TEST(ToolBoxForm, HiddenWithoutNeededItems)
{
    Widget shell = NewShell();
    Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, NULL);
    Widget box = XtVaCreateManagedWidget("box", xowToolBoxWidgetClass, form, NULL);
    Widget main = XtVaCreateManagedWidget("main", xmDrawingAreaWidgetClass, form, XmNwidth, 200,
                                          XmNheight, 100, NULL);
    XowToolBoxAddLayoutSupport(form, box);
    XowToolBoxFormDoLayout(form);
    int offset = 0;
    unsigned char top = 0;
    XtVaGetValues(box, XmNtopOffset, &offset, NULL);
    XtVaGetValues(main, XmNtopAttachment, &top, NULL);
    EXPECT_EQ(-2, offset);
    EXPECT_EQ(XmATTACH_FORM, top);

    /* an item makes the tool box needed: the main child goes under it */
    XtVaCreateManagedWidget("bar", xowToolBarWidgetClass, box, NULL);
    XowToolBoxFormDoLayout(form);
    Widget topWidget = NULL;
    XtVaGetValues(box, XmNtopOffset, &offset, NULL);
    XtVaGetValues(main, XmNtopAttachment, &top, XmNtopWidget, &topWidget, NULL);
    EXPECT_EQ(0, offset);
    EXPECT_EQ(XmATTACH_WIDGET, top);
    EXPECT_EQ(box, topWidget);
}

/* A tool box of two tool bars of buttons, the second collapsed to its tab. */
TEST(Screenshot, ToolBoxWithACollapsedToolBar)
{
    Widget shell = NewShell("toolBoxPicture");
    XtVaSetValues(shell, XmNwidth, 360, XmNheight, 120, NULL);
    Widget board = XtVaCreateManagedWidget("board", xmBulletinBoardWidgetClass, shell,
                                           XmNmarginWidth, 0, XmNmarginHeight, 0, NULL);
    Pixmap mid = SolidPixmap(8, 6, 0x8090a0), cap = SolidPixmap(8, 4, 0x506070);
    Pixmap hmid = SolidPixmap(6, 8, 0x8090a0), hcap = SolidPixmap(4, 8, 0x506070);
    Widget box = XtVaCreateManagedWidget(
        "toolBox", xowToolBoxWidgetClass, board, XmNusePreferredWidth, False, XmNwidth, 340,
        XmNshadowThickness, 1, XowNcollapsedHeight, 12, XowNtabExpandedWidth, 12,
        XmNverticalPixmap, mid, XmNtopPixmap, cap, XmNbottomPixmap, cap, XmNhorizontalPixmap,
        hmid, XmNleftPixmap, hcap, XmNrightPixmap, hcap, NULL);
    const char *labels[2][4] = {{"New", "Open", "Print", "Find"}, {"Day", "Week", "Month", "Tasks"}};
    Widget bars[2];
    for (int i = 0; i < 2; i++) {
        bars[i] = XtVaCreateManagedWidget(i == 0 ? "main" : "date", xowToolBarWidgetClass, box,
                                          XmNusePreferredWidth, False, XmNwidth, 300, NULL);
        for (const char *text : labels[i]) {
            XmString s = XmStringCreateLocalized((String)text);
            XtVaCreateManagedWidget(text, xowButtonWidgetClass, bars[i], XmNlabelString, s,
                                    XmNbuttonType, XowBUTTON_RAISE, XmNbuttonLayout,
                                    XowBUTTON_LABEL_ONLY, NULL);
            XmStringFree(s);
            if (text == labels[i][1]) {
                XmString none = XmStringCreateLocalized((String) "");
                XtVaCreateManagedWidget("sep", xowLabelWidgetClass, bars[i], XmNlabelString,
                                        none, NULL);
                XmStringFree(none);
            }
        }
    }
    Realize(shell);
    XowToolBoxSetItemState(box, bars[1], False);
    Flush();
    EXPECT_TRUE(XowToolBoxStateOfItem(box, bars[0]));
    EXPECT_FALSE(XowToolBoxStateOfItem(box, bars[1]));
    EXPECT_FALSE(bars[1]->core.mapped_when_managed);
    Widget flat = XowBox(box).tabs[1];
    EXPECT_EQ(bars[1]->core.height, flat->core.width);
    EXPECT_EQ(12, flat->core.height);
    EXPECT_EQ(box->core.height - 1 - XowMgr(box).margin_bottom - 12, flat->core.y);
    const char *dir = getenv("HV_SCREENSHOT_DIR");
    if (dir != NULL && *dir != '\0') {
        EXPECT_TRUE(WritePpm(XtWindow(shell), std::string(dir) + "/toolbox.ppm"));
    }
    for (Pixmap p : {mid, cap, hmid, hcap})
        XFreePixmap(Dpy(), p);
}

}  // namespace

}  // namespace toolbox_tests
