// The record headers first: Xlib defines Status as a macro.
#include "VRX_Database.h"
#include "VRX_Except.h"

#include "CTaskWindow.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/TextF.h>

#include "CAgendaObject.h"
#include "CAlert.h"
#include "CApplication.h"
#include "CCommandHooks.h"
#include "CMenu.h"
#include "CShellIcon.h"
#include "CPopupMenu.h"
#include "VRX_AgendaServices.h"
#include "VRX_Event.h"
#include "VRX_PagesToPrint.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "CTaskListBox.h"
#include "CUtils.h"

namespace {
const char kModule[] = "CTaskWindow";
const U16 kIcon = 188, kIconName = 18018, kHelp = 10231, kBlankTitle = 1131;
const char kNotCreated[] = "This Task has not been created.\nDo you want to create it ?";

const MENU_COMMAND kHidden[] = {ABBOOKMARKENTRY, NEWADDRESSBOOKENTRY, ABCOLUMNS, ABCLOSEALLFOLDERS, ABFOLDERS,
                                ABGOTONEXTBOOKMARK, ABOPENALLFOLDERS, ABSORT, ABTOGGLEDETAILS, REMOVEFILTER, SETFILTER,
                                VIEWDAY, VIEWWEEK, VIEWMONTH, RESTOREGRID, FINDENTRY, INCREASESPACING,
                                DECREASESPACING, TIMECOMPRESS, TIMEEXPAND, COLORS, CHANGEGROUP, REFRESH};

VRX_Database &Db()
{
  if (!VRX_Database::sDB) VRX_Except::ThrowServiceError(kModule, 10, 1);
  return *VRX_Database::sDB;
}

/* Runs an operation of the window, reporting (and dropping) what it throws. */
template <class F>
void Reported(int label, F f)
{
  try {
    f();
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, label, thrown);
  }
}
}  // namespace

CTaskWindow::CTaskWindow(const char *name, const OVIAPI_xItemId &calendar, VRD_WORK_MODE mode, char iconic, char show,
                         const XRectangle &geometry, int showType, int sortType)
    : CWindow(name), VRX_DataFrame(Db(), calendar, mode, VRD_VIEW_TASKS, 0, 0, 0, nullptr), mForm(nullptr),
      mNewLabel(nullptr), mQuickEntry(nullptr), mListBox(nullptr), mTreeForm(nullptr)
{
  try {
    XRectangle g = geometry;
    if (g.width == 0 || g.height == 0) g.width = 900, g.height = 500;
    CWindow::Initialise(iconic, g);
    create(CApplication::GetAppShell());
    mContextItemId = calendar;
    mContextWorkMode = mode;
    mContextViewType = VRD_VIEW_TASKS;
    VRX_DataFrame::Initialise();
    SetupTranslations(GetShell(), nullptr);
    ShowTasks(showType);
    SetSortMethod(sortType);
    if (show) Show();
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1180, thrown);
    throw;
  }
}

CTaskWindow::~CTaskWindow()
{
  delete mListBox;
  mListBox = nullptr;
}

CTaskWindow *CTaskWindow::GetTaskWindow(Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  return window ? window->AsTaskWindow() : nullptr;
}

void CTaskWindow::create(Widget parent)
{
  CWindow::create(parent);
  SetShellIconPixmap(GetShell(), kIcon);
  Widget area = GetFrame();
  mForm = XtVaCreateManagedWidget("form", xmFormWidgetClass, area, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment,
                                  XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  mNewLabel = XtVaCreateManagedWidget("s_new", xmLabelWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                      XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 5, nullptr);
  CUtils::SetLabelString(mNewLabel, VRX_String("New:"));
  mQuickEntry = XtVaCreateManagedWidget("title", xmTextFieldWidgetClass, mForm, XmNcolumns, 40, XmNmaxLength, 128,
                                        XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 5, XmNleftAttachment,
                                        XmATTACH_WIDGET, XmNleftWidget, mNewLabel, XmNleftOffset, 5,
                                        XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5, XmNbottomAttachment,
                                        XmATTACH_FORM, XmNbottomOffset, 2, nullptr);
  XtAddCallback(mQuickEntry, XmNactivateCallback, DoQuickEntryCallback, this);
  mTreeForm = XtVaCreateManagedWidget("treeForm", xmFormWidgetClass, area, XmNtopAttachment, XmATTACH_WIDGET,
                                      XmNtopWidget, mForm, XmNtopOffset, 5, XmNleftAttachment, XmATTACH_FORM,
                                      XmNleftOffset, 5, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5,
                                      XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 5, nullptr);
  mListBox = new CTaskListBox(*this, baseWidget(), mTreeForm, FLB_ALL_COLUMNS, 0);
  mListBox->AddListener(this);
  for (MENU_COMMAND c : kHidden) CMenu::SetCommandVisibility(this, c, 0, 3);
  for (MENU_COMMAND c : {NEWEVENT, NEWDAYEVENT, NEWNOTE}) CMenu::SetCommandStatus(this, c, 0);
  CMenu::SetCommandStatus(this, PRINT, VRX_GetAgendaServices().CanPrintPages() ? 1 : 0);
  CMenu::SetToggleIconsState();
}

void CTaskWindow::InitialiseViews()
{
  try {
    mListBox->Initialise();
    ItemSelected(nullptr);
    const int mayCreate = mListBox->GetRoot()->CanCreateTasks();
    CMenu::SetCommandStatus(this, NEWTASK, mayCreate ? 1 : 0);
    if (!mayCreate && mForm) {
      // The tree lets go of the quick-entry form before it goes: Motif's
      // form would read the destroyed widget its attachment names.
      XtVaSetValues(mTreeForm, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 5, nullptr);
      XtDestroyWidget(mForm);
      mForm = mNewLabel = mQuickEntry = nullptr;
    }
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1200, thrown);
    throw;
  }
}

