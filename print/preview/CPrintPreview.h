/* CPrintPreview: the modal "Print Preview" window. It is itself the
** preview device: it runs the print driver as a printer run does, but lays
** out one sheet at a time into a pixmap that a drawing area inside a
** porthole shows.
**
**   dialog shell "CPrintPreview"
**     mainWindow
**       form (structure changes re-fit the sheet)
**         toolbar: butPrevPage butNextPage butZoomIn butZoomOut
**         panPreview (moves the porthole's view)   butClose
**         porthole
**           drawPreview (the sheet; a click zooms about the point)
**
** Clicks zoom in up to the limit, then out down to the fit, and so on.
** Zoom-in stops at a picture of 3,600,000 pixels; a pixmap the X server
** refuses is answered by the alert "Not enough display resources..." and
** one step out, and at the smallest zoom by giving up the picture (the
** page and zoom buttons turn insensitive) instead of trying again.
*/
#ifndef CPRINTPREVIEW_H
#define CPRINTPREVIEW_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "CPreviewDeviceContext.h"
#include "VRX_PrintSources.h"

class VRX_PrintingContext;

class CPrintPreview : public BxUIComponent, public CDialog, public CPreviewDeviceContext {
public:
  enum { kMaximumZoom = 200, kMaximumPixels = 3600000, kNoPixmap = 4767 };

  /* Runs the preview modally for a sheet of the size (thousandths of an
  ** inch; the long side first in landscape); nothing when it cannot start. */
  static void Display(Widget parent, const VRX_PrintLayout *layout, const VRX_PrintRequest *request, long width,
                      long height, int landscape);

  CPrintPreview(const char *name, Widget parent, const VRX_PrintLayout *layout, const VRX_PrintRequest *request,
                long width, long height, int landscape);
  /* A portrait Letter sheet, nothing to print. */
  explicit CPrintPreview(const char *name);
  ~CPrintPreview() override;

  const char *className() override { return "CPrintPreview"; }
  virtual void create(Widget parent);
  /* Builds the window, begins the run and draws sheet 1 fitted: 0 or the
  ** failure's code. */
  int StartPrintPreview();

  virtual void DoPrevPage(Widget w, XtPointer client, XtPointer call);
  virtual void DoNextPage(Widget w, XtPointer client, XtPointer call);
  virtual void DoZoomIn(Widget w, XtPointer client, XtPointer call);
  virtual void DoZoomOut(Widget w, XtPointer client, XtPointer call);
  virtual void DoClose(Widget w, XtPointer client, XtPointer call);
  virtual void DoExpose(Widget w, XtPointer client, XtPointer call);
  virtual void DoNotify(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  virtual void DoButtonPress(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  int IsZoomInDisable() override;
  void DoAbnormalClose() override;

  /* Draws the sheet shown into a new pixmap, with new coordinates when given. */
  int DrawToPixmap(const VRX_PreviewCoordinates *coordinates);

  unsigned short GetSheetNumber() const { return mSheet; }
  Pixmap GetPixmap() const { return mPixmap; }
  Widget GetDrawingArea() const { return mDrawPreview; }
  Widget GetPorthole() const { return mPorthole; }
  const VRX_PreviewCoordinates &GetCoordinates() const { return mCurrent; }

protected:
  /* The pixmap of the picture; the tests make it fail. */
  virtual Pixmap NewPixmap(unsigned width, unsigned height);

private:
  static int x_error_handler(::Display *display, XErrorEvent *event);
  static void DoPrevPageCallback(Widget w, XtPointer client, XtPointer call);
  static void DoNextPageCallback(Widget w, XtPointer client, XtPointer call);
  static void DoZoomInCallback(Widget w, XtPointer client, XtPointer call);
  static void DoZoomOutCallback(Widget w, XtPointer client, XtPointer call);
  static void DoCloseCallback(Widget w, XtPointer client, XtPointer call);
  static void DoExposeCallback(Widget w, XtPointer client, XtPointer call);
  static void DoNotifyHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  static void DoButtonPressHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);

  void CreatePixmap(unsigned width, unsigned height);
  void DestroyPixmap();
  void UpdateZoomButtons();
  void Refresh();
  void ResizeDrawingArea();
  void PortSize(long *w, long *h) const;
  void ZoomStep(int in);
  void FreeFonts();

  Widget mMainWindow, mForm, mToolbar, mPrevPage, mNextPage, mZoomIn, mZoomOut, mPanner, mClose, mPorthole,
      mDrawPreview;
  Pixmap mIcons[4];
  VRX_PrintingContext *mContext;   // owned
  const VRX_PrintLayout *mLayout;  // not owned
  const VRX_PrintRequest *mPages;  // not owned
  VRX_PrintLayout mNoLayout;       // for the construct-by-name form
  VRX_PrintRequest mNoPages;
  VRX_PreviewCoordinates mCurrent, mPrevious;
  unsigned short mSheet;
  bool mCursorPending;
  int mClickDirection;   // 0 zooming in, 1 zooming out
  Cursor mHand;
  Pixmap mPixmap;

  static bool sXError;
  static bool sRecovering;
};

#endif
