// Measured strings: the extent kept, and the text of a string of one core
// font drawn by Xlib itself.
#include "XmL.h"
#include "GridInt.h"

#include <X11/IntrinsicP.h>

#include <algorithm>
#include <cstring>
#include <string>

struct _XmLTextRec {
  XmString string;        /* own copy */
  XmFontList fontList;    /* measured in; not owned */
  unsigned generation;    /* grid::fontGeneration then */
  Dimension width, height;
  char *plain;            /* the text when drawn by Xlib, or null */
  int length;
  XFontStruct *font;
  int inkLeft, inkRight, inkAscent, inkDescent;   /* of the plain text, from its origin */
};

namespace {

/* The core font a segment of the tag is drawn in, when it is drawn as it
** is: no lines or colours of the rendition, one byte a character (texts
** with tabs are left to Motif). */
XFontStruct *PlainFont(XmFontList fontList, char *tag)
{
  XmRendition r = XmRenderTableGetRendition(fontList, tag);
  if (!r) return nullptr;
  XmFontType type = XmFONT_IS_FONTSET;
  XtPointer font = nullptr;
  unsigned char underline = XmNO_LINE, strike = XmNO_LINE;
  Pixel fg = XmUNSPECIFIED_PIXEL, bg = XmUNSPECIFIED_PIXEL;
  Arg args[6];
  Cardinal n = 0;
  XtSetArg(args[n], XmNfontType, &type), n++;
  XtSetArg(args[n], XmNfont, &font), n++;
  XtSetArg(args[n], XmNunderlineType, &underline), n++;
  XtSetArg(args[n], XmNstrikethruType, &strike), n++;
  XtSetArg(args[n], XmNrenditionForeground, &fg), n++;
  XtSetArg(args[n], XmNrenditionBackground, &bg), n++;
  XmRenditionRetrieve(r, args, n);
  XmRenditionFree(r);
  XFontStruct *fs = static_cast<XFontStruct *>(font);
  if (type != XmFONT_IS_FONT || !fs || font == (XtPointer)XmAS_IS) return nullptr;
  if (fs->min_byte1 != 0 || fs->max_byte1 != 0) return nullptr;
  if ((underline != XmNO_LINE && underline != XmAS_IS) || (strike != XmNO_LINE && strike != XmAS_IS)) return nullptr;
  if (fg != XmUNSPECIFIED_PIXEL || bg != XmUNSPECIFIED_PIXEL) return nullptr;
  return fs;
}

/* The text of a string of one left-to-right segment on one line. */
bool OneSegment(XmString string, char **text, char **tag)
{
  XmStringContext context;
  if (!XmStringInitContext(&context, string)) return false;
  int segments = 0;
  bool ok = true;
  char *t = nullptr, *g = nullptr;
  XmStringDirection dir;
  Boolean separator;
  while (XmStringGetNextSegment(context, &t, &g, &dir, &separator)) {
    if (++segments == 1 && ok && t && g && dir != XmSTRING_DIRECTION_R_TO_L) {
      *text = t;
      *tag = g;
    } else {
      ok = false;
      XtFree(t);
      XtFree(g);
    }
    t = g = nullptr;
  }
  XmStringFreeContext(context);
  if (ok && segments == 1) return true;
  if (segments >= 1 && *text) {
    XtFree(*text);
    XtFree(*tag);
  }
  *text = *tag = nullptr;
  return false;
}

}  // namespace

