#include "CTaskListBox.h"
#include "CTreeDragDrop.h"

#include <memory>

#include "CAgendaWindow.h"
#include "CAlert.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CMenu.h"
#include "CTaskDialog.h"
#include "CWindow.h"
#include "CWindowCore.h"
#include "VRX_CalPrefs.h"
#include "VRX_Except.h"
#include "VRX_Task.h"

namespace {
const TASK_SORT kCriterion[] = {TASK_SORT_DESCRIPTION, TASK_SORT_PRIORITY, TASK_SORT_START_DATE, TASK_SORT_DUE_DATE,
                                TASK_SORT_COMPLETION};
const MENU_COMMAND kSortCommand[] = {SORTBYDESCRIPTION, SORTBYPRIORITY, SORTBYSTARTDATE, SORTBYDUEDATE,
                                     SORTBYCOMPLETIONLEVEL};
Pixel Colour(U16 id)
{
  CApplication *app = CApplication::GetApp();
  return app && app->GetColorTable() ? app->GetColorTable()->CColorToPixel(id) : 0;
}
}  // namespace

// ---- CTaskRoot ----

CTaskRoot::CTaskRoot(VRX_Database &database, VRX_DataView &view, VRX_FolderListBox &listBox,
                     const OVIAPI_xItemId &owner, VRD_WORK_MODE mode, Widget parent, U16 day)
    : VRX_TaskRoot(database, view, listBox, owner, mode, day), mParentWidget(parent)
{
}

VRX_Folder *CTaskRoot::CreateCopy()
{
  auto *copy = new CTaskRoot(mDatabase, mDataView, mListBox, GetxItemId(), IsDesignate() ? VRD_WORK_AS_DESIGNATE
                                                                                         : VRD_WORK_AS_SELF,
                             mParentWidget, 0);
  static_cast<VRX_Folder &>(*copy) = *this;
  return copy;
}

void CTaskRoot::DisplayTask(ETaskDialogMode mode, OVIAPI_xTaskId &id)
{
  CWindow *window = CWindow::GetWindow(mParentWidget);
  if (window && window->AsAgendaWindow() && mode == eTaskNew) {
    window->CreateTask();
    return;
  }
  CTaskDialog::Display(CWindowCore::GetCurrentShell(), mode, id, 0, 0);
}

int CTaskRoot::AreYouSureYouWantToDeleteMsg(VRX_String &text)
{
  VRX_String question;
  question.Format(4335, text.GetText());
  return CAlert::AskQuestion(mParentWidget, question, 21129, CAlert::kYes, 0) == 0;
}

// ---- CTaskListBox ----

int CTaskListBox::ColumnOf(TASK_SORT criterion)
{
  for (int c = 0; c < 5; c++)
    if (kCriterion[c] == criterion) return c;
  return 0;
}

TASK_SORT CTaskListBox::CriterionOf(int column) { return column >= 0 && column < 5 ? kCriterion[column] : TASK_SORT_DESCRIPTION; }
MENU_COMMAND CTaskListBox::CommandOf(int column) { return column >= 0 && column < 5 ? kSortCommand[column] : SORTBYDESCRIPTION; }

CTaskListBox::CTaskListBox(VRX_DataFrame &frame, Widget shell, Widget parent, FLB_COLUMN columns, U16 day)
    : VRX_TaskListBox(frame), CFolderListBox(FLB_LIST, columns, FLB_HEADING_SHOWN, 0), mShell(shell), mDay(day)
{
  mGrid = XtVaCreateManagedWidget("TaskTree", xmlTreeWidgetClass, parent, XmNconnectingLineColor, Colour(14),
                                  XmNplusMinusColor, Colour(14), XmNautoSelect, False, XmNcolumns,
                                  columns == FLB_ALL_COLUMNS ? 5 : 1, XmNselectionPolicy, XmSELECT_MULTIPLE_ROW,
                                  XmNwidth, 600, XmNheight, 300, XmNtopAttachment, XmATTACH_FORM,
                                  XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                                  XmNrightAttachment, XmATTACH_FORM, nullptr);
  TreeInitialization();
  CTreeDragDrop::Get().RegisterTaskList(*this);
}

VRX_TaskRoot *CTaskListBox::CreateRootFolder(VRX_Database &database, const OVIAPI_xItemId &owner, VRD_WORK_MODE mode)
{
  return new CTaskRoot(database, *this, *this, owner, mode, mGrid, mDay);
}

