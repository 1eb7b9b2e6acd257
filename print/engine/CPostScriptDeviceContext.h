/* CPostScriptDeviceContext: the device of a printer run; writes a PostScript
** file and measures text with AFM character widths.
**
** FILE LAYOUT (every line ends with one LF, the trailer with none)
**   header        "%!PS-Adobe-2.0", "%%Title:  <path>", "%%EndComments"
**   prolog        procedures M S LW F SW SL SM SR L R GR WR T O, " %%EndProlog", ""
**   fonts         /C0../C5: body regular, italic, bold; headline regular,
**                 italic, bold, each re-encoded to ISOLatin1Encoding
**   per sheet     "0.072 0.072 scale" (one unit = 1/1000 inch), in landscape
**                 "90 rotate" and "0 -<height> translate"; the current font,
**                 line width and dash again; the drawing; "showpage"
**   trailer       "%%Trailer"
** Coordinates are written as integers: x as given, y as height - y.
**
** Widths come from the AFM files named by the PostScript font names: from
** disk through XmtFindFile when the resource "useExternalStringsFile" is
** set, else from the built-in copies. The font dictionary "fonts.dic" (file
** or built-in copy) maps a family to its three PostScript names.
**
** Every writing operation returns 0 or the first file error (100 open, 101
** close, 112 write) and writes nothing more of that command.
*/
#ifndef CPOSTSCRIPTDEVICECONTEXT_H
#define CPOSTSCRIPTDEVICECONTEXT_H

#include <string>

#include "VRX_DeviceContext.h"

class CFile;

class CPostScriptDeviceContext : public VRX_DeviceContext {
public:
  enum { kFamilySize = 64, kFontNameSize = 20 };

  /* The file is the caller's: it is neither closed nor deleted here; with
  ** none the device only measures text (nothing is written). In landscape
  ** the width is the paper's long side. */
  CPostScriptDeviceContext(CFile *file, const char *typeName, int landscape, long width, long height);
  ~CPostScriptDeviceContext() override;

  int OpenDevice() override;
  int PrepareSheet() override;
  int DrawOnSheet() override;
  int CloseDevice() override;
  int IsPreviewing() override { return 0; }
  int IsLandscape() override { return mLandscape; }
  U16 GetProductStringID() const override { return 18004; }
  int DrawLine(long x1, long y1, long x2, long y2) override;
  int DrawRectangle(long x1, long y1, long x2, long y2) override;
  int DrawGrayRectangle(long x1, long y1, long x2, long y2) override;
  int DrawWhiteRectangle(long x1, long y1, long x2, long y2) override;
  int DrawOverflowSign(long x1, long y1, long x2, long y2) override;
  int DrawText(long x, long y, const char *text) override;
  long GetStringLength(const char *text) override;
  long GetStringHeight(const char *text) override;
  int vSetFont(PR_FONTNAME name, PR_FONTSTYLE style, PR_SIZE size) override;
  int vSetPen(PR_SIZE size) override;
  int vSetPen(PR_PENSTYLE style) override;
  int vInitializeResources(const char *body, const char *headline, PR_FontMetrics *metrics) override;
  int vInitializeCoordinateSystem(long *left, long *top, long *right, long *bottom, long *paperLeft,
                                  long *paperTop, long *paperRight, long *paperBottom) override;

  long ToPrinterCoordinateX(long x) const { return x; }
  long ToPrinterCoordinateY(long y) const { return mHeight - y; }
  static int FontCodeLookUp(PR_FONTNAME name, PR_FONTSTYLE style);
  int ISOConvert(PR_FONTNAME name, PR_FONTSTYLE style);
  /* One font's metrics from the open file, or (file null) from the lines. */
  int AFM_Parse(CFile *file, const char *const *lines, int count, PR_FONTNAME name, PR_FONTSTYLE style,
                PR_FontMetrics *metrics);
  /* The six PostScript names from the font dictionary; 1 when the file
  ** is not found. */
  int FontsFile_Parse(const char *body, const char *headline);

  const char *GetPostScriptName(int family, int style) const { return mFontNames[family ? 1 : 0][style]; }
  S32 GetWidth(int family, int style, int code) const { return mWidths[family ? 1 : 0][style][code & 255]; }
  /* Reads the flag again; for the tests (the constructor reads it once). */
  void SetExternalFiles(int external) { mExternalFiles = external; }

  /* What one AFM file gives: the widths by code and the figures of the
  ** metrics, as read up to "EndCharMetrics" (rc: the read's failure). */
  struct AfmFigures {
    S32 width[256];
    bool given[256];
    long ascender, descent, fixedWidth;
    int fixedPitch;   // -1 undecided, 1 fixed, 0 proportional
    bool fixedKnown;
    int rc;
  };

private:
  int Line(const char *format, ...) __attribute__((format(printf, 2, 3)));
  /* The text and a line end, written as they are. */
  int PutLine(std::string text);
  /* The text, already ending with its line end. */
  int PutText(const char *text);
  static void AFM_Read(CFile *file, const char *const *lines, int count, AfmFigures *out);
  /* The widths and metrics of one font from what its AFM file gives. */
  int AFM_Apply(const AfmFigures &afm, PR_FONTNAME name, PR_FONTSTYLE style, PR_FontMetrics *metrics);
  int Points(const long *values, int count, const char *command);
  void SetFontName(int family, int style, const char *name);

  S32 mExternalFiles;                    // read fonts.dic and the AFM files from disk
  char mTypeName[100];                   // object type of the AFM search ("fonts")
  CFile *mFile;                          // not owned
  char mFamily[2][kFamilySize];          // body, headline
  char mFontNames[2][3][kFontNameSize];  // [family][style] PostScript names
  S32 mWidths[2][3][256];                // AFM units by ISO Latin-1 code
  int mLandscape;
  long mWidth, mHeight;                  // sheet, thousandths of an inch
};

#endif
