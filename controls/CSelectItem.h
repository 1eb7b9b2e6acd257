/* CSelectItem: the modal chooser of one user or resource among several
** that match a typed name. Display runs it and answers the chosen id.
**
**   form "CSelectItem"   393 x 330
**     data_title         the message of the mode (two rows)
**     list_names         TListBox<OVIAPI_xItemId>, sorted by text
**     btn_ok btn_cancel btn_help
** A double click or Return on a row (message 25) presses OK.
*/
#ifndef CSELECTITEM_H
#define CSELECTITEM_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_NameChoosers.h"

class CSelectItem : public BxUIComponent, public CDialog, public VRX_SelectNameDialog {
public:
  /* mode 0 people, 1 resources. 1 with chosen filled after OK with a row
  ** selected; 0 after Cancel, a close or OK without a row. */
  static int Display(Widget parent, int mode, VRX_XItemMap &matches, OVIAPI_xItemId &chosen);

  CSelectItem(const char *name, Widget parent, int mode, VRX_XItemMap &matches);
  ~CSelectItem() override;

  const char *className() override { return "CSelectItem"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xItemId> *GetNameTable() override { return mList; }
  void SetFocusOnList() override {}
  /* 1 with the id of the current row; 0 without one. */
  int GetOutput(OVIAPI_xItemId &chosen);

protected:
  TListBox<OVIAPI_xItemId> *mList;   // owned
  Widget mForm;
  Widget mHelp;
  Widget mCancel;
  Widget mOK;
  Widget mMessage;
};

#endif
