/* CTaskWindow: the tasks of one calendar: a "New:" row whose Return creates
** a task at once, and the task tree below it, sorted by its headings or the
** Sort commands and filtered by the Show commands. The data frame of that
** calendar (view type 7). Failures are reported with module "CTaskWindow". */
#ifndef CTASKWINDOW_H
#define CTASKWINDOW_H

#include "CWindow.h"
#include "VRX_DataFrame.h"

class CTaskListBox;

class CTaskWindow : public CWindow, public VRX_DataFrame {
public:
  /* show and sort type -1: active tasks by description. */
  CTaskWindow(const char *name, const OVIAPI_xItemId &calendar, VRD_WORK_MODE mode, char iconic, char show,
              const XRectangle &geometry, int showType, int sortType);
  ~CTaskWindow() override;

  const char *className() override { return "CTaskWindow"; }
  void create(Widget parent) override;
  void Show() override;
  /* The smallest work area: the "New:" row and some rows of the tree. */
  enum { kMinimumFrameWidth = 200, kMinimumFrameHeight = 120 };
  void ListenToMessage(mID message, void *param) override;
  void HelpOverview() override;
  /* The context menu of the selected tasks, or the creation items alone. */
  void HandlePopup(XButtonEvent *event) override;
  CTaskWindow *AsTaskWindow() override { return this; }
  void CreateTask() override;
  /* The task list printed under the window's title. */
  void Print() override;
  /* The clipboard's entries into this calendar; sensitive while it holds some. */
  int CanPaste() override;
  void Paste() override;
  void GetWindowUserData(int &showType, int &sortType) override;
  void FocusInEvent() override;
  /* A description typed in the "New:" row and not yet a task is asked
  ** for: Yes makes it a task, No drops it, Cancel (or a task refused)
  ** keeps the window as it is. */
  int SettleChanges() override;
  /* Closes once the row is settled. */
  void DoClose() override;

  void CreateViews() override {}
  void InitialiseViews() override;
  void SetFrameCaption() override;

  void ShowTasks(int showType);
  void SetSortMethod(int sortType);
  void SortBy(MENU_COMMAND command);
  CTaskListBox *GetListBox() const { return mListBox; }
  Widget GetQuickEntry() const { return mQuickEntry; }
  /* Quick creation from the entry row's text. */
  void QuickCreate();
  static CTaskWindow *GetTaskWindow(Widget w);
  /* The handler of the Sort and Show commands: 1 when w is in a task window. */
  static int TaskCommand(MENU_COMMAND command, Widget w, Widget shell);

private:
  enum Made { kMadeNothing, kMade, kRefused, kFailed };
  /* The row's text as a task; the row cleared once it is one. */
  Made MakeTypedTask();
  static void DoQuickEntryCallback(Widget w, XtPointer client, XtPointer call);

  Widget mForm;           // the entry row
  Widget mNewLabel;       // "s_new"
  Widget mQuickEntry;     // "title"; null when no task may be created
  CTaskListBox *mListBox; // owned
  Widget mTreeForm;       // holds the tree below the entry row
};

#endif
