/* VrxManager keeps the size its creator gives it and grants every child. */
#include <gtest/gtest.h>

#include <Xm/DrawingA.h>
#include <Xm/ScrolledW.h>
#include <Xm/TextF.h>

#include "VrxManagerP.h"
#include "xt_env.h"

namespace vrxmanager_tests {

using namespace xtest;

namespace {

int drawingCallbacks = 0;
void CountCallback(Widget, XtPointer, XtPointer) { drawingCallbacks++; }

struct Surface {
    Widget shell, scrolled, vrx;
    Surface()
    {
        shell = NewShell();
        scrolled = XtVaCreateManagedWidget("scrolled", xmScrolledWindowWidgetClass, shell,
                                           XmNscrollingPolicy, XmAUTOMATIC, NULL);
        vrx = XtVaCreateManagedWidget("agenda", vrxManagerWidgetClass, scrolled, XmNwidth, 800,
                                      XmNheight, 2000, NULL);
        XtAddCallback(vrx, XmNresizeCallback, CountCallback, NULL);
        XtAddCallback(vrx, XmNexposeCallback, CountCallback, NULL);
        Realize(shell);
        drawingCallbacks = 0;
    }
};

TEST(VrxManager, KeepsTheSizeItIsGiven)
{
    Surface s;
    EXPECT_EQ(800, s.vrx->core.width);
    EXPECT_EQ(2000, s.vrx->core.height);
    XtWidgetGeometry request, reply;
    request.request_mode = CWWidth | CWHeight;
    request.width = 10;
    request.height = 10;
    EXPECT_EQ(XtGeometryYes, XtQueryGeometry(s.vrx, &request, &reply));
    EXPECT_EQ(800, reply.width);
    EXPECT_EQ(2000, reply.height);

    XtVaSetValues(s.vrx, XmNwidth, 900, NULL);
    EXPECT_EQ(900, s.vrx->core.width);
    EXPECT_EQ(2000, s.vrx->core.height);
}

TEST(VrxManager, ChildrenChangeNothing)
{
    Surface s;
    Widget text = XtVaCreateWidget("edit", xmTextFieldWidgetClass, s.vrx, XmNx, 40, XmNy, 500,
                                   XmNwidth, 100, XmNheight, 30, NULL);
    XtManageChild(text);
    Flush();
    EXPECT_EQ(800, s.vrx->core.width);
    EXPECT_EQ(2000, s.vrx->core.height);
    EXPECT_EQ(40, text->core.x);
    EXPECT_EQ(500, text->core.y);
    EXPECT_EQ(100, text->core.width);
    EXPECT_EQ(30, text->core.height);

    XtWidgetGeometry request, reply;
    request.request_mode = CWX | CWWidth;
    request.x = 10;
    request.width = 200;
    EXPECT_EQ(XtGeometryYes, XtMakeGeometryRequest(text, &request, &reply));
    EXPECT_EQ(10, text->core.x);
    EXPECT_EQ(200, text->core.width);
    EXPECT_EQ(500, text->core.y);
    EXPECT_EQ(800, s.vrx->core.width);
}

TEST(VrxManager, OutsideResizeCallsNothing)
{
    Surface s;
    XtResizeWidget(s.vrx, 640, 1500, 0);
    Flush();
    EXPECT_EQ(640, s.vrx->core.width);
    EXPECT_EQ(1500, s.vrx->core.height);
    EXPECT_EQ(0, drawingCallbacks);
}

}  // namespace

}  // namespace vrxmanager_tests
