// The Xi creators over Motif: tab stack, button box, combination box, icon
// button and paned window, created with the resources the windows use.
#include <gtest/gtest.h>

#include "Xi.h"
#include "XmL.h"
#include "gui_env.h"

#include <X11/IntrinsicP.h>

#include <Xm/Form.h>
#include <Xm/List.h>
#include <Xm/Paned.h>
#include <Xm/PushB.h>
#include <Xm/TabStack.h>
#include <Xm/TextF.h>
#include <X11/Xresource.h>

#include <string>
#include <vector>

namespace {

std::string Text(XmString s)
{
  if (!s) return "";
  char *t = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL);
  std::string r = t ? t : "";
  XtFree(t);
  return r;
}

void Resource(const char *line)
{
  XrmDatabase db = XrmGetDatabase(gui::Dpy());
  XrmPutLineResource(&db, line);
  XrmSetDatabase(gui::Dpy(), db);
}

void Selected(Widget, XtPointer client, XtPointer call)
{
  XmTabStackCallbackStruct *cb = static_cast<XmTabStackCallbackStruct *>(call);
  static_cast<std::vector<Widget> *>(client)->push_back(cb->selected_child);
}

TEST(XiTabStack, PagesSelectWithAndWithoutNotification)
{
  Widget shell = gui::NewShell("tabs", 360, 240);
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr, 0);
  Arg a[2];
  XtSetArg(a[0], XmNuniformTabSize, True);
  XtSetArg(a[1], XmNmarginWidth, 0);
  Widget tabs = XiCreateTabStack(form, (char *)"tabstack", a, 2);
  std::vector<Widget> selected;
  XtAddCallback(tabs, XmNtabSelectedCallback, Selected, &selected);
  std::vector<Widget> pages;
  for (const char *name : {"tab_name", "tab_dateTime", "tab_timeZone"}) {
    XmString label = XmStringCreateLocalized(const_cast<char *>(name + 4));
    Widget page = XtVaCreateManagedWidget(name, xmFormWidgetClass, tabs, XmNtabLabelString, label, XmNwidth, 300,
                                          XmNheight, 150, nullptr);
    XmStringFree(label);
    XtVaCreateManagedWidget("btn", xmPushButtonWidgetClass, page, nullptr);
    pages.push_back(page);
  }
  XtVaSetValues(tabs, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  XtManageChild(tabs);
  gui::Realize(shell);
  XiTabStackSelectTab(pages[2], False);
  gui::Flush();
  EXPECT_EQ(XiTabStackGetSelectedTab(tabs), pages[2]);
  size_t before = selected.size();
  XiTabStackSelectTab(pages[1], True);
  gui::Flush();
  EXPECT_EQ(XiTabStackGetSelectedTab(tabs), pages[1]);
  ASSERT_EQ(selected.size(), before + 1);
  EXPECT_EQ(selected.back(), pages[1]);
  XmString label = nullptr;
  XtVaGetValues(pages[1], XmNtabLabelString, &label, nullptr);
  EXPECT_EQ(Text(label), "dateTime");
  XmStringFree(label);
  std::string shot = gui::Screenshot(shell, "tabbed");
  if (!shot.empty()) RecordProperty("screenshot", shot);
}

TEST(XiButtonBox, HoldsButtonsWithTheGivenMargins)
{
  Widget shell = gui::NewShell("box", 300, 60);
  Arg a[3];
  XtSetArg(a[0], XmNmarginHeight, 0);
  XtSetArg(a[1], XmNmarginWidth, 1);
  XtSetArg(a[2], XmNequalSize, False);
  Widget box = XiCreateButtonBox(shell, (char *)"noteContainer", a, 3);
  Widget one = XtCreateManagedWidget("btn_today", xmPushButtonWidgetClass, box, nullptr, 0);
  Widget two = XiCreateIconButton(box, (char *)"btn_back", nullptr, 0);
  XtManageChild(two);
  XtManageChild(box);
  gui::Realize(shell);
  Dimension mh = 9, mw = 9;
  Boolean equal = True;
  XtVaGetValues(box, XmNmarginHeight, &mh, XmNmarginWidth, &mw, XmNequalSize, &equal, nullptr);
  EXPECT_EQ(mh, 0);
  EXPECT_EQ(mw, 1);
  EXPECT_FALSE(equal);
  Position x1, x2;
  XtVaGetValues(one, XmNx, &x1, nullptr);
  XtVaGetValues(two, XmNx, &x2, nullptr);
  EXPECT_LT(x1, x2);
}

