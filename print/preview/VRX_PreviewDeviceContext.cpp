#include "VRX_PreviewDeviceContext.h"

#include "VRX_Except.h"

VRX_PreviewDeviceContext::VRX_PreviewDeviceContext(long maximumZoom)
    : mMinimumZoom(100), mMaximumZoom(maximumZoom), mZoomInDisabled(0), mZoomOutDisabled(1), mPortWidth(0),
      mPortHeight(0)
{
}

VRX_PreviewDeviceContext::~VRX_PreviewDeviceContext() = default;

/* The sheet's picture in thousandths of an inch. */
void VRX_PreviewDeviceContext::PictureSize(long *w, long *h) const
{
  long left = 0, top = 0, right = 0, bottom = 0;
  GetSheetCoordinates(&left, &top, &right, &bottom);
  *w = right + left;
  *h = bottom + top;
}

void VRX_PreviewDeviceContext::FullPage(long pw, long ph, VRX_PreviewCoordinates *out)
{
  NoScalling();
  long w = 0, h = 0;
  PictureSize(&w, &h);
  mPortWidth = pw;
  mPortHeight = ph;
  const long dw = ToDeviceCoordinateX(w), dh = ToDeviceCoordinateY(h);
  const bool byWidth = pw > 0 && dw > 0, byHeight = ph > 0 && dh > 0;
  long fit = 100;
  if (byWidth && (!byHeight || h / ph < w / pw))
    fit = pw * 100 / dw;
  else if (byHeight)
    fit = ph * 100 / dh;
  fit = fit * 95 / 100;
  if (fit > 100)
    fit = 100;
  if (fit < 1)
    fit = 1;   // a sheet never vanishes
  mMinimumZoom = fit;
  mZoomOutDisabled = 1;
  mZoomInDisabled = fit >= mMaximumZoom ? 1 : 0;
  Resize(fit, out);
}

void VRX_PreviewDeviceContext::Resize(long pw, long ph)
{
  mPortWidth = pw;
  mPortHeight = ph;
}

void VRX_PreviewDeviceContext::Resize(long percent, VRX_PreviewCoordinates *out)
{
  NoScalling();
  long w = 0, h = 0;
  PictureSize(&w, &h);
  const long pageW = ToDeviceCoordinateX(w) * percent / 100;
  const long pageH = ToDeviceCoordinateY(h) * percent / 100;
  long x = pageW < mPortWidth ? (mPortWidth - pageW) / 2 : 0;
  long y = pageH < mPortHeight ? (mPortHeight - pageH) / 2 : 0;
  const long minX = ToDeviceCoordinateX(100), minY = ToDeviceCoordinateY(100);
  if (x < minX)
    x = minX;
  if (y < minY)
    y = minY;
  mCoordinates.totalWidth = (S32)(pageW + 2 * x);
  mCoordinates.totalHeight = (S32)(pageH + 2 * y);
  mCoordinates.pageWidth = (S32)pageW;
  mCoordinates.pageHeight = (S32)pageH;
  mCoordinates.xOffset = (S32)x;
  mCoordinates.yOffset = (S32)y;
  if (out)
    *out = mCoordinates;
  SetScallingFactor(percent, percent);
}

int VRX_PreviewDeviceContext::ZoomIn(VRX_PreviewCoordinates *out)
{
  long s = 0;
  GetScallingFactor(&s, nullptr);
  if (s >= mMaximumZoom) {
    VRX_Except::UnexpectedError("VRX_PreviewDeviceContext", 10);
    return 0;
  }
  s = (s + 50) / 50 * 50;
  if (s > mMaximumZoom)
    s = mMaximumZoom;
  Resize(s, out);
  const int further = s < mMaximumZoom;
  mZoomInDisabled = !further;
  mZoomOutDisabled = 0;
  return further;
}

int VRX_PreviewDeviceContext::ZoomOut(VRX_PreviewCoordinates *out)
{
  long s = 0;
  GetScallingFactor(&s, nullptr);
  if (s <= mMinimumZoom) {
    VRX_Except::UnexpectedError("VRX_PreviewDeviceContext", 20);
    return 0;
  }
  s -= 50;
  int further = 1;
  if (s <= mMinimumZoom) {
    s = mMinimumZoom;
    further = 0;
  }
  Resize(s, out);
  mZoomOutDisabled = !further;
  mZoomInDisabled = 0;
  return further;
}

int VRX_PreviewDeviceContext::ZoomIn(long x, long y, VRX_PreviewCoordinates *out, long *newX, long *newY)
{
  return Zoom(1, x, y, out, newX, newY);
}

int VRX_PreviewDeviceContext::ZoomOut(long x, long y, VRX_PreviewCoordinates *out, long *newX, long *newY)
{
  return Zoom(0, x, y, out, newX, newY);
}

/* Offsets that put the point at the middle of the port, kept inside the
** picture (0 when the picture is narrower than the port). */
static long Centred(long total, long fraction, long port)
{
  long v = total * fraction / 1000 - port / 2;
  if (v > total - port)
    v = total - port;
  if (v < 0)
    v = 0;
  return v;
}

int VRX_PreviewDeviceContext::Zoom(int in, long x, long y, VRX_PreviewCoordinates *out, long *newX, long *newY)
{
  const long tw = mCoordinates.totalWidth, th = mCoordinates.totalHeight;
  const long fx = tw > 0 ? x * 1000 / tw : 0;
  const long fy = th > 0 ? y * 1000 / th : 0;
  if (in ? IsZoomInDisable() : IsZoomOutDisable())
    return 0;
  if (in)
    ZoomIn(out);
  else
    ZoomOut(out);
  if (newX)
    *newX = Centred(mCoordinates.totalWidth, fx, mPortWidth);
  if (newY)
    *newY = Centred(mCoordinates.totalHeight, fy, mPortHeight);
  return 1;
}

void VRX_PreviewDeviceContext::GetPreviewCoordinates(VRX_PreviewCoordinates *out) const
{
  if (out)
    *out = mCoordinates;
}
