/* The task tree: the tasks of one calendar (the owner) as a flat list of
** rows under an invisible root (VRX_TaskRoot), one VRX_TaskFolder per task,
** filtered by a show type and sorted by a primary criterion with the
** tie-breaks description, priority, start date, completion level; and the
** data view over a frame's tasks (VRX_TaskListBox).
**
** Everything read or written on the owner's behalf runs between the root's
** FocusOnViewBegin and FocusOnViewEnd (view type 7).
**
** Failures throw 1003: module "VRX_TaskRoot" (100-425 the downloads, 450 a
** failed walk or an unknown show type, 500 telling the views) or
** "VRX_TaskFolder" (500-900 the row text).
*/
#ifndef VRX_TASKTREE_H
#define VRX_TASKTREE_H

#include "VRX_DataView.h"
#include "VRX_Folder.h"
#include "VRX_TaskDialog.h"
#include "VRX_ViewingContext.h"

enum TASK_SORT {
  TASK_SORT_DESCRIPTION = 0,
  TASK_SORT_DUE_DATE = 1,
  TASK_SORT_START_DATE = 2,
  TASK_SORT_PRIORITY = 3,
  TASK_SORT_COMPLETION = 4
};

enum { TASK_SHOW_ALL = 0, TASK_SHOW_UNCOMPLETED = 1, TASK_SHOW_COMPLETED = 2, TASK_SHOW_ACTIVE = 3, TASK_SHOW_DAILY = 4 };

class VRX_TaskRoot : public VRX_Folder {
public:
  VRX_TaskRoot(VRX_Database &database, VRX_DataView &view, VRX_FolderListBox &listBox, const OVIAPI_xItemId &owner,
               VRD_WORK_MODE mode, U16 day);
  ~VRX_TaskRoot() override;
  void DoExpand() override;
  int DoRefreshTask(VRX_Task *task, U32 modification, int &remove) override;

  /* Opens the task dialog: mode new, edit or view. */
  virtual void DisplayTask(ETaskDialogMode mode, OVIAPI_xTaskId &id) = 0;
  virtual int AreYouSureYouWantToDeleteMsg(VRX_String &question) = 0;

  int IsDesignate() const { return mWorkMode == VRD_WORK_AS_DESIGNATE; }
  const OVIAPI_xItemId &GetxItemId() const { return mOwner; }
  int CanCreateTasks();
  void ShowAll() { Show(TASK_SHOW_ALL); }
  void ShowUncompleted() { Show(TASK_SHOW_UNCOMPLETED); }
  void ShowCompleted() { Show(TASK_SHOW_COMPLETED); }
  void ShowActive() { Show(TASK_SHOW_ACTIVE); }
  void ShowDaily(U16 day);
  int GetShowType() const { return mShowType; }
  void QuickSort(TASK_SORT criterion);
  TASK_SORT GetSortCriteria(U8 index) const;
  int ShouldBeAnImmediateDescendant(VRX_Task *task);
  void FocusOnView();
  void FocusOnViewBegin();
  void FocusOnViewEnd();
  /* A task of the text with the default reminders, priority and level. */
  /* False, and nothing created, when no access level may be given to a task. */
  bool FastCreateTask(const VRX_String &text);
  virtual bool FindValidSecurityType(unsigned long &level);
  VRX_String GetCaption();
  void AddTask(VRX_Task *task);
  void ReadTaskPrefs();
  void SaveTaskPrefs();

private:
  void Show(int type);

  OVIAPI_xItemId mOwner;
  VRD_WORK_MODE mWorkMode;
  int mShowType;
  TASK_SORT mSortCriteria[5];   // [0] primary; then 0, 3, 2, 4
  VRX_ContextInfo mContext;
  S32 mFocused;
  S32 mContextSaved;
  U16 mDay;                     // for TASK_SHOW_DAILY; 0 none
};

class VRX_TaskFolder : public VRX_Folder {
public:
  VRX_TaskFolder(VRX_Database &database, VRX_TaskRoot &root, VRX_Task *task);
  ~VRX_TaskFolder() override;
  int CanProcessCommand(FOLDER_COMMAND command) override;
  int GetFolderId() override { return 6; }
  int CanBeDragged() override { return 1; }
  void DoProcessCommand(FOLDER_COMMAND command) override;
  void DoRefreshText() override;
  int DoRefreshTask(VRX_Task *task, U32 modification, int &remove) override;
  VRX_Folder *CreateCopy() override;

  VRX_Task *GetTask() const { return mTask; }
  VRX_TaskRoot &GetRoot() const { return mRoot; }
  void Edit();
  void Delete();
  /* 0 toggle, 1 complete, 2 uncomplete. */
  void SetCompletion(int how);
  void DuplicateTask();

private:
  void Rights(unsigned short &view, unsigned short &modify);
  /* The task's id when this user may change it: 0 (id untouched) otherwise. */
  int ModifiableId(OVIAPI_xTaskId &id);
  VRX_TaskRoot &mRoot;
  VRX_Task *mTask;   // one reference
};

class VRX_TaskListBox : public VRX_DataView {
public:
  explicit VRX_TaskListBox(VRX_DataFrame &frame);
  ~VRX_TaskListBox() override;
  void OnTasksModified(VRX_DataView *origin) override;
  void OnPreGlobalRefresh() override {}
  void OnGlobalRefresh() override;

  virtual void Initialise();
  /* Asks once, then deletes the selected tasks that may be deleted. */
  virtual void DeleteSelectedTasks();
  virtual VRX_FolderListBox &GetListBox() = 0;
  virtual int DisplayDeleteDialog(VRX_String &question) = 0;
  virtual VRX_TaskRoot *CreateRootFolder(VRX_Database &database, const OVIAPI_xItemId &owner, VRD_WORK_MODE mode) = 0;

  VRX_TaskRoot *GetRoot() const { return mRoot; }
  void CreateTask();

protected:
  VRX_TaskRoot *mRoot;   // owned
};

int VRX_TaskFolderSortFct(const void *a, const void *b, U32 size);

#endif
