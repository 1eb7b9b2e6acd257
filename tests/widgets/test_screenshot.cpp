/* A tool-bar-like row of labels, buttons, a cascade and tabs, drawn on the
 * test display.  With HV_SCREENSHOT_DIR set the picture is written there
 * as widgets_row.ppm for a person to look at. */
#include <gtest/gtest.h>

#include <Xm/RowColumn.h>

#include <cstdlib>

#include "CascadeP.h"
#include "TabP.h"
#include "xt_env.h"

namespace screenshot_tests {

using namespace xtest;

namespace {

/* A 16x16 icon: a coloured square with a white frame and a dark centre. */
Pixmap Icon(unsigned long colour)
{
    Pixmap p = SolidPixmap(16, 16, colour);
    GC gc = XCreateGC(Dpy(), p, 0, NULL);
    XSetForeground(Dpy(), gc, 0xffffff);
    XDrawRectangle(Dpy(), p, gc, 1, 1, 13, 13);
    XSetForeground(Dpy(), gc, 0x202020);
    XFillRectangle(Dpy(), p, gc, 6, 6, 4, 4);
    XFreeGC(Dpy(), gc);
    return p;
}

Widget Button(Widget parent, const char *name, const char *text, unsigned char type,
              unsigned char layout, Pixmap pixmap)
{
    XmString s = Str(text);
    Widget b = XtVaCreateManagedWidget(name, xowButtonWidgetClass, parent, XmNlabelString, s,
                                       XmNbuttonType, type, XmNbuttonLayout, layout, XmNpixmap,
                                       pixmap, XmNhighlightColor, 0x000080, NULL);
    XmStringFree(s);
    return b;
}

TEST(Screenshot, ToolBarRow)
{
    Widget shell = NewShell("toolbarRow");
    XtVaSetValues(shell, XmNwidth, 640, XmNheight, 90, NULL);
    Widget row = XtVaCreateManagedWidget("row", xmRowColumnWidgetClass, shell, XmNorientation,
                                         XmHORIZONTAL, XmNpacking, XmPACK_TIGHT, XmNspacing, 4,
                                         XmNbackground, 0xc0c0c0, NULL);
    Pixmap blue = Icon(0x3060c0), green = Icon(0x30a050), red = Icon(0xc04030);

    XmString agenda = Str("Agenda:");
    XtVaCreateManagedWidget("title", xowLabelWidgetClass, row, XmNlabelString, agenda,
                            XmNshadowThickness, 0, NULL);
    XmStringFree(agenda);
    Widget day = Button(row, "day", "Day", XowBUTTON_RAISE, XowBUTTON_LABEL_ON_BOTTOM, blue);
    Widget week = Button(row, "week", "Week", XowBUTTON_RAISE, XowBUTTON_LABEL_ON_BOTTOM, green);
    Widget push = Button(row, "push", "Push", XowBUTTON_PUSH, XowBUTTON_LABEL_ONLY,
                         XmUNSPECIFIED_PIXMAP);
    XtVaSetValues(push, XmNarmOffset, 1, NULL);
    Widget toggle = Button(row, "toggle", "Toggle", XowBUTTON_TOGGLE, XowBUTTON_LABEL_ON_RIGHT,
                           red);
    XtVaSetValues(toggle, XmNarmed, True, NULL);
    Widget off = Button(row, "off", "Off", XowBUTTON_RAISE, XowBUTTON_LABEL_ON_BOTTOM, red);
    XtSetSensitive(off, False);
    XmString etched = Str("Etched");
    XtVaCreateManagedWidget("etched", xowLabelWidgetClass, row, XmNlabelString, etched,
                            XmNsensitive, False, XmNshadowThickness, 0, NULL);
    XmStringFree(etched);
    XmString menuText = Str("Menu");
    Widget cascade = XtVaCreateManagedWidget(
        "cascade", xowCascadeWidgetClass, row, XmNlabelString, menuText, XmNpixmap, blue,
        XmNbuttonType, XowBUTTON_RAISE, XmNdrawCascadeArrow, True, XmNemulateMotif, False, NULL);
    XmStringFree(menuText);

    Pixmap capV = SolidPixmap(6, 4, 0x606060), midV = SolidPixmap(6, 6, 0x909090);
    Pixmap capH = SolidPixmap(4, 6, 0x606060), midH = SolidPixmap(6, 6, 0x909090);
    Widget tabV = XtVaCreateManagedWidget(
        "tabV", xowTabWidgetClass, row, XmNwidth, 10, XmNheight, 40, XmNusePreferredWidth, False,
        XmNusePreferredHeight, False, XmNbuttonLayout, XowBUTTON_PIXMAP_ONLY, XmNtopPixmap, capV,
        XmNbottomPixmap, capV, XmNverticalPixmap, midV, NULL);
    Widget tabH = XtVaCreateManagedWidget(
        "tabH", xowTabWidgetClass, row, XmNwidth, 40, XmNheight, 10, XmNusePreferredWidth, False,
        XmNusePreferredHeight, False, XmNbuttonLayout, XowBUTTON_PIXMAP_ONLY, XmNorientation,
        XmHORIZONTAL, XmNleftPixmap, capH, XmNrightPixmap, capH, XmNhorizontalPixmap, midH, NULL);

    Realize(shell);
    Flush();
    /* the pointer over "Week", "Push" held down */
    Enter(week);
    Enter(push);
    Press(push);
    Flush();

    for (Widget w : {day, week, push, toggle, off, cascade, tabV, tabH})
        EXPECT_NE(None, XtWindow(w)) << XtName(w);
    EXPECT_TRUE(XowBut(week).raised);
    EXPECT_FALSE(XowBut(day).raised);
    EXPECT_TRUE(XowBut(push).armed);
    EXPECT_TRUE(XowBut(toggle).armed);
    /* the raised button's border in the highlight colour, the flat one without */
    EXPECT_EQ(0x000080UL, PixelAt(XtWindow(week), 0, 0));
    EXPECT_NE(0x000080UL, PixelAt(XtWindow(day), 0, 0));
    EXPECT_EQ(0x909090UL, PixelAt(XtWindow(tabV), 5, 20));
    EXPECT_EQ(0x909090UL, PixelAt(XtWindow(tabH), 20, tabH->core.height / 2));

    const char *dir = getenv("HV_SCREENSHOT_DIR");
    if (dir != NULL && *dir != '\0') {
        EXPECT_TRUE(WritePpm(XtWindow(shell), std::string(dir) + "/widgets_row.ppm"));
    }

    Release(push);
    for (Pixmap p : {blue, green, red, capV, midV, capH, midH})
        XFreePixmap(Dpy(), p);
}

}  // namespace

}  // namespace screenshot_tests