void TextUpdated(Widget, XtPointer client, XtPointer) { ++*static_cast<int *>(client); }

TEST(XiCombinationBox, ChildrenByTheirNamesAndItsValue)
{
  Widget shell = gui::NewShell("combo", 200, 40);
  Arg a[9];
  int n = 0;
  XtSetArg(a[n], (char *)"horizontalMargin", 0), n++;
  XtSetArg(a[n], (char *)"verticalMargin", 0), n++;
  XtSetArg(a[n], (char *)"verify", False), n++;
  XtSetArg(a[n], XmNeditable, False), n++;
  XtSetArg(a[n], (char *)"showLabel", False), n++;
  XtSetArg(a[n], (char *)"popupOffset", 0), n++;
  XtSetArg(a[n], (char *)"useTextField", False), n++;
  XtSetArg(a[n], XmNvisibleItemCount, 4), n++;
  XtSetArg(a[n], XmNheight, 32), n++;
  Widget combo = XiCreateCombinationBox(shell, (char *)"combo_month", a, n);
  int updates = 0;
  XtAddCallback(combo, "updateTextCallback", TextUpdated, &updates);
  XtManageChild(combo);
  Widget list = XtNameToWidget(combo, "*list");
  Widget text = XtNameToWidget(combo, "*text");
  Widget arrow = XtNameToWidget(combo, "*arrow");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(XmIsList(list));
  gui::Realize(shell);
  for (const char *month : {"January", "February", "March"}) {
    XmString s = XmStringCreateLocalized(const_cast<char *>(month));
    XmListAddItemUnselected(list, s, 0);
    XmStringFree(s);
  }
  XmListSelectPos(list, 2, True);
  gui::Flush();
  char *value = XiCombinationBoxGetValue(combo);
  ASSERT_NE(value, nullptr);
  EXPECT_STREQ(value, "February");
  XtFree(value);
  // The box reports its text changes on the callback the combo boxes use.
  EXPECT_EQ(XtHasCallbacks(combo, (char *)"updateTextCallback"), XtCallbackHasSome);
  EXPECT_EQ(XiCombinationBoxGetValue(nullptr), nullptr);
}

TEST(XiIconButton, EntryLabelFromArgumentsAndFromResources)
{
  Resource("icons.tb.btn_calendar.entryLabelString: Select Date");
  Widget shell = gui::NewShell("icons", 200, 60);
  Widget tb = XiCreateToolbar(shell, (char *)"tb", nullptr, 0);
  XmString tip = XmStringCreateLocalized((char *)"Add Note");
  Arg a[3];
  XtSetArg(a[0], XmNentryLabelString, tip);
  XtSetArg(a[1], XmNiconPlacement, XmIconOnly);
  XtSetArg(a[2], XmNwidth, 26);
  Widget add = XiCreateIconButton(tb, (char *)"btn_add", a, 3);
  XmStringFree(tip);
  Widget cal = XiCreateIconButton(tb, (char *)"btn_calendar", nullptr, 0);
  Widget push = XtCreateWidget("btn_calendar", xmPushButtonWidgetClass, shell, nullptr, 0);
  EXPECT_STREQ(XtClass(add)->core_class.class_name, "XiIconButton");
  XmString got = nullptr;
  XtVaGetValues(add, XmNentryLabelString, &got, nullptr);
  EXPECT_EQ(Text(got), "Add Note");
  XmStringFree(got);
  XmIconPlacement placement = XmIconTop;
  XtVaGetValues(add, XmNiconPlacement, &placement, nullptr);
  EXPECT_EQ(placement, XmIconOnly);
  struct Case {
    const char *name;
    Widget w;
    const char *want;
  } cases[] = {{"argument", add, "Add Note"}, {"resource file", cal, "Select Date"}, {"plain push button", push, ""}};
  for (const Case &c : cases) {
    char *text = XiGetEntryLabelString(c.w);
    EXPECT_EQ(std::string(text ? text : ""), c.want) << c.name;
    XtFree(text);
  }
  XmString other = XmStringCreateLocalized((char *)"Find Note");
  XtVaSetValues(add, XmNentryLabelString, other, nullptr);
  XmStringFree(other);
  char *text = XiGetEntryLabelString(add);
  EXPECT_STREQ(text, "Find Note");
  XtFree(text);
}

