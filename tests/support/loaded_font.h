/* The name of the font a Motif widget or gadget actually draws with: the
** first font of its font list, as the X server names it (its FONT property),
** in lower case, so a test sees "fixed" when no resource named a font. */
#ifndef LOADED_FONT_H
#define LOADED_FONT_H

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <Xm/Xm.h>

#include <cctype>
#include <string>

namespace hvtest {

inline std::string LoadedFontName(Widget w, const char *resource = XmNfontList)
{
  XmFontList fonts = nullptr;
  XtVaGetValues(w, resource, &fonts, nullptr);
  if (fonts == nullptr) return "";
  XmFontContext context;
  if (!XmFontListInitFontContext(&context, fonts)) return "";
  std::string name;
  XmFontListEntry entry = XmFontListNextEntry(context);
  if (entry != nullptr) {
    XmFontType type;
    XtPointer font = XmFontListEntryGetFont(entry, &type);
    XFontStruct *fs = nullptr;
    if (type == XmFONT_IS_FONT) {
      fs = static_cast<XFontStruct *>(font);
    } else if (type == XmFONT_IS_FONTSET) {
      XFontStruct **structs = nullptr;
      char **names = nullptr;
      if (XFontsOfFontSet(static_cast<XFontSet>(font), &structs, &names) > 0) fs = structs[0];
    }
    unsigned long atom = 0;
    if (fs != nullptr && XGetFontProperty(fs, XA_FONT, &atom)) {
      char *text = XGetAtomName(XtDisplayOfObject(w), static_cast<Atom>(atom));
      if (text != nullptr) {
        for (char *c = text; *c; c++) name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        XFree(text);
      }
    }
  }
  XmFontListFreeFontContext(context);
  return name;
}

}  // namespace hvtest

#endif
