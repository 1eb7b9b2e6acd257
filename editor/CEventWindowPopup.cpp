// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CEventWindowPopup.h"
#include "BxClosingShell.h"

#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/Text.h>

#include "CApplication.h"
#include "CWindow.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "XmL.h"

CEventWindowPopup *CEventWindowPopup::sShown = nullptr;

namespace {

const unsigned short kIconColumns = 2;

Widget Title(Widget frame, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, frame, XmNlabelString, s, XmNchildType,
                                     XmFRAME_TITLE_CHILD, nullptr);
  XmStringFree(s);
  return w;
}

Dimension HeightOf(Widget w)
{
  Dimension h = 0;
  XtVaGetValues(w, XmNheight, &h, nullptr);
  return h;
}

}  // namespace

void CEventWindowPopup::Display(Widget parent, VRX_Event *event, XButtonEvent *press, CEventWindowPopup **popup)
{
  CEventWindowPopup *shown = new CEventWindowPopup("CEventWindowPopup", parent, event);
  if (popup) *popup = shown;
  shown->PlatformInit(press);
  shown->Show(press);
}

CEventWindowPopup::CEventWindowPopup(const char *name, Widget parent, VRX_Event *event)
    : BxUIComponent(name), VRX_EventWindowPopUp(*VRX_Database::sDB, event), mPeopleTable(nullptr), mForm(nullptr),
      mDetailsFrame(nullptr), mDetailsLabel(nullptr), mDetailsText(nullptr), mPeopleFrame(nullptr),
      mPeopleLabel(nullptr), mShell(nullptr), mMaxHeight(0), mScreenWidth(0), mDown(false)
{
  Widget owner = parent ? parent : CApplication::GetAppShell();
  // No border: the window's size is what ends at the screen's edges.
  mShell = XtVaCreatePopupShell(name, overrideShellWidgetClass, owner, XmNuserData, (BxUIComponent *)this,
                                XmNborderWidth, 0, nullptr);
  create(mShell);
}

CEventWindowPopup::~CEventWindowPopup()
{
  if (sShown == this) sShown = nullptr;
  // The table's widgets go with the shell, not before it.
  BxSetShellClosing(mShell, true);
  delete mPeopleTable;
  if (mShell) XtDestroyWidget(mShell);
}

