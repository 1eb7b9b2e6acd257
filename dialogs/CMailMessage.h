/* CMailMessage: the modal "Mail Message" dialog over the mail logic: the
** buttons adding recipients by role, the distribution list with Delete,
** the message text, OK (send) and Cancel.
**
**   form "CMailMessage"
**     frame (s_addTo "Add To List"): form1: btn_addOwner data_owner
**       btn_addCreator data_creator btn_addAllAttendees btn_addDesignates
**       s_other nc_other (a user, resource or group by name, or searched)
**     s_distributionList list_distribution btn_delete
**     s_message edit_message
**     btn_ok btn_cancel btn_help
*/
#ifndef CMAILMESSAGE_H
#define CMAILMESSAGE_H

// The records before the X headers, which define Status.
#include "VRX_MailMsgDlog.h"

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"

class CNameCtrl;

class CMailMessage : public BxUIComponent, public CDialog, public VRX_MailMsgDlog {
public:
  /* For the occurrence (or the whole event when it is null). */
  static void Display(Widget parent, const OVIAPI_xEvendId *event, const OVIAPI_xInstanceId *instance,
                      VRX_String &caption, U32 flags);
  /* After the action on the event (or one occurrence of it): when the user
  ** wants mail, the dialog; else the foreign attendees' notice. */
  static void Display(Widget parent, EAction action, U16 kind, const OVIAPI_xEvendId *event,
                      const OVIAPI_xInstanceId *instance);
  /* The same for a set of occurrences. */
  static void Display(Widget parent, EAction action, U16 kind, int single, const VRX_XEvInstSet &instances);

  CMailMessage(const char *name, Widget parent);
  ~CMailMessage() override;

  const char *className() override { return "CMailMessage"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void doCancel(Widget w, XtPointer client, XtPointer call);
  virtual void doOK(Widget w, XtPointer client, XtPointer call);
  virtual void doDelete(Widget w, XtPointer client, XtPointer call);
  virtual void doAddDesignates(Widget w, XtPointer client, XtPointer call);
  virtual void doAddAllAttendees(Widget w, XtPointer client, XtPointer call);
  virtual void doAddCreator(Widget w, XtPointer client, XtPointer call);
  virtual void doAddOwner(Widget w, XtPointer client, XtPointer call);
  void AddItemToList(const OVIAPI_xItemId &item, int designatesToo) override;
  VRX_TListBox<OVIAPI_xItemId> *GetDistributionTable() override { return mList; }
  VRX_String GetNewlineString() override { return VRX_String("\n"); }
  void SetOwnerName(const VRX_String &name) override;
  void SetCreatorName(const VRX_String &name) override;
  void HideCreatorArea() override;
  void SetEditBoxText() override;
  void DisplayUserList(VRX_XItemSet &items, const char *title, const char *text) override;
  void FillMessageString() override;
  void DisplaySuccessMail() override;
  void ShowAlert(const char *text) override;
  int DisplaySearchDialog(VRX_XItemMap &chosen) override;
  VRX_NameCtrl *GetNameCtrl() override;
  void AfterManageInitialise() override { mList->AdjustAfterResize(); }
  void ResizeDialog() override { mList->AdjustAfterResize(); }

private:
  void UpdateButtons();

  TListBox<OVIAPI_xItemId> *mList;   // "list_distribution", owned
  CNameCtrl *mOther;                 // "nc_other", owned
  Widget mForm, mForm1, mOwnerButton, mOwnerName, mCreatorButton, mCreatorName, mAllAttendees, mDesignates;
  Widget mDelete, mText, mOK, mCancel, mHelp;
};

#endif
