/* CMultiDelete: the modal "Delete Entries" dialog over the delete-instances
** logic, or the plain question when the entry does not repeat.
**
**   form "CMultiDelete": s_select, list_events (two icon columns, several
**   rows selectable), btn_deleteAll btn_delete btn_cancel btn_help
**
** Display empties the caller's set and returns 1 only when the user
** confirmed; the set then holds the instances to delete.
*/
#ifndef CMULTIDELETE_H
#define CMULTIDELETE_H

// The records before the X headers, which define Status.
#include "VRX_MultiDeleteDialog.h"

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TIconArrayListBox.h"

class CMultiDelete : public BxUIComponent, public CDialog, public VRX_MultiDeleteDialog {
public:
  static int Display(Widget parent, const OVIAPI_xInstanceId &instance, VRX_XEvInstSet *chosen, int askOnly);
  static int Display(Widget parent, VRX_XEvInstMap *selected, VRX_XEvInstSet *chosen, int askOnly);

  CMultiDelete(const char *name, Widget parent);
  ~CMultiDelete() override;

  const char *className() override { return "CMultiDelete"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void doHelp(Widget w, XtPointer client, XtPointer call);
  virtual void doCancel(Widget w, XtPointer client, XtPointer call);
  virtual void doDelete(Widget w, XtPointer client, XtPointer call);
  virtual void doDeleteAll(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void DisableDeleteButton() override;
  void EnableDeleteButton() override;
  VRX_TIconArrayListBox<OVIAPI_xInstanceId> *GetListBox() override { return mList; }
  int ShowCaution(unsigned short textId) override;
  void AfterManageInitialise() override { mList->AdjustAfterResize(2); }
  void ResizeDialog() override { mList->AdjustAfterResize(2); }

private:
  /* After the list is filled: the dialog when needed, else the question. */
  int Ask(Widget parent, int needed, int askOnly, const OVIAPI_xInstanceId &first, VRX_XEvInstSet *chosen);

  TIconArrayListBox<OVIAPI_xInstanceId> *mList;   // "list_events", owned
  Widget mForm, mLabel, mDeleteAll, mDelete, mCancel, mHelp;
};

#endif
