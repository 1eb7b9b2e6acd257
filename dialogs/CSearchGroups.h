/* CSearchGroups: the Groups page of the search dialogs over
** VRX_SearchGroupPage: the groups available, the selected group's name and
** owner, and the Private and Others filters.
**
**   CSearchGroups              form, tab "Groups"
**     s_groups list_groups     "Groups Available:", sorted
**     s_selected data_selected "Selected Group:"
**     s_owner data_owner       "Group Owner:"
**     frame > form1            btn_private "Private", btn_public "Others"
*/
#ifndef CSEARCHGROUPS_H
#define CSEARCHGROUPS_H

#include "BxUIComponent.h"
#include "CListener.h"
#include "TListBox.h"
#include "VRX_SearchGroupPage.h"

class CSearchBase;

class CSearchGroups : public BxUIComponent, public VRX_SearchGroupPage, public CListener {
public:
  CSearchGroups(const char *name, Widget parent, CSearchBase *window);
  ~CSearchGroups() override;

  const char *className() override { return "CSearchGroups"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoSearch(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xGroupId> *GetGroupTable() override { return mList; }
  void GetFilters(int &others, int &privateGroups) override;
  void SetGroupName(const VRX_String &name) override;
  void SetGroupOwner(const VRX_String &owner) override;
  void ResizeDialog();

private:
  TListBox<OVIAPI_xGroupId> *mList;   // owned
  Widget mSelected, mOwner, mPrivate, mOthers;
};

#endif
