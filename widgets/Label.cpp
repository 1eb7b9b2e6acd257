/* XowLabel: aligned, etched or shortened compound string.  The label owns
 * copies of its string and font list; reading either returns a new copy. */
#include "LabelP.h"

#include <assert.h>
#include <string.h>

namespace {

void ClassPartInit(WidgetClass wc);
void Initialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void Destroy(Widget w);
Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void GetValuesHook(Widget w, ArgList args, Cardinal *num_args);
void PreferredGeometry(Widget w, Dimension *width, Dimension *height);
void PrepareComponents(Widget w, uint32_t flags);
void LayoutComponents(Widget w);
void DrawComponents(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void LayoutString(Widget w);
void DrawString(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
GC GetLabelGC(Widget w);

#define OFFSET(field) XtOffsetOf(XowLabelRec, xow_label.field)
#define SIZE(field) sizeof(((XowLabelRec *)0)->xow_label.field)

XtResource resources[] = {
    {(String)XmNlabelAlignment, (String) "LabelAlignment", (String)XmRAlignment,
     SIZE(label_alignment), OFFSET(label_alignment), (String)XmRImmediate,
     (XtPointer)XmALIGNMENT_CENTER},
    {(String)XmNlabelDirection, (String) "LabelDirection", (String)XmRStringDirection,
     SIZE(label_direction), OFFSET(label_direction), (String)XmRImmediate,
     (XtPointer)XmSTRING_DIRECTION_L_TO_R},
    {(String)XmNfontList, (String)XmCFontList, (String)XmRFontList, SIZE(font_list),
     OFFSET(font_list), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNlabelString, (String)XmCLabelString, (String)XmRXmString, SIZE(label_string),
     OFFSET(label_string), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNtruncateLabel, (String) "TruncateLabel", (String)XmRBoolean,
     SIZE(truncate_label), OFFSET(truncate_label), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNtruncateProc, (String) "TruncateProc", (String)XmRProc, SIZE(truncate_proc),
     OFFSET(truncate_proc), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNbufferType, (String) "BufferType", (String)XowRBufferType,
     sizeof(unsigned char), XtOffsetOf(XowLabelRec, xow_primitive.buffer_type),
     (String)XmRImmediate, (XtPointer)XowBUFFER_SHARED},
    {(String)XmNtraversalOn, (String)XmCTraversalOn, (String)XmRBoolean, sizeof(Boolean),
     XtOffsetOf(XowLabelRec, primitive.traversal_on), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNhighlightThickness, (String)XmCHighlightThickness,
     (String)XmRHorizontalDimension, sizeof(Dimension),
     XtOffsetOf(XowLabelRec, primitive.highlight_thickness), (String)XmRImmediate,
     (XtPointer)0},
};

#undef OFFSET
#undef SIZE

}  // namespace

extern "C" {

XowLabelClassRec xowLabelClassRec = {
    {
        /* superclass */ (WidgetClass)&xowPrimitiveClassRec,
        /* class_name */ (String) "XowLabel",
        /* widget_size */ sizeof(XowLabelRec),
        /* class_initialize */ NULL,
        /* class_part_initialize */ ClassPartInit,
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
        /* get_values_hook */ GetValuesHook,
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
        /* arm_and_activate */ NULL,
        /* syn_resources */ NULL,
        /* num_syn_resources */ 0,
        /* extension */ NULL,
    },
    {
        /* bit_gravity */ XowInheritBitGravity,
        /* preferred_geometry */ PreferredGeometry,
        /* update_rect */ XowInheritWidgetProc,
        /* prepare_components */ PrepareComponents,
        /* layout_components */ LayoutComponents,
        /* draw_background */ XowInheritDraw,
        /* draw_shadow */ XowInheritDraw,
        /* draw_components */ DrawComponents,
        /* extension */ NULL,
    },
    {
        /* layout_string */ LayoutString,
        /* draw_string */ DrawString,
        /* get_label_gc */ GetLabelGC,
        /* extension */ NULL,
    },
};

WidgetClass xowLabelWidgetClass = (WidgetClass)&xowLabelClassRec;

Widget XowCreateLabel(Widget parent, String name, ArgList args, Cardinal num_args)
{
    return XtCreateWidget(name, xowLabelWidgetClass, parent, args, num_args);
}

}  // extern "C"

namespace {

inline int Frame(Widget w)
{
    return XowPrimH(w) + XowPrimS(w);
}

void ClassPartInit(WidgetClass wc)
{
    if (wc == xowLabelWidgetClass)
        return;
    XowLabelClassPart *own = &((XowLabelWidgetClass)wc)->xow_label_class;
    XowLabelClassPart *sup = &((XowLabelWidgetClass)wc->core_class.superclass)->xow_label_class;
    XowResolveSlot(own->layout_string, sup->layout_string, XowInheritWidgetProc);
    XowResolveSlot(own->draw_string, sup->draw_string, XowInheritDraw);
    XowResolveSlot(own->get_label_gc, sup->get_label_gc, XowInheritGetLabelGC);
}

void MakeLabelGC(Widget w)
{
    XowLabelPart *l = &XowLab(w);
    l->label_gc = XowAllocateStringGc(w, l->font_list, ((XowLabelWidget)w)->primitive.foreground,
                                      w->core.background_pixel, True);
}

void MakeEtchedTopGC(Widget w)
{
    XowLabelPart *l = &XowLab(w);
    l->etched_top_gc = XowAllocateStringGc(
        w, l->font_list, ((XowLabelWidget)w)->primitive.top_shadow_color,
        w->core.background_pixel, True);
}

void MakeEtchedBottomGC(Widget w)
{
    XowLabelPart *l = &XowLab(w);
    l->etched_bottom_gc = XowAllocateStringGc(
        w, l->font_list, ((XowLabelWidget)w)->primitive.bottom_shadow_color,
        w->core.background_pixel, True);
}

void Initialize(Widget, Widget new_w, ArgList, Cardinal *)
{
    XowLabelPart *l = &XowLab(new_w);
    XowRepTypeCheck(new_w, (String)XmRAlignment, &l->label_alignment, XmALIGNMENT_CENTER);
    XowRepTypeCheck(new_w, (String)XmRStringDirection, &l->label_direction,
                    XmSTRING_DIRECTION_L_TO_R);
    l->label_string = XowXmStringCopy(new_w, l->label_string, XtName(new_w));
    l->font_list = XowXmFontListCopy(new_w, l->font_list, XmLABEL_FONTLIST);
    MakeLabelGC(new_w);
    MakeEtchedTopGC(new_w);
    MakeEtchedBottomGC(new_w);
    XowRectSet(&l->label_rect, 0, 0, 0, 0);
    l->label_offset = 0;
    _XowPrimitiveChainInitialize(NULL, new_w, xowLabelWidgetClass);
}

void Destroy(Widget w)
{
    XowLabelPart *l = &XowLab(w);
    XtReleaseGC(w, l->label_gc);
    XtReleaseGC(w, l->etched_top_gc);
    XtReleaseGC(w, l->etched_bottom_gc);
    XmStringFree(l->label_string);
    XmFontListFree(l->font_list);
}

Boolean SetValues(Widget old, Widget, Widget new_w, ArgList, Cardinal *)
{
    XowLabelPart *o = &XowLab(old);
    XowLabelPart *n = &XowLab(new_w);
    XowPrimitivePart *p = &XowPrim(new_w);
    XmPrimitivePart *om = &((XowLabelWidget)old)->primitive;
    XmPrimitivePart *nm = &((XowLabelWidget)new_w)->primitive;
    bool labelGC = false, topGC = false, bottomGC = false;

    if (n->font_list != o->font_list) {
        n->font_list = XowXmFontListCopy(new_w, n->font_list, XmLABEL_FONTLIST);
        XmFontListFree(o->font_list);
        p->config_flags |= 7;
        p->prepare_flags |= XowLABEL_PREPARE_STRING;
        labelGC = topGC = bottomGC = true;
    }
    if (n->label_string != o->label_string) {
        XmStringFree(o->label_string);
        n->label_string = XowXmStringCopy(new_w, n->label_string, XtName(new_w));
        p->config_flags |= 7;
        p->prepare_flags |= XowLABEL_PREPARE_STRING;
    }
    if (nm->foreground != om->foreground) {
        p->config_flags |= 4;
        labelGC = true;
    }
    if (nm->top_shadow_color != om->top_shadow_color) {
        topGC = true;
        if (!_XowPrimitiveSensitive(new_w))
            p->config_flags |= 4;
    }
    if (nm->bottom_shadow_color != om->bottom_shadow_color) {
        bottomGC = true;
        if (!_XowPrimitiveSensitive(new_w))
            p->config_flags |= 4;
    }
    if (n->label_alignment != o->label_alignment) {
        XowRepTypeCheck(new_w, (String)XmRAlignment, &n->label_alignment, XmALIGNMENT_CENTER);
        /* lay the string out again for the new alignment, then redraw */
        p->config_flags |= 6;
    }
    if (n->label_direction != o->label_direction) {
        XowRepTypeCheck(new_w, (String)XmRStringDirection, &n->label_direction,
                        XmSTRING_DIRECTION_L_TO_R);
        p->config_flags |= 4;
    }
    if (labelGC) {
        XtReleaseGC(new_w, o->label_gc);
        MakeLabelGC(new_w);
    }
    if (topGC) {
        XtReleaseGC(new_w, o->etched_top_gc);
        MakeEtchedTopGC(new_w);
    }
    if (bottomGC) {
        XtReleaseGC(new_w, o->etched_bottom_gc);
        MakeEtchedBottomGC(new_w);
    }
    return _XowPrimitiveChainSetValues(old, NULL, new_w, xowLabelWidgetClass);
}

void GetValuesHook(Widget w, ArgList args, Cardinal *num_args)
{
    for (Cardinal i = 0; i < *num_args; i++) {
        if (strcmp(args[i].name, XmNlabelString) == 0)
            *(XmString *)args[i].value = XowXmStringCopy(w, XowLab(w).label_string, NULL);
        else if (strcmp(args[i].name, XmNfontList) == 0)
            *(XmFontList *)args[i].value = XmFontListCopy(XowLab(w).font_list);
    }
}

void PrepareComponents(Widget w, uint32_t flags)
{
    if (!(flags & XowLABEL_PREPARE_STRING))
        return;
    XowLabelPart *l = &XowLab(w);
    Dimension width = 0, height = 0;
    if (l->label_string != NULL)
        XmStringExtent(l->font_list, l->label_string, &width, &height);
    l->label_rect.width = width;
    l->label_rect.height = height;
}

void PreferredGeometry(Widget w, Dimension *width, Dimension *height)
{
    XowPrimitivePart *p = &XowPrim(w);
    XowLabelPart *l = &XowLab(w);
    int f = Frame(w);
    *width = (Dimension)((f + p->margin_left) + (f + p->margin_right) + l->label_rect.width);
    *height = (Dimension)((f + p->margin_top) + (f + p->margin_bottom) + l->label_rect.height);
}

void LayoutComponents(Widget w)
{
    _XowLabelLayoutString(w);
}

void LayoutString(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    XowLabelPart *l = &XowLab(w);
    int width = w->core.width, height = w->core.height;
    int lw = l->label_rect.width, lh = l->label_rect.height;
    switch (l->label_alignment) {
    case XmALIGNMENT_BEGINNING:
        l->label_rect.x = p->rect.x;
        break;
    case XmALIGNMENT_END:
        l->label_rect.x = (short)(width - lw - (Frame(w) + p->margin_right));
        break;
    default:
        l->label_rect.x = (short)((width - lw) / 2);
        break;
    }
    l->label_rect.y = (short)((height - lh) / 2);
}

void DrawComponents(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    _XowLabelDrawString(w, event, region, clip_rect);
}

XmString CreateTruncatedString(Widget w)
{
    XowLabelPart *l = &XowLab(w);
    if (l->truncate_proc == NULL) {
        XowWARN(w, "If XmNtruncateLabel is true, XmNtruncateProc cannot be NULL.");
        return NULL;
    }
    char *text = NULL;
    if (!XmStringGetLtoR(l->label_string, (XmStringCharSet)XmFONTLIST_DEFAULT_TAG, &text) ||
        text == NULL)
        return NULL;
    int maximum = (int)XowPrim(w).rect.width - l->label_offset;
    if (!_XowPrimitiveSensitive(w))
        maximum -= 1;
    if (maximum < 0)
        maximum = 0;
    XmString result = (*l->truncate_proc)(text, (XmStringCharSet)XmFONTLIST_DEFAULT_TAG,
                                          l->font_list, (Dimension)maximum);
    XtFree(text);
    return result;
}

void DrawString(Widget w, XEvent *, Region, XRectangle *)
{
    XowLabelPart *l = &XowLab(w);
    XowPrimitivePart *p = &XowPrim(w);
    if (l->label_rect.width == 0 || l->label_rect.height == 0 || l->label_string == NULL)
        return;
    Drawable drawable = _XowPrimitiveDrawable(w);
    if (drawable == None || drawable == XowUNSPECIFIED_PIXMAP)
        return;

    XmString string = l->label_string;
    XmString shortened = NULL;
    int x = l->label_rect.x, width = l->label_rect.width;
    if (l->truncate_label && p->rect.width < l->label_rect.width) {
        shortened = CreateTruncatedString(w);
        if (shortened == NULL)
            return;   /* nothing to show in this pass */
        string = shortened;
        x = p->rect.x;
        width = p->rect.width;
    }

    Display *dpy = XtDisplay(w);
    int off = l->label_offset, y = l->label_rect.y;
    if (!_XowPrimitiveSensitive(w)) {
        XmStringDraw(dpy, drawable, l->font_list, string, l->etched_top_gc, x + off + 1,
                     y + off + 1, width, l->label_alignment, l->label_direction, &p->rect);
        XmStringDraw(dpy, drawable, l->font_list, string, l->etched_bottom_gc, x + off, y + off,
                     width, l->label_alignment, l->label_direction, &p->rect);
    } else {
        XmStringDraw(dpy, drawable, l->font_list, string, _XowLabelGetLabelGC(w), x + off,
                     y + off, width, l->label_alignment, l->label_direction, &p->rect);
    }
    if (shortened != NULL)
        XmStringFree(shortened);
}

GC GetLabelGC(Widget w)
{
    return XowLab(w).label_gc;
}

}  // namespace

extern "C" {

void _XowLabelLayoutString(Widget w)
{
    if (XowLabClass(w).layout_string != NULL)
        (*XowLabClass(w).layout_string)(w);
}

void _XowLabelDrawString(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    if (XowLabClass(w).draw_string != NULL)
        (*XowLabClass(w).draw_string)(w, event, region, clip_rect);
}

GC _XowLabelGetLabelGC(Widget w)
{
    assert(XowLabClass(w).get_label_gc != NULL);
    return (*XowLabClass(w).get_label_gc)(w);
}

}  // extern "C"
