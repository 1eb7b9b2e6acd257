/* XowTab: a push button whose face is assembled from pixmap segments.
 * Everything but the face (arming, callbacks, shadow) is the button's. */
#include "TabP.h"

namespace {

void Initialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void Destroy(Widget w);
Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void PrepareComponents(Widget w, uint32_t flags);
void DrawBackground(Widget w, XEvent *event, Region region, XRectangle *clip_rect);

#define PIXMAP(name, cls, field) \
    {(String)name, (String)cls, (String)XmRPrimForegroundPixmap, sizeof(Pixmap), \
     XtOffsetOf(XowTabRec, xow_tab.field), (String)XmRImmediate, \
     (XtPointer)XmUNSPECIFIED_PIXMAP}

XtResource resources[] = {
    XowTAB_PIXMAP_RESOURCES(PIXMAP),
    {(String)XmNorientation, (String)XmCOrientation, (String)XmROrientation,
     sizeof(unsigned char), XtOffsetOf(XowTabRec, xow_tab.orientation), (String)XmRImmediate,
     (XtPointer)XmVERTICAL},
};

#undef PIXMAP


/* Prepare bits: 32 << segment for the ordinary pixmaps, 2048 << segment for the raised. */
inline uint32_t SegmentBit(int segment) { return 32u << segment; }
inline uint32_t RaisedBit(int segment) { return 2048u << segment; }

/* Preparation order: bottom, top, left, right, vertical, horizontal. */
const int prepareOrder[XowTAB_SEGMENTS] = {XowTAB_BOTTOM, XowTAB_TOP,      XowTAB_LEFT,
                                         XowTAB_RIGHT,  XowTAB_VERTICAL, XowTAB_HORIZONTAL};

}  // namespace

extern "C" {

XowTabClassRec xowTabClassRec = {
    {
        /* superclass */ (WidgetClass)&xowButtonClassRec,
        /* class_name */ (String) "XowTab",
        /* widget_size */ sizeof(XowTabRec),
        /* class_initialize */ NULL,
        /* class_part_initialize */ NULL,
        /* class_inited */ False,
        /* initialize */ Initialize,
        /* initialize_hook */ NULL,
        /* realize */ XtInheritRealize,
        /* actions */ NULL,
        /* num_actions */ 0,
        /* resources */ resources,
        /* num_resources */ XtNumber(resources),
        /* xrm_class */ NULLQUARK,
        /* compress_motion */ True,
        /* compress_exposure */ XtExposeCompressMaximal,
        /* compress_enterleave */ True,
        /* visible_interest */ False,
        /* destroy */ Destroy,
        /* resize */ XtInheritResize,
        /* expose */ XtInheritExpose,
        /* set_values */ SetValues,
        /* set_values_hook */ NULL,
        /* set_values_almost */ XtInheritSetValuesAlmost,
        /* get_values_hook */ NULL,
        /* accept_focus */ NULL,
        /* version */ XtVersion,
        /* callback_private */ NULL,
        /* tm_table */ XtInheritTranslations,
        /* query_geometry */ XtInheritQueryGeometry,
        /* display_accelerator */ XtInheritDisplayAccelerator,
        /* extension */ NULL,
    },
    {
        /* border_highlight */ XmInheritWidgetProc,
        /* border_unhighlight */ XmInheritWidgetProc,
        /* translations */ XtInheritTranslations,
        /* arm_and_activate */ XmInheritArmAndActivate,
        /* syn_resources */ NULL,
        /* num_syn_resources */ 0,
        /* extension */ NULL,
    },
    {
        /* bit_gravity */ XowInheritBitGravity,
        /* preferred_geometry */ XowInheritPreferredGeometry,
        /* update_rect */ XowInheritWidgetProc,
        /* prepare_components */ PrepareComponents,
        /* layout_components */ XowInheritWidgetProc,
        /* draw_background */ DrawBackground,
        /* draw_shadow */ XowInheritDraw,
        /* draw_components */ XowInheritDraw,
        /* extension */ NULL,
    },
    {
        /* layout_string */ XowInheritWidgetProc,
        /* draw_string */ XowInheritDraw,
        /* get_label_gc */ XowInheritGetLabelGC,
        /* extension */ NULL,
    },
    {
        /* layout_pixmap */ XowInheritWidgetProc,
        /* draw_pixmap */ XowInheritDraw,
        /* draw_border */ XowInheritDraw,
        /* extension */ NULL,
    },
    {
        /* extension */ NULL,
    },
};

const char *const _XowTabSegmentNames[XowTAB_SEGMENTS] = {
    XmNbottomPixmap, XmNhorizontalPixmap, XmNleftPixmap,
    XmNrightPixmap,  XmNtopPixmap,        XmNverticalPixmap};
const char *const _XowTabRaisedNames[XowTAB_SEGMENTS] = {
    XmNbottomRaisedPixmap, XmNhorizontalRaisedPixmap, XmNleftRaisedPixmap,
    XmNrightRaisedPixmap,  XmNtopRaisedPixmap,        XmNverticalRaisedPixmap};

WidgetClass xowTabWidgetClass = (WidgetClass)&xowTabClassRec;

}  // extern "C"

