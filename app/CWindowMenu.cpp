/* The menu bar of a main window, its Window menu, the bars' visibility and
** the window actions.
**
** Until the command tables exist the menu bar holds two cascades: "File"
** with Close and Exit, and "Velliquent" with its fixed items and separator,
** after which the open windows are listed.
*/
#include "CWindow.h"

#include <Xm/CascadeB.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>

#include <cstring>

#include "CApplication.h"
#include "CWindowHooks.h"

namespace {

struct MenuItem {
  const char *widgetName;   // also the resource name of the item
  int command;
};

const MenuItem kFileItems[] = {{"cmd_closeWindow", kCmdCloseWindow}, {"cmd_exit", kCmdExit}};
const MenuItem kVelliquentItems[] = {{"cmd_pellorine", 59},
                                     {"cmd_ostrevantMailbox", 58},
                                     {"cmd_pageWendrigal", 76},
                                     {"cmd_skellivan", 60},
                                     {"cmd_calendar", 13}};

/* The action names the window base runs without the command tables. */
const MenuItem kActionNames[] = {{"CLOSEWINDOW", kCmdCloseWindow}, {"EXIT", kCmdExit}};

Widget AddCascade(Widget menuBar, const char *name) {
  Widget pane = XmCreatePulldownMenu(menuBar, const_cast<char *>(name), nullptr, 0);
  XtVaCreateManagedWidget(name, xmCascadeButtonWidgetClass, menuBar, XmNsubMenuId, pane, nullptr);
  return pane;
}

void ProcessCommandAction(Widget w, XEvent *, String *params, Cardinal *count) {
  if (!count || *count != 1) return;
  try {
    for (const MenuItem &item : kActionNames)
      if (std::strcmp(params[0], item.widgetName) == 0) {
        CWindow::GetHooks().ProcessCommand(item.command, w);
        return;
      }
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

void UpdateMenuAction(Widget, XEvent *, String *, Cardinal *) {}

XtActionsRec sActions[] = {
    {const_cast<char *>("ProcessCommand"), ProcessCommandAction},
    {const_cast<char *>("WindowUpdateMenu"), UpdateMenuAction},
};

}  // namespace

void CWindow::AddAppActions(XtAppContext context) {
  XtAppAddActions(context, sActions, XtNumber(sActions));
}

void CWindow::DoCommandCallback(Widget w, XtPointer client, XtPointer) {
  try {
    GetHooks().ProcessCommand(static_cast<int>(reinterpret_cast<intptr_t>(client)), w);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

void CWindow::SetupMenus() {
  mMenuBar = XmCreateMenuBar(mMainForm, const_cast<char *>("menuBar"), nullptr, 0);
  Widget file = AddCascade(mMenuBar, "File");
  for (const MenuItem &item : kFileItems) {
    Widget b = XtVaCreateManagedWidget(item.widgetName, xmPushButtonWidgetClass, file, nullptr);
    XtAddCallback(b, XmNactivateCallback, DoCommandCallback,
                  reinterpret_cast<XtPointer>(static_cast<intptr_t>(item.command)));
  }
  Widget velliquent = AddCascade(mMenuBar, "Velliquent");
  for (const MenuItem &item : kVelliquentItems) {
    Widget b = XtVaCreateManagedWidget(item.widgetName, xmPushButtonWidgetClass, velliquent, nullptr);
    XtAddCallback(b, XmNactivateCallback, DoCommandCallback,
                  reinterpret_cast<XtPointer>(static_cast<intptr_t>(item.command)));
  }
  XtVaCreateManagedWidget("separator", xmSeparatorWidgetClass, velliquent, nullptr);
  XtManageChild(mMenuBar);
  mStatusBarForm = XtVaCreateManagedWidget("StatusBarForm", xmFormWidgetClass, mMainForm, nullptr);
}

void CWindow::InitialiseMenus() {}

Widget CWindow::GetWindowMenuPane() const {
  if (!mMenuBar) return nullptr;
  Widget cascade = XtNameToWidget(mMenuBar, "Velliquent");
  if (!cascade) return nullptr;
  Widget pane = nullptr;
  XtVaGetValues(cascade, XmNsubMenuId, &pane, nullptr);
  return pane;
}

void CWindow::AddToWindowMenu(Widget pane, CWindow *window) {
  if (!pane || !window) return;
  Widget item = XtVaCreateWidget("window", xmPushButtonWidgetClass, pane, XmNuserData,
                                 static_cast<XtPointer>(window), nullptr);
  if (window->mTitleLabel) XtVaSetValues(item, XmNlabelString, window->mTitleLabel, nullptr);
  XtManageChild(item);
  XtAddCallback(item, XmNactivateCallback, DoRaiseWindow, nullptr);
}

Widget CWindow::FindWindowMenuItem(Widget pane, CWindow *window) {
  if (!pane || !window) return nullptr;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(pane, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = count; i > 1; i--) {   // the first child is never an entry
    XtPointer data = nullptr;
    XtVaGetValues(children[i - 1], XmNuserData, &data, nullptr);
    if (data == window) return children[i - 1];
  }
  return nullptr;
}

void CWindow::DeleteFromWindowMenu(Widget pane, CWindow *window) {
  Widget item = FindWindowMenuItem(pane, window);
  if (!item) return;
  XtUnmanageChild(item);
  XtDestroyWidget(item);
}

void CWindow::SetWindowMenuItem(Widget pane, CWindow *window) {
  Widget item = FindWindowMenuItem(pane, window);
  if (item && window->mTitleLabel) XtVaSetValues(item, XmNlabelString, window->mTitleLabel, nullptr);
}

void CWindow::DoRaiseWindow(Widget w, XtPointer, XtPointer) {
  try {
    XtPointer data = nullptr;
    XtVaGetValues(w, XmNuserData, &data, nullptr);
    if (data) static_cast<CWindow *>(data)->Raise();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

void CWindow::ChangeToolbarVisibility() {
  if (!mMainToolbar) return;
  VRX_String label;
  if (XtIsManaged(mMainToolbar)) {
    XtUnmanageChild(mMainToolbar);
    label.Load(4752);
  } else {
    XtManageChild(mMainToolbar);
    label.Load(4751);
  }
  GetHooks().SetCommandLabel(this, 111, label, 3);   // TOGGLEMAINTOOLBAR
}

void CWindow::ChangeStatusbarVisibility() {
  if (!mStatusBar) return;
  VRX_String label;
  if (XtIsManaged(mStatusBar)) {
    XtUnmanageChild(mStatusBar);
    label.Load(4750);
  } else {
    XtManageChild(mStatusBar);
    label.Load(4749);
  }
  GetHooks().SetCommandLabel(this, 114, label, 3);   // HIDESTATUSBAR
}
