/* XowToolBox: stacked, collapsible and draggable tool bars, and the layout
 * support for the form that holds the tool box. */
#include "ToolBoxP.h"

#include <Xm/Form.h>
#include <assert.h>
#include <stdio.h>
#include <string.h>

namespace {

void Initialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void Destroy(Widget w);
Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void ConstraintInitialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
Boolean ConstraintSetValues(Widget old, Widget request, Widget new_w, ArgList args,
                            Cardinal *num_args);
void PreferredGeometry(Widget w, Dimension *width, Dimension *height);
Boolean InsertChild(Widget child);
Boolean DeleteChild(Widget child);
void LayoutComponents(Widget w);
void LayoutChildren(Widget w);

#define OFFSET(field) XtOffsetOf(XowToolBoxRec, xow_tool_box.field)
#define SIZE(field) sizeof(((XowToolBoxRec *)0)->xow_tool_box.field)
#define CALLBACK(name, field) \
    {(String)name, (String)XtCCallback, (String)XmRCallback, SIZE(field), OFFSET(field), \
     (String)XmRImmediate, NULL}
#define PIXMAP(name, cls, field) \
    {(String)name, (String)cls, (String)XmRPrimForegroundPixmap, sizeof(Pixmap), OFFSET(field), \
     (String)XmRImmediate, (XtPointer)XmUNSPECIFIED_PIXMAP}

XtResource resources[] = {
    CALLBACK(XmNcollapseCallback, collapse_callback),
    CALLBACK(XmNexpandCallback, expand_callback),
    CALLBACK(XmNdragAllowCallback, drag_allow_callback),
    CALLBACK(XmNdragStartCallback, drag_start_callback),
    CALLBACK(XmNdragEndCallback, drag_end_callback),
    CALLBACK(XmNdragCallback, drag_callback),
    CALLBACK(XmNnewItemCallback, new_item_callback),
    CALLBACK(XmNswapCallback, swap_callback),
    CALLBACK(XmNsnapCallback, snap_callback),
    {(String)XmNverticalSpacing, (String)XmCSpacing, (String)XmRVerticalDimension,
     SIZE(vertical_spacing), OFFSET(vertical_spacing), (String)XmRImmediate, (XtPointer)0},
    {(String)XmNhorizontalSpacing, (String)XmCSpacing, (String)XmRHorizontalDimension,
     SIZE(horizontal_spacing), OFFSET(horizontal_spacing), (String)XmRImmediate, (XtPointer)0},
    {(String)XmNswapThreshold, (String) "SwapThreshold", (String)XmRVerticalDimension,
     SIZE(swap_threshold), OFFSET(swap_threshold), (String)XmRImmediate, (XtPointer)10},
    {(String)XmNdragThreshold, (String) "DragThreshold", (String)XmRVerticalDimension,
     SIZE(drag_threshold), OFFSET(drag_threshold), (String)XmRImmediate, (XtPointer)10},
    {(String)XowNtabExpandedWidth, (String) "TabExpandedWidth", (String)XmRHorizontalDimension,
     SIZE(tab_expanded_width), OFFSET(tab_expanded_width), (String)XmRImmediate, (XtPointer)10},
    {(String)XowNcollapsedHeight, (String) "TabCollapsedHeight", (String)XmRVerticalDimension,
     SIZE(collapsed_height), OFFSET(collapsed_height), (String)XmRImmediate, (XtPointer)10},
    {(String)XowNtabOffset, (String)XmCOffset, (String)XmRHorizontalDimension, SIZE(tab_offset),
     OFFSET(tab_offset), (String)XmRImmediate, (XtPointer)10},
    {(String)XmNtabs, (String) "ReadOnly", (String)XmRWidgetList, SIZE(tabs), OFFSET(tabs),
     (String)XmRImmediate, NULL},
    {(String)XmNitems, (String) "ReadOnly", (String)XmRWidgetList, SIZE(items), OFFSET(items),
     (String)XmRImmediate, NULL},
    {(String)XmNitemCount, (String) "ReadOnly", (String)XmRCardinal, SIZE(item_count),
     OFFSET(item_count), (String)XmRImmediate, (XtPointer)0},
    {(String)XmNitemStates, (String) "ItemStates", (String)XmRPointer, SIZE(item_states),
     OFFSET(item_states), (String)XmRImmediate, NULL},
    {(String)XmNdragDescendants, (String) "ReadOnly", (String)XmRWidgetList,
     SIZE(drag_descendants), OFFSET(drag_descendants), (String)XmRImmediate, NULL},
    {(String)XmNnumDragDescendants, (String) "ReadOnly", (String)XmRCardinal,
     SIZE(num_drag_descendants), OFFSET(num_drag_descendants), (String)XmRImmediate,
     (XtPointer)0},
    {(String)XmNdragCursor, (String) "DragCursor", (String)XmRCursor, SIZE(drag_cursor),
     OFFSET(drag_cursor), (String)XmRString, (XtPointer) "hand2"},
    {(String)XmNdragButton, (String) "DragButton", (String)XmRInt, SIZE(drag_button),
     OFFSET(drag_button), (String)XmRImmediate, (XtPointer)1},
    XowTAB_PIXMAP_RESOURCES(PIXMAP),
};

XmSyntheticResource synResources[] = {
    {(String)XmNverticalSpacing, SIZE(vertical_spacing), OFFSET(vertical_spacing),
     XmeFromVerticalPixels, XmeToVerticalPixels},
    {(String)XmNswapThreshold, SIZE(swap_threshold), OFFSET(swap_threshold),
     XmeFromVerticalPixels, XmeToVerticalPixels},
    {(String)XmNdragThreshold, SIZE(drag_threshold), OFFSET(drag_threshold),
     XmeFromVerticalPixels, XmeToVerticalPixels},
    {(String)XowNcollapsedHeight, SIZE(collapsed_height), OFFSET(collapsed_height),
     XmeFromVerticalPixels, XmeToVerticalPixels},
    {(String)XmNhorizontalSpacing, SIZE(horizontal_spacing), OFFSET(horizontal_spacing),
     XmeFromHorizontalPixels, XmeToHorizontalPixels},
    {(String)XowNtabExpandedWidth, SIZE(tab_expanded_width), OFFSET(tab_expanded_width),
     XmeFromHorizontalPixels, XmeToHorizontalPixels},
    {(String)XowNtabOffset, SIZE(tab_offset), OFFSET(tab_offset), XmeFromHorizontalPixels,
     XmeToHorizontalPixels},
};

#undef CALLBACK
#undef PIXMAP
#undef OFFSET
#undef SIZE


CompositeClassExtensionRec compositeExtension = {
    NULL, NULLQUARK, XtCompositeExtensionVersion, sizeof(CompositeClassExtensionRec), True, False,
};

}  // namespace

