// XiSpin: the entry fields' spin, a scroll bar of arrows only. Insensitive,
// it shows its two arrows greyed, as an insensitive arrow button does,
// instead of the scroll bar's stippled block.
#include "Xi.h"

#include <Xm/DrawP.h>
#include <Xm/ScrollBarP.h>

typedef struct {
  CorePart core;
  XmPrimitivePart primitive;
  XmScrollBarPart scrollBar;
} XiSpinRec, *XiSpinWidget;

typedef struct {
  CoreClassPart core_class;
  XmPrimitiveClassPart primitive_class;
  XmScrollBarClassPart scrollBar_class;
  struct {
    XtPointer extension;
  } spin_class;
} XiSpinClassRec;

/* A GC of the colour drawing through the 50% stipple. */
static GC Greyed(Widget w, Pixel colour)
{
  XGCValues v;
  v.foreground = colour;
  v.fill_style = FillStippled;
  v.stipple = XmGetPixmapByDepth(XtScreen(w), (char *)"50_foreground", 1, 0, 1);
  v.graphics_exposures = False;
  return XtGetGC(w, GCForeground | GCFillStyle | GCStipple | GCGraphicsExposures, &v);
}

static void Draw(Widget w, XEvent *event, Region region)
{
  XmScrollBarWidgetClass super = (XmScrollBarWidgetClass)xmScrollBarWidgetClass;
  if (XtIsSensitive(w)) {
    super->core_class.expose(w, event, region);
    return;
  }
  XiSpinWidget s = (XiSpinWidget)w;
  Display *d = XtDisplay(w);
  Window win = XtWindow(w);
  const int hl = s->primitive.highlight_thickness, sh = s->primitive.shadow_thickness;
  XClearArea(d, win, 0, 0, 0, 0, False);
  XmeDrawShadows(d, win, s->primitive.top_shadow_GC, s->primitive.bottom_shadow_GC, hl, hl,
                 (Dimension)(w->core.width - 2 * hl), (Dimension)(w->core.height - 2 * hl), (Dimension)sh, XmSHADOW_IN);
  GC top = Greyed(w, s->primitive.top_shadow_color), bottom = Greyed(w, s->primitive.bottom_shadow_color);
  const int inset = hl + sh, width = (int)w->core.width - 2 * inset, height = ((int)w->core.height - 2 * inset) / 2;
  if (width > 2 && height > 2) {
    const bool vertical = s->scrollBar.orientation == XmVERTICAL;
    XmeDrawArrow(d, win, top, bottom, bottom, (Position)inset, (Position)inset, (Dimension)width, (Dimension)height, 1,
                 vertical ? XmARROW_UP : XmARROW_LEFT);
    XmeDrawArrow(d, win, top, bottom, bottom, (Position)inset, (Position)(inset + height), (Dimension)width,
                 (Dimension)height, 1, vertical ? XmARROW_DOWN : XmARROW_RIGHT);
  }
  XtReleaseGC(w, top);
  XtReleaseGC(w, bottom);
}

static XiSpinClassRec xiSpinClassRec = {
    {(WidgetClass)&xmScrollBarClassRec, (char *)"XiSpin", sizeof(XiSpinRec), nullptr, nullptr, False, nullptr,
     nullptr, XtInheritRealize, nullptr, 0, nullptr, 0, NULLQUARK, True, XtExposeCompressMaximal, True, False, nullptr,
     XtInheritResize, Draw, nullptr, nullptr, XtInheritSetValuesAlmost, nullptr, XtInheritAcceptFocus, XtVersion,
     nullptr, XtInheritTranslations, XtInheritQueryGeometry, XtInheritDisplayAccelerator, nullptr},
    {XmInheritBorderHighlight, XmInheritBorderUnhighlight, XtInheritTranslations, nullptr, nullptr, 0, nullptr},
    {nullptr},
    {nullptr},
};

WidgetClass xiSpinWidgetClass = (WidgetClass)&xiSpinClassRec;
