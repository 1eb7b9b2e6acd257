/* CAccRights: the modal tabbed dialog "Access Rights" over the rights book.
**
**   form "Access Rights"
**     tabStack: tab_designate, tab_viewing, tab_tasks (only with a server
**               of API level 3 or more, on line), tab_scheduling
**     nc_addPerson (name control: check mark and search)
**     list_people (sorted; row 0 "Default: Any unlisted person")
**     btn_delete "Delete..."   btn_ok btn_cancel btn_help
**
** The row selected is the current grantee; only the current page shows it.
** Use Defaults, Full Rights and No Rights of the Designate page are usable
** only for a grantee of the user's own node (the default entry counts as
** remote); Delete only for a grantee, and a double click on a grantee
** presses it. OK writes everything; Cancel and the window manager's close
** write nothing. The command "ACCESSRIGHTS" opens it (Install).
*/
#ifndef CACCRIGHTS_H
#define CACCRIGHTS_H

#include "VRX_AccR_Book.h"

#include "BxUIComponent.h"
#include "CTabbedDialog.h"
#include "CMenuCommand.h"
#include "TListBox.h"

class CAccRDesig;
class CAccRScheduling;
class CAccRTask;
class CAccRView;
class CNameCtrl;

class CAccRights : public BxUIComponent, public CTabDialog, public VRX_AccR_Book {
public:
  static void Display(Widget parent);
  /* The handler of "ACCESSRIGHTS". */
  static void Install();
  static int Run(MENU_COMMAND command, Widget w, Widget shell);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CAccRights *dialog);

  CAccRights(const char *name, Widget parent);
  ~CAccRights() override;

  const char *className() override { return "CAccRights"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoDelete(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int ChangeTab(_XmTabStackCallbackStruct *data) override;
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  void ResizeDialog() override;
  void AfterManageInitialise() override;

  VRX_TListBox<OVIAPI_xItemId> *GetItemList() override;
  int DisplaySearchDialog(VRX_XItemMap &map) override;
  VRX_NameCtrl *GetNameCtrl() override;
  VRX_AccR_PageBase *GetCurrentPage() override;
  VRX_AccR_PageBase *GetTabClass(Widget page);

  CAccRDesig *Designate() const { return mDesig; }
  CAccRView *Viewing() const { return mView; }
  CAccRTask *Tasks() const { return mTasks; }
  CAccRScheduling *Scheduling() const { return mSched; }

protected:
  /* What a newly selected row sets up: the page, the designate area and
  ** the Delete button. */
  void RowSelected();

  CNameCtrl *mNameCtrl = nullptr;                    // owned
  TListBox<OVIAPI_xItemId> *mList = nullptr;         // owned
  CAccRDesig *mDesig = nullptr;                      // owned, as are the three below
  CAccRView *mView = nullptr;
  CAccRTask *mTasks = nullptr;
  CAccRScheduling *mSched = nullptr;
  Widget mForm = nullptr, mHelp = nullptr, mCancel = nullptr, mOk = nullptr, mDelete = nullptr;
  Widget mTabStack = nullptr;
  bool mPagesBound = false;   // the pages know the book
};

#endif