TEST(XiPaned, ClassNameCarriesTheResourceFileDefaults)
{
  Resource("HvPlatform*XiPaned.CNoteView.skipAdjust: True");
  Resource("HvPlatform*XiPaned.CDayView.paneMinimum: 20");
  Resource("HvPlatform*XiPaned.CNoteView.height: 100");
  Widget shell = gui::NewShell("paned", 300, 400);
  Arg a[2];
  XtSetArg(a[0], XmNorientation, XmVERTICAL);
  XtSetArg(a[1], XmNrefigureMode, True);
  Widget paned = XiCreatePaned(shell, (char *)"split_vertical", a, 2);
  Widget day = XtCreateManagedWidget("CDayView", xmFormWidgetClass, paned, nullptr, 0);
  Widget notes = XtCreateManagedWidget("CNoteView", xmFormWidgetClass, paned, nullptr, 0);
  XtManageChild(paned);
  gui::Realize(shell);
  EXPECT_STREQ(XtClass(paned)->core_class.class_name, "XiPaned");
  EXPECT_TRUE(XtIsSubclass(paned, xmPanedWidgetClass));
  Boolean skip = False;
  Dimension minimum = 0, height = 0;
  XtVaGetValues(notes, XmNskipAdjust, &skip, XmNheight, &height, nullptr);
  XtVaGetValues(day, XmNpaneMinimum, &minimum, nullptr);
  EXPECT_TRUE(skip);
  EXPECT_EQ(minimum, 20);
  EXPECT_EQ(height, 100);
  unsigned char orientation = 0;
  XtVaGetValues(paned, XmNorientation, &orientation, nullptr);
  EXPECT_EQ(orientation, XmVERTICAL);
}

TEST(XiPorthole, ScrollBarsAndThePannerMoveTheChildWithinItsLimits)
{
  Widget shell = gui::NewShell("preview", 400, 300);
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr, 0);
  Arg a[2];
  XtSetArg(a[0], XmNwidth, 200);
  XtSetArg(a[1], XmNheight, 100);
  Widget port = XiCreatePorthole(form, (char *)"porthole", a, 2);
  XtSetArg(a[0], XmNwidth, 50);
  XtSetArg(a[1], XmNheight, 50);
  Widget pan = XiCreatePanner(form, (char *)"panPreview", a, 2);
  XtVaSetValues(pan, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, port, nullptr);
  Widget draw = XtVaCreateManagedWidget("drawPreview", xmFormWidgetClass, port, XmNwidth, 800, XmNheight, 400,
                                        nullptr);
  XtManageChild(port);
  XtManageChild(pan);
  XiPortholeConnectPanner(port, pan);
  gui::Realize(shell);
  // the port is the porthole less its scroll bars
  Dimension portWidth = 0, portHeight = 0;
  XiPortholeGetPortSize(port, &portWidth, &portHeight);
  EXPECT_TRUE(portWidth > 100 && portWidth < 200 && portHeight > 40 && portHeight < 100)
      << portWidth << "x" << portHeight;
  struct Case {
    const char *name;
    int x, y;
    Position wantX, wantY;
  } cases[] = {{"inside", 100, 50, -100, -50},
               {"beyond the right", 5000, 0, (Position)(portWidth - 800), 0},
               {"negative", -20, -20, 0, 0}};
  for (const Case &c : cases) {
    XiPortholeScrollTo(port, c.x, c.y);
    Position x, y;
    XtVaGetValues(draw, XmNx, &x, XmNy, &y, nullptr);
    EXPECT_EQ(x, c.wantX) << c.name;
    EXPECT_EQ(y, c.wantY) << c.name;
  }
  // Dragging the panner's slider a quarter across shows the second quarter.
  XiPortholeScrollTo(port, 0, 0);
  gui::Flush();
  XEvent e = {};
  e.xbutton.type = ButtonPress;
  e.xbutton.display = gui::Dpy();
  e.xbutton.window = XtWindow(pan);
  e.xbutton.x = 2;
  e.xbutton.y = 2;
  e.xbutton.button = 1;
  e.xbutton.time = gui::NextTime();
  XtDispatchEvent(&e);
  e.xbutton.type = ButtonRelease;
  e.xbutton.x = 2 + 12;  // a quarter of 50 pixels, rounded down
  e.xbutton.state = Button1Mask;
  XtDispatchEvent(&e);
  Position x;
  XtVaGetValues(draw, XmNx, &x, nullptr);
  EXPECT_TRUE(x <= -180 && x >= -220) << x;   // a quarter of the sheet inside the panner's frame
}

}  // namespace
