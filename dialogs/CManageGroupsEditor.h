/* CManageGroupsEditor: the modal "Group Properties" dialog over
** VRX_ManageGroupsEditorDlog.
**
**   form "CManageGroupsEditor"
**     s_groupName "Group Name:" edit_groupName (25 columns, 32 characters)
**     s_accessLevel "Group Type:" combo_security (the kinds the rights allow)
**     s_members "Members:" nc_members (name control, search) list_members
**     btn_ok btn_cancel btn_remove btn_print btn_help
**
** Print prints the group as shown ("One group") once a printer is installed.
*/
#ifndef CMANAGEGROUPSEDITOR_H
#define CMANAGEGROUPSEDITOR_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TComboBox.h"
#include "TListBox.h"
#include "VRX_ManageGroupsEditorDlog.h"

class CNameCtrl;
class CTextField;

class CManageGroupsEditor : public BxUIComponent, public CDialog, public VRX_ManageGroupsEditorDlog {
public:
  /* True when the editor closed with OK (the group written). */
  static int Display(Widget parent, int publicRight, int adminRight, OVIAPI_Group &group,
                     VRX_TListBox<OVIAPI_xGroupId> &groupList, int newGroup);

  CManageGroupsEditor(const char *name, Widget parent);
  ~CManageGroupsEditor() override;

  const char *className() override { return "CManageGroupsEditor"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void InitDialog(int publicRight, int adminRight, const OVIAPI_Group &group,
                  VRX_TListBox<OVIAPI_xGroupId> *groupList, int newGroup) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoRemove(Widget w, XtPointer client, XtPointer call);
  virtual void DoPrint(Widget w, XtPointer client, XtPointer call);
  void PrintMember(HLIST *members, VRX_String &name, U32 access, OVIAPI_xItemId &owner) override;
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int DisplaySearchDialog(VRX_XItemMap &map) override;
  VRX_TListBox<OVIAPI_xItemId> *GetMemberList() override { return mMemberList; }
  VRX_NameCtrl *GetNameCtrl() override;
  int GetPageData() override;
  void SetPageData() override;

protected:
  void UpdateSecurityPopup();
  /* 1 when the message was this dialog's. */
  int Handle(mID message, void *param);

  TListBox<OVIAPI_xItemId> *mMemberList;   // owned
  CNameCtrl *mNameCtrl;                    // owned
  TComboBox<unsigned long> *mKindCombo;    // owned; entries carry their string ids
  CTextField *mNameField;                  // owned
  Widget mForm, mHelp, mCancel, mOK, mPrint, mRemove, mMembersLabel, mKindLabel, mNameLabel;
};

#endif
