#include "VRX_DeviceContext.h"

#include <string.h>

#include <initializer_list>

#include "VRX_String.h"

VRX_DeviceContext::VRX_DeviceContext()
    : mFontName(PR_FONT_HEADLINE), mFontStyle(PR_STYLE_REGULAR), mFontSize(PR_SIZE_MEDIUM),
      mPenSize(PR_SIZE_MEDIUM), mPenStyle(PR_PEN_SOLID), mFontMetrics(), mPageSize(PR_SIZE_LARGE),
      mFamilySize{PR_SIZE_MEDIUM, PR_SIZE_MEDIUM}, mResolutionX(72), mResolutionY(72), mOriginX(0),
      mOriginY(0), mScalingX(100), mScalingY(100), mUnitsX(1), mUnitsY(1), mSheetLeft(0), mSheetTop(0),
      mSheetRight(0), mSheetBottom(0)
{
}

VRX_DeviceContext::~VRX_DeviceContext() = default;

int VRX_DeviceContext::SetFont(PR_FONTNAME name, PR_FONTSTYLE style, PR_SIZE size, int force)
{
  if (!force && name == mFontName && style == mFontStyle && size == mFontSize)
    return 0;
  int rc = vSetFont(name, style, size);
  if (rc == 0) {
    mFontName = name;
    mFontStyle = style;
    mFontSize = size;
  }
  return rc;
}

int VRX_DeviceContext::SetPen(PR_SIZE size, int force)
{
  if (!force && size == mPenSize)
    return 0;
  int rc = vSetPen(size);
  if (rc == 0)
    mPenSize = size;
  return rc;
}

int VRX_DeviceContext::SetPen(PR_PENSTYLE style)
{
  if (style == mPenStyle)
    return 0;
  int rc = vSetPen(style);
  if (rc == 0)
    mPenStyle = style;
  return rc;
}

/* The selectors index tables: out-of-range values read entry 0 or the last. */
static int Clamp(int v, int top) { return v < 0 ? 0 : v > top ? top : v; }

void VRX_DeviceContext::GetCurrentFontMetric(PR_FontMetric *metric) const
{
  if (metric)
    *metric = mFontMetrics.m[mFontName ? 1 : 0][Clamp(mFontStyle, 2)][Clamp(mFontSize, 2)];
}

long VRX_DeviceContext::GetCurrentFontHeight() const
{
  PR_FontMetric m;
  GetCurrentFontMetric(&m);
  return m.height;
}

long VRX_DeviceContext::GetCurrentFontAscent() const
{
  PR_FontMetric m;
  GetCurrentFontMetric(&m);
  return m.ascent;
}

void VRX_DeviceContext::GetSheetCoordinates(long *left, long *top, long *right, long *bottom) const
{
  if (left)
    *left = mSheetLeft;
  if (top)
    *top = mSheetTop;
  if (right)
    *right = mSheetRight;
  if (bottom)
    *bottom = mSheetBottom;
}

long VRX_DeviceContext::GetExpectedFontHeight(PR_FONTNAME name, PR_SIZE size) const
{
  // three-hundredths of an inch by [page size class][font size class]
  static const long kHeights[3][3] = {{20, 30, 35}, {25, 40, 50}, {35, 45, 55}};
  long v = kHeights[Clamp(mPageSize, 2)][Clamp(size, 2)];
  PR_SIZE family = mFamilySize[name ? 1 : 0];
  if (family == PR_SIZE_LARGE)
    v += 5;
  else if (family == PR_SIZE_SMALL)
    v -= 5;
  return CoordinateConversion(300, v, 1000) - 10;
}

void VRX_DeviceContext::SetDeviceResolution(long x, long y)
{
  mResolutionX = x;
  mResolutionY = y;
  mUnitsX = mResolutionX * mScalingX / 100;
  mUnitsY = mResolutionY * mScalingY / 100;
}

void VRX_DeviceContext::SetScallingFactor(long x, long y)
{
  mScalingX = x;
  mScalingY = y;
  mUnitsX = mResolutionX * mScalingX / 100;
  mUnitsY = mResolutionY * mScalingY / 100;
}

