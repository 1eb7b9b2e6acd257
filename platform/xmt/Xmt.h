/* The Xmt calls the program uses: file search along a %-path and the home
** directory.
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

#ifdef __cplusplus
}
#endif

#endif
