/* CResourceInfo: the read-only dialog "Resource Information" over
** VRX_ResInfoDialog: nine value fields that cannot be edited, hold no
** cursor and are left out of keyboard traversal.
**
**   CResourceInfo               form, title "Resource Information"
**     frame > rowColumn         s_resName data_resName, s_resNum data_resNum,
**                               s_capacity data_capacity, s_location
**                               data_location (35 columns, wrapped, grows),
**                               s_lastName data_lastName, s_firstName
**                               data_firstName, s_phone data_phone,
**                               s_extension data_extension, s_fax data_fax
**     btn_ok btn_help
*/
#ifndef CRESOURCEINFO_H
#define CRESOURCEINFO_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_ResInfoDialog.h"

class CResourceInfo : public BxUIComponent, public CDialog, public VRX_ResInfoDialog {
public:
  /* The dialog result: 2 OK, 1 closed by the window manager. The caption
  ** is not shown: the title is the dialog's own. */
  static int Display(Widget parent, const VRX_String &caption, const OVIAPI_Item &resource);

  CResourceInfo(const char *name, Widget parent, const VRX_String &caption, const OVIAPI_Item &resource);
  ~CResourceInfo() override;

  const char *className() override { return "CResourceInfo"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void SetResourceName(const VRX_String &text) override { Put(mValues[0], text); }
  void SetResourceNumber(const VRX_String &text) override { Put(mValues[1], text); }
  void SetCapacity(const VRX_String &text) override { Put(mValues[2], text); }
  void SetLocation(const VRX_String &text) override { Put(mValues[3], text); }
  void SetContactLastName(const VRX_String &text) override { Put(mValues[4], text); }
  void SetContactFirstName(const VRX_String &text) override { Put(mValues[5], text); }
  void SetPhoneNumber(const VRX_String &text) override { Put(mValues[6], text); }
  void SetExtension(const VRX_String &text) override { Put(mValues[7], text); }
  void SetFaxNumber(const VRX_String &text) override { Put(mValues[8], text); }

private:
  static void Put(Widget field, const VRX_String &text);

  Widget mForm;
  Widget mValues[9];   // in the order of the setters
  Widget mOK, mHelp;
};

#endif
