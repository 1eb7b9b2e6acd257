// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CDialog.h"

#include <Xm/BulletinB.h>
#include <Xm/DialogS.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include <algorithm>
#include <cstdlib>

#include "BxUIComponent.h"
#include "BxClosingShell.h"
#include "CApplication.h"
#include "CModalShells.h"
#include "CUtils.h"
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
  CUtils::TabInShownOrder(mShell);
  AfterManageInitialise();
}

int CDialog::RunModal(BxUIComponent *content) {
  // Managing the content of a dialog shell may already have popped it up,
  // without a grab: the exclusive grab is added here in either case and
  // taken away again before the popdown.
  BxSetShellClosing(mShell, false);
  XtPopup(mShell, XtGrabNone);
  PlaceOverOwner(content);
  CModalShells::Add(mShell);
  mResult = 0;
  CWindow::DisableContextSwitch();
  XtAppContext app = XtWidgetToApplicationContext(mShell);
  try {
    while (mResult == 0) XtAppProcessEvent(app, XtIMAll);
  } catch (int) {
    // What escaped a callback in the loop leaves neither the grab nor the
    // count of modal dialogs behind: a lost session waits for that count.
    CWindow::EnableContextSwitch();
    if (mShell) {
      CModalShells::Remove(mShell);
      XtPopdown(mShell);
    }
    throw;
  }
  CWindow::EnableContextSwitch();
  if (mShell) {
    CModalShells::Remove(mShell);
    XtPopdown(mShell);
    if (content) content->unmanage();
    // The loop is over: the dialog is about to go, its parts before its
    // shell, maybe inside a callback (see BxClosingShell.h).
    BxSetShellClosing(mShell, true);
  }
  return mResult;
}

namespace {

/* The shown shell at or above w; null when none is shown. */
Widget ShownShellAt(Widget w) {
  for (; w; w = XtParent(w))
    if (XtIsShell(w) && CWindowCore::IsShown(w)) return w;
  return nullptr;
}

/* The window's place on the screen (its own, not a frame's). */
bool PlaceOf(Widget shell, int &x, int &y, int &width, int &height) {
  Display *display = XtDisplay(shell);
  XWindowAttributes at;
  Window child = 0;
  if (!XGetWindowAttributes(display, XtWindow(shell), &at)) return false;
  if (!XTranslateCoordinates(display, XtWindow(shell), RootWindowOfScreen(XtScreen(shell)), 0, 0, &x, &y, &child))
    return false;
  width = at.width;
  height = at.height;
  return true;
}

}  // namespace

void CDialog::PlaceOverOwner(BxUIComponent *content) {
  Widget base = content ? content->baseWidget() : nullptr;
  if (!mShell || !base || !XmIsBulletinBoard(base) || !XtIsRealized(mShell)) return;
  Boolean centred = False;
  XtVaGetValues(base, XmNdefaultPosition, &centred, nullptr);
  if (!centred) return;   // the dialog places itself
  Widget owner = ShownShellAt(XtParent(mShell));
  if (!owner) {
    Widget current = GetCurrentShell();
    if (current != mShell) owner = ShownShellAt(current);
  }
  // no window shown (all closed for a switch of the connection): the
  // screen's middle, not its corner
  int ox = 0, oy = 0, ow = WidthOfScreen(XtScreen(mShell)), oh = HeightOfScreen(XtScreen(mShell));
  if (owner && !PlaceOf(owner, ox, oy, ow, oh)) return;
  // a window manager maps the dialog in its own time: until then, the
  // place the shell asks for
  Position px = 0, py = 0;
  Dimension pw = 0, ph = 0;
  XtVaGetValues(mShell, XmNx, &px, XmNy, &py, XmNwidth, &pw, XmNheight, &ph, nullptr);
  int x = px, y = py, w = pw, h = ph;
  if (IsShown(mShell) && !PlaceOf(mShell, x, y, w, h)) return;
  // Motif's place stands when it is over the owner
  if (std::abs(x + w / 2 - (ox + ow / 2)) <= ow / 4 && std::abs(y + h / 2 - (oy + oh / 2)) <= oh / 4) return;
  const int screenWidth = WidthOfScreen(XtScreen(mShell)), screenHeight = HeightOfScreen(XtScreen(mShell));
  x = std::max(0, std::min(ox + (ow - w) / 2, screenWidth - w));
  y = std::max(0, std::min(oy + (oh - h) / 2, screenHeight - h));
  XtVaSetValues(mShell, XmNx, static_cast<Position>(x), XmNy, static_cast<Position>(y), nullptr);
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
