// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPrintPreview.h"

#include <X11/cursorfont.h>
#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/MainW.h>
#include <Xm/PushB.h>

#include <memory>

#include "CAlert.h"
#include "CApplication.h"
#include "CIconTable.h"
#include "CUtils.h"
#include "VRX_Except.h"
#include "VRX_PrintingContext.h"
#include "VRX_SharedData.h"
#include "Xi.h"

bool CPrintPreview::sXError = false;
bool CPrintPreview::sRecovering = false;

namespace {

const char kModule[] = "CPrintPreview";

/* Runs a member from a C callback; integer exceptions stop there. */
template <class F>
void Guarded(F f, int /* the call's label, for reading the code */)
{
  try {
    f();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

Widget NewIconButton(Widget toolbar, const char *name, const char *label, unsigned short icon, Pixmap &pixmap)
{
  CApplication *app = CApplication::GetApp();
  CIconTable *icons = app ? app->GetIconTable() : nullptr;
  int size = app ? app->smallIconButtonSize : 26;
  Pixel background = 0;
  XtVaGetValues(toolbar, XmNbackground, &background, nullptr);
  pixmap = icons ? icons->IconNameToOpaquePixmap(icon, background) : 0;
  XmString text = XmStringCreateLocalized(const_cast<char *>(label));
  Widget w = XiCreateIconButton(toolbar, const_cast<char *>(name), nullptr, 0);
  XtVaSetValues(w, XmNwidth, size, XmNheight, size, XmNentryLabelString, text, XmNlabelString, text, nullptr);
  if (pixmap != 0 && pixmap != XmUNSPECIFIED_PIXMAP)
    XtVaSetValues(w, XmNpixmap, pixmap, XmNiconPlacement, XmIconOnly, nullptr);
  XmStringFree(text);
  XtManageChild(w);
  return w;
}

}  // namespace

void CPrintPreview::Display(Widget parent, const VRX_PrintLayout *layout, const VRX_PrintRequest *request,
                            long width, long height, int landscape)
{
  if (!VRX_Database::sDB || !layout || !request)
    return;   // nothing to preview with
  std::unique_ptr<CPrintPreview> window;
  try {
    window.reset(new CPrintPreview("CPrintPreview", parent, layout, request, width, height, landscape));
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1100, thrown);
    return;
  }
  if (window->StartPrintPreview() == 0)
    window->Show(window.get());
}

CPrintPreview::CPrintPreview(const char *name, Widget parent, const VRX_PrintLayout *layout,
                             const VRX_PrintRequest *request, long width, long height, int landscape)
    : BxUIComponent(name), CDialog(name, parent, 1), CPreviewDeviceContext(landscape, width, height, kMaximumZoom),
      mMainWindow(nullptr), mForm(nullptr), mToolbar(nullptr), mPrevPage(nullptr), mNextPage(nullptr),
      mZoomIn(nullptr), mZoomOut(nullptr), mPanner(nullptr), mClose(nullptr), mPorthole(nullptr),
      mDrawPreview(nullptr), mIcons(), mContext(nullptr), mLayout(layout ? layout : &mNoLayout),
      mPages(request ? request : &mNoPages), mSheet(1), mCursorPending(false), mClickDirection(0), mHand(0),
      mPixmap(0)
{
}

CPrintPreview::CPrintPreview(const char *name) : CPrintPreview(name, nullptr, nullptr, nullptr, 8500, 11000, 0) {}

CPrintPreview::~CPrintPreview()
{
  delete mContext;
  mContext = nullptr;
  ::Display *display = mShell ? XtDisplay(mShell) : nullptr;
  if (display) {
    if (mPixmap)
      XFreePixmap(display, mPixmap);
    if (mHand)
      XFreeCursor(display, mHand);
    for (Pixmap p : mIcons)
      if (p != 0 && p != XmUNSPECIFIED_PIXMAP)
        XFreePixmap(display, p);
  }
  mPixmap = 0;
}

void CPrintPreview::create(Widget parent)
{
  mMainWindow = XtVaCreateWidget("mainWindow", xmMainWindowWidgetClass, parent, XmNshadowThickness, 0,
                                 XmNmainWindowMarginWidth, 0, XmNmainWindowMarginHeight, 0, nullptr);
  _w = mMainWindow;
  installDestroyHandler();
  VRX_String title;
  title.Load(4437);
  CUtils::SetWindowTitle(parent, title);
  // the main window fills the screen less the window manager's frame
  ::Display *display = XtDisplay(parent);
  const int screen = XScreenNumberOfScreen(XtScreen(parent));
  short wmX = 0, wmY = 0;
  Widget current = CWindowCore::GetCurrentShell();
  CUtils::GetWmPos(current, &wmX, &wmY);
  Position cx = 0, cy = 0;
  if (current)
    XtVaGetValues(current, XmNx, &cx, XmNy, &cy, nullptr);
  long u = cx - wmX, v = cy - wmY;
  if (u < 0 || u > 100)
    u = 0;
  if (v < 0 || v > 100)
    v = 0;
  const long sw = DisplayWidth(display, screen), sh = DisplayHeight(display, screen);
  mForm = XtVaCreateManagedWidget("form", xmFormWidgetClass, mMainWindow, XmNwidth, (Dimension)(sw - u), XmNheight,
                                  (Dimension)(sh - v), XmNresizePolicy, XmRESIZE_NONE, nullptr);
  XtVaSetValues(parent, XmNx, 0, XmNy, 0, nullptr);   // all of it on the screen
  XtAddEventHandler(mForm, StructureNotifyMask, False, DoNotifyHandler, this);

  mToolbar = XiCreateToolbar(mForm, const_cast<char *>("toolbar"), nullptr, 0);
  XtVaSetValues(mToolbar, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 4, XmNpopupLabelEnabled, True, nullptr);
  mPrevPage = NewIconButton(mToolbar, "butPrevPage", "Previous Page", 115, mIcons[0]);
  mNextPage = NewIconButton(mToolbar, "butNextPage", "Next Page", 118, mIcons[1]);
  mZoomIn = NewIconButton(mToolbar, "butZoomIn", "Zoom In", 183, mIcons[2]);
  mZoomOut = NewIconButton(mToolbar, "butZoomOut", "Zoom Out", 184, mIcons[3]);
  XtAddCallback(mPrevPage, XmNactivateCallback, DoPrevPageCallback, this);
  XtAddCallback(mNextPage, XmNactivateCallback, DoNextPageCallback, this);
  XtAddCallback(mZoomIn, XmNactivateCallback, DoZoomInCallback, this);
  XtAddCallback(mZoomOut, XmNactivateCallback, DoZoomOutCallback, this);
  XtManageChild(mToolbar);

  XmString close = XmStringCreateLocalized(const_cast<char *>("Close"));
  mClose = XtVaCreateManagedWidget("butClose", xmPushButtonWidgetClass, mForm, XmNlabelString, close, XmNwidth, 90,
                                   XmNrecomputeSize, False, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6,
                                   XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6, nullptr);
  XmStringFree(close);
  XtAddCallback(mClose, XmNactivateCallback, DoCloseCallback, this);

  // the panner taller than the tool bar: the porthole starts below it
  mPanner = XiCreatePanner(mForm, const_cast<char *>("panPreview"), nullptr, 0);
  XtVaSetValues(mPanner, XmNwidth, 64, XmNheight, 40, XmNshadowThickness, 2, XmNtopAttachment, XmATTACH_FORM,
                XmNtopOffset, 4, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mClose, XmNrightOffset, 10,
                nullptr);
  XtManageChild(mPanner);

  mPorthole = XiCreatePorthole(mForm, const_cast<char *>("porthole"), nullptr, 0);
  XtVaSetValues(mPorthole, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mPanner, XmNtopOffset, 4,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 4, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 4, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 4, nullptr);
  XtManageChild(mPorthole);
  XtManageChild(mMainWindow);
}

void CPrintPreview::PortSize(long *w, long *h) const
{
  Dimension pw = 0, ph = 0;
  if (mPorthole)
    XiPortholeGetPortSize(mPorthole, &pw, &ph);
  *w = pw;
  *h = ph;
}

int CPrintPreview::StartPrintPreview()
{
  int rc = 0;
  try {
    create(mShell);
    XiPortholeConnectPanner(mPorthole, mPanner);
    Pixel white = WhitePixelOfScreen(XtScreen(mShell)), black = BlackPixelOfScreen(XtScreen(mShell));
    mDrawPreview = XtVaCreateManagedWidget("drawPreview", xmDrawingAreaWidgetClass, mPorthole, XmNwidth, 1227,
                                           XmNheight, 850, XmNbackground, white, XmNforeground, black,
                                           XmNresizePolicy, XmRESIZE_NONE, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                           nullptr);
    XtAddCallback(mDrawPreview, XmNexposeCallback, DoExposeCallback, this);
    XtAddEventHandler(mDrawPreview, ButtonPressMask, False, DoButtonPressHandler, this);

    ::Display *display = XtDisplay(mShell);
    const int screen = XScreenNumberOfScreen(XtScreen(mShell));
    SetDisplay(display, screen);

    const long sw = DisplayWidth(display, screen), sh = DisplayHeight(display, screen);
    const double mmW = DisplayWidthMM(display, screen), mmH = DisplayHeightMM(display, screen);
    const long dpiX = mmW > 0 ? (long)(sw / (mmW / 25.4)) : 75;
    const long dpiY = mmH > 0 ? (long)(sh / (mmH / 25.4)) : 75;
    SetResolution(dpiX > 0 ? dpiX : 75, dpiY > 0 ? dpiY : 75);

    if (!VRX_Database::sDB)
      throw 1000;
    mContext = new VRX_PrintingContext(*VRX_Database::sDB, *VRX_Database::sDB->GetSharedData());
    rc = VRX_OnBeginPrinting(mContext, this, mPages, mLayout);
    if (rc == 0) {
      mSheet = 1;
      mClickDirection = 0;
      UpdateZoomButtons();
      XtSetSensitive(mNextPage, True);
      XtSetSensitive(mPrevPage, False);
      // the port's size once the form has its geometry
      XtRealizeWidget(mShell);
      long pw = 0, ph = 0;
      PortSize(&pw, &ph);
      VRX_PreviewCoordinates fitted;
      FullPage(pw, ph, &fitted);
      rc = DrawToPixmap(&fitted);
    }
    if (rc == 0) {
      mHand = XCreateFontCursor(display, XC_hand2);
      mCursorPending = true;
    }
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1160, thrown);
    if (mForm)
      XtRemoveEventHandler(mForm, StructureNotifyMask, False, DoNotifyHandler, this);
    if (mDrawPreview)
      XtRemoveCallback(mDrawPreview, XmNexposeCallback, DoExposeCallback, this);
    if (rc == 0)
      rc = thrown;
  }
  return rc;
}

