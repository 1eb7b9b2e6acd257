/* CTaskListBox: the task tree "TaskTree" on the grid, with the five columns
** Description, Priority, Start Work, Due By and % Completed (or, in the
** one-column form, the description alone), sorted by a click on a heading;
** and CTaskRoot, its root, which opens the task dialog. */
#ifndef CTASKLISTBOX_H
#define CTASKLISTBOX_H

#include "CFolderListBox.h"
#include "CMenuCommand.h"
#include "VRX_TaskTree.h"

class CTaskRoot : public VRX_TaskRoot {
public:
  CTaskRoot(VRX_Database &database, VRX_DataView &view, VRX_FolderListBox &listBox, const OVIAPI_xItemId &owner,
            VRD_WORK_MODE mode, Widget parent, U16 day);
  VRX_Folder *CreateCopy() override;
  void DisplayTask(ETaskDialogMode mode, OVIAPI_xTaskId &id) override;
  int AreYouSureYouWantToDeleteMsg(VRX_String &text) override;

private:
  Widget mParentWidget;
};

class CTaskListBox : public VRX_TaskListBox, public CFolderListBox {
public:
  CTaskListBox(VRX_DataFrame &frame, Widget shell, Widget parent, FLB_COLUMN columns, U16 day);

  void Initialise() override;
  VRX_FolderListBox &GetListBox() override { return *this; }
  int DisplayDeleteDialog(VRX_String &question) override;
  VRX_TaskRoot *CreateRootFolder(VRX_Database &database, const OVIAPI_xItemId &owner, VRD_WORK_MODE mode) override;
  void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override;
  void OnGlobalRefresh() override;

  void InitializeColumns(U32 width) override;
  void OnSelectColumn(int column) override;
  void OnDoubleClickNone() override;
  void OnDoubleClickFolder(VRX_Folder *folder) override;
  void OnSelectFolderIcon(VRX_Folder *folder) override;
  /* The window's context menu. */
  void OnContextButton(XButtonEvent *event) override;

  VRX_Task *GetSelectedTask() override;
  VRX_TArray<VRX_Task *> *GetSelectedTasks() override;
  void QuickCompletedTask(int completed) override;
  void CmdDelete() override;
  int CanCopy() override { return mSelectedCount > 0; }
  int IsTaskObject() override { return 1; }
  int CanCompleted() override { return SelectionCanProcessMultipleCommand(FOLDER_CMD_TOGGLE_COMPLETED); }
  int IsCompleted() override { return SelectionCanProcessMultipleCommand(FOLDER_CMD_COMPLETE); }
  int IsUncompleted() override { return SelectionCanProcessMultipleCommand(FOLDER_CMD_UNCOMPLETE); }

  /* Column of a criterion and back; the sort command of a column. */
  static int ColumnOf(TASK_SORT criterion);
  static TASK_SORT CriterionOf(int column);
  static MENU_COMMAND CommandOf(int column);

private:
  Widget mShell;   // parent of the alerts
  U16 mDay;        // a daily list's day, 0 none
};

#endif