extern "C" {

XowToolBoxClassRec xowToolBoxClassRec = {
    {
        /* superclass */ (WidgetClass)&xowManagerClassRec,
        /* class_name */ (String) "XowToolBox",
        /* widget_size */ sizeof(XowToolBoxRec),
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
        /* initialize */ ConstraintInitialize,
        /* destroy */ NULL,
        /* set_values */ ConstraintSetValues,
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
        /* accept_child */ NULL,
        /* insert_child */ InsertChild,
        /* delete_child */ DeleteChild,
        /* prepare_components */ NULL,
        /* layout_components */ LayoutComponents,
        /* layout_children */ LayoutChildren,
        /* draw_background */ NULL,
        /* draw_shadow */ XowInheritDraw,
        /* draw_components */ NULL,
        /* extension */ NULL,
    },
    {
        /* extension */ NULL,
    },
};

WidgetClass xowToolBoxWidgetClass = (WidgetClass)&xowToolBoxClassRec;

Widget XowCreateToolBox(Widget parent, String name, ArgList args, Cardinal num_args)
{
    return XtCreateWidget(name, xowToolBoxWidgetClass, parent, args, num_args);
}

}  // extern "C"

namespace {

void DescendantEH(Widget w, XtPointer client, XEvent *event, Boolean *cont);

bool IsToolBox(Widget w)
{
    return XowAlive(w) && XtIsSubclass(w, xowToolBoxWidgetClass);
}

inline bool Usable(Widget item)
{
    return XowAlive(item) && item->core.managed;
}

int IndexOfItem(Widget w, Widget item)
{
    XowToolBoxPart *b = &XowBox(w);
    for (Cardinal i = 0; i < b->item_count; i++)
        if (b->items[i] == item)
            return (int)i;
    return -1;
}

int IndexOfTab(Widget w, Widget tab)
{
    XowToolBoxPart *b = &XowBox(w);
    for (Cardinal i = 0; i < b->item_count; i++)
        if (b->tabs[i] == tab)
            return (int)i;
    return -1;
}

/* Items alive, managed and open. */
Cardinal ActiveCount(Widget w)
{
    XowToolBoxPart *b = &XowBox(w);
    Cardinal n = 0;
    for (Cardinal i = 0; i < b->item_count; i++)
        if (Usable(b->items[i]) && b->item_states[i])
            n++;
    return n;
}

void UpdatePositionIndeces(Widget w)
{
    XowToolBoxPart *b = &XowBox(w);
    int live = 0;
    for (Cardinal i = 0; i < b->item_count; i++)
        if (XowAlive(b->items[i]))
            XowCons(b->items[i]).position_index = live++;
}

void Exchange(Widget w, int i, int j)
{
    XowToolBoxPart *b = &XowBox(w);
    Widget item = b->items[i], tab = b->tabs[i];
    Boolean state = b->item_states[i];
    b->items[i] = b->items[j];
    b->tabs[i] = b->tabs[j];
    b->item_states[i] = b->item_states[j];
    b->items[j] = item;
    b->tabs[j] = tab;
    b->item_states[j] = state;
}

void CallItemCallbacks(Widget w, XtCallbackList list, int reason, int index)
{
    if (list == NULL || w->core.being_destroyed)
        return;
    XowToolBoxPart *b = &XowBox(w);
    XowToolBoxCallbackStruct data;
    data.reason = reason;
    data.event = NULL;
    data.item = b->items[index];
    data.tab = b->tabs[index];
    data.index = index;
    XFlush(XtDisplay(w));
    XtCallCallbackList(w, list, &data);
}

void CallSwapCallbacks(Widget w, XEvent *event, Widget item, Widget swapped, int from, int to)
{
    XowToolBoxPart *b = &XowBox(w);
    if (b->swap_callback == NULL || w->core.being_destroyed)
        return;
    XowToolBoxSwapCallbackStruct data;
    data.reason = XowCR_SWAP;
    data.event = event;
    data.item = item;
    data.swapped = swapped;
    data.from_index = from;
    data.to_index = to;
    XtCallCallbackList(w, b->swap_callback, &data);
}

/* Sets the states through the "itemStates" resource, as the application would. */
void SetStates(Widget w, Boolean *states)
{
    XtVaSetValues(w, XmNitemStates, states, NULL);
}

void ToggleIndex(Widget w, int index)
{
    Boolean *states = XowToolBoxGetItemStates(w);
    states[index] = !states[index];
    SetStates(w, states);
    XtFree((char *)states);
}

void TabActivateCB(Widget tab, XtPointer client, XtPointer)
{
    Widget w = (Widget)client;
    if (!IsToolBox(w))
        return;
    XowToolBoxPart *b = &XowBox(w);
    int index = IndexOfTab(w, tab);
    if (index < 0)
        return;
    if (b->tab_moved) {
        b->tab_moved = False;
        return;
    }
    ToggleIndex(w, index);
    if (b->item_states[index])
        CallItemCallbacks(w, b->expand_callback, XowCR_EXPAND, index);
    else
        CallItemCallbacks(w, b->collapse_callback, XowCR_COLLAPSE, index);
}

void TabArmCB(Widget, XtPointer client, XtPointer)
{
    XowBox((Widget)client).tab_armed = True;
}

void TabDisarmCB(Widget, XtPointer client, XtPointer)
{
    XowBox((Widget)client).tab_armed = False;
}

/* Runs before the widget's translations, so a release ends the drag
 * before a tab's activation sees it. */
void InstallDragHandler(Widget w, Widget target)
{
    XtInsertEventHandler(target, ButtonPressMask | ButtonReleaseMask | Button1MotionMask, True,
                         DescendantEH, w, XtListHead);
}

void Initialize(Widget, Widget new_w, ArgList, Cardinal *)
{
    XowToolBoxPart *b = &XowBox(new_w);
    b->item_count = 0;
    b->tabs = NULL;
    b->items = NULL;
    b->item_states = NULL;
    b->drag_descendants = NULL;
    b->num_drag_descendants = 0;
    b->dragging = False;
    b->last_swapped = NULL;
    b->drag_direction = 0;
    b->tab_moved = b->tab_armed = False;
    b->current_drag_y = b->drag_origin_y = b->pointer_origin_y = 0;
    _XowManagerChainInitialize(NULL, new_w, xowToolBoxWidgetClass);
}

void Destroy(Widget w)
{
    XowToolBoxPart *b = &XowBox(w);
    XtFree((char *)b->tabs);
    XtFree((char *)b->items);
    XtFree((char *)b->item_states);
    XtFree((char *)b->drag_descendants);
    b->tabs = b->items = NULL;
    b->item_states = NULL;
    b->drag_descendants = NULL;
    b->item_count = 0;
}

void UpdatePixmaps(Widget w)
{
    XowToolBoxPart *b = &XowBox(w);
    Arg args[2 * XowTAB_SEGMENTS];
    Cardinal n = 0;
    for (int i = 0; i < XowTAB_SEGMENTS; i++) {
        XtSetArg(args[n], _XowTabSegmentNames[i], b->pixmaps[i]); n++;
        XtSetArg(args[n], _XowTabRaisedNames[i], b->raised_pixmaps[i]); n++;
    }
    for (Cardinal i = 0; i < b->item_count; i++)
        if (XowAlive(b->tabs[i]))
            XtSetValues(b->tabs[i], args, n);
}

Boolean SetValues(Widget old, Widget, Widget new_w, ArgList, Cardinal *)
{
    XowToolBoxPart *o = &XowBox(old);
    XowToolBoxPart *n = &XowBox(new_w);
    uint32_t &flags = XowMgr(new_w).config_flags;

    if (n->item_count != o->item_count) {
        n->item_count = o->item_count;
        XowWARN(new_w, "XmNitemCount is a read-only resource.");
    }
    if (n->tabs != o->tabs) {
        n->tabs = o->tabs;
        XowWARN(new_w, "XmNtabs is a read-only resource.");
    }
    if (n->items != o->items) {
        /* the arrays belong to the widget; a foreign one would be freed later */
        n->items = o->items;
        XowWARN(new_w, "XmNitems is a read-only resource.");
    }
    if (n->drag_descendants != o->drag_descendants) {
        n->drag_descendants = o->drag_descendants;
        XowWARN(new_w, "XmNdragDescendants is a read-only resource.");
    }
    if (n->num_drag_descendants != o->num_drag_descendants) {
        n->num_drag_descendants = o->num_drag_descendants;
        XowWARN(new_w, "XmNnumDragDescendants is a read-only resource.");
    }
    if (n->tab_offset != o->tab_offset || n->tab_expanded_width != o->tab_expanded_width ||
        n->collapsed_height != o->collapsed_height)
        flags |= 7;
    if (n->item_states != o->item_states) {
        if (n->item_states != NULL && o->item_states != NULL && n->item_count > 0)
            memcpy(o->item_states, n->item_states, n->item_count * sizeof(Boolean));
        n->item_states = o->item_states;
        flags |= 7;
    }
    bool pixmaps = false;
    for (int i = 0; i < XowTAB_SEGMENTS; i++)
        if (n->pixmaps[i] != o->pixmaps[i] || n->raised_pixmaps[i] != o->raised_pixmaps[i])
            pixmaps = true;
    if (pixmaps)
        UpdatePixmaps(new_w);
    return _XowManagerChainSetValues(old, NULL, new_w, xowToolBoxWidgetClass);
}

void ConstraintInitialize(Widget request, Widget new_w, ArgList, Cardinal *)
{
    _XowConstraintChainInitialize(request, new_w, xowToolBoxWidgetClass);
}

Boolean ConstraintSetValues(Widget old, Widget request, Widget new_w, ArgList, Cardinal *)
{
    Widget w = XtParent(new_w);
    int was = XowCons(old).position_index, now = XowCons(new_w).position_index;
    if (now != was && !XowCons(new_w).private_component) {
        XowToolBoxPart *b = &XowBox(w);
        if (now >= 0 && now < (int)b->item_count && was >= 0 && was < (int)b->item_count) {
            Exchange(w, now, was);
            UpdatePositionIndeces(w);
            XowMgr(w).config_flags |= 2;
        } else {
            XowCons(new_w).position_index = was;
            XowWARN_ARG(new_w, "XmNpositionIndex out of range for %s", XtName(new_w));
        }
    }
    return _XowConstraintChainSetValues(old, request, new_w, xowToolBoxWidgetClass);
}

Boolean InsertChild(Widget child)
{
    Widget w = XtParent(child);
    XowToolBoxPart *b = &XowBox(w);
    Cardinal index = b->item_count;

    char name[32];
    snprintf(name, sizeof name, "Tab%u", index);
    Arg args[8 + 2 * XowTAB_SEGMENTS];
    Cardinal n = 0;
    XtSetArg(args[n], XmNprivateComponent, True); n++;
    XtSetArg(args[n], XmNwidth, 2); n++;
    XtSetArg(args[n], XmNheight, 2); n++;
    XtSetArg(args[n], XmNusePreferredWidth, False); n++;
    XtSetArg(args[n], XmNusePreferredHeight, False); n++;
    XtSetArg(args[n], XmNbuttonLayout, XowBUTTON_PIXMAP_ONLY); n++;
    XtSetArg(args[n], XmNbuttonType, XowBUTTON_PUSH); n++;
    for (int i = 0; i < XowTAB_SEGMENTS; i++) {
        XtSetArg(args[n], _XowTabSegmentNames[i], b->pixmaps[i]); n++;
        XtSetArg(args[n], _XowTabRaisedNames[i], b->raised_pixmaps[i]); n++;
    }
    Widget tab = XtCreateWidget(name, xowTabWidgetClass, w, args, n);
    InstallDragHandler(w, tab);
    XtAddCallback(tab, XmNactivateCallback, TabActivateCB, w);
    XtAddCallback(tab, XmNarmCallback, TabArmCB, w);
    XtAddCallback(tab, XmNdisarmCallback, TabDisarmCB, w);

    b->item_count = index + 1;
    b->items = (WidgetList)XtRealloc((char *)b->items, b->item_count * sizeof(Widget));
    b->tabs = (WidgetList)XtRealloc((char *)b->tabs, b->item_count * sizeof(Widget));
    b->item_states =
        (Boolean *)XtRealloc((char *)b->item_states, b->item_count * sizeof(Boolean));
    b->items[index] = child;
    b->tabs[index] = tab;
    b->item_states[index] = True;

    XtManageChild(tab);
    InstallDragHandler(w, child);
    UpdatePositionIndeces(w);
    CallItemCallbacks(w, b->new_item_callback, XowCR_NEW_ITEM, (int)index);
    return child->core.managed;
}

Boolean DeleteChild(Widget child)
{
    Widget w = XtParent(child);
    XowToolBoxPart *b = &XowBox(w);
    int index = IndexOfItem(w, child);
    if (index >= 0) {
        /* while the whole tool box goes, its tabs go with it anyway */
        if (!w->core.being_destroyed && XowAlive(b->tabs[index]))
            XtDestroyWidget(b->tabs[index]);
        Cardinal rest = b->item_count - (Cardinal)index - 1;
        memmove(&b->items[index], &b->items[index + 1], rest * sizeof(Widget));
        memmove(&b->tabs[index], &b->tabs[index + 1], rest * sizeof(Widget));
        memmove(&b->item_states[index], &b->item_states[index + 1], rest * sizeof(Boolean));
        b->item_count--;
        UpdatePositionIndeces(w);
    }
    return child->core.managed;
}

void PreferredGeometry(Widget w, Dimension *width, Dimension *height)
{
    XowManagerPart *m = &XowMgr(w);
    XowToolBoxPart *b = &XowBox(w);
    int s = XowMgrS(w);
    int widest = 0;
    for (Cardinal i = 0; i < b->item_count; i++)
        if (Usable(b->items[i]) && b->items[i]->core.width > widest)
            widest = b->items[i]->core.width;
    /* the open items stand right of their tabs: without the tab's width the
       box would shrink its items by that much at every layout */
    int wd = widest + b->tab_expanded_width + 2 * s + m->margin_left + m->margin_right;
    int ht = 2 * s + m->margin_top + m->margin_bottom;
    int closedRow = 0;
    bool anyClosed = false;
    for (Cardinal i = 0; i < b->item_count; i++) {
        Widget item = b->items[i];
        if (!Usable(item))
            continue;
        if (b->item_states[i]) {
            ht += item->core.height + b->vertical_spacing;
        } else {
            closedRow += item->core.height + b->horizontal_spacing;
            anyClosed = true;
        }
    }
    if (anyClosed)
        ht += b->collapsed_height;
    if (closedRow > wd)
        wd = closedRow;
    *width = (Dimension)wd;
    *height = (Dimension)ht;
}

void LayoutComponents(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    XowToolBoxPart *b = &XowBox(w);
    Boolean saved = m->ignore_configure;
    m->ignore_configure = True;
    int y = m->rect.y, closedX = m->rect.x;
    int closedY = (int)w->core.height - XowMgrS(w) - m->margin_bottom - b->collapsed_height;
    for (Cardinal i = 0; i < b->item_count; i++) {
        Widget item = b->items[i], tab = b->tabs[i];
        if (!XowAlive(tab))
            continue;
        if (!Usable(item)) {
            XtUnmanageChild(tab);
            continue;
        }
        if (b->item_states[i]) {
            XtVaSetValues(tab, XmNorientation, XmVERTICAL, NULL);
            _XowConfigureWidget(tab, m->rect.x, y, b->tab_expanded_width, item->core.height);
            y += item->core.height + b->vertical_spacing;
        } else {
            XtVaSetValues(tab, XmNorientation, XmHORIZONTAL, NULL);
            _XowConfigureWidget(tab, closedX, closedY, item->core.height, b->collapsed_height);
            closedX += item->core.height;
        }
        XtManageChild(tab);
    }
    m->ignore_configure = saved;
}

void LayoutChildren(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    XowToolBoxPart *b = &XowBox(w);
    int y = m->rect.y;
    for (Cardinal i = 0; i < b->item_count; i++) {
        Widget item = b->items[i];
        if (!Usable(item))
            continue;
        if (b->item_states[i]) {
            _XowConfigureWidget(item, m->rect.x + b->tab_expanded_width, y,
                                (int)m->rect.width - b->tab_expanded_width, item->core.height);
            y += item->core.height + b->vertical_spacing;
            XtSetMappedWhenManaged(item, True);
        } else {
            XtSetMappedWhenManaged(item, False);
        }
    }
}

/* ---- dragging ---- */

/* over covers under (y grows downwards) by more than threshold t. */
bool ItemOverItem(Widget over, Widget under, int t)
{
    int oTop = over->core.y, oBottom = over->core.y + over->core.height;
    int uTop = under->core.y, uBottom = under->core.y + under->core.height;
    if (oBottom > uBottom && oTop < uTop)
        return true;
    if (oBottom > uTop + t && oBottom < uBottom)
        return true;
    if (oTop > uTop && oTop + t < uBottom)
        return true;
    return false;
}

int MaxItemY(Widget w, Widget item)
{
    XowToolBoxPart *b = &XowBox(w);
    int y = (int)w->core.height - XowMgrS(w) - XowMgr(w).margin_bottom;
    if (ActiveCount(w) < b->item_count)
        y -= b->collapsed_height;
    return y - item->core.height;
}

void MoveItem(Widget w, int index, int y)
{
    XowToolBoxPart *b = &XowBox(w);
    Widget item = b->items[index], tab = b->tabs[index];
    _XowMoveWidget(item, item->core.x, y);
    if (XowAlive(tab))
        _XowMoveWidget(tab, tab->core.x, y);
}

int PreviousManaged(Widget w, int index)
{
    for (int i = index - 1; i >= 0; i--)
        if (Usable(XowBox(w).items[i]))
            return i;
    return -1;
}

int NextManaged(Widget w, int index)
{
    for (Cardinal i = (Cardinal)index + 1; i < XowBox(w).item_count; i++)
        if (Usable(XowBox(w).items[i]))
            return (int)i;
    return -1;
}

void DragStart(Widget w, Widget item, XEvent *event)
{
    XowToolBoxPart *b = &XowBox(w);
    if (ActiveCount(w) < 2)
        return;
    if (b->drag_cursor != None)
        XowCursorDefine(w, b->drag_cursor);
    b->dragging = True;
    b->pointer_origin_y = event->xbutton.y_root;
    b->drag_origin_y = b->current_drag_y = item->core.y;
    b->last_swapped = NULL;
    b->drag_direction = 0;
    int index = IndexOfItem(w, item);
    if (XtWindow(item) != None)
        XRaiseWindow(XtDisplay(item), XtWindow(item));
    if (index >= 0 && XowAlive(b->tabs[index]) && XtWindow(b->tabs[index]) != None)
        XRaiseWindow(XtDisplay(w), XtWindow(b->tabs[index]));
}

void DragMotion(Widget w, Widget item, XEvent *event)
{
    XowToolBoxPart *b = &XowBox(w);
    int rootY = event->xmotion.y_root;
    if (!b->dragging || rootY == b->pointer_origin_y)
        return;
    int index = IndexOfItem(w, item);
    if (index < 0)
        return;
    int target = b->drag_origin_y + (rootY - b->pointer_origin_y);
    if (target > b->current_drag_y) {
        if (target > b->current_drag_y + b->drag_threshold)
            target = b->current_drag_y + b->drag_threshold;
    } else if (target < b->current_drag_y - b->drag_threshold) {
        target = b->current_drag_y - b->drag_threshold;
    }
    int top = XowMgrS(w) + XowMgr(w).margin_top;
    if (target < top)
        target = top;
    else if (target > MaxItemY(w, item))
        target = MaxItemY(w, item);
    if (item->core.y == target)
        return;

    int startDirection = b->drag_direction;
    MoveItem(w, index, target);
    b->drag_direction = target > b->current_drag_y ? 1 : -1;

    int under = -1;
    for (Cardinal i = 0; i < b->item_count; i++) {
        Widget other = b->items[i];
        if ((int)i == index || !Usable(other))
            continue;
        if (ItemOverItem(item, other, b->swap_threshold)) {
            under = (int)i;
            break;
        }
    }
    if (under >= 0 && b->items[under] != b->last_swapped) {
        Widget other = b->items[under];
        int vs = b->vertical_spacing, y;
        if (b->drag_direction < 0) {
            int next = NextManaged(w, index);
            y = next < 0 ? MaxItemY(w, other)
                         : b->items[next]->core.y - other->core.height - vs;
        } else {
            int prev = PreviousManaged(w, index);
            y = prev < 0 ? XowMgr(w).rect.y
                         : b->items[prev]->core.y + b->items[prev]->core.height + vs;
        }
        MoveItem(w, under, y);
        Exchange(w, index, under);
        b->last_swapped = other;
        UpdatePositionIndeces(w);
        CallSwapCallbacks(w, event, item, other, index, under);
    }
    if (b->drag_direction != startDirection)
        b->last_swapped = NULL;
    b->current_drag_y = target;
}

void SnapItemInPlace(Widget w, Widget item)
{
    XowToolBoxPart *b = &XowBox(w);
    int index = IndexOfItem(w, item);
    if (index < 0 || !Usable(item))
        return;
    int prev = PreviousManaged(w, index), next = NextManaged(w, index), y;
    if (prev < 0)
        y = XowMgr(w).rect.y;
    else if (next < 0)
        y = MaxItemY(w, item);
    else if (ItemOverItem(item, b->items[prev], 0))
        y = b->items[prev]->core.y + b->items[prev]->core.height + b->vertical_spacing;
    else
        y = b->items[next]->core.y - item->core.height - b->vertical_spacing;
    if (y == item->core.y)
        return;
    MoveItem(w, index, y);
    CallItemCallbacks(w, b->snap_callback, XowCR_SNAP, index);
}

void DragEnd(Widget w, Widget item)
{
    XowToolBoxPart *b = &XowBox(w);
    b->dragging = False;
    if (b->drag_cursor != None)
        XowCursorUndefine(w);
    if (!b->tab_armed && item != NULL)
        SnapItemInPlace(w, item);
    _XowManagerLayoutComponents(w);
    _XowManagerLayoutChildren(w);
}

void DescendantEH(Widget widget, XtPointer client, XEvent *event, Boolean *)
{
    Widget w = (Widget)client;
    if (!IsToolBox(w) || !XowAlive(widget))
        return;
    bool isTab = XtIsSubclass(widget, xowTabWidgetClass) && XtParent(widget) == w;
    if (!isTab && XtIsSubclass(widget, xowButtonWidgetClass) &&
        XowPrim(widget).pretend_sensitive && XtIsSensitive(widget))
        return;   /* pressing a live tool-bar button never drags */

    Widget item = NULL;
    if (isTab) {
        int index = IndexOfTab(w, widget);
        item = index >= 0 ? XowBox(w).items[index] : NULL;
    } else {
        for (item = widget; item != NULL && XtParent(item) != w; item = XtParent(item)) {
        }
    }
    if (item == NULL)
        return;
    XowToolBoxPart *b = &XowBox(w);
    switch (event->type) {
    case ButtonPress:
        if ((int)event->xbutton.button == b->drag_button) {
            DragStart(w, item, event);
            if (isTab)
                b->tab_moved = False;
        }
        break;
    case ButtonRelease:
        if ((int)event->xbutton.button == b->drag_button)
            DragEnd(w, item);
        break;
    case MotionNotify:
        if (event->xmotion.state & Button1Mask) {
            DragMotion(w, item, event);
            if (isTab) {
                b->tab_armed = False;
                b->tab_moved = True;
            }
        }
        break;
    default:
        break;
    }
}

/* ---- form layout ---- */

void FormLayoutCB(Widget, XtPointer client, XtPointer)
{
    XowToolBoxFormDoLayout((Widget)client);
}

void FormStructureEH(Widget form, XtPointer, XEvent *, Boolean *)
{
    XowToolBoxFormDoLayout(form);
}

}  // namespace