/* ---- the pixmap ------------------------------------------------------- */

int CPrintPreview::x_error_handler(::Display *, XErrorEvent *)
{
  sXError = true;
  return 0;
}

Pixmap CPrintPreview::NewPixmap(unsigned width, unsigned height)
{
  ::Display *display = XtDisplay(mShell);
  const int screen = XScreenNumberOfScreen(XtScreen(mShell));
  return XCreatePixmap(display, RootWindow(display, screen), width, height, DefaultDepth(display, screen));
}

void CPrintPreview::DestroyPixmap()
{
  ::Display *display = XtDisplay(mShell);
  if (mDrawPreview && XtIsRealized(mDrawPreview))
    XClearWindow(display, XtWindow(mDrawPreview));
  if (mPixmap)
    XFreePixmap(display, mPixmap);
  mPixmap = 0;
}

void CPrintPreview::CreatePixmap(unsigned width, unsigned height)
{
  ::Display *display = XtDisplay(mShell);
  if (mPixmap)
    DestroyPixmap();
  if (!sRecovering)
    XSync(display, False);
  XErrorHandler previous = XSetErrorHandler(x_error_handler);
  Pixmap pixmap = NewPixmap(width ? width : 1, height ? height : 1);
  XSync(display, False);   // the error, if any, arrives here
  if (sXError) {
    if (pixmap)
      XFreePixmap(display, pixmap);   // an id the server refused; freeing it is harmless
    XSync(display, False);
    pixmap = 0;
    VRX_String message;
    message.Load(4767);
    CAlert::DisplayInformation(CWindowCore::GetCurrentShell(), message, 1131);
  }
  XSetErrorHandler(previous);
  mPixmap = pixmap;
  SetDrawable(mPixmap);
  if (mPixmap) {
    GC gc = XCreateGC(display, mPixmap, 0, nullptr);
    XSetForeground(display, gc, WhitePixel(display, XScreenNumberOfScreen(XtScreen(mShell))));
    XFillRectangle(display, mPixmap, gc, 0, 0, width, height);
    XFreeGC(display, gc);
  }
}

