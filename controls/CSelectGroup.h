/* CSelectGroup: the modal "Select Group" dialog over VRX_SelectGroupDialog.
**
**   form "CSelectGroup" 501 x 475, title "Select Group"
**     frame "Groups Displayed:"  btn_public btn_all / btn_private / btn_members
**     s_selected data_selected, s_owner data_owner   (right of the frame)
**     s_available over list_groups, s_member over list_members
**     btn_printGroups btn_printMembers, then btn_ok btn_cancel btn_help
** A kind toggle rebuilds the group list; "All" sets the three toggles, each
** change rebuilding it. Display answers the chosen group after OK.
*/
#ifndef CSELECTGROUP_H
#define CSELECTGROUP_H

// The server records first: X headers define Status.
#include "VRX_SelectGroupDialog.h"

#include "BxUIComponent.h"
#include "CDialog.h"
#include "CGroupPrintHook.h"
#include "TListBox.h"

class CSelectGroup : public BxUIComponent, public CDialog, public VRX_SelectGroupDialog {
public:
  /* true with group filled after OK; group is left as it was otherwise. */
  static bool Display(Widget parent, OVIAPI_xGroupId &group);
  /* The printer of the print buttons (not owned); null: none. */
  static void SetPrintHook(CGroupPrintHook *hook);
  static CGroupPrintHook *GetPrintHook();

  CSelectGroup(const char *name, Widget parent);
  ~CSelectGroup() override;

  const char *className() override { return "CSelectGroup"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoPrintMembers(Widget w, XtPointer client, XtPointer call);
  virtual void DoPrintGroups(Widget w, XtPointer client, XtPointer call);
  virtual void DoAllGroups(Widget w, XtPointer client, XtPointer call);
  virtual void DoSelectGroupType(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void SetPageData() override;
  int GetPageData() override;
  void PrintGroup(ListStruct **groups) override;
  void PrintMember(ListStruct **groups) override;
  VRX_TListBox<OVIAPI_xItemId> *GetMemberList() override { return mMemberList; }
  VRX_TListBox<OVIAPI_xGroupId> *GetGroupList() override { return mGroupList; }

  Widget GetForm() const { return mForm; }
  /* The grids of the two lists (both widgets are named "grid"). */
  Widget GetGroupGrid() const { return mGroupList ? mGroupList->baseWidget() : nullptr; }
  Widget GetMemberGrid() const { return mMemberList ? mMemberList->baseWidget() : nullptr; }

private:
  /* The print buttons sensitive when there is something and a printer. */
  void SetPrintSensitive(int sensitive);

  TListBox<OVIAPI_xGroupId> *mGroupList;   // "list_groups", owned
  TListBox<OVIAPI_xItemId> *mMemberList;   // "list_members", owned
  Widget mForm;
  Widget mPublic, mAll, mPrivate, mMembers;
  Widget mSelected, mOwner;                // data_selected, data_owner
  Widget mPrintGroups, mPrintMembers;
  Widget mOK, mCancel, mHelp;
};

#endif
