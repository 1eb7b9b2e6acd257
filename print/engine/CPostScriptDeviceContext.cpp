#include "CPostScriptDeviceContext.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "CFile.h"
#include "PR_GlyphNames.h"
#include "VRX_AppHooks.h"
#include "Xmt.h"

namespace {

const int kWriteError = 112;
const int kOpenError = 100;
const int kCloseError = 101;
const int kArrayEnd = 100;   // the built-in lines ran out before EndCharMetrics

const char *const kProlog[] = {
    "/M { moveto } bind def",
    "/S { show } bind def",
    "/LW { setlinewidth } bind def",
    "/F { findfont exch scalefont setfont } bind def",
    "/SW { dup stringwidth pop } bind def",
    "/SL { M S } bind def",
    "/SM { exch sub 2 div 0 rmoveto S } bind def",
    "/SR { exch sub 0 rmoveto S } bind def",
    "/L",
    "  { gsave",
    "      M lineto stroke",
    "    grestore",
    "  } bind def",
    "/R",
    "  { gsave",
    "      M lineto lineto lineto",
    "\t     closepath stroke",
    "      grestore",
    "  } bind def",
    "/GR",
    "  { gsave",
    "      newpath",
    "      0 LW",
    "      0.9 setgray",
    "      M lineto lineto lineto",
    "      closepath",
    "      gsave 0.9 setgray fill grestore",
    "      stroke",
    "    grestore",
    "  } bind def",
    "/WR",
    "  { gsave",
    "      newpath",
    "      0 LW",
    "      1.0 setgray",
    "      M lineto lineto lineto",
    "      closepath",
    "      gsave 1.0 setgray fill grestore",
    "      stroke",
    "    grestore",
    "  } bind def",
    "/T",
    "  { gsave",
    "      newpath M lineto lineto closepath",
    "      gsave 0.5 setgray fill grestore",
    "      stroke",
    "    grestore",
    "  } bind def",
    "/O",
    "  { gsave",
    "      M curveto stroke",
    "    grestore",
    "  } bind def",
    " %%EndProlog",
    "",
};

/* Copies at most size - 1 characters and terminates. */
void CopyBounded(char *to, size_t size, const char *from)
{
  size_t n = from ? strlen(from) : 0;
  if (n > size - 1)
    n = size - 1;
  if (n)
    memcpy(to, from, n);
  to[n] = '\0';
}

const char *SkipBlanks(const char *p)
{
  while (*p == ' ' || *p == '\t')
    p++;
  return p;
}

/* The text up to the next blank (or line end), bounded. */
const char *Token(const char *p, char *out, size_t size)
{
  size_t n = 0;
  while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') {
    if (n + 1 < size)
      out[n++] = *p;
    p++;
  }
  out[n] = '\0';
  return p;
}

bool StartsWith(const char *text, const char *prefix) { return strncmp(text, prefix, strlen(prefix)) == 0; }

/* v in decimal as %ld writes it, at p; the end of what was written. */
char *PutLong(char *p, long v)
{
  unsigned long u = (unsigned long)v;
  if (v < 0) {
    *p++ = '-';
    u = 0UL - u;
  }
  char digits[24];
  int n = 0;
  do {
    digits[n++] = (char)('0' + u % 10);
    u /= 10;
  } while (u != 0);
  while (n > 0)
    *p++ = digits[--n];
  return p;
}

}   // namespace

CPostScriptDeviceContext::CPostScriptDeviceContext(CFile *file, const char *typeName, int landscape, long width,
                                                   long height)
    : mExternalFiles(VRX_GetAppHooks().UseExternalStringsFile() ? 1 : 0), mTypeName(), mFile(file), mFamily(),
      mFontNames(), mWidths(), mLandscape(landscape), mWidth(width), mHeight(height)
{
  CopyBounded(mTypeName, sizeof mTypeName, typeName);
}

CPostScriptDeviceContext::~CPostScriptDeviceContext() = default;

int CPostScriptDeviceContext::Line(const char *format, ...)
{
  char buffer[1024];
  va_list args;
  va_start(args, format);
  // room is left for the line end
  int n = vsnprintf(buffer, sizeof buffer - 1, format, args);
  va_end(args);
  if (n < 0)
    return kWriteError;
  if ((size_t)n >= sizeof buffer - 1) {
    // long texts: format once more into a buffer of the right size
    std::string big((size_t)n + 1, '\0');
    va_start(args, format);
    vsnprintf(&big[0], big.size(), format, args);
    va_end(args);
    big.resize((size_t)n);
    return PutLine(big);
  }
  buffer[n] = '\n';
  buffer[n + 1] = '\0';
  return PutText(buffer);
}

