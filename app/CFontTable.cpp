/* CFontTable: four fonts from X resources. */
#include "CFontTable.h"

#include <X11/StringDefs.h>

#include <cstddef>

namespace {

struct FontRecord {
  XFontStruct *fonts[CFontTable::kNumberFonts];
};

XtResource kFontResources[] = {
    {const_cast<String>("headingFont"), const_cast<String>(XtCFont), const_cast<String>(XtRFontStruct),
     sizeof(XFontStruct *), offsetof(FontRecord, fonts[0]), const_cast<String>(XtRString),
     const_cast<char *>("-*-helvetica-*-r-*--*-140-*")},
    {const_cast<String>("eventFont"), const_cast<String>(XtCFont), const_cast<String>(XtRFontStruct),
     sizeof(XFontStruct *), offsetof(FontRecord, fonts[1]), const_cast<String>(XtRString),
     const_cast<char *>("-*-helvetica-*-r-*--*-100-*")},
    {const_cast<String>("splashFontLarge"), const_cast<String>(XtCFont), const_cast<String>(XtRFontStruct),
     sizeof(XFontStruct *), offsetof(FontRecord, fonts[2]), const_cast<String>(XtRString),
     const_cast<char *>("-*-helvetica-*-r-*--*-100-*")},
    {const_cast<String>("splashFontSmall"), const_cast<String>(XtCFont), const_cast<String>(XtRFontStruct),
     sizeof(XFontStruct *), offsetof(FontRecord, fonts[3]), const_cast<String>(XtRString),
     const_cast<char *>("-*-helvetica-*-r-*--*-100-*")},
};

}  // namespace

CFontTable::CFontTable() : mFonts(), mFixed(nullptr), mDisplay(nullptr) {}

CFontTable::~CFontTable()
{
  if (mFixed != nullptr) XFreeFont(mDisplay, mFixed);
}

void CFontTable::Initialise(Widget w)
{
  FontRecord record = {};
  XtGetSubresources(w, &record, const_cast<String>("olvekFontTable"), const_cast<String>("OlvekFontTable"),
                    kFontResources, XtNumber(kFontResources), nullptr, 0);
  for (int i = 0; i < kNumberFonts; i++) {
    mFonts[i] = record.fonts[i];
    if (mFonts[i] != nullptr) continue;
    if (mFixed == nullptr) {
      mDisplay = XtDisplay(w);
      mFixed = XLoadQueryFont(mDisplay, "fixed");
    }
    mFonts[i] = mFixed;
  }
}

XFontStruct *CFontTable::FontNameToFontStruct(U16 fontId)
{
  return mFonts[fontId < kNumberFonts ? fontId : 0];
}

Font CFontTable::FontNameToFID(U16 fontId)
{
  XFontStruct *font = FontNameToFontStruct(fontId);
  return font != nullptr ? font->fid : 0;
}