void CTaskListBox::Initialise()
{
  VRX_TaskListBox::Initialise();
  if (IsShowingAllColumns() && mRoot) SelectColumn(ColumnOf(mRoot->GetSortCriteria(0)));
}

void CTaskListBox::InitializeColumns(U32 width)
{
  if (!IsShowingAllColumns()) {
    SetColumnsMinimumWidth(0);
    VRX_FolderListBox::SetColumnsWidth(width);
    SetColumn(0, VRX_String(""), 100, FLB_LEFT);
    return;
  }
  SetColumnsMinimumWidth(400);
  VRX_FolderListBox::SetColumnsWidth(width);
  const U16 titles[] = {21403, 21404, 21405, 21406, 21407};
  const U16 percent[] = {51, 10, 12, 12, 15};
  for (U16 c = 0; c < 5; c++) {
    VRX_String title;
    title.Load(titles[c]);
    SetColumn(c, title, percent[c], c == 0 ? FLB_LEFT : FLB_RIGHT);
  }
}

void CTaskListBox::OnSelectColumn(int column)
{
  if (!mRoot || column < 0 || column >= 5) return;
  SelectColumn(column);
  mRoot->QuickSort(CriterionOf(column));
  for (int c = 0; c < 5; c++) CMenu::SetCommandState(CommandOf(c), c == column ? 1 : 0);
  ForceUpdate();
}

void CTaskListBox::OnGlobalRefresh()
{
  U16 row = 0;
  const bool had = GetCurrentSelection(row);
  StopUpdates();
  try {
    VRX_TaskListBox::OnGlobalRefresh();
  } catch (int) {
    StartUpdates();
    throw;
  }
  StartUpdates();
  if (had) SetCurrentSelection(row);
}

void CTaskListBox::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  if (changed.ShowIcons) RefreshAllFolders();
}

int CTaskListBox::DisplayDeleteDialog(VRX_String &question)
{
  return CAlert::AskQuestion(mShell, question, 1131, CAlert::kYes, 0) == 0;
}

void CTaskListBox::OnDoubleClickNone()
{
  if (mRoot && mRoot->CanCreateTasks()) CreateTask();
}

void CTaskListBox::OnDoubleClickFolder(VRX_Folder *folder)
{
  if (!folder) return;
  if (folder->CanProcessCommand(FOLDER_CMD_EDIT))
    folder->ProcessCommand(FOLDER_CMD_EDIT);
  else if (folder->CanProcessCommand(FOLDER_CMD_VIEW))
    folder->ProcessCommand(FOLDER_CMD_VIEW);
}

void CTaskListBox::OnSelectFolderIcon(VRX_Folder *folder)
{
  if (folder && folder->CanProcessCommand(FOLDER_CMD_TOGGLE_COMPLETED)) folder->ProcessCommand(FOLDER_CMD_TOGGLE_COMPLETED);
}

void CTaskListBox::OnContextButton(XButtonEvent *event)
{
  if (CWindow *window = CWindow::GetWindow(mShell)) window->HandlePopup(event);
}

VRX_Task *CTaskListBox::GetSelectedTask()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  return selected && count == 1 ? static_cast<VRX_TaskFolder *>(selected[0])->GetTask() : nullptr;
}

VRX_TArray<VRX_Task *> *CTaskListBox::GetSelectedTasks()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  if (!selected || count == 0) return nullptr;
  auto *tasks = new VRX_TArray<VRX_Task *>;
  for (U16 i = 0; i < count; i++) tasks->Add(static_cast<VRX_TaskFolder *>(selected[i])->GetTask());
  return tasks;
}

void CTaskListBox::QuickCompletedTask(int completed)
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  std::vector<VRX_Task *> tasks;
  for (U16 i = 0; selected && i < count; i++) tasks.push_back(static_cast<VRX_TaskFolder *>(selected[i])->GetTask());
  selected.reset();
  // Each change refreshes the tree: find the node again for every task.
  for (VRX_Task *t : tasks)
    for (VRX_Folder *c = mRoot ? mRoot->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
      if (static_cast<VRX_TaskFolder *>(c)->GetTask() == t) {
        try {
          c->ProcessCommand(completed ? FOLDER_CMD_COMPLETE : FOLDER_CMD_UNCOMPLETE);
        } catch (int thrown) {
          VRX_Except::UnexpectedException("CTaskListBox", 1, thrown);
        }
        break;
      }
}

void CTaskListBox::CmdDelete()
{
  try {
    DeleteSelectedTasks();
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CTaskListBox", 2, thrown);
  }
}