namespace {

/* The fonts of the tags looked up last: a rendition's look-up copies it. */
struct KnownFont {
  XmFontList fontList;
  unsigned generation;
  std::string tag;
  XFontStruct *font;
};
KnownFont known[8];
unsigned nextKnown;

XFontStruct *FontOf(XmFontList fontList, const char *tag)
{
  for (const KnownFont &k : known)
    if (k.fontList == fontList && k.generation == grid::fontGeneration && k.tag == tag) return k.font;
  XFontStruct *font = PlainFont(fontList, const_cast<char *>(tag));
  known[nextKnown++ % 8] = KnownFont{fontList, grid::fontGeneration, tag, font};
  return font;
}

/* The text drawn by Xlib: its extent as Motif measures one segment of a
** core font, the advance and the font's line. */
void MakePlain(XmLText t, char *text, XFontStruct *font)
{
  t->plain = text;
  t->length = (int)strlen(text);
  t->font = font;
  int dir, ascent, descent;
  XCharStruct ink;
  XTextExtents(font, text, t->length, &dir, &ascent, &descent, &ink);
  t->width = (Dimension)std::max(0, (int)ink.width);
  t->height = (Dimension)(font->ascent + font->descent);
  t->inkLeft = ink.lbearing;
  t->inkRight = ink.rbearing;
  t->inkAscent = ink.ascent;
  t->inkDescent = ink.descent;
}

}  // namespace

XmLText XmLTextCreate(XmString string, XmFontList fontList)
{
  if (!string || !fontList) return nullptr;
  XmLText t = new _XmLTextRec();
  t->string = XmStringCopy(string);
  t->fontList = fontList;
  t->generation = grid::fontGeneration;
  // Motif measures a string without text (separators alone too) as 0 by 0.
  if (XmStringEmpty(string)) return t;
  char *text = nullptr, *tag = nullptr;
  if (OneSegment(string, &text, &tag)) {
    XFontStruct *font = *text && !strpbrk(text, "\t\n") ? FontOf(fontList, tag) : nullptr;
    if (font) {
      MakePlain(t, text, font);
      text = nullptr;
    }
    XtFree(text);
    XtFree(tag);
  }
  if (!t->plain) XmStringExtent(fontList, string, &t->width, &t->height);
  return t;
}

XmLText XmLTextCreateFromText(const char *text, const char *tag, XmFontList fontList)
{
  if (!text || !fontList) return nullptr;
  if (!tag) tag = XmFONTLIST_DEFAULT_TAG;
  XFontStruct *font = *text && !strpbrk(text, "\t\n") ? FontOf(fontList, tag) : nullptr;
  if (!font) {
    XmString s = XmStringCreate(const_cast<char *>(text), const_cast<char *>(tag));
    XmLText t = XmLTextCreate(s, fontList);
    XmStringFree(s);
    return t;
  }
  XmLText t = new _XmLTextRec();
  t->fontList = fontList;
  t->generation = grid::fontGeneration;
  MakePlain(t, XtNewString(text), font);
  return t;
}

void XmLTextFree(XmLText text)
{
  if (!text) return;
  if (text->string) XmStringFree(text->string);
  XtFree(text->plain);
  delete text;
}

void XmLTextExtent(XmLText text, Dimension *width, Dimension *height)
{
  if (width) *width = text ? text->width : 0;
  if (height) *height = text ? text->height : 0;
}

XmFontList XmLTextFontList(XmLText text) { return text ? text->fontList : nullptr; }

Boolean XmLTextIsCurrent(XmLText text, XmFontList fontList)
{
  return text && text->fontList == fontList && text->generation == grid::fontGeneration ? True : False;
}

Boolean XmLTextIsPlain(XmLText text) { return text && text->plain ? True : False; }

void XmLTextDraw(Widget w, XmLText text, unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect)
{
  grid::DrawText(w, text, alignment, gc, rect, clipRect);
}

void XmLTextDrawCut(Widget w, XmLText text, unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect)
{
  grid::DrawCellText(w, text, alignment, gc, rect, clipRect);
}

