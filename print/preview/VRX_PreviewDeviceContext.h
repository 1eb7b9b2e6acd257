/* VRX_PreviewDeviceContext: the zoom logic of the on-screen preview.
**
** The sheet is fitted into the visible port (FullPage): the fit is the
** zoom at which the whole sheet shows, 95 percent of it, at most 100; that
** fit is the smallest zoom. Zooming steps to the next multiple of 50 up to
** the maximum, and back down by 50 to the fit. Resize lays the sheet out
** at a zoom: the picture (sheet plus a margin of at least a tenth of an
** inch at 100 percent on each side, more to centre a sheet smaller than
** the port) and the scaling every later drawing conversion uses.
**
** A port or a sheet with a side of zero pixels does not take part in the
** fit (no division by it); with neither side usable the fit is 100.
** Drawing is the derived class's.
*/
#ifndef VRX_PREVIEWDEVICECONTEXT_H
#define VRX_PREVIEWDEVICECONTEXT_H

#include "VRX_DeviceContext.h"

/* Pixels; zero when constructed. */
struct VRX_PreviewCoordinates {
  S32 totalWidth = 0, totalHeight = 0;   // the picture with its margins: the scrolled area
  S32 pageWidth = 0, pageHeight = 0;     // the sheet at the current zoom
  S32 xOffset = 0, yOffset = 0;          // margin left of and above the sheet
};

class VRX_PreviewDeviceContext : public VRX_DeviceContext {
public:
  explicit VRX_PreviewDeviceContext(long maximumZoom);
  ~VRX_PreviewDeviceContext() override;

  int IsPreviewing() override { return 1; }
  virtual int IsZoomInDisable() { return mZoomInDisabled; }
  virtual int IsZoomOutDisable() { return mZoomOutDisabled; }

  /* Fits the sheet into a port of pw x ph pixels; out (optional) gets the
  ** new coordinates. */
  void FullPage(long pw, long ph, VRX_PreviewCoordinates *out);
  /* Records a new port size only. */
  void Resize(long pw, long ph);
  /* Lays the sheet out at the zoom percentage. */
  void Resize(long percent, VRX_PreviewCoordinates *out);
  /* One step; true when a further step the same way is possible. A step
  ** asked for when none is possible shows the unexpected-error alert
  ** (labels 10 and 20) and changes nothing. */
  int ZoomIn(VRX_PreviewCoordinates *out);
  int ZoomOut(VRX_PreviewCoordinates *out);
  /* One step about the point (pixels of the current picture): 1 when a
  ** zoom took place, with the scroll offsets that bring the point to the
  ** middle of the port as far as the picture allows; 0 when that way is
  ** disabled (nothing changes). */
  int ZoomIn(long x, long y, VRX_PreviewCoordinates *out, long *newX, long *newY);
  int ZoomOut(long x, long y, VRX_PreviewCoordinates *out, long *newX, long *newY);
  void GetPreviewCoordinates(VRX_PreviewCoordinates *out) const;

  long GetMinimumZoom() const { return mMinimumZoom; }
  long GetMaximumZoom() const { return mMaximumZoom; }
  long GetPortWidth() const { return mPortWidth; }
  long GetPortHeight() const { return mPortHeight; }

private:
  int Zoom(int in, long x, long y, VRX_PreviewCoordinates *out, long *newX, long *newY);
  void PictureSize(long *w, long *h) const;

  VRX_PreviewCoordinates mCoordinates;
  long mMinimumZoom;
  long mMaximumZoom;
  int mZoomInDisabled;
  int mZoomOutDisabled;
  long mPortWidth;
  long mPortHeight;
};

#endif
