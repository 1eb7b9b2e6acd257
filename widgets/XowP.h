/* Xow widget library: what the classes share internally.
 *
 * Method slots of the library's class parts hold a procedure, NULL (no such
 * step) or the Xt inherit marker, which a level's class-part-initialize
 * replaces by the superclass's slot.  Set-values procedures carry work to
 * the final post hook through two flag words:
 *   configuration flags  1 preferred geometry, 2 layout, 4 redraw
 *                        (managers add 8 clear window, 16 children info)
 *   prepare flags        one bit per component, defined by each class.
 */
#ifndef XOW_P_H
#define XOW_P_H

#include <X11/IntrinsicP.h>
#include <X11/CoreP.h>
#include <Xm/XmP.h>
#include <stdint.h>

#include "Xow.h"
#include "XowUtil.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Method types ---- */
typedef void    (*XowPreferredGeometryProc)(Widget w, Dimension *width, Dimension *height);
typedef void    (*XowWidgetProc)(Widget w);
typedef void    (*XowPrepareProc)(Widget w, uint32_t flags);
typedef void    (*XowDrawProc)(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
typedef Boolean (*XowChildProc)(Widget child);

#define XowInheritBitGravity      (-1)
#define XowInheritPreferredGeometry ((XowPreferredGeometryProc)_XtInherit)
#define XowInheritWidgetProc      ((XowWidgetProc)_XtInherit)
#define XowInheritPrepare         ((XowPrepareProc)_XtInherit)
#define XowInheritDraw            ((XowDrawProc)_XtInherit)
#define XowInheritChildProc       ((XowChildProc)_XtInherit)

/* Resolve one inherited slot from the superclass's value. */
#define XowResolveSlot(slot, super_slot, marker) \
    do { if ((slot) == (marker)) (slot) = (super_slot); } while (0)

/* Configuration flag bits. */
enum {
    XowCONFIG_GEOMETRY = 1,
    XowCONFIG_LAYOUT   = 2,
    XowCONFIG_REDRAW   = 4,
    XowCONFIG_CLEAR    = 8,
    XowCONFIG_CHILDREN = 16
};

#define XowUNSPECIFIED_PIXMAP ((Pixmap)XmUNSPECIFIED_PIXMAP)

/* ---- Callbacks ---- */
void _XowInvokeCallbacks(Widget w, XtCallbackList callbacks, int reason,
                         XEvent *event, Boolean flush);

/* ---- Warnings: composed with file, line, widget name, class and window ---- */
void _XowExtraWarning(Widget w, const char *message, const char *file_name, int line);
void _XowArgumentWarning(Widget w, const char *format, const char *argument,
                         const char *file_name, int line);
/* The module is named without the build's directories. */
#ifdef __FILE_NAME__
#define XowMODULE __FILE_NAME__
#else
#define XowMODULE __FILE__
#endif
#define XowWARN(w, msg)          _XowExtraWarning((w), (msg), XowMODULE, __LINE__)
#define XowWARN_ARG(w, fmt, arg) _XowArgumentWarning((w), (fmt), (arg), XowMODULE, __LINE__)

/* Builds the text _XowExtraWarning issues, into buffer (always terminated). */
void _XowComposeWarning(Widget w, const char *message, const char *file_name,
                        int line, char *buffer, size_t size);

/* ---- Geometry of children for the library's managers ---- */
void _XowConfigureWidget(Widget w, int x, int y, int width, int height);
void _XowResizeWidget(Widget w, int width, int height);
void _XowMoveWidget(Widget w, int x, int y);

/* ---- Resource default procedure: the widget's foreground pixel ---- */
void _XowCallProcCopyForeground(Widget w, int offset, XrmValue *value);

/* ---- Pixmaps and the shared buffer ---- */
void   _XowPixmapPrepare(Widget w, Pixmap *pixmap, Dimension *width,
                         Dimension *height, const char *resource_name);
Pixmap _XowPixmapBufferAllocate(Widget w);
Pixmap _XowPixmapBufferAccess(void);

/* ---- Names the quark table must hold as its own copies ---- */
void _XowInternLibraryNames(void);

#ifdef __cplusplus
}
#endif

#endif
