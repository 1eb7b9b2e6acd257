// The record headers first: Xlib defines Status as a macro.
#include "CAgendaObject.h"

#include "CWindow.h"

#include <algorithm>
#include <vector>

#include <Xm/Form.h>
#include <X11/Shell.h>

#include <cstdio>
#include <cstdlib>

#include "BxConverters.h"
#include "BxClosingShell.h"
#include "CApplication.h"
#include "CCommandHooks.h"
#include "CMotifProfile.h"
#include "CUtils.h"
#include "CMenu.h"
#include "CMenuObject.h"
#include "CModalShells.h"
#include "CWindowHooks.h"
#include "VRX_AppHooks.h"
#include "Xmt.h"

U32 CWindow::sWindowCount = 0;
U32 CWindow::sModalDialogCount = 0;
CWindow *CWindow::sFocusWindow = nullptr;
CAgendaObject *CWindow::mSelection = nullptr;
CWindow *CWindow::mSelectionWindow = nullptr;

namespace {

CWindowHooks *sHooks = nullptr;

// The windows made and not yet deleted.
std::vector<CWindow *> &Windows() {
  static std::vector<CWindow *> windows;
  return windows;
}

// Those of them shown once: placed.
std::vector<CWindow *> &Placed() {
  static std::vector<CWindow *> placed;
  return placed;
}

/* The rectangle the shown shell takes on the screen, border included: that
** of the window manager's frame around it (the root's child that holds it),
** the shell's own without one; false when the shell is not shown. */
bool OuterPlace(Widget shell, XRectangle &outer) {
  Display *display = XtDisplay(shell);
  Window w = XtWindow(shell);
  XWindowAttributes at;
  if (!XGetWindowAttributes(display, w, &at) || at.map_state == IsUnmapped) return false;
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    w = parent;
  }
  if (!XGetWindowAttributes(display, w, &at)) return false;
  outer = {static_cast<short>(at.x), static_cast<short>(at.y), static_cast<unsigned short>(at.width + 2 * at.border_width),
           static_cast<unsigned short>(at.height + 2 * at.border_width)};
  return true;
}

/* The two window resources, read into this record and copied. */
struct WindowResources {
  XmFontList agendaFontList;
  int agendaTestResource;
};

char kDefaultAgendaFonts[] =
    "-*-helvetica-*-r-*--*-140-*=LARGE,-*-helvetica-*-r-*--*-100-*=ENTRY,"
    "-*-helvetica-*-r-*--*-120-*=CAPTION,-*-helvetica-*-r-*--*-140-*=RCHEADING";
char kDefaultTest[] = "100";

XtResource sResources[] = {
    {const_cast<char *>("agendaFontList"), const_cast<char *>("AgendaFontList"),
     const_cast<char *>(XmRFontList), sizeof(XmFontList), XtOffsetOf(WindowResources, agendaFontList),
     const_cast<char *>(XmRString), kDefaultAgendaFonts},
    {const_cast<char *>("agendaTestResource"), const_cast<char *>("AgendaTestResource"),
     const_cast<char *>(XmRInt), sizeof(int), XtOffsetOf(WindowResources, agendaTestResource),
     const_cast<char *>(XmRString), kDefaultTest},
};

}  // namespace

CWindowHooks &CWindow::GetHooks() { return sHooks ? *sHooks : CMenu::WindowHooks(); }

void CWindow::SetHooks(CWindowHooks *hooks) { sHooks = hooks; }

VRX_Profile *CWindow::GetProfile() {
  if (CApplication *app = CApplication::GetApp())
    if (app->GetProfile()) return app->GetProfile();
  return dynamic_cast<VRX_Profile *>(VRX_GetAppHooks().GetUserProfile());
}

