// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CDialog.h"

#include <Xm/DialogS.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include "BxUIComponent.h"
#include "BxClosingShell.h"
#include "CApplication.h"
#include "CWindow.h"
#include "VRX_StringMotif.h"

CDialog::CDialog(const char *name, Widget parent, int wantDatabase)
    : mDatabase(nullptr), mResult(0), mLastWidth(0), mLastHeight(0) {
  if (!parent) parent = VRX_GetApplicationShell();
  Arg args[1];
  XtSetArg(args[0], XmNsaveUnder, False);
  mShell = XmCreateDialogShell(parent, const_cast<char *>(name), args, 1);
  AddCloseProtocolCallback();
  AddFocusEventHandler();
  XtAddEventHandler(mShell, StructureNotifyMask, False, DoNotifyHandler, this);
  XtAddCallback(mShell, XtNdestroyCallback, ShellDestroyed, this);
  if (wantDatabase) mDatabase = VRX_Database::sDB;
}

CDialog::~CDialog() {
  StopListening();
  if (mShell) {
    BxSetShellClosing(mShell, true);
    XtRemoveEventHandler(mShell, StructureNotifyMask, False, DoNotifyHandler, this);
    XtRemoveCallback(mShell, XtNdestroyCallback, ShellDestroyed, this);
    RemoveCoreHandlers();
    XtDestroyWidget(mShell);
    mShell = nullptr;
  }
}

void CDialog::ListenToMessage(mID message, void *param) { CWindowCore::ListenToMessage(message, param); }

void CDialog::DoAbnormalClose() { mResult = kDialogClosed; }

void CDialog::ShellDestroyed(Widget, XtPointer client, XtPointer) {
  // The shell went with a widget above it: the dialog is closed and keeps
  // no pointer to it.
  CDialog *dialog = static_cast<CDialog *>(client);
  dialog->mShell = nullptr;
  if (dialog->mResult == 0) dialog->mResult = kDialogClosed;
}

void CDialog::ResizeDialog() {}

void CDialog::AfterManageInitialise() {}

void CDialog::PrepareShow(BxUIComponent *content) {
  BxSetShellClosing(mShell, false);
  SetupTranslations(mShell);
  if (content) content->manage();
  AfterManageInitialise();
}

int CDialog::RunModal(BxUIComponent *content) {
  // Managing the content of a dialog shell may already have popped it up,
  // without a grab: the exclusive grab is added here in either case and
  // taken away again before the popdown.
  BxSetShellClosing(mShell, false);
  XtPopup(mShell, XtGrabNone);
  XtAddGrab(mShell, True, False);
  mResult = 0;
  CWindow::DisableContextSwitch();
  XtAppContext app = XtWidgetToApplicationContext(mShell);
  while (mResult == 0) XtAppProcessEvent(app, XtIMAll);
  CWindow::EnableContextSwitch();
  if (mShell) {
    XtRemoveGrab(mShell);
    XtPopdown(mShell);
    if (content) content->unmanage();
    // The loop is over: the dialog is about to go, its parts before its
    // shell, maybe inside a callback (see BxClosingShell.h).
    BxSetShellClosing(mShell, true);
  }
  return mResult;
}

int CDialog::Show(BxUIComponent *content) {
  PrepareShow(content);
  return RunModal(content);
}

void CDialog::SetupTranslations(Widget w) {
  if (!w || !XtIsWidget(w)) return;   // gadgets and other objects
  if (XmIsRowColumn(w)) {
    unsigned char type = 0;
    XtVaGetValues(w, XmNrowColumnType, &type, nullptr);
    if (type == XmMENU_BAR) return;
  }
  if (XmIsText(w) || XmIsTextField(w)) {
    CApplication *app = CApplication::GetApp();
    if (app && app->globalTextFieldTranslations)
      XtOverrideTranslations(w, app->globalTextFieldTranslations);
    return;
  }
  if (!XtIsComposite(w)) return;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(w, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = count; i > 0; i--) SetupTranslations(children[i - 1]);
}

void CDialog::DoNotifyHandler(Widget, XtPointer client, XEvent *event, Boolean *) {
  try {
    static_cast<CDialog *>(client)->DoNotify(event);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CDialog", thrown);
  }
}

namespace {
void FocusField(Widget w, bool selectText) {
  XmProcessTraversal(w, XmTRAVERSE_CURRENT);
  if (selectText && XmIsTextField(w))
    XmTextFieldSetSelection(w, 0, XmTextFieldGetLastPosition(w), XtLastTimestampProcessed(XtDisplay(w)));
}
}  // namespace

void CDialog::FocusWhenShown(Widget w, bool selectText) {
  mFirstFocus = nullptr;
  if (!w || !mShell) return;
  XWindowAttributes at;
  if (XtIsRealized(mShell) && XGetWindowAttributes(XtDisplay(mShell), XtWindow(mShell), &at) &&
      at.map_state == IsViewable) {
    FocusField(w, selectText);
    return;
  }
  mFirstFocus = w;
  mSelectFirstFocus = selectText;
}

void CDialog::DoNotify(XEvent *event) {
  if (event && event->type == MapNotify && mFirstFocus) {
    Widget w = mFirstFocus;
    mFirstFocus = nullptr;
    FocusField(w, mSelectFirstFocus);
    return;
  }
  if (!event || event->type != ConfigureNotify) return;
  U16 width = static_cast<U16>(event->xconfigure.width);
  U16 height = static_cast<U16>(event->xconfigure.height);
  if (width == mLastWidth && height == mLastHeight) return;
  mLastWidth = width;
  mLastHeight = height;
  ResizeDialog();
}
