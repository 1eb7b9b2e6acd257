#include "CWindowCore.h"

#include <Xm/Protocols.h>
#include <Xm/Xm.h>

#include <algorithm>
#include <vector>

#include "CApplication.h"
#include "VRX_StringMotif.h"
#include "Xmt.h"

CWindowCore *CWindowCore::sCurrentCore = nullptr;

namespace {

/* The cores with a focus handler, the one focused last at the back; a core
** never focused stands before every focused one. */
std::vector<CWindowCore *> &FocusOrder() {
  static std::vector<CWindowCore *> order;
  return order;
}

void Forget(CWindowCore *core) {
  std::vector<CWindowCore *> &order = FocusOrder();
  order.erase(std::remove(order.begin(), order.end(), core), order.end());
}

}  // namespace

CWindowCore::CWindowCore() : mShell(nullptr), mBusy(0) {
  if (CApplication *app = CApplication::GetApp()) app->AddListener(this);
}

CWindowCore::~CWindowCore() {
  if (sCurrentCore == this) sCurrentCore = nullptr;
  Forget(this);
}

bool CWindowCore::IsShown(Widget shell) {
  if (!shell || !XtIsRealized(shell)) return false;
  XWindowAttributes at;
  return XGetWindowAttributes(XtDisplay(shell), XtWindow(shell), &at) && at.map_state == IsViewable;
}

Widget CWindowCore::GetCurrentShell() {
  if (sCurrentCore && sCurrentCore->mShell) return sCurrentCore->mShell;
  // The current core is gone (the dialog that had the focus closed) and no
  // focus came since, which is common without a window manager: the shown
  // shell that had the focus last, else one never focused (a main window).
  const std::vector<CWindowCore *> &order = FocusOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (IsShown((*it)->mShell)) return (*it)->mShell;
  return VRX_GetApplicationShell();
}

void CWindowCore::ListenToMessage(mID message, void *param) {
  switch (message) {
    case kMsgShellClosed:
      Close(static_cast<Widget>(param));
      break;
    case kMsgBusyCursor:
      mBusy = 1;
      if (mShell) XmtDisplayBusyCursor(mShell);
      break;
    case kMsgDefaultCursor:
      mBusy = 0;
      if (mShell) XmtDisplayDefaultCursor(mShell);
      break;
    default:
      break;
  }
}

void CWindowCore::Close(Widget shell) {
  if (!shell) {
    delete this;
    return;
  }
  for (Widget w = mShell; w; w = XtParent(w)) {
    if (w == shell) {
      DoAbnormalClose();
      return;
    }
  }
}

void CWindowCore::AddCloseProtocolCallback() {
  if (!mShell) return;
  XtVaSetValues(mShell, XmNdeleteResponse, XmDO_NOTHING, nullptr);
  Atom deleteWindow = XmInternAtom(XtDisplay(mShell), const_cast<char *>("WM_DELETE_WINDOW"), False);
  XmAddWMProtocolCallback(mShell, deleteWindow, DoCloseProtocolCallback, this);
}

void CWindowCore::MakeCurrent() {
  sCurrentCore = this;
  Forget(this);
  FocusOrder().push_back(this);
}

void CWindowCore::AddFocusEventHandler() {
  if (!mShell) return;
  XtAddEventHandler(mShell, FocusChangeMask, True, DoFocus, this);
  Forget(this);
  FocusOrder().insert(FocusOrder().begin(), this);
}

void CWindowCore::RemoveCoreHandlers() {
  Forget(this);
  if (!mShell) return;
  XtRemoveEventHandler(mShell, FocusChangeMask, True, DoFocus, this);
  Atom deleteWindow = XmInternAtom(XtDisplay(mShell), const_cast<char *>("WM_DELETE_WINDOW"), False);
  XmRemoveWMProtocolCallback(mShell, deleteWindow, DoCloseProtocolCallback, this);
}

void CWindowCore::DoCloseProtocolCallback(Widget, XtPointer client, XtPointer) {
  CWindowCore *core = static_cast<CWindowCore *>(client);
  try {
    if (CApplication *app = CApplication::GetApp())
      app->CloseShell(core->mShell);
    else
      core->Close(core->mShell);   // no application object: this shell alone
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindowCore", thrown);
  }
}

void CWindowCore::DoFocus(Widget, XtPointer client, XEvent *event, Boolean *) {
  if (event && event->type == FocusIn) static_cast<CWindowCore *>(client)->MakeCurrent();
}
