/* CShowUsers: a modal list of users and resources under a title and a
** message, with OK and Help only (people an operation left out).
**
**   form "CShowUsers"   329 x 250
**     data_caption      the message
**     list_names        TListBox<OVIAPI_xItemId>, sorted by text
**     btn_ok btn_help
*/
#ifndef CSHOWUSERS_H
#define CSHOWUSERS_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_ShowUsersDlog.h"

class CShowUsers : public BxUIComponent, public CDialog, public VRX_ShowUsersDlog {
public:
  /* The dialog result: 2 after OK, 1 after a close by the window manager. */
  static int Display(Widget parent, VRX_XItemSet &users, unsigned short title, unsigned short message);
  static int Display(Widget parent, VRX_XItemMap &users, unsigned short title, unsigned short message);

  CShowUsers(const char *name, Widget parent);
  ~CShowUsers() override;

  const char *className() override { return "CShowUsers"; }
  virtual void create(Widget parent);
  /* The two string ids (0 a blank text): the title and the message. */
  void PrepareDialog(unsigned short title, unsigned short message);
  virtual void doHelp(Widget w, XtPointer client, XtPointer call);
  virtual void doOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xItemId> *GetItemListBox() override { return mList; }

protected:
  TListBox<OVIAPI_xItemId> *mList;   // owned
  Widget mForm;
  Widget mCaption;
  Widget mHelp;
  Widget mOK;
};

#endif
