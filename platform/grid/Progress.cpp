// The progress widget: a framed bar filled to value / completeValue, with
// the percentage written across it.
#include "ProgressP.h"

#include <Xm/DrawP.h>
#include <Xm/XmP.h>

#include <algorithm>
#include <cstdio>

#define POFF(field) XtOffsetOf(XmLProgressRec, progress.field)

static XtResource resources[] = {
    {(char *)XmNvalue, (char *)XmCValue, (char *)XmRInt, sizeof(int), POFF(value), (char *)XmRImmediate,
     (XtPointer)0},
    {(char *)XmNcompleteValue, (char *)"CompleteValue", (char *)XmRInt, sizeof(int), POFF(completeValue),
     (char *)XmRImmediate, (XtPointer)100},
    {(char *)XmNshowPercentage, (char *)"ShowPercentage", (char *)XmRBoolean, sizeof(Boolean),
     POFF(showPercentage), (char *)XmRImmediate, (XtPointer)True},
    {(char *)XmNfontList, (char *)XmCFontList, (char *)XmRFontList, sizeof(XmFontList), POFF(fontList),
     (char *)XmRImmediate, nullptr},
    {(char *)XmNshadowThickness, (char *)XmCShadowThickness, (char *)XmRHorizontalDimension, sizeof(Dimension),
     XtOffsetOf(XmLProgressRec, primitive.shadow_thickness), (char *)XmRImmediate, (XtPointer)1},
};

static XmLProgressWidget P(Widget w) { return reinterpret_cast<XmLProgressWidget>(w); }

static void Clamp(Widget w)
{
  XmLProgressPart &p = P(w)->progress;
  if (p.completeValue < 1) p.completeValue = 1;
  p.value = std::max(0, std::min(p.value, p.completeValue));
}

static void Initialize(Widget, Widget nw, ArgList, Cardinal *)
{
  XmLProgressPart &p = P(nw)->progress;
  p.fontList = p.fontList ? XmFontListCopy(p.fontList) : XmFontListCopy(XmeGetDefaultRenderTable(nw, XmLABEL_FONTLIST));
  p.gc = nullptr;
  Clamp(nw);
  if (nw->core.width == 0) nw->core.width = 100;
  if (nw->core.height == 0) nw->core.height = 20;
}

static void Destroy(Widget w)
{
  XmLProgressPart &p = P(w)->progress;
  if (p.gc) XFreeGC(XtDisplay(w), p.gc);
  XmFontListFree(p.fontList);
}

static void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attrs)
{
  XtCreateWindow(w, InputOutput, CopyFromParent, *mask, attrs);
  P(w)->progress.gc = XCreateGC(XtDisplay(w), XtWindow(w), 0, nullptr);
}

static void Redisplay(Widget w, XEvent *, Region)
{
  XmLProgressWidget pw = P(w);
  XmLProgressPart &p = pw->progress;
  if (!XtIsRealized(w) || !p.gc) return;
  Display *d = XtDisplay(w);
  Window win = XtWindow(w);
  int st = pw->primitive.shadow_thickness + pw->primitive.highlight_thickness;
  int width = std::max(0, (int)w->core.width - 2 * st), height = std::max(0, (int)w->core.height - 2 * st);
  int filled = (int)((long long)width * p.value / p.completeValue);
  XSetClipMask(d, p.gc, None);
  XSetForeground(d, p.gc, w->core.background_pixel);
  XFillRectangle(d, win, p.gc, st + filled, st, width - filled, height);
  XSetForeground(d, p.gc, pw->primitive.foreground);
  XFillRectangle(d, win, p.gc, st, st, filled, height);
  if (p.showPercentage) {
    char text[16];
    snprintf(text, sizeof text, "%d%%", (int)((long long)p.value * 100 / p.completeValue));
    XmString s = XmStringCreateLocalized(text);
    Dimension sw = 0, sh = 0;
    XmStringExtent(p.fontList, s, &sw, &sh);
    Position y = (Position)(st + (height - (int)sh) / 2);
    // Background colour over the filled part, foreground over the rest.
    XRectangle done = {(short)st, (short)st, (unsigned short)filled, (unsigned short)height};
    XRectangle rest = {(short)(st + filled), (short)st, (unsigned short)(width - filled), (unsigned short)height};
    XSetForeground(d, p.gc, w->core.background_pixel);
    if (filled > 0)
      XmStringDraw(d, win, p.fontList, s, p.gc, (Position)st, y, (Dimension)width, XmALIGNMENT_CENTER,
                   XmSTRING_DIRECTION_L_TO_R, &done);
    XSetForeground(d, p.gc, pw->primitive.foreground);
    if (filled < width)
      XmStringDraw(d, win, p.fontList, s, p.gc, (Position)st, y, (Dimension)width, XmALIGNMENT_CENTER,
                   XmSTRING_DIRECTION_L_TO_R, &rest);
    XmStringFree(s);
  }
  XmeDrawShadows(d, win, pw->primitive.top_shadow_GC, pw->primitive.bottom_shadow_GC,
                 pw->primitive.highlight_thickness, pw->primitive.highlight_thickness,
                 (Dimension)(w->core.width - 2 * pw->primitive.highlight_thickness),
                 (Dimension)(w->core.height - 2 * pw->primitive.highlight_thickness), pw->primitive.shadow_thickness,
                 XmSHADOW_IN);
}

static Boolean SetValues(Widget cur, Widget, Widget nw, ArgList, Cardinal *)
{
  XmLProgressPart &o = P(cur)->progress, &p = P(nw)->progress;
  if (p.fontList != o.fontList) {
    XmFontListFree(o.fontList);
    p.fontList = XmFontListCopy(p.fontList);
  }
  Clamp(nw);
  bool changed = p.value != o.value || p.completeValue != o.completeValue || p.showPercentage != o.showPercentage ||
                 p.fontList != o.fontList;
  // Drawn at once, so that a caller pumping events sees every step.
  if (changed && XtIsRealized(nw)) Redisplay(nw, nullptr, nullptr);
  return False;
}

static void Resize(Widget w)
{
  if (XtIsRealized(w)) Redisplay(w, nullptr, nullptr);
}

XmLProgressClassRec xmlProgressClassRec = {
    {(WidgetClass)&xmPrimitiveClassRec, (char *)"XmLProgress", sizeof(XmLProgressRec), nullptr, nullptr, False,
     Initialize, nullptr, Realize, nullptr, 0, resources, XtNumber(resources), NULLQUARK, True,
     XtExposeCompressMaximal, True, False, Destroy, Resize, Redisplay, SetValues, nullptr,
     XtInheritSetValuesAlmost, nullptr, nullptr, XtVersion, nullptr, XtInheritTranslations, nullptr, nullptr,
     nullptr},
    {XmInheritBorderHighlight, XmInheritBorderUnhighlight, XtInheritTranslations, nullptr, nullptr, 0, nullptr},
    {nullptr},
};

WidgetClass xmlProgressWidgetClass = (WidgetClass)&xmlProgressClassRec;

Widget XmLCreateProgress(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xmlProgressWidgetClass, parent, args, count);
}
