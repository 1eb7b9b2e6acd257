/* CUserInfo: the dialog "User Information" over VRX_UserInfoDialog. The
** nine fields can be edited, and Cancel is offered, only when the record
** is the signed-in user's own; otherwise OK just closes.
**
**   CUserInfo                   form, title "User Information"
**     frame > rowColumn5        edit_lastName (40), edit_firstName (16),
**                               edit_initials (5)
**     rowColumn                 edit_employeeNum (10), edit_phone (20),
**                               edit_extension (5), edit_fax (20)
**     s_jobTitle edit_jobTitle  32 characters, the record's width
**     s_address edit_address    scrolled, several lines, 128 characters
**     btn_ok btn_cancel btn_help
*/
#ifndef CUSERINFO_H
#define CUSERINFO_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_UserInfoDialog.h"

class CScrolledText;
class CTextField;

class CUserInfo : public BxUIComponent, public CDialog, public VRX_UserInfoDialog {
public:
  /* Shows the record; returns when the dialog is closed. */
  static void Display(Widget parent, const OVIAPI_Item &item);

  CUserInfo(const char *name, Widget parent, const OVIAPI_Item &item);
  ~CUserInfo() override;

  const char *className() override { return "CUserInfo"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void SetData() override;
  void GetData() override;

private:
  CTextField *mFields[8];    // owned: last name .. job title
  CScrolledText *mAddress;   // owned
  Widget mForm, mOK, mCancel, mHelp;
};

#endif
