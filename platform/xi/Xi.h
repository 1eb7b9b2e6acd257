/* The Xi widget set as the program uses it.
**
** Over Motif 2.3:
**   XiCreateTabStack         an XmTabStack ("tabSelectedCallback",
**                            constraint "tabLabelString", "tabLabelPixmap")
**   XiCreateButtonBox        an XmButtonBox ("equalSize", "fillOption")
**   XiCreateCombinationBox   an XmDropDown: children "*text", "*arrow",
**                            "*list"; "updateTextCallback", "verify",
**                            "showLabel", "popupOffset", "useTextField"
**   XiCreateIconButton       class "XiIconButton", an XmIconButton with
**                            "entryLabelString", the tip a tool bar shows
**   XiCreatePaned            class "XiPaned", an XmPaned (constraints
**                            "skipAdjust", "paneMinimum")
** Of our own:
**   XiCreateToolbar          class "XiToolbar": children in a row (or a
**                            column), "groupSpacing" pixels between
**                            children of different "groupPosition"s, and
**                            pop-up tips ("popupLabelEnabled",
**                            "popupDelay" ms, "popupBackground") showing a
**                            child's "entryLabelString"
**   XiCreateStretch          class "XiStretch": one child filling it; the
**                            user drags an edge with button 1 and
**                            "resizeCallback" reports the new geometry
**   XiCreatePorthole         an XmScrolledWindow that scrolls its one
**                            child itself (scroll bars as needed); the
**                            child keeps its own size
**   XiCreatePanner           class "XiPanner": the porthole's child as a
**                            white sheet, the part the port shows a grey
**                            slider on it that moves the child when
**                            dragged
*/
#ifndef HV_XI_H
#define HV_XI_H

#include <Xm/Xm.h>

#ifdef __cplusplus
extern "C" {
#endif

extern WidgetClass xiIconButtonWidgetClass;
extern WidgetClass xiPanedWidgetClass;
extern WidgetClass xiToolbarWidgetClass;
extern WidgetClass xiStretchWidgetClass;
extern WidgetClass xiPortholeWidgetClass;
extern WidgetClass xiPannerWidgetClass;
/* A scroll bar of arrows only whose insensitive look is greyed arrows. */
extern WidgetClass xiSpinWidgetClass;

#ifndef XmNentryLabelString
#define XmNentryLabelString   ((char *)"entryLabelString")
#endif
#ifndef XmNgroupSpacing
#define XmNgroupSpacing       ((char *)"groupSpacing")
#endif
#ifndef XmNgroupPosition
#define XmNgroupPosition      ((char *)"groupPosition")
#endif
#ifndef XmNpopupDelay
#define XmNpopupDelay         ((char *)"popupDelay")
#endif
#ifndef XmNpopupLabelEnabled
#define XmNpopupLabelEnabled  ((char *)"popupLabelEnabled")
#endif
#ifndef XmNpopupBackground
#define XmNpopupBackground    ((char *)"popupBackground")
#endif
#ifndef XmNpopupForeground
#define XmNpopupForeground    ((char *)"popupForeground")
#endif
#ifndef XmNresizeCallback
#define XmNresizeCallback     ((char *)"resizeCallback")
#endif
#ifndef XmNstretchMargin
#define XmNstretchMargin      ((char *)"stretchMargin")
#endif
#ifndef XmNminimumWidth
#define XmNminimumWidth       ((char *)"minimumWidth")
#endif
#ifndef XmNminimumHeight
#define XmNminimumHeight      ((char *)"minimumHeight")
#endif
#ifndef XmNpannerMoveCallback
#define XmNpannerMoveCallback ((char *)"pannerMoveCallback")
#endif

#define XiCR_STRETCH_RESIZE 960
#define XiCR_PANNER_MOVE    961

/* What "resizeCallback" of a stretch container gets. */
typedef struct {
  int reason;
  XEvent *event;
  Boolean resized;       /* the user changed the geometry */
  Position x, y;
  Dimension width, height;
} XiStretchCallbackStruct;

Widget XiCreateTabStack(Widget parent, char *name, ArgList args, Cardinal count);
Widget XiTabStackGetSelectedTab(Widget w);
/* Selects the page; notify calls "tabSelectedCallback". */
void XiTabStackSelectTab(Widget page, Boolean notify);

Widget XiCreateButtonBox(Widget parent, char *name, ArgList args, Cardinal count);
Widget XiCreateIconButton(Widget parent, char *name, ArgList args, Cardinal count);
Widget XiCreatePaned(Widget parent, char *name, ArgList args, Cardinal count);

Widget XiCreateCombinationBox(Widget parent, char *name, ArgList args, Cardinal count);
/* The text shown, newly allocated (XtFree), or null. */
String XiCombinationBoxGetValue(Widget w);

Widget XiCreateToolbar(Widget parent, char *name, ArgList args, Cardinal count);
/* The tip shell of a tool bar (null before the first tip), and whether a
** tip is shown now with its text. */
Widget XiToolbarGetTipShell(Widget toolbar);
Boolean XiToolbarTipShown(Widget toolbar, char **text);

/* The tip text of any widget: "entryLabelString" of an icon button, else
** the resource of that name in the database; newly allocated or null. */
char *XiGetEntryLabelString(Widget w);

Widget XiCreateStretch(Widget parent, char *name, ArgList args, Cardinal count);

Widget XiCreatePorthole(Widget parent, char *name, ArgList args, Cardinal count);
Widget XiCreatePanner(Widget parent, char *name, ArgList args, Cardinal count);
/* The panner follows the porthole's child and moves it. */
void XiPortholeConnectPanner(Widget porthole, Widget panner);
/* Moves the porthole's child so that x, y of it is at the top left,
** within the child's limits. */
void XiPortholeScrollTo(Widget porthole, int x, int y);
/* The size of the port: the part of the porthole that shows its child,
** without the scroll bars. */
void XiPortholeGetPortSize(Widget porthole, Dimension *width, Dimension *height);

#ifdef __cplusplus
}
#endif

#endif
