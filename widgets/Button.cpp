/* XowButton: actions, pixmaps, layouts and the pressed/raised looks.
 *
 * With emulateMotif (the default) a push button that is pressed, left and
 * re-entered looks unpressed from the moment it is left, yet a release
 * inside still activates it (Activate tests clicking and pointerInside);
 * without it the button looks pressed again after re-entry. */
#include "ButtonP.h"

#include <Xm/DrawP.h>
#include <Xm/ManagerP.h>

namespace {

void ClassPartInit(WidgetClass wc);
void Initialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void Destroy(Widget w);
Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void PreferredGeometry(Widget w, Dimension *width, Dimension *height);
void PrepareComponents(Widget w, uint32_t flags);
void LayoutComponents(Widget w);
void DrawBackground(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void DrawShadow(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void DrawComponents(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void LayoutString(Widget w);
void DrawString(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
GC GetLabelGC(Widget w);
void LayoutPixmap(Widget w);
void DrawPixmap(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void DrawBorder(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void DefaultRaiseBackground(Widget w, int offset, XrmValue *value);
void DefaultArmBackground(Widget w, int offset, XrmValue *value);

#define OFFSET(field) XtOffsetOf(XowButtonRec, xow_button.field)
#define SIZE(field) sizeof(((XowButtonRec *)0)->xow_button.field)
#define CALLBACK(name, field) \
    {(String)name, (String)XmCCallback, (String)XmRCallback, SIZE(field), OFFSET(field), \
     (String)XmRImmediate, (XtPointer)NULL}
#define PIXMAP(name, cls, field) \
    {(String)name, (String)cls, (String)XmRPrimForegroundPixmap, SIZE(field), OFFSET(field), \
     (String)XmRImmediate, (XtPointer)XmUNSPECIFIED_PIXMAP}
#define MASK(name, cls, field) \
    {(String)name, (String)cls, (String)XmRBitmap, SIZE(field), OFFSET(field), \
     (String)XmRImmediate, (XtPointer)XmUNSPECIFIED_PIXMAP}
#define BOOLEAN(name, cls, field, def) \
    {(String)name, (String)cls, (String)XmRBoolean, SIZE(field), OFFSET(field), \
     (String)XmRImmediate, (XtPointer)(def)}

XtResource resources[] = {
    CALLBACK(XmNactivateCallback, activate_callback),
    CALLBACK(XmNarmCallback, arm_callback),
    CALLBACK(XmNbutton3DownCallback, button3_down_callback),
    CALLBACK(XmNbutton3UpCallback, button3_up_callback),
    CALLBACK(XmNdisarmCallback, disarm_callback),
    CALLBACK(XmNlowerCallback, lower_callback),
    CALLBACK(XmNraiseCallback, raise_callback),
    {(String)XmNraiseForeground, (String) "RaiseForeground", (String)XmRPixel,
     SIZE(raise_foreground), OFFSET(raise_foreground), (String)XmRCallProc,
     (XtPointer)_XowCallProcCopyForeground},
    PIXMAP(XmNarmedPixmap, "ArmedPixmap", armed_pixmap),
    PIXMAP(XmNinsensitivePixmap, "InsensitivePixmap", insensitive_pixmap),
    PIXMAP(XmNpixmap, "Pixmap", pixmap),
    PIXMAP(XmNraisedPixmap, "RaisedPixmap", raised_pixmap),
    MASK(XmNarmedPixmapMask, "ArmedPixmapMask", armed_pixmap_mask),
    MASK(XmNinsensitivePixmapMask, "InsensitivePixmapMask", insensitive_pixmap_mask),
    MASK(XmNpixmapMask, "PixmapMask", pixmap_mask),
    MASK(XmNraisedPixmapMask, "RaisedPixmapMask", raised_pixmap_mask),
    BOOLEAN(XmNfillOnRaise, "FillOnRaise", fill_on_raise, False),
    BOOLEAN(XmNraised, "Raised", raised, False),
    {(String)XmNraiseBackground, (String) "RaiseBackground", (String)XmRPixel,
     SIZE(raise_background), OFFSET(raise_background), (String)XmRCallProc,
     (XtPointer)DefaultRaiseBackground},
    {(String)XmNraiseBorderThickness, (String) "RaiseBorderThickness",
     (String)XmRHorizontalDimension, SIZE(raise_border_thickness),
     OFFSET(raise_border_thickness), (String)XmRImmediate, (XtPointer)1},
    BOOLEAN(XmNfillOnArm, "FillOnArm", fill_on_arm, False),
    {(String)XmNarmBackground, (String) "ArmBackground", (String)XmRPixel, SIZE(arm_background),
     OFFSET(arm_background), (String)XmRCallProc, (XtPointer)DefaultArmBackground},
    {(String)XmNarmOffset, (String) "ArmOffset", (String)XmRHorizontalDimension,
     SIZE(arm_offset), OFFSET(arm_offset), (String)XmRImmediate, (XtPointer)0},
    BOOLEAN(XmNarmed, "Armed", armed, False),
    BOOLEAN(XmNdeterminate, "Determinate", determinate, True),
    {(String)XmNbuttonLayout, (String) "ButtonLayout", (String)XowRButtonLayout,
     SIZE(button_layout), OFFSET(button_layout), (String)XmRImmediate,
     (XtPointer)XowBUTTON_LABEL_ON_BOTTOM},
    {(String)XmNbuttonType, (String) "ButtonType", (String)XowRButtonTypeResource,
     SIZE(button_type), OFFSET(button_type), (String)XmRImmediate, (XtPointer)XowBUTTON_PUSH},
    BOOLEAN(XmNemulateMotif, "EmulateMotif", emulate_motif, True),
    {(String)XmNspacing, (String)XmCSpacing, (String)XmRHorizontalDimension, SIZE(spacing),
     OFFSET(spacing), (String)XmRImmediate, (XtPointer)4},
    {(String)XmNmarginBottom, (String)XmCMarginBottom, (String)XmRVerticalDimension,
     sizeof(Dimension), XtOffsetOf(XowButtonRec, xow_primitive.margin_bottom),
     (String)XmRImmediate, (XtPointer)0},
    {(String)XmNmarginLeft, (String)XmCMarginLeft, (String)XmRHorizontalDimension,
     sizeof(Dimension), XtOffsetOf(XowButtonRec, xow_primitive.margin_left),
     (String)XmRImmediate, (XtPointer)0},
    {(String)XmNmarginRight, (String)XmCMarginRight, (String)XmRHorizontalDimension,
     sizeof(Dimension), XtOffsetOf(XowButtonRec, xow_primitive.margin_right),
     (String)XmRImmediate, (XtPointer)0},
    {(String)XmNmarginTop, (String)XmCMarginTop, (String)XmRVerticalDimension,
     sizeof(Dimension), XtOffsetOf(XowButtonRec, xow_primitive.margin_top),
     (String)XmRImmediate, (XtPointer)0},
    {(String)XmNbufferType, (String) "BufferType", (String)XowRBufferType,
     sizeof(unsigned char), XtOffsetOf(XowButtonRec, xow_primitive.buffer_type),
     (String)XmRImmediate, (XtPointer)XowBUFFER_SHARED},
};

XmSyntheticResource synResources[] = {
    {(String)XmNarmOffset, SIZE(arm_offset), OFFSET(arm_offset), XmeFromHorizontalPixels,
     XmeToHorizontalPixels},
    {(String)XmNraiseBorderThickness, SIZE(raise_border_thickness),
     OFFSET(raise_border_thickness), XmeFromHorizontalPixels, XmeToHorizontalPixels},
    {(String)XmNspacing, SIZE(spacing), OFFSET(spacing), XmeFromHorizontalPixels,
     XmeToHorizontalPixels},
};

#undef CALLBACK
#undef PIXMAP
#undef MASK
#undef BOOLEAN
#undef OFFSET
#undef SIZE

XtActionsRec actions[] = {
    {(String) "Enter", _XowButtonEnter},
    {(String) "Leave", _XowButtonLeave},
    {(String) "Activate", _XowButtonActivate},
    {(String) "Arm", _XowButtonArm},
    {(String) "Disarm", _XowButtonDisarm},
    {(String) "ArmAndActivate", _XowButtonArmAndActivate},
    {(String) "Btn3Down", _XowButtonBtn3Down},
    {(String) "Btn3Up", _XowButtonBtn3Up},
};

const char defaultTranslations[] =
    "<Key>space: ArmAndActivate()\n"
    "c<Btn1Down>: Focus()\n"
    "<Btn1Down>: Arm()\n"
    "<Btn1Up>: Activate() Disarm()\n"
    "<Btn3Down>: Btn3Down()\n"
    "<Btn3Up>: Btn3Up()\n"
    "~c ~s ~a ~m<Key>Return: ArmAndActivate()\n"
    "~c ~s ~a ~m<Key>space: ArmAndActivate()\n"
    ":<Key>osfHelp: Help()\n"
    "<Enter>: Enter()\n"
    "<Leave>: Leave()";

}  // namespace

extern "C" {

XowButtonClassRec xowButtonClassRec = {
    {
        /* superclass */ (WidgetClass)&xowLabelClassRec,
        /* class_name */ (String) "XowButton",
        /* widget_size */ sizeof(XowButtonRec),
        /* class_initialize */ NULL,
        /* class_part_initialize */ ClassPartInit,
        /* class_inited */ False,
        /* initialize */ Initialize,
        /* initialize_hook */ NULL,
        /* realize */ XtInheritRealize,
        /* actions */ actions,
        /* num_actions */ XtNumber(actions),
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
        /* tm_table */ (String)defaultTranslations,
        /* query_geometry */ XtInheritQueryGeometry,
        /* display_accelerator */ XtInheritDisplayAccelerator,
        /* extension */ NULL,
    },
    {
        /* border_highlight */ XmInheritWidgetProc,
        /* border_unhighlight */ XmInheritWidgetProc,
        /* translations */ XtInheritTranslations,
        /* arm_and_activate */ _XowButtonArmAndActivate,
        /* syn_resources */ synResources,
        /* num_syn_resources */ XtNumber(synResources),
        /* extension */ NULL,
    },
    {
        /* bit_gravity */ XowInheritBitGravity,
        /* preferred_geometry */ PreferredGeometry,
        /* update_rect */ XowInheritWidgetProc,
        /* prepare_components */ PrepareComponents,
        /* layout_components */ LayoutComponents,
        /* draw_background */ DrawBackground,
        /* draw_shadow */ DrawShadow,
        /* draw_components */ DrawComponents,
        /* extension */ NULL,
    },
    {
        /* layout_string */ LayoutString,
        /* draw_string */ DrawString,
        /* get_label_gc */ GetLabelGC,
        /* extension */ NULL,
    },
    {
        /* layout_pixmap */ LayoutPixmap,
        /* draw_pixmap */ DrawPixmap,
        /* draw_border */ DrawBorder,
        /* extension */ NULL,
    },
};

WidgetClass xowButtonWidgetClass = (WidgetClass)&xowButtonClassRec;

Widget XowCreateButton(Widget parent, String name, ArgList args, Cardinal num_args)
{
    return XtCreateWidget(name, xowButtonWidgetClass, parent, args, num_args);
}

}  // extern "C"

namespace {

inline int Frame(Widget w)
{
    return XowPrimH(w) + XowPrimS(w);
}

inline bool IsRaiseKind(Widget w)
{
    unsigned char t = XowBut(w).button_type;
    return t == XowBUTTON_RAISE || t == XowBUTTON_TOGGLE;
}

inline bool IsTab(Widget w)
{
    return XtIsSubclass(w, xowTabWidgetClass);
}

inline bool HasPixmapSize(Widget w)
{
    return XowBut(w).pixmap_rect.width != 0 && XowBut(w).pixmap_rect.height != 0;
}

inline bool HasLabelSize(Widget w)
{
    return XowLab(w).label_rect.width != 0 && XowLab(w).label_rect.height != 0;
}

void ClassPartInit(WidgetClass wc)
{
    if (wc == xowButtonWidgetClass)
        return;
    XowButtonClassPart *own = &((XowButtonWidgetClass)wc)->xow_button_class;
    XowButtonClassPart *sup = &((XowButtonWidgetClass)wc->core_class.superclass)->xow_button_class;
    XowResolveSlot(own->layout_pixmap, sup->layout_pixmap, XowInheritWidgetProc);
    XowResolveSlot(own->draw_pixmap, sup->draw_pixmap, XowInheritDraw);
    XowResolveSlot(own->draw_border, sup->draw_border, XowInheritDraw);
}

void DefaultRaiseBackground(Widget w, int, XrmValue *value)
{
    static Pixel cell;
    XowButtonPart *b = &XowBut(w);
    cell = b->fill_on_raise ? XowSelectPixel(w, w->core.background_pixel)
                            : w->core.background_pixel;
    value->addr = (XPointer)&cell;
    value->size = sizeof(Pixel);
}

void DefaultArmBackground(Widget w, int, XrmValue *value)
{
    static Pixel cell;
    XowButtonPart *b = &XowBut(w);
    cell = b->fill_on_arm ? XowSelectPixel(w, b->raise_background) : w->core.background_pixel;
    value->addr = (XPointer)&cell;
    value->size = sizeof(Pixel);
}

void InvokeButtonCallbacks(Widget w, XtCallbackList list, int reason, XEvent *event)
{
    if (w == NULL || w->core.being_destroyed || list == NULL)
        return;
    XowButtonCallbackStruct data;
    data.reason = reason;
    data.event = event;
    data.armed = XowBut(w).armed;
    data.raised = XowBut(w).raised;
    XFlush(XtDisplay(w));
    XtCallCallbackList(w, list, &data);
}

void MakeRaiseLabelGC(Widget w)
{
    XowButtonPart *b = &XowBut(w);
    b->raise_label_gc = XowAllocateStringGc(w, XowLab(w).font_list, b->raise_foreground,
                                            w->core.background_pixel, True);
}

void MakeArmGC(Widget w)
{
    XowButtonPart *b = &XowBut(w);
    b->arm_gc = XowAllocateColorGc(w, b->arm_background, w->core.background_pixel, True);
}

void MakeRaiseGC(Widget w)
{
    XowButtonPart *b = &XowBut(w);
    b->raise_gc = XowAllocateColorGc(w, b->raise_background, w->core.background_pixel, True);
}

void Initialize(Widget, Widget new_w, ArgList, Cardinal *)
{
    XowButtonPart *b = &XowBut(new_w);
    XowRepTypeCheck(new_w, (String)XowRButtonType, &b->button_type, XowBUTTON_PUSH);
    XowRepTypeCheck(new_w, (String)XowRButtonLayout, &b->button_layout,
                    XowBUTTON_LABEL_ON_BOTTOM);
    MakeRaiseLabelGC(new_w);
    MakeArmGC(new_w);
    MakeRaiseGC(new_w);
    b->pixmap_gc = XowAllocateTransparentGc(new_w);
    XowRectSet(&b->pixmap_rect, 0, 0, 0, 0);
    b->clicking = False;
    _XowPrimitiveChainInitialize(NULL, new_w, xowButtonWidgetClass);
}

void Destroy(Widget w)
{
    XowButtonPart *b = &XowBut(w);
    XtReleaseGC(w, b->raise_label_gc);
    XtReleaseGC(w, b->arm_gc);
    XtReleaseGC(w, b->raise_gc);
    XtReleaseGC(w, b->pixmap_gc);
}

Boolean SetValues(Widget old, Widget, Widget new_w, ArgList, Cardinal *)
{
    XowButtonPart *o = &XowBut(old);
    XowButtonPart *n = &XowBut(new_w);
    XowPrimitivePart *p = &XowPrim(new_w);
    bool raiseLabelGC = false, armGC = false, raiseGC = false;

    if (n->button_type != o->button_type) {
        XowRepTypeCheck(new_w, (String)XowRButtonType, &n->button_type, XowBUTTON_PUSH);
        p->config_flags |= 4;
    }
    if (n->button_layout != o->button_layout) {
        XowRepTypeCheck(new_w, (String)XowRButtonLayout, &n->button_layout,
                        XowBUTTON_LABEL_ON_BOTTOM);
        p->config_flags |= 7;
    }
    if (new_w->core.background_pixel != old->core.background_pixel ||
        new_w->core.background_pixmap != old->core.background_pixmap)
        p->config_flags |= 4;
    if (n->determinate != o->determinate)
        p->config_flags |= 4;
    if (n->spacing != o->spacing)
        p->config_flags |= 7;

    if (n->pixmap != o->pixmap) {
        p->config_flags |= 7;
        p->prepare_flags |= XowBUTTON_PREPARE_PIXMAP;
    }
    if (n->armed_pixmap != o->armed_pixmap) {
        p->config_flags |= 4;
        p->prepare_flags |= XowBUTTON_PREPARE_ARMED;
    }
    if (n->raised_pixmap != o->raised_pixmap) {
        p->config_flags |= 4;
        p->prepare_flags |= XowBUTTON_PREPARE_RAISED;
    }
    if (n->insensitive_pixmap != o->insensitive_pixmap) {
        p->config_flags |= 4;
        p->prepare_flags |= XowBUTTON_PREPARE_INSENSITIVE;
    }

    if (n->armed != o->armed) {
        if (n->button_type != XowBUTTON_TOGGLE) {
            n->armed = o->armed;
            XowWARN(new_w, "XmNarmed can only be set for XmBUTTON_TOGGLE XmNbuttonType.");
        } else {
            p->config_flags |= 4;
        }
    }
    if (n->raised != o->raised) {
        if (!IsRaiseKind(new_w)) {
            n->raised = o->raised;
            XowWARN(new_w, "XmNraised can only be set for XmBUTTON_RAISE XmNbuttonType.");
        } else {
            p->config_flags |= 4;
        }
    }

    bool coreChanged = new_w->core.sensitive != old->core.sensitive;
    bool pretendChanged = XowPrim(new_w).pretend_sensitive != XowPrim(old).pretend_sensitive;
    if (coreChanged || pretendChanged) {
        bool nowOn = (coreChanged ? new_w->core.sensitive : True) &&
                     (pretendChanged ? XowPrim(new_w).pretend_sensitive : True);
        if (!nowOn) {
            n->armed = n->clicking = n->raised = False;
        } else if (XowPrim(new_w).pointer_inside && n->button_type == XowBUTTON_RAISE) {
            n->raised = True;
        }
        p->config_flags |= 4;
    }

    if (n->raise_foreground != o->raise_foreground) {
        raiseLabelGC = true;
        if (n->raised)
            p->config_flags |= 4;
    }
    if (n->fill_on_arm != o->fill_on_arm && n->armed)
        p->config_flags |= 4;
    if (n->fill_on_raise != o->fill_on_raise && n->raised)
        p->config_flags |= 4;
    if (n->arm_background != o->arm_background) {
        armGC = true;
        if (n->armed && n->fill_on_arm)
            p->config_flags |= 4;
    }
    if (n->raise_background != o->raise_background) {
        raiseGC = true;
        if (n->raised && n->fill_on_raise)
            p->config_flags |= 4;
    }
    /* the font list's GCs follow the label's */
    if (XowLab(new_w).font_list != XowLab(old).font_list)
        raiseLabelGC = true;

    if (raiseLabelGC) {
        XtReleaseGC(new_w, o->raise_label_gc);
        MakeRaiseLabelGC(new_w);
    }
    if (armGC) {
        XtReleaseGC(new_w, o->arm_gc);
        MakeArmGC(new_w);
    }
    if (raiseGC) {
        XtReleaseGC(new_w, o->raise_gc);
        MakeRaiseGC(new_w);
    }
    return _XowPrimitiveChainSetValues(old, NULL, new_w, xowButtonWidgetClass);
}

/* A state pixmap must match "pixmap" in size and needs a usable "pixmap". */
void PrepareStatePixmap(Widget w, Pixmap *pixmap, const char *resource, const char *badSize,
                        const char *badBase)
{
    Dimension width = 0, height = 0;
    _XowPixmapPrepare(w, pixmap, &width, &height, resource);
    if (!XowPixmapGood(*pixmap))
        return;
    XowButtonPart *b = &XowBut(w);
    if (XowPixmapGood(b->pixmap)) {
        if (width != b->pixmap_rect.width || height != b->pixmap_rect.height) {
            *pixmap = XowUNSPECIFIED_PIXMAP;
            XowWARN(w, badSize);
        }
    } else {
        *pixmap = XowUNSPECIFIED_PIXMAP;
        XowWARN(w, badBase);
    }
}

void PrepareComponents(Widget w, uint32_t flags)
{
    XowButtonPart *b = &XowBut(w);
    if (flags & XowBUTTON_PREPARE_PIXMAP)
        _XowPixmapPrepare(w, &b->pixmap, &b->pixmap_rect.width, &b->pixmap_rect.height,
                          XmNpixmap);
    if (flags & XowBUTTON_PREPARE_ARMED)
        PrepareStatePixmap(w, &b->armed_pixmap, XmNarmedPixmap,
                           "XmNarmedPixmap dimensions do not XmNpixmap.",
                           "Cannot use XmNarmedPixmap since XmNpixmap is bad.");
    if (flags & XowBUTTON_PREPARE_RAISED)
        PrepareStatePixmap(w, &b->raised_pixmap, XmNraisedPixmap,
                           "XmNraisedPixmap dimensions do not XmNpixmap.",
                           "Cannot use XmNraisedPixmap since XmNpixmap is bad.");
    if (flags & XowBUTTON_PREPARE_INSENSITIVE)
        PrepareStatePixmap(w, &b->insensitive_pixmap, XmNinsensitivePixmap,
                           "XmNinsensitivePixmap dimensions do not XmNpixmap.",
                           "Cannot use XmNinsensitivePixmap since XmNpixmap is bad.");
}

void PreferredGeometry(Widget w, Dimension *width, Dimension *height)
{
    XowPrimitivePart *p = &XowPrim(w);
    XowButtonPart *b = &XowBut(w);
    int f = Frame(w);
    int wd = (f + p->margin_left) + (f + p->margin_right);
    int ht = (f + p->margin_top) + (f + p->margin_bottom);
    switch (b->button_type) {
    case XowBUTTON_PUSH:
        wd += b->arm_offset;
        ht += b->arm_offset;
        break;
    case XowBUTTON_RAISE:
    case XowBUTTON_TOGGLE:
        wd += 2 * b->raise_border_thickness + b->arm_offset;
        ht += 2 * b->raise_border_thickness + b->arm_offset;
        break;
    default:
        break;
    }
    int pw = b->pixmap_rect.width, ph = b->pixmap_rect.height;
    int lw = XowLab(w).label_rect.width, lh = XowLab(w).label_rect.height;
    bool pix = pw != 0 && ph != 0;
    switch (b->button_layout) {
    case XowBUTTON_LABEL_ON_BOTTOM:
    case XowBUTTON_LABEL_ON_TOP:
        if (pix) {
            wd += pw > lw ? pw : lw;
            ht += ph + lh + b->spacing;
        } else {
            wd += lw;
            ht += lh;
        }
        break;
    case XowBUTTON_LABEL_ON_LEFT:
    case XowBUTTON_LABEL_ON_RIGHT:
        if (pix) {
            ht += ph > lh ? ph : lh;
            wd += pw + lw + b->spacing;
        } else {
            wd += lw;
            ht += lh;
        }
        break;
    case XowBUTTON_PIXMAP_ONLY:
        wd += pw;
        ht += ph;
        break;
    default:
        wd += lw;
        ht += lh;
        break;
    }
    *width = (Dimension)wd;
    *height = (Dimension)ht;
}

void LayoutComponents(Widget w)
{
    _XowLabelLayoutString(w);
    _XowButtonLayoutPixmap(w);
}

void LayoutString(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    XowButtonPart *b = &XowBut(w);
    XRectangle *l = &XowLab(w).label_rect;
    int width = w->core.width, height = w->core.height, f = Frame(w);
    int lw = l->width, lh = l->height, o = _XowButtonRaiseOffset(w);
    if (b->button_layout != XowBUTTON_LABEL_ONLY && HasPixmapSize(w)) {
        switch (b->button_layout) {
        case XowBUTTON_LABEL_ON_BOTTOM:
            l->x = (short)((width - lw) / 2);
            l->y = (short)(height - (f + p->margin_bottom) - lh - o);
            break;
        case XowBUTTON_LABEL_ON_LEFT:
            l->x = (short)(f + p->margin_left + o);
            l->y = (short)((height - lh) / 2);
            break;
        case XowBUTTON_LABEL_ON_RIGHT:
            l->x = (short)(width - (f + p->margin_right) - lw - o);
            l->y = (short)((height - lh) / 2);
            break;
        case XowBUTTON_LABEL_ON_TOP:
            l->x = (short)((width - lw) / 2);
            l->y = (short)(f + p->margin_top + o);
            break;
        default:   /* pixmap only: the label keeps its place */
            break;
        }
        return;
    }
    l->x = (short)((width - lw) / 2);
    l->y = (short)((height - lh) / 2);
}

void LayoutPixmap(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    XowButtonPart *b = &XowBut(w);
    XRectangle *r = &b->pixmap_rect;
    int width = w->core.width, height = w->core.height, f = Frame(w);
    int pw = r->width, ph = r->height, o = _XowButtonRaiseOffset(w);
    if (b->button_layout != XowBUTTON_PIXMAP_ONLY && HasLabelSize(w)) {
        switch (b->button_layout) {
        case XowBUTTON_LABEL_ON_BOTTOM:
            r->x = (short)((width - pw) / 2);
            r->y = (short)(f + p->margin_top + o);
            break;
        case XowBUTTON_LABEL_ON_LEFT:
            r->x = (short)(width - (f + p->margin_right) - pw - o);
            r->y = (short)((height - ph) / 2);
            break;
        case XowBUTTON_LABEL_ON_RIGHT:
            r->x = (short)(f + p->margin_left + o);
            r->y = (short)((height - ph) / 2);
            break;
        case XowBUTTON_LABEL_ON_TOP:
            r->x = (short)((width - pw) / 2);
            r->y = (short)(height - (f + p->margin_bottom) - ph - o);
            break;
        default:   /* label only: the pixmap keeps its place */
            break;
        }
        return;
    }
    r->x = (short)((width - pw) / 2);
    r->y = (short)((height - ph) / 2);
}

void DrawBackground(Widget w, XEvent *, Region, XRectangle *)
{
    XowButtonPart *b = &XowBut(w);
    Drawable d = _XowPrimitiveDrawable(w);
    if (d == None || d == XowUNSPECIFIED_PIXMAP)
        return;
    if (b->armed && b->fill_on_arm)
        XFillRectangle(XtDisplay(w), d, b->arm_gc, 0, 0, w->core.width, w->core.height);
    else if (b->raised && b->fill_on_raise)
        XFillRectangle(XtDisplay(w), d, b->raise_gc, 0, 0, w->core.width, w->core.height);
}

void DrawShadow(Widget w, XEvent *, Region, XRectangle *)
{
    XowButtonPart *b = &XowBut(w);
    XmPrimitivePart *m = &((XowButtonWidget)w)->primitive;
    unsigned char type;
    switch (b->button_type) {
    case XowBUTTON_PUSH:
        type = b->armed ? XmSHADOW_IN : XmSHADOW_OUT;
        break;
    case XowBUTTON_RAISE:
    case XowBUTTON_TOGGLE:
        if (b->armed)
            type = XmSHADOW_IN;
        else if (b->raised && m->shadow_thickness > 0)
            type = XmSHADOW_OUT;
        else
            return;
        break;
    default:
        type = XowPrim(w).shadow_type;
        break;
    }
    int h = m->highlight_thickness, o = _XowButtonRaiseOffset(w);
    int width = (int)w->core.width - 2 * h - 2 * o, height = (int)w->core.height - 2 * h - 2 * o;
    Drawable d = _XowPrimitiveDrawable(w);
    if (m->shadow_thickness == 0 || width <= 0 || height <= 0 || d == None ||
        d == XowUNSPECIFIED_PIXMAP)
        return;
    XmeDrawShadows(XtDisplay(w), d, m->top_shadow_GC, m->bottom_shadow_GC, h + o, h + o, width,
                   height, m->shadow_thickness, type);
}

void DrawComponents(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    _XowLabelDrawString(w, event, region, clip_rect);
    _XowButtonDrawPixmap(w, event, region, clip_rect);
    _XowButtonDrawBorder(w, event, region, clip_rect);
}

void DrawString(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    XowButtonPart *b = &XowBut(w);
    if (b->button_layout == XowBUTTON_PIXMAP_ONLY)
        return;
    XowLab(w).label_offset = b->armed ? b->arm_offset : 0;
    (*xowLabelClassRec.xow_label_class.draw_string)(w, event, region, clip_rect);
    XowLab(w).label_offset = 0;
}

GC GetLabelGC(Widget w)
{
    return XowBut(w).raised ? XowBut(w).raise_label_gc : XowLab(w).label_gc;
}

void DrawPixmap(Widget w, XEvent *, Region, XRectangle *)
{
    XowButtonPart *b = &XowBut(w);
    if (b->button_layout == XowBUTTON_LABEL_ONLY)
        return;
    bool insensitiveLook = !(XowPrim(w).pretend_sensitive && XtIsSensitive(w) && b->determinate);
    Pixmap pixmap, mask;
    if (insensitiveLook && XowPixmapGood(b->insensitive_pixmap)) {
        pixmap = b->insensitive_pixmap;
        mask = b->insensitive_pixmap_mask;
    } else if (b->armed && XowPixmapGood(b->armed_pixmap)) {
        pixmap = b->armed_pixmap;
        mask = b->armed_pixmap_mask;
    } else if (b->raised && XowPixmapGood(b->raised_pixmap)) {
        pixmap = b->raised_pixmap;
        mask = b->raised_pixmap_mask;
    } else {
        pixmap = b->pixmap;
        mask = b->pixmap_mask;
    }
    int pw = b->pixmap_rect.width, ph = b->pixmap_rect.height;
    Drawable d = _XowPrimitiveDrawable(w);
    if (!XowPixmapGood(pixmap) || pw == 0 || ph == 0 || d == None || d == XowUNSPECIFIED_PIXMAP)
        return;
    Display *dpy = XtDisplay(w);
    int x = b->pixmap_rect.x + (b->armed ? b->arm_offset : 0);
    int y = b->pixmap_rect.y + (b->armed ? b->arm_offset : 0);
    if (XowPixmapGood(mask)) {
        XSetClipOrigin(dpy, b->pixmap_gc, x, y);
        XSetClipMask(dpy, b->pixmap_gc, mask);
    } else {
        XSetClipMask(dpy, b->pixmap_gc, None);
    }
    XCopyArea(dpy, pixmap, d, b->pixmap_gc, 0, 0, pw, ph, x, y);
    /* without a background GC (unbuffered) the picture is left as it is */
    GC background = XowPrim(w).background_gc;
    if (insensitiveLook && pixmap != b->insensitive_pixmap && background != NULL)
        XowStippleRectangle(dpy, d, background, x, y, pw, ph, 2);
}

void DrawBorder(Widget w, XEvent *, Region, XRectangle *)
{
    XowButtonPart *b = &XowBut(w);
    if (!IsRaiseKind(w) || b->raise_border_thickness == 0)
        return;
    Drawable d = _XowPrimitiveDrawable(w);
    if (d == None || d == XowUNSPECIFIED_PIXMAP)
        return;
    GC gc;
    if (b->raised) {
        gc = ((XowButtonWidget)w)->primitive.highlight_GC;
    } else {
        Widget parent = XtParent(w);
        if (parent == NULL || !XmIsManager(parent))
            return;
        gc = ((XmManagerWidget)parent)->manager.background_GC;
    }
    int h = XowPrimH(w);
    int width = (int)w->core.width - 2 * h, height = (int)w->core.height - 2 * h;
    if (gc == NULL || width <= 0 || height <= 0)
        return;
    XowDrawRectangle(XtDisplay(w), d, gc, h, h, width, height, b->raise_border_thickness);
}

}  // namespace

extern "C" {

int _XowButtonRaiseOffset(Widget w)
{
    return IsRaiseKind(w) ? XowBut(w).raise_border_thickness : 0;
}

void _XowButtonRedrawNow(Widget w)
{
    _XowPrimitiveClearBackground(w);
    _XowPrimitiveDrawEverything(w, NULL, NULL);
    if (!w->core.being_destroyed)
        XowExpose(w, NULL, NULL);
}

void _XowButtonLayoutPixmap(Widget w)
{
    if (XowButClass(w).layout_pixmap != NULL)
        (*XowButClass(w).layout_pixmap)(w);
}

void _XowButtonDrawPixmap(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    if (XowButClass(w).draw_pixmap != NULL)
        (*XowButClass(w).draw_pixmap)(w, event, region, clip_rect);
}

void _XowButtonDrawBorder(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    if (XowButClass(w).draw_border != NULL)
        (*XowButClass(w).draw_border)(w, event, region, clip_rect);
}

void _XowButtonArm(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    if (!_XowPrimitiveSensitive(w))
        return;
    XowButtonPart *b = &XowBut(w);
    _XowPrimitiveFocus(w, event, params, num_params);
    if (b->clicking)
        return;
    b->clicking = True;
    if (b->button_type != XowBUTTON_TOGGLE)
        b->armed = True;
    _XowButtonRedrawNow(w);
    if (b->button_type == XowBUTTON_TOGGLE && !b->armed)
        InvokeButtonCallbacks(w, b->disarm_callback, XmCR_DISARM, event);
    else
        InvokeButtonCallbacks(w, b->arm_callback, XmCR_ARM, event);
}

void _XowButtonActivate(Widget w, XEvent *event, String *, Cardinal *)
{
    if (!_XowPrimitiveSensitive(w))
        return;
    XowButtonPart *b = &XowBut(w);
    if (b->clicking && XowPrim(w).pointer_inside)
        InvokeButtonCallbacks(w, b->activate_callback, XmCR_ACTIVATE, event);
}

void _XowButtonDisarm(Widget w, XEvent *event, String *, Cardinal *)
{
    if (w->core.being_destroyed || !_XowPrimitiveSensitive(w))
        return;
    XowButtonPart *b = &XowBut(w);
    if (!b->clicking)
        return;
    b->clicking = False;
    if (b->button_type == XowBUTTON_TOGGLE)
        return;
    b->armed = False;
    _XowButtonRedrawNow(w);
    InvokeButtonCallbacks(w, b->disarm_callback, XmCR_DISARM, event);
}

void _XowButtonArmAndActivate(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    _XowButtonArm(w, event, params, num_params);
    if (w->core.being_destroyed)
        return;
    _XowButtonActivate(w, event, params, num_params);
    if (w->core.being_destroyed)
        return;
    _XowButtonDisarm(w, event, params, num_params);
}

void _XowButtonEnter(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    _XowPrimitiveEnter(w, event, params, num_params);
    if (!_XowPrimitiveSensitive(w))
        return;
    XowButtonPart *b = &XowBut(w);
    bool changed = false, tab = IsTab(w);
    if (b->clicking && !b->emulate_motif && !b->armed) {
        b->armed = True;
        changed = true;
    }
    if ((IsRaiseKind(w) || tab) && !b->raised) {
        b->raised = True;
        changed = true;
    }
    if (changed)
        _XowButtonRedrawNow(w);
    if (IsRaiseKind(w) && !tab)
        InvokeButtonCallbacks(w, b->raise_callback, XowCR_RAISE, event);
}

void _XowButtonLeave(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    _XowPrimitiveLeave(w, event, params, num_params);
    if (!_XowPrimitiveSensitive(w))
        return;
    XowButtonPart *b = &XowBut(w);
    bool changed = false, tab = IsTab(w);
    if (b->armed && b->clicking && b->button_type != XowBUTTON_TOGGLE) {
        b->armed = False;
        changed = true;
    }
    if (b->armed && !b->emulate_motif) {
        b->armed = False;
        changed = true;
    }
    if ((IsRaiseKind(w) || tab) && b->raised) {
        b->raised = False;
        changed = true;
    }
    if (changed)
        _XowButtonRedrawNow(w);
    if (IsRaiseKind(w) && !tab)
        InvokeButtonCallbacks(w, b->lower_callback, XowCR_LOWER, event);
}

void _XowButtonBtn3Down(Widget w, XEvent *event, String *, Cardinal *)
{
    if (_XowPrimitiveSensitive(w))
        InvokeButtonCallbacks(w, XowBut(w).button3_down_callback, XowCR_BUTTON3_DOWN, event);
}

void _XowButtonBtn3Up(Widget w, XEvent *event, String *, Cardinal *)
{
    if (_XowPrimitiveSensitive(w))
        InvokeButtonCallbacks(w, XowBut(w).button3_up_callback, XowCR_BUTTON3_UP, event);
}

}  // extern "C"