bool grid::DrawText(Widget w, XmLText text, unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect)
{
  if (!w || !text || !rect || !XtIsRealized(w) || text->width == 0) return false;
  if (!text->plain) {
    XmLStringDrawExtent(w, text->string, XmSTRING_DIRECTION_L_TO_R, text->fontList, alignment, gc, rect, clipRect,
                        text->width, text->height);
    return true;
  }
  // Placed as Motif places it: the box centred in the height, the baseline
  // at the font's ascent; clipped to the rectangle and the clip.
  int y = rect->y + ((int)rect->height - (int)text->height) / 2;
  int x = rect->x;
  if (alignment == XmALIGNMENT_CENTER) x += ((int)rect->width - (int)text->width) / 2;
  else if (alignment == XmALIGNMENT_RIGHT) x += (int)rect->width - (int)text->width;
  XRectangle clip = clipRect ? *clipRect : *rect;
  int x1 = std::max<int>(clip.x, rect->x), y1 = std::max<int>(clip.y, rect->y);
  int x2 = std::min<int>(clip.x + clip.width, rect->x + rect->width);
  int y2 = std::min<int>(clip.y + clip.height, rect->y + rect->height);
  if (x2 <= x1 || y2 <= y1) return false;
  Display *d = XtDisplay(w);
  // A clip only when the ink reaches out of the rectangle.
  const int baseline = y + text->font->ascent;
  bool clipped = false;
  if (x + std::min(0, text->inkLeft) < x1 || x + std::max<int>(text->width, text->inkRight) > x2 ||
      std::min(y, baseline - text->inkAscent) < y1 || std::max<int>(y + text->height, baseline + text->inkDescent) > y2) {
    XRectangle r = {(short)x1, (short)y1, (unsigned short)(x2 - x1), (unsigned short)(y2 - y1)};
    XSetClipRectangles(d, gc, 0, 0, &r, 1, Unsorted);
    clipped = true;
  }
  XSetFont(d, gc, text->font->fid);
  XDrawString(d, XtWindow(w), gc, x, baseline, text->plain, text->length);
  return clipped;
}

namespace {

const char kEllipsis[] = "...";

/* Whether the plain text's ink reaches past the right of a rectangle that
** wide, drawn from its left. */
bool Overflows(XmLText text, int width) { return std::max<int>(text->width, text->inkRight) > width; }

/* The longest start of the text that "..." still follows within width,
** without the blanks it ends in, and the "...". */
std::string Shortened(XmLText text, int width)
{
  const int dots = XTextWidth(text->font, kEllipsis, (int)sizeof kEllipsis - 1);
  int n = text->length;
  while (n > 0 && XTextWidth(text->font, text->plain, n) + dots > width) n--;
  while (n > 0 && text->plain[n - 1] == ' ') n--;
  return std::string(text->plain, (size_t)n) + kEllipsis;
}

}  // namespace

bool grid::DrawCellText(Widget w, XmLText text, unsigned char alignment, GC gc, XRectangle *rect,
                        XRectangle *clipRect)
{
  if (!w || !text || !rect || !XtIsRealized(w) || !text->plain || !Overflows(text, rect->width))
    return DrawText(w, text, alignment, gc, rect, clipRect);
  XRectangle clip = clipRect ? *clipRect : *rect;
  int x1 = std::max<int>(clip.x, rect->x), y1 = std::max<int>(clip.y, rect->y);
  int x2 = std::min<int>(clip.x + clip.width, rect->x + rect->width);
  int y2 = std::min<int>(clip.y + clip.height, rect->y + rect->height);
  if (x2 <= x1 || y2 <= y1) return false;
  const std::string shown = Shortened(text, rect->width);
  Display *d = XtDisplay(w);
  XRectangle r = {(short)x1, (short)y1, (unsigned short)(x2 - x1), (unsigned short)(y2 - y1)};
  XSetClipRectangles(d, gc, 0, 0, &r, 1, Unsorted);
  XSetFont(d, gc, text->font->fid);
  const int y = rect->y + ((int)rect->height - (int)text->height) / 2 + text->font->ascent;
  XDrawString(d, XtWindow(w), gc, rect->x, y, shown.data(), (int)shown.size());
  return true;
}
