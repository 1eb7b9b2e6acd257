#include "CPreviewDeviceContext.h"

#include "CPostScriptDeviceContext.h"

#include <stdio.h>
#include <string.h>

#include <X11/Xutil.h>

#include <vector>

namespace {

const char kFallbackFont[] = "-*-*-medium-r-*-*-*-120-*-*-*-*-*-*";

short ToShort(long v) { return (short)(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

}  // namespace

CPreviewDeviceContext::CPreviewDeviceContext(int landscape, long width, long height, long maximumZoom)
    : VRX_PreviewDeviceContext(maximumZoom), mDisplay(nullptr), mScreen(0), mDrawable(0), mWhiteGC(nullptr),
      mBlackGC(nullptr), mGreyGC(nullptr), mLightGreyGC(nullptr), mPixelsAllocated{false, false}, mPixels{0, 0},
      mResX(72), mResY(72), mLandscape(landscape), mSheetWidth(width), mSheetHeight(height), mMetrics(nullptr),
      mFonts(), mCurrentFont(nullptr), mFontGCs(), mCurrentGC(nullptr), mFamilies(), mLines(), mLineCount(0)
{
}

CPreviewDeviceContext::~CPreviewDeviceContext()
{
  DestroyGCs();
  DestroyFonts();
  FreeColourGCs();
}

void CPreviewDeviceContext::SetDisplay(Display *display, int screen)
{
  mDisplay = display;
  mScreen = screen;
}

void CPreviewDeviceContext::SetResolution(long x, long y)
{
  mResX = x;
  mResY = y;
  SetDeviceResolution(x, y);
}

short CPreviewDeviceContext::X(long v) const { return ToShort(ToDeviceCoordinateX(v)); }
short CPreviewDeviceContext::Y(long v) const { return ToShort(ToDeviceCoordinateY(v)); }

/* ---- resources -------------------------------------------------------- */

GC CPreviewDeviceContext::NewGC(unsigned long foreground)
{
  XGCValues values;
  values.foreground = foreground;
  values.background = WhitePixel(mDisplay, mScreen);
  values.line_width = 0;
  return XCreateGC(mDisplay, RootWindow(mDisplay, mScreen), GCForeground | GCBackground | GCLineWidth, &values);
}

unsigned long CPreviewDeviceContext::NamedPixel(const char *name, unsigned long fallback)
{
  XColor shown, exact;
  Colormap map = DefaultColormap(mDisplay, mScreen);
  int slot = strcmp(name, "grey82") == 0 ? 0 : 1;
  if (!XAllocNamedColor(mDisplay, map, name, &shown, &exact))
    return fallback;
  mPixels[slot] = shown.pixel;
  mPixelsAllocated[slot] = true;
  return shown.pixel;
}

void CPreviewDeviceContext::FreeColourGCs()
{
  if (!mDisplay)
    return;
  for (GC *gc : {&mWhiteGC, &mBlackGC, &mGreyGC, &mLightGreyGC})
    if (*gc) {
      XFreeGC(mDisplay, *gc);
      *gc = nullptr;
    }
  Colormap map = DefaultColormap(mDisplay, mScreen);
  for (int i = 0; i < 2; i++)
    if (mPixelsAllocated[i]) {
      XFreeColors(mDisplay, map, &mPixels[i], 1, 0);
      mPixelsAllocated[i] = false;
    }
}

int CPreviewDeviceContext::vInitializeResources(const char *body, const char *headline, PR_FontMetrics *metrics)
{
  snprintf(mFamilies[0], sizeof mFamilies[0], "%s", body ? body : "");
  snprintf(mFamilies[1], sizeof mFamilies[1], "%s", headline ? headline : "");
  mMetrics = metrics;
  mPrintWidths.reset(new CPostScriptDeviceContext(nullptr, "fonts", mLandscape, mSheetWidth, mSheetHeight));
  PR_FontMetrics printed;
  memset(&printed, 0, sizeof printed);
  if (mPrintWidths->vInitializeResources(body ? body : "", headline ? headline : "", &printed) != 0)
    mPrintWidths.reset();   // no widths: the X fonts measure
  DestroyGCs();
  DestroyFonts();
  FreeColourGCs();
  if (!mDisplay)
    return 0;
  const unsigned long white = WhitePixel(mDisplay, mScreen), black = BlackPixel(mDisplay, mScreen);
  mWhiteGC = NewGC(white);
  mBlackGC = NewGC(black);
  mGreyGC = NewGC(NamedPixel("grey82", white));
  mLightGreyGC = NewGC(NamedPixel("light grey", white));
  return 0;
}

int CPreviewDeviceContext::vInitializeCoordinateSystem(long *left, long *top, long *right, long *bottom,
                                                       long *paperLeft, long *paperTop, long *paperRight,
                                                       long *paperBottom)
{
  *left = *top = *paperLeft = *paperTop = 0;
  *right = *paperRight = mSheetWidth;
  *bottom = *paperBottom = mSheetHeight;
  return 0;
}

/* ---- fonts ------------------------------------------------------------ */

void CPreviewDeviceContext::MakeLowerCase(char *text)
{
  for (; text && *text; text++)
    if (*text >= 'A' && *text <= 'Z')
      *text = (char)(*text - 'A' + 'a');
}

std::string CPreviewDeviceContext::FontPattern(const char *family, int style)
{
  char lower[kFamilyNameSize];
  snprintf(lower, sizeof lower, "%s", family ? family : "");
  MakeLowerCase(lower);
  std::string name = "-*-";
  name += lower;
  name += style == PR_STYLE_BOLD ? "-bold-" : "-medium-";
  if (style == PR_STYLE_ITALIC)
    name += strcmp(lower, "times") == 0 ? "i-" : "o-";
  else
    name += "r-";
  name += "*-*-0-0-*-*-*-0-iso8859-1";
  return name;
}

std::string CPreviewDeviceContext::ScalableName(const char *pattern, long size, long resX, long resY)
{
  // fields after each '-': 1 foundry .. 7 pixel size, 8 point size, 9 and
  // 10 resolutions, 12 average width, 14 encoding
  std::vector<std::string> fields;
  const char *p = pattern;
  if (!p || *p != '-')
    return "";
  for (p++;;) {
    const char *dash = strchr(p, '-');
    fields.push_back(dash ? std::string(p, (size_t)(dash - p)) : std::string(p));
    if (!dash)
      break;
    p = dash + 1;
  }
  if (fields.size() != 14 || fields[6].size() != 1 || fields[7].size() != 1 || fields[11].size() != 1)
    return "";
  fields[6] = "*";
  fields[7] = std::to_string(size);
  fields[8] = std::to_string(resX);
  fields[9] = std::to_string(resY);
  fields[11] = "*";
  std::string name;
  for (const std::string &f : fields)
    name += "-" + f;
  return name;
}

XFontStruct *CPreviewDeviceContext::LoadQueryScalableFont(const char *name, long size)
{
  std::string full = ScalableName(name, size, mResX, mResY);
  if (full.empty() || !mDisplay)
    return nullptr;
  return XLoadQueryFont(mDisplay, full.c_str());
}

/* Whether every printable character the font holds leaves ink when drawn:
** scaled outlines lose their thinnest glyphs ("i", "l", "I", "|") below a
** few pixels. */
bool CPreviewDeviceContext::AllGlyphsShow(XFontStruct *font) const
{
  if (!mDisplay || !font)
    return true;
  std::vector<unsigned char> chars;
  for (int c = 33; c < 256; c++)
    if (c < 127 || c > 160)
      chars.push_back((unsigned char)c);
  const int left = font->min_bounds.lbearing < 0 ? -font->min_bounds.lbearing : 0;
  const int cell = left + (font->max_bounds.rbearing > 0 ? font->max_bounds.rbearing : 1) + 2;
  const int width = cell * (int)chars.size(), height = font->ascent + font->descent + 2;
  if (width <= 0 || height <= 2 || width > 32767)
    return true;
  Pixmap bits = XCreatePixmap(mDisplay, RootWindow(mDisplay, mScreen), (unsigned)width, (unsigned)height, 1);
  XGCValues values;
  values.font = font->fid;
  values.foreground = 0;
  GC gc = XCreateGC(mDisplay, bits, GCFont | GCForeground, &values);
  XFillRectangle(mDisplay, bits, gc, 0, 0, (unsigned)width, (unsigned)height);
  XSetForeground(mDisplay, gc, 1);
  for (size_t i = 0; i < chars.size(); i++)
    XDrawString(mDisplay, bits, gc, (int)i * cell + left, font->ascent + 1, (const char *)&chars[i], 1);
  XImage *image = XGetImage(mDisplay, bits, 0, 0, (unsigned)width, (unsigned)height, 1, XYPixmap);
  bool all = image != nullptr;
  for (size_t i = 0; all && i < chars.size(); i++) {
    const unsigned c = chars[i];
    if (font->per_char && c >= font->min_char_or_byte2 && c <= font->max_char_or_byte2) {
      const XCharStruct &m = font->per_char[c - font->min_char_or_byte2];
      if (m.width == 0 && m.lbearing == 0 && m.rbearing == 0 && m.ascent == 0 && m.descent == 0)
        continue;   // not in the font
    } else if (font->per_char) {
      continue;
    }
    bool ink = false;
    for (int x = (int)i * cell; !ink && x < (int)(i + 1) * cell; x++)
      for (int y = 0; !ink && y < height; y++)
        ink = XGetPixel(image, x, y) != 0;
    all = ink;
  }
  if (image)
    XDestroyImage(image);
  XFreeGC(mDisplay, gc);
  XFreePixmap(mDisplay, bits);
  return all;
}

XFontStruct *CPreviewDeviceContext::TestFont(int family, int style, int size)
{
  const PR_FONTNAME f = family ? PR_FONT_HEADLINE : PR_FONT_BODY;
  const long height = GetExpectedFontHeight(f, (PR_SIZE)size);
  long points = mResY > 0 ? ToDeviceCoordinateY(height) * 720 / mResY : 120;
  std::string pattern = FontPattern(mFamilies[family ? 1 : 0], style);
  XFontStruct *font = LoadQueryScalableFont(pattern.c_str(), points);
  // Too small for some glyphs: a pixel larger at a time, so every
  // character shows, up to a size at which all of them do.
  const long pixel = mResY > 0 ? (720 + mResY - 1) / mResY : 10;
  for (long bigger = points + pixel; font && !AllGlyphsShow(font) && bigger <= points + kGlyphSteps * pixel;
       bigger += pixel) {
    if (XFontStruct *next = LoadQueryScalableFont(pattern.c_str(), bigger)) {
      XFreeFont(mDisplay, font);
      font = next;
      points = bigger;
    }
  }
  std::string &loaded = mFontNames[family][style][size];
  loaded = ScalableName(pattern.c_str(), points, mResX, mResY);
  if (!font && mDisplay) {
    font = XLoadQueryFont(mDisplay, kFallbackFont);
    loaded = kFallbackFont;
  }
  if (!font && mDisplay) {
    font = XLoadQueryFont(mDisplay, "fixed");   // the server's own font
    loaded = "fixed";
  }
  return font;
}

void CPreviewDeviceContext::LoadFonts(int family, int style, int size)
{
  XFontStruct *font = TestFont(family, style, size);
  mFonts[family][style][size] = font;
  if (!font || !mMetrics)
    return;
  const long a = font->ascent, d = font->descent;
  const long h = GetExpectedFontHeight(family ? PR_FONT_HEADLINE : PR_FONT_BODY, (PR_SIZE)size);
  PR_FontMetric &m = mMetrics->m[family][style][size];
  if (a + d > 0) {
    m.ascent = (S32)CoordinateConversion(a + d, a, h);
    m.descent = (S32)CoordinateConversion(a + d, d, h);
  } else {
    m.ascent = (S32)h;
    m.descent = 0;
  }
  m.height = m.ascent + m.descent;
}

int CPreviewDeviceContext::vSetFont(PR_FONTNAME name, PR_FONTSTYLE style, PR_SIZE size)
{
  const int f = name ? 1 : 0;
  const int s = style < 0 ? 0 : style > 2 ? 2 : style;
  const int z = size < 0 ? 0 : size > 2 ? 2 : size;
  if (!mFonts[f][s][z])
    LoadFonts(f, s, z);
  mCurrentFont = mFonts[f][s][z];
  if (mCurrentFont && !mFontGCs[f][s][z] && mDisplay) {
    XGCValues values;
    values.font = mCurrentFont->fid;
    values.foreground = BlackPixel(mDisplay, mScreen);
    mFontGCs[f][s][z] = XCreateGC(mDisplay, RootWindow(mDisplay, mScreen), GCFont | GCForeground, &values);
  }
  mCurrentGC = mFontGCs[f][s][z];
  return 0;
}

void CPreviewDeviceContext::DestroyFonts()
{
  for (auto &f : mFonts)
    for (auto &s : f)
      for (XFontStruct *&z : s)
        if (z) {
          if (mDisplay)
            XFreeFont(mDisplay, z);
          z = nullptr;
        }
  mCurrentFont = nullptr;
}

void CPreviewDeviceContext::DestroyGCs()
{
  for (auto &f : mFontGCs)
    for (auto &s : f)
      for (GC &z : s)
        if (z) {
          if (mDisplay)
            XFreeGC(mDisplay, z);
          z = nullptr;
        }
  mCurrentGC = nullptr;
}

/* ---- drawing ---------------------------------------------------------- */

void CPreviewDeviceContext::EmptyBuffer()
{
  if (mLineCount > 0 && mDisplay && mDrawable && mBlackGC)
    XDrawSegments(mDisplay, mDrawable, mBlackGC, mLines, mLineCount);
  mLineCount = 0;
}

int CPreviewDeviceContext::PrepareSheet() { return DrawRectangle(0, 0, mSheetWidth, mSheetHeight); }

int CPreviewDeviceContext::DrawOnSheet()
{
  EmptyBuffer();
  return 0;
}

int CPreviewDeviceContext::DrawLine(long x1, long y1, long x2, long y2)
{
  XSegment &s = mLines[mLineCount++];
  s.x1 = X(x1);
  s.y1 = Y(y1);
  s.x2 = X(x2);
  s.y2 = Y(y2);
  if (mLineCount >= kLineBuffer)
    EmptyBuffer();
  return 0;
}

int CPreviewDeviceContext::DrawRectangle(long x1, long y1, long x2, long y2)
{
  DrawLine(x1, y1, x2, y1);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2, y2, x1, y2);
  DrawLine(x1, y2, x1, y1);
  return 0;
}

int CPreviewDeviceContext::DrawGrayRectangle(long x1, long y1, long x2, long y2)
{
  EmptyBuffer();
  const long w = X(x2) - X(x1), h = Y(y2) - Y(y1);
  if (mDisplay && mDrawable && mGreyGC && w > 0 && h > 0)
    XFillRectangle(mDisplay, mDrawable, mGreyGC, X(x1), Y(y1), (unsigned)w, (unsigned)h);
  return 0;
}

int CPreviewDeviceContext::DrawWhiteRectangle(long x1, long y1, long x2, long y2)
{
  EmptyBuffer();
  const long w = X(x2) - X(x1), h = Y(y2) - Y(y1);
  if (mDisplay && mDrawable && mWhiteGC && w > 0 && h > 0)
    XFillRectangle(mDisplay, mDrawable, mWhiteGC, X(x1), Y(y1), (unsigned)w, (unsigned)h);
  return 0;
}

int CPreviewDeviceContext::DrawOverflowSign(long x1, long y1, long x2, long y2)
{
  DrawLine(x1, y2, x2, y1);
  if (!mDisplay || !mDrawable || !mBlackGC)
    return 0;
  const short l = X(x1), t = Y(y1), r = X(x2), b = Y(y2);
  const short w = (short)(r - l), h = (short)(b - t);
  XPoint triangle[3] = {{r, b}, {r, t}, {l, b}};
  XFillPolygon(mDisplay, mDrawable, mLightGreyGC, triangle, 3, Convex, CoordModeOrigin);
  XPoint left[5] = {{l, t},
                    {(short)(l + w / 10), (short)(t + h / 4)},
                    {(short)(l + w / 7), (short)(t + h / 2)},
                    {(short)(l + w / 10), (short)(b - h / 4)},
                    {l, b}};
  XDrawLines(mDisplay, mDrawable, mBlackGC, left, 5, CoordModeOrigin);
  XPoint top[5] = {{l, t},
                   {(short)(l + w / 4), (short)(t + h / 10)},
                   {(short)(l + w / 2), (short)(t + h / 7)},
                   {(short)(r - w / 4), (short)(t + h / 10)},
                   {r, t}};
  XDrawLines(mDisplay, mDrawable, mBlackGC, top, 5, CoordModeOrigin);
  return 0;
}

int CPreviewDeviceContext::DrawText(long x, long y, const char *text)
{
  if (!text || !mDisplay || !mDrawable || !mCurrentGC)
    return 0;
  const int n = (int)strlen(text);
  const short baseline = Y(y + GetCurrentFontAscent());
  if (!mPrintWidths || !mCurrentFont || XTextWidth(mCurrentFont, text, n) <= X(x + GetStringLength(text)) - X(x) + 1) {
    XDrawString(mDisplay, mDrawable, mCurrentGC, X(x), baseline, text, n);
    return 0;
  }
  // wider than it prints (a font grown for its glyphs to show): each
  // character at its printed place, so that the text keeps to its width
  char one[2] = {0, 0};
  for (int i = 0; i < n; i++) {
    one[0] = text[i];
    const std::string before(text, (size_t)i);
    XDrawString(mDisplay, mDrawable, mCurrentGC, X(x + GetStringLength(before.c_str())), baseline, one, 1);
  }
  return 0;
}

long CPreviewDeviceContext::GetStringLength(const char *text)
{
  if (!text || !mCurrentFont)
    return 0;
  if (mPrintWidths) {
    const int family = GetCurrentFontName() ? 1 : 0;
    const int style = GetCurrentFontStyle() < 0 || GetCurrentFontStyle() > 2 ? 0 : GetCurrentFontStyle();
    long sum = 0;
    for (const unsigned char *p = (const unsigned char *)text; *p; p++)
      sum += mPrintWidths->GetWidth(family, style, *p);
    return CoordinateConversion(1000, sum, GetExpectedFontHeight(GetCurrentFontName(), GetCurrentFontSize()));
  }
  return To1000dpiCoordinateX(XTextWidth(mCurrentFont, text, (int)strlen(text)));
}

long CPreviewDeviceContext::GetStringHeight(const char *) { return GetCurrentFontHeight(); }

int CPreviewDeviceContext::vSetPen(PR_SIZE size)
{
  if (mBlackGC && mDisplay) {
    EmptyBuffer();   // collected lines keep the width they were drawn with
    const long width = ToDeviceCoordinateX(GetPenWidth(size)) / 1000;
    XGCValues values;
    values.line_width = (int)width;
    XChangeGC(mDisplay, mBlackGC, GCLineWidth, &values);
  }
  return 0;
}

int CPreviewDeviceContext::vSetPen(PR_PENSTYLE style)
{
  if (!mBlackGC || !mDisplay)
    return 0;
  EmptyBuffer();   // collected lines keep the style they were drawn with
  XGCValues values;
  if (style == PR_PEN_SOLID) {
    values.line_style = LineSolid;
  } else {
    static const char dashes[2] = {12, 24};
    XSetDashes(mDisplay, mBlackGC, 0, dashes, 2);
    values.line_style = LineOnOffDash;
  }
  XChangeGC(mDisplay, mBlackGC, GCLineStyle, &values);
  return 0;
}