extern "C" {

Boolean XowToolBoxIsNeeded(Widget w)
{
    assert(IsToolBox(w));
    XowToolBoxPart *b = &XowBox(w);
    for (Cardinal i = 0; i < b->item_count; i++)
        if (Usable(b->items[i]))
            return True;
    return False;
}

int XowToolBoxIndexOfItem(Widget w, Widget item)
{
    assert(IsToolBox(w));
    return IndexOfItem(w, item);
}

int XowToolBoxIndexOfTab(Widget w, Widget tab)
{
    assert(IsToolBox(w));
    return IndexOfTab(w, tab);
}

Widget XowToolBoxItemOfIndex(Widget w, int index)
{
    assert(IsToolBox(w));
    if ((unsigned)index >= XowBox(w).item_count)
        return NULL;
    return XowBox(w).items[index];
}

Boolean XowToolBoxStateOfItem(Widget w, Widget item)
{
    assert(IsToolBox(w));
    int index = IndexOfItem(w, item);
    return index >= 0 ? XowBox(w).item_states[index] : False;
}

Boolean *XowToolBoxGetItemStates(Widget w)
{
    assert(IsToolBox(w));
    XowToolBoxPart *b = &XowBox(w);
    if (b->item_count == 0)
        return NULL;
    Boolean *copy = (Boolean *)XtMalloc(b->item_count * sizeof(Boolean));
    memcpy(copy, b->item_states, b->item_count * sizeof(Boolean));
    return copy;
}

void XowToolBoxToggleItemState(Widget w, Widget item)
{
    assert(IsToolBox(w) && XowAlive(item));
    int index = IndexOfItem(w, item);
    if (index >= 0)
        ToggleIndex(w, index);
}

void XowToolBoxSetItemState(Widget w, Widget item, Boolean state)
{
    assert(IsToolBox(w) && XowAlive(item));
    int index = IndexOfItem(w, item);
    assert(index >= 0);
    if (index < 0 || (bool)XowBox(w).item_states[index] == (bool)state)
        return;
    ToggleIndex(w, index);
}

/* Moves the given item to the position (-1: the last); the items between
 * shift by one.  The swap callbacks report the item, the one it displaced,
 * and its old and new index. */
void XowToolBoxSetItemPosition(Widget w, Widget item, int position)
{
    assert(IsToolBox(w) && XowAlive(item));
    XowToolBoxPart *b = &XowBox(w);
    assert(b->item_count >= 2);
    if (position == -1)
        position = (int)b->item_count - 1;
    assert(position >= 0 && position < (int)b->item_count);
    int from = IndexOfItem(w, item);
    if (from < 0 || position < 0 || position >= (int)b->item_count || from == position)
        return;
    Widget displaced = b->items[position];
    int step = position > from ? 1 : -1;
    for (int i = from; i != position; i += step)
        Exchange(w, i, i + step);
    UpdatePositionIndeces(w);
    _XowManagerLayoutComponents(w);
    _XowManagerLayoutChildren(w);
    CallSwapCallbacks(w, NULL, item, displaced, from, position);
}

void XowToolBoxAddDragDescendant(Widget w, Widget descendant)
{
    assert(IsToolBox(w) && XowAlive(descendant));
    XowToolBoxPart *b = &XowBox(w);
    b->drag_descendants = (WidgetList)XtRealloc(
        (char *)b->drag_descendants, (b->num_drag_descendants + 1) * sizeof(Widget));
    b->drag_descendants[b->num_drag_descendants++] = descendant;
    InstallDragHandler(w, descendant);
}

void XowToolBoxRemoveDragDescendant(Widget w, Widget descendant)
{
    assert(IsToolBox(w) && XowAlive(descendant));
    (void)w;
    (void)descendant;
}

void XowToolBoxAddLayoutSupport(Widget form, Widget tool_box)
{
    assert(IsToolBox(tool_box) && XowAlive(form) && XmIsForm(form) &&
           XtParent(tool_box) == form);
    XtAddEventHandler(form, StructureNotifyMask, False, FormStructureEH, NULL);
    XtAddCallback(tool_box, XmNexpandCallback, FormLayoutCB, form);
    XtAddCallback(tool_box, XmNcollapseCallback, FormLayoutCB, form);
    XtAddCallback(tool_box, XmNchangeManagedCallback, FormLayoutCB, form);
}

void XowToolBoxFormDoLayout(Widget form)
{
    if (form == NULL || form->core.being_destroyed)
        return;
    CompositeWidget cf = (CompositeWidget)form;
    if (cf->composite.num_children == 0)
        return;
    assert(cf->composite.num_children <= 3);
    Widget box = XowChildFindByClass(form, xowToolBoxWidgetClass);
    Widget main = NULL, second = NULL;
    for (Cardinal i = 0; i < cf->composite.num_children; i++) {
        Widget c = cf->composite.children[i];
        if (c == box)
            continue;
        if (main == NULL)
            main = c;
        else if (second == NULL)
            second = c;
    }
    bool boxAlive = XowAlive(box);
    bool shown = boxAlive && XowToolBoxIsNeeded(box);
    if (boxAlive) {
        XtVaSetValues(box, XmNusePreferredHeight, True, NULL);
        if (shown) {
            XtVaSetValues(box, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                          XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment,
                          XmATTACH_NONE, XmNtopOffset, 0, NULL);
            _XowResizeWidget(box, box->core.width, XowMgr(box).preferred_height);
            XowResize(box);
        } else {
            XtVaSetValues(box, XmNtopOffset, -2, NULL);
        }
    }
    bool secondShown = XowAlive(second) && second->core.managed;
    if (secondShown)
        XtVaSetValues(second, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                      XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment,
                      XmATTACH_NONE, XmNtopOffset,
                      shown ? box->core.y + XowMgr(box).preferred_height : 0, NULL);
    if (XowAlive(main) && main->core.managed) {
        XtVaSetValues(main, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                      XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, NULL);
        Widget top = secondShown ? second : (shown ? box : NULL);
        if (top != NULL)
            XtVaSetValues(main, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, top, NULL);
        else
            XtVaSetValues(main, XmNtopAttachment, XmATTACH_FORM, XmNtopWidget, NULL, NULL);
    }
}

}  // extern "C"
