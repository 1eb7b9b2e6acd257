/* The menu bar of a main window, the first state of its commands, its
** Window menu, the bars' visibility and the window actions. */
// The record headers first: Xlib defines Status as a macro.
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_GenPrefs.h"

#include "CAddressBookCommands.h"
#include "CWindow.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include "CAgendaObject.h"
#include "CApplication.h"
#include "CMenu.h"
#include "CMenuObject.h"
#include "CStatusBar.h"
#include "CToolbar.h"
#include "CToolbox.h"
#include "CWindowHooks.h"

namespace {

XtActionsRec sActions[] = {
    {const_cast<char *>("ProcessCommand"), CMenu::ProcessCommandActionProc},
    {const_cast<char *>("WindowUpdateMenu"), CWindow::UpdateEditForTextActionProc},
};

const U32 kSignedIn = 3;
const U16 kItemPerson = 2;

VRX_Database *Database() { return VRX_Database::sDB; }

bool SignedIn() { return Database() != nullptr && Database()->GetState() >= kSignedIn; }
bool OnLine() { return SignedIn() && Database()->IsOnline(); }

void Enable(CWindow *w, MENU_COMMAND c, bool on) { CMenu::SetCommandStatus(w, c, on ? 1 : 0); }
void Shown(CWindow *w, MENU_COMMAND c, bool on, int mask = CMenu::kTargetBoth)
{
  CMenu::SetCommandVisibility(w, c, on ? 1 : 0, mask);
}
void Label(CWindow *w, MENU_COMMAND c, unsigned short id)
{
  VRX_String label;
  label.Load(id);
  CMenu::SetCommandLabel(w, c, label, CMenu::kTargetBoth);
}

}  // namespace

void CWindow::AddAppActions(XtAppContext context)
{
  XtAppAddActions(context, sActions, XtNumber(sActions));
}

