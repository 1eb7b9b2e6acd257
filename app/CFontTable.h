/* CFontTable: the program's four fonts, read from the sub-resources
** "olvekFontTable" (class "OlvekFontTable") of the application shell.
**
**   id  resource           compiled default
**   0   headingFont        -*-helvetica-*-r-*--*-140-*
**   1   eventFont          -*-helvetica-*-r-*--*-100-*
**   2   splashFontLarge    -*-helvetica-*-r-*--*-100-*
**   3   splashFontSmall    -*-helvetica-*-r-*--*-100-*
**
** An id of 4 or more answers font 0. A font the server does not have (not
** even through the compiled default) is replaced by the server's "fixed"
** font, so every id answers a usable font.
*/
#ifndef CFONTTABLE_H
#define CFONTTABLE_H

#include <X11/Intrinsic.h>

#include "morvane/defs.h"

class CFontTable {
public:
  enum { kHeadingFont = 0, kEventFont = 1, kSplashFontLarge = 2, kSplashFontSmall = 3, kNumberFonts = 4 };

  CFontTable();
  virtual ~CFontTable();
  CFontTable(const CFontTable &) = delete;
  CFontTable &operator=(const CFontTable &) = delete;

  /* Reads the four fonts as sub-resources of w. */
  void Initialise(Widget w);

  virtual Font FontNameToFID(U16 fontId);
  virtual XFontStruct *FontNameToFontStruct(U16 fontId);

private:
  XFontStruct *mFonts[kNumberFonts];   // loaded by the resource conversion
  XFontStruct *mFixed;                 // loaded here when a font was missing; freed by the destructor
  Display *mDisplay;                   // of mFixed
};

#endif
