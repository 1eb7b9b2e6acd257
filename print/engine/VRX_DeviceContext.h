/* VRX_DeviceContext: the abstract output device of the printing engine.
**
** Everything is drawn in one coordinate system: thousandths of an inch from
** the sheet's top-left corner, y downwards. The base keeps the current font
** and pen (the device is asked only for a change, or when forced, and the
** base records a value only once the device accepted it), the metrics of
** the layout's two families, the page's size class, the device resolution
** and scaling, and the sheet's printable rectangle.
**
** Calling order of one run: OpenDevice, InitializeCoordinateSystem,
** InitializeResources, then per sheet PrepareSheet, drawing, DrawOnSheet,
** and CloseDevice at the end. Every int result is 0 or an error code.
*/
#ifndef VRX_DEVICECONTEXT_H
#define VRX_DEVICECONTEXT_H

#include "PR_Types.h"

class VRX_DeviceContext {
public:
  VRX_DeviceContext();
  virtual ~VRX_DeviceContext();
  VRX_DeviceContext(const VRX_DeviceContext &) = delete;
  VRX_DeviceContext &operator=(const VRX_DeviceContext &) = delete;

  virtual int OpenDevice() { return 0; }
  virtual int PrepareSheet() = 0;
  virtual int DrawOnSheet() = 0;
  virtual int CloseDevice() { return 0; }
  virtual int IsPreviewing() = 0;
  virtual int IsLandscape() = 0;
  virtual U16 GetProductStringID() const = 0;   // 18004 "Harvelin" on both devices
  virtual int DrawLine(long x1, long y1, long x2, long y2) = 0;
  virtual int DrawRectangle(long x1, long y1, long x2, long y2) = 0;
  virtual int DrawGrayRectangle(long x1, long y1, long x2, long y2) = 0;
  virtual int DrawWhiteRectangle(long x1, long y1, long x2, long y2) = 0;
  virtual int DrawOverflowSign(long x1, long y1, long x2, long y2) = 0;
  /* (x, y) is the text's top-left corner: the baseline is y + ascent. */
  virtual int DrawText(long x, long y, const char *text) = 0;
  virtual long GetStringLength(const char *text) = 0;
  virtual long GetStringHeight(const char *text) = 0;
  virtual int vSetFont(PR_FONTNAME name, PR_FONTSTYLE style, PR_SIZE size) = 0;
  virtual int vSetPen(PR_SIZE size) = 0;
  virtual int vSetPen(PR_PENSTYLE style) = 0;
  /* Loads the body then the headline family and fills (or will fill) metrics. */
  virtual int vInitializeResources(const char *body, const char *headline, PR_FontMetrics *metrics) = 0;
  /* Printable rectangle (left, top, right, bottom), then the paper's. */
  virtual int vInitializeCoordinateSystem(long *left, long *top, long *right, long *bottom, long *paperLeft,
                                          long *paperTop, long *paperRight, long *paperBottom) = 0;

  int SetFont(PR_FONTNAME name, PR_FONTSTYLE style, PR_SIZE size, int force);
  int SetPen(PR_SIZE size, int force);
  int SetPen(PR_PENSTYLE style);

  void GetCurrentFontMetric(PR_FontMetric *metric) const;
  long GetCurrentFontHeight() const;
  long GetCurrentFontAscent() const;
  PR_FONTNAME GetCurrentFontName() const { return mFontName; }
  PR_FONTSTYLE GetCurrentFontStyle() const { return mFontStyle; }
  PR_SIZE GetCurrentFontSize() const { return mFontSize; }
  PR_SIZE GetCurrentPenSize() const { return mPenSize; }
  PR_PENSTYLE GetCurrentPenStyle() const { return mPenStyle; }
  PR_SIZE GetPageSize() const { return mPageSize; }
  /* The width a pen of the size class draws with on this page, thousandths
  ** of an inch. */
  long GetPenWidth(PR_SIZE size) const { return ((long)mPageSize + 1) * (long)size * 4; }
  void GetSheetCoordinates(long *left, long *top, long *right, long *bottom) const;

  /* The line height a font of the family and size class has on the current
  ** logical page, thousandths of an inch. */
  long GetExpectedFontHeight(PR_FONTNAME name, PR_SIZE size) const;

  void SetDeviceResolution(long x, long y);
  void SetScallingFactor(long x, long y);
  void GetDeviceResolution(long *x, long *y) const;
  void GetScallingFactor(long *x, long *y) const;
  void NoScalling() { SetScallingFactor(100, 100); }

  /* b * c / a: non-negative results rounded half up, negative ones
  ** truncated toward zero. a must not be 0. */
  static long CoordinateConversion(long a, long b, long c);
  long ToDeviceCoordinateX(long x) const;
  long ToDeviceCoordinateY(long y) const;
  long To1000dpiCoordinateX(long d) const;
  long To1000dpiDimensionX(long d) const;
  long To1000dpiCoordinateY(long d) const;
  long To1000dpiDimensionY(long d) const;

  /* "DEFAULT" (string 21107) as a family name stands for Times (body) and
  ** Helvetica (headline). */
  int InitializeResources(PR_SIZE pageSize, const char *bodyFamily, PR_SIZE bodySize, const char *headlineFamily,
                          PR_SIZE headlineSize);
  /* Rewrites the metric into thousandths of an inch and sheet positions;
  ** the metric is untouched when the device fails. */
  int InitializeCoordinateSystem(PR_SheetMetric *metric);

protected:
  PR_FONTNAME mFontName;
  PR_FONTSTYLE mFontStyle;
  PR_SIZE mFontSize;
  PR_SIZE mPenSize;
  PR_PENSTYLE mPenStyle;
  PR_FontMetrics mFontMetrics;
  PR_SIZE mPageSize;
  PR_SIZE mFamilySize[2];   // the layout's size class of the body and the headline family
  long mResolutionX, mResolutionY;
  long mOriginX, mOriginY;
  long mScalingX, mScalingY;   // percent
  long mUnitsX, mUnitsY;       // resolution * scaling / 100; 1 until set
  long mSheetLeft, mSheetTop, mSheetRight, mSheetBottom;
};

#endif