void CPrintPreview::FreeFonts()
{
  DestroyFonts();
  DestroyGCs();
}

int CPrintPreview::DrawToPixmap(const VRX_PreviewCoordinates *coordinates)
{
  if (coordinates)
    mCurrent = *coordinates;
  const long w = mCurrent.totalWidth - mCurrent.xOffset, h = mCurrent.totalHeight - mCurrent.yOffset;
  CreatePixmap((unsigned)(w > 0 ? w : 1), (unsigned)(h > 0 ? h : 1));
  if (sXError) {
    XFlush(XtDisplay(mShell));
    FreeFonts();
    sXError = false;
    if (VRX_PreviewDeviceContext::IsZoomOutDisable()) {
      // the smallest zoom already failed: no picture rather than another try
      for (Widget b : {mPrevPage, mNextPage, mZoomIn, mZoomOut})
        if (b)
          XtSetSensitive(b, False);
      return kNoPixmap;
    }
    sRecovering = true;
    ZoomStep(0);
    sRecovering = false;
    if (mZoomIn)
      XtSetSensitive(mZoomIn, False);
    return mPixmap ? 0 : kNoPixmap;
  }
  int rc = VRX_OnPrint(mContext, mSheet);
  XtSetSensitive(mNextPage, rc == 0 && mContext->GetContinuePrintingFlag() ? True : False);
  XtSetSensitive(mPrevPage, rc == 0 && mSheet != 1 ? True : False);
  if (rc != 0) {
    XtSetSensitive(mZoomIn, False);
    XtSetSensitive(mZoomOut, False);
  }
  return rc;
}

