/* XowToolBar: accepts library buttons and separators (Motif separators and
 * labels, library labels), sizes itself from them along its orientation and
 * pushes its button layout, separator type and use-preferred settings down
 * to its children. */
#include "ToolBarP.h"

#include <Xm/DrawP.h>
#include <Xm/LabelG.h>
#include <Xm/Label.h>
#include <Xm/SeparatoG.h>
#include <Xm/Separator.h>

#include "PrimitiveP.h"

namespace {

void Initialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void Destroy(Widget w);
Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void PreferredGeometry(Widget w, Dimension *width, Dimension *height);
Boolean AcceptChild(Widget child);
Boolean InsertChild(Widget child);
void LayoutChildren(Widget w);
void DrawComponents(Widget w, XEvent *event, Region region, XRectangle *rect);

#define OFFSET(field) XtOffsetOf(XowToolBarRec, xow_tool_bar.field)
#define SIZE(field) sizeof(((XowToolBarRec *)0)->xow_tool_bar.field)

XtResource resources[] = {
    {(String)XmNseparatorHeight, (String) "SeparatorHeight", (String)XmRVerticalDimension,
     SIZE(separator_height), OFFSET(separator_height), (String)XmRImmediate, (XtPointer)4},
    {(String)XmNseparatorThickness, (String) "SeparatorThickness", (String)XmRInt,
     SIZE(separator_thickness), OFFSET(separator_thickness), (String)XmRImmediate,
     (XtPointer)50},
    {(String)XmNseparatorType, (String)XmCSeparatorType, (String)XmRSeparatorType,
     SIZE(separator_type), OFFSET(separator_type), (String)XmRImmediate,
     (XtPointer)XmSHADOW_ETCHED_IN},
    {(String)XmNseparatorWidth, (String) "SeparatorWidth", (String)XmRHorizontalDimension,
     SIZE(separator_width), OFFSET(separator_width), (String)XmRImmediate, (XtPointer)4},
    {(String)XmNspacing, (String)XmCSpacing, (String)XmRHorizontalDimension, SIZE(spacing),
     OFFSET(spacing), (String)XmRImmediate, (XtPointer)1},
    {(String)XmNbuttonLayout, (String) "ButtonLayout", (String)XowRButtonLayout,
     SIZE(button_layout), OFFSET(button_layout), (String)XmRImmediate,
     (XtPointer)XowBUTTON_LABEL_ONLY},
    {(String)XtNorientation, (String)XtCOrientation, (String)XmROrientation, SIZE(orientation),
     OFFSET(orientation), (String)XmRImmediate, (XtPointer)XmHORIZONTAL},
    {(String)XmNraised, (String) "Raised", (String)XmRBoolean, SIZE(raised), OFFSET(raised),
     (String)XmRImmediate, (XtPointer)False},
    {(String)XmNraiseBorderThickness, (String) "RaiseBorderThickness",
     (String)XmRHorizontalDimension, SIZE(raise_border_thickness),
     OFFSET(raise_border_thickness), (String)XmRImmediate, (XtPointer)0},
    {(String)XmNchildUsePreferredHeight, (String) "ChildUsePreferredHeight", (String)XmRBoolean,
     SIZE(child_use_preferred_height), OFFSET(child_use_preferred_height),
     (String)XmRImmediate, (XtPointer)False},
    {(String)XmNchildUsePreferredWidth, (String) "ChildUsePreferredWidth", (String)XmRBoolean,
     SIZE(child_use_preferred_width), OFFSET(child_use_preferred_width), (String)XmRImmediate,
     (XtPointer)False},
    {(String)XmNforceHeight, (String) "ForceHeight", (String)XmRBoolean, sizeof(Boolean),
     XtOffsetOf(XowToolBarRec, xow_manager.force_height), (String)XmRImmediate, (XtPointer)True},
    {(String)XmNforceWidth, (String) "ForceWidth", (String)XmRBoolean, sizeof(Boolean),
     XtOffsetOf(XowToolBarRec, xow_manager.force_width), (String)XmRImmediate, (XtPointer)True},
};

XmSyntheticResource synResources[] = {
    {(String)XmNspacing, SIZE(spacing), OFFSET(spacing), XmeFromHorizontalPixels,
     XmeToHorizontalPixels},
    {(String)XmNraiseBorderThickness, SIZE(raise_border_thickness),
     OFFSET(raise_border_thickness), XmeFromHorizontalPixels, XmeToHorizontalPixels},
    {(String)XmNseparatorHeight, SIZE(separator_height), OFFSET(separator_height),
     XmeFromVerticalPixels, XmeToVerticalPixels},
    {(String)XmNseparatorWidth, SIZE(separator_width), OFFSET(separator_width),
     XmeFromHorizontalPixels, XmeToHorizontalPixels},
};

#undef OFFSET
#undef SIZE

CompositeClassExtensionRec compositeExtension = {
    NULL, NULLQUARK, XtCompositeExtensionVersion, sizeof(CompositeClassExtensionRec), True, False,
};

}  // namespace

