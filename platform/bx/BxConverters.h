/* Resource converters of the GUI-builder code, and its XPM reader.
**
** RegisterBxConverters adds, once per application context:
**   String -> Widget         a widget name, looked up from the converted
**                            widget's parent up to its shell ("*name" forms
**                            are accepted); "" and "NULL" give no widget
**   String -> XmStringTable  "a,b,c": one compound string per item; "\,"
**                            keeps a comma
**   String -> XmString       "::" separates segments; "::#TAG" switches the
**                            font-list tag of the following text
** A second call, or a call with a null context, does nothing.
*/
#ifndef HV_BXCONVERTERS_H
#define HV_BXCONVERTERS_H

#include <X11/Intrinsic.h>

void RegisterBxConverters(XtAppContext app);

/* Makes pixmap and mask from XPM data on w's screen, with w's depth and
** colormap, the default visual and a colour closeness of 35000. On failure
** issues the warning "Could not create pixmap.", sets both to the
** unspecified pixmap and returns False. mask may be null. */
Boolean XPM_READ_PIXMAP_AND_MASK(Widget w, char **xpmData, Pixmap *pixmap, Pixmap *mask);

#endif