namespace {

void Initialize(Widget, Widget new_w, ArgList, Cardinal *)
{
    _XowPrimitiveChainInitialize(NULL, new_w, xowTabWidgetClass);
}

void Destroy(Widget)
{
}

Boolean SetValues(Widget old, Widget, Widget new_w, ArgList, Cardinal *)
{
    XowTabPart *o = &XowTabP(old);
    XowTabPart *n = &XowTabP(new_w);
    XowPrimitivePart *p = &XowPrim(new_w);
    for (int i = 0; i < XowTAB_SEGMENTS; i++) {
        if (n->pixmaps[i] != o->pixmaps[i]) {
            p->config_flags |= 7;
            p->prepare_flags |= SegmentBit(i);
        }
        if (n->raised_pixmaps[i] != o->raised_pixmaps[i]) {
            p->config_flags |= 7;
            p->prepare_flags |= RaisedBit(i);
        }
    }
    if (n->orientation != o->orientation)
        p->config_flags |= 7;
    return _XowPrimitiveChainSetValues(old, NULL, new_w, xowTabWidgetClass);
}

void PrepareComponents(Widget w, uint32_t flags)
{
    XowTabPart *t = &XowTabP(w);
    for (int segment : prepareOrder)
        if (flags & SegmentBit(segment))
            _XowPixmapPrepare(w, &t->pixmaps[segment], &t->widths[segment], &t->heights[segment],
                              _XowTabSegmentNames[segment]);
    for (int segment : prepareOrder)
        if (flags & RaisedBit(segment))
            _XowPixmapPrepare(w, &t->raised_pixmaps[segment], NULL, NULL,
                              _XowTabRaisedNames[segment]);
}

/* The pixmap drawn for a segment now: the raised variant while raised, when usable. */
Pixmap Chosen(Widget w, int segment)
{
    XowTabPart *t = &XowTabP(w);
    if (XowBut(w).raised && XowPixmapGood(t->raised_pixmaps[segment]))
        return t->raised_pixmaps[segment];
    return t->pixmaps[segment];
}

struct SegmentList {
    XowTabSegment *segments;
    int          max;
    int          count;
    void Add(Pixmap pixmap, int segment, int x, int y, int width, int height)
    {
        if (count < max)
            segments[count] = {pixmap, segment, x, y, width, height};
        count++;
    }
};

/* Repeats the middle segment along the tab; the last copy is cut at the limit. */
void FillMiddle(Widget w, SegmentList &list, bool vertical)
{
    XowTabPart *t = &XowTabP(w);
    XowPrimitivePart *p = &XowPrim(w);
    int f = XowPrimH(w) + XowPrimS(w);
    int middle = vertical ? XowTAB_VERTICAL : XowTAB_HORIZONTAL;
    int cap = vertical ? XowTAB_TOP : XowTAB_LEFT;
    Pixmap pixmap = Chosen(w, middle);
    if (!XowPixmapGood(pixmap))
        return;
    int mw = t->widths[middle], mh = t->heights[middle];
    int step = vertical ? mh : mw;
    if (step == 0)
        return;
    int limit = vertical ? (int)w->core.height - (f + p->margin_bottom)
                         : (int)w->core.width - (f + p->margin_right);
    int pos = vertical ? f + p->margin_top : f + p->margin_left;
    if (XowPixmapGood(t->pixmaps[cap]))
        pos += vertical ? t->heights[cap] : t->widths[cap];
    while (pos < limit) {
        int length = step;
        bool cut = false;
        if (pos + length > limit) {
            length = limit - pos;
            cut = true;
        }
        if (length != 0) {
            if (vertical)
                list.Add(pixmap, middle, ((int)w->core.width - mw) / 2, pos, mw, length);
            else
                list.Add(pixmap, middle, pos, ((int)w->core.height - mh) / 2, length, mh);
        }
        pos += step;
        if (cut)
            break;
    }
}

void AddCap(Widget w, SegmentList &list, int segment, int x, int y)
{
    XowTabPart *t = &XowTabP(w);
    Pixmap pixmap = Chosen(w, segment);
    if (XowPixmapGood(pixmap) && t->widths[segment] != 0 && t->heights[segment] != 0)
        list.Add(pixmap, segment, x, y, t->widths[segment], t->heights[segment]);
}

void DrawBackground(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    (*xowButtonClassRec.xow_primitive_class.draw_background)(w, event, region, clip_rect);
    XowTabSegment segments[256];
    int count = _XowTabFaceSegments(w, segments, 256);
    if (count > 256)
        count = 256;
    Drawable d = _XowPrimitiveDrawable(w);
    if (count == 0 || d == None || d == XowUNSPECIFIED_PIXMAP)
        return;
    Display *dpy = XtDisplay(w);
    GC gc = XowBut(w).pixmap_gc;
    XSetClipMask(dpy, gc, None);
    for (int i = 0; i < count; i++)
        XCopyArea(dpy, segments[i].pixmap, d, gc, 0, 0, segments[i].width, segments[i].height,
                  segments[i].x, segments[i].y);
}

}  // namespace

extern "C" {

int _XowTabFaceSegments(Widget w, XowTabSegment *segments, int max)
{
    SegmentList list = {segments, max, 0};
    XowTabPart *t = &XowTabP(w);
    XowPrimitivePart *p = &XowPrim(w);
    int f = XowPrimH(w) + XowPrimS(w);
    int width = w->core.width, height = w->core.height;
    if (t->orientation == XmVERTICAL) {
        FillMiddle(w, list, true);
        AddCap(w, list, XowTAB_TOP, (width - t->widths[XowTAB_TOP]) / 2, p->rect.y);
        AddCap(w, list, XowTAB_BOTTOM, (width - t->widths[XowTAB_BOTTOM]) / 2,
               height - (f + p->margin_bottom) - t->heights[XowTAB_BOTTOM]);
    } else if (t->orientation == XmHORIZONTAL) {
        FillMiddle(w, list, false);
        AddCap(w, list, XowTAB_LEFT, p->rect.x, (height - t->heights[XowTAB_LEFT]) / 2);
        AddCap(w, list, XowTAB_RIGHT,
               width - (f + p->margin_right) - t->widths[XowTAB_RIGHT],
               (height - t->heights[XowTAB_RIGHT]) / 2);
    }
    return list.count;
}

}  // extern "C"