CWindow::CWindow(const char *name)
    : CPopupOwner(name),
      mFrame(nullptr),
      mToolboxForm(nullptr),
      mStatusBarForm(nullptr),
      mMenuBar(nullptr),
      mStatusBar(nullptr),
      mMainToolbar(nullptr),
      mMenu(nullptr),
      mToolbox(nullptr),
      mToolbar(nullptr),
      mSecondaryToolbar(nullptr),
      mDateToolbarFrame(nullptr),
      mStatusBarObject(nullptr),
      mGeometry{0, 0, 0, 0},
      mIconic(0),
      agendaTestResource(0),
      agendaFontList(nullptr),
      mContextItemId{0, 0},
      mContextWorkMode(VRD_WORK_AS_SELF),
      mContextViewType(VRD_VIEW_NONE),
      mTitleLabel(nullptr),
      mMainForm(nullptr),
      mTextTarget(nullptr),
      mPlaceBeforeHide{1, 0, 0, 0, 0},
      mCloseTimer(0),
      mDeleteTimer(0),
      mTextTargetTimer(0),
      mCounted(false), mKeepsMinimum(false) {
  mSelection = nullptr;
  Windows().push_back(this);
}

CWindow::~CWindow() {
  Windows().erase(std::remove(Windows().begin(), Windows().end(), this), Windows().end());
  Placed().erase(std::remove(Placed().begin(), Placed().end(), this), Placed().end());
  StopListening();
  // The menu's and the bars' widgets go with the shell, not before it.
  BxSetShellClosing(mShell, true);
  if (sFocusWindow == this) sFocusWindow = nullptr;
  if (mSelectionWindow == this) mSelectionWindow = nullptr;
  if (mCloseTimer) XtRemoveTimeOut(mCloseTimer);
  if (mDeleteTimer) XtRemoveTimeOut(mDeleteTimer);
  if (mTextTargetTimer) XtRemoveTimeOut(mTextTargetTimer);
  SetTextTarget(nullptr);
  delete mMenu;
  mMenu = nullptr;
  DeleteBars();
  if (mCounted) sWindowCount--;
  GetHooks().RemoveWindow(this);
  if (mTitleLabel) XmStringFree(mTitleLabel);
  mTitleLabel = nullptr;
  if (mShell) {
    Hide();
    RemoveShellHandlers();
    if (_w) {
      XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback,
                       static_cast<BxUIComponent *>(this));
      _w = nullptr;
    }
    XtDestroyWidget(mShell);
    mShell = nullptr;
  }
}

void CWindow::RemoveShellHandlers() {
  XtRemoveEventHandler(mShell, FocusChangeMask, True, FocusChangeHandler, this);
  if (mKeepsMinimum) XtRemoveEventHandler(mShell, StructureNotifyMask, False, KeepMinimumSize, this);
  mKeepsMinimum = false;
  RemoveCoreHandlers();
}

bool CWindow::SetMinimumSize(int frameWidth, int frameHeight) {
  if (!mShell || !mFrame) return false;
  Dimension shellWidth = 0, shellHeight = 0, workWidth = 0, workHeight = 0;
  XtVaGetValues(mShell, XmNwidth, &shellWidth, XmNheight, &shellHeight, nullptr);
  XtVaGetValues(mFrame, XmNwidth, &workWidth, XmNheight, &workHeight, nullptr);
  if (workWidth == 0 || workHeight == 0 || workWidth > shellWidth || workHeight > shellHeight) return false;
  XtVaSetValues(mShell, XmNminWidth, std::max(shellWidth - workWidth + frameWidth, WidthOfWholeBars()), XmNminHeight,
                shellHeight - workHeight + frameHeight, nullptr);
  if (!mKeepsMinimum) {
    // first in the list: the shell's own handler then sizes its child
    XtInsertEventHandler(mShell, StructureNotifyMask, False, KeepMinimumSize, this, XtListHead);
    mKeepsMinimum = true;
  }
  return true;
}