void CWindow::DoCommandCallback(Widget w, XtPointer client, XtPointer)
{
  try {
    GetHooks().ProcessCommand(static_cast<int>(reinterpret_cast<intptr_t>(client)), w);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

bool CWindow::IsPerson() const { return SignedIn() && Database()->GetCurrentItem().Type == kItemPerson; }

void CWindow::SetupMenus()
{
  mMenuBar = XmCreateMenuBar(mMainForm, const_cast<char *>("menuBar"), nullptr, 0);
  XtManageChild(mMenuBar);
  mMenu = new CMenuObject(mMenuBar, CMenuObject::mainMenuSpec);
  mStatusBarForm = XtVaCreateManagedWidget("StatusBarForm", xmFormWidgetClass, mMainForm, nullptr);
  mStatusBarObject = new CStatusBar("CStatusBar");
  mStatusBarObject->create(mStatusBarForm);
  mStatusBarObject->manage();
  mStatusBar = mStatusBarObject->baseWidget();

  mToolbox = new CToolbox("HVToolbox", mToolboxForm, kXowToolbox);
  if (Widget box = mToolbox->baseWidget()) {
    XtVaSetValues(box, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNtopAttachment,
                  XmATTACH_FORM, nullptr);
    mToolbar = new CToolbar("MainToolbar", box, CToolbar::mainToolbarSpec, CToolbar::kMainToolbarCount,
                            kXowToolbar, kIconsAndLabels, 1);
    mToolbar->manage();
    mMainToolbar = mToolbar->baseWidget();
    mToolbox->manage();
  }
  for (MENU_COMMAND c : {LAUNCHMAIL, ABTOGGLEDETAILS}) Shown(this, c, false);
}

Widget CWindow::CreateDateToolbar()
{
  if (!mToolbox || !mToolbox->baseWidget() || mSecondaryToolbar) return nullptr;
  mDateToolbarFrame = XtVaCreateWidget("toolBarFrame", xmFrameWidgetClass, mToolbox->baseWidget(), XmNshadowThickness,
                                       1, XmNshadowType, XmSHADOW_OUT, XmNuserData, static_cast<XtPointer>(this),
                                       nullptr);
  Widget form = XtVaCreateManagedWidget("toolBarForm", xmFormWidgetClass, mDateToolbarFrame, nullptr);
  mSecondaryToolbar = new CToolbar("AgendaToolbar", form, CToolbar::agendaToolbarSpec, CToolbar::kAgendaToolbarCount,
                                   kXowToolbar, kIconsOnly, 0);
  XtVaSetValues(mSecondaryToolbar->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 5, nullptr);
  mSecondaryToolbar->manage();
  XtManageChild(mDateToolbarFrame);
  Label(this, TOGGLENAVIGATIONTOOLBAR, 4753);
  Enable(this, TOGGLENAVIGATIONTOOLBAR, true);
  return form;
}

void CWindow::DeleteBars()
{
  delete mSecondaryToolbar;
  mSecondaryToolbar = nullptr;
  mDateToolbarFrame = nullptr;
  delete mToolbar;
  mToolbar = nullptr;
  mMainToolbar = nullptr;
  delete mToolbox;
  mToolbox = nullptr;
  delete mStatusBarObject;
  mStatusBarObject = nullptr;
  mStatusBar = nullptr;
}

void CWindow::InitialiseMenus()
{
  if (!mMenu) return;
  const bool person = IsPerson();
  const bool online = OnLine();
  const bool event = AsEventWindow() != nullptr;
  const bool agenda = AsAgendaWindow() != nullptr;
  const bool task = AsTaskWindow() != nullptr;
  const bool book = AsAddressBookWindow() != nullptr;
  const bool intray = AsIntrayWindow() != nullptr;
  VRX_Database *db = Database();

  for (MENU_COMMAND c : {TOGGLEADDRESSINGAREA, TOGGLEDATEANDTIME, TOGGLEDATESLIST, WINEVENTNEWMSG,
                         WINEVENTSHOWATTACHMENTS, WINEVENTSHOWATTENDEES, WINEVENTSHOWOPTIONS, WINEVENTSEND,
                         WINEVENTATTACH, WINEVENTDELETE, WINEVENTRESOURCES})
    Shown(this, c, event);
  if (event) {
    for (MENU_COMMAND c : {EDITSELECTION, DOWNLOADDATABASE, UPLOADDATABASE, IMPORTDATA, EXPORTDATA, PRINT,
                           PRINTSELECTION, DUPLICATESELECTION, RESCHEDULESELECTION, TOGGLENAVIGATIONTOOLBAR,
                           TOGGLEICONS, NEWEVENT, NEWDAYEVENT, NEWNOTE, NEWTASK})
      Shown(this, c, false);
    for (MENU_COMMAND c : {OPENANAGENDA, OPENINTRAY, OPENTASKS}) Shown(this, c, false, CMenu::kTargetToolbars);
  } else {
    for (MENU_COMMAND c : {NEWEVENT, NEWDAYEVENT, NEWNOTE, NEWTASK}) Enable(this, c, person);
  }

  for (MENU_COMMAND c : {DOWNLOADDATABASE, OPENTASKSDESIGNATE, GROUPAGENDADESIGNATE, UPLOADDATABASE, MANAGEGROUPS})
    Enable(this, c, person && online);
  for (MENU_COMMAND c : {EXPORTDATA, GROUPAGENDA, IMPORTDATA, OPENANAGENDA, OPENINTRAY, OPENTASKS, WORKOFFLINE,
                         PRINT, PASTE, VIEWDAY, VIEWWEEK, VIEWMONTH, COLORS, REFRESH, TOGGLEICONS,
                         TOGGLEREMINDERS, TIMECOMPRESS, TIMEEXPAND, INCREASESPACING, DECREASESPACING,
                         SEARCHDIRECTORY, WHEREIS, AGENDAPREFS, INTRAYPREFS, SCHEDULING, ENTRYDEFAULTS,
                         GENERALPREFS, OFFLINEPREFS, USERINFO})
    Enable(this, c, person);
  Enable(this, LAUNCHMAIL, person && VRX_GenPrefs::Get()->MailAppPath[0] != '\0');
  Enable(this, PRINTSELECTION, false);
  Enable(this, HOLIDAYS, person && online && db && db->GetCanEditHolidays());
  Enable(this, ACCESSRIGHTS, online);

  Shown(this, TOGGLENAVIGATIONTOOLBAR, agenda);
  Shown(this, RESCHEDULESELECTION, !book && !event);
  for (MENU_COMMAND c : {NEWADDRESSBOOKENTRY, ABBOOKMARKENTRY, ABUNBOOKMARKENTRY, ABTOGGLEDETAILS, ABOPENALLFOLDERS,
                         ABCLOSEALLFOLDERS, ABCOLUMNS, ABSORT, ABFOLDERS, SETFILTER, REMOVEFILTER, ABGOTONEXTBOOKMARK})
    Shown(this, c, book);
  for (MENU_COMMAND c : {SHOWACTIVETASKS, SHOWALLTASKS, SHOWCOMPLETETASKS, SHOWINCOMPLETETASKS,
                         SORTBYCOMPLETIONLEVEL, SORTBYDESCRIPTION, SORTBYDUEDATE, SORTBYSTARTDATE, SORTBYPRIORITY})
    Shown(this, c, task);

  CAgendaObject *selection = GetSelection();
  Shown(this, TOGGLEICONS, !intray);
  Enable(this, FINDENTRY, intray && selection && selection->CanFind());

  bool addressBooks = db && db->ABFunctionsEnabled() && person;
  for (MENU_COMMAND c : {NEWADDRESSBOOKENTRY, OPENADDRESSBOOK, NEWADDRESSBOOK, EDITADDRESSBOOK, DELETEADDRESSBOOK})
    Enable(this, c, addressBooks);
  // Without address-book windows there is nothing to open.
  for (MENU_COMMAND c : {NEWADDRESSBOOKENTRY, OPENADDRESSBOOK})
    if (!CAddressBookCommands::CanOpenWindows()) Enable(this, c, false);

  // What the window base itself cannot do is not offered: the bars it does
  // not have, and in a window of no kind the commands only kinds carry out.
  Enable(this, TOGGLEMAINTOOLBAR, mMainToolbar != nullptr);
  Enable(this, HIDESTATUSBAR, mStatusBar != nullptr);
  Enable(this, TOGGLENAVIGATIONTOOLBAR, mDateToolbarFrame != nullptr);
  if (!event && !agenda && !task && !book && !intray)
    for (MENU_COMMAND c : {HELPOVERVIEW, PRINT, NEWTASK}) Enable(this, c, false);

  Label(this, WORKOFFLINE, person && online ? 4755 : 4756);
  Label(this, TOGGLEREMINDERS, CMenu::GetReminderStatus() ? 4760 : 4759);
  Label(this, TOGGLEICONS, VRX_CalPrefs::Get()->ShowIcons ? 4758 : 4757);
  Label(this, TOGGLEMAINTOOLBAR, 4751);
  Label(this, HIDESTATUSBAR, 4749);
  Label(this, TOGGLENAVIGATIONTOOLBAR, 4753);

  // The selection commands start as "nothing selected" (the process's
  // selection stays where it is).
  for (MENU_COMMAND c : {COPY, CUT, DELETESELECTION, DUPLICATESELECTION, EDITSELECTION, PRINTSELECTION,
                         RESCHEDULESELECTION, ABBOOKMARKENTRY, ABUNBOOKMARKENTRY, ABGOTONEXTBOOKMARK})
    Enable(this, c, false);
  LabelSelectionCommands(nullptr);
}

Widget CWindow::GetWindowMenuPane() const { return mMenu ? mMenu->GetWidget("Velliquent") : nullptr; }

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

void CWindow::ChangeNavigationToolbarVisibility() {
  if (!mDateToolbarFrame) return;
  const bool shown = XtIsManaged(mDateToolbarFrame);
  if (shown)
    XtUnmanageChild(mDateToolbarFrame);
  else
    XtManageChild(mDateToolbarFrame);
  VRX_String label;
  label.Load(shown ? 4754 : 4753);
  GetHooks().SetCommandLabel(this, TOGGLENAVIGATIONTOOLBAR, label, 3);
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