int CPostScriptDeviceContext::PutLine(std::string text)
{
  text += '\n';
  return PutText(text.c_str());
}

int CPostScriptDeviceContext::PutText(const char *text)
{
  if (!mFile)
    return 0;   // a device that only measures
  return mFile->PutString(text) ? kWriteError : 0;
}

int CPostScriptDeviceContext::OpenDevice()
{
  memset(mWidths, 0, sizeof mWidths);
  if (mFile->Open("w+") != 0)
    return kOpenError;
  int rc = Line("%%!PS-Adobe-2.0");
  if (rc == 0)
    rc = Line("%%%%Title:  %s", mFile->GetFileName());
  if (rc == 0)
    rc = Line("%%%%EndComments");
  for (const char *line : kProlog)
    if (rc == 0)
      rc = Line("%s", line);
  return rc;
}

int CPostScriptDeviceContext::PrepareSheet()
{
  int rc = Line("0.072 0.072 scale");
  if (rc == 0 && mLandscape) {
    rc = Line("90 rotate");
    if (rc == 0)
      rc = Line("0 -%ld translate", mHeight);
  }
  // showpage resets the line width and the dash, and the first sheet has no
  // font yet: every sheet states the current ones again
  if (rc == 0)
    rc = vSetFont(mFontName, mFontStyle, mFontSize);
  if (rc == 0)
    rc = vSetPen(mPenSize);
  if (rc == 0)
    rc = vSetPen(mPenStyle);
  return rc;
}

int CPostScriptDeviceContext::DrawOnSheet() { return Line("showpage"); }

int CPostScriptDeviceContext::CloseDevice()
{
  if (mFile->FilePrintf("%%%%Trailer"))
    return kWriteError;
  return mFile->Close() ? kCloseError : 0;
}

int CPostScriptDeviceContext::Points(const long *values, int count, const char *command)
{
  char line[256];
  const size_t commandSize = strlen(command);
  if ((size_t)count * 22 + commandSize + 2 <= sizeof line) {   // 21 characters at most a number
    char *p = line;
    for (int i = 0; i < count; i += 2) {
      p = PutLong(p, ToPrinterCoordinateX(values[i]));
      *p++ = ' ';
      p = PutLong(p, ToPrinterCoordinateY(values[i + 1]));
      *p++ = ' ';
    }
    memcpy(p, command, commandSize);
    p += commandSize;
    *p++ = '\n';
    *p = '\0';
    return PutText(line);
  }
  std::string text;
  char number[24];
  for (int i = 0; i < count; i += 2) {
    snprintf(number, sizeof number, "%ld %ld ", ToPrinterCoordinateX(values[i]), ToPrinterCoordinateY(values[i + 1]));
    text += number;
  }
  text += command;
  return PutLine(text);
}

int CPostScriptDeviceContext::DrawLine(long x1, long y1, long x2, long y2)
{
  const long v[] = {x2, y2, x1, y1};
  return Points(v, 4, "L");
}

int CPostScriptDeviceContext::DrawRectangle(long x1, long y1, long x2, long y2)
{
  const long v[] = {x2, y1, x2, y2, x1, y2, x1, y1};
  return Points(v, 8, "R");
}

int CPostScriptDeviceContext::DrawGrayRectangle(long x1, long y1, long x2, long y2)
{
  const long v[] = {x2, y1, x2, y2, x1, y2, x1, y1};
  return Points(v, 8, "GR");
}

int CPostScriptDeviceContext::DrawWhiteRectangle(long x1, long y1, long x2, long y2)
{
  const long v[] = {x2, y1, x2, y2, x1, y2, x1, y1};
  return Points(v, 8, "WR");
}

int CPostScriptDeviceContext::DrawOverflowSign(long left, long top, long right, long bottom)
{
  long p = (right - left) / 6, q = (bottom - top) / 8;
  const long t[] = {right, bottom, left, bottom, right, top};
  int rc = Points(t, 6, "T");
  if (rc == 0) {
    const long o[] = {left + p, top + q, left + p, bottom - q, left, bottom, left, top};
    rc = Points(o, 8, "O");
  }
  if (rc == 0) {
    const long o[] = {right - p, top + q, left + p, top + q, left, top, right, top};
    rc = Points(o, 8, "O");
  }
  return rc;
}

