/* Callback invocation with a Motif any-callback structure, and the
 * foreground-copying resource default. */
#include "XowP.h"

extern "C" {

void _XowInvokeCallbacks(Widget w, XtCallbackList callbacks, int reason, XEvent *event,
                         Boolean flush)
{
    if (w == NULL || w->core.being_destroyed || callbacks == NULL)
        return;
    XmAnyCallbackStruct data;
    data.reason = reason;
    data.event = event;
    if (flush)
        XFlush(XtDisplay(w));
    XtCallCallbackList(w, callbacks, &data);
}

void _XowCallProcCopyForeground(Widget w, int, XrmValue *value)
{
    static Pixel cell;
    cell = XowForeground(w);
    value->addr = (XPointer)&cell;
    value->size = sizeof(Pixel);
}

}  // extern "C"
