/* COpenGroupOrDesignate: the dialog over VRX_SelGrpAgendaDlog that acts as
** a designate, opens a group view or changes its members.
**
**   COpenGroupOrDesignate       form; title by mode ("Act as Designate",
**                               "Open Group View", "Modify Group")
**     titleRowCol               btn_OpenUserOrDesignate "Open <owner>'s
**                               agenda", btn_OpenGroupView "Open a Group
**                               View with:" (one of the two always set;
**                               mode 0 only), s_designate (mode 3),
**                               s_OpenGroupView
**     form1                     nc_add (name control, every button),
**                               list_people (sorted, several rows),
**                               btn_remove
**     btn_ok btn_cancel btn_help
**
** The group button of the name control needs a group chooser (the hook);
** without one it is insensitive.
*/
#ifndef COPENGROUPORDESIGNATE_H
#define COPENGROUPORDESIGNATE_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_SelGrpAgendaDlog.h"

class CNameAllBtn;

/* The group chooser the groups button opens, in place of the group
** selection dialog; 1 and the group after OK. */
class CGroupChooserHook {
public:
  virtual ~CGroupChooserHook() {}
  virtual int ChooseGroup(Widget parent, OVIAPI_xGroupId &group) = 0;
};

class COpenGroupOrDesignate : public BxUIComponent, public CDialog, public VRX_SelGrpAgendaDlog {
public:
  /* 1 after OK, else 0; groupAgenda tells whether a group view was chosen.
  ** The map is changed in place in both cases. */
  static int Display(Widget parent, VRX_XItemMap &map, const OVIAPI_xItemId &owner, ESelGrpAgendaMode mode,
                     int reset, int &groupAgenda);
  static void SetGroupChooser(CGroupChooserHook *hook) { sGroupChooser = hook; }

  COpenGroupOrDesignate(const char *name, Widget parent);
  ~COpenGroupOrDesignate() override;

  const char *className() override { return "COpenGroupOrDesignate"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoSelectType(Widget w, XtPointer client, XtPointer call);
  virtual void DoRemove(Widget w, XtPointer client, XtPointer call);
  void GetUserData() override;
  virtual void SetOwnerName() {}
  int DisplaySearchDialog(VRX_XItemMap &picked) override;
  int DisplayGroupDialog(OVIAPI_xGroupId &group) override;
  VRX_TListBox<OVIAPI_xItemId> *GetList() override { return mList; }
  void HandleError(EError error) override;
  void SetFocusOnList() override {}
  void SetFocusOnNameCtrl() override;
  void ResizeDialog() override;
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void EnableNameControl() override;
  void DisableNameControl() override;
  void EnableRemoveButton() override;
  void DisableRemoveButton() override;
  void EnableTable() override;
  void DisableTable() override;
  void PrepareDialog(VRX_XItemMap &map, const OVIAPI_xItemId &owner, int reset, ESelGrpAgendaMode mode) override;

private:
  /* OK and Remove by whether a row is selected. */
  void UpdateButtons();

  CNameAllBtn *mNameCtrl;           // owned
  TListBox<OVIAPI_xItemId> *mList;  // owned
  Widget mForm, mOK, mCancel, mHelp, mInner, mTitleRowCol, mOpenUser, mOpenGroup, mDesignate, mGroupLabel, mRemove;

  static CGroupChooserHook *sGroupChooser;   // not owned; null: no group chooser
};

#endif
