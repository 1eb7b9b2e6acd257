/* CPreviewDeviceContext: the preview device that draws a sheet with Xlib
** into a drawable (the preview window's pixmap).
**
** Lines are collected, 200 segments at a time, and drawn with one request;
** a grey or white box first draws what is collected, so the box covers the
** lines before it. Text is drawn with scalable X fonts, one per family,
** style and size class, loaded on first use at the zoom in force:
**   "-*-<family>-<bold|medium>-<i|o|r>-*-*-0-0-*-*-*-0-iso8859-1"
** ("i" for italic Times, "o" for the italic of any other family), with the
** point size of the expected font height at the zoom and the device's
** resolution, a pixel larger at a time while some character would draw no
** ink at that size; when none matches "-*-*-medium-r-*-*-*-120-*-*-*-*-*-*".
** A font's metrics keep the expected height and take the X font's split
** between ascent and descent. After a zoom the owner frees the fonts
** (DestroyFonts, DestroyGCs) so that they load again at the new size.
*/
#ifndef CPREVIEWDEVICECONTEXT_H
#define CPREVIEWDEVICECONTEXT_H

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "VRX_PreviewDeviceContext.h"

class CPostScriptDeviceContext;

class CPreviewDeviceContext : public VRX_PreviewDeviceContext {
public:
  enum { kLineBuffer = 200, kFamilyNameSize = 20, kGlyphSteps = 8 };

  /* Sheet width and height in thousandths of an inch. */
  CPreviewDeviceContext(int landscape, long width, long height, long maximumZoom);
  ~CPreviewDeviceContext() override;

  /* The display, screen and target; set before the run begins. */
  void SetDisplay(Display *display, int screen);
  void SetDrawable(Drawable target) { mDrawable = target; }
  /* Dots per inch; also the base's device resolution. */
  void SetResolution(long x, long y);

  int PrepareSheet() override;
  int DrawOnSheet() override;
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
  int vInitializeCoordinateSystem(long *left, long *top, long *right, long *bottom, long *paperLeft, long *paperTop,
                                  long *paperRight, long *paperBottom) override;

  void LoadFonts(int family, int style, int size);
  XFontStruct *TestFont(int family, int style, int size);
  bool AllGlyphsShow(XFontStruct *font) const;
  XFontStruct *LoadQueryScalableFont(const char *name, long size);
  void DestroyFonts();
  void DestroyGCs();
  void EmptyBuffer();
  static void MakeLowerCase(char *text);

  /* The scalable name pattern TestFont asks for (before the sizes). */
  static std::string FontPattern(const char *family, int style);
  /* The pattern with the pixel size "*", the point size, the resolutions
  ** and the average width "*"; empty when it is not a 14-field name. */
  static std::string ScalableName(const char *pattern, long size, long resX, long resY);

  /* For the tests: the segments waiting, and a loaded font (or null). */
  int BufferedLines() const { return mLineCount; }
  XFontStruct *LoadedFont(int family, int style, int size) const { return mFonts[family][style][size]; }
  const std::string &LoadedFontName(int family, int style, int size) const
  {
    return mFontNames[family][style][size];
  }

protected:
  Display *mDisplay;
  int mScreen;
  Drawable mDrawable;

private:
  void FreeColourGCs();
  GC NewGC(unsigned long foreground);
  unsigned long NamedPixel(const char *name, unsigned long fallback);
  short X(long v) const;
  short Y(long v) const;

  GC mWhiteGC, mBlackGC, mGreyGC, mLightGreyGC;
  bool mPixelsAllocated[2];
  unsigned long mPixels[2];   // grey82, light grey
  long mResX, mResY;
  int mLandscape;
  long mSheetWidth, mSheetHeight;
  PR_FontMetrics *mMetrics;   // the base's; not owned
  XFontStruct *mFonts[2][3][3];
  std::string mFontNames[2][3][3];
  XFontStruct *mCurrentFont;
  // The printer's character widths: text is measured as it prints, so the
  // page is laid out as on paper whatever size the X fonts come in.
  std::unique_ptr<CPostScriptDeviceContext> mPrintWidths;
  GC mFontGCs[2][3][3];
  GC mCurrentGC;
  char mFamilies[2][kFamilyNameSize];
  XSegment mLines[kLineBuffer];
  int mLineCount;
};

#endif