void VRX_DeviceContext::GetDeviceResolution(long *x, long *y) const
{
  if (x)
    *x = mResolutionX;
  if (y)
    *y = mResolutionY;
}

void VRX_DeviceContext::GetScallingFactor(long *x, long *y) const
{
  if (x)
    *x = mScalingX;
  if (y)
    *y = mScalingY;
}

long VRX_DeviceContext::CoordinateConversion(long a, long b, long c)
{
  if (a == 0)
    return 0;
  // 32-bit arithmetic as the engine keeps it: the product keeps its low bits
  S32 p = (S32)((U32)(S32)b * (U32)(S32)c * 10u);
  S32 q = p / (S32)a;
  if (q % 10 >= 5)
    q += 10;
  return q / 10;
}

long VRX_DeviceContext::ToDeviceCoordinateX(long x) const { return CoordinateConversion(1000, x, mUnitsX) + mOriginX; }
long VRX_DeviceContext::ToDeviceCoordinateY(long y) const { return CoordinateConversion(1000, y, mUnitsY) + mOriginY; }
long VRX_DeviceContext::To1000dpiCoordinateX(long d) const { return CoordinateConversion(mUnitsX, d - mOriginX, 1000); }
long VRX_DeviceContext::To1000dpiDimensionX(long d) const { return CoordinateConversion(mUnitsX, d, 1000); }
long VRX_DeviceContext::To1000dpiCoordinateY(long d) const { return CoordinateConversion(mUnitsY, d - mOriginY, 1000); }
long VRX_DeviceContext::To1000dpiDimensionY(long d) const { return CoordinateConversion(mUnitsY, d, 1000); }

int VRX_DeviceContext::InitializeResources(PR_SIZE pageSize, const char *bodyFamily, PR_SIZE bodySize,
                                           const char *headlineFamily, PR_SIZE headlineSize)
{
  mPageSize = pageSize;
  mFamilySize[0] = bodySize;
  mFamilySize[1] = headlineSize;
  VRX_String deflt;
  deflt.Load(21107);
  const char *body = bodyFamily && strcmp(bodyFamily, deflt.GetText()) != 0 ? bodyFamily : "Times";
  const char *headline =
      headlineFamily && strcmp(headlineFamily, deflt.GetText()) != 0 ? headlineFamily : "Helvetica";
  return vInitializeResources(body, headline, &mFontMetrics);
}

int VRX_DeviceContext::InitializeCoordinateSystem(PR_SheetMetric *metric)
{
  long pl = 0, pt = 0, pr = 0, pb = 0;
  int rc = vInitializeCoordinateSystem(&mSheetLeft, &mSheetTop, &mSheetRight, &mSheetBottom, &pl, &pt, &pr, &pb);
  if (rc != 0 || !metric)
    return rc;
  PR_SheetMetric &m = *metric;
  for (int i = 6; i <= 13; i++)
    m[i] *= 10;
  if (m[2] == 0 || m[3] == 0) {
    m[2] = (S32)(pr - pl);
    m[3] = (S32)(pb - pt);
  } else {
    m[2] *= 10;
    m[3] *= 10;
    if (IsLandscape()) {
      PR_SheetMetric o = m;
      m[4] = o[5];
      m[5] = o[4];
      m[2] = o[3];
      m[3] = o[2];
      for (int base : {6, 10}) {   // top, bottom, right, left
        m[base + 0] = o[base + 3];
        m[base + 1] = o[base + 2];
        m[base + 2] = o[base + 0];
        m[base + 3] = o[base + 1];
      }
    }
  }
  S32 hw = (S32)((m[2] - mSheetRight) / 2);
  S32 hh = (S32)((m[3] - mSheetBottom) / 2);
  m[9] -= hw;
  m[8] -= hw;
  m[6] -= hh;
  m[7] -= hh;
  m[2] = (S32)(mSheetRight - mSheetLeft);
  m[3] = (S32)(mSheetBottom - mSheetTop);
  m[9] += (S32)mSheetLeft;
  m[8] += (S32)mSheetLeft;
  m[6] += (S32)mSheetTop;
  m[7] += (S32)mSheetTop;
  return 0;
}