/* ---- commands --------------------------------------------------------- */

int CPrintPreview::IsZoomInDisable()
{
  if ((long long)mCurrent.totalWidth * mCurrent.totalHeight > kMaximumPixels)
    return 1;
  return VRX_PreviewDeviceContext::IsZoomInDisable();
}

void CPrintPreview::UpdateZoomButtons()
{
  XtSetSensitive(mZoomIn, IsZoomInDisable() ? False : True);
  XtSetSensitive(mZoomOut, IsZoomOutDisable() ? False : True);
}

void CPrintPreview::ResizeDrawingArea()
{
  if (mDrawPreview)
    XtVaSetValues(mDrawPreview, XmNwidth, (Dimension)(mCurrent.totalWidth > 0 ? mCurrent.totalWidth : 1),
                  XmNheight, (Dimension)(mCurrent.totalHeight > 0 ? mCurrent.totalHeight : 1), nullptr);
}

void CPrintPreview::Refresh()
{
  if (mDrawPreview && XtIsRealized(mDrawPreview))
    XClearArea(XtDisplay(mDrawPreview), XtWindow(mDrawPreview), 0, 0, 0, 0, True);
}

void CPrintPreview::ZoomStep(int in)
{
  mPrevious = mCurrent;
  VRX_PreviewCoordinates next = mCurrent;
  if (in)
    ZoomIn(&next);
  else
    ZoomOut(&next);
  UpdateZoomButtons();
  FreeFonts();
  DrawToPixmap(&next);
  Refresh();
}

void CPrintPreview::DoPrevPage(Widget, XtPointer, XtPointer)
{
  if (mSheet < 2) {
    VRX_Except::UnexpectedError(kModule, 100);
    return;
  }
  mSheet--;
  DrawToPixmap(nullptr);
  Refresh();
}

void CPrintPreview::DoNextPage(Widget, XtPointer, XtPointer)
{
  mSheet++;
  DrawToPixmap(nullptr);
  Refresh();
}

void CPrintPreview::DoZoomIn(Widget, XtPointer, XtPointer) { ZoomStep(1); }
void CPrintPreview::DoZoomOut(Widget, XtPointer, XtPointer) { ZoomStep(0); }

void CPrintPreview::DoClose(Widget, XtPointer, XtPointer)
{
  int rc = mContext ? VRX_OnEndPrinting(mContext) : 0;
  if (rc != 0)
    VRX_Except::ThrowServiceError(kModule, 900, (unsigned long)rc);
  SetResult(kDialogCancel);
}