void CTaskWindow::SetFrameCaption()
{
  Reported(1210, [this] {
    mCaption = mListBox->GetRoot()->GetCaption();
    SetTitle(mCaption);
  });
  SetShellIconName(GetShell(), kIconName);
}

void CTaskWindow::Show()
{
  CWindow::Show();
  Dimension width = 0;
  XtVaGetValues(mListBox->GetGrid(), XmNwidth, &width, nullptr);
  mListBox->SetColumnsWidth(width);
  if (GetMenuBar()) CleanupMenus(GetMenuBar());
  // the bars whole and apart, the "New:" row and some rows of the tree between them
  SetMinimumSize(kMinimumFrameWidth, kMinimumFrameHeight);
}

void CTaskWindow::ShowTasks(int showType)
{
  VRX_TaskRoot *root = mListBox ? mListBox->GetRoot() : nullptr;
  if (!root) return;
  switch (showType) {
    case 0: Reported(1090, [root] { root->ShowAll(); }); CMenu::SetCommandState(this, SHOWALLTASKS, 1); break;
    case 1: Reported(1110, [root] { root->ShowUncompleted(); }); CMenu::SetCommandState(this, SHOWINCOMPLETETASKS, 1); break;
    case 2: Reported(1100, [root] { root->ShowCompleted(); }); CMenu::SetCommandState(this, SHOWCOMPLETETASKS, 1); break;
    case 3: case -1: Reported(1120, [root] { root->ShowActive(); }); CMenu::SetCommandState(this, SHOWACTIVETASKS, 1); break;
    default: break;
  }
}

void CTaskWindow::SetSortMethod(int sortType)
{
  MENU_COMMAND command;
  switch (sortType) {
    case 0: case -1: command = SORTBYDESCRIPTION; break;
    case 1: command = SORTBYDUEDATE; break;
    case 2: command = SORTBYSTARTDATE; break;
    case 3: command = SORTBYPRIORITY; break;
    case 4: command = SORTBYCOMPLETIONLEVEL; break;
    default: return;
  }
  CMenu::SetCommandState(this, command, 1);
  SortBy(command);
}

void CTaskWindow::SortBy(MENU_COMMAND command)
{
  VRX_TaskRoot *root = mListBox ? mListBox->GetRoot() : nullptr;
  if (!root) return;
  for (int c = 0; c < 5; c++)
    if (CTaskListBox::CommandOf(c) == command) {
      Reported(1130, [&] {
        root->QuickSort(CTaskListBox::CriterionOf(c));
        mListBox->SelectColumn(c);
        mListBox->ForceUpdate();
      });
      return;
    }
}

int CTaskWindow::TaskCommand(MENU_COMMAND command, Widget w, Widget)
{
  CTaskWindow *window = GetTaskWindow(w);
  if (!window) return 0;
  switch (command) {
    case SHOWALLTASKS: window->ShowTasks(0); break;
    case SHOWINCOMPLETETASKS: window->ShowTasks(1); break;
    case SHOWCOMPLETETASKS: window->ShowTasks(2); break;
    case SHOWACTIVETASKS: window->ShowTasks(3); break;
    default: window->SortBy(command); break;
  }
  return 1;
}

void CTaskWindow::GetWindowUserData(int &showType, int &sortType)
{
  VRX_TaskRoot *root = mListBox ? mListBox->GetRoot() : nullptr;
  if (!root) return;
  const int type = root->GetShowType();
  if (type >= 0 && type <= 3) showType = type;
  sortType = root->GetSortCriteria(0);
}

void CTaskWindow::CreateTask()
{
  Reported(1010, [this] {
    if (mListBox) mListBox->CreateTask();
  });
}

void CTaskWindow::FocusInEvent()
{
  Reported(1, [this] { ActivateFrame(); });
}