extern "C" {

XowToolBarClassRec xowToolBarClassRec = {
    {
        /* superclass */ (WidgetClass)&xowManagerClassRec,
        /* class_name */ (String) "XowToolBar",
        /* widget_size */ sizeof(XowToolBarRec),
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
        /* geometry_manager */ XtInheritGeometryManager,
        /* change_managed */ XtInheritChangeManaged,
        /* insert_child */ XtInheritInsertChild,
        /* delete_child */ XtInheritDeleteChild,
        /* extension */ (XtPointer)&compositeExtension,
    },
    {
        /* resources */ NULL,
        /* num_resources */ 0,
        /* constraint_size */ sizeof(XowManagerConstraintRec),
        /* initialize */ NULL,
        /* destroy */ NULL,
        /* set_values */ NULL,
        /* extension */ NULL,
    },
    {
        /* translations */ XtInheritTranslations,
        /* syn_resources */ synResources,
        /* num_syn_resources */ XtNumber(synResources),
        /* syn_constraint_resources */ NULL,
        /* num_syn_constraint_resources */ 0,
        /* parent_process */ XmInheritParentProcess,
        /* extension */ NULL,
    },
    {
        /* bit_gravity */ XowInheritBitGravity,
        /* preferred_geometry */ PreferredGeometry,
        /* update_rect */ XowInheritWidgetProc,
        /* accept_child */ AcceptChild,
        /* insert_child */ InsertChild,
        /* delete_child */ XowInheritChildProc,
        /* prepare_components */ NULL,
        /* layout_components */ NULL,
        /* layout_children */ LayoutChildren,
        /* draw_background */ NULL,
        /* draw_shadow */ XowInheritDraw,
        /* draw_components */ DrawComponents,
        /* extension */ NULL,
    },
    {
        /* extension */ NULL,
    },
};

WidgetClass xowToolBarWidgetClass = (WidgetClass)&xowToolBarClassRec;

Widget XowCreateToolBar(Widget parent, String name, ArgList args, Cardinal num_args)
{
    return XtCreateWidget(name, xowToolBarWidgetClass, parent, args, num_args);
}

}  // extern "C"