int CPostScriptDeviceContext::DrawText(long x, long y, const char *text)
{
  char move[64];
  char *m = PutLong(move, ToPrinterCoordinateX(x));
  *m++ = ' ';
  m = PutLong(m, ToPrinterCoordinateY(y + GetCurrentFontAscent()));
  memcpy(m, " M\n", 4);
  int rc = PutText(move);
  if (rc != 0)
    return rc;
  if (!text)
    text = "";
  char line[512];
  if (2 * strlen(text) + 6 <= sizeof line) {   // every character escaped, "(", ") S", line end
    char *p = line;
    *p++ = '(';
    for (const char *t = text; *t; t++) {
      if (*t == '(' || *t == ')' || *t == '\\')
        *p++ = '\\';
      *p++ = *t;
    }
    memcpy(p, ") S\n", 5);
    return PutText(line);
  }
  std::string shown = "(";
  for (const char *p = text; *p; p++) {
    if (*p == '(' || *p == ')' || *p == '\\')
      shown += '\\';
    shown += *p;
  }
  shown += ") S";
  return PutLine(shown);
}

long CPostScriptDeviceContext::GetStringLength(const char *text)
{
  long sum = 0;
  int family = GetCurrentFontName() ? 1 : 0, style = GetCurrentFontStyle();
  if (style < 0 || style > 2)
    style = 0;
  for (const unsigned char *p = (const unsigned char *)(text ? text : ""); *p; p++)
    sum += mWidths[family][style][*p];
  return CoordinateConversion(1000, sum, GetCurrentFontHeight());
}

long CPostScriptDeviceContext::GetStringHeight(const char *) { return GetCurrentFontHeight(); }

int CPostScriptDeviceContext::FontCodeLookUp(PR_FONTNAME name, PR_FONTSTYLE style)
{
  int base = name ? 3 : 0;
  return style >= 0 && style <= 2 ? base + style : base;
}

int CPostScriptDeviceContext::vSetFont(PR_FONTNAME name, PR_FONTSTYLE style, PR_SIZE size)
{
  long h10 = 10 * GetExpectedFontHeight(name, size);
  return Line("%ld.%ld /C%d F", h10 / 10, labs(h10 % 10), FontCodeLookUp(name, style));
}

int CPostScriptDeviceContext::vSetPen(PR_SIZE size)
{
  long w = GetPenWidth(size);
  return Line("%ld LW", w ? w : 1L);
}

int CPostScriptDeviceContext::vSetPen(PR_PENSTYLE style)
{
  if (style == PR_PEN_SOLID)
    return Line("[] 0 setdash");
  if (style == PR_PEN_DASHED)
    return Line("[%d] 0 setdash", 41);
  return 0;
}

int CPostScriptDeviceContext::vInitializeCoordinateSystem(long *left, long *top, long *right, long *bottom,
                                                          long *paperLeft, long *paperTop, long *paperRight,
                                                          long *paperBottom)
{
  *left = *paperLeft = 0;
  *top = *paperTop = 0;
  *right = *paperRight = mWidth;
  *bottom = *paperBottom = mHeight;
  return 0;
}

int CPostScriptDeviceContext::ISOConvert(PR_FONTNAME name, PR_FONTSTYLE style)
{
  int rc = Line("/%s findfont", GetPostScriptName(name, style));
  if (rc == 0)
    rc = Line("dup length dict begin");
  if (rc == 0)
    rc = Line("  {");
  if (rc == 0)
    rc = Line("   1 index /FID ne {def}  {pop pop} ifelse");
  if (rc == 0)
    rc = Line("  } forall");
  if (rc == 0)
    rc = Line("  /Encoding ISOLatin1Encoding def ");
  if (rc == 0)
    rc = Line("  currentdict ");
  if (rc == 0)
    rc = Line("end ");
  if (rc == 0)
    rc = Line("/C%d exch definefont pop ", FontCodeLookUp(name, style));
  if (rc == 0)
    rc = Line("%s", "");
  return rc;
}

