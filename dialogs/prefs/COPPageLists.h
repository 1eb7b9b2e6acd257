/* The Motif pages of the off-line preferences that keep lists in the
** profile:
**
**   tab_people      s_add, nc_people (name control with all buttons),
**                   list_people, btn_delete
**   tab_groups      frame (s_download) > radioBox: btn_none, btn_all,
**                   btn_selected; s_groupsSelected, list_groups;
**                   btn_privateGroups, btn_memberOfGroups,
**                   btn_publicGroups, btn_delete
**   tab_ABDownload  frame (s_download) > form1: list_addrBooks,
**                   btn_include, btn_dontInclude
*/
#ifndef COPPAGELISTS_H
#define COPPAGELISTS_H

#include "BxUIComponent.h"
#include "CListener.h"
#include "TIconStringArrayLB.h"
#include "TListBox.h"
#include "VRX_OPPageADBook.h"
#include "VRX_OPPageGroups.h"
#include "VRX_OPPagePR.h"

class CNameAllBtn;

class COPPagePeople : public BxUIComponent, public VRX_OPPagePR, public CListener {
public:
  explicit COPPagePeople(const char *name);
  ~COPPagePeople() override;
  const char *className() override { return "COPPagePeople"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void ResizeDialog();
  virtual void DoDelete(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xItemId> *GetList() override { return mList; }
  int DisplaySearchDialog(VRX_XItemMap &picked) override;
  int DisplayGroupDialog(OVIAPI_xGroupId &group) override;
  void GetUserData() override;

private:
  TListBox<OVIAPI_xItemId> *mList = nullptr;   // owned
  CNameAllBtn *mNameCtrl = nullptr;            // owned
  Widget mDelete = nullptr;
};

class COPPageGroups : public BxUIComponent, public VRX_OPPageGroups, public CListener {
public:
  explicit COPPageGroups(const char *name);
  ~COPPageGroups() override;
  const char *className() override { return "COPPageGroups"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void ResizeDialog();
  virtual void DoDelete(Widget w, XtPointer client, XtPointer call);
  virtual void DoGroupType(Widget w, XtPointer client, XtPointer call);
  virtual void DoDownloadSelect(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xGroupId> *GetGroupTable() override { return mList; }
  int GetToggle(EToggle which) override;
  void SetToggle(EToggle which, int on) override;
  void SetFiltersSensitive(int on) override;
  void SetDeleteSensitive(int on) override;

private:
  TListBox<OVIAPI_xGroupId> *mList = nullptr;   // owned
  Widget mToggles[6] = {};                      // by EToggle
  Widget mDelete = nullptr;
};

class COPPageABDownload : public BxUIComponent, public VRX_OPPageADBook, public CListener {
public:
  explicit COPPageABDownload(const char *name);
  ~COPPageABDownload() override;
  const char *className() override { return "COPPageABDownload"; }
  virtual void create(Widget parent);
  void InitPage() override;
  void ListenToMessage(mID message, void *param) override;
  virtual void DoDontInclude(Widget w, XtPointer client, XtPointer call);
  virtual void DoInclude(Widget w, XtPointer client, XtPointer call);
  List *GetList() override { return mList; }
  void DisableContentsWithString(VRX_String &text) override;
  void GetUserData() override {}
  void EnableIncludeButton() override;
  void DisableIncludeButton() override;
  void EnableDontIncludeButton() override;
  void DisableDontIncludeButton() override;

private:
  TIconStringArrayLB<OVIAPI_xAddressBookId> *mList = nullptr;   // owned
  Widget mInclude = nullptr, mDontInclude = nullptr;
};

#endif
