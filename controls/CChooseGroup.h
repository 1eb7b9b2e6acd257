/* CChooseGroup: the modal chooser of one group among several that match a
** typed name. Display runs it and answers the chosen group id.
**
**   form "CChooseGroup"  379 x 320, title "Choose Group"
**     data_caption       the message
**     list_groups        TListBox<OVIAPI_xGroupId>, sorted by text
**     btn_ok btn_cancel btn_help
** A selected row (message 21) makes OK sensitive; a double click or
** Return on a row (message 25) presses it. OK with no row left selected
** answers no choice.
*/
#ifndef CCHOOSEGROUP_H
#define CCHOOSEGROUP_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_NameChoosers.h"

class CChooseGroup : public BxUIComponent, public CDialog, public VRX_ChooseGroupDialog {
public:
  /* 1 with chosen filled after OK on a selected row, else 0. */
  static int Display(Widget parent, VRX_Database *database, VRX_XGroupMap &matches, OVIAPI_xGroupId &chosen);

  CChooseGroup(const char *name, Widget parent, VRX_Database *database);
  ~CChooseGroup() override;

  const char *className() override { return "CChooseGroup"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  /* 1 with the id of the current row; 0 when no row is selected. */
  virtual int GetOutput(OVIAPI_xGroupId &chosen);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xGroupId> *GetNameTable() override { return mList; }
  void SetFocusOnList() override {}
  /* OK sensitive exactly while a row is selected. */
  void SetSelectionName();

protected:
  TListBox<OVIAPI_xGroupId> *mList;   // owned
  Widget mForm;
  Widget mHelp;
  Widget mCancel;
  Widget mOK;
  Widget mMessage;
};

#endif