namespace {

bool IsButtonChild(Widget child)
{
    return XtIsSubclass(child, xowButtonWidgetClass) || XtIsSubclass(child, xowCascadeWidgetClass);
}

bool IsMotifSeparator(Widget child)
{
    return XmIsSeparator(child) || XmIsSeparatorGadget(child);
}

bool IsSeparatorChild(Widget child)
{
    if (IsButtonChild(child))
        return false;
    return IsMotifSeparator(child) || XmIsLabel(child) || XmIsLabelGadget(child) ||
           XtIsSubclass(child, xowLabelWidgetClass);
}

bool IsLayableChild(Widget child)
{
    return child != NULL && !child->core.being_destroyed && child->core.managed &&
           !XowCons(child).private_component;
}

void Initialize(Widget, Widget new_w, ArgList, Cardinal *)
{
    _XowManagerChainInitialize(NULL, new_w, xowToolBarWidgetClass);
}

void Destroy(Widget)
{
}

Boolean AcceptChild(Widget child)
{
    return IsButtonChild(child) || IsSeparatorChild(child);
}

void SetSeparatorType(Widget child, unsigned char type)
{
    if (IsMotifSeparator(child))
        XtVaSetValues(child, XmNseparatorType, type, NULL);
    else if (XtIsSubclass(child, xowPrimitiveWidgetClass))
        XtVaSetValues(child, XmNshadowType, type, NULL);
}

Boolean InsertChild(Widget child)
{
    if (XowCons(child).private_component)
        return True;
    XowToolBarPart *t = &XowBar(XtParent(child));
    if (IsButtonChild(child))
        XtVaSetValues(child, XmNusePreferredWidth, t->child_use_preferred_width,
                      XmNusePreferredHeight, t->child_use_preferred_height, NULL);
    else if (IsSeparatorChild(child))
        SetSeparatorType(child, t->separator_type);
    return True;
}

/* Manage or unmanage a separator from inside the layout without a new cycle. */
void SetManagedQuietly(Widget w, Widget child, bool managed)
{
    if ((bool)child->core.managed == managed)
        return;
    Boolean saved = XowMgr(w).ignore_configure;
    XowMgr(w).ignore_configure = True;
    if (managed)
        XtManageChild(child);
    else
        XtUnmanageChild(child);
    XowMgr(w).ignore_configure = saved;
}

void PreferredGeometry(Widget w, Dimension *width, Dimension *height)
{
    XowManagerPart *m = &XowMgr(w);
    XowToolBarPart *t = &XowBar(w);
    int s = XowMgrS(w), r = t->raise_border_thickness;
    int wd = 2 * s + m->margin_left + m->margin_right + 2 * r;
    int ht = 2 * s + m->margin_top + m->margin_bottom + 2 * r;
    CompositeWidget cw = (CompositeWidget)w;
    if (t->orientation == XmHORIZONTAL) {
        for (Cardinal i = 0; i < cw->composite.num_children; i++) {
            Widget c = cw->composite.children[i];
            if (!IsLayableChild(c))
                continue;
            if (IsButtonChild(c))
                wd += (m->force_width ? m->max_child_width : c->core.width) + t->spacing;
            else if (IsSeparatorChild(c) && t->separator_width != 0)
                wd += t->separator_width + t->spacing;
        }
        ht += m->max_child_height;
    } else if (t->orientation == XmVERTICAL) {
        for (Cardinal i = 0; i < cw->composite.num_children; i++) {
            Widget c = cw->composite.children[i];
            if (!IsLayableChild(c))
                continue;
            if (IsButtonChild(c))
                ht += (m->force_height ? m->max_child_height : c->core.height) + t->spacing;
            else if (IsSeparatorChild(c) && t->separator_height != 0)
                ht += t->separator_height + t->spacing;
        }
        wd += m->max_child_width;
    } else {
        return;
    }
    *width = (Dimension)wd;
    *height = (Dimension)ht;
}

void LayoutHorizontal(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    XowToolBarPart *t = &XowBar(w);
    int r = t->raise_border_thickness, H = w->core.height;
    int x = XowMgrS(w) + m->margin_left + r;
    CompositeWidget cw = (CompositeWidget)w;
    for (Cardinal i = 0; i < cw->composite.num_children; i++) {
        Widget c = cw->composite.children[i];
        if (!IsLayableChild(c))
            continue;
        if (IsButtonChild(c)) {
            int width = m->force_width ? m->max_child_width : c->core.width;
            int height = m->force_height ? (int)m->rect.height - 2 * r : c->core.height;
            _XowConfigureWidget(c, x, (H - height) / 2, width, height);
            x += c->core.width + t->spacing;
        } else if (IsSeparatorChild(c)) {
            if (t->separator_width == 0) {
                SetManagedQuietly(w, c, false);
                continue;
            }
            int height = H * t->separator_thickness / 100;
            _XowConfigureWidget(c, x, (H - height) / 2, t->separator_width, height);
            x += c->core.width + t->spacing;
            SetManagedQuietly(w, c, true);
        }
    }
}

void LayoutVertical(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    XowToolBarPart *t = &XowBar(w);
    int r = t->raise_border_thickness, W = w->core.width;
    int y = XowMgrS(w) + m->margin_top + r;
    CompositeWidget cw = (CompositeWidget)w;
    for (Cardinal i = 0; i < cw->composite.num_children; i++) {
        Widget c = cw->composite.children[i];
        if (!IsLayableChild(c))
            continue;
        if (IsButtonChild(c)) {
            int width = m->force_width ? (int)m->rect.width - 2 * r : c->core.width;
            int height = m->force_height ? m->max_child_height : c->core.height;
            _XowConfigureWidget(c, (W - width) / 2, y, width, height);
            y += c->core.height + t->spacing;
        } else if (IsSeparatorChild(c)) {
            if (t->separator_height == 0) {
                SetManagedQuietly(w, c, false);
                continue;
            }
            int width = W * t->separator_thickness / 100;
            _XowConfigureWidget(c, (W - width) / 2, y, width, t->separator_height);
            y += c->core.height + t->spacing;
            SetManagedQuietly(w, c, true);
        }
    }
}

void LayoutChildren(Widget w)
{
    if (XowBar(w).orientation == XmHORIZONTAL)
        LayoutHorizontal(w);
    else if (XowBar(w).orientation == XmVERTICAL)
        LayoutVertical(w);
}

void DrawComponents(Widget w, XEvent *, Region, XRectangle *)
{
    XowToolBarPart *t = &XowBar(w);
    int thickness = t->raise_border_thickness;
    if (thickness == 0 || !t->raised || XtWindow(w) == None)
        return;
    XmManagerPart *mm = &((XowToolBarWidget)w)->manager;
    Display *dpy = XtDisplay(w);
    int W = w->core.width, H = w->core.height;
    if (thickness == 2 || thickness == 4) {
        int half = thickness / 2;
        XowDrawRectangle(dpy, XtWindow(w), mm->highlight_GC, 0, 0, W, H, half);
        if (W > thickness && H > thickness)
            XmeDrawShadows(dpy, XtWindow(w), mm->top_shadow_GC, mm->bottom_shadow_GC, half, half,
                           W - thickness, H - thickness, half, XmSHADOW_OUT);
    } else {
        XowDrawRectangle(dpy, XtWindow(w), mm->highlight_GC, 0, 0, W, H, thickness);
    }
}

void ApplyButtonLayout(Widget, Widget child, XtPointer data)
{
    if (IsButtonChild(child))
        XtVaSetValues(child, XmNbuttonLayout, (int)(long)data, NULL);
}

void ApplyChildUsePrefWidth(Widget, Widget child, XtPointer data)
{
    if (XtIsSubclass(child, xowPrimitiveWidgetClass))
        XtVaSetValues(child, XmNusePreferredWidth, (int)(long)data, NULL);
}

void ApplyChildUsePrefHeight(Widget, Widget child, XtPointer data)
{
    if (XtIsSubclass(child, xowPrimitiveWidgetClass))
        XtVaSetValues(child, XmNusePreferredHeight, (int)(long)data, NULL);
}

void ApplySeparatorType(Widget, Widget child, XtPointer data)
{
    SetSeparatorType(child, (unsigned char)(long)data);
}

Boolean SetValues(Widget old, Widget, Widget new_w, ArgList, Cardinal *)
{
    XowToolBarPart *o = &XowBar(old);
    XowToolBarPart *n = &XowBar(new_w);
    uint32_t &flags = XowMgr(new_w).config_flags;
    if (n->spacing != o->spacing)
        flags |= 2;
    if (n->orientation != o->orientation)
        flags |= 7;
    if (n->button_layout != o->button_layout) {
        XowManagerApply(new_w, ApplyButtonLayout, (XtPointer)(long)n->button_layout, False);
        flags |= 23;
    }
    if (n->child_use_preferred_width != o->child_use_preferred_width) {
        XowManagerApply(new_w, ApplyChildUsePrefWidth,
                        (XtPointer)(long)n->child_use_preferred_width, False);
        flags |= 23;
    }
    if (n->child_use_preferred_height != o->child_use_preferred_height) {
        XowManagerApply(new_w, ApplyChildUsePrefHeight,
                        (XtPointer)(long)n->child_use_preferred_height, False);
        flags |= 23;
    }
    if (n->separator_type != o->separator_type) {
        XowManagerApply(new_w, ApplySeparatorType, (XtPointer)(long)n->separator_type, False);
        flags |= 7;
    }
    if (n->raise_border_thickness != o->raise_border_thickness)
        flags |= 15;
    if (n->raised != o->raised)
        flags |= 12;
    return _XowManagerChainSetValues(old, NULL, new_w, xowToolBarWidgetClass);
}

}  // namespace