namespace {

/* The first ISO Latin-1 code of a glyph name, -1 for none; the table of
** names is searched once. */
int GlyphCode(const char *glyph)
{
  static const std::unordered_map<std::string, int> codes = [] {
    std::unordered_map<std::string, int> m;
    for (int code = 0; code < 256; code++)
      if (GlypthName[code])
        m.emplace(GlypthName[code], code);   // the first code keeps the name
    return m;
  }();
  const auto it = codes.find(glyph);
  return it == codes.end() ? -1 : it->second;
}

}  // namespace

void CPostScriptDeviceContext::AFM_Read(CFile *file, const char *const *lines, int count, AfmFigures *out)
{
  AfmFigures &a = *out;
  memset(a.width, 0, sizeof a.width);
  memset(a.given, 0, sizeof a.given);
  a.ascender = a.descent = a.fixedWidth = 0;
  a.fixedPitch = -1;
  a.fixedKnown = false;
  char line[200];
  int next = 0, rc = 0;
  auto read = [&]() -> int {
    if (file)
      return file->GetString(line, sizeof line);
    if (next >= count)
      return kArrayEnd;
    snprintf(line, sizeof line, "%s\n", lines[next++]);
    return 0;
  };
  for (rc = read(); rc == 0 && !StartsWith(line, "EndCharMetrics"); rc = read()) {
    if (StartsWith(line, "Ascender")) {
      a.ascender = atoi(SkipBlanks(line + 8));
    } else if (StartsWith(line, "Descender")) {
      a.descent = -atoi(SkipBlanks(line + 9));
    } else if (StartsWith(line, "IsFixedPitch")) {
      a.fixedPitch = StartsWith(SkipBlanks(line + 12), "true") ? 1 : 0;
    } else if (StartsWith(line, "CharWidth")) {
      char x[32], y[32];
      const char *p = Token(SkipBlanks(line + 9), x, sizeof x);
      Token(SkipBlanks(p), y, sizeof y);
      a.fixedWidth = atoi(x) + atoi(y);
      a.fixedKnown = true;
    } else if (line[0] == 'C' && line[1] == ' ') {
      const char *wx = strstr(line, "WX");
      if (!wx)
        continue;
      char width[32], glyph[64];
      const char *p = Token(SkipBlanks(wx + 2), width, sizeof width);
      const char *n = strchr(p, 'N');
      if (!n)
        continue;
      Token(SkipBlanks(n + 1), glyph, sizeof glyph);
      long w = atoi(width);
      const int code = GlyphCode(glyph);
      if (code >= 0) {
        a.width[code] = (S32)w;
        a.given[code] = true;
      }
      if (a.fixedPitch == 1 && !a.fixedKnown) {
        a.fixedWidth = w;
        a.fixedKnown = true;
      }
    }
  }
  a.rc = rc;
}

int CPostScriptDeviceContext::AFM_Apply(const AfmFigures &a, PR_FONTNAME name, PR_FONTSTYLE style,
                                        PR_FontMetrics *metrics)
{
  const int family = name ? 1 : 0;
  for (int code = 0; code < 256; code++)
    if (a.given[code])
      mWidths[family][style][code] = a.width[code];
  if (a.rc != 0)
    return a.rc;
  if (a.fixedPitch != 0 && a.fixedKnown)
    for (int code = 0; code < 256; code++)
      if (mWidths[family][style][code] == 0)
        mWidths[family][style][code] = (S32)a.fixedWidth;
  for (int s = 0; s < 3; s++) {
    long h = GetExpectedFontHeight(name, (PR_SIZE)s);
    PR_FontMetric &m = metrics->m[family][style][s];
    m.height = (S32)h;
    m.ascent = (S32)(a.ascender * h / 1000);
    m.descent = (S32)(a.descent * h / 1000);
    m.extra = 0;
  }
  return 0;
}

int CPostScriptDeviceContext::AFM_Parse(CFile *file, const char *const *lines, int count, PR_FONTNAME name,
                                        PR_FONTSTYLE style, PR_FontMetrics *metrics)
{
  AfmFigures afm;
  AFM_Read(file, lines, count, &afm);
  return AFM_Apply(afm, name, style, metrics);
}

void CPostScriptDeviceContext::SetFontName(int family, int style, const char *name)
{
  // a name longer than its field is not set at all: cut, it would name another font
  if (strlen(name) < kFontNameSize)
    CopyBounded(mFontNames[family][style], kFontNameSize, name);
}

