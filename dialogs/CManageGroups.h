/* CManageGroups: the modal "Manage Groups" dialog over VRX_ManageGroupsDlog.
**
**   form "CManageGroups"
**     s_selectGroup "Select a Group:"  list_groups (several rows)
**     btn_ok btn_new btn_edit btn_delete btn_print btn_help
**
** A double click or Return on a row is Edit. Print prints the listed groups
** ("Group list") once a printer is installed.
*/
#ifndef CMANAGEGROUPS_H
#define CMANAGEGROUPS_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_ManageGroupsDlog.h"

class CManageGroups : public BxUIComponent, public CDialog, public VRX_ManageGroupsDlog {
public:
  static void Display(Widget parent);

  CManageGroups(const char *name, Widget parent);
  ~CManageGroups() override;

  const char *className() override { return "CManageGroups"; }
  virtual void create(Widget parent);
  int DisplayManageGroupsEditor(OVIAPI_Group &group, VRX_TListBox<OVIAPI_xGroupId> &list, int newGroup) override;
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoDelete(Widget w, XtPointer client, XtPointer call);
  virtual void DoPrint(Widget w, XtPointer client, XtPointer call);
  void PrintGroup(HLIST *groups) override;
  virtual void DoEdit(Widget w, XtPointer client, XtPointer call);
  virtual void DoNew(Widget w, XtPointer client, XtPointer call);
  int GetPageData() override { return 1; }
  void SetPageData() override;
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xGroupId> *GetGroupList() override { return mGroupList; }

protected:
  TListBox<OVIAPI_xGroupId> *mGroupList;   // owned
  Widget mForm, mHelp, mOK, mPrint, mDelete, mEdit, mNew, mLabel;
};

#endif