int CWindow::WidthOfWholeBars() {
  if (!mShell) return 0;
  Dimension shellWidth = 0;
  XtVaGetValues(mShell, XmNwidth, &shellWidth, nullptr);
  std::vector<Widget> whole = WholeWidgets();
  whole.push_back(mMenuBar);
  whole.push_back(mMainToolbar);
  int width = 0;
  for (Widget w : whole) {
    if (!w || !XtIsManaged(w)) continue;
    XtWidgetGeometry preferred = {};
    XtQueryGeometry(w, nullptr, &preferred);
    // It stretches with the shell: as much wider as its preferred width is.
    Dimension now = 0;
    XtVaGetValues(w, XmNwidth, &now, nullptr);
    width = std::max(width, shellWidth - now + preferred.width);
  }
  return width;
}

void CWindow::KeepMinimumSize(Widget w, XtPointer, XEvent *event, Boolean *) {
  if (!event || event->type != ConfigureNotify || event->xconfigure.window != XtWindow(w)) return;
  int minWidth = 0, minHeight = 0;   // the shell's hints are ints
  XtVaGetValues(w, XmNminWidth, &minWidth, XmNminHeight, &minHeight, nullptr);
  XConfigureEvent &c = event->xconfigure;
  if (c.width >= minWidth && c.height >= minHeight) return;
  // The window manager, which holds the hints, did not: the window gets
  // its minimum back, and the shell reads this event as that size.
  c.width = std::max(c.width, minWidth);
  c.height = std::max(c.height, minHeight);
  XResizeWindow(XtDisplay(w), XtWindow(w), (unsigned)c.width, (unsigned)c.height);
}

void CWindow::KeepOnScreen(XRectangle &geometry, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return;
  if (geometry.width > screenWidth) geometry.width = static_cast<unsigned short>(screenWidth);
  if (geometry.height > screenHeight) geometry.height = static_cast<unsigned short>(screenHeight);
  // Small negative offsets are the window manager's frame and stay.
  const int edge = 32;
  int x = std::min<int>(geometry.x, screenWidth - geometry.width);
  int y = std::min<int>(geometry.y, screenHeight - geometry.height);
  if (x < -edge) x = 0;
  if (y < -edge) y = 0;
  geometry.x = static_cast<short>(x);
  geometry.y = static_cast<short>(y);
}

XRectangle CWindow::PlaceBeside(XRectangle place, const std::vector<XRectangle> &others, int screenWidth,
                                int screenHeight) {
  for (size_t tries = 0; tries <= others.size(); tries++) {
    const XRectangle *at = nullptr;
    for (const XRectangle &o : others)
      if (std::abs(o.x - place.x) < 16 && std::abs(o.y - place.y) < 16) at = &o;
    if (!at) break;
    XRectangle next = {static_cast<short>(at->x + 24), static_cast<short>(at->y + 24), place.width, place.height};
    if (at->x + at->width + place.width <= screenWidth) next.x = static_cast<short>(at->x + at->width), next.y = at->y;
    KeepOnScreen(next, screenWidth, screenHeight);
    if (next.x == place.x && next.y == place.y) break;
    place.x = next.x, place.y = next.y;
  }
  return place;
}

void CWindow::Initialise(char iconic, const XRectangle &geometry) {
  mIconic = iconic;
  mGeometry = geometry;
}

const char *CWindow::className() { return "CWindow"; }