int CPostScriptDeviceContext::FontsFile_Parse(const char *body, const char *headline)
{
  std::vector<std::string> source;
  if (mExternalFiles) {
    char *path = XmtFindFile(nullptr, nullptr, "fonts.dic", nullptr, nullptr, "%R/%A/fonts/%N:%R/%a/fonts/%N", 0);
    if (!path)
      return 1;
    CFile dic(path);
    free(path);
    if (dic.Open("r") != 0)
      return kOpenError;
    char line[200];
    while (dic.GetString(line, sizeof line) == 0)
      source.push_back(line);
    dic.Close();
  } else {
    for (int i = 0; i < fontDicCount; i++)
      source.push_back(std::string(fontDicStrings[i]) + "\n");
  }
  const bool same = strcmp(body, headline) == 0;
  const char *families[2] = {body, headline};
  for (const std::string &entry : source) {
    for (int f = 0; f < (same ? 1 : 2); f++) {
      size_t n = strlen(families[f]);
      if (n == 0 || entry.compare(0, n, families[f]) != 0 || entry.size() <= n)
        continue;
      int style = -1;
      std::string name;
      if (entry[n] == ',') {
        style = 0;
        name = families[f];
      } else if (entry[n] == '-') {
        size_t comma = entry.find(',', n);
        std::string suffix = entry.substr(n, comma == std::string::npos ? std::string::npos : comma - n);
        if (suffix == "-Roman")
          style = 0;
        else if (suffix == "-Italic" || suffix == "-Oblique")
          style = 1;
        else if (suffix == "-Bold")
          style = 2;
        name = std::string(families[f]) + suffix;
      }
      if (style < 0)
        continue;
      SetFontName(f, style, name.c_str());
      if (same)
        SetFontName(1, style, name.c_str());
    }
  }
  return 0;
}

int CPostScriptDeviceContext::vInitializeResources(const char *body, const char *headline, PR_FontMetrics *metrics)
{
  // family names are bounded to their fields
  CopyBounded(mFamily[0], kFamilySize, body);
  CopyBounded(mFamily[1], kFamilySize, headline);
  memset(mFontNames, 0, sizeof mFontNames);
  FontsFile_Parse(mFamily[0], mFamily[1]);
  // a style the dictionary does not name uses the family's regular font,
  // or the family name itself; a name that fits no field, Courier
  for (int f = 0; f < 2; f++)
    for (int s = 0; s < 3; s++) {
      if (!mFontNames[f][s][0])
        SetFontName(f, s, mFontNames[f][0][0] ? mFontNames[f][0] : mFamily[f]);
      if (!mFontNames[f][s][0])
        SetFontName(f, s, "Courier");
    }

  int rc = 0;
  for (int f = 0; f < 2; f++)
    for (int s = 0; s < 3; s++) {
      const char *ps = mFontNames[f][s];
      if (mExternalFiles) {
        char *path = XmtFindFile(nullptr, mTypeName, ps, ".afm", nullptr, "%R/%A/fonts/%N%S:%R/%a/fonts/%N%S", 0);
        if (!path) {
          rc = 1;
          continue;
        }
        if (rc != 0) {
          free(path);
          continue;
        }
        CFile afm(path);
        free(path);
        if (afm.Open("r") != 0) {
          rc = kOpenError;
          continue;
        }
        AFM_Parse(&afm, nullptr, 0, (PR_FONTNAME)f, (PR_FONTSTYLE)s, metrics);
        if (afm.Close() != 0)
          rc = kCloseError;
      } else {
        // the built-in files never change: each is read once
        static const std::vector<AfmFigures> builtin = [] {
          std::vector<AfmFigures> all((size_t)kBuiltinAfmCount);
          for (int i = 0; i < kBuiltinAfmCount; i++)
            AFM_Read(nullptr, kBuiltinAfm[i].lines, kBuiltinAfm[i].count, &all[(size_t)i]);
          return all;
        }();
        for (int i = 0; i < kBuiltinAfmCount; i++)
          if (strcmp(kBuiltinAfm[i].fontName, ps) == 0)
            AFM_Apply(builtin[(size_t)i], (PR_FONTNAME)f, (PR_FONTSTYLE)s, metrics);
      }
    }
  for (int f = 0; rc == 0 && f < 2; f++)
    for (int s = 0; rc == 0 && s < 3; s++)
      rc = ISOConvert((PR_FONTNAME)f, (PR_FONTSTYLE)s);
  return rc;
}