void CEventWindowPopup::create(Widget shell)
{
  mForm = XtVaCreateWidget(name(), xmFormWidgetClass, shell, XmNresizePolicy, XmRESIZE_ANY, XmNshadowThickness, 2,
                           XmNshadowType, XmSHADOW_OUT, nullptr);
  _w = mForm;
  installDestroyHandler();
  XtAddEventHandler(mForm, ButtonReleaseMask, False, DoButtonReleaseHandler, this);
  mPeopleFrame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                         XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                         XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mPeopleLabel = Title(mPeopleFrame, "label", "Participants");
  mPeopleTable = new TIconArrayListBox<OVIAPI_xEvInstAttId>("attList");
  mPeopleTable->create(mPeopleFrame);
  mPeopleTable->manage();
  mDetailsFrame = XtVaCreateManagedWidget("frame1", xmFrameWidgetClass, mForm, XmNbottomAttachment, XmATTACH_FORM,
                                          XmNbottomOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                          XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mDetailsLabel = Title(mDetailsFrame, "label1", "Details");
  mDetailsText = XtVaCreateManagedWidget("edit_detail", xmTextWidgetClass, mDetailsFrame, XmNeditMode,
                                         XmMULTI_LINE_EDIT, XmNeditable, False, XmNcursorPositionVisible, False,
                                         XmNresizeHeight, True, XmNresizeWidth, True, XmNtraversalOn, False,
                                         XmNcolumns, 30, nullptr);
  XtVaSetValues(mPeopleFrame, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mDetailsFrame,
                XmNbottomOffset, 10, nullptr);
  Screen *screen = XtScreen(CApplication::GetAppShell() ? CApplication::GetAppShell() : shell);
  mMaxHeight = (unsigned short)(0.9 * HeightOfScreen(screen));
  mScreenWidth = (unsigned short)WidthOfScreen(screen);
}

void CEventWindowPopup::PlatformInit(XButtonEvent *press)
{
  unsigned short fixedH = (unsigned short)(HeightOf(mPeopleLabel) + 80);
  DownLoadData();
  unsigned short textH = 0;
  OVIAPI_Event record;
  mEvent->Get(&record, nullptr, nullptr);
  if (mComment->GetSize() > 0 && record.ClassId != 3 && record.ClassId != 4) {
    XmTextSetInsertionPosition(mDetailsText, 0);
    XmTextSetString(mDetailsText, const_cast<char *>(mComment->GetText()));
    manage();
    textH = HeightOf(mDetailsText);
    if (textH > 0.4 * mMaxHeight) {
      textH = (unsigned short)(0.4 * mMaxHeight);
      XtVaSetValues(mDetailsText, XmNresizeHeight, False, XmNheight, textH, nullptr);
    }
  } else {
    XtVaSetValues(mPeopleFrame, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, nullptr);
    XtUnmanageChild(mDetailsFrame);
  }
  unsigned short availH = (unsigned short)(mMaxHeight - textH);
  mPeopleTable->Initialise(kIconColumns);
  BuildAttendeeTable(0);
  Widget grid = mPeopleTable->baseWidget();
  unsigned short n = mPeopleTable->CountItems();
  if (n == 0) {
    XtVaSetValues(grid, XmNheight, 10, nullptr);
  } else {
    // The height of one row as the grid lays it out.
    Dimension rowH = 0;
    XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, XmCONTENT, 0), XmNrowHeight, &rowH, nullptr);
    if (rowH == 0) rowH = 20;
    int maxRows = ((int)availH - (int)fixedH) / (int)rowH - 1;
    unsigned short formH = 0;
    if (n < maxRows) {
      if (textH == 0 && n == 1) fixedH = (unsigned short)(fixedH - 2 * rowH);
      formH = (unsigned short)(rowH * (n + 1) + textH + fixedH);
    } else {
      mPeopleTable->DeleteAll();
      BuildAttendeeTable((unsigned short)(maxRows >= 33 && textH > 0 ? maxRows : maxRows + 1));
      formH = (unsigned short)(rowH * (maxRows + 1) + textH + fixedH);
    }
    XtVaSetValues(mForm, XmNheight, formH, nullptr);
    mPeopleTable->AdjustAfterResize(kIconColumns);
  }
  manage();
  XtRealizeWidget(mShell);
  Dimension w = 0, h = 0;
  XtVaGetValues(mShell, XmNwidth, &w, XmNheight, &h, nullptr);
  if (w < mScreenWidth / 3) {
    w = (Dimension)(mScreenWidth / 3);
    XtVaSetValues(mShell, XmNwidth, w, nullptr);
  } else if (w > mScreenWidth) {
    w = mScreenWidth;
    XtVaSetValues(mShell, XmNwidth, w, nullptr);
    XtVaSetValues(mDetailsText, XmNresizeWidth, False, XmNwordWrap, True, nullptr);
  }
  int x = press ? press->x_root : 0, y = press ? press->y_root : 0;
  if (x + w > mScreenWidth) x = mScreenWidth - w;
  if (y + h > mMaxHeight) y = mMaxHeight - h;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  XtVaSetValues(mShell, XmNx, (Position)x, XmNy, (Position)y, nullptr);
}

void CEventWindowPopup::Show(XButtonEvent *press)
{
  manage();
  XtPopup(mShell, XtGrabNonexclusive);
  mPeopleTable->AdjustAfterResize(kIconColumns);
  mPeopleTable->SelectAll(0);
  CWindow::DisableContextSwitch();
  sShown = this;
  // Every button event goes to the popup now, so the release takes it down
  // wherever the pointer is.
  Time when = press ? press->time : CurrentTime;
  XtGrabPointer(mForm, False, ButtonPressMask | ButtonReleaseMask, GrabModeAsync, GrabModeAsync, None, None, when);
}

void CEventWindowPopup::PopDown()
{
  if (mDown) return;
  mDown = true;
  if (sShown == this) sShown = nullptr;
  XtUngrabPointer(mForm, CurrentTime);
  CWindow::EnableContextSwitch();
  XtPopdown(mShell);
  unmanage();
  // Taken down from its own event handler: deleted once that returned.
  XtAppAddTimeOut(XtWidgetToApplicationContext(mShell), 0, DeleteTimer, this);
}

void CEventWindowPopup::DeleteTimer(XtPointer client, XtIntervalId *)
{
  delete static_cast<CEventWindowPopup *>(client);
}

void CEventWindowPopup::DoButtonRelease() { PopDown(); }

void CEventWindowPopup::DoButtonReleaseHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  try {
    if (event && event->type == ButtonRelease) static_cast<CEventWindowPopup *>(client)->DoButtonRelease();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CEventWindowPopup", thrown);
  }
}
