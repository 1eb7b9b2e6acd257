/* The Xmt calls the program uses: file search along a %-path, the home
** directory, shells (finding, raising, the busy cursor), warnings and the
** resource converters.
**
** XmtFindFile substitutes, in each ":"-separated element of path:
**   %N object name     %T type           %S suffix (each of the ":"-separated
**   %R root directory  %H home directory    suffixes in turn; none: "")
**   %A application class                %a application name
**   %L $LANG  %l its language  %t its territory  %c its codeset
**   %C customization (empty)            %% a percent sign
** and returns the first name that is a readable regular file, newly
** allocated (free it with XtFree or free), or null. The root directory is
** rootdir when given, else the configuration directory ("/usr/lib/X11"
** unless XmtSetConfigDir changed it). The application's names come from the
** widget's display, or are "hvcal" and "HarvelinCalendar" without one.
** where: XmtSearchPathOnly (0) searches path alone; the other flags are
** accepted and add nothing yet.
*/
#ifndef HV_XMT_H
#define HV_XMT_H

#include <X11/Intrinsic.h>

#ifdef __cplusplus
extern "C" {
#endif

#define XmtSearchPathOnly   0x00
#define XmtSearchUserPath   0x01
#define XmtSearchAppPath    0x02
#define XmtSearchSysPath    0x04
#define XmtSearchEverywhere 0x07

String XmtFindFile(Widget w, const char *type, const char *objname, const char *suffixes,
                   const char *rootdir, const char *path, int where);

/* The same search with the application's names given. */
String XmtFindFileNamed(const char *appName, const char *appClass, const char *type,
                        const char *objname, const char *suffixes, const char *rootdir,
                        const char *path, int where);

/* Sets the configuration directory that %R stands for without a rootdir;
** null restores "/usr/lib/X11". The text is copied. */
void XmtSetConfigDir(const char *dir);

/* The user's home directory: $HOME, else the password database's entry of
** the current user, else "". The text is static; the next call may change it. */
String XmtGetHomeDir(void);

/* ---- shells ----------------------------------------------------------- */

/* The nearest shell at or above w, or null. */
Widget XmtGetShell(Widget w);
/* The application shell at the top of w's tree. */
Widget XmtGetApplicationShell(Widget w);
/* Realizes, maps (a popup shell is popped up, an iconified window
** de-iconified) and raises the shell of w. */
void XmtRaiseShell(Widget w);
/* The watch cursor over the shell of w, and back to its default. Both work
** on unrealized shells too (nothing is shown then). */
void XmtDisplayBusyCursor(Widget w);
void XmtDisplayDefaultCursor(Widget w);
void XmtDisplayCursor(Widget w, Cursor c);

/* The handler Xmt puts on a popup menu's parent: button 3 there posts
** the menu (client data) at the pointer. Remove it with XtRemoveEventHandler
** (parent, ButtonPressMask, False, XmtMenuPopupHandler, menu). */
void XmtMenuPopupHandler(Widget w, XtPointer menu, XEvent *event, Boolean *cont);
void XmtAddMenuPopupHandler(Widget parent, Widget menu);

/* ---- warnings and colours -------------------------------------------- */

/* A toolkit warning "origin: text" of the kind given (for example "parse"
** or "alloc"), text formatted as printf. */
void XmtWarningMsg(const char *origin, const char *kind, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 3, 4)))
#endif
    ;
/* Frees a pixel that the program allocated in cmap. */
void XmtFreeColor(Widget w, Colormap cmap, Pixel pixel);
/* Conversion-argument procedure: the application shell of the widget. */
void XmtFetchRootWidget(Widget w, Cardinal *size, XrmValue *value);

/* ---- converters ------------------------------------------------------- */

/* String -> XmString: "@f[TAG]" switches the font-list tag of the text that
** follows ("@f[]" back to the default), "@@" is one "@", "\n" a new line. */
void XmtRegisterXmStringConverter(void);

/* String -> Pixmap: a name registered with XmtRegisterImage, else an XPM
** file found with XmtFindFile along "%R/%A/pixmaps/%N%S:%R/%a/pixmaps/%N%S"
** and suffix ".xpm"; made on the converted widget's screen and depth.
** Unknown names warn and fail. */
void XmtRegisterPixmapConverter(void);
void XmtRegisterImage(const char *name, char **xpmData);

/* A colour table maps symbolic names to colour names, falling back to its
** parent table. String -> XmtColorTable: "name=colour" pairs separated by
** "," (spaces around them ignored). */
typedef struct _XmtColorTableRec *XmtColorTable;
#define XmtRColorTable "XmtColorTable"
XmtColorTable XmtCreateColorTable(XmtColorTable parent);
void XmtDestroyColorTable(XmtColorTable table);
void XmtColorTableSetColor(XmtColorTable table, const char *symbol, const char *color);
/* The colour name of the symbol, or null. The text belongs to the table. */
const char *XmtColorTableGetColor(XmtColorTable table, const char *symbol);
void XmtRegisterColorTableConverter(void);

/* String -> XtCallbackList: "proc(argument); proc2()" with procedures
** registered by name; the argument text (or null) is the client data and
** lives as long as the process. Unknown procedures warn and fail. */
void XmtRegisterCallbackProcedure(const char *name, XtCallbackProc proc);
void XmtRegisterCallbackConverter(void);

#ifdef __cplusplus
}
#endif

#endif
