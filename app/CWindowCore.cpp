#include "CWindowCore.h"

#include <Xm/Protocols.h>
#include <Xm/Xm.h>

#include "CApplication.h"
#include "VRX_StringMotif.h"
#include "Xmt.h"

CWindowCore *CWindowCore::sCurrentCore = nullptr;

CWindowCore::CWindowCore() : mShell(nullptr), mBusy(0) {
  if (CApplication *app = CApplication::GetApp()) app->AddListener(this);
}

CWindowCore::~CWindowCore() {
  if (sCurrentCore == this) sCurrentCore = nullptr;
}

Widget CWindowCore::GetCurrentShell() {
  if (sCurrentCore && sCurrentCore->mShell) return sCurrentCore->mShell;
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

void CWindowCore::AddFocusEventHandler() {
  if (!mShell) return;
  XtAddEventHandler(mShell, FocusChangeMask, True, DoFocus, this);
}

void CWindowCore::RemoveCoreHandlers() {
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
  if (event && event->type == FocusIn) sCurrentCore = static_cast<CWindowCore *>(client);
}