void CWindow::create(Widget parent) {
  bool reminder = AsReminderWindow() != nullptr;
  if (!reminder) {
    sWindowCount++;
    mCounted = true;
  }

  Arg args[8];
  Cardinal n = 0;
  XtSetArg(args[n], XmNdeleteResponse, XmDO_NOTHING); n++;
  XtSetArg(args[n], XmNiconic, mIconic ? True : False); n++;
  XtSetArg(args[n], XmNallowShellResize, False); n++;
  if (mGeometry.width && mGeometry.height) {
    // A restored place from another screen is moved back onto this one.
    KeepOnScreen(mGeometry, WidthOfScreen(XtScreen(parent)), HeightOfScreen(XtScreen(parent)));
    XtSetArg(args[n], XmNx, mGeometry.x); n++;
    XtSetArg(args[n], XmNy, mGeometry.y); n++;
    XtSetArg(args[n], XmNwidth, mGeometry.width); n++;
    XtSetArg(args[n], XmNheight, mGeometry.height); n++;
  }
  mShell = XtCreatePopupShell("CWindow", topLevelShellWidgetClass, parent, args, n);
  AddCloseProtocolCallback();
  AddFocusEventHandler();

  RegisterBxConverters(XtWidgetToApplicationContext(mShell));
  mMainForm = XtVaCreateWidget(name(), xmFormWidgetClass, mShell, XmNuserData,
                               static_cast<XtPointer>(this), nullptr);
  _w = mMainForm;
  installDestroyHandler();

  WindowResources res = {nullptr, 100};
  XtGetApplicationResources(mMainForm, &res, sResources, XtNumber(sResources), nullptr, 0);
  agendaFontList = res.agendaFontList;
  agendaTestResource = res.agendaTestResource;
  XtAddEventHandler(mShell, FocusChangeMask, True, FocusChangeHandler, this);

  mToolboxForm = XtVaCreateManagedWidget("toolboxForm", xmFormWidgetClass, mMainForm, nullptr);
  mFrame = XtVaCreateManagedWidget("frame", xmFormWidgetClass, mToolboxForm, XmNtopAttachment,
                                   XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                                   XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                                   XmATTACH_FORM, nullptr);

  if (!reminder) {
    SetupMenus();
    XtVaSetValues(mMenuBar, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                  XmNrightAttachment, XmATTACH_FORM, nullptr);
    if (mStatusBar)
      XtVaSetValues(mStatusBar, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment,
                    XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                    XmATTACH_FORM, nullptr);
    XtVaSetValues(mStatusBarForm, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                  XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
    XtVaSetValues(mToolboxForm, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                  XmATTACH_FORM, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mMenuBar,
                  XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mStatusBarForm,
                  nullptr);
    GetHooks().AddWindow(this, GetWindowMenuPane());
  } else {
    XtVaSetValues(mToolboxForm, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment,
                  XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                  XmATTACH_FORM, nullptr);
    GetHooks().AddWindow(this, nullptr);
  }
  InitialiseMenus();
  CPopupOwner::create(mMainForm);
  SetupTranslations(mMainForm, nullptr);
}

// ---- display ----

void CWindow::Show() {
  manage();
  CUtils::TabInShownOrder(mShell);
  if (mShell && std::find(Placed().begin(), Placed().end(), this) == Placed().end()) {
    // Opened where another window is shown: beside it, within the screen.
    // A window manager puts the frame's corner at the place asked for; the
    // new frame is as much larger than the window as the others' are.
    Placed().push_back(this);
    if (!XtIsRealized(mShell)) XtRealizeWidget(mShell);
    Position x = 0, y = 0;
    Dimension width = 0, height = 0;
    XtVaGetValues(mShell, XmNx, &x, XmNy, &y, XmNwidth, &width, XmNheight, &height, nullptr);
    std::vector<XRectangle> others;
    int frameWidth = 0, frameHeight = 0;
    for (CWindow *other : Windows()) {
      Widget shell = other == this ? nullptr : other->GetShell();
      XRectangle outer;
      if (!shell || !XtIsRealized(shell) || !OuterPlace(shell, outer)) continue;
      Dimension ow = 0, oh = 0;
      XtVaGetValues(shell, XmNwidth, &ow, XmNheight, &oh, nullptr);
      frameWidth = std::max(frameWidth, outer.width - ow);
      frameHeight = std::max(frameHeight, outer.height - oh);
      others.push_back(outer);
    }
    const XRectangle asked = {x, y, static_cast<unsigned short>(width + frameWidth),
                              static_cast<unsigned short>(height + frameHeight)};
    const XRectangle place =
        PlaceBeside(asked, others, WidthOfScreen(XtScreen(mShell)), HeightOfScreen(XtScreen(mShell)));
    if (place.x != x || place.y != y) XtVaSetValues(mShell, XmNx, place.x, XmNy, place.y, nullptr);
  }
  if (mShell) XtPopup(mShell, XtGrabNone);
  CModalShells::RaiseAll();
}

void CWindow::Hide() {
  unmanage();
  if (mShell) XtPopdown(mShell);
}

void CWindow::Raise() {
  if (mShell) XmtRaiseShell(mShell);
  // never over a modal dialog that waits for an answer
  CModalShells::RaiseAll();
}

void CWindow::Iconify() {
  if (mShell && XtWindow(mShell)) XIconifyWindow(XtDisplay(mShell), XtWindow(mShell), 0);
}

void CWindow::Deiconify() {
  if (mShell && XtWindow(mShell)) XMapWindow(XtDisplay(mShell), XtWindow(mShell));
}

void CWindow::SetTitle(const VRX_String &title) {
  mTitle = title;
  XmString label = nullptr;
  mTitle.AsPlatformString(label);
  if (mTitleLabel) XmStringFree(mTitleLabel);
  mTitleLabel = label;
  if (mShell) CUtils::SetWindowTitle(mShell, mTitle);
  GetHooks().SetWindowMenuItem(this);
}

// ---- messages ----

void CWindow::ListenToMessage(mID message, void *param) {
  switch (message) {
    case kMsgIconify:
      Iconify();
      break;
    case kMsgDeiconify:
      Deiconify();
      break;
    case kMsgSaveState:
      SaveState();
      break;
    case kMsgShow:
      Show();
      break;
    case kMsgAddToMenu:
    case kMsgRemoveFromMenu:
    case kMsgRelabelInMenu: {
      CWindow *other = static_cast<CWindow *>(param);
      if (!HasMenu() || !other || other == this) break;
      Widget pane = GetWindowMenuPane();
      if (message == kMsgAddToMenu)
        AddToWindowMenu(pane, other);
      else if (message == kMsgRemoveFromMenu)
        DeleteFromWindowMenu(pane, other);
      else
        SetWindowMenuItem(pane, other);
      break;
    }
    case kMsgAddSelfToPane: {
      Widget pane = static_cast<Widget>(param);
      if (HasMenu() && pane && pane != GetWindowMenuPane()) AddToWindowMenu(pane, this);
      break;
    }
    default:
      CWindowCore::ListenToMessage(message, param);
      break;
  }
}

// ---- closing ----

void CWindow::DoAbnormalClose() {
  if (mCloseTimer || !mShell) return;
  mCloseTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(mShell), 0, DoCloseTimerCallback, this);
}

