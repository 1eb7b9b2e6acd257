/* CSelectNode: the modal choice of one node of the server by alias or
** number, when a sign-in or connection finds several.
**
**   form "CSelectNode"   373 x 260, title "Select Node Alias or ID"
**     list_SelectNode    TListBox<unsigned long> (node ids), browse, unsorted
**     btn_ok (insensitive until a row is selected) btn_cancel btn_help
*/
#ifndef CSELECTNODE_H
#define CSELECTNODE_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_SelectNodeDialog.h"

class CSelectNode : public BxUIComponent, public CDialog, public VRX_SelectNodeDialog {
public:
  /* 1 with alias and node written after OK on a row; else 0, both unchanged. */
  static int Display(Widget parent, HLIST nodes, VRX_String &alias, unsigned short &node);

  CSelectNode(const char *name, Widget parent, HLIST nodes);
  ~CSelectNode() override;

  const char *className() override { return "CSelectNode"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<unsigned long> *GetNodeTable() override { return mList; }
  /* The current row's text and node id; 0 without a current row. */
  int GetOutput(VRX_String &alias, unsigned short &node);

protected:
  TListBox<unsigned long> *mList;   // owned
  Widget mForm;
  Widget mHelp;
  Widget mCancel;
  Widget mOK;
};

#endif