void CTaskWindow::HandlePopup(XButtonEvent *event)
{
  CPopupMenu *menu = nullptr;
  VRX_SharedData *cache = mDatabase.GetSharedData();
  const OVIAPI_xItemId &me = mDatabase.GetCurrentItemId();
  if (mSelection && CanPopupMenu() && cache) {
    SetPopupMenu(CPopupMenu::kTasks);
    if (!(menu = GetPopupMenu())) return;
    menu->SetMultipleSelection(mSelection->IsMultipleSelection());
    if (!mSelection->IsTaskObject()) {
      VRX_Event *ev = mSelection->GetSelectedEvent();
      if (!ev) return;
      const int perm = ev->GetPermissions(*cache, me, GetContextItemId(), mDatabase.GetCanEditHolidays());
      const bool intray = mSelection->IsIntrayObject() != 0;
      if (intray) menu->SetMultipleSelection(mSelection->IsRepetitiveEvent());
      SetPopupMenu(intray ? CPopupMenu::kIntray : CPopupMenu::kAgenda);
      if (!(menu = GetPopupMenu())) return;
      menu->SetSensitive(mSelection, perm == 3);
      menu->ShowEvent(event, ev, perm);
      return;
    }
    VRX_Task *task = mSelection->GetSelectedTask();
    if (!task && !mSelection->IsMultipleSelection()) return;
    menu->SetSensitive(mSelection, 0);
    menu->SetMenuTask(mSelection->CanCompleted(), !mSelection->IsUncompleted(), !mSelection->IsCompleted());
    menu->ShowTask(event, task, task ? task->GetPermissions(*cache, me, GetContextItemId()) : 0);
    return;
  }
  if (mListBox && mListBox->GetRoot() && mListBox->GetRoot()->CanCreateTasks()) {
    SetPopupMenu(CPopupMenu::kTasks);
    if (!(menu = GetPopupMenu())) return;
    menu->SetEmpty();
    menu->show(event);
  }
}

void CTaskWindow::HelpOverview() { CMenu::GetHooks().ShowHelp(GetShell(), kHelp); }

void CTaskWindow::ListenToMessage(mID message, void *param)
{
  switch (message) {
    case 11:
      if (mListBox && mListBox->GetRoot() && mListBox->GetRoot()->CanCreateTasks()) CreateTask();
      return;
    case CFolderListBox::kMsgSelected:
      ItemSelected(static_cast<CAgendaObject *>(param));
      RedirectClipboardToWidget(nullptr);
      return;
    case CFolderListBox::kMsgNoSelection:
    case CFolderListBox::kMsgEmpty:
      ItemSelected(nullptr);
      return;
    case CFolderListBox::kMsgButton:
      return;
    default:
      CWindow::ListenToMessage(message, param);
  }
}

CTaskWindow::Made CTaskWindow::MakeTypedTask()
{
  if (!mQuickEntry || !mListBox || !mListBox->GetRoot()) return kMadeNothing;
  char *text = XmTextFieldGetString(mQuickEntry);
  VRX_String description(text ? text : "");
  XtFree(text);
  if (description.GetSize() == 0) return kMadeNothing;
  Made made = kFailed;
  Reported(1220, [&] { made = mListBox->GetRoot()->FastCreateTask(description) ? kMade : kRefused; });
  // Refused (no access level allowed): the text stays for another try.
  if (made == kRefused) XBell(XtDisplay(mQuickEntry), 0);
  if (made == kMade) XmTextFieldSetString(mQuickEntry, (char *)"");
  return made;
}

void CTaskWindow::QuickCreate()
{
  // a failure reported clears the row as a task made does
  if (MakeTypedTask() == kFailed) XmTextFieldSetString(mQuickEntry, (char *)"");
}

int CTaskWindow::SettleChanges()
{
  if (!mQuickEntry) return 1;
  char *text = XmTextFieldGetString(mQuickEntry);
  const bool typed = text && *text;
  XtFree(text);
  if (!typed) return 1;
  Deiconify();
  Raise();
  VRX_String question(kNotCreated);
  switch (CAlert::AskQuestion(baseWidget() ? baseWidget() : GetShell(), question, kBlankTitle, CAlert::kNo, 1)) {
    case CAlert::kYes: return MakeTypedTask() == kMade ? 1 : 0;
    case CAlert::kNo: XmTextFieldSetString(mQuickEntry, (char *)""); return 1;
    default: return 0;
  }
}

void CTaskWindow::DoClose()
{
  if (SettleChanges()) CWindow::DoClose();
}

void CTaskWindow::DoQuickEntryCallback(Widget, XtPointer client, XtPointer)
{
  try {
    static_cast<CTaskWindow *>(client)->QuickCreate();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

int CTaskWindow::CanPaste()
{
  CAgendaClipboard *clipboard = CAgendaObject::GetClipboard();
  return clipboard && clipboard->CanPasteEntries() ? 1 : 0;
}

void CTaskWindow::Paste()
{
  CAgendaClipboard *clipboard = CAgendaObject::GetClipboard();
  if (GetTextTarget() || !clipboard) {
    CWindow::Paste();
    return;
  }
  VRX_XItemMap calendar;
  calendar.Add(GetItemId(), OVIAPI_Item());
  clipboard->PasteEntries(GetShell(), calendar);
}

void CTaskWindow::Print()
{
  if (!mListBox || !VRX_GetAgendaServices().CanPrintPages()) return;
  try {
    VRX_PagesToPrint pages;
    pages.InitializeForTaskView(static_cast<VRX_FolderListBox *>(mListBox));
    VRX_GetAgendaServices().PrintPages(pages, GetTitle());
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1030, thrown);
  }
}
