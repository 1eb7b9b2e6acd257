/* hvcal's locale: the user's, except for the character type when its
** codeset is not ISO 8859-1. The client holds, shows and prints ISO 8859-1
** with iso8859-1 fonts; under a UTF-8 locale the text fields would hand
** over "é" as its two UTF-8 bytes, stored, shown and printed as "Ã©". In
** the "C" character type the input method gives ISO 8859-1 bytes. */
#include "text_locale.h"

#include <langinfo.h>
#include <locale.h>
#include <string.h>

#include <X11/Xlib.h>

String TextLocaleProc(Display *, String language, XtPointer)
{
  if (!setlocale(LC_ALL, language)) setlocale(LC_ALL, "C");
  const char *codeset = nl_langinfo(CODESET);
  if (!codeset || strcmp(codeset, "ISO-8859-1") != 0) setlocale(LC_CTYPE, "C");
  if (!XSupportsLocale()) setlocale(LC_ALL, "C");
  XSetLocaleModifiers("");
  return setlocale(LC_ALL, nullptr);
}