void CPrintPreview::DoAbnormalClose()
{
  if (mContext)
    VRX_OnEndPrinting(mContext);
  CDialog::DoAbnormalClose();
}

void CPrintPreview::DoExpose(Widget, XtPointer, XtPointer)
{
  if (sXError || !mDrawPreview || !XtIsRealized(mDrawPreview))
    return;
  ResizeDrawingArea();
  ::Display *display = XtDisplay(mDrawPreview);
  if (mPixmap) {
    GC gc = XCreateGC(display, XtWindow(mDrawPreview), 0, nullptr);
    XCopyArea(display, mPixmap, XtWindow(mDrawPreview), gc, 0, 0,
              (unsigned)(mCurrent.totalWidth - mCurrent.xOffset), (unsigned)(mCurrent.totalHeight - mCurrent.yOffset),
              mCurrent.xOffset, mCurrent.yOffset);
    XFreeGC(display, gc);
  }
  if (mCursorPending) {
    XDefineCursor(display, XtWindow(mDrawPreview), mHand);
    mCursorPending = false;
  }
}

void CPrintPreview::DoNotify(Widget, XtPointer, XEvent *event, Boolean *)
{
  if (!event || event->type != ConfigureNotify || sXError || mCursorPending || !mPixmap)
    return;
  Dimension fw = 0, fh = 0;
  XtVaGetValues(mForm, XmNwidth, &fw, XmNheight, &fh, nullptr);
  if (fw < 201 || fh < 201)
    return;
  long pw = 0, ph = 0;
  PortSize(&pw, &ph);
  if (!IsZoomOutDisable() && (mCurrent.pageWidth >= pw || mCurrent.pageHeight >= ph)) {
    Resize(pw, ph);
    Refresh();
    return;
  }
  mPrevious = mCurrent;
  VRX_PreviewCoordinates fitted;
  FullPage(pw, ph, &fitted);
  UpdateZoomButtons();
  FreeFonts();
  DrawToPixmap(&fitted);
  Refresh();
}

void CPrintPreview::DoButtonPress(Widget, XtPointer, XEvent *event, Boolean *)
{
  if (!event || event->type != ButtonPress)
    return;
  if (mClickDirection == 0 && IsZoomInDisable())
    mClickDirection = 1;
  else if (mClickDirection == 1 && IsZoomOutDisable())
    mClickDirection = 0;
  VRX_PreviewCoordinates next = mCurrent;
  long newX = 0, newY = 0;
  const long x = event->xbutton.x, y = event->xbutton.y;
  int zoomed = mClickDirection == 0 ? ZoomIn(x, y, &next, &newX, &newY) : ZoomOut(x, y, &next, &newX, &newY);
  UpdateZoomButtons();
  if (!zoomed)
    return;
  FreeFonts();
  mPrevious = mCurrent;
  DrawToPixmap(&next);
  Refresh();
  UpdateZoomButtons();
  ResizeDrawingArea();
  XiPortholeScrollTo(mPorthole, (int)newX, (int)newY);
}

/* ---- C callbacks ------------------------------------------------------ */

void CPrintPreview::DoPrevPageCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CPrintPreview *>(client)->DoPrevPage(w, client, call); }, 100);
}
void CPrintPreview::DoNextPageCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CPrintPreview *>(client)->DoNextPage(w, client, call); }, 200);
}
void CPrintPreview::DoZoomInCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CPrintPreview *>(client)->DoZoomIn(w, client, call); }, 300);
}
void CPrintPreview::DoZoomOutCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CPrintPreview *>(client)->DoZoomOut(w, client, call); }, 400);
}
void CPrintPreview::DoCloseCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CPrintPreview *>(client)->DoClose(w, client, call); }, 900);
}
void CPrintPreview::DoExposeCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CPrintPreview *>(client)->DoExpose(w, client, call); }, 500);
}
void CPrintPreview::DoNotifyHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont)
{
  Guarded([&] { static_cast<CPrintPreview *>(client)->DoNotify(w, client, event, cont); }, 600);
}
void CPrintPreview::DoButtonPressHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont)
{
  Guarded([&] { static_cast<CPrintPreview *>(client)->DoButtonPress(w, client, event, cont); }, 700);
}
