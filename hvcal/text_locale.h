/* hvcal's language procedure for XtSetLanguageProc: the user's locale
** with an ISO 8859-1 character type (text_locale.cpp). */
#ifndef HVCAL_TEXT_LOCALE_H
#define HVCAL_TEXT_LOCALE_H

#include <X11/Intrinsic.h>

String TextLocaleProc(Display *display, String language, XtPointer data);

#endif