void CWindow::DoCloseTimerCallback(XtPointer client, XtIntervalId *) {
  CWindow *window = static_cast<CWindow *>(client);
  window->mCloseTimer = 0;
  try {
    int command = sWindowCount < 2 ? kCmdExit : kCmdCloseWindow;
    GetHooks().ProcessCommand(command, window->baseWidget());
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

void CWindow::DoClose() {
  // The subclasses' parts leave their widgets to the shell's destruction.
  BxSetShellClosing(mShell, true);
  delete this;
}

void CWindow::DeleteLater() {
  if (mDeleteTimer) return;
  if (!mShell) {
    delete this;
    return;
  }
  mPlaceBeforeHide = ReadShellPlace();
  Hide();
  mDeleteTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(mShell), 0, DoDeleteTimerCallback, this);
}

void CWindow::DoDeleteTimerCallback(XtPointer client, XtIntervalId *) {
  CWindow *window = static_cast<CWindow *>(client);
  window->mDeleteTimer = 0;
  try {
    BxSetShellClosing(window->mShell, true);
    delete window;
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

// ---- focus and the context switch ----

void CWindow::FocusChangeHandler(Widget, XtPointer client, XEvent *event, Boolean *) {
  if (!event || event->type != FocusIn) return;
  CWindow *window = static_cast<CWindow *>(client);
  try {
    if (sModalDialogCount == 0)
      window->FocusInEvent();
    else
      sFocusWindow = window;
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

void CWindow::DisableContextSwitch() { sModalDialogCount++; }

void CWindow::EnableContextSwitch() {
  if (sModalDialogCount == 0) return;
  if (--sModalDialogCount != 0) return;
  CWindow *window = sFocusWindow;
  sFocusWindow = nullptr;
  if (!window || !window->baseWidget()) return;
  Widget focus = XmGetFocusWidget(window->baseWidget());
  for (Widget w = focus; w; w = XtParent(w)) {
    if (w == window->baseWidget()) {
      // The focus-in the dialog held back, handled as its event would be:
      // what it throws stays here, not in the dialog's caller.
      try {
        window->FocusInEvent();
      } catch (int thrown) {
        CApplication::ReportCallbackException("CWindow", thrown);
      }
      return;
    }
  }
}

// ---- lookup ----

CWindow *CWindow::GetWindow(Widget w) {
  if (!w) return nullptr;
  while (XtParent(w) && !XtIsTopLevelShell(XtParent(w))) w = XtParent(w);
  if (!XtParent(w) || XtIsShell(w)) return nullptr;   // a shell holds no window
  XtPointer data = nullptr;
  XtVaGetValues(w, XmNuserData, &data, nullptr);
  return static_cast<CWindow *>(data);
}

// ---- the defaults of the virtual operations ----

XmFontList CWindow::GetAgendaFontList() { return agendaFontList; }
Widget CWindow::GetShell() { return mShell; }
void CWindow::HelpOverview() { std::fputs(" testing CWindow::HelpOverview()\n", stdout); }
CAgendaWindow *CWindow::AsAgendaWindow() { return nullptr; }
CAddrBookWindow *CWindow::AsAddressBookWindow() { return nullptr; }
CEventWindow *CWindow::AsEventWindow() { return nullptr; }
CIntrayWindow *CWindow::AsIntrayWindow() { return nullptr; }
CReminderWindow *CWindow::AsReminderWindow() { return nullptr; }
CTaskWindow *CWindow::AsTaskWindow() { return nullptr; }
CAgendaObject *CWindow::GetSelection() { return mSelection; }
int CWindow::CanPaste() { return 1; }
void CWindow::CreateTask() { CMenu::GetHooks().CreateTask(GetShell(), 0, 0); }
void CWindow::Print() {}
int CWindow::CanPopupMenu() { return 1; }
void CWindow::HandlePopup(XButtonEvent *) {}

void CWindow::HandleWindowPopup(XButtonEvent *event)
{
  CAgendaObject *selection = mSelection;
  if (!event || !selection || !selection->CanOpen() || !CanPopupMenu() || selection->IsRepetitiveEvent()) return;
  VRX_Event *entry = selection->GetSelectedEvent();
  if (!entry || selection->IsEventHoliday()) return;
  mPopupWindow = CPopupOwner::GetHooks().ShowEventPopup(baseWidget(), event, entry);
}
void CWindow::DoExit() {}
int CWindow::SettleChanges() { return 1; }
bool CWindow::GetShownDate(MV_DATE &) { return false; }
OVIAPI_xItemId CWindow::GetContextItemId() { return mContextItemId; }
VRD_WORK_MODE CWindow::GetContextWorkMode() { return mContextWorkMode; }
void CWindow::DoDelete() {}
void CWindow::GetWindowUserData(int &data1, int &data2) {
  data1 = -1;
  data2 = -1;
}
void CWindow::UpdateProfile(const char *, const char *) {}
void CWindow::FocusInEvent() {}
void CWindow::DoFindEntry() {}
