/* CSelectDesignate: the modal choice of the user to act for as designate,
** over VRX_SelDesigDlog.
**
**   form "CSelectDesignate" 375 x 278, title "Act As Designate"
**     label_peopleList  "Work on behalf of:"
**     list_people       the candidates' names (browse selection)
**     btn_ok (default) btn_cancel btn_help
**
** OK is sensitive exactly while a row is selected; a double click or
** Return on a row is OK.
*/
#ifndef CSELECTDESIGNATE_H
#define CSELECTDESIGNATE_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_SelDesigDlog.h"

class CSelectDesignate : public BxUIComponent, public CDialog, public VRX_SelDesigDlog {
public:
  /* 1 with the chosen user after OK; 0 leaves chosen as it was. */
  static int Display(Widget parent, VRX_XItemMap &candidates, OVIAPI_xItemId &chosen);

  CSelectDesignate(const char *name, Widget parent);
  ~CSelectDesignate() override;

  const char *className() override { return "CSelectDesignate"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xItemId> *GetDesignateList() override { return mList; }
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);

  /* OK's sensitivity and the first choice, once the list is filled. */
  void Prepare();

protected:
  void UpdateOK();

  TListBox<OVIAPI_xItemId> *mList;   // owned
  Widget mForm, mOK, mCancel, mHelp, mLabel;
};

#endif
